/*
 * Turns batches of table events into readable lines of the captain's log. A roll's line stays open
 * until its move arrives, and finishRoll then rewrites it in place. Each new or rewritten line
 * lowers changedFrom_, which a viewer collects with takeChangedFrom to redraw from that index on.
 * add trims the oldest lines in batches, and dropOldest shifts the remembered roll and chat
 * indices to match. The local player's turn is announced once each time the die comes to this
 * copy.
 */
#include "ui/captains_log.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

#include "match/board.h"
#include "match/roll.h"
#include "ui/peer_callouts.h"

namespace kestrabay::ui {
namespace {

// Uses the fixed "CaptainsLog" translation context, since these free functions have no class tr()
// of their own.
QString Tr(const char* source) {
    return QCoreApplication::translate("CaptainsLog", source);
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What the match does, as against words about it: it ends the wait for a roll's move.
bool EndsRoll(table::Event::Kind kind) {
    using Kind = table::Event::Kind;
    // Returns false only for talk, notes and refusals, so in take a roll still awaiting its move
    // survives lines said in between by either side.
    return kind != Kind::Chat && kind != Kind::ChatMore && kind != Kind::CalledOut &&
           kind != Kind::Noted && kind != Kind::Refused;
}

// The skull has its own wording; any other face is printed as its number, e.g. player 2 with face
// 4 gives "Player 2 rolled a 4."
QString RollText(int player, int face) {
    return face == match::kSkull ? Tr("Player %1 rolled the skull.").arg(player)
                                 : Tr("Player %1 rolled a %2.").arg(player).arg(face);
}

}  // namespace

// Island names are read as Latin-1; sea spaces fall back to their number, e.g. space 7 gives "7".
QString SpaceName(match::SpaceId space) {
    if (match::IsIsland(space)) {
        const std::string_view name = match::Space(space).name;
        return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return QString::number(space);
}

void CaptainsLog::clear() {
    // An already empty log has nothing on screen to redraw, so a pending mark is kept; otherwise
    // the viewer must rebuild from the top.
    if (!lines_.isEmpty()) {
        changedFrom_ = 0;
    }
    lines_.clear();
    rollPlayer_ = 0;
    chatLine_ = -1;
    dieWasOurs_ = false;
}

std::optional<int> CaptainsLog::takeChangedFrom() {
    return std::exchange(changedFrom_, std::nullopt);
}

void CaptainsLog::add(const QString& line) {
    // At 2000 lines the oldest 500 go at once, so trimming happens once per 500 additions: 2000
    // lines become 1500, and this line makes 1501.
    if (lines_.size() >= kMaxLines) {
        dropOldest(kMaxLines / 4);
    }
    // Only the first change since the last take sets the mark; after a trim it is already 0 and
    // stays there.
    if (!changedFrom_) {
        changedFrom_ = int(lines_.size());
    }
    lines_.append(line);
}

void CaptainsLog::dropOldest(int count) {
    lines_.remove(0, count);
    // Everything has moved: whoever shows the log shows it again from the top.
    changedFrom_ = 0;
    // Keeps the awaited roll pointing at the same line; if that line was dropped the wait ends, so
    // the move gets a line of its own.
    rollLine_ -= count;
    if (rollLine_ < 0) {
        rollPlayer_ = 0;
    }
    // A dropped chat line can no longer be extended, and continuations are discarded until the
    // next chat line.
    chatLine_ = chatLine_ >= count ? chatLine_ - count : -1;
}

void CaptainsLog::finishRoll(const QString& line) {
    // The mark becomes the smaller of any earlier mark and the rewritten line, e.g. a mark at 12
    // and a roll line at 10 give 10.
    lines_[rollLine_] = line;
    changedFrom_ = std::min(changedFrom_.value_or(rollLine_), rollLine_);
    rollPlayer_ = 0;
}

void CaptainsLog::take(const std::vector<table::Event>& events, const match::Match& after) {
    using Kind = table::Event::Kind;
    for (const table::Event& event : events) {
        const int player = event.player;
        // The line of this player's roll waits for what came of it; words said in between
        // stay after it.
        const bool afterRoll = rollPlayer_ == player && rollPlayer_ != 0;
        // The wait ends on an action by anyone but the rolling player: player 1 rolls, player 2's
        // ship moves, and player 1's line stays as first written.
        if (!afterRoll && EndsRoll(event.kind)) {
            rollPlayer_ = 0;
        }
        switch (event.kind) {
            case Kind::TurnStarted:
                add(Tr("Player %1 rolls first.").arg(player));
                break;
            case Kind::Rolled:
                add(RollText(player, event.face));
                // Remembered so the following move rewrites this very line, even after chat lines
                // have been added below it.
                rollLine_ = int(lines_.size()) - 1;
                rollPlayer_ = player;
                rollFace_ = event.face;
                break;
            case Kind::ShipMoved: {
                QString line;
                if (event.from == event.to) {
                    line = afterRoll ? Tr("Player %1 rolled a %2 and stayed at %3.")
                                           .arg(player)
                                           .arg(rollFace_)
                                           .arg(SpaceName(event.to))
                                     : Tr("Player %1 stayed at %2.").arg(player).arg(
                                           SpaceName(event.to));
                } else {
                    line = afterRoll ? Tr("Player %1 rolled a %2 and sailed from %3 to %4.")
                                           .arg(player)
                                           .arg(rollFace_)
                                           .arg(SpaceName(event.from), SpaceName(event.to))
                                     : Tr("Player %1 sailed from %2 to %3.")
                                           .arg(player)
                                           .arg(SpaceName(event.from), SpaceName(event.to));
                }
                // "Player 2 rolled a 4." at index 10 becomes "Player 2 rolled a 4 and sailed from
                // 3 to 7." and stays ahead of chat written since; without an awaited roll the move
                // gets its own line.
                afterRoll ? finishRoll(line) : add(line);
                break;
            }
            case Kind::PirateMoved: {
                const QString line =
                    event.from == event.to
                        ? Tr("Player %1 rolled the skull and left the pirate at %2.")
                              .arg(player)
                              .arg(SpaceName(event.to))
                        : Tr("Player %1 rolled the skull and sailed the pirate from %2 to %3.")
                              .arg(player)
                              .arg(SpaceName(event.from), SpaceName(event.to));
                afterRoll ? finishRoll(line) : add(line);
                break;
            }
            case Kind::Blocked: {
                const QString where = SpaceName(match::ShipSpace(after.State(), player));
                // A skull roll's line is not rewritten with the block: it keeps "rolled the
                // skull." and the block follows as a separate line.
                if (afterRoll && rollFace_ != match::kSkull) {
                    finishRoll(Tr("Player %1 rolled a %2 and is blocked in on %3.")
                                   .arg(player)
                                   .arg(rollFace_)
                                   .arg(where));
                } else {
                    add(Tr("Player %1 is blocked in on %2.").arg(player).arg(where));
                }
                break;
            }
            case Kind::PickedUp:
                add(event.count == 1 ? Tr("Player %1 took a coin on board at %2.")
                                           .arg(player)
                                           .arg(SpaceName(event.to))
                                     : Tr("Player %1 took %2 coins on board at %3.")
                                           .arg(player)
                                           .arg(event.count)
                                           .arg(SpaceName(event.to)));
                break;
            case Kind::Stored:
                add(event.count == 1 ? Tr("Player %1 stored a coin: %2 of 5.")
                                           .arg(player)
                                           .arg(event.total)
                                     : Tr("Player %1 stored %2 coins: %3 of 5.")
                                           .arg(player)
                                           .arg(event.count)
                                           .arg(event.total));
                break;
            case Kind::Raided:
                add(event.count == 1
                        ? Tr("The pirate raided Player %1's ship: 1 coin back to its island.")
                              .arg(player)
                        : Tr("The pirate raided Player %1's ship: %2 coins back to their "
                             "islands.")
                              .arg(player)
                              .arg(event.count));
                break;
            case Kind::Won:
            case Kind::Lost:
                add(Tr("Player %1 won the match.").arg(player));
                break;
            case Kind::CalledOut:
                add(CalloutText(*event.fault));
                break;
            case Kind::Noted:
                add(NoteText(event.note, player));
                break;
            case Kind::Chat:
                add(FromUtf8(event.text));
                chatLine_ = int(lines_.size()) - 1;
                break;
            case Kind::ChatMore:
                // The peer's chat line goes on where it stands; lines told since stay after it.
                if (chatLine_ >= 0) {
                    // Appended in place, so the mark moves down to this line at most; with
                    // chatLine_ at -1, after clear or a trim, the text is lost.
                    lines_[chatLine_] += FromUtf8(event.text);
                    changedFrom_ = std::min(changedFrom_.value_or(chatLine_), chatLine_);
                }
                break;
            case Kind::RematchBegun:
                add(Tr("A new match: you play Player %1.").arg(player));
                break;
            case Kind::Refused:
                // Answered by its own box; nothing happened in the match.
                break;
        }
    }
    // This copy's turn is said once, when the die comes to it.
    const bool ours = after.DieEnabled() && after.State().currentPlayer == after.LocalPlayer();
    // Said only when the die arrives, not after each batch while it stays: two batches in a row
    // with the die ours give one line.
    if (ours && !dieWasOurs_) {
        add(Tr("Your turn: roll the die."));
    }
    dieWasOurs_ = ours;
}

}  // namespace kestrabay::ui
