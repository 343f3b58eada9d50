/*
 * Builds the shown text of a peer's chat line. Begin resets the line's budget, keeps only what
 * follows the first '*', drops one claimed player tag and prefixes the peer's real tag. More adds
 * later bytes of the same line against the same budget. Both cut through Take and end in
 * Neutralised. left_ starts at 0, so More before any Begin yields empty text.
 */
#include "ui/peer_chat.h"

namespace kestrabay::ui {

// Works on UTF-16 units: C0 and C1 controls and the two Unicode separators become U+FFFD, and tabs
// become spaces.
QString Neutralised(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t') {
            c = QLatin1Char(' ');
        } else if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029) {
            c = QChar(QChar::ReplacementCharacter);
        }
    }
    return text;
}

QString PeerChat::Begin(const std::string& message, int peer) {
    left_ = kMaxTypedUnits;
    std::string_view line(message);
    // With no '*' there is no typed part, and the line becomes just the peer's tag.
    const std::size_t star = line.find('*');
    line = star == std::string_view::npos ? std::string_view{} : line.substr(star + 1);
    // Whatever number the line claims, it is the peer's.
    for (const std::string_view claim : {"<Player1> ", "<Player2> "}) {
        if (line.starts_with(claim)) {
            line.remove_prefix(claim.size());
            break;
        }
    }
    const QString typed = QString::fromUtf8(line.data(), qsizetype(line.size()));
    // The tag is added after Take, so it does not count against the 150 typed units.
    return QStringLiteral("<Player%1> ").arg(peer) + Take(typed);
}

QString PeerChat::More(const std::string& bytes) {
    return Take(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
}

QString PeerChat::Take(QString text) {
    // The budget counts UTF-16 units. With 150 left and 152 arriving, 150 are kept, or 149 if unit
    // 150 would be a lone high surrogate.
    if (text.size() > left_) {
        qsizetype cut = left_;
        // Never half a character.
        if (cut > 0 && text.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        text.truncate(cut);
        // Once cut, the line is full: every later More returns empty text until the next Begin.
        left_ = 0;
    } else {
        left_ -= int(text.size());
    }
    return Neutralised(std::move(text));
}

}  // namespace kestrabay::ui
