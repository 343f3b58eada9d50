// Finding each other from the windows: the panel's addresses and invitation, listening that
// does not wait for a router, joining a listed game, starts from the command line, and what is
// remembered for the next run. Everything stays on loopback: the LAN list is off and the
// "router" is a closed loopback port.
#include <QClipboard>
#include <QCompleter>
#include <QListWidget>
#include <QStringListModel>
#include <QTcpServer>
#include <QTemporaryDir>

#include "net/own_addresses.h"
#include "play_fixture.h"
#include "ui/finding_panel.h"

using namespace play;
using kestrabay::net::InterfaceInfo;
using kestrabay::net::LanGame;
using kestrabay::net::MappingResult;
using kestrabay::net::MappingStatus;
using kestrabay::ui::FindingOptions;
using kestrabay::ui::FindingPanel;
using kestrabay::ui::SessionOptions;

namespace {

quint16 ClosedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// A machine with a LAN address of each kind beside loopback and a link-local one. The panel
// only shows and copies them: nothing connects to them (finding on the LAN is off, and the
// router is asked on loopback).
QList<InterfaceInfo> Machine() {
    return {{"lo", true, true, {QHostAddress("127.0.0.1"), QHostAddress("::1")}},
            {"eth0",
             true,
             false,
             {QHostAddress("192.0.2.5"), QHostAddress("fe80::1"), QHostAddress("fd00::5")}}};
}

FindingOptions Finding() {
    FindingOptions o;
    o.lan = false;
    o.mappingTarget.upnpRootUrl =
        QStringLiteral("http://127.0.0.1:%1/rootDesc.xml").arg(ClosedPort());
    o.mappingTarget.natpmpGateway = QHostAddress::LocalHost;
    o.mappingTarget.timeoutMs = 300;
    o.interfaces = Machine;
    return o;
}

std::unique_ptr<Copy> WithFinding(std::shared_ptr<QSettings> settings = {}) {
    return std::make_unique<Copy>(0, false, [settings](SessionOptions& o) {
        o.finding = Finding();
        o.settings = settings;
    });
}

}  // namespace

class FindingTest : public QObject {
    Q_OBJECT
private slots:
    void listenShowsAddressesAtOnceAndTheRoutersAnswerLater() {
        auto host = WithFinding();
        auto joiner = std::make_unique<Copy>();
        FindingPanel* panel = host->session->findingPanel();
        auto* window = host->session->connectionWindow();
        QVERIFY(panel && !panel->isVisible());
        QCOMPARE(window->findingButton()->geometry(), QRect(253, 272, 55, 25));

        const quint16 port = FreePort();
        window->portBox()->setText(QString::number(port));
        QTest::mouseClick(window->listenButton(), Qt::LeftButton);
        // No wait for the router: the listen stands and the panel is up.
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Waiting for a connection"));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->addresses(),
                 (QList<QHostAddress>{QHostAddress("192.0.2.5"), QHostAddress("fd00::5")}));
        QCOMPARE(panel->addressLabel()->text(),
                 QStringLiteral("192.0.2.5:%1\n[fd00::5]:%1").arg(port));

        QVERIFY(!panel->findChild<QLabel*>("lblCopied")->isVisible());
        QTest::mouseClick(panel->copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 kestrabay::net::InvitationText(QHostAddress("192.0.2.5"), port));
        QVERIFY(panel->findChild<QLabel*>("lblCopied")->isVisible());

        MappingResult none;
        none.status = MappingStatus::NoRouter;
        none.localPort = port;
        QTRY_COMPARE(panel->mappingLabel()->text(), kestrabay::net::MappingText(none));

        // The friend comes in: the listen is over, and so are the mapping and its line.
        auto* join = joiner->session->connectionWindow();
        join->addressBox()->setText("127.0.0.1");
        join->portBox()->setText(QString::number(port));
        QTest::mouseClick(join->connectButton(), Qt::LeftButton);
        QTRY_VERIFY(host->board() && host->board()->isVisible());
        QVERIFY(panel->mappingLabel()->text().isEmpty());
        QVERIFY(!panel->isVisible());
    }

    // Stopping the listen ends the mapping and the announcement with it.
    void stopEndsTheHosting() {
        auto host = WithFinding();
        FindingPanel* panel = host->session->findingPanel();
        auto* window = host->session->connectionWindow();
        const quint16 port = FreePort();
        QVERIFY(host->session->listenOn(port));
        QVERIFY(!panel->mappingLabel()->text().isEmpty());
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("No connection exists"));
        QVERIFY(panel->mappingLabel()->text().isEmpty());
        QTcpServer again;
        QVERIFY(again.listen(QHostAddress::Any, port));
    }

    // Beside the window where the screen has room; on a small screen the pair moves so that
    // the panel never covers the window.
    void panelPlacement_data() {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("panel");
        QTest::addColumn<QPoint>("windowMovedTo");  // (-1, -1): stays
        const QPoint stays(-1, -1);
        QTest::newRow("wide screen: on the right")
            << QRect(0, 0, 1920, 1040) << QRect(685, 350, 552, 340) << QPoint(1239, 350) << stays;
        QTest::newRow("window at the right edge: on the left")
            << QRect(0, 0, 1920, 1040) << QRect(1360, 350, 552, 340) << QPoint(1026, 350)
            << stays;
        QTest::newRow("1024 x 600: the pair side by side")
            << QRect(0, 0, 1024, 576) << QRect(236, 118, 552, 340) << QPoint(622, 118)
            << QPoint(68, 118);
        QTest::newRow("1366 x 768 at 125 %")
            << QRect(0, 0, 1093, 590) << QRect(270, 125, 552, 340) << QPoint(656, 125)
            << QPoint(102, 125);
        QTest::newRow("too narrow for the pair: below")
            << QRect(0, 0, 800, 720) << QRect(124, 10, 552, 340) << QPoint(124, 352) << stays;
        QTest::newRow("too narrow, room above")
            << QRect(0, 0, 800, 720) << QRect(124, 370, 552, 340) << QPoint(124, 28) << stays;
    }
    void panelPlacement() {
        QFETCH(QRect, room);
        QFETCH(QRect, window);
        QFETCH(QPoint, panel);
        QFETCH(QPoint, windowMovedTo);
        const QSize size(332, 340);
        const kestrabay::ui::DockPlacement place = kestrabay::ui::PlaceBeside(window, size, room);
        QCOMPARE(place.panel, panel);
        QCOMPARE(place.window.value_or(QPoint(-1, -1)), windowMovedTo);
        const QRect moved(place.window.value_or(window.topLeft()), window.size());
        QVERIFY(!moved.intersects(QRect(place.panel, size)));
        QVERIFY(room.contains(QRect(place.panel, size)) && room.contains(moved));
    }

    // The new buttons come after the described ones in the Tab order, Find... last.
    void findButtonIsLastInTheTabOrder() {
        auto copy = WithFinding();
        auto* window = copy->session->connectionWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"Text2", "Text3", "Command1", "Command4", "Command3",
                                       "cmdComputer", "cmdFinding", "Text2"}));
    }

    void doubleClickJoinsAListedGame() {
        auto host = std::make_unique<Copy>();
        auto joiner = WithFinding();
        const quint16 port = FreePort();
        QVERIFY(host->session->listenOn(port));

        FindingPanel* panel = joiner->session->findingPanel();
        QTest::mouseClick(joiner->session->connectionWindow()->findingButton(), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        panel->showGames({{"Elsewhere", "far.local", QHostAddress("127.0.0.1"), ClosedPort()},
                          {"Anne", "anne.local", QHostAddress("127.0.0.1"), port}});
        QListWidget* list = panel->gameList();
        QCOMPARE(list->count(), 2);
        const QRect row = list->visualItemRect(list->item(1));
        // A double-click as the mouse makes it: a click, then the second press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTRY_VERIFY(joiner->board() && joiner->board()->isVisible());
        QCOMPARE(joiner->local(), 2);
        QTRY_VERIFY(host->board() && host->board()->isVisible());
    }

    // As --listen PORT and --connect HOST:PORT start them; a host longer than the address box
    // takes still connects, and the box keeps what fits.
    void commandLineStarts() {
        Copy host;
        Copy joiner;
        const quint16 port = FreePort();
        QVERIFY(host.session->listenOn(port));
        QCOMPARE(host.session->connectionWindow()->statusLabel()->text(),
                 QStringLiteral("Waiting for a connection"));
        const QString longLoopback = "0000:0000:0000:0000:0000:0000:0000:0001";
        joiner.session->connectTo(longLoopback, port);
        QTRY_VERIFY(joiner.board() && joiner.board()->isVisible());
        QTRY_VERIFY(host.board() && host.board()->isVisible());
        auto* window = joiner.session->connectionWindow();
        QCOMPARE(window->addressBox()->text(), QStringLiteral("0.0.0.0"));
        QCOMPARE(window->addressBox()->maxLength(), 15);
        QCOMPARE(window->portBox()->text(), QString::number(port));
    }

    void addressAndPortSurviveARestart() {
        QTemporaryDir dir;
        const QString file = dir.filePath("kestrabay.conf");
        auto settings = [&] { return std::make_shared<QSettings>(file, QSettings::IniFormat); };
        const quint16 port = FreePort();
        {
            Copy first(0, false, [&](SessionOptions& o) { o.settings = settings(); });
            auto* window = first.session->connectionWindow();
            QCOMPARE(window->addressBox()->text(), QStringLiteral("0.0.0.0"));
            QCOMPARE(window->portBox()->text(), QStringLiteral("1981"));
            window->addressBox()->setText("127.0.0.1");
            window->portBox()->setText(QString::number(port));
            QTest::mouseClick(window->connectButton(), Qt::LeftButton);
            // Nobody listens there; what was typed is kept anyway.
            QTRY_VERIFY(window->connectButton()->isEnabled());
        }
        Copy second(0, false, [&](SessionOptions& o) { o.settings = settings(); });
        auto* window = second.session->connectionWindow();
        QCOMPARE(window->addressBox()->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(window->portBox()->text(), QString::number(port));
        QCompleter* recent = window->addressBox()->completer();
        QVERIFY(recent);
        QCOMPARE(static_cast<QStringListModel*>(recent->model())->stringList(),
                 QStringList{"127.0.0.1"});
        // The box looks as it did.
        QCOMPARE(window->addressBox()->geometry(), QRect(304, 8, 121, 19));
    }
};

QTEST_MAIN(FindingTest)
#include "finding_test.moc"
