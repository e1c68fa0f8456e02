/*
 * Brings the installer to disk in passes, each made of up to three steps: a hash check of a kept
 * file, a download and a hash check of the download. InitUrl numbers a new pass, and
 * IsNeedDownLoad chooses the folder and begins the first step. Each step's result returns through
 * a slot that first calls TakeStep, which accepts it only if its pass is still current and
 * otherwise lets a waiting pass start. The segmented downloader's callbacks at the end stand
 * outside this numbering and turn reports into signals or log lines.
 */
#include "DownloadClass.h"
#include "CheckiTunesVersion.h"
#include "DownloadTask.h"
#include "HarpwellTrace.h"
#include "NetworkManager.h"

#include "RvSystem.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <climits>

namespace {

// The name also marks a folder as ours: IsDownloadFolder accepts no other, so changing it would
// leave installers in existing folders neither carried over nor cleared away.
const char kFolderName[] = "DownLoadiTunes";
const char kFolderRecord[] = "DownloadFilePath.ini";
const char kFolderKey[] = "DownloadFilePath";
// The facade's failure reasons: 0 insufficient disk space, 1 network error.
const int kReasonDiskSpace = 0;
const int kReasonNetwork = 1;

void Trace(const char *function, const QString &text)
{
    // The file and line logged are those of this helper, so the function name passed in is what
    // identifies the caller. Addresses may hold percent signs, hence the "%s".
    WriteLogA(function, __FILE__, __LINE__, 1, "%s", text.toUtf8().constData());
}

CDownloadClass::DriveLister &Lister()
{
    // Returned by reference so that SetDriveLister can replace it. While it is empty, DownloadRoot
    // uses the mounted drives.
    static CDownloadClass::DriveLister lister;
    return lister;
}

// The writable local volume with the most free space; the user's data folder when none is.
QString DownloadRoot()
{
    QString root = RvSystem::ChooseDownloadRoot(Lister() ? Lister()() : RvSystem::MountedDrives());
    if (root.isEmpty())
        root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/');
    return root;
}

QString WithSlash(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "D:\Data" becomes "D:/Data/", but an empty path stays empty; otherwise a missing record
    // would turn into the root folder "/".
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Moves one file; across volumes as a copy that is removed only once it is whole.
bool MoveFile(const QString &from, const QString &to)
{
    // An existing target is never overwritten: an installer already in the new folder stays, and
    // the old folder is then left alone too.
    if (!QFileInfo(from).isFile() || QFileInfo(from).isSymLink() || QFileInfo::exists(to))
        return false;
    if (QFile::rename(from, to))
        return true;
    if (!QFile::copy(from, to))
        return false;
    // Only the sizes are compared, which catches a copy cut short; the content is judged later by
    // the hash check. On a mismatch the source is still there, as it is removed last.
    if (QFileInfo(to).size() != QFileInfo(from).size()) {
        QFile::remove(to);
        return false;
    }
    QFile::remove(from);
    return true;
}

bool IsDownloadFolder(const QString &folder)
{
    // The trailing slash has to go first, since a path ending in one refers to a link's target and
    // the link test would miss the link. "/data/DownLoadiTunes/" passes if it is a real folder,
    // "/data/" does not.
    const QFileInfo info(QDir::cleanPath(folder));
    return !folder.isEmpty() && info.isDir() && !info.isSymLink()
        && QDir(folder).dirName() == QLatin1String(kFolderName);
}

bool IsHidden(const QFileInfo &entry)
{
    return entry.fileName().startsWith(QLatin1Char('.'));
}

// The facade's failure reason for a block downloader code: the disk's own failures (the file
// cannot be made, a write fell short, no room) are not the network's.
int FailureReason(int nErrorCode)
{
    switch (nErrorCode) {
    case DownloadError_FileAccess:
    case DownloadError_WriteFailed:
    case DownloadError_TooLarge:
        return kReasonDiskSpace;
    // A code not listed above, including one added later, counts as a network failure.
    default:
        return kReasonNetwork;
    }
}

} // namespace

CDownloadClass *CDownloadClass::GetInstance()
{
    // The lock keeps two first calls from creating two objects. The object belongs to the thread
    // of the first call, and queued slots run there.
    static QMutex mutex;
    static CDownloadClass *instance = nullptr;
    QMutexLocker locker(&mutex);
    if (!instance)
        instance = new CDownloadClass;
    return instance;
}

CDownloadClass::CDownloadClass()
{
    // These connections last as long as the object, so reports can also arrive when no download
    // step is under way; the slots filter them by step and pass.
    CNetworkManager *network = CNetworkManager::GetInstance();
    connect(network, &CNetworkManager::signalDownloadFileFailure, this, &CDownloadClass::slotDownloadFileFailure);
    connect(network, &CNetworkManager::signalDownloadFileFinished, this, &CDownloadClass::slotDownloadFileFinished);
    connect(network, &CNetworkManager::signalRefreshDownloadInfo, this, &CDownloadClass::slotRefreshDownloadInfo);
}

CDownloadClass::~CDownloadClass() = default;

QString CDownloadClass::InstallerFileName(const QString &strUrl)
{
    // StartDownload gets only the folder, while the later steps use m_strPath, so this name has to
    // be the one the downloader saves under.
    return DownloadFileName(strUrl);
}

QString CDownloadClass::FolderRecordPath()
{
    return RvSystem::ProgramFolder() + QLatin1Char('/') + QLatin1String(kFolderRecord);
}

void CDownloadClass::SetDriveLister(DriveLister lister)
{
    Lister() = std::move(lister);
}

void CDownloadClass::InitUrl()
{
    m_strUrl = CCheckiTunesVersion::GetInstance()->GetDownloadUrl();
    // Numbered before the step is looked at, which makes a running step outdated. If pass 1 is
    // downloading, m_nPass becomes 2 while m_nStepPass stays 1, so that download's result is
    // dropped and pass 2 starts.
    m_nPass = ++m_nPasses;
    if (m_eStep != Step::None) {
        // An earlier pass still holds the installer file: this one starts once that step ended.
        Trace("CDownloadClass::InitUrl", QStringLiteral("an earlier pass is still under way; this one waits"));
        // Only a download is told to stop; a hash check runs to its end, and its result then
        // releases the waiting pass.
        if (m_eStep == Step::Downloading)
            CNetworkManager::GetInstance()->StopDownload();
        m_bPassWaiting = true;
        return;
    }
    IsNeedDownLoad();
}

void CDownloadClass::EndRun()
{
    // Pass numbers start at 1 and only grow, so 0 matches no step and an ended number is not used
    // again. m_eStep stays set, because the step still holds the file until its result arrives.
    m_nPass = 0;
    m_bPassWaiting = false;
    if (m_eStep == Step::Downloading)
        CNetworkManager::GetInstance()->StopDownload();
}

void CDownloadClass::BeginStep(Step step)
{
    // Called before the work is started, so that even an immediate result finds its step and pass
    // recorded.
    m_eStep = step;
    m_nStepPass = m_nPass;
}

bool CDownloadClass::TakeStep(const char *function)
{
    // Worked out before the fields are cleared. A result that arrives with no step under way is
    // refused as well.
    const bool current = m_eStep != Step::None && m_nPass != 0 && m_nStepPass == m_nPass;
    // The step has to be cleared before StartWaitingPass, which does nothing while one is set. A
    // caller that gets false must return at once, as a new pass may already have begun a step.
    m_eStep = Step::None;
    m_nStepPass = 0;
    if (current)
        return true;
    Trace(function, QStringLiteral("result of an ended pass dropped"));
    StartWaitingPass();
    return false;
}

void CDownloadClass::StartWaitingPass()
{
    if (!m_bPassWaiting || m_eStep != Step::None)
        return;
    // One flag serves any number of waiting requests: several InitUrl calls during one step lead
    // to a single pass, with the last address.
    m_bPassWaiting = false;
    IsNeedDownLoad();
}

// Returns true on every path, so the value decides nothing; the outcome comes later through the
// signals.
bool CDownloadClass::IsNeedDownLoad()
{
    static const char kFunction[] = "CDownloadClass::IsNeedDownLoad";
    if (m_eStep != Step::None) {
        m_bPassWaiting = true;
        return true;
    }
    // A direct call after EndRun, or before any InitUrl, gets a number here, since a step begun
    // under pass 0 would have its result dropped.
    if (m_nPass == 0)
        m_nPass = ++m_nPasses;
    const quint64 pass = m_nPass;
    const QString fileName = InstallerFileName(m_strUrl);
    Trace(kFunction, QStringLiteral("fileName...  :") + fileName);
    // Read before GetDownloadDir, which overwrites the record with the new folder; in the other
    // order the earlier installer could not be found.
    const QString oldFolder = GetIniDownloadPath();
    const QString newFolder = GetDownloadDir();
    Trace(kFunction, QStringLiteral("strIniPath...  :") + oldFolder);
    Trace(kFunction, QStringLiteral("strpath...  :") + newFolder);

    // Only an installer in a download folder of ours comes over; the record is a file on disk.
    if (!fileName.isEmpty() && IsDownloadFolder(oldFolder) && oldFolder != newFolder
        && MoveFile(oldFolder + fileName, newFolder + fileName))
        DeleteDirectory(oldFolder);

    m_strPath = newFolder + fileName;
    m_strOutPath = newFolder;
    Trace(kFunction, QStringLiteral("m_strPath...  :") + m_strPath);
    Trace(kFunction, QStringLiteral("m_strOutPath...  :") + m_strOutPath);

    if (fileName.isEmpty()) {
        // No file could be named after this address: nothing to check and nothing to fetch.
        Trace(kFunction, QStringLiteral("no installer file name in the address"));
        // Posted so that the caller gets its return value before the failure is reported. The pass
        // is compared again on delivery, so one ended or replaced in the meantime reports nothing.
        QMetaObject::invokeMethod(this, [this, pass] {
            if (pass == m_nPass)
                slotDownloadFail(1);
        }, Qt::QueuedConnection);
        return true;
    }
    CCheckiTunesVersion *check = CCheckiTunesVersion::GetInstance();
    // Connected only for the length of this check, as slotDownloadStart disconnects it again. The
    // unique connection keeps a repeated call from running the slot twice.
    connect(check, &CCheckiTunesVersion::SignalCheckHashFinish, this, &CDownloadClass::slotDownloadStart,
            Qt::UniqueConnection);
    BeginStep(Step::CheckingKept);
    check->StartCheckHash(m_strPath);
    return true;
}

QString CDownloadClass::GetDownloadDir()
{
    const QString folder = WithSlash(DownloadRoot()) + QLatin1String(kFolderName) + QLatin1Char('/');
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    // Choosing the folder also records it, so an extra call can replace the record of the previous
    // folder before IsNeedDownLoad has carried its installer over.
    SetIniDownloadPath(folder);
    return folder;
}

void CDownloadClass::SetIniDownloadPath(const QString &strPath)
{
    // The value reaches the file at the latest when this local object is destroyed at the end of
    // the function.
    QSettings record(FolderRecordPath(), QSettings::IniFormat);
    record.setValue(QLatin1String(kFolderKey), strPath);
}

QString CDownloadClass::GetIniDownloadPath() const
{
    // Without a record the path is empty, which IsDownloadFolder refuses, so nothing is carried
    // over on a first run.
    if (!QFileInfo::exists(FolderRecordPath()))
        return QString();
    QSettings record(FolderRecordPath(), QSettings::IniFormat);
    return WithSlash(record.value(QLatin1String(kFolderKey)).toString());
}

void CDownloadClass::slotDownloadStart(bool bNeed)
{
    static const char kFunction[] = "CDownloadClass::slotDownloadStart";
    Trace(kFunction, QStringLiteral("slotDownloadStart"));
    Trace(kFunction, QStringLiteral("isNeed...  :%1").arg(bNeed ? 1 : 0));
    // Disconnected before the result is judged, so that it happens for a dropped result too.
    disconnect(CCheckiTunesVersion::GetInstance(), &CCheckiTunesVersion::SignalCheckHashFinish, this,
               &CDownloadClass::slotDownloadStart);
    if (!TakeStep(kFunction))
        return;
    // True means the kept installer matched its hash, so the pass ends here: progress jumps to 100
    // and success follows without a download.
    if (bNeed) {
        emit signal_DownloadPro(100);
        emit signal_DownloadSuccess(m_strPath, m_strOutPath);
        return;
    }
    if (m_strUrl.isEmpty()) {
        emit signal_DownloadFail(1);
        return;
    }
    BeginStep(Step::Downloading);
    CNetworkManager::GetInstance()->StartDownload(m_strUrl, m_strOutPath);
}

void CDownloadClass::slotDownloadDoStop()
{
    // Unlike EndRun, this leaves the pass current, so what the block downloader reports after the
    // stop is still passed on.
    if (m_pLibCurlDown)
        m_pLibCurlDown->DoStop();
    CNetworkManager::GetInstance()->StopDownload();
}

void CDownloadClass::slotDownloadFail(int type)
{
    emit signal_DownloadFail(type);
}

void CDownloadClass::slotDownloadSuccess()
{
    emit signal_DownloadSuccess(m_strPath, m_strOutPath);
}

void CDownloadClass::DeleteDirectory(QString path)
{
    // Only our own download folder goes, and only once nothing of anyone else's is left in it;
    // what the unpacking made there is ours and goes with it.
    const QString folder = WithSlash(path);
    if (!IsDownloadFolder(folder))
        return;
    // Made absolute because the entries below are compared by their absolute paths.
    const QString unpacked = QFileInfo(folder + QStringLiteral("UnZipDir")).absoluteFilePath();
    RvSystem::RemoveTree(folder, RvSystem::RemoveScope::Folder, [&unpacked](const QFileInfo &entry) {
        const QString path = entry.absoluteFilePath();
        // The slash in the prefix matters: "UnZipDir/a.msi" counts as ours, a neighbour such as
        // "UnZipDirOld" does not. A hidden entry is treated as someone else's even inside the
        // unpacked folder.
        const bool ours = path == unpacked || path.startsWith(unpacked + QLatin1Char('/'));
        return !ours || IsHidden(entry);
    });
}

void CDownloadClass::slotDownloadFileFailure(int nErrorCode)
{
    if (!TakeStep("CDownloadClass::slotDownloadFileFailure"))
        return;
    Trace("CDownloadClass::slotDownloadFileFailure", QStringLiteral("download failed, code :%1").arg(nErrorCode));
    emit signal_DownloadFail(FailureReason(nErrorCode));
}

void CDownloadClass::slotDownloadFileFinished(QString qsFilePath)
{
    Q_UNUSED(qsFilePath)
    if (!TakeStep("CDownloadClass::slotDownloadFileFinished"))
        return;
    // The pass is not finished yet: this second step keeps a new pass from touching the file while
    // it is being hashed. The check uses m_strPath, not the path reported.
    BeginStep(Step::CheckingDownload);
    // A fresh download is checked like a kept one; a file that fails is deleted by the check.
    auto *thread = new CThreadCheckHash(m_strPath, CCheckiTunesVersion::GetInstance()->GetInstallerHash());
    // The thread object has no parent, so this connection is what frees it once run has returned.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The signal is emitted off this object's thread, and the queued connection brings the slot
    // back to it, where the step and pass fields are used without a lock.
    connect(thread, &CThreadCheckHash::SignalCheckFileHashFinish, this, &CDownloadClass::slotDownloadedHashChecked,
            Qt::QueuedConnection);
    thread->start();
}

void CDownloadClass::slotDownloadedHashChecked(bool bOK)
{
    if (!TakeStep("CDownloadClass::slotDownloadedHashChecked"))
        return;
    // A mismatch is reported with reason 1, the same as a network error, and the path is not
    // announced.
    Trace("CDownloadClass::slotDownloadFileFinished", QStringLiteral("downloaded installer hash ok :%1").arg(bOK ? 1 : 0));
    if (bOK)
        slotDownloadSuccess();
    else
        emit signal_DownloadFail(1);
}

void CDownloadClass::slotRefreshDownloadInfo(int nDownloadProgress, QString nDownloadSpeed,
                                             qlonglong llDownloadedFileSize, qlonglong llTotalFileSize)
{
    // Progress does not end a step, so the conditions of TakeStep are tested here without clearing
    // anything. Late progress of an ended pass is dropped.
    if (m_eStep != Step::Downloading || m_nPass == 0 || m_nStepPass != m_nPass)
        return;
    emit signal_DownloadFresh(nDownloadProgress, nDownloadSpeed, llDownloadedFileSize, llTotalFileSize);
}

// ---------------------------------------------------------------- the segmented downloader's reports

namespace {

// The signals carry int; a count beyond it shows as the largest, never as a negative one.
int ClampToInt(qulonglong ullValue)
{
    // With a 32-bit int, 3000000000 bytes come out as 2147483647; a plain cast would typically
    // give a negative number. The comparison is made in the wide type before narrowing.
    return int(qMin<qulonglong>(ullValue, qulonglong(INT_MAX)));
}

} // namespace

void CDownloadClass::CallBack_DownloadSize(qulonglong ullSize)
{
    qDebug() << "MainWindow CallBack_DownloadSize" << ullSize;
    // The size goes to the logs only; no signal carries it.
    Trace("CDownloadClass::CallBack_DownloadSize", QStringLiteral("CallBack_DownloadSize...  :%1").arg(ullSize));
}

void CDownloadClass::CallBack_DownloadFileResult(bool bResult)
{
    qDebug() << "MainWindow CallBack_DownloadFileResult" << bResult;
    Trace("CDownloadClass::CallBack_DownloadFileResult",
          QStringLiteral("CallBack_DownloadFileResult...  :%1").arg(bResult ? 1 : 0));
    // The paths the success reports belong to the coordinator's thread.
    QMetaObject::invokeMethod(
        this,
        [this, bResult] {
            if (bResult)
                slotDownloadSuccess();
            else
                slotDownloadFail(1);
        },
        Qt::AutoConnection);
}

void CDownloadClass::CallBack_ThreadCurSize(qulonglong ullBytes)
{
    Trace("CDownloadClass::CallBack_ThreadCurSize", QStringLiteral("CallBack_ThreadCurSize...  :%1").arg(ullBytes));
    // Emitted on the reporting thread without touching the pass fields, so no lock is needed here.
    emit signal_CurSize(ClampToInt(ullBytes));
}

void CDownloadClass::CallBack_ThreadTotalSize(qulonglong ullBytes)
{
    emit signal_TotalSize(ClampToInt(ullBytes));
}

void CDownloadClass::CallBack_ThreadProgress(unsigned uPercent)
{
    Trace("CDownloadClass::CallBack_ThreadProgress", QStringLiteral("CallBack_ThreadProgress...  :%1").arg(uPercent));
    // The clamp only guards the conversion to int; a value above 100 would pass unchanged.
    emit signal_DownloadPro(ClampToInt(uPercent));
}

void CDownloadClass::CallBack_DownloadStop()
{
    emit signal_DownloadStop();
}

void CDownloadClass::CallBack_ErrorLog(QString strText)
{
    Trace("CDownloadClass::CallBack_ErrorLog", QStringLiteral("CallBack_ErrorLog...  :") + strText);
}

void CCallbackDownProcess::ErrorLog(QString strText)
{
    // A plain pointer without ownership. The adapters the coordinator makes are its own members,
    // so they do not outlive it.
    if (m_pOwner)
        m_pOwner->CallBack_ErrorLog(strText);
}

void CCallbackDownProcess::DownloadFileResult(bool bResult)
{
    if (m_pOwner)
        m_pOwner->CallBack_DownloadFileResult(bResult);
}

void CCallbackDownProcess::ThreadCurSize(qulonglong ullBytes)
{
    // The count stays 64 bits wide up to the coordinator, which narrows it only for the signal.
    if (m_pOwner)
        m_pOwner->CallBack_ThreadCurSize(ullBytes);
}

void CCallbackDownProcess::ThreadTotalSize(qulonglong ullBytes)
{
    if (m_pOwner)
        m_pOwner->CallBack_ThreadTotalSize(ullBytes);
}

void CCallbackDownProcess::ThreadProgress(unsigned uPercent)
{
    if (m_pOwner)
        m_pOwner->CallBack_ThreadProgress(uPercent);
}

void CCallbackDownProcess::DownloadStop()
{
    if (m_pOwner)
        m_pOwner->CallBack_DownloadStop();
}

void CCallbackDownUrlSize::ErrorLog(QString strText)
{
    // Both adapters send their errors to the same operation, so the log line does not tell which
    // of them reported.
    if (m_pOwner)
        m_pOwner->CallBack_ErrorLog(strText);
}

void CCallbackDownUrlSize::DownloadSize(qulonglong ullBytes)
{
    if (m_pOwner)
        m_pOwner->CallBack_DownloadSize(ullBytes);
}
