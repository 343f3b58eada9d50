// The History window's small chart: the share of matches won, match after match, over a strip of
// each match's result, on the board's sea.
#pragma once

#include <QDateTime>
#include <QWidget>

#include <vector>

#include "record/match_file.h"

namespace kestrabay::ui {

struct ChartPoint {
    QDateTime began;
    record::Result result = record::Result::Disconnected;
};

// After each match (oldest first): the matches won so far over all matches so far.
std::vector<double> RunningWinShare(const std::vector<ChartPoint>& points);

class HistoryChart : public QWidget {
    Q_OBJECT
public:
    explicit HistoryChart(QWidget* parent = nullptr);

    // Oldest first.
    void setPoints(std::vector<ChartPoint> points);
    const std::vector<ChartPoint>& points() const { return points_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartPoint> points_;
    std::vector<double> shares_;
};

}  // namespace kestrabay::ui
