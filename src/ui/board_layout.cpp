/*
 * Constant tables of the chart's geometry in twips, each indexed by space number minus one.
 * Islands carry an area and two cross strokes. Water spaces carry only the area their oval fills.
 * Lanes are listed with the name of the line element that draws them. kTokens gives each space the
 * places of both ships and, on water, the pirate's. The three lookup functions only index these
 * tables.
 */
#include "ui/board_layout.h"

namespace kestrabay::ui {
namespace {

using match::kSpaceCount;

// An island's highlight is a cross made of two strokes, crossA and crossB.
constexpr SpaceLayout Island(Rect area, Segment a, Segment b) {
    return {area, a, b};
}

// A water space has no cross. Both segments stay value-initialised, with zero points, and are
// never drawn.
constexpr SpaceLayout Water(Rect area) {
    return {area, {}, {}};
}

// Entry i describes space i + 1, which is why SpaceDrawing and TokenPosition subtract one.
constexpr std::array<SpaceLayout, kSpaceCount> kSpaces{{
    /* 1 */ Island({3480, 1560, 2055, 1215}, {{4200, 1920}, {4560, 2280}},
                   {{4200, 2280}, {4560, 1920}}),
    /* 2 */
    Island({6480, 1320, 2655, 1335}, {{7560, 2040}, {7920, 1680}}, {{7560, 1680}, {7920, 2040}}),
    /* 3 */ Water({3120, 3000, 615, 255}),
    /* 4 */ Water({4080, 3000, 615, 255}),
    /* 5 */ Water({5040, 3000, 615, 255}),
    /* 6 */ Water({6000, 3000, 615, 255}),
    /* 7 */ Water({6960, 3000, 615, 255}),
    /* 8 */
    Island({360, 2880, 2655, 1455}, {{1680, 3360}, {2040, 3720}}, {{1680, 3720}, {2040, 3360}}),
    /* 9 */ Water({3360, 3600, 615, 255}),
    /* 10 */ Water({5400, 3600, 615, 255}),
    /* 11 */ Water({7200, 3600, 615, 255}),
    /* 12 */
    Island({8160, 2760, 3015, 2055}, {{9000, 3840}, {9360, 3480}}, {{9000, 3480}, {9360, 3840}}),
    /* 13 */ Water({3600, 4200, 615, 255}),
    /* 14 */ Water({4560, 4200, 615, 255}),
    /* 15 */ Water({5640, 4200, 615, 255}),
    /* 16 */ Water({6600, 4200, 615, 255}),
    /* 17 */ Water({7560, 4200, 615, 255}),
    /* 18 */
    Island({1680, 4920, 3135, 2295}, {{3360, 5880}, {3720, 5520}}, {{3360, 5520}, {3720, 5880}}),
    /* 19 */
    Island({6600, 5280, 2415, 1695}, {{7680, 6000}, {8040, 5640}}, {{7680, 5640}, {8040, 6000}}),
}};

// The order follows match::Lanes(), not the element numbers. Reordering the entries would draw
// each lane with another lane's line.
constexpr std::array<LaneLayout, match::kLaneCount> kLanes{{
    {"Line1", {{4440, 3000}, {4200, 2640}}},  {"Line2", {{6360, 3000}, {6840, 2400}}},
    {"Line6", {{3720, 3120}, {4080, 3120}}},  {"Line7", {{3480, 3240}, {3600, 3600}}},
    {"Line16", {{4680, 3120}, {5040, 3120}}}, {"Line17", {{6000, 3120}, {5640, 3120}}},
    {"Line18", {{5400, 3240}, {5640, 3600}}}, {"Line15", {{6600, 3120}, {6960, 3120}}},
    {"Line14", {{7440, 3600}, {7320, 3240}}}, {"Line3", {{3360, 3720}, {2880, 3720}}},
    {"Line8", {{3720, 3840}, {3840, 4200}}},  {"Line19", {{5760, 3840}, {5880, 4200}}},
    {"Line20", {{7800, 3720}, {8040, 3720}}}, {"Line13", {{7800, 4200}, {7560, 3840}}},
    {"Line9", {{4200, 4320}, {4560, 4320}}},  {"Line10", {{5160, 4320}, {5640, 4320}}},
    {"Line4", {{4800, 4440}, {4200, 5280}}},  {"Line11", {{6240, 4320}, {6600, 4320}}},
    {"Line12", {{7200, 4320}, {7560, 4320}}}, {"Line5", {{6960, 4440}, {7440, 5280}}},
}};

// pirate is empty on islands, so the pirate's image never moves onto one.
struct TokenRow {
    Point player1;
    Point player2;
    std::optional<Point> pirate;
};

// Player 2 sits offset from player 1 so both ships show on one space. Example, space 3: ships at
// (3120, 2520) and (3240, 2640), with the pirate below at (3120, 2880).
constexpr std::array<TokenRow, kSpaceCount> kTokens{{
    /* 1 */ {{3840, 1560}, {4080, 1700}, std::nullopt},
    /* 2 */ {{7680, 1680}, {7920, 1820}, std::nullopt},
    /* 3 */ {{3120, 2520}, {3240, 2640}, Point{3120, 2880}},
    /* 4 */ {{4080, 2520}, {4200, 2640}, Point{4080, 2880}},
    /* 5 */ {{5040, 2520}, {5160, 2640}, Point{5040, 2880}},
    /* 6 */ {{6000, 2520}, {6120, 2640}, Point{6000, 2880}},
    /* 7 */ {{6960, 2520}, {7080, 2640}, Point{6960, 2880}},
    /* 8 */ {{1200, 3240}, {1440, 3380}, std::nullopt},
    /* 9 */ {{3360, 3120}, {3480, 3240}, Point{3360, 3360}},
    /* 10 */ {{5400, 3120}, {5520, 3240}, Point{5400, 3360}},
    /* 11 */ {{7200, 3120}, {7320, 3240}, Point{7200, 3360}},
    /* 12 */ {{9600, 3840}, {9840, 4080}, std::nullopt},
    /* 13 */ {{3600, 3720}, {3720, 3840}, Point{3600, 4080}},
    /* 14 */ {{4560, 3720}, {4680, 3840}, Point{4560, 4080}},
    /* 15 */ {{5640, 3720}, {5760, 3840}, Point{5640, 4080}},
    /* 16 */ {{6600, 3720}, {6720, 3840}, Point{6600, 4080}},
    /* 17 */ {{7560, 3720}, {7680, 3840}, Point{7560, 4080}},
    /* 18 */ {{2280, 5640}, {2520, 5780}, std::nullopt},
    /* 19 */ {{7200, 5640}, {7440, 5780}, std::nullopt},
}};

}  // namespace

const SpaceLayout& SpaceDrawing(match::SpaceId space) {
    // There is no range check: space 0 would read before the array.
    return kSpaces[space - 1];
}

const std::array<LaneLayout, match::kLaneCount>& LaneDrawings() {
    return kLanes;
}

std::optional<Point> TokenPosition(match::Token token, int space) {
    // Out-of-range spaces are turned away before indexing kTokens.
    if (!match::IsSpace(space)) {
        return std::nullopt;
    }
    const TokenRow& row = kTokens[space - 1];
    switch (token) {
        case match::Token::Player1:
            return row.player1;
        case match::Token::Player2:
            return row.player2;
        case match::Token::Pirate:
            return row.pirate;
    }
    // Reached only for a Token value outside the three enumerators.
    return std::nullopt;
}

}  // namespace kestrabay::ui
