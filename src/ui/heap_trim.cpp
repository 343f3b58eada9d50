#include "ui/heap_trim.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kestrabay::ui {

void TrimHeapWhenQuiet() {
#if defined(__GLIBC__)
    // Owned by the application object, made again should that be another one.
    static QPointer<QTimer> quiet;
    if (!quiet) {
        quiet = new QTimer(QCoreApplication::instance());
        quiet->setSingleShot(true);
        quiet->setInterval(2000);
        QObject::connect(quiet, &QTimer::timeout, [] { malloc_trim(0); });
    }
    quiet->start();
#endif
}

}  // namespace kestrabay::ui
