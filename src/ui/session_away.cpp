// The match against another copy when the connection drops: the board stays, the other copy is
// waited for with a countdown, and the match goes on when the two meet again.
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include "link/time_of_day.h"
#include "record/replay.h"
#include "seat/kept_connection_file.h"
#include "ui/session.h"

namespace kestrabay::ui {

void Session::onPeerAway() {
    // After a game over nothing waits to be finished: the drop ends it as it always did.
    if (!table_ || table_->Over() || !board_ || !board_->isVisible()) {
        remote_->giveUp();
        return;
    }
    if (!awayClock_) {
        awayClock_ = new QTimer(this);
        awayClock_->setInterval(1000);
        connect(awayClock_, &QTimer::timeout, this, &Session::showAwayCountdown);
    }
    awayClock_->start();
    showAwayCountdown();
    if (remote_->isHost() && finding_) {
        // The friend finds this copy again as at the start: the router and the LAN are told.
        finding_->hostingStarted(remote_->listenPort());
    }
    attention_->call(board_, Sound::Raid);
}

void Session::showAwayCountdown() {
    if (!board_ || !remote_->isAway()) {
        if (awayClock_) {
            awayClock_->stop();
        }
        return;
    }
    const int seconds = (remote_->awayMsLeft() + 999) / 1000;
    board_->showAway(tr("Connection lost. Waiting for player %1 to come back: %2:%3")
                         .arg(table_ ? table_->Peer() : 2)
                         .arg(seconds / 60)
                         .arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

void Session::onPeerResumed() {
    if (awayClock_) {
        awayClock_->stop();
    }
    if (board_) {
        board_->hideAway();
    }
    if (finding_) {
        finding_->hostingEnded();
    }
}

void Session::giveUpMatch() {
    if (awayClock_) {
        awayClock_->stop();
    }
    recorder_.End(record::Result::Disconnected);
    returnToIdle();
}


// ---- a match against another copy, kept for after a quit or a crash ----

namespace {

QString OpponentWords(const record::KeptConnection& kept) {
    return kept.host ? Session::tr("the player who joined you")
                     : Session::tr("%1 port %2")
                           .arg(QString::fromStdString(kept.address))
                           .arg(kept.port);
}

}  // namespace

QString DefaultKeptConnectionFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("kept-connection.txt"));
}

BoxContent KeptConnectionBox(const record::KeptConnection& kept, const match::Match& match) {
    const int seat = match.LocalPlayer();
    const match::Position position = match::PositionOf(match.State());
    return {Session::tr("A match under way"),
            Session::tr("Continue your match with %1, %2 coins to %3?  Both of you must choose "
                        "to continue.")
                .arg(OpponentWords(kept))
                .arg(match::StoredCount(position, seat))
                .arg(match::StoredCount(position, match::Opponent(seat))),
            BoxIcon::Question, true};
}

void Session::keepPeerMatch(const table::Output& out) {
    const record::MatchRecord* record = recorder_.Current();
    if (options_.keptConnectionFile.isEmpty() || seat_ != remote_ || !remote_->canResume() ||
        !record || !table_ || table_->Over()) {
        return;
    }
    // Written before this output's messages go out: a crash after the sending finds them kept.
    if (!seat::SaveKeptConnection(options_.keptConnectionFile,
                                  seat::KeptOf(*remote_, *record, out.send))) {
        qCWarning(link::lcLink).noquote()
            << "the match could not be kept in" << options_.keptConnectionFile;
    }
}

void Session::forgetPeerMatch() {
    if (!options_.keptConnectionFile.isEmpty()) {
        QFile::remove(options_.keptConnectionFile);
    }
}

bool Session::offerPeerMatch() {
    const QString path = options_.keptConnectionFile;
    if (path.isEmpty()) {
        return false;
    }
    seat::KeptConnectionRead read = seat::ReadKeptConnectionFile(path);
    // The match is played through again: a file that does not replay is as bad as a cut one.
    std::unique_ptr<table::Table> table;
    if (read.kept) {
        table = std::make_unique<table::Table>(read.kept->record.header.host,
                                               table::TableOptions{link::TimeOfDay, {}});
        if (!record::Restore(*table, read.kept->record) || table->Over()) {
            read.kept.reset();
            read.setAside = path + QStringLiteral(".unreadable");
            QFile::remove(read.setAside);
            QFile::rename(path, read.setAside);
        }
    }
    if (!read.setAside.isEmpty()) {
        qCWarning(link::lcLink).noquote()
            << "the kept match could not be read and was set aside:" << read.setAside;
        connection_->setNotice(tr("A kept match could not be read and was set aside."));
        return true;
    }
    if (!read.kept) {
        return false;
    }
    if (!seat::KeptConnectionRecent(*read.kept)) {
        forgetPeerMatch();
        return false;
    }
    if (showBox(connection_, KeptConnectionBox(*read.kept, table->Match())) != QMessageBox::Yes) {
        forgetPeerMatch();
        return true;
    }
    takeUpPeerMatch(*read.kept, std::move(table));
    return true;
}

void Session::takeUpPeerMatch(const record::KeptConnection& kept,
                              std::unique_ptr<table::Table> table) {
    recorder_.End(record::Result::GaveUp);
    adoptSeat(remote_);
    table_ = std::move(table);
    table_->SetTap(recorder_.Tap());
    recorder_.Continue(kept.record);
    closeBoard();
    connection_->setControlsEnabled(false);
    connection_->hide();
    BoardWindow* board = boardForUse();
    controller_->restore();
    board->show();
    remote_->takeUp(seat::RejoinOf(kept));
}

}  // namespace kestrabay::ui
