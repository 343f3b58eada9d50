// Drives one board: turns clicks and ticks into actions of the copy's table, paces the roll and
// the blinking, draws the table's match and shows what happened, the peer's messages included.
// What follows a won or lost match is for whoever listens to decide.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "match/match.h"
#include "table/table.h"
#include "ui/attention.h"
#include "ui/board_window.h"

namespace kestrabay::ui {

struct ControllerOptions {
    int rollPauseMs = 15;          // between the click on the die and the targets
    std::function<int()> drawRaw;  // the raw die draw 1..8
    BoardTimings timings;          // the turn start and the blinking
};

class BoardController : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the board window and goes with it; its making is the board's load,
    // which starts the turn-start clock. Drives `table`, which outlives it; without one it
    // keeps a table of its own, as the host of a match.
    BoardController(BoardWindow* board, table::Table* table, ControllerOptions options);
    BoardController(BoardWindow* board, ControllerOptions options)
        : BoardController(board, nullptr, std::move(options)) {}
    ~BoardController() override;

    const match::Match& match() const { return table_->Match(); }
    // Sets up a position to play on from.
    void setState(const match::MatchState& state);
    QTimer* pauseTimer() { return &pause_; }
    // The board's two clocks, named as the board's elements: Timer1 blinks the offered spaces,
    // Timer2 starts the first turn after a load or a rematch.
    QTimer* blinkTimer() { return &blink_; }
    QTimer* turnStartTimer() { return &turnStart_; }

    // The board is being closed: no handler may touch it any more.
    void shutDown();
    // The table was brought to a match under way: the board shows it, and a roll under way
    // ends or its targets blink, as if it had never stopped.
    void restore();

    void roll();
    void clickSpace(int space);
    // What the table made of an action taken elsewhere or a message from the peer: sent, drawn
    // and told.
    void show(const table::Output& out);

signals:
    void messageOut(const std::string& message);
    void won(int winner);
    void lost();
    // The die came to this copy.
    void turnCame();
    // The peer sent a chat line.
    void chatReceived();
    // Something in the match worth a sound: a roll, a raid, coins stored.
    void cue(kestrabay::ui::Sound sound);
    // The table's output for an action or a message has been taken in (the coach follows it).
    void shown(const kestrabay::table::Output& out);

private:
    void turnStart();
    void resolveRoll();
    void blink();
    void sendChat();
    // Says in the transcript and on the board what the events tell.
    void tell(const table::Event& event);
    // Sounds and signs for what changed since the last drawing.
    void noteChanges(bool coinSounds);

    BoardWindow* board_;
    std::unique_ptr<table::Table> ownTable_;
    table::Table* table_;
    ControllerOptions options_;
    QTimer pause_;
    QTimer blink_;
    QTimer turnStart_;
    bool blinkYellow_ = true;
    bool shutDown_ = false;
    // What the last drawing showed, to tell what changed since.
    match::MatchState shownState_{};
    bool shownDie_ = false;
};

}  // namespace kestrabay::ui
