// Memory the program has freed goes back to the system once the board has been quiet for a
// moment: a match frees much of what drawing a frame or a new window takes, and the allocator
// otherwise keeps it for later.
#pragma once

namespace kestrabay::ui {

// (Re)starts a short wait on the calling (GUI) thread; when it runs out without another call,
// the freed pages of the heap are handed back.
void TrimHeapWhenQuiet();

}  // namespace kestrabay::ui
