#include "link/framer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "link/messages.h"
#include "match/roll.h"

namespace kestrabay::link {

namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::array<std::string_view, 6> kTags{kDataTag,  kDiceTag,    kBlockedTag,
                                                kLoserTag, kRematchTag, kTxtMsgTag};
constexpr std::size_t kDataStars = 16;
constexpr std::size_t kStatusPiece = 5;
constexpr std::size_t kMaxDigits = 5;

std::string_view TagAt(std::string_view text, std::size_t pos) {
    for (std::string_view tag : kTags) {
        if (text.substr(pos).starts_with(tag)) {
            return tag;
        }
    }
    return {};
}

std::vector<std::size_t> TagStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t pos = text.find('<'); pos != kNone; pos = text.find('<', pos + 1)) {
        if (!TagAt(text, pos).empty()) {
            starts.push_back(pos);
        }
    }
    return starts;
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

std::size_t NthStar(std::string_view text, std::size_t n) {
    std::size_t pos = kNone;
    for (std::size_t i = 0; i < n; ++i) {
        pos = text.find('*', pos + 1);
        if (pos == kNone) {
            break;
        }
    }
    return pos;
}

bool HasFieldAfterStar(std::string_view message, std::size_t stars) {
    const std::size_t star = NthStar(message, stars);
    return star != kNone && star + 1 < message.size();
}

bool IsTurnStatus(std::string_view text, bool whole) {
    for (int player : {1, 2}) {
        const std::string status = match::NextTurnStatus(player);
        if (whole ? text == status : std::string_view(status).starts_with(text)) {
            return true;
        }
    }
    return false;
}

// A snapshot exactly as a move's end sends it. Only this may cut a chat line short: typed
// words rarely carry one by accident.
bool IsTurnData(std::string_view message) {
    if (!HasFieldAfterStar(message, kDataStars)) {
        return false;
    }
    const std::optional<match::Snapshot> snapshot = ParseData(message);
    return snapshot && snapshot->status == match::NextTurnStatus(snapshot->currentPlayer);
}

// The beginning of a snapshot whose rest has not come yet.
bool CouldBecomeTurnData(std::string_view message) {
    const std::vector<std::string_view> pieces = SplitFields(message);
    if (pieces.front() != kDataTag || pieces.size() > kDataStars + 1) {
        return false;
    }
    const std::size_t last = pieces.size() - 1;
    for (std::size_t i = 1; i < pieces.size() && i < kDataStars; ++i) {
        const std::string_view piece = pieces[i];
        if (i == kStatusPiece) {
            if (!IsTurnStatus(piece, i < last)) {
                return false;
            }
        } else if (i == last) {
            if (piece.size() > kMaxDigits || !std::all_of(piece.begin(), piece.end(), [](char c) {
                    return c >= '0' && c <= '9';
                })) {
                return false;
            }
        } else if (!IsValidDataNumber(i, piece)) {
            return false;
        }
    }
    return true;
}

bool IsWellFormed(std::string_view tag, std::string_view message) {
    if (tag == kDataTag) {
        return IsTurnData(message);
    }
    if (tag == kDiceTag) {
        return message.size() == kDiceTag.size() + 2 && message[kDiceTag.size()] == '*' &&
               message.back() >= '1' && message.back() <= '4';
    }
    if (tag == kTxtMsgTag) {
        return message.size() > tag.size() && message[tag.size()] == '*';
    }
    return message == tag;
}

// Whether a chat line starts here, known by the exact opening every sender writes. Typing that
// opening by hand is far less likely than two lines arriving in one read.
bool IsChatStart(std::string_view text, std::size_t pos) {
    // "<TXTMSG>*<Player" then the digit, then "> ".
    constexpr std::string_view kOpening = "<TXTMSG>*<Player";
    const std::string_view rest = text.substr(pos);
    return rest.size() >= kOpening.size() + 3 && rest.starts_with(kOpening) &&
           (rest[kOpening.size()] == '1' || rest[kOpening.size()] == '2') &&
           rest.substr(kOpening.size() + 1, 2) == "> ";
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

// What the text from a position on can still turn out to be, for a chat line before it:
// well-formed messages that end in a turn snapshot (Complete), or could once the rest of the
// snapshot arrives (Pending), or neither.
enum class Outlook { None, Pending, Complete };

struct Cut {
    std::size_t end = 0;  // one past the message
    bool held = false;    // cannot be whole yet
    Outlook outlook = Outlook::None;
};

// Cuts the messages starting at each tag start. Worked from the back, so that a chat line
// knows where the earliest real snapshot after it begins.
std::vector<Cut> CutMessages(std::string_view text, const std::vector<std::size_t>& starts,
                             std::size_t fragment) {
    const std::size_t size = text.size();
    Outlook fragmentOutlook = Outlook::None;
    if (fragment != kNone) {
        const std::string_view tail = text.substr(fragment);
        // The winning move sends "<LOSER!>" and its snapshot together.
        if (kDataTag.starts_with(tail) || kLoserTag.starts_with(tail)) {
            fragmentOutlook = Outlook::Pending;
        }
    }
    std::vector<Cut> cuts(starts.size());
    const auto outlookAt = [&](std::size_t pos) {
        if (pos == fragment) {
            return fragmentOutlook;
        }
        const auto it = std::lower_bound(starts.begin(), starts.end(), pos);
        return cuts[static_cast<std::size_t>(it - starts.begin())].outlook;
    };
    // The earliest position after the current one from which a snapshot can follow.
    std::size_t lead = fragmentOutlook == Outlook::None ? kNone : fragment;
    Outlook leadOutlook = fragmentOutlook;
    // The nearest chat line after the current position.
    std::size_t nextChat = kNone;
    for (std::size_t i = starts.size(); i-- > 0;) {
        const std::size_t from = starts[i];
        const bool tagFollows = i + 1 < starts.size();
        const std::size_t limit = tagFollows ? starts[i + 1] : fragment != kNone ? fragment : size;
        const std::string_view tag = TagAt(text, from);
        Cut& cut = cuts[i];
        cut.end = limit;
        if (tag == kTxtMsgTag) {
            const std::size_t bound = leadOutlook == Outlook::Complete ? lead : size;
            if (nextChat != kNone && nextChat < bound) {
                cut.end = nextChat;
            } else if (leadOutlook == Outlook::Complete) {
                cut.end = lead;
            } else {
                cut.end = size;
                const std::string_view line = text.substr(from);
                cut.held = leadOutlook == Outlook::Pending || line.find('*') == kNone ||
                           EndsMidCharacter(line);
            }
        } else if (tag == kDiceTag) {
            cut.held = !tagFollows && !HasFieldAfterStar(text.substr(from, limit - from), 1);
        } else if (tag == kDataTag) {
            cut.held =
                !tagFollows && !HasFieldAfterStar(text.substr(from, limit - from), kDataStars);
        }

        const std::string_view message = text.substr(from, cut.end - from);
        if (cut.held) {
            if (tag == kDataTag) {
                cut.outlook = CouldBecomeTurnData(message) ? Outlook::Pending : Outlook::None;
            } else if (tag == kTxtMsgTag && leadOutlook == Outlook::Pending &&
                       IsWellFormed(tag, message)) {
                cut.outlook = Outlook::Pending;
            }
        } else if (cut.end == size) {
            cut.outlook = IsTurnData(message)    ? Outlook::Complete
                          : message == kLoserTag ? Outlook::Pending
                                                 : Outlook::None;
        } else if (IsWellFormed(tag, message)) {
            cut.outlook = outlookAt(cut.end);
        }
        if (cut.outlook != Outlook::None) {
            lead = from;
            leadOutlook = cut.outlook;
        }
        if (tag == kTxtMsgTag && IsChatStart(text, from)) {
            nextChat = from;
        }
    }
    return cuts;
}

}  // namespace

std::vector<std::string> Framer::Feed(std::string_view bytes) {
    held_.append(bytes);
    std::vector<std::string> messages;
    const std::vector<std::size_t> starts = TagStarts(held_);
    const std::size_t fragment = FragmentStart(held_);
    std::size_t pos = starts.empty() ? (fragment == kNone ? held_.size() : fragment) : starts[0];
    if (!starts.empty()) {
        const std::vector<Cut> cuts = CutMessages(held_, starts, fragment);
        std::size_t i = 0;
        while (!cuts[i].held) {
            if (cuts[i].end - pos <= kCapacity) {
                messages.push_back(held_.substr(pos, cuts[i].end - pos));
            }
            pos = cuts[i].end;
            if (pos == held_.size() || pos == fragment) {
                break;
            }
            i = static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), pos) -
                                         starts.begin());
        }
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
