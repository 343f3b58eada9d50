// The folder of finished matches: each kept as one file, written whole or not at all, away from
// the thread that plays, and only the newest matches stay.
#pragma once

#include <QString>
#include <QStringList>
#include <QThreadPool>

#include "record/match_file.h"

namespace kestrabay::record {

class Archive {
public:
    static constexpr int kDefaultBound = 1000;

    // `folder` is made when the first match is kept.
    explicit Archive(QString folder, int bound = kDefaultBound);
    // Waits for the matches still being written.
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // The user's data folder for this program, with `subfolder` in it.
    static QString DataFolder(const QString& subfolder);

    const QString& Folder() const { return folder_; }
    // Writes the match in the background, then removes the oldest files beyond the bound.
    void Keep(MatchRecord record);
    // Returns once everything handed to Keep is on disk (or failed).
    void Wait();

    // The match files in the folder, newest first.
    QStringList Files() const;

private:
    QString folder_;
    int bound_;
    QThreadPool pool_;  // one thread: files are written and pruned in order
};

// The version of the program that writes, for the header.
std::string ProgramVersion();

// Reads a file of at most kMaxFileBytes; more, or a file that cannot be opened, is refused.
ReadOutcome ReadMatchFile(const QString& path);
// The header of a file, reading only its beginning.
ReadOutcome ReadHeaderFile(const QString& path);

}  // namespace kestrabay::record
