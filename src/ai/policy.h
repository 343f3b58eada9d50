// Computer players: each picks one of the outcomes of a turn for the roll it was given.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "match/outcomes.h"

namespace kestrabay::ai {

class RaceTable;

// The chance of each face, index 1..4 (4 = skull; index 0 unused), counted from how the eight
// raw draws map to faces.
const std::array<double, 5>& FaceProbabilities();

// Lanes between two spaces over the chart (islands are only entered, never crossed).
int LaneDistance(match::SpaceId from, match::SpaceId to);

// Expected turns for a ship to sail from one space to another when it always takes the best
// target of each roll; skull turns move no ship. The pirate is left out.
double ExpectedTurns(match::SpaceId from, match::SpaceId to);

// Expected turns for a player to bring every coin home: a tour from the ship over the islands
// whose coins still lie there, ending on Saseno. 0 once all five are stored.
double RaceTurns(const match::Position& position, int player);

class Policy {
public:
    virtual ~Policy() = default;
    virtual std::string_view Name() const = 0;
    // The index of the chosen outcome in `outcomes` (the non-empty list of TurnOutcomes for the
    // same position, mover and face).
    virtual int Choose(const match::Position& position, int mover, int face,
                       const match::OutcomeList& outcomes) = 0;
};

enum class Level { Easy, Normal, Hard };

// The levels by their names, as the command line and the settings spell them.
inline constexpr std::pair<Level, std::string_view> kLevelNames[] = {
    {Level::Easy, "easy"}, {Level::Normal, "normal"}, {Level::Hard, "hard"}};
// The level of a name in any case; nothing for another word.
std::optional<Level> LevelNamed(std::string_view name);
std::string_view LevelName(Level level);

// Easy: a random legal outcome.
class EasyPolicy final : public Policy {
public:
    explicit EasyPolicy(std::uint64_t seed) : random_(seed) {}
    std::string_view Name() const override { return "easy"; }
    int Choose(const match::Position& position, int mover, int face,
               const match::OutcomeList& outcomes) override;

private:
    std::mt19937_64 random_;
};

// Normal: the best outcome by a score of this turn alone: coins stored and picked up, raids
// made and suffered, lanes to the next coin and home.
class NormalPolicy final : public Policy {
public:
    std::string_view Name() const override { return "normal"; }
    int Choose(const match::Position& position, int mover, int face,
               const match::OutcomeList& outcomes) override;
    static double Score(const match::Outcome& outcome, int mover);
};

// The positions a player chose since the coins last changed hands: a stall's own history. Two
// captains that hold each other in check (one waiting on its island while the other is shut in)
// would otherwise wait for ever; a move is charged for each time it led to the same position.
class RepeatGuard {
public:
    // How often `position` has been chosen since the coins of `before` last changed (0 when
    // they have changed since).
    int TimesChosen(const match::Position& before, const match::Position& position) const;
    void Remember(const match::Position& before, const match::Position& chosen);

private:
    std::array<match::CoinState, match::kCoinSlotCount> coins_{};
    std::array<match::Position, 64> history_{};
    int count_ = 0;
};

// Hard: expectimax over the die's faces, this turn and `depth - 1` more, each side choosing its
// best; leaves are judged by the chance to win from the two sides' races in the race table,
// which knows the pirate: raids, blockades and shut entrances are in its figures. The other
// side is reckoned to do its worst to us with the pirate; with its ship, it takes the worst for
// us or, with a share of `likelyShare`, the move that looks best on this turn alone (its own
// race, as most captains sail it). With a `deeperBudget`, it then looks one turn further, unless
// that takes more than so many leaves (a count, not a clock, so that a choice is the same on any
// machine).
class HardPolicy final : public Policy {
public:
    explicit HardPolicy(int depth = 3, const RaceTable* table = nullptr,
                        double repeatPenalty = 0.01, long deeperBudget = 0,
                        double likelyShare = 0.5);
    std::string_view Name() const override { return "hard"; }
    int Choose(const match::Position& position, int mover, int face,
               const match::OutcomeList& outcomes) override;
    // The chance to win for `me` of each outcome, as the search sees it; what Choose compares
    // before the cost of repeating.
    double OutcomeChance(const match::Outcome& outcome, int mover) const;

private:
    double Chance(const match::Position& position, int mover, int me, int turnsLeft) const;
    // The index of the best outcome searched `depth` turns deep; throws BudgetSpent past
    // `budget` leaves (0: no limit).
    int Pick(const match::Position& position, int mover, const match::OutcomeList& outcomes,
             int depth, long budget) const;

    int depth_;
    const RaceTable* table_;
    double repeatPenalty_;
    long deeperBudget_;
    double likelyShare_;
    RepeatGuard guard_;
};

// The Hard player before the race table, kept as a fixed yardstick for the arena ("hard-1"):
// expectimax with leaves judged by the pirate-free race, the blockades and the pirate's threat
// to carried coins.
struct HardWeights {
    double blockedDelay = 3.0;  // turns a ship shut in on its island is reckoned to lose
    double raceSpread = 3.0;    // turns of race lead that make a win about 73 % likely
    double shutOut = 2.0;    // turns reckoned lost while the pirate holds an entrance still needed
    double exposure = 0.03;  // chance per turn on the way home that a raid takes the cargo
    double repeatPenalty = 0.03;  // taken from a move's chance per repeat (RepeatGuard)
};

class HardOnePolicy final : public Policy {
public:
    explicit HardOnePolicy(int depth = 3, HardWeights weights = {})
        : depth_(depth), weights_(weights) {}
    std::string_view Name() const override { return "hard-1"; }
    int Choose(const match::Position& position, int mover, int face,
               const match::OutcomeList& outcomes) override;

    // How good `position` is for `me`, read as a chance to win (0..1); `currentPlayer` of the
    // position rolls next.
    double Evaluate(const match::Position& position, int me) const;

private:
    double Chance(const match::Position& position, int mover, int me, int turnsLeft) const;

    int depth_;
    HardWeights weights_;
    RepeatGuard guard_;
};

std::unique_ptr<Policy> MakePolicy(Level level, std::uint64_t seed);

}  // namespace kestrabay::ai
