#include "link/time_of_day.h"

#include <QLocale>
#include <QTime>

namespace kestrabay::link {

QString WithoutTimeZone(const QString& format) {
    // Scanned by hand: this runs for every state message, and a regular expression would bring
    // the whole expression engine into memory for it.
    QString out;
    out.reserve(format.size());
    qsizetype i = 0;
    while (i < format.size()) {
        if (format.at(i) != QLatin1Char('t')) {
            out += format.at(i++);
            continue;
        }
        // Back over the blanks and the opening bracket already copied.
        qsizetype keep = out.size();
        while (keep > 0 && out.at(keep - 1).isSpace()) {
            --keep;
        }
        if (keep > 0 &&
            (out.at(keep - 1) == QLatin1Char('(') || out.at(keep - 1) == QLatin1Char('['))) {
            --keep;
            while (keep > 0 && out.at(keep - 1).isSpace()) {
                --keep;
            }
        }
        out.truncate(keep);
        while (i < format.size() && format.at(i) == QLatin1Char('t')) {
            ++i;
        }
        while (i < format.size() && format.at(i).isSpace()) {
            ++i;
        }
        if (i < format.size() &&
            (format.at(i) == QLatin1Char(')') || format.at(i) == QLatin1Char(']'))) {
            ++i;
        }
    }
    return out;
}

std::string TimeOfDay() {
    QString format = WithoutTimeZone(QLocale::system().timeFormat(QLocale::LongFormat)).trimmed();
    if (!format.contains(QLatin1Char('s'))) {
        format = QStringLiteral("HH:mm:ss");
    }
    QString text = QLocale::system().toString(QTime::currentTime(), format);
    // Neither a separator nor anything that looks like the start of a message.
    text.remove(QLatin1Char('*')).remove(QLatin1Char('<'));
    return text.toStdString();
}

}  // namespace kestrabay::link
