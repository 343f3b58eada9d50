/*
 * Tests how the board window shows a match: which spaces are offered and blink, where the tokens
 * stand, which coin, die and turn pictures appear, and which clicks and tooltips reach the spaces.
 * Most cases build a match::Match, call BoardWindow::render, or renderOffer to switch only the
 * blink phase, and then inspect child widgets found by object name. Expected positions are written
 * in twips and converted with Pixels before they are compared. A BoardController is made only
 * where its timers are checked, and TurnMarks is painted on its own to check tiled repaints.
 */
#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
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
#include "ui/board_controller.h"
#include "ui/board_window.h"
#include "ui/connection_window.h"
#include "ui/elements.h"
#include "ui/turn_marks.h"
#include "window_test_support.h"

using namespace kestrabay;
using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;

using SpaceList = QList<int>;

// outlinesBeneathTheMarks runs over the same rows as blinking.
class BoardWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startingState();
    void turnStartTimerIsInjectable();
    void blinking_data();
    void blinking();
    void outlinesBeneathTheMarks_data() { blinking_data(); }
    void outlinesBeneathTheMarks();
    void clicksReachTheSpaces_data();
    void clicksReachTheSpaces();
    void tooltipsOverTheSpaces_data();
    void tooltipsOverTheSpaces();
    void placeToken_data();
    void placeToken();
    void moveRepaintsOnlyWhatChanges();
    void marksDrawnPieceByPieceAsAWhole();
    void coinMarks();
    void dieAndStatus();
    void turnSign_data();
    void turnSign();
};

namespace {

// Frame colours of offered spaces: yellow in the true blink phase, red in the false one.
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// A water space is a single oval named PosN, so both strokes return its colour. An island has no
// such oval and is outlined by a cross of two lines, PosNa and PosNb. For example, space 11 gives
// "Pos11", and space 12 gives "Pos12a" or "Pos12b".
QColor FrameColour(const BoardWindow& board, int space, char stroke) {
    const QString name = QStringLiteral("Pos%1").arg(space);
    if (auto* oval = board.findChild<ShapeElement*>(name)) {
        return oval->colour();
    }
    return board.findChild<LineElement*>(name + QLatin1Char(stroke))->colour();
}

// These are the island spaces, the only ones whose second cross stroke is checked separately.
bool IsIsland(int space) {
    return space == 1 || space == 2 || space == 8 || space == 12 || space == 18 || space == 19;
}

// A match whose roller, player 1 on `ship`, has rolled `raw` and is offered its targets.
match::Match Offering(int raw, int ship, int pirate = match::kPirateStart) {
    // The turn is started, rolled with raw and resolved, in that order, so the match ends up
    // offering player 1 its targets. Player 2 keeps its default space.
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
    // The click goes to the QWindow at window coordinates, so Qt's own hit test chooses the
    // topmost child under the point, as it would for a real click. Tokens and markers over the
    // spaces are therefore part of the test.
    const QPoint inWindow = board.centralWidget()->mapTo(&board, inBoard);
    QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, inWindow);
}

}  // namespace

void BoardWindowTest::startingState() {
    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowActive(&board));

    QCOMPARE(QApplication::focusWidget(), board.chatInput());
    QCOMPARE(board.findChild<QLabel*>("player")->text(), QStringLiteral("1"));
    QCOMPARE(board.status(), QStringLiteral("Please wait while the game initializes"));
    QVERIFY(!board.dieEnabled());
    QVERIFY(!board.dieShowsYourTurn());
    // Before any turn, every space is disabled and both of its strokes are black.
    for (int space = 1; space <= match::kSpaceCount; ++space) {
        QVERIFY(!board.spaceArea(space)->isEnabled());
        QCOMPARE(FrameColour(board, space, 'a'), QColor(Qt::black));
        QCOMPARE(FrameColour(board, space, 'b'), QColor(Qt::black));
    }
    // These four widgets show only until the first turn starts.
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

    // Its clocks come with its controller, found on the board by their names.
    BoardController controller(&board, {});
    QCOMPARE(board.findChild<QTimer*>("Timer1"), controller.blinkTimer());
    QCOMPARE(board.findChild<QTimer*>("Timer2"), controller.turnStartTimer());
    QVERIFY(!controller.blinkTimer()->isActive());
    QCOMPARE(controller.blinkTimer()->interval(), 100);
    QVERIFY(controller.turnStartTimer()->isActive());
    QVERIFY(controller.turnStartTimer()->isSingleShot());
    QCOMPARE(controller.turnStartTimer()->interval(), 5000);

    // The stock pictures lie outside the client area, never seen.
    const QRect client = board.centralWidget()->rect();
    // These named pictures only serve as sources for comparisons, such as the die and coin images
    // checked below, so they must lie wholly outside the client rectangle.
    for (const char* hidden : {"yesturn", "noturn", "yescoin", "nocoin"}) {
        QVERIFY2(!board.findChild<QWidget*>(hidden)->geometry().intersects(client), hidden);
    }
    // Only the lower part of the die is inside.
    const QRect die = board.die()->geometry();
    // 1455 twips of the die's height fall within the client area, converted to pixels.
    QCOMPARE(die.intersected(client).height(), Pixels(1455));
}

void BoardWindowTest::turnStartTimerIsInjectable() {
    BoardWindow board;
    // The third member sets the timings; the blink interval reads back as 7. The turn-start timer
    // must fire within the wait, and the extra 60 ms checks that it fires only once.
    BoardController controller(&board, {15, {}, BoardTimings{20, 7}});
    QCOMPARE(controller.blinkTimer()->interval(), 7);
    QSignalSpy ticks(controller.turnStartTimer(), &QTimer::timeout);
    QVERIFY(ticks.wait(2000));
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 1);
}

// Each row gives player 1's raw roll, its ship's space, the pirate's space, and every space the
// match must offer.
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

    // Each offered space must show on, on both strokes for an island; every other space must be
    // black. A space is clickable only if it is offered and offeredEnabled is true.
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

// An offered water space's outline lies under the wide stroke of its turn mark and paints
// nothing: painting it anyway must change no pixel, in either phase. A way the pirate bars keeps
// its outline, and so do the islands' crosses (their ends show past the mark).
void BoardWindowTest::outlinesBeneathTheMarks() {
    // For each phase, the covered ovals must be exactly the offered water spaces that are not
    // barred. Uncovering them and grabbing again must give the same image, pixel for pixel.
    QFETCH(int, die);
    QFETCH(int, ship);
    QFETCH(int, pirate);
    QFETCH(SpaceList, offered);

    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    match::Match m = Offering(die, ship, pirate);
    const auto coveredOnes = [&board] {
        QList<ShapeElement*> covered;
        for (ShapeElement* oval : board.findChildren<ShapeElement*>()) {
            if (oval->covered()) {
                covered << oval;
            }
        }
        return covered;
    };
    for (const bool yellow : {true, false}) {
        board.render(m, yellow);
        const QList<ShapeElement*> covered = coveredOnes();
        int outlines = 0;
        for (const int space : offered) {
            if (IsIsland(space)) {
                continue;
            }
            const bool barred = m.IsBarred(static_cast<match::SpaceId>(space));
            auto* outline = board.findChild<ShapeElement*>(QStringLiteral("Pos%1").arg(space));
            QVERIFY(outline);
            QCOMPARE(covered.contains(outline), !barred);
            outlines += barred ? 0 : 1;
        }
        QCOMPARE(covered.size(), outlines);
        // At least one outline must be covered, or the pixel comparison below would prove nothing.
        QVERIFY(outlines > 0);
        const QImage shown = board.centralWidget()->grab().toImage();
        for (ShapeElement* oval : covered) {
            oval->setCovered(false);
        }
        // An identical grab shows that the covered outlines add no visible pixel.
        QCOMPARE(board.centralWidget()->grab().toImage(), shown);
    }
    m.ClickSpace(static_cast<match::SpaceId>(offered.first()));
    board.render(m, true);
    // Once the move is made nothing is offered, so no oval stays covered.
    QVERIFY(coveredOnes().isEmpty());
}

void BoardWindowTest::clicksReachTheSpaces_data() {
    QTest::addColumn<int>("die");   // player 1's roll; 0: none, nothing offered
    QTest::addColumn<int>("ship");  // player 1's space
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<int>("reached");  // 0: no space reacts

    // Tokens, the chest, coin markers and island names lie over the spaces; each row checks that
    // the click falls through to the space beneath them. A die of 0 leaves the match unstarted, so
    // nothing can be reached.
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
        // The signal's first argument is the space number.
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
    // childAt finds the topmost child under the point, or none over open sea. The help event is
    // then sent to that widget with its local position and the global one, as hovering would.
    QWidget* under = surface->childAt(at);
    QWidget* target = under ? under : surface;
    QHelpEvent help(QEvent::ToolTip, target->mapFrom(surface, at), surface->mapToGlobal(at));
    QApplication::sendEvent(target, &help);
    // The tooltip appears through the event loop, so the comparison polls. An empty expectation
    // means that no tooltip shows.
    QTRY_COMPARE(QToolTip::text(), tooltip);
    // Hiding the tooltip stops one row's tooltip from carrying over into the next row.
    QToolTip::hideText();
}

// Each row gives the spaces of player 1, player 2 and the pirate, and the expected top-left corner
// of each token in twips.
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
    // Sharing a water space, the pirate stands aside, beneath the ship.
    QTest::newRow("pirate shares a space with player 1")
        << SpaceList{5, 17, 5} << QList<QPoint>{{5040, 2520}, {7680, 3840}, {4740, 2880}};
    QTest::newRow("pirate shares a space with player 2")
        << SpaceList{12, 14, 14} << QList<QPoint>{start1, {4680, 3840}, {4260, 4080}};
    // Space 8 is an island, so the pirate is drawn at its starting spot instead.
    QTest::newRow("pirate will not stand on Pamodus")
        << SpaceList{13, 17, 8} << QList<QPoint>{{3600, 3720}, {7680, 3840}, startPirate};
    // Spaces outside the board put every token at its starting spot, the same as the first row.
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
    // Each token keeps its own size; only its position is compared.
    for (int i = 0; i < 3; ++i) {
        const QSize size = board.tokenImage(tokens[i])->size();
        QCOMPARE(board.tokenImage(tokens[i])->geometry(),
                 QRect(QPoint(Pixels(twips[i].x()), Pixels(twips[i].y())), size));
    }
    // Beneath both ships, so that a ship it shares a space with shows whole.
    const QObjectList stack = board.centralWidget()->children();
    QVERIFY(stack.indexOf(board.tokenImage(match::Token::Pirate)) <
            stack.indexOf(board.tokenImage(match::Token::Player1)));
}

// Ending an offer turns outlines black and the click areas off. The areas draw nothing, so only
// the outlines are painted again, not the islands beneath the areas.
void BoardWindowTest::moveRepaintsOnlyWhatChanges() {
    // The filter unions the region of every Paint event on the central widget and returns false,
    // so painting still goes ahead.
    struct PaintRecorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                painted += static_cast<QPaintEvent*>(event)->region();
            }
            return false;
        }
    } recorder;
    BoardWindow board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    match::Match m = Offering(1, 12);  // Saseno and 11
    board.render(m, true);
    // The offer's own repaint is flushed before the recorder is installed, so only the move's
    // repaint is recorded.
    QCoreApplication::processEvents();
    // The wide marks of the offer and the ring of the ship whose turn ends go too.
    const QRegion marks = board.turnMarks()->area();
    board.centralWidget()->installEventFilter(&recorder);
    // From space 12, a roll of 1 offers spaces 11 and 12.
    m.ClickSpace(12);  // stays on Saseno
    board.render(m, true);
    // The repaint is queued, so the check polls until a paint arrives.
    QTRY_VERIFY(!recorder.painted.isEmpty());
    QCoreApplication::processEvents();
    const QRect saseno = board.spaceArea(12)->geometry();
    const QRegion outlines = QRegion(board.findChild<QWidget*>("Pos12a")->geometry()) +
                             board.findChild<QWidget*>("Pos12b")->geometry() +
                             board.findChild<QWidget*>("Pos11")->geometry() + marks;
    // Over the island only its cross and the marks are painted; the status line above changes
    // too.
    QCOMPARE(recorder.painted.intersected(saseno), outlines.intersected(saseno));
}

// The same marks are rendered once whole and once as 8×8 tiles, each tile clipped to its own
// region; the two images must match in both blink phases.
void BoardWindowTest::marksDrawnPieceByPieceAsAWhole() {
    // A repaint strokes a mark only where the repainted area meets its bounds: every mark must
    // lie within them, or a blink beside it would leave it cut off.
    QWidget surface;
    surface.resize(240, 200);
    TurnMarks marks(&surface);
    TurnMarks::Offer sea;
    sea.oval = QRect(20, 20, 40, 24);
    TurnMarks::Offer island;
    island.cross[0] = QLine(120, 30, 140, 50);
    island.cross[1] = QLine(120, 50, 140, 30);
    TurnMarks::Offer barred;
    barred.oval = QRect(160, 140, 50, 20);
    barred.barred = true;
    for (const bool yellow : {true, false}) {
        marks.setOffer({sea, island, barred}, yellow);
        marks.setOwnShip(QRect(60, 100, 20, 16));
        marks.setLastMove(QLine(30, 170, 100, 120));
        marks.setBestMove(QLine(200, 40, 150, 110));
        marks.setFocusFrame(QRect(16, 16, 48, 32));
        marks.setStill(TurnMarks::Still{QRect(180, 90, 20, 16), true});

        QImage whole(surface.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        // An empty QRegion renders the whole widget.
        marks.render(&whole, {}, QRegion(), QWidget::RenderFlags());
        QImage pieces(surface.size(), QImage::Format_ARGB32_Premultiplied);
        pieces.fill(Qt::transparent);
        for (int y = 0; y < surface.height(); y += 8) {
            for (int x = 0; x < surface.width(); x += 8) {
                const QRect tile(x, y, 8, 8);
                // Each tile is drawn at its own offset, clipped to its own square, and so lands in
                // place on the shared image.
                marks.render(&pieces, tile.topLeft(), QRegion(tile), QWidget::RenderFlags());
            }
        }
        QImage blank(surface.size(), QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        // The image must not be blank, or the tile comparison would prove nothing.
        QVERIFY(whole != blank);
        QCOMPARE(pieces, whole);
    }
    // The focus frame is drawn once and then copied; a new palette draws it anew.
    const auto drawn = [&marks, &surface] {
        QImage image(surface.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        marks.render(&image, {}, QRegion(), QWidget::RenderFlags());
        return image;
    };
    const QImage before = drawn();
    QPalette palette = marks.palette();
    palette.setColor(QPalette::Highlight, QColor(0, 200, 0));
    marks.setPalette(palette);
    const QImage after = drawn();
    QVERIFY(after != before);
    // The focus frame covers x 16–63 and y 16–47, outside the compared area from (40, 70) to (239,
    // 199). A highlight change must alter the image, but nothing in that area.
    QCOMPARE(after.copy(QRect(40, 70, 200, 130)), before.copy(QRect(40, 70, 200, 130)));
}

void BoardWindowTest::coinMarks() {
    using match::CoinState;
    constexpr CoinState I = CoinState::OnIsland, C = CoinState::Carried, S = CoinState::Stored;
    BoardWindow board;
    // Every island in another pair of states, so a mark wired to the wrong coin shows.
    match::MatchState state;
    // Ten slots, looked up through CoinSlot by player and island, so each player has its own five.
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
    // Rendering for each local player in turn swaps which slots count as own and which as theirs.
    for (int local : {1, 2}) {
        m.SetLocalPlayer(local);
        board.render(m, true);
        const int other = local == 1 ? 2 : 1;
        for (int i = 0; i < 5; ++i) {
            const QString letter = islands[i].left(1);
            const CoinState own = state.coinStates[match::CoinSlot(local, i)];
            const CoinState theirs = state.coinStates[match::CoinSlot(other, i)];
            const QByteArray where = QByteArray::number(local) + " " + islands[i].toLatin1();
            // p1X and p2X are bright while that player's coin is on the island, whichever player
            // is local. pName is bright when the local player carries the coin, bName when it is
            // stored, and ebX when the other player's coin is stored; otherwise ebX is faded.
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
    // The point used for the clicks lies 20 pixels below the die's centre.
    const QPoint die = board.die()->geometry().center() + QPoint(0, 20);

    // Before any turn, a click on the die is ignored.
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
    // The peer's status is applied at the current position and shown verbatim, because the info
    // label is plain text and does not interpret the markup.
    m.ApplyState(match::PositionOf(m.State()), markup.toStdString());
    board.render(m, true);
    QCOMPARE(board.status(), markup);
    QCOMPARE(board.findChild<QLabel*>("info")->textFormat(), Qt::PlainText);
}

void BoardWindowTest::turnSign_data() {
    QTest::addColumn<bool>("computer");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("step");  // 0 before the first turn, 1 the turn started, 2 rolled
    QTest::addColumn<QString>("sign");
    QTest::newRow("before the first turn") << false << 1 << 0 << QString();
    QTest::newRow("yours to roll") << false << 1 << 1 << QString("Your turn");
    QTest::newRow("yours to move after the roll") << false << 1 << 2 << QString("Your turn");
    QTest::newRow("the other player's") << false << 2 << 1 << QString("Player 1's turn");
    QTest::newRow("the computer's") << true << 2 << 1 << QString("The computer's turn");
}

void BoardWindowTest::turnSign() {
    QFETCH(bool, computer);
    QFETCH(int, local);
    QFETCH(int, step);
    QFETCH(QString, sign);
    BoardWindow board;
    board.setComputerOpponent(computer);
    match::Match m;
    m.SetLocalPlayer(local);
    if (step >= 1) {
        m.StartTurn();
    }
    // The roll is made only where player 1 is local, since player 1 holds the turn in this match.
    if (step >= 2 && local == 1) {
        m.BeginRoll(2);
        m.ResolveRoll();
    }
    board.render(m, true);
    QCOMPARE(board.turnSign(), sign);
    // The sign's label is hidden exactly when the sign is empty.
    QCOMPARE(board.findChild<QLabel*>("turnSign")->isHidden(), sign.isEmpty());
}

QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
