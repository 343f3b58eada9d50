#include <QRegularExpression>
#include <QTest>

#include "link/time_of_day.h"

namespace kestrabay::link {

class TimeOfDayTest : public QObject {
    Q_OBJECT

private slots:
    // The regions' long time formats lose their time zone as the expression the format was once
    // cleaned with took it out; the program no longer carries the expression, the test does.
    void timeZoneLeavesTheFormat() {
        const QRegularExpression zone(QStringLiteral("\\s*[(\\[]?\\s*t+\\s*[)\\]]?"));
        const char* formats[] = {
            "HH:mm:ss t",     "h:mm:ss AP t",  "HH:mm:ss (t)",  "HH:mm:ss [ t ]", "tttt HH:mm:ss",
            "H.mm.ss 'h' t",  "HH:mm:ss",      "t",             "(t) HH:mm:ss",   "HH:mm:sst",
            "HH' h 'mm tt ss", "HH:mm:ss ( t", "HH:mm:ss t)x",  "  t  ",          "",
        };
        for (const char* text : formats) {
            QString expected = QString::fromLatin1(text);
            expected.remove(zone);
            QCOMPARE(WithoutTimeZone(QString::fromLatin1(text)), expected);
        }
        // Every locale Qt knows.
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            QString format = locale.timeFormat(QLocale::LongFormat);
            const QString got = WithoutTimeZone(format);
            QCOMPARE(got, format.remove(zone));
        }
    }

    void timeOfDayIsSafeForTheWire() {
        const std::string text = TimeOfDay();
        QVERIFY(!text.empty());
        QVERIFY(text.find('*') == std::string::npos && text.find('<') == std::string::npos);
    }
};

}  // namespace kestrabay::link

QTEST_GUILESS_MAIN(kestrabay::link::TimeOfDayTest)
#include "time_of_day_test.moc"
