/*
 * Records, for one player over a match, the turns where its move fell short of the best outcome of
 * the same roll. A two-ply HardPolicy over the race table does the judging. NoteMove rebuilds the
 * roll's outcomes, finds the one played, scores every outcome and keeps the turn when the best
 * beats the chosen. WorstTurns filters and orders what was kept, and Reset clears the count and
 * the notes between matches.
 */
#include "ai/coach.h"

#include <algorithm>

namespace kestrabay::ai {

// Two plies: the move, then every roll of the other side; quick enough to judge every outcome of
// a turn while the board waits.
Coach::Coach(int player, const RaceTable* table)
    : player_(player),
      table_(table != nullptr ? table : &RaceTable::Shared()),
      judge_(2, table_) {}

double Coach::Chance(const match::Position& position, int player) const {
    return WinChance(position, player, *table_);
}

void Coach::Reset() {
    turns_ = 0;
    noted_.clear();
}

void Coach::NoteMove(const match::Position& before, int face, const match::Position& after) {
    const match::OutcomeList outcomes = match::TurnOutcomes(before, player_, face);
    const match::Outcome* chosen = match::FindOutcome(outcomes, after);
    // A position that no outcome of this roll reaches is skipped, and it does not count as a turn.
    if (chosen == nullptr) {
        return;
    }
    ++turns_;
    // A forced move still counts as a turn, but it leaves nothing to lose chance against.
    if (outcomes.size() < 2) {
        return;
    }
    CoachTurn turn;
    turn.turn = turns_;
    turn.face = face;
    turn.chosen = *chosen;
    turn.chosenChance = judge_.OutcomeChance(*chosen, player_);
    // Best starts as the chosen outcome and is replaced only by a strictly higher chance, so a tie
    // keeps the chosen move with a loss of 0, and that turn is not noted.
    turn.best = *chosen;
    turn.bestChance = turn.chosenChance;
    for (const match::Outcome& outcome : outcomes) {
        const double chance = judge_.OutcomeChance(outcome, player_);
        if (chance > turn.bestChance) {
            turn.bestChance = chance;
            turn.best = outcome;
        }
    }
    if (turn.Loss() > 0) {
        noted_.push_back(turn);
    }
}

std::vector<CoachTurn> Coach::WorstTurns(int count, double least) const {
    std::vector<CoachTurn> worst;
    for (const CoachTurn& turn : noted_) {
        if (turn.Loss() >= least) {
            worst.push_back(turn);
        }
    }
    // Stable sort, so turns with equal loss stay in the order they were played.
    std::stable_sort(worst.begin(), worst.end(),
                     [](const CoachTurn& a, const CoachTurn& b) { return a.Loss() > b.Loss(); });
    if (static_cast<int>(worst.size()) > count) {
        worst.resize(static_cast<std::size_t>(count));
    }
    return worst;
}

}  // namespace kestrabay::ai
