/*
 * Cuts a byte stream into frames with two state machines. StepBetween looks for a '<' and feeds
 * bytes to a Shape until the message is complete or cannot be one. Once a "<TXTMSG>" tag is read,
 * StepChat hands the chat line on in pieces and tests each later '<' as a possible next message.
 * Next runs whichever step mode_ selects until a frame is ready or the read is used up, then Trim
 * drops the bytes no pending state still needs. Positions are absolute stream offsets, and buffer_
 * holds only the bytes from base_ on, so At, Find and every substr subtract base_.
 */
#include "link/framer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "link/messages.h"

namespace kestrabay::link {

namespace {

constexpr int kDataStars = 16;
constexpr std::size_t kMaxNumberBytes = 5;
// After "<TXTMSG>": the asterisk and "<Player", then the digit and "> ".
constexpr std::string_view kChatOpening = "*<Player";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// How many bytes at the end of `text` begin a UTF-8 character that the next read may finish.
std::size_t UnfinishedCharacter(std::string_view text) {
    // Counts trailing continuation bytes (10xxxxxx), at most three. A tail that is empty or made
    // only of continuations has no lead byte to judge, so nothing is held back.
    std::size_t continuation = 0;
    while (continuation < 3 && continuation < text.size() &&
           (static_cast<unsigned char>(text[text.size() - 1 - continuation]) & 0xC0) == 0x80) {
        ++continuation;
    }
    if (continuation == text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[text.size() - 1 - continuation]);
    // The lead byte gives the full length of its character. Bytes from 0xF8 up are treated like
    // ASCII, as one byte, so nothing is held back for them.
    const std::size_t length = lead >= 0xF8   ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
    // A tail of 0xE2 0x82 has one continuation and a three-byte lead; 3 > 2, so both bytes wait
    // for the next read. A finished 0xC3 0xA9 gives 2, which is not above 2, so it returns 0.
    return length > continuation + 1 ? continuation + 1 : 0;
}

}  // namespace

Framer::Shape::Verdict Framer::Shape::Step(char c) {
    const std::size_t at = length_++;
    // Until the tag is whole, candidates_ keeps a bit for each kTagTable row whose tag agrees with
    // every byte read so far. A byte that leaves no row gives Impossible, and a bare tag is
    // Complete as soon as its last byte matches.
    if (kind_ == MessageKind::Unknown) {
        unsigned still = 0;
        bool bare = false;
        for (std::size_t i = 0; i < std::size(kTagTable); ++i) {
            const unsigned bit = 1U << i;
            const std::string_view tag = kTagTable[i].tag;
            if ((candidates_ & bit) && at < tag.size() && tag[at] == c) {
                still |= bit;
                if (tag.size() == at + 1) {
                    kind_ = kTagTable[i].kind;
                    bare = kTagTable[i].bare;
                }
            }
        }
        candidates_ = still;
        if (still == 0) {
            return Verdict::Impossible;
        }
        return bare ? Verdict::Complete : Verdict::NeedMore;
    }

    const std::size_t k = afterTag_++;
    if (kind_ == MessageKind::Dice) {
        if (k == 0) {
            return c == '*' ? Verdict::NeedMore : Verdict::Impossible;
        }
        return IsDigit(c) ? Verdict::Complete : Verdict::Impossible;
    }
    // "<TXTMSG>*<Player2> " is Complete at its space; the typed words that follow are left to
    // StepChat.
    if (kind_ == MessageKind::TxtMsg) {
        if (k < kChatOpening.size()) {
            return c == kChatOpening[k] ? Verdict::NeedMore : Verdict::Impossible;
        }
        if (k == kChatOpening.size()) {
            return IsDigit(c) ? Verdict::NeedMore : Verdict::Impossible;
        }
        if (k == kChatOpening.size() + 1) {
            return c == '>' ? Verdict::NeedMore : Verdict::Impossible;
        }
        return c == ' ' ? Verdict::Complete : Verdict::Impossible;
    }
    // "<DATA>": sixteen fields, each opened by an asterisk; field 5 is the status text, every
    // other one up to 15 a plain number.
    if (c == '*') {
        // stars_ still counts the field this asterisk closes. An empty field is refused, except
        // the status field 5, so "*12**" fails at its third asterisk.
        if (stars_ > 0 && stars_ != 5 && field_ == 0) {
            return Verdict::Impossible;
        }
        ++stars_;
        field_ = 0;
        return stars_ == kDataStars ? Verdict::Complete : Verdict::NeedMore;
    }
    // A byte before the first asterisk, or a '<' anywhere, means the bytes are not a "<DATA>".
    if (stars_ == 0 || c == '<') {
        return Verdict::Impossible;
    }
    ++field_;
    if (stars_ == 5) {
        return field_ <= kMaxStatusBytes ? Verdict::NeedMore : Verdict::Impossible;
    }
    return IsDigit(c) && field_ <= kMaxNumberBytes ? Verdict::NeedMore : Verdict::Impossible;
}

Framer::Framer(NextJudge isLegalNext) {
    SetJudge(std::move(isLegalNext));
}

void Framer::SetJudge(NextJudge isLegalNext) {
    // An empty function object is replaced here, so judge_ can always be called.
    judge_ = isLegalNext ? std::move(isLegalNext)
                         : NextJudge([](std::string_view m) { return IsWellFormedMessage(m); });
}

std::size_t Framer::Find(char c, std::size_t from, std::size_t to) const {
    // The view is cut at `to` and searched from `from`, both turned into buffer indexes. A miss
    // returns `to`, so callers can compare the result with their own limit.
    const std::size_t found = std::string_view(buffer_).substr(0, to - base_).find(c, from - base_);
    return found == std::string_view::npos ? to : base_ + found;
}

std::vector<Frame> Framer::Feed(std::string_view bytes) {
    Append(bytes);
    std::vector<Frame> out;
    while (std::optional<Frame> frame = Next()) {
        out.push_back(std::move(*frame));
    }
    return out;
}

void Framer::Append(std::string_view bytes) {
    buffer_.append(bytes);
}

std::optional<Frame> Framer::Next() {
    // One frame at a time, so that the judge is asked about the next one only once the reader
    // has applied this one.
    while (ready_.empty()) {
        std::vector<Frame> out;
        // A step returns true to be called again, or false once it needs bytes that have not
        // arrived.
        const bool goOn = mode_ == Mode::Between ? StepBetween(out) : StepChat(out);
        for (Frame& frame : out) {
            ready_.push_back(std::move(frame));
        }
        if (!goOn) {
            // Everything read has been looked at: drop what is done with, once per read rather
            // than once per frame.
            Trim();
            break;
        }
    }
    if (ready_.empty()) {
        return std::nullopt;
    }
    Frame frame = std::move(ready_.front());
    ready_.pop_front();
    return frame;
}

void Framer::Trim() {
    // Drop what is handed on or skipped; keep what may still take part in a message, and what
    // has not been looked at yet.
    std::size_t keepFrom = std::min(scan_, End());
    if (mode_ == Mode::Chat) {
        // Nothing below delivered_ is read again. chatBegin_ is reread only while the line is not
        // yet shown, and until then delivered_ still equals it.
        keepFrom = delivered_;
    } else if (matching_) {
        // A message still taking shape keeps its '<' so that Emit can copy it whole.
        keepFrom = start_;
    }
    buffer_.erase(0, keepFrom - base_);
    base_ = keepFrom;
}

// Returns false when the bytes run out.
bool Framer::StepBetween(std::vector<Frame>& out) {
    if (!matching_) {
        const std::size_t tag = Find('<', scan_, End());
        scan_ = tag;
        if (tag == End()) {
            return false;
        }
        matching_ = true;
        start_ = tag;
        next_ = tag;
        shape_ = Shape{};
    }
    while (next_ < End()) {
        const Shape::Verdict verdict = shape_.Step(At(next_++));
        // The search starts again one byte past the failed '<', so a '<' inside the failed attempt
        // can still begin a message.
        if (verdict == Shape::Verdict::Impossible) {
            matching_ = false;
            scan_ = start_ + 1;
            return true;
        }
        // opening_ copies this Shape, so StepChat goes on checking the "<PlayerN> " opening from
        // next_. The search for a tag that ends the line starts just past the line's own '<'.
        if (shape_.IsChat()) {
            matching_ = false;
            mode_ = Mode::Chat;
            chatBegin_ = start_;
            delivered_ = start_;
            openingKnown_ = false;
            lineShown_ = false;
            opening_ = shape_;
            openingNext_ = next_;
            candidate_ = false;
            scan_ = start_ + 1;
            return true;
        }
        if (verdict == Shape::Verdict::Complete) {
            matching_ = false;
            Emit(start_, next_, out);
            // Bytes after the message, such as the sender's time after "<DATA>", are then skipped
            // as noise.
            scan_ = next_;
            return true;
        }
    }
    // matching_ stays set, so the next read continues the same Shape from next_.
    return false;
}

// Returns false when the bytes run out.
bool Framer::StepChat(std::vector<Frame>& out) {
    // The opening counts as settled once it is Complete or Impossible; either way, pieces of the
    // line may then be handed on.
    while (!openingKnown_ && openingNext_ < End()) {
        openingKnown_ = opening_.Step(At(openingNext_++)) != Shape::Verdict::NeedMore;
    }
    // kMaxChatBytes is 619, so a line that begins at offset 1000 ends no later than offset 1619.
    const std::size_t bound = chatBegin_ + kMaxChatBytes;
    for (;;) {
        if (candidate_) {
            while (candidateNext_ < End()) {
                const Shape::Verdict verdict = candidateShape_.Step(At(candidateNext_++));
                if (verdict == Shape::Verdict::NeedMore) {
                    continue;
                }
                // The line stops just before this tag. EndChat leaves the tag in place for
                // StepBetween to read again as a message.
                if (verdict == Shape::Verdict::Complete &&
                    judge_(std::string_view(buffer_).substr(candidateStart_ - base_,
                                                            candidateNext_ - candidateStart_))) {
                    EndChat(candidateStart_, out);
                    return true;
                }
                // Only words: the line goes on.
                candidate_ = false;
                scan_ = candidateStart_ + 1;
                break;
            }
            // The candidate still needs bytes. Everything before its '<' belongs to the line and
            // is handed on; the rest waits for the next read.
            if (candidate_) {
                Deliver(candidateStart_, false, out);
                return false;
            }
        }
        if (scan_ >= bound) {
            EndChat(bound, out);
            return true;
        }
        const std::size_t limit = std::min(End(), bound);
        const std::size_t tag = Find('<', scan_, limit);
        if (tag < limit) {
            candidate_ = true;
            candidateStart_ = tag;
            candidateNext_ = tag;
            candidateShape_ = Shape{};
            continue;
        }
        // No '<' was found before the limit. If the limit is the bound, the line is cut there;
        // otherwise the read is used up and the bytes so far are handed on.
        scan_ = limit;
        if (limit == bound) {
            EndChat(bound, out);
            return true;
        }
        Deliver(limit, false, out);
        return false;
    }
}

void Framer::Emit(std::size_t from, std::size_t to, std::vector<Frame>& out) {
    out.push_back({FrameKind::Message, buffer_.substr(from - base_, to - from)});
}

void Framer::Deliver(std::size_t upTo, bool lineEnds, std::vector<Frame>& out) {
    // Pieces wait until the opening is settled; the end of a line is handed on regardless.
    if (!lineEnds && !openingKnown_) {
        return;
    }
    std::size_t until = upTo;
    // Only a piece that reaches the end of the read holds back an unfinished character.
    if (!lineEnds && upTo == End()) {
        until -= UnfinishedCharacter(
            std::string_view(buffer_).substr(delivered_ - base_, upTo - delivered_));
    }
    // The first piece is a ChatLine from the tag on. Later pieces are ChatMore with only the bytes
    // past delivered_, and an empty one is not sent.
    if (!lineShown_) {
        lineShown_ = true;
        out.push_back(
            {FrameKind::ChatLine, buffer_.substr(chatBegin_ - base_, until - chatBegin_)});
    } else if (until > delivered_) {
        out.push_back(
            {FrameKind::ChatMore, buffer_.substr(delivered_ - base_, until - delivered_)});
    }
    delivered_ = until;
}

void Framer::EndChat(std::size_t at, std::vector<Frame>& out) {
    Deliver(at, true, out);
    mode_ = Mode::Between;
    candidate_ = false;
    matching_ = false;
    // Setting scan_ to the cut point makes StepBetween read the tag that ended the line, or the
    // bytes past the bound, as between messages.
    scan_ = at;
}

std::vector<std::string> JoinFrames(const std::vector<Frame>& frames) {
    std::vector<std::string> messages;
    bool inLine = false;
    for (const Frame& frame : frames) {
        // A ChatMore joins the message before it only while that message is a chat line. One with
        // no line open, as at the start of `frames`, is dropped.
        if (frame.kind == FrameKind::ChatMore) {
            if (inLine) {
                messages.back() += frame.bytes;
            }
            continue;
        }
        messages.push_back(frame.bytes);
        inLine = frame.kind == FrameKind::ChatLine;
    }
    return messages;
}

}  // namespace kestrabay::link
