#include <QApplication>
#include <QIcon>

#include "ui/session.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrabay"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.svg")));
    // The windows come and go during a match; only an Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    kestrabay::ui::Session session;
    // Exit means at once: a roll in its pause or a box still open must not carry on.
    QObject::connect(&session, &kestrabay::ui::Session::exitRequested, &app, [&session] {
        session.stop();
        QCoreApplication::exit(0);
    });
    session.start();
    return QApplication::exec();
}
