// The race table: how long it takes to build, what it holds in memory, how fast a look-up and a
// win chance are, and a few of its figures.
//
//   race_table_bench
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "ai/race_table.h"
#include "match/outcomes.h"

using namespace kestrabay;
using Clock = std::chrono::steady_clock;

// The table is taken once as a reference from Shared, and every figure below reads that same
// object.
int main() {
    const auto start = Clock::now();
    const ai::RaceTable& table = ai::RaceTable::Shared();
    // firstUse is the wall time of this first call to Shared, printed beside the build times the
    // table itself reports.
    const double firstUse = std::chrono::duration<double>(Clock::now() - start).count();
    // Bytes divided by 1 << 20 (1,048,576) gives megabytes, so 3,145,728 bytes prints as 3.00.
    std::printf("built in %.3f s of processor time, %.3f s on the clock (first use %.3f s), %d "
                "sweeps, %.2f MB\n",
                table.BuildCpuSeconds(), table.BuildSeconds(), firstUse, table.Sweeps(),
                static_cast<double>(table.Bytes()) / (1 << 20));

    // A default-built Position serves as the start for both players' race figures.
    const match::Position startPosition;
    for (int player = 1; player <= 2; ++player) {
        const ai::Race race = table.Of(startPosition, player);
        // The spread is printed as a standard deviation, the square root of the stored variance.
        std::printf("start, player %d: %.2f turns (sd %.2f)\n", player, race.mean,
                    std::sqrt(race.variance));
    }
    std::printf("start: player 1 wins %.1f %%\n", 100 * ai::WinChance(startPosition, 1));

    // Look-ups over positions met in random play.
    std::mt19937_64 random(7);
    std::vector<match::Position> positions;
    match::Position position;
    // A random walk: a face of 1 to 4 and a random outcome of that roll; after a win the walk
    // starts over from a fresh Position, which is also stored.
    while (positions.size() < 100000) {
        const int mover = position.currentPlayer;
        const int face = static_cast<int>(random() % 4) + 1;
        const match::OutcomeList outcomes = match::TurnOutcomes(position, mover, face);
        const match::Outcome& outcome = outcomes[static_cast<int>(random() % outcomes.size())];
        position = outcome.win ? match::Position{} : outcome.after;
        positions.push_back(position);
    }
    double sum = 0;
    const auto lookStart = Clock::now();
    // Ten rounds over 100,000 positions make 1,000,000 calls, the divisor of the per-call time;
    // the summed chances are printed so the calls have a visible result.
    for (int round = 0; round < 10; ++round) {
        for (const match::Position& p : positions) {
            sum += ai::WinChance(p, 1, table);
        }
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - lookStart).count() /
                      (10.0 * static_cast<double>(positions.size()));
    std::printf("win chance of a position (two look-ups): %.1f ns (checksum %.1f)\n", ns, sum);
    return 0;
}
