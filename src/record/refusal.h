// A match file opened for its replay, and the one line that says why one is refused, in the
// player's language.
#pragma once

#include <QString>

#include <optional>

#include "record/match_file.h"
#include "record/replay.h"

namespace kestrabay::record {

// "%1 is cut short: it breaks off at line %2." with the file's path.
QString RefusalText(const QString& path, ReadError error, int line);

struct OpenedReplay {
    std::optional<Replay> replay;
    QString refusal;  // empty when the replay is there
};
// Reads the file (at most kMaxFileBytes of it) and plays it through.
OpenedReplay OpenReplay(const QString& path);

// "%1 replays: %2 turns, %3 steps."
QString ReplaySummary(const QString& path, const Replay& replay);

}  // namespace kestrabay::record
