/*
 * Forwards a TCP port on the router and keeps that forwarding alive without blocking the caller.
 * PortMapper stays on the caller's thread and passes each request, as a queued lambda, to a
 * PortMapWorker it has moved onto its own QThread. The worker tries UPnP IGD first and NAT-PMP
 * second, and the result is posted back so that finished() is emitted on the mapper's thread. Only
 * the worker holds mapping state, and requests reach it one at a time. A single-shot timer on the
 * worker asks the router again at half of each lease.
 */
#include "net/port_mapper.h"

#include <arpa/inet.h>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#define ENABLE_STRNATPMPERR  // the Debian library has it
#include <natpmp.h>
#include <sys/select.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <optional>

Q_LOGGING_CATEGORY(lcMap, "kestrabay.net.portmap")

namespace kestrabay::net {

QString MappingText(const MappingResult& result) {
    switch (result.status) {
        case MappingStatus::Forwarded: {
            QString where = result.publicAddress.isNull()
                                ? QString::number(result.publicPort)
                                : QStringLiteral("%1:%2")
                                      .arg(result.publicAddress.toString())
                                      .arg(result.publicPort);
            // The first arg fills %1 with the local port. The two-string arg then fills %2 and %3
            // in one pass, so a placeholder inside the method or address text is not expanded.
            return QCoreApplication::translate(
                       "kestrabay::net",
                       "Port %1 forwarded by the router (%2): friends on the internet join at %3.")
                .arg(result.localPort)
                .arg(result.method, where);
        }
        case MappingStatus::NoRouter:
            return QCoreApplication::translate("kestrabay::net",
                                               "Port %1 not forwarded: no router answered.")
                .arg(result.localPort);
        case MappingStatus::Refused:
            return QCoreApplication::translate(
                       "kestrabay::net", "Port %1 not forwarded: the router refused (%2: %3).")
                .arg(result.localPort)
                .arg(result.method, result.reason);
    }
    return {};
}

// Runs on the mapper's thread; every call blocks at most for the target's time-outs.
class PortMapWorker : public QObject {
    Q_OBJECT
public:
    ~PortMapWorker() override { Remove(); }

    // Drops any earlier mapping and its renew timer, then keeps the target for Renew and Remove. A
    // method that finds no router returns nothing and the next one is tried. A refusal is returned
    // at once, so NAT-PMP is not asked after a UPnP router said no. When neither answers, the
    // result keeps its NoRouter default.
    MappingResult Map(quint16 port, const MappingTarget& target) {
        Remove();
        target_ = target;
        MappingResult result;
        result.localPort = port;
        if (target.useUpnp) {
            if (std::optional<MappingResult> upnp = MapUpnp(port)) {
                return *upnp;
            }
        }
        if (target.useNatpmp) {
            if (std::optional<MappingResult> pmp = MapNatpmp(port)) {
                return *pmp;
            }
        }
        return result;
    }

    // Each flag is cleared as its mapping goes, so a second call does nothing more. The UPnP
    // mapping is deleted by the public port it was added with, before the URLs it needs are freed.
    // The NAT-PMP one is deleted by asking for its local port with public port and lifetime zero,
    // which NAT-PMP treats as a deletion.
    void Remove() {
        renewTimer_.stop();
        if (upnpMapped_) {
            const QByteArray ext = QByteArray::number(upnpPublicPort_);
            const int r = UPNP_DeletePortMapping(urls_.controlURL, data_.first.servicetype,
                                                 ext.constData(), "TCP", nullptr);
            qCInfo(lcMap) << "UPnP mapping removed:" << r;
            upnpMapped_ = false;
        }
        if (haveUrls_) {
            FreeUPNPUrls(&urls_);
            haveUrls_ = false;
        }
        if (pmpMapped_) {
            natpmpresp_t response{};
            const int r = NatpmpRequest(pmpLocalPort_, 0, 0, &response);
            qCInfo(lcMap) << "NAT-PMP mapping removed:" << r;
            pmpMapped_ = false;
        }
    }

    // Public so that PortMapper can connect its timeout to Renew. As a child of the worker, it
    // moves to the worker's thread and fires there.
    QTimer renewTimer_{this};

private:
    // Finds the gateway either by SSDP discovery or from the given root URL. Returns nothing when
    // there is no gateway, so that NAT-PMP gets its turn. On success the public port equals the
    // local one, and a failed external-address query leaves the public address null.
    std::optional<MappingResult> MapUpnp(quint16 port) {
        char lanAddress[64] = {};
        int found = 0;
        if (target_.upnpRootUrl.isEmpty()) {
            int error = 0;
            const QByteArray iface = target_.multicastInterface.toUtf8();
            UPNPDev* devices =
                upnpDiscover(target_.timeoutMs, iface.isEmpty() ? nullptr : iface.constData(),
                             nullptr, UPNP_LOCAL_PORT_ANY, 0, 2, &error);
            if (devices == nullptr) {
                qCInfo(lcMap) << "no UPnP device answered" << error;
                return std::nullopt;
            }
            // lanAddress receives this machine's address toward the gateway; it becomes the
            // internal client of the mapping.
            found = UPNP_GetValidIGD(devices, &urls_, &data_, lanAddress, sizeof lanAddress);
            freeUPNPDevlist(devices);
            haveUrls_ = found != 0;
            // 3: a UPnP device, but no gateway.
            if (found == 3) {
                FreeUPNPUrls(&urls_);
                haveUrls_ = false;
                return std::nullopt;
            }
        } else {
            const QByteArray url = target_.upnpRootUrl.toUtf8();
            found =
                UPNP_GetIGDFromUrl(url.constData(), &urls_, &data_, lanAddress, sizeof lanAddress);
            haveUrls_ = found != 0;
        }
        if (found == 0) {
            return std::nullopt;
        }
        MappingResult result;
        result.localPort = port;
        result.method = QStringLiteral("UPnP");
        upnpLanAddress_ = QByteArray(lanAddress);
        int r = AddUpnp(port);
        if (r != UPNPCOMMAND_SUCCESS) {
            result.status = MappingStatus::Refused;
            result.reason = QStringLiteral("%1 %2").arg(r).arg(QString::fromUtf8(strupnperror(r)));
            qCInfo(lcMap) << "UPnP refused:" << result.reason;
            return result;
        }
        upnpMapped_ = true;
        upnpPublicPort_ = port;
        if (upnpLeaseSeconds_ > 0) {
            renewTimer_.setSingleShot(true);
            renewTimer_.start(std::chrono::seconds(upnpLeaseSeconds_ / 2));
        }
        char external[40] = {};
        r = UPNP_GetExternalIPAddress(urls_.controlURL, data_.first.servicetype, external);
        if (r == UPNPCOMMAND_SUCCESS) {
            result.publicAddress = QHostAddress(QString::fromLatin1(external));
        }
        result.status = MappingStatus::Forwarded;
        result.publicPort = port;
        qCInfo(lcMap) << "UPnP forwarded" << port << "to" << lanAddress << "public" << external;
        return result;
    }

    // A lease that lapses by itself if this program dies without removing it; routers that only
    // know permanent mappings get one of those.
    int AddUpnp(quint16 port) {
        // Internal and external ports are the same number. The lease actually used is recorded,
        // and Renew and MapUpnp time the next request from it: a target lease of 3600 renews after
        // 1800 s. A router answering 725 gets a permanent mapping, with the lease set to 0 and no
        // renewal.
        const QByteArray portText = QByteArray::number(port);
        upnpLeaseSeconds_ = target_.leaseSeconds;
        const QByteArray lease = QByteArray::number(upnpLeaseSeconds_);
        int r = UPNP_AddPortMapping(urls_.controlURL, data_.first.servicetype, portText.constData(),
                                    portText.constData(), upnpLanAddress_.constData(), "Kestrabay",
                                    "TCP", nullptr, lease.constData());
        if (r == 725) {  // OnlyPermanentLeasesSupported
            upnpLeaseSeconds_ = 0;
            r = UPNP_AddPortMapping(urls_.controlURL, data_.first.servicetype, portText.constData(),
                                    portText.constData(), upnpLanAddress_.constData(), "Kestrabay",
                                    "TCP", nullptr, "0");
        }
        return r;
    }

    // One NAT-PMP exchange, bounded by the time-out (the library alone would retry for a minute).
    int NatpmpRequest(quint16 port, quint16 publicPort, quint32 lifetime, natpmpresp_t* response,
                      bool addressOnly = false) {
        natpmp_t natpmp{};
        const bool forced = !target_.natpmpGateway.isNull();
        const in_addr_t gateway = forced ? htonl(target_.natpmpGateway.toIPv4Address()) : 0;
        int r = initnatpmp(&natpmp, forced ? 1 : 0, gateway);
        if (r < 0) {
            return r;
        }
        r = addressOnly ? sendpublicaddressrequest(&natpmp)
                        : sendnewportmappingrequest(&natpmp, NATPMP_PROTOCOL_TCP, port, publicPort,
                                                    lifetime);
        // Each pass waits in select until the library's retry time or the deadline, whichever is
        // sooner, then reads an answer or lets the library resend. For example, if the library
        // asks for 250 ms while 100 ms are left, the wait becomes 0 s and 100000 µs. After a
        // time-out, r is left as NATPMP_TRYAGAIN.
        if (r >= 0) {
            QDeadlineTimer deadline(target_.timeoutMs);
            do {
                fd_set fds;
                FD_ZERO(&fds);
                FD_SET(natpmp.s, &fds);
                struct timeval wait {};
                getnatpmprequesttimeout(&natpmp, &wait);
                const qint64 left = deadline.remainingTime();
                if (wait.tv_sec * 1000 + wait.tv_usec / 1000 > left) {
                    wait.tv_sec = left / 1000;
                    wait.tv_usec = (left % 1000) * 1000;
                }
                select(natpmp.s + 1, &fds, nullptr, nullptr, &wait);
                r = readnatpmpresponseorretry(&natpmp, response);
            } while (r == NATPMP_TRYAGAIN && !deadline.hasExpired());
        }
        closenatpmp(&natpmp);
        return r;
    }

    // Asks for the same public port as the local one, with the target's lease. The listed codes
    // mean a router answered and refused, so they end the search as Refused. Any other negative
    // code, a time-out included, returns nothing. The router may grant a different public port,
    // which is reported as given.
    std::optional<MappingResult> MapNatpmp(quint16 port) {
        MappingResult result;
        result.localPort = port;
        result.method = QStringLiteral("NAT-PMP");
        natpmpresp_t response{};
        int r = NatpmpRequest(port, port, target_.leaseSeconds, &response);
        if (r == NATPMP_ERR_NOTAUTHORIZED || r == NATPMP_ERR_NETWORKFAILURE ||
            r == NATPMP_ERR_OUTOFRESOURCES || r == NATPMP_ERR_UNSUPPORTEDOPCODE ||
            r == NATPMP_ERR_UNDEFINEDERROR) {
            result.status = MappingStatus::Refused;
            result.reason = QString::fromUtf8(strnatpmperr(r));
            qCInfo(lcMap) << "NAT-PMP refused:" << result.reason;
            return result;
        }
        if (r < 0) {
            qCInfo(lcMap) << "no NAT-PMP answer:"
                          << (r == NATPMP_TRYAGAIN ? "time-out" : strnatpmperr(r));
            return std::nullopt;
        }
        pmpMapped_ = true;
        pmpLocalPort_ = port;
        result.status = MappingStatus::Forwarded;
        result.publicPort = response.pnu.newportmapping.mappedpublicport;
        // The router lets the mapping lapse unless it is asked again; ask at half time.
        const quint32 granted = response.pnu.newportmapping.lifetime;
        if (granted > 0) {
            renewTimer_.setSingleShot(true);
            renewTimer_.start(std::chrono::seconds(granted / 2));
        }
        natpmpresp_t address{};
        if (NatpmpRequest(0, 0, 0, &address, true) >= 0) {
            // The library holds the address in network byte order, while QHostAddress's quint32
            // constructor takes host order.
            result.publicAddress = QHostAddress(ntohl(address.pnu.publicaddress.addr.s_addr));
        }
        qCInfo(lcMap) << "NAT-PMP forwarded" << port << "public" << result.publicAddress
                      << result.publicPort;
        return result;
    }

public:
    // Runs from the renew timer on the worker's thread; Map leaves at most one of the two flags
    // set. The timer restarts only after a successful request with a nonzero lease, so after a
    // failed renewal the mapping lapses at the router.
    void Renew() {
        if (upnpMapped_) {
            if (AddUpnp(upnpPublicPort_) == UPNPCOMMAND_SUCCESS && upnpLeaseSeconds_ > 0) {
                renewTimer_.start(std::chrono::seconds(upnpLeaseSeconds_ / 2));
            }
            return;
        }
        if (!pmpMapped_) {
            return;
        }
        natpmpresp_t response{};
        if (NatpmpRequest(pmpLocalPort_, pmpLocalPort_, target_.leaseSeconds, &response) >= 0 &&
            response.pnu.newportmapping.lifetime > 0) {
            renewTimer_.start(std::chrono::seconds(response.pnu.newportmapping.lifetime / 2));
        }
    }

private:
    MappingTarget target_;
    QByteArray upnpLanAddress_;
    quint32 upnpLeaseSeconds_ = 0;
    UPNPUrls urls_{};
    IGDdatas data_{};
    bool haveUrls_ = false;
    bool upnpMapped_ = false;
    quint16 upnpPublicPort_ = 0;
    bool pmpMapped_ = false;
    quint16 pmpLocalPort_ = 0;
};

// The worker gets no parent so that it can be moved to the thread; the destructor deletes it.
// Registering MappingResult lets it pass through queued connections between threads.
PortMapper::PortMapper(QObject* parent) : QObject(parent) {
    qRegisterMetaType<MappingResult>();
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("port mapping"));
    worker_ = new PortMapWorker;
    worker_->moveToThread(thread_);
    connect(&worker_->renewTimer_, &QTimer::timeout, worker_, &PortMapWorker::Renew);
    thread_->start();
}

PortMapper::~PortMapper() {
    // The worker removes what it mapped on its way out, on its own thread, after any request
    // still queued; waiting here is bounded by the router time-outs.
    QMetaObject::invokeMethod(
        worker_, [w = worker_] { delete w; }, Qt::BlockingQueuedConnection);
    // The thread is quit only once the worker is gone, and it is waited for before it is destroyed
    // as this object's child.
    thread_->quit();
    thread_->wait();
}

// forwarded_ goes false at once and becomes true only when a Forwarded result arrives. The target
// is copied when map() is called, so a later setTarget does not change a request that is already
// queued.
void PortMapper::map(quint16 port) {
    forwarded_ = false;
    QMetaObject::invokeMethod(
        worker_,
        [this, w = worker_, port, target = target_] {
            const MappingResult result = w->Map(port, target);
            // Back on the mapper's thread; dropped if the mapper is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, result] {
                    forwarded_ = result.status == MappingStatus::Forwarded;
                    emit finished(result);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// As with map(), the flag drops at once. removed() follows after the worker has deleted the
// mapping, which happens after any map still queued ahead of it.
void PortMapper::unmap() {
    forwarded_ = false;
    QMetaObject::invokeMethod(
        worker_,
        [this, w = worker_] {
            w->Remove();
            QMetaObject::invokeMethod(
                this, [this] { emit removed(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

}  // namespace kestrabay::net

#include "port_mapper.moc"
