// The match against another copy when the connection drops: the board stays, the other copy is
// waited for with a countdown, and the match goes on when the two meet again.
#include <QTimer>

#include "ui/session.h"

namespace kestrabay::ui {

void Session::onPeerAway() {
    // After a game over nothing waits to be finished: the drop ends it as it always did.
    if (!table_ || table_->Over() || !board_ || !board_->isVisible()) {
        remote_->giveUp();
        return;
    }
    if (!awayClock_) {
        awayClock_ = new QTimer(this);
        awayClock_->setInterval(1000);
        connect(awayClock_, &QTimer::timeout, this, &Session::showAwayCountdown);
    }
    awayClock_->start();
    showAwayCountdown();
    if (remote_->isHost() && finding_) {
        // The friend finds this copy again as at the start: the router and the LAN are told.
        finding_->hostingStarted(remote_->listenPort());
    }
    attention_->call(board_, Sound::Raid);
}

void Session::showAwayCountdown() {
    if (!board_ || !remote_->isAway()) {
        if (awayClock_) {
            awayClock_->stop();
        }
        return;
    }
    const int seconds = (remote_->awayMsLeft() + 999) / 1000;
    board_->showAway(tr("Connection lost. Waiting for player %1 to come back: %2:%3")
                         .arg(table_ ? table_->Peer() : 2)
                         .arg(seconds / 60)
                         .arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

void Session::onPeerResumed() {
    if (awayClock_) {
        awayClock_->stop();
    }
    if (board_) {
        board_->hideAway();
    }
    if (finding_) {
        finding_->hostingEnded();
    }
}

void Session::giveUpMatch() {
    if (awayClock_) {
        awayClock_->stop();
    }
    recorder_.End(record::Result::Disconnected);
    returnToIdle();
}

}  // namespace kestrabay::ui
