#include "match/match_state.h"

namespace kestrabay::match {

int CoinIslandIndex(SpaceId space) {
    for (int i = 0; i < kCoinIslandCount; ++i) {
        if (kCoinIslands[i].space == space) {
            return i;
        }
    }
    return -1;
}

int StoredCount(const MatchState& state, int player) {
    int count = 0;
    for (int i = 0; i < kCoinIslandCount; ++i) {
        count += state.coinStates[CoinSlot(player, i)] == CoinState::Stored ? 1 : 0;
    }
    return count;
}

SpaceId ShipSpace(const MatchState& state, int player) {
    return player == 1 ? state.player1Space : state.player2Space;
}

CoinMarks MarksOf(const CoinStates& coins, int localPlayer) {
    CoinMarks marks;
    for (int i = 0; i < kCoinIslandCount; ++i) {
        for (int player : {1, 2}) {
            marks.island[player - 1][i] = coins[CoinSlot(player, i)] == CoinState::OnIsland;
        }
        if (localPlayer == 1 || localPlayer == 2) {
            const CoinState own = coins[CoinSlot(localPlayer, i)];
            marks.carried[i] = own == CoinState::Carried;
            marks.stored[i] = own == CoinState::Stored;
            marks.enemyStored[i] = coins[CoinSlot(Opponent(localPlayer), i)] == CoinState::Stored;
        }
    }
    return marks;
}

}  // namespace kestrabay::match
