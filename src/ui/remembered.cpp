/*
 * Reads and writes the program's remembered values in a QSettings under the keys from the header.
 * ReadRemembered keeps the Remembered defaults for any value that is missing, empty or out of
 * range. Each Remember function writes its values and calls sync at once, so the file is up to
 * date after every change.
 */
#include "ui/remembered.h"

namespace kestrabay::ui {

Remembered ReadRemembered(const QSettings& settings) {
    Remembered r;
    const QString address = settings.value(kAddressKey).toString();
    if (!address.isEmpty()) {
        r.address = address;
    }
    bool ok = false;
    const uint port = settings.value(kPortKey).toString().toUInt(&ok);
    // Only a whole number from 1 to 65535 counts; "0", "70000" or "abc" leave the default port.
    if (ok && port >= 1 && port <= 65535) {
        r.port = QString::number(port);
    }
    for (const QString& a : settings.value(kRecentKey).toStringList()) {
        // Empty and repeated addresses are skipped, and at most kRecentCount are kept, in stored
        // order.
        if (!a.isEmpty() && !r.recent.contains(a) && r.recent.size() < kRecentCount) {
            r.recent << a;
        }
    }
    r.soundOn = settings.value(kSoundKey, true).toBool();
    return r;
}

void RememberConnect(QSettings& settings, const QString& address, const QString& port) {
    // The stored list is read back through ReadRemembered, so it arrives deduplicated and capped.
    // Connecting to a with [b, a] stored gives [a, b].
    QStringList recent = ReadRemembered(settings).recent;
    recent.removeAll(address);
    recent.prepend(address);
    while (recent.size() > kRecentCount) {
        recent.removeLast();
    }
    settings.setValue(kAddressKey, address);
    settings.setValue(kPortKey, port);
    settings.setValue(kRecentKey, recent);
    settings.sync();
}

void RememberPort(QSettings& settings, const QString& port) {
    settings.setValue(kPortKey, port);
    settings.sync();
}

void RememberSound(QSettings& settings, bool on) {
    settings.setValue(kSoundKey, on);
    settings.sync();
}

namespace {


}  // namespace

ai::Level ReadComputerLevel(const QSettings& settings) {
    const QByteArray name = settings.value(kComputerLevelKey).toString().toLatin1();
    // Only the names as they are written here: anything else is the default.
    const std::optional<ai::Level> level =
        ai::LevelNamed(std::string_view(name.constData(), std::size_t(name.size())));
    // A name is accepted only if writing the level it parses to gives back the same text exactly;
    // any other name falls back to Normal.
    return level && ai::LevelName(*level) == std::string_view(name.constData(), name.size())
               ? *level
               : ai::Level::Normal;
}

void RememberComputerLevel(QSettings& settings, ai::Level level) {
    const std::string_view name = ai::LevelName(level);
    settings.setValue(kComputerLevelKey, QString::fromLatin1(name.data(), qsizetype(name.size())));
    settings.sync();
}

}  // namespace kestrabay::ui
