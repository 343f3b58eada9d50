#include "seat/computer_player.h"

#include <QPointer>
#include <QTime>

#include "link/messages.h"
#include "match/outcomes.h"
#include "match/roll.h"

namespace kestrabay::seat {

Q_LOGGING_CATEGORY(lcComputer, "kestrabay.computer", QtInfoMsg)

namespace {

QString FaceText(int face) {
    return face == match::kSkull ? QStringLiteral("the skull") : QString::number(face);
}

int CountCoins(const match::MatchState& state, int player, match::CoinState kind) {
    int count = 0;
    for (int island = 0; island < match::kCoinIslandCount; ++island) {
        count += state.coinStates[std::size_t(match::CoinSlot(player, island))] == kind ? 1 : 0;
    }
    return count;
}

// What a move changed, for the log: the token, where from and where to, and the coins.
QString MoveText(const match::MatchState& before, const match::MatchState& after, int mover) {
    QString text;
    if (after.pirateSpace != before.pirateSpace) {
        text = QStringLiteral("pirate %1 -> %2").arg(before.pirateSpace).arg(after.pirateSpace);
    } else {
        text = QStringLiteral("ship %1 -> %2")
                   .arg(match::ShipSpace(before, mover))
                   .arg(match::ShipSpace(after, mover));
    }
    for (int player = 1; player <= 2; ++player) {
        for (const auto& [kind, what] :
             {std::pair{match::CoinState::Carried, "carries"},
              std::pair{match::CoinState::Stored, "stored"}}) {
            const int now = CountCoins(after, player, kind);
            if (now != CountCoins(before, player, kind)) {
                text += QStringLiteral(", player %1 %2 %3").arg(player).arg(what).arg(now);
            }
        }
    }
    return text;
}

}  // namespace

ComputerPlayer::ComputerPlayer(ComputerOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    random_.seed(options_.seed != 0 ? options_.seed : std::random_device{}());
    policy_ = ai::MakePolicy(options_.level, random_());
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ComputerPlayer::act);
}

ComputerPlayer::~ComputerPlayer() = default;

bool ComputerPlayer::waiting() const {
    return timer_.isActive();
}

void ComputerPlayer::begin(bool asHost) {
    active_ = true;
    host_ = asHost;
    between_ = false;
    rematchPending_ = false;
    spokeThisTurn_ = false;
    match_ = match::Match{};
    match_.SetLocalPlayer(match::Match::ConnectionSeat(asHost));
    emit logged(QStringLiteral("connected: the computer (%1) plays %2")
                    .arg(QString::fromLatin1(policy_->Name().data(),
                                             qsizetype(policy_->Name().size())),
                         who(match_.LocalPlayer())));
    if (!greeted_) {
        greeted_ = true;
        pendingLine_ = Line::Greeting;
    }
    schedule(Step::TurnStart, options_.turnStartMs);
}

void ComputerPlayer::stop() {
    active_ = false;
    timer_.stop();
    next_ = Step::None;
}

void ComputerPlayer::schedule(Step step, int ms) {
    next_ = step;
    timer_.start(std::max(0, ms));
}

void ComputerPlayer::act() {
    const Step step = next_;
    next_ = Step::None;
    if (!active_) {
        return;
    }
    switch (step) {
        case Step::TurnStart:
            apply(match_.StartTurn());
            break;
        case Step::Roll:
            roll();
            break;
        case Step::Move:
            move();
            break;
        case Step::Rematch:
            askRematch();
            break;
        case Step::None:
            break;
    }
}

int ComputerPlayer::drawRaw() {
    if (options_.drawRaw) {
        return options_.drawRaw();
    }
    return match::RawDraw(std::uniform_real_distribution<double>(0.0, 1.0)(random_));
}

QString ComputerPlayer::who(int player) const {
    return QStringLiteral("player %1 (%2)")
        .arg(player)
        .arg(player == match_.LocalPlayer() ? QStringLiteral("computer")
                                            : QStringLiteral("opponent"));
}

void ComputerPlayer::roll() {
    if (!match_.DieEnabled()) {
        return;
    }
    rollFrom_ = match::PositionOf(match_.State());
    spokeThisTurn_ = false;
    if (pendingLine_) {
        // Words wait for this side's turn, when both copies agree on the board.
        const Line line = *pendingLine_;
        pendingLine_.reset();
        say(line);
    }
    apply(match_.BeginRoll(drawRaw()));
    rollFace_ = match_.State().dieValue;
    emit logged(QStringLiteral("%1 rolled %2").arg(who(match_.LocalPlayer()), FaceText(rollFace_)));
    if (active_ && match_.Rolling()) {
        schedule(Step::Move, options_.paceMs);
    }
}

void ComputerPlayer::move() {
    if (!match_.Rolling()) {
        return;
    }
    const int me = match_.LocalPlayer();
    // Decided before the roll resolves, so that a word about it goes out while the turn is
    // still this side's on both copies.
    const match::OutcomeList outcomes = match::TurnOutcomes(rollFrom_, me, rollFace_);
    int chosen = -1;
    if (!outcomes.empty() && outcomes[0].kind != match::OutcomeKind::Blocked) {
        chosen = outcomes.size() > 1 ? policy_->Choose(rollFrom_, me, rollFace_, outcomes) : 0;
        if (outcomes[chosen].win) {
            // The game-over windows have no chat: said before the winning move.
            say(Line::Won);
        } else if (outcomes[chosen].robbed[std::size_t(match::Opponent(me) - 1)] > 0) {
            say(Line::Raid);
        }
    }
    apply(match_.ResolveRoll());
    if (!active_ || !match_.Offering()) {
        if (std::holds_alternative<match::Status::BlockedIn>(match_.CurrentStatus().kind)) {
            emit logged(QStringLiteral("%1 is blocked in and loses the roll").arg(who(me)));
        }
        return;
    }
    const match::MatchState before = match_.State();
    if (chosen >= 0) {
        const match::Outcome& outcome = outcomes[chosen];
        const match::Effects effects = match_.ClickSpace(outcome.to);
        if (!effects.refused) {
            emit logged(QStringLiteral("%1 moved %2")
                            .arg(who(me), MoveText(before, outcome.win ? before : match_.State(),
                                                   me)));
            apply(effects);
            return;
        }
    }
    // The rules core and the offered targets disagree: take the first target the match takes.
    qCWarning(lcComputer) << "no outcome of the roll was accepted; taking an offered target";
    const std::vector<match::SpaceId> offered(match_.Offered().begin(), match_.Offered().end());
    for (const match::SpaceId space : offered) {
        const match::Effects effects = match_.ClickSpace(space);
        if (!effects.refused) {
            apply(effects);
            return;
        }
    }
}

std::string ComputerPlayer::wireText(const match::Outgoing& out) const {
    if (out.kind != match::Outgoing::Kind::State) {
        return link::BuildOutgoing(out, {}, {});
    }
    // Only the end of a move sends a state, and it names the player to roll next.
    const auto* turn = std::get_if<match::Status::TurnOf>(&out.status.kind);
    const std::string status =
        "It's player " + std::to_string(turn ? turn->player : 1) + "'s turn.  Roll the dice.";
    return link::BuildOutgoing(
        out, status, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString());
}

void ComputerPlayer::apply(const match::Effects& effects) {
    QPointer<ComputerPlayer> self = this;
    for (const match::Outgoing& out : effects.send) {
        emit send(wireText(out));
        if (!self || !active_) {
            return;
        }
    }
    if (effects.turnTimerRestarts) {
        schedule(Step::TurnStart, options_.turnStartMs);
    }
    if (effects.victory) {
        endMatch(true);
    } else if (effects.defeat) {
        endMatch(false);
    } else if (!between_ && match_.DieEnabled() &&
               (next_ == Step::None || next_ == Step::TurnStart)) {
        schedule(Step::Roll, options_.paceMs);
    }
}

void ComputerPlayer::endMatch(bool won) {
    between_ = true;
    ++ended_;
    timer_.stop();
    next_ = Step::None;
    emit logged(QStringLiteral("match %1 over: %2 %3")
                    .arg(ended_)
                    .arg(who(match_.LocalPlayer()), won ? QStringLiteral("won")
                                                        : QStringLiteral("lost")));
    // The next match starts from a fresh board, as a copy's next board window does.
    match_ = match::Match{};
    QPointer<ComputerPlayer> self = this;
    emit matchEnded(won);
    if (self && active_ && options_.rematchAfterMs >= 0) {
        schedule(Step::Rematch, options_.rematchAfterMs);
    }
}

void ComputerPlayer::askRematch() {
    if (!between_) {
        return;
    }
    match_ = match::Match{};
    between_ = false;
    rematchPending_ = true;
    spokeThisTurn_ = false;
    emit logged(QStringLiteral("asking for a rematch"));
    apply(match_.Rematch(match::RematchRole::Asked, host_));
}

void ComputerPlayer::acceptRematch() {
    spokeThisTurn_ = false;
    if (rematchPending_ && !between_) {
        // Both asked at once.
        rematchPending_ = false;
        apply(match_.Rematch(match::RematchRole::Crossed, host_));
    } else {
        timer_.stop();
        next_ = Step::None;
        match_ = match::Match{};
        between_ = false;
        rematchPending_ = false;
        apply(match_.Rematch(match::RematchRole::Answered, host_));
        // A new board starts its first turn when it comes up.
        schedule(Step::TurnStart, options_.turnStartMs);
    }
    emit logged(QStringLiteral("rematch: the computer plays %1").arg(who(match_.LocalPlayer())));
}

void ComputerPlayer::noteOpponentMove(const match::MatchState& before) {
    const match::MatchState& now = match_.State();
    const int me = match_.LocalPlayer();
    const int opponent = match::Opponent(me);
    if (now.player1Space == before.player1Space && now.player2Space == before.player2Space &&
        now.pirateSpace == before.pirateSpace && now.coinStates == before.coinStates) {
        return;
    }
    emit logged(QStringLiteral("%1 moved %2").arg(who(opponent), MoveText(before, now, opponent)));
    if (CountCoins(now, me, match::CoinState::Carried) <
            CountCoins(before, me, match::CoinState::Carried) &&
        CountCoins(now, me, match::CoinState::Stored) ==
            CountCoins(before, me, match::CoinState::Stored)) {
        say(Line::Robbed);
    }
}

void ComputerPlayer::receive(const std::string& message) {
    if (!active_) {
        return;
    }
    const link::MessageKind kind = link::Recognise(message);
    if (kind != link::MessageKind::RematchExact && kind != link::MessageKind::Rematch) {
        rematchPending_ = false;
    }
    const int opponent = match::Opponent(match_.LocalPlayer());
    switch (kind) {
        case link::MessageKind::RematchExact:
        case link::MessageKind::Rematch:
            acceptRematch();
            break;
        case link::MessageKind::Blocked:
            emit logged(QStringLiteral("%1 is blocked in and loses the roll").arg(who(opponent)));
            apply(match_.ApplyBlocked());
            break;
        case link::MessageKind::Loser:
            apply(match_.Lose());
            break;
        case link::MessageKind::Dice:
            if (const auto face = link::ParseDice(message)) {
                spokeThisTurn_ = false;
                bool number = false;
                const int value = QString::fromStdString(*face).toInt(&number);
                emit logged(QStringLiteral("%1 rolled %2")
                                .arg(who(opponent), number ? FaceText(value)
                                                           : QString::fromStdString(*face)));
                apply(match_.ApplyDice(*face));
            }
            break;
        case link::MessageKind::Data:
            if (const auto snapshot = link::ParseData(message)) {
                const match::MatchState before = match_.State();
                apply(match_.ApplyState(*snapshot));
                if (!between_) {
                    noteOpponentMove(before);
                }
            }
            break;
        case link::MessageKind::TxtMsg:
            if (const auto line = link::ParseTxtMsg(message)) {
                emit logged(QStringLiteral("chat: %1").arg(QString::fromStdString(*line)));
                if (!between_ && !pendingLine_ &&
                    std::uniform_int_distribution<int>(0, 2)(random_) == 0) {
                    pendingLine_ = Line::Answer;
                }
            }
            break;
        case link::MessageKind::Unknown:
            break;
    }
    emit handled(message);
}

void ComputerPlayer::say(Line line) {
    if (!options_.speaks || spokeThisTurn_ || !active_) {
        return;
    }
    spokeThisTurn_ = true;
    QString text;
    switch (line) {
        case Line::Greeting:
            text = tr("Ahoy, matey!  Hoist yer sails, the booty won't wait.");
            break;
        case Line::Raid:
            text = tr("Har har!  Yer coins be back on their island, landlubber!");
            break;
        case Line::Robbed:
            text = tr("Blast ye, ye barnacle!  Me coins!");
            break;
        case Line::Won:
            text = tr("Heave ho, the last coin comes home!  The booty be mine!");
            break;
        case Line::Answer:
            text = tr("Less jawin', more sailin'!");
            break;
    }
    // A chat line ends at its first asterisk; the words never hold one.
    text.remove(QLatin1Char('*'));
    const QByteArray typed = text.toUtf8();
    const std::string chat = link::ChatLine(match_.LocalPlayer(),
                                            std::string_view(typed.constData(), typed.size()));
    emit logged(QStringLiteral("said: %1").arg(text));
    emit send(link::BuildTxtMsg(chat));
}

}  // namespace kestrabay::seat
