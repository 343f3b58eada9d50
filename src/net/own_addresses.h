// This computer's addresses that a friend could connect to, and the invitation text that carries
// one of them. Pure functions over an interface list, so that any machine can be described.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

namespace kestrabay::net {

// One network interface as far as sharing an address is concerned.
struct InterfaceInfo {
    QString name;
    bool up = false;
    bool loopback = false;
    QList<QHostAddress> addresses;
};

// The interfaces of this machine, read through QNetworkInterface.
QList<InterfaceInfo> SystemInterfaces();

// The addresses worth giving to a friend: the public one first when known, then the LAN IPv4
// addresses, then the IPv6 ones. Loopback, link-local, unspecified and multicast addresses and
// interfaces that are down are left out; each address appears once.
QList<QHostAddress> ShareableAddresses(const QList<InterfaceInfo>& interfaces,
                                       const std::optional<QHostAddress>& publicAddress = {});

// The host part of a link: IPv6 in brackets, without a scope.
QString HostForLink(const QHostAddress& address);

// "kestrabay://ADDRESS:PORT".
QString InvitationLink(const QHostAddress& address, quint16 port);

// One line to paste into a message: the link, then the plain address and port.
QString InvitationText(const QHostAddress& address, quint16 port);

}  // namespace kestrabay::net
