// The computer without windows, over TCP: hosts or joins a copy of the game, plays whole matches
// and rematches until the connection ends, and writes each event of the match as a line.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <span>
#include <string>

#include "link/peer_link.h"
#include "record/archive.h"
#include "record/recorder.h"
#include "seat/computer_player.h"
#include "seat/remote_seat.h"

namespace kestrabay::seat {

class Headless : public QObject {
    Q_OBJECT
public:
    // What the command line's player waits after a game over before it asks for a rematch
    // itself, unless the other side asked first.
    static constexpr int kRematchAfterMs = 3000;

    // Each finished match is kept as a file in `matchFolder`; empty: nowhere.
    explicit Headless(ComputerOptions options, const QString& matchFolder = {},
                      QObject* parent = nullptr);
    ~Headless() override;

    // Hosts on the port, on every local address. False, with the reason, when that fails.
    bool listen(quint16 port, QString* error);
    // Joins the copy at host:port.
    void connectTo(const QString& host, quint16 port);
    void setHostLookup(link::HostLookup lookup) { link_->setHostLookup(std::move(lookup)); }
    // Where a match under way is kept, to be taken up after a crash; empty: nowhere.
    void setKeptFile(const QString& path) { keptFile_ = path; }
    // Takes up the match kept in the kept file, when there is a recent one of this host or of a
    // joiner of `host`:`port`: the other copy is waited for as after a drop. False, with the
    // file gone, when there is none.
    bool takeUpKept(bool asHost, const QString& host, quint16 port);

    ComputerPlayer* player() const { return player_; }
    link::PeerLink* peerLink() const { return link_; }
    RemoteSeat* seat() const { return seat_; }

signals:
    // One line of the log, without its line end.
    void logged(const QString& line);
    // The connection has ended or could not be made; nothing more will happen.
    void finished(bool connectedOnce);

private:
    // Keeps the match as it will stand once `pending` has gone out.
    void keep(std::span<const std::string> pending);
    void forgetKept();

    std::unique_ptr<record::Archive> archive_;
    QString keptFile_;
    record::Recorder recorder_;
    RemoteSeat* seat_;
    link::PeerLink* link_;
    ComputerPlayer* player_;
    bool connectedOnce_ = false;
};

}  // namespace kestrabay::seat
