// One direction of an in-process connection: bytes written now arrive after the writer's handler
// has returned, as they would from a socket, and pass the same framer a peer's bytes pass.
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <string_view>

#include "link/framer.h"

namespace kestrabay::seat {

class ByteChannel : public QObject {
    Q_OBJECT
public:
    using Deliver = std::function<void(const link::Frame& frame)>;

    ByteChannel(Deliver deliver, QObject* parent = nullptr);

    void write(std::string_view bytes);
    void setJudge(link::NextJudge judge);
    // Drops whatever is under way and starts a fresh stream.
    void clear();
    // Bytes written and not yet handed on, the framer's held ones included.
    std::size_t inFlight() const { return queued_.size() + framer_.HeldBytes(); }

private:
    void flush();

    Deliver deliver_;
    link::NextJudge judge_;
    link::Framer framer_;
    std::string queued_;
    bool posted_ = false;
    unsigned generation_ = 0;  // counts clears, so a delivery stops when its stream has gone
};

}  // namespace kestrabay::seat
