/*
 * Turns match statuses and refused moves into the strings the windows show. Compose maps each
 * Status kind to one of kStatusLines and the values that fill it. StatusText then translates that
 * pattern, while WireStatusText fills the English as written, so the two differ only in language.
 * A status carrying free text from the peer goes through Recognise, which matches it back against
 * the English patterns so it can be translated here too; text that fits no pattern is shown as it
 * came. RefusalBox picks an island's own message when the pirate blocks that entrance, and a
 * general one otherwise.
 */
#include "ui/match_texts.h"

#include <QCoreApplication>

#include <type_traits>
#include <utility>
#include <vector>

#include "match/roll.h"

namespace kestrabay::ui {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Uses the "MatchTexts" context, the same one the QT_TRANSLATE_NOOP markers below register their
// strings under.
QString Tr(const char* source) {
    return QCoreApplication::translate("MatchTexts", source);
}

struct IslandRefusal {
    match::SpaceId island;
    const char* title;
    const char* text;
};

// Only these spaces have their own message; a blocked entrance anywhere else falls through to the
// general message in RefusalBox.
constexpr IslandRefusal kIslandRefusals[] = {
    {1, QT_TRANSLATE_NOOP("MatchTexts", "Lookout!"),
     QT_TRANSLATE_NOOP("MatchTexts",
                       "You cannot visit Malvinas because the Pirate is blocking the entrance!")},
    {2, QT_TRANSLATE_NOOP("MatchTexts", "Crikey!"),
     QT_TRANSLATE_NOOP("MatchTexts",
                       "You cannot visit Orcades because the Pirate is blocking the entrance!")},
    {8, QT_TRANSLATE_NOOP("MatchTexts", "Yikes!"),
     QT_TRANSLATE_NOOP("MatchTexts",
                       "You cannot visit Pamodus because the Pirate is blocking the entrance!")},
    {12, QT_TRANSLATE_NOOP("MatchTexts", "Scalliwag!"),
     QT_TRANSLATE_NOOP("MatchTexts",
                       "You cannot return to Saseno because the Pirate is blocking the entrance!")},
    {18, QT_TRANSLATE_NOOP("MatchTexts", "Argggg!"),
     QT_TRANSLATE_NOOP("MatchTexts",
                       "You cannot visit Botella because the Pirate is blocking the entrance!")},
    {19, QT_TRANSLATE_NOOP("MatchTexts", "Blimey!"),
     QT_TRANSLATE_NOOP("MatchTexts",
                       "You cannot visit Lisianski because the Pirate is blocking the entrance!")},
};

constexpr char kPsychotic[] = QT_TRANSLATE_NOOP("MatchTexts", "You're psychotic for sure!");
constexpr char kAttackPirate[] = QT_TRANSLATE_NOOP(
    "MatchTexts",
    "It is NOT a good idea to attack the pirate!  Infact I refuse to let you commit such a "
    "masocistic act!");
// Ends in two blanks because RefusalBox puts it directly in front of kAttackPirate.
constexpr char kLooney[] = QT_TRANSLATE_NOOP("MatchTexts", "Are you completely looney?  ");

// The status lines, in English as the state message carries them; %1 and %2 are filled in.
constexpr const char* kStatusLines[] = {
    QT_TRANSLATE_NOOP("MatchTexts", "Please wait while the game initializes"),
    QT_TRANSLATE_NOOP("MatchTexts", "It's player %1's turn.  Please roll the dice."),
    QT_TRANSLATE_NOOP("MatchTexts", "It's player %1's turn.  Roll the dice."),
    QT_TRANSLATE_NOOP("MatchTexts", "Player %1 rolled the skull.  Move the pirate up to 3 spaces!"),
    QT_TRANSLATE_NOOP("MatchTexts", "Player %1 rolled a %2"),
    QT_TRANSLATE_NOOP("MatchTexts",
                      "You are blocked in by the pirate.  You are stuck until the pirate moves!"),
    QT_TRANSLATE_NOOP("MatchTexts", "Player %1 is blocked in by the pirate.  Roll the dice."),
    QT_TRANSLATE_NOOP("MatchTexts",
                      "Opponent rolled the skull.  They can move the pirate up to 3 spaces!"),
    QT_TRANSLATE_NOOP("MatchTexts", "Opponent rolled a %1"),
};

// A status line as a pattern from kStatusLines and what fills it; a line from the peer that
// matches none has no pattern and is its own text.
struct StatusLine {
    // A null pattern means none fitted, and `first` then holds the whole text.
    StatusLine(const char* pattern, QString first = {}, QString second = {})
        : pattern(pattern), first(std::move(first)), second(std::move(second)) {}
    const char* pattern;
    QString first;
    QString second;
};

// Example: "Player %1 rolled a %2" with first "2" and second "5" gives "Player 2 rolled a 5".
QString Fill(const QString& pattern, const StatusLine& line) {
    // One pass: text from the peer may itself hold a %1.
    if (pattern.contains(QLatin1String("%2"))) {
        return pattern.arg(line.first, line.second);
    }
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(line.first) : pattern;
}

// The English line the peer sent, taken apart again so that it can be shown in this copy's
// language.
StatusLine Recognise(const QString& text) {
    // Matched by hand, each marker taking as much as it can: this runs for every state from the
    // peer, and a regular expression would bring the whole expression engine into memory for it.
    for (const char* source : kStatusLines) {
        const QLatin1String line(source);
        const qsizetype first = line.indexOf(QLatin1Char('%'));
        if (first < 0) {
            if (text == line) {
                return {source};
            }
            continue;
        }
        // Every % in these lines starts a marker %1 or %2, and no line has more than two.
        const qsizetype second = line.indexOf(QLatin1Char('%'), first + 2);
        // head is the text before the first marker and tail the text after the last. For "Player
        // %1 rolled a %2", head is "Player " and tail is empty.
        const QLatin1String head = line.first(first);
        const QLatin1String tail = line.sliced((second < 0 ? first : second) + 2);
        // The size check stops head and tail from overlapping in a text that merely starts with
        // one and ends with the other.
        if (text.size() < head.size() + tail.size() || !text.startsWith(head) ||
            !text.endsWith(tail)) {
            continue;
        }
        const QString filled = text.sliced(head.size(), text.size() - head.size() - tail.size());
        if (second < 0) {
            return {source, filled};
        }
        // middle is the pattern text between the markers; its last occurrence is used, so the
        // first value keeps as much as it can. For "Player 2 rolled a 5", filled is "2 rolled a 5"
        // and middle is " rolled a ", giving "2" and "5". When middle is absent, the next pattern
        // is tried.
        const QLatin1String middle = line.sliced(first + 2, second - first - 2);
        const qsizetype at = filled.lastIndexOf(middle);
        if (at >= 0) {
            return {source, filled.first(at), filled.sliced(at + middle.size())};
        }
    }
    // No pattern fits, so the peer's text is kept whole as `first`.
    return {nullptr, text, {}};
}

// Player numbers and faces become decimal text. An opponent's face arrives as text, and "4" takes
// kStatusLines[7] with nothing to fill. Every other kind not listed here goes to Recognise.
StatusLine Compose(const match::Status& status) {
    return std::visit(
        [](const auto& kind) -> StatusLine {
            using Kind = std::decay_t<decltype(kind)>;
            using S = match::Status;
            if constexpr (std::is_same_v<Kind, S::Initializing>) {
                return {kStatusLines[0]};
            } else if constexpr (std::is_same_v<Kind, S::TurnStart>) {
                return {kStatusLines[1], QString::number(kind.player)};
            } else if constexpr (std::is_same_v<Kind, S::TurnOf>) {
                return {kStatusLines[2], QString::number(kind.player)};
            } else if constexpr (std::is_same_v<Kind, S::Rolled>) {
                if (kind.face == match::kSkull) {
                    return {kStatusLines[3], QString::number(kind.player)};
                }
                return {kStatusLines[4], QString::number(kind.player), QString::number(kind.face)};
            } else if constexpr (std::is_same_v<Kind, S::BlockedIn>) {
                return {kStatusLines[5]};
            } else if constexpr (std::is_same_v<Kind, S::OpponentBlocked>) {
                return {kStatusLines[6], QString::number(kind.player)};
            } else if constexpr (std::is_same_v<Kind, S::OpponentRolled>) {
                if (kind.face == "4") {
                    return {kStatusLines[7]};
                }
                return {kStatusLines[8], FromUtf8(kind.face)};
            } else {
                return Recognise(FromUtf8(kind.text));
            }
        },
        status.kind);
}

}  // namespace

QString StatusText(const match::Status& status) {
    const StatusLine line = Compose(status);
    return line.pattern ? Fill(Tr(line.pattern), line) : line.first;
}

// The pattern is filled untranslated, so a peer can take the result apart with Recognise.
QString WireStatusText(const match::Status& status) {
    const StatusLine line = Compose(status);
    return line.pattern ? Fill(QString::fromLatin1(line.pattern), line) : line.first;
}

// Only EntranceBlocked onto a listed space gets an island's own title and text. Every other
// refusal gets the kPsychotic title with no icon.
BoxContent RefusalBox(const match::RefusedMove& refused) {
    if (refused.refusal == match::Refusal::EntranceBlocked) {
        for (const IslandRefusal& entry : kIslandRefusals) {
            if (entry.island == refused.space) {
                return {Tr(entry.title), Tr(entry.text), BoxIcon::Critical, false};
            }
        }
    }
    // Space 10 has always had the shorter telling-off.
    const QString text = refused.space == 10 ? Tr(kAttackPirate) : Tr(kLooney) + Tr(kAttackPirate);
    return {Tr(kPsychotic), text, BoxIcon::None, false};
}

}  // namespace kestrabay::ui
