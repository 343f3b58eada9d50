/*
 * Builds test copies of the game session with short timings, scripted die draws and recorded
 * message boxes, plus helpers that drive two copies through connecting, rolling and a forced win.
 * Each Copy owns a Session whose options take die draws from the copy's dice queue and record each
 * box in boxes, answering with a preset value unless real boxes were asked for. The helpers wait
 * on the event loop through QTest::qWaitFor rather than fixed sleeps, so callers must check their
 * bool results. Roll queues its face before clicking, because the draw is taken from the front of
 * the queue when the die is rolled.
 */
#include "play_fixture.h"

namespace play {

// tune runs after every default is set, so a test can override any of them; the session starts
// only after the messageSent and exitRequested connections exist, so nothing emitted at start is
// missed.
Copy::Copy(int rollPauseMs, bool real,
           const std::function<void(kestrabay::ui::SessionOptions&)>& tune)
    : realBoxes(real) {
    kestrabay::ui::SessionOptions options;
    options.timings.turnStartMs = 30;
    options.timings.blinkMs = 5;
    options.rollPauseMs = rollPauseMs;
    options.connectTimeoutMs = 3000;
    // A dropped match waits briefly, so that a test sees both the wait and its end.
    options.resume.windowMs = 1500;
    options.resume.meetMs = 1000;
    options.resume.firstRetryMs = 20;
    options.resume.maxRetryMs = 200;
    options.hostLookup = LoopbackLookup;
    options.drawRaw = [this] {
        // An empty queue warns and falls back to a draw of 1, so the roll still completes instead
        // of stalling.
        if (dice.empty()) {
            qWarning("the die was rolled with no draw queued");
            return 1;
        }
        const int raw = dice.front();
        dice.pop_front();
        return raw;
    };
    options.showBox = [this](QWidget* parent, const BoxContent& content) {
        boxes.push_back(content);
        if (duringBox) {
            duringBox();
        }
        // With realBoxes false, every box returns the preset answer without being shown; duringBox
        // runs first, so a test can act while a box is being handled.
        return realBoxes ? kestrabay::ui::ExecBox(parent, content) : answer;
    };
    if (tune) {
        tune(options);
    }
    session = std::make_unique<Session>(options);
    QObject::connect(session.get(), &Session::messageSent,
                     [this](const QString& message) { sent << message; });
    QObject::connect(session.get(), &Session::exitRequested, [this] { exitRequested = true; });
    session->start();
}

// The edited copy is handed whole to the controller's setState, so the change goes through the
// controller rather than altering the held state in place.
void Copy::edit(const std::function<void(kestrabay::match::MatchState&)>& change) const {
    kestrabay::match::MatchState changed = state();
    change(changed);
    controller()->setState(changed);
}

std::optional<QHostAddress> LoopbackLookup(const QString& host) {
    if (host == QLatin1String("localhost")) {
        return QHostAddress(QHostAddress::LocalHost);
    }
    const QHostAddress address(host);
    if (address.isLoopback()) {
        return address;
    }
    return std::nullopt;
}

// Port 0 lets the system pick an unused port, which is released when probe is destroyed on return.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool Connect(Copy& host, Copy& joiner) {
    const QString port = QString::number(FreePort());
    auto* hostWindow = host.session->connectionWindow();
    hostWindow->portBox()->setText(port);
    QTest::mouseClick(hostWindow->listenButton(), Qt::LeftButton);
    auto* joinWindow = joiner.session->connectionWindow();
    joinWindow->addressBox()->setText(QStringLiteral("127.0.0.1"));
    joinWindow->portBox()->setText(port);
    QTest::mouseClick(joinWindow->connectButton(), Qt::LeftButton);
    // Returns false after qWaitFor's default timeout if either board is still missing or hidden.
    return QTest::qWaitFor([&] {
        return host.board() && joiner.board() && host.board()->isVisible() &&
               joiner.board()->isVisible();
    });
}

// Both turn-start timers must have stopped, but only a's status is checked for the turn text.
bool WaitForTurnStart(Copy& a, Copy& b) {
    return QTest::qWaitFor([&] {
        return a.board() && b.board() && !a.controller()->turnStartTimer()->isActive() &&
               !b.controller()->turnStartTimer()->isActive() &&
               a.board()->status().startsWith(QStringLiteral("It's player"));
    });
}

bool Roll(Copy& copy, int face) {
    (void)QTest::qWaitFor([&] { return copy.board() && copy.board()->dieEnabled(); });
    auto* die = copy.boardChild("rollit");
    // dieShowsYourTurn refuses a roll on the opponent's turn even when the die widget is enabled.
    if (!die || !die->isEnabled() || !copy.board()->dieShowsYourTurn()) {
        qWarning("the die is not ours to roll");
        return false;
    }
    copy.dice.push_back(face);  // faces 1..4 are their own raw draws
    QTest::mouseClick(die, Qt::LeftButton);
    const auto over = [&] {
        return !copy.board() || !copy.board()->isVisible() || !copy.controller()->match().Rolling();
    };
    // A pause of 0 ms ends within a few rounds of events; waiting in steps would take longer.
    for (int round = 0; round < 10 && !over(); ++round) {
        QCoreApplication::processEvents();
    }
    return over() || QTest::qWaitFor(over);
}

bool WinNextMove(Copy& winner, Copy& loser) {
    const int player = winner.local();
    for (Copy* copy : {&winner, &loser}) {
        copy->edit([player](kestrabay::match::MatchState& state) {
            // The player's first four coins are stored and the fifth is carried from space 11, so
            // a roll of 1 and a click on Saseno ends the match; both copies get the same edit so
            // their states agree.
            for (int i = 0; i < 4; ++i) {
                state.coinStates[kestrabay::match::CoinSlot(player, i)] =
                    kestrabay::match::CoinState::Stored;
            }
            state.coinStates[kestrabay::match::CoinSlot(player, 4)] =
                kestrabay::match::CoinState::Carried;
            (player == 1 ? state.player1Space : state.player2Space) = 11;
        });
    }
    return Roll(winner, 1) && ClickSpace(winner, kestrabay::match::kSaseno);
}

bool ClickSpace(Copy& copy, int space) {
    // Spaces are found by object name, so space 7 is "L7"; the click lands at (2,2) inside that
    // area.
    const QString name = QStringLiteral("L%1").arg(space);
    if (!QTest::qWaitFor([&] {
            auto* area = copy.boardChild(name);
            return area && area->isEnabled();
        })) {
        qWarning("space %d is not offered", space);
        return false;
    }
    QTest::mouseClick(copy.boardChild(name), Qt::LeftButton, {}, QPoint(2, 2));
    return true;
}

bool InStep(const Copy& a, const Copy& b) {
    if (!a.board() || !b.board()) {
        return false;
    }
    const auto& sa = a.state();
    const auto& sb = b.state();
    if (sa.player1Space != sb.player1Space || sa.player2Space != sb.player2Space ||
        sa.pirateSpace != sb.pirateSpace || sa.currentPlayer != sb.currentPlayer ||
        sa.coinStates != sb.coinStates) {
        return false;
    }
    // Beyond the state fields, both boards must also place the three tokens at the same geometry.
    for (const char* token : {"player1", "player2", "pirate"}) {
        if (a.boardChild(token)->geometry() != b.boardChild(token)->geometry()) {
            return false;
        }
    }
    return true;
}

}  // namespace play
