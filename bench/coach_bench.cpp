// The coach after a move: judging the move (every outcome of the roll, two plies each), reading
// the gauge's chance from the race table and painting the gauge, for positions met in play
// between two Hard players. Runs offscreen.
//
//   coach_bench [--positions N]
#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "ai/coach.h"
#include "match/roll.h"
#include "ui/coach_gauge.h"
#include "ui/units.h"

using namespace kestrabay;
using Clock = std::chrono::steady_clock;

// Two Hard players play each other on dice seeded with 3, restarting after every win, until
// `count` moves have had the gauge timed; sorting comes only after the loop, so the timing itself
// never pays for it.
int main(int argc, char** argv) {
    // qputenv replaces any platform already set in the environment, and it must run before
    // QApplication is built to take effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    long count = 5000;
    // Only the exact form `--positions N` is read; any other arguments leave the count at 5000.
    if (argc == 3 && std::strcmp(argv[1], "--positions") == 0) {
        count = std::atol(argv[2]);
    }
    QApplication app(argc, argv);
    QWidget surface;
    surface.setFixedSize(ui::TwipsRect(0, 0, 11415, 9240).size());
    auto* gauge = new ui::CoachGauge(&surface);
    surface.show();
    ai::RaceTable::Shared();  // built before anything is timed

    // One player per seat, picked by `mover - 1`, so seat 1 plays `players[0]`.
    ai::HardPolicy players[] = {ai::HardPolicy(), ai::HardPolicy()};
    ai::Coach coach(1);
    std::mt19937_64 dice(3);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<double> judge, paint;
    match::Position position;
    // The loop counts paints, which grow once per non-winning move of either seat; judging grows
    // only on seat 1's moves, so it ends with about half as many entries.
    while (static_cast<long>(paint.size()) < count) {
        const int mover = position.currentPlayer;
        const int face = match::MapDieValue(match::RawDraw(uniform(dice)));
        const match::OutcomeList outcomes = match::TurnOutcomes(position, mover, face);
        const int chosen =
            outcomes.size() > 1 ? players[mover - 1].Choose(position, mover, face, outcomes) : 0;
        const match::Outcome& outcome = outcomes[chosen];
        // A winning move is not timed; the board and the coach's memory start over for a fresh
        // game.
        if (outcome.win) {
            position = match::Position{};
            coach.Reset();
            continue;
        }
        const auto start = Clock::now();
        if (mover == 1) {
            coach.NoteMove(position, face, outcome.after);
        }
        const auto judged = Clock::now();
        gauge->setChance(coach.Chance(outcome.after, 1));
        // grab renders the widget into a pixmap at once, so the paint falls inside the timed span
        // even offscreen.
        const QPixmap drawn = gauge->grab();  // paints it now, whatever the platform shows
        const auto painted = Clock::now();
        if (mover == 1) {
            judge.push_back(std::chrono::duration<double, std::milli>(judged - start).count());
        }
        paint.push_back(std::chrono::duration<double, std::milli>(painted - judged).count());
        position = outcome.after;
    }
    for (auto* times : {&judge, &paint}) {
        std::sort(times->begin(), times->end());
    }
    // Entry at quantile q of a sorted vector, clamped to the last index: with 5000 entries, q =
    // 0.999 gives index 4995 and q = 0.5 gives 2500.
    auto at = [](const std::vector<double>& t, double q) {
        return t[std::min(t.size() - 1, static_cast<std::size_t>(q * static_cast<double>(t.size())))];
    };
    std::printf("%zu moves of the coached player: judging the move (ms) median %.3f, 99.9 %% %.3f, max %.3f\n",
                judge.size(), at(judge, 0.5), at(judge, 0.999), judge.back());
    std::printf("  after every move, the gauge read and painted (ms) median %.3f, 99.9 %% %.3f, max %.3f\n",
                at(paint, 0.5), at(paint, 0.999), paint.back());
    // A bound rather than one measured move: the slowest judging and the slowest paint may come
    // from different moves.
    std::printf("  the two together at most %.3f ms\n", judge.back() + paint.back());
    return 0;
}
