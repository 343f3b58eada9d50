// Pirate raids: a ship that shares the pirate's space loses every coin it carries.
#pragma once

#include "match/match_state.h"

namespace kestrabay::match {

// Sends the player's (1 or 2) carried coins back to their islands. Stored coins stay.
void RobPlayer(MatchState& state, CoinMarks& marks, int localPlayer, int player);
void RobBothPlayers(MatchState& state, CoinMarks& marks, int localPlayer);
// The raid on a received state: also refreshes the opponent's marks and gives this copy the die.
void RobPlayerAndTakeTurn(MatchState& state, CoinMarks& marks, int localPlayer, int player);

// The raid test that closes every move, before the state is sent.
void SettleRaidAfterMove(MatchState& state, CoinMarks& marks, int localPlayer);

// Applies a received state: positions, turn, coins, the raid test and the refreshed marks.
// Returns true when a raid gave this copy the die on the way.
bool ApplySnapshot(MatchState& state, CoinMarks& marks, int localPlayer, const Snapshot& snapshot);

}  // namespace kestrabay::match
