// Matches between two computer players with seeded dice, without windows: win rates with their
// 95 % intervals, match length and the time each player takes to decide.
//
//   arena [--a LEVEL] [--b LEVEL] [--matches N] [--seed S] [--cap TURNS]
//
// Matches go in pairs on the same dice, each policy beginning once, so the luck of the dice
// weighs the same on both sides.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai/policy.h"
#include "match/roll.h"

using namespace kestrabay;
using Clock = std::chrono::steady_clock;

namespace {

bool ParseLevel(const char* text, ai::Level& level) {
    if (std::strcmp(text, "easy") == 0) {
        level = ai::Level::Easy;
    } else if (std::strcmp(text, "normal") == 0) {
        level = ai::Level::Normal;
    } else if (std::strcmp(text, "hard") == 0) {
        level = ai::Level::Hard;
    } else {
        return false;
    }
    return true;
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
    long wins = 0;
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

MatchResult PlayMatch(ai::Policy& first, ai::Policy& second, Side& firstSide, Side& secondSide,
                      std::uint64_t diceSeed, int cap) {
    std::mt19937_64 dice(diceSeed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    match::Position position;
    MatchResult result;
    for (int turn = 0; turn < cap; ++turn) {
        const int mover = position.currentPlayer;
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
            return result;
        }
        position = outcome.after;
    }
    return result;
}

void PrintSide(const char* label, Side& side, long matches) {
    // Wilson's interval: it stays honest near 0 % and 100 %.
    const double n = static_cast<double>(matches);
    const double p = static_cast<double>(side.wins) / n;
    const double z = 1.96;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    // On a busy machine the slowest decisions are mostly the time other programs took. The
    // slowest hundred are decided again, five times each; the least of the five is the work.
    std::vector<std::size_t> order(side.decisionMs.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const std::size_t slowest = std::min<std::size_t>(100, order.size());
    std::partial_sort(
        order.begin(), order.begin() + static_cast<long>(slowest), order.end(),
        [&](std::size_t x, std::size_t y) { return side.decisionMs[x] > side.decisionMs[y]; });
    double replayedMax = 0;
    for (std::size_t k = 0; k < slowest; ++k) {
        const auto& decision = side.decisions[order[k]];
        const match::OutcomeList outcomes =
            match::TurnOutcomes(decision.position, decision.mover, decision.face);
        double least = 1e300;
        for (int run = 0; run < 5; ++run) {
            const auto start = Clock::now();
            side.policy->Choose(decision.position, decision.mover, decision.face, outcomes);
            least = std::min(
                least, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        replayedMax = std::max(replayedMax, least);
    }
    const Spread wall = SpreadOf(side.decisionMs);
    const Spread cpu = SpreadOf(side.cpuMs);
    std::printf("%s %-6s wins %6ld = %5.1f %% (95 %% CI %5.1f .. %5.1f)\n", label,
                std::string(side.policy->Name()).c_str(), side.wins, 100 * p, 100 * (centre - half),
                100 * (centre + half));
    std::printf(
        "  decision over %zu choices, ms: wall median %.4f, 99.9 %% %.3f, max %.3f; "
        "cpu median %.4f, 99.9 %% %.3f, max %.3f\n",
        side.decisionMs.size(), wall.median, wall.p999, wall.max, cpu.median, cpu.p999, cpu.max);
    std::printf("  the slowest %zu decided again (least of 5 runs each): max %.4f ms\n", slowest,
                replayedMax);
}

}  // namespace

int main(int argc, char** argv) {
    ai::Level levelA = ai::Level::Hard, levelB = ai::Level::Normal;
    long matches = 10000;
    std::uint64_t seed = 1;
    int cap = 2000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* key = argv[i];
        const char* value = argv[i + 1];
        bool ok = true;
        if (std::strcmp(key, "--a") == 0) {
            ok = ParseLevel(value, levelA);
        } else if (std::strcmp(key, "--b") == 0) {
            ok = ParseLevel(value, levelB);
        } else if (std::strcmp(key, "--matches") == 0) {
            matches = std::atol(value);
        } else if (std::strcmp(key, "--seed") == 0) {
            seed = std::strtoull(value, nullptr, 10);
        } else if (std::strcmp(key, "--cap") == 0) {
            cap = std::atoi(value);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr,
                         "usage: arena [--a LEVEL] [--b LEVEL] [--matches N] [--seed S] "
                         "[--cap TURNS]   (LEVEL: easy, normal, hard)\n");
            return 2;
        }
    }

    Side a{ai::MakePolicy(levelA, seed * 2 + 1), {}, {}, {}, 0};
    Side b{ai::MakePolicy(levelB, seed * 2 + 2), {}, {}, {}, 0};
    ai::ExpectedTurns(1, 2);  // build the tables before anything is timed

    long capped = 0, totalTurns = 0;
    long firstSeatWins = 0;
    std::mt19937_64 seeds(seed);
    std::uint64_t diceSeed = 0;
    for (long m = 0; m < matches; ++m) {
        if (m % 2 == 0) {
            diceSeed = seeds();
        }
        const bool aFirst = m % 2 == 0;
        Side& first = aFirst ? a : b;
        Side& second = aFirst ? b : a;
        const MatchResult result =
            PlayMatch(*first.policy, *second.policy, first, second, diceSeed, cap);
        totalTurns += result.turns;
        if (result.winner == 0) {
            ++capped;
        } else {
            (result.winner == 1 ? first : second).wins++;
            firstSeatWins += result.winner == 1 ? 1 : 0;
        }
    }

    std::printf("%ld matches, seed %llu, cap %d turns\n", matches,
                static_cast<unsigned long long>(seed), cap);
    PrintSide("A", a, matches);
    PrintSide("B", b, matches);
    std::printf("capped %ld, mean length %.1f turns, the beginner won %.1f %%\n", capped,
                static_cast<double>(totalTurns) / static_cast<double>(matches),
                100.0 * static_cast<double>(firstSeatWins) / static_cast<double>(matches));
    return 0;
}
