/*
 * Maps coin-island spaces to their index, counts stored coins, converts between the full
 * MatchState and the Position that travels in messages through one shared field copy, and derives
 * the board's coin marks from the ten coin slots.
 */
#include "match/match_state.h"

namespace kestrabay::match {

// A linear search in kCoinIslands order, so space 8 gives index 2 and a space on no coin island
// gives -1.
int CoinIslandIndex(SpaceId space) {
    for (int i = 0; i < kCoinIslandCount; ++i) {
        if (kCoinIslands[i].space == space) {
            return i;
        }
    }
    return -1;
}

int StoredCount(const CoinStates& coins, int player) {
    int count = 0;
    for (int i = 0; i < kCoinIslandCount; ++i) {
        // Player 2's coins sit in the odd slots: CoinSlot(2, 0..4) gives 1, 3, 5, 7 and 9.
        count += coins[CoinSlot(player, i)] == CoinState::Stored ? 1 : 0;
    }
    return count;
}

// The fields a state message carries, from whatever holds them to whatever takes them.
template <typename To, typename From>
void CopyPosition(To& to, const From& from) {
    // The roll, movingPirate and blockedIn are not copied, so StateOf leaves them at their
    // defaults and TakePosition keeps the ones already in the state.
    to.player1Space = from.player1Space;
    to.player2Space = from.player2Space;
    to.pirateSpace = from.pirateSpace;
    to.currentPlayer = from.currentPlayer;
    to.coinStates = from.coinStates;
}

Position PositionOf(const MatchState& state) {
    Position position;
    CopyPosition(position, state);
    return position;
}

MatchState StateOf(const Position& position) {
    MatchState state;
    CopyPosition(state, position);
    return state;
}

void TakePosition(MatchState& state, const Position& position) {
    CopyPosition(state, position);
}

CoinMarks MarksOf(const CoinStates& coins, int localPlayer) {
    CoinMarks marks;
    for (int i = 0; i < kCoinIslandCount; ++i) {
        for (int player : {1, 2}) {
            marks.island[player - 1][i] = coins[CoinSlot(player, i)] == CoinState::OnIsland;
        }
        // With no seat the panel arrays stay value-initialized, all false.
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
