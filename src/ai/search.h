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

namespace kestrabay::ai {

// The same value, searched only as far as it can matter: a result at or below `alpha` or at or
// above `beta` is a bound, not the value (the leaves lie in [0, 1]). Each face's value is
// bounded by what the faces already seen leave open (Ballard's Star1), and each side's choice
// among its outcomes by the window it is given.
template <typename Leaf>
double SearchChanceWithin(const match::Position& position, int mover, int me, int turnsLeft,
                          double alpha, double beta, const Leaf& leaf) {
    if (turnsLeft == 0) {
        return leaf(position, me);
    }
    const auto& faces = FaceProbabilities();
    double sum = 0;   // the faces seen, weighted
    double rest = 1;  // the chance of the faces still to see
    for (int face = 1; face <= match::kSkull; ++face) {
        const double chance = faces[static_cast<std::size_t>(face)];
        if (chance == 0) {
            continue;
        }
        rest -= chance;
        // The window this face's value must fall in to change the answer.
        const double low = std::max(0.0, (alpha - sum - rest) / chance);
        const double high = std::min(1.0, (beta - sum) / chance);
        const match::OutcomeList outcomes = match::TurnOutcomes(position, mover, face);
        double value;
        if (outcomes.empty()) {
            value = SearchChanceWithin(position, 3 - mover, me, turnsLeft - 1, low, high, leaf);
        } else if (mover == me) {
            value = 0;
            for (const match::Outcome& outcome : outcomes) {
                const double v = outcome.win ? 1.0
                                             : SearchChanceWithin(outcome.after, 3 - mover, me,
                                                                  turnsLeft - 1,
                                                                  std::max(low, value), high, leaf);
                value = std::max(value, v);
                if (value >= high) {
                    break;
                }
            }
        } else {
            value = 1;
            for (const match::Outcome& outcome : outcomes) {
                const double v = outcome.win ? 0.0
                                             : SearchChanceWithin(outcome.after, 3 - mover, me,
                                                                  turnsLeft - 1, low,
                                                                  std::min(high, value), leaf);
                value = std::min(value, v);
                if (value <= low) {
                    break;
                }
            }
        }
        sum += chance * value;
        if (sum + rest <= alpha) {
            return sum + rest;  // even the best of the rest cannot lift it above alpha
        }
        if (sum >= beta) {
            return sum;  // the worst of the rest cannot bring it below beta
        }
    }
    return sum;
}

}  // namespace kestrabay::ai
