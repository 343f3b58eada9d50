// Pirate raids: a ship that shares the pirate's space loses every coin it carries.
#pragma once

#include "match/match_state.h"

namespace kestrabay::match {

// Sends the player's (1 or 2) carried coins back to their islands. Stored coins stay.
void RobPlayer(MatchState& state, int player);

// The raid test that closes every move, before the state is sent.
void SettleRaidAfterMove(MatchState& state);

// True when a ship shares the pirate's space and still carries a coin: a raid the mover
// should have settled before sending.
bool RaidUnsettled(const MatchState& state);

}  // namespace kestrabay::match
