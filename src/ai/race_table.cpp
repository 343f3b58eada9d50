#include "ai/race_table.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numeric>

#include "match/moves.h"
#include "match/roll.h"
#include "match/targets.h"

namespace kestrabay::ai {

using match::CoinState;
using match::kCoinIslandCount;
using match::kSaseno;
using match::kSkull;
using match::kSpaceCount;
using match::SpaceId;

namespace {

constexpr int kWaterCount = 13;
constexpr int kStoredMasks = 1 << kCoinIslandCount;
constexpr std::array<int, kCoinIslandCount + 1> kPow3{1, 3, 9, 27, 81, 243};

struct Layout {
    std::array<int, kSpaceCount + 1> waterIndex{};  // -1 for islands
    std::array<SpaceId, kWaterCount> water{};
    // Per coin code: the stored islands as a mask, the code after storing every carried coin,
    // after a raid, and after picking up island i's coin.
    std::array<int, kCoinCodes> storedMask{};
    std::array<int, kCoinCodes> afterStore{};
    std::array<int, kCoinCodes> afterRaid{};
    std::array<std::array<int, kCoinIslandCount>, kCoinCodes> afterPickUp{};
    std::array<double, 5> face{};
};

int Digit(int code, int island) {
    return code / kPow3[static_cast<std::size_t>(island)] % 3;
}

const Layout& GetLayout() {
    static const Layout layout = [] {
        Layout l;
        l.waterIndex.fill(-1);
        int w = 0;
        for (SpaceId s = 1; s <= kSpaceCount; ++s) {
            if (match::IsWater(s)) {
                l.waterIndex[static_cast<std::size_t>(s)] = w;
                l.water[static_cast<std::size_t>(w++)] = s;
            }
        }
        for (int code = 0; code < kCoinCodes; ++code) {
            int stored = 0, afterStore = code, afterRaid = code;
            for (int i = 0; i < kCoinIslandCount; ++i) {
                const int digit = Digit(code, i);
                const int step = kPow3[static_cast<std::size_t>(i)];
                stored |= digit == 2 ? 1 << i : 0;
                afterStore += digit == 1 ? step : 0;
                afterRaid -= digit == 1 ? step : 0;
                l.afterPickUp[static_cast<std::size_t>(code)][static_cast<std::size_t>(i)] =
                    digit == 0 ? code + step : code;
            }
            l.storedMask[static_cast<std::size_t>(code)] = stored;
            l.afterStore[static_cast<std::size_t>(code)] = afterStore;
            l.afterRaid[static_cast<std::size_t>(code)] = afterRaid;
        }
        for (int raw = 1; raw <= 8; ++raw) {
            l.face[static_cast<std::size_t>(match::MapDieValue(raw))] += 1.0 / 8;
        }
        return l;
    }();
    return layout;
}

// Relative change of a sweep below which a layer counts as solved.
constexpr double kTolerance = 1e-6;
constexpr int kAllStored = kCoinCodes - 1;  // 22222 in base 3

}  // namespace

int CoinCode(const match::CoinStates& coins, int player) {
    int code = 0;
    for (int i = 0; i < kCoinIslandCount; ++i) {
        const CoinState state = coins[static_cast<std::size_t>(match::CoinSlot(player, i))];
        code += (static_cast<int>(state) - 1) * kPow3[static_cast<std::size_t>(i)];
    }
    return code;
}

std::size_t RaceTable::Index(SpaceId ship, int coinCode, SpaceId pirate) {
    const int w = GetLayout().waterIndex[static_cast<std::size_t>(pirate)];
    return (static_cast<std::size_t>(coinCode) * kSpaceCount + static_cast<std::size_t>(ship - 1)) *
               kWaterCount +
           static_cast<std::size_t>(w);
}

RaceTable::RaceTable(RaceModel model) : model_(model) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    Build();
    buildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    buildCpuSeconds_ = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
}

const RaceTable& RaceTable::Shared() {
    static const RaceTable table;
    return table;
}

Race RaceTable::Of(const match::Position& position, int player) const {
    return Lookup(match::ShipSpace(position, player), CoinCode(position.coinStates, player),
                  position.pirateSpace, position.currentPlayer == player);
}

void RaceTable::Build() {
    const Layout& l = GetLayout();
    const std::size_t size = static_cast<std::size_t>(kCoinCodes) * kSpaceCount * kWaterCount;
    const auto win = static_cast<std::uint32_t>(size);  // the successor of the winning arrival
    // Means and second moments: at the start of an own turn (v) and before the other side's
    // roll (w). Terminal states (all stored) stay 0; the win's slot at the end too.
    std::vector<double> v(size + 1, 0), w(size + 1, 0), v2(size + 1, 0), w2(size + 1, 0);
    const double skull = l.face[kSkull];
    const double hostile = skull * model_.hostileShare;

    // One layer's states with their successors: for each face (the skull: where the side may
    // put the pirate), then where the other side's skull may put it.
    struct Layer {
        std::vector<std::uint32_t> states;
        std::vector<std::uint32_t> offsets;  // 5 per state: faces 1..4, hostile, and the end
        std::vector<std::uint32_t> next;
    } layer;
    std::vector<std::uint32_t> order;  // the sweeps' order of the layer's states
    auto add = [&](std::uint32_t i) { layer.next.push_back(i); };

    // Stored coins are never lost, so a layer of equal stored coins leads only to itself and to
    // layers with more stored: solve those first (a superset is a larger mask).
    for (int stored = kStoredMasks - 1; stored >= 0; --stored) {
        layer.states.clear();
        layer.offsets.clear();
        layer.next.clear();
        for (int code = 0; code < kCoinCodes; ++code) {
            if (l.storedMask[static_cast<std::size_t>(code)] != stored || code == kAllStored) {
                continue;
            }
            for (SpaceId ship = 1; ship <= kSpaceCount; ++ship) {
                for (const SpaceId pirate : l.water) {
                    const auto i = static_cast<std::uint32_t>(Index(ship, code, pirate));
                    layer.states.push_back(i);
                    const bool blocked = match::IsBlockedIn(ship, pirate);
                    for (int face = 1; face < kSkull; ++face) {
                        layer.offsets.push_back(static_cast<std::uint32_t>(layer.next.size()));
                        if (blocked) {
                            add(i);  // the roll is lost
                            continue;
                        }
                        for (const SpaceId to : match::ShipTargets(ship, face)) {
                            if (match::ShipRefusal(to, pirate)) {
                                continue;
                            }
                            int after = code;
                            const int island = match::CoinIslandIndex(to);
                            if (island >= 0) {
                                after = l.afterPickUp[static_cast<std::size_t>(code)]
                                                     [static_cast<std::size_t>(island)];
                            } else if (to == kSaseno) {
                                after = l.afterStore[static_cast<std::size_t>(code)];
                            }
                            add(after == kAllStored
                                    ? win
                                    : static_cast<std::uint32_t>(Index(to, after, pirate)));
                        }
                    }
                    // The side's own skull, then the other side's: the pirate's moves, raiding
                    // this ship when it lands on it.
                    for (int pass = 0; pass < 2; ++pass) {
                        layer.offsets.push_back(static_cast<std::uint32_t>(layer.next.size()));
                        for (const SpaceId to : match::PirateTargets(pirate)) {
                            const int after =
                                to == ship ? l.afterRaid[static_cast<std::size_t>(code)] : code;
                            add(static_cast<std::uint32_t>(Index(ship, after, to)));
                        }
                    }
                }
            }
        }
        layer.offsets.push_back(static_cast<std::uint32_t>(layer.next.size()));

        // One sweep: means when `second` is false, else second moments with the choices the
        // means make (the side's best move by w, the hostile pirate's worst by v). Gauss-Seidel:
        // each state's w follows at once from its new v.
        auto sweep = [&](bool second) {
            double change = 0;
            for (const std::uint32_t s : order) {
                const std::uint32_t i = layer.states[s];
                const std::uint32_t* offsets = &layer.offsets[s * 5];
                // w[i] = keep * v[i] + moved: the other side's skull leaves this state or not.
                std::uint32_t worst = layer.next[offsets[4]];
                for (std::uint32_t k = offsets[4] + 1; k < offsets[5]; ++k) {
                    if (v[layer.next[k]] > v[worst]) {
                        worst = layer.next[k];
                    }
                }
                const std::vector<double>& values = second ? v2 : v;
                double keep = 1 - skull, moved = 0;
                auto lead = [&](std::uint32_t state, double p) {
                    if (state == i) {
                        keep += p;
                    } else {
                        moved += p * values[state];
                    }
                };
                lead(worst, hostile);
                // The rest of its skulls: the pirate stays, or goes anywhere within reach alike.
                if (model_.wanders) {
                    const double each = (skull - hostile) / (offsets[5] - offsets[4]);
                    for (std::uint32_t k = offsets[4]; k < offsets[5]; ++k) {
                        lead(layer.next[k], each);
                    }
                } else {
                    keep += skull - hostile;
                }
                // A face whose best move stays in this very state (a ship shut in, a ship that
                // waits) is solved for at once rather than left to the sweeps.
                double rest = 1, self = 0;
                for (int face = 1; face <= kSkull; ++face) {
                    std::uint32_t best = layer.next[offsets[face - 1]];
                    for (std::uint32_t k = offsets[face - 1] + 1; k < offsets[face]; ++k) {
                        const std::uint32_t candidate = layer.next[k];
                        if (w[candidate] < w[best]) {
                            best = candidate;
                        }
                    }
                    const double p = l.face[static_cast<std::size_t>(face)];
                    if (best == i) {
                        self += p;
                        rest += p * (second ? 2 * w[i] + moved : moved);
                    } else {
                        rest += p * (second ? 2 * w[best] + w2[best] : w[best]);
                    }
                }
                // Early on, while the estimates are still small, waiting can look free: then
                // the plain update, until the sweeps have raised them.
                const double value = self * keep < 0.95
                                         ? rest / (1 - self * keep)
                                         : rest + self * keep * (second ? v2[i] : v[i]);
                double& target = second ? v2[i] : v[i];
                change = std::max(change, std::abs(value - target) / (1 + value));
                target = value;
                (second ? w2[i] : w[i]) = keep * value + moved;
            }
            ++sweeps_;
            return change;
        };
        // States nearer home first: a sweep then carries their values on in one go.
        order.resize(layer.states.size());
        std::iota(order.begin(), order.end(), 0u);
        for (const bool second : {false, true}) {
            for (int round = 0; round < 5000; ++round) {
                if (sweep(second) < kTolerance) {
                    break;
                }
                if (!second && (round == 4 || round == 20)) {
                    std::sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
                        return v[layer.states[x]] < v[layer.states[y]];
                    });
                }
            }
        }
    }

    own_.resize(size);
    after_.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        own_[i] = {static_cast<float>(v[i]),
                   static_cast<float>(std::max(0.0, v2[i] - v[i] * v[i]))};
        after_[i] = {static_cast<float>(w[i]),
                     static_cast<float>(std::max(0.0, w2[i] - w[i] * w[i]))};
    }
}

double MoverWinChance(Race mover, Race other, double spreadScale) {
    // The mover finishes first when its turns are no more than the other's; the half turn is
    // the step from a count of turns to a smooth curve. The difference of the two races is read
    // as a logistic curve of their spread: steeper in the middle and with heavier tails than
    // the normal curve, as the outcomes of the matches bear out.
    const double spread =
        spreadScale * std::sqrt(std::max(0.05, double(mover.variance) + other.variance));
    const double lead = double(other.mean) - mover.mean + 0.5;
    constexpr double kLogisticPerSpread = 0.5513288954217921;  // sqrt(3) / pi
    return 1 / (1 + std::exp(-lead / (spread * kLogisticPerSpread)));
}

double WinChance(const match::Position& position, int player, const RaceTable& table) {
    const int mover = position.currentPlayer;
    const int other = match::Opponent(mover);
    const double chance = MoverWinChance(table.Of(position, mover), table.Of(position, other),
                                         table.Model().spreadScale);
    return player == mover ? chance : 1 - chance;
}

}  // namespace kestrabay::ai
