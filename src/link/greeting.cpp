/*
 * Builds, parses and recognises the greeting line, and draws match names. BuildGreeting joins the
 * tag, version, kind, match name and count with asterisks. ParseGreeting accepts a line only when
 * every field matches what BuildGreeting would write. ScanGreeting tells a reader whether the
 * first bytes of a stream are a whole greeting, may still become one, or cannot be one.
 */
#include "link/greeting.h"

#include <charconv>
#include <random>

#include "link/messages.h"

namespace kestrabay::link {
namespace {

constexpr std::string_view kVersion = "1";
constexpr std::string_view kNew = "new";
constexpr std::string_view kResume = "resume";
constexpr std::size_t kNameDigits = 16;

bool IsName(std::string_view text) {
    if (text.size() != kNameDigits) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::optional<std::uint64_t> Count(std::string_view text) {
    // The count has at most 19 digits, which always fit in 64 bits, and no leading zero, so each
    // count has one spelling: "017" and "" are refused.
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    // For an unsigned type, from_chars takes no sign, so any byte other than a digit stops it
    // before the end and the count is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string BuildGreeting(const Greeting& greeting) {
    std::string line(kGreetingTag);
    line += '*';
    line += kVersion;
    line += '*';
    line += greeting.kind == Greeting::Kind::New ? kNew : kResume;
    line += '*';
    line += greeting.match;
    line += '*';
    line += std::to_string(greeting.received);
    line += '\n';
    return line;
}

std::optional<Greeting> ParseGreeting(std::string_view line) {
    if (line.size() > kMaxGreetingBytes || !line.starts_with(kGreetingTag)) {
        return std::nullopt;
    }
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != 5 || fields[0] != kGreetingTag || fields[1] != kVersion ||
        (fields[2] != kNew && fields[2] != kResume) || !IsName(fields[3])) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> received = Count(fields[4]);
    // A new match has received nothing yet, so "new" with a nonzero count is refused.
    if (!received || (fields[2] == kNew && *received != 0)) {
        return std::nullopt;
    }
    return Greeting{fields[2] == kNew ? Greeting::Kind::New : Greeting::Kind::Resume,
                    std::string(fields[3]), *received};
}

GreetingScan ScanGreeting(std::string_view first) {
    const std::size_t n = std::min(first.size(), kGreetingTag.size());
    // Only as many bytes as are present are compared with the tag, so "<KES" can still become a
    // greeting while "<KEX" cannot.
    if (first.substr(0, n) != kGreetingTag.substr(0, n)) {
        return {};
    }
    const std::size_t end = first.find('\n');
    if (end == std::string_view::npos) {
        return {first.size() < kMaxGreetingBytes ? GreetingScan::Verdict::Partial
                                                 : GreetingScan::Verdict::None,
                0};
    }
    // The '\n' may sit at index 80 at most, so the line without it is within ParseGreeting's
    // limit. "<KESTRABAY>*1*new*0123456789abcdef*0\n" is Whole with length 37.
    if (end > kMaxGreetingBytes) {
        return {};
    }
    return {GreetingScan::Verdict::Whole, end + 1};
}

std::string NewMatchName() {
    std::random_device source;
    // Two draws are combined into 64 bits, the first shifted up by 32.
    const std::uint64_t value = (std::uint64_t(source()) << 32) ^ source();
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name(kNameDigits, '0');
    for (std::size_t i = 0; i < kNameDigits; ++i) {
        // Digit i takes the four bits from the top down, so the first digit comes from bits 60 to
        // 63.
        name[i] = kHex[(value >> (4 * (kNameDigits - 1 - i))) & 0xF];
    }
    return name;
}

}  // namespace kestrabay::link
