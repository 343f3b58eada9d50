// The line two copies of this program say first on a connection, to know each other and to take
// up a match that a dropped connection cut. A copy that speaks only the six game messages never
// sends one, and takes it as a message of no known tag, which changes nothing: the joiner says it
// as its very first bytes, alone, and the host answers only a joiner that greeted it.
//
//   <KESTRABAY>*1*new*0123456789abcdef*0\n      a new match, under this name
//   <KESTRABAY>*1*resume*0123456789abcdef*17\n  the match of that name: 17 of your messages came
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrabay::link {

inline constexpr std::string_view kGreetingTag = "<KESTRABAY>";
// A greeting is short; bytes that open like one and run longer are none.
inline constexpr std::size_t kMaxGreetingBytes = 80;

struct Greeting {
    enum class Kind { New, Resume };
    Kind kind = Kind::New;
    std::string match;          // 16 lower-case hex digits, chosen by the joiner
    std::uint64_t received = 0;  // of the match's messages, how many came from the other side

    friend bool operator==(const Greeting&, const Greeting&) = default;
};

// The whole line, '\n' included.
std::string BuildGreeting(const Greeting& greeting);
// One line without its '\n'; nothing unless it is a greeting of this version in every field.
std::optional<Greeting> ParseGreeting(std::string_view line);

// How the first bytes of a stream stand to a greeting.
struct GreetingScan {
    enum class Verdict { None, Partial, Whole };
    Verdict verdict = Verdict::None;
    std::size_t length = 0;  // Whole: the line's bytes, '\n' included
};
GreetingScan ScanGreeting(std::string_view first);

// A fresh match name: 16 hex digits from the system's random source.
std::string NewMatchName();

}  // namespace kestrabay::link
