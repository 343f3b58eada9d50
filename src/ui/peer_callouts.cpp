/*
 * Turns a match::PeerFault into one translated transcript line, and a table::NoteKind with a
 * player number into a translated note. Every text is looked up with QCoreApplication::translate
 * under the "PeerCallouts" context, so translations must be filed under that context. Faults that
 * name spaces or a die face get them worded by two helpers: an island by its name or open water by
 * its number, and the skull by name or any other face by its number. A kind outside the listed
 * values yields an empty string.
 */
#include "ui/peer_callouts.h"

#include <QCoreApplication>

#include "match/board.h"
#include "match/roll.h"

namespace kestrabay::ui {
namespace {

// An island by its name, open water by its number on the chart.
QString SpaceText(match::SpaceId space) {
    // Islands take their name from the board's space table. The name is a string_view and need not
    // end in a null, so its size is passed explicitly. Every other space is shown by its number.
    if (match::IsIsland(space)) {
        const std::string_view name = match::Space(space).name;
        return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return QCoreApplication::translate("PeerCallouts", "open water %1").arg(space);
}

// The skull face is named; any other face reads as "a N", so face 4 gives "a 4".
QString FaceText(int face) {
    return face == match::kSkull ? QCoreApplication::translate("PeerCallouts", "the skull")
                                 : QCoreApplication::translate("PeerCallouts", "a %1").arg(face);
}

}  // namespace

QString CalloutText(const match::PeerFault& fault) {
    using Kind = match::PeerFault::Kind;
    // The player is turned into a QString here because the multi-argument QString::arg overload
    // used below takes only strings.
    const QString player = QString::number(fault.player);
    // Each case fills %1 with the offending player's number; the movement faults also fill in the
    // spaces and, for sailing, the face.
    switch (fault.kind) {
        case Kind::RolledOutOfTurn:
            return QCoreApplication::translate("PeerCallouts",
                                               "Foul play! Player %1 rolled the die out of turn.")
                .arg(player);
        case Kind::NoSuchFace:
            return QCoreApplication::translate("PeerCallouts",
                                               "Foul play! Player %1 rolled a face no die has.")
                .arg(player);
        case Kind::MovedUnrolled:
            return QCoreApplication::translate(
                       "PeerCallouts", "Foul play! Player %1 made a move without rolling the die.")
                .arg(player);
        case Kind::ShipSailed:
            return QCoreApplication::translate(
                       "PeerCallouts", "Foul play! Player %1's ship sailed from %2 to %3 on %4.")
                .arg(player, SpaceText(fault.from), SpaceText(fault.to), FaceText(fault.face));
        case Kind::PirateSailed:
            return QCoreApplication::translate(
                       "PeerCallouts",
                       "Foul play! Player %1 sailed the pirate from %2 to %3 on %4.")
                .arg(player, SpaceText(fault.from), SpaceText(fault.to), FaceText(fault.face));
        // This fault carries no face, so only three placeholders are filled.
        case Kind::OtherShipMoved:
            return QCoreApplication::translate(
                       "PeerCallouts", "Foul play! Player %1 moved your ship from %2 to %3.")
                .arg(player, SpaceText(fault.from), SpaceText(fault.to));
        case Kind::CoinsWrong:
            return QCoreApplication::translate(
                       "PeerCallouts",
                       "Foul play! Player %1's coins do not add up after that move.")
                .arg(player);
        case Kind::TurnKept:
            return QCoreApplication::translate("PeerCallouts",
                                               "Foul play! Player %1 kept the turn after moving.")
                .arg(player);
        case Kind::NotBlocked:
            return QCoreApplication::translate(
                       "PeerCallouts",
                       "Foul play! Player %1 claims the pirate shut them in, but the way is clear.")
                .arg(player);
        case Kind::NoVictory:
            return QCoreApplication::translate(
                       "PeerCallouts",
                       "Foul play! Player %1 claims victory without a fifth coin to store: "
                       "the match sails on.")
                .arg(player);
        case Kind::RaidUnsettled:
            return QCoreApplication::translate(
                       "PeerCallouts",
                       "Foul play! Player %1 left a ship on the pirate's space with its coins: "
                       "the raid is made here.")
                .arg(player);
        case Kind::RematchMidMatch:
            return QCoreApplication::translate(
                       "PeerCallouts",
                       "Foul play! Player %1 asked for a rematch in the middle of the match.")
                .arg(player);
    }
    // Reached only for a kind value outside the enumerators handled above; the caller gets an
    // empty line.
    return {};
}

// Notes are not foul play, so unlike CalloutText this takes the player number as a plain int.
QString NoteText(table::NoteKind note, int player) {
    switch (note) {
        case table::NoteKind::RolledAgain:
            return QCoreApplication::translate(
                       "PeerCallouts",
                       "Player %1 rolled again: the first roll was most likely words in a chat "
                       "line.")
                .arg(player);
        case table::NoteKind::StalePlay:
            return QCoreApplication::translate(
                       "PeerCallouts",
                       "Player %1 played on before both rematch requests crossed: that does not "
                       "count.")
                .arg(player);
    }
    // Reached only for a note kind outside the two handled above.
    return {};
}

}  // namespace kestrabay::ui
