// The fixed chart: spaces, islands, entrances, lanes, click areas, highlight frames and the
// token coordinates. All coordinates are twips from the top-left of the board's client area.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kestrabay::match {

using SpaceId = std::int16_t;

inline constexpr int kSpaceCount = 19;
inline constexpr SpaceId kSaseno = 12;
inline constexpr SpaceId kPirateStart = 10;

enum class SpaceKind { Island, Water };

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

struct SpaceInfo {
    SpaceKind kind;
    std::string_view name;  // islands only
    SpaceId entrance;       // islands only: the one water space that leads in
    Rect area;              // the click area L<n>; a water space's oval lies exactly on it
    Segment crossA;         // islands only: the two strokes of the cross Pos<n>a / Pos<n>b
    Segment crossB;
};

struct Lane {
    SpaceId a, b;
    std::string_view element;  // the line that draws it
    Segment line;
};

enum class Token { Player1, Player2, Pirate };

bool IsSpace(int space);
bool IsWater(int space);
bool IsIsland(int space);

// Only valid for 1..19.
const SpaceInfo& Space(SpaceId space);

const std::array<Lane, 20>& Lanes();
std::span<const SpaceId> Neighbours(SpaceId space);

// Where a token's image stands on a space (its Left, Top). Nothing for a space outside
// 1..19, nor for the pirate on an island: the image then stays where it is.
std::optional<Point> TokenPosition(Token token, int space);

}  // namespace kestrabay::match
