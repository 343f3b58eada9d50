/*
 * Drives ParseCommandLine with argument lists, with the program name always put in front, and
 * checks what it gives back. The checks cover the start mode, the host, the port, the computer
 * level, the replay file and the error texts, plus the link flag, the help text and the headless
 * pace. Each *_data slot fills a table of rows, and the slot of the same name fetches one row at a
 * time and compares it with the parsed CommandLine. Every row that has no valid port of its own
 * expects 1981.
 */
#include <QtTest>

#include "app/command_line.h"

using namespace kestrabay::app;

// StartMode is used as a QTest column type and fetched with QFETCH, so it has to be a registered
// meta type.
Q_DECLARE_METATYPE(StartMode)

namespace {

// Rows that expect line.computer to be empty use this value, and parse() turns an empty optional
// into the same -1 before comparing.
constexpr int kNoComputer = -1;

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void linkFromTheDesktop_data();
    void linkFromTheDesktop();
    void helpNamesEveryOption();
    void headlessPace_data();
    void headlessPace();
};

// Every row gives the full expected state, even when an error is expected. Problems with a link or
// a value keep the Connect or Listen mode with an empty host and port 1981, while clashing or
// missing options drop back to Window.
void CommandLineTest::parse_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program name
    QTest::addColumn<StartMode>("mode");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("computer");   // an ai::Level, or kNoComputer
    QTest::addColumn<QString>("error");  // a part of the one expected error; empty: none

    // The lambda's parameters are in the same order as the addColumn calls above, so each row fits
    // in one call and its values land in the right columns.
    const auto row = [](const char* name, QStringList arguments, StartMode mode, QString host,
                        int port, int computer, QString error) {
        QTest::newRow(name) << arguments << mode << host << port << computer << error;
    };
    constexpr auto kWindow = StartMode::Window;
    constexpr auto kConnect = StartMode::Connect;
    constexpr auto kListen = StartMode::Listen;
    constexpr int kEasy = int(kestrabay::ai::Level::Easy);
    constexpr int kHard = int(kestrabay::ai::Level::Hard);
    // An empty host, compared as an empty QString in rows where no host is expected.
    const QString none;

    // What a plain start, the desktop's menu entry with no link, and the asked-for texts give.
    row("plain start", {}, kWindow, none, 1981, kNoComputer, none);
    row("--help", {"--help"}, StartMode::Help, none, 1981, kNoComputer, none);
    row("-h", {"-h"}, StartMode::Help, none, 1981, kNoComputer, none);
    row("--version", {"--version"}, StartMode::Version, none, 1981, kNoComputer, none);
    row("-v", {"-v"}, StartMode::Version, none, 1981, kNoComputer, none);
    // Version still wins beside an unknown option, but that option is still reported, and as the
    // only error.
    row("--version beside a mistake", {"--bogus", "--version"}, StartMode::Version, none, 1981,
        kNoComputer, "Unknown option 'bogus'");
    row("unknown option", {"--bogus"}, kWindow, none, 1981, kNoComputer, "Unknown option 'bogus'");
    // The line is checked before QApplication has taken Qt's own options out of it.
    row("Qt's options with values",
        {"-platform", "offscreen", "--style=fusion", "-title", "x", "--listen", "2000"}, kListen,
        none, 2000, kNoComputer, none);
    // Qt's flags take no value, so the link right after them is still read as a link.
    row("Qt's flags", {"-reverse", "--nograb", "kestrabay://harbour.example"}, kConnect,
        "harbour.example", 1981, kNoComputer, none);
    // Here -platform is the last argument, so its value is missing; the whole line falls back to
    // Window and --listen is not applied.
    row("a Qt option without its value", {"--listen", "-platform"}, kWindow, none, 1981,
        kNoComputer, "Missing value after '-platform'");

    // Invitation links, as a desktop hands a clicked one over.
    row("link with IPv4 and port", {"kestrabay://127.0.0.20:2000"}, kConnect, "127.0.0.20",
        2000, kNoComputer, none);
    row("link without port", {"kestrabay://harbour.example"}, kConnect, "harbour.example", 1981,
        kNoComputer, none);
    row("link with IPv6", {"kestrabay://[2001:db8::7]:2000"}, kConnect, "2001:db8::7", 2000,
        kNoComputer, none);
    row("link with a trailing slash", {"kestrabay://harbour.example:2000/"}, kConnect,
        "harbour.example", 2000, kNoComputer, none);
    row("link scheme in capitals", {"KESTRABAY://harbour.example:2000"}, kConnect,
        "harbour.example", 2000, kNoComputer, none);
    // Names and addresses come out in the form the resolver is asked for.
    row("link with an international name", {"kestrabay://bücher.example:2000"}, kConnect,
        "xn--bcher-kva.example", 2000, kNoComputer, none);
    row("link with a short IPv4", {"kestrabay://127.1:2000"}, kConnect, "127.0.0.1", 2000,
        kNoComputer, none);
    // Anything that is neither an option nor a port nor a match file is taken as a failed link, so
    // the Connect mode stays and only the error text is expected.
    row("link of another scheme", {"http://harbour.example:2000"}, kConnect, none, 1981,
        kNoComputer, "not a kestrabay://HOST:PORT link");
    row("plain word", {"harbour"}, kConnect, none, 1981, kNoComputer,
        "not a kestrabay://HOST:PORT link");
    row("link without host", {"kestrabay:"}, kConnect, none, 1981, kNoComputer,
        "not a kestrabay://HOST:PORT link");
    row("link with a path", {"kestrabay://harbour.example:2000/x"}, kConnect, none, 1981,
        kNoComputer, "not a kestrabay://HOST:PORT link");
    row("link with a query", {"kestrabay://harbour.example:2000?x=1"}, kConnect, none, 1981,
        kNoComputer, "not a kestrabay://HOST:PORT link");
    row("link with a user", {"kestrabay://jack@harbour.example:2000"}, kConnect, none, 1981,
        kNoComputer, "not a kestrabay://HOST:PORT link");
    // Inside a link an IPv6 address needs its brackets, while --connect takes the same bare text
    // whole as the host.
    row("link with bare IPv6", {"kestrabay://2001:db8::7:2000"}, kConnect, none, 1981, kNoComputer,
        "not a kestrabay://HOST:PORT link");
    // Port 0 fails with "not a port", but 65536 fails with the general link error, so the two rows
    // expect different messages.
    row("link with port 0", {"kestrabay://harbour.example:0"}, kConnect, none, 1981, kNoComputer,
        "not a port");
    row("link with port too large", {"kestrabay://harbour.example:65536"}, kConnect, none, 1981,
        kNoComputer, "not a kestrabay://HOST:PORT link");
    // A second link is refused and the mode drops back to Window.
    row("two links", {"kestrabay://a.example", "kestrabay://b.example"}, kWindow, none, 1981,
        kNoComputer, "one link at most");

    // --connect HOST[:PORT].
    row("connect to a name", {"--connect", "harbour.example"}, kConnect, "harbour.example", 1981,
        kNoComputer, none);
    row("connect to name:port", {"--connect", "harbour.example:2000"}, kConnect, "harbour.example",
        2000, kNoComputer, none);
    row("connect with =", {"--connect=127.0.0.1:65535"}, kConnect, "127.0.0.1", 65535, kNoComputer,
        none);
    // The final dot of a fully qualified name is kept in the host as it stands.
    row("connect to a name with a final dot", {"--connect", "harbour.example."}, kConnect,
        "harbour.example.", 1981, kNoComputer, none);
    row("connect to bare IPv6", {"--connect", "::1"}, kConnect, "::1", 1981, kNoComputer, none);
    // A bare IPv6 address with no brackets is read entirely as the host, so the ":2000" at its end
    // is not split off as a port and the default 1981 applies.
    row("connect to bare long IPv6", {"--connect", "2001:db8::7:2000"}, kConnect,
        "2001:db8::7:2000", 1981, kNoComputer, none);
    row("connect to [IPv6]:port", {"--connect", "[::1]:2000"}, kConnect, "::1", 2000, kNoComputer,
        none);
    row("connect to [IPv6]", {"--connect", "[::1]"}, kConnect, "::1", 1981, kNoComputer, none);
    // The zone after % is kept in the host.
    row("connect to [IPv6 with zone]:port", {"--connect", "[fe80::1%eth0]:2000"}, kConnect,
        "fe80::1%eth0", 2000, kNoComputer, none);
    // Every port error below keeps the Connect mode and the default port.
    row("connect with empty port", {"--connect", "harbour.example:"}, kConnect, none, 1981,
        kNoComputer, "not a port");
    row("connect with word port", {"--connect", "harbour.example:http"}, kConnect, none, 1981,
        kNoComputer, "not a port");
    row("connect with signed port", {"--connect", "harbour.example:+20"}, kConnect, none, 1981,
        kNoComputer, "not a port");
    row("connect with port 0", {"--connect", "harbour.example:0"}, kConnect, none, 1981,
        kNoComputer, "not a port");
    row("connect with port too large", {"--connect", "harbour.example:65536"}, kConnect, none, 1981,
        kNoComputer, "not a port");
    row("connect with [IPv6]:", {"--connect", "[::1]:"}, kConnect, none, 1981, kNoComputer,
        "not a port");
    row("connect with unclosed bracket", {"--connect", "[::1:2000"}, kConnect, none, 1981,
        kNoComputer, "not a host");
    row("connect with text after bracket", {"--connect", "[::1]2000"}, kConnect, none, 1981,
        kNoComputer, "not a host");
    // Brackets are only for IP addresses; a bracketed name fails host checking, not bracket
    // parsing.
    row("connect to a bracketed name", {"--connect", "[harbour.example]:2000"}, kConnect, none,
        1981, kNoComputer, "not a host name or address");
    row("connect to a number too large", {"--connect", "127.0.0.256"}, kConnect, none, 1981,
        kNoComputer, "not a host name or address");
    row("connect to a short IPv4", {"--connect", "127.1"}, kConnect, none, 1981, kNoComputer,
        "not a host name or address");
    row("connect to a name with a dash at an end", {"--connect", "-harbour.example"}, kConnect,
        none, 1981, kNoComputer, "not a host name or address");
    row("connect to a name with an empty label", {"--connect", "harbour..example"}, kConnect, none,
        1981, kNoComputer, "not a host name or address");
    row("connect to a name with a blank", {"--connect", "harbour example"}, kConnect, none, 1981,
        kNoComputer, "not a host name or address");
    // These two rows mark the label length limit: 63 characters pass and 64 are refused.
    row("connect to a 64-character label", {"--connect", QString(64, u'a') + ".example"}, kConnect,
        none, 1981, kNoComputer, "not a host name or address");
    row("connect to a 63-character label", {"--connect", QString(63, u'a') + ".example"}, kConnect,
        QString(63, u'a') + ".example", 1981, kNoComputer, none);
    // An empty value counts as given but fails as a host, unlike a missing value, which falls back
    // to Window.
    row("connect to nothing", {"--connect", ""}, kConnect, none, 1981, kNoComputer,
        "not a host name or address");
    row("connect without value", {"--connect"}, kWindow, none, 1981, kNoComputer,
        "Missing value after '--connect'");
    row("connect and link", {"--connect", "a.example", "kestrabay://b.example"}, kWindow, none,
        1981, kNoComputer, "a link and --connect exclude each other");

    // --listen [PORT].
    row("listen", {"--listen"}, kListen, none, 1981, kNoComputer, none);
    row("listen on a port", {"--listen", "2000"}, kListen, none, 2000, kNoComputer, none);
    // A lone number counts as the listen port wherever it stands among the arguments.
    row("listen with the port first", {"2000", "--listen"}, kListen, none, 2000, kNoComputer, none);
    // Port 0 keeps the Listen mode and reports the error, and the port stays at the default.
    row("listen on port 0", {"--listen", "0"}, kListen, none, 1981, kNoComputer, "not a port");
    row("listen on a word", {"--listen", "harbour"}, kListen, none, 1981, kNoComputer,
        "not a port");
    row("listen on two ports", {"--listen", "2000", "2001"}, kWindow, none, 1981, kNoComputer,
        "one port at most");
    // --listen takes its port only as a separate argument; the "=" form is refused as a whole.
    row("listen with a value", {"--listen=2000"}, kWindow, none, 1981, kNoComputer,
        "Unexpected value after '--listen'");
    row("listen and connect", {"--listen", "--connect", "harbour.example"}, kWindow, none, 1981,
        kNoComputer, "--connect and --listen exclude each other");

    // --computer LEVEL, a headless player on either end.
    row("computer joins", {"--computer", "hard", "--connect", "[::1]:2000"}, kConnect, "::1", 2000,
        kHard, none);
    row("computer hosts", {"--computer", "EASY", "--listen", "2000"}, kListen, none, 2000, kEasy,
        none);
    row("computer follows a link", {"--computer=easy", "kestrabay://127.0.0.1:2000"}, kConnect,
        "127.0.0.1", 2000, kEasy, none);
    // An unknown level leaves computer empty but keeps the mode that --listen chose.
    row("computer at an unknown level", {"--computer", "medium", "--listen"}, kListen, none, 1981,
        kNoComputer, "not a level");
    // Here the level is still parsed and kept, but the mode drops back to Window because there is
    // no game to join or host.
    row("computer alone", {"--computer", "easy"}, kWindow, none, 1981, kEasy,
        "--computer needs --connect, --listen or a link");
    row("computer without level", {"--listen", "--computer"}, kWindow, none, 1981, kNoComputer,
        "Missing value after '--computer'");

    // --replay FILE, alone.
    row("replay", {"--replay", "old match.kbmatch"}, StartMode::Replay, none, 1981, kNoComputer,
        none);
    row("replay and a game", {"--replay", "m.kbmatch", "--listen"}, kWindow, none, 1981,
        kNoComputer, "--replay excludes a game to play");
    row("replay and a link", {"kestrabay://harbour", "--replay=m.kbmatch"}, kWindow, none, 1981,
        kNoComputer, "--replay excludes a game to play");
    row("replay without file", {"--replay"}, kWindow, none, 1981, kNoComputer,
        "Missing value after '--replay'");
    // A match file as the desktop hands it over, as a path or a file: URL.
    row("match file", {"/home/ann/Matches/2026-12-13 16.44.kbmatch"}, StartMode::Replay, none,
        1981, kNoComputer, none);
    row("match file in capitals", {"OLD.KBMATCH"}, StartMode::Replay, none, 1981, kNoComputer,
        none);
    row("match file as a URL", {"file:///tmp/a%20match.kbmatch"}, StartMode::Replay, none, 1981,
        kNoComputer, none);
    // Unlike "computer alone", a match file with --computer also drops the computer level, not
    // only the mode.
    row("match file and the computer", {"--computer", "hard", "m.kbmatch"}, kWindow, none, 1981,
        kNoComputer, "a match file excludes a game to play");
    // A file that is not a match file is not recognised as one, so it ends up as a failed link.
    row("another file", {"notes.txt"}, kConnect, none, 1981, kNoComputer,
        "not a kestrabay://HOST:PORT link");
}

// One row is parsed and compared field by field, in the column order of parse_data.
void CommandLineTest::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(StartMode, mode);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(int, computer);
    QFETCH(QString, error);

    const CommandLine line = ParseCommandLine(QStringList{"kestrabay"} + arguments);

    // An empty expected error means no error at all; otherwise exactly one error is expected, and
    // it must contain the row's fragment.
    if (error.isEmpty()) {
        QVERIFY2(line.errors.isEmpty(), qPrintable(line.errors.join(u'\n')));
    } else {
        QCOMPARE(line.errors.size(), 1);
        QVERIFY2(line.errors.first().contains(error), qPrintable(line.errors.first()));
    }
    QCOMPARE(line.mode, mode);
    QCOMPARE(line.host, host);
    QCOMPARE(int(line.port), port);
    QCOMPARE(line.computer ? int(*line.computer) : kNoComputer, computer);
    const QString last = arguments.isEmpty() ? QString() : arguments.last();
    const QString file = QUrl(last).isLocalFile() ? QUrl(last).toLocalFile() : last;
    QCOMPARE(line.replayFile, mode == StartMode::Replay ? file : QString());
}

// link is true for any argument with the kestrabay scheme in any case, even one with port 0 or
// with no "//". It is false for a plain word, another scheme, or the same host given through
// --connect.
void CommandLineTest::linkFromTheDesktop_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("link");
    QTest::newRow("a link") << QStringList{"kestrabay://harbour.example:2000"} << true;
    QTest::newRow("a malformed link") << QStringList{"kestrabay://harbour.example:0"} << true;
    QTest::newRow("scheme in capitals") << QStringList{"KESTRABAY:harbour"} << true;
    QTest::newRow("a plain word") << QStringList{"harbour"} << false;
    QTest::newRow("another scheme") << QStringList{"http://harbour.example"} << false;
    QTest::newRow("--connect") << QStringList{"--connect", "harbour.example:0"} << false;
    QTest::newRow("a port to listen on") << QStringList{"--listen", "0"} << false;
}

void CommandLineTest::linkFromTheDesktop() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, link);
    QCOMPARE(ParseCommandLine(QStringList{"kestrabay"} + arguments).link, link);
}

// Each option must appear together with its placeholder, and the option itself is the failure
// message when one is missing.
void CommandLineTest::helpNamesEveryOption() {
    const QString help = CommandLineHelp();
    for (const char* option : {"--help", "--version", "--connect <HOST[:PORT]>", "--listen",
                               "--computer <LEVEL>", "--pace <MS>", "--replay <FILE>",
                               "[LINK | PORT | FILE]"}) {
        QVERIFY2(help.contains(QLatin1String(option)), option);
    }
    // Qt's own options are taken, not offered.
    QVERIFY(!help.contains(QLatin1String("platform")));
}

// The headless player's pace: milliseconds from 0 to 10000, and only for the computer.
void CommandLineTest::headlessPace_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("pace");  // -1: none
    QTest::addColumn<QString>("error");
    // The base arguments are a valid computer game, so only the --pace part of a row decides its
    // outcome.
    const QStringList computer{"--computer", "easy", "--listen", "2000"};
    QTest::newRow("none") << computer << -1 << QString();
    QTest::newRow("fast") << computer + QStringList{"--pace", "20"} << 20 << QString();
    // 0 is accepted, so the lower bound of the range is inclusive.
    QTest::newRow("none at all") << computer + QStringList{"--pace=0"} << 0 << QString();
    // 10001 is just past the upper bound, and the error quotes the bad value.
    QTest::newRow("too slow") << computer + QStringList{"--pace", "10001"} << -1
                              << "not a pace in milliseconds (0 to 10000): \"10001\"";
    QTest::newRow("not a number") << computer + QStringList{"--pace", "-5"} << -1
                                  << "not a pace in milliseconds (0 to 10000): \"-5\"";
    QTest::newRow("without the computer") << QStringList{"--listen", "2000", "--pace", "5"} << -1
                                          << "--pace needs --computer";
}

// The joined error list is compared with the exact expected text, and a row with no errors joins
// to the empty string. -1 marks an unset paceMs.
void CommandLineTest::headlessPace() {
    QFETCH(QStringList, arguments);
    QFETCH(int, pace);
    QFETCH(QString, error);
    const CommandLine line = ParseCommandLine(QStringList{"kestrabay"} + arguments);
    QCOMPARE(line.paceMs.value_or(-1), pace);
    QCOMPARE(line.errors.join('\n'), error);
}

// The tests only parse argument lists, so a Qt application object without a GUI is enough.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
