// What assistive tools (screen readers) are told about the program's own kinds of element.
#pragma once

namespace kestrabay::ui {

// Registers, once, how the board and its images appear to assistive tools: a clickable image
// (the die, a space) is a button that can be pressed, a picture is a graphic, and the board's
// decoration (lanes, outlines, the signs layer) and the stock pictures that lie outside the
// window are left out.
void InstallAccessibility();

}  // namespace kestrabay::ui
