// A panel beside the connection window for finding each other: this computer's addresses with
// an invitation to copy, the games waiting on the LAN, and how the router took the port.
// While this copy listens it announces the game and asks the router to forward the port.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "net/lan_games.h"
#include "net/own_addresses.h"
#include "net/port_mapper.h"
#include "ui/docking.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kestrabay::ui {

struct FindingOptions {
    bool lan = true;          // browse and announce through the Avahi daemon
    bool portMapping = true;  // ask the router to forward the listening port
    net::MappingTarget mappingTarget;
    // The machine's interfaces; empty: the system's.
    std::function<QList<net::InterfaceInfo>()> interfaces;
};


class FindingPanel : public QWidget {
    Q_OBJECT
public:
    explicit FindingPanel(FindingOptions options, QWidget* parent = nullptr);
    ~FindingPanel() override;

    // Sits beside `window`, moving with it.
    void dockBeside(QWidget* window);

    // The port a friend would join on.
    void setPort(quint16 port);
    // This copy listens on `port`: announce the game, ask for forwarding. Returns at once.
    void hostingStarted(quint16 port);
    // The listen ended (a friend came in, or it was dropped): withdraw and unmap.
    void hostingEnded();

    QList<QHostAddress> addresses() const { return addresses_; }
    QString invitationText() const;
    QLabel* addressLabel() const { return addressLabel_; }
    QPushButton* copyButton() const { return copy_; }
    QListWidget* gameList() const { return games_; }
    QLabel* lanStateLabel() const { return lanState_; }
    QLabel* mappingLabel() const { return mapping_; }
    net::PortMapper* portMapper() const { return mapper_; }
    net::GameAnnouncer* announcer() const { return announcer_; }

    // The games listed, as the browser found them.
    void showGames(const QList<net::LanGame>& games);
    // The line shown for a port mapping's outcome.
    void showMapping(const net::MappingResult& result);

signals:
    void gameChosen(const kestrabay::net::LanGame& game);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refreshAddresses();
    void refreshGames();
    void refreshLanState();

    FindingOptions options_;
    Docking* docking_ = nullptr;
    quint16 port_ = 1981;
    bool hosting_ = false;
    std::optional<QHostAddress> public_;
    QList<QHostAddress> addresses_;
    QList<net::LanGame> shownGames_;

    QLabel* addressLabel_ = nullptr;
    QPushButton* copy_ = nullptr;
    QListWidget* games_ = nullptr;
    QLabel* lanState_ = nullptr;
    QLabel* mapping_ = nullptr;

    net::GameBrowser* browser_ = nullptr;
    net::GameAnnouncer* announcer_ = nullptr;
    net::PortMapper* mapper_ = nullptr;
};

}  // namespace kestrabay::ui
