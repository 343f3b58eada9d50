/*
 * Enables keep-alive through Qt and, on Linux, sets the probe timings and a matching user timeout
 * on the raw descriptor.
 */
#include "link/keep_alive.h"

#include <QAbstractSocket>
#include <QVariant>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace kestrabay::link {

bool ApplyKeepAlive(QAbstractSocket& socket, const KeepAlive& keepAlive) {
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, QVariant(1));
#ifdef Q_OS_LINUX
    const int fd = int(socket.socketDescriptor());
    if (fd < 0) {
        return false;
    }
    const int on = 1;
    // With the defaults, 20 + 5 × 5 = 45 s, so unacknowledged data ends the connection after 45000
    // ms.
    const unsigned userTimeoutMs = unsigned(keepAlive.WorstCaseS()) * 1000U;
    bool ok = setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) == 0;
    // Each call is evaluated before `&& ok`, so every option is still tried after an earlier one
    // fails.
    ok = setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &keepAlive.idleS, sizeof(int)) == 0 && ok;
    ok = setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &keepAlive.intervalS, sizeof(int)) == 0 && ok;
    ok = setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &keepAlive.count, sizeof(int)) == 0 && ok;
    ok = setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &userTimeoutMs, sizeof userTimeoutMs) == 0 &&
         ok;
    return ok;
#else
    return true;
#endif
}

}  // namespace kestrabay::link
