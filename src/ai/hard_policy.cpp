#include <limits>

#include "ai/policy.h"
#include "ai/race_table.h"
#include "ai/search.h"

namespace kestrabay::ai {

using match::Outcome;
using match::OutcomeList;
using match::Position;

HardPolicy::HardPolicy(int depth, const RaceTable* table, double repeatPenalty)
    : depth_(depth), table_(table != nullptr ? table : &RaceTable::Shared()),
      repeatPenalty_(repeatPenalty) {}

double HardPolicy::Chance(const Position& position, int mover, int me, int turnsLeft) const {
    const RaceTable& table = *table_;
    return SearchChance(position, mover, me, turnsLeft, [&table](const Position& leaf, int side) {
        return WinChance(leaf, side, table);
    });
}

double HardPolicy::OutcomeChance(const Outcome& outcome, int mover) const {
    return outcome.win ? 1.0 : Chance(outcome.after, match::Opponent(mover), mover, depth_ - 1);
}

int HardPolicy::Choose(const Position& position, int mover, int, const OutcomeList& outcomes) {
    int best = 0;
    double bestValue = -std::numeric_limits<double>::max();
    for (int i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i].win) {
            return i;
        }
        // Waiting in the same place again gains nothing the last time did not.
        const double value = OutcomeChance(outcomes[i], mover) -
                             repeatPenalty_ * guard_.TimesChosen(position, outcomes[i].after);
        if (value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    guard_.Remember(position, outcomes[best].after);
    return best;
}

}  // namespace kestrabay::ai
