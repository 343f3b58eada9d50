// A move to an offered space: the pirate's move, the ship's move, pick-up, store and the
// refusals that keep a ship off the pirate and out of blockaded islands.
#pragma once

#include <optional>

#include "match/match_state.h"

namespace kestrabay::match {

enum class Refusal {
    PirateOnSpace,    // a ship may not sail onto the pirate
    EntranceBlocked,  // the pirate holds the island's entrance
};

// The refusal for a ship landing on `space` with the pirate on `pirate`, if any.
std::optional<Refusal> ShipRefusal(SpaceId space, SpaceId pirate);

// What a ship's arrival did to its owner's coins.
struct Arrival {
    int pickedUp = 0;      // OnIsland -> Carried
    int stored = 0;        // Carried -> Stored
    bool victory = false;  // the fifth coin is home
};

// The one rule of a ship's arrival, for a MatchState or a Position: the ship is placed; on a
// coin island its owner's coin comes aboard, on Saseno every coin aboard is stored.
template <typename State>
Arrival ArriveShip(State& state, int mover, SpaceId to) {
    Arrival arrival;
    ShipSpace(state, mover) = to;
    const int island = CoinIslandIndex(to);
    if (island >= 0) {
        CoinState& coin = state.coinStates[CoinSlot(mover, island)];
        if (coin == CoinState::OnIsland) {
            coin = CoinState::Carried;
            arrival.pickedUp = 1;
        }
    }
    if (to == kSaseno) {
        for (int i = 0; i < kCoinIslandCount; ++i) {
            CoinState& coin = state.coinStates[CoinSlot(mover, i)];
            if (coin == CoinState::Carried) {
                coin = CoinState::Stored;
                ++arrival.stored;
            }
        }
        arrival.victory = StoredCount(state, mover) == kCoinIslandCount;
    }
    return arrival;
}

struct MoveResult {
    std::optional<Refusal> refusal;  // set: nothing changed
    Token moved = Token::Player1;
    bool victory = false;  // the fifth coin is home
};

// Moves the roller's token (the pirate after a skull, otherwise the local player's ship) to
// `space`, picking up and storing coins on the way.
MoveResult MoveTo(MatchState& state, int localPlayer, SpaceId space);

}  // namespace kestrabay::match
