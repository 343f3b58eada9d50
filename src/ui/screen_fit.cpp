/*
 * Shrinks the board to fit small screens. BoardScale finds one factor from the available screen
 * area, and ScaleSurface applies it to every element on a surface. The Scaled overloads do all the
 * pixel arithmetic with the same rounding, so places, lines and the surface itself agree.
 */
#include "ui/screen_fit.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ui/elements.h"
#include "ui/units.h"

namespace kestrabay::ui {
namespace {

// The menu bar, and a title bar and frame as common window managers draw them.
constexpr int kMenuBar = 25;
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;

// std::lround rounds halves away from zero: 5 pixels at 0.5 gives 2.5, which becomes 3.
int Scaled(int pixels, double scale) {
    return int(std::lround(pixels * scale));
}

}  // namespace

double BoardScale(QSize available) {
    // The client size comes from a fixed twips rectangle, so it does not depend on any widget that
    // exists yet.
    const QSize client = TwipsRect(0, 0, 11415, 9240).size();
    if (available.isEmpty()) {
        return 1.0;
    }
    // The tighter of the two directions decides. Width loses only the frame; height loses the menu
    // bar and the frame, 65 pixels in all. Both are divided by the client size, and the smaller
    // ratio is used.
    const double scale =
        std::min(double(available.width() - kFrameWidth) / client.width(),
                 double(available.height() - kMenuBar - kFrameHeight) / client.height());
    // Rounded down to a thousandth, so that the window fits rather than overhangs by a pixel;
    // below a third nothing can be read anyway.
    return std::clamp(std::floor(scale * 1000) / 1000, 0.33, 1.0);
}

// Scaling the right and bottom edges, not the width, keeps neighbours flush. For x 3 and width 3
// at 0.5, the left edge is lround(1.5) = 2 and the right edge is lround(3.0) = 3, giving width 1.
// A scaled width would be 2 and overlap the next element.
QRect Scaled(QRect rect, double scale) {
    const QPoint topLeft = Scaled(rect.topLeft(), scale);
    const QPoint bottomRight(Scaled(rect.x() + rect.width(), scale),
                             Scaled(rect.y() + rect.height(), scale));
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

QPoint Scaled(QPoint point, double scale) {
    return {Scaled(point.x(), scale), Scaled(point.y(), scale)};
}

QLine Scaled(QLine line, double scale) {
    return {Scaled(line.p1(), scale), Scaled(line.p2(), scale)};
}

void ScaleSurface(QWidget* surface, double scale) {
    // Only direct children are visited; widgets nested inside them keep their own geometry. Child
    // windows are skipped because they are not laid out on the surface.
    for (QObject* child : surface->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) {
            continue;
        }
        if (auto* line = qobject_cast<LineElement*>(w)) {
            line->setLine(Scaled(line->line(), scale));
        } else {
            w->setGeometry(Scaled(w->geometry(), scale));
        }
        if (auto* image = qobject_cast<ImageElement*>(w)) {
            image->setScale(scale);
        }
        // Fonts are touched only when set explicitly with a pixel size; a point-size font reports
        // -1. The result never drops below 1 pixel.
        if (w->testAttribute(Qt::WA_SetFont) && w->font().pixelSize() > 0) {
            QFont font = w->font();
            font.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale)));
            w->setFont(font);
        }
    }
    // The surface's size goes through the rectangle path, so its edges round the same way as the
    // elements that touch them.
    surface->setFixedSize(Scaled(QRect(QPoint(0, 0), surface->size()), scale).size());
}

}  // namespace kestrabay::ui
