/*
 * Turns the program's arguments into a CommandLine: a start mode, a host and port, a computer
 * level, a pace, a replay file and a list of error messages. Options holds every option. Configure
 * registers them on a QCommandLineParser, so ParseCommandLine and CommandLineHelp work from the
 * same set. ParseCommandLine handles help and version first, then the replay, connect and listen
 * choices with the positional argument, and checks --computer and --pace last. The helpers
 * validate ports, host names, IPv4 and IPv6 addresses, links and match-file arguments by adding a
 * message to CommandLine::errors, and they leave the host and port as they were when a check
 * fails.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QUrl>

#include <algorithm>

#include "record/match_file.h"

namespace kestrabay::app {
namespace {

// The link scheme, matched without regard to case both when a link is parsed and when a kestrabay:
// argument is kept from being taken as a match file.
constexpr char kScheme[] = "kestrabay";

// The options QGuiApplication, QApplication and the X11 and Wayland platforms read from the
// command line, with a value or without. They are hidden from the help: the manual names them.
QList<QCommandLineOption> QtOptions() {
    // Each name becomes an option that takes a VALUE, so the parser consumes the following
    // argument (as in "-platform xcb") instead of leaving it as a positional argument.
    constexpr const char* kWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowtitle",
                                          "title",
                                          "qwindowicon",
                                          "icon",
                                          "session",
                                          "display",
                                          "name",
                                          "visual",
                                          "style",
                                          "stylesheet",
                                          "qmljsdebugger"};
    // These take no value, so the argument after them stays free for LINK, PORT or FILE.
    constexpr const char* kFlags[] = {"reverse", "nograb",      "dograb",
                                      "sync",    "widgetcount", "testability"};
    QList<QCommandLineOption> options;
    for (const char* name : kWithValue) {
        options << QCommandLineOption(QString::fromLatin1(name), QString(),
                                      QStringLiteral("VALUE"));
    }
    for (const char* name : kFlags) {
        options << QCommandLineOption(QString::fromLatin1(name), QString());
    }
    for (QCommandLineOption& option : options) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    }
    return options;
}

// Built afresh by each caller. The same members feed Configure, and isSet and value are then asked
// against those same objects.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
    QCommandLineOption connect{
        QStringLiteral("connect"),
        QStringLiteral("Join the game hosted at HOST (a name, an IPv4 or IPv6 address, or "
                       "[IPv6]:PORT), port %1 unless given.")
            .arg(kDefaultPort),
        QStringLiteral("HOST[:PORT]")};
    // It has no value name, so it is a plain flag; the port to host on comes from the positional
    // argument.
    QCommandLineOption listen{
        QStringLiteral("listen"),
        QStringLiteral("Host a game on the PORT given as the argument (kestrabay --listen "
                       "2000), %1 unless given.")
            .arg(kDefaultPort)};
    QCommandLineOption pace{
        QStringLiteral("pace"),
        QStringLiteral("With --computer: wait MS milliseconds (0 to 10000) before each roll and "
                       "each move; 700 unless given."),
        QStringLiteral("MS")};
    QCommandLineOption computer{
        QStringLiteral("computer"),
        QStringLiteral("Play as the computer at LEVEL (easy, normal or hard), without windows; "
                       "needs --connect, --listen or a link."),
        QStringLiteral("LEVEL")};
    // Qt's own options, taken here so that the whole line is checked before a window system is
    // asked for; QApplication takes them out again and acts on them.
    QList<QCommandLineOption> qt = QtOptions();
    QCommandLineOption replay{QStringLiteral("replay"),
                              QStringLiteral("Replay the match recorded in FILE."),
                              QStringLiteral("FILE")};
};

void Configure(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("A pirate board game for two players on two computers."));
    // -h and -v stay short options; everything else is spelt out.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({options.help, options.version, options.connect, options.listen,
                       options.computer, options.pace, options.replay});
    // Registering them keeps parse() from failing on Qt's own arguments; their values are never
    // read here.
    parser.addOptions(options.qt);
    parser.addPositionalArgument(
        QStringLiteral("LINK"),
        QStringLiteral("An invitation link kestrabay://HOST:PORT to join; with --listen, the "
                       "PORT to host on instead; or a match file (.kbmatch) to replay."),
        QStringLiteral("[LINK | PORT | FILE]"));
}

bool AllDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The length check comes before toUInt, so a long run of digits cannot overflow: "00080" gives 80,
// while "0", "65536" and "123456" give nullopt.
std::optional<quint16> ParsePort(const QString& text) {
    if (!AllDigits(text) || text.size() > 5) {
        return std::nullopt;
    }
    const uint port = text.toUInt();
    if (port < 1 || port > 65535) {
        return std::nullopt;
    }
    return quint16(port);
}

// Accepts names such as "example.org." (one trailing dot is dropped) of up to 253 bytes, made of 1
// to 63 byte labels of ASCII letters, digits and inner hyphens. An empty ACE form is refused.
bool IsHostName(const QString& name) {
    // International names are checked in the form the resolver will be asked for.
    QByteArray ace = QUrl::toAce(name);
    if (ace.endsWith('.')) {
        ace.chop(1);
    }
    if (ace.isEmpty() || ace.size() > 253) {
        return false;
    }
    for (const QByteArray& label : ace.split('.')) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith('-') || label.endsWith('-')) {
            return false;
        }
        for (char c : label) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '-';
            if (!ok) {
                return false;
            }
        }
    }
    return true;
}

bool IsIpv4(const QString& text) {
    // Strictly four dotted numbers: QHostAddress would also take "127.1".
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4) {
        return false;
    }
    for (const QString& part : parts) {
        if (!AllDigits(part) || part.size() > 3 || part.toUInt() > 255) {
            return false;
        }
    }
    return true;
}

// The colon test comes before setAddress. The protocol test then refuses any address that is not
// IPv6.
bool IsIpv6(const QString& text) {
    QHostAddress address;
    return text.contains(u':') && address.setAddress(text) &&
           address.protocol() == QAbstractSocket::IPv6Protocol;
}

// Text made only of digits and dots can only be a strict IPv4 address. "2000" therefore fails here
// instead of passing as a host name, and empty text also fails, since it splits into one part.
bool IsHost(const QString& text) {
    const bool numeric =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
    if (numeric) {
        return IsIpv4(text);
    }
    return IsIpv6(text) || IsHostName(text);
}

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

// HOST, HOST:PORT, IPV6 or [IPV6]:PORT.
void ParseHostAndPort(const QString& text, CommandLine& line) {
    QString host = text;
    std::optional<QString> port;
    const bool bracketed = text.startsWith(u'[');
    // For example, "[::1]:2000" gives close 4, rest ":2000", host "::1" and port "2000". "[::1]x"
    // and a missing ']' are errors.
    if (bracketed) {
        const qsizetype close = text.indexOf(u']');
        const QString rest = close < 0 ? QString() : text.mid(close + 1);
        if (close < 0 || !(rest.isEmpty() || rest.startsWith(u':'))) {
            line.errors << QStringLiteral("not a host: %1").arg(Quoted(text));
            return;
        }
        host = text.mid(1, close - 1);
        if (!rest.isEmpty()) {
            port = rest.mid(1);
        }
    } else if (text.count(u':') == 1) {
        // Two colons or more make a bare IPv6 address, which takes no port without brackets.
        const qsizetype colon = text.indexOf(u':');
        // "example.org:80" splits into "example.org" and "80". "example.org:" leaves an empty
        // port, which ParsePort refuses.
        host = text.left(colon);
        port = text.mid(colon + 1);
    }
    // Brackets admit only IPv6, so "[example.org]" is refused.
    if (bracketed ? !IsIpv6(host) : !IsHost(host)) {
        line.errors << QStringLiteral("not a host name or address: %1").arg(Quoted(host));
        return;
    }
    // With no port given, line.port keeps its value. The host is stored only once the port, if
    // any, has passed.
    if (port) {
        const std::optional<quint16> number = ParsePort(*port);
        if (!number) {
            line.errors << QStringLiteral("not a port (1 to 65535): %1").arg(Quoted(*port));
            return;
        }
        line.port = *number;
    }
    line.host = host;
}

void ParseLink(const QString& text, CommandLine& line) {
    // Set from the prefix alone, before any check, so a badly formed kestrabay: link still counts
    // as a link.
    line.link = text.startsWith(QLatin1String(kScheme) + u':', Qt::CaseInsensitive);
    const QUrl url(text, QUrl::StrictMode);
    const bool ours =
        url.isValid() && url.scheme().compare(QLatin1String(kScheme), Qt::CaseInsensitive) == 0;
    // A browser may hand the link on with a slash at its end; anything more is not ours.
    if (!ours || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        !(url.path().isEmpty() || url.path() == QStringLiteral("/")) || url.hasQuery() ||
        url.hasFragment()) {
        line.errors << QStringLiteral("not a %1://HOST:PORT link: %2")
                           .arg(QLatin1String(kScheme), Quoted(text));
        return;
    }
    if (!IsHost(url.host())) {
        line.errors << QStringLiteral("not a host name or address: %1").arg(Quoted(url.host()));
        return;
    }
    // QUrl reports an absent port as -1, so 0 here means ":0" was written. A missing port keeps
    // line.port as it was.
    if (url.port() == 0) {
        line.errors << QStringLiteral("not a port (1 to 65535): \"0\"");
        return;
    }
    line.host = url.host();
    if (url.port() > 0) {
        line.port = quint16(url.port());
    }
}

// A file: URL, or a path whose name ends as a match file's does: the file to replay.
std::optional<QString> MatchFileArgument(const QString& text) {
    // A file: URL must name a local file with a non-empty path; otherwise it is not taken as a
    // match file at all.
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(text);
        if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            return url.toLocalFile();
        }
        return std::nullopt;
    }
    // A plain path counts when it ends with the match-file suffix in any case, unless it starts
    // with the link scheme.
    const QLatin1String suffix(record::kFileSuffix.data(), qsizetype(record::kFileSuffix.size()));
    if (!text.startsWith(QLatin1String(kScheme) + u':', Qt::CaseInsensitive) &&
        text.endsWith(suffix, Qt::CaseInsensitive)) {
        return text;
    }
    return std::nullopt;
}

// The name goes to LevelNamed as UTF-8 bytes; an unknown name comes back as nullopt.
std::optional<ai::Level> ParseLevel(const QString& text) {
    const QByteArray name = text.toUtf8();
    return ai::LevelNamed(std::string_view(name.constData(), std::size_t(name.size())));
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    Configure(parser, options);

    CommandLine line;
    // The parser's error is kept, but help and version are still honoured below before the errors
    // are returned.
    if (!parser.parse(arguments)) {
        line.errors << parser.errorText();
    }
    // Help and version win over anything else on the line, a mistake included.
    if (parser.isSet(options.help)) {
        line.mode = StartMode::Help;
        return line;
    }
    if (parser.isSet(options.version)) {
        line.mode = StartMode::Version;
        return line;
    }
    if (!line.errors.isEmpty()) {
        return line;
    }

    const QStringList positional = parser.positionalArguments();
    const bool connect = parser.isSet(options.connect);
    const bool listen = parser.isSet(options.listen);
    // --replay takes the file as its value, so any positional argument or game option alongside it
    // is an error.
    if (parser.isSet(options.replay)) {
        // A replay needs no opponent.
        if (connect || listen || parser.isSet(options.computer) || !positional.isEmpty()) {
            line.errors << QStringLiteral("--replay excludes a game to play");
            return line;
        }
        line.mode = StartMode::Replay;
        line.replayFile = parser.value(options.replay);
        return line;
    }
    if (connect && listen) {
        line.errors << QStringLiteral("--connect and --listen exclude each other");
        return line;
    }
    // The message names a port under --listen and a link otherwise; for example "one link at most,
    // not 2".
    if (positional.size() > 1) {
        line.errors << QStringLiteral("one %1 at most, not %2")
                           .arg(listen ? QStringLiteral("port") : QStringLiteral("link"))
                           .arg(positional.size());
        return line;
    }
    // A bad port adds an error but leaves the mode Listen, and the --computer and --pace checks
    // below still run and may add errors of their own.
    if (listen) {
        line.mode = StartMode::Listen;
        if (!positional.isEmpty()) {
            const std::optional<quint16> port = ParsePort(positional.first());
            if (!port) {
                line.errors << QStringLiteral("not a port (1 to 65535): %1")
                                   .arg(Quoted(positional.first()));
            } else {
                line.port = *port;
            }
        }
    } else if (connect) {
        if (!positional.isEmpty()) {
            line.errors << QStringLiteral("a link and --connect exclude each other");
            return line;
        }
        line.mode = StartMode::Connect;
        ParseHostAndPort(parser.value(options.connect), line);
    } else if (!positional.isEmpty()) {
        // A match file is tried before a link, so "game.kbmatch" replays instead of failing as a
        // link.
        if (const std::optional<QString> file = MatchFileArgument(positional.first())) {
            // A match file, as the desktop hands over one that was opened.
            if (parser.isSet(options.computer)) {
                line.errors << QStringLiteral("a match file excludes a game to play");
                return line;
            }
            line.mode = StartMode::Replay;
            line.replayFile = *file;
            return line;
        }
        line.mode = StartMode::Connect;
        ParseLink(positional.first(), line);
    }

    // Checked after the mode is settled, so --computer with no connection, listen or link is
    // reported because the mode is still Window.
    if (parser.isSet(options.computer)) {
        line.computer = ParseLevel(parser.value(options.computer));
        if (!line.computer) {
            line.errors << QStringLiteral("not a level (easy, normal or hard): %1")
                               .arg(Quoted(parser.value(options.computer)));
        } else if (line.mode == StartMode::Window) {
            line.errors << QStringLiteral("--computer needs --connect, --listen or a link");
        }
    }
    // At most five digits, then no more than 10000. "00700" gives 700, and "-5" or "12345" is an
    // error. The computer option only needs to be present, even with a bad level.
    if (parser.isSet(options.pace)) {
        const QString text = parser.value(options.pace);
        bool ok = AllDigits(text) && text.size() <= 5;
        const int ms = ok ? text.toInt() : -1;
        if (!ok || ms > 10000) {
            line.errors << QStringLiteral("not a pace in milliseconds (0 to 10000): %1")
                               .arg(Quoted(text));
        } else if (!parser.isSet(options.computer)) {
            line.errors << QStringLiteral("--pace needs --computer");
        } else {
            line.paceMs = ms;
        }
    }
    return line;
}

// Built from the same Configure, so the help lists exactly the options ParseCommandLine accepts,
// with Qt's hidden.
QString CommandLineHelp() {
    const Options options;
    QCommandLineParser parser;
    Configure(parser, options);
    return parser.helpText();
}

// KESTRABAY_VERSION is a macro that must be defined when this file is compiled.
QString VersionText() {
    return QStringLiteral("Kestrabay %1").arg(QLatin1String(KESTRABAY_VERSION));
}

}  // namespace kestrabay::app
