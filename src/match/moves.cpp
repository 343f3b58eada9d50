/*
 * Decides whether a ship may land on a space, and applies a chosen move to the match state: the
 * pirate's after a skull, otherwise the local ship's.
 */
#include "match/moves.h"

namespace kestrabay::match {

std::optional<Refusal> ShipRefusal(SpaceId space, SpaceId pirate) {
    // An island is refused only when the pirate holds its entrance; water is refused only when the
    // pirate sits on it.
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
    // A water space with movingPirate set moves the pirate and clears the flag; an island target
    // falls through to the ship rules.
    if (IsWater(space) && state.movingPirate) {
        // The pirate's move is never refused.
        result.moved = Token::Pirate;
        state.movingPirate = false;
        state.pirateSpace = space;
        return result;
    }

    result.refusal = ShipRefusal(space, state.pirateSpace);
    // A refused move returns before ArriveShip, so the state is untouched.
    if (result.refusal) {
        return result;
    }

    // Without a seat nothing moves and no refusal is reported.
    if (localPlayer != 1 && localPlayer != 2) {
        return result;
    }
    result.moved = localPlayer == 1 ? Token::Player1 : Token::Player2;
    result.victory = ArriveShip(state, localPlayer, space).victory;
    return result;
}

}  // namespace kestrabay::match
