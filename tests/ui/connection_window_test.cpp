/*
 * Checks the connection window against a layout given in twips, then checks its Tab order, field
 * lengths, help boxes, signals and window life. Each test builds its own ConnectionWindow. Tests
 * that need focus, real message boxes or a native window show the window and wait for it. Others
 * pass BoxRecorder::fn() so that box contents are captured instead of shown modally, and they
 * check the recorded BoxContent. Window-level behaviour is observed through the address box's
 * selection and through windowHandle().
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/connection_window.h"
#include "ui/elements.h"
#include "window_test_support.h"

using namespace kestrabay;
using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;

class ConnectionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void tabSkipsHelpAndRules();
    void computerButtonCoversNothing();
    void lengthLimits_data();
    void lengthLimits();
    void boxes_data();
    void boxes();
    void buttonsReport();
    void addressSelectedAgainWhenABoxCloses();
    void typingIsNotUndoneByRepaints();
    void hiddenWindowGivesBackItsSurface();
};

void ConnectionWindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");  // text, or the picture's file
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("fontPixels");  // MS Sans Serif 8.25 pt is 11 px, 13.5 pt 18 px

    // Rows give twips, which layout turns into pixels with PixelRect; the font size is 11 px
    // unless given, and 18 is given only for the status label.
    auto row = [](const char* name, QRect twips, const char* caption, const char* tooltip = "",
                  int fontPixels = 11) {
        QTest::newRow(name) << QString::fromLatin1(name) << twips << QString::fromLatin1(caption)
                            << QString::fromLatin1(tooltip) << fontPixels;
    };
    row("Form1", QRect(0, 0, 8250, 4725), "     Kestrabay");
    row("Label2", QRect(3240, 120, 1335, 255), "IP of your friend:");
    row("Text2", QRect(4560, 120, 1815, 285), "0.0.0.0",
        "Click the Help button if you do not know how to find your IP address.");
    row("Label3", QRect(6480, 120, 1575, 255), "(ex: 192.168.0.100)");
    row("Label4", QRect(3240, 600, 1815, 255), "Port to use for TCP data:");
    row("Text3", QRect(5160, 600, 1215, 285), "1981");
    row("Label5", QRect(6480, 600, 1695, 255), "(default should be fine)");
    row("Command1", QRect(4080, 1200, 1095, 375), "&Connect",
        "Another computer must be listening before you can connect!");
    row("Command4", QRect(5280, 1200, 1095, 375), "&Listen...",
        "Click here if you want to host a game");
    row("Command2", QRect(6480, 1200, 1095, 375), "&Help!",
        "Click here for information about how to establish a network connection");
    row("Image1", QRect(-240, 240, 3735, 2910), "ship.svg");
    row("Image2", QRect(4680, 1680, 3390, 2940), "treasure_map.svg");
    row("Label6", QRect(240, 3360, 4335, 495), "No connection exists", "", 18);
    row("Command3", QRect(1200, 4080, 1215, 375), "E&xit", "Click here to leave Kestrabay");
    row("Command5", QRect(2520, 4080, 1215, 375), "How to &play",
        "Information on the rules of the game.");
    // Not described: in the free room left of Exit, in the look of the buttons beside it.
    row("cmdComputer", QRect(45, 4080, 1095, 375), "C&omputer...",
        "No friend at hand?  Play against the computer.");
}

void ConnectionWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(int, fontPixels);

    ConnectionWindow window;
    const QRect expected = PixelRect(twips.x(), twips.y(), twips.width(), twips.height());
    // The Form1 row names the window itself, so it is checked as a fixed window by size and
    // caption, not as a child.
    if (name == window.objectName()) {
        CheckFixedWindow(window, window, expected.size(), caption);
        return;
    }
    auto* element = window.findChild<QWidget*>(name);
    QVERIFY(element);
    QCOMPARE(element->geometry(), expected);
    QCOMPARE(element->toolTip(), tooltip);
    // Pictures have no text, so only the other elements have their font checked.
    if (!qobject_cast<ImageElement*>(element)) {
        QCOMPARE(element->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(element->font().pixelSize(), fontPixels);
    }
    if (auto* label = qobject_cast<QLabel*>(element)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    } else if (auto* button = qobject_cast<QPushButton*>(element)) {
        QCOMPARE(button->text(), caption);
    } else if (auto* box = qobject_cast<QLineEdit*>(element)) {
        QCOMPARE(box->text(), caption);
    } else if (auto* image = qobject_cast<ImageElement*>(element)) {
        // Matching on "/" plus the file name keeps a name that only ends another name from
        // passing.
        QVERIFY(image->picture()->resourcePath().endsWith(QLatin1Char('/') + caption));
        QCOMPARE(image->fit(), ImageElement::Fit::Natural);
    } else {
        // Any element whose kind is not listed here fails, so a new kind of element must get its
        // own branch.
        QFAIL("unexpected kind of element");
    }
}

void ConnectionWindowTest::tabSkipsHelpAndRules() {
    BoxRecorder boxes;
    ConnectionWindow window(boxes.fn());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Starting from the focused widget, six Tabs visit seven names; the last being Text2 again
    // shows that the order wraps around.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Computer... is no described element: it comes after them.
    QCOMPARE(visited, QStringList({"Text2", "Text3", "Command1", "Command4", "Command3",
                                   "cmdComputer", "Text2"}));

    // Out of the Tab order, but their access keys still work (a key press is a delayed click).
    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    // QTRY is needed because the Alt key's click arrives later; Command2 and Command5 never appear
    // in the Tab order above.
    QTRY_COMPARE(boxes.shown.size(), 1);
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(boxes.shown.size(), 2);
    QCOMPARE(boxes.shown[0], NetworkHelpBox());
    QCOMPARE(boxes.shown[1], RulesBox());
}

void ConnectionWindowTest::computerButtonCoversNothing() {
    ConnectionWindow window;
    const QRect computer = window.computerButton()->geometry();
    QVERIFY(window.rect().contains(computer));
    // Only direct children with a non-empty geometry are compared; QVERIFY2 names the child that
    // overlaps.
    for (const QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Stop stands in its place only while Computer... is hidden.
        if (other != window.computerButton() && other != window.stopButton() &&
            !other->geometry().isEmpty()) {
            QVERIFY2(!other->geometry().intersects(computer), qPrintable(other->objectName()));
        }
    }
}

void ConnectionWindowTest::lengthLimits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kept");

    QTest::newRow("address: 15 characters") << "Text2" << 15;
    // Forty characters are typed: the address keeps 15, and the port keeps all 40.
    QTest::newRow("port: no limit") << "Text3" << 40;
}

void ConnectionWindowTest::lengthLimits() {
    QFETCH(QString, name);
    QFETCH(int, kept);

    ConnectionWindow window;
    auto* box = window.findChild<QLineEdit*>(name);
    QVERIFY(box);
    // Clearing first stops the default text from counting towards the kept length.
    box->clear();
    QTest::keyClicks(box, QString(40, QLatin1Char('1')));
    QCOMPARE(box->text().size(), kept);
}

void ConnectionWindowTest::boxes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<ui::BoxIcon>("icon");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<QString>("ends");

    QTest::newRow("Help") << "Command2"
                          << "" << ui::BoxIcon::None
                          << "You need to establish a network connection before you can play "
                             "Kestrabay.  The person who"
                          << "information.  Alternatively you can go to a webpage such as "
                             "whatismyipaddress.com or www.whatismyip.com to see"
                          << "to see your internet IP address.  Please note that if you are "
                             "playing on a LAN those webpage will not work.  You will then need to "
                             "give that IP address information to your friend either through "
                             "e-mail, internet relay chat, or through a program such as AIM, ICQ, "
                             "or MSN Messenger.";
    QTest::newRow("How to play")
        << "Command5"
        << "Rules, Regulations, and what have you..." << ui::BoxIcon::Question
        << "Click the dice in the top right corner when its your turn.  Move anywhere"
        << "  Your goal is to make your way to each island and pick up the coins then return "
           "them to your hideaway on Saseno.  "
        << "If the pirate blocks the path into an island nobody can move to or from that island "
           "until the pirate moves first!";
}

void ConnectionWindowTest::boxes() {
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(ui::BoxIcon, icon);
    QFETCH(QString, begins);
    QFETCH(QString, contains);
    QFETCH(QString, ends);

    // One click must give exactly one box, with no Yes/No choice. The fragments are checked at the
    // start, in the middle and at the end, and no run of three spaces may be left in the text.
    BoxRecorder boxes;
    ConnectionWindow window(boxes.fn());
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(boxes.shown.size(), 1);
    const BoxContent& box = boxes.shown[0];
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, icon);
    QVERIFY(!box.yesNo);
    QVERIFY(box.text.startsWith(begins));
    QVERIFY(box.text.contains(contains));
    QVERIFY(box.text.endsWith(ends));
    QVERIFY(!box.text.contains(QStringLiteral("   ")));
}

void ConnectionWindowTest::buttonsReport() {
    BoxRecorder boxes;
    ConnectionWindow window(boxes.fn());
    QSignalSpy connectSpy(&window, &ConnectionWindow::connectClicked);
    QSignalSpy listenSpy(&window, &ConnectionWindow::listenClicked);
    QSignalSpy exitSpy(&window, &ConnectionWindow::exitRequested);

    QTest::mouseClick(window.connectButton(), Qt::LeftButton);
    QTest::mouseClick(window.listenButton(), Qt::LeftButton);
    QCOMPARE(connectSpy.count(), 1);
    QCOMPARE(listenSpy.count(), 1);

    // While an attempt is under way the fields and both buttons are locked, Exit is not.
    window.setControlsEnabled(false);
    QTest::mouseClick(window.connectButton(), Qt::LeftButton);
    QVERIFY(!window.addressBox()->isEnabled());
    QVERIFY(!window.portBox()->isEnabled());
    QCOMPARE(connectSpy.count(), 1);
    QTest::mouseClick(window.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QCOMPARE(exitSpy.count(), 1);
    QVERIFY(boxes.shown.isEmpty());

    // The program closing the window is not the user leaving.
    window.show();
    window.close();
    // close() leaves the exit count at 1, so exitRequested comes only from the Exit button.
    QCOMPARE(exitSpy.count(), 1);
}

void ConnectionWindowTest::addressSelectedAgainWhenABoxCloses() {
    ConnectionWindow window;  // the real boxes
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.addressBox()->selectedText(), QStringLiteral("0.0.0.0"));

    // Moving the cursor clears the initial selection, so reselection after the box closes can be
    // seen.
    window.addressBox()->setCursorPosition(3);
    QVERIFY(!window.addressBox()->hasSelectedText());
    SeenBox seen;
    // The box is answered with Ok as soon as it opens, so the click returns and the window gets
    // focus back.
    WhenBoxOpens(seen, Click(QMessageBox::Ok));
    QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    // The box has no title of its own; an empty one would show the program's name instead
    // (Qt's X11 and Wayland platforms fill it in), a blank one shows nothing.
    QCOMPARE(seen.title, QStringLiteral(" "));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // QTRY waits for the selection, which comes back once the box has closed; focus is back on the
    // address box.
    QTRY_COMPARE(window.addressBox()->selectedText(), QStringLiteral("0.0.0.0"));
    QCOMPARE(window.focusWidget(), window.addressBox());
}

void ConnectionWindowTest::typingIsNotUndoneByRepaints() {
    ConnectionWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit* address = window.addressBox();

    // Each key repaints the box; were that taken for the window being uncovered, every key
    // would replace the one before.
    for (const QChar c : QStringLiteral("192.0.2.7")) {
        QTest::keyClick(address, c.toLatin1());
        // The short wait lets each key's repaint be processed before the next key.
        QTest::qWait(5);
    }
    QCOMPARE(address->text(), QStringLiteral("192.0.2.7"));
    QVERIFY(!address->hasSelectedText());

    // The window itself painted again (uncovered): the whole address is selected.
    window.repaint();
    // A repaint of the window itself, unlike the box's own, selects the whole address.
    QCOMPARE(address->selectedText(), QStringLiteral("192.0.2.7"));
}

void ConnectionWindowTest::hiddenWindowGivesBackItsSurface() {
    ConnectionWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.addressBox()->setText(QStringLiteral("192.0.2.7"));
    const QRect placed = window.geometry();

    // Hidden through a match: the window system's window and its pixels go once the loop turns.
    window.hide();
    // Right after hide the native window still exists; QTRY waits for the event loop to drop it.
    QVERIFY(window.windowHandle());
    QTRY_VERIFY(!window.windowHandle());

    // Back after the match: where it stood, with what was typed, and it still answers.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Shown again, the window has its old place and typed text, and Connect still emits.
    QCOMPARE(window.geometry(), placed);
    QCOMPARE(window.addressBox()->text(), QStringLiteral("192.0.2.7"));
    QSignalSpy connects(&window, &ConnectionWindow::connectClicked);
    QTest::mouseClick(window.connectButton(), Qt::LeftButton);
    QCOMPARE(connects.count(), 1);

    // Hidden and shown again before the loop turns: it keeps what it has.
    window.hide();
    window.show();
    // The quick hide and show gives the loop no turn to drop the native window, so windowHandle()
    // stays set.
    QTest::qWait(20);
    QVERIFY(window.windowHandle());
}

QTEST_MAIN(ConnectionWindowTest)
#include "connection_window_test.moc"
