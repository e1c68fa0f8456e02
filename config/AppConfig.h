#pragma once
#include <QString>
#include <QVariant>

class QUrl;

// The one place that knows outside addresses and secrets. They live in
// "RestovaneConfig.ini" in the program folder; an empty address turns the
// feature that uses it off. Secrets read here are never logged.
class CAppConfig
{
public:
    static QString FileName();                 // "RestovaneConfig.ini"
    static QString FilePath();                 // program folder + "/" + FileName(), unless overridden
    static QString Value(const QString &key, const QString &defaultValue = QString());
    static bool Has(const QString &key);

    // Whether the program may talk to an outside service at this address: https (the peer
    // is verified), or plain http to a server the tests start on 127.0.0.1.
    static bool IsServiceUrlAllowed(const QUrl &url);

    // Tests and tools point the configuration at another file or set values directly.
    static void SetFilePath(const QString &path);
    static void SetValue(const QString &key, const QString &value);
    static void Reset();
};

// Keys of the configuration file.
namespace ConfigKey {
inline constexpr const char *SupportUrl        = "Addresses/SupportURL";
inline constexpr const char *HomeUrl           = "Addresses/HomeURL";
inline constexpr const char *UpdateInfoUrl     = "Addresses/UpdateInfoURL";
inline constexpr const char *DownloadService   = "Addresses/DownloadService";
inline constexpr const char *AnalyticsEndpoint = "Addresses/AnalyticsEndpoint";
inline constexpr const char *TimeServer        = "Addresses/TimeServer";
inline constexpr const char *TimeServerPort    = "Addresses/TimeServerPort";
inline constexpr const char *ProductSection    = "Addresses/ProductSection";
inline constexpr const char *FacebookUrl       = "Addresses/FacebookURL";
inline constexpr const char *TwitterUrl        = "Addresses/TwitterURL";
inline constexpr const char *MailAddress       = "Secrets/MailAddress";
inline constexpr const char *MailPassword      = "Secrets/MailPassword";
inline constexpr const char *AnalyticsId       = "Secrets/AnalyticsMeasurementId";
inline constexpr const char *AnalyticsSecret   = "Secrets/AnalyticsApiSecret";
inline constexpr const char *UrlCipherKey      = "Secrets/UrlCipherKey";
inline constexpr const char *PluginPublicKey   = "Secrets/PluginPublicKey";
inline constexpr const char *DeviceScenario    = "Device/Scenario";
inline constexpr const char *DeviceBackend     = "Device/Backend";
inline constexpr const char *FirmwareCatalogue = "Device/FirmwareCatalogue";
inline constexpr const char *BetaFirmwareCatalogue = "Device/BetaFirmwareCatalogue";
inline constexpr const char *ProductMailAddress = "Addresses/ProductMailAddress";
inline constexpr const char *SystemRoot        = "System/Root";
}
