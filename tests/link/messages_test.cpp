/*
 * Checks the wire messages module from every side: building a state snapshot, dice, chat and the
 * fixed notices; telling a message's kind from its leading tag; splitting on asterisks; parsing
 * snapshots with their range checks; reading the first field of dice and chat; clipping chat text;
 * and judging whether a whole message is well formed. Each check is data-driven: a `_data` slot
 * declares named columns and adds rows, then QtTest runs the paired slot once per row, which
 * fetches the columns by the same names and compares against one `link` call. Most malformed
 * inputs are one-piece variants of the same starting snapshot.
 */
#include <QtTest>

#include "link/messages.h"

using namespace kestrabay;
using link::MessageKind;

// Registers MessageKind with Qt's meta-type system, which QTest needs before the enum can be a
// column type and be read back with QFETCH.
Q_DECLARE_METATYPE(MessageKind)

namespace {

// Split on '*', this snapshot gives 17 pieces: 0 is the tag, 1 to 4 are player 1's space, player
// 2's space, the pirate's space and the current player, 5 is the status, 6 to 15 are the ten coins
// and 16 is the time.
constexpr char kStart[] =
    "<DATA>*12*12*10*1*It's player 1's turn.  Roll the dice.*1*1*1*1*1*1*1*1*1*1*21:50:43";

// Copies by pointer and length, so it works for views into a longer string, such as the pieces
// SplitFields hands back, which carry no terminator of their own.
QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The starting snapshot with one piece replaced, or cut to its first `count` pieces.
QByteArray StartWith(int piece, const QByteArray& value) {
    QByteArrayList pieces = QByteArray(kStart).split('*');
    pieces[piece] = value;
    return pieces.join('*');
}
// StartCut(16) keeps the tag through the last coin, with no trailing asterisk and no time;
// StartCut(15) also drops the last coin.
QByteArray StartCut(int count) {
    return QByteArray(kStart).split('*').mid(0, count).join('*');
}

}  // namespace

// Each pair of slots below is one data-driven check; QtTest calls the `_data` slot first to build
// its rows.
class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void buildData_data();
    void buildData();
    void buildOthers_data();
    void buildOthers();
    void recognise_data();
    void recognise();
    void splitFields_data();
    void splitFields();
    void parseDataAccepts_data();
    void parseDataAccepts();
    void parseDataRejects_data();
    void parseDataRejects();
    void parseFirstField_data();
    void parseFirstField();
    void chatText_data();
    void chatText();
    void wellFormed_data();
    void wellFormed();
};

void MessagesTest::buildData_data() {
    QTest::addColumn<QList<int>>("spaces");  // player 1, player 2, pirate, current player
    QTest::addColumn<QList<int>>("coins");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("starting state")
        << QList<int>{12, 12, 10, 1} << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
        << QByteArray("It's player 1's turn.  Roll the dice.") << QByteArray("21:50:43")
        << QByteArray(kStart);
    // Every coin differs from its neighbours, so a slot out of order shows.
    QTest::newRow("mid match") << QList<int>{5, 18, 4, 2}
                               << QList<int>{2, 1, 3, 1, 1, 2, 3, 3, 1, 2}
                               << QByteArray("It's player 2's turn.  Roll the dice.")
                               << QByteArray("9:05:07 PM")
                               << QByteArray(
                                      "<DATA>*5*18*4*2*It's player 2's turn.  Roll the dice."
                                      "*2*1*3*1*1*2*3*3*1*2*9:05:07 PM");
    // The expected bytes show that BuildData drops asterisks from the status and both asterisks
    // and '<' from the time, so neither can add pieces to the snapshot.
    QTest::newRow("separator in time and status")
        << QList<int>{12, 12, 10, 1} << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
        << QByteArray("a*b") << QByteArray("*21<*50:43*")
        << QByteArray(
               "<DATA>*12*12*10*1*ab"
               "*1*1*1*1*1*1*1*1*1*1*2150:43");
}

void MessagesTest::buildData() {
    QFETCH(QList<int>, spaces);
    QFETCH(QList<int>, coins);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, time);
    QFETCH(QByteArray, expected);

    // Default-constructed, so any field not set below keeps its default.
    match::MatchState state;
    state.player1Space = match::SpaceId(spaces[0]);
    state.player2Space = match::SpaceId(spaces[1]);
    state.pirateSpace = match::SpaceId(spaces[2]);
    // The current player is stored as a 16-bit value; the row passes 1 or 2.
    state.currentPlayer = std::int16_t(spaces[3]);
    for (int slot = 0; slot < coins.size(); ++slot) {
        state.coinStates[size_t(slot)] = match::CoinState(coins[slot]);
    }
    // Fields the snapshot does not carry must not leak into it.
    state.dieValue = 3;
    state.blockedIn = true;
    state.movingPirate = true;

    // Compared as byte arrays so that a failure prints both sides in full.
    QCOMPARE(Bytes(link::BuildData(state, status.toStdString(), time.toStdString())), expected);
}

void MessagesTest::buildOthers_data() {
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("skull") << Bytes(link::BuildDice(4)) << QByteArray("<DICE>*4");
    QTest::newRow("one pip") << Bytes(link::BuildDice(1)) << QByteArray("<DICE>*1");
    // An empty chat still carries the "<PlayerN> " opening with its trailing blank.
    QTest::newRow("empty chat") << Bytes(link::BuildTxtMsg(link::ChatLine(2, "")))
                                << QByteArray("<TXTMSG>*<Player2> ");
    // Asterisks and tag text in the words go out unescaped, so a chat line's contents can look
    // like further fields or messages.
    QTest::newRow("chat kept as typed")
        << Bytes(link::BuildTxtMsg(link::ChatLine(1, "Ahoy ☠ ß *<BLCK>")))
        << QByteArray("<TXTMSG>*<Player1> Ahoy ☠ ß *<BLCK>");
    QTest::newRow("blocked") << Bytes(link::kBlockedMessage) << QByteArray("<BLCK>");
    QTest::newRow("loser") << Bytes(link::kLoserMessage) << QByteArray("<LOSER!>");
    QTest::newRow("rematch") << Bytes(link::kRematchMessage) << QByteArray("<REMATCH>");
}

void MessagesTest::buildOthers() {
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built, expected);
}

// Only the leading tag decides the kind, and it matches by prefix. The one exception is the
// rematch notice: it counts as exact only when nothing follows it, so one trailing blank turns it
// into the plain Rematch kind.
void MessagesTest::recognise_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<MessageKind>("kind");

    QTest::newRow("exact rematch") << QByteArray("<REMATCH>") << MessageKind::RematchExact;
    QTest::newRow("rematch goes on") << QByteArray("<REMATCH> ") << MessageKind::Rematch;
    QTest::newRow("rematch before blocked")
        << QByteArray("<REMATCH><BLCK>") << MessageKind::Rematch;
    QTest::newRow("blocked") << QByteArray("<BLCK>") << MessageKind::Blocked;
    QTest::newRow("blocked goes on") << QByteArray("<BLCK>xyz") << MessageKind::Blocked;
    QTest::newRow("blocked before data") << QByteArray("<BLCK>") + kStart << MessageKind::Blocked;
    QTest::newRow("loser") << QByteArray("<LOSER!>") << MessageKind::Loser;
    QTest::newRow("loser before data") << QByteArray("<LOSER!>") + kStart << MessageKind::Loser;
    QTest::newRow("dice") << QByteArray("<DICE>*4") << MessageKind::Dice;
    QTest::newRow("dice before data") << QByteArray("<DICE>*2") + kStart << MessageKind::Dice;
    QTest::newRow("data") << QByteArray(kStart) << MessageKind::Data;
    // The tag is taken by prefix, so "<TXTMSG>" directly after "<DATA>" does not change the kind.
    QTest::newRow("data before chat") << QByteArray("<DATA><TXTMSG>*") << MessageKind::Data;
    QTest::newRow("chat") << QByteArray("<TXTMSG>*<Player1> hi") << MessageKind::TxtMsg;
    QTest::newRow("chat with tags")
        << QByteArray("<TXTMSG>*<REMATCH><BLCK>") << MessageKind::TxtMsg;
    // Tags are case-sensitive; a tag cut short, a leading blank, an empty chunk or an unlisted tag
    // all give Unknown.
    QTest::newRow("lower case") << QByteArray("<blck>") << MessageKind::Unknown;
    QTest::newRow("mixed case") << QByteArray("<Dice>*4") << MessageKind::Unknown;
    QTest::newRow("short rematch") << QByteArray("<REMATCH") << MessageKind::Unknown;
    QTest::newRow("short loser") << QByteArray("<LOSER!") << MessageKind::Unknown;
    QTest::newRow("short chat") << QByteArray("<TXTMS") << MessageKind::Unknown;
    QTest::newRow("empty") << QByteArray() << MessageKind::Unknown;
    QTest::newRow("tag not first") << QByteArray(" <BLCK>") << MessageKind::Unknown;
    QTest::newRow("unknown tag") << QByteArray("<MOVE>*3") << MessageKind::Unknown;
}

void MessagesTest::recognise() {
    QFETCH(QByteArray, chunk);
    QFETCH(MessageKind, kind);
    QCOMPARE(link::Recognise(chunk.toStdString()), kind);
}

void MessagesTest::splitFields_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("pieces");

    QTest::newRow("no separator") << QByteArray("<BLCK>") << QByteArrayList{"<BLCK>"};
    // Empty pieces are kept: n asterisks always give n+1 pieces, and an empty text gives one empty
    // piece.
    QTest::newRow("empty") << QByteArray() << QByteArrayList{""};
    QTest::newRow("empty pieces kept")
        << QByteArray("*a**b*") << QByteArrayList{"", "a", "", "b", ""};
    QTest::newRow("chat with asterisk")
        << QByteArray("<TXTMSG>*<Player1> x*y") << QByteArrayList{"<TXTMSG>", "<Player1> x", "y"};
}

void MessagesTest::splitFields() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, pieces);
    // SplitFields hands back views into its argument, so the string is kept in a named local that
    // outlives the loop; a temporary would leave the views dangling.
    const std::string kept = text.toStdString();
    QByteArrayList got;
    for (std::string_view piece : link::SplitFields(kept)) {
        got << Bytes(piece);
    }
    QCOMPARE(got, pieces);
}

void MessagesTest::parseDataAccepts_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QList<int>>("spaces");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QList<int>>("coins");

    const QList<int> start{12, 12, 10, 1};
    const QList<int> home{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const QByteArray turn1("It's player 1's turn.  Roll the dice.");

    QTest::newRow("starting state") << QByteArray(kStart) << start << turn1 << home;
    // Sixteen pieces are enough for a snapshot: the time is optional, and pieces after the time
    // are ignored.
    QTest::newRow("no time") << StartCut(16) << start << turn1 << home;
    QTest::newRow("extra pieces") << QByteArray(kStart) + "*x*9" << start << turn1 << home;
    QTest::newRow("mid match") << QByteArray(
                                      "<DATA>*5*18*4*2*It's player 2's turn.  Roll the dice."
                                      "*2*1*3*1*1*2*3*3*1*2*9:05:07 PM")
                               << QList<int>{5, 18, 4, 2}
                               << QByteArray("It's player 2's turn.  Roll the dice.")
                               << QList<int>{2, 1, 3, 1, 1, 2, 3, 3, 1, 2};
    // The status comes back exactly as received, with its blanks and markup untouched.
    QTest::newRow("status as received")
        << StartWith(5, " <b>☠</b> ") << start << QByteArray(" <b>☠</b> ") << home;
    // These values sit on the edges of each range the parser accepts: ships on 1 and 19, the
    // pirate on 17, player 2, an empty status, and coins 1 and 3.
    QTest::newRow("edges of the ranges")
        << QByteArray("<DATA>*1*19*17*2**3*1*1*1*1*1*1*1*1*3*") << QList<int>{1, 19, 17, 2}
        << QByteArray() << QList<int>{3, 1, 1, 1, 1, 1, 1, 1, 1, 3};
}

void MessagesTest::parseDataAccepts() {
    QFETCH(QByteArray, chunk);
    QFETCH(QList<int>, spaces);
    QFETCH(QByteArray, status);
    QFETCH(QList<int>, coins);

    const std::optional<link::StateMessage> parsed = link::ParseData(chunk.toStdString());
    QVERIFY(parsed);
    // The numeric fields and coins live in `position`; the status is a separate member of the
    // parsed message.
    const match::Position& snapshot = parsed->position;
    QCOMPARE((QList<int>{snapshot.player1Space, snapshot.player2Space, snapshot.pirateSpace,
                         snapshot.currentPlayer}),
             spaces);
    QCOMPARE(Bytes(parsed->status), status);
    QList<int> gotCoins;
    for (match::CoinState coin : snapshot.coinStates) {
        gotCoins << int(coin);
    }
    QCOMPARE(gotCoins, coins);
}

void MessagesTest::parseDataRejects_data() {
    QTest::addColumn<QByteArray>("chunk");

    // Numbers must be plain digits with no sign, blank or gap; ships must lie within 1 to 19; the
    // pirate may not stand on 2, 8, 12 or 20; the current player must be 1 or 2; each coin must be
    // 1, 2 or 3.
    QTest::newRow("tag only") << QByteArray("<DATA>");
    QTest::newRow("last coin missing") << StartCut(15);
    QTest::newRow("letters") << StartWith(1, "1a");
    QTest::newRow("plus sign") << StartWith(2, "+5");
    QTest::newRow("minus sign") << StartWith(2, "-5");
    QTest::newRow("blank") << StartWith(1, " 5");
    QTest::newRow("empty ship") << StartWith(1, "");
    QTest::newRow("empty coin") << StartWith(15, "");
    QTest::newRow("ship 0") << StartWith(1, "0");
    QTest::newRow("ship 20") << StartWith(2, "20");
    QTest::newRow("pirate on Saseno") << StartWith(3, "12");
    QTest::newRow("pirate on Orcades") << StartWith(3, "2");
    QTest::newRow("pirate on Pamodus") << StartWith(3, "8");
    QTest::newRow("pirate off the board") << StartWith(3, "20");
    QTest::newRow("current player 0") << StartWith(4, "0");
    QTest::newRow("current player 3") << StartWith(4, "3");
    QTest::newRow("coin 0") << StartWith(6, "0");
    QTest::newRow("coin 4") << StartWith(11, "4");
    // Would wrap to a valid 1 in 32 bits.
    QTest::newRow("huge ship") << StartWith(1, "4294967297");
    QTest::newRow("huge coin") << StartWith(15, "99999999999999999999");
    // The six-digit row is refused even though its value is 1, so the parser checks the length of
    // the digit run as well as its value.
    QTest::newRow("six digits") << StartWith(4, "000001");
}

void MessagesTest::parseDataRejects() {
    QFETCH(QByteArray, chunk);
    QVERIFY(!link::ParseData(chunk.toStdString()));
}

void MessagesTest::parseFirstField_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("field");

    // ParseDice returns the first field as raw text with no range check, as the "seven" row shows;
    // a tag with no asterisk after it gives nothing at all.
    QTest::newRow("skull") << QByteArray("<DICE>*4") << true << QByteArray("4");
    QTest::newRow("odd value as received")
        << QByteArray("<DICE>*seven*2") << true << QByteArray("seven");
    QTest::newRow("empty value") << QByteArray("<DICE>*") << true << QByteArray();
    QTest::newRow("dice alone") << QByteArray("<DICE>") << false << QByteArray();
    QTest::newRow("chat") << QByteArray("<TXTMSG>*<Player2> Ahoy ☠ ß") << true
                          << QByteArray("<Player2> Ahoy ☠ ß");
    // ParseTxtMsg stops at the next asterisk, unlike ChatText below, which keeps the rest of the
    // line.
    QTest::newRow("chat cut at asterisk")
        << QByteArray("<TXTMSG>*<Player1> a*b*c") << true << QByteArray("<Player1> a");
    QTest::newRow("chat alone") << QByteArray("<TXTMSG>") << false << QByteArray();
}

void MessagesTest::parseFirstField() {
    QFETCH(QByteArray, chunk);
    QFETCH(bool, present);
    QFETCH(QByteArray, field);

    // The parser is chosen by the chunk's leading tag, so a single table can check both.
    const std::optional<std::string> got = chunk.startsWith("<DICE>")
                                               ? link::ParseDice(chunk.toStdString())
                                               : link::ParseTxtMsg(chunk.toStdString());
    QCOMPARE(got.has_value(), present);
    if (got) {
        QCOMPARE(Bytes(*got), field);
    }
}

void MessagesTest::chatText_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("plain") << QByteArray("<TXTMSG>*<Player2> Ahoy ☠ ß") << true
                           << QByteArray("<Player2> Ahoy ☠ ß");
    // ChatText keeps every asterisk after the first, and an empty text after the tag still counts
    // as present.
    QTest::newRow("asterisks kept")
        << QByteArray("<TXTMSG>*<Player1> a*b**c*") << true << QByteArray("<Player1> a*b**c*");
    QTest::newRow("empty words") << QByteArray("<TXTMSG>*<Player1> ") << true
                                 << QByteArray("<Player1> ");
    QTest::newRow("nothing after the asterisk") << QByteArray("<TXTMSG>*") << true << QByteArray();
    QTest::newRow("tag alone") << QByteArray("<TXTMSG>") << false << QByteArray();

    // No more than the chat input lets anyone type: 150 UTF-16 units after the opening.
    const QByteArray opening = "<Player1> ";
    const auto typed = [&](const QString& words) { return opening + words.toUtf8(); };
    // "x" takes one UTF-16 unit, U+2620 takes one unit but three UTF-8 bytes, and the clef takes
    // two units as a surrogate pair.
    const QString x150(150, 'x');
    const QString skulls150(150, QChar(0x2620));
    QString clefs75;
    for (int i = 0; i < 75; ++i) {
        clefs75 += QString::fromUtf8("𝄞");  // two units each
    }
    QTest::newRow("150 typed") << "<TXTMSG>*" + typed(x150) << true << typed(x150);
    QTest::newRow("151 typed") << "<TXTMSG>*" + typed(x150 + "y") << true << typed(x150);
    QTest::newRow("150 three-byte characters")
        << "<TXTMSG>*" + typed(skulls150) << true << typed(skulls150);
    QTest::newRow("151 three-byte characters")
        << "<TXTMSG>*" + typed(skulls150 + "☠") << true << typed(skulls150);
    // 149 units plus a two-unit pair would make 151, so the whole pair is dropped rather than
    // split, leaving 149.
    QTest::newRow("a surrogate pair does not fit in the last unit")
        << "<TXTMSG>*" + typed(x150.left(149) + "𝄞") << true << typed(x150.left(149));
    QTest::newRow("75 surrogate pairs") << "<TXTMSG>*" + typed(clefs75) << true << typed(clefs75);
    // A lone 0xE9 byte is not valid UTF-8, and each such byte counts as one unit: the 10-unit
    // opening plus 150 bytes makes the 160-unit cap.
    QTest::newRow("latin-1 bytes count one each") << "<TXTMSG>*" + opening + QByteArray(160, '\xE9')
                                                  << true << opening + QByteArray(150, '\xE9');
    // Without the opening, the same 160-unit cap covers the whole text, so 200 'z's are cut to
    // 160.
    QTest::newRow("without an opening, 160 units")
        << "<TXTMSG>*" + QByteArray(200, 'z') << true << QByteArray(160, 'z');
}

void MessagesTest::chatText() {
    QFETCH(QByteArray, chunk);
    QFETCH(bool, present);
    QFETCH(QByteArray, text);

    const std::optional<std::string> got = link::ChatText(chunk.toStdString());
    QCOMPARE(got.has_value(), present);
    if (got) {
        QCOMPARE(Bytes(*got), text);
    }
}

void MessagesTest::wellFormed_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("wellFormed");

    const QByteArray start = kStart;
    // Keeps everything up to and including the asterisk after the last coin, so the time is empty
    // but its separator remains.
    const QByteArray withoutTime = start.left(start.lastIndexOf('*') + 1);
    // The three fixed notices must match exactly; trailing bytes or a change of case make them
    // ill-formed.
    QTest::newRow("blocked") << QByteArray("<BLCK>") << true;
    QTest::newRow("loser") << QByteArray("<LOSER!>") << true;
    QTest::newRow("rematch") << QByteArray("<REMATCH>") << true;
    QTest::newRow("blocked goes on") << QByteArray("<BLCK>x") << false;
    QTest::newRow("lower case") << QByteArray("<blck>") << false;
    // A dice value must lie within 1 to 4 and must be present.
    QTest::newRow("dice 1") << QByteArray("<DICE>*1") << true;
    QTest::newRow("skull") << QByteArray("<DICE>*4") << true;
    QTest::newRow("dice 0") << QByteArray("<DICE>*0") << false;
    QTest::newRow("dice 5") << QByteArray("<DICE>*5") << false;
    QTest::newRow("dice 12") << QByteArray("<DICE>*12") << false;
    QTest::newRow("dice without value") << QByteArray("<DICE>*") << false;
    QTest::newRow("data with time") << start << true;
    QTest::newRow("data up to its time") << withoutTime << true;
    // Without the asterisk after the last coin the message is refused here, although ParseData
    // accepted the same sixteen pieces in its "no time" row.
    QTest::newRow("data missing its last asterisk") << withoutTime.chopped(1) << false;
    QTest::newRow("data pirate on an island") << StartWith(3, "12") << false;
    QTest::newRow("data player 3") << StartWith(4, "3") << false;
    QTest::newRow("data coin 4") << StartWith(15, "4") << false;
    QTest::newRow("chat of player 1") << QByteArray("<TXTMSG>*<Player1> ") << true;
    QTest::newRow("chat of player 2 with words") << QByteArray("<TXTMSG>*<Player2> hi") << true;
    // A chat needs "<Player1> " or "<Player2> " with its blank straight after the tag and
    // asterisk.
    QTest::newRow("chat of player 3") << QByteArray("<TXTMSG>*<Player3> ") << false;
    QTest::newRow("chat without blank") << QByteArray("<TXTMSG>*<Player1>") << false;
    QTest::newRow("chat tag alone") << QByteArray("<TXTMSG>") << false;
    QTest::newRow("no tag") << QByteArray("hello") << false;
}

void MessagesTest::wellFormed() {
    QFETCH(QByteArray, message);
    QFETCH(bool, wellFormed);
    QCOMPARE(link::IsWellFormedMessage(message.toStdString()), wellFormed);
}

// The tests use no widgets or event loop, so no application object is created.
QTEST_APPLESS_MAIN(MessagesTest)
#include "messages_test.moc"
