// The captain's log: its words for a table of events, a roll joined with its move, the turn
// said once; and a recorded match on the replay window, step by step, back and forth, played,
// with the coach's better move drawn.
#include <QAction>
#include <QListWidget>
#include <QSettings>
#include <QtTest>

#include "match/roll.h"
#include "record/match_file.h"
#include "record/replay.h"
#include "ui/board_controller.h"
#include "ui/board_window.h"
#include "ui/captains_log.h"
#include "ui/captains_log_panel.h"
#include "ui/match_texts.h"
#include "ui/peer_callouts.h"
#include "ui/replay_window.h"
#include "ui/turn_marks.h"
#include "../support/played_match.h"

using namespace kestrabay;
using table::Event;
using Kind = table::Event::Kind;

namespace {

// Builds a numeric event with every number after player defaulting to zero and both places wrapped
// in match::SpaceId; for example, Ev(Kind::ShipMoved, 2, 0, 19, 16) is player 2 going from 19 to
// 16 with no die face.
Event Ev(Kind kind, int player, int face = 0, int from = 0, int to = 0, int count = 0,
         int total = 0) {
    Event event{};
    event.kind = kind;
    event.player = player;
    event.face = face;
    event.from = match::SpaceId(from);
    event.to = match::SpaceId(to);
    event.count = count;
    event.total = total;
    return event;
}

// Builds a text-carrying event, such as Chat or ChatMore; Event{} value-initialises every other
// field, so no die face or places are carried.
Event ChatEv(Kind kind, int player, std::string text) {
    Event event{};
    event.kind = kind;
    event.player = player;
    event.text = std::move(text);
    return event;
}

// A match seen by player 1 with nothing to roll: the log says no turn of its own.
match::Match Waiting(int player1Space = match::kSaseno) {
    match::Match match;
    match.SetLocalPlayer(1);
    match::MatchState state;
    // Only player 1's position is set, because the blocked row needs it: passing 2 makes the log
    // name the island where player 1 is shut in.
    state.player1Space = match::SpaceId(player1Space);
    match.SetState(state);
    return match;
}

// Each inner vector goes to its own take call, in order, so a row's grouping matches separate
// table outputs. Every call gets the same after-match, and the default Waiting() never adds a turn
// line.
QStringList Lines(const std::vector<std::vector<Event>>& outputs,
                  const match::Match& after = Waiting()) {
    ui::CaptainsLog log;
    for (const std::vector<Event>& events : outputs) {
        log.take(events, after);
    }
    return log.lines();
}

// Plays a seeded pair to the end, writes the first kept match to file bytes and loads them back,
// so the replay tests see only what the record format keeps. qFatal stops the whole run, because
// every later check would have nothing to look at.
record::Replay RecordedMatch(unsigned seed) {
    testing_played::Recorded recorded;
    testing_played::Pair pair(seed, recorded);
    if (!pair.PlayOut()) {
        qFatal("the seeded match got stuck");
    }
    record::ReplayLoad load = record::Replay::Load(record::WriteMatch(recorded.kept.at(0)));
    if (!load.replay) {
        qFatal("the recorded match does not replay");
    }
    return std::move(*load.replay);
}

}  // namespace

// Without this declaration, QTest::addColumn and QFETCH could not carry the nested vector as a
// column type.
Q_DECLARE_METATYPE(std::vector<std::vector<Event>>)

class CaptainsLogTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void chatGoesOnWhereItStands();
    void yourTurnIsSaidOnce();
    void logIsBounded();
    void replayFollowsTheMatch();
    void replayPlaysToTheEnd();
    void coachDrawsTheBetterMove();
    void panelFollowsTheMenu();
};

void CaptainsLogTest::lines_data() {
    QTest::addColumn<std::vector<std::vector<Event>>>("outputs");
    QTest::addColumn<int>("player1Space");
    QTest::addColumn<QStringList>("expected");
    // Each row gives the outputs, player 1's space (Saseno unless passed) and the lines expected.
    // It must push values in the order the columns were added.
    auto row = [](const char* name, std::vector<std::vector<Event>> outputs, QStringList expected,
                  int space = match::kSaseno) {
        QTest::newRow(name) << outputs << space << expected;
    };
    row("roll and sail, one line",
        {{Ev(Kind::Rolled, 2, 2)}, {Ev(Kind::ShipMoved, 2, 0, 19, 16)}},
        {"Player 2 rolled a 2 and sailed from Lisianski to 16."});
    row("a stay", {{Ev(Kind::Rolled, 1, 3)}, {Ev(Kind::ShipMoved, 1, 0, 5, 5)}},
        {"Player 1 rolled a 3 and stayed at 5."});
    row("the skull and the pirate",
        {{Ev(Kind::Rolled, 1, match::kSkull)}, {Ev(Kind::PirateMoved, 1, 0, 10, 9)}},
        {"Player 1 rolled the skull and sailed the pirate from 10 to 9."});
    row("shut in on an island", {{Ev(Kind::Rolled, 1, 1)}, {Ev(Kind::Blocked, 1)}},
        {"Player 1 rolled a 1 and is blocked in on Orcades."}, 2);
    // The roll is player 1's and the move is player 2's, so they are not joined: the roll stays a
    // line of its own and the move is told alone.
    row("a move after another player's roll stands alone",
        {{Ev(Kind::Rolled, 1, 2)}, {Ev(Kind::ShipMoved, 2, 0, 12, 11)}},
        {"Player 1 rolled a 2.", "Player 2 sailed from Saseno to 11."});
    // The joined line keeps the roll's place, ahead of the chat that came between the roll and its
    // move.
    row("words between a roll and its move",
        {{Ev(Kind::Rolled, 2, 1)}, {ChatEv(Kind::Chat, 2, "<Player2> arr")},
         {Ev(Kind::ShipMoved, 2, 0, 12, 11)}},
        {"Player 2 rolled a 1 and sailed from Saseno to 11.", "<Player2> arr"});
    // Three events in one output give three lines; a count of 1 gives "a coin", and 2 gives "2
    // coins".
    row("coins", {{Ev(Kind::PickedUp, 2, 0, 0, 8, 1), Ev(Kind::Stored, 2, 0, 0, 0, 1, 3),
                   Ev(Kind::Stored, 1, 0, 0, 0, 2, 5)}},
        {"Player 2 took a coin on board at Pamodus.", "Player 2 stored a coin: 3 of 5.",
         "Player 1 stored 2 coins: 5 of 5."});
    row("raids", {{Ev(Kind::Raided, 1, 0, 0, 6, 2), Ev(Kind::Raided, 2, 0, 0, 6, 1)}},
        {"The pirate raided Player 1's ship: 2 coins back to their islands.",
         "The pirate raided Player 2's ship: 1 coin back to its island."});
    row("the end", {{Ev(Kind::Won, 1)}, {Ev(Kind::Lost, 2)}, {Ev(Kind::RematchBegun, 2)}},
        {"Player 1 won the match.", "Player 2 won the match.",
         "A new match: you play Player 2."});
    // An empty list: a Refused event adds no line at all.
    row("a refused click tells nothing", {{Ev(Kind::Refused, 1)}}, {});
}

void CaptainsLogTest::lines() {
    QFETCH(std::vector<std::vector<Event>>, outputs);
    QFETCH(int, player1Space);
    QFETCH(QStringList, expected);
    // The fetched space only shapes the after-match; every row runs on a fresh log.
    QCOMPARE(Lines(outputs, Waiting(player1Space)), expected);
}

void CaptainsLogTest::chatGoesOnWhereItStands() {
    Event foul{};
    foul.kind = Kind::CalledOut;
    foul.player = 2;
    // A callout line is added behind the chat, so ChatMore must reach back past it to the chat
    // line.
    foul.fault = match::PeerFault{match::PeerFault::Kind::RolledOutOfTurn, 2, 2};
    ui::CaptainsLog log;
    log.take({ChatEv(Kind::Chat, 2, "<Player2> ahoy")}, Waiting());
    log.take({foul}, Waiting());
    // Reading takeChangedFrom clears it. Here it gives the first line touched since the last read,
    // which is the chat at 0.
    QCOMPARE(log.takeChangedFrom(), std::optional<int>(0));
    log.take({ChatEv(Kind::ChatMore, 2, " matey")}, Waiting());
    QCOMPARE(log.lines(), (QStringList{"<Player2> ahoy matey", ui::CalloutText(*foul.fault)}));
    // Only the chat line was rewritten.
    QCOMPARE(log.takeChangedFrom(), std::optional<int>(0));
    QCOMPARE(log.takeChangedFrom(), std::nullopt);
}

void CaptainsLogTest::yourTurnIsSaidOnce() {
    // table.Match() is passed after each output so that the log judges the turn from the match as
    // it stands after those events.
    table::Table table(true);
    ui::CaptainsLog log;
    table::Output out = table.StartTurn();
    log.take(out.events, table.Match());
    QCOMPARE(log.lines(), (QStringList{"Player 1 rolls first.", "Your turn: roll the die."}));
    // Words while the die waits say nothing more of the turn.
    out = table.Chat("hello");
    log.take(out.events, table.Match());
    // Starting the turn gave two lines, and the chat adds exactly one.
    QCOMPARE(log.lines().size(), 3);
    QVERIFY(!log.lines().last().contains("Your turn"));
    out = table.Roll(1);
    log.take(out.events, table.Match());
    // The roll's line comes last, after the chat, and it is not followed by another turn line.
    QVERIFY(log.lines().last().startsWith("Player 1 rolled a 1"));
}

void CaptainsLogTest::logIsBounded() {
    // A flood of chat keeps the newest lines; a roll told before the cut still finds its line.
    ui::CaptainsLog log;
    // One roll plus kMaxLines chats go one line past the bound, so the oldest line, the roll, is
    // cut.
    log.take({Ev(Kind::Rolled, 2, 1)}, Waiting());
    for (int i = 0; i < ui::CaptainsLog::kMaxLines; ++i) {
        log.take({ChatEv(Kind::Chat, 2, "<Player2> line " + std::to_string(i))}, Waiting());
    }
    QVERIFY(log.lines().size() <= ui::CaptainsLog::kMaxLines);
    // Cutting the front shifts every line, so the change is reported from 0.
    QCOMPARE(log.takeChangedFrom(), std::optional<int>(0));
    log.take({ChatEv(Kind::ChatMore, 2, " and more")}, Waiting());
    QCOMPARE(log.lines().last(),
             QString("<Player2> line %1 and more").arg(ui::CaptainsLog::kMaxLines - 1));
    log.take({Ev(Kind::ShipMoved, 2, 0, 12, 11)}, Waiting());
    // With the roll's line gone, the move is told on its own line.
    QCOMPARE(log.lines().last(), QStringLiteral("Player 2 sailed from Saseno to 11."));
}

void CaptainsLogTest::replayFollowsTheMatch() {
    record::Replay replay = RecordedMatch(7);
    // The copy is kept before the move into the window so that each step can be checked against an
    // independent replay.
    record::Replay reference = replay;
    ui::ReplayOptions options;
    // The stubbed box returns Ok at once, so no modal box can stall the loop.
    options.showBox = [](QWidget*, const ui::BoxContent&) { return QMessageBox::Ok; };
    ui::ReplayWindow window(std::move(replay), QStringLiteral("match.kbmatch"), options);
    QVERIFY(window.steps() > 50);
    QCOMPARE(window.step(), 0);
    std::vector<QStringList> logs;
    // The loop includes steps(), so logs holds steps()+1 entries and can be indexed by step
    // number.
    for (int step = 0; step <= window.steps(); ++step) {
        window.showStep(step);
        reference.Jump(step);
        const match::Match& match = reference.Match();
        // Once the replay is over, the board's status and die are not compared.
        if (!reference.Over()) {
            // The board shows the match as the recorded copy held it after this step.
            QCOMPARE(window.board()->status(), ui::StatusText(match.CurrentStatus()));
            QCOMPARE(window.board()->dieEnabled(), match.DieEnabled());
        }
        QStringList lines;
        for (int i = 0; i < window.log()->count(); ++i) {
            lines << window.log()->item(i)->text();
        }
        logs.push_back(lines);
    }
    // The log grows with the match and ends with its result.
    QVERIFY(logs.front().isEmpty());
    QVERIFY(logs.back().size() > 20);
    // The last line may also be a new turn, so the win is checked anywhere in the final log.
    QVERIFY(logs.back().last().endsWith("won the match.") ||
            logs.back().last().startsWith("Your turn"));
    QVERIFY(std::any_of(logs.back().begin(), logs.back().end(),
                        [](const QString& line) { return line.contains("won the match."); }));
    // Back and jumps give what the way forward gave.
    for (const int step : {window.steps() / 2, 3, window.steps(), 0, 1}) {
        window.showStep(step);
        QStringList lines;
        for (int i = 0; i < window.log()->count(); ++i) {
            lines << window.log()->item(i)->text();
        }
        QCOMPARE(lines, logs[std::size_t(step)]);
    }
    // The keys step too, and never past either end.
    window.showStep(0);
    QTest::keyClick(&window, Qt::Key_Left);
    QCOMPARE(window.step(), 0);
    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(window.step(), 1);
    QTest::keyClick(&window, Qt::Key_End);
    QCOMPARE(window.step(), window.steps());
    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(window.step(), window.steps());
}

void CaptainsLogTest::replayPlaysToTheEnd() {
    ui::ReplayWindow window(RecordedMatch(11), QStringLiteral("match.kbmatch"));
    // Starting four steps before the end at speed 8 lets playback finish well inside the 10-second
    // limit; playing then stops by itself.
    window.setSpeed(8);
    window.showStep(window.steps() - 4);
    window.setPlaying(true);
    QVERIFY(window.playing());
    QTRY_VERIFY_WITH_TIMEOUT(!window.playing(), 10000);
    QCOMPARE(window.step(), window.steps());
    // Play at the end starts again from the beginning.
    window.setPlaying(true);
    // Playing from the end restarts; the timer may already have advanced one step, hence "<= 1".
    QVERIFY(window.step() <= 1);
    window.setPlaying(false);
    const int stopped = window.step();
    // After stopping, 200 ms pass with no step, which shows the timer is really off.
    QTest::qWait(200);
    QCOMPARE(window.step(), stopped);
}

void CaptainsLogTest::coachDrawsTheBetterMove() {
    ui::ReplayOptions options;
    options.coach = true;
    // Seeded random clicks lose chances the coach sees.
    ui::ReplayWindow window(RecordedMatch(5), QStringLiteral("match.kbmatch"), options);
    QVERIFY(window.coachTurns());
    QVERIFY(!window.coached().empty());
    QCOMPARE(window.coachTurns()->count(), int(window.coached().size()));
    // Each coached turn lost at least 0.01, and its roll comes before its move; the list has
    // exactly one row per coached turn.
    for (const ui::ReplayWindow::CoachedTurn& turn : window.coached()) {
        QVERIFY(turn.turn.Loss() >= 0.01);
        QVERIFY(turn.rollStep < turn.moveStep);
    }
    window.coachTurns()->setCurrentRow(0);
    const ui::ReplayWindow::CoachedTurn& first = window.coached().front();
    // Choosing a row moves to the step just before the move, where the better move's arrow is
    // drawn.
    QCOMPARE(window.step(), first.moveStep - 1);
    QVERIFY(window.board()->turnMarks()->bestMove().has_value());
    // The arrow goes with the turn.
    window.showStep(first.moveStep);
    QVERIFY(!window.board()->turnMarks()->bestMove().has_value());
    window.showStep(first.moveStep - 1);
    QVERIFY(window.board()->turnMarks()->bestMove().has_value());
}

void CaptainsLogTest::panelFollowsTheMenu() {
    // The settings file is cleared so that a value left from an earlier run cannot start the panel
    // shown.
    QSettings settings(QDir::temp().filePath("kestrabay-log-test.ini"), QSettings::IniFormat);
    settings.clear();
    ui::BoardWindow board([](QWidget*, const ui::BoxContent&) { return QMessageBox::Ok; });
    ui::BoardController controller(&board, ui::ControllerOptions{});
    ui::CaptainsLogPanel panel(&settings);
    panel.attach(&board, &controller);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    auto* item = board.findChild<QAction*>(QStringLiteral("mnuLog"));
    QVERIFY(item && item->isCheckable() && !item->isChecked());
    QVERIFY(!panel.isVisible());
    item->trigger();
    QVERIFY(panel.isVisible());
    QCOMPARE(settings.value(ui::kLogShownKey).toBool(), true);
    // What the board's controller shows, the log tells.
    table::Output out;
    out.events.push_back(Ev(Kind::Rolled, 2, 3));
    // Output sent through the controller reaches the panel; a lone roll gives a short line with no
    // move joined.
    controller.show(out);
    QCOMPARE(panel.view()->count(), 1);
    QCOMPARE(panel.view()->item(0)->text(), QStringLiteral("Player 2 rolled a 3."));
    // The board goes and the panel with it; shown again, it comes back.
    board.hide();
    QVERIFY(!panel.isVisible());
    board.show();
    // QTRY is needed because the panel is shown again only after the board's show has been
    // processed.
    QTRY_VERIFY(panel.isVisible());
    item->trigger();
    QVERIFY(!panel.isVisible());
    QCOMPARE(settings.value(ui::kLogShownKey).toBool(), false);
}

QTEST_MAIN(CaptainsLogTest)
#include "captains_log_test.moc"
