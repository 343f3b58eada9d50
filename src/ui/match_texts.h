// The words for what the match reports as kinds: the status line and the refusal boxes.
#pragma once

#include <QString>

#include "match/match.h"
#include "ui/message_box.h"

namespace kestrabay::ui {

// The status line in this copy's language. A line that came from the peer in the English
// words is shown in this copy's language too; any other line from the peer is shown as it came.
QString StatusText(const match::Status& status);

// The status line as the state message carries it: always the English words, which every copy
// shows or recognises, whatever language either copy speaks.
QString WireStatusText(const match::Status& status);

// The box that refuses a ship's move onto `refused.space`.
BoxContent RefusalBox(const match::RefusedMove& refused);

}  // namespace kestrabay::ui
