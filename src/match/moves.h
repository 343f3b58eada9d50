// A move to an offered space: the pirate's move, the ship's move, pick-up, store and the
// refusals that keep a ship off the pirate and out of blockaded islands.
#pragma once

#include <optional>

#include "match/match_state.h"

namespace kestrabay::match {

enum class Refusal {
    PirateOnSpace,    // a ship may not sail onto the pirate
    EntranceBlocked,  // the pirate holds the island's entrance
};

// The refusal for a ship landing on `space` with the pirate on `pirate`, if any.
std::optional<Refusal> ShipRefusal(SpaceId space, SpaceId pirate);

struct MoveResult {
    std::optional<Refusal> refusal;  // set: nothing changed
    Token moved = Token::Player1;
    bool victory = false;  // the fifth coin is home
};

// Moves the roller's token (the pirate after a skull, otherwise the local player's ship) to
// `space`, picking up and storing coins on the way.
MoveResult MoveTo(MatchState& state, int localPlayer, SpaceId space);

}  // namespace kestrabay::match
