/*
 * Copies a match file to a place the player picks: the whole file is read into memory first, a
 * name is suggested from the time the match began, and the copy is written through QSaveFile so
 * the target appears only once the copy is complete. ExportFileName reads only the header, to
 * build that name. ExportMatchFile runs the order read, suggest, ask, add the suffix, write, and
 * reports any failure through Tell. The `choose` and `showBox` callbacks, when given, replace the
 * file dialog and ExecBox.
 */
#include "ui/export_match.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "record/archive.h"

namespace kestrabay::ui {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("ExportMatch", source);
}

// Built once from record::kFileSuffix with an explicit length, so the source needs no terminating
// zero.
const QString kSuffix =
    QString::fromLatin1(record::kFileSuffix.data(), qsizetype(record::kFileSuffix.size()));

// The filter lists only files that end in kSuffix. An empty result means the player cancelled.
QString AskWhere(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, Tr("Export match"), suggested,
                                        Tr("Kestrabay matches (*%1)").arg(kSuffix));
}

// Every failure box has the dialog's title and a critical icon. It goes through `showBox` when
// that is set, and through ExecBox otherwise.
void Tell(QWidget* parent, const ShowBoxFn& showBox, const QString& text) {
    const BoxContent box{Tr("Export match"), text, BoxIcon::Critical, false};
    if (showBox) {
        showBox(parent, box);
    } else {
        ExecBox(parent, box);
    }
}

}  // namespace

// A readable ISO date in the header gives "kestrabay-" plus the local time as yyyy-MM-dd-HHmm plus
// the suffix. An unreadable header or date falls back to the part of the file name before its last
// dot, so "a.b.x" becomes "a.b" plus the suffix.
QString ExportFileName(const QString& path) {
    const record::ReadOutcome read = record::ReadHeaderFile(path);
    if (read.record) {
        const QDateTime began =
            QDateTime::fromString(QString::fromStdString(read.record->header.date), Qt::ISODate);
        if (began.isValid()) {
            return QStringLiteral("kestrabay-") +
                   began.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")) + kSuffix;
        }
    }
    return QFileInfo(path).completeBaseName() + kSuffix;
}

bool ExportMatchFile(QWidget* parent, const QString& path, const ChooseSavePathFn& choose,
                     const ShowBoxFn& showBox) {
    // Read first: a file gone since the list was made is told before anything is asked. No match
    // file is larger than the reader takes; one that grew since is not copied.
    QFile source(path);
    QByteArray bytes;
    if (source.open(QIODevice::ReadOnly)) {
        // Asking for one byte more than the limit lets the size check tell an oversized file from
        // one exactly at the limit. If open fails, `bytes` stays empty and error() is set.
        bytes = source.read(qint64(record::kMaxFileBytes) + 1);
    }
    // An open or read error is reported with the file's own error text; otherwise the only failure
    // left is the size.
    if (source.error() != QFile::NoError || bytes.size() > qsizetype(record::kMaxFileBytes)) {
        Tell(parent, showBox,
             Tr("The match could not be read from %1: %2")
                 .arg(path, source.error() != QFile::NoError ? source.errorString()
                                                             : Tr("it is too large.")));
        return false;
    }
    source.close();

    // The suggested folder is Documents, or the home folder when there is no Documents folder or
    // it does not exist.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    const QString suggested = QDir(folder).filePath(ExportFileName(path));
    QString target = choose ? choose(parent, suggested) : AskWhere(parent, suggested);
    if (target.isEmpty()) {
        return false;
    }
    // The dialog adds no suffix of its own: a name typed without one gets ours.
    if (QFileInfo(target).suffix().isEmpty()) {
        target += kSuffix;
    }
    // QSaveFile writes to a temporary file and replaces `target` only on commit(). A failed open,
    // a short write or a failed commit leaves any existing file at `target` as it was.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit()) {
        Tell(parent, showBox,
             Tr("The match could not be saved as %1: %2").arg(target, copy.errorString()));
        return false;
    }
    return true;
}

}  // namespace kestrabay::ui
