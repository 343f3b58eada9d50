// Reads translation catalogues (.ts) and lists every message a player would see untranslated or
// wrongly filled in: unfinished, empty, with other %1.. markers than its source, or without the
// access key its source has. Exits 1 when it listed any.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// Collects the marker numbers, counting "%L1" the same as "%1"; as a set it ignores order and
// repeats, so "%1 of %L2 %1" gives {1, 2}.
QSet<QString> Markers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text)) {
        found.insert(m.captured(1));
    }
    return found;
}

// A doubled "&&" is a literal ampersand and is skipped whole. An '&' before a space or at the very
// end is not a key, so "Save && &Quit" is true only because of "&Q".
bool HasAccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] == u'&') {
                ++i;
            } else if (!text[i + 1].isSpace()) {
                return true;
            }
        }
    }
    return false;
}

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Returns the number of problems found in this file; a file that cannot be opened counts as one.
int Check(const QString& path, QTextStream& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out << path << ": cannot be read\n";
        return 1;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    int problems = 0;
    int messages = 0;
    auto report = [&](const QString& what) {
        ++problems;
        out << path << ": " << message.context << ": \"" << message.source << "\": " << what
            << '\n';
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A context's name applies to every message that follows it until the next name.
            if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                message = {context, {}, {}, {}};
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"translation") {
                // The type attribute must be read first, because readElementText moves past the
                // start element.
                message.type = xml.attributes().value(QStringLiteral("type")).toString();
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Obsolete and vanished messages are neither reported nor counted.
            if (message.type == u"obsolete" || message.type == u"vanished") {
                continue;
            }
            ++messages;
            // Only the first failing check is reported for each message.
            if (message.type == u"unfinished") {
                report(QStringLiteral("not translated yet"));
            } else if (message.translation.trimmed().isEmpty()) {
                report(QStringLiteral("empty translation"));
            } else if (Markers(message.source) != Markers(message.translation)) {
                report(QStringLiteral("the markers %1.. differ"));
            } else if (HasAccessKey(message.source) && !HasAccessKey(message.translation)) {
                report(QStringLiteral("no access key"));
            }
        }
    }
    if (xml.hasError()) {
        out << path << ": " << xml.errorString() << '\n';
        // A parse error counts as one more problem on top of those already reported.
        return problems + 1;
    }
    // A file with no live messages is treated as a problem rather than as a pass.
    if (messages == 0) {
        out << path << ": no messages\n";
        return 1;
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int problems = 0;
    // mid(1) skips the program's name; every other argument is a catalogue path.
    for (const QString& path : app.arguments().mid(1)) {
        problems += Check(path, out);
    }
    out << problems << " problem(s)\n";
    return problems == 0 ? 0 : 1;
}
