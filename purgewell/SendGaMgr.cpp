/*
 * Turns an event name into a GET address and sends it, either in the background or while the
 * caller waits. Reload prepares the fixed part from the configuration, and an empty m_baseUrl is
 * the one sign that events are off. BuildEventUrl adds the client id, category, action and label
 * for both ways of sending. The client id, the test readers and the interface list live in
 * function statics shared by the whole process.
 */
#include "SendGaMgr.h"
#include "config/AppConfig.h"
#include "ConfigMgr.h"
#include "HttpRequestMgr.h"
#include "PurgewellControl.h"
#include "RvSystem.h"
#include "platform/fetch/SmallDocumentFetch.h"
#include "platform/fetch/BoundedNetworkAccess.h"
#include <QCryptographicHash>
#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <memory>

namespace {
// Empty means not read yet. A computed id always has 36 characters, so it cannot be mistaken for
// that.
QString &cachedClientId()
{
    static QString id;
    return id;
}

struct PartReaders
{
    CSendGaMgr::PartReader disk;
    CSendGaMgr::PartReader mac;
};

PartReaders &partReaders()
{
    static PartReaders readers;
    return readers;
}

std::function<QList<PurgewellControl::NetworkInterface>()> &interfaceLister()
{
    static std::function<QList<PurgewellControl::NetworkInterface>()> lister;
    return lister;
}

QList<PurgewellControl::NetworkInterface> systemInterfaces()
{
    QList<PurgewellControl::NetworkInterface> interfaces;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = iface.flags();
        PurgewellControl::NetworkInterface entry;
        entry.up = flags & QNetworkInterface::IsUp;
        entry.running = flags & QNetworkInterface::IsRunning;
        entry.loopback = flags & QNetworkInterface::IsLoopBack;
        entry.hardwareAddress = iface.hardwareAddress();
        for (const QNetworkAddressEntry &address : iface.addressEntries())
            entry.addresses << address.ip();
        interfaces << entry;
    }
    return interfaces;
}

// The encoded form is plain ASCII, so Latin-1 loses nothing; "a&b" becomes "a%26b" and cannot
// start a new parameter.
QString escaped(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

void logResult(const QString &url, QNetworkReply *reply)
{
    qDebug() << "Data Collection: send ga -> " << url << " result:" << (reply->error() == QNetworkReply::NoError);
}
}

CSendGaMgr *CSendGaMgr::GetInstance()
{
    static CSendGaMgr instance;
    return &instance;
}

CSendGaMgr::CSendGaMgr()
{
    Reload();
}

void CSendGaMgr::Reload()
{
    m_category = QStringLiteral("Uninstall_%1").arg(CConfigMgr::GetInstance()->GetAppName());
    // Cleared first, so that each early return below leaves events off, even after an earlier
    // successful load.
    m_baseUrl.clear();
    const QString address = CAppConfig::Value(PurgewellKey::AnalyticsUrl).trimmed();
    const QString property = CAppConfig::Value(PurgewellKey::AnalyticsPropertyId).trimmed();
    if (address.isEmpty() || property.isEmpty()) {
        qDebug() << "Purgewell: no analytics address - events off";
        return;
    }
    if (!CAppConfig::IsServiceUrlAllowed(QUrl(address))) {
        qDebug() << "Purgewell: analytics address refused";
        return;
    }
    // The query starts here, so the configured address must not bring a "?" of its own.
    m_baseUrl = address + QStringLiteral("?v=1&t=event&tid=") + escaped(property);
}

void CSendGaMgr::ForgetCachedClientId()
{
    cachedClientId().clear();
}

QString CSendGaMgr::GetClientId()
{
    QString &id = cachedClientId();
    if (!id.isEmpty())
        return id;
    id = ClientIdOf(GetDiskSerial(), GetMacAddress());
    return id;
}

QString CSendGaMgr::ClientIdOf(const QString &diskSerial, const QString &macAddress)
{
    // MD5 gives exactly the 16 bytes fromRfc4122 needs; another length would give the null UUID.
    // Changing the order or the form of the two parts gives computers a new id.
    const QByteArray digest = QCryptographicHash::hash((diskSerial + macAddress).toUtf8(),
                                                       QCryptographicHash::Md5);
    return QUuid::fromRfc4122(digest).toString(QUuid::WithoutBraces).toUpper();
}

void PurgewellControl::SetNetworkInterfaces(const std::function<QList<NetworkInterface>()> &interfaces)
{
    interfaceLister() = interfaces;
}

// An id that is already cached stays in use until ForgetCachedClientId is called.
void CSendGaMgr::SetPartReaders(const PartReader &diskSerial, const PartReader &macAddress)
{
    partReaders() = {diskSerial, macAddress};
}

QString CSendGaMgr::GetDiskSerial()
{
    if (partReaders().disk)
        return partReaders().disk();
    return RvSystem::SystemDiskSerial();
}

QString CSendGaMgr::GetMacAddress()
{
    if (partReaders().mac)
        return partReaders().mac();
    const QList<PurgewellControl::NetworkInterface> interfaces =
        interfaceLister() ? interfaceLister()() : systemInterfaces();
    QString result;
    // There is no early exit: a later match replaces an earlier one, so the order of the list
    // decides. If the last match has 52:54:00:12:34:56, the result is 52-54-00-12-34-56.
    for (const PurgewellControl::NetworkInterface &iface : interfaces) {
        if (!iface.up || !iface.running || iface.loopback)
            continue;
        for (const QHostAddress &ip : iface.addresses) {
            if (ip != QHostAddress(QHostAddress::LocalHost) && ip.protocol() == QAbstractSocket::IPv4Protocol)
                result = iface.hardwareAddress;
        }
    }
    return result.replace(QLatin1Char(':'), QLatin1Char('-'));
}

bool CSendGaMgr::BuildEventUrl(const QString &event, QString &url) const
{
    url.clear();
    if (m_baseUrl.isEmpty())
        return false;
    // "close-button" gives action "close" and label "button". "a-b-c" has three parts, so only "a"
    // is sent, without a label. split returns at least one part, so first() also holds for an
    // empty event.
    const QStringList parts = event.split(QLatin1Char('-'));
    const QString action = parts.first();
    const QString label = parts.size() == 2 ? parts[1] : QString();
    // One arg call with all values fills the places in a single pass. Chained calls would take the
    // "%20" of an escaped space for another place to fill.
    url = QStringLiteral("%1&cid=%2&ec=%3&ea=%4&cd1=%5")
              .arg(m_baseUrl, escaped(GetClientId()), escaped(m_category), escaped(action), QStringLiteral("0"));
    if (!label.isEmpty())
        url += QStringLiteral("&el=") + escaped(label);
    return true;
}

void CSendGaMgr::SendEvent(const QString &event)
{
    QString url;
    if (!BuildEventUrl(event, url))
        return;
    auto *manager = CHttpRequestMgr::NewOneShotManager();
    // The address is already percent-encoded; strict mode keeps Qt from repairing it.
    QNetworkRequest request{QUrl(url, QUrl::StrictMode)};
    RvFetch::AskPlainBody(request);
    // The manager lives until its single reply has finished, and the reply goes with it as its
    // child. deleteLater is needed because the manager is still emitting this signal. The caller
    // must keep an event loop running.
    connect(manager, &QNetworkAccessManager::finished, manager, [manager, url](QNetworkReply *reply) {
        logResult(url, reply);
        manager->deleteLater();
    });
    CHttpRequestMgr::CapReply(manager->get(request), CHttpRequestMgr::kMaxIgnoredReplyBytes, kRequestLimitMs);
}

void CSendGaMgr::SendEventSync(const QString &event)
{
    QString url;
    if (!BuildEventUrl(event, url))
        return;
    // Declared before the reply, so it is destroyed after it.
    RvFetch::BoundedNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url, QUrl::StrictMode)};
    RvFetch::AskPlainBody(request);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    CHttpRequestMgr::CapReply(reply.get(), CHttpRequestMgr::kMaxIgnoredReplyBytes, kRequestLimitMs);
    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would never quit the loop, hence the test. User input
    // stays queued while waiting, so no click can re-enter the caller.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    logResult(url, reply.get());
}
