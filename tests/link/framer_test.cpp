#include <QtTest>

#include <algorithm>

#include "link/framer.h"
#include "link/messages.h"

using kestrabay::link::Frame;
using kestrabay::link::FrameKind;
using kestrabay::link::Framer;
using kestrabay::link::JoinFrames;

namespace {

// Snapshots as sent, with the sender's time, and as the framer hands them on: up to the
// asterisk before the time.
const QByteArray kStartSent =
    "<DATA>*12*12*10*1*It's player 1's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*21:50:43";
const QByteArray kTurn2Sent =
    "<DATA>*5*18*4*2*It's player 2's turn.  Roll the dice.*2*1*3*1*1*2*3*3*1*2*9:05:07 PM";
const QByteArray kWinSent =
    "<DATA>*12*7*10*2*It's player 2's turn.  Roll the dice.*3*1*3*1*3*2*3*1*3*1*21:51:02";

QByteArray WithoutTime(const QByteArray& data) {
    return data.left(data.lastIndexOf('*') + 1);
}
const QByteArray kStart = WithoutTime(kStartSent);
const QByteArray kTurn2 = WithoutTime(kTurn2Sent);
const QByteArray kWin = WithoutTime(kWinSent);

const QByteArray kChat1 = "<TXTMSG>*<Player1> hello from player 1";
const QByteArray kChat2 = "<TXTMSG>*<Player2> Ahoy ☠ ß 𝄞!";

// A judge standing in for the rules of the match: only the listed messages may come next.
kestrabay::link::NextJudge Only(const QByteArrayList& legal) {
    return [legal](std::string_view message) {
        return legal.contains(QByteArray(message.data(), qsizetype(message.size())));
    };
}

QList<Frame> Feed(Framer& framer, const QByteArray& bytes) {
    const std::vector<Frame> frames =
        framer.Feed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return QList<Frame>(frames.begin(), frames.end());
}

QByteArrayList Joined(const QList<Frame>& frames) {
    QByteArrayList out;
    for (const std::string& message : JoinFrames({frames.begin(), frames.end()})) {
        out << QByteArray::fromStdString(message);
    }
    return out;
}

bool IsValidUtf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// The read sizes of one way to feed a stream.
using Splits = QList<qsizetype>;

}  // namespace

class FramerTest : public QObject {
    Q_OBJECT

private slots:
    void streams_data();
    void streams();
    void chatGrowsInPlace();
    void judgeCanChange();
};

// One table of streams. Each is fed whole, one byte per read and at seeded random split
// points; all must give the same messages.
void FramerTest::streams_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<bool>("rules");            // judge by `legal` rather than by shape
    QTest::addColumn<QByteArrayList>("legal");  // what the rules allow next

    const auto row = [](const char* name, const QByteArray& stream,
                        const QByteArrayList& messages) {
        QTest::newRow(name) << stream << messages << false << QByteArrayList{};
    };
    const auto ruled = [](const char* name, const QByteArray& stream,
                          const QByteArrayList& messages, const QByteArrayList& legal) {
        QTest::newRow(name) << stream << messages << true << legal;
    };

    // Each message alone.
    row("start snapshot", kStartSent, {kStart});
    row("snapshot with a time of another format", kTurn2Sent, {kTurn2});
    row("dice", "<DICE>*4", {"<DICE>*4"});
    row("blocked", "<BLCK>", {"<BLCK>"});
    row("loser", "<LOSER!>", {"<LOSER!>"});
    row("rematch", "<REMATCH>", {"<REMATCH>"});
    row("empty chat", "<TXTMSG>*<Player2> ", {"<TXTMSG>*<Player2> "});
    row("chat with asterisks", "<TXTMSG>*<Player1> a*b**c*", {"<TXTMSG>*<Player1> a*b**c*"});
    row("chat in utf-8", kChat2, {kChat2});

    // Messages back to back.
    row("loser then the winning snapshot", "<LOSER!>" + kWinSent, {"<LOSER!>", kWin});
    row("dice then blocked", "<DICE>*2<BLCK>", {"<DICE>*2", "<BLCK>"});
    row("dice then snapshot", "<DICE>*3" + kTurn2Sent, {"<DICE>*3", kTurn2});
    row("snapshot then dice", kStartSent + "<DICE>*1", {kStart, "<DICE>*1"});
    row("snapshot then chat", kTurn2Sent + kChat1, {kTurn2, kChat1});
    row("rematch then start snapshot", "<REMATCH>" + kStartSent, {"<REMATCH>", kStart});
    row("rematch that goes on", "<REMATCH>now<BLCK>", {"<REMATCH>", "<BLCK>"});

    // A chat line and the next message in one read.
    const QList<std::pair<const char*, QByteArray>> nexts{
        {"dice", "<DICE>*2"},     {"blocked", "<BLCK>"},    {"loser", "<LOSER!>"},
        {"rematch", "<REMATCH>"}, {"snapshot", kTurn2Sent}, {"chat", kChat2}};
    for (const auto& [name, next] : nexts) {
        const QByteArray expected = next.startsWith("<DATA>") ? WithoutTime(next) : next;
        QTest::addRow("chat then %s", name)
            << kChat1 + next << QByteArrayList{kChat1, expected} << false << QByteArrayList{};
    }
    row("chat in utf-8 then snapshot", kChat2 + kStartSent, {kChat2, kStart});
    row("chat lines of both writers back to back", kChat1 + kChat2 + kChat1 + kChat1,
        {kChat1, kChat2, kChat1, kChat1});
    row("bare chat tag then snapshot", "<TXTMSG>" + kTurn2Sent, {"<TXTMSG>", kTurn2});
    row("chat tag and asterisk then blocked", "<TXTMSG>*<BLCK>", {"<TXTMSG>*", "<BLCK>"});
    row("chat without its opening then dice", "<TXTMSG>*hello<DICE>*1",
        {"<TXTMSG>*hello", "<DICE>*1"});
    row("latin-1 chat ending in e acute then blocked", "<TXTMSG>*<Player1> caf\xE9<BLCK>",
        {"<TXTMSG>*<Player1> caf\xE9", "<BLCK>"});
    row("latin-1 chat ending in e acute then snapshot", "<TXTMSG>*<Player2> \xE9" + kTurn2Sent,
        {"<TXTMSG>*<Player2> \xE9", kTurn2});

    // Typed tag text that the rules do not allow next stays chat.
    const QByteArray blockYou = "<TXTMSG>*<Player2> I will <BLCK> you";
    ruled("chat with a blocked notice that cannot come", blockYou + "<DICE>*3",
          {blockYou, "<DICE>*3"}, {"<DICE>*3"});
    const QByteArray defeat = "<TXTMSG>*<Player2> <LOSER!> ha";
    ruled("chat with a defeat that cannot come", defeat + kTurn2Sent, {defeat, kTurn2}, {kTurn2});
    const QByteArray spelled = "<TXTMSG>*<Player1> look: " + kStartSent + " ok";
    ruled("chat spelling a snapshot that cannot come", spelled + "<BLCK>", {spelled, "<BLCK>"},
          {"<BLCK>", kTurn2});
    ruled("chat spelling another player's line", blockYou + "<TXTMSG>*<Player1> I quit",
          {blockYou + "<TXTMSG>*<Player1> I quit"}, {"<TXTMSG>*<Player2> "});
    // Without the rules, shape alone decides: a well-formed message ends the line.
    row("chat with a well-formed blocked notice", blockYou,
        {"<TXTMSG>*<Player2> I will ", "<BLCK>"});
    row("chat with tag text of no message", "<TXTMSG>*<Player1> <DICE>*x <DATA>*1*2 <LOS < >",
        {"<TXTMSG>*<Player1> <DICE>*x <DATA>*1*2 <LOS < >"});
    row("chat with a face the die does not have", "<TXTMSG>*<Player1> <DICE>*7 <BLCK>s",
        {"<TXTMSG>*<Player1> <DICE>*7 ", "<BLCK>"});
    // The end of a line that may still begin a message waits for the bytes that decide.
    row("chat ending in what may begin a tag", "<TXTMSG>*<Player1> see <DA",
        {"<TXTMSG>*<Player1> see "});

    // Noise and broken messages are skipped.
    row("noise only", "hello *there* <> <DA", {});
    row("noise then dice", "xx*yy<DICE>*1", {"<DICE>*1"});
    row("partial tag then snapshot", "junk<DA" + kStartSent, {kStart});
    row("lower case tag", "<blck><BLCK>", {"<BLCK>"});
    row("dice without value then blocked", "<DICE><BLCK>", {"<BLCK>"});
    row("dice with a word then blocked", "<DICE>*x<BLCK>", {"<BLCK>"});
    row("snapshot cut short by the next", "<DATA>*12*12*10" + kTurn2Sent, {kTurn2});
    row("snapshot with a word for a number", "<DATA>*12*x*10*1*s*1*1*1*1*1*1*1*1*1*1*t<BLCK>",
        {"<BLCK>"});
    row("snapshot with an endless number", "<DATA>*" + QByteArray(5000, '1') + kTurn2Sent,
        {kTurn2});
    row("snapshot with an endless status",
        "<DATA>*12*12*10*1*" + QByteArray(5000, 's') + kTurn2Sent, {kTurn2});
    QByteArray noise;
    for (int i = 0; noise.size() < 64 * 1024; ++i) {
        noise += QByteArray::number(i * 7919 % 1000) + (i % 3 ? "*<" : "<DA*T");
    }
    row("64 KiB of noise then snapshot", noise + kTurn2Sent, {kTurn2});

    // A chat line longer than anyone can type ends at that length.
    const QByteArray longLine = "<TXTMSG>*<Player1> " + QByteArray(64 * 1024, 'a');
    row("endless chat then blocked", longLine + "<BLCK>",
        {longLine.left(qsizetype(Framer::kMaxChatBytes)), "<BLCK>"});
    const QByteArray fullLine = "<TXTMSG>*<Player2> " + QString(150, QChar(0x2620)).toUtf8();
    row("150 skulls then dice", fullLine + "<DICE>*2", {fullLine, "<DICE>*2"});
}

void FramerTest::streams() {
    QFETCH(QByteArray, stream);
    QFETCH(QByteArrayList, messages);
    QFETCH(bool, rules);
    QFETCH(QByteArrayList, legal);

    QList<std::pair<QString, Splits>> ways{{"whole", {stream.size()}},
                                           {"byte by byte", Splits(stream.size(), 1)}};
    QRandomGenerator random(1981);
    for (int round = 0; round < 20; ++round) {
        Splits splits;
        for (qsizetype left = stream.size(); left > 0;) {
            const qsizetype size = std::min<qsizetype>(left, 1 + random.bounded(40));
            splits << size;
            left -= size;
        }
        ways.append({QStringLiteral("random split %1").arg(round), splits});
    }

    const bool utf8 = IsValidUtf8(stream);
    for (const auto& [way, splits] : ways) {
        Framer framer(rules ? Only(legal) : kestrabay::link::NextJudge{});
        QList<Frame> frames;
        qsizetype at = 0;
        for (qsizetype size : splits) {
            frames << Feed(framer, stream.mid(at, size));
            at += size;
            // Only the start of a message still taking shape is held.
            QVERIFY2(framer.HeldBytes() < 300, qPrintable(way));
        }
        QCOMPARE(at, stream.size());
        QVERIFY2(Joined(frames) == messages, qPrintable(way + ": " + Joined(frames).join(" | ")));
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const Frame& frame = frames[i];
            if (frame.kind == FrameKind::ChatMore) {
                QVERIFY2(i > 0 && frames[i - 1].kind != FrameKind::Message, qPrintable(way));
                QVERIFY2(!frame.bytes.empty(), qPrintable(way));
            }
            // No piece of a chat line ends inside a character.
            if (utf8 && frame.kind != FrameKind::Message) {
                QVERIFY2(IsValidUtf8(QByteArray::fromStdString(frame.bytes)), qPrintable(way));
            }
        }
    }
}

// A chat line is handed on as soon as its bytes cannot begin a next message: shown at once and
// grown in place, not held until the next message comes.
void FramerTest::chatGrowsInPlace() {
    Framer framer;
    const auto line = [](const char* bytes) { return Frame{FrameKind::ChatLine, bytes}; };
    const auto more = [](const char* bytes) { return Frame{FrameKind::ChatMore, bytes}; };
    const auto message = [](const QByteArray& bytes) {
        return Frame{FrameKind::Message, bytes.toStdString()};
    };

    QCOMPARE(Feed(framer, "<TXTMSG>"), QList<Frame>{});
    QCOMPARE(Feed(framer, "*<Player1> hello wor"),
             QList<Frame>{line("<TXTMSG>*<Player1> hello wor")});
    QCOMPARE(Feed(framer, "ld, all of it"), QList<Frame>{more("ld, all of it")});
    // A skull cut after its first byte comes whole with the next read.
    QCOMPARE(Feed(framer, " \xE2"), QList<Frame>{more(" ")});
    QCOMPARE(Feed(framer, "\x98\xA0"), QList<Frame>{more("\xE2\x98\xA0")});
    // What may still become a message waits for the bytes that decide.
    QCOMPARE(Feed(framer, " <DA"), QList<Frame>{more(" ")});
    QCOMPARE(Feed(framer, "TA>*1*"), QList<Frame>{});
    QCOMPARE(Feed(framer, "x"), QList<Frame>{more("<DATA>*1*x")});
    QCOMPARE(Feed(framer, kTurn2Sent), QList<Frame>{message(kTurn2)});
    QCOMPARE(framer.HeldBytes(), std::size_t(0));
}

// The session plugs in the rules once a match is under way.
void FramerTest::judgeCanChange() {
    Framer framer(Only({}));
    QCOMPARE(Joined(Feed(framer, "<TXTMSG>*<Player2> <BLCK>")),
             QByteArrayList{"<TXTMSG>*<Player2> <BLCK>"});
    framer.SetJudge(Only({"<BLCK>"}));
    QCOMPARE(Joined(Feed(framer, " <BLCK>")), QByteArrayList{"<BLCK>"});
    framer.SetJudge({});
    QCOMPARE(Joined(Feed(framer, "<TXTMSG>*<Player2> x<DICE>*4")),
             (QByteArrayList{"<TXTMSG>*<Player2> x", "<DICE>*4"}));
}

QTEST_APPLESS_MAIN(FramerTest)
#include "framer_test.moc"
