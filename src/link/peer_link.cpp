#include "link/peer_link.h"

#include "link/greeting.h"
#include "link/messages.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

namespace kestrabay::link {

Q_LOGGING_CATEGORY(lcLink, "kestrabay.link", QtInfoMsg)

namespace {

// Reads happen in slices no larger than the framer may hold.
constexpr qint64 kReadSlice = static_cast<qint64>(Framer::kCapacity);

}  // namespace

PeerLink::PeerLink(QObject* parent) : QObject(parent) {
    sliceTimer_.setSingleShot(true);
    sliceTimer_.setInterval(0);
    connect(&sliceTimer_, &QTimer::timeout, this, &PeerLink::deliverSlice);
    connectTimer_.setSingleShot(true);
    connect(&connectTimer_, &QTimer::timeout, this, [this] {
        reset();
        emit connectFailed(
            tr("Nobody answered within %1 seconds.").arg((connectTimeoutMs_ + 999) / 1000));
    });
}

PeerLink::~PeerLink() {
    reset();
}

bool PeerLink::listen(quint16 port, QString* error) {
    reset();
    server_ = new QTcpServer(this);
    // One opponent only: anyone after the first is turned away.
    server_->setMaxPendingConnections(1);
    if (!server_->listen(QHostAddress::Any, port)) {
        if (error) {
            *error = server_->serverError() == QAbstractSocket::AddressInUseError
                         ? tr("Port %1 is already in use by another program.").arg(port)
                         : server_->errorString();
        }
        reset();
        return false;
    }
    listenPort_ = server_->serverPort();
    connect(server_, &QTcpServer::newConnection, this, [this] {
        if (!server_) {
            return;
        }
        QTcpSocket* incoming = server_->nextPendingConnection();
        // Stop listening at once: a second joiner cannot come in.
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
        if (!incoming) {
            return;
        }
        adopt(incoming);
        established_ = true;
        hosting_ = true;
        ApplyKeepAlive(*socket_, keepAlive_);
        emit connected(true);
    });
    return true;
}

void PeerLink::connectTo(const QString& host, quint16 port) {
    reset();
    std::optional<QHostAddress> address;
    if (lookup_) {
        address = lookup_(host);
        if (!address) {
            // Like every outcome of an attempt, the failure arrives after this returns.
            QTimer::singleShot(0, this, [this, attempt = attempt_] {
                if (attempt == attempt_) {
                    emit connectFailed(tr("That address could not be found."));
                }
            });
            return;
        }
    }
    auto* socket = new QTcpSocket(this);
    adopt(socket);
    connect(socket, &QTcpSocket::connected, this, [this] {
        connectTimer_.stop();
        established_ = true;
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        ApplyKeepAlive(*socket_, keepAlive_);
        emit connected(false);
    });
    connectTimer_.start(connectTimeoutMs_);
    if (address) {
        socket->connectToHost(*address, port);
    } else {
        socket->connectToHost(host, port);
    }
}

void PeerLink::adopt(QTcpSocket* socket) {
    socket_ = socket;
    socket_->setParent(this);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::readyRead, this, &PeerLink::onReadyRead);
    connect(socket_, &QTcpSocket::errorOccurred, this, &PeerLink::onSocketError);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (established_) {
            onPeerClosed();
        }
    });
}

void PeerLink::onPeerClosed() {
    // What the peer sent before it went is handled first.
    if (delivering_ || (socket_ && socket_->bytesAvailable() > 0)) {
        closePending_ = true;
        sliceTimer_.start();
        return;
    }
    if (hosting_ && !heardFromPeer_) {
        // A port scan, or a joiner that left at once: the hosting goes on.
        resumeHosting(false);
        return;
    }
    reset();
    emit connectionLost();
}

void PeerLink::resumeHosting(bool stranger) {
    const quint16 port = listenPort_;
    reset();
    QString error;
    if (!listen(port, &error)) {
        emit connectionLost();
        return;
    }
    QPointer<PeerLink> self = this;
    if (stranger) {
        emit strangerTurnedAway();
    }
    if (self) {
        emit hostingResumed();
    }
}

void PeerLink::onSocketError() {
    if (!socket_) {
        return;
    }
    if (established_) {
        // A broken connection also ends in disconnected(); a socket that never got there
        // reports here only.
        if (socket_->state() == QAbstractSocket::UnconnectedState) {
            onPeerClosed();
        }
        return;
    }
    QString reason;
    switch (socket_->error()) {
        case QAbstractSocket::ConnectionRefusedError:
            reason = tr("The other computer refused the connection: is it listening on that port?");
            break;
        case QAbstractSocket::HostNotFoundError:
            reason = tr("That address could not be found.");
            break;
        case QAbstractSocket::NetworkError:
            reason = tr("The network cannot reach that address.");
            break;
        default:
            reason = socket_->errorString();
            break;
    }
    reset();
    emit connectFailed(reason);
}

void PeerLink::send(const std::string& message) {
    if (!isConnected()) {
        return;
    }
    qCDebug(lcLink).noquote() << "sent"
                              << QString::fromUtf8(message.data(), qsizetype(message.size()));
    sentAny_ = true;
    socket_->write(message.data(), static_cast<qint64>(message.size()));
    socket_->flush();
}

bool PeerLink::sendFirst(const std::string& bytes) {
    if (!isConnected() || sentAny_) {
        return false;
    }
    send(bytes);
    return true;
}

void PeerLink::breakOff() {
    if (!established_) {
        return;
    }
    reset();
    emit connectionLost();
}

QString PeerLink::peerAddress() const {
    if (!socket_) {
        return {};
    }
    QHostAddress address = socket_->peerAddress();
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped) {
        address = QHostAddress(v4);
    }
    const QString text = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(address.toString())
                             : address.toString();
    return QStringLiteral("%1:%2").arg(text).arg(socket_->peerPort());
}

bool PeerLink::isConnected() const {
    return established_ && socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void PeerLink::setNextJudge(NextJudge judge) {
    nextJudge_ = std::move(judge);
    framer_.SetJudge(nextJudge_);
}

void PeerLink::onReadyRead() {
    // One slice at a time: the next is read once the frames of this one are handed on.
    if (!socket_ || delivering_ || socket_->bytesAvailable() <= 0) {
        return;
    }
    QByteArray bytes = socket_->read(kReadSlice);
    if (!preambleDone_) {
        // Another copy of this program greets first; a plain copy never does.
        preamble_.append(bytes.constData(), std::size_t(bytes.size()));
        const GreetingScan scan = ScanGreeting(preamble_);
        if (scan.verdict == GreetingScan::Verdict::Partial) {
            return;
        }
        preambleDone_ = true;
        std::string first = std::exchange(preamble_, std::string());
        if (scan.verdict == GreetingScan::Verdict::Whole) {
            heardFromPeer_ = true;
            QPointer<PeerLink> self = this;
            QPointer<QTcpSocket> socket = socket_;
            emit greeted(first.substr(0, scan.length - 1));
            if (!self || socket_ != socket || !socket) {
                return;
            }
            first.erase(0, scan.length);
        }
        bytes = QByteArray(first.data(), qsizetype(first.size()));
        if (bytes.isEmpty()) {
            return;
        }
    }
    if (hosting_ && !heardFromPeer_ &&
        !CouldOpenMessage(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
        // Once the router forwards the port, anyone may knock; only a copy of the game may sit
        // down at the board.
        qCInfo(lcLink) << "turned away a joiner whose first bytes were no message";
        resumeHosting(true);
        return;
    }
    heardFromPeer_ = heardFromPeer_ || !bytes.isEmpty();
    framer_.Append(std::string_view(bytes.constData(), bytes.size()));
    delivering_ = true;
    deliverSlice();
}

void PeerLink::deliverSlice() {
    // Hold guards: a message handler may reset the link (a lost game, a new connection).
    QPointer<PeerLink> self = this;
    QPointer<QTcpSocket> socket = socket_;
    QElapsedTimer clock;
    clock.start();
    while (delivering_) {
        if (clock.elapsed() >= sliceMs_) {
            sliceTimer_.start();
            return;
        }
        // Cut one frame at a time: whoever handles it has applied it before the next is cut,
        // so the judge of where a chat line ends always sees the match as it stands.
        std::optional<Frame> next = framer_.Next();
        if (!next) {
            delivering_ = false;
            break;
        }
        const Frame frame = std::move(*next);
        qCDebug(lcLink).noquote() << (frame.kind == FrameKind::ChatMore ? "received more"
                                                                        : "received")
                                  << QString::fromUtf8(frame.bytes.data(),
                                                       qsizetype(frame.bytes.size()));
        if (frame.kind == FrameKind::ChatMore) {
            emit chatContinued(frame.bytes);
        } else {
            emit messageReceived(frame.bytes);
        }
        // Stop if the handler dropped the connection meanwhile.
        if (!self || socket_ != socket || !socket) {
            return;
        }
    }
    if (socket_->bytesAvailable() <= 0 && closePending_) {
        onPeerClosed();
        return;
    }
    if (socket_->bytesAvailable() > 0) {
        // More came meanwhile: read it after the window has had its turn.
        QTimer::singleShot(0, this, [this, socket] {
            if (socket && socket == socket_) {
                onReadyRead();
            }
        });
    }
}

void PeerLink::reset() {
    ++attempt_;
    connectTimer_.stop();
    established_ = false;
    hosting_ = false;
    heardFromPeer_ = false;
    closePending_ = false;
    sentAny_ = false;
    preambleDone_ = false;
    preamble_.clear();
    delivering_ = false;
    sliceTimer_.stop();
    framer_ = Framer{nextJudge_};
    if (server_) {
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
    }
    if (socket_) {
        QTcpSocket* socket = socket_;
        socket_ = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

}  // namespace kestrabay::link
