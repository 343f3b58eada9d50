#include "ui/match_texts.h"

#include <type_traits>

#include "match/roll.h"

namespace kestrabay::ui {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct IslandRefusal {
    match::SpaceId island;
    const char* title;
    const char* text;
};

constexpr IslandRefusal kIslandRefusals[] = {
    {1, "Lookout!", "You cannot visit Malvinas because the Pirate is blocking the entrance!"},
    {2, "Crikey!", "You cannot visit Orcades because the Pirate is blocking the entrance!"},
    {8, "Yikes!", "You cannot visit Pamodus because the Pirate is blocking the entrance!"},
    {12, "Scalliwag!", "You cannot return to Saseno because the Pirate is blocking the entrance!"},
    {18, "Argggg!", "You cannot visit Botella because the Pirate is blocking the entrance!"},
    {19, "Blimey!", "You cannot visit Lisianski because the Pirate is blocking the entrance!"},
};

constexpr char kPsychotic[] = "You're psychotic for sure!";
constexpr char kAttackPirate[] =
    "It is NOT a good idea to attack the pirate!  Infact I refuse to let you commit such a "
    "masocistic act!";
constexpr char kLooney[] = "Are you completely looney?  ";

}  // namespace

QString StatusText(const match::Status& status) {
    return std::visit(
        [](const auto& kind) -> QString {
            using Kind = std::decay_t<decltype(kind)>;
            using S = match::Status;
            if constexpr (std::is_same_v<Kind, S::Initializing>) {
                return QStringLiteral("Please wait while the game initializes");
            } else if constexpr (std::is_same_v<Kind, S::TurnStart>) {
                return QStringLiteral("It's player %1's turn.  Please roll the dice.")
                    .arg(kind.player);
            } else if constexpr (std::is_same_v<Kind, S::TurnOf>) {
                return QStringLiteral("It's player %1's turn.  Roll the dice.").arg(kind.player);
            } else if constexpr (std::is_same_v<Kind, S::Rolled>) {
                if (kind.face == match::kSkull) {
                    return QStringLiteral(
                               "Player %1 rolled the skull.  Move the pirate up to 3 "
                               "spaces!")
                        .arg(kind.player);
                }
                return QStringLiteral("Player %1 rolled a %2").arg(kind.player).arg(kind.face);
            } else if constexpr (std::is_same_v<Kind, S::BlockedIn>) {
                return QStringLiteral(
                    "You are blocked in by the pirate.  You are stuck until the pirate moves!");
            } else if constexpr (std::is_same_v<Kind, S::OpponentBlocked>) {
                return QStringLiteral("Player %1 is blocked in by the pirate.  Roll the dice.")
                    .arg(kind.player);
            } else if constexpr (std::is_same_v<Kind, S::OpponentRolled>) {
                if (kind.face == "4") {
                    return QStringLiteral(
                        "Opponent rolled the skull.  They can move the pirate up to 3 spaces!");
                }
                return QStringLiteral("Opponent rolled a ") + FromUtf8(kind.face);
            } else {
                return FromUtf8(kind.text);
            }
        },
        status.kind);
}

BoxContent RefusalBox(const match::RefusedMove& refused) {
    if (refused.refusal == match::Refusal::EntranceBlocked) {
        for (const IslandRefusal& entry : kIslandRefusals) {
            if (entry.island == refused.space) {
                return {QString::fromLatin1(entry.title), QString::fromLatin1(entry.text),
                        BoxIcon::Critical, false};
            }
        }
    }
    // Space 10 has always had the shorter telling-off.
    const QString text = refused.space == 10
                             ? QString::fromLatin1(kAttackPirate)
                             : QString::fromLatin1(kLooney) + QString::fromLatin1(kAttackPirate);
    return {QString::fromLatin1(kPsychotic), text, BoxIcon::None, false};
}

}  // namespace kestrabay::ui
