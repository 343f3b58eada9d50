/*
 * Builds, lazily and once, the tables behind the computer players. They hold face chances from the
 * eight raw draws, lane distances found by breadth-first search over the chart, expected turns
 * between spaces found by value iteration, and the cheapest tour over any set of coin islands
 * ending home. RaceTurns, NormalPolicy's score and HardOnePolicy's Burden read these tables, while
 * EasyPolicy draws uniformly. HardOnePolicy turns the two sides' burdens into a logistic win
 * chance and searches over it. RepeatGuard, shared by both Hard players, counts repeated choices
 * since the coins last changed.
 */
#include "ai/policy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ai/search.h"
#include "match/roll.h"
#include "match/targets.h"

namespace kestrabay::ai {

std::optional<Level> LevelNamed(std::string_view name) {
    for (const auto& [level, known] : kLevelNames) {
        // Only the input is lowered, and only ASCII capitals; the known names are lower case, so
        // "HARD" and "Hard" both give Hard, while a different length fails before any character is
        // compared.
        if (name.size() == known.size() &&
            std::equal(name.begin(), name.end(), known.begin(), [](char a, char b) {
                return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
            })) {
            return level;
        }
    }
    return std::nullopt;
}

std::string_view LevelName(Level level) {
    for (const auto& [known, name] : kLevelNames) {
        if (known == level) {
            return name;
        }
    }
    // An empty view for a level that kLevelNames does not list.
    return {};
}

using match::CoinSlot;
using match::CoinState;
using match::kCoinIslandCount;
using match::kCoinIslands;
using match::kSaseno;
using match::kSkull;
using match::kSpaceCount;
using match::Outcome;
using match::OutcomeKind;
using match::OutcomeList;
using match::Position;
using match::SpaceId;

namespace {

// One bit per coin island, so masks run from 0 to kMaskCount - 1, and each table below has a
// column for every subset.
constexpr int kMaskCount = 1 << kCoinIslandCount;

// Rows and columns are indexed by SpaceId from 1, so index 0 is left unused; face is indexed by
// face value.
struct Tables {
    std::array<double, 5> face{};
    std::array<std::array<int, kSpaceCount + 1>, kSpaceCount + 1> lanes{};
    std::array<std::array<double, kSpaceCount + 1>, kSpaceCount + 1> turns{};  // [from][to]
    // [from][islands still to visit]: tour over them, then home.
    std::array<std::array<double, kMaskCount>, kSpaceCount + 1> tour{};
    std::array<std::array<int, kMaskCount>, kSpaceCount + 1> laneTour{};  // the same in lanes
};

Tables BuildTables() {
    Tables t;
    for (int raw = 1; raw <= 8; ++raw) {
        // Each raw draw adds 1/8 to the face it maps to; for example, a face that two raw values
        // map to gets 0.25.
        t.face[static_cast<std::size_t>(match::MapDieValue(raw))] += 1.0 / 8;
    }

    for (int from = 1; from <= kSpaceCount; ++from) {
        auto& row = t.lanes[static_cast<std::size_t>(from)];
        // -1 marks a space not yet reached, and it stays -1 for a space the search never reaches.
        row.fill(-1);
        row[static_cast<std::size_t>(from)] = 0;
        // Each space is queued at most once, because it is queued only while its distance is still
        // -1, so kSpaceCount slots suffice.
        std::array<SpaceId, kSpaceCount> queue{};
        int head = 0, tail = 0;
        queue[static_cast<std::size_t>(tail++)] = static_cast<SpaceId>(from);
        while (head < tail) {
            const SpaceId at = queue[static_cast<std::size_t>(head++)];
            // Islands are ends of the chart: a ship enters them but does not sail through.
            if (at != from && match::IsIsland(at)) {
                continue;
            }
            for (const SpaceId next : match::Neighbours(at)) {
                if (row[static_cast<std::size_t>(next)] < 0) {
                    row[static_cast<std::size_t>(next)] = row[static_cast<std::size_t>(at)] + 1;
                    queue[static_cast<std::size_t>(tail++)] = next;
                }
            }
        }
    }

    // Value iteration for each destination: a turn costs 1, the skull moves no ship.
    const double skull = t.face[kSkull];
    // Each value solves v = 1 + P(skull)·v + the sum over the other faces of P(face)·(min over
    // that face's targets of v), which gives v = (1 + sum) / (1 - P(skull)). For example, if the
    // skull were 1/8 and every other face reached `to` directly, v would be 1 / (7/8) = 8/7.
    for (int to = 1; to <= kSpaceCount; ++to) {
        // value[to] stays 0 because `from == to` is skipped, and it anchors every other value.
        std::array<double, kSpaceCount + 1> value{};
        // Values are updated in place, so later spaces in a round already see this round's values.
        // It stops once no value moves by 1e-12, or after 500 rounds.
        for (int round = 0; round < 500; ++round) {
            double change = 0;
            for (int from = 1; from <= kSpaceCount; ++from) {
                if (from == to) {
                    continue;
                }
                double sum = 1;
                for (int face = 1; face < kSkull; ++face) {
                    double best = std::numeric_limits<double>::max();
                    for (const SpaceId target :
                         match::ShipTargets(static_cast<SpaceId>(from), face)) {
                        best = std::min(best, value[static_cast<std::size_t>(target)]);
                    }
                    sum += t.face[static_cast<std::size_t>(face)] * best;
                }
                const double next = sum / (1 - skull);
                change = std::max(change, std::abs(next - value[static_cast<std::size_t>(from)]));
                value[static_cast<std::size_t>(from)] = next;
            }
            if (change < 1e-12) {
                break;
            }
        }
        for (int from = 1; from <= kSpaceCount; ++from) {
            t.turns[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)] =
                value[static_cast<std::size_t>(from)];
        }
    }

    // Clearing a bit always gives a smaller number, so going upward fills tour[island][rest]
    // before any mask that reads it.
    for (int mask = 0; mask < kMaskCount; ++mask) {  // subsets before their supersets
        for (int from = 1; from <= kSpaceCount; ++from) {
            const auto& turns = t.turns[static_cast<std::size_t>(from)];
            const auto& lanes = t.lanes[static_cast<std::size_t>(from)];
            // Empty mask: only the way home is left.
            double best = turns[kSaseno];
            int bestLanes = lanes[kSaseno];
            if (mask != 0) {
                best = std::numeric_limits<double>::max();
                bestLanes = std::numeric_limits<int>::max();
                for (int i = 0; i < kCoinIslandCount; ++i) {
                    if ((mask & (1 << i)) == 0) {
                        continue;
                    }
                    const auto island =
                        static_cast<std::size_t>(kCoinIslands[static_cast<std::size_t>(i)].space);
                    const auto rest = static_cast<std::size_t>(mask & ~(1 << i));
                    // Each remaining island is tried as the next stop: the turns to reach it plus
                    // the best tour of the rest from there. With islands A and B left, this takes
                    // the smaller of from→A + (A→B→home) and from→B + (B→A→home).
                    best = std::min(best, turns[island] + t.tour[island][rest]);
                    // Minimised on its own, so the fewest-lane tour can visit the islands in a
                    // different order from the fewest-turn tour.
                    bestLanes = std::min(bestLanes, lanes[island] + t.laneTour[island][rest]);
                }
            }
            t.tour[static_cast<std::size_t>(from)][static_cast<std::size_t>(mask)] = best;
            t.laneTour[static_cast<std::size_t>(from)][static_cast<std::size_t>(mask)] = bestLanes;
        }
    }
    return t;
}

const Tables& GetTables() {
    // A function-local static is built on first use, and the language makes that first
    // initialisation happen once even across threads.
    static const Tables tables = BuildTables();
    return tables;
}

CoinState Coin(const Position& position, int player, int island) {
    return position.coinStates[static_cast<std::size_t>(CoinSlot(player, island))];
}

int CountCoins(const Position& position, int player, CoinState state) {
    int count = 0;
    for (int i = 0; i < kCoinIslandCount; ++i) {
        count += Coin(position, player, i) == state ? 1 : 0;
    }
    return count;
}

// Bit i set when the player's coin of island i is in `state`.
int CoinMask(const Position& position, int player, CoinState state) {
    int mask = 0;
    for (int i = 0; i < kCoinIslandCount; ++i) {
        if (Coin(position, player, i) == state) {
            mask |= 1 << i;
        }
    }
    return mask;
}

int OnIslandMask(const Position& position, int player) {
    return CoinMask(position, player, CoinState::OnIsland);
}

int CarriedMask(const Position& position, int player) {
    return CoinMask(position, player, CoinState::Carried);
}

double Tour(SpaceId from, int mask) {
    return GetTables().tour[static_cast<std::size_t>(from)][static_cast<std::size_t>(mask)];
}

double ExpectedTurnsHome(SpaceId from) {
    return GetTables().turns[static_cast<std::size_t>(from)][kSaseno];
}

bool InPirateReach(SpaceId pirate, SpaceId space) {
    for (const SpaceId target : match::PirateTargets(pirate)) {
        if (target == space) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::array<double, 5>& FaceProbabilities() {
    return GetTables().face;
}

int LaneDistance(SpaceId from, SpaceId to) {
    return GetTables().lanes[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
}

double ExpectedTurns(SpaceId from, SpaceId to) {
    return GetTables().turns[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
}

double RaceTurns(const Position& position, int player) {
    const int onIsland = OnIslandMask(position, player);
    if (onIsland == 0 && CarriedMask(position, player) == 0) {
        return 0;
    }
    // Only coins still on islands shape the tour, and its end at Saseno covers the way home for
    // carried coins. It is 0 when no coin is on an island or carried.
    return Tour(match::ShipSpace(position, player), onIsland);
}

int EasyPolicy::Choose(const Position&, int, int, const OutcomeList& outcomes) {
    // Each index is equally likely, and one seed always gives the same sequence of picks.
    std::uniform_int_distribution<int> pick(0, outcomes.size() - 1);
    return pick(random_);
}

double NormalPolicy::Score(const Outcome& outcome, int mover) {
    if (outcome.win) {
        // A win scores far above anything the formula below can reach.
        return 1e6;
    }
    // Maps player 1 to 2 and 2 to 1; `robbed` is indexed from 0, hence opponent - 1.
    const int opponent = 3 - mover;
    const Position& after = outcome.after;
    // What the mover holds after the move, plus what the raid took from the opponent.
    double score = 12.0 * CountCoins(after, mover, CoinState::Stored) +
                   6.0 * CountCoins(after, mover, CoinState::Carried) +
                   3.0 * outcome.robbed[static_cast<std::size_t>(opponent - 1)];

    // Lanes still to sail: over every island whose coin waits there, then home.
    const SpaceId ship = match::ShipSpace(after, mover);
    const int home = LaneDistance(ship, kSaseno);
    score -= GetTables().laneTour[static_cast<std::size_t>(ship)]
                                 [static_cast<std::size_t>(OnIslandMask(after, mover))];
    // Each carried coin costs 0.2 per lane home. For example, 2 stored, 1 carried and 1 robbed
    // gives 24 + 6 + 3 = 33; with a lane tour of 4 and 5 lanes home this becomes 33 - 4 - 1 = 28.
    score -= 0.2 * CountCoins(after, mover, CoinState::Carried) * home;
    return score;
}

int NormalPolicy::Choose(const Position&, int mover, int, const OutcomeList& outcomes) {
    int best = 0;
    double bestScore = -std::numeric_limits<double>::max();
    for (int i = 0; i < outcomes.size(); ++i) {
        const double score = Score(outcomes[i], mover);
        // A strict > keeps the earliest index among equal scores.
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

namespace {

// Expected turns home for `player`, counting what the pirate does to it: a ship shut in on its
// island, an entrance it still needs held, and carried coins within the pirate's reach.
double Burden(const Position& position, int player, double threatChance,
              const HardWeights& weights) {
    const SpaceId ship = match::ShipSpace(position, player);
    const int onIsland = OnIslandMask(position, player);
    const int carried = CarriedMask(position, player);
    // Nothing left on islands or carried means no turns remain.
    if (onIsland == 0 && carried == 0) {
        return 0;
    }
    double turns = Tour(ship, onIsland);
    const SpaceId pirate = position.pirateSpace;
    // Only one delay applies: shut in on its island, else the home entrance held, else one shutOut
    // for each needed island whose entrance the pirate holds.
    if (match::IsBlockedIn(ship, pirate)) {
        turns += weights.blockedDelay;
    } else if (pirate == match::Space(kSaseno).entrance) {
        turns += weights.shutOut;
    } else {
        for (int i = 0; i < kCoinIslandCount; ++i) {
            if ((onIsland & (1 << i)) != 0 &&
                match::Space(kCoinIslands[static_cast<std::size_t>(i)].space).entrance == pirate) {
                turns += weights.shutOut;
            }
        }
    }
    if (carried != 0) {
        // What a raid would cost: the carried coins lie on their islands again.
        const double loss = Tour(ship, onIsland | carried) - Tour(ship, onIsland);
        // The immediate threat applies only to a ship on water that the pirate can reach from
        // where it stands.
        if (match::IsWater(ship) && InPirateReach(pirate, ship)) {
            turns += threatChance * loss;
        }
        // And the risk on the way home, so that a ship does not linger with its cargo. Bounded
        // by the way home alone, it never outweighs picking a coin up.
        turns += weights.exposure * ExpectedTurnsHome(ship) * loss;
    }
    return turns;
}

}  // namespace

double HardOnePolicy::Evaluate(const Position& position, int me) const {
    const int opponent = 3 - me;
    const double skull = FaceProbabilities()[kSkull];
    const int next = position.currentPlayer;
    // The side that rolls next may sail away before the other side's skull can come.
    const double mine =
        Burden(position, me, next == me ? skull / 2 : skull, weights_) - (next == me ? 0.5 : 0);
    const double theirs =
        Burden(position, opponent, next == opponent ? skull / 2 : skull, weights_) -
        (next == opponent ? 0.5 : 0);
    // A logistic curve over the burden gap. With raceSpread 3, a gap of -3 (me three turns ahead)
    // gives 1/(1 + e^-1) ≈ 0.73, and equal burdens give 0.5.
    return 1.0 / (1.0 + std::exp((mine - theirs) / weights_.raceSpread));
}

double HardOnePolicy::Chance(const Position& position, int mover, int me, int turnsLeft) const {
    return SearchChance(position, mover, me, turnsLeft,
                        [this](const Position& leaf, int side) { return Evaluate(leaf, side); });
}

int RepeatGuard::TimesChosen(const Position& before, const Position& position) const {
    // Another coin state means the stored history belongs to an earlier stall, so it counts for
    // nothing.
    if (before.coinStates != coins_) {
        return 0;
    }
    int times = 0;
    // The history is a ring of 64. Before it fills, only the slots written so far are compared;
    // after that, all 64 of the most recent picks are.
    const int stored = std::min<int>(count_, static_cast<int>(history_.size()));
    for (int i = 0; i < stored; ++i) {
        times += history_[static_cast<std::size_t>(i)] == position ? 1 : 0;
    }
    return times;
}

void RepeatGuard::Remember(const Position& before, const Position& chosen) {
    // The coins have changed, so the stall history starts again at this pick.
    if (before.coinStates != coins_) {
        coins_ = before.coinStates;
        count_ = 0;
    }
    // Once 64 picks are stored, each new one overwrites the oldest.
    history_[static_cast<std::size_t>(count_) % history_.size()] = chosen;
    ++count_;
}

int HardOnePolicy::Choose(const Position& position, int mover, int, const OutcomeList& outcomes) {
    int best = 0;
    double bestValue = -std::numeric_limits<double>::max();
    for (int i = 0; i < outcomes.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        if (outcome.win) {
            // A winning outcome is taken at once. Unlike HardPolicy, the others are searched in
            // list order with no window and no leaf budget.
            return i;
        }
        // Waiting in the same place again gains nothing the last time did not.
        const double value = Chance(outcome.after, 3 - mover, mover, depth_ - 1) -
                             weights_.repeatPenalty * guard_.TimesChosen(position, outcome.after);
        if (value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    // The pick is remembered after the loop, so later turns charge a return to the same position.
    guard_.Remember(position, outcomes[best].after);
    return best;
}

std::unique_ptr<Policy> MakePolicy(Level level, std::uint64_t seed) {
    switch (level) {
        case Level::Easy:
            return std::make_unique<EasyPolicy>(seed);
        case Level::Normal:
            return std::make_unique<NormalPolicy>();
        case Level::Hard:
            // Only these three levels are built here; HardOnePolicy is not reachable through
            // MakePolicy.
            return std::make_unique<HardPolicy>();
    }
    // Reached only for a Level value outside the three named in the enum.
    return nullptr;
}

}  // namespace kestrabay::ai
