// Positions written the short way in tests: the ships, the pirate, who rolls next, and the ten
// coins as digits in slot order (Orcades player 1, player 2, Malvinas, Pamodus, Botella,
// Lisianski; 1 on the island, 2 carried, 3 stored).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "match/match_state.h"

namespace testing_positions {

inline kestrabay::match::Position Pos(kestrabay::match::SpaceId player1,
                                      kestrabay::match::SpaceId player2,
                                      kestrabay::match::SpaceId pirate, int current,
                                      std::string_view coins = "1111111111") {
    kestrabay::match::Position position;
    position.player1Space = player1;
    position.player2Space = player2;
    position.pirateSpace = pirate;
    position.currentPlayer = static_cast<std::int16_t>(current);
    for (std::size_t slot = 0; slot < position.coinStates.size(); ++slot) {
        position.coinStates[slot] = static_cast<kestrabay::match::CoinState>(coins[slot] - '0');
    }
    return position;
}

}  // namespace testing_positions
