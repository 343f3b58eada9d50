// Cuts the received byte stream back into the messages that were sent. TCP keeps no message
// boundaries, so two messages can come in one read and one message in many.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kestrabay::link {

// Whether a complete message, as the framer cut it, may come next from the peer. A "<DATA>" is
// handed over up to and including its sixteenth asterisk (the sender's time is not part of it),
// a "<TXTMSG>" as its opening "<TXTMSG>*<PlayerN> " only. A judge that follows the match is also
// told every message the framer cuts, in stream order, before it is asked about a later one: the
// whole message, or for a chat line its opening.
class NextJudge {
public:
    using Test = std::function<bool(std::string_view message)>;
    using Observe = std::function<void(std::string_view message)>;

    NextJudge() = default;
    // A judge that looks at the message alone.
    template <typename F>
    requires std::is_invocable_r_v<bool, F&, std::string_view> NextJudge(F test)
        : test_(std::move(test)) {}
    NextJudge(Test test, Observe cut) : test_(std::move(test)), cut_(std::move(cut)) {}

    explicit operator bool() const { return static_cast<bool>(test_); }
    bool operator()(std::string_view message) const { return test_(message); }
    void Cut(std::string_view message) const {
        if (cut_) {
            cut_(message);
        }
    }

private:
    Test test_;
    Observe cut_;
};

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

    // Bytes kept back for the next read.
    std::size_t HeldBytes() const { return buffer_.size(); }

    // Recognises one message from its first byte, '<', on.
    class Shape {
    public:
        enum class Verdict { NeedMore, Complete, Impossible };
        Verdict Step(char c);
        // The tag has been read and it is "<TXTMSG>".
        bool IsChat() const { return tag_ == kChat; }

    private:
        static constexpr int kUnknown = -1;
        static constexpr int kChat = 5;
        std::size_t length_ = 0;
        unsigned candidates_ = 0x3F;  // tags still possible, one bit each
        int tag_ = kUnknown;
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
    char At(std::size_t offset) const { return buffer_[offset - base_]; }
    std::size_t End() const { return base_ + buffer_.size(); }
    std::size_t Find(char c, std::size_t from, std::size_t to) const;

    NextJudge judge_;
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
