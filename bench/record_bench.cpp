// Match files: how long keeping a finished match takes (the caller's share and the writer's),
// how long reading the headers of a folder of 1,000 matches takes (what a history reads), and
// how long a replay takes to load and to step. The matches are whole matches of two tables with
// random dice, the host recorded, as the program plays them.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai/policy.h"
#include "match/outcomes.h"
#include "record/archive.h"
#include "record/recorder.h"
#include "record/refusal.h"
#include "record/replay.h"
#include "table/table.h"
#include "played_matches.h"

using namespace kestrabay;
using Clock = std::chrono::steady_clock;
using bench_matches::PlayOne;

namespace {

double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int kMatches = 1000;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("matches"));

    std::vector<record::MatchRecord> matches;
    std::size_t entries = 0;
    for (int i = 0; i < 50; ++i) {
        matches.push_back(PlayOne(unsigned(i + 1)));
        entries += matches.back().entries.size();
    }
    const std::string sample = record::WriteMatch(matches.front());
    std::printf("a match: %.0f entries and %.1f KiB on average (of 50 played)\n",
                double(entries) / 50,
                double(sample.size()) / 1024 * double(entries) / 50 /
                    double(matches.front().entries.size()));

    // Formatting alone.
    auto start = Clock::now();
    std::size_t bytes = 0;
    for (int i = 0; i < kMatches; ++i) {
        bytes += record::WriteMatch(matches[std::size_t(i) % matches.size()]).size();
    }
    std::printf("formatting: %.3f ms a match\n", Ms(start) / kMatches);

    // Keeping: the caller's share (Keep returns at once) and all of it (written, synced, pruned
    // beyond 1,000).
    double callerMs = 0;
    double worstCallerMs = 0;
    start = Clock::now();
    {
        record::Archive archive(folder);
        for (int i = 0; i < kMatches + 10; ++i) {
            record::MatchRecord match = matches[std::size_t(i) % matches.size()];
            const auto call = Clock::now();
            archive.Keep(std::move(match));
            const double ms = Ms(call);
            callerMs += ms;
            worstCallerMs = std::max(worstCallerMs, ms);
        }
        archive.Wait();
    }
    const double keepMs = Ms(start);
    std::printf(
        "keeping %d matches: caller %.3f ms a match (worst %.3f ms); written and pruned: "
        "%.2f ms a match\n",
        kMatches + 10, callerMs / (kMatches + 10), worstCallerMs, keepMs / (kMatches + 10));

    // The history: every file's header, newest first.
    for (int round = 0; round < 2; ++round) {
        start = Clock::now();
        const record::Archive archive(folder);
        const QStringList files = archive.Files();
        int read = 0;
        int turns = 0;
        for (const QString& path : files) {
            const record::ReadOutcome header = record::ReadHeaderFile(path);
            if (header.record) {
                ++read;
                turns += header.record->header.turns;
            }
        }
        std::printf("%s: headers of %d files (%lld listed) in %.1f ms; %d turns in all\n",
                    round == 0 ? "history, first read" : "history, again", read,
                    static_cast<long long>(files.size()), Ms(start), turns);
    }

    // The replay: loading a file (read, checked, played through) and stepping.
    const QStringList files = record::Archive(folder).Files();
    start = Clock::now();
    int steps = 0;
    for (int i = 0; i < 100; ++i) {
        const record::OpenedReplay opened = record::OpenReplay(files[i]);
        if (!opened.replay) {
            std::printf("refused: %s\n", qPrintable(opened.refusal));
            return 1;
        }
        steps += opened.replay->Steps();
    }
    std::printf("replay load: %.2f ms a file (%d steps on average)\n", Ms(start) / 100,
                steps / 100);
    record::OpenedReplay opened = record::OpenReplay(files.front());
    record::Replay& replay = *opened.replay;
    std::mt19937 rng(3);
    constexpr int kMoves = 1000000;
    long sum = 0;
    start = Clock::now();
    for (int i = 0; i < kMoves; ++i) {
        if (i % 3 == 2) {
            replay.Jump(std::uniform_int_distribution<int>(0, replay.Steps())(rng));
        } else if (!replay.Forward()) {
            replay.Jump(0);
        }
        sum += replay.Match().State().player1Space;
    }
    std::printf("replay step or jump: %.1f ns each (checksum %ld)\n", Ms(start) * 1e6 / kMoves,
                sum);
    return 0;
}
