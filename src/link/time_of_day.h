// The last field of a state message: the sender's time of day.
#pragma once

#include <QString>

#include <string>

namespace kestrabay::link {

// The time of day in this machine's regional format, with seconds and without a time zone; never
// holding an asterisk or a '<'. The receiver never reads it.
std::string TimeOfDay();

// A time format without its time zone: every run of 't' goes, with the blanks around it and the
// one bracket some regions put on either side.
QString WithoutTimeZone(const QString& format);

}  // namespace kestrabay::link
