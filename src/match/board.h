// The fixed chart as a graph: spaces, their kinds, the islands' names and entrances, the lanes.
// Where things are drawn lives with the board window.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kestrabay::match {

using SpaceId = std::int16_t;

inline constexpr int kSpaceCount = 19;
inline constexpr SpaceId kSaseno = 12;
inline constexpr SpaceId kPirateStart = 10;

enum class SpaceKind { Island, Water };

struct SpaceInfo {
    SpaceKind kind;
    std::string_view name;  // islands only
    SpaceId entrance;       // islands only: the one water space that leads in
};

struct Lane {
    SpaceId a, b;
};

inline constexpr int kLaneCount = 20;

enum class Token { Player1, Player2, Pirate };

bool IsSpace(int space);
bool IsWater(int space);
bool IsIsland(int space);

// Only valid for 1..19.
const SpaceInfo& Space(SpaceId space);

const std::array<Lane, kLaneCount>& Lanes();
std::span<const SpaceId> Neighbours(SpaceId space);

}  // namespace kestrabay::match
