#include "match/match_state.h"

namespace kestrabay::match {
namespace {

bool CoinIs(const MatchState& state, int player, int island, CoinState wanted) {
    return state.coinStates[CoinSlot(player, island)] == wanted;
}

bool IsPlayer(int localPlayer) {
    return localPlayer == 1 || localPlayer == 2;
}

int Opponent(int player) {
    return player == 1 ? 2 : 1;
}

void ShowEnemyStored(const MatchState& state, CoinMarks& marks, int opponent) {
    for (int i = 0; i < kCoinIslandCount; ++i) {
        marks.enemyStored[i] = CoinIs(state, opponent, i, CoinState::Stored);
    }
}

}  // namespace

int CoinIslandIndex(SpaceId space) {
    for (int i = 0; i < kCoinIslandCount; ++i) {
        if (kCoinIslands[i].space == space) {
            return i;
        }
    }
    return -1;
}

CoinMarks LayoutCoinMarks() {
    CoinMarks marks;
    marks.island[0].fill(true);
    marks.island[1].fill(true);
    return marks;
}

void LoadStartingState(MatchState& state, CoinMarks& marks, int localPlayer) {
    state.currentPlayer = 1;
    state.movingPirate = false;
    state.coinsStored = 0;
    marks.stored.fill(false);
    marks.carried.fill(false);
    marks.enemyStored.fill(false);
    state.coinStates.fill(CoinState::OnIsland);
    state.player1Space = kSaseno;
    state.player2Space = kSaseno;
    state.pirateSpace = kPirateStart;
    ShowOpponentCoins(state, marks, localPlayer);
    ShowOwnCoins(state, marks, localPlayer);
    ClearCarriedMarks(state, marks, localPlayer);
}

void ShowOwnCoins(const MatchState& state, CoinMarks& marks, int localPlayer) {
    if (!IsPlayer(localPlayer)) {
        return;
    }
    for (int i = 0; i < kCoinIslandCount; ++i) {
        if (CoinIs(state, localPlayer, i, CoinState::OnIsland)) {
            marks.island[localPlayer - 1][i] = true;
            marks.carried[i] = false;
        } else {
            marks.island[localPlayer - 1][i] = false;
        }
    }
    ShowEnemyStored(state, marks, Opponent(localPlayer));
}

void ShowOpponentCoins(const MatchState& state, CoinMarks& marks, int localPlayer) {
    if (!IsPlayer(localPlayer)) {
        return;
    }
    const int opponent = Opponent(localPlayer);
    for (int i = 0; i < kCoinIslandCount; ++i) {
        marks.island[opponent - 1][i] = CoinIs(state, opponent, i, CoinState::OnIsland);
    }
    ShowEnemyStored(state, marks, opponent);
}

void ClearCarriedMarks(const MatchState& state, CoinMarks& marks, int localPlayer) {
    if (!IsPlayer(localPlayer)) {
        return;
    }
    for (int i = 0; i < kCoinIslandCount; ++i) {
        if (CoinIs(state, localPlayer, i, CoinState::OnIsland)) {
            marks.carried[i] = false;
        }
    }
}

}  // namespace kestrabay::match
