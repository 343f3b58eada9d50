// Cuts the received byte stream back into the messages that were sent. TCP keeps no message
// boundaries, so two messages can come in one read and one message in many.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "link/messages.h"

namespace kestrabay::link {

// Whether a complete message, as the framer cut it, may come next from the peer. A "<DATA>" is
// handed over up to and including its sixteenth asterisk (the sender's time is not part of it),
// a "<TXTMSG>" as its opening "<TXTMSG>*<PlayerN> " only. The framer asks only while it holds
// no frame back: whoever pulls the frames one by one (Next) and applies each before pulling the
// next is asked with every earlier message already applied.
using NextJudge = std::function<bool(std::string_view message)>;

enum class FrameKind {
    Message,   // a whole message other than a chat line
    ChatLine,  // the beginning of a chat line, from its tag on
    ChatMore,  // further bytes of the chat line last begun
};

struct Frame {
    FrameKind kind = FrameKind::Message;
    std::string bytes;

    friend bool operator==(const Frame&, const Frame&) = default;
};

// Every message but a chat line has a fixed shape, so it ends where its shape ends: a bare tag,
// "<DICE>*" and one digit, "<DATA>" at its sixteenth asterisk. Whatever lies between messages
// (the sender's time after "<DATA>", noise) is skipped up to the next tag. A chat line has no
// end mark and its words may hold anything, tag text included: it runs until a tag that begins
// a complete message the judge accepts, and no further than a fair peer can type. Its bytes are
// handed on as soon as they cannot belong to a next message, so the line shows at once and grows
// in place; a multi-byte character is never cut between two pieces.
//
// The cut never depends on how the stream was split into reads, and each byte is looked at a
// bounded number of times. Only the start of a message still taking shape is held: a few hundred
// bytes at most.
class Framer {
public:
    // The largest read the owner hands over at once.
    static constexpr std::size_t kCapacity = 64 * 1024;
    // A chat line's tag, asterisk and "<PlayerN> ", then 150 typed characters of at most four
    // bytes each. Anything longer was not typed into the chat input.
    static constexpr std::size_t kMaxChatBytes = 8 + 1 + 10 + 150 * 4;
    // The status text of a "<DATA>" is one short sentence.
    static constexpr std::size_t kMaxStatusBytes = 128;

    // Without a judge every well-formed message ends a chat line (IsWellFormedMessage).
    explicit Framer(NextJudge isLegalNext = {});

    // Replaces the judge, for instance with the rules of the match under way.
    void SetJudge(NextJudge isLegalNext);

    // One socket read. Returns what it completes, in order.
    std::vector<Frame> Feed(std::string_view bytes);

    // The same in two steps, for a reader that acts on each frame before the next is cut: the
    // bytes of a read, then the frames one at a time until there is none.
    void Append(std::string_view bytes);
    std::optional<Frame> Next();

    // Bytes kept back for the next read.
    std::size_t HeldBytes() const { return buffer_.size(); }

    // Recognises one message from its first byte, '<', on.
    class Shape {
    public:
        enum class Verdict { NeedMore, Complete, Impossible };
        Verdict Step(char c);
        // The tag has been read and it is "<TXTMSG>".
        bool IsChat() const { return kind_ == MessageKind::TxtMsg; }

    private:
        std::size_t length_ = 0;
        unsigned candidates_ = (1U << std::size(kTagTable)) - 1;  // kTagTable rows still possible
        MessageKind kind_ = MessageKind::Unknown;
        std::size_t afterTag_ = 0;  // bytes read since the tag
        int stars_ = 0;             // "<DATA>": asterisks read
        std::size_t field_ = 0;     // "<DATA>": bytes of the current field
    };

private:
    enum class Mode { Between, Chat };

    bool StepBetween(std::vector<Frame>& out);
    bool StepChat(std::vector<Frame>& out);
    void Deliver(std::size_t upTo, bool lineEnds, std::vector<Frame>& out);
    void Emit(std::size_t from, std::size_t to, std::vector<Frame>& out);
    void EndChat(std::size_t at, std::vector<Frame>& out);
    void Trim();
    char At(std::size_t offset) const { return buffer_[offset - base_]; }
    std::size_t End() const { return base_ + buffer_.size(); }
    std::size_t Find(char c, std::size_t from, std::size_t to) const;

    NextJudge judge_;
    std::deque<Frame> ready_;  // cut, not yet pulled
    // Offsets below count bytes from the start of the stream; buffer_ holds those from base_ on.
    std::string buffer_;
    std::size_t base_ = 0;
    std::size_t scan_ = 0;  // the next byte to look at for a '<'
    Mode mode_ = Mode::Between;

    // Between messages: a message taking shape at start_.
    bool matching_ = false;
    std::size_t start_ = 0;
    std::size_t next_ = 0;
    Shape shape_;

    // In a chat line.
    std::size_t chatBegin_ = 0;
    std::size_t delivered_ = 0;  // handed on up to here
    bool openingKnown_ = false;  // whether the line has its "<PlayerN> " is settled
    bool lineShown_ = false;
    std::size_t openingNext_ = 0;
    Shape opening_;
    bool candidate_ = false;  // a tag in the line that may begin the next message
    std::size_t candidateStart_ = 0;
    std::size_t candidateNext_ = 0;
    Shape candidateShape_;
};

// The whole messages of a run of frames: each chat line joined with its continuations.
std::vector<std::string> JoinFrames(const std::vector<Frame>& frames);

}  // namespace kestrabay::link
