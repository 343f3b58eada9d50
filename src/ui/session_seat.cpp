// The session's opponent: which seat it talks to, and the computer's dialog that seats it.
#include <QLineEdit>

#include "ui/remembered.h"
#include "ui/session.h"

namespace kestrabay::ui {

void Session::adoptSeat(seat::Seat* seat) {
    if (seat == seat_) {
        return;
    }
    if (seat_) {
        seat_->disconnect(this);
    }
    seat_ = seat;
    connect(seat_, &seat::Seat::connected, this, &Session::onConnected);
    connect(seat_, &seat::Seat::connectFailed, this, &Session::onConnectFailed);
    connect(seat_, &seat::Seat::connectionLost, this, &Session::onConnectionLost);
    connect(seat_, &seat::Seat::messageReceived, this, &Session::onMessage);
    connect(seat_, &seat::Seat::chatContinued, this, &Session::onChatContinued);
    // A received chat line ends only where a message this copy's table allows begins.
    seat_->setNextJudge(
        [this](std::string_view message) { return table_ && table_->MayComeNext(message); });
}

void Session::onComputerClicked() {
    if (!computerDialog_) {
        computerDialog_ = new ComputerDialog(connection_);
        connect(computerDialog_, &ComputerDialog::chosen, this, &Session::playComputer);
    }
    if (options_.settings) {
        computerDialog_->setLevel(ReadComputerLevel(*options_.settings));
    }
    // Modal to the connection window without a nested event loop.
    computerDialog_->open();
}

void Session::playComputer(ai::Level level, Beginner beginner) {
    if (options_.settings) {
        RememberComputerLevel(*options_.settings, level);
    }
    // A new match replaces the one kept.
    forgetKeptMatch();
    resume_.reset();
    // The die decides: one throw, the low half gives this side the first roll.
    const bool sessionBegins =
        beginner == Beginner::Me || (beginner == Beginner::Die && drawRaw() <= 4);
    sitComputerDown(level, options_.computer.paceMs, sessionBegins);
}

void Session::sitComputerDown(ai::Level level, int paceMs, bool sessionBegins) {
    // Whatever was under way with a remote copy ends here.
    recorder_.End(record::Result::GaveUp);
    seat_->reset();
    if (finding_) {
        finding_->hostingEnded();
    }
    seat::ComputerOptions computer = options_.computer;
    computer.level = level;
    computer.paceMs = paceMs;
    computer.turnStartMs = options_.timings.turnStartMs;
    if (computer_) {
        computer_->deleteLater();
    }
    computer_ = new seat::ComputerSeat(computer, this);
    adoptSeat(computer_);
    connection_->setControlsEnabled(false);
    computer_->sitDown(sessionBegins);
}

}  // namespace kestrabay::ui
