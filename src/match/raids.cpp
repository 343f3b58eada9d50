/*
 * Returns carried coins to their islands for any ship standing on the pirate's space.
 */
#include "match/raids.h"

namespace kestrabay::match {

int RobPlayer(CoinStates& coins, int player) {
    // Any other player number robs nothing.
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
    // The two checks are independent, so two ships sharing the pirate's space are both robbed.
    if (player1Space == pirateSpace) {
        robbed[0] = RobPlayer(coins, 1);
    }
    if (player2Space == pirateSpace) {
        robbed[1] = RobPlayer(coins, 2);
    }
    return robbed;
}



}  // namespace kestrabay::match
