#include "match/raids.h"

namespace kestrabay::match {

void RobPlayer(MatchState& state, CoinMarks& marks, int localPlayer, int player) {
    if (player != 1 && player != 2) {
        return;
    }
    for (int i = 0; i < kCoinIslandCount; ++i) {
        CoinState& coin = state.coinStates[CoinSlot(player, i)];
        if (coin != CoinState::Carried) {
            continue;
        }
        if (player == localPlayer) {
            marks.carried[i] = false;
        }
        coin = CoinState::OnIsland;
        marks.island[player - 1][i] = true;
    }
}

void RobBothPlayers(MatchState& state, CoinMarks& marks, int localPlayer) {
    RobPlayer(state, marks, localPlayer, 1);
    RobPlayer(state, marks, localPlayer, 2);
}

void RobPlayerAndTakeTurn(MatchState& state, CoinMarks& marks, int localPlayer, int player) {
    RobPlayer(state, marks, localPlayer, player);
    ShowOpponentCoins(state, marks, localPlayer);
}

void SettleRaidAfterMove(MatchState& state, CoinMarks& marks, int localPlayer) {
    if (state.player2Space == state.player1Space && state.player1Space == state.pirateSpace) {
        RobBothPlayers(state, marks, localPlayer);
    }
    if (state.player2Space == state.pirateSpace) {
        RobPlayer(state, marks, localPlayer, 2);
    }
    if (state.player1Space == state.pirateSpace) {
        RobPlayer(state, marks, localPlayer, 1);
    }
}

bool ApplySnapshot(MatchState& state, CoinMarks& marks, int localPlayer, const Snapshot& snapshot) {
    state.player1Space = snapshot.player1Space;
    state.player2Space = snapshot.player2Space;
    state.pirateSpace = snapshot.pirateSpace;
    state.currentPlayer = snapshot.currentPlayer;
    state.coinStates = snapshot.coinStates;

    bool dieGiven = false;
    if (state.player1Space == state.pirateSpace) {
        RobPlayerAndTakeTurn(state, marks, localPlayer, 1);
        dieGiven = true;
    }
    if (state.player2Space == state.pirateSpace) {
        RobPlayerAndTakeTurn(state, marks, localPlayer, 2);
        dieGiven = true;
    }
    if (state.player2Space == state.player1Space && state.player1Space == state.pirateSpace) {
        RobBothPlayers(state, marks, localPlayer);
    }
    ShowOpponentCoins(state, marks, localPlayer);
    ShowOwnCoins(state, marks, localPlayer);
    ClearCarriedMarks(state, marks, localPlayer);
    return dieGiven;
}

}  // namespace kestrabay::match
