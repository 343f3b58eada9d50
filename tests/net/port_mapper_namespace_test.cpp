// Port mapping against a real IGD: Debian's miniupnpd in a "router" network namespace, this
// program in a "LAN" namespace behind it, both made by .ci/checks/40-net.sh. Discovery is the
// program's own (SSDP multicast, the default gateway): inside the namespaces it reaches only the
// router. The router's external address comes in KESTRABAY_ROUTER_PUBLIC; it permits ports
// 1024-65535 and refuses the others.
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>

#include <QSignalSpy>
#include <QTest>

#include "net/port_mapper.h"

using kestrabay::net::MappingResult;
using kestrabay::net::MappingStatus;
using kestrabay::net::MappingTarget;
using kestrabay::net::PortMapper;

namespace {

constexpr int kWaitMs = 20000;

// Asks the router itself, over UPnP, where an external TCP port goes ("" when nowhere).
QString RouterEntry(quint16 port) {
    int error = 0;
    UPNPDev* devices = upnpDiscover(2000, nullptr, nullptr, UPNP_LOCAL_PORT_ANY, 0, 2, &error);
    if (devices == nullptr) {
        return QStringLiteral("no router");
    }
    UPNPUrls urls{};
    IGDdatas data{};
    char lan[64] = {};
    const int found = UPNP_GetValidIGD(devices, &urls, &data, lan, sizeof lan);
    freeUPNPDevlist(devices);
    if (found == 0) {
        return QStringLiteral("no IGD");
    }
    char client[40] = {};
    char intPort[6] = {};
    char desc[80] = {};
    char enabled[4] = {};
    char lease[16] = {};
    const QByteArray ext = QByteArray::number(port);
    const int r =
        UPNP_GetSpecificPortMappingEntry(urls.controlURL, data.first.servicetype, ext.constData(),
                                         "TCP", nullptr, client, intPort, desc, enabled, lease);
    FreeUPNPUrls(&urls);
    if (r != UPNPCOMMAND_SUCCESS) {
        return QString();
    }
    return QStringLiteral("%1:%2").arg(QString::fromLatin1(client), QString::fromLatin1(intPort));
}

MappingResult MapAndWait(PortMapper& mapper, quint16 port) {
    QSignalSpy finished(&mapper, &PortMapper::finished);
    mapper.map(port);
    if (!finished.wait(kWaitMs)) {
        return {};
    }
    const auto result = finished.at(0).at(0).value<MappingResult>();
    qInfo().noquote() << "line:" << kestrabay::net::MappingText(result);
    return result;
}

}  // namespace

class PortMapperNamespaceTest : public QObject {
    Q_OBJECT
private:
    QHostAddress routerPublic_;
    QString lanAddress_;

private slots:
    void initTestCase() {
        routerPublic_ = QHostAddress(qEnvironmentVariable("KESTRABAY_ROUTER_PUBLIC"));
        lanAddress_ = qEnvironmentVariable("KESTRABAY_LAN_ADDRESS");
        QVERIFY2(!routerPublic_.isNull() && !lanAddress_.isEmpty(),
                 "run me from .ci/checks/40-net.sh");
    }

    void upnpForwardedThenRemoved() {
        PortMapper mapper;
        MappingTarget target;
        target.useNatpmp = false;
        mapper.setTarget(target);
        const MappingResult result = MapAndWait(mapper, 4242);
        QCOMPARE(result.status, MappingStatus::Forwarded);
        QCOMPARE(result.method, QStringLiteral("UPnP"));
        QCOMPARE(result.publicAddress, routerPublic_);
        QCOMPARE(result.publicPort, quint16(4242));
        QVERIFY(mapper.isForwarded());
        QCOMPARE(kestrabay::net::MappingText(result),
                 QStringLiteral("Port 4242 forwarded by the router (UPnP): friends on the "
                                "internet join at %1:4242.")
                     .arg(routerPublic_.toString()));
        QCOMPARE(RouterEntry(4242), lanAddress_ + QStringLiteral(":4242"));

        // The listen ends.
        QSignalSpy removed(&mapper, &PortMapper::removed);
        mapper.unmap();
        QVERIFY(removed.wait(kWaitMs));
        QCOMPARE(RouterEntry(4242), QString());
    }

    void natpmpForwardedThenDestroyed() {
        auto* mapper = new PortMapper;
        MappingTarget target;
        target.useUpnp = false;
        mapper->setTarget(target);
        const MappingResult result = MapAndWait(*mapper, 4343);
        QCOMPARE(result.status, MappingStatus::Forwarded);
        QCOMPARE(result.method, QStringLiteral("NAT-PMP"));
        QCOMPARE(result.publicAddress, routerPublic_);
        QCOMPARE(result.publicPort, quint16(4343));
        QCOMPARE(RouterEntry(4343), lanAddress_ + QStringLiteral(":4343"));

        // The program ends: the mapping goes with the object.
        delete mapper;
        QCOMPARE(RouterEntry(4343), QString());
    }

    // A short lease is asked for again before it runs out, by either way.
    void leaseRenewed_data() {
        QTest::addColumn<bool>("upnp");
        QTest::newRow("UPnP") << true;
        QTest::newRow("NAT-PMP") << false;
    }
    void leaseRenewed() {
        QFETCH(bool, upnp);
        PortMapper mapper;
        MappingTarget target;
        target.useUpnp = upnp;
        target.useNatpmp = !upnp;
        target.leaseSeconds = 2;
        mapper.setTarget(target);
        const quint16 port = upnp ? 4545 : 4546;
        QCOMPARE(MapAndWait(mapper, port).status, MappingStatus::Forwarded);
        QTest::qWait(4000);
        QCOMPARE(RouterEntry(port), lanAddress_ + QStringLiteral(":%1").arg(port));
    }

    // Both ways tried in turn: the first that answers is the one used.
    void bothWays() {
        PortMapper mapper;
        const MappingResult result = MapAndWait(mapper, 4444);
        QCOMPARE(result.status, MappingStatus::Forwarded);
        QCOMPARE(result.method, QStringLiteral("UPnP"));
        // Mapping again moves the mapping instead of leaving the old one behind.
        const MappingResult again = MapAndWait(mapper, 4445);
        QCOMPARE(again.status, MappingStatus::Forwarded);
        QCOMPARE(RouterEntry(4444), QString());
        QCOMPARE(RouterEntry(4445), lanAddress_ + QStringLiteral(":4445"));
    }

    // Below 1024 the router's rules say no; the answer is final, nothing else is tried.
    void refused() {
        PortMapper mapper;
        const MappingResult result = MapAndWait(mapper, 1000);
        QCOMPARE(result.status, MappingStatus::Refused);
        QCOMPARE(result.method, QStringLiteral("UPnP"));
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(!mapper.isForwarded());
        QVERIFY(kestrabay::net::MappingText(result).startsWith(
            QStringLiteral("Port 1000 not forwarded: the router refused (UPnP: ")));
        QCOMPARE(RouterEntry(1000), QString());
    }

    // A LAN whose gateway is no router: the line says nobody answered.
    void noRouterAnswered() {
        PortMapper mapper;
        MappingTarget target;
        target.upnpRootUrl = QStringLiteral("http://127.0.0.1:9/rootDesc.xml");
        target.natpmpGateway = QHostAddress::LocalHost;
        target.timeoutMs = 500;
        mapper.setTarget(target);
        const MappingResult result = MapAndWait(mapper, 4646);
        QCOMPARE(result.status, MappingStatus::NoRouter);
        QCOMPARE(kestrabay::net::MappingText(result),
                 QStringLiteral("Port 4646 not forwarded: no router answered."));
    }
};

QTEST_GUILESS_MAIN(PortMapperNamespaceTest)
#include "port_mapper_namespace_test.moc"
