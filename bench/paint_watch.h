// When a widget is first painted in a given state, for the benchmarks that time what reaches
// the screen.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

// The time of the first paint of `widget` from now on at which `shown` holds.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<bool()> shown, const QElapsedTimer& clock)
        : widget_(widget), shown_(std::move(shown)), clock_(clock) {
        widget_->installEventFilter(this);
    }
    ~PaintWatch() override {
        if (widget_) {
            widget_->removeEventFilter(this);
        }
    }
    qint64 paintedNs() const { return paintedNs_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && paintedNs_ < 0 && shown_()) {
            paintedNs_ = clock_.nsecsElapsed();
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
    std::function<bool()> shown_;
    const QElapsedTimer& clock_;
    qint64 paintedNs_ = -1;
};
