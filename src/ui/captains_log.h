// The captain's log: the match told in words as it happens, from the table's events. A roll and
// the move that follows it make one line; a turn in which nothing moved says why. The same log
// follows a live match and a replay.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "match/match.h"
#include "table/table.h"

namespace kestrabay::ui {

class CaptainsLog {
public:
    CaptainsLog() = default;

    // The events of one action or message, and the match as it stands after them.
    void take(const std::vector<table::Event>& events, const match::Match& after);
    void clear();

    const QStringList& lines() const { return lines_; }
    // The log keeps at most this many lines, the newest: the oldest go in a batch.
    static constexpr int kMaxLines = 2000;
    // Lines changed since the last call: the first index that is new or was rewritten.
    // Nothing when nothing changed.
    std::optional<int> takeChangedFrom();

private:
    void add(const QString& line);
    void dropOldest(int count);
    // Rewrites the latest roll's line to carry what came of that roll.
    void finishRoll(const QString& line);

    QStringList lines_;
    std::optional<int> changedFrom_;
    // The roll whose move is awaited: player (0: none), face and its line.
    int rollPlayer_ = 0;
    int rollLine_ = 0;
    int rollFace_ = 0;
    int chatLine_ = -1;        // the peer's last chat line, which more bytes may extend
    bool dieWasOurs_ = false;  // the die was this copy's to roll after the last events
};

// An island by its name, open water by its number on the chart.
QString SpaceName(match::SpaceId space);

}  // namespace kestrabay::ui
