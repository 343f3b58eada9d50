// A match against another copy on disk: what is written before each message goes out and after
// each one comes in, and what a new run reads back to take the match up again.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>

#include "record/kept_connection.h"
#include "seat/remote_seat.h"

namespace kestrabay::seat {

// The match as it will stand once `pending` has gone out through `seat`.
record::KeptConnection KeptOf(const RemoteSeat& seat, const record::MatchRecord& record,
                              std::span<const std::string> pending);
// Where the seat waits for the other copy of a kept match.
Rejoin RejoinOf(const record::KeptConnection& kept);

// Written aside and renamed, so that a crash leaves the old file or the new one.
bool SaveKeptConnection(const QString& path, const record::KeptConnection& kept);

struct KeptConnectionRead {
    std::optional<record::KeptConnection> kept;
    QString setAside;  // a file that could not be read was moved here
};
// A file that does not read is moved out of the way, to "<path>.unreadable".
KeptConnectionRead ReadKeptConnectionFile(const QString& path);

// How long after its last change a kept match is still taken up.
inline constexpr qint64 kKeptConnectionForS = 24 * 60 * 60;
// Whether a kept match saved at `savedAt` is recent enough.
bool KeptConnectionRecent(const record::KeptConnection& kept);

}  // namespace kestrabay::seat
