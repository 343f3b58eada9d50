/*
 * Runs the optional coach for the local player. It records each local roll with the move that
 * followed, shows player 1's chance to win on a CoachGauge and lists the costliest turns behind a
 * button on the game-over window. attach must come first for each board: it adds the File menu's
 * Coach item and connects the controller's shown signal to noteOutput. setOn stores the choice in
 * the settings and mirrors it on the menu item through onChanged. The coach object exists only
 * once coaching has been on, and the gauge needs it.
 */
#include "ui/coaching.h"

#include <QMenu>
#include <QPushButton>
#include <QSettings>

#include <cmath>

#include "match/roll.h"
#include "ui/board_controller.h"
#include "ui/board_window.h"
#include "ui/captains_log.h"
#include "ui/coach_gauge.h"
#include "ui/elements.h"
#include "ui/game_over_windows.h"

namespace kestrabay::ui {

namespace {

// The costliest turns the summary names.
constexpr int kSummaryTurns = 3;

QString MoveText(const match::Outcome& outcome) {
    switch (outcome.kind) {
        case match::OutcomeKind::PirateMove:
            // Blocked outcomes read like ship moves, with their from and to spaces.
            return Coaching::tr("pirate %1 → %2").arg(SpaceName(outcome.from), SpaceName(outcome.to));
        case match::OutcomeKind::ShipMove:
        case match::OutcomeKind::Blocked:
            break;
    }
    return Coaching::tr("ship %1 → %2").arg(SpaceName(outcome.from), SpaceName(outcome.to));
}

int Percent(double chance) {
    return static_cast<int>(std::lround(100 * chance));
}

}  // namespace

QString CoachTurnText(const ai::CoachTurn& turn) {
    const QString face =
        turn.face == match::kSkull ? Coaching::tr("the skull") : QString::number(turn.face);
    return Coaching::tr("Turn %1, you rolled %2: %3 (%4 % to win); best was %5 (%6 %).")
        .arg(turn.turn)
        .arg(face)
        .arg(MoveText(turn.chosen))
        .arg(Percent(turn.chosenChance))
        .arg(MoveText(turn.best))
        .arg(Percent(turn.bestChance));
}

Coaching::Coaching(QSettings* settings, ShowBoxFn showBox, QObject* parent)
    : QObject(parent), settings_(settings), showBox_(std::move(showBox)) {
    on_ = settings_ != nullptr && settings_->value(kCoachKey, false).toBool();
}

Coaching::~Coaching() = default;

void Coaching::setOn(bool on) {
    if (on_ == on) {
        return;
    }
    on_ = on;
    if (settings_) {
        settings_->setValue(kCoachKey, on);
    }
    if (on && !coach_ && controller_) {
        // From here on: the turns before were not followed.
        coach_ = std::make_unique<ai::Coach>(controller_->match().LocalPlayer());
    }
    if (gauge_) {
        // An existing gauge is only shown or hidden; a new one is made the first time it is
        // needed.
        gauge_->setVisible(on);
    } else if (on) {
        showGauge();
    }
    emit onChanged(on);
}

void Coaching::attach(BoardWindow* board, BoardController* controller) {
    board_ = board;
    controller_ = controller;
    gauge_ = nullptr;
    // The coach's table of the race is built at its first use: not while the coach is off.
    coach_.reset();
    if (on_) {
        coach_ = std::make_unique<ai::Coach>(controller->match().LocalPlayer());
    }
    rolledFrom_.reset();
    if (auto* file = board->findChild<QMenu*>(QStringLiteral("mnuFile"))) {
        // After the described items, just before Sound (which the session adds first and
        // keeps last).
        QAction* item = new QAction(tr("&Coach"), file);
        item->setObjectName(QStringLiteral("mnuCoach"));
        item->setCheckable(true);
        item->setChecked(on_);
        // With no Sound item the anchor is null, and insertAction then appends the Coach item at
        // the end.
        file->insertAction(file->findChild<QAction*>(QStringLiteral("mnuSound")), item);
        connect(item, &QAction::toggled, this, &Coaching::setOn);
        // Keeps the check mark in step when setOn is called from elsewhere; setChecked with an
        // unchanged state emits no toggled, so nothing loops.
        connect(this, &Coaching::onChanged, item, &QAction::setChecked);
    }
    connect(controller, &BoardController::shown, this, &Coaching::noteOutput);
    if (on_) {
        showGauge();
    }
}

void Coaching::showGauge() {
    if (!board_ || !board_->centralWidget() || !coach_) {
        return;
    }
    gauge_ = new CoachGauge(board_->centralWidget());
    gauge_->raise();
    gauge_->show();
    if (controller_) {
        const match::Position now = match::PositionOf(controller_->match().State());
        // The gauge always shows player 1's chance, whichever side the local player takes.
        gauge_->setChance(coach_->Chance(now, 1));
    }
}

void Coaching::noteOutput(const table::Output& out) {
    if (!controller_ || !coach_) {
        return;
    }
    const match::Match& match = controller_->match();
    const int local = match.LocalPlayer();
    // A coach follows one player, so a change of local player starts a new coach and a new record.
    if (coach_->Player() != local) {
        coach_ = std::make_unique<ai::Coach>(local);
    }
    for (const table::Event& event : out.events) {
        using Kind = table::Event::Kind;
        if (event.kind == Kind::TurnStarted || event.kind == Kind::RematchBegun) {
            // A new turn order or match restarts the record and forgets a roll still awaiting its
            // move.
            coach_->Reset();
            rolledFrom_.reset();
        } else if (event.kind == Kind::Rolled && event.local) {
            // The turn has passed at the roll; nothing else has moved yet.
            rolledFrom_ = match::PositionOf(match.State());
            rolledFrom_->currentPlayer = static_cast<std::int16_t>(local);
            face_ = event.face;
        } else if ((event.kind == Kind::ShipMoved || event.kind == Kind::PirateMoved ||
                    event.kind == Kind::Blocked) &&
                   event.local && rolledFrom_) {
            // Only local turns are judged: the position before, the face and the position after go
            // to the coach, and clearing the snapshot keeps a second move event from being scored
            // twice.
            coach_->NoteMove(*rolledFrom_, face_, match::PositionOf(match.State()));
            rolledFrom_.reset();
        }
    }
    // The gauge changes only between turns, not during a roll, while spaces are offered, or once
    // the match is over.
    if (match.Rolling() || match.Offering() || match.Over()) {
        return;
    }
    if (gauge_) {
        gauge_->setChance(coach_->Chance(match::PositionOf(match.State()), 1));
    }
}

BoxContent Coaching::summary() const {
    BoxContent box;
    box.title = tr("The coach");
    box.icon = BoxIcon::Information;
    const std::vector<ai::CoachTurn> worst =
        coach_ ? coach_->WorstTurns(kSummaryTurns) : std::vector<ai::CoachTurn>{};
    if (worst.empty()) {
        box.text = tr("No turn cost you as much as 1 % of your chance to win. Well sailed!");
        return box;
    }
    box.text = tr("The turns that cost you the most chance to win:");
    for (const ai::CoachTurn& turn : worst) {
        box.text += QStringLiteral("\n\n") + CoachTurnText(turn);
    }
    return box;
}

void Coaching::offerSummary(GameOverWindow* window) {
    // Fixed at the offer, so a later click shows the match as it ended.
    lastSummary_ = summary();
    auto* button = window->findChild<QPushButton*>(QStringLiteral("coachButton"));
    if (!button) {
        // Left of Rematch, on its line; after Exit and Rematch in the focus order.
        button = new QPushButton(tr("C&oach..."), window);
        button->setObjectName(QStringLiteral("coachButton"));
        const QRect rematch = window->rematchButton()->geometry();
        // Left of Rematch with a gap of a third of its height: Rematch at x 200, 90 wide and 27
        // high puts this button at x 101.
        button->setGeometry(rematch.translated(-rematch.width() - rematch.height() / 3, 0));
        button->setFont(window->rematchButton()->font());
        button->setAutoDefault(true);
        button->setAccessibleDescription(
            tr("The turns of this match that cost you the most chance to win."));
        // The button is made once per window; later offers only refresh the stored summary and its
        // visibility.
        connect(button, &QPushButton::clicked, this, [this, window] {
            if (showBox_) {
                showBox_(window, lastSummary_);
            }
        });
    }
    button->setVisible(on_);
}

}  // namespace kestrabay::ui
