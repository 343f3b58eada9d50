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
    if (ok && port >= 1 && port <= 65535) {
        r.port = QString::number(port);
    }
    for (const QString& a : settings.value(kRecentKey).toStringList()) {
        if (!a.isEmpty() && !r.recent.contains(a) && r.recent.size() < kRecentCount) {
            r.recent << a;
        }
    }
    r.soundOn = settings.value(kSoundKey, true).toBool();
    return r;
}

void RememberConnect(QSettings& settings, const QString& address, const QString& port) {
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

constexpr std::pair<ai::Level, const char*> kLevelNames[] = {
    {ai::Level::Easy, "easy"}, {ai::Level::Normal, "normal"}, {ai::Level::Hard, "hard"}};

}  // namespace

ai::Level ReadComputerLevel(const QSettings& settings) {
    const QString name = settings.value(kComputerLevelKey).toString();
    for (const auto& [level, text] : kLevelNames) {
        if (name == QLatin1String(text)) {
            return level;
        }
    }
    return ai::Level::Normal;
}

void RememberComputerLevel(QSettings& settings, ai::Level level) {
    for (const auto& [known, text] : kLevelNames) {
        if (known == level) {
            settings.setValue(kComputerLevelKey, QString::fromLatin1(text));
        }
    }
    settings.sync();
}

}  // namespace kestrabay::ui
