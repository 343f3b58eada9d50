#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/units.h"

namespace kestrabay::ui {
namespace {

// The menu bar, and a title bar and frame as common window managers draw them.
constexpr int kMenuBar = 25;
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;

}  // namespace

QSize LargestWindow() {
    const QSize client = TwipsRect(0, 0, 11415, 9240).size();
    return {client.width() + kFrameWidth, client.height() + kMenuBar + kFrameHeight};
}

double FitScale(QSize available, QSize needed) {
    if (available.isEmpty() || needed.isEmpty()) {
        return 1.0;
    }
    const double scale = std::min(double(available.width()) / needed.width(),
                                  double(available.height()) / needed.height());
    return std::min(1.0, scale);
}

double FitWindowsToScreen(int argc, char** argv) {
    QSize available;
    {
        // A first look at the screens with Qt's own options (-platform ...); the application
        // proper comes after, with the factor in place. Qt takes its options out of the
        // arguments it is given, so it is given a copy.
        std::vector<std::string> copies(argv, argv + argc);
        std::vector<char*> arguments;
        for (std::string& a : copies) {
            arguments.push_back(a.data());
        }
        arguments.push_back(nullptr);
        int count = argc;
        QGuiApplication probe(count, arguments.data());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            available = screen->availableGeometry().size();
        }
    }
    const double scale = FitScale(available, LargestWindow());
    if (scale < 1.0) {
        bool ok = false;
        double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        if (!ok || factor <= 0) {
            factor = 1.0;
        }
        // Rounded down, so that the window fits rather than overhangs by a pixel.
        qputenv("QT_SCALE_FACTOR",
                QByteArray::number(std::floor(factor * scale * 10000) / 10000, 'f', 4));
    }
    return scale;
}

}  // namespace kestrabay::ui
