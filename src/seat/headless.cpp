/*
 * Headless plays a ComputerPlayer against a remote peer through a RemoteSeat, with no window. The
 * seat's messages go to the player, and the player's sends go to the seat. A recorder taps every
 * table call and hands finished records to the archive when a folder is given. While the
 * connection can resume, keep writes the current record to keptFile_ after each message sent or
 * handled, and takeUpKept plays on from that file. finished reports false when no connection was
 * made and true after one has ended.
 */
#include "seat/headless.h"

#include <QFile>

#include "seat/kept_connection_file.h"

namespace kestrabay::seat {
namespace {

// The recorder's tap is called before any tap the caller supplied, and both see every passage.
ComputerOptions Tapped(ComputerOptions options, record::Recorder& recorder) {
    table::Tap record = recorder.Tap();
    if (options.tap) {
        options.tap = [record = std::move(record), also = std::move(options.tap)](
                          const table::Passage& passage) {
            record(passage);
            also(passage);
        };
    } else {
        options.tap = std::move(record);
    }
    return options;
}

}  // namespace

Headless::Headless(ComputerOptions options, const QString& matchFolder, QObject* parent)
    : QObject(parent),
      archive_(matchFolder.isEmpty() ? nullptr : std::make_unique<record::Archive>(matchFolder)),
      recorder_(
          [archive = archive_.get()](record::MatchRecord match) {
              // With an empty folder there is no archive, and finished records are dropped.
              if (archive) {
                  archive->Keep(std::move(match));
              }
          },
          {{}, {}, record::ProgramVersion()}),
      seat_(new RemoteSeat(this)),
      link_(seat_->link()),
      player_(new ComputerPlayer(Tapped(std::move(options), recorder_), this)) {
    connect(player_, &ComputerPlayer::logged, this, &Headless::logged);
    connect(player_, &ComputerPlayer::send, this, [this](const std::string& message) {
        // The file is written before the message goes out, with that message as the one still
        // pending.
        keep(std::span(&message, 1));
        seat_->send(message);
    });
    // Once a received message has been applied, the file is written again with nothing pending.
    connect(player_, &ComputerPlayer::handled, this, [this] { keep({}); });
    connect(player_, &ComputerPlayer::matchEnded, this, &Headless::forgetKept);
    connect(seat_, &Seat::messageReceived, player_, &ComputerPlayer::receive);
    connect(seat_, &Seat::chatContinued, player_, &ComputerPlayer::continueChat);
    // A received chat line ends only where a message the player's table allows begins.
    seat_->setNextJudge(
        [player = player_](std::string_view message) { return player->mayComeNext(message); });
    connect(seat_, &Seat::connected, this, [this](bool asHost) {
        connectedOnce_ = true;
        // Each connection begins a new record carrying the peer's address, before the player makes
        // its first move.
        recorder_.Begin(asHost, false, link_->peerAddress().toStdString());
        emit logged(asHost ? QStringLiteral("a player joined") : QStringLiteral("joined"));
        player_->begin(asHost);
    });
    connect(seat_, &RemoteSeat::away, this, [this] {
        emit logged(QStringLiteral("the connection dropped: waiting %1 s for the other side")
                        .arg((seat_->awayMsLeft() + 999) / 1000));
    });
    connect(seat_, &RemoteSeat::resumed, this,
            [this] { emit logged(QStringLiteral("met again: the match goes on")); });
    connect(seat_, &Seat::connectFailed, this, [this](const QString& reason) {
        emit logged(QStringLiteral("no connection: %1").arg(reason));
        emit finished(false);
    });
    connect(seat_, &Seat::connectionLost, this, [this] {
        forgetKept();
        // A dropped connection ends the record as Disconnected, and the kept file is removed.
        recorder_.End(record::Result::Disconnected);
        player_->stop();
        const int matches = player_->matchesEnded();
        emit logged(QStringLiteral("the connection has ended after %1 %2")
                        .arg(matches)
                        .arg(matches == 1 ? QStringLiteral("match") : QStringLiteral("matches")));
        emit finished(true);
    });
}

Headless::~Headless() {
    // The player's table reports to the recorder: it goes first.
    delete player_;
}

void Headless::keep(std::span<const std::string> pending) {
    const record::MatchRecord* record = recorder_.Current();
    // Nothing is kept when there is no file, when the seat cannot resume, when no record is open,
    // or between matches.
    if (keptFile_.isEmpty() || !seat_->canResume() || !record || player_->betweenMatches()) {
        return;
    }
    if (!SaveKeptConnection(keptFile_, KeptOf(*seat_, *record, pending))) {
        emit logged(QStringLiteral("the match could not be kept in %1").arg(keptFile_));
    }
}

void Headless::forgetKept() {
    if (!keptFile_.isEmpty()) {
        QFile::remove(keptFile_);
    }
}

bool Headless::takeUpKept(bool asHost, const QString& host, quint16 port) {
    if (keptFile_.isEmpty()) {
        return false;
    }
    const KeptConnectionRead read = ReadKeptConnectionFile(keptFile_);
    // A file that cannot be read has already been set aside, so there is nothing here to remove.
    if (!read.setAside.isEmpty()) {
        emit logged(QStringLiteral("the kept match could not be read: set aside as %1")
                        .arg(read.setAside));
        return false;
    }
    // The address is compared only when joining, because a host's kept file is matched by port
    // alone.
    const bool same = read.kept && read.kept->host == asHost &&
                      read.kept->port == int(port) &&
                      (asHost || QString::fromStdString(read.kept->address) == host);
    // A mismatch, a stale file or a record that does not replay removes the file, and a fresh
    // connection follows.
    if (!same || !KeptConnectionRecent(*read.kept) || !player_->takeUp(read.kept->record)) {
        forgetKept();
        return false;
    }
    connectedOnce_ = true;
    // Both the recorder and the seat continue from the kept record and rejoin details.
    recorder_.Continue(read.kept->record);
    seat_->takeUp(RejoinOf(*read.kept));
    return true;
}

bool Headless::listen(quint16 port, QString* error) {
    if (!seat_->listen(port, error)) {
        return false;
    }
    emit logged(QStringLiteral("listening on port %1").arg(port));
    return true;
}

void Headless::connectTo(const QString& host, quint16 port) {
    emit logged(QStringLiteral("connecting to %1 port %2").arg(host).arg(port));
    seat_->connectTo(host, port);
}

}  // namespace kestrabay::seat
