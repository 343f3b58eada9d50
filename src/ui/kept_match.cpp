/*
 * Turns a kept match into a seven-line text and back, and keeps that text in a file. WriteKept
 * writes the magic line, then one line each for level, pace, seat, position and roll, then "end".
 * ReadKept accepts only that exact shape, splitting lines with Words and range-checking numbers
 * with Number, and returns nothing rather than a partly filled match. ReadKeptFile parses at most
 * kMaxKeptBytes and moves a file that does not parse out of the way; SaveKeptFile writes through
 * QSaveFile.
 */
#include "ui/kept_match.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <charconv>
#include <sstream>
#include <vector>

namespace kestrabay::ui {
namespace {

// Larger files are not parsed at all; ReadKeptFile reads one byte past this to tell an oversized
// file from one of exactly this size.
constexpr qint64 kMaxKeptBytes = 4096;

// Splits on single blanks; a leading, doubled or trailing blank makes the result empty, which
// ReadKept treats as malformed. Example: "seat 1" gives {"seat", "1"}, while "seat  1" and "seat 1
// " give nothing.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t blank = line.find(' ', at);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        if (end == at) {
            return {};  // two blanks, or one at the start: not written by us
        }
        words.push_back(line.substr(at, end - at));
        at = end + 1;
        // A trailing blank leaves no empty word for the loop to catch, so it is rejected here.
        if (blank != std::string_view::npos && at == line.size()) {
            return {};
        }
    }
    return words;
}

// Requires all of `text` to be a decimal int within [least, most]; trailing characters, overflow
// or a value out of range give nothing. Example: with 0..8, "8" is 8, but "9" and "8x" are empty.
std::optional<int> Number(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least ||
        value > most) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The coin states are written as their integer values with no separator, so ReadKept reads them
// back one character per slot.
std::string WriteKept(const KeptMatch& kept) {
    std::ostringstream out;
    const match::Position& p = kept.position;
    out << kKeptMagic << '\n'
        << "level " << ai::LevelName(kept.level) << '\n'
        << "pace " << kept.paceMs << '\n'
        << "seat " << kept.seat << '\n'
        << "position " << p.player1Space << ' ' << p.player2Space << ' ' << p.pirateSpace << ' '
        << p.currentPlayer << ' ';
    for (const match::CoinState coin : p.coinStates) {
        out << int(coin);
    }
    out << '\n' << "roll " << kept.rollRaw << '\n' << "end\n";
    return out.str();
}

// Every line, the last included, must end in '\n'. There must be exactly seven lines, framed by
// the magic line and "end", and each middle line must start with its expected name.
std::optional<KeptMatch> ReadKept(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;  // every line ends, the last one included
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.size() != 7 || lines[0] != kKeptMagic || lines[6] != "end") {
        return std::nullopt;
    }
    KeptMatch kept;
    // Gives the words after the expected name, or an empty list, which the size checks below then
    // reject.
    const auto field = [&lines](std::size_t index, std::string_view name) {
        std::vector<std::string_view> words = Words(lines[index]);
        if (words.empty() || words[0] != name) {
            return std::vector<std::string_view>{};
        }
        words.erase(words.begin());
        return words;
    };
    const std::vector<std::string_view> level = field(1, "level");
    const std::vector<std::string_view> pace = field(2, "pace");
    const std::vector<std::string_view> seat = field(3, "seat");
    const std::vector<std::string_view> position = field(4, "position");
    const std::vector<std::string_view> roll = field(5, "roll");
    if (level.size() != 1 || pace.size() != 1 || seat.size() != 1 || position.size() != 5 ||
        roll.size() != 1) {
        return std::nullopt;
    }
    const std::optional<ai::Level> named = ai::LevelNamed(level[0]);
    const std::optional<int> paceMs = Number(pace[0], 0, 60000);
    const std::optional<int> player = Number(seat[0], 1, 2);
    const std::optional<int> raw = Number(roll[0], 0, 8);
    const std::optional<int> ship1 = Number(position[0], 1, match::kSpaceCount);
    const std::optional<int> ship2 = Number(position[1], 1, match::kSpaceCount);
    const std::optional<int> pirate = Number(position[2], 1, match::kSpaceCount);
    const std::optional<int> current = Number(position[3], 1, 2);
    if (!named || !paceMs || !player || !raw || !ship1 || !ship2 || !pirate || !current ||
        position[4].size() != std::size_t(match::kCoinSlotCount) ||
        !match::IsWater(*pirate)) {
        return std::nullopt;
    }
    kept.level = *named;
    kept.paceMs = *paceMs;
    kept.seat = *player;
    kept.rollRaw = *raw;
    kept.position.player1Space = match::SpaceId(*ship1);
    kept.position.player2Space = match::SpaceId(*ship2);
    kept.position.pirateSpace = match::SpaceId(*pirate);
    kept.position.currentPlayer = std::int16_t(*current);
    for (int i = 0; i < match::kCoinSlotCount; ++i) {
        const char c = position[4][std::size_t(i)];
        // Each slot is one digit from 1 to 3, cast straight to CoinState.
        if (c < '1' || c > '3') {
            return std::nullopt;
        }
        kept.position.coinStates[std::size_t(i)] = match::CoinState(c - '0');
    }
    // A finished match is not kept, and a roll under way is this copy's.
    if (match::StoredCount(kept.position, 1) == match::kCoinIslandCount ||
        match::StoredCount(kept.position, 2) == match::kCoinIslandCount ||
        (kept.rollRaw != 0 && kept.position.currentPlayer != kept.seat)) {
        return std::nullopt;
    }
    return kept;
}

int StoredCoins(const KeptMatch& kept, int player) {
    return match::StoredCount(kept.position, player);
}

QString DefaultKeptFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("kept-match.txt"));
}

// Returns an empty result when there is no file. A file that cannot be opened, is too large or
// fails ReadKept is renamed to path + ".unreadable". If that rename fails, the file is deleted and
// setAside holds the original path.
KeptFileRead ReadKeptFile(const QString& path) {
    KeptFileRead read;
    QFile file(path);
    if (!file.exists()) {
        return read;
    }
    std::optional<KeptMatch> kept;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(kMaxKeptBytes + 1);
        if (bytes.size() <= kMaxKeptBytes) {
            kept = ReadKept(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        }
        file.close();
    }
    if (kept) {
        read.kept = kept;
        return read;
    }
    // Kept for a look, out of the way of the next start.
    const QString aside = path + QStringLiteral(".unreadable");
    // QFile::rename does not overwrite, so an older set-aside file is removed first.
    QFile::remove(aside);
    read.setAside = QFile::rename(path, aside) ? aside : path;
    if (read.setAside == path) {
        QFile::remove(path);
    }
    return read;
}

// QSaveFile replaces `path` only when commit succeeds, so a failed write leaves the previous file
// in place.
bool SaveKeptFile(const QString& path, const KeptMatch& kept) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const std::string text = WriteKept(kept);
    file.write(text.data(), qint64(text.size()));
    return file.commit();
}

void ForgetKeptFile(const QString& path) {
    QFile::remove(path);
}

}  // namespace kestrabay::ui
