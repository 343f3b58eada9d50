// A click on an offered space: the pirate's move, the ship's move, pick-up, store and the
// refusals that keep a ship off the pirate and out of blockaded islands.
#pragma once

#include <optional>
#include <string_view>

#include "match/match_state.h"

namespace kestrabay::match {

enum class BoxIcon { None, Information, Question, Exclamation, Critical };

struct Refusal {
    std::string_view title;
    std::string_view text;
    BoxIcon icon;

    friend constexpr bool operator==(const Refusal&, const Refusal&) = default;
};

// The refusal for a ship landing on `space` with the pirate on `pirate`, if any.
std::optional<Refusal> ShipRefusal(SpaceId space, SpaceId pirate);

struct MoveResult {
    std::optional<Refusal> refusal;  // set: nothing changed, the targets go on blinking
    Token moved = Token::Player1;    // the token to place on `space`
    SpaceId space = 0;
    bool victory = false;  // the fifth coin is home
};

// The click on an offered space in the roller's copy. A completed move (no refusal) is to be
// followed by stopping the target timer and closing the move.
MoveResult ClickSpace(MatchState& state, CoinMarks& marks, int localPlayer, SpaceId space);

}  // namespace kestrabay::match
