// A panel window that keeps beside another window: it follows the window's moves, goes when the
// window hides, and finds room on a small screen.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace kestrabay::ui {

// Where a panel of `panel`'s size goes beside a window with frame `window` on a screen whose
// free area is `room`: on its right, else on its left, else both moved side by side, else
// below or above it; only a screen too small for any of these has it over the window's edge.
struct DockPlacement {
    QPoint panel;                 // the panel's frame's top-left
    std::optional<QPoint> window;  // set: the window's frame moves there first
};
DockPlacement PlaceBeside(const QRect& window, const QSize& panel, const QRect& room);

class Docking : public QObject {
public:
    // Lives as a child of `panel`.
    explicit Docking(QWidget* panel);

    // Keeps the panel beside `window` from now on.
    void beside(QWidget* window);
    QWidget* window() const { return window_; }
    // Puts the panel in its place; a shown panel may move the window to make room.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* panel_;
    QPointer<QWidget> window_;
    QPointer<QObject> watchedWindow_;  // the same, as a plain object
};

}  // namespace kestrabay::ui
