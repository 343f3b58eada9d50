#include "match/moves.h"

namespace kestrabay::match {

std::optional<Refusal> ShipRefusal(SpaceId space, SpaceId pirate) {
    if (IsIsland(space)) {
        if (Space(space).entrance == pirate) {
            return Refusal::EntranceBlocked;
        }
        return std::nullopt;
    }
    if (IsWater(space) && space == pirate) {
        return Refusal::PirateOnSpace;
    }
    return std::nullopt;
}

MoveResult MoveTo(MatchState& state, int localPlayer, SpaceId space) {
    MoveResult result;
    if (IsWater(space) && state.movingPirate) {
        // The pirate's move is never refused.
        result.moved = Token::Pirate;
        state.movingPirate = false;
        state.pirateSpace = space;
        return result;
    }

    result.refusal = ShipRefusal(space, state.pirateSpace);
    if (result.refusal) {
        return result;
    }

    result.moved = localPlayer == 1 ? Token::Player1 : Token::Player2;
    (localPlayer == 1 ? state.player1Space : state.player2Space) = space;
    if (localPlayer != 1 && localPlayer != 2) {
        return result;
    }

    const int island = CoinIslandIndex(space);
    if (island >= 0) {
        CoinState& coin = state.coinStates[CoinSlot(localPlayer, island)];
        if (coin == CoinState::OnIsland) {
            coin = CoinState::Carried;
        }
    }

    if (space == kSaseno) {
        for (int i = 0; i < kCoinIslandCount; ++i) {
            CoinState& coin = state.coinStates[CoinSlot(localPlayer, i)];
            if (coin == CoinState::Carried) {
                coin = CoinState::Stored;
            }
        }
        result.victory = StoredCount(state, localPlayer) == kCoinIslandCount;
    }
    return result;
}

}  // namespace kestrabay::match
