// Pirate raids: a ship that shares the pirate's space loses every coin it carries.
#pragma once

#include <array>

#include "match/match_state.h"

namespace kestrabay::match {

// Sends the player's (1 or 2) carried coins back to their islands. Stored coins stay. Returns
// how many went back.
int RobPlayer(CoinStates& coins, int player);
int RobPlayer(MatchState& state, int player);

// The one raid rule: every ship on the pirate's space loses what it carries, player 1's first.
// Returns how many coins each player lost, [player - 1]. Made when a move ends, before the state
// is sent, and again when a received state is applied.
std::array<int, 2> SettleRaid(CoinStates& coins, SpaceId player1Space, SpaceId player2Space,
                              SpaceId pirateSpace);
// The same on a MatchState or a Position.
template <typename State>
std::array<int, 2> SettleRaidAfterMove(State& state) {
    return SettleRaid(state.coinStates, state.player1Space, state.player2Space, state.pirateSpace);
}

}  // namespace kestrabay::match
