// The computer at the table: one copy's table (the same one the board drives, with its rules
// check of the peer), a policy that picks among the outcomes of each roll, and a pace a person
// can follow. It hears and speaks only the six messages, as whole texts; whoever carries them
// (an in-process channel or the TCP link) frames them as for any peer, asking mayComeNext.
#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "ai/policy.h"
#include "match/match.h"
#include "record/match_file.h"
#include "table/table.h"

namespace kestrabay::seat {

// The computer's moves and what it heard.
Q_DECLARE_LOGGING_CATEGORY(lcComputer)

struct ComputerOptions {
    ai::Level level = ai::Level::Normal;
    int paceMs = 700;         // before each of its actions: the roll, then the move
    int turnStartMs = 5000;   // the first turn of a match, as the board's turn-start timer
    std::uint64_t seed = 0;   // its die, its choices and its words; 0: from the system
    std::function<int()> drawRaw;  // the raw die draw 1..8; empty: its own generator
    // This long after a game over it asks for a rematch itself; below 0 it waits to be asked.
    int rematchAfterMs = -1;
    bool speaks = true;  // now and then a line in the chat
    table::Tap tap;      // sees every call of its table, as a recorder does; empty: nobody
};

class ComputerPlayer : public QObject {
    Q_OBJECT
public:
    explicit ComputerPlayer(ComputerOptions options, QObject* parent = nullptr);
    ~ComputerPlayer() override;

    const match::Match& match() const { return table_.Match(); }
    const ComputerOptions& options() const { return options_; }
    // A match has ended and no rematch has begun yet.
    bool betweenMatches() const { return between_; }
    // Something is still to come from this side: a timer runs.
    bool waiting() const;
    int matchesEnded() const { return ended_; }
    void setRematchAfter(int ms) { options_.rematchAfterMs = ms; }

    // The connection is made: the copy that listened plays first.
    void begin(bool asHost);
    // One whole message from the opponent (of a chat line, its beginning).
    void receive(const std::string& message);
    // More of the opponent's chat line.
    void continueChat(const std::string& bytes);
    // Plays on in a match kept from an earlier run: the table plays the record through again,
    // and the player goes on with whatever was its next step. False when the record does not
    // replay.
    bool takeUp(const record::MatchRecord& record);
    // A position to play on from, as an analysis or a test sets it up.
    void setPosition(const match::MatchState& state) { table_.SetState(state); }
    // Whether a message may come from the opponent now: what ends its chat line.
    bool mayComeNext(std::string_view message) const { return table_.MayComeNext(message); }
    // Nothing more is done or sent.
    void stop();

signals:
    void send(const std::string& message);
    // One line per event of the match, for a log.
    void logged(const QString& line);
    void matchEnded(bool won);
    // A received message has been applied.
    void handled(const std::string& message);

private:
    enum class Step { None, TurnStart, Roll, Move, Rematch };
    enum class Line { Greeting, Raid, Robbed, Won, Answer };

    void schedule(Step step, int ms);
    void act();
    void roll();
    void move();
    // Sends what the table says to send, logs what happened and paces what comes next.
    void handle(const table::Output& out);
    void log(const table::Event& event);
    void endMatch(bool won);
    void askRematch();
    void say(Line line);
    int drawRaw();
    QString who(int player) const;

    ComputerOptions options_;
    std::unique_ptr<ai::Policy> policy_;
    std::mt19937_64 random_;
    table::Table table_{true};
    QTimer timer_;
    Step next_ = Step::None;
    bool active_ = false;
    bool between_ = false;
    bool spokeThisTurn_ = false;
    bool greeted_ = false;
    std::optional<Line> pendingLine_;  // said at the start of its next turn
    int ended_ = 0;
    // The position and face of the roll under way, for the policy.
    match::Position rollFrom_;
    int rollFace_ = 0;
};

}  // namespace kestrabay::seat
