// The replay window: how long opening a recorded match takes (with and without the coach's
// analysis), and one step forward, one back and a jump, each from the call to the board, the
// log and the transcript redrawn. Whole matches of the normal computer against itself.
#include <QApplication>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "played_matches.h"
#include "record/match_file.h"
#include "record/replay.h"
#include "ui/replay_window.h"

using namespace kestrabay;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Takes the values by copy so that sorting leaves the caller's vector alone; an even count gives
// the upper middle (of 4 values, the third smallest), and an empty one gives 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// An empty list reports 0, as Median does.
double Max(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The time of `step` until its frame is painted.
template <typename Step>
double Timed(ui::ReplayWindow& window, Step step) {
    const Clock::time_point start = Clock::now();
    step();
    // repaint paints at once rather than queueing an update, so the time includes the frame being
    // drawn.
    window.repaint();
    return Ms(start);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<double> open;
    std::vector<double> openCoach;
    std::vector<double> forward;
    std::vector<double> back;
    std::vector<double> jump;
    std::size_t steps = 0;
    std::mt19937 rng(1);
    constexpr int kMatches = 20;
    for (int m = 0; m < kMatches; ++m) {
        // Seeds 100 to 119 give twenty distinct whole matches, each written out as file text and
        // then loaded back from it.
        const std::string file = record::WriteMatch(bench_matches::PlayOne(unsigned(m + 100)));
        for (const bool coach : {false, true}) {
            // The text is loaded again for each window, because the window takes the loaded replay
            // by move.
            record::ReplayLoad load = record::Replay::Load(file);
            if (!load.replay) {
                std::fprintf(stderr, "match %d does not replay\n", m);
                return 1;
            }
            ui::ReplayOptions options;
            options.coach = coach;
            // Only building, showing and painting the window are timed; the load before it is not.
            const Clock::time_point start = Clock::now();
            ui::ReplayWindow window(std::move(*load.replay), QStringLiteral("m.kbmatch"), options);
            window.show();
            window.repaint();
            (coach ? openCoach : open).push_back(Ms(start));
            // The coach window is timed only for opening; stepping is measured on the window
            // without the coach.
            if (coach) {
                continue;
            }
            steps += std::size_t(window.steps());
            // Forward steps run 1 through the last step, then back steps from one before the last
            // down to 0, so each back step moves one from the frame just shown.
            for (int s = 1; s <= window.steps(); ++s) {
                forward.push_back(Timed(window, [&] { window.showStep(s); }));
            }
            for (int s = window.steps() - 1; s >= 0; --s) {
                back.push_back(Timed(window, [&] { window.showStep(s); }));
            }
            for (int j = 0; j < 50; ++j) {
                // The jump target is drawn from 0 to steps inclusive, so both ends can come up.
                const int to = std::uniform_int_distribution<int>(0, window.steps())(rng);
                jump.push_back(Timed(window, [&] { window.showStep(to); }));
            }
        }
    }
    // steps counts one window per match, so dividing by kMatches gives the average length.
    std::printf("%d matches, %.0f steps on average\n", kMatches, double(steps) / kMatches);
    std::printf("open, shown:             median %.1f ms, max %.1f ms\n", Median(open), Max(open));
    std::printf("open with the coach:     median %.1f ms, max %.1f ms\n", Median(openCoach),
                Max(openCoach));
    std::printf("a step forward, painted: median %.2f ms, max %.2f ms\n", Median(forward),
                Max(forward));
    std::printf("a step back, painted:    median %.2f ms, max %.2f ms\n", Median(back), Max(back));
    std::printf("a jump, painted:         median %.2f ms, max %.2f ms\n", Median(jump), Max(jump));
    return 0;
}
