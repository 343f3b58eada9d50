// The one transcript line that says what the other copy sent that the rules cannot produce, in
// this copy's language.
#pragma once

#include <QString>

#include "match/peer_check.h"

namespace kestrabay::ui {

QString CalloutText(const match::PeerFault& fault);

}  // namespace kestrabay::ui
