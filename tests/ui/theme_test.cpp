// The board under the desktop's theme: the band below the chart is white with black ink under a
// light theme, as laid out, and takes a dark theme's colours; the chart does not change.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>

#include "ui/board_window.h"
#include "ui/elements.h"
#include "window_test_support.h"

using namespace kestrabay;
using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;

namespace {

QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The share of the band's pixels (below the chart, left of the chat) that have `colour`.
double BandShare(const QImage& surface, QColor colour) {
    int same = 0;
    int all = 0;
    for (int y = Pixels(7545) + 1; y < surface.height(); ++y) {
        for (int x = 0; x < Pixels(6960); ++x) {
            ++all;
            same += surface.pixelColor(x, y) == colour;
        }
    }
    return double(same) / all;
}

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void lowerBandFollowsADarkTheme();
};

void ThemeTest::lowerBandFollowsADarkTheme() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const QPalette light = QApplication::palette();
    QVERIFY(light.color(QPalette::Window).lightness() >= 128);
    BoardWindow board;
    QWidget* surface = board.centralWidget();
    const auto ink = [&](const char* name) {
        if (auto* label = board.findChild<QLabel*>(name)) {
            return label->palette().color(QPalette::WindowText);
        }
        if (auto* line = board.findChild<LineElement*>(name)) {
            return line->colour();
        }
        return board.findChild<ShapeElement*>(name)->colour();
    };
    const char* bandInk[] = {"Label1", "Label9", "Label10", "Line21", "Shape1", "Shape11"};

    const QImage before = surface->grab().toImage();
    QVERIFY(BandShare(before, Qt::white) > 0.4);
    for (const char* name : bandInk) {
        QCOMPARE(ink(name), QColor(Qt::black));
    }

    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();
    const QImage dark = surface->grab().toImage();
    QVERIFY(BandShare(dark, DarkPalette().color(QPalette::Window)) > 0.4);
    QCOMPARE(BandShare(dark, Qt::white), 0.0);
    for (const char* name : bandInk) {
        QCOMPARE(ink(name), DarkPalette().color(QPalette::WindowText));
    }
    // What the layout fixes on the chart stays: the chart itself, the white island names, the
    // black outlines of the spaces.
    QCOMPARE(dark.copy(0, 0, dark.width(), Pixels(7545)),
             before.copy(0, 0, before.width(), Pixels(7545)));
    QCOMPARE(ink("Label7"), QColor(Qt::white));
    QCOMPARE(ink("Pos3"), QColor(Qt::black));

    // And back.
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    QCOMPARE(surface->grab().toImage(), before);
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
