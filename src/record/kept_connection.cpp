/*
 * Writes and reads a kept connection as text. The file holds a fixed run of one-line fields, then
 * the kept messages one escaped line each, then the match in the match file format. The reader
 * takes lines in exactly the writer's order and checks every number against a bound before filling
 * the result. Any deviation gives nothing back.
 */
#include "record/kept_connection.h"

#include <charconv>

namespace kestrabay::record {
namespace {

constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

// Accepts digits only, with one spelling per value: "0" passes, "007" does not, and from_chars
// takes no sign. A value above `most` fails, such as "65536" for a port.
std::optional<std::uint64_t> Number(std::string_view text, std::uint64_t most) {
    std::uint64_t value = 0;
    if (text.empty() || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > most) {
        return std::nullopt;
    }
    return value;
}

// Needs exactly 16 lowercase hex digits; capitals are refused.
bool IsName(std::string_view text) {
    return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Takes the next line, without its '\n'; nothing when there is none.
std::optional<std::string_view> NextLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    // A last line without its '\n' counts as none. No '\r' is stripped here, unlike in the match
    // reader.
    if (end == std::string_view::npos || end > kMaxLineBytes) {
        return std::nullopt;
    }
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
}

// "key value": the value when the line has that key.
std::optional<std::string_view> Field(std::string_view& rest, std::string_view key) {
    const std::optional<std::string_view> line = NextLine(rest);
    // The key must be followed by exactly one space, so "portal 5" is not a "port" line. The value
    // may still be empty, which Number then refuses.
    if (!line || !line->starts_with(key) || line->size() <= key.size() ||
        (*line)[key.size()] != ' ') {
        return std::nullopt;
    }
    return line->substr(key.size() + 1);
}

}  // namespace

std::string WriteKeptConnection(const KeptConnection& kept) {
    std::string text(kKeptConnectionMagic);
    text += "\nrole ";
    text += kept.host ? "host" : "join";
    text += "\naddress " + Escape(kept.address);
    text += "\nport " + std::to_string(kept.port);
    text += "\nmatch " + kept.match;
    text += "\nsent " + std::to_string(kept.sent);
    text += "\nreceived " + std::to_string(kept.received);
    text += "\nsaved " + std::to_string(kept.savedAt);
    text += "\nlast " + std::to_string(kept.lastSent.size()) + '\n';
    for (const std::string& message : kept.lastSent) {
        text += Escape(message);
        text += '\n';
    }
    // WriteMatch ends its text with "end\n", so the whole file ends with the '\n' the reader
    // demands.
    text += WriteMatch(kept.record);
    return text;
}

std::optional<KeptConnection> ReadKeptConnection(std::string_view bytes) {
    // Written whole, its last line ended: anything else was cut.
    if (bytes.size() > kMaxBytes || !bytes.ends_with('\n')) {
        return std::nullopt;
    }
    std::string_view rest = bytes;
    if (NextLine(rest) != kKeptConnectionMagic) {
        return std::nullopt;
    }
    KeptConnection kept;
    const auto role = Field(rest, "role");
    if (role != "host" && role != "join") {
        return std::nullopt;
    }
    kept.host = role == "host";
    // An empty address is written as "address " and read back as nothing after the key.
    const std::optional<std::string_view> addressLine = NextLine(rest);
    if (!addressLine || !addressLine->starts_with("address ")) {
        return std::nullopt;
    }
    const std::optional<std::string> address = Unescape(addressLine->substr(8));
    const auto port = Field(rest, "port");
    const auto match = Field(rest, "match");
    const auto sent = Field(rest, "sent");
    const auto received = Field(rest, "received");
    const auto saved = Field(rest, "saved");
    const auto last = Field(rest, "last");
    // A host keeps no address and a joiner must have one, so a role that disagrees with the
    // address is refused.
    if (!address || address->size() > 255 || !port || !match || !sent || !received || !saved ||
        !last || !IsName(*match) || kept.host != address->empty()) {
        return std::nullopt;
    }
    const auto portNumber = Number(*port, 65535);
    const auto sentCount = Number(*sent, std::uint64_t(1) << 53);
    const auto receivedCount = Number(*received, std::uint64_t(1) << 53);
    const auto savedAt = Number(*saved, std::uint64_t(1) << 40);
    const auto lastCount = Number(*last, kKeptConnectionMessages);
    // Refuses port zero, and more kept messages than the number of messages sent.
    if (!portNumber || *portNumber == 0 || !sentCount || !receivedCount || !savedAt ||
        !lastCount || *lastCount > *sentCount) {
        return std::nullopt;
    }
    kept.address = *address;
    kept.port = int(*portNumber);
    kept.match = std::string(*match);
    kept.sent = *sentCount;
    kept.received = *receivedCount;
    kept.savedAt = std::int64_t(*savedAt);
    for (std::uint64_t i = 0; i < *lastCount; ++i) {
        const std::optional<std::string_view> line = NextLine(rest);
        std::optional<std::string> message = line ? Unescape(*line) : std::nullopt;
        if (!message) {
            return std::nullopt;
        }
        kept.lastSent.push_back(std::move(*message));
    }
    // Everything after the kept messages must be one whole match record; ReadMatch refuses any
    // line after its end mark.
    ReadOutcome read = ReadMatch(rest);
    if (!read.record) {
        return std::nullopt;
    }
    kept.record = std::move(*read.record);
    return kept;
}

}  // namespace kestrabay::record
