// The computer as the opponent, in this process. Its messages and the session's travel as bytes
// through an in-process channel and the same framer a remote peer's bytes pass, so the computer
// obeys the rules any peer does and takes the same paths. No socket, no port.
#pragma once

#include <memory>

#include "seat/byte_channel.h"
#include "seat/computer_player.h"
#include "seat/seat.h"

namespace kestrabay::seat {

class ComputerSeat final : public Seat {
    Q_OBJECT
public:
    explicit ComputerSeat(ComputerOptions options, QObject* parent = nullptr);

    // The computer sits down; the match begins as a connection does. The copy that listened
    // plays first: here the one whose player begins.
    void sitDown(bool sessionBegins);

    ComputerPlayer* player() const { return player_; }
    // Bytes under way in either direction.
    std::size_t inFlight() const { return toComputer_->inFlight() + toSession_->inFlight(); }

    void send(const std::string& message) override;
    bool isConnected() const override { return seated_; }
    void setNextJudge(link::NextJudge judge) override { toSession_->setJudge(std::move(judge)); }
    void reset() override;

private:
    ComputerPlayer* player_;
    ByteChannel* toComputer_;
    ByteChannel* toSession_;
    bool seated_ = false;
    unsigned sittings_ = 0;  // counts resets, so a late sitting down of an old one is dropped
};

}  // namespace kestrabay::seat
