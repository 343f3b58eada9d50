// Port mapping when no router answers, on loopback only: the UPnP description points at a closed
// local port, NAT-PMP at 127.0.0.1 where nothing answers or where a socket stays silent.
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>

#include "net/port_mapper.h"

using kestrabay::net::MappingResult;
using kestrabay::net::MappingStatus;
using kestrabay::net::MappingTarget;
using kestrabay::net::PortMapper;

namespace {

// A local TCP port where nothing listens.
quint16 ClosedPort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost)) {
        return 0;
    }
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

MappingTarget LoopbackTarget() {
    MappingTarget target;
    target.upnpRootUrl = QStringLiteral("http://127.0.0.1:%1/rootDesc.xml").arg(ClosedPort());
    target.natpmpGateway = QHostAddress::LocalHost;
    target.timeoutMs = 300;
    return target;
}

}  // namespace

class PortMapperTest : public QObject {
    Q_OBJECT
private slots:
    void noRouter_data() {
        QTest::addColumn<bool>("silentGateway");
        QTest::newRow("nothing on the NAT-PMP port") << false;
        QTest::newRow("a gateway that never answers") << true;
    }
    void noRouter() {
        QFETCH(bool, silentGateway);
        QUdpSocket silent;
        if (silentGateway) {
            QVERIFY2(silent.bind(QHostAddress::LocalHost, 5351), "port 5351 busy on loopback");
        }
        PortMapper mapper;
        mapper.setTarget(LoopbackTarget());
        QSignalSpy finished(&mapper, &PortMapper::finished);
        mapper.map(1981);
        // The answer never comes from inside map(): the caller goes on at once.
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(10000));
        const auto result = finished.at(0).at(0).value<MappingResult>();
        QCOMPARE(result.status, MappingStatus::NoRouter);
        QCOMPARE(result.localPort, quint16(1981));
        QVERIFY(!mapper.isForwarded());
        QCOMPARE(kestrabay::net::MappingText(result),
                 QStringLiteral("Port 1981 not forwarded: no router answered."));
        if (silentGateway) {
            // The request did reach the silent gateway (and was retried within the time-out).
            QVERIFY(silent.hasPendingDatagrams());
        }
    }

    // Destroyed while a request is under way: no signal afterwards, no crash, no wait beyond it.
    void destroyedWhileMapping() {
        QUdpSocket silent;
        QVERIFY2(silent.bind(QHostAddress::LocalHost, 5351), "port 5351 busy on loopback");
        auto* mapper = new PortMapper;
        mapper->setTarget(LoopbackTarget());
        QSignalSpy finished(mapper, &PortMapper::finished);
        mapper->map(1981);
        delete mapper;
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
    }

    // Removing when nothing was mapped is answered, and asks no router.
    void unmapWithoutMapping() {
        PortMapper mapper;
        mapper.setTarget(LoopbackTarget());
        QSignalSpy removed(&mapper, &PortMapper::removed);
        mapper.unmap();
        QVERIFY(removed.wait(5000));
    }
};

QTEST_GUILESS_MAIN(PortMapperTest)
#include "port_mapper_test.moc"
