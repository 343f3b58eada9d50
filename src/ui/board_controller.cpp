#include "ui/board_controller.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>

#include "link/messages.h"
#include "match/moves.h"
#include "match/raids.h"
#include "match/roll.h"
#include "match/targets.h"
#include "ui/session.h"

namespace kestrabay::ui {
namespace {

// The sender's time of day in its own regional format, with seconds, as the last field of a
// state message. The receiver never reads it.
std::string TimeOfDay() {
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Without the time zone, and without the brackets some regions put around it.
    static const QRegularExpression zone(QStringLiteral("\\s*[(\\[]?\\s*t+\\s*[)\\]]?"));
    format.remove(zone);
    format = format.trimmed();
    if (!format.contains(QLatin1Char('s'))) {
        format = QStringLiteral("HH:mm:ss");
    }
    QString text = QLocale::system().toString(QTime::currentTime(), format);
    // Neither a separator nor anything that looks like the start of a message.
    text.remove(QLatin1Char('*')).remove(QLatin1Char('<'));
    return text.toStdString();
}

QString FromWire(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

BoardController::BoardController(BoardWindow* board, Session* session)
    : QObject(board), board_(board), session_(session) {
    connect(board_, &BoardWindow::dieClicked, this, &BoardController::roll);
    connect(board_, &BoardWindow::spaceClicked, this, &BoardController::clickSpace);
    connect(board_, &BoardWindow::chatEntered, this, &BoardController::sendChat);
    connect(board_->timer1(), &QTimer::timeout, this, &BoardController::tickTargets);
    connect(board_->timer2(), &QTimer::timeout, this, &BoardController::turnStart);
}

void BoardController::shutDown() {
    shutDown_ = true;
    board_->timer1()->stop();
    board_->timer2()->stop();
    board_->disconnect(this);
    board_->timer1()->disconnect(this);
    board_->timer2()->disconnect(this);
}

void BoardController::giveDie() {
    board_->setDie(true, true);
}

void BoardController::roll() {
    // A click during the pause would start a roll inside the roll.
    if (shutDown_ || rolling_ || !board_->dieEnabled()) {
        return;
    }
    rolling_ = true;
    match::MatchState& state = board_->state;

    // The die greys at once but stays enabled until the roll is over.
    board_->setDie(true, !board_->dieShowsYourTurn());
    const int face = match::BeginRoll(state, session_->drawRaw());
    session_->sendToPeer(link::BuildDice(face));

    // Let everything pending run, peer messages included, before the roll is evaluated.
    QPointer<BoardController> self = this;
    const int rounds = session_->options().pauseRounds;
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        if (!self) {
            return;  // the board is gone
        }
        if (shutDown_) {
            rolling_ = false;  // closed meanwhile: a lost match, a lost connection, Exit
            return;
        }
    }

    const match::RollResolution resolution = match::ResolveRoll(state);
    if (resolution.resolved) {
        board_->setStatus(QString::fromStdString(resolution.status));
        if (resolution.offerTargets) {
            board_->timer1()->start();
        }
        if (resolution.sendBlocked) {
            session_->sendToPeer(std::string(link::kBlockedMessage));
        }
    }
    match::HandOver(state);
    board_->setDie(false, false);
    rolling_ = false;
}

void BoardController::tickTargets() {
    if (shutDown_) {
        return;
    }
    match::TickTargets(board_->offer, board_->state, board_->localPlayer());
    board_->drawOffer();
}

void BoardController::clickSpace(int space) {
    if (shutDown_ || !match::IsSpace(space)) {
        return;
    }
    const int local = board_->localPlayer();
    const match::MoveResult result =
        match::ClickSpace(board_->state, board_->marks, local, static_cast<match::SpaceId>(space));
    if (result.refusal) {
        const match::Refusal& refusal = *result.refusal;
        session_->showBox(board_,
                          {QString::fromUtf8(refusal.title.data(), qsizetype(refusal.title.size())),
                           QString::fromUtf8(refusal.text.data(), qsizetype(refusal.text.size())),
                           refusal.icon, false});
        return;  // the targets go on blinking
    }
    board_->placeToken(result.moved, result.space);
    board_->drawCoinMarks();
    if (result.victory) {
        Session* session = session_;
        session->declareVictory(QString::number(local));
        // The move still closes as every move does, on the board that takes this one's place:
        // it sends the fresh starting state after the defeat notice.
        BoardWindow* fresh = session->boardForUse();
        fresh->timer1()->stop();
        session->controller()->endMove();
        return;
    }
    board_->timer1()->stop();
    endMove();
}

void BoardController::endMove() {
    if (shutDown_) {
        return;
    }
    match::ClearOffer(board_->offer);
    board_->drawOffer();
    sendState();
}

void BoardController::sendState() {
    match::MatchState& state = board_->state;
    match::SettleRaidAfterMove(state, board_->marks, board_->localPlayer());
    board_->drawCoinMarks();
    board_->setStatus(QString::fromStdString(match::NextTurnStatus(state.currentPlayer)));
    // The status field is read back from the status line, so it always equals what is shown.
    session_->sendToPeer(link::BuildData(state, board_->status().toStdString(), TimeOfDay()));
}

void BoardController::turnStart() {
    if (shutDown_) {
        return;
    }
    const match::MatchState& state = board_->state;
    if (match::TurnStartGivesDie(board_->localPlayer(), state.currentPlayer)) {
        giveDie();
    }
    board_->setStatus(QString::fromStdString(match::TurnStartStatus(state.currentPlayer)));
    board_->setStartMarkersVisible(false);
    board_->timer2()->stop();
}

void BoardController::sendChat() {
    if (shutDown_) {
        return;
    }
    QLineEdit* input = board_->chatInput();
    const QString typed = input->text();
    const QByteArray typedUtf8 = typed.toUtf8();
    const std::string line = link::ChatLine(
        board_->localPlayer(), std::string_view(typedUtf8.constData(), typedUtf8.size()));
    session_->sendToPeer(link::BuildTxtMsg(line));
    board_->appendChatLine(QStringLiteral("<Player%1> ").arg(board_->localPlayer()) + typed);
    input->clear();
}

void BoardController::applyPeerMessage(const std::string& text) {
    if (shutDown_) {
        return;
    }
    board_->setDataText(FromWire(text));
    match::MatchState& state = board_->state;
    const int local = board_->localPlayer();
    switch (link::Recognise(text)) {
        case link::MessageKind::RematchExact:
        case link::MessageKind::Rematch:
            session_->acceptRematchWithinBoard();
            break;
        case link::MessageKind::Blocked:
            board_->setStatus(QString::fromStdString(match::ApplyBlockedNotice(state, local)));
            giveDie();
            break;
        case link::MessageKind::Loser:
            session_->showDefeat();
            break;
        case link::MessageKind::Dice:
            if (const auto face = link::ParseDice(text)) {
                board_->setStatus(FromWire(match::OpponentRollStatus(*face)));
            }
            break;
        case link::MessageKind::Data:
            if (const auto snapshot = link::ParseData(text)) {
                // A raid on the way also hands the die over; it ends here in any case.
                match::ApplySnapshot(state, board_->marks, local, *snapshot);
                board_->placeToken(match::Token::Player1, snapshot->player1Space);
                board_->placeToken(match::Token::Player2, snapshot->player2Space);
                board_->placeToken(match::Token::Pirate, snapshot->pirateSpace);
                board_->setStatus(FromWire(snapshot->status));
                board_->drawCoinMarks();
                giveDie();
            }
            break;
        case link::MessageKind::TxtMsg:
            if (const auto line = link::ParseTxtMsg(text)) {
                board_->appendChatLine(FromWire(*line));
            }
            break;
        case link::MessageKind::Unknown:
            break;
    }
}

}  // namespace kestrabay::ui
