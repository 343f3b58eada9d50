// The History window over a folder of kept matches: from its construction (every header read)
// until the list of matches has painted, median of several openings, beside the reading alone.
// The matches are files of realistic size (about 200 entries each), with dates, opponents and
// results spread as a season of play would give them.
//   QT_QPA_PLATFORM=offscreen build/bench/history_bench [MATCHES] [OPENINGS]
//   QT_QPA_PLATFORM=offscreen build/bench/history_bench --shot FILE.png [MATCHES] [LANGUAGE]
// With --shot it writes MATCHES (30) matches and saves a picture of the window instead.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "record/match_file.h"
#include "quiet.h"
#include "spin.h"
#include "ui/history_model.h"
#include "ui/history_window.h"

using namespace kestrabay;

namespace {

// One side's roll, a move and the state it sends, as a match file keeps them.
void AddTurn(record::MatchRecord& match, std::mt19937& rng, std::int64_t& ms) {
    using Kind = record::Entry::Kind;
    // Faces run 1 to 8 and spaces 1 to 24. ms is shared with the caller and grows by 600 to 2500
    // per call, so entry times in a match only rise.
    const int face = std::uniform_int_distribution<int>(1, 8)(rng);
    const int space = std::uniform_int_distribution<int>(1, 24)(rng);
    ms += std::uniform_int_distribution<int>(600, 2500)(rng);
    // Between turns this state text differs only in its first field, the space.
    const std::string state = "<DATA>*" + std::to_string(space) +
                              "*12*10*2*It's player 2's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*"
                              "17:03:12";
    // The entry count decides the side. A local turn adds four entries and a received turn two, so
    // from 0 the sizes go 4, 6, 8, 12, 14, 16: in every eight entries there is one local turn,
    // then two received ones.
    if (match.entries.size() % 8 < 4) {
        match.entries.push_back({ms, Kind::Action, "roll " + std::to_string(face)});
        match.entries.push_back({ms, Kind::Sent, "<DICE>*" + std::to_string(face)});
        // The click and the state it sends are stamped 700 ms after the roll.
        match.entries.push_back({ms + 700, Kind::Action, "click " + std::to_string(space)});
        match.entries.push_back({ms + 700, Kind::Sent, state});
    } else {
        match.entries.push_back({ms, Kind::Received, "<DICE>*" + std::to_string(face)});
        match.entries.push_back({ms + 700, Kind::Received, state});
    }
}

// Each match starts 600 to 36000 s after the one before, and the same seed writes the same folder.
void WriteMatches(const QString& folder, int count, unsigned seed) {
    QDir().mkpath(folder);
    std::mt19937 rng(seed);
    const char* levels[] = {"easy", "normal", "hard"};
    const double wins[] = {0.8, 0.55, 0.35};
    const char* friends[] = {"192.168.1.23", "192.168.1.40", "[2001:db8::7]", "198.51.100.9"};
    QDateTime when(QDate(2026, 9, 1), QTime(18, 0), Qt::UTC);
    std::uniform_real_distribution<double> chance(0, 1);
    for (int i = 0; i < count; ++i) {
        when = when.addSecs(std::uniform_int_distribution<int>(600, 36000)(rng));
        record::MatchRecord match;
        match.header.date = when.toString(Qt::ISODate).toStdString();
        match.header.program = "1.0";
        double win = 0.5;
        // About 60% of matches are against the computer at a random level. The rest are against a
        // friend's address with a port from 1024 to 65535.
        if (chance(rng) < 0.6) {
            const int level = std::uniform_int_distribution<int>(0, 2)(rng);
            match.header.computer = true;
            match.header.opponent = levels[level];
            // The win chance rises by at most 0.1 across the folder. For example, at hard, match
            // count/2 gets 0.35 + 0.05 = 0.40.
            win = wins[level] + 0.1 * i / count;  // the player gets better
        } else {
            match.header.opponent =
                std::string(friends[rng() % 4]) + ':' +
                std::to_string(std::uniform_int_distribution<int>(1024, 65535)(rng));
        }
        // This first draw gives GaveUp below 0.05 and Disconnected from 0.05 to 0.08, about 3%.
        // Only the remaining matches draw again against the win chance.
        const double roll = chance(rng);
        match.header.result = roll < 0.05         ? record::Result::GaveUp
                              : roll < 0.08       ? record::Result::Disconnected
                              : chance(rng) < win ? record::Result::Won
                                                  : record::Result::Lost;
        std::int64_t ms = 0;
        const std::size_t entries = std::uniform_int_distribution<std::size_t>(120, 280)(rng);
        // One call adds up to four entries, so a match can end up to three entries past its drawn
        // target.
        while (match.entries.size() < entries) {
            AddTurn(match, rng, ms);
        }
        // Turns are taken as a third of the entries; 204 entries give 68.
        match.header.turns = int(match.entries.size() / 3);
        // The duration is the time of the last entry, which includes the 700 ms step when the
        // match ends on a local turn.
        match.header.durationMs = match.entries.back().ms;
        const std::string text = record::WriteMatch(match);
        // The file is named for the match's start plus its length, to the millisecond. A match
        // makes at most 140 calls of AddTurn at 2500 ms each, so it lasts at most 350 s. That is
        // less than the 600 s minimum gap, so names in one folder never collide and sort in
        // writing order.
        QFile file(QDir(folder).filePath(
            when.addMSecs(ms).toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
            QStringLiteral("-000.kbmatch")));
        // A file that cannot be opened ends the run with status 1, before any timing.
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
        file.write(text.data(), qint64(text.size()));
    }
}

// It sorts a copy and, for an even count, returns the upper of the two middle values. Every caller
// here passes at least one value.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Paints of the list, counted as they happen.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returning false lets every event, paints included, go on to the viewport.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

int Shot(const QString& file, int count, const QString& language) {
    QTranslator translator;
    // The translator is installed, and the default locale set, only when a translation for the
    // language loads from the :/i18n resources. Otherwise the window keeps its own texts.
    if (!language.isEmpty() && translator.load(QLocale(language), QStringLiteral("kestrabay"),
                                               QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&translator);
        QLocale::setDefault(QLocale(language));
    }
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("matches"));
    // The fixed seed 7 keeps the picture the same from run to run.
    WriteMatches(folder, count, 7);
    QFile(QDir(folder).filePath(QStringLiteral("20270101-000000-000-000.kbmatch")))
        .open(QIODevice::WriteOnly);  // an empty file: one that does not read
    ui::HistoryWindow window({folder});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    // The extra 50 ms lets paints queued after the first exposure happen before the grab.
    QTest::qWait(50);
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%s: %d matches\n", qPrintable(file), count);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QuietPlatformChatter();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // --shot needs a file name. The match count defaults to 30 and the language to none.
    if (args.size() > 2 && args[1] == QLatin1String("--shot")) {
        return Shot(args[2], args.size() > 3 ? args[3].toInt() : 30,
                    args.size() > 4 ? args[4] : QString());
    }
    // Counts below 1, or text that is not a number, become 1.
    const int count = args.size() > 1 ? std::max(1, args[1].toInt()) : 1000;
    const int openings = args.size() > 2 ? std::max(1, args[2].toInt()) : 9;

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("matches"));
    QElapsedTimer clock;
    clock.start();
    // The fixed seed 1 means every run times the same folder. The printed time covers generating
    // the matches as well as writing them.
    WriteMatches(folder, count, 1);
    qint64 bytes = 0;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
        bytes += info.size();
    }
    std::printf("%d match files written in %lld ms, %.1f KiB each on average\n", count,
                static_cast<long long>(clock.elapsed()), double(bytes) / 1024 / count);

    std::vector<double> reading;
    std::vector<double> opening;
    for (int i = 0; i < openings; ++i) {
        clock.restart();
        // Reading alone is timed first. Its row count is checked, so a folder that did not read
        // fully stops the run with status 1.
        const ui::History history = ui::ReadHistory({folder});
        reading.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (int(history.rows.size()) != count) {
            std::fprintf(stderr, "read %zu of %d matches\n", history.rows.size(), count);
            return 1;
        }

        // A fresh counter and window each opening means each time starts from the window's
        // construction.
        PaintCounter counter;
        clock.restart();
        ui::HistoryWindow window({folder});
        // Paints are counted on the list's viewport, where Qt draws the rows, not on the window as
        // a whole.
        window.matchesView()->viewport()->installEventFilter(&counter);
        window.show();
        // The opening time ends at the first counted paint. If none comes within the 5000 given to
        // Spin, the run fails.
        if (!Spin([&] { return counter.paints > 0; }, 5000)) {
            std::fprintf(stderr, "the list was never painted\n");
            return 1;
        }
        opening.push_back(double(clock.nsecsElapsed()) / 1e6);
        // The window's model must also list every match, or the opening does not count.
        if (window.matchesView()->model()->rowCount() != count) {
            std::fprintf(stderr, "the window lists %d of %d matches\n",
                         window.matchesView()->model()->rowCount(), count);
            return 1;
        }
    }
    std::printf("headers of %d matches read: median %.1f ms (min %.1f, max %.1f)\n", count,
                Median(reading), *std::min_element(reading.begin(), reading.end()),
                *std::max_element(reading.begin(), reading.end()));
    std::printf(
        "History window, construction to the list painted: median %.1f ms (min %.1f, "
        "max %.1f) over %d openings\n",
        Median(opening), *std::min_element(opening.begin(), opening.end()),
        *std::max_element(opening.begin(), opening.end()), openings);
    return 0;
}
