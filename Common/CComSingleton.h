#pragma once
#include "Common/DeviceRecords.h"
#include "RvSystem.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QDomDocument;
class QDomNodeList;
class QLocale;
class QTranslator;

// Process-wide helpers: its own language choice and translators, the URL table of
// "Language/main", version and firmware-list parsing, the download drive and file removal.
//
// Drives on Linux: a "drive" is a mounted local volume that the user can write to. Its root is
// the home folder when the volume holds it (a volume's own root is seldom writable here),
// otherwise the volume's mount point. Network, memory and image file systems and read-only
// mounts are never chosen (the rule lives in the system layer). A single drive letter ("C") is mapped through the system root, as every read-only
// Windows drive path is.
class CComSingleton : public QObject
{
    Q_OBJECT
public:
    // One candidate for the download folder.
    using DownloadDrive = RvSystem::DownloadDrive;

    explicit CComSingleton(QObject *parent = nullptr);
    ~CComSingleton() override;

    static CComSingleton *GetInstance();

    // Languages and URL table
    void InitLanguage();
    void InitLanguage(const QLocale &systemLocale); // the locale stands for QLocale::system()
    QString GetLanguage() const;
    QString GetUrlTablePath() const;
    QString GetUrlFolder(QString &language);
    void LoadTranslators(QString language);
    void FindUrlEntry(const QString &key, int *flag, QString *value);
    bool IsUrl(const QString &text);
    QString DecipherUrl(QString stored);
    static QString GetDefaultUrlFolder();
    static QString ChooseLanguageForLocale(const QLocale &locale);
    // Names of group "Language" of "Language/main/language.ini"; only these may name files.
    static QStringList GetListedLanguages();

    int CompareVersion(const QString &a, const QString &b);

    // Files and drives
    bool RemoveFolder(const QString &path);
    quint64 GetFreeDiskSpace(QString driveLetter);
    QString GetFirmwareDownloadPath();
    static bool IsNetworkFileSystem(const QByteArray &fileSystemType);
    // The root of the drive with the most free bytes; the earlier one on a tie; empty when none.
    static QString ChooseDownloadRoot(const QList<DownloadDrive> &drives);

    // Firmware configuration
    void ParseFirmwareConf(QDomDocument doc, QString &deviceFamily, DeviceInfo &info, QString productCode);
    void ParseFirmwareList(const QDomNodeList &nodes, DeviceInfo &info, QString &deviceFamily);
    void NormalizeDeviceName(QString &name, QString &deviceFamily);

    void CheckChannelPackage();

    static QString JoinPath(QString folder, QString name);

    // Options
    bool GetOption1() const { return m_bOption1; }
    void SetOption1(bool bValue) { m_bOption1 = bValue; }
    bool GetOption2() const { return m_bOption2; }
    void SetOption2(bool bValue) { m_bOption2 = bValue; }
    bool GetOption3() const { return m_bOption3; }
    void SetOption3(bool bValue) { m_bOption3 = bValue; }
    bool GetOption4() const { return m_bOption4; }
    void SetOption4(bool bValue) { m_bOption4 = bValue; }

signals:
    void SignalFeedback();

protected:
    // The mounted volumes as drives, in mount-table order.
    virtual QList<DownloadDrive> MountedDrives() const;

private:
    void OnChannelPackage(const QString &urlFolder, const QString &channelFolder);
    void RemoveTranslators();

    QString m_strCurrentLanguage;
    QString m_strUrlTablePath;
    QString m_strFirmwareDownloadPath;
    bool m_bOption1;
    bool m_bOption2;
    bool m_bOption3;
    bool m_bOption4;
    QTranslator *m_pMainTranslator;
    QTranslator *m_pHarpwellTranslator;
};
