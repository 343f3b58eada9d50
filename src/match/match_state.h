// One copy's record of the match, the coin order and the coin marks drawn from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "match/board.h"

namespace kestrabay::match {

enum class CoinState : std::int16_t { OnIsland = 1, Carried = 2, Stored = 3 };

inline constexpr int kCoinIslandCount = 5;
inline constexpr int kCoinSlotCount = 10;

struct CoinIsland {
    SpaceId space;
    std::string_view name;
};

// The islands in the order used everywhere: Orcades, Malvinas, Pamodus, Botella, Lisianski.
inline constexpr std::array<CoinIsland, kCoinIslandCount> kCoinIslands{{
    {2, "Orcades"},
    {1, "Malvinas"},
    {8, "Pamodus"},
    {18, "Botella"},
    {19, "Lisianski"},
}};

// 0-based slot of a player's (1 or 2) coin on the island with the given index (0..4).
constexpr int CoinSlot(int player, int island) {
    return island * 2 + (player - 1);
}

// The island index (0..4) of a coin island, or -1.
int CoinIslandIndex(SpaceId space);

using CoinStates = std::array<CoinState, kCoinSlotCount>;

struct MatchState {
    bool blockedIn = false;
    CoinStates coinStates{CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland,
                          CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland,
                          CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland,
                          CoinState::OnIsland};
    std::int16_t currentPlayer = 1;
    bool movingPirate = false;
    std::int16_t dieValue = 0;
    SpaceId player1Space = kSaseno;
    SpaceId player2Space = kSaseno;
    SpaceId pirateSpace = kPirateStart;

    friend bool operator==(const MatchState&, const MatchState&) = default;
};

// The part of the state that travels in a "<DATA>" message: the three positions, the player to
// roll next and the ten coins. The one position type: the outcomes of a turn, the peer check and
// a received state all speak of it.
struct Position {
    SpaceId player1Space = kSaseno;
    SpaceId player2Space = kSaseno;
    SpaceId pirateSpace = kPirateStart;
    std::int16_t currentPlayer = 1;
    CoinStates coinStates{CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland,
                          CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland,
                          CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland,
                          CoinState::OnIsland};

    friend bool operator==(const Position&, const Position&) = default;
};

Position PositionOf(const MatchState& state);
// A match state at that position, nothing rolled.
MatchState StateOf(const Position& position);
// The match state with the position taken over; its roll and flags stay.
void TakePosition(MatchState& state, const Position& position);

// The space of the player's (1 or 2) ship, in a MatchState or a Position.
template <typename State>
SpaceId& ShipSpace(State& state, int player) {
    return player == 1 ? state.player1Space : state.player2Space;
}
template <typename State>
SpaceId ShipSpace(const State& state, int player) {
    return player == 1 ? state.player1Space : state.player2Space;
}

// How many of the player's (1 or 2) coins are home on Saseno.
int StoredCount(const CoinStates& coins, int player);
template <typename State>
int StoredCount(const State& state, int player) {
    return StoredCount(state.coinStates, player);
}

constexpr int Opponent(int player) {
    return player == 1 ? 2 : 1;
}

// Which coin pictures the board shows: true for the bright coin, false for the faded one.
// Indices follow kCoinIslands.
struct CoinMarks {
    std::array<std::array<bool, kCoinIslandCount>, 2> island{};  // [player - 1]: p1O.., p2O..
    std::array<bool, kCoinIslandCount> carried{};      // "Coins in your possession": pOrcades..
    std::array<bool, kCoinIslandCount> stored{};       // "Coins stored on Saseno": bOrcades..
    std::array<bool, kCoinIslandCount> enemyStored{};  // "Enemy's booty": ebO..

    friend bool operator==(const CoinMarks&, const CoinMarks&) = default;
};

// The one source of the marks: the island rows show coins still there, the panel shows this
// copy's carried and stored coins and the opponent's stored ones. A localPlayer other than 1 or
// 2 (no seat yet) shows the panel empty.
CoinMarks MarksOf(const CoinStates& coins, int localPlayer);

}  // namespace kestrabay::match
