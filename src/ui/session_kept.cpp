// A match against the computer survives a quit or a crash: it is kept on disk after everything
// that changes it, offered at the next start, and put back on the board as it was.
#include <QLoggingCategory>

#include <utility>

#include "link/peer_link.h"
#include "ui/session.h"

namespace kestrabay::ui {
namespace {

// Hard has no return inside the switch, so both Hard and any value outside the three cases reach
// the last line and read "Hard".
QString LevelWords(ai::Level level) {
    switch (level) {
        case ai::Level::Easy:
            return Session::tr("Easy");
        case ai::Level::Normal:
            return Session::tr("Normal");
        case ai::Level::Hard:
            break;
    }
    return Session::tr("Hard");
}

}  // namespace

// The first count is the coins stored by the local seat, the second those stored by the computer's
// seat.
BoxContent KeptMatchBox(const KeptMatch& kept) {
    const int opponent = match::Opponent(kept.seat);
    return {Session::tr("A match under way"),
            Session::tr("Continue your match against the %1 computer, %2 coins to %3?")
                .arg(LevelWords(kept.level))
                .arg(StoredCoins(kept, kept.seat))
                .arg(StoredCoins(kept, opponent)),
            BoxIcon::Question, true};
}

void Session::offerKeptMatch() {
    // A true from offerPeerMatch means the start's one offer or notice was already given, so the
    // computer's file is left unread this time.
    if (offerPeerMatch() || options_.keptFile.isEmpty()) {
        return;
    }
    const KeptFileRead read = ReadKeptFile(options_.keptFile);
    if (!read.setAside.isEmpty()) {
        qCWarning(link::lcLink).noquote()
            << "the kept match could not be read and was set aside:" << read.setAside;
        connection_->setNotice(tr("A kept match could not be read and was set aside."));
        return;
    }
    if (!read.kept) {
        return;
    }
    if (showBox(connection_, KeptMatchBox(*read.kept)) == QMessageBox::Yes) {
        resumeComputer(*read.kept);
    } else {
        forgetKeptMatch();
    }
}

// `lastKept_` starts equal to the file, so the first output after the restore writes nothing
// unless the match moved on; a kept seat of 1 is passed as the session beginning.
void Session::resumeComputer(const KeptMatch& kept) {
    resume_ = kept;
    lastKept_ = kept;
    sitComputerDown(kept.level, kept.paceMs, kept.seat == 1);
}

void Session::forgetKeptMatch() {
    // The roll trackers go with the file, so a later match does not keep a roll from this one.
    lastKept_.reset();
    rolledFrom_.reset();
    computerRolled_ = false;
    if (!options_.keptFile.isEmpty()) {
        ForgetKeptFile(options_.keptFile);
    }
}

int Session::ownRaw() {
    // A nonzero `resumeRaw_` is used once and zeroed, so a kept roll is thrown again exactly as it
    // was and later throws are drawn fresh; `lastRaw_` feeds `rolledRaw_` below.
    lastRaw_ = resumeRaw_ != 0 ? std::exchange(resumeRaw_, 0) : drawRaw();
    return lastRaw_;
}

void Session::keepComputerMatch(const table::Output& out) {
    if (options_.keptFile.isEmpty() || !computer_ || seat_ != computer_ || !controller_ ||
        !table_) {
        return;
    }
    const match::Match& match = controller_->match();
    using Kind = table::Event::Kind;
    for (const table::Event& event : out.events) {
        switch (event.kind) {
            case Kind::TurnStarted:
            case Kind::RematchBegun:
                rolledFrom_.reset();
                computerRolled_ = false;
                break;
            case Kind::Rolled:
                if (event.local) {
                    // The roll stays with the position before it: a restart rolls it again.
                    rolledFrom_ = match::PositionOf(match.State());
                    // The kept position has the local player to move, so a restart offers the same
                    // roll to the same side.
                    rolledFrom_->currentPlayer = static_cast<std::int16_t>(match.LocalPlayer());
                    rolledRaw_ = lastRaw_;
                } else {
                    computerRolled_ = true;
                }
                break;
            case Kind::ShipMoved:
            case Kind::PirateMoved:
            case Kind::Blocked:
                if (event.local) {
                    rolledFrom_.reset();
                } else {
                    computerRolled_ = false;
                }
                break;
            default:
                break;
        }
    }
    // Trackers above are updated even here, but nothing is written once the game is over.
    if (table_->Over() || match.Over()) {
        return;  // the game over forgets it
    }
    KeptMatch kept;
    kept.level = computer_->player()->options().level;
    kept.paceMs = computer_->player()->options().paceMs;
    kept.seat = match.LocalPlayer();
    // A pending local roll wins: it is kept with the position before it. A computer roll not yet
    // followed by its move writes nothing, so the file keeps the last position before that roll.
    if (rolledFrom_) {
        kept.position = *rolledFrom_;
        kept.rollRaw = rolledRaw_;
    } else if (computerRolled_) {
        // The computer's roll waits for its move: the kept position has it roll again.
        return;
    } else {
        kept.position = match::PositionOf(match.State());
    }
    if (lastKept_ == kept) {
        return;
    }
    // `lastKept_` changes only on success, so a failed write is tried again at the next output
    // even if the match has not changed.
    if (SaveKeptFile(options_.keptFile, kept)) {
        lastKept_ = kept;
    } else {
        qCWarning(link::lcLink).noquote() << "the match could not be kept in" << options_.keptFile;
    }
}

}  // namespace kestrabay::ui
