// What assistive tools are told: every control of every window has a name and a description,
// the die says whether it can be rolled, the spaces say what lies on them and whether they are
// offered, and nothing that is never on screen is in the tree.
#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "ui/board_window.h"
#include "ui/computer_dialog.h"
#include "ui/connection_window.h"
#include "ui/elements.h"
#include "ui/finding_panel.h"
#include "ui/game_over_windows.h"
#include "window_test_support.h"

using namespace kestrabay;
using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString Text(QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* a = Accessible(object);
    return a ? a->text(kind) : QString();
}

// A started match in which this copy, player 1, may roll; or has rolled `raw` and is offered
// its targets.
match::Match Started(std::optional<int> raw = std::nullopt) {
    match::Match m;
    m.StartTurn();
    if (raw) {
        m.BeginRoll(*raw);
        m.ResolveRoll();
    }
    return m;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsNamedAndDescribed_data();
    void everyControlIsNamedAndDescribed();
    void dieSaysWhetherItCanBeRolled();
    void spacesSayWhatIsOnThemAndWhetherOffered();
    void boardTreeLeavesOutWhatIsNeverSeen();
};

void AccessibilityTest::everyControlIsNamedAndDescribed_data() {
    QTest::addColumn<std::function<std::unique_ptr<QWidget>()>>("make");
    using Make = std::function<std::unique_ptr<QWidget>()>;
    QTest::newRow("connection window") << Make([] {
        auto w = std::make_unique<ConnectionWindow>();
        w->addFindingButton();
        return std::unique_ptr<QWidget>(std::move(w));
    });
    QTest::newRow("computer dialog") << Make([] { return std::make_unique<ComputerDialog>(); });
    QTest::newRow("board") << Make([] {
        auto board = std::make_unique<BoardWindow>();
        // Offering: the die and the offered spaces are the board's controls.
        board->render(Started(1), true);
        return std::unique_ptr<QWidget>(std::move(board));
    });
    QTest::newRow("victory") << Make([] { return std::make_unique<VictoryWindow>(); });
    QTest::newRow("defeat") << Make([] { return std::make_unique<DefeatWindow>(); });
    QTest::newRow("finding panel") << Make([] {
        FindingOptions options;
        options.lan = false;
        options.portMapping = false;
        options.interfaces = [] { return QList<net::InterfaceInfo>{}; };
        return std::make_unique<FindingPanel>(options);
    });
}

void AccessibilityTest::everyControlIsNamedAndDescribed() {
    QFETCH(std::function<std::unique_ptr<QWidget>()>, make);
    const std::unique_ptr<QWidget> window = make();
    int controls = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A control: what the keyboard reaches, and every button (some are reached by their
        // access keys only).
        const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(w);
        // Qt's own parts ("qt_menubar_ext_button" and the like) are Qt's to name.
        // A combo box's list lives in a popup window of its own.
        if (!control || w->window() != window.get() || w->objectName().startsWith("qt_") ||
            w->parentWidget()->inherits("QAbstractScrollArea")) {
            continue;
        }
        ++controls;
        const QString what = w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
        QVERIFY2(!Text(w, QAccessible::Name).isEmpty(), qPrintable(what));
        QVERIFY2(!Text(w, QAccessible::Description).isEmpty(), qPrintable(what));
    }
    QVERIFY(controls >= 2);
}

void AccessibilityTest::dieSaysWhetherItCanBeRolled() {
    BoardWindow board;
    QAccessibleInterface* die = Accessible(board.die());
    QCOMPARE(die->role(), QAccessible::Button);
    QCOMPARE(die->text(QAccessible::Name), QString("Die"));
    const QString waiting = die->text(QAccessible::Description);
    QSignalSpy rolls(&board, &BoardWindow::dieClicked);
    // Pressing it through the tool is a click: nothing while it cannot be rolled.
    QAccessibleActionInterface* actions = die->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(rolls.count(), 0);

    board.render(Started(), true);
    const QString yours = die->text(QAccessible::Description);
    QVERIFY(yours != waiting);
    QVERIFY(yours.contains("roll"));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(rolls.count(), 1);

    board.render(match::Match{}, true);
    QCOMPARE(die->text(QAccessible::Description), waiting);
}

void AccessibilityTest::spacesSayWhatIsOnThemAndWhetherOffered() {
    BoardWindow board;
    const match::Match offering = Started(1);  // a 1 on Saseno offers Saseno and 11
    board.render(offering, true);
    struct Case {
        int space;
        const char* name;
        bool offered;
        QStringList mentions;
    };
    const Case cases[] = {
        {12, "Saseno, island, space 12", true, {"Player 1's ship", "Player 2's ship"}},
        {11, "Sea, space 11", true, {}},
        {10, "Sea, space 10", false, {"pirate"}},
        {1, "Malvinas, island, space 1", false, {}},
    };
    const QString offeredText = Text(board.spaceArea(11), QAccessible::Description);
    const QString restText = Text(board.spaceArea(1), QAccessible::Description);
    QVERIFY(offeredText != restText);
    for (const Case& c : cases) {
        ImageElement* area = board.spaceArea(c.space);
        QCOMPARE(Text(area, QAccessible::Name), QString(c.name));
        const QString description = Text(area, QAccessible::Description);
        QVERIFY2(description.endsWith(c.offered ? offeredText : restText), c.name);
        for (const QString& m : c.mentions) {
            QVERIFY2(description.contains(m), qPrintable(description));
        }
        QCOMPARE(description.contains("ship") || description.contains("pirate"),
                 !c.mentions.isEmpty());
    }
    // The move is made: nothing is offered any more.
    board.render(match::Match{}, true);
    QVERIFY(Text(board.spaceArea(11), QAccessible::Description) == restText);
}

void AccessibilityTest::boardTreeLeavesOutWhatIsNeverSeen() {
    BoardWindow board;
    QAccessibleInterface* surface = Accessible(board.centralWidget());
    QStringList names;
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface* child = surface->child(i);
        QCOMPARE(surface->indexOfChild(child), i);
        names << child->object()->objectName();
    }
    // The label with the raw text of the last peer message and the stock pictures, all below
    // the client area, and the decoration are left out.
    for (const char* hidden : {"data", "yesturn", "noturn", "yescoin", "nocoin", "Line1", "Pos3",
                               "Pos1a", "Shape1", "TurnMarks"}) {
        QVERIFY2(!names.contains(hidden), hidden);
    }
    for (const char* shown : {"rollit", "L1", "L19", "Text1", "Text2", "info", "player1", "pirate",
                              "p1O", "bOrcades"}) {
        QVERIFY2(names.contains(shown), shown);
    }
    QCOMPARE(Text(board.tokenImage(match::Token::Pirate), QAccessible::Name), QString("Pirate"));
    QCOMPARE(Accessible(board.tokenImage(match::Token::Pirate))->role(), QAccessible::Graphic);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
