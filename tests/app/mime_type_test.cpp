// The type of match files as a desktop learns it from packaging/kestrabay-match.xml: a file is
// known by its name and, named otherwise, by what the recorder writes on its first line; it is
// text, its comment speaks the player's language, and the desktop file offers the game for it.
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include "record/match_file.h"

using namespace kestrabay;

namespace {

const QString kType = QStringLiteral("application/x-kestrabay-match");

}  // namespace

class MimeTypeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void knownByNameAndByContent();
    void commentInEveryLanguage_data();
    void commentInEveryLanguage();
    void theDesktopFileOpensIt();

private:
    QTemporaryDir home_;
};

void MimeTypeTest::initTestCase() {
    // The user's own data folder is searched first: the type is installed there, as an
    // uninstalled copy of the package would have it.
    QVERIFY(home_.isValid());
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("mime/packages")));
    QVERIFY(QFile::copy(QStringLiteral(KESTRABAY_PACKAGING "/kestrabay-match.xml"),
                        home_.filePath(QStringLiteral("mime/packages/kestrabay-match.xml"))));
    qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
}

void MimeTypeTest::knownByNameAndByContent() {
    const QMimeDatabase db;
    QCOMPARE(db.mimeTypeForFile(QStringLiteral("20261213-170330-731-000.kbmatch"),
                                QMimeDatabase::MatchExtension)
                 .name(),
             kType);

    record::MatchRecord match;
    match.header.date = "2026-12-13T17:03:05Z";
    match.header.program = "1.0";
    match.header.opponent = "hard";
    match.header.computer = true;
    match.entries = {{4888, record::Entry::Kind::Action, "start"}};
    const std::string text = record::WriteMatch(match);
    const QByteArray bytes(text.data(), qsizetype(text.size()));
    const QMimeType byContent = db.mimeTypeForData(bytes);
    QCOMPARE(byContent.name(), kType);
    // Any text editor opens it too.
    QVERIFY(byContent.inherits(QStringLiteral("text/plain")));
    // A file renamed without its suffix is still known.
    const QString renamed = home_.filePath(QStringLiteral("comeback"));
    QFile file(renamed);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(db.mimeTypeForFile(renamed).name(), kType);
    // Text that merely mentions the format is not one.
    QVERIFY(db.mimeTypeForData(QByteArrayLiteral("my kestrabay-match notes\n")).name() != kType);
}

void MimeTypeTest::commentInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("comment");
    QTest::newRow("en") << "en"
                        << "Kestrabay match";
    QTest::newRow("de") << "de"
                        << "Kestrabay-Partie";
    QTest::newRow("fr") << "fr"
                        << "Partie Kestrabay";
    QTest::newRow("es") << "es"
                        << "Partida de Kestrabay";
}

void MimeTypeTest::commentInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, comment);
    QLocale::setDefault(QLocale(language));
    QCOMPARE(QMimeDatabase().mimeTypeForName(kType).comment(), comment);
    QLocale::setDefault(QLocale::c());
}

void MimeTypeTest::theDesktopFileOpensIt() {
    QFile desktop(QStringLiteral(KESTRABAY_PACKAGING "/kestrabay.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList types;
    while (!desktop.atEnd()) {
        const QString line = QString::fromUtf8(desktop.readLine()).trimmed();
        if (line.startsWith(QLatin1String("MimeType="))) {
            types = line.mid(9).split(u';', Qt::SkipEmptyParts);
        }
    }
    QVERIFY(types.contains(kType));
    QVERIFY(types.contains(QStringLiteral("x-scheme-handler/kestrabay")));
}

QTEST_GUILESS_MAIN(MimeTypeTest)
#include "mime_type_test.moc"
