// What the program was asked to do on its command line. Parsing is a pure function of the
// argument list, so it can be tested without starting the program, and it needs no application
// object: main checks the line before it asks for a window system. Qt's own options (-platform,
// -style ...) are known to it and left for QApplication to act on.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "ai/policy.h"

namespace kestrabay::app {

// The port a host listens on and a joiner connects to when none is given.
inline constexpr quint16 kDefaultPort = 1981;

enum class StartMode {
    Window,   // the connection window, as a plain start shows it
    Connect,  // join the copy at host:port
    Listen,   // host on port
    Help,     // print the usage and stop
    Version,  // print the version and stop
    Replay,   // replay the recorded match in `replayFile`
};

struct CommandLine {
    StartMode mode = StartMode::Window;
    QString host;  // Connect: a host name or an IPv4/IPv6 address, without brackets
    quint16 port = kDefaultPort;
    std::optional<ai::Level> computer;  // set: a headless computer player takes the seat
    std::optional<int> paceMs;          // the headless player's pause before each action
    bool link = false;  // the line names a kestrabay: link, as the desktop hands a clicked one over
    QString replayFile;  // Replay: the match file
    QStringList errors;  // one line each; empty when the line made sense
};

// `arguments` as QCoreApplication::arguments() gives them, the program name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help.
QString CommandLineHelp();

// "Kestrabay 1.0": the text of --version.
QString VersionText();

}  // namespace kestrabay::app
