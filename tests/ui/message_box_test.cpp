/*
 * Tests ExecBox against a real QMessageBox rather than a recorder. Each row of the data table
 * picks an icon, whether the box asks Yes/No and how it is closed. WhenBoxOpens polls for the
 * modal box, copies what it shows into a SeenBox and then closes it by key or click. Once ExecBox
 * returns, the test compares that record and the answer with the row. A second test deletes the
 * box's parent while the box is open.
 */
#include <QPointer>
#include <QTest>

#include "ui/message_box.h"
#include "window_test_support.h"

using namespace kestrabay;
using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void execBoxShowsTheBox_data();
    void execBoxShowsTheBox();
    void execBoxSurvivesItsParent();
};

// Buttons, icons and answers are stored as ints, so QCOMPARE compares plain numbers and the table
// needs no extra metatypes.
void MessageBoxTest::execBoxShowsTheBox_data() {
    QTest::addColumn<ui::BoxIcon>("icon");
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<int>("shownIcon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("answer");

    const int ok = QMessageBox::Ok;
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("information, Enter") << ui::BoxIcon::Information << false << "enter"
                                        << int(QMessageBox::Information) << ok << ok << ok;
    QTest::newRow("question, Escape") << ui::BoxIcon::Question << false << "escape"
                                      << int(QMessageBox::Question) << ok << ok << ok;
    QTest::newRow("exclamation") << ui::BoxIcon::Exclamation << false << "enter"
                                 << int(QMessageBox::Warning) << ok << ok << ok;
    QTest::newRow("critical") << ui::BoxIcon::Critical << false << "enter"
                              << int(QMessageBox::Critical) << ok << ok << ok;
    QTest::newRow("no icon") << ui::BoxIcon::None << false << "enter" << int(QMessageBox::NoIcon)
                             << ok << ok << ok;
    // Yes is the default button in a Yes/No box, so Enter is expected to answer Yes.
    QTest::newRow("yes/no, Enter takes Yes")
        << ui::BoxIcon::None << true << "enter" << int(QMessageBox::NoIcon) << yesNo
        << int(QMessageBox::Yes) << int(QMessageBox::Yes);
    QTest::newRow("yes/no, No clicked")
        << ui::BoxIcon::None << true << "no" << int(QMessageBox::NoIcon) << yesNo
        << int(QMessageBox::Yes) << int(QMessageBox::No);
    // Escape in a Yes/No box is expected to answer No, not NoButton.
    QTest::newRow("yes/no, Escape is No")
        << ui::BoxIcon::None << true << "escape" << int(QMessageBox::NoIcon) << yesNo
        << int(QMessageBox::Yes) << int(QMessageBox::No);
}

void MessageBoxTest::execBoxShowsTheBox() {
    QFETCH(ui::BoxIcon, icon);
    QFETCH(bool, yesNo);
    QFETCH(QString, closeBy);
    QFETCH(int, shownIcon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, answer);

    QWidget parent;
    parent.show();
    // Markup must reach the user as typed: texts can come from the other player.
    const BoxContent content{QStringLiteral("  Ahoy"), QStringLiteral("<b>Ahoy</b> & welcome"),
                             icon, yesNo};
    SeenBox seen;
    // This must be set up before ExecBox. ExecBox blocks in the box's modal loop, and the polling
    // timer only fires inside that loop.
    WhenBoxOpens(seen, [closeBy](QMessageBox* box) {
        if (closeBy == QLatin1String("enter")) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (closeBy == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            // Any value other than "enter" or "escape" clicks No. Only Yes/No rows use this,
            // because a box with just Ok has no No button.
            box->button(QMessageBox::No)->click();
        }
    });
    const QMessageBox::StandardButton result = ExecBox(&parent, content);

    // The title keeps its leading spaces, so ExecBox is expected to pass the title on unchanged.
    QCOMPARE(seen.title, content.title);
    QCOMPARE(seen.text, content.text);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(int(seen.icon), shownIcon);
    QCOMPARE(int(seen.buttons), buttons);
    QCOMPARE(int(seen.defaultButton), defaultButton);
    QCOMPARE(int(result), answer);
}

void MessageBoxTest::execBoxSurvivesItsParent() {
    // The board can be closed by a message from the peer while one of its boxes is open.
    QPointer<QWidget> parent = new QWidget;
    parent->show();
    SeenBox seen;
    // The lambda captures the QPointer by value, and the parent is deleted from inside the box's
    // modal loop.
    WhenBoxOpens(seen, [parent](QMessageBox*) { delete parent.data(); });
    const QMessageBox::StandardButton result =
        ExecBox(parent, BoxContent{QStringLiteral("Leaving so soon?"), QStringLiteral("Sure?"),
                                   ui::BoxIcon::None, true});
    // The QPointer goes null once the widget is destroyed. The closed box is expected to give
    // NoButton instead of an answer.
    QVERIFY(parent.isNull());
    QCOMPARE(result, QMessageBox::NoButton);
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
