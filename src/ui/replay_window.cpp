/*
 * Shows a record::Replay on an embedded, read-only BoardWindow beside a panel with a slider, step
 * buttons, a pace box, the captain's log and, when coaching, a list of costly turns. The replay
 * has one cursor, moved by Jump. showStep sets it, and ShownMatch, ShowMarks, ShowTranscript and
 * Analyse each jump to other steps to gather events, then jump back to where they started. Log,
 * marks and transcript are rebuilt from step 1 on every showStep. Playing is a single-shot timer
 * that PlayNext restarts with the recorded gap to the next entry, divided by the pace.
 */
#include "ui/replay_window.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "ai/policy.h"
#include "match/outcomes.h"
#include "ui/captains_log.h"
#include "ui/captains_log_panel.h"
#include "ui/coaching.h"
#include "ui/elements.h"
#include "ui/export_match.h"
#include "ui/peer_callouts.h"

namespace kestrabay::ui {
namespace {

constexpr int kPanelWidth = 290;
// The costliest turns the coach lists.
constexpr int kCoachedTurns = 5;
// Playing, the pause between two steps follows the match's own, held within these.
constexpr int kLeastPauseMs = 40;
// For example, a 10000 ms gap at pace 2 gives 5000, held to 2500; a 30 ms gap gives 40.
constexpr int kMostPauseMs = 2500;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// For a computer opponent the header's opponent field holds a level name; a name that does not
// parse is worded as Normal.
QString Opponent(const record::Header& header) {
    if (!header.computer) {
        return FromUtf8(header.opponent);
    }
    const std::optional<ai::Level> level = ai::LevelNamed(header.opponent);
    switch (level.value_or(ai::Level::Normal)) {
        case ai::Level::Easy:
            return ReplayWindow::tr("the Easy computer");
        case ai::Level::Normal:
            return ReplayWindow::tr("the Normal computer");
        case ai::Level::Hard:
            return ReplayWindow::tr("the Hard computer");
    }
    // Reached only for a level value outside the three listed.
    return {};
}

QPushButton* StepButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon,
                        const QString& tip) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Disconnected, and any value not listed, falls through to the "Connection lost" wording.
QString ReplayHeading(const record::Header& header) {
    const QString opponent = Opponent(header);
    switch (header.result) {
        case record::Result::Won:
            return ReplayWindow::tr("Won against %1").arg(opponent);
        case record::Result::Lost:
            return ReplayWindow::tr("Lost against %1").arg(opponent);
        case record::Result::GaveUp:
            return ReplayWindow::tr("Given up against %1").arg(opponent);
        case record::Result::Disconnected:
            break;
    }
    return ReplayWindow::tr("Connection lost, against %1").arg(opponent);
}

// Only reads the coach flag, defaulting to off; the Export action opens a file dialog through
// ExportMatchFile.
ReplayOptions DesktopReplayOptions() {
    ReplayOptions options;
    const QSettings settings(QStringLiteral("Kestrabay"), QStringLiteral("Kestrabay"));
    options.coach = settings.value(kCoachKey, false).toBool();
    options.exportFile = [](QWidget* parent, const QString& path) {
        ExportMatchFile(parent, path);
    };
    return options;
}

BoxContent ReplayRefusalBox(const QString& refusal) {
    return {ReplayWindow::tr("Replay"), refusal, BoxIcon::Exclamation};
}

// BuildPanel runs before Analyse because Analyse fills coachTurns_. showStep(0) runs before
// setFixedSize so the size hint covers the filled widgets.
ReplayWindow::ReplayWindow(record::Replay replay, QString path, ReplayOptions options,
                           QWidget* parent)
    : QWidget(parent), replay_(std::move(replay)), path_(std::move(path)),
      options_(std::move(options)) {
    setObjectName(QStringLiteral("ReplayWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    const record::Header& header = replay_.GetHeader();
    const QDateTime began = QDateTime::fromString(FromUtf8(header.date), Qt::ISODate);
    setWindowTitle(tr("Replay: %1, %2")
                       .arg(ReplayHeading(header),
                            QLocale().toString(began.toLocalTime(), QLocale::ShortFormat)));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The board as the match showed it, inside this window; it only shows.
    board_ = new BoardWindow(options_.showBox, this);
    // Plain widget flags keep the board inside this window rather than as a top-level window of
    // its own.
    board_->setWindowFlags(Qt::Widget);
    board_->setComputerOpponent(header.computer);
    board_->chatInput()->setReadOnly(true);
    board_->chatInput()->setPlaceholderText(tr("A replay: nothing is sent."));
    // Leaving the board closes the replay, and WA_DeleteOnClose then deletes the window.
    connect(board_, &BoardWindow::exitRequested, this, &QWidget::close);
    row->addWidget(board_, 0, Qt::AlignTop);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("replayPanel"));
    panel->setFixedWidth(kPanelWidth);
    row->addWidget(panel);
    BuildPanel(panel);

    if (options_.coach) {
        Analyse();
    }
    play_.setSingleShot(true);
    connect(&play_, &QTimer::timeout, this, &ReplayWindow::PlayNext);
    showStep(0);
    setFixedSize(sizeHint());
}

void ReplayWindow::BuildPanel(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 8, 8, 8);
    heading_ = new QLabel(ReplayHeading(replay_.GetHeader()), panel);
    heading_->setObjectName(QStringLiteral("replayHeading"));
    heading_->setFont(SansSerifFont(10));
    heading_->setWordWrap(true);
    column->addWidget(heading_);

    stepLabel_ = new QLabel(panel);
    stepLabel_->setObjectName(QStringLiteral("replayStep"));
    stepLabel_->setFont(SansSerifFont());
    column->addWidget(stepLabel_);

    slider_ = new QSlider(Qt::Horizontal, panel);
    slider_->setObjectName(QStringLiteral("replaySlider"));
    // Step 0 is the state before any entry, so the slider runs from 0 to Steps inclusive.
    slider_->setRange(0, replay_.Steps());
    slider_->setPageStep(10);
    slider_->setAccessibleName(tr("Step"));
    // showStep sets the slider under a QSignalBlocker, so this connection does not call it again.
    connect(slider_, &QSlider::valueChanged, this, &ReplayWindow::showStep);
    column->addWidget(slider_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    auto* first = StepButton(panel, QStringLiteral("replayFirst"), QStyle::SP_MediaSkipBackward,
                             tr("To the start (Home)"));
    auto* back = StepButton(panel, QStringLiteral("replayBack"), QStyle::SP_MediaSeekBackward,
                            tr("One step back (Left)"));
    playButton_ = StepButton(panel, QStringLiteral("replayPlay"), QStyle::SP_MediaPlay,
                             tr("Play or pause (Space)"));
    auto* forward = StepButton(panel, QStringLiteral("replayForward"), QStyle::SP_MediaSeekForward,
                               tr("One step forward (Right)"));
    auto* last = StepButton(panel, QStringLiteral("replayLast"), QStyle::SP_MediaSkipForward,
                            tr("To the end (End)"));
    connect(first, &QPushButton::clicked, this, [this] { showStep(0); });
    // showStep clamps, so Back at step 0 and Forward at the end stay put.
    connect(back, &QPushButton::clicked, this, [this] { showStep(step() - 1); });
    connect(playButton_, &QPushButton::clicked, this, [this] { setPlaying(!playing()); });
    connect(forward, &QPushButton::clicked, this, [this] { showStep(step() + 1); });
    connect(last, &QPushButton::clicked, this, [this] { showStep(steps()); });
    for (QPushButton* button : {first, back, playButton_, forward, last}) {
        buttons->addWidget(button);
    }
    column->addLayout(buttons);

    auto* paceRow = new QHBoxLayout;
    auto* paceLabel = new QLabel(tr("&Pace:"), panel);
    paceLabel->setFont(SansSerifFont());
    speedBox_ = new QComboBox(panel);
    speedBox_->setObjectName(QStringLiteral("replaySpeed"));
    speedBox_->setFont(SansSerifFont());
    // Each item carries its multiplier as data; index 1 is 1.0, shown as "as played".
    for (const double speed : {0.5, 1.0, 2.0, 4.0, 8.0}) {
        speedBox_->addItem(speed == 1.0 ? tr("as played") : tr("%1 ×").arg(QLocale().toString(speed)),
                           speed);
    }
    speedBox_->setCurrentIndex(1);
    paceLabel->setBuddy(speedBox_);
    connect(speedBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { setSpeed(speedBox_->itemData(index).toDouble()); });
    paceRow->addWidget(paceLabel);
    paceRow->addWidget(speedBox_, 1);
    column->addLayout(paceRow);

    auto* logCaption = new QLabel(tr("Captain's log"), panel);
    logCaption->setFont(SansSerifFont());
    column->addWidget(logCaption);
    log_ = new LogView(panel);
    log_->setAccessibleName(logCaption->text());
    column->addWidget(log_, 3);

    if (options_.coach) {
        auto* coachCaption = new QLabel(tr("The coach: the costliest turns"), panel);
        coachCaption->setFont(SansSerifFont());
        column->addWidget(coachCaption);
        coachTurns_ = new QListWidget(panel);
        coachTurns_->setObjectName(QStringLiteral("coachTurns"));
        coachTurns_->setFont(SansSerifFont());
        coachTurns_->setWordWrap(true);
        coachTurns_->setAccessibleName(coachCaption->text());
        coachTurns_->setToolTip(tr("Pick a turn to see it on the board with the better move."));
        // row is -1 when nothing is picked. It is still stored, so ShowMarks then draws no better
        // move.
        connect(coachTurns_, &QListWidget::currentRowChanged, this, [this](int row) {
            chosenTurn_ = row;
            if (row >= 0 && row < int(coached_.size())) {
                // Just before the move: the targets offered, and the better one drawn.
                const CoachedTurn& chosen = coached_[std::size_t(row)];
                // With the roll at step 12 and the move at 15, step 14 is shown; with the move at
                // 13, step 12.
                showStep(std::max(chosen.rollStep, chosen.moveStep - 1));
            }
        });
        column->addWidget(coachTurns_, 2);
    }

    if (options_.exportFile) {
        auto* exportButton = new QPushButton(tr("&Export..."), panel);
        exportButton->setObjectName(QStringLiteral("replayExport"));
        exportButton->setFont(SansSerifFont());
        exportButton->setAutoDefault(false);
        connect(exportButton, &QPushButton::clicked, this,
                [this] { options_.exportFile(this, path_); });
        column->addWidget(exportButton, 0, Qt::AlignRight);
    }
}

// Walks every step from 1 in order, replaying the local player's turns to a coach: a local roll
// records the position and face, and the next local ship move, pirate move or Blocked passes the
// position before and after to the coach and stores the roll and move steps. TurnStarted and
// RematchBegun clear the coach and the step list, so coached turn numbers index what was noted
// since the last of them.
void ReplayWindow::Analyse() {
    // The coach follows this copy's player through the match, as it would have live.
    const int at = replay_.At();
    replay_.Jump(0);
    const int player = replay_.Match().LocalPlayer();
    ai::Coach coach(player);
    std::optional<match::Position> rolledFrom;
    int face = 0;
    int rollStep = 0;
    std::vector<std::pair<int, int>> turnSteps;  // roll and move step of each noted turn
    for (int s = 1; s <= replay_.Steps(); ++s) {
        replay_.Jump(s);
        const match::Match& match = replay_.Match();
        for (const table::Event& event : replay_.Events()) {
            using Kind = table::Event::Kind;
            if (event.kind == Kind::TurnStarted || event.kind == Kind::RematchBegun) {
                coach.Reset();
                turnSteps.clear();
                rolledFrom.reset();
            } else if (event.kind == Kind::Rolled && event.local) {
                rolledFrom = match::PositionOf(match.State());
                // The player to move is set to the local player so the coach judges the position
                // from this copy's side.
                rolledFrom->currentPlayer = static_cast<std::int16_t>(match.LocalPlayer());
                face = event.face;
                rollStep = s;
            } else if ((event.kind == Kind::ShipMoved || event.kind == Kind::PirateMoved ||
                        event.kind == Kind::Blocked) &&
                       event.local && rolledFrom) {
                coach.NoteMove(*rolledFrom, face, match::PositionOf(match.State()));
                turnSteps.emplace_back(rollStep, s);
                // Cleared so that a second move event after a single roll is not noted as another
                // turn.
                rolledFrom.reset();
            }
        }
    }
    // The cursor is put back before the list is filled, so the constructor's showStep starts from
    // a consistent state.
    replay_.Jump(at);
    for (const ai::CoachTurn& turn : coach.WorstTurns(kCoachedTurns)) {
        // Coach turns are 1-based into turnSteps; any number outside the noted turns is skipped.
        if (turn.turn < 1 || turn.turn > int(turnSteps.size())) {
            continue;
        }
        // The roll resolved: the step after the roll offers the targets.
        const auto [roll, move] = turnSteps[std::size_t(turn.turn - 1)];
        coached_.push_back({turn, roll, move});
        coachTurns_->addItem(CoachTurnText(turn));
    }
    // With nothing to list, a single disabled line says so, and no turn can be picked.
    if (coached_.empty()) {
        coachTurns_->addItem(
            Coaching::tr("No turn cost you as much as 1 % of your chance to win. Well sailed!"));
        coachTurns_->setEnabled(false);
    }
}

match::Match ReplayWindow::ShownMatch() {
    const int at = replay_.At();
    // Only a finished match needs the rebuild; step 0 and matches still in play show the replay's
    // own state.
    if (!replay_.Over() || at == 0) {
        return replay_.Match();
    }
    // The table starts afresh as a match ends: the replay shows where the match ended, as the
    // match before its last step takes that step.
    int end = at;
    // Walks back to the first step at which the match is over. If it is over from step 40 on and
    // step 43 is shown, end stops at 40.
    while (end > 1) {
        replay_.Jump(end - 1);
        if (!replay_.Over()) {
            break;
        }
        --end;
    }
    replay_.Jump(end - 1);
    // A copy of the match just before the ending step, with that step's local ship move and loss
    // applied to it, shows the final board.
    match::Match shown = replay_.Match();
    replay_.Jump(end);
    for (const table::Event& event : replay_.Events()) {
        if (event.kind == table::Event::Kind::ShipMoved && event.local) {
            shown.ClickSpace(event.to);
        } else if (event.kind == table::Event::Kind::Lost) {
            shown.Lose();
        }
    }
    // Restores the cursor that the walk moved.
    replay_.Jump(at);
    return shown;
}

void ReplayWindow::showStep(int step) {
    // Any value is clamped to 0..Steps, so callers may pass step - 1 or step + 1 freely.
    step = std::clamp(step, 0, replay_.Steps());
    replay_.Jump(step);
    board_->render(ShownMatch(), true);
    {
        // Blocks valueChanged so that setting the slider does not re-enter showStep.
        const QSignalBlocker blocker(slider_);
        slider_->setValue(step);
    }
    stepLabel_->setText(tr("Step %1 of %2").arg(step).arg(replay_.Steps()));

    // The log from the beginning to here: a roll's line changes with its move.
    CaptainsLog log;
    // Rebuilt from step 1 because a roll's line changes once its move is known; the cost grows
    // with the step shown.
    for (int s = 1; s <= step; ++s) {
        replay_.Jump(s);
        log.take(replay_.Events(), replay_.Match());
    }
    replay_.Jump(step);
    log_->follow(log, 0);
    ShowMarks();
    ShowTranscript();
}

void ReplayWindow::ShowMarks() {
    // The last move made, by either side.
    const int at = replay_.At();
    std::optional<std::pair<match::Token, int>> last;
    // Searches back from the current step, newest event first within each step; moves whose from
    // equals to are skipped.
    for (int s = at; s >= 1 && !last; --s) {
        replay_.Jump(s);
        const std::vector<table::Event>& events = replay_.Events();
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            using Kind = table::Event::Kind;
            if ((it->kind == Kind::ShipMoved || it->kind == Kind::PirateMoved) &&
                it->from != it->to) {
                // The pirate is its own token; any ship not owned by player 1 is drawn as Player2.
                const match::Token token = it->kind == Kind::PirateMoved ? match::Token::Pirate
                                           : it->player == 1         ? match::Token::Player1
                                                                     : match::Token::Player2;
                last = std::pair{token, int(it->from)};
                break;
            }
        }
    }
    replay_.Jump(at);
    board_->markOpponentMove(last);

    std::optional<BoardWindow::BoardMove> best;
    if (chosenTurn_ >= 0 && chosenTurn_ < int(coached_.size())) {
        const CoachedTurn& chosen = coached_[std::size_t(chosenTurn_)];
        // The better move is drawn only from the roll's step up to, but not including, the step of
        // the actual move.
        if (at >= chosen.rollStep && at < chosen.moveStep) {
            const match::Outcome& move = chosen.turn.best;
            const int player = replay_.Match().LocalPlayer();
            best = BoardWindow::BoardMove{
                move.kind == match::OutcomeKind::PirateMove ? match::Token::Pirate
                : player == 1                               ? match::Token::Player1
                                                            : match::Token::Player2,
                move.from, move.to};
        }
    }
    board_->markBestMove(best);
}

void ReplayWindow::ShowTranscript() {
    // The chat and the call-outs as the transcript showed them at this step.
    const int at = replay_.At();
    QStringList lines;
    for (int s = 1; s <= at; ++s) {
        replay_.Jump(s);
        for (const table::Event& event : replay_.Events()) {
            using Kind = table::Event::Kind;
            if (event.kind == Kind::Chat) {
                lines.append(FromUtf8(event.text));
            } else if (event.kind == Kind::ChatMore && !lines.isEmpty()) {
                lines.last() += FromUtf8(event.text);
            } else if (event.kind == Kind::CalledOut) {
                lines.append(CalloutText(*event.fault));
            } else if (event.kind == Kind::Noted) {
                lines.append(NoteText(event.note, event.player));
            }
        }
    }
    replay_.Jump(at);
    const QString text = lines.join(u'\n');
    // The text is set only when it changed, so stepping without new lines keeps the transcript's
    // scroll position.
    if (board_->transcript()->toPlainText() != text) {
        board_->transcript()->setPlainText(text);
        board_->transcript()->moveCursor(QTextCursor::End);
    }
}

void ReplayWindow::setPlaying(bool playing) {
    // Pressing play at the last step starts again from step 0.
    if (playing && step() >= steps()) {
        showStep(0);
    }
    playing_ = playing;
    playButton_->setIcon(
        style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    // Any pending tick is stopped both when pausing and when starting, so a restart never leaves
    // two ticks in flight.
    play_.stop();
    if (playing) {
        PlayNext();
    }
}

void ReplayWindow::setSpeed(double speed) {
    // Zero or negative pace becomes 1, which guards the division in PlayNext.
    speed_ = speed > 0 ? speed : 1;
}

void ReplayWindow::PlayNext() {
    // A tick that fires after pausing does nothing.
    if (!playing_) {
        return;
    }
    showStep(step() + 1);
    const int at = step();
    // Reaching the last step stops playing and resets the button icon.
    if (at >= steps()) {
        setPlaying(false);
        return;
    }
    // The pause the match had before the next entry, at the chosen pace.
    const std::vector<record::Entry>& entries = replay_.Entries();
    // The wait before the next step is the difference between the times of entries at and at - 1,
    // or entry at's own time for the first. Times of 1200 and 3000 ms at pace 2 give 900 ms.
    const std::int64_t gap =
        entries[std::size_t(at)].ms - (at > 0 ? entries[std::size_t(at - 1)].ms : 0);
    play_.start(std::clamp(int(double(gap) / speed_), kLeastPauseMs, kMostPauseMs));
}

// The keys mirror the step buttons; any other key goes on to QWidget.
void ReplayWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            showStep(step() - 1);
            return;
        case Qt::Key_Right:
            showStep(step() + 1);
            return;
        case Qt::Key_Home:
            showStep(0);
            return;
        case Qt::Key_End:
            showStep(steps());
            return;
        case Qt::Key_Space:
            setPlaying(!playing());
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace kestrabay::ui
