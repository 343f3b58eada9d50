// Matches between two computer players with seeded dice, without windows: win rates with their
// 95 % intervals, match length and the time each player takes to decide.
//
//   arena [--a PLAYER] [--b PLAYER] [--matches N] [--seed S] [--cap TURNS]
//         [--dice independent|mirrored|both] [--calibration]
//
// PLAYER: easy, normal, hard, or hard-1 (the Hard player before the race table, a fixed
// yardstick). With independent dice every match has dice of its own and the two take turns to
// begin; each match is one independent trial. With mirrored dice the matches go in pairs on the
// same dice, each player beginning once: the luck weighs the same on both sides, but two
// deterministic players that choose alike split every pair, so a pair is the unit of the
// interval. --calibration checks the race table's win chance (the coach's gauge) against how
// the matches ended, by tenths.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ai/policy.h"
#include "ai/race_table.h"
#include "match/roll.h"

using namespace kestrabay;
using Clock = std::chrono::steady_clock;

namespace {

std::unique_ptr<ai::Policy> MakePlayer(const std::string& name, std::uint64_t seed) {
    if (name == "hard-1") {
        return std::make_unique<ai::HardOnePolicy>();
    }
    // hard:SHARE:DEPTH[:REPEAT[:SPREAD[:BUDGET[:WANDERS[:LIKELY]]]]], to try other models of
    // the pirate, other depths, other costs of a repeated position, other readings of the races'
    // spread, a turn deeper within so many leaves, the other side's other skulls sending the
    // pirate anywhere (1) or nowhere (0), and other shares of the other side's likely ship move.
    double share = 0, repeat = 0.01, spread = 0.9, likely = 0.5;
    int depth = 0, wanders = 1;
    long budget = 0;
    if (std::sscanf(name.c_str(), "hard:%lf:%d:%lf:%lf:%ld:%d:%lf", &share, &depth, &repeat,
                    &spread, &budget, &wanders, &likely) >= 2) {
        static std::vector<std::unique_ptr<ai::RaceTable>> tables;
        tables.push_back(
            std::make_unique<ai::RaceTable>(ai::RaceModel{share, spread, wanders != 0}));
        return std::make_unique<ai::HardPolicy>(depth, tables.back().get(), repeat, budget, likely);
    }
    if (const auto level = ai::LevelNamed(name)) {
        return ai::MakePolicy(*level, seed);
    }
    return nullptr;
}

struct Side {
    std::unique_ptr<ai::Policy> policy;
    std::vector<double> decisionMs;  // wall time, only real choices (more than one outcome)
    std::vector<double> cpuMs;       // this thread's processor time for the same choices
    struct Decision {
        match::Position position;
        int mover, face;
    };
    std::vector<Decision> decisions;  // what was decided, in the same order
};

// Processor time of this thread: unlike the wall clock it does not count the time the machine
// gave to other programs in the middle of a decision.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Spread {
    double median = 0, p999 = 0, max = 0;
};

Spread SpreadOf(std::vector<double>& times) {
    Spread spread;
    if (times.empty()) {
        return spread;
    }
    std::sort(times.begin(), times.end());
    spread.median = times[times.size() / 2];
    spread.p999 = times[std::min(times.size() - 1, times.size() * 999 / 1000)];
    spread.max = times.back();
    return spread;
}

struct MatchResult {
    int winner = 0;  // seat 1 or 2; 0 when the cap ended it
    int turns = 0;
};

// The race table's win chance against the outcome: by tenths of the chance the side to roll was
// given, how often that side went on to win.
struct Calibration {
    struct Bucket {
        long count = 0, wins = 0;
        double said = 0;
    };
    std::array<Bucket, 10> buckets{};
    std::vector<std::pair<double, int>> pending;  // this match: chance and the side it was for

    void Note(const match::Position& position) {
        const int mover = position.currentPlayer;
        pending.emplace_back(ai::WinChance(position, mover), mover);
    }
    void Settle(int winner) {
        for (const auto& [chance, side] : pending) {
            if (winner != 0) {
                Bucket& bucket =
                    buckets[std::min<std::size_t>(9, static_cast<std::size_t>(chance * 10))];
                ++bucket.count;
                bucket.said += chance;
                bucket.wins += side == winner ? 1 : 0;
            }
        }
        pending.clear();
    }
    void Print() const {
        std::printf("calibration (win chance of the side to roll, by tenths):\n");
        std::printf("  said        positions   mean said   won\n");
        for (std::size_t i = 0; i < buckets.size(); ++i) {
            const Bucket& b = buckets[i];
            if (b.count == 0) {
                continue;
            }
            std::printf("  %3zu-%3zu %%  %9ld   %7.1f %%   %5.1f %%\n", i * 10, i * 10 + 10,
                        b.count, 100 * b.said / static_cast<double>(b.count),
                        100 * static_cast<double>(b.wins) / static_cast<double>(b.count));
        }
    }
};

MatchResult PlayMatch(ai::Policy& first, ai::Policy& second, Side& firstSide, Side& secondSide,
                      std::uint64_t diceSeed, int cap, Calibration* calibration) {
    std::mt19937_64 dice(diceSeed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    match::Position position;
    MatchResult result;
    for (int turn = 0; turn < cap; ++turn) {
        const int mover = position.currentPlayer;
        if (calibration != nullptr) {
            calibration->Note(position);
        }
        const int face = match::MapDieValue(match::RawDraw(uniform(dice)));
        const match::OutcomeList outcomes = match::TurnOutcomes(position, mover, face);
        result.turns = turn + 1;
        if (outcomes.empty()) {
            position.currentPlayer = static_cast<std::int16_t>(3 - mover);
            continue;
        }
        ai::Policy& policy = mover == 1 ? first : second;
        Side& side = mover == 1 ? firstSide : secondSide;
        int chosen = 0;
        if (outcomes.size() > 1) {
            const double cpuStart = ThreadCpuMs();
            const auto start = Clock::now();
            chosen = policy.Choose(position, mover, face, outcomes);
            side.decisionMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            side.cpuMs.push_back(ThreadCpuMs() - cpuStart);
            side.decisions.push_back({position, mover, face});
        }
        const match::Outcome& outcome = outcomes[chosen];
        if (outcome.win) {
            result.winner = mover;
            break;
        }
        position = outcome.after;
    }
    if (calibration != nullptr) {
        calibration->Settle(result.winner);
    }
    return result;
}

// Wilson's interval for a share: it stays honest near 0 % and 100 %.
std::pair<double, double> Wilson(double wins, double n) {
    const double p = wins / n;
    const double z = 1.96;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {centre - half, centre + half};
}

void PrintTimes(const char* label, Side& side) {
    // On a busy machine the slowest decisions are mostly the time other programs took. The
    // slowest hundred are decided again, five times each; the least of the five is the work.
    std::vector<std::size_t> order(side.decisionMs.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const std::size_t slowest = std::min<std::size_t>(100, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(slowest), order.end(),
                      [&](std::size_t x, std::size_t y) { return side.cpuMs[x] > side.cpuMs[y]; });
    double replayedMax = 0;
    for (std::size_t k = 0; k < slowest; ++k) {
        const auto& decision = side.decisions[order[k]];
        const match::OutcomeList outcomes =
            match::TurnOutcomes(decision.position, decision.mover, decision.face);
        double least = 1e300;
        for (int run = 0; run < 5; ++run) {
            const double start = ThreadCpuMs();
            side.policy->Choose(decision.position, decision.mover, decision.face, outcomes);
            least = std::min(least, ThreadCpuMs() - start);
        }
        replayedMax = std::max(replayedMax, least);
    }
    const Spread wall = SpreadOf(side.decisionMs);
    const Spread cpu = SpreadOf(side.cpuMs);
    std::printf(
        "%s %-6s decision over %zu choices, ms: wall median %.4f, 99.9 %% %.3f, max %.3f; "
        "cpu median %.4f, 99.9 %% %.3f, max %.3f\n",
        label, std::string(side.policy->Name()).c_str(), side.decisionMs.size(), wall.median,
        wall.p999, wall.max, cpu.median, cpu.p999, cpu.max);
    std::printf("  the slowest %zu by cpu decided again (least cpu of 5 runs each): max %.4f ms\n",
                slowest, replayedMax);
}

struct Tally {
    long matches = 0, winsA = 0, winsB = 0, capped = 0, turns = 0, beginnerWins = 0;
    // Mirrored dice: pairs that A won both, split, B won both (a capped match counts as half).
    long pairs = 0, pairsA = 0, pairsSplit = 0, pairsB = 0;
    double pairScore = 0, pairScoreSquares = 0;
};

// One match with A in seat 1 when `aFirst`; returns A's score (1, 0, or 0.5 when capped).
double PlayOne(Side& a, Side& b, bool aFirst, std::uint64_t diceSeed, int cap, Tally& tally,
               Calibration* calibration) {
    Side& first = aFirst ? a : b;
    Side& second = aFirst ? b : a;
    const MatchResult result =
        PlayMatch(*first.policy, *second.policy, first, second, diceSeed, cap, calibration);
    ++tally.matches;
    tally.turns += result.turns;
    if (result.winner == 0) {
        ++tally.capped;
        return 0.5;
    }
    tally.beginnerWins += result.winner == 1 ? 1 : 0;
    const bool aWon = (result.winner == 1) == aFirst;
    (aWon ? tally.winsA : tally.winsB)++;
    return aWon ? 1.0 : 0.0;
}

void PrintTally(const char* title, const Tally& t, const Side& a, const Side& b) {
    const double n = static_cast<double>(t.matches);
    std::printf("%s: %ld matches, capped %ld, mean length %.1f turns, the beginner won %.1f %%\n",
                title, t.matches, t.capped, static_cast<double>(t.turns) / n,
                100.0 * static_cast<double>(t.beginnerWins) / n);
    for (const auto& [label, side, wins] :
         {std::tuple{"A", &a, t.winsA}, std::tuple{"B", &b, t.winsB}}) {
        const auto [low, high] = Wilson(static_cast<double>(wins), n);
        std::printf("  %s %-6s wins %6ld = %5.1f %% (95 %% CI %5.1f .. %5.1f)\n", label,
                    std::string(side->policy->Name()).c_str(), wins,
                    100.0 * static_cast<double>(wins) / n, 100 * low, 100 * high);
    }
    if (t.pairs > 0) {
        // Each pair is one trial: A's mean score over its two matches.
        const double pairs = static_cast<double>(t.pairs);
        const double mean = t.pairScore / pairs;
        const double var = std::max(0.0, t.pairScoreSquares / pairs - mean * mean);
        const double half = 1.96 * std::sqrt(var / pairs);
        std::printf(
            "  pairs: A won both %ld, split %ld, B won both %ld; A's score %.1f %% "
            "(95 %% CI %.1f .. %.1f over pairs)\n",
            t.pairsA, t.pairsSplit, t.pairsB, 100 * mean, 100 * (mean - half), 100 * (mean + half));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string nameA = "hard", nameB = "normal", dice = "both";
    long matches = 10000;
    std::uint64_t seed = 1;
    int cap = 2000;
    bool calibrate = false;
    bool ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        const char* key = argv[i];
        if (std::strcmp(key, "--calibration") == 0) {
            calibrate = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[++i] : nullptr;
        if (value == nullptr) {
            ok = false;
        } else if (std::strcmp(key, "--a") == 0) {
            nameA = value;
        } else if (std::strcmp(key, "--b") == 0) {
            nameB = value;
        } else if (std::strcmp(key, "--matches") == 0) {
            matches = std::atol(value);
        } else if (std::strcmp(key, "--seed") == 0) {
            seed = std::strtoull(value, nullptr, 10);
        } else if (std::strcmp(key, "--cap") == 0) {
            cap = std::atoi(value);
        } else if (std::strcmp(key, "--dice") == 0) {
            dice = value;
        } else {
            ok = false;
        }
    }
    Side a{MakePlayer(nameA, seed * 2 + 1), {}, {}, {}};
    Side b{MakePlayer(nameB, seed * 2 + 2), {}, {}, {}};
    if (!ok || !a.policy || !b.policy || matches <= 0 ||
        (dice != "independent" && dice != "mirrored" && dice != "both")) {
        std::fprintf(stderr,
                     "usage: arena [--a PLAYER] [--b PLAYER] [--matches N] [--seed S] "
                     "[--cap TURNS] [--dice independent|mirrored|both] [--calibration]\n"
                     "  PLAYER: easy, normal, hard, hard-1\n");
        return 2;
    }
    // Build the tables before anything is timed.
    ai::ExpectedTurns(1, 2);
    std::printf("race table: built in %.3f s of processor time (%.3f s on the clock), %.2f MB\n",
                ai::RaceTable::Shared().BuildCpuSeconds(), ai::RaceTable::Shared().BuildSeconds(),
                static_cast<double>(ai::RaceTable::Shared().Bytes()) / (1 << 20));
    std::printf("%ld matches per kind of dice, seed %llu, cap %d turns\n", matches,
                static_cast<unsigned long long>(seed), cap);

    Calibration calibration;
    Calibration* calibrating = calibrate ? &calibration : nullptr;
    if (dice != "mirrored") {
        Tally tally;
        std::mt19937_64 seeds(seed);
        for (long m = 0; m < matches; ++m) {
            PlayOne(a, b, m % 2 == 0, seeds(), cap, tally, calibrating);
        }
        PrintTally("independent dice", tally, a, b);
    }
    if (dice != "independent") {
        Tally tally;
        std::mt19937_64 seeds(seed + 0x9e3779b97f4a7c15ULL);
        for (long m = 0; m + 1 < matches + 1; m += 2) {
            const std::uint64_t diceSeed = seeds();
            const double score = PlayOne(a, b, true, diceSeed, cap, tally, calibrating) +
                                 PlayOne(a, b, false, diceSeed, cap, tally, calibrating);
            ++tally.pairs;
            tally.pairsA += score == 2 ? 1 : 0;
            tally.pairsSplit += score > 0 && score < 2 ? 1 : 0;
            tally.pairsB += score == 0 ? 1 : 0;
            tally.pairScore += score / 2;
            tally.pairScoreSquares += score * score / 4;
        }
        PrintTally("mirrored dice", tally, a, b);
    }
    PrintTimes("A", a);
    PrintTimes("B", b);
    if (calibrate) {
        calibration.Print();
    }
    return 0;
}
