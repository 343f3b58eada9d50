/*
 * Drives the link through four phases: Idle, Playing, Away and Meeting. In Away, window_ bounds
 * the whole wait and ends it through endAway. retry_ spaces out calls or listens, and meet_ limits
 * how long a new connection has to greet. Every message sent counts in sent_ and its text goes to
 * kept_, and received_ counts what came in. When both sides greet with the same match name after a
 * drop, resumeFrom resends the tail of kept_ that the other side lacks.
 */
#include "seat/remote_seat.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace kestrabay::seat {

using link::Greeting;

RemoteSeat::RemoteSeat(QObject* parent) : Seat(parent), link_(new link::PeerLink(this)) {
    connect(link_, &link::PeerLink::hostingResumed, this, [this] {
        // While a dropped match waits, a joiner that left without a word changes nothing.
        if (isAway()) {
            phase_ = Phase::Away;
            meet_.stop();
        } else {
            emit hostingResumed();
        }
    });
    connect(link_, &link::PeerLink::connected, this, &RemoteSeat::onLinkConnected);
    connect(link_, &link::PeerLink::connectFailed, this, &RemoteSeat::onConnectFailed);
    connect(link_, &link::PeerLink::messageReceived, this, &RemoteSeat::onMessage);
    connect(link_, &link::PeerLink::chatContinued, this, [this](const std::string& bytes) {
        // Chat bytes that arrive while away or meeting are dropped.
        if (phase_ == Phase::Playing) {
            emit chatContinued(bytes);
        }
    });
    connect(link_, &link::PeerLink::connectionLost, this, &RemoteSeat::onLinkLost);
    connect(link_, &link::PeerLink::greeted, this, &RemoteSeat::onGreeted);
    for (QTimer* timer : {&window_, &retry_, &meet_}) {
        timer->setSingleShot(true);
    }
    // The countdown on the board reads it: it must run out when the countdown does.
    window_.setTimerType(Qt::PreciseTimer);
    connect(&window_, &QTimer::timeout, this, &RemoteSeat::endAway);
    connect(&retry_, &QTimer::timeout, this, &RemoteSeat::meetAgain);
    // The match goes on with an empty name, so canResume() is false and a later drop ends it.
    connect(&meet_, &QTimer::timeout, this, [this] {
        // The other side never greeted: whoever it is, this is a new match.
        if (phase_ == Phase::Meeting) {
            beginFresh(host_, {});
            emit connected(host_);
        }
    });
}

bool RemoteSeat::listen(quint16 port, QString* error) {
    reset();
    host_ = true;
    if (!link_->listen(port, error)) {
        return false;
    }
    port_ = link_->listenPort();
    return true;
}

void RemoteSeat::connectTo(const QString& host, quint16 port) {
    reset();
    host_ = false;
    peerHost_ = host;
    port_ = port;
    link_->connectTo(host, port);
}

// Idle has no opponent, so nothing is counted. In Away and Meeting the message is counted and kept
// but not written, and resumeFrom sends it once the copies meet.
void RemoteSeat::send(const std::string& message) {
    if (phase_ == Phase::Idle) {
        return;
    }
    ++sent_;
    kept_.push_back(message);
    // Only the last kKeptMessages are kept. A peer that missed more than that cannot resume.
    if (kept_.size() > kKeptMessages) {
        kept_.pop_front();
    }
    if (phase_ == Phase::Playing) {
        link_->send(message);
    }
}

bool RemoteSeat::isConnected() const {
    switch (phase_) {
        case Phase::Playing:
            return link_->isConnected();
        case Phase::Away:
        case Phase::Meeting:
            // A waited-for opponent still counts as one.
            return true;
        case Phase::Idle:
            break;
    }
    return false;
}

void RemoteSeat::reset() {
    phase_ = Phase::Idle;
    window_.stop();
    retry_.stop();
    meet_.stop();
    link_->reset();
    match_.clear();
    offered_.clear();
    sent_ = 0;
    received_ = 0;
    kept_.clear();
}

int RemoteSeat::awayMsLeft() const {
    // Zero when not away, and also once the window has run out.
    return isAway() && window_.isActive() ? window_.remainingTime() : 0;
}

void RemoteSeat::giveUp() {
    if (isAway()) {
        endAway();
    }
}

// The state of the earlier run is restored after reset(), which clears it, and then the wait
// starts as after a drop. away() is emitted before the first call or listen.
void RemoteSeat::takeUp(const Rejoin& rejoin) {
    reset();
    host_ = rejoin.host;
    peerHost_ = rejoin.address;
    port_ = rejoin.port;
    match_ = rejoin.match;
    sent_ = rejoin.sent;
    received_ = rejoin.received;
    kept_.assign(rejoin.lastSent.begin(), rejoin.lastSent.end());
    phase_ = Phase::Away;
    window_.start(timings_.windowMs);
    retryMs_ = timings_.firstRetryMs;
    emit away();
    meetAgain();
}

Rejoin RemoteSeat::rejoin(std::size_t count) const {
    Rejoin out{host_, peerHost_, port_, match_, sent_, received_, {}};
    const std::size_t n = std::min(count, kept_.size());
    // If count is 3 and kept_ holds 10, the last 3 are copied; a count above the size copies all
    // of them.
    out.lastSent.assign(kept_.end() - std::ptrdiff_t(n), kept_.end());
    return out;
}

void RemoteSeat::beginFresh(bool asHost, const std::string& match) {
    phase_ = Phase::Playing;
    host_ = asHost;
    match_ = match;
    offered_.clear();
    sent_ = 0;
    received_ = 0;
    kept_.clear();
    window_.stop();
    retry_.stop();
    meet_.stop();
}

void RemoteSeat::onLinkConnected(bool asHost) {
    // After a drop the link connected again: the joiner says Resume with how many messages it
    // received. The host only waits for the joiner's greeting, under meet_.
    if (phase_ == Phase::Away) {
        phase_ = Phase::Meeting;
        retry_.stop();
        meet_.start(timings_.meetMs);
        if (!host_) {
            link_->sendFirst(link::BuildGreeting({Greeting::Kind::Resume, match_, received_}));
        }
        return;
    }
    beginFresh(asHost, {});
    // The joiner proposes a match name, and the host's echo of it in onGreeted makes the match
    // resumable.
    if (!asHost && greets_) {
        // Said alone, before anything else: a copy that does not know it ignores it.
        offered_ = link::NewMatchName();
        link_->sendFirst(link::BuildGreeting({Greeting::Kind::New, offered_, 0}));
    }
    emit connected(asHost);
}

void RemoteSeat::onGreeted(const std::string& line) {
    if (!greets_) {
        return;
    }
    const std::optional<Greeting> greeting = link::ParseGreeting(line);
    if (!greeting) {
        qCInfo(link::lcLink) << "ignored a greeting of unknown form";
        return;
    }
    const bool sameMatch =
        greeting->kind == Greeting::Kind::Resume && !match_.empty() && greeting->match == match_;
    if (phase_ == Phase::Playing) {
        if (host_) {
            // Answered only while nothing else has gone out: the answer must come first.
            if (match_.empty() && link_->sendFirst(link::BuildGreeting(
                                      {Greeting::Kind::New, greeting->match, 0}))) {
                match_ = greeting->match;
            }
        } else if (greeting->kind == Greeting::Kind::New && greeting->match == offered_) {
            match_ = offered_;
        }
        return;
    }
    if (phase_ != Phase::Meeting) {
        return;
    }
    // The host answers with its own received count before resending, so that both sides resend
    // what the other lacks.
    if (sameMatch) {
        if (host_) {
            link_->sendFirst(link::BuildGreeting({Greeting::Kind::Resume, match_, received_}));
        }
        resumeFrom(greeting->received);
        return;
    }
    // Not the match that waits: a new one, as with any new connection.
    if (host_) {
        const bool answered =
            link_->sendFirst(link::BuildGreeting({Greeting::Kind::New, greeting->match, 0}));
        // An echo the host could not send leaves the name empty, because the joiner never heard
        // it.
        beginFresh(true, answered ? greeting->match : std::string());
    } else {
        // The joiner, still holding its old match_ name, takes it on only if the host greeted New
        // with that same name.
        beginFresh(false, greeting->kind == Greeting::Kind::New && greeting->match == match_
                              ? match_
                              : std::string());
    }
    emit connected(host_);
}

void RemoteSeat::onMessage(const std::string& message) {
    if (phase_ == Phase::Meeting) {
        // The other side plays without a greeting: a new match.
        QPointer<RemoteSeat> self = this;
        beginFresh(host_, {});
        emit connected(host_);
        if (!self || phase_ != Phase::Playing) {
            return;
        }
    }
    if (phase_ != Phase::Playing) {
        return;
    }
    ++received_;
    emit messageReceived(message);
}

void RemoteSeat::onLinkLost() {
    switch (phase_) {
        case Phase::Playing:
            // A match without a greeted name cannot be resumed, so a drop ends it as it would
            // without greets.
            if (canResume()) {
                phase_ = Phase::Away;
                window_.start(timings_.windowMs);
                retryMs_ = timings_.firstRetryMs;
                meetAgain();
                emit away();
                return;
            }
            break;
        case Phase::Meeting:
            // The new connection went too: wait on.
            phase_ = Phase::Away;
            meet_.stop();
            meetAgain();
            return;
        case Phase::Away:
            return;
        case Phase::Idle:
            break;
    }
    phase_ = Phase::Idle;
    emit connectionLost();
}

void RemoteSeat::onConnectFailed(const QString& reason) {
    if (phase_ == Phase::Away) {
        // Each failed call is retried after a delay that doubles: 500, 1000, 2000, 4000 and then
        // 8000 ms with the default timings.
        retry_.start(retryMs_);
        retryMs_ = std::min(retryMs_ * 2, timings_.maxRetryMs);
        return;
    }
    emit connectFailed(reason);
}

void RemoteSeat::meetAgain() {
    if (phase_ != Phase::Away) {
        return;
    }
    if (host_) {
        // The same port again; when it is not free yet, a little later.
        QString error;
        if (!link_->listen(port_, &error)) {
            qCInfo(link::lcLink).noquote() << "cannot listen again yet:" << error;
            // At least 100 ms, even when firstRetryMs is set lower.
            retry_.start(std::max(timings_.firstRetryMs, 100));
        }
        return;
    }
    link_->connectTo(peerHost_, port_);
}

void RemoteSeat::resumeFrom(std::uint64_t peerReceived) {
    // What the other side has not had is still kept, or the match cannot go on.
    if (peerReceived > sent_ || sent_ - peerReceived > kept_.size()) {
        qCInfo(link::lcLink) << "cannot resume: the other side missed more than was kept";
        endAway();
        return;
    }
    phase_ = Phase::Playing;
    window_.stop();
    retry_.stop();
    meet_.stop();
    // The missing messages are copied out first. link_->send may reach code that changes kept_
    // while the loop runs.
    const std::vector<std::string> missing(kept_.end() - std::ptrdiff_t(sent_ - peerReceived),
                                           kept_.end());
    for (const std::string& message : missing) {
        link_->send(message);
    }
    emit resumed();
}

void RemoteSeat::endAway() {
    reset();
    emit connectionLost();
}

}  // namespace kestrabay::seat
