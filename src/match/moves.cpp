#include "match/moves.h"

namespace kestrabay::match {
namespace {

constexpr std::string_view kPsychotic = "You're psychotic for sure!";
constexpr std::string_view kAttackPirate =
    "Are you completely looney?  It is NOT a good idea to attack the pirate!  Infact I refuse to "
    "let you commit such a masocistic act!";
// Space 10 has always had the shorter telling-off.
constexpr std::string_view kAttackPirateOn10 =
    "It is NOT a good idea to attack the pirate!  Infact I refuse to let you commit such a "
    "masocistic act!";

struct IslandRefusal {
    SpaceId island;
    Refusal refusal;
};

constexpr IslandRefusal kIslandRefusals[] = {
    {1,
     {"Lookout!", "You cannot visit Malvinas because the Pirate is blocking the entrance!",
      BoxIcon::Critical}},
    {2,
     {"Crikey!", "You cannot visit Orcades because the Pirate is blocking the entrance!",
      BoxIcon::Critical}},
    {8,
     {"Yikes!", "You cannot visit Pamodus because the Pirate is blocking the entrance!",
      BoxIcon::Critical}},
    {12,
     {"Scalliwag!", "You cannot return to Saseno because the Pirate is blocking the entrance!",
      BoxIcon::Critical}},
    {18,
     {"Argggg!", "You cannot visit Botella because the Pirate is blocking the entrance!",
      BoxIcon::Critical}},
    {19,
     {"Blimey!", "You cannot visit Lisianski because the Pirate is blocking the entrance!",
      BoxIcon::Critical}},
};

SpaceId& OwnSpace(MatchState& state, int localPlayer) {
    return localPlayer == 1 ? state.player1Space : state.player2Space;
}

}  // namespace

std::optional<Refusal> ShipRefusal(SpaceId space, SpaceId pirate) {
    if (IsIsland(space)) {
        if (Space(space).entrance != pirate) {
            return std::nullopt;
        }
        for (const IslandRefusal& entry : kIslandRefusals) {
            if (entry.island == space) {
                return entry.refusal;
            }
        }
        return std::nullopt;
    }
    if (IsWater(space) && space == pirate) {
        return Refusal{kPsychotic, space == 10 ? kAttackPirateOn10 : kAttackPirate, BoxIcon::None};
    }
    return std::nullopt;
}

MoveResult ClickSpace(MatchState& state, CoinMarks& marks, int localPlayer, SpaceId space) {
    MoveResult result;
    result.space = space;

    if (IsWater(space) && state.movingPirate) {
        // The pirate's move is never refused.
        result.moved = Token::Pirate;
        state.movingPirate = false;
        state.pirateSpace = space;
        ShowOwnCoins(state, marks, localPlayer);
        return result;
    }

    result.refusal = ShipRefusal(space, state.pirateSpace);
    if (result.refusal) {
        return result;
    }

    result.moved = localPlayer == 1 ? Token::Player1 : Token::Player2;
    OwnSpace(state, localPlayer) = space;

    const int island = CoinIslandIndex(space);
    if (island >= 0 && (localPlayer == 1 || localPlayer == 2)) {
        CoinState& coin = state.coinStates[CoinSlot(localPlayer, island)];
        if (coin == CoinState::OnIsland) {
            coin = CoinState::Carried;
            marks.island[localPlayer - 1][island] = false;
            marks.carried[island] = true;
        }
    }

    if (space == kSaseno && (localPlayer == 1 || localPlayer == 2)) {
        for (int i = 0; i < kCoinIslandCount; ++i) {
            CoinState& coin = state.coinStates[CoinSlot(localPlayer, i)];
            if (coin == CoinState::Carried) {
                coin = CoinState::Stored;
                marks.stored[i] = true;
                marks.carried[i] = false;
                ++state.coinsStored;
            }
        }
        result.victory = state.coinsStored == 5;
    }
    return result;
}

}  // namespace kestrabay::match
