// Match files: two tables play each other with a recorder on one side, each kept match is
// written, read back and replayed, and the replay holds the recorded side's match after every
// step. The reader against cut, damaged and hostile files; the folder of kept matches.
#include <QtTest>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "link/framer.h"
#include "record/archive.h"
#include "record/match_file.h"
#include "record/recorder.h"
#include "record/replay.h"
#include "table/table.h"
#include "../support/played_match.h"

using namespace kestrabay;
using record::Entry;
using record::MatchRecord;
using record::ReadError;
using record::Recorder;
using record::Replay;
using table::Output;
using table::Table;
using testing_played::Pair;
using testing_played::Recorded;
using testing_played::Seen;

namespace {

// Builds a small well-formed match and writes it. The refused-file rows and the cut test edit this
// text by substitution, so their expected errors and reported lines depend on how WriteMatch lays
// it out.
std::string Valid() {
    MatchRecord record;
    record.header = {"2026-12-13T16:44:55Z", "1.0", false, 2,    0, false, "192.0.2.7:1981",
                     record::Result::Lost,   0,     40,    false};
    // The times never fall (0, 10, 20, 20, 40, 40), so moving the 20 out entry to 5 breaks the
    // order. The ChatMore newline is written escaped as \x0A, which the escape rows target.
    record.entries = {{0, Entry::Kind::Action, "start"},
                      {10, Entry::Kind::Received, "<DICE>*2"},
                      {20, Entry::Kind::Action, "chat hi"},
                      {20, Entry::Kind::Sent, "<TXTMSG>*<Player2> hi"},
                      {40, Entry::Kind::Received, "<TXTMSG>*<Player1> "},
                      {40, Entry::Kind::ChatMore, "yo\n"}};
    return record::WriteMatch(record);
}

// Changes only the first occurrence. If `from` is absent, the text comes back unchanged, so a
// mistyped pattern shows up as an unexpected ReadError::None.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Turns every '\n' into "\r\n", the last one included; for example "a\nb\n" becomes "a\r\nb\r\n".
std::string WithCrLf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return out;
}

}  // namespace

// Lets ReadError serve as a QTest data column type in refusedFiles_data.
Q_DECLARE_METATYPE(ReadError)

class RecordTest : public QObject {
    Q_OBJECT

private slots:
    void recordedMatchesReplayStepForStep_data();
    void recordedMatchesReplayStepForStep();
    void endOfConnection();
    void longMatchKeepsItsBeginning();
    void escapeKeepsEveryByte();
    void refusedFiles_data();
    void refusedFiles();
    void everyCutIsRefused();
    void archiveKeepsTheNewest();
};

// Each seed gives a different played match; crossing makes both sides ask for the rematch before
// either hears the other.
void RecordTest::recordedMatchesReplayStepForStep_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<bool>("crossing");
    QTest::newRow("rematch asked by the host") << 3u << false;
    QTest::newRow("rematch asked by both at once") << 4u << true;
}

// Plays two matches joined by a rematch, then starts a third that ends by disconnection, so three
// records are kept. Each is written, read back, replayed step by step and compared with what the
// recorded side saw after each step.
void RecordTest::recordedMatchesReplayStepForStep() {
    QFETCH(unsigned, seed);
    QFETCH(bool, crossing);
    Recorded recorded;
    Pair pair(seed, recorded);
    QVERIFY(pair.PlayOut());
    pair.Act(pair.Host(), pair.Host().Chat("again?"));
    if (crossing) {
        // The joiner asks and even rolls before it hears the host's request.
        const Output hostAsked = pair.Host().AskRematch();
        const Output asked = pair.Joiner().AskRematch();
        pair.Joiner().StartTurn();
        const Output rolled = pair.Joiner().Roll(5);
        pair.Act(pair.Host(), hostAsked);
        pair.Act(pair.Joiner(), asked);
        pair.Act(pair.Joiner(), rolled);
    } else {
        pair.Act(pair.Host(), pair.Host().AskRematch());
    }
    QVERIFY(pair.PlayOut());
    pair.Act(pair.Joiner(), pair.Joiner().AskRematch());
    pair.Act(pair.Host(), pair.Host().StartTurn());
    pair.Rec().End(record::Result::Disconnected);

    // The two played-out matches, plus the third kept on End.
    QCOMPARE(recorded.kept.size(), std::size_t(3));
    QCOMPARE(recorded.kept[2].header.result, record::Result::Disconnected);
    for (std::size_t m = 0; m < recorded.kept.size(); ++m) {
        const MatchRecord& kept = recorded.kept[m];
        // Only matches after the first carry a previous seat.
        QCOMPARE(kept.header.previousSeat != 0, m > 0);
        const std::string file = record::WriteMatch(kept);
        const record::ReadOutcome read = record::ReadMatch(file);
        QVERIFY(read.record);
        // Writing and then reading must give back an equal record.
        QVERIFY(*read.record == kept);

        record::ReplayLoad load = Replay::Load(file);
        // On failure the message names the match and the line the loader reports.
        QVERIFY2(load.replay,
                 qPrintable(QStringLiteral("match %1: line %2").arg(m).arg(load.line)));
        Replay& replay = *load.replay;
        const std::vector<Seen>& seen = recorded.seenPerMatch[m];
        QCOMPARE(std::size_t(replay.Steps()), seen.size());
        // Steps count from 1: after the k-th Forward the state equals seen[k-1], and one Forward
        // past the last step returns false.
        for (int step = 1; step <= replay.Steps(); ++step) {
            QVERIFY(replay.Forward());
            QVERIFY2(Seen::Of(replay.Match(), replay.Over()) == seen[std::size_t(step - 1)],
                     qPrintable(QStringLiteral("match %1 step %2").arg(m).arg(step)));
        }
        QVERIFY(!replay.Forward());
        // Backwards and by jumps it is the same match.
        const int middle = replay.Steps() / 2 + 1;
        replay.Jump(middle);
        QVERIFY(Seen::Of(replay.Match(), replay.Over()) == seen[std::size_t(middle - 1)]);
        QVERIFY(replay.Back());
        if (middle >= 2) {
            QVERIFY(Seen::Of(replay.Match(), replay.Over()) == seen[std::size_t(middle - 2)]);
        }
        // A jump below zero ends at step 0, where Back fails.
        replay.Jump(-5);
        QCOMPARE(replay.At(), 0);
        QVERIFY(!replay.Back());
    }
    // The first match counts as Won exactly when the recorded side sent "<LOSER!>" in it.
    const std::vector<Entry>& first = recorded.kept[0].entries;
    QCOMPARE(recorded.kept[0].header.result == record::Result::Won,
             std::any_of(first.begin(), first.end(), [](const Entry& e) {
                 return e.kind == Entry::Kind::Sent && e.text == "<LOSER!>";
             }));
    QVERIFY(recorded.kept[0].header.turns > 0);
}

// A match under way when the connection ends is kept with how it ended; between matches, or
// once ended, nothing is.
void RecordTest::endOfConnection() {
    std::vector<MatchRecord> kept;
    // Each record the recorder keeps reaches this callback; the table feeds the recorder through
    // Tap().
    Recorder recorder([&kept](MatchRecord record) { kept.push_back(std::move(record)); });
    Table table(true, {{}, recorder.Tap()});
    table.StartTurn();  // not recorded yet: no connection begun
    recorder.Begin(false, false, "[2001:db8::7]:2000");
    table.Click(3);  // nothing offered: left out
    table.Receive("<DICE>*1");
    // Only the first End keeps a record; the second End and the later dice change nothing. The
    // single entry is the received dice, since the earlier StartTurn came before Begin.
    recorder.End(record::Result::GaveUp);
    recorder.End(record::Result::Disconnected);
    table.Receive("<DICE>*2");
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept[0].header.result, record::Result::GaveUp);
    // The opponent text is kept as given, brackets included.
    QCOMPARE(kept[0].header.opponent, std::string("[2001:db8::7]:2000"));
    QCOMPARE(kept[0].entries.size(), std::size_t(1));
    QCOMPARE(kept[0].entries[0].text, std::string("<DICE>*1"));
}

// Past its bounds a match keeps its beginning, whole passages only, so that it still replays.
void RecordTest::longMatchKeepsItsBeginning() {
    std::vector<MatchRecord> kept;
    record::RecorderOptions options;
    // With a cap of 6, the hundred chat rounds overflow it many times over.
    options.maxEntries = 6;
    Recorder recorder([&kept](MatchRecord record) { kept.push_back(std::move(record)); }, options);
    Table table(true, {{}, recorder.Tap()});
    recorder.Begin(true, false, "192.0.2.7:1981");
    table.StartTurn();
    for (int i = 0; i < 100; ++i) {
        table.Chat("ahoy");
        table.Receive("<TXTMSG>*<Player2> arr");
    }
    recorder.End(record::Result::GaveUp);
    QCOMPARE(kept.size(), std::size_t(1));
    // The cut flag marks the shortened record and survives writing and loading.
    QVERIFY(kept[0].header.cut);
    // The start, a chat line with its message and the reply, another chat line with its message.
    QCOMPARE(kept[0].entries.size(), std::size_t(6));
    // Whole passages only: an action stays with its sent message, so the last kept entry is Sent.
    QCOMPARE(kept[0].entries.back().kind, Entry::Kind::Sent);
    const record::ReplayLoad load = Replay::Load(record::WriteMatch(kept[0]));
    QVERIFY(load.replay);
    QVERIFY(load.replay->GetHeader().cut);
}

// Every one of the 256 byte values must survive escaping. The other samples add multi-byte UTF-8,
// a literal backslash-x text that must stay text, an incomplete UTF-8 lead byte alone, and a lone
// space.
void RecordTest::escapeKeepsEveryByte() {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    for (const std::string& bytes :
         {all, std::string("\xC3\xA9 \xE2\x80\xB9 \xF0\x9F\x8F\xB4\xE2\x80\xA8 \\x41 "),
          std::string("\xC3"), std::string(" ")}) {
        const std::string line = record::Escape(bytes);
        QVERIFY(std::none_of(line.begin(), line.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
        // An escaped line may not end in a space, which the lone-space sample tests.
        QVERIFY(!line.ends_with(' '));
        QCOMPARE(record::Unescape(line), std::optional<std::string>(bytes));
    }
    // Valid UTF-8 text passes through unescaped.
    QVERIFY(record::Escape("\xE2\x80\xB9 ok").starts_with("\xE2\x80\xB9 ok"));
}

// Each row gives the file bytes, the error expected and the line the loader must report; 0 goes
// with None and with the whole-file size refusal.
void RecordTest::refusedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ReadError>("error");
    QTest::addColumn<int>("line");
    const std::string valid = Valid();
    const auto row = [](const char* name, const std::string& file, ReadError error, int line) {
        QTest::newRow(name) << QByteArray::fromStdString(file) << error << line;
    };
    row("valid", valid, ReadError::None, 0);
    row("valid with CRLF line ends", WithCrLf(valid), ReadError::None, 0);
    // An unknown header field is skipped, not refused.
    row("a field of a later program", Replace(valid, "seat 2\n", "seat 2\ncolour blue\n"),
        ReadError::None, 0);
    row("empty", "", ReadError::NotAMatchFile, 1);
    row("another file", "PNG\x89\x00\x01", ReadError::NotAMatchFile, 1);
    row("no version", Replace(valid, "match 1", "match x"), ReadError::NotAMatchFile, 1);
    row("later version", Replace(valid, "match 1", "match 2"), ReadError::NewerVersion, 1);
    row("seat 3", Replace(valid, "seat 2", "seat 3"), ReadError::BadHeader, 5);
    row("no result", Replace(valid, "result lost\n", ""), ReadError::BadHeader, 10);
    row("result twice", Replace(valid, "result lost\n", "result lost\nresult won\n"),
        ReadError::BadHeader, 8);
    row("unknown result", Replace(valid, "result lost", "result draw"), ReadError::BadHeader, 7);
    // An impossible count is refused in the header instead of being read until the file runs out.
    row("huge entry count", Replace(valid, "entries 6", "entries 99999999"), ReadError::BadHeader,
        10);
    // A count above the entries present is Truncated; a count below them is a BadEntry at the
    // first extra entry.
    row("fewer entries than said", Replace(valid, "entries 6", "entries 9"), ReadError::Truncated,
        18);
    row("more entries than said", Replace(valid, "entries 6", "entries 5"), ReadError::BadEntry,
        17);
    row("time runs back", Replace(valid, "20 out", "5 out"), ReadError::BadEntry, 15);
    row("unknown direction", Replace(valid, "10 in", "10 sideways"), ReadError::BadEntry, 13);
    row("bad escape", Replace(valid, "yo\\x0A", "yo\\q"), ReadError::BadEntry, 17);
    row("half an escape", Replace(valid, "yo\\x0A", "yo\\x0"), ReadError::BadEntry, 17);
    row("raw control byte", Replace(valid, "chat hi", "chat h\x01i"), ReadError::BadEntry, 14);
    row("junk after the end", valid + "0 in <DICE>*1\n", ReadError::BadEntry, 19);
    // A 5000-byte line and a 1100-byte text are both TooLarge; a 61-character opponent is a
    // BadHeader.
    row("endless line", Replace(valid, "chat hi", "chat " + std::string(5000, 'a')),
        ReadError::TooLarge, 14);
    row("overlong text", Replace(valid, "chat hi", "chat " + std::string(1100, 'a')),
        ReadError::TooLarge, 14);
    row("overlong opponent", Replace(valid, "192.0.2.7:1981", std::string(61, '7')),
        ReadError::BadHeader, 6);
    row("endless header line", Replace(valid, "date ", "date " + std::string(5000, '2')),
        ReadError::TooLarge, 2);
    // Appending kMaxFileBytes newlines pushes the file past the limit.
    row("too large", valid + std::string(record::kMaxFileBytes, '\n'), ReadError::TooLarge, 0);
    // These files parse, but replaying them does not produce the recorded sent messages or
    // actions, so they are refused as DoesNotReplay.
    row("a sent message changed", Replace(valid, "<Player2> hi", "<Player2> ho"),
        ReadError::DoesNotReplay, 15);
    row("a sent message missing",
        Replace(Replace(valid, "20 out <TXTMSG>*<Player2> hi\n", ""), "entries 6", "entries 5"),
        ReadError::DoesNotReplay, 15);
    row("an action nobody takes", Replace(valid, "do start", "do fly"), ReadError::DoesNotReplay,
        12);
    row("a roll beyond the die", Replace(valid, "do start", "do roll 9"), ReadError::DoesNotReplay,
        12);
}

// The error and the line must both match, and a replay exists exactly when the row expects None.
void RecordTest::refusedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(ReadError, error);
    QFETCH(int, line);
    const record::ReplayLoad load =
        Replay::Load(std::string_view(file.constData(), std::size_t(file.size())));
    QCOMPARE(load.error, error);
    QCOMPARE(load.line, line);
    QCOMPARE(bool(load.replay), error == ReadError::None);
}

// A file cut anywhere is refused, wherever the cut falls; the last line end alone may go.
void RecordTest::everyCutIsRefused() {
    // Every prefix shorter than the file minus one byte is refused. For a 300-byte file, prefixes
    // 0 to 298 fail, and only the prefix without the final newline, 299 bytes, loads.
    const std::string valid = Valid();
    for (std::size_t size = 0; size + 1 < valid.size(); ++size) {
        const record::ReplayLoad load = Replay::Load(std::string_view(valid).substr(0, size));
        QVERIFY2(!load.replay, qPrintable(QStringLiteral("cut at %1").arg(size)));
    }
    QVERIFY(Replay::Load(std::string_view(valid).substr(0, valid.size() - 1)).replay);
}

void RecordTest::archiveKeepsTheNewest() {
    // The temporary folder is removed when the test ends.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("matches"));
    std::vector<MatchRecord> records;
    {
        // The archive keeps at most 3 records. Five are kept, differing only in turns 0 to 4.
        record::Archive archive(folder, 3);
        for (int i = 0; i < 5; ++i) {
            MatchRecord record = *record::ReadMatch(Valid()).record;
            record.header.turns = i;
            archive.Keep(record);
            records.push_back(record);
        }
        archive.Wait();
        const QStringList files = archive.Files();
        QCOMPARE(files.size(), 3);
        // The files come newest first: files[0] holds turns 4 and files[2] turns 2, so turns 0 and
        // 1 are gone.
        for (int i = 0; i < 3; ++i) {
            const record::ReadOutcome read = record::ReadMatchFile(files[i]);
            QVERIFY(read.record);
            QVERIFY(*read.record == records[std::size_t(4 - i)]);
            // Reading only the header gives the same header as the full read.
            QCOMPARE(record::ReadHeaderFile(files[i]).record->header,
                     records[std::size_t(4 - i)].header);
        }
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);  // no temporary files left over
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(RecordTest)
#include "record_test.moc"
