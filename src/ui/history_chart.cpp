/*
 * Draws the running share of matches won as a gold line on a dark rounded panel, with one coloured
 * mark per match below it and the first and last match's day under the marks. setPoints takes the
 * points oldest first, works out the running shares once through RunningWinShare along with the
 * accessible description, and asks for a repaint. paintEvent only reads points_ and shares_, which
 * setPoints always fills together, so the two have the same length.
 */
#include "ui/history_chart.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "ui/elements.h"

namespace kestrabay::ui {
namespace {

const QColor kSea(16, 46, 82);
const QColor kGold(245, 197, 66);   // the coins
const QColor kCoral(232, 96, 76);   // a lost match
const QColor kGrey(150, 165, 182);  // given up or broken off
const QColor kGrid(255, 255, 255, 60);

QColor ColourOf(record::Result result) {
    switch (result) {
        case record::Result::Won:
            return kGold;
        case record::Result::Lost:
            return kCoral;
        case record::Result::GaveUp:
        case record::Result::Disconnected:
            break;
    }
    return kGrey;
}

}  // namespace

// Counts wins as it goes and divides by the matches seen so far: Won, Lost, Won gives 1/1, 1/2 and
// 2/3, that is 1.0, 0.5 and about 0.67. An empty input gives an empty result.
std::vector<double> RunningWinShare(const std::vector<ChartPoint>& points) {
    std::vector<double> shares;
    shares.reserve(points.size());
    int won = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        won += points[i].result == record::Result::Won ? 1 : 0;
        shares.push_back(double(won) / double(i + 1));
    }
    return shares;
}

HistoryChart::HistoryChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picChart"));
    setFont(SansSerifFont());
    setAccessibleName(tr("Share of matches won"));
    setMinimumSize(220, 120);
}

void HistoryChart::setPoints(std::vector<ChartPoint> points) {
    points_ = std::move(points);
    // The last share covers all the matches: two wins in three gives a description of 67 % of 3
    // matches won.
    shares_ = RunningWinShare(points_);
    // What the picture says, for those who cannot see it.
    setAccessibleDescription(shares_.empty() ? tr("No matches to show.")
                                             : tr("%1 % of %2 matches won.")
                                                   .arg(std::lround(100 * shares_.back()))
                                                   .arg(shares_.size()));
    update();
}

QSize HistoryChart::sizeHint() const {
    return {320, 150};
}

void HistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath frame;
    frame.addRoundedRect(box, 4, 4);
    painter.fillPath(frame, kSea);
    painter.setPen(QColor(255, 255, 255, 120));
    painter.drawPath(frame);

    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    painter.setPen(Qt::white);
    painter.drawText(QRectF(box.left() + 8, box.top() + 4, box.width() - 16, line),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Share of matches won"));
    // With no points only the title and this message are drawn, so the code below may take front()
    // and back().
    if (points_.empty()) {
        painter.drawText(box, Qt::AlignCenter, tr("No matches to show."));
        return;
    }

    const QLocale locale;
    const QString top = tr("%1 %").arg(100);
    // The widest of the three axis labels, plus a small gap, sets the room kept left of the plot.
    const double labelWidth = metrics.horizontalAdvance(top) + 6;
    // The plot, with room for the percentages on the left, the strip of results and the dates
    // below.
    const QRectF area(QPointF(box.left() + 8 + labelWidth, box.top() + 10 + 1.5 * line),
                      QPointF(box.right() - 10, box.bottom() - 6 - line - 10));
    // A widget squeezed below this shows only its frame and title.
    if (area.width() < 10 || area.height() < 10) {
        return;
    }

    painter.setFont(font());
    for (int percent : {0, 50, 100}) {
        // 0 % lies on the bottom edge and 100 % on the top one, and only the 50 % line is dashed.
        const double y = area.bottom() - area.height() * percent / 100.0;
        QPen pen(kGrid, 1, percent == 50 ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(QColor(255, 255, 255, 200));
        painter.drawText(QRectF(box.left() + 4, y - line / 2.0, labelWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, tr("%1 %").arg(percent));
    }

    const std::size_t n = points_.size();
    const double step = area.width() / double(n);
    // Each match gets an equal slot and sits at its centre: 200 pixels over 4 matches gives a step
    // of 50 and points 25, 75, 125 and 175 from the left.
    const auto xOf = [&](std::size_t i) { return area.left() + step * (double(i) + 0.5); };

    // Each match's result as a short mark below the plot.
    const double markTop = area.bottom() + 3;
    // A mark leaves about a pixel between slots but stays between 1 and 6 wide: a step of 50 gives
    // 6, a step of 3 gives 2, and any step under 2 gives 1.
    const double markWidth = std::clamp(step - 1.0, 1.0, 6.0);
    for (std::size_t i = 0; i < n; ++i) {
        painter.fillRect(QRectF(xOf(i) - markWidth / 2, markTop, markWidth, 6),
                         ColourOf(points_[i].result));
    }

    QPolygonF curve;
    for (std::size_t i = 0; i < n; ++i) {
        // A share of 1 reaches the top of the plot and a share of 0 its bottom.
        curve << QPointF(xOf(i), area.bottom() - area.height() * shares_[i]);
    }
    painter.setPen(QPen(kGold, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(curve);
    // The brush set here fills the dot on the newest point.
    painter.setBrush(kGold);
    painter.drawEllipse(curve.back(), 2.5, 2.5);

    // The first and the last match's day.
    painter.setPen(QColor(255, 255, 255, 200));
    const QRectF dates(area.left(), markTop + 8, area.width(), line);
    const auto day = [&](const ChartPoint& point) {
        return point.began.isValid()
                   ? locale.toString(point.began.toLocalTime().date(), QLocale::ShortFormat)
                   : QString();
    };
    painter.drawText(dates, Qt::AlignLeft | Qt::AlignVCenter, day(points_.front()));
    // With a single match its one day is drawn on the left only.
    if (n > 1) {
        painter.drawText(dates, Qt::AlignRight | Qt::AlignVCenter, day(points_.back()));
    }
}

}  // namespace kestrabay::ui
