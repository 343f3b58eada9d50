#include "match/roll.h"

#include <cmath>

namespace kestrabay::match {

int RawDraw(double uniform) {
    int raw = static_cast<int>(std::floor(uniform * 8)) + 1;
    // Guard the ends in case a generator ever hands out 1.0 or a negative value.
    if (raw < 1) {
        raw = 1;
    }
    if (raw > 8) {
        raw = 8;
    }
    return raw;
}

int MapDieValue(int raw) {
    // Five to eight fold back onto the numbers, so the skull comes one time in eight.
    switch (raw) {
        case 5:
        case 7:
            return 2;
        case 6:
        case 8:
            return 1;
        default:
            return raw;
    }
}

bool IsBlockedIn(SpaceId ship, SpaceId pirate) {
    return IsIsland(ship) && Space(ship).entrance == pirate;
}

}  // namespace kestrabay::match
