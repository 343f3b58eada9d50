// The one transcript line that says what the other copy sent that the rules cannot produce, in
// this copy's language.
#pragma once

#include <QString>

#include "match/peer_check.h"
#include "table/table.h"

namespace kestrabay::ui {

QString CalloutText(const match::PeerFault& fault);
// A line about a message that can be read two ways: not foul play.
QString NoteText(table::NoteKind note, int player);

}  // namespace kestrabay::ui
