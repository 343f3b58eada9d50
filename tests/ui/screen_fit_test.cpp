// The board on small screens: this test runs on a made-up screen of 1024 x 600 pixels (Qt's
// offscreen platform with a screen of its own). The board is laid out smaller so that it fits,
// clicks still reach the right spaces and the tokens stand on them; where the board fits it is
// laid out as it is.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include "match/board.h"
#include "ui/board_layout.h"
#include "ui/board_window.h"
#include "ui/connection_window.h"
#include "ui/elements.h"
#include "ui/screen_fit.h"
#include "ui/units.h"

using namespace kestrabay;
using namespace kestrabay::ui;

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void boardScale_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("full HD") << QSize(1920, 1040) << false;
        QTest::newRow("1366 x 768 at 1x") << QSize(1366, 740) << false;
        QTest::newRow("1280 x 720 at 1x") << QSize(1280, 690) << false;
        QTest::newRow("1366 x 768 at 1.25") << QSize(1093, 614) << true;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << true;
        QTest::newRow("narrow and tall") << QSize(700, 1200) << true;
    }
    void boardScale() {
        QFETCH(QSize, available);
        QFETCH(bool, shrinks);
        const double scale = BoardScale(available);
        if (!shrinks) {
            QCOMPARE(scale, 1.0);
            return;
        }
        QVERIFY(scale < 1.0 && scale > 0.5);
        // The scaled client area, with the menu bar and a frame, fits; a thousandth more
        // would not.
        const auto fits = [&](double s) {
            const QSize client = Scaled(TwipsRect(0, 0, 11415, 9240), s).size();
            return client.width() + 8 <= available.width() &&
                   client.height() + 65 <= available.height();
        };
        QVERIFY(fits(scale));
        QVERIFY(!fits(scale + 0.002));
    }

    void scaledRectanglesStillMeet() {
        // Two rectangles side by side stay side by side, whatever the rounding.
        for (double s : {0.9, 0.883, 0.75, 0.5}) {
            const QRect a = Scaled(QRect(3, 5, 41, 17), s);
            const QRect b = Scaled(QRect(44, 5, 41, 17), s);
            QCOMPARE(a.right() + 1, b.left());
            QCOMPARE(a.top(), b.top());
        }
        QCOMPARE(Scaled(QRect(3, 5, 41, 17), 1.0), QRect(3, 5, 41, 17));
    }

    void boardFitsTheSmallScreen() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->size(), QSize(1024, 600));
        BoardWindow board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QVERIFY(board.scale() < 1.0);
        QVERIFY(screen->availableGeometry().contains(board.frameGeometry()));
        // Everything shrinks alike: the die, a coin, the chat line and its font.
        const double s = board.scale();
        QCOMPARE(board.centralWidget()->size(), Scaled(QRect(0, 0, 761, 616), s).size());
        QCOMPARE(board.die()->geometry(), Scaled(TwipsRect(10200, -120, 1335, 1575), s));
        QCOMPARE(board.findChild<QWidget*>("bOrcades")->geometry(),
                 Scaled(TwipsRect(2760, 7605, 735, 735), s));
        QVERIFY(board.chatInput()->font().pixelSize() < 11);
        QCOMPARE(board.findChild<LineElement*>("Line21")->line(),
                 Scaled(TwipsLine(1560, 7560, 1560, 9240), s));
        // Nothing else on the screen changes: the connection window keeps its size.
        ConnectionWindow connection;
        QCOMPARE(connection.size(), TwipsRect(0, 0, 8250, 4725).size());
    }

    // A click in the middle of each space reaches that space, and each token stands where its
    // space's place for it lies.
    void clicksLandOnTheRightSpace() {
        BoardWindow board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QVERIFY(board.scale() < 1.0);
        QSignalSpy clicks(&board, &BoardWindow::spaceClicked);
        for (int s = 1; s <= match::kSpaceCount; ++s) {
            board.spaceArea(s)->setEnabled(true);
        }
        for (int s = 1; s <= match::kSpaceCount; ++s) {
            // The middle of the space as laid out, scaled as the board is.
            const QPoint middle = Scaled(ToPixels(SpaceDrawing(s).area).center(), board.scale());
            const QPoint at = board.centralWidget()->mapTo(&board, middle);
            QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, at);
            QCOMPARE(clicks.size(), s);
            QCOMPARE(clicks.last().at(0).toInt(), s);
        }
        match::MatchState state;
        state.player1Space = 3;
        state.pirateSpace = 14;
        match::Match m;
        m.SetState(state);
        board.render(m, true);
        for (const auto& [token, space] :
             {std::pair{match::Token::Player1, 3}, std::pair{match::Token::Pirate, 14}}) {
            const QPoint expected = Scaled(ToPixels(*TokenPosition(token, space)), board.scale());
            QCOMPARE(board.tokenImage(token)->pos(), expected);
        }
    }
};

int main(int argc, char** argv) {
    QTemporaryFile config;
    if (!config.open()) {
        return 1;
    }
    config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024,
                    "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
