// What a burst from a hostile peer costs: 64 KiB of "<LOSER!>" and 64 KiB of chat, each written
// in one go over loopback to a copy that joined a raw peer. Reports, for each, the time from the
// write until a fair message sent right after it has been answered, the longest stretch the
// event loop was held up (how long the window could not repaint) and the resident growth.
//   QT_QPA_PLATFORM=offscreen build/bench/burst [ROUNDS]
#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "link/messages.h"
#include "match/outcomes.h"
#include "spin.h"
#include "ui/board_controller.h"
#include "ui/board_window.h"
#include "ui/session.h"

using kestrabay::ui::Session;

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

struct Figures {
    double answeredMs = 0;
    qint64 longestStallMs = 0;
    long growthKiB = 0;
};

// One round: a fresh copy joins, takes the burst and then a fair roll and move of the peer.
bool Round(const QByteArray& unit, Figures* figures) {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    kestrabay::ui::SessionOptions options;
    options.timings.turnStartMs = 1;
    options.showBox = [](QWidget*, const kestrabay::ui::BoxContent&) { return QMessageBox::Ok; };
    auto session = std::make_unique<Session>(options);
    session->start();
    session->connectTo(QStringLiteral("127.0.0.1"), server.serverPort());
    if (!Spin([&] { return server.hasPendingConnections(); }, 3000, 5)) {
        return false;
    }
    std::unique_ptr<QTcpSocket> raw(server.nextPendingConnection());
    raw->setParent(nullptr);
    if (!Spin([&] { return session->board() && session->board()->isVisible(); }, 3000, 5)) {
        return false;
    }
    // The window's first paint is not part of the burst.
    QElapsedTimer settle;
    settle.start();
    Spin([&] { return settle.elapsed() > 300; }, 1000, 5);
    QByteArray burst;
    while (burst.size() + unit.size() <= 64 * 1024) {
        burst += unit;
    }
    kestrabay::match::MatchState start;
    const auto fair = kestrabay::match::TurnOutcomes(start, 1, 2)[0].after;
    const QByteArray answer = "<DICE>*2" + QByteArray::fromStdString(kestrabay::link::BuildData(
                                               kestrabay::match::StateOf(fair), "s", "t"));

    // The longest gap between two ticks of a 1 ms timer: how long the loop was held.
    QElapsedTimer tick;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longest = std::max(longest, tick.restart()); });
    const long before = ResidentKiB();
    QElapsedTimer clock;
    clock.start();
    tick.start();
    ticker.start();
    raw->write(burst);
    raw->flush();
    raw->write(answer);
    raw->flush();
    const bool answered = Spin(
        [&] {
            return session->board() && session->board()->dieEnabled() &&
                   session->controller()->match().State().player1Space == fair.player1Space;
        },
        30000, 5);
    figures->answeredMs = double(clock.nsecsElapsed()) / 1e6;
    ticker.stop();
    figures->longestStallMs = longest;
    figures->growthKiB = ResidentKiB() - before;
    return answered;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::pair<const char*, QByteArray> bursts[] = {
        {"64 KiB of <LOSER!>", "<LOSER!>"},
        {"64 KiB of chat", "<TXTMSG>*<Player1> ahoy there, matey! "},
    };
    for (const auto& [name, unit] : bursts) {
        double worstMs = 0;
        qint64 worstStall = 0;
        long worstGrowth = 0;
        for (int i = 0; i < rounds; ++i) {
            Figures figures;
            if (!Round(unit, &figures)) {
                std::printf("%s: the fair message after it was never answered\n", name);
                return 1;
            }
            worstMs = std::max(worstMs, figures.answeredMs);
            worstStall = std::max(worstStall, figures.longestStallMs);
            worstGrowth = std::max(worstGrowth, figures.growthKiB);
        }
        std::printf(
            "%-20s answered after %.1f ms, loop held at most %lld ms, resident +%ld KiB "
            "(worst of %d)\n",
            name, worstMs, static_cast<long long>(worstStall), worstGrowth, rounds);
    }
    return 0;
}
