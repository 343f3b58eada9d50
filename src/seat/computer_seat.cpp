/*
 * ComputerSeat joins a ComputerPlayer to the session through two ByteChannels. The session's sends
 * pass through toComputer_ into the player's receive or continueChat, and the player's sends pass
 * through toSession_ and come out as messageReceived or chatContinued. seated_ and sittings_ keep
 * anything from an earlier sitting from reaching the session.
 */
#include "seat/computer_seat.h"

#include <QPointer>
#include <QTimer>

namespace kestrabay::seat {

ComputerSeat::ComputerSeat(ComputerOptions options, QObject* parent)
    : Seat(parent), player_(new ComputerPlayer(std::move(options), this)) {
    toComputer_ = new ByteChannel(
        [this](const link::Frame& frame) {
            // A ChatMore frame carries more of a chat line; every other frame is a whole message.
            if (frame.kind == link::FrameKind::ChatMore) {
                player_->continueChat(frame.bytes);
            } else {
                player_->receive(frame.bytes);
            }
        },
        this);
    // A line the player types may hold tag text: only a message the computer's table allows
    // ends it.
    toComputer_->setJudge(
        [player = player_](std::string_view message) { return player->mayComeNext(message); });
    toSession_ = new ByteChannel(
        [this](const link::Frame& frame) {
            if (frame.kind == link::FrameKind::ChatMore) {
                emit chatContinued(frame.bytes);
            } else {
                emit messageReceived(frame.bytes);
            }
        },
        this);
    connect(player_, &ComputerPlayer::send, this, [this](const std::string& message) {
        // After a reset, anything the player still sends is dropped until it sits down again.
        if (seated_) {
            toSession_->write(message);
        }
    });
}

void ComputerSeat::sitDown(bool sessionBegins) {
    reset();
    seated_ = true;
    // Like a socket's, the outcome arrives after this returns.
    QTimer::singleShot(0, this, [this, sessionBegins, sitting = sittings_] {
        // A reset made before this runs raises sittings_, so the stale sitting is dropped.
        if (!seated_ || sitting != sittings_) {
            return;
        }
        // The player hosts exactly when the session does not begin, so only one side plays first.
        player_->begin(!sessionBegins);
        emit connected(sessionBegins);
    });
}

void ComputerSeat::send(const std::string& message) {
    if (seated_) {
        toComputer_->write(message);
    }
}

void ComputerSeat::reset() {
    // sittings_ is raised first, so a queued sitDown callback sees the change.
    ++sittings_;
    seated_ = false;
    player_->stop();
    toComputer_->clear();
    toSession_->clear();
}

}  // namespace kestrabay::seat
