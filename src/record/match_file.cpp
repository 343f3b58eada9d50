/*
 * Converts a MatchRecord to and from a line-based text file. The file has a magic line with the
 * format version, "key value" header lines closed by a blank line, one "MS KIND TEXT" line per
 * entry, and an "end" line. Free text passes through Escape, which keeps valid UTF-8 and escapes
 * backslashes, control bytes and broken sequences; Unescape reverses it. The readers walk a
 * string_view through Lines without copying, bound every number and line length, and report the
 * first failure by kind and line number.
 */
#include "record/match_file.h"

#include <algorithm>
#include <charconv>

namespace kestrabay::record {
namespace {

constexpr std::string_view kEnd = "end";
constexpr std::int64_t kMaxMs = std::int64_t(1) << 40;  // some 35 years
constexpr std::size_t kMaxFieldBytes = 256;

// Both writers and readers search these tables, so the words here are exactly the ones the file
// uses.
constexpr struct {
    Result result;
    std::string_view name;
} kResultNames[] = {
    {Result::Won, "won"},
    {Result::Lost, "lost"},
    {Result::GaveUp, "gave-up"},
    {Result::Disconnected, "disconnected"},
};

constexpr struct {
    Entry::Kind kind;
    std::string_view name;
} kEntryNames[] = {
    {Entry::Kind::Action, "do"},
    {Entry::Kind::Sent, "out"},
    {Entry::Kind::Received, "in"},
    {Entry::Kind::ChatMore, "more"},
};

// The length of the UTF-8 character at `at`, or 0 when the bytes there begin none.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // The lead byte gives the length: C2–DF is two bytes, E0–EF three, F0–F4 four. C0, C1, F5 and
    // above are refused, and so is a continuation byte in lead position.
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length <= 1 || at + length > text.size()) {
        return length == 1 ? 1 : 0;
    }
    // Keeps the payload bits of the lead. For C3 A9, length 2 masks C3 with 1F to 03, then (03 <<
    // 6) | 29 = E9, which is at least 80, so "é" counts as 2.
    char32_t point = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (byte & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80 decoding to 0, code points beyond 10FFFF, and
    // UTF-16 surrogates.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

void AppendHex(std::string& out, unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // Always uppercase, so a newline byte becomes "\x0A"; HexDigit reads either case.
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, Number least, Number most) {
    Number value{};
    // Anything over 19 characters is refused before parsing. Bounds are inclusive and leading
    // zeros pass: "007" with least 0 gives 7.
    if (text.empty() || text.size() > 19) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

// Splits off the lines one at a time, without copying.
class Lines {
public:
    explicit Lines(std::string_view bytes) : rest_(bytes) {}

    // The next line without its end; nothing at the end of the bytes. `tooLong` when a line
    // runs over the limit.
    std::optional<std::string_view> Next(bool& tooLong) {
        tooLong = false;
        if (rest_.empty()) {
            return std::nullopt;
        }
        // Counting from 1, this is the number of the line just returned, which is what Fail
        // reports.
        ++number_;
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        // A final line without '\n' is still returned; after it, or after a trailing '\n', the
        // next call gives nothing. Lines ending in "\r\n" read the same as "\n".
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        tooLong = line.size() > kMaxLineBytes;
        return line;
    }
    // The next line where the file must go on: the bytes ending first mean a file cut short,
    // a line over the limit one too large.
    ReadError NextOrFail(std::string_view& line) {
        bool tooLong = false;
        const std::optional<std::string_view> next = Next(tooLong);
        if (!next) {
            return ReadError::Truncated;
        }
        line = *next;
        return tooLong ? ReadError::TooLarge : ReadError::None;
    }
    int Number() const { return number_; }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    int number_ = 0;
};

ReadOutcome Fail(ReadError error, int line) {
    ReadOutcome out;
    out.error = error;
    out.line = line;
    return out;
}

// Reads the first line and the header up to its blank line. Counts `entries` as the header says.
ReadOutcome ReadHead(Lines& lines, std::size_t& entries) {
    bool tooLong = false;
    const std::optional<std::string_view> first = lines.Next(tooLong);
    // The first line must be kMagic, one space and a version from 1 to 1000000. Older versions
    // pass, while newer ones fail as NewerVersion instead of NotAMatchFile.
    if (!first || tooLong || !first->starts_with(kMagic) || first->size() == kMagic.size() ||
        (*first)[kMagic.size()] != ' ') {
        return Fail(ReadError::NotAMatchFile, 1);
    }
    const std::optional<int> version =
        ParseNumber<int>(first->substr(kMagic.size() + 1), 1, 1'000'000);
    if (!version) {
        return Fail(ReadError::NotAMatchFile, 1);
    }
    if (*version > kFormatVersion) {
        return Fail(ReadError::NewerVersion, 1);
    }

    MatchRecord record;
    Header& header = record.header;
    // Fields every file has, as bits.
    enum : unsigned {
        kDate = 1,
        kProgram = 2,
        kHost = 4,
        kSeat = 8,
        kOpponent = 16,
        kResult = 32,
        kTurns = 64,
        kDuration = 128,
        kEntries = 256,
        kAll = 511,
    };
    // Each required key sets its bit. previous-seat, cut and unknown keys use bit 0, so only
    // required keys are caught when repeated. The header is whole only when all nine bits, 511,
    // are set.
    unsigned seen = 0;
    for (;;) {
        std::string_view line;
        if (const ReadError error = lines.NextOrFail(line); error != ReadError::None) {
            return Fail(error, lines.Number());
        }
        if (line.empty()) {
            break;
        }
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) {
            return Fail(ReadError::BadHeader, lines.Number());
        }
        const std::string_view key = line.substr(0, blank);
        const std::string_view value = line.substr(blank + 1);
        // The length limit holds for every key, unknown ones too. A line with no space fails as
        // BadHeader; whether an empty value after the space is allowed depends on the key.
        bool ok = value.size() <= kMaxFieldBytes;
        unsigned bit = 0;
        if (key == "date") {
            bit = kDate;
            header.date = value;
            ok = ok && !value.empty() &&
                 std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 127; });
        } else if (key == "program") {
            bit = kProgram;
            header.program = value;
            ok = ok && std::all_of(value.begin(), value.end(),
                                   [](char c) { return c >= ' ' && c < 127; });
        } else if (key == "host") {
            bit = kHost;
            ok = ok && (value == "yes" || value == "no");
            header.host = value == "yes";
        } else if (key == "seat") {
            bit = kSeat;
            const auto seat = ParseNumber<int>(value, 1, 2);
            ok = ok && seat;
            header.seat = seat.value_or(1);
        } else if (key == "previous-seat") {
            const auto seat = ParseNumber<int>(value, 1, 2);
            ok = ok && seat;
            header.previousSeat = seat.value_or(0);
        } else if (key == "opponent") {
            bit = kOpponent;
            const std::size_t space = value.find(' ');
            const std::string_view kind = value.substr(0, space);
            // "opponent computer" on its own gives an empty detail. Text after the space must
            // unescape and fit kMaxOpponentBytes.
            const std::optional<std::string> detail =
                space == std::string_view::npos ? std::optional<std::string>(std::string())
                                                : Unescape(value.substr(space + 1));
            ok = ok && (kind == "computer" || kind == "remote") && detail &&
                 detail->size() <= kMaxOpponentBytes;
            header.computer = kind == "computer";
            header.opponent = detail.value_or(std::string());
        } else if (key == "result") {
            bit = kResult;
            const std::optional<Result> result = ResultNamed(value);
            ok = ok && result;
            header.result = result.value_or(Result::Disconnected);
        } else if (key == "turns") {
            bit = kTurns;
            const auto turns = ParseNumber<int>(value, 0, int(kMaxEntries));
            ok = ok && turns;
            header.turns = turns.value_or(0);
        } else if (key == "duration-ms") {
            bit = kDuration;
            const auto ms = ParseNumber<std::int64_t>(value, 0, kMaxMs);
            ok = ok && ms;
            header.durationMs = ms.value_or(0);
        } else if (key == "entries") {
            bit = kEntries;
            const auto count = ParseNumber<std::size_t>(value, 0, kMaxEntries);
            ok = ok && count;
            entries = count.value_or(0);
        } else if (key == "cut") {
            ok = ok && (value == "yes" || value == "no");
            header.cut = value == "yes";
        }
        // Any other key is a later addition of this version: skipped.
        if (!ok || (seen & bit) != 0) {
            return Fail(ReadError::BadHeader, lines.Number());
        }
        seen |= bit;
    }
    if (seen != kAll) {
        return Fail(ReadError::BadHeader, lines.Number());
    }
    ReadOutcome out;
    out.record = std::move(record);
    return out;
}

// An Entry of 1500 ms, Sent, "hi" gives "1500 out hi". Empty text leaves the line ending in a
// space, which the reader still accepts.
void WriteEntry(std::string& out, const Entry& entry) {
    out += std::to_string(entry.ms);
    out += ' ';
    for (const auto& [kind, name] : kEntryNames) {
        if (kind == entry.kind) {
            out += name;
        }
    }
    out += ' ';
    out += Escape(entry.text);
    out += '\n';
}

}  // namespace

std::string_view ResultName(Result result) {
    for (const auto& [kind, name] : kResultNames) {
        if (kind == result) {
            return name;
        }
    }
    return {};
}

std::optional<Result> ResultNamed(std::string_view name) {
    for (const auto& [kind, text] : kResultNames) {
        if (text == name) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string Escape(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = Utf8Length(bytes, at);
        // The backslash is doubled so that every single backslash in the output starts an escape.
        // A final space is written as \x20, so escaped text never ends in a space. For example,
        // "a\nb" becomes "a\x0Ab".
        if (byte == '\\') {
            out += "\\\\";
            ++at;
        } else if (length == 0 || byte < 0x20 || byte == 0x7F ||
                   (byte == ' ' && at + 1 == bytes.size())) {
            AppendHex(out, byte);
            ++at;
        } else {
            out.append(bytes.substr(at, length));
            at += length;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        // Escape never writes raw control bytes, so a tab or '\r' here makes the line invalid.
        if (static_cast<unsigned char>(c) < 0x20) {
            return std::nullopt;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (at + 1 < line.size() && line[at + 1] == '\\') {
            out += '\\';
            ++at;
            continue;
        }
        // Both hex digits must be present: "\x4" at the end, "\q" and a lone final backslash all
        // fail.
        if (at + 3 < line.size() && line[at + 1] == 'x') {
            const int high = HexDigit(line[at + 2]);
            const int low = HexDigit(line[at + 3]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                at += 3;
                continue;
            }
        }
        return std::nullopt;
    }
    return out;
}

std::string WriteMatch(const MatchRecord& record) {
    const Header& header = record.header;
    std::string out;
    out.reserve(512 + record.entries.size() * 64);
    out += kMagic;
    out += ' ' + std::to_string(kFormatVersion) + '\n';
    out += "date " + header.date + '\n';
    out += "program " + header.program + '\n';
    out += std::string("host ") + (header.host ? "yes" : "no") + '\n';
    out += "seat " + std::to_string(header.seat) + '\n';
    // previous-seat and cut are written only when set; ReadHead treats both as optional.
    if (header.previousSeat != 0) {
        out += "previous-seat " + std::to_string(header.previousSeat) + '\n';
    }
    out += std::string("opponent ") + (header.computer ? "computer" : "remote");
    if (!header.opponent.empty()) {
        out += ' ' + Escape(header.opponent);
    }
    out += '\n';
    out += "result " + std::string(ResultName(header.result)) + '\n';
    out += "turns " + std::to_string(header.turns) + '\n';
    out += "duration-ms " + std::to_string(header.durationMs) + '\n';
    // The count comes from the vector itself, so the header and the entries written after it
    // agree.
    out += "entries " + std::to_string(record.entries.size()) + '\n';
    if (header.cut) {
        out += "cut yes\n";
    }
    out += '\n';
    for (const Entry& entry : record.entries) {
        WriteEntry(out, entry);
    }
    out += kEnd;
    out += '\n';
    return out;
}

ReadOutcome ReadHeader(std::string_view bytes) {
    // ReadHead stops at the blank line, so entries are neither read nor checked here.
    if (bytes.size() > kMaxFileBytes) {
        return Fail(ReadError::TooLarge, 0);
    }
    Lines lines(bytes);
    std::size_t entries = 0;
    return ReadHead(lines, entries);
}

ReadOutcome ReadMatch(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) {
        return Fail(ReadError::TooLarge, 0);
    }
    Lines lines(bytes);
    std::size_t count = 0;
    ReadOutcome out = ReadHead(lines, count);
    if (!out.record) {
        return out;
    }
    std::vector<Entry>& entries = out.record->entries;
    // This is the line after the header's blank line.
    out.firstEntryLine = lines.Number() + 1;
    std::int64_t last = 0;
    for (;;) {
        std::string_view line;
        if (const ReadError error = lines.NextOrFail(line); error != ReadError::None) {
            return Fail(error, lines.Number());
        }
        if (line == kEnd) {
            break;
        }
        // More entries than the header promised fail as TooLarge once kMaxEntries is reached, and
        // as BadEntry before that.
        if (entries.size() >= count) {
            return Fail(entries.size() >= kMaxEntries ? ReadError::TooLarge : ReadError::BadEntry,
                        lines.Number());
        }
        // "MS KIND TEXT"
        const std::size_t first = line.find(' ');
        const std::size_t second =
            first == std::string_view::npos ? first : line.find(' ', first + 1);
        if (second == std::string_view::npos) {
            return Fail(ReadError::BadEntry, lines.Number());
        }
        const std::optional<std::int64_t> ms =
            ParseNumber<std::int64_t>(line.substr(0, first), last, kMaxMs);
        const std::string_view kindName = line.substr(first + 1, second - first - 1);
        const auto named =
            std::find_if(std::begin(kEntryNames), std::end(kEntryNames),
                         [kindName](const auto& entry) { return entry.name == kindName; });
        std::optional<std::string> text = Unescape(line.substr(second + 1));
        if (!ms || named == std::end(kEntryNames) || !text) {
            return Fail(ReadError::BadEntry, lines.Number());
        }
        if (text->size() > kMaxTextBytes) {
            return Fail(ReadError::TooLarge, lines.Number());
        }
        last = *ms;
        entries.push_back(Entry{*ms, named->kind, std::move(*text)});
    }
    // Reaching "end" with fewer entries than promised counts as a file cut short.
    if (entries.size() != count) {
        return Fail(ReadError::Truncated, lines.Number());
    }
    // Nothing may follow the end mark but the end of its line.
    bool trailing = false;
    // The end mark must close the file: "end\n" leaves nothing to read, while "end\n\n" yields an
    // empty line and fails.
    if (lines.Next(trailing)) {
        return Fail(ReadError::BadEntry, lines.Number());
    }
    return out;
}

}  // namespace kestrabay::record
