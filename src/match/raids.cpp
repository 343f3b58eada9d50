#include "match/raids.h"

namespace kestrabay::match {
namespace {

bool Carries(const MatchState& state, int player) {
    for (int i = 0; i < kCoinIslandCount; ++i) {
        if (state.coinStates[CoinSlot(player, i)] == CoinState::Carried) {
            return true;
        }
    }
    return false;
}

}  // namespace

void RobPlayer(MatchState& state, int player) {
    if (player != 1 && player != 2) {
        return;
    }
    for (int i = 0; i < kCoinIslandCount; ++i) {
        CoinState& coin = state.coinStates[CoinSlot(player, i)];
        if (coin == CoinState::Carried) {
            coin = CoinState::OnIsland;
        }
    }
}

void SettleRaidAfterMove(MatchState& state) {
    for (int player : {1, 2}) {
        if (ShipSpace(state, player) == state.pirateSpace) {
            RobPlayer(state, player);
        }
    }
}

bool RaidUnsettled(const MatchState& state) {
    for (int player : {1, 2}) {
        if (ShipSpace(state, player) == state.pirateSpace && Carries(state, player)) {
            return true;
        }
    }
    return false;
}

}  // namespace kestrabay::match
