// The coach: the chance each side has to win a position, and, over a match, the turns where a
// player gave away the most of it against the best move of that roll.
#pragma once

#include <vector>

#include "ai/policy.h"
#include "ai/race_table.h"
#include "match/outcomes.h"

namespace kestrabay::ai {

struct CoachTurn {
    int turn = 0;  // the player's own turn in the match, from 1
    int face = 0;  // 1..3, or match::kSkull
    match::Outcome chosen;
    match::Outcome best;
    double chosenChance = 0;  // the player's chance to win after each, as Hard judges it
    double bestChance = 0;
    double Loss() const { return bestChance - chosenChance; }
};

class Coach {
public:
    explicit Coach(int player, const RaceTable* table = nullptr);

    // The chance that `player` wins `position`, whose currentPlayer rolls next.
    double Chance(const match::Position& position, int player) const;

    // The coached player rolled `face` in `before` and its move led to `after` (the position
    // sent, raids settled). Other players' moves and positions no outcome gives are passed by.
    void NoteMove(const match::Position& before, int face, const match::Position& after);
    // A new match.
    void Reset();

    // The turns that lost the most chance, the worst first; only losses of at least `least`.
    std::vector<CoachTurn> WorstTurns(int count, double least = 0.01) const;
    int Player() const { return player_; }

private:
    int player_;
    const RaceTable* table_;
    HardPolicy judge_;
    int turns_ = 0;
    std::vector<CoachTurn> noted_;
};

}  // namespace kestrabay::ai
