#include "Common/RegSettings.h"

#include "config/AppConfig.h"
#include "Common/CommonTools.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutex>
#include <QSettings>
#include <QStringList>
#include <QUdpSocket>
#include <QtEndian>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

constexpr qint64 kSecondsFrom1900To1970 = 2208988800LL;
constexpr int kSntpPacketSize = 48;
constexpr quint16 kDefaultSntpPort = 123;
const char kFirstInstallTime[] = "FirstInstallTime";

QAtomicInt g_networkTimeoutMs(CRegSettings::kDefaultNetworkTimeoutMs);
CRegSettings *g_instance = nullptr;

// "HKEY_CURRENT_USER\SOFTWARE\Org\App[\Group...]" -> the user's QSettings(Org, App) and a group.
bool ParseUserKey(const QString &path, QString &org, QString &app, QString &group)
{
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() < 4)
        return false;
    const QString hive = parts.at(0).toUpper();
    if (hive != QLatin1String("HKEY_CURRENT_USER") && hive != QLatin1String("HKCU"))
        return false;
    if (parts.at(1).compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) != 0)
        return false;
    org = parts.at(2);
    app = parts.at(3);
    group = parts.mid(4).join(QLatin1Char('/'));
    return true;
}

QByteArray BuildSntpRequest()
{
    QByteArray request(kSntpPacketSize, '\0');
    request[0] = char(0x1B);    // leap indicator 0, version 3, client
    request[2] = char(4);       // poll interval
    request[3] = char(0xFA);    // precision -6
    request[5] = char(1);       // root delay 1.0 s
    request[9] = char(1);       // root dispersion 1.0 s
    // Transmit time: local wall-clock seconds since 1900; the server only echoes it.
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 localSeconds = now.toSecsSinceEpoch() + now.offsetFromUtc() + kSecondsFrom1900To1970;
    qToBigEndian<quint32>(quint32(localSeconds), reinterpret_cast<uchar *>(request.data()) + 40);
    return request;
}

// Unix seconds of a server's reply, or -1 when it is not a usable server answer.
int ParseSntpReply(const QByteArray &reply)
{
    if (reply.size() < kSntpPacketSize)
        return -1;
    const auto *bytes = reinterpret_cast<const uchar *>(reply.constData());
    const int mode = bytes[0] & 0x07;
    const int stratum = bytes[1];
    if (mode != 4 || stratum < 1 || stratum > 15)
        return -1;
    const quint32 transmitSeconds = qFromBigEndian<quint32>(bytes + 40);
    if (transmitSeconds == 0)
        return -1;
    return int(qint64(transmitSeconds) - kSecondsFrom1900To1970);
}

// The first address of a host name, or a null address when the lookup fails or takes longer than
// timeoutMs. QAbstractSocket's own lookup blocks without a limit; this one runs on a thread of its
// own, which is left to finish in the background when it is too slow.
QHostAddress LookUpWithin(const QString &host, int timeoutMs)
{
    QHostAddress literal;
    if (literal.setAddress(host))
        return literal;
    auto answer = std::make_shared<std::promise<QHostAddress>>();
    std::future<QHostAddress> result = answer->get_future();
    std::thread([answer, host] {
        const QList<QHostAddress> addresses = QHostInfo::fromName(host).addresses();
        answer->set_value(addresses.isEmpty() ? QHostAddress() : addresses.first());
    }).detach();
    if (result.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready)
        return QHostAddress();
    return result.get();
}

} // namespace

CRegSettings *CRegSettings::GetInstance()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    if (!g_instance)
        g_instance = new CRegSettings;
    return g_instance;
}

CRegSettings::CRegSettings()
    : m_pSettings(nullptr)
{
}

void CRegSettings::SetPath(const QString &path)
{
    m_strPath = path;
    if (m_pSettings)
        return;
    QString org, app, group;
    if (!ParseUserKey(path, org, app, group)) {
        CommonTools::PrintLogInfo(QStringLiteral("Registry settings: not a per-user key: ") + path);
        return;
    }
    m_pSettings = new QSettings(org, app);
    if (!group.isEmpty())
        m_pSettings->beginGroup(group);
}

bool CRegSettings::SetValue(const QString &key, const QVariant &value)
{
    if (key.isEmpty() || !m_pSettings)
        return false;
    m_pSettings->setValue(key, value);
    // Written now, so that a store that cannot be written says so.
    m_pSettings->sync();
    return m_pSettings->status() == QSettings::NoError;
}

QVariant CRegSettings::GetValue(const QString &key)
{
    Reopen();
    if (!m_pSettings)
        return QVariant();
    return m_pSettings->value(key, QVariant());
}

void CRegSettings::Reopen()
{
    delete m_pSettings;
    m_pSettings = nullptr;
    SetPath(m_strPath);
}

bool CRegSettings::IsDailyActive()
{
    const int now = GetNowSeconds();
    const QVariant stored = GetValue(QLatin1String(kFirstInstallTime));
    if (stored.isNull()) {
        SetValue(QLatin1String(kFirstInstallTime), now);
        return true;
    }
    return qint64(now) - stored.toLongLong() > 86400;
}

int CRegSettings::GetNowSeconds()
{
    const int seconds = GetNetworkSeconds();
    return seconds == -1 ? GetLocalSeconds() : seconds;
}

int CRegSettings::GetNetworkSeconds()
{
    const QString server = CAppConfig::Value(QLatin1String(ConfigKey::TimeServer)).trimmed();
    if (server.isEmpty()) {
        // Start-up never waits for a time server nobody configured.
        CommonTools::PrintLogInfo(QStringLiteral("No time server configured, the local clock is used"));
        return -1;
    }
    bool ok = false;
    const uint configuredPort = CAppConfig::Value(QLatin1String(ConfigKey::TimeServerPort)).toUInt(&ok);
    const quint16 port = (ok && configuredPort > 0 && configuredPort <= 65535) ? quint16(configuredPort)
                                                                               : kDefaultSntpPort;
    const int timeout = NetworkTimeout();

    // The lookup counts as the connect wait: a resolver that hangs must not hold start-up.
    const QHostAddress address = LookUpWithin(server, timeout);
    if (address.isNull())
        return -1;
    QUdpSocket socket;
    socket.connectToHost(address, port, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeout))
        return -1;
    const QByteArray request = BuildSntpRequest();
    socket.flush();
    socket.write(request);
    socket.flush();
    if (!socket.waitForReadyRead(timeout))
        return -1;
    QByteArray reply;
    while (socket.hasPendingDatagrams()) {
        QByteArray datagram;
        datagram.resize(int(qMax<qint64>(0, socket.pendingDatagramSize())));
        const qint64 read = socket.readDatagram(datagram.data(), datagram.size());
        datagram.resize(int(qMax<qint64>(0, read)));
        reply = datagram;
    }
    return ParseSntpReply(reply);
}

int CRegSettings::GetLocalSeconds()
{
    return int(QDateTime::currentDateTime().toSecsSinceEpoch());
}

void CRegSettings::SetNetworkTimeout(int ms)
{
    g_networkTimeoutMs.storeRelaxed(ms > 0 ? ms : kDefaultNetworkTimeoutMs);
}

int CRegSettings::NetworkTimeout()
{
    return g_networkTimeoutMs.loadRelaxed();
}
