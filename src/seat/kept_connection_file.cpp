/*
 * Carries a match against another copy between the seat and disk. KeptOf turns the seat's Rejoin,
 * plus the messages about to go out, into a record::KeptConnection. SaveKeptConnection writes it
 * through QSaveFile, and ReadKeptConnectionFile parses it back or moves the file aside.
 * KeptConnectionRecent judges its age, and RejoinOf turns a kept match back into the Rejoin that
 * RemoteSeat::takeUp waits on.
 */
#include "seat/kept_connection_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kestrabay::seat {

record::KeptConnection KeptOf(const RemoteSeat& seat, const record::MatchRecord& record,
                              std::span<const std::string> pending) {
    Rejoin rejoin = seat.rejoin(record::kKeptConnectionMessages);
    // Pending messages count as already sent, so the saved `sent` and `lastSent` match the seat
    // once they have gone out.
    for (const std::string& message : pending) {
        rejoin.lastSent.push_back(message);
        ++rejoin.sent;
    }
    // The seat gave at most kKeptConnectionMessages, and the pending ones may push past that. The
    // oldest are dropped: with a limit of N, N kept and 2 pending, the first 2 go.
    if (rejoin.lastSent.size() > record::kKeptConnectionMessages) {
        rejoin.lastSent.erase(rejoin.lastSent.begin(),
                              rejoin.lastSent.end() -
                                  std::ptrdiff_t(record::kKeptConnectionMessages));
    }
    record::KeptConnection kept;
    kept.host = rejoin.host;
    // Only a joiner needs an address, the one it calls again; a host just listens again on its
    // port.
    kept.address = rejoin.host ? std::string() : rejoin.address.toStdString();
    kept.port = rejoin.port;
    kept.match = rejoin.match;
    kept.sent = rejoin.sent;
    kept.received = rejoin.received;
    kept.lastSent = std::move(rejoin.lastSent);
    kept.savedAt = QDateTime::currentSecsSinceEpoch();
    kept.record = record;
    return kept;
}

Rejoin RejoinOf(const record::KeptConnection& kept) {
    Rejoin rejoin;
    rejoin.host = kept.host;
    rejoin.address = QString::fromStdString(kept.address);
    rejoin.port = quint16(kept.port);
    rejoin.match = kept.match;
    rejoin.sent = kept.sent;
    rejoin.received = kept.received;
    rejoin.lastSent = kept.lastSent;
    return rejoin;
}

bool SaveKeptConnection(const QString& path, const record::KeptConnection& kept) {
    const std::string text = record::WriteKeptConnection(kept);
    // QSaveFile writes beside the target, so the folder must exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
}

KeptConnectionRead ReadKeptConnectionFile(const QString& path) {
    KeptConnectionRead read;
    QFile file(path);
    if (!file.exists()) {
        return read;
    }
    if (file.open(QIODevice::ReadOnly)) {
        // One byte past the limit is read, so that a longer file reaches the parser longer than
        // record::kMaxFileBytes.
        const QByteArray bytes = file.read(qint64(record::kMaxFileBytes) + 1);
        read.kept = record::ReadKeptConnection(
            std::string_view(bytes.constData(), std::size_t(bytes.size())));
        file.close();
    }
    // A file that would not open or parse is renamed aside. A file that does not exist returns
    // with neither `kept` nor `setAside`.
    if (!read.kept) {
        read.setAside = path + QStringLiteral(".unreadable");
        // An earlier set-aside file is removed first, because QFile::rename does not overwrite.
        QFile::remove(read.setAside);
        QFile::rename(path, read.setAside);
    }
    return read;
}

bool KeptConnectionRecent(const record::KeptConnection& kept) {
    const qint64 age = QDateTime::currentSecsSinceEpoch() - kept.savedAt;
    // A negative age, a save stamped after now, is not recent; an age of exactly 24 hours still
    // is.
    return age >= 0 && age <= kKeptConnectionForS;
}

}  // namespace kestrabay::seat
