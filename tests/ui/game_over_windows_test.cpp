/*
 * Checks the victory and defeat windows against tables of positions given in twips, and checks
 * that Exit takes the keyboard focus. Columns and Row fill the data tables that both layout tests
 * share. CheckLayout is called from inside a data-driven test and fetches the current row. A row
 * that carries the window's own name checks the window's fixed size and caption; any other row
 * finds the child of that name and checks its geometry and text. Make builds either window from a
 * name for the focus test.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "ui/game_over_windows.h"
#include "window_test_support.h"

using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;

class GameOverWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void victoryLayout_data();
    void victoryLayout();
    void defeatLayout_data();
    void defeatLayout();
    void exitHasTheFocus_data();
    void exitHasTheFocus();

private:
    // It uses QFETCH, so it may only be called from a test whose _data table has the name, twips
    // and caption columns.
    static void CheckLayout(GameOverWindow& window);
};

namespace {

void Columns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
}

// The tag is also the object name that is looked up, so tags must be unique within a table and
// must match objectName exactly.
void Row(const char* name, QRect twips, const char* caption) {
    QTest::newRow(name) << QString::fromLatin1(name) << twips << QString::fromLatin1(caption);
}

// Any name other than the victory one gives a defeat window.
std::unique_ptr<GameOverWindow> Make(const QString& which) {
    if (which == QLatin1String("victory")) {
        return std::make_unique<VictoryWindow>();
    }
    return std::make_unique<DefeatWindow>();
}

}  // namespace

void GameOverWindowsTest::CheckLayout(GameOverWindow& window) {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);

    const QRect rect = PixelRect(twips.x(), twips.y(), twips.width(), twips.height());
    if (name == window.objectName()) {
        CheckFixedWindow(window, window, rect.size(), caption);
        return;
    }
    auto* element = window.findChild<QWidget*>(name);
    QVERIFY(element);
    QCOMPARE(element->geometry(), rect);
    // Labels must show plain text in black. Any other element is taken to be a push button, so a
    // table may name only labels and buttons.
    if (auto* label = qobject_cast<QLabel*>(element)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    } else {
        QCOMPARE(qobject_cast<QPushButton*>(element)->text(), caption);
    }
}

void GameOverWindowsTest::victoryLayout_data() {
    Columns();
    // The leading spaces are part of the expected title.
    Row("Form3", QRect(0, 0, 4785, 2985), "          You won!");
    Row("Label3", QRect(960, 1920, 1575, 495), "Congratulations");
    Row("Label4", QRect(2100, 1920, 615, 495), "player");
    // Label5 holds the winner; victoryLayout then replaces its text through setWinner.
    Row("Label5", QRect(2595, 1920, 495, 615), "X");
    Row("Label1", QRect(2745, 1920, 735, 375), "you won!");
    Row("Command2", QRect(2640, 2400, 975, 375), "&Rematch");
    Row("Command1", QRect(3720, 2400, 975, 375), "E&xit");
}

void GameOverWindowsTest::victoryLayout() {
    VictoryWindow window;
    CheckLayout(window);
    window.setWinner(QStringLiteral("2"));
    QCOMPARE(window.findChild<QLabel*>("Label5")->text(), QStringLiteral("2"));
}

void GameOverWindowsTest::defeatLayout_data() {
    Columns();
    Row("Form4", QRect(0, 0, 4785, 2985), "          You lost?  Hahahahahhahaha!");
    Row("Label1", QRect(960, 2040, 3255, 375), "Congratulations!  You are one pathetic loser!");
    Row("Command2", QRect(2640, 2520, 975, 375), "&Rematch");
    Row("Command1", QRect(3720, 2520, 975, 375), "E&xit");
}

void GameOverWindowsTest::defeatLayout() {
    DefeatWindow window;
    CheckLayout(window);
}

void GameOverWindowsTest::exitHasTheFocus_data() {
    QTest::addColumn<QString>("which");
    QTest::newRow("victory") << "victory";
    QTest::newRow("defeat") << "defeat";
}

void GameOverWindowsTest::exitHasTheFocus() {
    QFETCH(QString, which);

    const std::unique_ptr<GameOverWindow> window = Make(which);
    // Both spies watch the same window, so each keystroke can be shown to fire exactly one of the
    // two signals.
    QSignalSpy exit(window.get(), &GameOverWindow::exitRequested);
    QSignalSpy rematch(window.get(), &GameOverWindow::rematchClicked);
    window->show();
    // The focus checks need the window active, not just exposed.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // Enter at once leaves.
    QCOMPARE(QApplication::focusWidget(), window->exitButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(exit.count(), 1);
    QCOMPARE(rematch.count(), 0);

    // Tab from Exit must reach Rematch.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->rematchButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(rematch.count(), 1);

    // Alt+R is Rematch's access key, from the & in its caption. QTRY_COMPARE waits because the
    // click that the shortcut triggers arrives later.
    QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(rematch.count(), 2);
    QCOMPARE(exit.count(), 1);

    // Shown again at a later game over: Exit has the focus again.
    window->hide();
    window->show();
    // Focus returns to Exit even though Rematch had it when the window was hidden.
    QCOMPARE(window->focusWidget(), window->exitButton());
}

QTEST_MAIN(GameOverWindowsTest)
#include "game_over_windows_test.moc"
