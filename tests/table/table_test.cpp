// One copy's side of the conversation: two tables playing each other through the framer, the
// peer's foul or ambiguous messages, what ends the peer's chat line and the chat's words.
#include <QtTest>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "link/framer.h"
#include "link/messages.h"
#include "match/outcomes.h"
#include "match/roll.h"
#include "match/targets.h"
#include "table/table.h"

#include "../support/positions.h"

using namespace kestrabay;
using match::MatchState;
using match::PeerFault;
using match::SpaceId;
using table::Event;
using table::Output;
using table::Table;

namespace {

constexpr std::string_view kTime = "21:50:43";

table::TableOptions Clock() {
    return {[] { return std::string(kTime); }, {}};
}

// A position as a match state, written the short way.
MatchState At(SpaceId p1, SpaceId p2, SpaceId pirate, int current,
              std::string_view coins = "1111111111") {
    return match::StateOf(testing_positions::Pos(p1, p2, pirate, current, coins));
}

// A state as the framer hands it on (up to the asterisk before the time), and as it is sent.
std::string Cut(const MatchState& state, std::string_view status) {
    return link::BuildData(state, status, "");
}
std::string Cut(const MatchState& state) {
    return Cut(state, link::TurnLine(state.currentPlayer));
}
std::string Sent(const MatchState& state, std::string_view status) {
    return link::BuildData(state, status, kTime);
}
std::string Sent(const MatchState& state) {
    return Sent(state, link::TurnLine(state.currentPlayer));
}

const QByteArray kStartSent =
    "<DATA>*12*12*10*1*It's player 1's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*21:50:43";

bool Holds(std::span<const SpaceId> spaces, SpaceId space) {
    return std::find(spaces.begin(), spaces.end(), space) != spaces.end();
}

// A space a ship on `from` reaches with `face` and not with `fewer`.
SpaceId Only(SpaceId from, int face, int fewer) {
    for (const SpaceId to : match::ShipTargets(from, face)) {
        if (!Holds(match::ShipTargets(from, fewer), to)) {
            return to;
        }
    }
    return 0;
}

// The first space other than its own that a ship on `from` reaches with `face`.
SpaceId Leaving(SpaceId from, int face) {
    for (const SpaceId to : match::ShipTargets(from, face)) {
        if (to != from) {
            return to;
        }
    }
    return 0;
}

// What a fair peer sends after `mover` rolled `face` and sailed its ship to `to`.
MatchState After(const MatchState& before, int mover, int face, SpaceId to) {
    for (const match::Outcome& outcome : match::TurnOutcomes(before, mover, face)) {
        if (outcome.kind == match::OutcomeKind::ShipMove && outcome.to == to) {
            return match::StateOf(outcome.after);
        }
    }
    return before;
}

// The peer, player 2, on 11 with four coins home and the fifth aboard: a 1 takes it home.
MatchState NearWin() {
    return At(12, 11, 10, 2, "1313131312");
}

// In the order of PeerFault::Kind.
constexpr const char* kFaultNames[] = {"RolledOutOfTurn", "NoSuchFace",    "MovedUnrolled",
                                       "ShipSailed",      "PirateSailed",  "OtherShipMoved",
                                       "CoinsWrong",      "TurnKept",      "NotBlocked",
                                       "NoVictory",       "RaidUnsettled", "RematchMidMatch"};

// A call-out or a note in words, "CalledOut ShipSailed p2 face1 12->6"; nothing for other
// events.
QString Said(const Event& event) {
    if (event.kind == Event::Kind::Noted) {
        return QStringLiteral("Noted %1 p%2")
            .arg(event.note == table::NoteKind::RolledAgain ? "RolledAgain" : "StalePlay")
            .arg(event.player);
    }
    if (event.kind != Event::Kind::CalledOut) {
        return {};
    }
    if (!event.fault) {
        return "CalledOut without a fault";
    }
    const PeerFault& fault = *event.fault;
    QString text =
        QStringLiteral("CalledOut %1 p%2").arg(kFaultNames[int(fault.kind)]).arg(fault.player);
    if (fault.face != 0) {
        text += QStringLiteral(" face%1").arg(fault.face);
    }
    if (fault.from != 0 || fault.to != 0) {
        text += QStringLiteral(" %1->%2").arg(fault.from).arg(fault.to);
    }
    return text;
}

QByteArrayList Bytes(const std::vector<std::string>& texts) {
    QByteArrayList out;
    for (const std::string& text : texts) {
        out << QByteArray::fromStdString(text);
    }
    return out;
}

// What one side heard and did, in order.
struct Record {
    QList<Event> events;
    QStringList said;  // every call-out and note
    std::optional<match::RematchRole> lastRole;

    void Add(const Output& out) {
        for (const Event& event : out.events) {
            events << event;
            if (const QString words = Said(event); !words.isEmpty()) {
                said << words;
            }
            if (event.kind == Event::Kind::RematchBegun) {
                lastRole = event.role;
            }
        }
    }
    int Count(Event::Kind kind) const {
        return int(std::count_if(events.begin(), events.end(),
                                 [kind](const Event& event) { return event.kind == kind; }));
    }
    // How many matches this side won and lost.
    QPair<int, int> Tally() const { return {Count(Event::Kind::Won), Count(Event::Kind::Lost)}; }
};

// ---- one table and the peer's messages ----

struct Step {
    enum class Kind {
        Peer,     // one message as the framer cut it
        Wire,     // bytes off the socket, cut by a framer that the table judges
        Roll,     // this copy's turn starts and it rolls `raw`
        Move,     // this copy's roll ends and it clicks `space`
        Rematch,  // this copy presses Rematch
    };
    Kind kind;
    std::string text;
    int raw = 0;
    SpaceId space = 0;
};
using Steps = std::vector<Step>;

Step Peer(std::string message) {
    return {Step::Kind::Peer, std::move(message)};
}
Step Wire(std::string bytes) {
    return {Step::Kind::Wire, std::move(bytes)};
}
Step Roll(int raw) {
    return {Step::Kind::Roll, {}, raw};
}
Step Move(SpaceId space) {
    return {Step::Kind::Move, {}, 0, space};
}
Step Rematch() {
    return {Step::Kind::Rematch, {}};
}

struct Transcript : Record {
    QByteArrayList cut;     // the messages the framer made of the wire bytes
    MatchState beforeLast;  // this copy's state before the last step
};

// Plays the steps against the table as the reader does: each frame applied before the next
// is cut.
Transcript Converse(Table& table, const Steps& steps) {
    Transcript t;
    link::Framer framer([&table](std::string_view message) { return table.MayComeNext(message); });
    std::vector<link::Frame> frames;
    const auto take = [&t](const Output& out) { t.Add(out); };
    for (const Step& step : steps) {
        t.beforeLast = table.Match().State();
        switch (step.kind) {
            case Step::Kind::Peer:
                take(table.Receive(step.text));
                break;
            case Step::Kind::Wire:
                framer.Append(step.text);
                while (std::optional<link::Frame> frame = framer.Next()) {
                    frames.push_back(*frame);
                    take(frame->kind == link::FrameKind::ChatMore ? table.ContinueChat(frame->bytes)
                                                                  : table.Receive(frame->bytes));
                }
                break;
            case Step::Kind::Roll:
                take(table.StartTurn());
                take(table.Roll(step.raw));
                break;
            case Step::Kind::Move:
                take(table.ResolveRoll());
                take(table.Click(step.space));
                break;
            case Step::Kind::Rematch:
                take(table.AskRematch());
                break;
        }
    }
    t.cut = Bytes(link::JoinFrames(frames));
    return t;
}

// ---- two tables playing each other ----

struct Side : Record {
    explicit Side(bool host)
        : table(host, Clock()),
          inbound([this](std::string_view message) { return table.MayComeNext(message); }) {}
    Side(const Side&) = delete;

    Table table;
    link::Framer inbound;  // cuts what the other side sent
    std::string pending;   // sent to this side, not yet read
};

class Pair {
public:
    explicit Pair(unsigned seed) : rng_(seed) {}

    Side host{true};
    Side joiner{false};
    Side* winner = nullptr;
    QByteArrayList winSend;  // what the winning click sent
    QString trouble;         // why play could not go on

    Side& Other(Side& side) { return &side == &host ? joiner : host; }

    void Act(Side& side, const Output& out) {
        side.Add(out);
        for (const std::string& message : out.send) {
            Other(side).pending += message;
        }
    }

    // Reads everything in flight, the joiner first.
    void Flush() {
        while (!host.pending.empty() || !joiner.pending.empty()) {
            Read(joiner);
            Read(host);
        }
    }

    // The turn-start clock runs out on both sides.
    void Begin() {
        Act(host, host.table.StartTurn());
        Act(joiner, joiner.table.StartTurn());
        Flush();
    }

    int Raw() { return std::uniform_int_distribution<int>(1, 8)(rng_); }

    // A roll under way ends and a random offered space is clicked.
    void Finish(Side& side) {
        if (side.table.Match().Rolling()) {
            Act(side, side.table.ResolveRoll());
            Flush();
        }
        if (!side.table.Match().Offering()) {
            return;
        }
        const std::span<const SpaceId> offered = side.table.Match().Offered();
        std::vector<SpaceId> order(offered.begin(), offered.end());
        std::shuffle(order.begin(), order.end(), rng_);
        for (const SpaceId space : order) {
            const Output out = side.table.Click(space);
            if (out.Has(Event::Kind::Refused)) {
                continue;
            }
            if (out.Has(Event::Kind::Won)) {
                winner = &side;
                winSend = Bytes(out.send);
            }
            Act(side, out);
            Flush();
            return;
        }
        trouble = "every offered space was refused";
    }

    // Plays on until a side wins; null when play gets stuck.
    Side* PlayOut() {
        winner = nullptr;
        Finish(host);
        Finish(joiner);
        for (int turn = 0; turn < 100000 && !winner && trouble.isEmpty(); ++turn) {
            const bool hostRolls = host.table.Match().DieEnabled();
            if (hostRolls == joiner.table.Match().DieEnabled()) {
                trouble = QStringLiteral("turn %1: the die is on %2 sides")
                              .arg(turn)
                              .arg(hostRolls ? 2 : 0);
                break;
            }
            Side& mover = hostRolls ? host : joiner;
            Act(mover, mover.table.Roll(Raw()));
            Flush();
            Finish(mover);
            if (!winner && match::PositionOf(host.table.Match().State()) !=
                               match::PositionOf(joiner.table.Match().State())) {
                trouble = QStringLiteral("turn %1: the two boards differ").arg(turn);
            }
        }
        return trouble.isEmpty() ? winner : nullptr;
    }

private:
    void Read(Side& side) {
        side.inbound.Append(side.pending);
        side.pending.clear();
        while (std::optional<link::Frame> frame = side.inbound.Next()) {
            Act(side, frame->kind == link::FrameKind::ChatMore
                          ? side.table.ContinueChat(frame->bytes)
                          : side.table.Receive(frame->bytes));
        }
    }

    std::mt19937 rng_;
};

enum class Order {
    WinnerAsks,
    LoserAsks,
    BothAsk,
    BothAskJoinerRolled,  // the joiner, as player 1 for now, rolled before it heard the host
    BothAskJoinerMoved,   // ... and sent its move too
    BothAskBothRolled,    // both rolled as player 1 before hearing the other
};

}  // namespace

Q_DECLARE_METATYPE(MatchState)
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Order)

class TableTest : public QObject {
    Q_OBJECT

private slots:
    void fairMatchAndRematch_data();
    void fairMatchAndRematch();
    void calledOutNotActedOn_data();
    void calledOutNotActedOn();
    void defeatEndsPlay();
    void staleRollLeftBehind_data();
    void staleRollLeftBehind();
    void unsettledRaid_data();
    void unsettledRaid();
    void chatLineEnds_data();
    void chatLineEnds();
    void sentChat_data();
    void sentChat();
    void shownChat_data();
    void shownChat();
};

// Two tables play a whole match by the rules, then a rematch in every order of asking, and the
// second match to its end too. Fair play is never called out.
void TableTest::fairMatchAndRematch_data() {
    QTest::addColumn<Order>("order");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("winner asks") << Order::WinnerAsks << 11u;
    QTest::newRow("loser asks") << Order::LoserAsks << 12u;
    QTest::newRow("both ask at once") << Order::BothAsk << 13u;
    QTest::newRow("both ask, joiner rolled first") << Order::BothAskJoinerRolled << 14u;
    QTest::newRow("both ask, joiner rolled first again") << Order::BothAskJoinerRolled << 24u;
    QTest::newRow("both ask, joiner moved first") << Order::BothAskJoinerMoved << 15u;
    QTest::newRow("both ask, joiner moved first again") << Order::BothAskJoinerMoved << 25u;
    QTest::newRow("both ask, both rolled") << Order::BothAskBothRolled << 16u;
}

void TableTest::fairMatchAndRematch() {
    QFETCH(Order, order);
    QFETCH(unsigned, seed);
    Pair pair(seed);
    pair.Begin();
    Side* winner = pair.PlayOut();
    QVERIFY2(winner, qPrintable(pair.trouble));
    Side& loser = pair.Other(*winner);
    const int winnerSeat = winner->table.LocalPlayer();

    QCOMPARE(pair.winSend, (QByteArrayList{"<LOSER!>", kStartSent}));
    QCOMPARE(winner->Tally(), qMakePair(1, 0));
    QCOMPARE(loser.Tally(), qMakePair(0, 1));
    const auto lost = std::find_if(loser.events.begin(), loser.events.end(),
                                   [](const Event& e) { return e.kind == Event::Kind::Lost; });
    QCOMPARE(lost->player, winnerSeat);
    QVERIFY(winner->table.Over());
    QVERIFY(loser.table.Over());
    QCOMPARE(pair.host.said, QStringList());
    QCOMPARE(pair.joiner.said, QStringList());
    for (Side* side : {winner, &loser}) {
        for (SpaceId space = 1; space <= match::kSpaceCount; ++space) {
            QVERIFY(side->table.Click(space).send.empty());
        }
    }

    const bool crossing = order != Order::WinnerAsks && order != Order::LoserAsks;
    switch (order) {
        case Order::WinnerAsks:
            pair.Act(*winner, winner->table.AskRematch());
            break;
        case Order::LoserAsks:
            pair.Act(loser, loser.table.AskRematch());
            break;
        default:
            pair.Act(pair.host, pair.host.table.AskRematch());
            pair.Act(pair.joiner, pair.joiner.table.AskRematch());
            break;
    }
    if (order == Order::BothAskBothRolled) {
        pair.Act(pair.host, pair.host.table.StartTurn());
        pair.Act(pair.host, pair.host.table.Roll(pair.Raw()));
    }
    if (order == Order::BothAskJoinerRolled || order == Order::BothAskJoinerMoved ||
        order == Order::BothAskBothRolled) {
        Table& joiner = pair.joiner.table;
        pair.Act(pair.joiner, joiner.StartTurn());
        QVERIFY(joiner.Match().DieEnabled());
        pair.Act(pair.joiner, joiner.Roll(pair.Raw()));
        if (order == Order::BothAskJoinerMoved) {
            pair.Act(pair.joiner, joiner.ResolveRoll());
            const std::span<const SpaceId> offered = joiner.Match().Offered();
            QVERIFY(!offered.empty());
            const Output move = joiner.Click(offered.back());
            QCOMPARE(move.send.size(), std::size_t(1));
            pair.Act(pair.joiner, move);
        }
    }
    pair.Flush();
    pair.Begin();

    Side& first = order == Order::WinnerAsks  ? *winner
                  : order == Order::LoserAsks ? loser
                                              : pair.host;
    QCOMPARE(first.table.LocalPlayer(), 1);
    QCOMPARE(pair.Other(first).table.LocalPlayer(), 2);
    QVERIFY(!pair.host.table.Over());
    QVERIFY(!pair.joiner.table.Over());
    using Role = match::RematchRole;
    QVERIFY(first.lastRole == (crossing ? Role::Crossed : Role::Asked));
    QVERIFY(pair.Other(first).lastRole == (crossing ? Role::Crossed : Role::Answered));

    Side* second = pair.PlayOut();
    QVERIFY2(second, qPrintable(pair.trouble));
    QCOMPARE(pair.winSend, (QByteArrayList{"<LOSER!>", kStartSent}));
    QCOMPARE(second->Tally(), second == winner ? qMakePair(2, 0) : qMakePair(1, 1));
    QCOMPARE(pair.Other(*second).Tally(), second == winner ? qMakePair(0, 2) : qMakePair(1, 1));

    // The joiner's play as player 1 before it heard of the crossing is only noted.
    QCOMPARE(pair.joiner.said, QStringList());
    const bool stale = order == Order::BothAskJoinerRolled || order == Order::BothAskJoinerMoved ||
                       order == Order::BothAskBothRolled;
    QCOMPARE(pair.host.said.filter("CalledOut"), QStringList());
    QCOMPARE(pair.host.said.contains("Noted StalePlay p2"), stale);
    if (!stale) {
        QCOMPARE(pair.host.said, QStringList());
    }
}

// What the rules cannot produce is called out and not acted on: this copy's match stays as it
// was, and the match goes on.
void TableTest::calledOutNotActedOn_data() {
    QTest::addColumn<MatchState>("start");  // this copy is player 1
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("said");

    const MatchState peerRolls = At(12, 12, 10, 2);
    const SpaceId tooFar = Only(12, 3, 1);
    MatchState sailed = peerRolls;
    sailed.player2Space = tooFar;
    sailed.currentPlayer = 1;
    QTest::newRow("ship beyond its roll")
        << peerRolls << Steps{Peer("<DICE>*1"), Peer(Cut(sailed))}
        << QStringList{QStringLiteral("CalledOut ShipSailed p2 face1 12->%1").arg(tooFar)};

    QTest::newRow("defeat notice with no roll")
        << peerRolls << Steps{Peer("<LOSER!>")} << QStringList{"CalledOut NoVictory p2"};
    QTest::newRow("defeat notice after a roll that cannot win")
        << peerRolls << Steps{Peer("<DICE>*3"), Peer("<LOSER!>")}
        << QStringList{"CalledOut NoVictory p2 face3"};

    for (const char* face : {"9", "5", "0"}) {
        QTest::addRow("no face %s", face) << peerRolls << Steps{Peer(std::string("<DICE>*") + face)}
                                          << QStringList{"CalledOut NoSuchFace p2"};
    }
    QTest::newRow("roll out of turn") << At(12, 12, 10, 1) << Steps{Peer("<DICE>*2")}
                                      << QStringList{"CalledOut RolledOutOfTurn p2 face2"};
    QTest::newRow("starting state after this copy rolled")
        << MatchState{} << Steps{Roll(1), Peer(Cut(MatchState{}))}
        << QStringList{"CalledOut MovedUnrolled p2"};
    QTest::newRow("starting state after this copy moved")
        << At(11, 12, 10, 2) << Steps{Peer(Cut(MatchState{}))}
        << QStringList{"CalledOut MovedUnrolled p2"};

    // The peer's ship on Malvinas with the pirate on its entrance sends its board back unmoved
    // instead of "<BLCK>".
    const SpaceId island = 1;
    const MatchState shutIn = At(12, island, match::Space(island).entrance, 2);
    MatchState unmoved = shutIn;
    unmoved.currentPlayer = 1;
    QTest::newRow("shut-in ship sends its board unmoved")
        << shutIn << Steps{Peer("<DICE>*2"), Peer(Cut(unmoved))}
        << QStringList{"CalledOut ShipSailed p2 face2 1->1"};

    MatchState pirateFar = peerRolls;
    for (SpaceId water = 1; water <= match::kSpaceCount; ++water) {
        if (match::IsWater(water) && !Holds(match::PirateTargets(10), water)) {
            pirateFar.pirateSpace = water;
            break;
        }
    }
    pirateFar.currentPlayer = 1;
    QTest::newRow("pirate beyond its reach")
        << peerRolls << Steps{Peer("<DICE>*4"), Peer(Cut(pirateFar))}
        << QStringList{
               QStringLiteral("CalledOut PirateSailed p2 face4 10->%1").arg(pirateFar.pirateSpace)};
    QTest::newRow("blockade with the way open")
        << peerRolls << Steps{Peer("<DICE>*2"), Peer("<BLCK>")}
        << QStringList{"CalledOut NotBlocked p2 face2"};
    QTest::newRow("rematch mid-match")
        << peerRolls << Steps{Peer("<REMATCH>")} << QStringList{"CalledOut RematchMidMatch p2"};

    QTest::newRow("no such face twice is said once")
        << peerRolls << Steps{Peer("<DICE>*9"), Peer("<DICE>*0")}
        << QStringList{"CalledOut NoSuchFace p2"};
    QTest::newRow("a roll out of turn twice is said once")
        << At(12, 12, 10, 1) << Steps{Peer("<DICE>*2"), Peer("<DICE>*2")}
        << QStringList{"CalledOut RolledOutOfTurn p2 face2"};
}

void TableTest::calledOutNotActedOn() {
    QFETCH(MatchState, start);
    QFETCH(Steps, steps);
    QFETCH(QStringList, said);
    Table table(true, Clock());
    table.SetState(start);
    const Transcript t = Converse(table, steps);
    QCOMPARE(t.said, said);
    QVERIFY(table.Match().State() == t.beforeLast);
    QCOMPARE(t.Count(Event::Kind::Lost), 0);
    QVERIFY(!table.Over());
    // The match goes on: a rematch request would be words.
    QVERIFY(!table.MayComeNext(link::kRematchMessage));
}

// Once the peer has won, nothing this copy clicks or rolls goes out, before and after the
// winner's starting state.
void TableTest::defeatEndsPlay() {
    Table table(true, Clock());
    table.SetState(NearWin());
    QVERIFY(match::CanWin(match::PositionOf(NearWin()), 2, 1));
    const Transcript t = Converse(table, {Peer("<DICE>*1"), Peer("<LOSER!>")});
    QCOMPARE(t.said, QStringList());
    QCOMPARE(t.Count(Event::Kind::Lost), 1);
    QVERIFY(table.Over());
    for (const bool started : {false, true}) {
        if (started) {
            QCOMPARE(Converse(table, {Peer(Cut(MatchState{}))}).said, QStringList());
        }
        QVERIFY(table.StartTurn().events.empty());
        for (int raw = 1; raw <= 8; ++raw) {
            QVERIFY(table.Roll(raw).send.empty());
        }
        for (SpaceId space = 1; space <= match::kSpaceCount; ++space) {
            const Output out = table.Click(space);
            QVERIFY(out.send.empty());
            QVERIFY(out.events.empty());
        }
    }
}

// Both asked for a rematch at once; the peer, as player 1 for now, rolled a 3 before it heard
// of this copy's request; then this copy, player 1, rolled a 1 and moved. That roll is left
// behind: the peer's next roll is its roll, not a second one, and no move comes through
// without one.
void TableTest::staleRollLeftBehind_data() {
    QTest::addColumn<Steps>("steps");  // the peer's, after this copy's move
    QTest::addColumn<MatchState>("after");
    QTest::addColumn<QStringList>("said");
    const MatchState moved = At(Leaving(12, 1), 12, 10, 2);
    const MatchState byTwo = After(moved, 2, 2, Leaving(12, 2));
    QTest::newRow("the next roll is the roll")
        << Steps{Peer("<DICE>*2"), Peer(Cut(byTwo))} << byTwo << QStringList{"Noted StalePlay p2"};
    QTest::newRow("no move without a roll")
        << Steps{Peer(Cut(After(moved, 2, 3, Only(12, 3, 2))))} << moved
        << QStringList{"Noted StalePlay p2", "Noted StalePlay p2"};
}

void TableTest::staleRollLeftBehind() {
    QFETCH(Steps, steps);
    QFETCH(MatchState, after);
    QFETCH(QStringList, said);
    Table table(true, Clock());
    table.SetState(NearWin());
    Transcript t =
        Converse(table, {Peer("<DICE>*1"), Peer("<LOSER!>"), Peer(Cut(MatchState{})), Rematch(),
                         Peer("<REMATCH>"), Peer("<DICE>*3"), Roll(1), Move(Leaving(12, 1))});
    QCOMPARE(table.LocalPlayer(), 1);
    QVERIFY(match::PositionOf(table.Match().State()) ==
            match::PositionOf(At(Leaving(12, 1), 12, 10, 2)));
    const Transcript more = Converse(table, steps);
    t.said += more.said;
    QVERIFY2(match::PositionOf(table.Match().State()) == match::PositionOf(after),
             "the peer's move was taken by the stale roll");
    QCOMPARE(t.said, said);
}

// A state whose ship shares the pirate's space with coins still aboard is the sender's raid
// left open: settled here, called out, and the die is this copy's. Anything more wrong is not
// taken.
void TableTest::unsettledRaid_data() {
    QTest::addColumn<MatchState>("start");  // this copy is player 1; the peer rolls a skull
    QTest::addColumn<MatchState>("received");
    QTest::addColumn<MatchState>("after");  // this copy's state afterwards
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("raids");

    QVERIFY(Holds(match::PirateTargets(10), 5));
    const QStringList unsettled{"CalledOut RaidUnsettled p2 face4"};
    const MatchState mine = At(5, 12, 10, 2, "1121111111");
    QTest::newRow("pirate onto this copy's loaded ship")
        << mine << At(5, 12, 5, 1, "1121111111") << At(5, 12, 5, 1) << unsettled
        << QStringList{"p1 lost 1 at 5"};
    QTest::newRow("pirate onto the sender's own loaded ship")
        << At(12, 5, 10, 2, "1211121111") << At(12, 5, 5, 1, "1211121111") << At(12, 5, 5, 1)
        << unsettled << QStringList{"p2 lost 2 at 5"};
    QTest::newRow("pirate onto both loaded ships")
        << At(5, 5, 10, 2, "1221111111") << At(5, 5, 5, 1, "1221111111") << At(5, 5, 5, 1)
        << unsettled << QStringList{"p1 lost 1 at 5", "p2 lost 1 at 5"};
    QTest::newRow("settling does not make it fair")
        << mine << At(5, 12, 5, 1, "1321111111") << mine
        << QStringList{"CalledOut CoinsWrong p2 face4"} << QStringList();
}

void TableTest::unsettledRaid() {
    QFETCH(MatchState, start);
    QFETCH(MatchState, received);
    QFETCH(MatchState, after);
    QFETCH(QStringList, said);
    QFETCH(QStringList, raids);
    Table table(true, Clock());
    table.SetState(start);
    const Transcript t = Converse(table, {Peer("<DICE>*4"), Peer(Cut(received))});
    QCOMPARE(t.said, said);
    QStringList raided;
    for (const Event& event : t.events) {
        if (event.kind == Event::Kind::Raided) {
            QCOMPARE(event.local, event.player == 1);
            raided << QStringLiteral("p%1 lost %2 at %3")
                          .arg(event.player)
                          .arg(event.count)
                          .arg(event.to);
        }
    }
    QCOMPARE(raided, raids);
    QVERIFY(table.Match().State() == after);
    QCOMPARE(table.Match().DieEnabled(), !raids.isEmpty());
}

// What may end the peer's chat line: a message the rules allow now, as the framer cuts the
// wire with the table as its judge. Anything else stays words of the line.
void TableTest::chatLineEnds_data() {
    QTest::addColumn<MatchState>("start");  // this copy is player 1
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QByteArrayList>("cut");
    QTest::addColumn<QStringList>("said");

    const std::string hi = "<TXTMSG>*<Player2> hi";
    const std::string gg = "<TXTMSG>*<Player2> gg ";
    const MatchState peerRolls = At(12, 12, 10, 2);
    const MatchState moved = After(peerRolls, 2, 1, Leaving(12, 1));
    const std::string status128(link::Framer::kMaxStatusBytes, 's');
    const std::string status129(link::Framer::kMaxStatusBytes + 1, 's');
    const auto rows = [](const std::string& a, const std::string& b = {}) {
        return b.empty()
                   ? QByteArrayList{QByteArray::fromStdString(a)}
                   : QByteArrayList{QByteArray::fromStdString(a), QByteArray::fromStdString(b)};
    };

    QTest::newRow("state with an empty status")
        << peerRolls << Steps{Peer("<DICE>*1"), Wire(hi + Sent(moved, ""))}
        << rows(hi, Cut(moved, "")) << QStringList();
    QTest::newRow("state with the longest status")
        << peerRolls << Steps{Peer("<DICE>*1"), Wire(hi + Sent(moved, status128))}
        << rows(hi, Cut(moved, status128)) << QStringList();
    QTest::newRow("state with a status too long is words")
        << peerRolls << Steps{Peer("<DICE>*1"), Wire(hi + Sent(moved, status129))}
        << rows(hi + Sent(moved, status129)) << QStringList();

    MatchState coinsWrong = moved;
    coinsWrong.coinStates[0] = match::CoinState::Stored;
    QTest::newRow("state with coins that do not add up")
        << peerRolls << Steps{Peer("<DICE>*1"), Wire(hi + Sent(coinsWrong))}
        << rows(hi, Cut(coinsWrong)) << QStringList{"CalledOut CoinsWrong p2 face1"};
    MatchState sailed = peerRolls;
    sailed.player2Space = Only(12, 3, 1);
    sailed.currentPlayer = 1;
    QTest::newRow("state with a ship beyond the roll is words")
        << peerRolls << Steps{Peer("<DICE>*1"), Wire(hi + Sent(sailed))} << rows(hi + Sent(sailed))
        << QStringList();

    QTest::newRow("the peer's roll")
        << peerRolls << Steps{Wire(hi + "<DICE>*2")} << rows(hi, "<DICE>*2") << QStringList();
    const std::string again = "<TXTMSG>*<Player2> <DICE>*3 oops";
    QTest::newRow("a second roll in a chat line is words")
        << peerRolls << Steps{Peer("<DICE>*2"), Wire(again)} << rows(again) << QStringList();
    // Taken outside a chat line, the later roll is the roll: a move only a 3 allows follows.
    const MatchState byThree = After(peerRolls, 2, 3, Only(12, 3, 2));
    QTest::newRow("a second roll as a message is the roll")
        << peerRolls << Steps{Peer("<DICE>*2"), Wire("<DICE>*3"), Wire(Sent(byThree))}
        << rows("<DICE>*3", Cut(byThree)) << QStringList{"Noted RolledAgain p2"};

    const MatchState shutIn = At(12, 1, match::Space(1).entrance, 2);
    const std::string blockedThenRoll = "<TXTMSG>*<Player2> <DICE>*3 at last";
    QTest::newRow("a roll in the chat line after <BLCK> is words")
        << shutIn << Steps{Peer("<DICE>*2"), Peer("<BLCK>"), Wire(blockedThenRoll)}
        << rows(blockedThenRoll) << QStringList();

    QTest::newRow("a rematch mid-match is words")
        << peerRolls << Steps{Wire(hi + "<REMATCH>")} << rows(hi + "<REMATCH>") << QStringList();
    const Steps lost{Peer("<DICE>*1"), Peer("<LOSER!>"), Peer(Cut(MatchState{}))};
    Steps answered = lost;
    answered.push_back(Wire(gg + "<REMATCH>"));
    QTest::newRow("a rematch after the match")
        << NearWin() << answered << rows(gg, "<REMATCH>") << QStringList();
    Steps crossed = lost;
    crossed.insert(crossed.end(), {Wire(gg), Rematch(), Wire("<REMATCH>")});
    QTest::newRow("a crossing rematch after this copy asked")
        << NearWin() << crossed << rows(gg, "<REMATCH>") << QStringList();
}

void TableTest::chatLineEnds() {
    QFETCH(MatchState, start);
    QFETCH(Steps, steps);
    QFETCH(QByteArrayList, cut);
    QFETCH(QStringList, said);
    Table table(true, Clock());
    table.SetState(start);
    const Transcript t = Converse(table, steps);
    QCOMPARE(t.cut, cut);
    QCOMPARE(t.said, said);
}

// A typed line goes out with no tag a framer could take for a message; anything else byte for
// byte.
void TableTest::sentChat_data() {
    QTest::addColumn<bool>("host");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("tags") << true << QByteArray("<LOSER!> and <DICE>*3")
                          << QByteArray("<TXTMSG>*<Player1> \u2039LOSER!> and \u2039DICE>*3");
    QTest::newRow("every tag")
        << false << QByteArray("<DATA>*<BLCK><REMATCH>x<TXTMSG>*<Player1> y")
        << QByteArray(
               "<TXTMSG>*<Player2> \u2039DATA>*\u2039BLCK>\u2039REMATCH>x\u2039TXTMSG>*"
               "<Player1> y");
    const QByteArray plain = "Ahoy \u2620 \u00df \U0001D11E! 3 < 4 *x* <dice> <DICE*3 <LOSER!";
    QTest::newRow("plain text") << false << plain << "<TXTMSG>*<Player2> " + plain;
}

void TableTest::sentChat() {
    QFETCH(bool, host);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, sent);
    Table table(host, Clock());
    const Output out = table.Chat(typed.toStdString());
    QCOMPARE(Bytes(out.send), QByteArrayList{sent});
    QCOMPARE(out.events.size(), std::size_t(1));
    QCOMPARE(out.events.front().kind, Event::Kind::Chat);
    QCOMPARE(out.events.front().player, table.LocalPlayer());
    QCOMPARE(QByteArray::fromStdString(out.events.front().text), sent.mid(9));
    const QByteArray words = sent.mid(19);
    for (const link::TagEntry& entry : link::kTagTable) {
        QVERIFY(!words.contains(QByteArray::fromStdString(std::string(entry.tag))));
    }
    // Even a framer that takes any well-formed message reads it as one line, up to the next
    // message.
    link::Framer framer;
    QCOMPARE(Bytes(link::JoinFrames(framer.Feed(out.send.front() + "<BLCK>"))),
             (QByteArrayList{sent, "<BLCK>"}));
}

// A received line is shown under the peer's own number, cut at 150 typed characters, with
// nothing that could break the window.
void TableTest::shownChat_data() {
    QTest::addColumn<bool>("host");
    QTest::addColumn<QByteArray>("line");  // after "<TXTMSG>*"
    QTest::addColumn<QByteArrayList>("more");
    QTest::addColumn<QString>("shown");

    const QByteArray as(151, 'a');
    const QByteArray emoji = "\U0001F600";
    const QString two = "<Player2> ";
    QTest::newRow("claims player 1") << true << QByteArray("<Player1> I am player one")
                                     << QByteArrayList() << two + "I am player one";
    QTest::newRow("the joiner's peer is player 1") << false << QByteArray("<Player2> I am the host")
                                                   << QByteArrayList() << "<Player1> I am the host";
    QTest::newRow("no claim") << true << QByteArray("hi") << QByteArrayList() << two + "hi";
    QTest::newRow("151 characters")
        << true << "<Player2> " + as << QByteArrayList() << two + QString(150, 'a');
    QTest::newRow("155 characters, no claim")
        << true << QByteArray(155, 'a') << QByteArrayList() << two + QString(150, 'a');
    QTest::newRow("counted in units, not bytes")
        << true << "<Player2> " + QByteArray("\u00e9").repeated(151) << QByteArrayList()
        << two + QString(150, QChar(0xE9));
    QTest::newRow("emoji in the last two units")
        << true << "<Player2> " + as.left(148) + emoji << QByteArrayList()
        << two + QString(148, 'a') + QString::fromUtf8(emoji);
    QTest::newRow("emoji never halved") << true << "<Player2> " + as.left(149) + emoji + "b"
                                        << QByteArrayList() << two + QString(149, 'a');
    QTest::newRow("controls and tabs")
        << true
        << QByteArray(
               "<Player2> a\x01"
               "b\tc\x7f\xc2\x85\xe2\x80\xa8\xff!")
        << QByteArrayList() << two + QString::fromUtf8("a\uFFFDb c\uFFFD\uFFFD\uFFFD\uFFFD!");
    QTest::newRow("continued up to the limit")
        << true << "<Player2> " + as.left(100)
        << QByteArrayList{QByteArray(40, 'b'), "cccccccccccccccccccc", "d"}
        << two + QString(100, 'a') + QString(40, 'b') + QString(10, 'c');
    QTest::newRow("continued, emoji at the limit")
        << true << "<Player2> " + as.left(149) << QByteArrayList{emoji, "x"}
        << two + QString(149, 'a');
}

void TableTest::shownChat() {
    QFETCH(bool, host);
    QFETCH(QByteArray, line);
    QFETCH(QByteArrayList, more);
    QFETCH(QString, shown);
    Table table(host, Clock());
    QList<Event> events;
    const auto take = [&events](const Output& out) {
        QVERIFY(out.send.empty());
        events.append(QList<Event>(out.events.begin(), out.events.end()));
    };
    take(table.Receive("<TXTMSG>*" + line.toStdString()));
    for (const QByteArray& bytes : more) {
        take(table.ContinueChat(bytes.toStdString()));
    }
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.front().kind, Event::Kind::Chat);
    QByteArray all;
    for (const Event& event : events) {
        QCOMPARE(event.player, table.Peer());
        QVERIFY(!event.local);
        QCOMPARE(event.kind, &event == &events.front() ? Event::Kind::Chat : Event::Kind::ChatMore);
        const QByteArray text = QByteArray::fromStdString(event.text);
        QVERIFY(!text.isEmpty());
        QCOMPARE(QString::fromUtf8(text).toUtf8(), text);  // whole characters only
        all += text;
    }
    QCOMPARE(QString::fromUtf8(all), shown);
}

QTEST_APPLESS_MAIN(TableTest)
#include "table_test.moc"
