#include "seat/byte_channel.h"

#include <QPointer>
#include <QTimer>

namespace kestrabay::seat {

ByteChannel::ByteChannel(Deliver deliver, QObject* parent)
    : QObject(parent), deliver_(std::move(deliver)) {}

void ByteChannel::write(std::string_view bytes) {
    queued_.append(bytes);
    if (!posted_) {
        posted_ = true;
        QTimer::singleShot(0, this, [this, generation = generation_] {
            if (generation == generation_) {
                flush();
            }
        });
    }
}

void ByteChannel::setJudge(link::NextJudge judge) {
    judge_ = judge;
    framer_.SetJudge(std::move(judge));
}

void ByteChannel::clear() {
    ++generation_;
    posted_ = false;
    queued_.clear();
    framer_ = link::Framer{judge_};
}

void ByteChannel::flush() {
    posted_ = false;
    const std::string bytes = std::move(queued_);
    queued_.clear();
    QPointer<ByteChannel> self = this;
    const unsigned generation = generation_;
    // In slices no larger than the framer takes at once, as a socket's reads are; each frame
    // is handled before the next is cut, so the judge sees the match as it stands.
    for (std::size_t at = 0; at < bytes.size(); at += link::Framer::kCapacity) {
        framer_.Append(std::string_view(bytes).substr(at, link::Framer::kCapacity));
        while (std::optional<link::Frame> frame = framer_.Next()) {
            deliver_(*frame);
            // A handler may have ended the stream, or this channel with it.
            if (!self || generation != generation_) {
                return;
            }
        }
    }
}

}  // namespace kestrabay::seat
