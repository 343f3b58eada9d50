#include "link/time_of_day.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace kestrabay::link {

std::string TimeOfDay() {
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Without the time zone, and without the brackets some regions put around it.
    static const QRegularExpression zone(QStringLiteral("\\s*[(\\[]?\\s*t+\\s*[)\\]]?"));
    format.remove(zone);
    format = format.trimmed();
    if (!format.contains(QLatin1Char('s'))) {
        format = QStringLiteral("HH:mm:ss");
    }
    QString text = QLocale::system().toString(QTime::currentTime(), format);
    // Neither a separator nor anything that looks like the start of a message.
    text.remove(QLatin1Char('*')).remove(QLatin1Char('<'));
    return text.toStdString();
}

}  // namespace kestrabay::link
