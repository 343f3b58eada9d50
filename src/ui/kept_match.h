// A match against the computer kept on disk as it goes, so that a quit or a crash loses nothing:
// the computer's level and pace, this copy's seat, the position, and a roll of this copy's that
// waits for its move. Each save replaces the file whole (written aside, then renamed), so a
// crash leaves the previous file or the new one. A file that does not read is set aside.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "ai/policy.h"
#include "match/match_state.h"

namespace kestrabay::ui {

struct KeptMatch {
    ai::Level level = ai::Level::Normal;
    int paceMs = 700;
    int seat = 1;  // this copy's player
    // The position to play on from: the player to roll next has the die.
    match::Position position;
    int rollRaw = 0;  // this copy's roll under way, the raw draw 1..8; 0: none

    friend bool operator==(const KeptMatch&, const KeptMatch&) = default;
};

inline constexpr std::string_view kKeptMagic = "kestrabay-kept-match 1";

std::string WriteKept(const KeptMatch& kept);
// Nothing for anything but a whole, well-formed file of this version.
std::optional<KeptMatch> ReadKept(std::string_view text);

// Coins stored by each side, for the words of the offer.
int StoredCoins(const KeptMatch& kept, int player);

// The file in the user's data folder.
QString DefaultKeptFile();

struct KeptFileRead {
    std::optional<KeptMatch> kept;
    QString setAside;  // a file that did not read was moved here (empty: none)
};
// Reads the file; one that is there but does not read is moved aside, never half loaded.
KeptFileRead ReadKeptFile(const QString& path);
// Writes the file whole or not at all; false when it could not be written.
bool SaveKeptFile(const QString& path, const KeptMatch& kept);
void ForgetKeptFile(const QString& path);

}  // namespace kestrabay::ui
