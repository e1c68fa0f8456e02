#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class CStringCipher;
class QLabel;
class QLocale;

// Static helpers shared by the program's components.
class CommonTools
{
public:
    // Writes the text verbatim as one info line of the program's log.
    static void PrintLogInfo(const QString &strInfo);

    // Languages and URL table
    static void InitLanguage();
    static void InitLanguage(const QLocale &systemLocale); // the locale stands for QLocale::system()
    static QString ChooseLanguageForLocale(const QLocale &locale);
    static QString GetUrlFolder(QString language);
    static void FindUrlEntry(QString key, int &flag, QString &value);
    static void OpenUrlByKey(QString key);
    static QString GetUrlByKey(QString key);
    static bool IsUrlEnabled(QString key);
    static void OpenGuidePage();
    static void OpenFaqPage();
    static void OpenReviewPage();
    static void OpenSupportPage();
    static void OpenFacebookPage();
    static void OpenTwitterPage();
    static void OpenHomePage();
    static void OpenSupportHomePage();
    static QString JoinPath(QString folder, QString relativePath);
    static CStringCipher *CreateUrlCipher();
    static CStringCipher *GetUrlCipher();
    static QString GetDefaultUrlFolder();
    static QString BuildDefaultUrlFolder();
    // The language chosen for the URL table, its folder and its file (empty before InitLanguage).
    static QString GetUrlLanguage();
    static QString GetCurrentUrlFolder();
    static QString GetUrlTablePath();
    // The language file "Language/language": UTF-8, no line end, exactly the language name.
    static QString LanguageFilePath();
    static QString ReadLanguageFile();            // empty when missing or unreadable
    static bool WriteLanguageFile(const QString &language);
    // Names offered by "Language/language.ini"; only these may name language files and folders.
    static QStringList GetListedLanguages();
    static bool IsListedLanguage(const QString &language);
    // Where the language files are read from; empty (the default) is the program folder.
    static void SetLanguageAppFolder(const QString &folder);
    static QString GetLanguageAppFolder();

    // Process, OS and version utilities
    static void KillProcessByName(const QString &strExeName);
    static QString GetSystemName();
    static int CompareVersion(const QString &strVersionA, const QString &strVersionB);
    static bool IsTestUpgraded();
    static bool IsTestMalay();
    static std::string GetDeviceTypeName(const QString &strProductType);   // UTF-8
    static void ReadRenovexSetting(QString &strFirstName, QString &strSecondName);
    static QString GetOSProductName();
    static QString GetFileProductVersion(const QString &strFilePath);
    static void CheckUpdate(const QString &strOfferedVersion);
    static void StartUpdater();
    static void StartFeedback();
    static void ElideLabelText(QLabel *pLabel, int nWidth);
    static QString GetSharedText();
    static void SetSharedText(const QString &strText);
    static bool GetSharedFlag1();
    static void SetSharedFlag1(bool bValue);
    static bool GetSharedFlag2();
    static void SetSharedFlag2(bool bValue);
    static int GetSharedNumber();
    static void SetSharedNumber(int nValue);

    // Settings file, firmware folders and file operations
    static bool IsFirstStart();
    static void SetFirstStart(bool bFirst);
    static QString GetFirmwareDownloadPath();
    static void SetFirmwareDownloadPath(QString strPath);
    // A folder used in place of the stored one for this run only (its drive is absent); the
    // stored choice stays. Empty: the stored one again. SetFirmwareDownloadPath ends it too.
    static void SetRunFirmwareDownloadPath(QString strPath);
    static quint64 GetFreeDiskSpace();
    // Clears only a folder made by MakeFirmwareDir: ".ipsw" packages, the folder's mark and the
    // chosen local package (and `strKeepFile`) stay; the folder goes when nothing else is left.
    static bool ClearFirmwareFolder(QString strFolder, const QString &strKeepFile = QString());
    // Creates a missing folder with its parents and marks it as the program's; an existing one
    // is left as it is. True when the folder is there.
    static bool MakeFirmwareDir(QString strFolder);
    // The firmware folders, named here only. The download folder is the download root itself
    // (the device library stores the package and its temporary file there); the unpack folder
    // is its "firmware/" sub-folder; a local package is unpacked in the local firmware folder.
    // Each ends with "/".
    static QString GetDefaultFirmwareDownloadPath();  // "<program folder>/Firmware files/"
    static QString GetFirmwareDownloadFolder();       // the root, else the default
    static QString GetFirmwareUnpackFolder();
    static QString GetRestoreCacheFolder();           // what a restore extracts from the package
    static QString GetLocalFirmwareFolder();          // "<home>/Downloads/Quorvia_Mendrel_firmware/"
    // The folders downloads go to: this run's, the default and the stored choice.
    static QStringList GetDownloadFolders();
    // Where a download is noted before its first byte: the program folder's journal, the user's.
    static QStringList GetDownloadJournals();
    // Removes the named temporary files that killed downloads left: only those the download
    // journal names, each directly in a download folder under a download's temporary name and
    // still the file noted (a regular file of this user, not through a link). Run before
    // anything downloads again. Answers how many were removed.
    static int RemoveDownloadLeftovers();
    // Removes the temporary files a killed unpack left in the unpack folders the program made.
    // Run before anything unpacks. Answers how many were removed.
    static int RemoveUnpackLeftovers();
    // The clean-up at exit: unpacked files go, ".ipsw" packages and the chosen package stay.
    static void ClearFirmwareFoldersAtExit();
    // The local package the user picked; every clean-up keeps it.
    static void SetChosenLocalPackage(const QString &strPath);
    static QString GetChosenLocalPackage();
    static bool DeleteFile(QString strPath);
    static bool IsFileExist(QString strPath);
    static bool MakeDir(QString strFolder);
    // Asks the media-manager probe below; without one the media manager counts as not installed.
    static QString GetiTunesBackupPath();

    // What the backup folder needs to know of the media manager. The media-manager manager sets
    // it when it is made (owner: itself) and clears it when it goes.
    struct MediaManagerProbe
    {
        const void *owner = nullptr;
        std::function<bool()> isInstalled;
        std::function<bool(const QString &folder)> findInWindowsApps;
    };
    static void SetMediaManagerProbe(const MediaManagerProbe &probe);
    static void ClearMediaManagerProbe(const void *owner);
    static QString SettingsFileName();            // "MendrelSetting.ini", in the program folder
};
