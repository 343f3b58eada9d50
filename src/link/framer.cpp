#include "link/framer.h"

#include <algorithm>
#include <array>

#include "link/messages.h"

namespace kestrabay::link {

namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::array<std::string_view, 6> kTags{kDataTag,  kDiceTag,    kBlockedTag,
                                                kLoserTag, kRematchTag, kTxtMsgTag};
constexpr std::size_t kDataStars = 16;

std::string_view TagAt(std::string_view text, std::size_t pos) {
    for (std::string_view tag : kTags) {
        if (text.substr(pos).starts_with(tag)) {
            return tag;
        }
    }
    return {};
}

// The first tag at or after `from`, or kNone.
std::size_t NextTag(std::string_view text, std::size_t from) {
    for (std::size_t pos = text.find('<', from); pos != kNone; pos = text.find('<', pos + 1)) {
        if (!TagAt(text, pos).empty()) {
            return pos;
        }
    }
    return kNone;
}

// Where a tail such as "<DA" begins, which the next read may turn into a tag. No tag holds a
// second '<', so only the last one can start it.
std::size_t FragmentStart(std::string_view text) {
    const std::size_t pos = text.rfind('<');
    if (pos == kNone) {
        return kNone;
    }
    const std::string_view tail = text.substr(pos);
    for (std::string_view tag : kTags) {
        if (tail.size() < tag.size() && tag.starts_with(tail)) {
            return pos;
        }
    }
    return kNone;
}

bool HasFieldAfterStar(std::string_view message, std::size_t stars) {
    std::size_t star = kNone;
    for (std::size_t i = 0; i < stars; ++i) {
        star = message.find('*', star + 1);
        if (star == kNone) {
            return false;
        }
    }
    return star + 1 < message.size();
}

// The opening every chat line starts with: "<TXTMSG>*<Player", the writer's digit, "> ".
constexpr std::string_view kChatOpening = "<TXTMSG>*<Player";

char ChatWriter(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    if (rest.size() < kChatOpening.size() + 3 || !rest.starts_with(kChatOpening)) {
        return 0;
    }
    const char digit = rest[kChatOpening.size()];
    if ((digit != '1' && digit != '2') || rest.substr(kChatOpening.size() + 1, 2) != "> ") {
        return 0;
    }
    return digit;
}

// The next line of the same writer in the same read. Its words cannot end a line otherwise:
// they may hold any tag text, and nothing a writer types may act on the game. Only the full
// opening with the writer's own number counts, so no line can pass for the other player's.
std::size_t NextChatOfWriter(std::string_view text, std::size_t from, char writer) {
    if (writer == 0) {
        return kNone;
    }
    for (std::size_t pos = text.find(kChatOpening, from + 1); pos != kNone;
         pos = text.find(kChatOpening, pos + 1)) {
        if (ChatWriter(text, pos) == writer) {
            return pos;
        }
    }
    return kNone;
}

// A read can stop inside a multi-byte character of the typed words.
bool EndsMidCharacter(std::string_view text) {
    std::size_t continuation = 0;
    while (continuation < 3 && continuation < text.size() &&
           (static_cast<unsigned char>(text[text.size() - 1 - continuation]) & 0xC0) == 0x80) {
        ++continuation;
    }
    if (continuation == text.size()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[text.size() - 1 - continuation]);
    const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 1;
    return continuation + 1 < length;
}

}  // namespace

std::vector<std::string> Framer::Feed(std::string_view bytes) {
    held_.append(bytes);
    const std::string_view text = held_;
    const std::size_t fragment = FragmentStart(text);
    std::vector<std::string> messages;
    std::size_t pos = NextTag(text, 0);
    if (pos == kNone) {
        // Nothing here is a message; keep only what may still become a tag.
        pos = fragment == kNone ? text.size() : fragment;
    }
    while (pos < text.size() && pos != fragment) {
        const std::string_view tag = TagAt(text, pos);
        const std::size_t nextTag = NextTag(text, pos + 1);
        // Where this message stops at the latest: the next tag, or a tail that may become one.
        const std::size_t limit = nextTag != kNone    ? nextTag
                                  : fragment != kNone ? fragment
                                                      : text.size();
        std::size_t end = limit;
        bool held = false;
        if (tag == kTxtMsgTag) {
            // A chat line is everything that came with it.
            const std::size_t next = NextChatOfWriter(text, pos, ChatWriter(text, pos));
            end = next != kNone ? next : text.size();
            const std::string_view line = text.substr(pos, end - pos);
            held = next == kNone && (line.find('*') == kNone || EndsMidCharacter(line));
        } else if (tag == kDiceTag || tag == kDataTag) {
            // Complete once the last field has begun; cut short by a following tag, it goes
            // out as it is and the receiver ignores it.
            const std::size_t stars = tag == kDiceTag ? 1 : kDataStars;
            held = nextTag == kNone && !HasFieldAfterStar(text.substr(pos, limit - pos), stars);
        }
        if (held) {
            break;
        }
        if (end - pos <= kCapacity) {
            messages.emplace_back(text.substr(pos, end - pos));
        }
        pos = end;
    }
    held_.erase(0, pos);
    if (held_.size() > kCapacity) {
        held_.clear();
    }
    return messages;
}

std::vector<std::string> Framer::Expire() {
    std::vector<std::string> messages;
    if (!TagAt(held_, 0).empty()) {
        messages.push_back(std::move(held_));
    }
    held_.clear();
    return messages;
}

}  // namespace kestrabay::link
