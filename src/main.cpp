#include <QApplication>
#include <QTime>

#include <cstdio>

#include "app/command_line.h"
#include "record/refusal.h"
#include "seat/headless.h"
#include "ui/elements.h"
#include "ui/message_box.h"
#include "ui/replay_window.h"
#include "ui/session.h"
#include "ui/translations.h"

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// A desktop someone looks at. Offscreen and the like have none, and a box there would wait for
// an answer that never comes.
bool DesktopAtHand() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(QLatin1String("offscreen")) ||
        platform.startsWith(QLatin1String("minimal"))) {
        return false;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void SetUpDesktopApplication() {
    QApplication::setApplicationName(QStringLiteral("Kestrabay"));
    // Ties the windows to the installed menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("kestrabay"));
    kestrabay::ui::ProgramIcon();  // and every window's
}

// The computer without windows: it hosts or joins, plays until the connection ends and logs
// every move. Neither announced on the LAN nor mapped on the router.
int RunHeadless(const kestrabay::app::CommandLine& line) {
    using kestrabay::seat::Headless;
    kestrabay::seat::ComputerOptions options;
    options.level = *line.computer;
    options.rematchAfterMs = Headless::kRematchAfterMs;
    if (line.paceMs) {
        options.paceMs = *line.paceMs;
    }
    // Its matches are kept apart from those played at the windows.
    QCoreApplication::setApplicationName(QStringLiteral("Kestrabay"));
    Headless player(options,
                    kestrabay::record::Archive::DataFolder(QStringLiteral("headless-matches")));
    QObject::connect(&player, &Headless::logged, [](const QString& text) {
        Print(stdout,
              QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + text + u'\n');
        std::fflush(stdout);
    });
    QObject::connect(&player, &Headless::finished,
                     [](bool connectedOnce) { QCoreApplication::exit(connectedOnce ? 0 : 1); });
    // A match cut by a crash of this player is taken up where it stood, on the same port or
    // with the same host.
    const bool hosts = line.mode == kestrabay::app::StartMode::Listen;
    player.setKeptFile(kestrabay::record::Archive::DataFolder(
        QStringLiteral("headless-kept-%1-%2.txt")
            .arg(hosts ? QStringLiteral("listen") : QStringLiteral("connect"))
            .arg(line.port)));
    if (player.takeUpKept(hosts, line.host, line.port)) {
        return QCoreApplication::exec();
    }
    if (hosts) {
        QString error;
        if (!player.listen(line.port, &error)) {
            Print(stderr, QStringLiteral("kestrabay: %1\n").arg(error));
            return 1;
        }
    } else {
        player.connectTo(line.host, line.port);
    }
    return QCoreApplication::exec();
}

// A recorded match: a file that cannot be replayed is refused in one line. With a desktop at
// hand the match opens on the board; without, its summary is printed.
int RunReplay(int& argc, char** argv, const QString& path) {
    if (!DesktopAtHand()) {
        QCoreApplication core(argc, argv);
        kestrabay::ui::InstallTranslations();
        const kestrabay::record::OpenedReplay opened = kestrabay::record::OpenReplay(path);
        if (!opened.replay) {
            Print(stderr, QStringLiteral("kestrabay: %1\n").arg(opened.refusal));
            return 2;
        }
        Print(stdout, kestrabay::record::ReplaySummary(path, *opened.replay) + u'\n');
        return 0;
    }
    QApplication app(argc, argv);
    kestrabay::ui::InstallTranslations();
    SetUpDesktopApplication();
    kestrabay::record::OpenedReplay opened = kestrabay::record::OpenReplay(path);
    if (!opened.replay) {
        Print(stderr, QStringLiteral("kestrabay: %1\n").arg(opened.refusal));
        // A file opened from the desktop has no terminal to tell.
        kestrabay::ui::ExecBox(nullptr, kestrabay::ui::ReplayRefusalBox(opened.refusal));
        return 2;
    }
    auto* window = new kestrabay::ui::ReplayWindow(std::move(*opened.replay), path,
                                                   kestrabay::ui::DesktopReplayOptions());
    window->show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    using kestrabay::app::StartMode;

    // The whole line is checked before any window system is asked for: a mistake, --help,
    // --version and the computer player need no display.
    const kestrabay::app::CommandLine line =
        kestrabay::app::ParseCommandLine(Arguments(argc, argv));
    // Asked for, they are answered whatever else the line holds.
    if (line.mode == StartMode::Help || line.mode == StartMode::Version) {
        QCoreApplication core(argc, argv);
        Print(stdout, line.mode == StartMode::Help ? kestrabay::app::CommandLineHelp()
                                                   : kestrabay::app::VersionText() + u'\n');
        return 0;
    }
    if (!line.errors.isEmpty()) {
        for (const QString& error : line.errors) {
            Print(stderr, QStringLiteral("kestrabay: %1\n").arg(error));
        }
        Print(stderr, QStringLiteral("Try 'kestrabay --help'.\n"));
        // A link clicked on the desktop has no terminal to tell.
        if (line.link && DesktopAtHand()) {
            QApplication app(argc, argv);
            kestrabay::ui::InstallTranslations();
            kestrabay::ui::ExecBox(nullptr, kestrabay::ui::LinkErrorBox(line.errors));
        }
        return 2;
    }
    if (line.mode == StartMode::Replay) {
        return RunReplay(argc, argv, line.replayFile);
    }
    if (line.computer) {
        QCoreApplication core(argc, argv);
        kestrabay::ui::InstallTranslations();
        return RunHeadless(line);
    }

    QApplication app(argc, argv);
    kestrabay::ui::InstallTranslations();
    SetUpDesktopApplication();
    // The windows come and go during a match; only an Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    kestrabay::ui::Session session(kestrabay::ui::DesktopSessionOptions());
    // Exit means at once: a roll in its pause or a box still open must not carry on.
    QObject::connect(&session, &kestrabay::ui::Session::exitRequested, &app, [&session] {
        session.stop();
        QCoreApplication::exit(0);
    });
    session.start();
    if (line.mode == StartMode::Connect) {
        session.connectTo(line.host, line.port);
    } else if (line.mode == StartMode::Listen) {
        session.listenOn(line.port);
    }
    return QApplication::exec();
}
