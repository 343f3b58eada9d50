// The coach for the player who wants one (File, Coach; off at first, remembered): the gauge on
// the board after every move, and after the match the turns that cost the most chance to win,
// from a button beside Rematch.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

#include "ai/coach.h"
#include "table/table.h"
#include "ui/coach_gauge.h"
#include "ui/message_box.h"

class QAction;
class QMenu;
class QPushButton;
class QSettings;

namespace kestrabay::ui {

class BoardController;
class BoardWindow;
class GameOverWindow;

inline constexpr char kCoachKey[] = "coach/on";

// "Turn 7, you rolled 2: ship 5 → 6 (40 % to win); best was ship 5 → Orcades (55 %)."
QString CoachTurnText(const ai::CoachTurn& turn);

class Coaching : public QObject {
    Q_OBJECT
public:
    // Reads whether the coach is on from `settings` (if any) and writes it back as it changes.
    Coaching(QSettings* settings, ShowBoxFn showBox, QObject* parent = nullptr);
    ~Coaching() override;

    bool on() const { return on_; }
    void setOn(bool on);

    // A new board and its controller: the menu item, and the gauge while the coach is on.
    void attach(BoardWindow* board, BoardController* controller);
    // The match is over: the window gets the coach's button while the coach is on.
    void offerSummary(GameOverWindow* window);

    // What the coach says after the match: the costliest turns with the best move of each.
    BoxContent summary() const;
    // The summary as it stood when the last match ended.
    const BoxContent& lastSummary() const { return lastSummary_; }
    CoachGauge* gauge() const { return gauge_; }
    const ai::Coach* coach() const { return coach_.get(); }

signals:
    void onChanged(bool on);

private:
    void noteOutput(const table::Output& out);
    void showGauge();

    QSettings* settings_;
    ShowBoxFn showBox_;
    bool on_ = false;
    QPointer<BoardWindow> board_;
    QPointer<BoardController> controller_;
    QPointer<CoachGauge> gauge_;
    std::unique_ptr<ai::Coach> coach_;
    // The position before the coached player's roll, and its face, while the move is awaited.
    std::optional<match::Position> rolledFrom_;
    int face_ = 0;
    BoxContent lastSummary_;  // of the match that ended last
};

}  // namespace kestrabay::ui
