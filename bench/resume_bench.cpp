// What taking a match up again costs:
//   - a dropped connection: from the other copy coming back (its connection made) until both
//     boards are painted without the waiting bar, ROUNDS times, two copies in this process over
//     loopback with their matches kept on disk as the program keeps them;
//   - the kept file: its size, and one save on the playing thread (written aside and renamed),
//     at every entry of whole recorded matches, as the program saves before each message;
//   - a restart: reading the file and playing the match through to where it stood.
//   QT_QPA_PLATFORM=offscreen build/bench/resume_bench [ROUNDS]
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "link/peer_link.h"
#include "paint_watch.h"
#include "play_fixture.h"
#include "played_matches.h"
#include "quiet.h"
#include "record/replay.h"
#include "seat/kept_connection_file.h"
#include "seat/remote_seat.h"

namespace {

using namespace kestrabay;
using Clock = std::chrono::steady_clock;

void Report(const char* what, std::vector<double> ms) {
    if (ms.empty()) {
        std::printf("%-44s no samples\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %.3f ms, 99th %.3f, max %.3f (%zu samples)\n", what,
                ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), ms.size());
}

// Runs the event loop until `done` holds, looking every millisecond; false after 10 s. (The
// test library's wait sleeps 10 ms between looks, which would be most of what is measured.)
bool WaitFor(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (done()) {
            loop.quit();
        }
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    look.start();
    loop.exec();
    return done();
}

int DroppedConnections(int rounds, const QString& folder) {
    const auto keep = [&folder](const char* name) {
        return [path = folder + "/" + name](ui::SessionOptions& o) {
            o.keptConnectionFile = path;
            o.resume.firstRetryMs = 0;
        };
    };
    play::Copy host(0, false, keep("host.txt"));
    play::Copy joiner(0, false, keep("joiner.txt"));
    if (!play::Connect(host, joiner) || !play::WaitForTurnStart(host, joiner)) {
        std::fprintf(stderr, "the copies never got to a match\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 backNs = -1;
    QObject::connect(joiner.session->peerLink(), &link::PeerLink::connected,
                     [&] { backNs = clock.nsecsElapsed(); });
    qint64 resumedNs = -1;
    bool hostAway = false;
    bool joinerAway = false;
    QObject::connect(host.session->findChild<seat::RemoteSeat*>(), &seat::RemoteSeat::away,
                     [&] { hostAway = true; });
    QObject::connect(joiner.session->findChild<seat::RemoteSeat*>(), &seat::RemoteSeat::away,
                     [&] { joinerAway = true; });
    for (play::Copy* copy : {&host, &joiner}) {
        QObject::connect(copy->session->findChild<seat::RemoteSeat*>(), &seat::RemoteSeat::resumed,
                         [&] { resumedNs = std::max(resumedNs, clock.nsecsElapsed()); });
    }
    std::vector<double> ms;
    std::vector<double> agreedMs;
    for (int i = 0; i < rounds; ++i) {
        backNs = -1;
        resumedNs = -1;
        hostAway = false;
        joinerAway = false;
        host.session->peerLink()->breakOff();
        // Painted as before: the waiting bar came, and went.
        PaintWatch hostPaint(
            host.board(), [&] { return hostAway && host.board()->awayText().isEmpty(); }, clock);
        PaintWatch joinerPaint(
            joiner.board(), [&] { return joinerAway && joiner.board()->awayText().isEmpty(); },
            clock);
        host.board()->update();
        joiner.board()->update();
        const bool met = WaitFor([&] {
            return backNs >= 0 && hostPaint.paintedNs() >= 0 && joinerPaint.paintedNs() >= 0;
        });
        if (!met) {
            std::fprintf(stderr, "round %d: the copies did not meet again\n", i);
            return 1;
        }
        ms.push_back(double(std::max(hostPaint.paintedNs(), joinerPaint.paintedNs()) - backNs) /
                     1e6);
        agreedMs.push_back(double(resumedNs - backNs) / 1e6);
    }
    Report("peer back -> both copies agreed", agreedMs);
    Report("peer back -> both boards painted as before", ms);
    std::printf("kept file at the first turn: %lld bytes\n",
                static_cast<long long>(QFileInfo(folder + "/host.txt").size()));
    return 0;
}

int KeptFiles(const QString& folder) {
    const QString path = folder + "/kept.txt";
    std::vector<double> saveMs;
    std::vector<double> restoreMs;
    std::vector<double> sizes;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const record::MatchRecord whole = bench_matches::PlayOne(seed);
        record::KeptConnection kept;
        kept.host = true;
        kept.port = 1981;
        kept.match = "0123456789abcdef";
        kept.record.header = whole.header;
        for (const record::Entry& entry : whole.entries) {
            kept.record.entries.push_back(entry);
            if (entry.kind == record::Entry::Kind::Sent) {
                ++kept.sent;
                kept.lastSent.push_back(entry.text);
                if (kept.lastSent.size() > record::kKeptConnectionMessages) {
                    kept.lastSent.erase(kept.lastSent.begin());
                }
            } else if (entry.kind != record::Entry::Kind::Action) {
                ++kept.received;
            }
            const Clock::time_point start = Clock::now();
            if (!seat::SaveKeptConnection(path, kept)) {
                std::fprintf(stderr, "a save failed\n");
                return 1;
            }
            saveMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        sizes.push_back(double(QFileInfo(path).size()));
        const Clock::time_point start = Clock::now();
        const seat::KeptConnectionRead read = seat::ReadKeptConnectionFile(path);
        table::Table table(true);
        if (!read.kept || !record::Restore(table, read.kept->record)) {
            std::fprintf(stderr, "a kept match did not read back\n");
            return 1;
        }
        restoreMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(sizes.begin(), sizes.end());
    std::printf("kept file at the end of a whole match: %.0f to %.0f bytes (5 matches)\n",
                sizes.front(), sizes.back());
    Report("one save, at every entry of 5 matches", saveMs);
    Report("restart: read and play through a whole match", restoreMs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QuietPlatformChatter();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    QTemporaryDir dir;
    if (int failed = DroppedConnections(rounds, dir.path())) {
        return failed;
    }
    return KeptFiles(dir.path());
}
