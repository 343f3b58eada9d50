// One finished match as a file: a header (when, which seat, against whom, how it ended) and
// every message both ways with its time, with the actions of this copy that made its own
// messages. Plain text, one entry a line, so that it reads in a text editor; docs/match-file.md
// describes it. Reading takes anything: a file may be cut short, damaged or made to harm, and is
// then refused with a kind and a line number, within bounded memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrabay::record {

inline constexpr std::string_view kMagic = "kestrabay-match";
inline constexpr int kFormatVersion = 1;
inline constexpr std::string_view kFileSuffix = ".kbmatch";

// What the reader takes at most. The recorder stays well below them.
inline constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxLineBytes = 4096;
inline constexpr std::size_t kMaxEntries = 20000;
// An entry's text and the opponent, as bytes: even with every byte escaped they fit in a line.
inline constexpr std::size_t kMaxTextBytes = kMaxLineBytes / 4 - 16;
inline constexpr std::size_t kMaxOpponentBytes = 60;

enum class Result { Won, Lost, GaveUp, Disconnected };

struct Header {
    std::string date;     // when the match began, UTC: 2026-12-13T16:44:55Z
    std::string program;  // the version that wrote it
    bool host = true;     // this copy listened: who sits where in a rematch depends on it
    int seat = 1;         // this copy's player in this match
    // The match followed another on the same connection, in which this copy played
    // `previousSeat`; 0: the connection's first match.
    int previousSeat = 0;
    bool computer = false;  // the opponent: the computer of level `opponent`, or
    std::string opponent;   // the remote copy's address
    Result result = Result::Disconnected;
    int turns = 0;                // rolls of either player
    std::int64_t durationMs = 0;  // to the last entry
    // The match was longer than the recorder keeps: what followed is missing.
    bool cut = false;

    friend bool operator==(const Header&, const Header&) = default;
};

struct Entry {
    enum class Kind {
        Action,    // this copy's own: "start", "roll RAW", "resolve", "click SPACE",
                   // "chat TYPED", "rematch"
        Sent,      // a whole message to the peer
        Received,  // a message from the peer, as the framer cut it
        ChatMore,  // more bytes of the peer's chat line
    };
    std::int64_t ms = 0;  // since the record began: the connection, or the previous match's end
    Kind kind = Kind::Action;
    std::string text;  // bytes, exactly

    friend bool operator==(const Entry&, const Entry&) = default;
};

struct MatchRecord {
    Header header;
    std::vector<Entry> entries;

    friend bool operator==(const MatchRecord&, const MatchRecord&) = default;
};

// Why a file is refused.
enum class ReadError {
    None,
    Unreadable,     // the file cannot be opened
    TooLarge,       // over kMaxFileBytes, a line over kMaxLineBytes or a text over
                    // kMaxTextBytes, or over kMaxEntries entries
    NotAMatchFile,  // the first line is not ours
    NewerVersion,   // written by a later program with a format this one does not know
    BadHeader,      // a header field missing or out of range
    BadEntry,       // an entry line that does not parse, or times that run backwards
    Truncated,      // the end mark is missing, or fewer entries than the header says
    DoesNotReplay,  // (the replay's) this copy's actions do not give the messages it sent
};

struct ReadOutcome {
    std::optional<MatchRecord> record;
    ReadError error = ReadError::None;
    int line = 0;            // where, 1-based; 0 for the file as a whole
    int firstEntryLine = 0;  // of a record read whole: the line of its first entry
};

std::string WriteMatch(const MatchRecord& record);
ReadOutcome ReadMatch(std::string_view bytes);
// The header alone, for a list of many files: stops at the blank line after it.
ReadOutcome ReadHeader(std::string_view bytes);

// Bytes as one line: backslash, control bytes, bytes that are no UTF-8 and a trailing blank are
// written \\ and \xHH; other UTF-8 stays as it is.
std::string Escape(std::string_view bytes);
std::optional<std::string> Unescape(std::string_view line);

std::string_view ResultName(Result result);
std::optional<Result> ResultNamed(std::string_view name);

}  // namespace kestrabay::record
