// One copy's record of the match, its starting state and the coin marks drawn from it.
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
    char letter;  // the last letter of its marks: p1O, p2O, ebO ...
};

// The islands in the order used everywhere: Orcades, Malvinas, Pamodus, Botella, Lisianski.
inline constexpr std::array<CoinIsland, kCoinIslandCount> kCoinIslands{{
    {2, "Orcades", 'O'},
    {1, "Malvinas", 'M'},
    {8, "Pamodus", 'P'},
    {18, "Botella", 'B'},
    {19, "Lisianski", 'L'},
}};

// 0-based slot of a player's (1 or 2) coin on the island with the given index (0..4).
constexpr int CoinSlot(int player, int island) {
    return island * 2 + (player - 1);
}

// The island index (0..4) of a coin island, or -1.
int CoinIslandIndex(SpaceId space);

struct MatchState {
    bool blockedIn = false;
    std::int16_t coinsStored = 0;
    std::array<CoinState, kCoinSlotCount> coinStates{
        CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland,
        CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland, CoinState::OnIsland,
        CoinState::OnIsland, CoinState::OnIsland};
    std::int16_t currentPlayer = 1;
    bool movingPirate = false;
    std::int16_t dieValue = 0;
    SpaceId player1Space = kSaseno;
    SpaceId player2Space = kSaseno;
    SpaceId pirateSpace = kPirateStart;

    friend bool operator==(const MatchState&, const MatchState&) = default;
};

// Which coin pictures the board shows: true for the bright coin, false for the faded one.
// Indices follow kCoinIslands.
struct CoinMarks {
    std::array<std::array<bool, kCoinIslandCount>, 2> island{};  // [player - 1]: p1O.., p2O..
    std::array<bool, kCoinIslandCount> carried{};      // "Coins in your possession": pOrcades..
    std::array<bool, kCoinIslandCount> stored{};       // "Coins stored on Saseno": bOrcades..
    std::array<bool, kCoinIslandCount> enemyStored{};  // "Enemy's booty": ebO..

    friend bool operator==(const CoinMarks&, const CoinMarks&) = default;
};

// The marks as the window's layout has them, before the load runs.
CoinMarks LayoutCoinMarks();

// The load of the board window: the starting state and its marks. dieValue and blockedIn are
// left as they are.
void LoadStartingState(MatchState& state, CoinMarks& marks, int localPlayer);

// The three refresh operations. localPlayer is 1 or 2; any other value changes nothing.
void ShowOwnCoins(const MatchState& state, CoinMarks& marks, int localPlayer);
void ShowOpponentCoins(const MatchState& state, CoinMarks& marks, int localPlayer);
void ClearCarriedMarks(const MatchState& state, CoinMarks& marks, int localPlayer);

// The full state that travels between the copies after each move.
struct Snapshot {
    SpaceId player1Space = kSaseno;
    SpaceId player2Space = kSaseno;
    SpaceId pirateSpace = kPirateStart;
    std::int16_t currentPlayer = 1;
    std::string status;
    std::array<CoinState, kCoinSlotCount> coinStates{};
};

}  // namespace kestrabay::match
