// Two copies over loopback, the host's player with the coach: the File menu item and its
// setting, the gauge after every move, and the costliest turn named after the match.
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "ai/race_table.h"
#include "play_fixture.h"
#include "ui/coach_gauge.h"
#include "ui/coaching.h"

using namespace play;
using kestrabay::ui::CoachGauge;

namespace {

std::unique_ptr<Copy> CopyWithSettings(const QString& file) {
    return std::make_unique<Copy>(0, false, [file](kestrabay::ui::SessionOptions& o) {
        o.settings = std::make_shared<QSettings>(file, QSettings::IniFormat);
    });
}

CoachGauge* Gauge(const Copy& copy) {
    return copy.board() ? copy.board()->findChild<CoachGauge*>(QStringLiteral("coachGauge"))
                        : nullptr;
}

bool GaugeShown(const Copy& copy) {
    CoachGauge* gauge = Gauge(copy);
    return gauge != nullptr && gauge->isVisible();
}

// What the gauge must say on the copy's board now: player 1's chance by the race table.
double Expected(const Copy& copy) {
    return kestrabay::ai::WinChance(kestrabay::match::PositionOf(copy.state()), 1);
}

}  // namespace

class CoachTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(dir.isValid());
        settingsFile = dir.filePath(QStringLiteral("Kestrabay.conf"));
        host = CopyWithSettings(settingsFile);
        joiner = std::make_unique<Copy>();
        QVERIFY(Connect(*host, *joiner));
        host->controller()->turnStartTimer()->start(0);
        joiner->controller()->turnStartTimer()->start(0);
        QVERIFY(WaitForTurnStart(*host, *joiner));
    }
    void cleanup() {
        joiner.reset();
        host.reset();
    }

    // Off at first; File, Coach (after the described items, before Sound) turns it on, and
    // the next start remembers.
    void menuItemOffAtFirstAndRemembered() {
        auto* item = host->board()->findChild<QAction*>(QStringLiteral("mnuCoach"));
        QVERIFY(item);
        QVERIFY(item->isCheckable() && !item->isChecked());
        QVERIFY(!GaugeShown(*host));
        const QList<QAction*> actions =
            host->board()->findChild<QMenu*>(QStringLiteral("mnuFile"))->actions();
        QVERIFY(actions.indexOf(item) > actions.indexOf(
                                           host->board()->findChild<QAction*>("mnuExit")));
        QVERIFY(actions.indexOf(item) <
                actions.indexOf(host->board()->findChild<QAction*>(QStringLiteral("mnuSound"))));

        item->trigger();
        QVERIFY(GaugeShown(*host));
        QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value("coach/on").toBool(), true);

        cleanup();
        host = CopyWithSettings(settingsFile);
        joiner = std::make_unique<Copy>();
        QVERIFY(Connect(*host, *joiner));
        QVERIFY(host->board()->findChild<QAction*>(QStringLiteral("mnuCoach"))->isChecked());
        QVERIFY(GaugeShown(*host));
        QVERIFY(!GaugeShown(*joiner));
    }

    // After each move, the mover's and the watcher's, the gauge shows player 1's chance to win
    // by the race table for the position on the board.
    void gaugeFollowsEveryMove() {
        host->session->coaching()->setOn(true);
        QVERIFY(GaugeShown(*host));
        QCOMPARE(Gauge(*host)->chance(), Expected(*host));
        QVERIFY(Gauge(*host)->chance() > 0.5 && Gauge(*host)->chance() < 0.6);

        QVERIFY(Roll(*host, 1));
        QVERIFY(ClickSpace(*host, 11));
        QTRY_VERIFY(joiner->controller()->match().DieEnabled());
        QCOMPARE(Gauge(*host)->chance(), Expected(*host));

        const double before = Gauge(*host)->chance();
        QVERIFY(Roll(*joiner, 3));
        QVERIFY(ClickSpace(*joiner, 17));
        QTRY_VERIFY(host->controller()->match().DieEnabled());
        QCOMPARE(Gauge(*host)->chance(), Expected(*host));
        QVERIFY(Gauge(*host)->chance() != before);
    }

    // The host's player stays put with the fifth coin aboard and a 2 that reached Saseno, and
    // the rival, as far along, comes home next; after the match the coach names that turn,
    // with Saseno as the best move.
    void theMissedWinIsNamedAfterTheMatch() {
        host->session->coaching()->setOn(true);
        for (Copy* copy : {host.get(), joiner.get()}) {
            copy->edit([](kestrabay::match::MatchState& state) {
                for (const int player : {1, 2}) {
                    for (int i = 0; i < 4; ++i) {
                        state.coinStates[kestrabay::match::CoinSlot(player, i)] =
                            kestrabay::match::CoinState::Stored;
                    }
                    state.coinStates[kestrabay::match::CoinSlot(player, 4)] =
                        kestrabay::match::CoinState::Carried;
                }
                state.player1Space = 7;
                state.player2Space = 11;
                state.pirateSpace = 13;
            });
        }
        QVERIFY(Roll(*host, 2));
        QVERIFY(ClickSpace(*host, 7));
        QTRY_VERIFY(joiner->controller()->match().DieEnabled());
        QVERIFY(Roll(*joiner, 1));
        QVERIFY(ClickSpace(*joiner, 12));
        QTRY_VERIFY(host->session->defeatWindow() && host->session->defeatWindow()->isVisible());

        auto* button = host->session->defeatWindow()->findChild<QPushButton*>("coachButton");
        QVERIFY(button && button->isVisible());
        host->boxes.clear();
        button->click();
        QCOMPARE(host->boxes.size(), std::size_t(1));
        QCOMPARE(host->boxes[0].title, QStringLiteral("The coach"));
        QVERIFY2(host->boxes[0].text.contains(
                     QStringLiteral("Turn 1, you rolled 2: ship 7 → 7")) &&
                     host->boxes[0].text.contains(QStringLiteral("best was ship 7 → Saseno (100 %)")),
                 qPrintable(host->boxes[0].text));

        // The winner's player had no coach: no button there.
        QTRY_VERIFY(joiner->session->victoryWindow() &&
                    joiner->session->victoryWindow()->isVisible());
        auto* none = joiner->session->victoryWindow()->findChild<QPushButton*>("coachButton");
        QVERIFY(!none || !none->isVisible());
    }

private:
    QTemporaryDir dir;
    QString settingsFile;
    std::unique_ptr<Copy> host, joiner;
};

QTEST_MAIN(CoachTest)
#include "coach_test.moc"
