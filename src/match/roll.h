// The die: the raw draw, the faces and the blockade that makes a ship lose its roll.
#pragma once

#include "match/match_state.h"

namespace kestrabay::match {

inline constexpr int kSkull = 4;

// A uniform real in [0, 1) to the raw draw 1..8.
int RawDraw(double uniform);

// The raw draw 1..8 to the face: 1, 2, 3, or 4 for the skull.
int MapDieValue(int raw);

// True when a ship on an island is shut in by the pirate on that island's entrance.
bool IsBlockedIn(SpaceId ship, SpaceId pirate);

}  // namespace kestrabay::match
