#include "seat/headless.h"

namespace kestrabay::seat {
namespace {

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
              if (archive) {
                  archive->Keep(std::move(match));
              }
          },
          {{}, {}, record::ProgramVersion()}),
      seat_(new RemoteSeat(this)),
      link_(seat_->link()),
      player_(new ComputerPlayer(Tapped(std::move(options), recorder_), this)) {
    connect(player_, &ComputerPlayer::logged, this, &Headless::logged);
    connect(player_, &ComputerPlayer::send, this,
            [this](const std::string& message) { seat_->send(message); });
    connect(seat_, &Seat::messageReceived, player_, &ComputerPlayer::receive);
    connect(seat_, &Seat::chatContinued, player_, &ComputerPlayer::continueChat);
    // A received chat line ends only where a message the player's table allows begins.
    seat_->setNextJudge(
        [player = player_](std::string_view message) { return player->mayComeNext(message); });
    connect(seat_, &Seat::connected, this, [this](bool asHost) {
        connectedOnce_ = true;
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
