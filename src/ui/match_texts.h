// The words for what the match reports as kinds: the status line and the refusal boxes.
#pragma once

#include <QString>

#include "match/match.h"
#include "ui/message_box.h"

namespace kestrabay::ui {

// The status line. The state message carries it in these exact words, so the peer shows what
// this copy shows.
QString StatusText(const match::Status& status);

// The box that refuses a ship's move onto `refused.space`.
BoxContent RefusalBox(const match::RefusedMove& refused);

}  // namespace kestrabay::ui
