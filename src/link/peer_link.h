// The one TCP connection to the other copy: listen or connect, send whole messages with low
// delay, and hand every received message over whole, however the stream cut it.
#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

#include "link/framer.h"
#include "link/keep_alive.h"

class QTcpServer;
class QTcpSocket;

namespace kestrabay::link {

// Messages sent, received and rejected.
Q_DECLARE_LOGGING_CATEGORY(lcLink)

// Turns a typed host into the address to connect to; nothing when there is no such host.
using HostLookup = std::function<std::optional<QHostAddress>(const QString& host)>;

class PeerLink : public QObject {
    Q_OBJECT
public:
    explicit PeerLink(QObject* parent = nullptr);
    ~PeerLink() override;

    // How long a connection attempt may go unanswered.
    void setConnectTimeout(int ms) { connectTimeoutMs_ = ms; }
    // Replaces the system's name look-up, which otherwise runs inside the socket.
    void setHostLookup(HostLookup lookup) { lookup_ = std::move(lookup); }
    // How a connection that falls silent is probed; for connections made after this.
    void setKeepAlive(const KeepAlive& keepAlive) { keepAlive_ = keepAlive; }
    // How long received messages are handled in one go before the window gets its turn.
    void setSliceMs(int ms) { sliceMs_ = ms; }

    // Starts listening on every local address. On failure returns false and says why.
    bool listen(quint16 port, QString* error);
    // Starts a connection attempt; the outcome arrives as connected() or connectFailed().
    void connectTo(const QString& host, quint16 port);

    // Sends one whole message. Does nothing without a connection.
    void send(const std::string& message);
    // Sends `bytes` as the first bytes of this connection; false (and nothing sent) once
    // anything else went out on it.
    bool sendFirst(const std::string& bytes);
    // Ends the connection at once, as a broken network does: unsent bytes are lost, the peer
    // gets a reset, and connectionLost() follows here.
    void breakOff();

    bool isConnected() const;
    // The other copy's address and port, "192.0.2.7:1981" or "[2001:db8::7]:2000"; empty
    // without a connection.
    QString peerAddress() const;
    // The port of the last listen.
    quint16 listenPort() const { return listenPort_; }

    // What may end a received chat line: the messages that may come next. By default any
    // well-formed message does.
    void setNextJudge(NextJudge judge);

    // Drops the connection or the attempt and forgets it, without a signal.
    void reset();

signals:
    void connected(bool asHost);
    void connectFailed(const QString& reason);
    // A whole message, or the beginning of a chat line.
    void messageReceived(const std::string& message);
    // More bytes of the chat line last received: they belong at the end of that line.
    void chatContinued(const std::string& bytes);
    void connectionLost();
    // The other copy's first bytes were a greeting line (see greeting.h), without its '\n'.
    void greeted(const std::string& line);
    // The joiner left before sending a single byte: this copy listens on the same port again.
    void hostingResumed();
    // The joiner's first bytes were no message of the game (a web request, a TLS hello, noise):
    // it was sent away and hostingResumed() follows.
    void strangerTurnedAway();

private:
    void adopt(QTcpSocket* socket);
    void onReadyRead();
    void onSocketError();
    // Hands on queued frames until the slice's time is up, then lets the event loop run.
    void deliverSlice();
    void onPeerClosed();
    // Listens again on the port of the last listen, after a joiner that never played.
    void resumeHosting(bool stranger);

    QTcpServer* server_ = nullptr;
    QTcpSocket* socket_ = nullptr;
    bool established_ = false;
    int connectTimeoutMs_ = 10000;
    HostLookup lookup_;
    int attempt_ = 0;  // counts resets, so a late outcome of an old attempt is dropped
    QTimer connectTimer_;
    NextJudge nextJudge_;
    Framer framer_;
    KeepAlive keepAlive_;
    int sliceMs_ = 8;
    bool delivering_ = false;  // the framer may still hold frames of the last read
    QTimer sliceTimer_;
    bool hosting_ = false;  // the connection came in on a listening port
    quint16 listenPort_ = 0;
    bool heardFromPeer_ = false;
    bool closePending_ = false;  // the peer has gone; its last messages are still handled
    bool sentAny_ = false;       // on this connection
    bool preambleDone_ = false;  // the first bytes have been looked at for a greeting
    std::string preamble_;       // first bytes that may still become a greeting
};

}  // namespace kestrabay::link
