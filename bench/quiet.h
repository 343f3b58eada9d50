// The platform's chatter ("does not support raise()" on offscreen) would bury a benchmark's
// figures: only critical messages and worse reach standard error.
#pragma once

#include <QtGlobal>

#include <cstdio>

inline void QuietPlatformChatter() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtCriticalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
}
