// How many outcomes of a turn the rules core lists per second, over positions met in random
// matches, every face of each.
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "match/outcomes.h"
#include "match/roll.h"

using namespace kestrabay::match;
using Clock = std::chrono::steady_clock;

int main() {
    // Positions from random playouts, both players to move.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<Position> positions;
    // Each playout starts from a default position and runs up to 400 turns or until a win. The
    // last playout can take the total past 100000 by up to 399 positions.
    while (positions.size() < 100000) {
        Position position;
        for (int turn = 0; turn < 400; ++turn) {
            positions.push_back(position);
            const int mover = position.currentPlayer;
            // Each turn draws a face through RawDraw and MapDieValue and picks one listed outcome
            // uniformly, so positions follow the game's own dice rather than every face equally.
            const OutcomeList outcomes =
                TurnOutcomes(position, mover, MapDieValue(RawDraw(uniform(random))));
            const Outcome& outcome =
                outcomes[static_cast<int>(random() % static_cast<unsigned>(outcomes.size()))];
            // A winning outcome ends the playout without being stored, and the next playout starts
            // over.
            if (outcome.win) {
                break;
            }
            position = outcome.after;
        }
    }

    constexpr int kRounds = 20;
    long lists = 0, outcomes = 0;
    long checksum = 0;
    const auto start = Clock::now();
    for (int round = 0; round < kRounds; ++round) {
        for (const Position& position : positions) {
            // Every face from 1 to kSkull is listed for every position, whatever the dice would
            // have given.
            for (int face = 1; face <= kSkull; ++face) {
                const OutcomeList list = TurnOutcomes(position, position.currentPlayer, face);
                ++lists;
                outcomes += list.size();
                // The checksum adds the destination of the last outcome in each non-empty list.
                // With the fixed seed it comes out the same every run and changes only when the
                // lists do.
                checksum += list.empty() ? 0 : list[list.size() - 1].to;
            }
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%zu positions x 4 faces x %d rounds: %ld lists, %ld outcomes in %.3f s\n",
                positions.size(), kRounds, lists, outcomes, seconds);
    std::printf(
        "%.2f million outcomes/s, %.2f million turn lists/s, %.1f ns per list "
        "(checksum %ld)\n",
        static_cast<double>(outcomes) / seconds / 1e6, static_cast<double>(lists) / seconds / 1e6,
        seconds * 1e9 / static_cast<double>(lists), checksum);

    // The peer check of a received state with an unknown face.
    long accepted = 0;
    const auto checkStart = Clock::now();
    // Within a playout, each position is followed by the state its chosen outcome produced. Pairs
    // that span the end of one playout and the start of the next are not such states.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        accepted +=
            CanBeDataOutcomeOfAnyFace(positions[i], positions[i].currentPlayer, positions[i + 1])
                ? 1
                : 0;
    }
    const double checkSeconds = std::chrono::duration<double>(Clock::now() - checkStart).count();
    std::printf("any-face check: %zu received states in %.3f s, %.1f ns each (%ld accepted)\n",
                positions.size() - 1, checkSeconds,
                checkSeconds * 1e9 / static_cast<double>(positions.size() - 1), accepted);
    return 0;
}
