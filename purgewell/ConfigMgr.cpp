/*
 * Loads Purgewell's settings, turns its address patterns into full web addresses, and reads the
 * user record and the channel marker. The first CConfigMgr::GetInstance() runs LoadConfig(), which
 * passes each pattern through FormAddress(); an address that cannot be formed stays empty, and
 * that is the sign for its feature to be off. LoadUninstallData() builds its path from the install
 * folder, so SetInstallDir() has to come first. CDesktopServices, once registered, receives the
 * http and https links opened through QDesktopServices, decorates them and hands them on.
 */
#include "ConfigMgr.h"
#include "ResourceDirs.h"
#include "config/AppConfig.h"
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QUrlQuery>

namespace {
constexpr qint64 kMaxUserRecordBytes = 64 * 1024;
constexpr qint64 kMaxMarkerBytes = 4 * 1024;

QString embeddedConfigPath()
{
    return GetResConfDir() + QStringLiteral("/config.ini");
}

int readInt(QSettings &ini, const QString &key, int fallback)
{
    // The fallback covers a missing key only. A value that is no number, such as "abc", gives 0,
    // which ValidateCountDown() then replaces.
    return ini.contains(key) ? ini.value(key).toString().trimmed().toInt() : fallback;
}
}

bool ReadSmallFile(const QString &path, qint64 maxBytes, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Asking for one byte more than allowed shows whether the file is too large without trusting
    // its reported size: with a limit of 4096, a file of 4096 bytes passes and one of 4097 is
    // refused. On refusal *content keeps its old value.
    const QByteArray data = file.read(maxBytes + 1);
    if (data.size() > maxBytes)
        return false;
    *content = data;
    return true;
}

QString CConfigMgr::ServiceHostBase(const QString &setting)
{
    QString text = setting.trimmed();
    if (text.isEmpty())
        return QString();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QStringLiteral("https://"));
    // Strict parsing makes malformed text invalid instead of quietly correcting it.
    const QUrl url(text, QUrl::StrictMode);
    // Scheme, host and port only: anything more would change what the patterns address.
    const bool bare = url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty()
        && (url.path().isEmpty() || url.path() == QLatin1String("/")) && !url.hasQuery()
        && !url.hasFragment();
    if (!bare || !CAppConfig::IsServiceUrlAllowed(url))
        return QString();
    // A single trailing slash was accepted above and is dropped here, because the patterns bring
    // their own path after the host.
    return url.toString(QUrl::RemovePath | QUrl::StripTrailingSlash);
}

QString CConfigMgr::FormAddress(const QString &pattern, const QString &host, const QString &pid)
{
    // Without a host every pattern gives an empty address, even one that does not contain
    // "{ServiceHost}".
    if (host.isEmpty() || pattern.trimmed().isEmpty())
        return QString();
    QString address = pattern.trimmed();
    address.replace(QStringLiteral("{ServiceHost}"), host);
    // The pid is percent-encoded so that it stays one value: "a&b" goes in as "a%26b" and cannot
    // start another parameter. The host goes in as it is, since ServiceHostBase() has already
    // reduced it to scheme, host and port.
    address.replace(QStringLiteral("{AppPid}"), QString::fromLatin1(QUrl::toPercentEncoding(pid)));
    const QUrl url(address, QUrl::StrictMode);
    return CAppConfig::IsServiceUrlAllowed(url) ? address : QString();
}

CConfigMgr *CConfigMgr::GetInstance()
{
    // The constructor calls LoadConfig() during this initialisation, so nothing LoadConfig() uses
    // may call GetInstance() in turn.
    static CConfigMgr instance;
    return &instance;
}

void CConfigMgr::ValidateCountDown(int &countDown, int &callUp)
{
    // The countdown is settled first because the step is checked against it. With 0 and 20, the
    // countdown becomes 15, then 20 is too large and the step becomes 3. With 2 and 5, the
    // countdown stays and the step becomes 2.
    if (countDown < 1 || countDown > 3600) {
        qDebug() << "Purgewell: countdown" << countDown << "refused, using" << kDefaultCountDown;
        countDown = kDefaultCountDown;
    }
    if (callUp < 1 || callUp > countDown) {
        qDebug() << "Purgewell: call-up step" << callUp << "refused";
        // The defaults only fit together when the countdown is the default's size or larger.
        callUp = qMin(kDefaultCallUp, countDown);
    }
}

void CConfigMgr::LoadConfig(const QString &iniPath)
{
    QSettings ini(iniPath.isEmpty() ? embeddedConfigPath() : iniPath, QSettings::IniFormat);
    // The codec has to be set before the first value is read, or names outside ASCII would be
    // decoded wrongly.
    ini.setIniCodec("UTF8");
    ini.beginGroup(QStringLiteral("App_Config"));
    // Has to be read before the addresses are formed, because the helper below puts m_appPid into
    // them.
    m_appPid = ini.value("AppPid").toString();
    m_brandName = ini.value("BrandName").toString();
    m_appName = ini.value("AppName").toString();
    m_exeName = ini.value("ExeName").toString();
    m_appId = ini.value("AppId").toString();
    m_uninstallCountDown = readInt(ini, "UninstallCountDown", kDefaultCountDown);
    m_callUpUninstallExe = readInt(ini, "CallUpUninstallExe", kDefaultCallUp);
    ValidateCountDown(m_uninstallCountDown, m_callUpUninstallExe);

    const QString setting = CAppConfig::Value(QString::fromLatin1(PurgewellKey::ServiceHost));
    const QString host = ServiceHostBase(setting);
    if (setting.trimmed().isEmpty())
        qDebug() << "Purgewell: no service host - questionnaire, reports and web pages off";
    else if (host.isEmpty())
        qDebug() << "Purgewell: service host refused - questionnaire, reports and web pages off";
    // Reads from the group opened above, so the group must stay open until the last address is
    // formed.
    auto address = [&](const char *key) { return FormAddress(ini.value(key).toString(), host, m_appPid); };
    m_uninstallUrlRegular = address("UninstallUrlRegular");
    m_uninstallUrlVIP = address("UninstallUrlVIP");
    m_upgradeUrl = address("UpgradeUrl");
    m_contactSupportUrl = address("ContactSupportUrl");
    m_moreProductsUrl = address("MoreProductsUrl");
    m_getConfigUrl = address("GetConfigUrl");
    m_submitFeedbackUrl = address("SubmitFeedbackUrl");
}

void CConfigMgr::LoadUninstallData()
{
    QByteArray data;
    // A missing, oversized or malformed record leaves the data as it was. In a readable one, each
    // absent field becomes empty.
    if (!ReadSmallFile(m_installDir + "/uninstall_data.json", kMaxUserRecordBytes, &data))
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return;
    const QJsonObject o = doc.object();
    m_uninstallData.member_request = o.value("member_request").toString();
    m_uninstallData.guest_request = o.value("guest_request").toString();
    m_uninstallData.guest_uuid = o.value("guest_uuid").toString();
    m_uninstallData.email = o.value("email").toString();
    m_uninstallData.pid = o.value("pid").toString();
    // Only a JSON true counts; 1 or the text "true" gives false, and GetFarewellUrl() then picks
    // the regular page.
    m_uninstallData.is_vip = o.value("is_vip").toBool(false);
}

bool CConfigMgr::IsOnServiceHost(const QUrl &url) const
{
    const QUrl service(m_getConfigUrl);
    // Without a popover-config address no host matches, so reports are refused as well.
    return !m_getConfigUrl.isEmpty() && CAppConfig::IsServiceUrlAllowed(url)
        && url.scheme().compare(service.scheme(), Qt::CaseInsensitive) == 0
        && url.host().compare(service.host(), Qt::CaseInsensitive) == 0
        && url.port(url.scheme() == "http" ? 80 : 443) == service.port(service.scheme() == "http" ? 80 : 443);
}

// ---------------------------------------------------------------- CDesktopServices

CDesktopServices *CDesktopServices::GetInstance()
{
    static CDesktopServices instance;
    return &instance;
}

void CDesktopServices::SetChannel(const QString &channel)
{
    // An empty channel does not erase one set earlier.
    if (!channel.isEmpty())
        m_channel = channel;
}

QUrl CDesktopServices::Decorate(const QUrl &url) const
{
    QUrl copy(url);
    // Links without a query, or without "key=" in their text, pass unchanged. With language "en"
    // and channel "abc", the query "key=5" becomes "key=5&lang=en&custom=abc". The items are
    // appended, so decorating a link twice would repeat them.
    if (copy.hasQuery() && copy.toString().contains(QLatin1String("key="))) {
        QUrlQuery query(copy.query());
        query.addQueryItem(QStringLiteral("lang"), m_language);
        if (!m_channel.isEmpty())
            query.addQueryItem(QStringLiteral("custom"), m_channel);
        copy.setQuery(query);
    }
    return copy;
}

void CDesktopServices::Register()
{
    // Qt finds the slot by this text at run time: renaming openUrl() without changing it here
    // would still compile, but links would no longer arrive.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
}

void CDesktopServices::openUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The slot can also be called directly, so the scheme is checked here and not left to the
    // registration.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qDebug() << "Purgewell: link refused, scheme" << scheme;
        return;
    }
    const QUrl target = Decorate(url);
    if (m_opener) {
        m_opener(target);
        return;
    }
    // Step out of the way so the call reaches the system's browser and not this slot again.
    QDesktopServices::unsetUrlHandler(scheme);
    QDesktopServices::openUrl(target);
    // Takes the scheme back, so that the next link is decorated too.
    QDesktopServices::setUrlHandler(scheme, this, "openUrl");
}

// ---------------------------------------------------------------- channel marker

QString ReadChannelMarker(const QString &dir)
{
    const quint32 now = quint32(QDateTime::currentSecsSinceEpoch());
    // A missing marker gets a time in the future and so loses to one that exists: if only "custom"
    // is there, its time is below now + 10 and it is chosen. The value is computed once, so two
    // missing markers compare equal and the result is empty, as it is for two markers written in
    // the same second.
    const quint32 fallback = now + 10;
    // Linux keeps no dependable creation time: the marker's modification time stands for it
    // (the installer writes each marker once).
    auto markerTime = [&](const QString &path) {
        const QFileInfo info(path);
        return info.isFile() ? quint32(info.lastModified().toSecsSinceEpoch()) : fallback;
    };
    const QString customPath = dir + "/custom";
    const QString domainPath = dir + "/domain";
    const quint32 tc = markerTime(customPath);
    const quint32 td = markerTime(domainPath);
    QString chosen;
    if (tc < td)
        chosen = customPath;
    else if (td < tc)
        chosen = domainPath;
    else
        qDebug() << "customCreatedTimeT == domainCreatedTimeT" << fallback;
    QByteArray data;
    if (chosen.isEmpty() || !ReadSmallFile(chosen, kMaxMarkerBytes, &data))
        return QString();
    const int nul = data.indexOf('\0');
    // The text ends at the first zero byte; whatever follows it in the file is ignored.
    if (nul >= 0)
        data.truncate(nul);
    QString text = QString::fromUtf8(data);
    text.remove(QChar('\r'));
    text.remove(QChar('\n'));
    qDebug() << "channel marker" << chosen << text;
    return text;
}
