// Windows on a small screen: this test runs on a made-up screen of 1024 x 600 pixels (Qt's
// offscreen platform with a screen of its own), lets the program fit its windows to it before
// the application starts, and checks that the board then fits, that clicks still reach the
// right spaces, and that the factor is only applied where a window would not fit.
#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include "ui/board_window.h"
#include "ui/connection_window.h"
#include "ui/elements.h"
#include "ui/screen_fit.h"

using namespace kestrabay;
using namespace kestrabay::ui;

namespace {

double gApplied = 0;  // the factor the start-up applied

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitScale_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("full HD") << QSize(1920, 1040) << false;
        QTest::newRow("1366 x 768 at 1x") << QSize(1366, 740) << false;
        QTest::newRow("just enough") << LargestWindow() << false;
        QTest::newRow("one pixel short") << LargestWindow() - QSize(0, 1) << true;
        QTest::newRow("1366 x 768 at 1.25") << QSize(1093, 614) << true;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << true;
        QTest::newRow("narrow and tall") << QSize(700, 1200) << true;
    }
    void fitScale() {
        QFETCH(QSize, available);
        QFETCH(bool, shrinks);
        const double scale = FitScale(available, LargestWindow());
        if (!shrinks) {
            QCOMPARE(scale, 1.0);
            return;
        }
        QVERIFY(scale < 1.0 && scale > 0.5);
        // Scaled, the window fits, and it is no smaller than it has to be.
        const QSizeF needed = QSizeF(LargestWindow()) * scale;
        QVERIFY(needed.width() <= available.width() + 1e-9);
        QVERIFY(needed.height() <= available.height() + 1e-9);
        QVERIFY(qFuzzyCompare(needed.width(), available.width()) ||
                qFuzzyCompare(needed.height(), available.height()));
    }

    void boardFitsTheSmallScreen() {
        QVERIFY(gApplied < 1.0);
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen->devicePixelRatio() < 1.0);
        BoardWindow board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // The layout is untouched in logical pixels; Qt draws it smaller.
        QCOMPARE(board.centralWidget()->size(), QSize(761, 616));
        QVERIFY(board.devicePixelRatio() < 1.0);
        QVERIFY(screen->availableGeometry().contains(board.frameGeometry()));
        ConnectionWindow connection;
        connection.show();
        QVERIFY(QTest::qWaitForWindowExposed(&connection));
        QVERIFY(screen->availableGeometry().contains(connection.frameGeometry()));
    }

    // A click in the middle of each space, sent as the windowing system would (in the screen's
    // own pixels), reaches that space.
    void clicksLandOnTheRightSpace() {
        BoardWindow board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QSignalSpy clicks(&board, &BoardWindow::spaceClicked);
        for (int s = 1; s <= match::kSpaceCount; ++s) {
            board.spaceArea(s)->setEnabled(true);
        }
        for (int s = 1; s <= match::kSpaceCount; ++s) {
            // The middle of the space, clear of the tokens (they let clicks through anyway).
            ImageElement* area = board.spaceArea(s);
            const QPoint at = area->mapTo(&board, area->rect().center());
            QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, at);
            QCOMPARE(clicks.size(), s);
            QCOMPARE(clicks.last().at(0).toInt(), s);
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
    gApplied = FitWindowsToScreen(argc, argv);
    QApplication app(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
