/*
 * Checks how CRegSettings stores values and finds the time, with a UDP responder on the loopback
 * address acting as the time server. The responder is created once in initTestCase() and runs in
 * its own thread; before each test init() points the configuration at it again and restores the
 * default wait. A test chooses the reply, calls CRegSettings on the main thread, then looks at the
 * returned seconds, the recorded requests, the stored value or the log. The reply stays set from
 * one test to the next, so a test that depends on it sets its own first.
 */
#include "config/AppConfig.h"
#include "Common/RegSettings.h"
#include "TestEnvScope.h"
#include "logging/LogFront.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

namespace {

// Seconds from the start of 1900 to the start of 1970, 25567 days of 86400 s. Unix time 1700000000
// becomes 3908988800, which still fits an unsigned 32-bit field.
constexpr qint64 kNtpToUnix = 2208988800LL;

// A 48-byte server reply with the given mode, stratum and transmit seconds since 1900.
QByteArray MakeReply(int mode, int stratum, quint32 transmitSeconds)
{
    QByteArray reply(48, '\0');
    // Version 3 sits in bits 3 to 5 and the mode in the low three bits, so a server's answer (mode
    // 4) starts with 0x1C.
    reply[0] = char((3 << 3) | mode);
    reply[1] = char(stratum);
    // Bytes 40 to 43 are the whole seconds of the transmit time, big-endian; the fraction after
    // them stays zero.
    qToBigEndian<quint32>(transmitSeconds, reinterpret_cast<uchar *>(reply.data()) + 40);
    return reply;
}

QByteArray ServerReply(qint64 unixSeconds)
{
    return MakeReply(4, 2, quint32(unixSeconds + kNtpToUnix));
}

// An SNTP responder on 127.0.0.1 in its own thread, since the query blocks the test's thread.
// An empty reply keeps it silent.
class SntpResponder : public QThread
{
public:
    // Waits until run() has bound the socket and stored the port. m_port is not written after
    // that, so port() needs no lock.
    SntpResponder() { start(); m_ready.acquire(); }
    // The thread must have ended before the members it uses are destroyed.
    ~SntpResponder() override { quit(); wait(); }

    quint16 port() const { return m_port; }
    void setReply(const QByteArray &reply) { QMutexLocker l(&m_mutex); m_reply = reply; }
    QList<QByteArray> requests() const { QMutexLocker l(&m_mutex); return m_requests; }

protected:
    void run() override
    {
        QUdpSocket socket;
        // Port 0 lets the system pick a free one. After a failed bind localPort() is 0, which
        // initTestCase() checks for.
        socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        m_port = socket.localPort();
        // With the socket as context object the lambda runs in this thread, where the socket
        // lives.
        connect(&socket, &QUdpSocket::readyRead, &socket, [this, &socket]() {
            while (socket.hasPendingDatagrams()) {
                QByteArray datagram(int(socket.pendingDatagramSize()), '\0');
                QHostAddress from;
                quint16 fromPort = 0;
                socket.readDatagram(datagram.data(), datagram.size(), &from, &fromPort);
                QByteArray reply;
                {
                    // The request is recorded before the answer goes out, so a caller that has its
                    // answer finds the request in the list.
                    QMutexLocker l(&m_mutex);
                    m_requests << datagram;
                    reply = m_reply;
                }
                if (!reply.isEmpty())
                    socket.writeDatagram(reply, from, fromPort);
            }
        });
        m_ready.release();
        exec();
    }

private:
    // Guards m_reply and m_requests, which both threads use; mutable so that requests() can lock
    // it.
    mutable QMutex m_mutex;
    QByteArray m_reply;
    QList<QByteArray> m_requests;
    QSemaphore m_ready;
    quint16 m_port = 0;
};

} // namespace

class TestRegSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pathIsTheUsersSettings();
    void networkTimeFromServer();
    void malformedReplyFallsBack_data();
    void malformedReplyFallsBack();
    void silentServerFallsBackInTime();
    void noTimeServerReturnsAtOnce();
    void dailyActive_data();
    void dailyActive();
    void firstInstallTimeWrittenOnce();

private:
    void PointAtResponder();
    void RemoveFirstInstallTime();
    QString LogText() const;

    TestEnvScope m_env;
    QTemporaryDir m_tmp;
    SntpResponder *m_responder = nullptr;
};

void TestRegSettings::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    SetLogScramble(0);
    InitLogA("regsettings.log", (m_tmp.path() + "/Log").toUtf8().constData());
    CAppConfig::SetFilePath(m_tmp.path() + "/RestovaneConfig.ini");
    m_responder = new SntpResponder;
    QVERIFY(m_responder->port() != 0);
    CRegSettings::GetInstance()->SetPath("HKEY_CURRENT_USER\\SOFTWARE\\Quorvia\\Mendrel");
}

void TestRegSettings::init()
{
    // The wait is static: the 4000 and 60000 ms set by two of the tests would otherwise carry
    // over.
    CRegSettings::SetNetworkTimeout(CRegSettings::kDefaultNetworkTimeoutMs);
    // Needed again each time, as noTimeServerReturnsAtOnce() empties the server name.
    PointAtResponder();
}

void TestRegSettings::cleanupTestCase()
{
    delete m_responder;
    CAppConfig::Reset();
}

void TestRegSettings::PointAtResponder()
{
    CAppConfig::SetValue(ConfigKey::TimeServer, "127.0.0.1");
    CAppConfig::SetValue(ConfigKey::TimeServerPort, QString::number(m_responder->port()));
}

void TestRegSettings::RemoveFirstInstallTime()
{
    QSettings settings("Quorvia", "Mendrel");
    settings.remove("FirstInstallTime");
    settings.sync();
}

// Gives empty text when the log cannot be opened, so a count in it is then 0.
QString TestRegSettings::LogText() const
{
    QFile file(m_tmp.path() + "/Log/regsettings.log");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestRegSettings::pathIsTheUsersSettings()
{
    CRegSettings *settings = CRegSettings::GetInstance();
    QVERIFY(settings->SetValue("Probe", 42));
    QCOMPARE(settings->GetValue("Probe").toInt(), 42);
    QVERIFY(!settings->SetValue(QString(), 1));
    QVERIFY(settings->GetValue("Missing").isNull());

    // A separate QSettings object shows that the value reached the user's settings and is not just
    // held by CRegSettings.
    QCOMPARE(QSettings("Quorvia", "Mendrel").value("Probe").toInt(), 42);
    QVERIFY(QFile::exists(m_env.configDir() + "/Quorvia/Mendrel.conf"));
    // The registry path never becomes a file name anywhere.
    for (const QString &root : {m_env.workDir(), m_env.home(), m_env.configDir()}) {
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY2(!it.next().contains("HKEY"), qPrintable(it.filePath()));
    }
}

void TestRegSettings::networkTimeFromServer()
{
    const qint64 serverTime = 1700000000;   // far from the local clock on purpose
    m_responder->setReply(ServerReply(serverTime));
    const int before = m_responder->requests().size();
    QCOMPARE(CRegSettings::GetInstance()->GetNetworkSeconds(), int(serverTime));
    QCOMPARE(CRegSettings::GetInstance()->GetNowSeconds(), int(serverTime));

    const QList<QByteArray> requests = m_responder->requests();
    // Two calls, two requests: GetNowSeconds() asks the server again instead of reusing the first
    // answer.
    QCOMPARE(requests.size(), before + 2);
    const QByteArray request = requests.last();
    QCOMPARE(request.size(), 48);
    // Version 3 and mode 3, a client's request: (3 << 3) | 3 = 0x1B.
    QCOMPARE(quint8(request[0]), quint8(0x1B));
    QCOMPARE(quint8(request[1]), quint8(0));
    QCOMPARE(quint8(request[2]), quint8(4));
    QCOMPARE(quint8(request[3]), quint8(0xFA));
    // Root delay and root dispersion are 16.16 fixed-point numbers, so 00010000 is one second.
    QCOMPARE(request.mid(4, 4), QByteArray::fromHex("00010000"));
    QCOMPARE(request.mid(8, 4), QByteArray::fromHex("00010000"));
    // Local wall-clock time since 1900, within a few seconds.
    const QDateTime now = QDateTime::currentDateTime();
    // The zone offset is added, 7200 s at UTC+2 for example, so the request is expected to carry
    // local time and not UTC.
    const qint64 expected = now.toSecsSinceEpoch() + now.offsetFromUtc() + kNtpToUnix;
    const quint32 sent = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(request.constData()) + 40);
    QVERIFY(qAbs(qint64(sent) - quint32(expected)) <= 5);
    QCOMPARE(request.mid(44, 4), QByteArray(4, '\0'));
}

void TestRegSettings::malformedReplyFallsBack_data()
{
    const quint32 good = quint32(1700000000 + kNtpToUnix);
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("client mode echoed") << MakeReply(3, 2, good);
    QTest::newRow("broadcast mode") << MakeReply(5, 2, good);
    QTest::newRow("stratum 0 (kiss of death)") << MakeReply(4, 0, good);
    QTest::newRow("stratum 16 (unsynchronised)") << MakeReply(4, 16, good);
    QTest::newRow("zero transmit time") << MakeReply(4, 2, 0);
    // Only the last byte of the fraction is cut off; the seconds are whole, so the length alone is
    // the ground for refusal.
    QTest::newRow("short reply") << MakeReply(4, 2, good).left(47);
    QTest::newRow("eight bytes") << QByteArray::fromHex("e58a8b8000000000");
}

void TestRegSettings::malformedReplyFallsBack()
{
    QFETCH(QByteArray, reply);
    m_responder->setReply(reply);
    QCOMPARE(CRegSettings::GetInstance()->GetNetworkSeconds(), -1);
    // GetNowSeconds() must turn the -1 of a failed query into local time and not pass it on.
    const int local = CRegSettings::GetInstance()->GetLocalSeconds();
    QVERIFY(qAbs(CRegSettings::GetInstance()->GetNowSeconds() - local) <= 5);
}

void TestRegSettings::silentServerFallsBackInTime()
{
    QCOMPARE(CRegSettings::NetworkTimeout(), 3000);
    // Longer than the default: a wait that ignored the setting would end too soon.
    const int wait = 4000;
    CRegSettings::SetNetworkTimeout(wait);
    m_responder->setReply(QByteArray());
    const int asked = m_responder->requests().size();
    QElapsedTimer timer;
    timer.start();
    const int now = CRegSettings::GetInstance()->GetNowSeconds();
    // With a wait of 4000 ms the accepted range below is 3600 ms up to just under 12000 ms.
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(m_responder->requests().size(), asked + 1);
    // At most two waits (connect and answer): a third would show a wait repeated.
    QVERIFY2(elapsed >= wait * 9 / 10 && elapsed < 3 * wait, qPrintable(QString::number(elapsed)));
    QVERIFY(qAbs(now - CRegSettings::GetInstance()->GetLocalSeconds()) <= 5);
}

void TestRegSettings::noTimeServerReturnsAtOnce()
{
    CAppConfig::SetValue(ConfigKey::TimeServer, QString());
    // The log grows over the whole run, so the test counts the message before and after the call.
    const int before = LogText().count("No time server configured");
    // Made long: a network wait of any kind would show as one of a minute.
    CRegSettings::SetNetworkTimeout(60000);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(CRegSettings::GetInstance()->GetNetworkSeconds(), -1);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed < 30000, qPrintable(QString::number(elapsed)));
    QCOMPARE(LogText().count("No time server configured"), before + 1);
}

void TestRegSettings::dailyActive_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("expected");
    QTest::newRow("absent: first run") << false << qint64(0) << true;
    QTest::newRow("same second") << true << qint64(0) << false;
    // The limit is strict: a stored 1699913600 is exactly one day old and gives false, one second
    // less gives true.
    QTest::newRow("exactly 86400 s") << true << qint64(86400) << false;
    QTest::newRow("86401 s") << true << qint64(86401) << true;
    QTest::newRow("a year") << true << qint64(365 * 86400) << true;
}

void TestRegSettings::dailyActive()
{
    QFETCH(bool, present);
    QFETCH(qint64, age);
    QFETCH(bool, expected);
    const qint64 serverTime = 1700000000;
    m_responder->setReply(ServerReply(serverTime));
    RemoveFirstInstallTime();
    if (present) {
        QSettings settings("Quorvia", "Mendrel");
        settings.setValue("FirstInstallTime", serverTime - age);
        settings.sync();
    }
    CRegSettings *settings = CRegSettings::GetInstance();
    QCOMPARE(settings->IsDailyActive(), expected);
    // The call must leave an existing time alone. In the absent row age is 0, so this expects the
    // server time just written.
    QCOMPARE(settings->GetValue("FirstInstallTime").toLongLong(), serverTime - age);
}

void TestRegSettings::firstInstallTimeWrittenOnce()
{
    RemoveFirstInstallTime();
    CRegSettings *settings = CRegSettings::GetInstance();
    m_responder->setReply(ServerReply(1700000000));
    QVERIFY(settings->IsDailyActive());
    QCOMPARE(settings->GetValue("FirstInstallTime").toInt(), 1700000000);
    m_responder->setReply(ServerReply(1700000000 + 3600));
    QVERIFY(!settings->IsDailyActive());
    // The age is counted from the first stored time, here 172800 s, and the call 3600 s after it
    // has not moved that start.
    m_responder->setReply(ServerReply(1700000000 + 2 * 86400));
    QVERIFY(settings->IsDailyActive());
    QCOMPARE(QSettings("Quorvia", "Mendrel").value("FirstInstallTime").toInt(), 1700000000);
}

QTEST_GUILESS_MAIN(TestRegSettings)
#include "tst_regsettings.moc"
