// Where a roll lets a token go.
#pragma once

#include <span>

#include "match/match_state.h"

namespace kestrabay::match {

// The spaces a ship on `from` may move to with a die of 1, 2 or 3 (its own space included).
// Empty for anything else.
std::span<const SpaceId> ShipTargets(SpaceId from, int die);

// The water spaces the pirate on `from` may move to after a skull. Empty unless `from` is water.
std::span<const SpaceId> PirateTargets(SpaceId from);

// The spaces a finished roll offers in the roller's copy.
std::span<const SpaceId> OfferedTargets(const MatchState& state, int localPlayer);

}  // namespace kestrabay::match
