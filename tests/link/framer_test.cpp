#include <QtTest>

#include "link/framer.h"
#include "link/messages.h"

using kestrabay::link::Framer;
using kestrabay::link::MessageKind;
using kestrabay::link::Recognise;

namespace {

const QByteArray kStart =
    "<DATA>*12*12*10*1*It's player 1's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*21:50:43";
const QByteArray kTurn2 =
    "<DATA>*5*18*4*2*It's player 2's turn.  Roll the dice.*2*1*3*1*1*2*3*3*1*2*9:05:07 PM";
const QByteArray kWin =
    "<DATA>*12*7*10*2*It's player 2's turn.  Roll the dice.*3*1*3*1*3*2*3*1*3*1*21:51:02";

QByteArrayList Feed(Framer& framer, const QByteArray& bytes) {
    QByteArrayList out;
    for (const std::string& message : framer.Feed(std::string_view(bytes.data(), bytes.size()))) {
        out << QByteArray::fromStdString(message);
    }
    return out;
}

qsizetype NthStar(const QByteArray& text, int n) {
    qsizetype pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = text.indexOf('*', pos + 1);
    }
    return pos;
}

}  // namespace

class FramerTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void bound();
    void randomStream();
};

void FramerTest::reads_data() {
    QTest::addColumn<QByteArrayList>("reads");
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<bool>("partial");            // something held after the last read
    QTest::addColumn<QByteArrayList>("expired");  // what Expire then gives

    const QByteArrayList none;
    const auto alone = [&](const char* name, const QByteArray& message) {
        QTest::newRow(name) << QByteArrayList{message} << QByteArrayList{message} << false << none;
    };
    alone("data", kStart);
    alone("dice", "<DICE>*4");
    alone("blocked", "<BLCK>");
    alone("loser", "<LOSER!>");
    alone("rematch", "<REMATCH>");
    alone("empty chat", "<TXTMSG>*<Player2> ");
    alone("blocked goes on", "<BLCK>xyz");
    alone("rematch goes on", "<REMATCH>now");
    alone("chat with blocked", "<TXTMSG>*<Player1> press <BLCK> now");
    alone("chat ending in blocked", "<TXTMSG>*<Player1> <BLCK>");
    alone("chat with data text", "<TXTMSG>*<Player2> <DATA>*1*2*3 ok");
    alone("chat with asterisks", "<TXTMSG>*<Player1> a*b**c*");
    alone("chat in utf-8", "<TXTMSG>*<Player1> Ahoy ☠ ß");
    alone("chat with dice and blocked", "<TXTMSG>*<Player1> <DICE>*2<BLCK>");
    alone("chat with a snapshot of another status",
          "<TXTMSG>*<Player1> <DATA>*1*1*3*1*go*1*1*1*1*1*1*1*1*1*1*now");

    const QByteArray chat = "<TXTMSG>*<Player1> Ahoy";
    const auto row = [&](const char* name, const QByteArrayList& reads,
                         const QByteArrayList& messages) {
        QTest::newRow(name) << reads << messages << false << none;
    };
    row("loser then data", {"<LOSER!>" + kWin}, {"<LOSER!>", kWin});
    row("dice then blocked", {"<DICE>*2<BLCK>"}, {"<DICE>*2", "<BLCK>"});
    row("dice then data", {"<DICE>*3" + kTurn2}, {"<DICE>*3", kTurn2});
    row("dice value in the next read", {"<DICE>", "*2"}, {"<DICE>*2"});
    // Typed words are never game messages, even when they spell out whole ones: a line takes
    // everything that came with it.
    row("chat spelling a snapshot", {chat + kTurn2}, {chat + kTurn2});
    row("chat spelling a defeat and a snapshot", {chat + "<LOSER!>" + kWin},
        {chat + "<LOSER!>" + kWin});
    row("chat spelling tag text and a snapshot", {chat + " <BLCK> <DATA>*1*2" + kTurn2},
        {chat + " <BLCK> <DATA>*1*2" + kTurn2});
    row("chat ending in a partial tag", {chat + "<DA", kTurn2.mid(3)}, {chat + "<DA"});
    row("chat ending like a defeat, a snapshot next", {chat + "<LOSER!>", kWin},
        {chat + "<LOSER!>", kWin});
    row("chat spelling another player's line",
        {"<TXTMSG>*<Player2> look <TXTMSG>*<Player1> I quit"},
        {"<TXTMSG>*<Player2> look <TXTMSG>*<Player1> I quit"});
    row("two chat lines", {chat + "<TXTMSG>*<Player1> "}, {chat, "<TXTMSG>*<Player1> "});
    row("two chat lines, the second spelling a snapshot", {chat + chat + kTurn2},
        {chat, chat + kTurn2});
    row("chat naming the tag only", {chat + " <TXTMSG>*<Player> x"},
        {chat + " <TXTMSG>*<Player> x"});
    const QByteArray skull = "<TXTMSG>*<Player2> ☠";
    row("chat cut inside a character", {skull.chopped(1), skull.right(1)}, {skull});
    row("junk only", {"hello *there* <>"}, {});
    row("junk then tag", {"xx*yy<DICE>*1"}, {"<DICE>*1"});
    row("junk then partial tag", {"junk<DA", kStart.mid(3)}, {kStart});
    row("partial tag that goes nowhere", {"<DA", "XY"}, {});
    row("blocked then partial tag", {"<BLCK><DA", kStart.mid(3)}, {"<BLCK>", kStart});

    for (qsizetype cut : {qsizetype(3), qsizetype(6), qsizetype(7), qsizetype(30),
                          NthStar(kStart, 15) + 1, NthStar(kStart, 16), NthStar(kStart, 16) + 1}) {
        QTest::addRow("data cut at %d", int(cut))
            << QByteArrayList{kStart.left(cut), kStart.mid(cut)} << QByteArrayList{kStart} << false
            << none;
    }

    QTest::newRow("data half then expire")
        << QByteArrayList{"<DATA>*12*12"} << none << true << QByteArrayList{"<DATA>*12*12"};
    QTest::newRow("bare dice then expire")
        << QByteArrayList{"<DICE>"} << none << true << QByteArrayList{"<DICE>"};
    QTest::newRow("fragment then expire") << QByteArrayList{"junk<LOS"} << none << true << none;
    QTest::newRow("chat without its separator then expire")
        << QByteArrayList{"<TXTMSG>"} << none << true << QByteArrayList{"<TXTMSG>"};
}

void FramerTest::reads() {
    QFETCH(QByteArrayList, reads);
    QFETCH(QByteArrayList, messages);
    QFETCH(bool, partial);
    QFETCH(QByteArrayList, expired);

    Framer framer;
    QByteArrayList got;
    for (const QByteArray& read : reads) {
        got << Feed(framer, read);
    }
    QCOMPARE(got, messages);
    QCOMPARE(framer.HasPartial(), partial);

    QByteArrayList gotExpired;
    for (const std::string& chunk : framer.Expire()) {
        gotExpired << QByteArray::fromStdString(chunk);
    }
    QCOMPARE(gotExpired, expired);
    QVERIFY(!framer.HasPartial());
    // Nothing left over sticks to what comes next.
    QCOMPARE(Feed(framer, "<BLCK>"), QByteArrayList{"<BLCK>"});
}

void FramerTest::bound() {
    const qsizetype capacity = qsizetype(Framer::kCapacity);

    Framer framer;
    const QByteArray endless = "<DATA>*" + QByteArray(capacity - 7, '1');
    QVERIFY(Feed(framer, endless).isEmpty());
    QVERIFY2(framer.HasPartial(), "a partial of exactly the capacity is kept");
    QVERIFY(Feed(framer, "1").isEmpty());
    QVERIFY2(!framer.HasPartial(), "one byte more drops it");
    QCOMPARE(Feed(framer, "1*2" + kTurn2), QByteArrayList{kTurn2});

    const QByteArray longChat = "<TXTMSG>*<Player1> " + QByteArray(capacity, 'a');
    QVERIFY(Feed(framer, longChat).isEmpty());
    QVERIFY(!framer.HasPartial());
    QCOMPARE(Feed(framer, kTurn2), QByteArrayList{kTurn2});
}

// Whatever arrives, the framer only passes on bytes that came, each once and in order, every
// message starting with a tag.
void FramerTest::randomStream() {
    const QByteArrayList tokens{
        "<DATA>",    "<DICE>",   "<BLCK>", "<LOSER!>",
        "<REMATCH>", "<TXTMSG>", "*",      "1",
        "12",        "<",        "<DA",    "<LOSER",
        "☠",         "\xE2",     "x",      "It's player 1's turn.  Roll the dice.",
        kStart,      kTurn2};
    QRandomGenerator random(1981);
    for (int round = 0; round < 500; ++round) {
        Framer framer;
        QByteArray stream;
        QByteArrayList messages;
        for (int read = 0; read < 8; ++read) {
            QByteArray bytes;
            for (int n = random.bounded(12); n > 0; --n) {
                bytes += tokens[random.bounded(int(tokens.size()))];
            }
            stream += bytes;
            messages << Feed(framer, bytes);
            if (random.bounded(4) == 0) {
                for (const std::string& chunk : framer.Expire()) {
                    messages << QByteArray::fromStdString(chunk);
                }
            }
        }
        qsizetype cursor = 0;
        for (const QByteArray& message : messages) {
            QVERIFY2(Recognise(message.toStdString()) != MessageKind::Unknown, message.constData());
            const qsizetype at = stream.indexOf(message, cursor);
            QVERIFY2(at >= 0, message.constData());
            cursor = at + message.size();
        }
    }
}

QTEST_APPLESS_MAIN(FramerTest)
#include "framer_test.moc"
