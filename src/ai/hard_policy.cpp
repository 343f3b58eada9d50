/*
 * Implements the Hard player's choice as an expectimax search whose leaves are read from the race
 * table through WinChance. Choose first picks at the set depth with no leaf limit. When a deeper
 * budget is set and that pick does not win outright, it retries one turn deeper and keeps the
 * deeper pick only if it finishes within the budget. A RepeatGuard kept across calls charges
 * outcomes that repeat an earlier choice since the coins last changed, and Choose stores each
 * final pick in it.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "ai/policy.h"
#include "ai/race_table.h"
#include "ai/search.h"

namespace kestrabay::ai {

using match::Outcome;
using match::OutcomeList;
using match::Position;

namespace {
// Thrown from the leaf callback to abandon a budgeted search part way through; only Choose catches
// it.
struct BudgetSpent {};
}  // namespace

HardPolicy::HardPolicy(int depth, const RaceTable* table, double repeatPenalty, long deeperBudget,
                       double likelyShare)
    : depth_(depth),
      table_(table != nullptr ? table : &RaceTable::Shared()),
      repeatPenalty_(repeatPenalty),
      deeperBudget_(deeperBudget),
      likelyShare_(likelyShare) {}

double HardPolicy::Chance(const Position& position, int mover, int me, int turnsLeft) const {
    const RaceTable& table = *table_;
    return SearchChance(
        position, mover, me, turnsLeft,
        [&table](const Position& leaf, int side) { return WinChance(leaf, side, table); },
        likelyShare_);
}

// A winning outcome is certain. Otherwise the opponent moves next with depth_ - 1 turns left, so
// the default depth of 3 searches two turns past this one.
double HardPolicy::OutcomeChance(const Outcome& outcome, int mover) const {
    return outcome.win ? 1.0 : Chance(outcome.after, match::Opponent(mover), mover, depth_ - 1);
}

int HardPolicy::Choose(const Position& position, int mover, int, const OutcomeList& outcomes) {
    // Budget 0 means this first pick is never cut short, so Choose always has a result to fall
    // back on.
    int best = Pick(position, mover, outcomes, depth_, 0);
    if (deeperBudget_ > 0 && !outcomes[best].win) {
        try {
            best = Pick(position, mover, outcomes, depth_ + 1, deeperBudget_);
        } catch (const BudgetSpent&) {
            // Too many branches this time: the shallower choice stands.
        }
    }
    // Only the final pick is stored, after any deeper attempt; Pick is const and never touches the
    // guard, so an abandoned search leaves no trace.
    guard_.Remember(position, outcomes[best].after);
    return best;
}

int HardPolicy::Pick(const Position& position, int mover, const OutcomeList& outcomes, int depth,
                     long budget) const {
    const RaceTable& table = *table_;
    long leaves = 0;
    const auto leaf = [&](const Position& at, int side) {
        // With a budget of 100, the 101st leaf throws. With a budget of 0, the && stops before the
        // counter is even incremented.
        if (budget > 0 && ++leaves > budget) {
            throw BudgetSpent{};
        }
        return WinChance(at, side, table);
    };
    // The likeliest best first, by the table alone: the bar rises early and the rest is cut.
    std::array<int, match::kMaxOutcomes> order{};
    std::array<double, match::kMaxOutcomes> first{};
    for (int i = 0; i < outcomes.size(); ++i) {
        // A winning outcome is returned at once, before any sorting or search.
        if (outcomes[i].win) {
            return i;
        }
        order[static_cast<std::size_t>(i)] = i;
        first[static_cast<std::size_t>(i)] = WinChance(outcomes[i].after, mover, table);
    }
    // Sorted by the table's chance for the mover, highest first; equal values keep list order, so
    // ties resolve the same way on every run.
    std::stable_sort(order.begin(), order.begin() + outcomes.size(), [&](int x, int y) {
        return first[static_cast<std::size_t>(x)] > first[static_cast<std::size_t>(y)];
    });
    int best = order[0];
    // Starts below any value, so the first outcome searched always becomes best.
    double bestValue = -std::numeric_limits<double>::max();
    for (int k = 0; k < outcomes.size(); ++k) {
        const int i = order[static_cast<std::size_t>(k)];
        // Waiting in the same place again gains nothing the last time did not.
        const double penalty = repeatPenalty_ * guard_.TimesChosen(position, outcomes[i].after);
        const double bar = bestValue + penalty;  // what this outcome's chance must beat
        // Chances lie in 0..1, so once the bar reaches 1 no outcome can beat it and its search is
        // skipped. For example, bestValue 0.99 plus one repeat at the default 0.01 gives a bar of
        // 1.0.
        if (bar >= 1.0) {
            continue;
        }
        // The bar is passed as the lower end of the window, clamped at 0 because bestValue starts
        // at the lowest double.
        const double chance =
            SearchChanceWithin(outcomes[i].after, match::Opponent(mover), mover, depth - 1,
                               std::max(0.0, bar), 1.0, leaf, likelyShare_);
        if (chance - penalty > bestValue) {
            bestValue = chance - penalty;
            best = i;
        }
    }
    return best;
}

}  // namespace kestrabay::ai
