// Two headless players, each a process of its own with a data folder of its own, play over
// loopback. Again and again one of them is killed outright at a random moment and started once
// more with the same folder: each time it takes the match up where it stood, the other waits for
// it, and in the end the match is won on one side and lost on the other.
#include <QDirIterator>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>

namespace {

struct Player {
    QString name;
    QStringList arguments;
    QTemporaryDir data;
    std::unique_ptr<QProcess> process;
    QStringList lines;  // of this run
    QByteArray partial;

    void start() {
        lines.clear();
        partial.clear();
        process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data.filePath("data"));
        env.insert("XDG_CONFIG_HOME", data.filePath("config"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(process.get(), &QProcess::readyReadStandardOutput, [this] {
            partial += process->readAllStandardOutput();
            qsizetype end = 0;
            while ((end = partial.indexOf('\n')) >= 0) {
                lines << QString::fromUtf8(partial.left(end));
                partial.remove(0, end + 1);
            }
        });
        process->start(KESTRABAY_BINARY, arguments);
    }
    int count(const QString& words) const {
        return int(lines.filter(words).size());
    }
    // The file a match under way is kept in.
    bool keeps() const {
        QDirIterator files(data.filePath("data"), {"headless-kept-*.txt"}, QDir::Files,
                           QDirIterator::Subdirectories);
        return files.hasNext();
    }
    void kill() {
        process->kill();
        process->waitForFinished(5000);
    }
};

quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace

class CrashTest : public QObject {
    Q_OBJECT

private slots:
    void killedPlayerTakesTheMatchUp() {
        const QString port = QString::number(FreePort());
        Player host{"host", {"--computer", "normal", "--listen", port, "--pace", "15"}};
        Player joiner{"joiner",
                      {"--computer", "normal", "--connect", "127.0.0.1:" + port, "--pace", "15"}};
        host.start();
        QTRY_VERIFY(host.count("listening on port") == 1);
        joiner.start();
        std::mt19937 random(20261213);
        int kills = 0;
        for (int round = 0; round < 4; ++round) {
            Player& victim = round % 2 == 0 ? joiner : host;
            Player& other = round % 2 == 0 ? host : joiner;
            const int rolls = std::uniform_int_distribution<int>(2, 7)(random);
            QTRY_VERIFY_WITH_TIMEOUT(victim.count(" rolled ") >= rolls ||
                                         other.count("match 1 over") > 0,
                                     30000);
            if (other.count("match 1 over") > 0) {
                break;
            }
            QVERIFY2(victim.keeps(), qPrintable(victim.name));
            const int dropped = other.count("the connection dropped");
            victim.kill();
            ++kills;
            QTRY_VERIFY_WITH_TIMEOUT(other.count("the connection dropped") > dropped, 10000);
            victim.start();
            QTRY_VERIFY2_WITH_TIMEOUT(victim.count("met again") == 1,
                                      qPrintable(victim.lines.join('\n')), 20000);
            QCOMPARE(victim.count("taking up the kept match"), 1);
        }
        QVERIFY(kills >= 2);
        QTRY_VERIFY_WITH_TIMEOUT(
            host.count("match 1 over") == 1 && joiner.count("match 1 over") == 1, 60000);
        const bool hostWon = host.count("match 1 over: player 1 (computer) won") == 1;
        const bool joinerWon = joiner.count("match 1 over: player 2 (computer) won") == 1;
        QVERIFY2(hostWon != joinerWon,
                 qPrintable(host.lines.join('\n') + "\n--\n" + joiner.lines.join('\n')));
        if (qEnvironmentVariableIsSet("CRASH_TEST_LOGS")) {
            qInfo().noquote() << host.lines.join('\n') << "\n--\n" << joiner.lines.join('\n');
        }
        host.kill();
        joiner.kill();
    }
};

QTEST_GUILESS_MAIN(CrashTest)
#include "crash_test.moc"
