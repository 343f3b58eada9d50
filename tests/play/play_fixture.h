// Two copies of the game in one process, joined over loopback TCP, driven through their widgets.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "match/board.h"
#include "ui/board_controller.h"
#include "ui/board_window.h"
#include "ui/connection_window.h"
#include "ui/game_over_windows.h"
#include "ui/session.h"

namespace play {

using kestrabay::ui::BoardWindow;
using kestrabay::ui::BoxContent;
using kestrabay::ui::Session;

// One copy with a die the test chooses, boxes that are recorded instead of shown, and a record
// of everything it sent.
struct Copy {
    std::deque<int> dice;           // raw draws 1..8 still to come
    std::vector<BoxContent> boxes;  // every box shown, in order
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QStringList sent;
    std::unique_ptr<Session> session;
    bool exitRequested = false;

    std::function<void()> duringBox;  // runs while a box is up, as the peer may act then
    bool realBoxes = false;           // show real modal boxes instead of recording only

    explicit Copy(int rollPauseMs = 0, bool realBoxes = false,
                  const std::function<void(kestrabay::ui::SessionOptions&)>& tune = {});
    BoardWindow* board() const { return session->board(); }
    kestrabay::ui::BoardController* controller() const { return session->controller(); }
    const kestrabay::match::MatchState& state() const { return controller()->match().State(); }
    kestrabay::match::CoinMarks marks() const { return controller()->match().Marks(); }
    // Changes the match as a set-up for what the test plays next.
    void edit(const std::function<void(kestrabay::match::MatchState&)>& change) const;
    template <typename T = QWidget>
    T* boardChild(const QString& name) const {
        return board() ? board()->findChild<T*>(name) : nullptr;
    }
    int local() const { return controller()->match().LocalPlayer(); }
};

// The only names a test may look up: loopback ones. Anything else is unknown, and never asked.
std::optional<QHostAddress> LoopbackLookup(const QString& host);

// A free loopback port for a host to listen on.
quint16 FreePort();

// Listen on the host, connect the joiner, wait until both boards are up.
bool Connect(Copy& host, Copy& joiner);

// Waits until the turn start has given out the first turn on both boards.
bool WaitForTurnStart(Copy& a, Copy& b);

// Rolls the given face (1, 2, 3 or 4 for the skull) by clicking the die, and waits for the
// pause to end (or the board to go).
bool Roll(Copy& copy, int face);

// The winner, whose turn it is, carries its fifth coin home; both copies agree it had four
// stored and one carried.
bool WinNextMove(Copy& winner, Copy& loser);

// Clicks an offered space once it is offered.
bool ClickSpace(Copy& copy, int space);

// Both copies hold the same positions, turn and coins and draw the tokens alike.
bool InStep(const Copy& a, const Copy& b);

}  // namespace play
