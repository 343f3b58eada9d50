// A recorded match on the board, to look at and not to play: step by step forward and back, a
// jump to any step, playing at a chosen pace, the captain's log in step with the board, and, for
// the player who keeps a coach, the turns that cost the most with the better move drawn.
#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

#include "ai/coach.h"
#include "record/replay.h"
#include "ui/board_window.h"
#include "ui/message_box.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

namespace kestrabay::ui {

class LogView;

struct ReplayOptions {
    bool coach = false;  // list the costly turns and draw the better moves
    ShowBoxFn showBox = ExecBox;
    // Saves a copy of the match file; empty: no Export button.
    std::function<void(QWidget* parent, const QString& path)> exportFile;
};

class ReplayWindow : public QWidget {
    Q_OBJECT
public:
    ReplayWindow(record::Replay replay, QString path, ReplayOptions options = {},
                 QWidget* parent = nullptr);

    // Shows step `step` (held within 0..steps()).
    void showStep(int step);
    int step() const { return replay_.At(); }
    int steps() const { return replay_.Steps(); }
    bool playing() const { return playing_; }
    void setPlaying(bool playing);
    // The pace: 1 as the match was played, 2 twice as fast ...
    void setSpeed(double speed);

    BoardWindow* board() const { return board_; }
    LogView* log() const { return log_; }
    QListWidget* coachTurns() const { return coachTurns_; }
    // The coached turns with the steps of their roll and their move.
    struct CoachedTurn {
        ai::CoachTurn turn;
        int rollStep = 0;
        int moveStep = 0;
    };
    const std::vector<CoachedTurn>& coached() const { return coached_; }
    const record::Replay& replay() const { return replay_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildPanel(QWidget* panel);
    void Analyse();
    void PlayNext();
    // The match as shown at the current step: a won match shows its winning move's board.
    match::Match ShownMatch();
    void ShowMarks();
    void ShowTranscript();

    record::Replay replay_;
    QString path_;
    ReplayOptions options_;
    BoardWindow* board_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* stepLabel_ = nullptr;
    QSlider* slider_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QComboBox* speedBox_ = nullptr;
    LogView* log_ = nullptr;
    QListWidget* coachTurns_ = nullptr;
    QTimer play_;
    bool playing_ = false;
    double speed_ = 1;
    std::vector<CoachedTurn> coached_;
    int chosenTurn_ = -1;  // the coached turn picked in the list
};

// "Won against the Hard computer": the header's result and opponent in words.
QString ReplayHeading(const record::Header& header);

// What the program itself replays with: the coach as the player keeps it, Export with a dialog.
ReplayOptions DesktopReplayOptions();

// The box that says why a match file does not open.
BoxContent ReplayRefusalBox(const QString& refusal);

}  // namespace kestrabay::ui
