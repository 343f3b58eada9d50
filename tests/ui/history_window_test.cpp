// The History window over two folders of match files written for the test, with damaged ones
// among them: the rows and their order, sorting by the real values, the filter, the totals, the
// chart's matches, opening a replay and Export... through an injected file dialog and boxes.
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "record/match_file.h"
#include "ui/history_chart.h"
#include "ui/history_model.h"
#include "ui/history_window.h"
#include "window_test_support.h"

using namespace kestrabay;
using namespace kestrabay::ui;
using namespace kestrabay::ui::testing;
using record::Result;

namespace {

// One match to write: the folder it goes in, its start time, whether the opponent was the
// computer, the opponent as recorded (a level for the computer, otherwise an address with its
// port), the result, the number of turns and the length in milliseconds.
struct Kept {
    const char* folder;
    const char* date;
    bool computer;
    const char* opponent;
    Result result;
    // The turn count is also the key by which fileOf finds the match, so no two entries may share
    // one.
    int turns;
    qint64 durationMs;
};

// Unique turns name each match; the dates run 1 to 7 December in a different order from the
// turns, the lengths and the folders.
const Kept kKept[] = {
    {"a", "2026-12-01T10:00:00Z", true, "easy", Result::Won, 9, 60000},
    {"a", "2026-12-03T10:00:00Z", false, "192.0.2.7:1981", Result::Lost, 100, 600000},
    {"a", "2026-12-05T10:00:00Z", true, "hard", Result::Lost, 10, 30000},
    // The same friend, connecting from another port.
    {"b", "2026-12-02T10:00:00Z", false, "192.0.2.7:50123", Result::Won, 55, 240000},
    {"b", "2026-12-04T10:00:00Z", true, "hard", Result::Won, 23, 90000},
    {"b", "2026-12-06T10:00:00Z", false, "[2001:db8::7]:2000", Result::GaveUp, 4, 5000},
    {"b", "2026-12-07T10:00:00Z", true, "normal", Result::Disconnected, 2, 3000},
};

// Reads the filter's rows in display order and keeps only their turn counts, which are unique. One
// list of numbers therefore states both which matches are shown and in what order.
QList<int> TurnsShown(const HistoryWindow& window) {
    QList<int> turns;
    for (const HistoryRow* row : window.filter()->shownRows()) {
        turns << row->turns;
    }
    return turns;
}

// Flattens the totals table into one string per row, with the cells joined by |: a label, then
// four counts. Every cell must hold an item.
QStringList TotalsShown(const QTableWidget& totals) {
    QStringList lines;
    for (int row = 0; row < totals.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < totals.columnCount(); ++column) {
            cells << totals.item(row, column)->text();
        }
        lines << cells.join(u'|');
    }
    return lines;
}

// Clicks the middle of the column's header section, as a user would, so the sort goes through the
// header's own click handling.
void ClickHeader(QTableView& view, int column) {
    QHeaderView* header = view.horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void listsReadableMatchesNewestFirst();
    void emptyOrMissingFolder();
    void sortsByTheRealValues_data();
    void sortsByTheRealValues();
    void filters_data();
    void filters();
    void totalsPerOpponentAndLevel();
    void opensTheChosenMatch();
    void exports_data();
    void exports();
    void accessKeysDifferInEveryLanguage_data();
    void accessKeysDifferInEveryLanguage();

private:
    QString fileOf(int turns) const;
    QStringList folders() const {
        return {dir_->filePath(QStringLiteral("a")), dir_->filePath(QStringLiteral("b"))};
    }

    // init recreates this before every test, so each test starts from fresh folders, and files
    // that one test removes or writes never reach another.
    std::unique_ptr<QTemporaryDir> dir_;
};

void HistoryWindowTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QDir root(dir_->path());
    root.mkpath(QStringLiteral("a"));
    root.mkpath(QStringLiteral("b"));
    // Each kept match becomes a real match file with a start entry at time 0 and one received
    // entry at its full length, so it reads back with the header values above.
    for (const Kept& kept : kKept) {
        record::MatchRecord match;
        match.header.date = kept.date;
        match.header.program = "1.0";
        match.header.computer = kept.computer;
        match.header.opponent = kept.opponent;
        match.header.result = kept.result;
        match.header.turns = kept.turns;
        match.header.durationMs = kept.durationMs;
        match.entries = {{0, record::Entry::Kind::Action, "start"},
                         {kept.durationMs, record::Entry::Kind::Received, "<DICE>*3"}};
        QFile file(fileOf(kept.turns));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // WriteMatch returns the file's text as a std::string, and the size is passed so the whole
        // text is written.
        const std::string text = record::WriteMatch(match);
        file.write(text.data(), qint64(text.size()));
    }
    // What does not read is counted and left out; what is no match file is not even counted.
    const std::pair<const char*, const char*> others[] = {
        {"a/20261208-000000-000-000.kbmatch", "kestrabay-match 1\ndate 2026-12-08T10:00:00Z\n"},
        {"b/20261209-000000-000-000.kbmatch", "kestrabay-match 7\nwhatever comes later\n"},
        {"b/20261210-000000-000-000.kbmatch",
         "\x7f"
         "ELF\x02\x01\x01"},
        {"a/notes.txt", "kestrabay-match 1\n"},
    };
    // The three files named like match files must each fail to read and be counted. notes.txt is
    // not counted even though its first line looks like a match file's, so only the name decides
    // which files are candidates.
    for (const auto& [name, bytes] : others) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

// Builds the path from the start time: dashes and colons are removed, the T becomes a dash and the
// trailing Z is chopped. That leaves eight date digits, a dash and six time digits, to which
// -000-000.kbmatch is added.
QString HistoryWindowTest::fileOf(int turns) const {
    for (const Kept& kept : kKept) {
        if (kept.turns == turns) {
            // Named as the recorder names them: by when the file was written.
            QString stem = QString::fromLatin1(kept.date).remove(u'-').remove(u':');
            stem.replace(u'T', u'-').chop(1);
            return QDir(dir_->filePath(QString::fromLatin1(kept.folder)))
                .filePath(stem + QStringLiteral("-000-000.kbmatch"));
        }
    }
    // An unknown turn count gives an empty path, and every comparison against it fails.
    return {};
}

void HistoryWindowTest::listsReadableMatchesNewestFirst() {
    HistoryWindow window(folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("History"));
    // The seven matches appear newest first by start time, whatever folder they are in.
    QCOMPARE(TurnsShown(window), (QList<int>{2, 4, 10, 23, 100, 55, 9}));
    QCOMPARE(window.matchesView()->model()->rowCount(), 7);
    QVERIFY(window.unreadableLabel()->isVisible());
    // Only the three damaged files are counted; notes.txt is not.
    QCOMPARE(window.unreadableLabel()->text(), QStringLiteral("Files that could not be read: 3"));

    // The newest row as shown; the address without the port it happened to come from.
    const QAbstractItemModel* shown = window.matchesView()->model();
    // Columns 1 to 3 of the newest row hold the opponent (the computer shown with its level), the
    // result and the turns.
    const QStringList newest = {shown->index(0, 1).data().toString(),
                                shown->index(0, 2).data().toString(),
                                shown->index(0, 3).data().toString()};
    QCOMPARE(newest, (QStringList{"Computer (Normal)", "Connection lost", "2"}));
    QCOMPARE(shown->index(1, 1).data().toString(), QStringLiteral("2001:db8::7"));
    QCOMPARE(shown->index(1, 2).data().toString(), QStringLiteral("Gave up"));
    QVERIFY(!shown->index(0, 0).data().toString().isEmpty());

    // The newest match is chosen, so Enter and the buttons act at once.
    QCOMPARE(window.currentPath(), fileOf(2));
    QVERIFY(window.openButton()->isEnabled());
    QVERIFY(window.exportButton()->isEnabled());
    // The chart holds the same matches, oldest first.
    QList<int> charted;
    for (const ChartPoint& point : window.chart()->points()) {
        charted << int(point.result);
    }
    // Oldest first, the matches have 9, 55, 100, 23, 10, 4 and 2 turns, with the results won, won,
    // lost, won, lost, gave up and connection lost. Hence Won is 0, Lost 1, GaveUp 2 and
    // Disconnected 3.
    QCOMPARE(charted, (QList<int>{0, 0, 1, 0, 1, 2, 3}));

    // Shown again, it reads the folders again: a file gone is no longer listed, and the
    // chosen match stays chosen.
    window.matchesView()->selectRow(3);
    QCOMPARE(window.currentPath(), fileOf(23));
    window.close();
    QVERIFY(QFile::remove(fileOf(100)));
    window.show();
    QCOMPARE(TurnsShown(window), (QList<int>{2, 4, 10, 23, 55, 9}));
    QCOMPARE(window.currentPath(), fileOf(23));
    // The chosen match gone, the newest is chosen.
    QVERIFY(QFile::remove(fileOf(23)));
    // reload rereads the folders without hiding the window.
    window.reload();
    QCOMPARE(TurnsShown(window), (QList<int>{2, 4, 10, 55, 9}));
    QCOMPARE(window.currentPath(), fileOf(2));
}

void HistoryWindowTest::emptyOrMissingFolder() {
    // A folder that does not exist is treated like an empty one: no rows, no count of unreadable
    // files, and both actions disabled.
    HistoryWindow window({dir_->filePath(QStringLiteral("never-made"))});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.matchesView()->model()->rowCount(), 0);
    QVERIFY(!window.unreadableLabel()->isVisible());
    QVERIFY(!window.openButton()->isEnabled());
    QVERIFY(!window.exportButton()->isEnabled());
    // The totals still show the all-matches row, with zero in each of the four count columns.
    QCOMPARE(TotalsShown(*window.totalsView()), QStringList{"All matches|0|0|0|0"});
    QVERIFY(window.chart()->points().empty());
    // The empty chart must still paint.
    QVERIFY(!window.chart()->grab().isNull());
    QSignalSpy opened(&window, &HistoryWindow::openReplay);
    // With no match chosen, neither Open nor Enter emits openReplay.
    window.openButton()->click();
    QTest::keyClick(window.matchesView(), Qt::Key_Return);
    QCOMPARE(opened.count(), 0);
}

void HistoryWindowTest::sortsByTheRealValues_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("ascending");  // the matches by their turns
    // As text, "10" would come before "9" and "10.0" minutes before "4.0".
    QTest::newRow("turns") << int(HistoryModel::TurnsColumn)
                           << QList<int>{2, 4, 9, 10, 23, 55, 100};
    // By length, the 10-turn match (30 s) comes before the 9-turn one (60 s), so this order
    // differs from the order by turns.
    QTest::newRow("minutes") << int(HistoryModel::MinutesColumn)
                             << QList<int>{2, 4, 10, 9, 23, 55, 100};
    // Oldest first, which is the reverse of the newest-first listing the window opens with.
    QTest::newRow("date") << int(HistoryModel::DateColumn) << QList<int>{9, 55, 100, 23, 10, 4, 2};
}

void HistoryWindowTest::sortsByTheRealValues() {
    QFETCH(int, column);
    QFETCH(QList<int>, ascending);
    HistoryWindow window(folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView& view = *window.matchesView();

    // After each click the test reads the direction from the header indicator and does not assume
    // which order the first click gives.
    QList<int> descending(ascending.rbegin(), ascending.rend());
    for (int click = 0; click < 2; ++click) {
        ClickHeader(view, column);
        QCOMPARE(view.horizontalHeader()->sortIndicatorSection(), column);
        const bool up = view.horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
        QCOMPARE(TurnsShown(window), up ? ascending : descending);
        // What the view shows is that order too.
        QCOMPARE(view.model()->index(0, HistoryModel::TurnsColumn).data().toString(),
                 QString::number((up ? ascending : descending).front()));
    }
}

void HistoryWindowTest::filters_data() {
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<int>("result");  // the result box's row: 0 all, then the results
    QTest::addColumn<QList<int>>("shown");
    // The opponent filter matches the shown name case-insensitively and anywhere in the text. Part
    // of an address finds both ports, and "computer" finds every level because those rows read
    // Computer (level).
    QTest::newRow("an address, either port") << "192.0.2" << 0 << QList<int>{100, 55};
    QTest::newRow("a level, any case") << "HARD" << 0 << QList<int>{10, 23};
    QTest::newRow("every computer") << "computer" << 0 << QList<int>{2, 10, 23, 9};
    QTest::newRow("won") << "" << 1 << QList<int>{23, 55, 9};
    QTest::newRow("lost to a computer") << "computer" << 2 << QList<int>{10};
    QTest::newRow("connection lost") << "" << 4 << QList<int>{2};
    QTest::newRow("nobody") << "nobody" << 0 << QList<int>{};
}

void HistoryWindowTest::filters() {
    QFETCH(QString, opponent);
    QFETCH(int, result);
    QFETCH(QList<int>, shown);
    HistoryWindow window(folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // keyClicks types one character at a time, so the filter is applied as the text grows, and the
    // result box is set after it.
    QTest::keyClicks(window.opponentBox(), opponent);
    window.resultBox()->setCurrentIndex(result);
    QCOMPARE(TurnsShown(window), shown);
    // The chart and the choice follow what is shown.
    QCOMPARE(int(window.chart()->points().size()), int(shown.size()));
    // Open is enabled only when some row is shown, and then the top shown row is chosen.
    QCOMPARE(window.openButton()->isEnabled(), !shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(window.currentPath(), fileOf(shown.front()));
    }

    // Cleared, everything is back.
    window.opponentBox()->clear();
    window.resultBox()->setCurrentIndex(0);
    QCOMPARE(TurnsShown(window).size(), 7);
}

void HistoryWindowTest::totalsPerOpponentAndLevel() {
    HistoryWindow window(folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QTableWidget& totals = *window.totalsView();
    // The four counts in each row are won, lost, gave up and connection lost. The Normal
    // computer's one match lost its connection and counts only in the last column. The final row
    // adds up each column: 3 won, 2 lost, 1 gave up, 1 connection lost.
    QCOMPARE(totals.horizontalHeaderItem(1)->text(), QStringLiteral("Won"));
    // Levels from Easy to Hard, then the addresses: one friend however many ports.
    QCOMPARE(TotalsShown(totals),
             (QStringList{"Computer (Easy)|1|0|0|0", "Computer (Normal)|0|0|0|1",
                          "Computer (Hard)|1|1|0|0", "192.0.2.7|1|1|0|0", "2001:db8::7|0|0|1|0",
                          "All matches|3|2|1|1"}));

    // The totals of what the filter shows.
    QTest::keyClicks(window.opponentBox(), QStringLiteral("computer"));
    // Filtered to the computer, the address rows vanish and the total covers the four computer
    // matches: 2 won, 1 lost, none given up, 1 connection lost.
    QCOMPARE(TotalsShown(totals),
             (QStringList{"Computer (Easy)|1|0|0|0", "Computer (Normal)|0|0|0|1",
                          "Computer (Hard)|1|1|0|0", "All matches|2|1|0|1"}));
}

void HistoryWindowTest::opensTheChosenMatch() {
    HistoryWindow window(folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView& view = *window.matchesView();
    // Activating the window and waiting makes the table the focus widget, so the key clicks reach
    // it as a user's would.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy opened(&window, &HistoryWindow::openReplay);

    QCOMPARE(QApplication::focusWidget(), &view);
    // Down moves from the newest row to the second, the 4-turn match.
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Return);
    // The view's row 2, the third shown, is the 10-turn match. Double-clicking it also makes it
    // the choice, so Up then returns to the 4-turn match.
    const QRect third = view.visualRect(view.model()->index(2, 1));
    // A double-click comes after the press and release of its first click.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, third.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, third.center());
    QTest::keyClick(&view, Qt::Key_Up);
    window.openButton()->click();
    // Alt+O is the button's access key (a key press is a delayed click).
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);

    // QTRY_COMPARE waits for the delayed click from Alt+O before the four emissions are read.
    QTRY_COMPARE(opened.count(), 4);
    QCOMPARE(opened[0][0].toString(), fileOf(4));   // Enter on the second row
    QCOMPARE(opened[1][0].toString(), fileOf(10));  // a double-click on the third
    QCOMPARE(opened[2][0].toString(), fileOf(4));   // Open, after going back up
    // Alt+O opens the same 4-turn match as the Open button did.
    QCOMPARE(opened[3][0].toString(), fileOf(4));
    // Opening leaves the window and its filter as they were.
    QVERIFY(window.isVisible());
}

void HistoryWindowTest::exports_data() {
    QTest::addColumn<QString>("chosen");  // under the temporary folder; empty: cancelled
    QTest::addColumn<bool>("sourceGone");
    QTest::addColumn<QString>("written");  // empty: none
    QTest::addColumn<QString>("boxSays");  // empty: no box

    // A name without the suffix gets .kbmatch added. A path into a missing folder, or a name that
    // is itself a folder, cannot be written and shows one error box, as does a source removed
    // before Export.
    QTest::newRow("a copy") << "copy.kbmatch" << false << "copy.kbmatch"
                            << "";
    QTest::newRow("the suffix added") << "copy" << false << "copy.kbmatch"
                                      << "";
    QTest::newRow("over an older file") << "old.kbmatch" << false << "old.kbmatch"
                                        << "";
    QTest::newRow("cancelled") << "" << false << ""
                               << "";
    QTest::newRow("no such folder") << "missing/copy.kbmatch" << false << ""
                                    << "could not be saved as";
    QTest::newRow("onto a folder") << "folder.kbmatch" << false << ""
                                   << "could not be saved as";
    QTest::newRow("the file gone meanwhile") << "copy.kbmatch" << true << ""
                                             << "could not be read from";
}

void HistoryWindowTest::exports() {
    QFETCH(QString, chosen);
    QFETCH(bool, sourceGone);
    QFETCH(QString, written);
    QFETCH(QString, boxSays);
    {
        // old.kbmatch is made longer than any match file, so a copy written over it that kept the
        // old bytes past its own end would not compare equal.
        QFile old(dir_->filePath(QStringLiteral("old.kbmatch")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file, longer than the match file written over it\n");
        old.write(QByteArray(4096, 'x'));
    }
    // A folder with a match-file name, for the row that saves onto a folder.
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("folder.kbmatch")));
    HistoryWindow window(folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BoxRecorder boxes;
    // The injected box and file-dialog functions let Export run without any modal dialog, and the
    // boxes it raises are recorded for the checks below.
    window.setShowBox(boxes.fn());
    QString suggested;
    // The injected save dialog records the name it is offered and returns the row's choice under
    // the temporary folder, or an empty string to cancel.
    window.setChooseSavePath([&](QWidget*, const QString& offered) {
        suggested = offered;
        return chosen.isEmpty() ? QString() : dir_->filePath(chosen);
    });
    // Row 2 is the 10-turn match. Its file is read in full before Export so the copy can be
    // compared byte for byte.
    window.matchesView()->selectRow(2);
    const QString source = fileOf(10);
    QCOMPARE(window.currentPath(), source);
    QFile file(source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Removing the source after it was chosen makes Export find it gone.
    if (sourceGone) {
        QVERIFY(QFile::remove(source));
    }

    window.exportButton()->click();

    // Named by when the match began, in local time; nothing is asked for a file that is gone.
    const QDateTime began =
        QDateTime::fromString(QStringLiteral("2026-12-05T10:00:00Z"), Qt::ISODate);
    // When the source is gone the dialog is never called, so suggested stays empty.
    QCOMPARE(QFileInfo(suggested).fileName(),
             sourceGone ? QString()
                        : began.toLocalTime().toString(
                              QStringLiteral("'kestrabay-'yyyy-MM-dd-HHmm'.kbmatch'")));
    if (written.isEmpty()) {
        // After a failure or a cancel, copy.kbmatch must not exist; the other names are not
        // checked in that case.
        QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("copy.kbmatch"))));
    } else {
        QFile copy(dir_->filePath(written));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
    }
    if (boxSays.isEmpty()) {
        QCOMPARE(boxes.shown.size(), 0);
    } else {
        QCOMPARE(boxes.shown.size(), 1);
        // An error uses the critical icon, and its text names which step failed.
        QCOMPARE(boxes.shown[0].icon, BoxIcon::Critical);
        QVERIFY2(boxes.shown[0].text.contains(boxSays), qPrintable(boxes.shown[0].text));
        QVERIFY(!boxes.shown[0].title.isEmpty());
    }
}

void HistoryWindowTest::accessKeysDifferInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    // English is the untranslated text; the other three languages are loaded from the :/i18n
    // resources.
    for (const char* language : {"en", "de", "fr", "es"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

void HistoryWindowTest::accessKeysDifferInEveryLanguage() {
    QFETCH(QString, language);
    QTranslator translator;
    if (language != QLatin1String("en")) {
        // load looks for the translation of that locale under the given prefix and separator in
        // the resource folder; a missing translation fails the row.
        QVERIFY(translator.load(QLocale(language), QStringLiteral("kestrabay"), QStringLiteral("_"),
                                QStringLiteral(":/i18n")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    HistoryWindow window(folders());
    // The captions are read after the translator is removed, so they must have been translated
    // when the window was built.
    QCoreApplication::removeTranslator(&translator);

    QStringList captions;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        captions << label->text();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        captions << button->text();
    }
    QMap<QChar, QString> keys;
    for (const QString& caption : captions) {
        // Only the first & in a caption is taken, and an & at the very end names no key. The key
        // is lower-cased, so O and o count as the same access key.
        const qsizetype amp = caption.indexOf(u'&');
        if (amp < 0 || amp + 1 >= caption.size()) {
            continue;
        }
        const QChar key = caption[amp + 1].toLower();
        QVERIFY2(!keys.contains(key),
                 qPrintable(QStringLiteral("%1 and %2").arg(keys.value(key), caption)));
        keys.insert(key, caption);
    }
    // The buttons and the captions of the filter and the totals.
    QCOMPARE(keys.size(), 6);
}

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
