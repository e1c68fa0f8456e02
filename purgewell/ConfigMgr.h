#pragma once
// Purgewell's fixed settings and address patterns (the embedded "config.ini"), the service
// host they name (the installation's "RestovaneConfig.ini", group "Purgewell"), the
// installation's user record and the channel.
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

struct ST_UNINSTALL_DATA
{
    QString member_request;
    QString guest_request;
    QString guest_uuid;
    QString email;
    QString pid;
    bool is_vip = false;
};

namespace PurgewellKey {
// Settings of the installation, read through CAppConfig. The maker's service host (scheme
// and host, or a bare host name for https) fills every web address of the embedded
// configuration; empty turns those features off.
inline constexpr const char *ServiceHost         = "Purgewell/ServiceHost";
// Two well-known host names whose lookup tells whether the network is there.
inline constexpr const char *NetworkCheckHost1   = "Purgewell/NetworkCheckHost1";
inline constexpr const char *NetworkCheckHost2   = "Purgewell/NetworkCheckHost2";
inline constexpr const char *AnalyticsUrl        = "Purgewell/AnalyticsUrl";
inline constexpr const char *AnalyticsPropertyId = "Purgewell/AnalyticsPropertyId";
}

class CConfigMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultCountDown = 15;
    static constexpr int kDefaultCallUp = 3;

    static CConfigMgr *GetInstance();

    // Reads the embedded configuration (or the given INI file: tests) and forms its addresses
    // with the service host.
    void LoadConfig(const QString &iniPath = QString());
    // "{ServiceHost}" and "{AppPid}" of an address pattern filled in; empty when the host is
    // empty or the address breaks the address rule.
    static QString FormAddress(const QString &pattern, const QString &host, const QString &pid);
    // The service host setting as "scheme://host[:port]"; empty when unset or unusable.
    static QString ServiceHostBase(const QString &setting);
    void SetInstallDir(const QString &dir) { m_installDir = dir; }
    void SetChannel(const QString &channel) { m_channel = channel; }
    void LoadUninstallData();

    QString GetAppPid() const { return m_appPid; }
    QString GetBrandName() const { return m_brandName; }
    QString GetAppName() const { return m_appName; }
    QString GetExeName() const { return m_exeName; }
    QString GetAppId() const { return m_appId; }
    QString GetInstallDir() const { return m_installDir; }
    QString GetUninstallUrlRegular() const { return m_uninstallUrlRegular; }
    QString GetUninstallUrlVIP() const { return m_uninstallUrlVIP; }
    // The page shown once the program is gone: the VIP one for VIP users.
    QString GetFarewellUrl() const
    {
        return m_uninstallData.is_vip ? m_uninstallUrlVIP : m_uninstallUrlRegular;
    }
    QString GetUpgradeUrl() const { return m_upgradeUrl; }
    QString GetContactSupportUrl() const { return m_contactSupportUrl; }
    QString GetMoreProductsUrl() const { return m_moreProductsUrl; }
    QString GetChannel() const { return m_channel; }
    QString GetConfigUrl() const { return m_getConfigUrl; }
    QString GetSubmitFeedbackUrl() const { return m_submitFeedbackUrl; }
    int GetUninstallCountDown() const { return m_uninstallCountDown; }
    int GetCallUpUninstallExe() const { return m_callUpUninstallExe; }
    ST_UNINSTALL_DATA &GetUninstallData() { return m_uninstallData; }
    QString GetMainExePath() const { return m_installDir + "/" + m_exeName; }

    // The one host the reports and the feedback may go to: that of the popover-config address.
    bool IsOnServiceHost(const QUrl &url) const;

    // The countdown rules the dialog relies on: a countdown of at least 1 and a call-up step
    // inside it; anything else gives back the defaults.
    static void ValidateCountDown(int &countDown, int &callUp);

private:
    CConfigMgr() { LoadConfig(); }
    QString m_appPid, m_brandName, m_appName, m_exeName, m_appId, m_installDir;
    QString m_uninstallUrlRegular, m_uninstallUrlVIP, m_upgradeUrl, m_contactSupportUrl;
    QString m_moreProductsUrl, m_channel, m_getConfigUrl, m_submitFeedbackUrl;
    int m_uninstallCountDown = kDefaultCountDown;
    int m_callUpUninstallExe = kDefaultCallUp;
    ST_UNINSTALL_DATA m_uninstallData;
};

// Opens web links for the whole program: links to the maker's product-URL service get the
// language and the channel appended. Only http and https go to the browser.
class CDesktopServices : public QObject
{
    Q_OBJECT
public:
    static CDesktopServices *GetInstance();
    void SetChannel(const QString &channel);
    void SetLanguage(const QString &language) { m_language = language.toLower(); }
    // The link as it goes to the browser (tests read it without opening anything).
    QUrl Decorate(const QUrl &url) const;
    // Registers the handler for "http" and "https".
    void Register();
    // What hands a decorated link to the browser; tests capture it (empty: the system's).
    using Opener = std::function<void(const QUrl &)>;
    void SetOpener(const Opener &opener) { m_opener = opener; }

public slots:
    void openUrl(const QUrl &url);

private:
    CDesktopServices() = default;
    QString m_language;
    QString m_channel;
    Opener m_opener;
};

// The install channel: the text of the earlier-created of the markers "custom" and "domain".
QString ReadChannelMarker(const QString &dir);

// Reads at most maxBytes of a small file; false when it is missing, unreadable or larger.
bool ReadSmallFile(const QString &path, qint64 maxBytes, QByteArray *content);
