/*
 * ComputerPlayer plays one side of a match on a single-shot timer. act runs whichever Step was
 * scheduled last: roll draws and sends a die, and move asks the policy for an outcome and clicks
 * its target. Messages from the opponent come in through receive and continueChat. Every table
 * result, whether produced by its own action or by the opponent's message, goes through handle,
 * which sends the table's messages, logs its events and schedules the next step. Since send and
 * matchEnded are emitted partway through that work and a receiver may stop or delete the player,
 * handle and endMatch check a QPointer and active_ after emitting.
 */
#include "seat/computer_player.h"

#include "record/replay.h"

#include <QPointer>
#include <QTime>

#include "link/messages.h"
#include "link/time_of_day.h"
#include "match/outcomes.h"
#include "match/roll.h"

namespace kestrabay::seat {

// Messages of this category below info, the debug ones, are off unless a filter rule turns them
// on.
Q_LOGGING_CATEGORY(lcComputer, "kestrabay.computer", QtInfoMsg)

namespace {

using table::Event;

QString FaceText(int face) {
    return face == match::kSkull ? QStringLiteral("the skull") : QString::number(face);
}

// An island by its name, open water by its number on the chart.
QString SpaceText(match::SpaceId space) {
    if (match::IsIsland(space)) {
        const std::string_view name = match::Space(space).name;
        // The name's bytes are given with their length, since a string_view need not end in a
        // null.
        return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return QStringLiteral("space %1").arg(space);
}

// For example, 1 gives "1 coin" and 3 gives "3 coins".
QString Coins(int count) {
    return count == 1 ? QStringLiteral("1 coin") : QStringLiteral("%1 coins").arg(count);
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What the peer did wrong, in the log's plain words.
QString FaultText(const match::PeerFault& fault) {
    using Kind = match::PeerFault::Kind;
    switch (fault.kind) {
        case Kind::RolledOutOfTurn:
            return QStringLiteral("rolled the die out of turn");
        case Kind::NoSuchFace:
            return QStringLiteral("rolled a face no die has");
        case Kind::MovedUnrolled:
            return QStringLiteral("made a move without rolling the die");
        case Kind::ShipSailed:
            return QStringLiteral("sailed its ship from %1 to %2 on %3")
                .arg(SpaceText(fault.from), SpaceText(fault.to), FaceText(fault.face));
        case Kind::PirateSailed:
            return QStringLiteral("sailed the pirate from %1 to %2 on %3")
                .arg(SpaceText(fault.from), SpaceText(fault.to), FaceText(fault.face));
        case Kind::OtherShipMoved:
            return QStringLiteral("moved the computer's ship from %1 to %2")
                .arg(SpaceText(fault.from), SpaceText(fault.to));
        case Kind::CoinsWrong:
            return QStringLiteral("sent coins that do not add up");
        case Kind::TurnKept:
            return QStringLiteral("kept the turn after moving");
        case Kind::NotBlocked:
            return QStringLiteral("claims to be shut in, but the way is clear");
        case Kind::NoVictory:
            return QStringLiteral("claims victory without a fifth coin to store");
        case Kind::RaidUnsettled:
            return QStringLiteral("left a raid unsettled; it is made here");
        case Kind::RematchMidMatch:
            return QStringLiteral("asked for a rematch in the middle of the match");
    }
    // Reached only for a kind value outside those named above, which gives an empty text.
    return {};
}

}  // namespace

ComputerPlayer::ComputerPlayer(ComputerOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    // A nonzero seed makes the die, the choices and the chat repeatable, because the policy is
    // seeded from this generator's first draw.
    random_.seed(options_.seed != 0 ? options_.seed : std::random_device{}());
    policy_ = ai::MakePolicy(options_.level, random_());
    // Being single-shot, a new schedule restarts the timer, so at most one step is pending and
    // next_ names it.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ComputerPlayer::act);
}

ComputerPlayer::~ComputerPlayer() = default;

bool ComputerPlayer::waiting() const {
    // False both when no step is planned and while a step is already running.
    return timer_.isActive();
}

void ComputerPlayer::begin(bool asHost) {
    active_ = true;
    between_ = false;
    spokeThisTurn_ = false;
    // Each begin starts a fresh table, and the tap from the options sees every call of it.
    table_ = table::Table(asHost, {link::TimeOfDay, options_.tap});
    emit logged(QStringLiteral("connected: the computer (%1) plays %2")
                    .arg(QString::fromLatin1(policy_->Name().data(),
                                             qsizetype(policy_->Name().size())),
                         who(table_.LocalPlayer())));
    // The greeting is queued only once in the player's life, and roll says it at the first turn.
    if (!greeted_) {
        greeted_ = true;
        pendingLine_ = Line::Greeting;
    }
    // The first action waits as long as the board's turn-start timer, and handle then schedules
    // the roll if the die is enabled.
    schedule(Step::TurnStart, options_.turnStartMs);
}

bool ComputerPlayer::takeUp(const record::MatchRecord& record) {
    // The replay runs on a table without a tap, so the record's entries are not reported again.
    // The tap is attached only after the replay succeeds.
    table::Table table(record.header.host, {link::TimeOfDay, {}});
    // A match that replays to its end leaves nothing to play on, so it is refused.
    if (!record::Restore(table, record) || table.Over()) {
        return false;
    }
    table.SetTap(options_.tap);
    table_ = std::move(table);
    active_ = true;
    between_ = false;
    greeted_ = true;
    spokeThisTurn_ = false;
    emit logged(QStringLiteral("taking up the kept match: the computer (%1) plays %2")
                    .arg(QString::fromLatin1(policy_->Name().data(),
                                             qsizetype(policy_->Name().size())),
                         who(table_.LocalPlayer())));
    // The next step depends on where the match stood: a roll under way is moved, an enabled die is
    // rolled, and an unstarted turn is started. In any other case the player waits for the
    // opponent.
    if (match().Rolling()) {
        // The roll does not change the board until it resolves.
        rollFrom_ = match::PositionOf(match().State());
        rollFace_ = match().State().dieValue;
        schedule(Step::Move, options_.paceMs);
    } else if (match().DieEnabled()) {
        schedule(Step::Roll, options_.paceMs);
    } else if (!match().TurnStarted()) {
        schedule(Step::TurnStart, options_.turnStartMs);
    }
    return true;
}

void ComputerPlayer::stop() {
    active_ = false;
    // With next_ cleared and active_ false, a timeout that is already queued does nothing.
    timer_.stop();
    next_ = Step::None;
}

void ComputerPlayer::schedule(Step step, int ms) {
    next_ = step;
    // A negative delay is held at 0, which runs the step on the next pass of the event loop.
    timer_.start(std::max(0, ms));
}

void ComputerPlayer::act() {
    const Step step = next_;
    // next_ is cleared before the step runs, so the handle call inside that step can schedule the
    // following step.
    next_ = Step::None;
    if (!active_) {
        return;
    }
    switch (step) {
        case Step::TurnStart:
            handle(table_.StartTurn());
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
    // With no hook set, a uniform double in [0, 1) from this player's generator is turned into the
    // raw draw.
    return match::RawDraw(std::uniform_real_distribution<double>(0.0, 1.0)(random_));
}

QString ComputerPlayer::who(int player) const {
    // For example, "player 2 (computer)" when 2 is the local player.
    return QStringLiteral("player %1 (%2)")
        .arg(player)
        .arg(player == table_.LocalPlayer() ? QStringLiteral("computer")
                                            : QStringLiteral("opponent"));
}

void ComputerPlayer::roll() {
    // This can happen with a Roll step left over after a message from the opponent changed the
    // turn.
    if (!match().DieEnabled()) {
        return;
    }
    rollFrom_ = match::PositionOf(match().State());
    // say speaks at most once per turn, so each roll opens the way for one new line.
    spokeThisTurn_ = false;
    if (pendingLine_) {
        // Words wait for this side's turn, when both copies agree on the board.
        const Line line = *pendingLine_;
        pendingLine_.reset();
        say(line);
    }
    handle(table_.Roll(drawRaw()));
    // The face that move hands to the policy is read after the roll has been applied.
    rollFace_ = match().State().dieValue;
    // active_ is checked again because a receiver of send may have stopped the player.
    if (active_ && match().Rolling()) {
        schedule(Step::Move, options_.paceMs);
    }
}

void ComputerPlayer::move() {
    if (!match().Rolling()) {
        return;
    }
    const int me = table_.LocalPlayer();
    // Decided before the roll resolves, so that a word about it goes out while the turn is
    // still this side's on both copies.
    const match::OutcomeList outcomes = match::TurnOutcomes(rollFrom_, me, rollFace_);
    // chosen stays -1 when there are no outcomes or the roll is blocked. In that case no word is
    // said and no click is planned, but the fallback below still runs if targets are offered.
    int chosen = -1;
    if (!outcomes.empty() && outcomes[0].kind != match::OutcomeKind::Blocked) {
        // The policy is asked only when there is a real choice; a single outcome is taken as index
        // 0.
        chosen = outcomes.size() > 1 ? policy_->Choose(rollFrom_, me, rollFace_, outcomes) : 0;
        if (outcomes[chosen].win) {
            // The game-over windows have no chat: said before the winning move.
            say(Line::Won);
        } else if (outcomes[chosen].robbed[std::size_t(match::Opponent(me) - 1)] > 0) {
            say(Line::Raid);
        }
    }
    handle(table_.ResolveRoll());
    // If no targets are offered after the roll resolves, there is nothing to click.
    if (!active_ || !match().Offering()) {
        return;
    }
    if (chosen >= 0) {
        const table::Output out = table_.Click(outcomes[chosen].to);
        // A refused click is not passed to handle; control falls through to the offered targets
        // instead.
        if (!out.Has(Event::Kind::Refused)) {
            handle(out);
            return;
        }
    }
    // The rules core and the offered targets disagree: take the first target the match takes.
    qCWarning(lcComputer) << "no outcome of the roll was accepted; taking an offered target";
    // The targets are copied before any click, since a click changes the match they are read from.
    const std::vector<match::SpaceId> offered(match().Offered().begin(), match().Offered().end());
    for (const match::SpaceId space : offered) {
        const table::Output out = table_.Click(space);
        if (!out.Has(Event::Kind::Refused)) {
            handle(out);
            return;
        }
    }
}

void ComputerPlayer::handle(const table::Output& out) {
    QPointer<ComputerPlayer> self = this;
    // Messages go out before anything is logged or scheduled, and each emission can end this
    // player.
    for (const std::string& message : out.send) {
        emit send(message);
        if (!self || !active_) {
            return;
        }
    }
    for (const Event& event : out.events) {
        log(event);
    }
    // When the turn timer restarts, a TurnStart is scheduled. If the die is already enabled, the
    // check below replaces that TurnStart with a Roll.
    if (out.effects.turnTimerRestarts) {
        between_ = false;
        spokeThisTurn_ = false;
        schedule(Step::TurnStart, options_.turnStartMs);
    }
    // Won is checked first. Either result ends the match and blocks any roll from being scheduled.
    if (out.Has(Event::Kind::Won)) {
        endMatch(true);
    } else if (out.Has(Event::Kind::Lost)) {
        endMatch(false);
    } else if (!between_ && match().DieEnabled() &&
               (next_ == Step::None || next_ == Step::TurnStart)) {
        // Only an empty slot or a pending TurnStart is replaced, so a planned Move or Rematch is
        // kept.
        schedule(Step::Roll, options_.paceMs);
    }
}

void ComputerPlayer::log(const Event& event) {
    const QString mover = who(event.player);
    switch (event.kind) {
        case Event::Kind::Rolled:
            emit logged(QStringLiteral("%1 rolled %2").arg(mover, FaceText(event.face)));
            break;
        case Event::Kind::ShipMoved:
            emit logged(event.from == event.to
                            ? QStringLiteral("%1 kept the ship on %2")
                                  .arg(mover, SpaceText(event.to))
                            : QStringLiteral("%1 moved the ship from %2 to %3")
                                  .arg(mover, SpaceText(event.from), SpaceText(event.to)));
            break;
        case Event::Kind::PirateMoved:
            emit logged(event.from == event.to
                            ? QStringLiteral("%1 left the pirate on %2")
                                  .arg(mover, SpaceText(event.to))
                            : QStringLiteral("%1 moved the pirate from %2 to %3")
                                  .arg(mover, SpaceText(event.from), SpaceText(event.to)));
            break;
        case Event::Kind::PickedUp:
            emit logged(QStringLiteral("%1 picked up a coin on %2").arg(mover, SpaceText(event.to)));
            break;
        case Event::Kind::Stored:
            emit logged(QStringLiteral("%1 stored %2, %3 of 5 home")
                            .arg(mover, Coins(event.count))
                            .arg(event.total));
            break;
        case Event::Kind::Raided:
            emit logged(
                QStringLiteral("the pirate robbed %1 of %2").arg(mover, Coins(event.count)));
            // When this side is the one robbed, it answers with the Robbed line, as far as the
            // once-per-turn rule in say allows.
            if (event.local) {
                say(Line::Robbed);
            }
            break;
        case Event::Kind::Blocked:
            emit logged(QStringLiteral("%1 is blocked in and loses the roll").arg(mover));
            break;
        case Event::Kind::CalledOut:
            emit logged(QStringLiteral("foul play: %1 %2").arg(mover, FaultText(*event.fault)));
            break;
        case Event::Kind::Noted:
            emit logged(event.note == table::NoteKind::RolledAgain
                            ? QStringLiteral("note: %1 rolled again; the first roll was chat")
                                  .arg(mover)
                            : QStringLiteral("note: %1 played on before the rematch requests "
                                             "crossed; that does not count")
                                  .arg(mover));
            break;
        case Event::Kind::Chat:
            // The player's own lines are logged by say, so only the opponent's lines are logged
            // here.
            if (!event.local) {
                emit logged(QStringLiteral("chat: %1").arg(FromUtf8(event.text)));
                // One chance in three to answer, taken only mid-match and only when no line is
                // already waiting.
                if (!between_ && !pendingLine_ &&
                    std::uniform_int_distribution<int>(0, 2)(random_) == 0) {
                    pendingLine_ = Line::Answer;
                }
            }
            break;
        case Event::Kind::ChatMore:
            emit logged(QStringLiteral("chat goes on: %1").arg(FromUtf8(event.text)));
            break;
        case Event::Kind::RematchBegun:
            if (event.role == match::RematchRole::Asked) {
                emit logged(QStringLiteral("asking for a rematch"));
            } else {
                emit logged(QStringLiteral("rematch: the computer plays %1").arg(mover));
            }
            break;
        case Event::Kind::TurnStarted:
        // Won and Lost are logged by endMatch; turn starts and refusals get no line.
        case Event::Kind::Won:
        case Event::Kind::Lost:
        case Event::Kind::Refused:
            break;
    }
}

void ComputerPlayer::endMatch(bool won) {
    between_ = true;
    ++ended_;
    // Stopping the timer drops any step planned for the match that just ended.
    timer_.stop();
    next_ = Step::None;
    emit logged(QStringLiteral("match %1 over: %2 %3")
                    .arg(ended_)
                    .arg(who(table_.LocalPlayer()), won ? QStringLiteral("won")
                                                         : QStringLiteral("lost")));
    // A receiver of matchEnded may delete or stop the player, so both are checked before the
    // rematch is scheduled.
    QPointer<ComputerPlayer> self = this;
    emit matchEnded(won);
    if (self && active_ && options_.rematchAfterMs >= 0) {
        schedule(Step::Rematch, options_.rematchAfterMs);
    }
}

void ComputerPlayer::askRematch() {
    // A stale Rematch step does nothing if a rematch has already begun or the match is not over.
    if (!between_ || !table_.Over()) {
        return;
    }
    handle(table_.AskRematch());
}

void ComputerPlayer::receive(const std::string& message) {
    if (!active_) {
        return;
    }
    const table::Output out = table_.Receive(message);
    // The planned step is cleared before handle runs, because handle schedules a roll only when no
    // other step is pending.
    if (out.Has(Event::Kind::RematchBegun)) {
        // Whatever this side had planned belongs to the match before.
        timer_.stop();
        next_ = Step::None;
    }
    handle(out);
    emit handled(message);
}

void ComputerPlayer::continueChat(const std::string& bytes) {
    if (active_) {
        handle(table_.ContinueChat(bytes));
    }
}

void ComputerPlayer::say(Line line) {
    // A line that is refused still leaves spokeThisTurn_ unchanged. Only a line that is actually
    // said uses up the turn.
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
    emit logged(QStringLiteral("said: %1").arg(text));
    // typed holds the UTF-8 bytes alive for the duration of the Chat call that views them.
    handle(table_.Chat(std::string_view(typed.constData(), typed.size())));
}

}  // namespace kestrabay::seat
