/*
 * Holds the fixed reach tables for ships and the pirate and serves their rows as spans without
 * copying. ShipTargets and PirateTargets check their arguments before indexing; OfferedTargets
 * picks the table from the die value in the match state. The rows list candidate spaces only, and
 * the refusal rules decide whether the pirate bars one.
 */
#include "match/targets.h"

#include <array>
#include <initializer_list>

#include "match/roll.h"

namespace kestrabay::match {
namespace {

struct Row {
    // Sixteen slots cover the longest row, the fifteen spaces reached from 10 with a 3.
    std::array<SpaceId, 16> spaces{};
    std::size_t count = 0;

    constexpr Row() = default;
    // The initializer lists in the tables fill spaces in order and set count, so View shows just
    // those entries.
    constexpr Row(std::initializer_list<SpaceId> list) {
        for (SpaceId s : list) {
            spaces[count++] = s;
        }
    }
    // The rows used here live in the static tables, so the spans handed out never dangle.
    std::span<const SpaceId> View() const { return {spaces.data(), count}; }
};

// [from - 1][die - 1]. Two rows break the lane-distance rule on purpose: 6 with a 3 does not
// reach Malvinas, and 13 with a 3 reaches Malvinas and 5 but not 4.
constexpr std::array<std::array<Row, 3>, kSpaceCount> kShipTargets{{
    /* 1 */ {{{1, 4}, {1, 3, 4, 5}, {1, 3, 4, 5, 6, 9, 10}}},
    /* 2 */ {{{2, 6}, {2, 5, 6, 7}, {2, 4, 5, 6, 7, 10, 11}}},
    /* 3 */ {{{3, 4, 9}, {1, 3, 4, 5, 8, 9, 13}, {1, 3, 4, 5, 6, 8, 9, 10, 13, 14}}},
    /* 4 */ {{{1, 3, 4, 5}, {1, 3, 4, 5, 6, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15}}},
    /* 5 */
    {{{4, 5, 6, 10}, {1, 2, 3, 4, 5, 6, 7, 10, 15}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 14, 15, 16}}},
    /* 6 */ {{{2, 5, 6, 7}, {2, 4, 5, 6, 7, 10, 11}, {2, 3, 4, 5, 6, 7, 10, 11, 12, 15, 17}}},
    /* 7 */ {{{6, 7, 11}, {2, 5, 6, 7, 11, 12, 17}, {2, 4, 5, 6, 7, 10, 11, 12, 16, 17}}},
    /* 8 */ {{{8, 9}, {3, 8, 9, 13}, {3, 4, 8, 9, 13, 14}}},
    /* 9 */ {{{3, 8, 9, 13}, {3, 4, 8, 9, 13, 14}, {1, 3, 4, 5, 8, 9, 13, 14, 15, 18}}},
    /* 10 */
    {{{5, 10, 15},
      {4, 5, 6, 10, 14, 15, 16},
      {1, 2, 3, 4, 5, 6, 7, 10, 13, 14, 15, 16, 17, 18, 19}}},
    /* 11 */ {{{7, 11, 12, 17}, {6, 7, 11, 12, 16, 17}, {2, 5, 6, 7, 11, 12, 15, 16, 17, 19}}},
    /* 12 */ {{{11, 12}, {7, 11, 12, 17}, {6, 7, 11, 12, 16, 17}}},
    /* 13 */ {{{9, 13, 14}, {3, 8, 9, 13, 14, 15, 18}, {1, 3, 5, 8, 9, 10, 13, 14, 15, 16, 18}}},
    /* 14 */
    {{{13, 14, 15, 18}, {9, 10, 13, 14, 15, 16, 18}, {3, 5, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19}}},
    /* 15 */
    {{{10, 14, 15, 16},
      {5, 10, 13, 14, 15, 16, 17, 18, 19},
      {4, 5, 6, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19}}},
    /* 16 */
    {{{15, 16, 17, 19},
      {10, 11, 14, 15, 16, 17, 19},
      {5, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}},
    /* 17 */
    {{{11, 16, 17}, {7, 11, 12, 15, 16, 17, 19}, {6, 7, 10, 11, 12, 14, 15, 16, 17, 19}}},
    /* 18 */ {{{14, 18}, {13, 14, 15, 18}, {9, 10, 13, 14, 15, 16, 18}}},
    /* 19 */ {{{16, 19}, {15, 16, 17, 19}, {10, 11, 14, 15, 16, 17, 19}}},
}};

// Islands have empty rows. From 16 the pirate cannot reach 7, although it is three lanes away.
constexpr std::array<Row, kSpaceCount> kPirateTargets{{
    /* 1 */ {},
    /* 2 */ {},
    /* 3 */ {3, 4, 5, 6, 9, 10, 13, 14},
    /* 4 */ {3, 4, 5, 6, 7, 9, 10, 13, 15},
    /* 5 */ {3, 4, 5, 6, 7, 9, 10, 11, 14, 15, 16},
    /* 6 */ {3, 4, 5, 6, 7, 10, 11, 15, 17},
    /* 7 */ {4, 5, 6, 7, 10, 11, 16, 17},
    /* 8 */ {},
    /* 9 */ {3, 4, 5, 9, 13, 14, 15},
    /* 10 */ {3, 4, 5, 6, 7, 10, 13, 14, 15, 16, 17},
    /* 11 */ {5, 6, 7, 11, 15, 16, 17},
    /* 12 */ {},
    /* 13 */ {3, 4, 9, 10, 13, 14, 15, 16},
    /* 14 */ {3, 5, 9, 10, 13, 14, 15, 16, 17},
    /* 15 */ {4, 5, 6, 9, 10, 11, 13, 14, 15, 16, 17},
    /* 16 */ {5, 10, 11, 13, 14, 15, 16, 17},
    /* 17 */ {6, 7, 10, 11, 14, 15, 16, 17},
    /* 18 */ {},
    /* 19 */ {},
}};

}  // namespace

std::span<const SpaceId> ShipTargets(SpaceId from, int die) {
    if (!IsSpace(from) || die < 1 || die > 3) {
        return {};
    }
    // Rows include the starting space, so a ship may stay put: from 8, a 2 gives 3, 8, 9 and 13.
    return kShipTargets[from - 1][die - 1].View();
}

std::span<const SpaceId> PirateTargets(SpaceId from) {
    // A start that is not water gives an empty span; the island rows in the table are empty as
    // well.
    if (!IsWater(from)) {
        return {};
    }
    // Each water row lists its own space, so the pirate may stay put: from 11 it can go to 5, 6,
    // 7, 11, 15, 16 or 17.
    return kPirateTargets[from - 1].View();
}

std::span<const SpaceId> OfferedTargets(const MatchState& state, int localPlayer) {
    const SpaceId ship = ShipSpace(state, localPlayer);
    // A die value of 0 (nothing rolled), or any other value outside 1..kSkull, falls through to
    // the empty span.
    if (state.dieValue >= 1 && state.dieValue <= 3) {
        // Refusals are not applied here, so the pirate's own space and islands with a held
        // entrance can still be offered.
        return ShipTargets(ship, state.dieValue);
    }
    if (state.dieValue == kSkull) {
        return PirateTargets(state.pirateSpace);
    }
    return {};
}

}  // namespace kestrabay::match
