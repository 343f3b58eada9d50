// The last field of a state message: the sender's time of day.
#pragma once

#include <string>

namespace kestrabay::link {

// The time of day in this machine's regional format, with seconds and without a time zone; never
// holding an asterisk or a '<'. The receiver never reads it.
std::string TimeOfDay();

}  // namespace kestrabay::link
