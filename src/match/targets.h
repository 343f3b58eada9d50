// Where a roll lets a token go, and the blinking outlines that offer those spaces.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "match/match_state.h"

namespace kestrabay::match {

// The spaces a ship on `from` may move to with a die of 1, 2 or 3 (its own space included).
// Empty for anything else.
std::span<const SpaceId> ShipTargets(SpaceId from, int die);

// The water spaces the pirate on `from` may move to after a skull. Empty unless `from` is water.
std::span<const SpaceId> PirateTargets(SpaceId from);

// The row one tick of the target timer offers in the roller's copy.
std::span<const SpaceId> OfferedTargets(const MatchState& state, int localPlayer);

// Outline colours as 0xBBGGRR values.
enum class OutlineColour : std::uint32_t { Black = 0, Yellow = 0xFFFF, Red = 0xFF };

// The outlines and click areas of the 19 spaces. An island's cross has two strokes that each
// keep their own colour; a water space uses only the first element.
struct Offer {
    std::array<std::array<OutlineColour, 2>, kSpaceCount + 1> outline{};  // index = space
    std::array<bool, kSpaceCount + 1> enabled{};

    friend bool operator==(const Offer&, const Offer&) = default;
};

// Flips a space's outline (yellow to red, anything else to yellow) and makes it clickable.
void HighlightSpace(Offer& offer, SpaceId space);

// One tick of the target timer.
void TickTargets(Offer& offer, const MatchState& state, int localPlayer);

// The board at rest: every outline black, every space disabled.
void ClearOffer(Offer& offer);

}  // namespace kestrabay::match
