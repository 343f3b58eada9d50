// Following the match from the wire, so that a chat line ends only where a message the rules
// allow begins. Two copies of the match play whole matches and rematches against each other;
// every message goes out behind a chat line whose words hold tag text, and reaches the other
// copy's framer in pieces of random size. Each side must cut exactly what the other sent.
#include <QtTest>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "link/framer.h"
#include "link/match_follower.h"
#include "link/messages.h"
#include "match/match.h"
#include "match/roll.h"

using namespace kestrabay;

namespace {

// A message as the framer hands it on: a state without the sender's time.
std::string AsCut(const std::string& sent) {
    if (link::Recognise(sent) != link::MessageKind::Data) {
        return sent;
    }
    return sent.substr(0, sent.rfind('*') + 1);
}

struct Copy {
    Copy(bool host) : host(host), follower(std::make_shared<link::MatchFollower>(host)) {
        match.SetLocalPlayer(match::Match::ConnectionSeat(host));
        framer.SetJudge(link::MatchFollower::JudgeFor(follower));
    }

    bool host;
    match::Match match;
    std::shared_ptr<link::MatchFollower> follower;
    link::Framer framer;
    bool askedRematch = false;
    bool lostAwaitingState = false;     // a defeat came; the winner's closing state is next
    std::vector<std::string> expected;  // what the other copy sent, as it should be cut
    std::vector<link::Frame> frames;    // what this copy's framer cut
};

class Table {
public:
    explicit Table(unsigned seed) : random_(seed) {}

    Copy host{true};
    Copy joiner{false};

    Copy& other(Copy& copy) { return &copy == &host ? joiner : host; }

    // Sends one message from `from`, behind a chat line while a match is on.
    void send(Copy& from, const match::Outgoing& out, bool chat) {
        std::string bytes;
        if (chat) {
            const bool beforeRoll = out.kind == match::Outgoing::Kind::Dice;
            // Tag text that no rule allows at this point: no roll waits before a roll, and no
            // rematch is in the air while a match is on.
            const std::string words = beforeRoll
                                          ? "I will <BLCK> you, <LOSER!> <REMATCH> <DATA>*12*12*1"
                                          : "ahoy <REMATCH> <DICE>*7 <TXTMSG> <DATA>*5*";
            const std::string line =
                link::BuildTxtMsg(link::ChatLine(from.match.LocalPlayer(), words));
            from.follower->Sent(line);
            bytes += line;
            other(from).expected.push_back(line);
        }
        const std::string message = link::BuildOutgoing(out, "It's a turn.", "12:00:00");
        from.follower->Sent(message);
        bytes += message;
        other(from).expected.push_back(AsCut(message));
        deliver(other(from), bytes);
    }

    // The winner's closing state follows its defeat notice at once, with no words between.
    void sendAll(Copy& from, const match::Effects& effects) {
        for (std::size_t i = 0; i < effects.send.size(); ++i) {
            send(from, effects.send[i], i == 0);
        }
    }

    // One turn of whichever copy holds the die. False when neither does.
    bool turn() {
        Copy* mover = host.match.DieEnabled()     ? &host
                      : joiner.match.DieEnabled() ? &joiner
                                                  : nullptr;
        if (!mover) {
            return false;
        }
        const int raw = match::RawDraw(std::uniform_real_distribution<double>(0.0, 1.0)(random_));
        sendAll(*mover, mover->match.BeginRoll(raw));
        sendAll(*mover, mover->match.ResolveRoll());
        if (!mover->match.Offering()) {
            return true;
        }
        std::vector<match::SpaceId> targets(mover->match.Offered().begin(),
                                            mover->match.Offered().end());
        std::shuffle(targets.begin(), targets.end(), random_);
        for (match::SpaceId target : targets) {
            const match::Effects effects = mover->match.ClickSpace(target);
            if (effects.refused) {
                continue;
            }
            sendAll(*mover, effects);
            if (effects.victory) {
                // The winner's board closes; a fresh one, in seat 1, waits for a rematch.
                mover->match = match::Match{};
                hostWon = mover == &host;
                ++ended;
            }
            return true;
        }
        return false;
    }

    // Both requests are on the wire before either arrives when both ask.
    void rematch(bool hostAsks, bool joinerAsks) {
        std::vector<std::pair<Copy*, std::string>> underWay;
        for (Copy* copy : {&host, &joiner}) {
            if (copy == &host ? hostAsks : joinerAsks) {
                copy->match = match::Match{};
                copy->askedRematch = true;
                for (const match::Outgoing& out :
                     copy->match.Rematch(match::RematchRole::Asked, copy->host).send) {
                    const std::string message = link::BuildOutgoing(out, "", "");
                    copy->follower->Sent(message);
                    other(*copy).expected.push_back(message);
                    underWay.emplace_back(&other(*copy), message);
                }
            }
        }
        for (const auto& [to, message] : underWay) {
            deliver(*to, message);
        }
    }

    void startTurn() {
        host.match.StartTurn();
        joiner.match.StartTurn();
    }

    int ended = 0;
    bool hostWon = false;

private:
    // The bytes reach the other copy in up to three reads; it applies what it cuts.
    void deliver(Copy& to, const std::string& bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t size =
                std::min(bytes.size() - at, std::size_t(1 + random_() % (bytes.size() / 2 + 1)));
            for (const link::Frame& frame :
                 to.framer.Feed(std::string_view(bytes).substr(at, size))) {
                to.frames.push_back(frame);
                if (frame.kind == link::FrameKind::Message) {
                    apply(to, frame.bytes);
                }
            }
            at += size;
        }
    }

    void apply(Copy& to, const std::string& message) {
        const link::MessageKind kind = link::Recognise(message);
        // Anything but a rematch request from the peer settles one this copy made.
        if (kind != link::MessageKind::RematchExact) {
            to.askedRematch = false;
        }
        switch (kind) {
            case link::MessageKind::Dice:
                to.match.ApplyDice(*link::ParseDice(message));
                break;
            case link::MessageKind::Data:
                if (to.lostAwaitingState) {
                    // The defeat closed the board; the closing state lands on a fresh one.
                    to.lostAwaitingState = false;
                    to.match = match::Match{};
                }
                to.match.ApplyState(*link::ParseData(message));
                break;
            case link::MessageKind::Blocked:
                to.match.ApplyBlocked();
                break;
            case link::MessageKind::Loser:
                to.match.Lose();
                to.lostAwaitingState = true;
                break;
            case link::MessageKind::RematchExact:
                if (to.askedRematch) {
                    to.match.Rematch(match::RematchRole::Crossed, to.host);
                } else {
                    to.match = match::Match{};
                    to.match.Rematch(match::RematchRole::Answered, to.host);
                }
                to.askedRematch = false;
                break;
            default:
                break;
        }
    }

    std::mt19937 random_;
};

QList<QByteArray> Strings(const std::vector<std::string>& list) {
    QList<QByteArray> out;
    for (const std::string& s : list) {
        out << QByteArray::fromStdString(s);
    }
    return out;
}

}  // namespace

class MatchFollowerTest : public QObject {
    Q_OBJECT
private slots:
    void fairMatchesWithChatAreCutExactly_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1U, 2U, 3U, 4U}) {
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
        }
    }
    // Three matches each: the loser asks for the first rematch, the winner for the second, and
    // before the third both ask at once.
    void fairMatchesWithChatAreCutExactly() {
        QFETCH(unsigned, seed);
        Table table(seed);
        table.startTurn();
        for (int match = 0; match < 3; ++match) {
            int turns = 0;
            while (table.ended == match && turns++ < 5000) {
                QVERIFY(table.turn());
            }
            QCOMPARE(table.ended, match + 1);
            const bool hostLost = !table.hostWon;
            if (match == 0) {
                table.rematch(hostLost, !hostLost);
            } else if (match == 1) {
                table.rematch(!hostLost, hostLost);
            } else {
                table.rematch(true, true);
            }
            // The seats the copies took are the seats their followers took.
            QCOMPARE(table.host.follower->LocalPlayer(), table.host.match.LocalPlayer());
            QCOMPARE(table.joiner.follower->LocalPlayer(), table.joiner.match.LocalPlayer());
            QVERIFY(table.host.match.LocalPlayer() != table.joiner.match.LocalPlayer());
            table.startTurn();
        }
        for (Copy* copy : {&table.host, &table.joiner}) {
            const QList<QByteArray> cut = Strings(link::JoinFrames(copy->frames));
            const QList<QByteArray> sent = Strings(copy->expected);
            for (qsizetype i = 0; i < std::min(cut.size(), sent.size()); ++i) {
                QVERIFY2(
                    cut[i] == sent[i],
                    qPrintable(QStringLiteral("message %1: cut \"%2\", sent \"%3\"")
                                   .arg(i)
                                   .arg(QString::fromUtf8(cut[i]), QString::fromUtf8(sent[i]))));
            }
            QCOMPARE(cut.size(), sent.size());
        }
    }

    // What may end a chat line at each point, seen from the joiner (player 2).
    void onlyMessagesTheRulesAllowMayCome() {
        const std::string start = link::BuildData(match::MatchState{}, "s", "1:00");
        match::MatchState sailed;
        sailed.player1Space = 7;
        sailed.currentPlayer = 2;
        const std::string to7 = link::BuildData(sailed, "s", "1:00");
        sailed.player1Space = 5;
        const std::string to5 = link::BuildData(sailed, "s", "1:00");

        link::MatchFollower follower(false);
        const auto may = [&](const std::string& m) { return follower.MayComeNext(AsCut(m)); };
        // Player 1 may roll first, nothing else; chat and the starting state always may.
        QVERIFY(may("<DICE>*3"));
        QVERIFY(!may("<DICE>*5"));
        QVERIFY(!may(to7) && !may("<BLCK>") && !may("<LOSER!>") && !may("<REMATCH>"));
        QVERIFY(may("<TXTMSG>*<Player1> ") && may(start));
        follower.Received("<DICE>*3");
        // A 3 takes the ship from Saseno to 7, not to 5; no second roll.
        QVERIFY(may(to7));
        QVERIFY(!may(to5));
        QVERIFY(!may("<DICE>*2"));
        QVERIFY(!may("<BLCK>") && !may("<LOSER!>"));
        follower.Received(AsCut(to7));
        // The turn is this copy's now: the peer stays quiet until this copy has moved.
        QVERIFY(!may("<DICE>*1"));
        follower.Sent("<DICE>*2");
        QVERIFY(!may("<DICE>*1"));
        sailed.player2Space = 7;
        sailed.currentPlayer = 1;
        follower.Sent(link::BuildData(sailed, "s", "1:00"));
        QVERIFY(may("<DICE>*1"));
        QCOMPARE(int(follower.State().player2Space), 7);
    }
};

QTEST_APPLESS_MAIN(MatchFollowerTest)
#include "match_follower_test.moc"
