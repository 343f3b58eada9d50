// Asks the router to forward the listening port, by UPnP IGD (miniupnpc) and then NAT-PMP
// (libnatpmp), on a thread of its own so that the caller never waits for a router. The outcome
// comes back as one signal; the mapping goes again on unmap() or with the object.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

class QThread;

namespace kestrabay::net {

// Where to look for the router. The defaults are what the program uses: SSDP multicast on the
// LAN and the default gateway. Tests point both at a router they run themselves.
struct MappingTarget {
    bool useUpnp = true;
    // Empty: SSDP discovery. Otherwise the IGD's root description, which skips discovery.
    QString upnpRootUrl;
    // Empty: every interface. Otherwise the interface address SSDP goes out on.
    QString multicastInterface;
    bool useNatpmp = true;
    // Null: the default gateway.
    QHostAddress natpmpGateway;
    // For each of discovery and each request.
    int timeoutMs = 2000;
    // How long the router keeps a mapping unless asked again; asked again at half time.
    quint32 leaseSeconds = 3600;
};

enum class MappingStatus {
    Forwarded,
    NoRouter,  // nothing answered in time
    Refused,   // a router answered and said no
};

struct MappingResult {
    MappingStatus status = MappingStatus::NoRouter;
    quint16 localPort = 0;
    QString method;  // "UPnP" or "NAT-PMP"
    QHostAddress publicAddress;
    quint16 publicPort = 0;
    QString reason;  // the router's answer when refused
};

// The one line shown for an outcome.
QString MappingText(const MappingResult& result);

class PortMapWorker;

class PortMapper : public QObject {
    Q_OBJECT
public:
    explicit PortMapper(QObject* parent = nullptr);
    // Removes a mapping still in place; waits at most for the router's time-out.
    ~PortMapper() override;

    void setTarget(const MappingTarget& target) { target_ = target; }

    // Asks for the port to be forwarded (a previous mapping goes first). Returns at once.
    void map(quint16 port);
    // Removes the mapping, in the background; removed() tells when it is done.
    void unmap();

    bool isForwarded() const { return forwarded_; }

signals:
    void finished(const kestrabay::net::MappingResult& result);
    void removed();

private:
    MappingTarget target_;
    QThread* thread_ = nullptr;
    PortMapWorker* worker_ = nullptr;
    bool forwarded_ = false;
};

}  // namespace kestrabay::net

Q_DECLARE_METATYPE(kestrabay::net::MappingResult)
