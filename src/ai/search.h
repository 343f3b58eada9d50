// The expectimax both Hard players share: over the die's faces, each side taking its best
// outcome, with the leaves judged by the caller.
#pragma once

#include <algorithm>

#include "ai/policy.h"
#include "match/outcomes.h"
#include "match/roll.h"

namespace kestrabay::ai {

// The chance for `me` to win when `mover` is about to roll in `position`, looking `turnsLeft`
// turns ahead; `leaf(position, me)` judges a position (whose currentPlayer rolls next) at the end.
template <typename Leaf>
double SearchChance(const match::Position& position, int mover, int me, int turnsLeft,
                    const Leaf& leaf) {
    if (turnsLeft == 0) {
        return leaf(position, me);
    }
    const auto& faces = FaceProbabilities();
    double expected = 0;
    for (int face = 1; face <= match::kSkull; ++face) {
        const double chance = faces[static_cast<std::size_t>(face)];
        if (chance == 0) {
            continue;
        }
        const match::OutcomeList outcomes = match::TurnOutcomes(position, mover, face);
        double best = mover == me ? 0.0 : 1.0;
        if (outcomes.empty()) {
            best = SearchChance(position, 3 - mover, me, turnsLeft - 1, leaf);
        }
        for (const match::Outcome& outcome : outcomes) {
            const double value =
                outcome.win ? (mover == me ? 1.0 : 0.0)
                            : SearchChance(outcome.after, 3 - mover, me, turnsLeft - 1, leaf);
            best = mover == me ? std::max(best, value) : std::min(best, value);
        }
        expected += chance * best;
    }
    return expected;
}

}  // namespace kestrabay::ai
