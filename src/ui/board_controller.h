// Drives one board: owns its match, turns clicks, ticks and received messages into calls of the
// match, paces the roll and the blinking, draws the result and says what happened. What follows
// a won or lost match, or a rematch request, is for whoever listens to decide.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

#include "match/match.h"
#include "match/peer_check.h"
#include "ui/attention.h"
#include "ui/board_window.h"
#include "ui/peer_chat.h"

namespace kestrabay::ui {

struct ControllerOptions {
    int rollPauseMs = 15;          // between the click on the die and the targets
    std::function<int()> drawRaw;  // the raw die draw 1..8
};

class BoardController : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the board window and goes with it.
    BoardController(BoardWindow* board, ControllerOptions options);

    const match::Match& match() const { return match_; }
    // Sets up a position to play on from.
    void setState(const match::MatchState& state);
    void setLocalPlayer(int player);
    QTimer* pauseTimer() { return &pause_; }

    // The board is being closed: no handler may touch it any more.
    void shutDown();

    void roll();
    void clickSpace(int space);
    void applyPeerMessage(const std::string& text);
    // The rest of a chat line that was shown before all of it had come.
    void continueChat(const std::string& more);
    void rematch(match::RematchRole role, bool host);

signals:
    void messageOut(const std::string& message);
    void won(int winner);
    void lost();
    // The peer asked for a rematch in a message that came with more after it.
    void rematchAsked();
    // The die came to this copy.
    void turnCame();
    // The peer sent a chat line.
    void chatReceived();
    // Something in the match worth a sound: a roll, a raid, coins stored.
    void cue(kestrabay::ui::Sound sound);

private:
    void turnStart();
    void resolveRoll();
    void blink();
    void sendChat();
    void apply(const match::Effects& effects);
    // Sounds and signs for what changed since the last drawing.
    void noteChanges(bool coinSounds);
    void markOpponentMove(const match::MatchState& before);
    std::string wireText(const match::Outgoing& out) const;
    // The rules' verdict on a peer message, said in the transcript when it finds fault; whether
    // the message is to be acted on.
    bool judged(const match::PeerVerdict& verdict);
    void applyPeerChat(const std::string& text);

    BoardWindow* board_;
    ControllerOptions options_;
    match::Match match_;
    QTimer pause_;
    bool blinkYellow_ = true;
    bool shutDown_ = false;
    // What the last drawing showed, to tell what changed since.
    match::MatchState shownState_{};
    bool shownDie_ = false;
    match::PeerCheck check_;
    PeerChat peerChat_;
    std::optional<match::PeerFault> lastFault_;  // the same fault over and over is said once
};

}  // namespace kestrabay::ui
