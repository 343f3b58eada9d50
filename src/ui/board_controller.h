// What happens on the board: the roll, the blinking targets, the moves, the end of a move and
// everything the other copy sends. The board window draws; this decides.
#pragma once

#include <QObject>
#include <QPointer>

#include <string>

#include "ui/board_window.h"

namespace kestrabay::ui {

class Session;

class BoardController : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the board window and goes with it.
    BoardController(BoardWindow* board, Session* session);

    // The board is being closed: no handler may touch it any more.
    void shutDown();

    void roll();
    void tickTargets();
    void clickSpace(int space);
    void turnStart();
    void sendChat();
    void endMove();
    void sendState();
    void applyPeerMessage(const std::string& text);

    bool isRolling() const { return rolling_; }

private:
    void giveDie();
    BoardWindow* board_;
    Session* session_;
    bool shutDown_ = false;
    bool rolling_ = false;
};

}  // namespace kestrabay::ui
