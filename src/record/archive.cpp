/*
 * Stores each finished match as its own file in one folder, and reads files back under a size
 * limit. Keep hands the record to a one-thread pool. There Write names the file by the current UTC
 * time, writes it through QSaveFile, then deletes the oldest files beyond the bound. Wait and the
 * destructor block until that queue is empty.
 */
#include "record/archive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

namespace kestrabay::record {
namespace {

Q_LOGGING_CATEGORY(lcRecord, "kestrabay.record")

const QString kSuffix = QString::fromLatin1(kFileSuffix.data(), qsizetype(kFileSuffix.size()));

// Reversed name order puts the newest first, so pruning drops everything from index `bound`
// onward.
QStringList MatchFiles(const QDir& dir) {
    // The names begin with the time they were written, so the name order is the age order.
    return dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name | QDir::Reversed);
}

void Write(const QString& folder, int bound, const MatchRecord& record) {
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        qCWarning(lcRecord) << "cannot make the folder" << folder;
        return;
    }
    const QString stem =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // Two matches kept within one millisecond still sort in the order they were kept.
    QString name;
    // The empty starting name makes the loop run at least once. A taken name moves the counter on:
    // if "...-000" exists, "...-001" is used.
    for (int n = 0; name.isEmpty() || dir.exists(name); ++n) {
        name = stem + QStringLiteral("-%1").arg(n, 3, 10, QLatin1Char('0')) + kSuffix;
    }
    const std::string text = WriteMatch(record);
    // QSaveFile writes to the side and replaces the file only on commit, so a failed write leaves
    // no partial match file.
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        qCWarning(lcRecord) << "cannot write" << file.fileName() << file.errorString();
        return;
    }
    const QStringList files = MatchFiles(dir);
    for (qsizetype i = bound; i < files.size(); ++i) {
        dir.remove(files[i]);
    }
}

ReadOutcome ReadSome(const QString& path, qint64 most, bool whole) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReadOutcome out;
        out.error = ReadError::Unreadable;
        return out;
    }
    if (whole && file.size() > qint64(kMaxFileBytes)) {
        ReadOutcome out;
        out.error = ReadError::TooLarge;
        return out;
    }
    // One byte more than allowed tells a file that grew too large while being read.
    const QByteArray bytes = file.read(most + (whole ? 1 : 0));
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    return whole ? ReadMatch(view) : ReadHeader(view);
}

}  // namespace

Archive::Archive(QString folder, int bound) : folder_(std::move(folder)), bound_(bound) {
    pool_.setMaxThreadCount(1);
}

Archive::~Archive() {
    Wait();
}

QString Archive::DataFolder(const QString& subfolder) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(subfolder);
}

void Archive::Keep(MatchRecord record) {
    auto shared = std::make_shared<MatchRecord>(std::move(record));
    // Folder and bound are copied, so the task reads no Archive member. The record is moved once
    // into a shared pointer, so copies of the task share it.
    pool_.start([folder = folder_, bound = bound_, shared] { Write(folder, bound, *shared); });
}

void Archive::Wait() {
    pool_.waitForDone();
}

QStringList Archive::Files() const {
    const QDir dir(folder_);
    QStringList files;
    for (const QString& name : MatchFiles(dir)) {
        files << dir.filePath(name);
    }
    return files;
}

std::string ProgramVersion() {
    return KESTRABAY_VERSION;
}

ReadOutcome ReadMatchFile(const QString& path) {
    return ReadSome(path, qint64(kMaxFileBytes), true);
}

ReadOutcome ReadHeaderFile(const QString& path) {
    // A header is a dozen short lines.
    return ReadSome(path, 4096, false);
}

}  // namespace kestrabay::record
