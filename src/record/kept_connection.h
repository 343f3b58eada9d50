// A match against another copy, kept on disk as it goes so that it can be taken up again after a
// quit or a crash: how to find the other copy, the name both greeted each other with, how many
// messages went each way with the last ones sent, and the match so far as its record, which a
// new table plays through to stand where the old one stood. Plain text; the reader takes only a
// whole file of this version. Plain C++.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/match_file.h"

namespace kestrabay::record {

inline constexpr std::string_view kKeptConnectionMagic = "kestrabay-kept-connection 1";
// The last messages sent that are kept: far more than a dropped connection can swallow.
inline constexpr std::size_t kKeptConnectionMessages = 64;

struct KeptConnection {
    bool host = true;
    std::string address;  // the joiner's: the host it called, as typed; the host's: empty
    int port = 0;         // the joiner's: the host's port; the host's: the port it listened on
    std::string match;    // 16 hex digits
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::vector<std::string> lastSent;  // the last of them is message number `sent`
    std::int64_t savedAt = 0;           // seconds since 1970, UTC
    MatchRecord record;

    friend bool operator==(const KeptConnection&, const KeptConnection&) = default;
};

std::string WriteKeptConnection(const KeptConnection& kept);
std::optional<KeptConnection> ReadKeptConnection(std::string_view bytes);

}  // namespace kestrabay::record
