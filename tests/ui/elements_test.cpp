/*
 * Tests the picture, image, line and shape elements by rendering them and probing single pixels of
 * the result. initTestCase writes a scalable picture, red on its left half and empty on its right,
 * to a temporary folder once, and every test that loads from halfRed_ reuses it. The transparency
 * test writes its own files, named after each data row. IsRed tolerates the partly covered pixels
 * of antialiased edges, and Grab turns a widget's rendering into ARGB32 so that pixels read as
 * plain QRgb. Each data-driven test pairs a _data function with one probe point and one expected
 * outcome per row.
 */
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ui/elements.h"

using namespace kestrabay::ui;

// A 20 x 10 picture whose left half is red and right half empty: where the red lands tells how
// the picture was placed.
static const char kHalfRed[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/></svg>)";

// Opaque all over, and a disc whose corners are empty and whose rim is partly covered.
static const char kFullBlue[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="20" height="10" fill="#0000ff"/></svg>)";
// A radius of 9.5 in a 20 x 20 box leaves the corner pixel (0, 0) outside the circle and fully
// covers the centre (10, 10).
static const char kDisc[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">)"
    R"(<circle cx="10" cy="10" r="9.5" fill="#0000ff"/></svg>)";

// QTest runs the private slots in declaration order, with initTestCase first and once only.
class ElementsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureIsSharpAtEveryPixelRatio();
    void programIconIsDrawnOnce();
    void pictureKeepsItsTransparency_data();
    void pictureKeepsItsTransparency();
    void imagePlacesItsPicture_data();
    void imagePlacesItsPicture();
    void imageClicks_data();
    void imageClicks();
    void lineReachesBothEnds_data();
    void lineReachesBothEnds();
    void shapeOutline_data();
    void shapeOutline();

private:
    // Holds every file written for the run; it is removed with the test object.
    QTemporaryDir dir_;
    // Empty until initTestCase has run, so only tests that run after it may load from it.
    QString halfRed_;
};

// Red, or at least half red where an oblique edge only partly covers the pixel.
static bool IsRed(QRgb pixel) {
    // Alpha above 150 rejects the mostly empty fringe of an edge. Red must exceed green by over
    // 100, which rejects white, grey, black and blue: pure red (255, 0, 0, 255) passes, white
    // fails because red equals green, and a pixel only half covered, at alpha 128, fails.
    return qAlpha(pixel) > 150 && qRed(pixel) - qGreen(pixel) > 100;
}

static QImage Grab(QWidget& widget) {
    // Converting to non-premultiplied ARGB32 makes pixel() give the colour as painted, whatever
    // format the grab produced, so IsRed sees straight channel values.
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

void ElementsTest::initTestCase() {
    // If a check fails here, QTest skips every later test, so no test tries to load a file that
    // was never written.
    QVERIFY(dir_.isValid());
    halfRed_ = dir_.filePath(QStringLiteral("half_red.svg"));
    QFile file(halfRed_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile closes when this function returns, which flushes the bytes before any test reads
    // them.
    file.write(kHalfRed);
}

// The icon is drawn once at the sizes a task bar asks for and shared by every window: no
// window draws the scalable picture again, so no icon plugin is loaded for it.
void ElementsTest::programIconIsDrawnOnce() {
    // ProgramIcon must hold exactly these five square sizes, in this order, because QCOMPARE
    // compares the whole list.
    const QIcon icon = ProgramIcon();
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    for (const QSize& size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        // The centre pixel must be fully opaque at every size, which shows that each size holds a
        // drawing and not an empty pixmap.
        QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
    }
    // Equal cache keys show that a second call returns the same icon. They also show that the
    // application's window icon is already this icon, even though this test never sets it.
    QCOMPARE(ProgramIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(QGuiApplication::windowIcon().cacheKey(), icon.cacheKey());

    QWidget window;
    window.setWindowIcon(ProgramIcon());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This check depends on /proc/self/maps, which lists every shared library mapped into the
    // process and exists on Linux. The name searched for is the folder that Qt loads its icon
    // engine plugins from.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("iconengines"));
}

void ElementsTest::pictureIsSharpAtEveryPixelRatio() {
    Picture picture(halfRed_);
    // The natural size comes from the picture's own width and height, 20 x 10.
    QCOMPARE(picture.naturalSize(), QSize(20, 10));

    // At ratio 2 the pixmap holds 40 x 20 device pixels but still lays out as 20 x 10 logical
    // pixels.
    const QPixmap doubled = picture.pixmap(QSize(20, 10), 2.0);
    QCOMPARE(doubled.size(), QSize(40, 20));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    // The edge of the red half falls between device pixels 19 and 20, not smeared over two.
    const QImage image = doubled.toImage().convertToFormat(QImage::Format_ARGB32);
    // The red half covers logical x 0 to 10, which is device x 0 to 20. So device pixel 19 must be
    // red and pixel 20 fully empty; a 20 x 10 rendering scaled up would blur this edge.
    QVERIFY(IsRed(image.pixel(19, 10)));
    QCOMPARE(qAlpha(image.pixel(20, 10)), 0);

    // Another size after the first is drawn from the file again, as sharp.
    const QImage single =
        picture.pixmap(QSize(20, 10), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(single.size(), QSize(20, 10));
    // At ratio 1 the same edge falls between pixels 9 and 10.
    QVERIFY(IsRed(single.pixel(9, 5)));
    QCOMPARE(qAlpha(single.pixel(10, 5)), 0);
    QCOMPARE(picture.naturalSize(), QSize(20, 10));
    // Drawing again at a size already seen renders nothing new.
    picture.pixmap(QSize(20, 10), 2.0);
    picture.pixmap(QSize(20, 10), 1.0);
    // Exactly two renderings are kept, one per ratio at this size, so the repeated calls reused
    // them.
    QCOMPARE(picture.cachedRenderings(), 2);
}

void ElementsTest::pictureKeepsItsTransparency_data() {
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<int>("alpha");  // at the probe, drawn over white
    QTest::addColumn<bool>("opaque");

    // Only a picture that covers every pixel is expected to drop its alpha channel. The disc is
    // opaque in its middle but still needs an alpha channel for its corners.
    QTest::newRow("opaque all over") << QByteArray(kFullBlue) << QPoint(19, 9) << 255 << true;
    QTest::newRow("empty right half") << QByteArray(kHalfRed) << QPoint(15, 5) << 0 << false;
    QTest::newRow("empty corner of a disc") << QByteArray(kDisc) << QPoint(0, 0) << 0 << false;
    QTest::newRow("middle of a disc") << QByteArray(kDisc) << QPoint(10, 10) << 255 << false;
}

void ElementsTest::pictureKeepsItsTransparency() {
    QFETCH(QByteArray, svg);
    QFETCH(QPoint, probe);
    QFETCH(int, alpha);
    QFETCH(bool, opaque);

    // Each row writes its own file, named by its data tag, so the rows never overwrite each
    // other's picture.
    const QString path = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".svg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(svg);
    // Closing the file flushes it before Picture reads it.
    file.close();
    Picture picture(path);
    const QPixmap pixmap = picture.pixmap(picture.naturalSize(), 1.0);
    // An opaque picture is copied where it is drawn; any other is blended over what lies below.
    QCOMPARE(!pixmap.hasAlphaChannel(), opaque);
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(image.pixel(probe)), alpha);

    // Painting over white checks what would appear on screen: an empty pixel must leave the white
    // untouched, and an opaque one must replace it exactly.
    QImage drawn(pixmap.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter(&drawn).drawPixmap(0, 0, pixmap);
    const QRgb at = drawn.pixel(probe);
    QCOMPARE(at, alpha == 0 ? qRgb(255, 255, 255) : image.pixel(probe));
}

void ElementsTest::imagePlacesItsPicture_data() {
    QTest::addColumn<ImageElement::Fit>("fit");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<bool>("red");

    // In a 40 x 40 element.
    QTest::newRow("natural: left half") << ImageElement::Fit::Natural << QPoint(5, 5) << true;
    QTest::newRow("natural: right half") << ImageElement::Fit::Natural << QPoint(15, 5) << false;
    QTest::newRow("natural: below the picture")
        << ImageElement::Fit::Natural << QPoint(5, 20) << false;
    QTest::newRow("stretched: lower left") << ImageElement::Fit::Stretch << QPoint(15, 35) << true;
    QTest::newRow("stretched: right") << ImageElement::Fit::Stretch << QPoint(25, 5) << false;
}

void ElementsTest::imagePlacesItsPicture() {
    QFETCH(ImageElement::Fit, fit);
    QFETCH(QPoint, probe);
    QFETCH(bool, red);

    // This element is given the loaded picture. setPicture must hand that same picture to the
    // second element, as the comparison of the two picture() results requires.
    ImageElement stock(nullptr, QStringLiteral("stock"), QRect(0, 0, 20, 10),
                       ImageElement::Fit::Natural, std::make_shared<Picture>(halfRed_));
    // No picture is passed here; whatever it shows comes from setPicture.
    ImageElement image(nullptr, QStringLiteral("image"), QRect(0, 0, 40, 40), fit);
    image.setPicture(stock);
    QCOMPARE(image.picture(), stock.picture());
    QCOMPARE(IsRed(Grab(image).pixel(probe)), red);
}

void ElementsTest::imageClicks_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    // A click counts only when the element is enabled and both the press and the release fall
    // inside it. (50, 5) lies outside the 20 x 20 element.
    QTest::newRow("enabled") << true << QPoint(5, 5) << 1;
    QTest::newRow("disabled") << false << QPoint(5, 5) << 0;
    QTest::newRow("released outside") << true << QPoint(50, 5) << 0;
}

void ElementsTest::imageClicks() {
    QFETCH(bool, enabled);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    // No picture is given, so clicks are counted even when the element draws nothing.
    ImageElement image(nullptr, QStringLiteral("L7"), QRect(0, 0, 20, 20),
                       ImageElement::Fit::Stretch);
    image.setEnabled(enabled);
    // The spy must exist before the mouse events, or it would miss the signal.
    QSignalSpy clicked(&image, &ImageElement::clicked);
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);
}

void ElementsTest::lineReachesBothEnds_data() {
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QPoint>("between");  // a point on the line

    // The last two rows run from a larger coordinate to a smaller one, so the element must reach
    // both ends whichever end comes first.
    QTest::newRow("level") << QLine(5, 10, 30, 10) << QPoint(17, 10);
    QTest::newRow("upright") << QLine(12, 33, 12, 3) << QPoint(12, 20);
    QTest::newRow("drawn right to left, upwards") << QLine(30, 24, 10, 4) << QPoint(20, 14);
}

void ElementsTest::lineReachesBothEnds() {
    QFETCH(QLine, line);
    QFETCH(QPoint, between);

    QWidget parent;
    parent.resize(40, 40);
    // The line is given in the parent's coordinates, and the grab of the parent is probed at those
    // same points, so both end pixels must be painted and not clipped away.
    LineElement element(&parent, QStringLiteral("Line7"), line, Qt::red);
    QCOMPARE(element.line(), line);
    const QImage image = Grab(parent);
    for (const QPoint p : {line.p1(), line.p2(), between}) {
        QVERIFY2(
            IsRed(image.pixel(p)),
            qPrintable(
                QStringLiteral("(%1, %2): %3").arg(p.x()).arg(p.y()).arg(image.pixel(p), 0, 16)));
    }
}

void ElementsTest::shapeOutline_data() {
    QTest::addColumn<ShapeElement::Kind>("kind");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<bool>("drawn");

    // In a 57 x 49 element, as the coin rings are.
    QTest::newRow("circle: top centre") << ShapeElement::Kind::Circle << QPoint(28, 0) << true;
    QTest::newRow("circle: not the element's left edge")
        << ShapeElement::Kind::Circle << QPoint(0, 24) << false;
    QTest::newRow("circle: left edge of the circle")
        << ShapeElement::Kind::Circle << QPoint(4, 24) << true;
    QTest::newRow("oval: left edge") << ShapeElement::Kind::Oval << QPoint(0, 24) << true;
    QTest::newRow("oval: corner") << ShapeElement::Kind::Oval << QPoint(0, 0) << false;
    QTest::newRow("rectangle: corner") << ShapeElement::Kind::Rectangle << QPoint(0, 0) << true;
    QTest::newRow("rectangle: far corner")
        << ShapeElement::Kind::Rectangle << QPoint(56, 48) << true;
    QTest::newRow("rectangle: not filled")
        << ShapeElement::Kind::Rectangle << QPoint(28, 24) << false;
}

void ElementsTest::shapeOutline() {
    QFETCH(ShapeElement::Kind, kind);
    QFETCH(QPoint, probe);
    QFETCH(bool, drawn);

    ShapeElement shape(nullptr, QStringLiteral("Shape1"), kind, QRect(0, 0, 57, 49), Qt::red);
    QCOMPARE(IsRed(Grab(shape).pixel(probe)), drawn);
}

QTEST_MAIN(ElementsTest)
#include "elements_test.moc"
