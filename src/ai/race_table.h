// The race home for one side, with the pirate in it: for every space of the ship, every state of
// the side's five coins and every space of the pirate, the expected number of the side's own
// turns until its fifth coin is stored, and the spread of that number. Value iteration over the
// real die and the real moves: the side takes its best move for each face and, after a skull,
// puts the pirate where it helps it most; between two of its turns the other side rolls, and a
// skull there moves the pirate against it (a raid, a blockade, a shut entrance) with a share of
// `hostileShare`, and otherwise anywhere within its reach alike (see RaceModel::wanders).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "match/match_state.h"

namespace kestrabay::ai {

// The five coins of one side as a number 0..242: island i's coin is digit i in base 3
// (0 on the island, 1 carried, 2 stored).
inline constexpr int kCoinCodes = 243;
int CoinCode(const match::CoinStates& coins, int player);

struct Race {
    float mean = 0;      // expected own turns to store every coin, the winning turn counted
    float variance = 0;  // of that number
};

struct RaceModel {
    double hostileShare = 0.5;  // of the other side's skulls, the share turned against this side
    double spreadScale = 0.9;   // the two races' spread as the win chance reads it (see below)
    // Where the rest of the other side's skulls put the pirate: anywhere in its reach alike
    // (the other side sails its own race and frees a shut-in ship as often as not), or nowhere.
    bool wanders = true;
};

class RaceTable {
public:
    explicit RaceTable(RaceModel model = {});

    // The shipped model, built once on first use.
    static const RaceTable& Shared();

    // The race of a side whose ship stands on `ship`, pirate on `pirate`: `rollsNext` true at
    // the start of the side's own turn, false when the other side rolls first.
    Race Lookup(match::SpaceId ship, int coinCode, match::SpaceId pirate, bool rollsNext) const {
        const std::size_t i = Index(ship, coinCode, pirate);
        return rollsNext ? own_[i] : after_[i];
    }
    // The same for a player of a position; who rolls next is the position's currentPlayer.
    Race Of(const match::Position& position, int player) const;

    std::size_t Bytes() const { return (own_.size() + after_.size()) * sizeof(Race); }
    double BuildSeconds() const { return buildSeconds_; }
    double BuildCpuSeconds() const { return buildCpuSeconds_; }  // the processor's share
    const RaceModel& Model() const { return model_; }
    int Sweeps() const { return sweeps_; }

private:
    static std::size_t Index(match::SpaceId ship, int coinCode, match::SpaceId pirate);
    void Build();

    RaceModel model_;
    std::vector<Race> own_;    // at the start of the side's own turn
    std::vector<Race> after_;  // before the other side's roll
    double buildSeconds_ = 0;
    double buildCpuSeconds_ = 0;
    int sweeps_ = 0;
};

// The chance that the side that rolls next wins, from the two races: it wins when its turns are
// no more than the other side's. The difference of the races is read as a logistic curve around
// the difference of their means, with their spread.
double MoverWinChance(Race mover, Race other, double spreadScale = 1.0);

// The chance that `player` wins `position` (whose currentPlayer rolls next), by the table.
double WinChance(const match::Position& position, int player,
                 const RaceTable& table = RaceTable::Shared());

}  // namespace kestrabay::ai
