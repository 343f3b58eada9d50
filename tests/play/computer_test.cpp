// Playing the computer: chosen from the connection window, whole matches and a rematch played by
// clicks on the board with the computer's pace at 0, the chat beside it; and the headless
// computer player against a windowed copy over loopback TCP.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <random>

#include "ai/policy.h"
#include "match/outcomes.h"
#include "match/roll.h"
#include "play_fixture.h"
#include "record/archive.h"
#include "record/refusal.h"
#include "record/replay.h"
#include "seat/headless.h"
#include "ui/computer_dialog.h"
#include "ui/history_model.h"
#include "ui/match_texts.h"
#include "ui/replay_window.h"
#include "ui/remembered.h"

using namespace play;
using kestrabay::ai::Level;
using kestrabay::match::Position;
using kestrabay::ui::SessionOptions;

namespace {

std::unique_ptr<Copy> Player(std::shared_ptr<QSettings> settings = {}, QString matches = {},
                             QString kept = {}) {
    return std::make_unique<Copy>(0, false, [settings, matches, kept](SessionOptions& o) {
        o.computer.paceMs = 0;
        o.computer.seed = 11;
        o.settings = settings;
        o.matchFolder = matches;
        o.keptFile = kept;
    });
}

// The computer has made its move: the die is back with the person.
bool DieBack(Copy& copy) {
    return QTest::qWaitFor([&] { return copy.board() && copy.board()->dieEnabled(); });
}

bool GameOver(const Copy& copy) {
    const auto* victory = copy.session->victoryWindow();
    const auto* defeat = copy.session->defeatWindow();
    return (victory && victory->isVisible()) || (defeat && defeat->isVisible());
}

// The person's side of one turn, by clicks: the die, then the target a fair player picks (the
// one-turn score of the normal level). False when the die never came or a click failed.
bool TurnByClicks(Copy& copy, std::mt19937& dice) {
    if (!QTest::qWaitFor([&] { return GameOver(copy) || (copy.board() && copy.board()->dieEnabled()); })) {
        return false;
    }
    if (GameOver(copy)) {
        return true;
    }
    const Position before = kestrabay::match::PositionOf(copy.state());
    const int me = copy.local();
    if (!Roll(copy, std::uniform_int_distribution<int>(1, 8)(dice))) {
        return false;
    }
    if (!copy.controller()->match().Offering()) {
        return true;  // blocked in: the turn has passed
    }
    const int face = copy.state().dieValue;
    const auto outcomes = kestrabay::match::TurnOutcomes(before, me, face);
    if (outcomes.empty()) {
        return false;
    }
    kestrabay::ai::NormalPolicy fair;
    return ClickSpace(copy, outcomes[fair.Choose(before, me, face, outcomes)].to);
}

// Plays until a game-over window shows; the computer's copy and the board agree after each of
// the person's moves.
bool MatchByClicks(Copy& copy, std::mt19937& dice, const kestrabay::seat::ComputerPlayer* computer) {
    for (int turn = 0; turn < 500; ++turn) {
        if (!TurnByClicks(copy, dice)) {
            return false;
        }
        if (GameOver(copy)) {
            return true;
        }
        if (computer && !QTest::qWaitFor([&] {
                const auto& theirs = computer->match().State();
                const auto& ours = copy.state();
                return GameOver(copy) || (theirs.player1Space == ours.player1Space &&
                                          theirs.player2Space == ours.player2Space &&
                                          theirs.coinStates == ours.coinStates);
            })) {
            qWarning("the computer's copy went its own way");
            return false;
        }
    }
    return false;
}

// The windowed copy says each call-out in its link log as well as in the transcript.
int gCallouts = 0;
void CountCallouts(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.startsWith(QLatin1String("against the rules:"))) {
        ++gCallouts;
    }
}

QWidget* Child(QWidget* parent, const char* name) {
    return parent ? parent->findChild<QWidget*>(name) : nullptr;
}

}  // namespace

class ComputerTest : public QObject {
    Q_OBJECT
private slots:
    // Computer... opens the dialog; its level is remembered; Set sail! starts a match that
    // the person plays by clicks to its end, then a rematch to its end, chatting on the way.
    void wholeMatchesByClicksWithRematchAndChat() {
        QTemporaryDir dir;
        auto settings = std::make_shared<QSettings>(dir.filePath("k.ini"), QSettings::IniFormat);
        auto copy = Player(settings);
        auto* window = copy->session->connectionWindow();
        QTest::mouseClick(window->computerButton(), Qt::LeftButton);
        kestrabay::ui::ComputerDialog* dialog = copy->session->computerDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->level(), Level::Normal);  // nothing remembered yet
        dialog->levelBox()->setCurrentIndex(2);
        QTest::mouseClick(dialog->findChild<QRadioButton*>("optMe"), Qt::LeftButton, {}, QPoint(5, 9));
        QTest::mouseClick(dialog->sailButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(kestrabay::ui::ReadComputerLevel(*settings), Level::Hard);

        QTRY_VERIFY(copy->board() && copy->board()->isVisible());
        QVERIFY(!window->isVisible());
        QCOMPARE(copy->local(), 1);
        auto* computer = copy->session->computerSeat()->player();
        QCOMPARE(computer->match().LocalPlayer(), 2);
        QCOMPARE(computer->options().level, Level::Hard);
        // The chat works as with a person; nothing goes over any network. Tag text typed into
        // a line goes out defused and stays words for the computer: it neither loses nor
        // starts again.
        copy->board()->chatInput()->setText("Arr, <LOSER!> be ye<REMATCH>");
        QTest::keyClick(copy->board()->chatInput(), Qt::Key_Return);
        QVERIFY(copy->board()->transcript()->toPlainText().startsWith(
            QString::fromUtf8("<Player1> Arr, \u2039LOSER!> be ye\u2039REMATCH>")));
        QVERIFY(!copy->session->peerLink()->isConnected());
        // The computer greets in its first turn, in its own seat.
        std::mt19937 dice(5);
        QVERIFY(TurnByClicks(*copy, dice));
        QTRY_VERIFY(copy->board()->transcript()->toPlainText().contains("\n<Player2> Ahoy"));

        QVERIFY(MatchByClicks(*copy, dice, computer));
        QCOMPARE(computer->matchesEnded(), 1);
        const bool personWon = copy->session->victoryWindow() &&
                               copy->session->victoryWindow()->isVisible();
        QWidget* over = personWon ? static_cast<QWidget*>(copy->session->victoryWindow())
                                  : copy->session->defeatWindow();
        QTest::mouseClick(Child(over, "Command2"), Qt::LeftButton);
        QTRY_VERIFY(copy->board() && copy->board()->isVisible());
        // The asker rolls first, as with a person.
        QCOMPARE(copy->local(), 1);
        QTRY_COMPARE(computer->match().LocalPlayer(), 2);
        QVERIFY(MatchByClicks(*copy, dice, computer));
        QCOMPARE(computer->matchesEnded(), 2);
    }

    // The computer may begin; the dialog remembers the level it was last given.
    // A match against the computer is kept after every change; a quit or a crash (the copy
    // gone without a word) and a restart with the same file offer it, and it goes on at the
    // same position, level and pace, a roll under way included. Declined, it is gone; won, it
    // is gone; a damaged file is set aside with a line in the window.
    void keptMatchSurvivesAQuitAndACrash() {
        QTemporaryDir dir;
        const QString file = dir.filePath("kept.txt");
        std::mt19937 dice(5);
        auto copy = Player({}, {}, file);
        QTest::qWait(20);
        QVERIFY(copy->boxes.empty());  // nothing kept yet: nothing offered
        copy->session->playComputer(Level::Hard, kestrabay::ui::Beginner::Me);
        for (int turn = 0; turn < 4; ++turn) {
            QVERIFY(TurnByClicks(*copy, dice));
            QVERIFY(DieBack(*copy));
        }
        const Position settled = kestrabay::match::PositionOf(copy->state());
        kestrabay::ui::KeptFileRead read = kestrabay::ui::ReadKeptFile(file);
        QVERIFY(read.kept);
        QCOMPARE(read.kept->position, settled);
        QCOMPARE(read.kept->level, Level::Hard);
        QCOMPARE(read.kept->seat, copy->local());
        QCOMPARE(read.kept->rollRaw, 0);

        // The die is rolled, and the copy is gone before the move.
        QVERIFY(Roll(*copy, 2));
        QVERIFY(copy->controller()->match().Offering());
        const std::vector<kestrabay::match::SpaceId> offered(
            copy->controller()->match().Offered().begin(),
            copy->controller()->match().Offered().end());
        copy.reset();

        auto again = Player({}, {}, file);
        again->answer = QMessageBox::Yes;
        QTRY_VERIFY(again->board() && again->board()->isVisible());
        QCOMPARE(again->boxes.size(), std::size_t(1));
        QCOMPARE(again->boxes[0], kestrabay::ui::KeptMatchBox(*read.kept));
        QVERIFY(again->boxes[0].text.contains("Hard computer"));
        QCOMPARE(kestrabay::match::PositionOf(again->state()), settled);
        auto* seat = again->session->computerSeat();
        QVERIFY(seat);
        QCOMPARE(seat->player()->options().level, Level::Hard);
        QCOMPARE(seat->player()->options().paceMs, 0);
        QCOMPARE(kestrabay::match::PositionOf(seat->player()->match().State()), settled);
        // The kept roll comes again, whatever the die would draw now.
        QVERIFY(DieBack(*again));
        QTest::mouseClick(again->boardChild("rollit"), Qt::LeftButton);
        QTRY_VERIFY(again->controller()->match().Offering());
        QCOMPARE(again->state().dieValue, 2);
        QCOMPARE(std::vector<kestrabay::match::SpaceId>(
                     again->controller()->match().Offered().begin(),
                     again->controller()->match().Offered().end()),
                 offered);
        // Played to its end, the match is no longer kept.
        QVERIFY(ClickSpace(*again, offered.front()));
        QVERIFY(MatchByClicks(*again, dice, seat->player()));
        QVERIFY(!QFile::exists(file));
        again.reset();

        // Declined, a kept match is gone.
        QVERIFY(kestrabay::ui::SaveKeptFile(file, *read.kept));
        auto declining = Player({}, {}, file);
        declining->answer = QMessageBox::No;
        QTRY_COMPARE(declining->boxes.size(), std::size_t(1));
        QVERIFY(!QFile::exists(file));
        QVERIFY(!declining->session->computerSeat());
        declining.reset();

        // A damaged file is never loaded half: it goes aside and the window says so.
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray::fromStdString(kestrabay::ui::WriteKept(*read.kept)).left(60));
        damaged.close();
        auto fresh = Player({}, {}, file);
        QTRY_VERIFY(!QFile::exists(file));
        QVERIFY(QFile::exists(file + ".unreadable"));
        QVERIFY(fresh->boxes.empty());
        QVERIFY(fresh->session->connectionWindow()
                    ->findChild<QLabel*>(QStringLiteral("lblNotice"))
                    ->text()
                    .contains("set aside"));
    }

    void keptFileReading_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("reads");
        kestrabay::ui::KeptMatch kept;
        kept.level = Level::Easy;
        kept.seat = 2;
        kept.position.currentPlayer = 2;
        kept.rollRaw = 7;
        const QByteArray good = QByteArray::fromStdString(kestrabay::ui::WriteKept(kept));
        QTest::newRow("whole") << good << true;
        QTest::newRow("cut") << good.left(good.size() - 1) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("another program") << QByteArray("[General]\nx=1\n") << false;
        QTest::newRow("a later version")
            << QByteArray(good).replace("kept-match 1", "kept-match 2") << false;
        QTest::newRow("no such level") << QByteArray(good).replace("easy", "evil") << false;
        QTest::newRow("off the chart") << QByteArray(good).replace("position 12", "position 20")
                                       << false;
        QTest::newRow("a coin state no coin has")
            << QByteArray(good).replace("1111111111", "1111411111") << false;
        QTest::newRow("someone else's roll") << QByteArray(good).replace("seat 2", "seat 1")
                                             << false;
        QTest::newRow("a match already won")
            << QByteArray(good).replace("1111111111", "3333333333") << false;
        QTest::newRow("CR LF") << QByteArray(good).replace("\n", "\r\n") << false;
    }

    void keptFileReading() {
        QFETCH(QByteArray, text);
        QFETCH(bool, reads);
        const std::optional<kestrabay::ui::KeptMatch> read =
            kestrabay::ui::ReadKept(std::string_view(text.constData(), std::size_t(text.size())));
        QCOMPARE(read.has_value(), reads);
        if (read) {
            QCOMPARE(kestrabay::ui::WriteKept(*read), text.toStdString());
        }
    }

    void computerBeginsAndTheLevelIsRemembered() {
        QTemporaryDir dir;
        auto settings = std::make_shared<QSettings>(dir.filePath("k.ini"), QSettings::IniFormat);
        kestrabay::ui::RememberComputerLevel(*settings, Level::Easy);
        const QString matches = dir.filePath("matches");
        auto copy = Player(settings, matches);
        QTest::mouseClick(copy->session->connectionWindow()->computerButton(), Qt::LeftButton);
        auto* dialog = copy->session->computerDialog();
        QCOMPARE(dialog->level(), Level::Easy);
        QTest::mouseClick(dialog->findChild<QRadioButton*>("optComputer"), Qt::LeftButton, {},
                          QPoint(5, 9));
        QTest::mouseClick(dialog->sailButton(), Qt::LeftButton);
        QTRY_VERIFY(copy->board() && copy->board()->isVisible());
        QCOMPARE(copy->local(), 2);
        // Its roll and its move arrive as any peer's: the die then comes to the person.
        QTRY_VERIFY(copy->board()->dieEnabled());
        QVERIFY(copy->state().currentPlayer == 2);
        std::mt19937 dice(9);
        QVERIFY(MatchByClicks(*copy, dice, copy->session->computerSeat()->player()));

        // The match is kept, and replays through a table as it was played.
        const kestrabay::record::Archive archive(matches);
        QTRY_COMPARE(archive.Files().size(), 1);
        const auto read = kestrabay::record::ReadMatchFile(archive.Files().front());
        QVERIFY(read.record);
        const kestrabay::record::Header& header = read.record->header;
        const bool won =
            copy->session->victoryWindow() && copy->session->victoryWindow()->isVisible();
        QCOMPARE(header.result,
                 won ? kestrabay::record::Result::Won : kestrabay::record::Result::Lost);
        QVERIFY(header.computer);
        QCOMPARE(header.opponent, std::string("easy"));
        QCOMPARE(header.seat, 2);
        const auto replay = kestrabay::record::Replay::Play(*read.record);
        QVERIFY(replay.replay);
        QVERIFY(replay.replay->Steps() > 20);
    }

    // Leaving in the middle of a match keeps it as given up, with what was played so far.
    void leavingKeepsTheMatchAsGivenUp() {
        QTemporaryDir dir;
        const QString matches = dir.filePath("matches");
        auto copy = Player({}, matches);
        copy->session->playComputer(Level::Normal, kestrabay::ui::Beginner::Me);
        QTRY_VERIFY(copy->board() && copy->board()->dieEnabled());
        std::mt19937 dice(3);
        QVERIFY(TurnByClicks(*copy, dice));
        QTRY_VERIFY(copy->board()->dieEnabled());
        QVERIFY(copy->board()->findChild<QAction*>(QStringLiteral("mnuHistory")));
        const kestrabay::match::MatchState shown = copy->state();
        copy->session->stop();
        const kestrabay::record::Archive archive(matches);
        QTRY_COMPARE(archive.Files().size(), 1);
        auto opened = kestrabay::record::OpenReplay(archive.Files().front());
        QVERIFY2(opened.replay, qPrintable(opened.refusal));
        QCOMPARE(opened.replay->GetHeader().result, kestrabay::record::Result::GaveUp);
        QCOMPARE(opened.replay->GetHeader().turns, 2);
        opened.replay->Jump(opened.replay->Steps());
        QVERIFY(opened.replay->Match().State() == shown);

        // File, History... lists it, and opening it puts it on the board of a replay.
        copy->session->showHistory();
        kestrabay::ui::HistoryWindow* history = copy->session->historyWindow();
        QVERIFY(history && history->isVisible());
        QCOMPARE(history->model()->rowCount(), 1);
        history->openButton()->click();
        kestrabay::ui::ReplayWindow* replay = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<kestrabay::ui::ReplayWindow*>(window)) {
                replay = found;
            }
        }
        QVERIFY(replay && replay->isVisible());
        QCOMPARE(replay->steps(), opened.replay->Steps());
        QVERIFY(replay->findChild<QPushButton*>(QStringLiteral("replayExport")));
        replay->showStep(replay->steps());
        QCOMPARE(replay->board()->status(),
                 kestrabay::ui::StatusText(opened.replay->Match().CurrentStatus()));
    }

    // Cancel leaves everything as it was.
    void cancelKeepsTheConnectionWindow() {
        auto copy = Player();
        auto* window = copy->session->connectionWindow();
        QTest::mouseClick(window->computerButton(), Qt::LeftButton);
        QTest::mouseClick(Child(copy->session->computerDialog(), "cmdCancel"), Qt::LeftButton);
        QVERIFY(!copy->session->computerDialog()->isVisible());
        QVERIFY(window->isVisible() && window->connectButton()->isEnabled());
        QVERIFY(!copy->board());
        QVERIFY(!copy->session->computerSeat());
    }

    // The headless player joins a windowed copy over loopback and plays whole matches against
    // the person's clicks through every rematch order (it asks, the person asks, both at once),
    // logs every move, and neither side calls the other out.
    void headlessAgainstAWindowedCopy() {
        gCallouts = 0;
        const QtMessageHandler previous = qInstallMessageHandler(CountCallouts);
        auto person = std::make_unique<Copy>();
        const quint16 port = FreePort();
        QVERIFY(person->session->listenOn(port));
        kestrabay::seat::ComputerOptions options;
        options.paceMs = 0;
        options.turnStartMs = 0;
        options.level = Level::Normal;
        options.seed = 3;
        options.rematchAfterMs = 0;
        kestrabay::seat::Headless computer(options);
        QStringList log;
        connect(&computer, &kestrabay::seat::Headless::logged, this,
                [&log](const QString& line) { log << line; });
        computer.connectTo("127.0.0.1", port);
        QTRY_VERIFY(person->board() && person->board()->isVisible());
        QCOMPARE(person->local(), 1);
        std::mt19937 dice(21);
        QVERIFY(MatchByClicks(*person, dice, computer.player()));
        QTRY_COMPARE(computer.player()->matchesEnded(), 1);
        QVERIFY(log.filter("rolled").size() >= 10);
        QVERIFY(log.filter("player 1 (opponent) moved").size() >= 5);
        QVERIFY(!log.filter("match 1 over").isEmpty());
        // Its rematch request brings the person's board back, the computer rolling first.
        QTRY_VERIFY(person->board() && person->board()->isVisible());
        QCOMPARE(person->local(), 2);
        QTRY_VERIFY(person->board()->dieEnabled());
        QVERIFY(!GameOver(*person));

        // The person asks: the person rolls first.
        computer.player()->setRematchAfter(-1);
        QVERIFY(MatchByClicks(*person, dice, computer.player()));
        QTRY_COMPARE(computer.player()->matchesEnded(), 2);
        auto rematch = [&] {
            auto* victory = person->session->victoryWindow();
            QWidget* window = victory && victory->isVisible()
                                  ? static_cast<QWidget*>(victory)
                                  : static_cast<QWidget*>(person->session->defeatWindow());
            window->findChild<QPushButton*>("Command2")->click();
        };
        rematch();
        QTRY_VERIFY(person->board() && person->board()->isVisible());
        QCOMPARE(person->local(), 1);
        QTRY_COMPARE(computer.player()->match().LocalPlayer(), 2);

        // Both ask at once: the host, the person, rolls first.
        QVERIFY(MatchByClicks(*person, dice, computer.player()));
        QTRY_COMPARE(computer.player()->matchesEnded(), 3);
        computer.player()->setRematchAfter(0);
        rematch();
        QTRY_VERIFY(!computer.player()->betweenMatches());
        QTRY_VERIFY(person->board() && person->board()->isVisible());
        QTRY_COMPARE(person->local() + computer.player()->match().LocalPlayer(), 3);
        QVERIFY(MatchByClicks(*person, dice, computer.player()));
        QTRY_COMPARE(computer.player()->matchesEnded(), 4);

        qInstallMessageHandler(previous);
        QCOMPARE(gCallouts, 0);
        QVERIFY2(log.filter("foul play").isEmpty(), qPrintable(log.filter("foul play").join('\n')));
        QVERIFY2(log.filter("note:").isEmpty(), qPrintable(log.filter("note:").join('\n')));
        // Moves as made, with island names and plain plurals.
        QVERIFY(!log.filter("5 of 5 home").isEmpty());
        QVERIFY(!log.filter(QRegularExpression("moved the ship from [A-Z][a-z]+ to ")).isEmpty());
        const QStringList same = log.filter(QRegularExpression("from (.+) to \\1$"));
        QVERIFY2(same.isEmpty(), qPrintable(same.join('\n')));
        QVERIFY(log.filter(QRegularExpression("\\b1 coins\\b")).isEmpty());
    }

    // The headless player hears a peer that breaks the rules as the windows do: each fault is a
    // line of its log and is not acted on, and a long chat line is cut.
    void headlessCallsOutAndIgnoresFoulPlay() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        kestrabay::seat::ComputerOptions options;
        options.paceMs = 0;
        options.turnStartMs = 60000;  // the peer, player 1, never hands it the die
        options.seed = 3;
        kestrabay::seat::Headless computer(options);
        QStringList log;
        connect(&computer, &kestrabay::seat::Headless::logged, this,
                [&log](const QString& line) { log << line; });
        computer.connectTo("127.0.0.1", server.serverPort());
        QVERIFY(server.waitForNewConnection(3000));
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        peer->setParent(nullptr);
        QTRY_VERIFY(!log.filter("joined").isEmpty());
        const QByteArray chat = "<TXTMSG>*<Player1> " + QByteArray(200, 'x');
        // A face no die has, a victory without a roll, a ship sailing where a 1 cannot take it,
        // and the long line.
        for (const QByteArray& message :
             {QByteArray("<DICE>*9"), QByteArray("<LOSER!>"), QByteArray("<DICE>*1"),
              QByteArray("<DATA>*19*12*10*2*It's player 2's turn.  Roll the dice."
                         "*1*1*1*1*1*1*1*1*1*1*12:00:00"),
              chat}) {
            peer->write(message);
            peer->flush();
            QTest::qWait(20);  // one read each
        }
        QTRY_VERIFY(!log.filter("chat:").isEmpty());
        QVERIFY2(!log.filter("foul play: player 1 (opponent) rolled a face no die has").isEmpty(),
                 qPrintable(log.join('\n')));
        QVERIFY(!log.filter("foul play: player 1 (opponent) claims victory").isEmpty());
        QVERIFY(!log.filter("foul play: player 1 (opponent) sailed its ship from Saseno to "
                            "Lisianski on 1").isEmpty());
        QVERIFY(log.filter("rolled 9").isEmpty());
        QVERIFY(log.filter("over").isEmpty());
        QCOMPARE(computer.player()->matchesEnded(), 0);
        QCOMPARE(computer.player()->match().State(), kestrabay::match::MatchState{});
        QVERIFY(!computer.player()->match().DieEnabled());
        QCOMPARE(log.filter("chat:").first(), "chat: <Player1> " + QString(150, 'x'));
    }
};

QTEST_MAIN(ComputerTest)
#include "computer_test.moc"
