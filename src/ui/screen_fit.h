// Screens too small for the board: it needs about 770 x 680 logical pixels with its menu bar and
// title bar, more than a 1024 x 600 netbook or a 1366 x 768 laptop at 125 % offers. There the
// board is laid out smaller as a whole: every element at the same fraction of its place and
// size, the pictures rendered at the smaller size so that they stay sharp, and the click areas
// of the spaces where their pictures are. (Qt's own scaling cannot shrink: it draws widgets
// wrongly below a factor of 1.)
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kestrabay::ui {

// The factor, at most 1, by which the board's client area must shrink so that the window, with
// its menu bar and the frame a window manager adds, fits `available` (logical pixels).
double BoardScale(QSize available);

// Layout pixels at a scale: the edges are scaled, so that elements that meet still meet.
QRect Scaled(QRect rect, double scale);
QPoint Scaled(QPoint point, double scale);
QLine Scaled(QLine line, double scale);

// Lays the board's surface and everything on it out again at `scale`: places, sizes, lines,
// pictures shown at their natural size, and fonts.
void ScaleSurface(QWidget* surface, double scale);

}  // namespace kestrabay::ui
