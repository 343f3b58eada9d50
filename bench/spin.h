// Runs the event loop until `done` holds or `limitMs` have passed; false on the time limit.
// Each round hands the loop at most `roundMs` (a negative value: all events then pending).
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

template <typename Done>
bool Spin(Done done, int limitMs, int roundMs = -1) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) {
            return false;
        }
        if (roundMs < 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        } else {
            QCoreApplication::processEvents(QEventLoop::AllEvents, roundMs);
        }
    }
    return true;
}
