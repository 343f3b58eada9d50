#include "ui/board_controller.h"

#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTime>

#include "link/messages.h"
#include "link/peer_link.h"
#include "ui/match_texts.h"
#include "ui/peer_callouts.h"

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

void BoardController::continueChat(const std::string& more) {
    if (shutDown_) {
        return;
    }
    const QString text = peerChat_.More(more);
    if (!text.isEmpty()) {
        board_->extendLastChatLine(text);
    }
}

BoardController::BoardController(BoardWindow* board, ControllerOptions options)
    : QObject(board), board_(board), options_(std::move(options)) {
    pause_.setSingleShot(true);
    pause_.setInterval(options_.rollPauseMs);
    connect(&pause_, &QTimer::timeout, this, &BoardController::resolveRoll);
    connect(board_, &BoardWindow::dieClicked, this, &BoardController::roll);
    connect(board_, &BoardWindow::spaceClicked, this, &BoardController::clickSpace);
    connect(board_, &BoardWindow::chatEntered, this, &BoardController::sendChat);
    connect(board_->timer1(), &QTimer::timeout, this, &BoardController::blink);
    connect(board_->timer2(), &QTimer::timeout, this, &BoardController::turnStart);
    shownState_ = match_.State();
}

void BoardController::setState(const match::MatchState& state) {
    match_.SetState(state);
    shownState_ = state;
    board_->render(match_, blinkYellow_);
}

void BoardController::setLocalPlayer(int player) {
    match_.SetLocalPlayer(player);
    board_->render(match_, blinkYellow_);
}

void BoardController::shutDown() {
    shutDown_ = true;
    pause_.stop();
    board_->timer1()->stop();
    board_->timer2()->stop();
    board_->disconnect(this);
    board_->timer1()->disconnect(this);
    board_->timer2()->disconnect(this);
}

std::string BoardController::wireText(const match::Outgoing& out) const {
    if (out.kind != match::Outgoing::Kind::State) {
        return link::BuildOutgoing(out, {}, {});
    }
    return link::BuildOutgoing(out, WireStatusText(out.status).toStdString(), TimeOfDay());
}

void BoardController::apply(const match::Effects& effects) {
    if (effects.offerChanged) {
        if (match_.Offering()) {
            // The targets show as the pause ends, then blink on.
            blinkYellow_ = true;
            board_->timer1()->start();
        } else {
            board_->timer1()->stop();
        }
    }
    if (effects.turnTimerRestarts) {
        board_->timer2()->start();
    }
    board_->render(match_, blinkYellow_);
    // A rematch puts every coin back: no raid.
    noteChanges(!effects.turnTimerRestarts);
    if (effects.raidUnsettled) {
        qCWarning(link::lcLink) << "the received state leaves a raid unsettled; taken as it is";
    }
    QPointer<BoardController> self = this;
    for (const match::Outgoing& out : effects.send) {
        emit messageOut(wireText(out));
        if (!self) {
            return;
        }
    }
    if (effects.refused) {
        // The targets go on blinking behind the box; the board may be gone when it returns.
        board_->showBox(RefusalBox(*effects.refused));
        if (!self) {
            return;
        }
    }
    if (effects.victory) {
        emit won(match_.LocalPlayer());
    } else if (effects.defeat) {
        emit lost();
    }
}

void BoardController::noteChanges(bool coinSounds) {
    const match::MatchState& now = match_.State();
    bool raided = false;
    bool stored = false;
    for (std::size_t i = 0; i < now.coinStates.size(); ++i) {
        if (shownState_.coinStates[i] == match::CoinState::Carried) {
            raided = raided || now.coinStates[i] == match::CoinState::OnIsland;
            stored = stored || now.coinStates[i] == match::CoinState::Stored;
        }
    }
    const bool dieCame = !shownDie_ && match_.DieEnabled();
    shownState_ = now;
    shownDie_ = match_.DieEnabled();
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

// The token the peer moved in the state just applied, and where it came from. A raid or a
// blockade moves nothing else, so at most one token has moved.
void BoardController::markOpponentMove(const match::MatchState& before) {
    const match::MatchState& now = match_.State();
    const bool opponentIs1 = match_.LocalPlayer() == 2;
    const int shipBefore = opponentIs1 ? before.player1Space : before.player2Space;
    const int shipNow = opponentIs1 ? now.player1Space : now.player2Space;
    if (now.pirateSpace != before.pirateSpace) {
        board_->markOpponentMove(std::pair{match::Token::Pirate, int(before.pirateSpace)});
    } else if (shipNow != shipBefore) {
        board_->markOpponentMove(std::pair{
            opponentIs1 ? match::Token::Player1 : match::Token::Player2, shipBefore});
    }
}

void BoardController::roll() {
    if (shutDown_ || !match_.DieEnabled()) {
        return;
    }
    QPointer<BoardController> self = this;
    apply(match_.BeginRoll(options_.drawRaw()));
    if (self && !shutDown_ && match_.Rolling()) {
        emit cue(Sound::Roll);
        pause_.start();
    }
}

void BoardController::resolveRoll() {
    if (!shutDown_) {
        apply(match_.ResolveRoll());
    }
}

void BoardController::blink() {
    if (shutDown_) {
        return;
    }
    blinkYellow_ = !blinkYellow_;
    board_->renderOffer(match_, blinkYellow_);
}

void BoardController::clickSpace(int space) {
    if (shutDown_ || !match::IsSpace(space)) {
        return;
    }
    const bool offering = match_.Offering();
    // A refusal box runs the event loop: the peer's defeat notice may delete this meanwhile.
    QPointer<BoardController> self = this;
    apply(match_.ClickSpace(static_cast<match::SpaceId>(space)));
    if (self && !shutDown_ && offering && !match_.Offering()) {
        // This copy has moved: the opponent's last move is history.
        board_->markOpponentMove(std::nullopt);
    }
}

void BoardController::turnStart() {
    if (shutDown_) {
        return;
    }
    board_->timer2()->stop();
    apply(match_.StartTurn());
}

void BoardController::rematch(match::RematchRole role, bool host) {
    if (!shutDown_) {
        board_->markOpponentMove(std::nullopt);
        apply(match_.Rematch(role, host));
    }
}

void BoardController::sendChat() {
    if (shutDown_) {
        return;
    }
    QLineEdit* input = board_->chatInput();
    const QString typed = input->text();
    const QByteArray typedUtf8 = typed.toUtf8();
    const int local = match_.LocalPlayer();
    const std::string line =
        link::ChatLine(local, std::string_view(typedUtf8.constData(), typedUtf8.size()));
    emit messageOut(link::BuildTxtMsg(line));
    board_->appendChatLine(QStringLiteral("<Player%1> ").arg(local) + typed);
    input->clear();
}

bool BoardController::judged(const match::PeerVerdict& verdict) {
    if (!verdict.fault) {
        lastFault_.reset();
        return true;
    }
    if (verdict.fault != lastFault_) {
        lastFault_ = verdict.fault;
        const QString text = CalloutText(*verdict.fault);
        qCInfo(link::lcLink).noquote() << "against the rules:" << text;
        board_->queueChatLine(text);
    }
    return verdict.act;
}

void BoardController::applyPeerChat(const std::string& text) {
    const int peer = match_.LocalPlayer() == 1 ? 2 : 1;
    board_->queueChatLine(peerChat_.Begin(text, peer));
    emit chatReceived();
}

void BoardController::applyPeerMessage(const std::string& text) {
    if (shutDown_) {
        return;
    }
    board_->setDataText(FromWire(text));
    const int local = match_.LocalPlayer();
    switch (link::Recognise(text)) {
        case link::MessageKind::RematchExact:
        case link::MessageKind::Rematch:
            emit rematchAsked();
            return;
        case link::MessageKind::Blocked:
            judged(check_.OnBlocked(match_.State(), local));
            apply(match_.ApplyBlocked());
            return;
        case link::MessageKind::Loser:
            if (judged(check_.OnLoser(match_.State(), local))) {
                apply(match_.Lose());
            }
            return;
        case link::MessageKind::Dice:
            if (const auto face = link::ParseDice(text)) {
                judged(check_.OnDice(match_.State(), local, match_.Rolling() || match_.Offering(),
                                     *face));
                QPointer<BoardController> self = this;
                apply(match_.ApplyDice(*face));
                if (self && !shutDown_) {
                    emit cue(Sound::Roll);
                }
                return;
            }
            break;
        case link::MessageKind::Data:
            if (const auto snapshot = link::ParseData(text)) {
                // Applied whatever the verdict: a fault of the check never breaks a fair peer.
                judged(check_.OnData(match_.State(), local, match::PositionOf(*snapshot)));
                const match::MatchState before = match_.State();
                QPointer<BoardController> self = this;
                apply(match_.ApplyState(*snapshot));
                if (self && !shutDown_) {
                    markOpponentMove(before);
                }
                return;
            }
            break;
        case link::MessageKind::TxtMsg:
            if (text.find('*') != std::string::npos) {
                applyPeerChat(text);
                return;
            }
            break;
        case link::MessageKind::Unknown:
            break;
    }
    qCInfo(link::lcLink).noquote() << "rejected" << FromWire(text.substr(0, 80));
}

}  // namespace kestrabay::ui
