#pragma once
#include <QObject>
#include <QPluginLoader>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QTemporaryDir;
class QWidget;

// File names of the message-center plug-in in a folder.
inline constexpr const char *BulletorPluginPattern = "*Bulletor*.so";

// One attempt to find and load the message-center plug-in in one folder.
// A holder that is told not to keep its plug-in unloads it on destruction and
// removes the downloaded file (and its signature) from the data folder.
class BulletorPluginHolder
{
public:
    BulletorPluginHolder();
    ~BulletorPluginHolder();
    BulletorPluginHolder(const BulletorPluginHolder &) = delete;
    BulletorPluginHolder &operator=(const BulletorPluginHolder &) = delete;

    QPluginLoader m_loader;
    QString m_strVersion;
    QString m_strFilePath;      // the file found in the folder
    bool m_bKeep = true;
    // Files of the folder that failed to load; a new search passes them over.
    QStringList m_skippedFiles;
    // A downloaded plug-in is loaded from a private copy of exactly the bytes
    // whose signature was checked; this folder holds that copy.
    std::unique_ptr<QTemporaryDir> m_pVerifiedCopy;
};

// Hosts the message-center plug-in and relays its notifications.
class CAdvPushManager : public QObject
{
    Q_OBJECT
public:
    static CAdvPushManager *Instance();
    static bool IsEnabled();

    void LoadPlugin(const QString &dataFolder);
    void SetLanguage(const QString &language);
    void ShowMessagePopup(QPoint globalPos, QWidget *parent);
    void ForwardToPlugin(const QString &topic, const QString &key, const QVariant &value);

    static void SetDataDir(const QString &folder);
    static QString BulletorDataFolder();
    static QString BulletorVersionIni();
    static QString BulletorLanguageFolder();
    static QString BulletorSkinFolder();
    static QString BulletorUrlConfig();

signals:
    void SignalAdvReadState(bool bRead);
    void SignalUnReadMessageOpenADV();

private:
    CAdvPushManager() = default;
    static void ReadPluginDirs(QString &downloadedFolder, QString &localFolder);
    static void FindPlugin(const QStringList &filters, BulletorPluginHolder &holder,
                           const QString &folder, bool bDownloaded);
    // The first plug-in of the folder that loads, found again past each one that does not;
    // false when none loads or when `accept` turns down a candidate's version. A holder that
    // already names a candidate starts from it.
    static bool LoadFirstLoadable(const QStringList &filters, BulletorPluginHolder &holder, const QString &folder,
                                  bool bDownloaded, const std::function<bool(const QString &)> &accept);
};
