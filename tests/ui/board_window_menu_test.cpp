// The board window's chat, its File menu and the boxes behind it.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "ui/board_window.h"
#include "ui/connection_window.h"
#include "window_test_support.h"

using namespace kestrabay;
using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;

class BoardWindowMenuTest : public QObject {
    Q_OBJECT

private slots:
    void chat();
    void menuItems();
    void menuBoxes_data();
    void menuBoxes();
    void exitThroughARealBox();
    void exitQuestionOutlivesTheBoard();
};

void BoardWindowMenuTest::chat() {
    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowActive(&board));
    QLineEdit* input = board.chatInput();
    QPlainTextEdit* transcript = board.transcript();

    // One character over the limit checks the cap: 151 are typed and 150 are kept.
    QTest::keyClicks(input, QString(151, QLatin1Char('a')));
    QCOMPARE(input->text().size(), 150);
    QSignalSpy entered(&board, &BoardWindow::chatEntered);
    QTest::keyClick(input, Qt::Key_Return);
    // Return sends the line once; the signal is emitted from the board, not from the input.
    QCOMPARE(entered.count(), 1);

    // Tab moves focus from the input to the transcript, and a second Tab moves it back, so focus
    // cycles between the two.
    QTest::keyClick(input, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), transcript);
    QTest::keyClicks(transcript, QStringLiteral("typed"));
    // The transcript takes no keyboard text: what is typed while it has focus never lands.
    QVERIFY(transcript->toPlainText().isEmpty());
    QTest::keyClick(transcript, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), input);

    // The line is shown literally, markup and all, and each appended line ends with a newline.
    board.appendChatLine(QStringLiteral("<i>Ahoy</i>"));
    QCOMPARE(transcript->toPlainText(), QStringLiteral("<i>Ahoy</i>\n"));
    // Forty more lines overflow the box, so the scroll bar gets a range and the checks below test
    // autoscroll rather than a box that already fits.
    for (int i = 0; i < 40; ++i) {
        board.appendChatLine(QStringLiteral("line %1").arg(i));
    }
    QVERIFY(transcript->toPlainText().endsWith(QStringLiteral("line 39\n")));
    // characterCount counts the document's closing paragraph separator, so count − 1 is the very
    // end: the cursor sits after the last appended line.
    QCOMPARE(transcript->textCursor().position(), transcript->document()->characterCount() - 1);
    // The newest line is in view, though the box holds only a few.
    QVERIFY(transcript->verticalScrollBar()->maximum() > 0);
    // The last block is the empty one after the final newline, so blockCount − 2 is the newest
    // text line.
    const QTextBlock newest =
        transcript->document()->findBlockByNumber(transcript->document()->blockCount() - 2);
    QCOMPARE(newest.text(), QStringLiteral("line 39"));
    // The newest line's cursor rectangle lies inside the viewport, so the transcript has scrolled
    // down to it.
    QVERIFY(transcript->viewport()->rect().contains(transcript->cursorRect(QTextCursor(newest))));
}

// The File menu must be the menu bar's only entry, and its actions must come in this order by
// object name and text, with a separator written as "-".
void BoardWindowMenuTest::menuItems() {
    BoardWindow board;
    auto* file = board.findChild<QMenu*>("mnuFile");
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QCOMPARE(board.menuBar()->actions(), QList<QAction*>{file->menuAction()});

    QStringList items;
    for (QAction* action : file->actions()) {
        items << action->objectName() + QLatin1Char('=') +
                     (action->isSeparator() ? QStringLiteral("-") : action->text());
        // No entry has a shortcut, a check state or a disabled state.
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
        QVERIFY(action->isEnabled());
    }
    QCOMPARE(items, QStringList({"mnuabout=&About", "mnuhowto=How To Play", "mnuDonate=&Donate!!!",
                                 "mnunone=-", "mnuExit=E&xit", "mnuGuide=&Guide..."}));
}

// Each row names a menu action, the button the recorded box answers with, and what that box must
// show; exits says whether exitRequested fires. Exit has two rows so that both answers are
// covered.
void BoardWindowMenuTest::menuBoxes_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<ui::BoxIcon>("icon");
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<bool>("exits");

    QTest::newRow("About") << "mnuabout" << int(QMessageBox::Ok) << "What an amazing human being!"
                           << ui::BoxIcon::Information << false << false;
    QTest::newRow("How To Play") << "mnuhowto" << int(QMessageBox::Ok)
                                 << "Rules, Regulations, and what have you..."
                                 << ui::BoxIcon::Question << false << false;
    QTest::newRow("Donate") << "mnuDonate" << int(QMessageBox::Ok) << "Monetary support!"
                            << ui::BoxIcon::Exclamation << false << false;
    QTest::newRow("Guide") << "mnuGuide" << int(QMessageBox::Ok) << "A short guide"
                           << ui::BoxIcon::Information << false << false;
    QTest::newRow("Exit, No") << "mnuExit" << int(QMessageBox::No) << "Leaving so soon?"
                              << ui::BoxIcon::None << true << false;
    QTest::newRow("Exit, Yes") << "mnuExit" << int(QMessageBox::Yes) << "Leaving so soon?"
                               << ui::BoxIcon::None << true << true;
}

void BoardWindowMenuTest::menuBoxes() {
    QFETCH(QString, item);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(ui::BoxIcon, icon);
    QFETCH(bool, yesNo);
    QFETCH(bool, exits);

    // The BoxRecorder stands in for the message box: it records each box's content and answers
    // with the row's button, so no dialog blocks the test.
    BoxRecorder boxes;
    boxes.answer = static_cast<QMessageBox::StandardButton>(answer);
    BoardWindow board(boxes.fn());
    QSignalSpy exit(&board, &BoardWindow::exitRequested);
    // trigger runs the action synchronously, so the box is already recorded on the next line.
    board.findChild<QAction*>(item)->trigger();

    QCOMPARE(boxes.shown.size(), 1);
    const BoxContent& box = boxes.shown[0];
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.yesNo, yesNo);
    QCOMPARE(exit.count(), exits ? 1 : 0);

    if (item == QLatin1String("mnuhowto")) {
        // The very box the connection window's How to play shows.
        BoxRecorder fromStart;
        ConnectionWindow start(fromStart.fn());
        // Command5 is the connection window's button for the same box; the two recorded contents
        // must be equal.
        start.findChild<QPushButton*>("Command5")->click();
        QCOMPARE(fromStart.shown.value(0), box);
    } else if (item == QLatin1String("mnuabout")) {
        QCOMPARE(box.text, QStringLiteral("Written by Thistlewick.\n\nIf you find bugs please "
                                          "e-mail a description of what went wrong to "
                                          "bugs@kestrabay.example.org"));
    } else if (item == QLatin1String("mnuGuide")) {
        // It names the buttons as the first window shows them, and what the rules leave out.
        ConnectionWindow start;
        // Called before the lookups below so that cmdFinding exists on the window.
        start.addFindingButton();
        for (const char* button : {"cmdFinding", "cmdComputer"}) {
            const QString caption = start.findChild<QPushButton*>(button)->text();
            // chopped(3) drops the caption's last three characters and remove('&') strips mnemonic
            // markers, so a caption such as "&Play..." must appear in the guide as "Play".
            QVERIFY2(box.text.contains(caption.chopped(3).remove(u'&')), qPrintable(caption));
        }
        for (const char* topic : {"Ctrl+R", "Tab", "kestrabay://", "--help", "Sound"}) {
            QVERIFY2(box.text.contains(QLatin1String(topic)), topic);
        }
        // No '%' may remain in the text, so every QString::arg placeholder has been filled.
        QVERIFY(!box.text.contains(u'%'));
    } else if (item == QLatin1String("mnuDonate")) {
        // The donation text is held to a length range and a few key phrases rather than compared
        // exactly.
        QVERIFY(box.text.size() > 400 && box.text.size() < 600);
        QVERIFY(box.text.contains(QStringLiteral("medical research")));
        QVERIFY(box.text.contains(QStringLiteral("charitynavigator.org")));
        QVERIFY(box.text.contains(QStringLiteral("Thank you")));
    } else {
        // Only the two Exit rows reach this branch.
        QCOMPARE(box.text,
                 QStringLiteral("Thanks for playing Kestrabay!  Are you sure you want to quit?"));
    }
}

// Uses the real QMessageBox: WhenBoxOpens runs its callback on the box once it opens and fills in
// seen. Return activates the default button, which must be Yes, so exitRequested fires once;
// answering No on the second trigger leaves the count at one.
void BoardWindowMenuTest::exitThroughARealBox() {
    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QSignalSpy exit(&board, &BoardWindow::exitRequested);

    SeenBox seen;
    WhenBoxOpens(seen, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    board.findChild<QAction*>("mnuExit")->trigger();
    QCOMPARE(seen.title, QStringLiteral("Leaving so soon?"));
    QCOMPARE(seen.defaultButton, QMessageBox::Yes);
    QCOMPARE(exit.count(), 1);

    WhenBoxOpens(seen, Click(QMessageBox::No));
    board.findChild<QAction*>("mnuExit")->trigger();
    QCOMPARE(exit.count(), 1);
}

// The box function deletes the board while the question is "open" and answers Yes. The QPointer
// then reads null, and the Yes must not emit exitRequested from the deleted window.
void BoardWindowMenuTest::exitQuestionOutlivesTheBoard() {
    // The board is closed at a game over, which can come from the peer while the question is
    // open; the answer must then not reach the dead window.
    QPointer<BoardWindow> board;
    int exits = 0;
    // The lambda captures the QPointer by reference, so it deletes the board that was assigned
    // after construction.
    board = new BoardWindow([&](QWidget*, const BoxContent&) {
        delete board.data();
        return QMessageBox::Yes;
    });
    QObject::connect(board, &BoardWindow::exitRequested, [&] { ++exits; });
    board->findChild<QAction*>("mnuExit")->trigger();
    QVERIFY(board.isNull());
    QCOMPARE(exits, 0);
}

QTEST_MAIN(BoardWindowMenuTest)
#include "board_window_menu_test.moc"
