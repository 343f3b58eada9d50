/*
 * Draws a translucent panel over the board's surface with each player's chance to win in percent
 * and a two-colour bar. setChance stores the clamped fraction, refreshes the text for assistive
 * tools and asks for a repaint; paintEvent draws only from that stored value.
 */
#include "ui/coach_gauge.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "ui/elements.h"
#include "ui/screen_fit.h"
#include "ui/units.h"

namespace kestrabay::ui {

namespace {

// In the sea between the status line and Pamodus, clear of every space and label.
constexpr QRect kGaugeTwips = TwipsRect(180, 1140, 2640, 720);
const QColor kPlayer1Colour(236, 236, 236);  // the white pawn
const QColor kPlayer2Colour(40, 90, 200);    // the blue pawn

}  // namespace

CoachGauge::CoachGauge(QWidget* surface) : QWidget(surface) {
    setObjectName(QStringLiteral("coachGauge"));
    // Shown over the chart only: clicks and tooltips go to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The gauge shrinks with a narrower surface but never grows: at scale 0.8 the rect and the
    // font (8.25 pt to 6.6 pt) both shrink, at 1.2 both stay as they are.
    const double scale = double(surface->width()) / TwipsRect(0, 0, 11415, 9240).width();
    setGeometry(scale < 1.0 ? Scaled(kGaugeTwips, scale) : kGaugeTwips);
    setFont(SansSerifFont(8.25 * std::min(1.0, scale)));
    setAccessibleName(tr("Chance to win"));
    setChance(0.5);
}

void CoachGauge::setChance(double player1) {
    player1_ = std::clamp(player1, 0.0, 1.0);
    // Player 2's share is taken from player 1's rounded percent so the two always add to 100:
    // 0.456 gives 46 % and 54 %.
    const int first = static_cast<int>(std::lround(100 * player1_));
    setAccessibleDescription(tr("Player %1: %2 %").arg(1).arg(first) + QStringLiteral(", ") +
                             tr("Player %1: %2 %").arg(2).arg(100 - first));
    update();
}

void CoachGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on pixel centres so antialiasing does not
    // blur it.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath frame;
    frame.addRoundedRect(box, 4, 4);
    painter.fillPath(frame, QColor(0, 20, 50, 170));
    painter.setPen(QColor(255, 255, 255, 120));
    painter.drawPath(frame);

    const int first = static_cast<int>(std::lround(100 * player1_));
    const int lineHeight = fontMetrics().height();
    const QRectF text = box.adjusted(6, 2, -6, 0);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(text.left(), text.top(), text.width(), lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Chance to win"));
    const QRectF labels(text.left(), text.top() + lineHeight, text.width(), lineHeight);
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Player %1: %2 %").arg(1).arg(first));
    painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter,
                     tr("Player %1: %2 %").arg(2).arg(100 - first));

    const double barTop = labels.bottom() + 2;
    // The bar fills what is left below the labels, at least 4 px high.
    const QRectF bar(text.left(), barTop, text.width(), std::max(4.0, box.bottom() - barTop - 4));
    // The white part is the fraction of the bar: width 200 and chance 0.3 give 60 px white and 140
    // px blue.
    const QRectF left(bar.left(), bar.top(), bar.width() * player1_, bar.height());
    painter.fillRect(left, kPlayer1Colour);
    painter.fillRect(QRectF(left.right(), bar.top(), bar.width() - left.width(), bar.height()),
                     kPlayer2Colour);
    painter.setPen(QColor(255, 255, 255, 160));
    painter.drawRect(bar);
}

}  // namespace kestrabay::ui
