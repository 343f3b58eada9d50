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

// How many of the player's (1 or 2) coins are home on Saseno.
int StoredCount(const MatchState& state, int player);

// The space of the player's (1 or 2) ship.
SpaceId ShipSpace(const MatchState& state, int player);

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

// The full state that travels between the copies after each move.
struct Snapshot {
    SpaceId player1Space = kSaseno;
    SpaceId player2Space = kSaseno;
    SpaceId pirateSpace = kPirateStart;
    std::int16_t currentPlayer = 1;
    std::string status;
    CoinStates coinStates{};
};

}  // namespace kestrabay::match
