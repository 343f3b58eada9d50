/*
 * Tracks the peer's pending roll between messages and judges each incoming message against the
 * outcomes of that roll. OnDice records the face; OnData, OnBlocked and an accepted OnLoser
 * consume it, so one roll allows one move message. OnLoser sets afterVictory_ so that the next
 * OnData may carry the starting position. A refused defeat notice is the only verdict with act set
 * to false.
 */
#include "match/peer_check.h"

#include "match/roll.h"

namespace kestrabay::match {
namespace {

int Peer(int local) {
    return local == 1 ? 2 : 1;
}

// Says what a state that no outcome gives did wrong, from the first difference that counts:
// tokens, then the turn, then the coins.
PeerFault DescribeBadState(const Position& before, int mover, int face, const Position& received) {
    // CoinsWrong is the fallback: it stands when the tokens fit some outcome and the turn was
    // handed over.
    PeerFault fault{PeerFault::Kind::CoinsWrong, mover, face};
    const SpaceId shipFrom = ShipSpace(before, mover);
    const SpaceId shipTo = ShipSpace(received, mover);
    const SpaceId otherFrom = ShipSpace(before, Peer(mover));
    const SpaceId otherTo = ShipSpace(received, Peer(mover));
    if (otherFrom != otherTo) {
        fault.kind = PeerFault::Kind::OtherShipMoved;
        fault.from = otherFrom;
        fault.to = otherTo;
        return fault;
    }
    const OutcomeList outcomes = TurnOutcomes(before, mover, face);
    bool tokensFit = false;
    for (const Outcome& outcome : outcomes) {
        // Only token places are compared here; if they fit but the whole state does not, the fault
        // lies in the turn or the coins.
        tokensFit = tokensFit || (outcome.kind != OutcomeKind::Blocked && !outcome.win &&
                                  outcome.after.player1Space == received.player1Space &&
                                  outcome.after.player2Space == received.player2Space &&
                                  outcome.after.pirateSpace == received.pirateSpace);
    }
    if (!tokensFit) {
        // The ship is blamed whenever it moved, and also when nothing moved; the pirate is blamed
        // only when it alone moved, e.g. a skull taking it from 5 to 12, outside its row, gives
        // PirateSailed from 5 to 12.
        if (shipFrom != shipTo || before.pirateSpace == received.pirateSpace) {
            fault.kind = PeerFault::Kind::ShipSailed;
            fault.from = shipFrom;
            fault.to = shipTo;
        } else {
            fault.kind = PeerFault::Kind::PirateSailed;
            fault.from = before.pirateSpace;
            fault.to = received.pirateSpace;
        }
        return fault;
    }
    if (received.currentPlayer == mover) {
        fault.kind = PeerFault::Kind::TurnKept;
    }
    return fault;
}

}  // namespace

Position StartingPosition() {
    return PositionOf(MatchState{});
}

PeerVerdict PeerCheck::OnDice(const MatchState& state, int local, bool localBusy,
                              std::string_view face) {
    const int peer = Peer(local);
    PeerVerdict verdict;
    afterVictory_ = false;
    // Only a single character from '1' to the skull's '4' is a face; anything else also drops any
    // pending roll.
    if (face.size() != 1 || face[0] < '1' || face[0] > '0' + kSkull) {
        face_ = 0;
        verdict.fault = PeerFault{PeerFault::Kind::NoSuchFace, peer};
        return verdict;
    }
    const bool outOfTurn = state.currentPlayer != peer || localBusy || face_ != 0;
    // The face is kept even when it was rolled out of turn, so the move that follows is still
    // checked against it.
    face_ = face[0] - '0';
    if (outOfTurn) {
        verdict.fault = PeerFault{PeerFault::Kind::RolledOutOfTurn, peer, face_};
    }
    return verdict;
}

PeerVerdict PeerCheck::OnData(const MatchState& state, int local, const Position& received) {
    const int peer = Peer(local);
    const int face = face_;
    const bool afterVictory = afterVictory_;
    // The roll and the victory flag are cleared up front, so each roll allows one move message
    // whatever the verdict.
    face_ = 0;
    afterVictory_ = false;
    PeerVerdict verdict;
    // The winner closes its match with the starting state. A state sent at the very start of a
    // match (a rematch, both asking at once) can only be that one too.
    if (received == StartingPosition() && (afterVictory || (face == 0 && state == MatchState{}))) {
        return verdict;
    }
    const Position before = PositionOf(state);
    // A state with no roll pending is rejected before any outcome is built.
    if (face == 0) {
        verdict.fault = PeerFault{PeerFault::Kind::MovedUnrolled, peer};
        return verdict;
    }
    if (!CanBeDataOutcome(before, peer, face, received)) {
        verdict.fault = DescribeBadState(before, peer, face, received);
    }
    return verdict;
}

PeerVerdict PeerCheck::OnBlocked(const MatchState& state, int local) {
    const int peer = Peer(local);
    const int face = face_;
    face_ = 0;
    afterVictory_ = false;
    PeerVerdict verdict;
    if (face == 0) {
        verdict.fault = PeerFault{PeerFault::Kind::MovedUnrolled, peer};
    } else if (!CanBeBlocked(PositionOf(state), peer, face)) {
        verdict.fault = PeerFault{PeerFault::Kind::NotBlocked, peer, face};
    }
    return verdict;
}

PeerVerdict PeerCheck::OnLoser(const MatchState& state, int local) {
    const int peer = Peer(local);
    const int face = face_;
    PeerVerdict verdict;
    // The notice is accepted only with a roll pending that can win; the roll is then consumed and
    // the closing starting state allowed.
    if (face != 0 && CanWin(PositionOf(state), peer, face)) {
        face_ = 0;
        afterVictory_ = true;
        return verdict;
    }
    // The roll stays pending: the move that really follows it is still to come.
    verdict.fault = PeerFault{PeerFault::Kind::NoVictory, peer, face};
    verdict.act = false;
    return verdict;
}

}  // namespace kestrabay::match
