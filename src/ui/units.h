// The window layouts are written in twips; Qt works in logical pixels at 96 dpi and scales the
// whole window for high-DPI screens itself. Every layout value goes through here exactly once.
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>

#include "ui/board_layout.h"

namespace kestrabay::ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel: a few layout values (token offsets of 140 twips, some circle
// outlines) are not whole pixels.
constexpr int Px(int twips) {
    return twips >= 0 ? (twips * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel)
                      : -((-twips * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel));
}

// Font sizes are given in points; at 96 dpi a point is 4/3 of a pixel (8.25 pt -> 11 px).
constexpr int PointsToPixels(double points) {
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

constexpr QPoint TwipsPoint(int x, int y) {
    return {Px(x), Px(y)};
}
constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}
constexpr QLine TwipsLine(int x1, int y1, int x2, int y2) {
    return {TwipsPoint(x1, y1), TwipsPoint(x2, y2)};
}

constexpr QPoint ToPixels(Point p) {
    return TwipsPoint(p.x, p.y);
}
constexpr QRect ToPixels(Rect r) {
    return TwipsRect(r.left, r.top, r.width, r.height);
}
constexpr QLine ToPixels(Segment s) {
    return {ToPixels(s.from), ToPixels(s.to)};
}

}  // namespace kestrabay::ui
