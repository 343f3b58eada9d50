// How long the other copy takes to show what this one did: two copies in this process joined over
// loopback TCP, as the play tests join them. Reports the median and the spread of
//   - a move: from the click on an offered space until the other copy paints the moved ship;
//   - a chat line: from Enter in the chat line until the other copy paints its transcript with
//     the line in it;
// and, for the move, its steps: until the state is written to the socket, until the other copy
// has the message, until it paints. Both copies share one event loop here, so the mover's own
// repaint may come before the other copy's turn.
// The turns alternate; each mover rolls a 1 and sails to an offered space. The resident memory
// of the process (both copies) is printed after each tenth of the moves: a long match (MOVES
// 1000) must not grow.
//   QT_QPA_PLATFORM=offscreen build/bench/peer_latency [MOVES]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "link/peer_link.h"
#include "play_fixture.h"
#include "paint_watch.h"
#include "quiet.h"
#include "spin.h"

namespace {

using play::Copy;

double ResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        }
    }
    return -1;
}

void Report(const char* what, std::vector<double> ms) {
    if (ms.empty()) {
        std::printf("%-40s no samples\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s median %.2f ms, min %.2f, max %.2f (%zu samples)\n", what, ms[ms.size() / 2],
                ms.front(), ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    QuietPlatformChatter();
    QApplication app(argc, argv);
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    Copy host;
    Copy joiner;
    if (!play::Connect(host, joiner) || !play::WaitForTurnStart(host, joiner)) {
        std::fprintf(stderr, "the copies never got to a match\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    std::vector<double> moveMs;
    std::vector<double> chatMs;
    std::vector<double> sentMs;
    std::vector<double> receivedMs;
    std::vector<double> drawnMs;
    qint64 sentNs = -1;
    qint64 receivedNs = -1;
    for (Copy* copy : {&host, &joiner}) {
        QObject::connect(copy->session.get(), &kestrabay::ui::Session::messageSent,
                         [&](const QString& m) {
                             if (m.startsWith(QLatin1String("<DATA>")) && sentNs < 0) {
                                 sentNs = clock.nsecsElapsed();
                             }
                         });
        auto* link = copy->session->findChild<kestrabay::link::PeerLink*>();
        QObject::connect(link, &kestrabay::link::PeerLink::messageReceived,
                         [&](const std::string& m) {
                             if (m.rfind("<DATA>", 0) == 0 && receivedNs < 0) {
                                 receivedNs = clock.nsecsElapsed();
                             }
                         });
    }
    std::vector<double> residentMiB;  // after each tenth of the moves
    for (int i = 0; i < moves; ++i) {
        if (i > 0 && i % std::max(1, moves / 10) == 0) {
            residentMiB.push_back(ResidentMiB());
        }
        // The fixture's own record of what was sent is not the program's memory.
        host.sent.clear();
        joiner.sent.clear();
        Copy& mover = host.state().currentPlayer == host.local() ? host : joiner;
        Copy& other = &mover == &host ? joiner : host;
        if (!play::Roll(mover, 1)) {
            std::fprintf(stderr, "move %d: no roll\n", i);
            return 1;
        }
        // Let the targets settle and the window paint them: that is not the move.
        Spin([] { return false; }, 20);
        const auto& state = mover.state();
        const int at = mover.local() == 1 ? state.player1Space : state.player2Space;
        int target = 0;
        for (int s = 1; s <= kestrabay::match::kSpaceCount && target == 0; ++s) {
            auto* area = mover.boardChild(QStringLiteral("L%1").arg(s));
            if (s != at && s != state.pirateSpace && area && area->isEnabled()) {
                target = s;
            }
        }
        if (target == 0) {
            std::fprintf(stderr, "move %d: nothing offered\n", i);
            return 1;
        }
        const char* ship = mover.local() == 1 ? "player1" : "player2";
        QWidget* shipImage = other.boardChild(ship);
        const int player = mover.local();
        PaintWatch watch(
            shipImage,
            [&other, player, target] {
                const auto& s = other.state();
                return (player == 1 ? s.player1Space : s.player2Space) == target;
            },
            clock);
        sentNs = receivedNs = -1;
        const qint64 t0 = clock.nsecsElapsed();
        play::ClickSpace(mover, target);
        if (!Spin([&] { return watch.paintedNs() >= 0; }, 5000)) {
            std::fprintf(stderr, "move %d: the other copy never showed it\n", i);
            return 1;
        }
        moveMs.push_back(double(watch.paintedNs() - t0) / 1e6);
        sentMs.push_back(double(sentNs - t0) / 1e6);
        receivedMs.push_back(double(receivedNs - t0) / 1e6);
        drawnMs.push_back(double(watch.paintedNs() - receivedNs) / 1e6);
        Spin([&] { return other.board() && other.board()->dieEnabled(); }, 5000);

        // A chat line the other way, while the board is at rest.
        Spin([] { return false; }, 10);
        auto* input = mover.boardChild<QLineEdit>(QStringLiteral("Text1"));
        auto* transcript = other.boardChild<QPlainTextEdit>(QStringLiteral("Text2"));
        const QString line = QStringLiteral("ahoy %1").arg(i);
        input->setText(line);
        PaintWatch chat(
            transcript->viewport(),
            [transcript, line] { return transcript->toPlainText().contains(line); }, clock);
        const qint64 c0 = clock.nsecsElapsed();
        QTest::keyClick(input, Qt::Key_Return);
        if (!Spin([&] { return chat.paintedNs() >= 0; }, 5000)) {
            std::fprintf(stderr, "line %d: the other copy never showed it\n", i);
            return 1;
        }
        chatMs.push_back(double(chat.paintedNs() - c0) / 1e6);
    }
    Report("a move clicked -> the other copy painted", moveMs);
    Report("  ... -> the state written to the socket", sentMs);
    Report("  ... -> the other copy has the message", receivedMs);
    Report("  the message in -> the other copy painted", drawnMs);
    Report("a chat line -> the other transcript", chatMs);
    residentMiB.push_back(ResidentMiB());
    std::printf("resident memory, both copies, after each tenth of the moves (MiB):");
    for (const double mib : residentMiB) {
        std::printf(" %.1f", mib);
    }
    std::printf("\n");
    return 0;
}
