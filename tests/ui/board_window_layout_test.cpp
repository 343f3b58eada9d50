// The board window's layout: every element where its layout puts it, with its picture, text,
// tooltip, colour and font after the load.
#include <QLabel>
#include <QTest>

#include "ui/board_window.h"
#include "ui/elements.h"
#include "window_test_support.h"

using namespace kestrabay;
using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;

namespace {

// Colour of the "you" and player-name labels and their pointer lines.
const QColor kYellow(255, 255, 0);

// Only the file name of the picture's resource path, or empty when no picture is set. Rows with an
// empty picture therefore expect the element to show none after the load.
QString PictureFile(const ImageElement* image) {
    const PictureRef& picture = image->picture();
    return picture ? picture->resourcePath().section(QLatin1Char('/'), -1) : QString();
}

}  // namespace

class BoardWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
};

void BoardWindowLayoutTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // Twips are converted with Pixels/PixelRect in the test. Lines give x1, y1, x2, y2 instead of
    // a rectangle.
    QTest::addColumn<QList<int>>("twips");  // Left, Top, Width, Height; a line's two ends
    QTest::addColumn<QString>("caption");   // text, picture shown after the load, shape kind
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QColor>("colour");
    // Rows that pass no size expect 11 px.
    QTest::addColumn<int>("fontPixels");  // 8.25 pt is 11 px, 9.75 pt 13 px

    // Every row goes through here. Images and text rows pass an invalid QColor because their
    // colour is not checked.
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
    // Lines carry no caption or tooltip; colour defaults to black.
    auto line = [&](const char* name, int x1, int y1, int x2, int y2, QColor colour = Qt::black) {
        add(name, "line", {x1, y1, x2, y2}, "", "", colour);
    };
    // For shapes the caption names the kind; any unknown name maps to Oval in `layout`.
    auto shape = [&](const char* name, int l, int t, int w, int h, const char* kind = "oval",
                     QColor colour = Qt::black) {
        add(name, "shape", {l, t, w, h}, kind, "", colour);
    };
    const QColor white(Qt::white);
    const QColor black(Qt::black);

    // Window size and title, whose padding spaces must match exactly.
    add("Form2", "window", {0, 0, 11415, 9240},
        "         Kestrabay                                                                      "
        "                    written by Thistlewick",
        "", QColor());
    // Islands are large images, each marked by a pair of crossing lines over a 360-by-360-twip
    // square, e.g. Pos1a and Pos1b.
    image("L1", 3480, 1560, 2055, 1215);
    line("Pos1a", 4200, 1920, 4560, 2280);
    line("Pos1b", 4200, 2280, 4560, 1920);
    image("L2", 6480, 1320, 2655, 1335);
    line("Pos2a", 7560, 2040, 7920, 1680);
    line("Pos2b", 7560, 1680, 7920, 2040);
    // Sea spaces pair an image with an oval of exactly the same rectangle.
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
    // Connecting lines, listed in the form's order rather than by number.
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
    // Island names, in white.
    label("Label5", 3120, 1500, 735, 255, "Malvinas", white);
    label("Label6", 8280, 1320, 735, 255, "Orcades", white);
    label("Label4", 480, 2760, 735, 255, "Pamodus", white);
    label("Label7", 10560, 3000, 615, 255, "Saseno", white);
    label("Label2", 3720, 6720, 735, 255, "Botella", white);
    label("Label3", 8760, 6000, 735, 255, "Lisianski", white);
    image("Image11", 10200, 3840, 1095, 870, "chest.svg");
    // Tokens carry tooltips; the player tokens are 495 by 735 twips.
    image("player1", 9600, 3840, 495, 735, "pawn_white.svg", "Player 1");
    image("player2", 9840, 4080, 495, 735, "pawn_blue.svg", "Player 2");
    image("pirate", 5400, 3360, 480, 480, "skull.svg", "Pirate");
    // The die starts 120 twips above the client area and shows the no-turn picture after the load.
    image("rollit", 10200, -120, 1335, 1575, "dice_no.svg", "Click to roll dice");
    label("Label8", 240, 120, 615, 255, "Player", kYellow, "This is you");
    label("player", 840, 120, 255, 255, "1", kYellow, "This is you");
    shape("Shape6", 120, 75, 945, 300, "rectangle", white);
    // 13 px is 9.75 pt; it is the only label that is not 11 px.
    label("info", 840, 480, 8895, 495, "Please wait while the game initializes", white, "", 13);
    label("Label12", 8520, 4920, 975, 255, "Player 1", kYellow);
    line("Line23", 8880, 4920, 9600, 4560, kYellow);
    label("Label11", 10080, 5280, 1095, 255, "Player 2", kYellow);
    line("Line22", 10320, 5280, 10200, 4800, kYellow);
    // Two bright coins per island, one for each player, with the island's name as tooltip.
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
    // Enemy's booty coins, shown faded.
    image("ebO", 120, 8160, 375, 375, "coin_faded.svg", "Orcades");
    image("ebM", 600, 7800, 375, 375, "coin_faded.svg", "Malvinas");
    image("ebP", 1080, 8160, 375, 375, "coin_faded.svg", "Pamodus");
    image("ebB", 300, 8700, 375, 375, "coin_faded.svg", "Botella");
    image("ebL", 900, 8700, 375, 375, "coin_faded.svg", "Lisianski");
    line("Line21", 1560, 7560, 1560, 9240);
    label("Label10", 1680, 7800, 975, 375, "Coins stored on Saseno", black);
    // Coins stored on Saseno, faded, each inside a circle 855 twips wide, slightly wider than the
    // 735-twip coin.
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
    // For text boxes the caption column holds the font family; both use 11 px.
    add("Text2", "text", {6960, 7680, 4335, 1125}, "MS Sans Serif", "", QColor());
    add("Text1", "text", {6960, 8880, 4335, 270}, "Arial", "", QColor());
    // A top of 9840 or more lies below the 9240-twip window height, so these stock pictures are
    // laid out but never seen.
    image("yesturn", 1560, 10080, 1335, 1575, "dice_yes.svg");
    image("noturn", 240, 10080, 1335, 1575, "dice_no.svg");
    image("yescoin", 3120, 9840, 2340, 2340, "coin_bright.svg");
    image("nocoin", 5520, 9840, 2340, 2340, "coin_faded.svg");
}

void BoardWindowLayoutTest::layout() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QList<int>, twips);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QColor, colour);
    QFETCH(int, fontPixels);

    // A fresh window for each row, so no row sees state from another.
    BoardWindow board;
    const QRect rect = PixelRect(twips[0], twips[1], twips[2], twips[3]);
    // The window row checks the central widget's fixed size and the title, then stops.
    if (kind == QLatin1String("window")) {
        QCOMPARE(board.objectName(), name);
        CheckFixedWindow(board, *board.centralWidget(), rect.size(), caption);
        return;
    }
    auto* element = board.findChild<QWidget*>(name);
    QVERIFY(element);
    // Every element must be a direct child of the central widget, not nested in another element.
    QCOMPARE(element->parentWidget(), board.centralWidget());
    QCOMPARE(element->toolTip(), tooltip);
    // Lines are checked by their pixel endpoints and colour, and return before the geometry check.
    if (kind == QLatin1String("line")) {
        auto* line = qobject_cast<LineElement*>(element);
        QVERIFY(line);
        QCOMPARE(line->line(),
                 QLine(Pixels(twips[0]), Pixels(twips[1]), Pixels(twips[2]), Pixels(twips[3])));
        QCOMPARE(line->colour(), colour);
        return;
    }
    // All other kinds must sit at exactly the converted rectangle.
    QCOMPARE(element->geometry(), rect);
    if (kind == QLatin1String("image")) {
        auto* image = qobject_cast<ImageElement*>(element);
        QVERIFY(image);
        QCOMPARE(PictureFile(image), caption);
    } else if (kind == QLatin1String("label")) {
        auto* label = qobject_cast<QLabel*>(element);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        // Plain text, so a caption is never read as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        // Every label uses MS Sans Serif; only the size varies.
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pixelSize(), fontPixels);
    } else if (kind == QLatin1String("text")) {
        QCOMPARE(element->font().family(), caption);
        QCOMPARE(element->font().pixelSize(), fontPixels);
    } else if (kind == QLatin1String("shape")) {
        auto* shape = qobject_cast<ShapeElement*>(element);
        QVERIFY(shape);
        // "circle" and "rectangle" map to their kinds; anything else, including the default
        // "oval", expects Oval.
        const ShapeElement::Kind expected =
            caption == QLatin1String("circle")      ? ShapeElement::Kind::Circle
            : caption == QLatin1String("rectangle") ? ShapeElement::Kind::Rectangle
                                                    : ShapeElement::Kind::Oval;
        QCOMPARE(shape->kind(), expected);
        QCOMPARE(shape->colour(), colour);
    }
}

QTEST_MAIN(BoardWindowLayoutTest)
#include "board_window_layout_test.moc"
