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

int RobPlayer(CoinStates& coins, int player) {
    if (player != 1 && player != 2) {
        return 0;
    }
    int robbed = 0;
    for (int i = 0; i < kCoinIslandCount; ++i) {
        CoinState& coin = coins[CoinSlot(player, i)];
        if (coin == CoinState::Carried) {
            coin = CoinState::OnIsland;
            ++robbed;
        }
    }
    return robbed;
}

int RobPlayer(MatchState& state, int player) {
    return RobPlayer(state.coinStates, player);
}

std::array<int, 2> SettleRaid(CoinStates& coins, SpaceId player1Space, SpaceId player2Space,
                              SpaceId pirateSpace) {
    std::array<int, 2> robbed{};
    if (player1Space == pirateSpace) {
        robbed[0] = RobPlayer(coins, 1);
    }
    if (player2Space == pirateSpace) {
        robbed[1] = RobPlayer(coins, 2);
    }
    return robbed;
}

std::array<int, 2> SettleRaidAfterMove(MatchState& state) {
    return SettleRaid(state.coinStates, state.player1Space, state.player2Space, state.pirateSpace);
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
