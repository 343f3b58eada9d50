/*
 * Gathers the machine's network addresses and turns them into what a player can share to invite
 * others. SystemInterfaces copies Qt's interface list into plain InterfaceInfo records.
 * ShareableAddresses filters those down to addresses another machine could reach, putting a given
 * public address first. HostForLink, InvitationLink and InvitationText then format one such
 * address with a port, unwrapping IPv4-mapped IPv6 addresses and putting real IPv6 addresses in
 * brackets.
 */
#include "net/own_addresses.h"

#include <QCoreApplication>
#include <QNetworkInterface>

namespace kestrabay::net {

QList<InterfaceInfo> SystemInterfaces() {
    QList<InterfaceInfo> result;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        InterfaceInfo info;
        info.name = iface.name();
        const auto flags = iface.flags();
        // An interface that is up but not running counts as down.
        info.up =
            flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        info.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            info.addresses.append(entry.ip());
        }
        result.append(info);
    }
    return result;
}

namespace {

bool Shareable(const QHostAddress& address) {
    if (address.isNull() || address.isLoopback() || address.isLinkLocal() ||
        address.isMulticast() || address.isBroadcast()) {
        return false;
    }
    const auto protocol = address.protocol();
    if (protocol != QAbstractSocket::IPv4Protocol && protocol != QAbstractSocket::IPv6Protocol) {
        return false;
    }
    // 0.0.0.0 and :: name no machine.
    return address != QHostAddress(QHostAddress::AnyIPv4) &&
           address != QHostAddress(QHostAddress::AnyIPv6);
}

QHostAddress WithoutScope(QHostAddress address) {
    address.setScopeId(QString());
    return address;
}

}  // namespace

QList<QHostAddress> ShareableAddresses(const QList<InterfaceInfo>& interfaces,
                                       const std::optional<QHostAddress>& publicAddress) {
    QList<QHostAddress> v4;
    QList<QHostAddress> v6;
    for (const InterfaceInfo& iface : interfaces) {
        if (!iface.up || iface.loopback) {
            continue;
        }
        for (const QHostAddress& raw : iface.addresses) {
            // An IPv4 address written as ::ffff:a.b.c.d is still the IPv4 one.
            bool isV4 = false;
            const quint32 v4Value = raw.toIPv4Address(&isV4);
            // IPv6 addresses lose their scope id, which is meaningless on another machine and
            // would make otherwise equal addresses compare unequal.
            const QHostAddress address = isV4 ? QHostAddress(v4Value) : WithoutScope(raw);
            if (!Shareable(address)) {
                continue;
            }
            QList<QHostAddress>& list = isV4 ? v4 : v6;
            // The same address on two interfaces is listed only once.
            if (!list.contains(address)) {
                list.append(address);
            }
        }
    }
    QList<QHostAddress> result;
    // The public address leads the list. If it also appears on an interface, the loop below skips
    // the duplicate.
    if (publicAddress && Shareable(*publicAddress)) {
        result.append(WithoutScope(*publicAddress));
    }
    // IPv4 addresses come before IPv6 ones, each group in interface order.
    for (const QHostAddress& address : v4 + v6) {
        if (!result.contains(address)) {
            result.append(address);
        }
    }
    return result;
}

QString HostForLink(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4Value = address.toIPv4Address(&isV4);
    if (isV4) {
        return QHostAddress(v4Value).toString();
    }
    return QLatin1Char('[') + WithoutScope(address).toString() + QLatin1Char(']');
}

QString InvitationLink(const QHostAddress& address, quint16 port) {
    return QStringLiteral("kestrabay://%1:%2").arg(HostForLink(address)).arg(port);
}

QString InvitationText(const QHostAddress& address, quint16 port) {
    bool isV4 = false;
    const quint32 v4Value = address.toIPv4Address(&isV4);
    // The plain address shown in the text has no brackets, unlike the one inside the link.
    const QString plain =
        isV4 ? QHostAddress(v4Value).toString() : WithoutScope(address).toString();
    return QCoreApplication::translate("kestrabay::net",
                                       "Join my Kestrabay game: %1 (address %2, port %3)")
        .arg(InvitationLink(address, port), plain)
        .arg(port);
}

}  // namespace kestrabay::net
