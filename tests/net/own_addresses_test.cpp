// Which of a machine's addresses are offered to a friend, and how an invitation is written.
#include <QTest>

#include "net/own_addresses.h"

using kestrabay::net::InterfaceInfo;

namespace {

// Builds an interface by hand, so each row describes its own machine instead of the one running
// the test; up defaults to true and loopback to false. Each string is parsed by QHostAddress, so a
// "%wlan0" suffix becomes the address's scope id.
InterfaceInfo Iface(const QString& name, const QStringList& addresses, bool up = true,
                    bool loopback = false) {
    InterfaceInfo info;
    info.name = name;
    info.up = up;
    info.loopback = loopback;
    for (const QString& a : addresses) {
        info.addresses.append(QHostAddress(a));
    }
    return info;
}

// Turns addresses into their text form in the same order, so a failing compare prints readable
// lists and order still counts.
QStringList Texts(const QList<QHostAddress>& addresses) {
    QStringList result;
    for (const QHostAddress& a : addresses) {
        result.append(a.toString());
    }
    return result;
}

}  // namespace

// Checks which local addresses are offered to a friend, and the link and text of an invitation,
// from hand-built interface tables plus one pass over the real machine's interfaces.
class OwnAddressesTest : public QObject {
    Q_OBJECT
private slots:
    // An empty publicAddress cell means no public address is known; expected lists the offered
    // addresses in the order they must come.
    void shareable_data() {
        QTest::addColumn<QList<InterfaceInfo>>("interfaces");
        QTest::addColumn<QString>("publicAddress");
        QTest::addColumn<QStringList>("expected");

        const InterfaceInfo lo = Iface("lo", {"127.0.0.1", "::1"}, true, true);
        QTest::newRow("only loopback") << QList{lo} << QString() << QStringList{};
        // The IPv4 address comes first although it is third on the interface, and the fe80::
        // address is dropped.
        QTest::newRow("home LAN, IPv4 before IPv6, link-local left out")
            << QList{lo, Iface("wlan0", {"fe80::1c2b:3ff:fe4d:5e6f%wlan0", "2001:db8:1::42",
                                         "192.0.2.23", "fd00::42"})}
            << QString() << QStringList{"192.0.2.23", "2001:db8:1::42", "fd00::42"};
        QTest::newRow("IPv4 link-local (no DHCP answer) left out")
            << QList{Iface("eth0", {"169.254.12.7"})} << QString() << QStringList{};
        // The down interface's address is ordinary, so only the up flag keeps it out.
        QTest::newRow("interface that is down")
            << QList{Iface("eth0", {"198.51.100.5"}, false), Iface("eth1", {"198.51.100.6"})}
            << QString() << QStringList{"198.51.100.6"};
        QTest::newRow("loopback flag wins over the address")
            << QList{Iface("lo", {"198.51.100.9"}, true, true)} << QString() << QStringList{};
        QTest::newRow("same address on two interfaces once")
            << QList{Iface("br0", {"192.0.2.5"}), Iface("eth0", {"192.0.2.5"})} << QString()
            << QStringList{"192.0.2.5"};
        QTest::newRow("IPv4-mapped IPv6 counts as IPv4")
            << QList{Iface("eth0", {"::ffff:192.0.2.9"})} << QString()
            << QStringList{"192.0.2.9"};
        QTest::newRow("unspecified and multicast left out")
            << QList{Iface("eth0", {"0.0.0.0", "::", "ff02::1", "224.0.0.251"})} << QString()
            << QStringList{};
        // The public address leads, ahead of every LAN address.
        QTest::newRow("public address first")
            << QList{Iface("eth0", {"192.0.2.23"})} << QString("203.0.113.7")
            << QStringList{"203.0.113.7", "192.0.2.23"};
        QTest::newRow("public address equal to a LAN one appears once")
            << QList{Iface("eth0", {"198.51.100.4"})} << QString("198.51.100.4")
            << QStringList{"198.51.100.4"};
        QTest::newRow("a useless public answer is ignored")
            << QList{Iface("eth0", {"192.0.2.23"})} << QString("0.0.0.0")
            << QStringList{"192.0.2.23"};
    }
    void shareable() {
        QFETCH(QList<InterfaceInfo>, interfaces);
        QFETCH(QString, publicAddress);
        QFETCH(QStringList, expected);
        // An empty cell leaves this as std::nullopt, so those rows test the case with no public
        // answer rather than a null QHostAddress.
        std::optional<QHostAddress> known;
        if (!publicAddress.isEmpty()) {
            known = QHostAddress(publicAddress);
        }
        QCOMPARE(Texts(kestrabay::net::ShareableAddresses(interfaces, known)), expected);
    }

    void link_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("text");
        QTest::newRow("IPv4") << "192.0.2.23" << 1981 << "kestrabay://192.0.2.23:1981"
                              << "Join my Kestrabay game: kestrabay://192.0.2.23:1981 "
                                 "(address 192.0.2.23, port 1981)";
        // The brackets keep the address's colons apart from the port's colon. 65535 is the largest
        // port a quint16 holds.
        QTest::newRow("IPv6 in brackets in the link only")
            << "2001:db8::42" << 65535 << "kestrabay://[2001:db8::42]:65535"
            << "Join my Kestrabay game: kestrabay://[2001:db8::42]:65535 "
               "(address 2001:db8::42, port 65535)";
        QTest::newRow("scope dropped") << "fd00::7%eth0" << 1 << "kestrabay://[fd00::7]:1"
                                       << "Join my Kestrabay game: kestrabay://[fd00::7]:1 "
                                          "(address fd00::7, port 1)";
        QTest::newRow("IPv4-mapped written as IPv4")
            << "::ffff:10.1.2.3" << 1981 << "kestrabay://10.1.2.3:1981"
            << "Join my Kestrabay game: kestrabay://10.1.2.3:1981 (address 10.1.2.3, port 1981)";
    }
    // Besides the exact strings, the link is parsed back with QUrl to show that a URL reader gets
    // the same scheme, port and host from it.
    void link() {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(QString, link);
        QFETCH(QString, text);
        const QHostAddress host(address);
        QCOMPARE(kestrabay::net::InvitationLink(host, quint16(port)), link);
        QCOMPARE(kestrabay::net::InvitationText(host, quint16(port)), text);
        // The link names a host that reads back as the same address.
        const QUrl url(link);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("kestrabay"));
        QCOMPARE(url.port(), port);
        QHostAddress back(url.host());
        back.setScopeId({});
        QHostAddress expected(host);
        expected.setScopeId({});
        QVERIFY(back.isEqual(expected, QHostAddress::TolerantConversion));
    }

    // Whatever this machine has, nothing offered is loopback or link-local.
    void systemInterfaces() {
        // Nothing is assumed about how many addresses this machine offers, so an empty list
        // passes. Each address that is offered must be neither loopback nor link-local.
        for (const QHostAddress& a :
             kestrabay::net::ShareableAddresses(kestrabay::net::SystemInterfaces())) {
            QVERIFY2(!a.isLoopback() && !a.isLinkLocal(), qPrintable(a.toString()));
        }
    }
};

QTEST_GUILESS_MAIN(OwnAddressesTest)
#include "own_addresses_test.moc"
