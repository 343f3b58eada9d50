// The expectimax both Hard players share: over the die's faces, each side taking its best
// outcome, with the leaves judged by the caller.
#pragma once

#include <algorithm>

#include "ai/policy.h"
#include "match/outcomes.h"
#include "match/roll.h"

namespace kestrabay::ai {

// The outcome a captain takes who judges by this turn alone: the other side's likely choice.
inline int LikelyChoice(const match::OutcomeList& outcomes, int mover) {
    int likely = 0;
    double best = NormalPolicy::Score(outcomes[0], mover);
    for (int i = 1; i < outcomes.size(); ++i) {
        const double score = NormalPolicy::Score(outcomes[i], mover);
        if (score > best) {
            best = score;
            likely = i;
        }
    }
    return likely;
}

// The share of the other side's choice after rolling `face` that goes to its likely choice: its
// ship moves are its own race, judged as a plain captain judges them as often as `likelyShare`
// says; with the pirate it is always reckoned to do its worst to us.
inline double LikelyShareOn(int face, double likelyShare) {
    return face == match::kSkull ? 0.0 : likelyShare;
}

// The chance for `me` to win when `mover` is about to roll in `position`, looking `turnsLeft`
// turns ahead; `leaf(position, me)` judges a position (whose currentPlayer rolls next) at the end.
// The other side takes the outcome worst for `me`, or with `likelyShare` of its number rolls the
// likely one (LikelyChoice).
template <typename Leaf>
double SearchChance(const match::Position& position, int mover, int me, int turnsLeft,
                    const Leaf& leaf, double likelyShare = 0) {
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
            best = SearchChance(position, 3 - mover, me, turnsLeft - 1, leaf, likelyShare);
        }
        const double share = mover == me ? 0.0 : LikelyShareOn(face, likelyShare);
        const int likely = share > 0 && !outcomes.empty() ? LikelyChoice(outcomes, mover) : -1;
        double likelyValue = 0;
        for (int i = 0; i < outcomes.size(); ++i) {
            const match::Outcome& outcome = outcomes[i];
            const double value = outcome.win ? (mover == me ? 1.0 : 0.0)
                                             : SearchChance(outcome.after, 3 - mover, me,
                                                            turnsLeft - 1, leaf, likelyShare);
            best = mover == me ? std::max(best, value) : std::min(best, value);
            likelyValue = i == likely ? value : likelyValue;
        }
        if (likely >= 0) {
            best = (1 - share) * best + share * likelyValue;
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
                          double alpha, double beta, const Leaf& leaf, double likelyShare = 0) {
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
        const double share = LikelyShareOn(face, likelyShare);
        if (outcomes.empty()) {
            value = SearchChanceWithin(position, 3 - mover, me, turnsLeft - 1, low, high, leaf,
                                       likelyShare);
        } else if (mover == me) {
            value = 0;
            for (const match::Outcome& outcome : outcomes) {
                const double v =
                    outcome.win ? 1.0
                                : SearchChanceWithin(outcome.after, 3 - mover, me, turnsLeft - 1,
                                                     std::max(low, value), high, leaf, likelyShare);
                value = std::max(value, v);
                if (value >= high) {
                    break;
                }
            }
        } else if (share <= 0 || outcomes.size() == 1) {
            value = 1;
            for (const match::Outcome& outcome : outcomes) {
                const double v =
                    outcome.win ? 0.0
                                : SearchChanceWithin(outcome.after, 3 - mover, me, turnsLeft - 1,
                                                     low, std::min(high, value), leaf, likelyShare);
                value = std::min(value, v);
                if (value <= low) {
                    break;
                }
            }
        } else {
            // (1 - share) * worst + share * likely: the likely choice exactly, then the worst
            // within the window that leaves for it.
            const match::Outcome& expected = outcomes[LikelyChoice(outcomes, mover)];
            const double likelyValue =
                expected.win ? 0.0
                             : SearchChanceWithin(expected.after, 3 - mover, me, turnsLeft - 1, 0.0,
                                                  1.0, leaf, likelyShare);
            const double likelyPart = share * likelyValue;
            const double weight = 1 - share;
            const double worstLow = weight > 0 ? std::max(0.0, (low - likelyPart) / weight) : 1.0;
            const double worstHigh = weight > 0 ? std::min(1.0, (high - likelyPart) / weight) : 1.0;
            // The worst is at most the likely; when even a certain loss there cannot bring the
            // value below the window, it need not be sought.
            double worst = worstHigh <= 0 ? 0.0 : likelyValue;
            for (const match::Outcome& outcome : outcomes) {
                if (worst <= worstLow) {
                    break;
                }
                if (&outcome == &expected) {
                    continue;
                }
                const double v =
                    outcome.win
                        ? 0.0
                        : SearchChanceWithin(outcome.after, 3 - mover, me, turnsLeft - 1, worstLow,
                                             std::min(worstHigh, worst), leaf, likelyShare);
                worst = std::min(worst, v);
            }
            value = weight * worst + likelyPart;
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
