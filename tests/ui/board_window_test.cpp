#include <QAction>
#include <QHelpEvent>
#include <QLabel>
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
#include <QTimer>
#include <QToolTip>

#include "match/match.h"
#include "ui/board_window.h"
#include "ui/connection_window.h"
#include "ui/elements.h"
#include "window_test_support.h"

using namespace kestrabay;
using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;

using SpaceList = QList<int>;

class BoardWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void startingState();
    void turnStartTimerIsInjectable();
    void blinking_data();
    void blinking();
    void clicksReachTheSpaces_data();
    void clicksReachTheSpaces();
    void tooltipsOverTheSpaces_data();
    void tooltipsOverTheSpaces();
    void placeToken_data();
    void placeToken();
    void coinMarks();
    void dieAndStatus();
    void chat();
    void menuItems();
    void menuBoxes_data();
    void menuBoxes();
    void exitThroughARealBox();
    void exitQuestionOutlivesTheBoard();
};

namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

QString PictureFile(const ImageElement* image) {
    const PictureRef& picture = image->picture();
    return picture ? picture->resourcePath().section(QLatin1Char('/'), -1) : QString();
}

QColor FrameColour(const BoardWindow& board, int space, char stroke) {
    const QString name = QStringLiteral("Pos%1").arg(space);
    if (auto* oval = board.findChild<ShapeElement*>(name)) {
        return oval->colour();
    }
    return board.findChild<LineElement*>(name + QLatin1Char(stroke))->colour();
}

bool IsIsland(int space) {
    return space == 1 || space == 2 || space == 8 || space == 12 || space == 18 || space == 19;
}

// A match whose roller, player 1 on `ship`, has rolled `raw` and is offered its targets.
match::Match Offering(int raw, int ship, int pirate = match::kPirateStart) {
    match::Match m;
    match::MatchState state;
    state.player1Space = static_cast<match::SpaceId>(ship);
    state.pirateSpace = static_cast<match::SpaceId>(pirate);
    m.SetState(state);
    m.StartTurn();
    m.BeginRoll(raw);
    m.ResolveRoll();
    return m;
}

// A click as the user makes it: delivered to the window and passed to whatever is under it.
void ClickAt(BoardWindow& board, QPoint inBoard) {
    const QPoint inWindow = board.centralWidget()->mapTo(&board, inBoard);
    QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, inWindow);
}

}  // namespace

void BoardWindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("twips");  // Left, Top, Width, Height; a line's two ends
    QTest::addColumn<QString>("caption");   // text, picture shown after the load, shape kind
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("fontPixels");  // 8.25 pt is 11 px, 9.75 pt 13 px

    auto add = [](const char* name, const char* kind, QList<int> twips, const char* caption,
                  const char* tooltip, QColor colour, int fontPixels = 11) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << twips
                            << QString::fromLatin1(caption) << QString::fromLatin1(tooltip)
                            << colour << fontPixels;
    };
    auto image = [&](const char* name, int l, int t, int w, int h, const char* picture = "",
                     const char* tooltip = "") {
        add(name, "image", {l, t, w, h}, picture, tooltip, QColor());
    };
    auto label = [&](const char* name, int l, int t, int w, int h, const char* caption,
                     QColor colour, const char* tooltip = "", int fontPixels = 11) {
        add(name, "label", {l, t, w, h}, caption, tooltip, colour, fontPixels);
    };
    auto line = [&](const char* name, int x1, int y1, int x2, int y2, QColor colour = Qt::black) {
        add(name, "line", {x1, y1, x2, y2}, "", "", colour);
    };
    auto shape = [&](const char* name, int l, int t, int w, int h, const char* kind = "oval",
                     QColor colour = Qt::black) {
        add(name, "shape", {l, t, w, h}, kind, "", colour);
    };
    const QColor white(Qt::white);
    const QColor black(Qt::black);

    add("Form2", "window", {0, 0, 11415, 9240},
        "         Kestrabay                                                                      "
        "                    written by Thistlewick",
        "", QColor());
    image("L1", 3480, 1560, 2055, 1215);
    line("Pos1a", 4200, 1920, 4560, 2280);
    line("Pos1b", 4200, 2280, 4560, 1920);
    image("L2", 6480, 1320, 2655, 1335);
    line("Pos2a", 7560, 2040, 7920, 1680);
    line("Pos2b", 7560, 1680, 7920, 2040);
    image("L3", 3120, 3000, 615, 255);
    shape("Pos3", 3120, 3000, 615, 255);
    image("L4", 4080, 3000, 615, 255);
    shape("Pos4", 4080, 3000, 615, 255);
    image("L5", 5040, 3000, 615, 255);
    shape("Pos5", 5040, 3000, 615, 255);
    image("L6", 6000, 3000, 615, 255);
    shape("Pos6", 6000, 3000, 615, 255);
    image("L7", 6960, 3000, 615, 255);
    shape("Pos7", 6960, 3000, 615, 255);
    image("L8", 360, 2880, 2655, 1455);
    line("Pos8a", 1680, 3360, 2040, 3720);
    line("Pos8b", 1680, 3720, 2040, 3360);
    image("L9", 3360, 3600, 615, 255);
    shape("Pos9", 3360, 3600, 615, 255);
    image("L10", 5400, 3600, 615, 255);
    shape("Pos10", 5400, 3600, 615, 255);
    image("L11", 7200, 3600, 615, 255);
    shape("Pos11", 7200, 3600, 615, 255);
    image("L12", 8160, 2760, 3015, 2055);
    line("Pos12a", 9000, 3840, 9360, 3480);
    line("Pos12b", 9000, 3480, 9360, 3840);
    image("L13", 3600, 4200, 615, 255);
    shape("Pos13", 3600, 4200, 615, 255);
    image("L14", 4560, 4200, 615, 255);
    shape("Pos14", 4560, 4200, 615, 255);
    image("L15", 5640, 4200, 615, 255);
    shape("Pos15", 5640, 4200, 615, 255);
    image("L16", 6600, 4200, 615, 255);
    shape("Pos16", 6600, 4200, 615, 255);
    image("L17", 7560, 4200, 615, 255);
    shape("Pos17", 7560, 4200, 615, 255);
    image("L18", 1680, 4920, 3135, 2295);
    line("Pos18a", 3360, 5880, 3720, 5520);
    line("Pos18b", 3360, 5520, 3720, 5880);
    image("L19", 6600, 5280, 2415, 1695);
    line("Pos19a", 7680, 6000, 8040, 5640);
    line("Pos19b", 7680, 5640, 8040, 6000);
    line("Line1", 4440, 3000, 4200, 2640);
    line("Line2", 6360, 3000, 6840, 2400);
    line("Line6", 3720, 3120, 4080, 3120);
    line("Line7", 3480, 3240, 3600, 3600);
    line("Line16", 4680, 3120, 5040, 3120);
    line("Line17", 6000, 3120, 5640, 3120);
    line("Line18", 5400, 3240, 5640, 3600);
    line("Line15", 6600, 3120, 6960, 3120);
    line("Line14", 7440, 3600, 7320, 3240);
    line("Line3", 3360, 3720, 2880, 3720);
    line("Line8", 3720, 3840, 3840, 4200);
    line("Line19", 5760, 3840, 5880, 4200);
    line("Line20", 7800, 3720, 8040, 3720);
    line("Line13", 7800, 4200, 7560, 3840);
    line("Line9", 4200, 4320, 4560, 4320);
    line("Line10", 5160, 4320, 5640, 4320);
    line("Line4", 4800, 4440, 4200, 5280);
    line("Line11", 6240, 4320, 6600, 4320);
    line("Line12", 7200, 4320, 7560, 4320);
    line("Line5", 6960, 4440, 7440, 5280);
    label("Label5", 3120, 1500, 735, 255, "Malvinas", white);
    label("Label6", 8280, 1320, 735, 255, "Orcades", white);
    label("Label4", 480, 2760, 735, 255, "Pamodus", white);
    label("Label7", 10560, 3000, 615, 255, "Saseno", white);
    label("Label2", 3720, 6720, 735, 255, "Botella", white);
    label("Label3", 8760, 6000, 735, 255, "Lisianski", white);
    image("Image11", 10200, 3840, 1095, 870, "chest.svg");
    image("player1", 9600, 3840, 495, 735, "pawn_white.svg", "Player 1");
    image("player2", 9840, 4080, 495, 735, "pawn_blue.svg", "Player 2");
    image("pirate", 5400, 3360, 480, 480, "skull.svg", "Pirate");
    image("rollit", 10200, -120, 1335, 1575, "dice_no.svg", "Click to roll dice");
    label("Label8", 240, 120, 615, 255, "Player", kYellow, "This is you");
    label("player", 840, 120, 255, 255, "1", kYellow, "This is you");
    shape("Shape6", 120, 75, 945, 300, "rectangle", white);
    label("info", 840, 480, 8895, 495, "Please wait while the game initializes", white, "", 13);
    label("Label12", 8520, 4920, 975, 255, "Player 1", kYellow);
    line("Line23", 8880, 4920, 9600, 4560, kYellow);
    label("Label11", 10080, 5280, 1095, 255, "Player 2", kYellow);
    line("Line22", 10320, 5280, 10200, 4800, kYellow);
    image("p1M", 4800, 1560, 255, 255, "coin_bright.svg", "Malvinas");
    image("p2M", 5160, 1560, 255, 255, "coin_bright.svg", "Malvinas");
    image("p1O", 6600, 1320, 255, 255, "coin_bright.svg", "Orcades");
    image("p2O", 6960, 1320, 255, 255, "coin_bright.svg", "Orcades");
    image("p1P", 480, 3840, 255, 255, "coin_bright.svg", "Pamodus");
    image("p2P", 840, 3840, 255, 255, "coin_bright.svg", "Pamodus");
    image("p1B", 2040, 5640, 255, 255, "coin_bright.svg", "Botella");
    image("p2B", 2400, 5640, 255, 255, "coin_bright.svg", "Botella");
    image("p1L", 7560, 6600, 255, 255, "coin_bright.svg", "Lisianski");
    image("p2L", 7920, 6600, 255, 255, "coin_bright.svg", "Lisianski");
    label("Label1", 240, 7560, 1095, 255, "Enemy's booty", black);
    image("ebO", 120, 8160, 375, 375, "coin_faded.svg", "Orcades");
    image("ebM", 600, 7800, 375, 375, "coin_faded.svg", "Malvinas");
    image("ebP", 1080, 8160, 375, 375, "coin_faded.svg", "Pamodus");
    image("ebB", 300, 8700, 375, 375, "coin_faded.svg", "Botella");
    image("ebL", 900, 8700, 375, 375, "coin_faded.svg", "Lisianski");
    line("Line21", 1560, 7560, 1560, 9240);
    label("Label10", 1680, 7800, 975, 375, "Coins stored on Saseno", black);
    image("bOrcades", 2760, 7605, 735, 735, "coin_faded.svg", "Orcades");
    image("bMalvinas", 3600, 7605, 735, 735, "coin_faded.svg", "Malvinas");
    image("bPamodus", 4440, 7605, 735, 735, "coin_faded.svg", "Pamodus");
    image("bBotella", 5280, 7605, 735, 735, "coin_faded.svg", "Botella");
    image("bLisianski", 6120, 7605, 735, 735, "coin_faded.svg", "Lisianski");
    shape("Shape1", 2685, 7605, 855, 735, "circle");
    shape("Shape2", 3525, 7605, 855, 735, "circle");
    shape("Shape3", 4365, 7605, 855, 735, "circle");
    shape("Shape4", 5220, 7605, 855, 735, "circle");
    shape("Shape5", 6045, 7605, 855, 735, "circle");
    label("Label9", 1680, 8640, 975, 375, "Coins in your possession", black);
    image("pOrcades", 2760, 8400, 735, 735, "coin_faded.svg", "Orcades");
    image("pMalvinas", 3600, 8400, 735, 735, "coin_faded.svg", "Malvinas");
    image("pPamodus", 4440, 8400, 735, 735, "coin_faded.svg", "Pamodus");
    image("pBotella", 5280, 8400, 735, 735, "coin_faded.svg", "Botella");
    image("pLisianski", 6120, 8400, 735, 735, "coin_faded.svg", "Lisianski");
    shape("Shape7", 2715, 8400, 855, 735, "circle");
    shape("Shape8", 3525, 8400, 855, 735, "circle");
    shape("Shape9", 4400, 8400, 855, 735, "circle");
    shape("Shape10", 5240, 8400, 855, 735, "circle");
    shape("Shape11", 6040, 8400, 855, 735, "circle");
    add("Text2", "text", {6960, 7680, 4335, 1125}, "MS Sans Serif", "", QColor());
    add("Text1", "text", {6960, 8880, 4335, 270}, "Arial", "", QColor());
    image("yesturn", 1560, 10080, 1335, 1575, "dice_yes.svg");
    image("noturn", 240, 10080, 1335, 1575, "dice_no.svg");
    image("yescoin", 3120, 9840, 2340, 2340, "coin_bright.svg");
    image("nocoin", 5520, 9840, 2340, 2340, "coin_faded.svg");
}

void BoardWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QList<int>, twips);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QColor, colour);
    QFETCH(int, fontPixels);

    BoardWindow board;
    const QRect rect = PixelRect(twips[0], twips[1], twips[2], twips[3]);
    if (kind == QLatin1String("window")) {
        QCOMPARE(board.objectName(), name);
        CheckFixedWindow(board, *board.centralWidget(), rect.size(), caption);
        return;
    }
    auto* element = board.findChild<QWidget*>(name);
    QVERIFY(element);
    QCOMPARE(element->parentWidget(), board.centralWidget());
    QCOMPARE(element->toolTip(), tooltip);
    if (kind == QLatin1String("line")) {
        auto* line = qobject_cast<LineElement*>(element);
        QVERIFY(line);
        QCOMPARE(line->line(),
                 QLine(Pixels(twips[0]), Pixels(twips[1]), Pixels(twips[2]), Pixels(twips[3])));
        QCOMPARE(line->colour(), colour);
        return;
    }
    QCOMPARE(element->geometry(), rect);
    if (kind == QLatin1String("image")) {
        auto* image = qobject_cast<ImageElement*>(element);
        QVERIFY(image);
        QCOMPARE(PictureFile(image), caption);
    } else if (kind == QLatin1String("label")) {
        auto* label = qobject_cast<QLabel*>(element);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pixelSize(), fontPixels);
    } else if (kind == QLatin1String("text")) {
        QCOMPARE(element->font().family(), caption);
        QCOMPARE(element->font().pixelSize(), fontPixels);
    } else if (kind == QLatin1String("shape")) {
        auto* shape = qobject_cast<ShapeElement*>(element);
        QVERIFY(shape);
        const ShapeElement::Kind expected =
            caption == QLatin1String("circle")      ? ShapeElement::Kind::Circle
            : caption == QLatin1String("rectangle") ? ShapeElement::Kind::Rectangle
                                                    : ShapeElement::Kind::Oval;
        QCOMPARE(shape->kind(), expected);
        QCOMPARE(shape->colour(), colour);
    }
}

void BoardWindowTest::startingState() {
    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowActive(&board));

    QCOMPARE(QApplication::focusWidget(), board.chatInput());
    QCOMPARE(board.findChild<QLabel*>("player")->text(), QStringLiteral("1"));
    QCOMPARE(board.status(), QStringLiteral("Please wait while the game initializes"));
    QVERIFY(!board.dieEnabled());
    QVERIFY(!board.dieShowsYourTurn());
    for (int space = 1; space <= match::kSpaceCount; ++space) {
        QVERIFY(!board.spaceArea(space)->isEnabled());
        QCOMPARE(FrameColour(board, space, 'a'), QColor(Qt::black));
        QCOMPARE(FrameColour(board, space, 'b'), QColor(Qt::black));
    }
    for (const char* marker : {"Label11", "Label12", "Line22", "Line23"}) {
        QVERIFY2(board.findChild<QWidget*>(marker)->isVisible(), marker);
    }
    // The first turn takes them away.
    match::Match started;
    started.StartTurn();
    board.render(started, true);
    for (const char* marker : {"Label11", "Label12", "Line22", "Line23"}) {
        QVERIFY2(!board.findChild<QWidget*>(marker)->isVisible(), marker);
    }

    QCOMPARE(board.timer1()->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(board.timer2()->objectName(), QStringLiteral("Timer2"));
    QVERIFY(!board.timer1()->isActive());
    QCOMPARE(board.timer1()->interval(), 100);
    QVERIFY(board.timer2()->isActive());
    QVERIFY(board.timer2()->isSingleShot());
    QCOMPARE(board.timer2()->interval(), 5000);

    // The stock pictures lie outside the client area, never seen.
    const QRect client = board.centralWidget()->rect();
    for (const char* hidden : {"yesturn", "noturn", "yescoin", "nocoin"}) {
        QVERIFY2(!board.findChild<QWidget*>(hidden)->geometry().intersects(client), hidden);
    }
    // Only the lower part of the die is inside.
    const QRect die = board.die()->geometry();
    QCOMPARE(die.intersected(client).height(), Pixels(1455));
}

void BoardWindowTest::turnStartTimerIsInjectable() {
    BoardWindow board(BoardTimings{20, 7});
    QCOMPARE(board.timer1()->interval(), 7);
    QSignalSpy ticks(board.timer2(), &QTimer::timeout);
    QVERIFY(ticks.wait(2000));
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 1);
}

void BoardWindowTest::blinking_data() {
    QTest::addColumn<int>("die");
    QTest::addColumn<int>("ship");
    QTest::addColumn<int>("pirate");
    QTest::addColumn<SpaceList>("offered");

    QTest::newRow("1 on Saseno") << 1 << 12 << 10 << SpaceList{11, 12};
    QTest::newRow("3 on Orcades") << 3 << 2 << 10 << SpaceList{2, 4, 5, 6, 7, 10, 11};
    QTest::newRow("skull, pirate on 16")
        << 4 << 12 << 16 << SpaceList{5, 10, 11, 13, 14, 15, 16, 17};
}

void BoardWindowTest::blinking() {
    QFETCH(int, die);
    QFETCH(int, ship);
    QFETCH(int, pirate);
    QFETCH(SpaceList, offered);

    BoardWindow board;
    match::Match m = Offering(die, ship, pirate);

    auto expectAll = [&](QColor on, bool offeredEnabled) {
        for (int space = 1; space <= match::kSpaceCount; ++space) {
            const bool isOffered = offered.contains(space);
            const QColor want = isOffered ? on : QColor(Qt::black);
            const QByteArray where = QByteArray::number(space);
            QVERIFY2(FrameColour(board, space, 'a') == want, where);
            if (IsIsland(space)) {
                QVERIFY2(FrameColour(board, space, 'b') == want, where);
            }
            QVERIFY2(board.spaceArea(space)->isEnabled() == (isOffered && offeredEnabled), where);
        }
    };

    // The targets show at once, then blink.
    board.render(m, true);
    expectAll(kYellow, true);
    board.renderOffer(m, false);
    expectAll(kRed, true);
    board.renderOffer(m, true);
    expectAll(kYellow, true);
    board.renderOffer(m, false);
    // The move closes while the targets show red: all black again, nothing clickable.
    m.ClickSpace(static_cast<match::SpaceId>(offered.first()));
    board.render(m, false);
    expectAll(Qt::black, false);
}

void BoardWindowTest::clicksReachTheSpaces_data() {
    QTest::addColumn<int>("die");   // player 1's roll; 0: none, nothing offered
    QTest::addColumn<int>("ship");  // player 1's space
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<int>("reached");  // 0: no space reacts

    QTest::newRow("ship standing on Saseno") << 1 << 12 << QPoint(9840, 4200) << 12;
    QTest::newRow("chest on Saseno") << 1 << 12 << QPoint(10700, 4300) << 12;
    QTest::newRow("pirate over space 10") << 1 << 5 << QPoint(5600, 3700) << 10;
    QTest::newRow("coin marker on Malvinas") << 1 << 4 << QPoint(4920, 1680) << 1;
    QTest::newRow("island name on Malvinas") << 1 << 4 << QPoint(3600, 1650) << 1;
    QTest::newRow("open water space") << 2 << 12 << QPoint(7260, 3120) << 7;
    QTest::newRow("space not offered") << 1 << 12 << QPoint(7260, 3120) << 0;
    QTest::newRow("ship over a space not offered") << 0 << 12 << QPoint(9840, 4200) << 0;
}

void BoardWindowTest::clicksReachTheSpaces() {
    QFETCH(int, die);
    QFETCH(int, ship);
    QFETCH(QPoint, twips);
    QFETCH(int, reached);

    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    board.render(die == 0 ? match::Match{} : Offering(die, ship), true);
    QSignalSpy clicks(&board, &BoardWindow::spaceClicked);
    ClickAt(board, QPoint(Pixels(twips.x()), Pixels(twips.y())));
    if (reached == 0) {
        QCOMPARE(clicks.count(), 0);
    } else {
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks[0][0].toInt(), reached);
    }
}

void BoardWindowTest::tooltipsOverTheSpaces_data() {
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("two ships on Saseno: the one on top") << QPoint(9900, 4300) << "Player 2";
    QTest::newRow("player 1's ship") << QPoint(9700, 3900) << "Player 1";
    QTest::newRow("pirate") << QPoint(5600, 3500) << "Pirate";
    QTest::newRow("coin marker") << QPoint(4920, 1680) << "Malvinas";
    QTest::newRow("open sea") << QPoint(2000, 1000) << "";
}

void BoardWindowTest::tooltipsOverTheSpaces() {
    QFETCH(QPoint, twips);
    QFETCH(QString, tooltip);

    // Tokens and markers let the mouse through to the spaces, yet their tooltips still show.
    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QWidget* surface = board.centralWidget();
    const QPoint at(Pixels(twips.x()), Pixels(twips.y()));
    QWidget* under = surface->childAt(at);
    QWidget* target = under ? under : surface;
    QHelpEvent help(QEvent::ToolTip, target->mapFrom(surface, at), surface->mapToGlobal(at));
    QApplication::sendEvent(target, &help);
    QTRY_COMPARE(QToolTip::text(), tooltip);
    QToolTip::hideText();
}

void BoardWindowTest::placeToken_data() {
    QTest::addColumn<SpaceList>("spaces");  // player 1, player 2, pirate
    QTest::addColumn<QList<QPoint>>("twips");

    const QPoint start1(9600, 3840), start2(9840, 4080), startPirate(5400, 3360);
    QTest::newRow("starting spaces")
        << SpaceList{12, 12, 10} << QList<QPoint>{start1, start2, startPirate};
    QTest::newRow("both ships on water, pirate on the middle row")
        << SpaceList{5, 5, 9} << QList<QPoint>{{5040, 2520}, {5160, 2640}, {3360, 3360}};
    QTest::newRow("both ships on Malvinas")
        << SpaceList{1, 1, 16} << QList<QPoint>{{3840, 1560}, {4080, 1700}, {6600, 4080}};
    QTest::newRow("both ships on Lisianski")
        << SpaceList{19, 19, 3} << QList<QPoint>{{7200, 5640}, {7440, 5780}, {3120, 2880}};
    QTest::newRow("pirate will not stand on Pamodus")
        << SpaceList{13, 17, 8} << QList<QPoint>{{3600, 3720}, {7680, 3840}, startPirate};
    QTest::newRow("off the board: 0")
        << SpaceList{0, 0, 0} << QList<QPoint>{start1, start2, startPirate};
    QTest::newRow("off the board: 20")
        << SpaceList{20, 20, 20} << QList<QPoint>{start1, start2, startPirate};
}

void BoardWindowTest::placeToken() {
    QFETCH(SpaceList, spaces);
    QFETCH(QList<QPoint>, twips);

    BoardWindow board;
    const match::Token tokens[] = {match::Token::Player1, match::Token::Player2,
                                   match::Token::Pirate};
    match::MatchState state;
    state.player1Space = static_cast<match::SpaceId>(spaces[0]);
    state.player2Space = static_cast<match::SpaceId>(spaces[1]);
    state.pirateSpace = static_cast<match::SpaceId>(spaces[2]);
    match::Match m;
    m.SetState(state);
    board.render(m, true);
    for (int i = 0; i < 3; ++i) {
        const QSize size = board.tokenImage(tokens[i])->size();
        QCOMPARE(board.tokenImage(tokens[i])->geometry(),
                 QRect(QPoint(Pixels(twips[i].x()), Pixels(twips[i].y())), size));
    }
}

void BoardWindowTest::coinMarks() {
    using match::CoinState;
    constexpr CoinState I = CoinState::OnIsland, C = CoinState::Carried, S = CoinState::Stored;
    BoardWindow board;
    // Every island in another pair of states, so a mark wired to the wrong coin shows.
    match::MatchState state;
    state.coinStates = {I, C, S, I, C, S, S, C, I, S};
    match::Match m;
    m.SetState(state);

    const QStringList islands{"Orcades", "Malvinas", "Pamodus", "Botella", "Lisianski"};
    auto bright = [&](const QString& name) {
        return board.findChild<ImageElement*>(name)->picture() ==
               board.findChild<ImageElement*>("yescoin")->picture();
    };
    auto faded = [&](const QString& name) {
        return board.findChild<ImageElement*>(name)->picture() ==
               board.findChild<ImageElement*>("nocoin")->picture();
    };
    for (int local : {1, 2}) {
        m.SetLocalPlayer(local);
        board.render(m, true);
        const int other = local == 1 ? 2 : 1;
        for (int i = 0; i < 5; ++i) {
            const QString letter = islands[i].left(1);
            const CoinState own = state.coinStates[match::CoinSlot(local, i)];
            const CoinState theirs = state.coinStates[match::CoinSlot(other, i)];
            const QByteArray where = QByteArray::number(local) + " " + islands[i].toLatin1();
            QVERIFY2(bright("p1" + letter) == (state.coinStates[match::CoinSlot(1, i)] == I),
                     where);
            QVERIFY2(bright("p2" + letter) == (state.coinStates[match::CoinSlot(2, i)] == I),
                     where);
            QVERIFY2(bright("p" + islands[i]) == (own == C), where);
            QVERIFY2(bright("b" + islands[i]) == (own == S), where);
            QVERIFY2(bright("eb" + letter) == (theirs == S), where);
            QVERIFY2(faded("eb" + letter) == (theirs != S), where);
        }
    }
}

void BoardWindowTest::dieAndStatus() {
    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QSignalSpy rolls(&board, &BoardWindow::dieClicked);
    const QPoint die = board.die()->geometry().center() + QPoint(0, 20);

    ClickAt(board, die);
    QCOMPARE(rolls.count(), 0);

    match::Match m;
    m.StartTurn();
    board.render(m, true);
    QVERIFY(board.dieEnabled());
    QVERIFY(board.dieShowsYourTurn());
    QCOMPARE(board.die()->picture(), board.findChild<ImageElement*>("yesturn")->picture());
    ClickAt(board, die);
    QCOMPARE(rolls.count(), 1);

    // Greyed and deaf from the click on, through the pause.
    m.BeginRoll(2);
    board.render(m, true);
    QVERIFY(!board.dieEnabled());
    QCOMPARE(board.die()->picture(), board.findChild<ImageElement*>("noturn")->picture());
    ClickAt(board, die);
    QCOMPARE(rolls.count(), 1);

    m.SetLocalPlayer(2);
    board.render(m, true);
    QCOMPARE(board.findChild<QLabel*>("player")->text(), QStringLiteral("2"));

    // A status line from the peer shows as plain text.
    const QString markup = QStringLiteral("<b>It's player 2's turn.</b>");
    match::Snapshot snapshot;
    snapshot.status = markup.toStdString();
    snapshot.coinStates = m.State().coinStates;
    m.ApplyState(snapshot);
    board.render(m, true);
    QCOMPARE(board.status(), markup);
    QCOMPARE(board.findChild<QLabel*>("info")->textFormat(), Qt::PlainText);
}

void BoardWindowTest::chat() {
    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowActive(&board));
    QLineEdit* input = board.chatInput();
    QPlainTextEdit* transcript = board.transcript();

    QTest::keyClicks(input, QString(151, QLatin1Char('a')));
    QCOMPARE(input->text().size(), 150);
    QSignalSpy entered(&board, &BoardWindow::chatEntered);
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(entered.count(), 1);

    QTest::keyClick(input, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), transcript);
    QTest::keyClicks(transcript, QStringLiteral("typed"));
    QVERIFY(transcript->toPlainText().isEmpty());
    QTest::keyClick(transcript, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), input);

    board.appendChatLine(QStringLiteral("<i>Ahoy</i>"));
    QCOMPARE(transcript->toPlainText(), QStringLiteral("<i>Ahoy</i>\n"));
    for (int i = 0; i < 40; ++i) {
        board.appendChatLine(QStringLiteral("line %1").arg(i));
    }
    QVERIFY(transcript->toPlainText().endsWith(QStringLiteral("line 39\n")));
    QCOMPARE(transcript->textCursor().position(), transcript->document()->characterCount() - 1);
    // The newest line is in view, though the box holds only a few.
    QVERIFY(transcript->verticalScrollBar()->maximum() > 0);
    const QTextBlock newest =
        transcript->document()->findBlockByNumber(transcript->document()->blockCount() - 2);
    QCOMPARE(newest.text(), QStringLiteral("line 39"));
    QVERIFY(transcript->viewport()->rect().contains(transcript->cursorRect(QTextCursor(newest))));
}

void BoardWindowTest::menuItems() {
    BoardWindow board;
    auto* file = board.findChild<QMenu*>("mnuFile");
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QCOMPARE(board.menuBar()->actions(), QList<QAction*>{file->menuAction()});

    QStringList items;
    for (QAction* action : file->actions()) {
        items << action->objectName() + QLatin1Char('=') +
                     (action->isSeparator() ? QStringLiteral("-") : action->text());
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
        QVERIFY(action->isEnabled());
    }
    QCOMPARE(items, QStringList({"mnuabout=&About", "mnuhowto=How To Play", "mnuDonate=&Donate!!!",
                                 "mnunone=-", "mnuExit=E&xit"}));
}

void BoardWindowTest::menuBoxes_data() {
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
    QTest::newRow("Exit, No") << "mnuExit" << int(QMessageBox::No) << "Leaving so soon?"
                              << ui::BoxIcon::None << true << false;
    QTest::newRow("Exit, Yes") << "mnuExit" << int(QMessageBox::Yes) << "Leaving so soon?"
                               << ui::BoxIcon::None << true << true;
}

void BoardWindowTest::menuBoxes() {
    QFETCH(QString, item);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(ui::BoxIcon, icon);
    QFETCH(bool, yesNo);
    QFETCH(bool, exits);

    BoxRecorder boxes;
    boxes.answer = static_cast<QMessageBox::StandardButton>(answer);
    BoardWindow board({}, boxes.fn());
    QSignalSpy exit(&board, &BoardWindow::exitRequested);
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
        start.findChild<QPushButton*>("Command5")->click();
        QCOMPARE(fromStart.shown.value(0), box);
    } else if (item == QLatin1String("mnuabout")) {
        QCOMPARE(box.text, QStringLiteral("Written by Thistlewick.\n\nIf you find bugs please "
                                          "e-mail a description of what went wrong to "
                                          "bugs@kestrabay.example.org"));
    } else if (item == QLatin1String("mnuDonate")) {
        QVERIFY(box.text.size() > 400 && box.text.size() < 600);
        QVERIFY(box.text.contains(QStringLiteral("medical research")));
        QVERIFY(box.text.contains(QStringLiteral("charitynavigator.org")));
        QVERIFY(box.text.contains(QStringLiteral("Thank you")));
    } else {
        QCOMPARE(box.text,
                 QStringLiteral("Thanks for playing Kestrabay!  Are you sure you want to quit?"));
    }
}

void BoardWindowTest::exitThroughARealBox() {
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

void BoardWindowTest::exitQuestionOutlivesTheBoard() {
    // The board is closed at a game over, which can come from the peer while the question is
    // open; the answer must then not reach the dead window.
    QPointer<BoardWindow> board;
    int exits = 0;
    board = new BoardWindow({}, [&](QWidget*, const BoxContent&) {
        delete board.data();
        return QMessageBox::Yes;
    });
    QObject::connect(board, &BoardWindow::exitRequested, [&] { ++exits; });
    board->findChild<QAction*>("mnuExit")->trigger();
    QVERIFY(board.isNull());
    QCOMPARE(exits, 0);
}

QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
