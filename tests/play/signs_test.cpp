// Two copies over loopback: who is called to the board and what it hears, and the signs that
// tell whose turn it is.
#include <QMenu>
#include <QPlainTextEdit>

#include "play_fixture.h"
#include "ui/attention.h"
#include "ui/turn_marks.h"

using namespace play;
using kestrabay::ui::AlertFn;
using kestrabay::ui::Sound;
using kestrabay::ui::SoundPlayer;

namespace {

struct Heard : SoundPlayer {
    QList<Sound> played;
    void play(Sound sound) override { played << sound; }
};

// A copy whose sounds and taskbar requests are recorded.
struct Listening {
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    QList<QWidget*> alerts;
    std::unique_ptr<Copy> copy;
    Listening() {
        copy = std::make_unique<Copy>(0, false, [this](kestrabay::ui::SessionOptions& o) {
            o.sounds = heard;
            o.alert = [this](QWidget* w) { alerts << w; };
            // The turn starts when the test says, once it has chosen the window in front.
            o.timings.turnStartMs = 3600 * 1000;
        });
    }
};

bool Chat(Copy& from, const QString& text) {
    from.board()->chatInput()->setText(text);
    QTest::keyClick(from.board()->chatInput(), Qt::Key_Return);
    return true;
}

QString Tip(const Copy& copy, const char* token) {
    return copy.boardChild(token)->toolTip();
}

}  // namespace

class SignsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        host = std::make_unique<Listening>();
        joiner = std::make_unique<Listening>();
        QVERIFY(Connect(*host->copy, *joiner->copy));
        // The host's player looks at the board; the joiner's is elsewhere.
        host->copy->board()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host->copy->board()));
        host->copy->controller()->turnStartTimer()->start(0);
        joiner->copy->controller()->turnStartTimer()->start(0);
        QVERIFY(WaitForTurnStart(*host->copy, *joiner->copy));
    }
    void cleanup() {
        joiner.reset();
        host.reset();
    }

    void attentionOnlyWhereTheBoardIsBehind() {
        Copy& h = *host->copy;
        Copy& j = *joiner->copy;
        // The first turn came to the host, who is looking: no call.
        QVERIFY(host->alerts.isEmpty());
        QVERIFY(!host->heard->played.contains(Sound::YourTurn));

        QVERIFY(Roll(h, 1));
        QVERIFY(ClickSpace(h, 11));
        // The turn passes to the joiner, whose board is behind.
        QTRY_COMPARE(joiner->alerts, QList<QWidget*>{j.board()});
        QVERIFY(joiner->heard->played.contains(Sound::YourTurn));
        QCOMPARE(host->heard->played.count(Sound::Roll), 1);
        QCOMPARE(joiner->heard->played.count(Sound::Roll), 1);
        QVERIFY(host->alerts.isEmpty());

        // A chat line: called on the joiner's side only.
        Chat(j, "ahoy");
        QTRY_VERIFY(h.board()->transcript()->toPlainText().contains("ahoy"));
        QVERIFY(host->alerts.isEmpty());
        QVERIFY(!host->heard->played.contains(Sound::Chat));
        Chat(h, "avast");
        QTRY_COMPARE(joiner->alerts.size(), 2);
        QCOMPARE(joiner->heard->played.last(), Sound::Chat);

        // Sound off from the File menu: still called, silently.
        auto* item = j.board()->findChild<QAction*>("mnuSound");
        QVERIFY(item && item->isChecked());
        // After the described items.
        const QList<QAction*> items = j.board()->findChild<QMenu*>("mnuFile")->actions();
        QVERIFY(items.indexOf(item) > items.indexOf(j.board()->findChild<QAction*>("mnuExit")));
        item->trigger();
        const qsizetype heardBefore = joiner->heard->played.size();
        Chat(h, "still there?");
        QTRY_COMPARE(joiner->alerts.size(), 3);
        QCOMPARE(joiner->heard->played.size(), heardBefore);
    }

    void shipTurnAndLastMoveAreShown() {
        Copy& h = *host->copy;
        Copy& j = *joiner->copy;
        QCOMPARE(Tip(h, "player1"), QStringLiteral("Player 1 (your ship)"));
        QCOMPARE(Tip(h, "player2"), QStringLiteral("Player 2"));
        QCOMPARE(Tip(j, "player2"), QStringLiteral("Player 2 (your ship)"));
        QCOMPARE(Tip(j, "player1"), QStringLiteral("Player 1"));
        QCOMPARE(h.board()->turnMarks()->ownShip(), h.boardChild("player1")->geometry());
        QVERIFY(!j.board()->turnMarks()->ownShip());

        // The offered spaces get the wide marks, and only they.
        QVERIFY(Roll(h, 1));
        QTRY_COMPARE(h.board()->turnMarks()->offer().size(), std::size_t(2));  // 11 and 12
        QVERIFY(j.board()->turnMarks()->offer().empty());

        const QRect from = h.boardChild("player1")->geometry();
        QVERIFY(ClickSpace(h, 11));
        QTRY_VERIFY(j.board()->turnMarks()->lastMove().has_value());
        QCOMPARE(*j.board()->turnMarks()->lastMove(),
                 QLine(from.center(), j.boardChild("player1")->geometry().center()));
        QVERIFY(h.board()->turnMarks()->offer().empty());
        QVERIFY(!h.board()->turnMarks()->ownShip());
        QCOMPARE(j.board()->turnMarks()->ownShip(), j.boardChild("player2")->geometry());

        // The mark stays through the joiner's roll and goes with the joiner's move; the skull
        // moves the pirate, which the host then sees marked.
        QVERIFY(Roll(j, 4));
        QVERIFY(j.board()->turnMarks()->lastMove().has_value());
        const QRect pirateFrom = j.boardChild("pirate")->geometry();
        const int pirateTo = j.state().pirateSpace == 10 ? 5 : 10;
        QVERIFY(ClickSpace(j, pirateTo));
        QVERIFY(!j.board()->turnMarks()->lastMove().has_value());
        QTRY_VERIFY(h.board()->turnMarks()->lastMove().has_value());
        QCOMPARE(h.board()->turnMarks()->lastMove()->p1(), pirateFrom.center());
    }

private:
    std::unique_ptr<Listening> host;
    std::unique_ptr<Listening> joiner;
};

QTEST_MAIN(SignsTest)
#include "signs_test.moc"
