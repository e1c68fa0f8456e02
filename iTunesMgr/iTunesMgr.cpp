/*
 * Looks for Apple's device software in three places (known files, the registry, the WindowsApps
 * folders) and holds the values that the version-document thread delivers. The constructor starts
 * that thread and registers this object as the probe through which CommonTools asks about the
 * installation; the destructor undoes both. Local searches set the current version and the install
 * state, while the two slots set the network versions and modes, so the two halves do not depend
 * on each other.
 */
#include "iTunesMgr.h"

#include "GetiTunesInfoThread.h"
#include "Common/CommonTools.h"
#include "logging/LogFront.h"
#include "RvSystem.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>

namespace {
const char kAppleRegistryKey[] = "SOFTWARE\\Apple Computer, Inc.\\iTunes";
// The registry read used a buffer of 2048 bytes with room for the terminating zero.
const int kMaxRegistryChars = 1023;

QString MapFolder(const QString &folder)
{
    // An empty mapping means the folder is taken as a local one; only its separators change then,
    // so "a\b" becomes "a/b".
    const QString mapped = RvSystem::MapDrivePath(folder);
    if (!mapped.isEmpty())
        return mapped;
    QString local = folder;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
}

int ToInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Text that is no number, is empty or does not fit an int counts as 0: " 2 " gives 2, "x"
    // gives 0.
    return ok ? value : 0;
}
}

CiTunesMgr *CiTunesMgr::GetInstance()
{
    // GUI thread only, so no lock; the object lives as long as the process.
    static CiTunesMgr *s_pInstance = nullptr;
    if (!s_pInstance)
        s_pInstance = new CiTunesMgr();
    return s_pInstance;
}

CiTunesMgr::CiTunesMgr(QWidget *parent)
    : QWidget(parent)
{
    m_pGetInfoThread = new CGetiTunesInfoThread(this);
    // Connected before the thread starts, so a quick answer is not missed. The signals are emitted
    // in the worker thread and this object lives in another, so the slots run queued in this
    // object's thread.
    connect(m_pGetInfoThread, SIGNAL(signalGetInfoOver(QString, QString, QString, QString,QString)),
            this, SLOT(slotGetInfoOver(QString, QString, QString,QString,QString)));
    connect(m_pGetInfoThread, SIGNAL(signalGetInfoOverError()), this, SLOT(slotGetInfoOverError()));
    m_pGetInfoThread->start(QThread::InheritPriority);

    CommonTools::MediaManagerProbe probe;
    // The two functions capture this object, so the probe must not outlive it; the owner pointer
    // lets the destructor withdraw it.
    probe.owner = this;
    probe.isInstalled = [this] { return IsiTunesInstall(); };
    probe.findInWindowsApps = [this](const QString &folder) { return FindiTunesInWindowsApps(folder); };
    CommonTools::SetMediaManagerProbe(probe);
}

CiTunesMgr::~CiTunesMgr()
{
    CommonTools::ClearMediaManagerProbe(this);
    // The thread is a child and would be deleted while it still waits for its reply.
    m_pGetInfoThread->Cancel();
    m_pGetInfoThread->wait();
}

bool CiTunesMgr::IsiTunesInstall()
{
    return CheckiTunesInstall();
}

bool CiTunesMgr::CheckiTunesInstall()
{
    bool bInstalled = false;

    static const char *const kAppleFiles[] = {
        "C:\\Program Files\\Common Files\\Apple\\Mobile Device Support\\AppleMobileDeviceService.exe",
        "C:\\Program Files (x86)\\Common Files\\Apple\\Mobile Device Support\\AppleMobileDeviceService.exe",
        "C:\\Program Files (x86)\\Common Files\\Apple\\Apple Application Support\\AppleMobileBackup.exe",
    };
    for (const char *file : kAppleFiles) {
        if (RvSystem::DriveFileExists(QString::fromLatin1(file))) {
            bInstalled = true;
            WriteLogA("CiTunesMgr::CheckiTunesInstall", __FILE__, __LINE__, 1, "ITunes is the installed version");
            break;
        }
    }

    // Asked even when a file was already found, because this call also records the version from
    // the registry.
    if (QueryItunesInfoReg()) {
        bInstalled = true;
        WriteLogA("CiTunesMgr::CheckiTunesInstall", __FILE__, __LINE__, 1, "There's iTunes information in the registry");
    }

    const QString strDrive = RvSystem::SystemDirectory().left(1);
    WriteLogA("CiTunesMgr::CheckiTunesInstall", __FILE__, __LINE__, 1, "System disk is %s",
              strDrive.toUtf8().constData());

    // Runs after the registry query on purpose of order: a version read from an executable here
    // replaces the registry's one. The second folder is searched only if the first has no match.
    if (FindiTunesInWindowsApps(strDrive + QStringLiteral(":\\Program Files\\WindowsApps"))
        || FindiTunesInWindowsApps(strDrive + QStringLiteral(":\\Program Files (x86)\\WindowsApps")))
        bInstalled = true;

    m_bInstalled = bInstalled;
    return bInstalled;
}

bool CiTunesMgr::GetiTunesInstallState() const
{
    // The result of the last CheckiTunesInstall(), without a new search. The member starts as
    // true, so that is the answer before the first check.
    return m_bInstalled;
}

bool CiTunesMgr::QueryItunesInfoReg()
{
    QString strVersion;
    if (!RvSystem::ReadRegistryValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QString::fromLatin1(kAppleRegistryKey),
                                     QStringLiteral("Version"), &strVersion))
        return false;
    // 2048 bytes hold 1024 two-byte characters; less the terminating zero, 1023 remain.
    m_strCurrentiTunesVersion = strVersion.left(kMaxRegistryChars);
    CommonTools::PrintLogInfo(QStringLiteral("CiTunesMgr::QueryItunesInfoReg CurrentiTunesVersion %1")
                                  .arg(m_strCurrentiTunesVersion));
    return true;
}

void CiTunesMgr::GetCurrentItunesVersion(QString exePath)
{
    const QString strVersion = RvSystem::FileVersionString(exePath);
    // An executable without a readable version leaves the earlier value, such as the one from the
    // registry, in place.
    if (strVersion.isEmpty())
        return;
    m_strCurrentiTunesVersion = strVersion;
    CommonTools::PrintLogInfo(QStringLiteral("CiTunesMgr::GetCurrentItunesVersion CurrentiTunesVersion %1")
                                  .arg(m_strCurrentiTunesVersion));
}

bool CiTunesMgr::FindiTunesInWindowsApps(QString folder)
{
    qDebug() << folder;
    const QDir dir(MapFolder(folder));
    if (!dir.exists())
        return false;
    const QFileInfoList entries = dir.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries,
                                                    QDir::Name | QDir::IgnoreCase);
    if (entries.isEmpty())
        return false;

    QStringList candidates;
    // Entries come sorted by name without regard to case, so with several matching folders the
    // first in that order that holds the executable decides the version.
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && entry.fileName().toLower().contains(QLatin1String("itunes")))
            candidates.append(entry.absoluteFilePath());
    }
    for (const QString &candidate : candidates) {
        const QFileInfoList files = QDir(candidate).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries,
                                                                  QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &file : files) {
            if (file.fileName().toLower() == QLatin1String("itunes.exe")) {
                // The name as it is on disk: a case-sensitive file system would not find it
                // under a spelling of our own.
                GetCurrentItunesVersion(candidate + QLatin1Char('/') + file.fileName());
                // Finding the executable is enough: the result is true even if its version could
                // not be read.
                return true;
            }
        }
    }
    return false;
}

bool CiTunesMgr::IsChangeMode() const
{
    // True until a document says otherwise, since the member starts at 1. A good document with an
    // empty or missing value turns it off, because ToInt() makes that 0.
    return m_nIsChangeMode != 0;
}

int CiTunesMgr::GetWinFixMode(QString) const
{
    return m_nWinFixMode;
}

void CiTunesMgr::SplitVersion(std::string strVersion, std::vector<int> &vecVersion)
{
    // "12.10.3" appends 12, 10 and 3. The vector is not cleared first, so the caller passes an
    // empty one for a single version. An empty string still appends one 0, and a trailing dot as
    // in "12." adds a 0 after the 12.
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type dot = strVersion.find('.', start);
        if (dot == std::string::npos)
            break;
        vecVersion.push_back(std::atoi(strVersion.substr(start, dot - start).c_str()));
        start = dot + 1;
    }
    vecVersion.push_back(std::atoi(strVersion.substr(start).c_str()));
}

void CiTunesMgr::slotGetInfoOver(QString iTunesVersion, QString iOSVersion, QString winFixMode,
                                 QString isChangeMode, QString isChangeModeMac)
{
    CommonTools::PrintLogInfo(QStringLiteral("[CiTunesMgr::slotGetInfoOver] NetiTunesVersion %1 NetiOSVersion %2")
                                  .arg(iTunesVersion, iOSVersion));
    m_strNetiTunesVersion = iTunesVersion;
    m_strNetiOSVersion = iOSVersion;
    // The modes arrive as text and may be empty; ToInt() turns such a value into 0.
    m_nWinFixMode = ToInt(winFixMode);
    m_nIsChangeMode = ToInt(isChangeMode);
    m_nIsChangeModeMac = ToInt(isChangeModeMac);
}

void CiTunesMgr::slotGetInfoOverError()
{
    CommonTools::PrintLogInfo(QStringLiteral("[CiTunesMgr::slotGetInfoOver] Error"));
    m_strNetiTunesVersion.clear();
    m_strNetiOSVersion.clear();
    // These two return to the values they have before the first document arrives.
    m_nWinFixMode = 0;
    m_nIsChangeMode = 1;
}
