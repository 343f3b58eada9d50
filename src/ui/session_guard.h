// The session's defences against a peer that floods or probes it: closed boards gone before the next message, and boxes counted so that a board is
// never deleted under an open one.
#pragma once

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "ui/board_window.h"
#include "ui/message_box.h"

namespace kestrabay::ui {

// The box function, counting into `depth` while a box is open.
ShowBoxFn CountedBoxes(ShowBoxFn show, std::shared_ptr<int> depth);

// Deletes the boards still alive in the list, and empties it.
void DeleteClosed(std::vector<QPointer<BoardWindow>>& closed);

}  // namespace kestrabay::ui
