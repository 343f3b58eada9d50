// Shows the program's windows for screenshots, without a network: two copies in this process
// meet over loopback (no LAN announcement, no port mapping, no settings), and one window is
// left on the screen. Says where it is once it is shown, then waits to be killed.
//   window_tour [--dark] [--coach] [--log] connection|board|victory|defeat
//     --dark  the Fusion style with a dark palette, as a dark desktop theme gives
//     --coach the coach on: its gauge on the board, its button beside Rematch
//     --log   the captain's log shown beside the board
//     --away  the other copy has gone: the board waits for it, counting down
#include <QApplication>
#include <QPalette>
#include <QShortcut>
#include <QStyleFactory>
#include <QTcpServer>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "match/match_state.h"
#include "ui/board_controller.h"
#include "ui/session.h"
#include "ui/translations.h"

using kestrabay::ui::Session;
using kestrabay::ui::SessionOptions;

namespace {

QPalette DarkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}

// "ready", then where the window lies on the screen in the screen's own pixels.
void Ready(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const qreal r = window->devicePixelRatio();
    std::printf("ready %d %d %d %d\n", qRound(frame.x() * r), qRound(frame.y() * r),
                qRound(frame.width() * r), qRound(frame.height() * r));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bool dark = false;
    bool coach = false;
    bool log = false;
    bool away = false;
    QString show = QStringLiteral("board");
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--dark")) {
            dark = true;
        } else if (a == QLatin1String("--coach")) {
            coach = true;
        } else if (a == QLatin1String("--log")) {
            log = true;
        } else if (a == QLatin1String("--away")) {
            away = true;
        } else if (!a.startsWith(QLatin1Char('-'))) {
            show = a;
        }
    }
    QApplication app(argc, argv);
    kestrabay::ui::InstallTranslations();
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }

    SessionOptions options;
    options.timings.turnStartMs = 300;
    options.rollPauseMs = 0;
    options.drawRaw = [] { return 3; };
    auto host = std::make_unique<Session>(options);
    auto joiner = std::make_unique<Session>(options);
    host->start();
    host->coaching()->setOn(coach);
    host->logPanel()->setShown(log);
    if (show == QLatin1String("connection")) {
        joiner.reset();
        QTimer::singleShot(500, [&] { Ready(host->connectionWindow()); });
        return QApplication::exec();
    }
    joiner->start();

    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    host->listenOn(port);
    joiner->connectTo(QStringLiteral("127.0.0.1"), port);

    // Once both boards are up: only the host's stays on the screen, mid-match, with this copy
    // offered the spaces of a roll of 3 and the focus on one of them.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!host->board() || !joiner->board() || !host->board()->dieEnabled()) {
            return;
        }
        poll.stop();
        joiner->connectionWindow()->hide();
        joiner->board()->hide();
        if (show == QLatin1String("victory") || show == QLatin1String("defeat")) {
            // Both copies hold a position where player 1 carries its fifth coin beside
            // Saseno; the move home is fair play to the other copy.
            const kestrabay::match::MatchState last = [] {
                kestrabay::match::MatchState s;
                for (int i = 0; i < 4; ++i)
                    s.coinStates[2 * i] = kestrabay::match::CoinState::Stored;
                s.coinStates[8] = kestrabay::match::CoinState::Carried;
                s.player1Space = 11;
                return s;
            }();
            host->controller()->setState(last);
            joiner->controller()->setState(last);
            host->board()->rollShortcut()->activated();
            QTimer::singleShot(300, [&] {
                host->controller()->clickSpace(kestrabay::match::kSaseno);
                QTimer::singleShot(500, [&] {
                    const bool victory = show == QLatin1String("victory");
                    if (victory && joiner->defeatWindow()) {
                        joiner->defeatWindow()->hide();
                    }
                    if (!victory && host->victoryWindow()) {
                        host->victoryWindow()->hide();
                    }
                    if (victory) {
                        Ready(host->victoryWindow());
                    } else {
                        Ready(joiner->defeatWindow());
                    }
                });
            });
            return;
        }
        host->board()->activateWindow();
        host->board()->rollShortcut()->activated();
        if (away) {
            // Gone without a word, as a crash goes.
            QTimer::singleShot(300, [&] { joiner.reset(); });
        }
        QTimer::singleShot(800, [&] { Ready(host->board()); });
    });
    poll.start(50);
    return QApplication::exec();
}
