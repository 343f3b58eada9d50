/*
 * Holds the fixed chart as three constant tables indexed by space id minus one: each space's kind,
 * name and entrance, the twenty lanes, and each space's neighbours. IsSpace guards the 1..19 range
 * for the kind tests and Neighbours, while Space trusts its caller.
 */
#include "match/board.h"

namespace kestrabay::match {
namespace {

constexpr SpaceInfo Island(std::string_view name, SpaceId entrance) {
    return {SpaceKind::Island, name, entrance};
}

// Water spaces carry an empty name and entrance 0, which no space id uses.
constexpr SpaceInfo kWater{SpaceKind::Water, {}, 0};

constexpr std::array<SpaceInfo, kSpaceCount> kSpaces{{
    /* 1 */ Island("Malvinas", 4),
    /* 2 */ Island("Orcades", 6),
    /* 3 */ kWater,
    /* 4 */ kWater,
    /* 5 */ kWater,
    /* 6 */ kWater,
    /* 7 */ kWater,
    /* 8 */ Island("Pamodus", 9),
    /* 9 */ kWater,
    /* 10 */ kWater,
    /* 11 */ kWater,
    /* 12 */ Island("Saseno", 11),
    /* 13 */ kWater,
    /* 14 */ kWater,
    /* 15 */ kWater,
    /* 16 */ kWater,
    /* 17 */ kWater,
    /* 18 */ Island("Botella", 14),
    /* 19 */ Island("Lisianski", 16),
}};

constexpr std::array<Lane, kLaneCount> kLaneTable{{
    {1, 4},   {2, 6},   {3, 4},   {3, 9},   {4, 5},   {5, 6},   {5, 10},
    {6, 7},   {7, 11},  {8, 9},   {9, 13},  {10, 15}, {11, 12}, {11, 17},
    {13, 14}, {14, 15}, {14, 18}, {15, 16}, {16, 17}, {16, 19},
}};

// Room for three neighbours, the most any space has; count says how many slots are real, and the
// rest stay zero.
struct NeighbourRow {
    std::array<SpaceId, 3> spaces;
    std::size_t count;
};

// Rows mirror kLaneTable: each lane appears in both of its ends' rows, so the counts sum to 40. An
// island's single neighbour is its entrance.
constexpr std::array<NeighbourRow, kSpaceCount> kNeighbours{{
    /* 1 */ {{4}, 1},
    /* 2 */ {{6}, 1},
    /* 3 */ {{4, 9}, 2},
    /* 4 */ {{1, 3, 5}, 3},
    /* 5 */ {{4, 6, 10}, 3},
    /* 6 */ {{2, 5, 7}, 3},
    /* 7 */ {{6, 11}, 2},
    /* 8 */ {{9}, 1},
    /* 9 */ {{3, 8, 13}, 3},
    /* 10 */ {{5, 15}, 2},
    /* 11 */ {{7, 12, 17}, 3},
    /* 12 */ {{11}, 1},
    /* 13 */ {{9, 14}, 2},
    /* 14 */ {{13, 15, 18}, 3},
    /* 15 */ {{10, 14, 16}, 3},
    /* 16 */ {{15, 17, 19}, 3},
    /* 17 */ {{11, 16}, 2},
    /* 18 */ {{14}, 1},
    /* 19 */ {{16}, 1},
}};

}  // namespace

bool IsSpace(int space) {
    return space >= 1 && space <= kSpaceCount;
}

bool IsWater(int space) {
    return IsSpace(space) && kSpaces[space - 1].kind == SpaceKind::Water;
}

bool IsIsland(int space) {
    return IsSpace(space) && kSpaces[space - 1].kind == SpaceKind::Island;
}

// No range check, so callers test IsSpace first; Space(0) would read kSpaces[-1].
const SpaceInfo& Space(SpaceId space) {
    return kSpaces[space - 1];
}

const std::array<Lane, kLaneCount>& Lanes() {
    return kLaneTable;
}

// Out-of-range ids give an empty span; Neighbours(4) yields {1, 3, 5}.
std::span<const SpaceId> Neighbours(SpaceId space) {
    if (!IsSpace(space)) {
        return {};
    }
    const NeighbourRow& row = kNeighbours[space - 1];
    return {row.spaces.data(), row.count};
}

}  // namespace kestrabay::match
