// Where the chart's pieces are drawn: click areas, highlight frames, lane lines and the token
// positions. All coordinates are twips from the top-left of the board's client area.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "match/board.h"

namespace kestrabay::ui {

struct Rect {
    int left, top, width, height;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int x, y;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Segment {
    Point from, to;
    friend constexpr bool operator==(const Segment&, const Segment&) = default;
};

struct SpaceLayout {
    Rect area;       // the click area L<n>; a water space's oval lies exactly on it
    Segment crossA;  // islands only: the two strokes of the cross Pos<n>a / Pos<n>b
    Segment crossB;
};

struct LaneLayout {
    std::string_view element;  // the line that draws it
    Segment line;
};

// Only valid for 1..19.
const SpaceLayout& SpaceDrawing(match::SpaceId space);

// In the order of match::Lanes().
const std::array<LaneLayout, match::kLaneCount>& LaneDrawings();

// Where a token's image stands on a space (its Left, Top). Nothing for a space outside
// 1..19, nor for the pirate on an island: the image then stays where it is.
std::optional<Point> TokenPosition(match::Token token, int space);

}  // namespace kestrabay::ui
