// Games on the LAN through DNS-SD over multicast DNS, by way of the desktop's Avahi daemon: a
// listening copy announces its game, a connection window browses the games announced.
// Without a daemon both say so in one line and otherwise do nothing; they connect by themselves
// when the daemon appears later.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <optional>
#include <tuple>

class QFileSystemWatcher;
struct AvahiClient;
struct AvahiEntryGroup;
struct AvahiServiceBrowser;
struct AvahiServiceResolver;

namespace kestrabay::net {

inline constexpr char kServiceType[] = "_kestrabay._tcp";

// One game found on the LAN.
struct LanGame {
    QString name;  // the announced name: the player's or the machine's
    QString host;  // the announcing machine's mDNS host name
    QHostAddress address;
    quint16 port = 0;
    friend bool operator==(const LanGame&, const LanGame&) = default;
};

enum class LanState {
    NoDaemon,  // waiting for the Avahi daemon (or the system bus) to appear
    Running,
    Failed,
};

// The one line a window shows for a state; empty while all is well.
QString LanStateText(LanState state, const QString& detail = {});

// The name a game is announced under when the player gave none.
QString DefaultGameName();

// Where the system bus's socket is, from DBUS_SYSTEM_BUS_ADDRESS or the usual place; none for a
// bus reached otherwise (an abstract socket, TCP).
std::optional<QString> SystemBusSocketPath();

// Waits for a system bus after a look found none: until a file appears on the way to the bus's
// socket (inotify: nothing wakes up meanwhile; a look every kLongestMs all the same), or, for a
// bus that is no file or a socket that does not answer, after an interval that doubles with every
// look, up to kLongestMs.
class SystemBusWait : public QObject {
    Q_OBJECT
public:
    static constexpr int kLongestMs = 10 * 60 * 1000;

    explicit SystemBusWait(QObject* parent = nullptr);

    // The first interval for a bus that is no file, after which each look doubles it.
    void setInterval(int ms);
    // A look found no bus: wait for the next chance.
    void wait();
    // A look found the bus: the next wait starts again from the first interval.
    void reset();

signals:
    void lookAgain();

private:
    void watch();
    void onChanged();

    QTimer timer_;
    QFileSystemWatcher* watcher_ = nullptr;
    QString watched_;
    int firstMs_ = 5000;
    int nextMs_ = 5000;
};

class GameAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit GameAnnouncer(QObject* parent = nullptr);
    ~GameAnnouncer() override;

    // Announces (or re-announces) a game under this name and port until withdraw(). A blank
    // name stands for DefaultGameName(); a long one is cut to what DNS-SD carries.
    void announce(const QString& name, quint16 port);
    void withdraw();

    // Without even a system bus: when to look again at first for a bus that is no file (then
    // less and less often); a bus's socket is looked for as soon as it appears.
    void setRetryInterval(int ms);

    LanState state() const { return state_; }
    QString stateText() const { return LanStateText(state_, detail_); }
    // The name in use: Avahi appends " #2" and so on when another game has the name.
    QString announcedName() const { return name_; }
    bool isAnnounced() const { return established_; }

signals:
    void stateChanged(kestrabay::net::LanState state);
    // The daemon confirmed the announcement under this name.
    void announced(const QString& name);

private:
    friend struct AvahiCallbacks;
    void onClientState(AvahiClient* client, int state);
    void onGroupState(AvahiEntryGroup* group, int state);
    void startClient();
    void register_();
    void resetGroup();
    void setState(LanState state, const QString& detail = {});

    AvahiClient* client_ = nullptr;
    AvahiEntryGroup* group_ = nullptr;
    QString name_;
    quint16 port_ = 0;
    bool wanted_ = false;
    bool established_ = false;
    LanState state_ = LanState::NoDaemon;
    QString detail_;
    SystemBusWait retry_;
};

class GameBrowser : public QObject {
    Q_OBJECT
public:
    explicit GameBrowser(QObject* parent = nullptr);
    ~GameBrowser() override;

    // The games found so far, one per name, an IPv4 address preferred; sorted by name.
    QList<LanGame> games() const;

    // Without even a system bus: when to look again at first for a bus that is no file (then
    // less and less often); a bus's socket is looked for as soon as it appears.
    void setRetryInterval(int ms);

    LanState state() const { return state_; }
    QString stateText() const { return LanStateText(state_, detail_); }

signals:
    void stateChanged(kestrabay::net::LanState state);
    void gamesChanged();

private:
    // A service as Avahi reports it: per interface and protocol.
    using Key = std::tuple<int, int, QString, QString>;  // interface, protocol, name, domain

    friend struct AvahiCallbacks;
    void onClientState(AvahiClient* client, int state);
    void onBrowse(int iface, int protocol, int event, const char* name, const char* type,
                  const char* domain);
    void onResolved(AvahiServiceResolver* resolver, const Key& key, bool found,
                    const LanGame& game);
    void startClient();
    void startBrowser();
    void clear();
    void setState(LanState state, const QString& detail = {});

    AvahiClient* client_ = nullptr;
    AvahiServiceBrowser* browser_ = nullptr;
    std::map<Key, AvahiServiceResolver*> resolvers_;
    std::map<Key, LanGame> found_;
    LanState state_ = LanState::NoDaemon;
    QString detail_;
    SystemBusWait retry_;
};

}  // namespace kestrabay::net
