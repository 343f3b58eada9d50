// What the program keeps between runs: the last address and port, the addresses last connected
// to, and the player's choices. Read once at start, written as each changes.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include "ai/policy.h"

namespace kestrabay::ui {

// Keys in the settings file. The computer player's level lives beside these.
inline constexpr char kAddressKey[] = "connection/address";
inline constexpr char kPortKey[] = "connection/port";
inline constexpr char kRecentKey[] = "connection/recent";
inline constexpr char kSoundKey[] = "sound/on";
inline constexpr char kComputerLevelKey[] = "computer/level";

// How many addresses connected to are offered again.
inline constexpr int kRecentCount = 8;

struct Remembered {
    QString address = QStringLiteral("0.0.0.0");
    QString port = QStringLiteral("1981");
    QStringList recent;  // newest first
    bool soundOn = true;
};

// The values in `settings`, with the first start's for whatever is missing or unreadable.
Remembered ReadRemembered(const QSettings& settings);

// A connection was asked for: address and port are kept, the address goes first in `recent`.
void RememberConnect(QSettings& settings, const QString& address, const QString& port);
// Listening keeps the port.
void RememberPort(QSettings& settings, const QString& port);
void RememberSound(QSettings& settings, bool on);
// The level last chosen for the computer; Normal at first or when unreadable.
ai::Level ReadComputerLevel(const QSettings& settings);
void RememberComputerLevel(QSettings& settings, ai::Level level);

}  // namespace kestrabay::ui
