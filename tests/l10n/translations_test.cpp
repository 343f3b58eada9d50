// The languages compiled into the program: each loads for its locale; in German no window, box
// or status line shows an English text; status lines cross the wire in English whatever the
// language and come back in the reader's.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

#include "match/roll.h"
#include "ui/board_window.h"
#include "ui/computer_dialog.h"
#include "ui/connection_window.h"
#include "ui/finding_panel.h"
#include "ui/game_over_windows.h"
#include "ui/history_window.h"
#include "ui/match_texts.h"
#include "ui/session.h"
#include "ui/translations.h"

namespace kestrabay::ui {
namespace {

// Names and values that read the same in every language.
const QStringList kSameEverywhere = {
    QStringLiteral("Malvinas"),
    QStringLiteral("Orcades"),
    QStringLiteral("Pamodus"),
    QStringLiteral("Saseno"),
    QStringLiteral("Botella"),
    QStringLiteral("Lisianski"),
    QStringLiteral("1"),
    QStringLiteral("X"),
    QStringLiteral("0.0.0.0"),
    QStringLiteral("1981"),
    QStringLiteral("     Kestrabay"),
    QStringLiteral("1*2*3*4"),  // the hidden label's first text, never shown
};

// Every text a window shows or tells about, by its place in the window.
QList<QPair<QString, QString>> WindowTexts(QWidget& window) {
    // The title comes first and every child adds its entries after it, each tagged with its place,
    // so two builds of the same window can be compared entry by entry as long as they create the
    // same children in the same order.
    QList<QPair<QString, QString>> texts{{QStringLiteral("title"), window.windowTitle()}};
    const QList<QObject*> children = window.findChildren<QObject*>();
    for (qsizetype i = 0; i < children.size(); ++i) {
        QObject* child = children[i];
        // The place joins the child's index, class and object name, e.g. "3 QPushButton
        // cmdComputer"; the index keeps two unnamed children of one class apart.
        const QString where =
            QStringLiteral("%1 %2 %3")
                .arg(i)
                .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName());
        // Every widget adds these three entries even when they are empty, so the length of a
        // window's list depends only on its children and not on which texts are set; empty English
        // entries are skipped later.
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            texts.append({where + QStringLiteral(" tooltip"), widget->toolTip()});
            texts.append({where + QStringLiteral(" accessible name"), widget->accessibleName()});
            texts.append({where + QStringLiteral(" accessible description"),
                          widget->accessibleDescription()});
        }
        // Only the first matching branch runs, so each child adds at most one main text here; a
        // QAction is not a QWidget and gets no tooltip or accessible entries above.
        if (auto* label = qobject_cast<QLabel*>(child)) {
            texts.append({where, label->text()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            texts.append({where, button->text()});
        } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            texts.append({where + QStringLiteral(" placeholder"), edit->placeholderText()});
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            // Each combo item is its own entry, so a combo whose item count differed between
            // languages would change the list length and fail the size comparison.
            for (int item = 0; item < combo->count(); ++item) {
                texts.append({where + QStringLiteral(" item %1").arg(item), combo->itemText(item)});
            }
        } else if (auto* menu = qobject_cast<QMenu*>(child)) {
            texts.append({where, menu->title()});
        } else if (auto* action = qobject_cast<QAction*>(child)) {
            texts.append({where, action->text()});
        }
    }
    return texts;
}

// One status of each kind the screen words, in a fixed order that the tests compare by index;
// index 4, Rolled{2, 3}, is the one whose wire text is checked against "Player 2 rolled a 3".
QList<match::Status> AllStatusKinds() {
    using S = match::Status;
    return {S{S::Initializing{}},           S{S::TurnStart{1}},        S{S::TurnOf{2}},
            S{S::Rolled{1, match::kSkull}}, S{S::Rolled{2, 3}},        S{S::BlockedIn{}},
            S{S::OpponentBlocked{2}},       S{S::OpponentRolled{"4"}}, S{S::OpponentRolled{"2"}}};
}

// The boxes are built afresh on each call from whatever translator is installed, so calling this
// before and after speak gives English and German lists that line up index by index.
QList<BoxContent> AllFixedBoxes() {
    QList<BoxContent> boxes{NetworkHelpBox(),
                            RulesBox(),
                            AboutBox(),
                            DonateBox(),
                            ExitQuestionBox(),
                            GuideBox(),
                            LinkErrorBox({QStringLiteral("not a port (1 to 65535): \"0\"")})};
    // Several islands are used because each one may produce its own wording of the blocked
    // entrance.
    for (match::SpaceId island : {1, 2, 8, 12, 18, 19}) {
        boxes.append(RefusalBox({match::Refusal::EntranceBlocked, island}));
    }
    for (match::SpaceId space : {10, 5}) {  // the short telling-off and the long one
        boxes.append(RefusalBox({match::Refusal::PirateOnSpace, space}));
    }
    return boxes;
}

}  // namespace

// Each test function starts in English: cleanup removes every translator after it, so English
// texts are gathered first, then speak switches to another language and the same texts are built
// again.
class TranslationsTest : public QObject {
    Q_OBJECT

private:
    // Speaks `language` for the rest of the test function.
    void speak(const QString& language) {
        // Looks in the resource folder ":/i18n" for "kestrabay_" plus the locale's name, trying
        // shorter forms of the name down to the bare language.
        QVERIFY(translator_.load(QLocale(language), QStringLiteral("kestrabay"),
                                 QStringLiteral("_"), QStringLiteral(":/i18n")));
        // Only texts built after this line come out translated; a text built earlier keeps the
        // English it was built with.
        QVERIFY(QCoreApplication::installTranslator(&translator_));
    }

    QTranslator translator_;

private slots:
    // Runs after every test function. Translators parented to the application are removed and
    // deleted too, so a language installed through InstallTranslations does not carry over into
    // the next function.
    void cleanup() {
        QCoreApplication::removeTranslator(&translator_);
        for (QTranslator* installed : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(installed);
            delete installed;
        }
    }

    // The regional rows check that a country variant falls back to its language's catalogue.
    // "it_IT" has no catalogue, so it must give the English text.
    void everyLanguageFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("abandonShip");
        QTest::newRow("German") << "de_DE"
                                << "Alle Mann von Bord!";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "Alle Mann von Bord!";
        QTest::newRow("French") << "fr_FR"
                                << "Abandon du navire !";
        QTest::newRow("Spanish") << "es_ES"
                                 << "¡Abandonen el barco!";
        QTest::newRow("Mexican Spanish") << "es_MX"
                                         << "¡Abandonen el barco!";
        QTest::newRow("English") << "en_GB"
                                 << "Abandon ship!";
        QTest::newRow("no translation") << "it_IT"
                                        << "Abandon ship!";
    }
    void everyLanguageFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, abandonShip);
        // InstallTranslations is expected to return true exactly for the rows whose text is not
        // English, so "en_GB" and "it_IT" expect false and "de_AT" expects true.
        const bool english = abandonShip == QLatin1String("Abandon ship!");
        QCOMPARE(InstallTranslations(QLocale(locale)), !english);
        QCOMPARE(QCoreApplication::translate("kestrabay::ui::Session", "Abandon ship!"),
                 abandonShip);
    }

    // Factories rather than windows, so each window can be built twice: once in English and once
    // after German is installed.
    void germanWindowsShowNoEnglish() {
        const QList<QPair<QString, std::function<std::unique_ptr<QWidget>()>>> windows = {
            {QStringLiteral("connection"), [] { return std::make_unique<ConnectionWindow>(); }},
            {QStringLiteral("board"), [] { return std::make_unique<BoardWindow>(); }},
            {QStringLiteral("victory"), [] { return std::make_unique<VictoryWindow>(); }},
            {QStringLiteral("defeat"), [] { return std::make_unique<DefeatWindow>(); }},
            {QStringLiteral("finding"),
             [] {
                 FindingOptions quiet;
                 quiet.lan = false;
                 quiet.portMapping = false;
                 quiet.interfaces = [] { return QList<net::InterfaceInfo>{}; };
                 return std::make_unique<FindingPanel>(quiet);
             }},
            {QStringLiteral("computer"), [] { return std::make_unique<ComputerDialog>(); }},
            {QStringLiteral("history"),
             [] { return std::make_unique<HistoryWindow>(QStringList{}); }},
        };
        // english[w] belongs to windows[w]; the German pass relies on this to pair them.
        QList<QList<QPair<QString, QString>>> english;
        for (const auto& [name, make] : windows) {
            // Each window is destroyed at the end of its iteration; only its list of texts is
            // kept.
            const std::unique_ptr<QWidget> window = make();
            window->show();
            english.append(WindowTexts(*window));
        }
        speak(QStringLiteral("de"));
        for (qsizetype w = 0; w < windows.size(); ++w) {
            const std::unique_ptr<QWidget> window = windows[w].second();
            window->show();
            const QList<QPair<QString, QString>> german = WindowTexts(*window);
            // Entries are paired by index, so both lists must be the same length before any text
            // is compared.
            QCOMPARE(german.size(), english[w].size());
            int translated = 0;
            for (qsizetype i = 0; i < german.size(); ++i) {
                const auto& [where, source] = english[w][i];
                // Empty English texts and the names and values in kSameEverywhere are not expected
                // to change.
                if (source.isEmpty() || kSameEverywhere.contains(source)) {
                    continue;
                }
                const QString shown = german[i].second;
                // On failure the message names the window, the place and the English text, e.g. a
                // board label that still reads the same in German.
                QVERIFY2(!shown.isEmpty() && shown != source,
                         qPrintable(QStringLiteral("%1 window, %2: \"%3\"")
                                        .arg(windows[w].first, where, source)));
                ++translated;
            }
            // Guards against a window passing only because none of its texts needed translating.
            QVERIFY(translated > 0);
        }
    }

    void germanBoxesAndStatusLinesShowNoEnglish() {
        const QList<BoxContent> englishBoxes = AllFixedBoxes();
        QStringList englishLines;
        for (const match::Status& status : AllStatusKinds()) {
            englishLines.append(StatusText(status));
        }
        speak(QStringLiteral("de"));
        const QList<BoxContent> germanBoxes = AllFixedBoxes();
        for (qsizetype i = 0; i < germanBoxes.size(); ++i) {
            for (const auto& [source, shown] :
                 {std::pair{englishBoxes[i].title, germanBoxes[i].title},
                  std::pair{englishBoxes[i].text, germanBoxes[i].text}}) {
                // An empty English title or text may stay empty; any other must be non-empty in
                // German and differ from the English.
                QVERIFY2(source.isEmpty() || (!shown.isEmpty() && shown != source),
                         qPrintable(source));
            }
        }
        const QList<match::Status> kinds = AllStatusKinds();
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            const QString shown = StatusText(kinds[i]);
            // Every status kind has English text, so every one must change in German.
            QVERIFY2(!shown.isEmpty() && shown != englishLines[i], qPrintable(englishLines[i]));
        }
    }

    void guideNamesTheButtonsAsShown_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }
    void guideNamesTheButtonsAsShown() {
        QFETCH(QString, language);
        speak(language);
        ConnectionWindow start;
        // Without this call the finding button may not exist, and findChild below would return
        // null.
        start.addFindingButton();
        const QString guide = GuideBox().text;
        for (const char* button : {"cmdFinding", "cmdComputer"}) {
            QString caption = start.findChild<QPushButton*>(button)->text();
            // The access-key ampersands are removed and the last three characters dropped, so the
            // guide only has to contain the caption without its ending; "Abcdef" would be looked
            // for as "Abc".
            caption.remove(u'&').chop(3);
            QVERIFY2(guide.contains(caption), qPrintable(caption));
        }
        // This caption lives in the "kestrabay::ui::Attention" context, not on the connection
        // window.
        QString sound = QCoreApplication::translate("kestrabay::ui::Attention", "&Sound");
        QVERIFY(guide.contains(sound.remove(u'&')));
        // A leftover '%' would mean a marker in the translated guide was never filled in.
        QVERIFY2(!guide.contains(u'%'), qPrintable(guide));
    }

    void germanSessionBoxesAndStates() {
        QList<BoxContent> shown;
        speak(QStringLiteral("de"));
        SessionOptions options;
        // The hook records each box instead of showing it, and answering Ok lets the session carry
        // on with no user.
        options.showBox = [&shown](QWidget*, const BoxContent& content) {
            shown.append(content);
            return QMessageBox::Ok;
        };
        Session session(options);
        session.start();
        ConnectionWindow* window = session.connectionWindow();
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Keine Verbindung"));
        window->addressBox()->clear();
        window->connectButton()->click();  // no address
        window->addressBox()->setText(QStringLiteral("127.0.0.1"));
        window->portBox()->setText(QStringLiteral("port"));
        window->connectButton()->click();  // no number
        window->portBox()->clear();
        window->listenButton()->click();  // no port
        // Each of the three bad attempts must raise exactly one box.
        QCOMPARE(shown.size(), 3);
        // The English titles and texts these boxes would show; none may appear in German.
        const QStringList english = {
            QStringLiteral("Shiver me Timbers!"),
            QStringLiteral(
                "Please fill in the IP of your friend and the port you want to connect to."),
            QStringLiteral("The port must be a whole number from 1 to 65535."),
            QStringLiteral("Good Blimey!"),
            QStringLiteral("Please fill in the port you will listen on."),
        };
        for (const BoxContent& box : shown) {
            QVERIFY2(!english.contains(box.title), qPrintable(box.title));
            QVERIFY2(!english.contains(box.text), qPrintable(box.text));
            QVERIFY(!box.title.isEmpty() && !box.text.isEmpty());
        }
        session.stop();
    }

    // The state message carries the status line in English whatever either copy speaks; the
    // reader shows a line it recognises in its own language and any other line as it came.
    void statusLinesCrossTheWireInEnglish() {
        // The wire texts are taken while English is still in force, to show that German does not
        // change them.
        QStringList wireBefore;
        for (const match::Status& status : AllStatusKinds()) {
            wireBefore.append(WireStatusText(status));
        }
        speak(QStringLiteral("de"));
        const QList<match::Status> kinds = AllStatusKinds();
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            QCOMPARE(WireStatusText(kinds[i]), wireBefore[i]);
            // A peer sending the English line must see it shown exactly as its own status would be
            // shown in German.
            const match::Status received{match::Status::FromPeer{wireBefore[i].toStdString()}};
            QCOMPARE(StatusText(received), StatusText(kinds[i]));
        }
        QCOMPARE(wireBefore[4], QStringLiteral("Player 2 rolled a 3"));

        // How lines from a peer are shown: a recognised line is translated with its parts carried
        // over, and anything else is shown unchanged.
        const struct {
            const char* received;
            const char* shown;
        } fromPeer[] = {
            {"Player 2 rolled a 3", "Spieler 2 hat eine 3 gewürfelt"},
            // Filled in one pass: a marker in what the peer sent stays as it is.
            {"Player %2 rolled a %1", "Spieler %2 hat eine %1 gewürfelt"},
            {"Opponent rolled a 5 and a half", "Der Gegner hat eine 5 and a half gewürfelt"},
            // The first marker takes all it can.
            {"Player 2 rolled a 3 rolled a 4", "Spieler 2 rolled a 3 hat eine 4 gewürfelt"},
            {"Player  rolled a ", "Spieler  hat eine  gewürfelt"},
            {"Player rolled a 3", "Player rolled a 3"},
            {"Aye, a line no copy of ours writes", "Aye, a line no copy of ours writes"},
            {"It's player 1's turn.  Roll the dice.  Now!",
             "It's player 1's turn.  Roll the dice.  Now!"},
            {"", ""},
        };
        for (const auto& line : fromPeer) {
            QCOMPARE(StatusText(match::Status{match::Status::FromPeer{line.received}}),
                     QString::fromUtf8(line.shown));
            // Whatever was received is passed on unchanged, translated or not.
            QCOMPARE(WireStatusText(match::Status{match::Status::FromPeer{line.received}}),
                     QString::fromUtf8(line.received));
        }
    }
};

}  // namespace kestrabay::ui

QTEST_MAIN(kestrabay::ui::TranslationsTest)
#include "translations_test.moc"
