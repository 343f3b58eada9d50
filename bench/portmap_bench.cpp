// How long hosting waits for port mapping: the time map() takes to return to the caller, and the
// time until the "no router" answer arrives, on loopback only (the UPnP description at a closed
// local port; NAT-PMP at 127.0.0.1, either refused or at a socket that never answers).
//   portmap_bench [ROUNDS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QUdpSocket>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "net/port_mapper.h"

using namespace kestrabay::net;

namespace {

struct Times {
    std::vector<double> callMs;
    std::vector<double> answerMs;
};

// It returns 0 when there are no samples, and the upper middle value for an even count.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Max(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Each round builds a fresh mapper aimed at a UPnP description nobody serves and at NAT-PMP on
// loopback. It times both the return of map() and the finished signal.
Times Run(int rounds, bool silentGateway, int timeoutMs) {
    QUdpSocket silent;
    // With silentGateway, this socket holds the NAT-PMP port on loopback and never replies, so
    // answers wait for the time-out. If the port is busy, the run ends.
    if (silentGateway && !silent.bind(QHostAddress::LocalHost, 5351)) {
        std::fprintf(stderr, "port 5351 busy on loopback\n");
        std::exit(1);
    }
    Times times;
    for (int i = 0; i < rounds; ++i) {
        // Listening on port 0 gets a free port from the system. Closing it at once leaves a port
        // where connections are refused.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 closed = probe.serverPort();
        probe.close();
        MappingTarget target;
        target.upnpRootUrl = QStringLiteral("http://127.0.0.1:%1/rootDesc.xml").arg(closed);
        target.natpmpGateway = QHostAddress::LocalHost;
        target.timeoutMs = timeoutMs;
        PortMapper mapper;
        mapper.setTarget(target);
        QEventLoop loop;
        // The local loop runs until finished, so the answer time covers every wait inside the
        // mapper.
        QObject::connect(&mapper, &PortMapper::finished, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        mapper.map(1981);
        times.callMs.push_back(clock.nsecsElapsed() / 1e6);
        loop.exec();
        times.answerMs.push_back(clock.nsecsElapsed() / 1e6);
        // Requests the silent socket received are read off and dropped each round, so they don't
        // pile up into the next round.
        while (silentGateway && silent.hasPendingDatagrams()) {
            silent.receiveDatagram();
        }
    }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The mapper's log categories are switched off so their messages don't interleave with the
    // table.
    QLoggingCategory::setFilterRules(QStringLiteral("kestrabay.net.*=false"));
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    std::printf("%-34s %8s %12s %12s %12s\n", "case", "rounds", "map() med", "map() max",
                "answer med");
    for (const bool silent : {false, true}) {
        const int timeoutMs = 2000;
        // Silent rounds are a fifth of the given rounds, at least one, because each can wait the
        // full 2000 ms time-out. For example, 20 rounds give 4.
        const Times t = Run(silent ? std::max(1, rounds / 5) : rounds, silent, timeoutMs);
        std::printf("%-34s %8zu %9.3f ms %9.3f ms %9.1f ms\n",
                    silent ? "silent gateway, 2000 ms time-out" : "nothing listening (refused)",
                    t.callMs.size(), Median(t.callMs), Max(t.callMs), Median(t.answerMs));
    }
    return 0;
}
