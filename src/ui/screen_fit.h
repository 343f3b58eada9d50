// Windows on screens too small for them: the board needs about 770 x 680 logical pixels with
// its menu bar and title bar, more than a 1024 x 600 netbook or a 1366 x 768 laptop at 125 %
// offers. There every window is drawn smaller as a whole, by Qt's own scaling, so that the
// pictures are rendered sharp at the smaller size and clicks are mapped to the right element.
#pragma once

#include <QSize>

namespace kestrabay::ui {

// The largest window the program shows, the board, in logical pixels: its client area, the menu
// bar, and room for the frame and title bar a window manager adds.
QSize LargestWindow();

// The factor, at most 1, by which a window of `needed` size must shrink to fit `available`
// (both in logical pixels); 1 where it fits.
double FitScale(QSize available, QSize needed);

// To be called before the application object exists. Asks the windowing system for the primary
// screen's available area and, where the board would not fit, multiplies QT_SCALE_FACTOR by the
// factor that makes it fit. Where it fits nothing changes. Returns the factor applied.
double FitWindowsToScreen(int argc, char** argv);

}  // namespace kestrabay::ui
