/*
 * Opens a match file for replay in two stages: ReadMatchFile reads and parses it, then
 * Replay::Play plays it through. A failure at either stage becomes one translated line naming the
 * path and, where it points into the file, the line. Success gives the replay with an empty
 * refusal.
 */
#include "record/refusal.h"

#include <QCoreApplication>

#include "record/archive.h"

namespace kestrabay::record {
namespace {

// Every string here is translated under the context "kestrabay::record", so translation files must
// use that context.
QString Tr(const char* text) {
    return QCoreApplication::translate("kestrabay::record", text);
}

}  // namespace

// ReadError::None gives an empty text. Only the last four kinds put `line` in the message.
QString RefusalText(const QString& path, ReadError error, int line) {
    switch (error) {
        case ReadError::None:
            return {};
        case ReadError::Unreadable:
            return Tr("%1 cannot be opened.").arg(path);
        case ReadError::TooLarge:
            return Tr("%1 is too large for a match file.").arg(path);
        case ReadError::NotAMatchFile:
            return Tr("%1 is not a Kestrabay match file.").arg(path);
        case ReadError::NewerVersion:
            return Tr("%1 was written by a newer Kestrabay: update the game to open it.").arg(path);
        case ReadError::BadHeader:
            return Tr("%1 is damaged: line %2 of its header is wrong.").arg(path).arg(line);
        case ReadError::BadEntry:
            return Tr("%1 is damaged: line %2 cannot be read.").arg(path).arg(line);
        case ReadError::Truncated:
            return Tr("%1 is cut short: it breaks off at line %2.").arg(path).arg(line);
        case ReadError::DoesNotReplay:
            return Tr("%1 is damaged: the match does not replay at line %2.").arg(path).arg(line);
    }
    // Reached only for a value outside the named kinds; it gives an empty text.
    return {};
}

OpenedReplay OpenReplay(const QString& path) {
    ReadOutcome read = ReadMatchFile(path);
    if (!read.record) {
        return {std::nullopt, RefusalText(path, read.error, read.line)};
    }
    // firstEntryLine lets a DoesNotReplay refusal name the file line of the entry that failed.
    ReplayLoad load = Replay::Play(std::move(*read.record), read.firstEntryLine);
    if (!load.replay) {
        return {std::nullopt, RefusalText(path, load.error, load.line)};
    }
    return {std::move(load.replay), {}};
}

// The turn count comes from the header, and the step count from the replay.
QString ReplaySummary(const QString& path, const Replay& replay) {
    return Tr("%1 replays: %2 turns, %3 steps.")
        .arg(path)
        .arg(replay.GetHeader().turns)
        .arg(replay.Steps());
}

}  // namespace kestrabay::record
