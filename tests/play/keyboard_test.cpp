// Two copies set up a game and play it to the end and into a rematch with the keyboard alone:
// every key goes to the focused widget of the active window, as a real keyboard's would.
#include "play_fixture.h"

#include <QApplication>

#include <algorithm>

#include "ui/elements.h"
#include "ui/turn_marks.h"

using namespace play;
using kestrabay::match::CoinState;

namespace {

// Brings the window to the front, as a user switching windows does.
bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QString Focused() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
}

void Type(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the keyboard focus");
    QTest::keyClicks(focus, text);
}

// Tabs on (at most once round the window) until the named widget has the focus.
bool TabTo(const QString& name) {
    for (int i = 0; i < 30 && Focused() != name; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return Focused() == name;
}

enum class RollKey { Shortcut, DieSpace, DieEnter };

// One turn by keyboard: roll the face, then choose the target among the offered spaces with
// Tab and Enter. The focus must start on the moving token's space and end in the chat line.
bool KeyTurn(Copy& copy, int face, int target, RollKey how) {
    if (!Activate(copy.board()) || !QTest::qWaitFor([&] { return copy.board()->dieEnabled(); })) {
        return false;
    }
    copy.dice.push_back(face);
    switch (how) {
        case RollKey::Shortcut:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
            break;
        case RollKey::DieSpace:
        case RollKey::DieEnter:
            if (!TabTo(QStringLiteral("rollit"))) {
                qWarning("Tab never reached the die");
                return false;
            }
            QTest::keyClick(QApplication::focusWidget(),
                            how == RollKey::DieSpace ? Qt::Key_Space : Qt::Key_Return);
            break;
    }
    const auto& state = copy.state();
    const int from = face == 4 ? state.pirateSpace
                               : (copy.local() == 1 ? state.player1Space : state.player2Space);
    const QString start = QStringLiteral("L%1").arg(from);
    if (!QTest::qWaitFor([&] { return Focused() == start; })) {
        qWarning() << "the focus did not come to" << start << "but is on" << Focused();
        return false;
    }
    // The focused space is framed on the board.
    auto* marks = copy.board()->turnMarks();
    if (marks->focusFrame() != copy.boardChild(start)->geometry()) {
        qWarning("the focused space is not framed");
        return false;
    }
    const QString name = QStringLiteral("L%1").arg(target);
    if (!TabTo(name)) {
        qWarning() << "Tab never reached" << name;
        return false;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return !copy.board() || !copy.controller()->match().Offering(); })) {
        return false;
    }
    // The board may be gone (a winning move); otherwise the focus is back in the chat line
    // and no frame is left behind.
    return !copy.board() || !copy.board()->isVisible() ||
           (Focused() == QStringLiteral("Text1") && !marks->focusFrame());
}

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        joiner.reset();
        host.reset();
    }

    // Setting up by keyboard: Tab through the described order, Enter in the address box
    // connects, and while waiting the focus is not on Exit.
    void setUpByKeyboard() {
        host = std::make_unique<Copy>();
        joiner = std::make_unique<Copy>();
        const QString port = QString::number(FreePort());

        auto* hostWindow = host->session->connectionWindow();
        QVERIFY(Activate(hostWindow));
        QCOMPARE(Focused(), QString("Text2"));
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), QString("Text3"));
        Type(port);  // Tab selected the port box's text, so typing replaces it
        QCOMPARE(hostWindow->portBox()->text(), port);
        QVERIFY(TabTo("Command4"));
        Key(Qt::Key_Space);
        QCOMPARE(hostWindow->statusLabel()->text(), QString("Waiting for a connection"));
        QVERIFY(Focused() != QString("Command3"));
        // A stray Enter does not end the hosting copy.
        Key(Qt::Key_Return);
        QVERIFY(!host->exitRequested);

        auto* joinWindow = joiner->session->connectionWindow();
        QVERIFY(Activate(joinWindow));
        QCOMPARE(Focused(), QString("Text2"));
        Key(Qt::Key_Tab);
        Type(port);
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(), QString("Text2"));
        Type("127.0.0.1");
        QCOMPARE(joinWindow->addressBox()->text(), QString("127.0.0.1"));
        Key(Qt::Key_Return);
        QTRY_VERIFY(host->board() && joiner->board() && host->board()->isVisible() &&
                    joiner->board()->isVisible());
        QCOMPARE(host->local(), 1);
        QCOMPARE(joiner->local(), 2);
    }

    // Player 1 sails to all five islands and home; player 2 stays on Saseno. Then the loser
    // asks for a rematch from the defeat window and the new player 1 moves.
    void wholeMatchByKeyboard() {
        setUpByKeyboard();
        QVERIFY(WaitForTurnStart(*host, *joiner));
        const int route[][2] = {{3, 6},  {1, 2},  {3, 4},  {1, 1},  {3, 9}, {1, 8},
                                {3, 14}, {1, 18}, {3, 16}, {1, 19}, {3, 11}};
        const RollKey hows[] = {RollKey::Shortcut, RollKey::DieSpace, RollKey::DieEnter};
        int turn = 0;
        for (const auto& step : route) {
            QVERIFY(KeyTurn(*host, step[0], step[1], hows[turn++ % 3]));
            QTRY_VERIFY(InStep(*host, *joiner));
            QCOMPARE(int(joiner->state().player1Space), step[1]);
            QVERIFY(KeyTurn(*joiner, 1, 12, hows[turn++ % 3]));
            QTRY_VERIFY(InStep(*host, *joiner));
        }
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(joiner->state().coinStates[2 * i], CoinState::Carried);
        }
        QVERIFY(KeyTurn(*host, 1, 12, RollKey::Shortcut));
        QTRY_VERIFY(host->session->victoryWindow() && host->session->victoryWindow()->isVisible());
        QTRY_VERIFY(joiner->session->defeatWindow() &&
                    joiner->session->defeatWindow()->isVisible());

        // From the defeat window: Exit has the focus, Tab goes on to Rematch.
        auto* defeat = joiner->session->defeatWindow();
        QVERIFY(Activate(defeat));
        QCOMPARE(Focused(), QString("Command1"));
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), QString("Command2"));
        Key(Qt::Key_Space);
        QTRY_VERIFY(host->board() && host->board()->isVisible() && joiner->board()->isVisible());
        QCOMPARE(joiner->local(), 1);
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(KeyTurn(*joiner, 2, 7, RollKey::Shortcut));
        QTRY_VERIFY(InStep(*host, *joiner));
    }

    // The arrow keys step to the nearest offered space in their direction and stop at the edge
    // of the offer; Enter moves the pirate to the space they reached.
    void arrowsStepThroughTheOffer() {
        setUpByKeyboard();
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(Activate(host->board()));
        host->dice.push_back(4);
        Key(Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(Focused(), QString("L10"));  // the pirate's space
        const auto centre = [] { return QApplication::focusWidget()->geometry().center(); };
        struct Direction {
            Qt::Key key;
            int dx, dy;  // the sign the step must have along the key's axis
        };
        const Direction directions[] = {{Qt::Key_Right, 1, 0},
                                        {Qt::Key_Left, -1, 0},
                                        {Qt::Key_Down, 0, 1},
                                        {Qt::Key_Up, 0, -1}};
        for (const Direction& d : directions) {
            for (int step = 0; step < 20; ++step) {
                const QPoint before = centre();
                const QString was = Focused();
                Key(d.key);
                const QPoint moved = centre() - before;
                if (Focused() == was) {
                    break;  // the edge of the offer
                }
                QVERIFY(moved.x() * d.dx + moved.y() * d.dy > 0);
                QVERIFY(QApplication::focusWidget()->isEnabled());
            }
        }
        const int chosen = Focused().mid(1).toInt();
        QVERIFY(host->controller()->match().IsOffered(kestrabay::match::SpaceId(chosen)));
        Key(Qt::Key_Space);
        QTRY_VERIFY(InStep(*host, *joiner));
        QCOMPARE(int(joiner->state().pirateSpace), chosen);
    }

    // Tab goes round every offered space once, from where the focus came, before it leaves the
    // board for the chat line; Shift+Tab walks back the same way.
    void tabGoesRoundEveryOfferedSpace() {
        setUpByKeyboard();
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(Activate(host->board()));
        host->dice.push_back(4);  // the skull: the pirate has the most targets
        Key(Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(Focused(), QString("L10"));
        QStringList offered;
        int lowest = 99;
        for (const kestrabay::match::SpaceId s : host->controller()->match().Offered()) {
            offered << QStringLiteral("L%1").arg(s);
            lowest = std::min(lowest, int(s));
        }
        QVERIFY(offered.size() >= 5);
        QStringList visited{Focused()};
        for (int i = 0; i < 30 && Focused() != "Text1"; ++i) {
            Key(Qt::Key_Tab);
            visited << Focused();
        }
        QCOMPARE(visited.takeLast(), QString("Text1"));
        QCOMPARE(visited.size(), offered.size());
        std::sort(visited.begin(), visited.end());
        std::sort(offered.begin(), offered.end());
        QCOMPARE(visited, offered);
        // Back in through the transcript: the lowest offered space, and Shift+Tab from there
        // leaves the board backwards.
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), QString("Text2"));
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), QStringLiteral("L%1").arg(lowest));
        QVERIFY(host->controller()->match().Offering());
        Key(Qt::Key_Backtab);
        QCOMPARE(Focused(), QString("Text2"));
    }

    // A disabled die, a space out of the offer and a shortcut on the opponent's turn do
    // nothing; nor does a mouse roll move the focus off the chat line.
    void keysOutOfTurnDoNothing() {
        setUpByKeyboard();
        QVERIFY(WaitForTurnStart(*host, *joiner));
        QVERIFY(Activate(joiner->board()));
        QCOMPARE(Focused(), QString("Text1"));
        joiner->dice.push_back(1);
        Key(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(!joiner->controller()->match().Rolling());
        QCOMPARE(joiner->dice.size(), std::size_t(1));
        // Neither the die nor any space is in reach of Tab.
        QVERIFY(!TabTo("rollit"));
        joiner->dice.clear();

        QVERIFY(Activate(host->board()));
        QCOMPARE(Focused(), QString("Text1"));
        QVERIFY(Roll(*host, 2));
        QTRY_VERIFY(host->board()->spaceArea(12)->isEnabled());
        QCOMPARE(Focused(), QString("Text1"));
        QVERIFY(!host->board()->turnMarks()->focusFrame());
    }

private:
    std::unique_ptr<Copy> host;
    std::unique_ptr<Copy> joiner;
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_test.moc"
