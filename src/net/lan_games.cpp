/*
 * Connects the game to the Avahi daemon in two roles. GameAnnouncer publishes one DNS-SD service
 * through an entry group and renames it on collisions. GameBrowser runs a service browser and
 * opens one resolver per reported service, keeping resolved games keyed by interface, protocol,
 * name and domain. Both create their client with AVAHI_CLIENT_NO_FAIL on the Qt-driven poll and
 * react to the client's state callbacks. When no client can be made because there is no daemon,
 * they hand over to SystemBusWait, whose lookAgain signal makes them try again. The static
 * AvahiCallbacks functions cast Avahi's userdata back to the object, so the private handlers run
 * on the Qt thread.
 */
#include "net/lan_games.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/domain.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>

#include "net/avahi_qt_poll.h"

Q_LOGGING_CATEGORY(lcLan, "kestrabay.net.lan")

namespace kestrabay::net {

QString LanStateText(LanState state, const QString& detail) {
    switch (state) {
        case LanState::NoDaemon:
            return QCoreApplication::translate(
                "kestrabay::net", "No LAN game list: the Avahi service is not running.");
        case LanState::Failed:
            return QCoreApplication::translate("kestrabay::net", "No LAN game list: %1.")
                .arg(detail);
        case LanState::Running:
            // Running maps to an empty string, so a window can always show the text without
            // checking the state.
            break;
    }
    return {};
}

QString DefaultGameName() {
    return QSysInfo::machineHostName();
}

std::optional<QString> SystemBusSocketPath() {
    const QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (address.isEmpty()) {
        // libdbus's own default.
        return QStringLiteral("/var/run/dbus/system_bus_socket");
    }
    // The first of the addresses tried: "unix:path=/run/dbus/system_bus_socket,guid=...".
    const QByteArray first = address.split(';').first();
    if (!first.startsWith("unix:")) {
        // Any other transport, such as tcp:, has no socket file to wait for.
        return std::nullopt;
    }
    for (const QByteArray& pair : first.mid(5).split(',')) {
        if (pair.startsWith("path=")) {
            return QString::fromLocal8Bit(QByteArray::fromPercentEncoding(pair.mid(5)));
        }
    }
    // A unix: address without a path key, such as an abstract one, has no file either.
    return std::nullopt;
}

SystemBusWait::SystemBusWait(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SystemBusWait::lookAgain);
}

void SystemBusWait::setInterval(int ms) {
    firstMs_ = ms;
    nextMs_ = ms;
    // A wait already running restarts at once with the new interval instead of finishing the old
    // one.
    if (timer_.isActive()) {
        timer_.start(ms);
    }
}

void SystemBusWait::wait() {
    const std::optional<QString> socket = SystemBusSocketPath();
    // Only a bus with a known socket path whose file is missing gets a folder watch. A socket that
    // exists, or a bus without a path, falls through to the doubling timer below.
    if (socket && !QFileInfo::exists(*socket)) {
        watch();
        if (!watched_.isEmpty()) {
            // The folder tells when to look; the timer only stands by in case it never does.
            timer_.start(kLongestMs);
            return;
        }
    }
    // A socket that is there but does not answer (a bus still starting, or one gone) is looked
    // at again after the interval.
    timer_.start(nextMs_);
    // Starting from 5000 ms, the waits run 5, 10, 20, 40, 80, 160 and 320 s, then 600 s from then
    // on, because 320000 is at least half of kLongestMs (600000). Comparing with half keeps the
    // doubling from ever passing the cap.
    nextMs_ = nextMs_ >= kLongestMs / 2 ? kLongestMs : nextMs_ * 2;
}

void SystemBusWait::reset() {
    timer_.stop();
    nextMs_ = firstMs_;
    // The watcher object is kept for reuse and only its path is removed, so a later watch() adds
    // the folder again instead of finding it equal to watched_.
    if (watcher_ != nullptr && !watched_.isEmpty()) {
        watcher_->removePath(watched_);
    }
    watched_.clear();
}

// Watches the deepest folder that exists on the way to the socket: a change there is either the
// socket or the next folder down.
void SystemBusWait::watch() {
    const std::optional<QString> socket = SystemBusSocketPath();
    if (!socket) {
        return;
    }
    QString folder = QFileInfo(*socket).absolutePath();
    // Climbs upward until a folder exists, stopping at the root. For example, for
    // /run/dbus/system_bus_socket with no /run/dbus yet, the watch lands on /run.
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath()) {
        folder = QFileInfo(folder).absolutePath();
    }
    // The right folder is already watched, so nothing changes.
    if (folder == watched_) {
        return;
    }
    if (watcher_ == nullptr) {
        watcher_ = new QFileSystemWatcher(this);
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &SystemBusWait::onChanged);
    }
    if (!watched_.isEmpty()) {
        watcher_->removePath(watched_);
    }
    // addPath fails for a folder it cannot watch. watched_ then stays empty, which wait() takes as
    // the cue to fall back on the doubling timer.
    watched_ = watcher_->addPath(folder) ? folder : QString();
}

void SystemBusWait::onChanged() {
    // Anything else coming and going in that folder is no reason to look.
    const std::optional<QString> socket = SystemBusSocketPath();
    if (!socket || watched_.isEmpty()) {
        return;
    }
    QString next = *socket;
    // Walks the socket path up to the entry that sits directly inside the watched folder. For
    // example, when watching /run, that entry is /run/dbus: its appearance is enough to look
    // again, and the next wait() moves the watch one level down.
    while (QFileInfo(next).absolutePath() != watched_ && next != QDir::rootPath()) {
        next = QFileInfo(next).absolutePath();
    }
    if (QFileInfo::exists(next)) {
        qCInfo(lcLan) << "appeared:" << next;
        // Stopping the stand-by timer keeps it from firing a second look on top of this one.
        timer_.stop();
        emit lookAgain();
    }
}

namespace {

QString ErrorText(int error) {
    return QString::fromUtf8(avahi_strerror(error));
}

// With a system bus the client waits for the daemon by itself and says so through its callback;
// without one it fails at once with AVAHI_ERR_NO_DAEMON, and the caller tries again later.
AvahiClient* NewClient(AvahiClientCallback callback, void* self, int* error) {
    AvahiClient* client =
        avahi_client_new(QtAvahiPoll(), AVAHI_CLIENT_NO_FAIL, callback, self, error);
    if (client == nullptr) {
        qCInfo(lcLan) << "no Avahi client:" << ErrorText(*error);
    }
    return client;
}

}  // namespace

// The C callbacks, with Avahi's own types, forwarding to the objects.
struct AvahiCallbacks {
    static void AnnouncerClient(AvahiClient* client, AvahiClientState state, void* self) {
        static_cast<GameAnnouncer*>(self)->onClientState(client, state);
    }
    static void Group(AvahiEntryGroup* group, AvahiEntryGroupState state, void* self) {
        static_cast<GameAnnouncer*>(self)->onGroupState(group, state);
    }
    static void BrowserClient(AvahiClient* client, AvahiClientState state, void* self) {
        static_cast<GameBrowser*>(self)->onClientState(client, state);
    }
    static void Browse(AvahiServiceBrowser*, AvahiIfIndex iface, AvahiProtocol protocol,
                       AvahiBrowserEvent event, const char* name, const char* type,
                       const char* domain, AvahiLookupResultFlags, void* self) {
        static_cast<GameBrowser*>(self)->onBrowse(iface, protocol, event, name, type, domain);
    }
    static void Resolve(AvahiServiceResolver* resolver, AvahiIfIndex iface, AvahiProtocol protocol,
                        AvahiResolverEvent event, const char* name, const char*, const char* domain,
                        const char* hostName, const AvahiAddress* address, uint16_t port,
                        AvahiStringList*, AvahiLookupResultFlags, void* self) {
        LanGame game;
        // A failure or a missing address leaves game empty. The key is still built so that
        // onResolved can find and drop the matching resolver.
        const bool found = event == AVAHI_RESOLVER_FOUND && address != nullptr;
        if (found) {
            char text[AVAHI_ADDRESS_STR_MAX] = {};
            // The address goes through its text form into QHostAddress, which parses it as IPv4 or
            // IPv6.
            avahi_address_snprint(text, sizeof text, address);
            game.name = QString::fromUtf8(name);
            game.host = QString::fromUtf8(hostName);
            game.address = QHostAddress(QString::fromLatin1(text));
            game.port = port;
        }
        const GameBrowser::Key key{iface, protocol, QString::fromUtf8(name),
                                   QString::fromUtf8(domain)};
        static_cast<GameBrowser*>(self)->onResolved(resolver, key, found, game);
    }
};

// --- GameAnnouncer ---

GameAnnouncer::GameAnnouncer(QObject* parent) : QObject(parent) {
    // Each lookAgain simply makes a new client, and startClient decides whether to wait again.
    connect(&retry_, &SystemBusWait::lookAgain, this, [this] { startClient(); });
    startClient();
}

void GameAnnouncer::setRetryInterval(int ms) {
    retry_.setInterval(ms);
}

GameAnnouncer::~GameAnnouncer() {
    // Freeing the client frees its entry group, which withdraws the announcement.
    if (client_ != nullptr) {
        avahi_client_free(client_);
    }
}

void GameAnnouncer::startClient() {
    int error = 0;
    // With AVAHI_CLIENT_NO_FAIL, the running-state callback can already arrive during this call
    // and set client_. The assignment here then stores the same pointer.
    client_ = NewClient(AvahiCallbacks::AnnouncerClient, this, &error);
    if (client_ != nullptr) {
        retry_.reset();
    } else {
        // Only a missing daemon leads to another try. After any other error, nothing in this class
        // starts a new client.
        if (error == AVAHI_ERR_NO_DAEMON) {
            setState(LanState::NoDaemon);
            retry_.wait();
        } else {
            setState(LanState::Failed, ErrorText(error));
        }
    }
}

void GameAnnouncer::announce(const QString& name, quint16 port) {
    // A DNS label holds at most 63 bytes of UTF-8; cut whole characters.
    name_ = name.trimmed().isEmpty() ? DefaultGameName() : name.trimmed();
    while (name_.toUtf8().size() > AVAHI_LABEL_MAX - 1) {
        // Chopping two code units drops a whole surrogate pair, so a character outside the BMP is
        // never split. For example, a 70-byte name of ASCII letters loses its last 7.
        name_.chop(name_.at(name_.size() - 1).isLowSurrogate() ? 2 : 1);
    }
    port_ = port;
    wanted_ = true;
    // Any earlier announcement is reset first. If the client is not running yet, onClientState
    // registers once it is, because wanted_ is now set.
    resetGroup();
    if (client_ != nullptr && avahi_client_get_state(client_) == AVAHI_CLIENT_S_RUNNING) {
        register_();
    }
}

void GameAnnouncer::withdraw() {
    wanted_ = false;
    resetGroup();
}

void GameAnnouncer::resetGroup() {
    established_ = false;
    if (group_ != nullptr) {
        // The reset keeps the group object, so register_() can reuse it.
        avahi_entry_group_reset(group_);
    }
}

void GameAnnouncer::register_() {
    if (group_ == nullptr) {
        group_ = avahi_entry_group_new(client_, AvahiCallbacks::Group, this);
        if (group_ == nullptr) {
            setState(LanState::Failed, ErrorText(avahi_client_errno(client_)));
            return;
        }
    }
    // Retries under Avahi's alternative names until one is accepted or another error stops it.
    // Nothing is committed before a service is in the group.
    for (;;) {
        const QByteArray name = name_.toUtf8();
        const int error = avahi_entry_group_add_service(
            group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0), name.constData(),
            kServiceType, nullptr, nullptr, port_, nullptr);
        if (error == AVAHI_ERR_COLLISION) {
            char* other = avahi_alternative_service_name(name.constData());
            name_ = QString::fromUtf8(other);
            avahi_free(other);
            continue;
        }
        if (error < 0) {
            setState(LanState::Failed, ErrorText(error));
            return;
        }
        break;
    }
    // The commit completes later: onGroupState reports ESTABLISHED or COLLISION.
    const int error = avahi_entry_group_commit(group_);
    if (error < 0) {
        setState(LanState::Failed, ErrorText(error));
    }
}

void GameAnnouncer::onClientState(AvahiClient* client, int state) {
    switch (state) {
        case AVAHI_CLIENT_S_RUNNING:
            // Called from inside avahi_client_new already: client_ is not set yet.
            client_ = client;
            setState(LanState::Running);
            // established_ prevents a second registration when the daemon reports running again
            // for a group already published.
            if (wanted_ && !established_) {
                register_();
            }
            break;
        case AVAHI_CLIENT_S_COLLISION:
        case AVAHI_CLIENT_S_REGISTERING:
            // The host name changes: announce again once the daemon runs.
            resetGroup();
            break;
        case AVAHI_CLIENT_CONNECTING:
            setState(LanState::NoDaemon);
            break;
        case AVAHI_CLIENT_FAILURE:
            if (avahi_client_errno(client) == AVAHI_ERR_DISCONNECTED) {
                // The daemon went away: wait for the next one.
                established_ = false;
                // The group belongs to the failed client and is freed with it, so only the pointer
                // is dropped here. register_() creates a new group on the next running client.
                group_ = nullptr;
                avahi_client_free(client);
                client_ = nullptr;
                setState(LanState::NoDaemon);
                // wanted_ survives the restart, so the game is announced again once the new client
                // reaches the running state.
                startClient();
            } else {
                setState(LanState::Failed, ErrorText(avahi_client_errno(client)));
            }
            break;
        default:
            break;
    }
}

void GameAnnouncer::onGroupState(AvahiEntryGroup* group, int state) {
    switch (state) {
        case AVAHI_ENTRY_GROUP_ESTABLISHED:
            established_ = true;
            qCInfo(lcLan) << "announced" << name_ << port_;
            emit announced(name_);
            break;
        case AVAHI_ENTRY_GROUP_COLLISION: {
            // Someone else on the LAN announces this name: take the next one.
            const QByteArray name = name_.toUtf8();
            char* other = avahi_alternative_service_name(name.constData());
            name_ = QString::fromUtf8(other);
            avahi_free(other);
            // The colliding entries are cleared so the same group can take the service under its
            // new name.
            avahi_entry_group_reset(group);
            register_();
            break;
        }
        case AVAHI_ENTRY_GROUP_FAILURE:
            setState(LanState::Failed,
                     ErrorText(avahi_client_errno(avahi_entry_group_get_client(group))));
            break;
        default:
            break;
    }
}

void GameAnnouncer::setState(LanState state, const QString& detail) {
    // An unchanged state and detail emit nothing, so repeated CONNECTING reports do not flood
    // listeners. A change of detail alone still emits.
    if (state == state_ && detail == detail_) {
        return;
    }
    state_ = state;
    detail_ = detail;
    emit stateChanged(state);
}

// --- GameBrowser ---

GameBrowser::GameBrowser(QObject* parent) : QObject(parent) {
    connect(&retry_, &SystemBusWait::lookAgain, this, [this] { startClient(); });
    startClient();
}

void GameBrowser::setRetryInterval(int ms) {
    retry_.setInterval(ms);
}

GameBrowser::~GameBrowser() {
    if (client_ != nullptr) {
        avahi_client_free(client_);
    }
}

void GameBrowser::startClient() {
    int error = 0;
    client_ = NewClient(AvahiCallbacks::BrowserClient, this, &error);
    if (client_ != nullptr) {
        retry_.reset();
    } else {
        if (error == AVAHI_ERR_NO_DAEMON) {
            setState(LanState::NoDaemon);
            retry_.wait();
        } else {
            setState(LanState::Failed, ErrorText(error));
        }
    }
}

void GameBrowser::startBrowser() {
    // Only one browser exists per client, so a repeated running report keeps the existing browser.
    if (browser_ != nullptr) {
        return;
    }
    browser_ =
        avahi_service_browser_new(client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, kServiceType,
                                  nullptr, AvahiLookupFlags(0), AvahiCallbacks::Browse, this);
    if (browser_ == nullptr) {
        setState(LanState::Failed, ErrorText(avahi_client_errno(client_)));
    }
}

void GameBrowser::clear() {
    // The client frees its browser and resolvers itself; here only the bookkeeping goes.
    browser_ = nullptr;
    resolvers_.clear();
    // gamesChanged is emitted only when the list really goes from non-empty to empty.
    if (!found_.empty()) {
        found_.clear();
        emit gamesChanged();
    }
}

QList<LanGame> GameBrowser::games() const {
    QList<LanGame> result;
    for (const auto& entry : found_) {
        const LanGame& game = entry.second;
        // found_ holds one entry per interface and protocol, so one game often appears several
        // times. The first entry is kept unless a later one has IPv4 where the kept one does not.
        // For example, IPv6 on eth0 followed by IPv4 on eth0 keeps the IPv4 entry.
        auto same = std::find_if(result.begin(), result.end(),
                                 [&](const LanGame& g) { return g.name == game.name; });
        if (same == result.end()) {
            result.append(game);
        } else if (same->address.protocol() != QAbstractSocket::IPv4Protocol &&
                   game.address.protocol() == QAbstractSocket::IPv4Protocol) {
            *same = game;
        }
    }
    std::sort(result.begin(), result.end(), [](const LanGame& a, const LanGame& b) {
        // localeAwareCompare sorts names in the user's collation order rather than by code units.
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return result;
}

void GameBrowser::onClientState(AvahiClient* client, int state) {
    switch (state) {
        case AVAHI_CLIENT_S_RUNNING:
            client_ = client;
            setState(LanState::Running);
            startBrowser();
            break;
        case AVAHI_CLIENT_CONNECTING:
            setState(LanState::NoDaemon);
            break;
        case AVAHI_CLIENT_FAILURE:
            if (avahi_client_errno(client) == AVAHI_ERR_DISCONNECTED) {
                avahi_client_free(client);
                client_ = nullptr;
                // Unlike the announcer, the browser also drops its games here, because they came
                // through the client that died.
                clear();
                setState(LanState::NoDaemon);
                startClient();
            } else {
                setState(LanState::Failed, ErrorText(avahi_client_errno(client)));
            }
            break;
        default:
            break;
    }
}

void GameBrowser::onBrowse(int iface, int protocol, int event, const char* name, const char* type,
                           const char* domain) {
    switch (event) {
        case AVAHI_BROWSER_NEW: {
            const Key key{iface, protocol, QString::fromUtf8(name), QString::fromUtf8(domain)};
            // A service reported again while its resolver is still open needs no second resolver.
            if (resolvers_.count(key) != 0) {
                break;
            }
            AvahiServiceResolver* resolver = avahi_service_resolver_new(
                client_, iface, protocol, name, type, domain, AVAHI_PROTO_UNSPEC,
                AvahiLookupFlags(0), AvahiCallbacks::Resolve, this);
            // A resolver that could not be created is not recorded, so that service stays unlisted
            // until the browser reports it as new again.
            if (resolver != nullptr) {
                resolvers_[key] = resolver;
            }
            break;
        }
        case AVAHI_BROWSER_REMOVE: {
            const Key key{iface, protocol, QString::fromUtf8(name), QString::fromUtf8(domain)};
            if (auto it = resolvers_.find(key); it != resolvers_.end()) {
                // The service is gone but the client lives on, so its resolver is freed here
                // explicitly.
                avahi_service_resolver_free(it->second);
                resolvers_.erase(it);
            }
            if (found_.erase(key) != 0) {
                qCInfo(lcLan) << "gone" << name;
                emit gamesChanged();
            }
            break;
        }
        case AVAHI_BROWSER_FAILURE:
            setState(LanState::Failed, ErrorText(avahi_client_errno(client_)));
            break;
        default:
            break;
    }
}

void GameBrowser::onResolved(AvahiServiceResolver* resolver, const Key& key, bool found,
                             const LanGame& game) {
    if (!found) {
        // Not answering any more; the browser reports it again if it comes back.
        qCInfo(lcLan) << "could not resolve" << std::get<2>(key);
        avahi_service_resolver_free(resolver);
        resolvers_.erase(key);
        return;
    }
    // The resolver stays open: a game announced again on another port is reported here.
    auto it = found_.find(key);
    // An identical report, such as the same address and port resolved again, changes nothing and
    // emits nothing.
    if (it != found_.end() && it->second == game) {
        return;
    }
    qCInfo(lcLan) << "found" << game.name << game.address.toString() << game.port;
    found_.insert_or_assign(key, game);
    emit gamesChanged();
}

void GameBrowser::setState(LanState state, const QString& detail) {
    // Same deduplication as in GameAnnouncer::setState: an identical state and detail emit
    // nothing.
    if (state == state_ && detail == detail_) {
        return;
    }
    state_ = state;
    detail_ = detail;
    emit stateChanged(state);
}

}  // namespace kestrabay::net
