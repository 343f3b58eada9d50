/*
 * Turns board clicks, clock ticks and typed chat into calls on the table, and passes each
 * table::Output through show. show sends the output's messages, redraws the board, compares the
 * match with the last drawn state for sounds and the die's arrival, and then tells each event.
 * Three clocks pace the play: pause_ holds back the roll's resolution, blink_ swaps the offer's
 * colour, and turnStart_ starts the first turn. Every entry point checks shutDown_. show checks it
 * again through a QPointer after each emit, because a listener may shut down or delete the
 * controller.
 */
#include "ui/board_controller.h"

#include <QLineEdit>
#include <QPointer>

#include "link/messages.h"
#include "link/peer_link.h"
#include "ui/heap_trim.h"
#include "ui/match_texts.h"
#include "ui/peer_callouts.h"

namespace kestrabay::ui {
namespace {

// The length is passed along with the data, so exactly the string's bytes are read as UTF-8,
// embedded nulls included.
QString FromWire(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

// ownTable_ is declared before table_, so it is built first and table_ can point into it when no
// table is given.
BoardController::BoardController(BoardWindow* board, table::Table* table,
                                 ControllerOptions options)
    : QObject(board),
      board_(board),
      ownTable_(table ? nullptr : std::make_unique<table::Table>(true)),
      table_(table ? table : ownTable_.get()),
      options_(std::move(options)) {
    // pause_ fires once per roll and ends it in resolveRoll; roll() starts it again for each new
    // roll.
    pause_.setSingleShot(true);
    pause_.setInterval(options_.rollPauseMs);
    connect(&pause_, &QTimer::timeout, this, &BoardController::resolveRoll);
    // Children of the controller, so that the board finds them by their names.
    blink_.setParent(this);
    turnStart_.setParent(this);
    blink_.setObjectName(QStringLiteral("Timer1"));
    blink_.setInterval(options_.timings.blinkMs);
    connect(&blink_, &QTimer::timeout, this, &BoardController::blink);
    turnStart_.setObjectName(QStringLiteral("Timer2"));
    turnStart_.setInterval(options_.timings.turnStartMs);
    turnStart_.setSingleShot(true);
    connect(&turnStart_, &QTimer::timeout, this, &BoardController::turnStart);
    connect(board_, &BoardWindow::dieClicked, this, &BoardController::roll);
    connect(board_, &BoardWindow::spaceClicked, this, &BoardController::clickSpace);
    connect(board_, &BoardWindow::chatEntered, this, &BoardController::sendChat);
    // Seeding shownState_ makes the first noteChanges compare against the position drawn at the
    // load, not against a default state.
    shownState_ = match().State();
    board_->render(match(), blinkYellow_);
    // The load: the first turn comes when the clock runs out.
    turnStart_.start();
}

BoardController::~BoardController() = default;

void BoardController::setState(const match::MatchState& state) {
    // shownState_ follows the new state, so the next noteChanges plays no raid or store sound for
    // the jump itself.
    table_->SetState(state);
    shownState_ = state;
    board_->render(match(), blinkYellow_);
}

void BoardController::restore() {
    shownState_ = match().State();
    // A roll under way has its pause run again so resolveRoll finishes it; an offer starts
    // blinking from yellow.
    if (match().Rolling()) {
        pause_.start();
    } else if (match().Offering()) {
        blinkYellow_ = true;
        blink_.start();
    }
    board_->render(match(), blinkYellow_);
}

void BoardController::shutDown() {
    // The flag turns away calls that are already queued; disconnecting the board stops new clicks
    // and chat from reaching this controller.
    shutDown_ = true;
    pause_.stop();
    blink_.stop();
    turnStart_.stop();
    board_->disconnect(this);
}

void BoardController::show(const table::Output& out) {
    if (shutDown_) {
        return;
    }
    emit shown(out);
    TrimHeapWhenQuiet();
    const match::Effects& effects = out.effects;
    if (effects.offerChanged) {
        // A new offer always starts blinking from yellow; an offer that has ended stops the clock,
        // leaving the last colour to the next render.
        if (match().Offering()) {
            // The targets show as the pause ends, then blink on.
            blinkYellow_ = true;
            blink_.start();
        } else {
            blink_.stop();
        }
    }
    // The marks of the last turn are cleared, and the turn-start clock runs again before the next
    // turn can begin.
    if (effects.turnTimerRestarts) {
        board_->markOpponentMove(std::nullopt);
        board_->markStillTurn(BoardWindow::StillTurn::None);
        turnStart_.start();
    }
    // Out first: the other copy draws the move while this one does.
    QPointer<BoardController> self = this;
    // A listener on messageOut may shut the board down or delete this controller, so both are
    // checked after each message.
    for (const std::string& message : out.send) {
        emit messageOut(message);
        if (!self || shutDown_) {
            return;
        }
    }
    board_->render(match(), blinkYellow_);
    // A new match puts every coin back: no raid.
    noteChanges(!effects.turnTimerRestarts);
    if (!self || shutDown_) {
        return;
    }
    // Wins and losses are collected over all the events and signalled only after every event has
    // been told. When both appear, won is emitted.
    bool victory = false;
    bool defeat = false;
    for (const table::Event& event : out.events) {
        victory = victory || event.kind == table::Event::Kind::Won;
        defeat = defeat || event.kind == table::Event::Kind::Lost;
        tell(event);
        if (!self || shutDown_) {
            return;
        }
    }
    if (victory) {
        emit won(match().LocalPlayer());
    } else if (defeat) {
        emit lost();
    }
}

void BoardController::tell(const table::Event& event) {
    using Kind = table::Event::Kind;
    switch (event.kind) {
        case Kind::CalledOut: {
            // The event's fault is dereferenced without a check, so a CalledOut event must carry
            // one.
            const QString text = CalloutText(*event.fault);
            qCInfo(link::lcLink).noquote() << "against the rules:" << text;
            board_->queueChatLine(text);
            break;
        }
        case Kind::Noted:
            board_->queueChatLine(NoteText(event.note, event.player));
            break;
        case Kind::Chat:
            // A line typed here goes straight into the transcript. A peer's line is queued for a
            // batched flush and signals chatReceived.
            if (event.local) {
                board_->appendChatLine(FromWire(event.text));
            } else {
                board_->queueChatLine(FromWire(event.text));
                emit chatReceived();
            }
            break;
        case Kind::ChatMore:
            board_->extendLastChatLine(FromWire(event.text));
            break;
        case Kind::Rolled:
            // A peer's roll gets its sound here; a local roll's sound comes from roll() once the
            // table is rolling.
            if (!event.local) {
                emit cue(Sound::Roll);
            } else if (board_->stillTurn() == BoardWindow::StillTurn::YouBlocked) {
                // A new roll: the turn this copy lost is over.
                board_->markStillTurn(BoardWindow::StillTurn::None);
            }
            break;
        case Kind::Blocked:
            board_->markStillTurn(event.local ? BoardWindow::StillTurn::YouBlocked
                                              : BoardWindow::StillTurn::OpponentBlocked);
            break;
        case Kind::ShipMoved:
        case Kind::PirateMoved:
            if (event.local) {
                // This copy has moved: the opponent's last move is history.
                board_->markOpponentMove(std::nullopt);
                board_->markStillTurn(BoardWindow::StillTurn::None);
            } else {
                // A YouBlocked note is kept until this copy rolls or moves, and is not replaced by
                // news of the opponent's move.
                if (board_->stillTurn() != BoardWindow::StillTurn::YouBlocked) {
                    board_->markStillTurn(event.kind == Kind::ShipMoved && event.from == event.to
                                              ? BoardWindow::StillTurn::OpponentStayed
                                              : BoardWindow::StillTurn::None);
                }
                const match::Token token = event.kind == Kind::PirateMoved ? match::Token::Pirate
                                           : event.player == 1         ? match::Token::Player1
                                                                       : match::Token::Player2;
                // Example: the opponent's player-2 ship going from 5 to 10 records {Player2, 5},
                // and the board draws a trail from space 5 to the ship. A ship that stayed leaves
                // no trail.
                if (event.from != event.to) {
                    board_->markOpponentMove(std::pair{token, int(event.from)});
                }
            }
            break;
        case Kind::Refused: {
            // The targets go on blinking behind the box; the board may be gone when it returns.
            board_->showBox(RefusalBox(*event.refused));
            break;
        }
        default:
            break;
    }
}

// Only coins that were Carried in the last drawing count. Such a coin now OnIsland is a raid, and
// now Stored is a store. The die "came" when it was disabled at the last drawing and is enabled
// now. Both shown values are updated before any emit, so a reentrant show compares against them.
void BoardController::noteChanges(bool coinSounds) {
    const match::MatchState& now = match().State();
    bool raided = false;
    bool stored = false;
    for (std::size_t i = 0; i < now.coinStates.size(); ++i) {
        if (shownState_.coinStates[i] == match::CoinState::Carried) {
            raided = raided || now.coinStates[i] == match::CoinState::OnIsland;
            stored = stored || now.coinStates[i] == match::CoinState::Stored;
        }
    }
    const bool dieCame = !shownDie_ && match().DieEnabled();
    shownState_ = now;
    shownDie_ = match().DieEnabled();
    QPointer<BoardController> self = this;
    if (raided && coinSounds) {
        emit cue(Sound::Raid);
    }
    if (stored && coinSounds && self) {
        emit cue(Sound::Store);
    }
    if (dieCame && self) {
        emit turnCame();
    }
}

void BoardController::roll() {
    // A click on a disabled die is ignored. options_.drawRaw is called unchecked, so it must be
    // set.
    if (shutDown_ || !match().DieEnabled()) {
        return;
    }
    QPointer<BoardController> self = this;
    show(table_->Roll(options_.drawRaw()));
    // The roll sound and the pause happen only if the table is left rolling after the output is
    // shown.
    if (self && !shutDown_ && match().Rolling()) {
        emit cue(Sound::Roll);
        pause_.start();
    }
}

void BoardController::resolveRoll() {
    if (!shutDown_) {
        show(table_->ResolveRoll());
    }
}

void BoardController::blink() {
    if (shutDown_) {
        return;
    }
    // Only the offer is redrawn on each tick, not the whole board.
    blinkYellow_ = !blinkYellow_;
    board_->renderOffer(match(), blinkYellow_);
}

void BoardController::clickSpace(int space) {
    // Values outside 1..19 are dropped before the cast to SpaceId.
    if (shutDown_ || !match::IsSpace(space)) {
        return;
    }
    show(table_->Click(static_cast<match::SpaceId>(space)));
}

void BoardController::turnStart() {
    if (shutDown_) {
        return;
    }
    // The clock is stopped before show, so that a restart asked for by the output's effects stays
    // in force.
    turnStart_.stop();
    show(table_->StartTurn());
}

void BoardController::sendChat() {
    if (shutDown_) {
        return;
    }
    QLineEdit* input = board_->chatInput();
    // The input is cleared before show runs. The string_view points into typed, which stays alive
    // for the whole call.
    const QByteArray typed = input->text().toUtf8();
    input->clear();
    show(table_->Chat(std::string_view(typed.constData(), typed.size())));
}

}  // namespace kestrabay::ui
