/*
 * Prepares a per-user temporary folder, copies program files, runs the uninstaller, removes the
 * folder again and checks whether host names resolve. The folder steps share one root:
 * EnsurePrivateTempRoot makes or checks it, MakeUninstallTempFolder builds below it, and
 * WriteCleanupBatch checks it once more before removing anything. Copying creates one folder level
 * at a time, so the parent of the target must exist first. RunInnoUninstaller goes through
 * StartProcess, which blocks its caller up to a limit. The network check waits in a local event
 * loop, with a limit of its own.
 */
#include "ProcessSteps.h"
#include "ConfigMgr.h"
#include "PurgewellControl.h"
#include "RvSystem.h"
#include "config/AppConfig.h"
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <memory>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kDefaultWaitLimitMs = 30 * 60 * 1000;
// Bounds the recursion: the top folder is depth 0 and depth 16 is still copied, while a folder
// below that makes the whole copy fail.
constexpr int kMaxCopyDepth = 16;
std::atomic<int> g_waitLimitMs {kDefaultWaitLimitMs};
constexpr int kDefaultLookupLimitMs = 3000;
constexpr int kLookupTries = 2;
std::atomic<int> g_lookupLimitMs {kDefaultLookupLimitMs};

// lstat does not follow links, so a link to a folder fails the S_ISDIR test. The mask 077 covers
// all rights of group and others: mode 0700 leaves 0 and passes, 0755 leaves 055 and is refused.
bool isPrivateFolder(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// Merges into a target that already exists and leaves symbolic links out. The first failure ends
// the copy, and what was copied until then stays in place.
bool copyFolderAt(const QString &from, const QString &to, int depth)
{
    if (depth > kMaxCopyDepth)
        return false;
    QDir target(to);
    if (!target.exists() && !QDir().mkdir(to))
        return false;
    const QFileInfoList entries = QDir(from).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString dest = to + "/" + entry.fileName();
        if (entry.isDir()) {
            if (!copyFolderAt(entry.filePath(), dest, depth + 1))
                return false;
        } else {
            // QFile::copy does not overwrite, so an older file has to go first.
            QFile::remove(dest);
            if (!QFile::copy(entry.filePath(), dest))
                return false;
        }
    }
    return true;
}
}

// The user id in the name gives each user a root of their own in a temporary folder they may
// share.
QString UninstallTempRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation)
        + QStringLiteral("/_uninstall_temp_00-") + QString::number(::getuid());
}

QString UninstallTempFolder()
{
    return UninstallTempRoot() + "/" + CConfigMgr::GetInstance()->GetAppName();
}

bool EnsurePrivateTempRoot()
{
    const QString root = UninstallTempRoot();
    const QByteArray rootPath = QFile::encodeName(root);
    // An existing entry is no error at this point, since a former run may have left the root
    // behind; the check below decides whether it can be used.
    if (::mkdir(rootPath.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // Someone else's folder, a link or one open to others: not a place to run a copy from.
    if (!isPrivateFolder(root)) {
        qDebug() << "Purgewell: temporary folder refused" << root;
        return false;
    }
    return true;
}

bool MakeUninstallTempFolder(const QString &folder)
{
    const QString root = UninstallTempRoot();
    if (!EnsurePrivateTempRoot())
        return false;
    // The slash matters: without it a sibling folder whose name merely begins like the root's
    // would match. The root itself does not match either.
    if (!QFileInfo(folder).absoluteFilePath().startsWith(root + "/"))
        return false;
    return QDir().mkpath(folder);
}

// False also stands for a process list that could not be read, so it does not prove that nothing
// is running.
bool IsProcessRunning(const QString &exeName)
{
    QList<qint64> found;
    if (!RvSystem::FindProcesses(exeName, &found)) {
        qDebug() << "Purgewell: the process list cannot be read";
        return false;
    }
    return !found.isEmpty();
}

void SetProcessWaitLimitMs(int ms)
{
    // Zero or less brings back the default of 30 * 60 * 1000 = 1,800,000 ms. A negative limit
    // would make waitForFinished wait without end.
    g_waitLimitMs = ms > 0 ? ms : kDefaultWaitLimitMs;
}

// True means the process started, not that it succeeded. exitStatus stays -1 when the start fails,
// when nothing is waited for, after a crash and after a stop at the wait limit, so callers that
// need success must check for 0.
bool StartProcess(const QString &exe, const QStringList &args, bool show, bool wait,
                  int *exitStatus)
{
    Q_UNUSED(show) // a Linux process has no window state to hand over
    if (exitStatus)
        *exitStatus = -1;
    if (!wait)
        return QProcess::startDetached(exe, args);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(exe, args);
    if (!process.waitForStarted()) {
        qDebug() << "Purgewell: cannot start" << exe << process.errorString();
        return false;
    }
    if (!process.waitForFinished(g_waitLimitMs)) {
        qDebug() << "Purgewell: no end after the wait limit, stopping" << exe;
        process.kill();
        // kill only sends the signal; this gives the process up to five seconds to be gone before
        // the QProcess is destroyed.
        process.waitForFinished(5000);
        return true;
    }
    if (exitStatus && process.exitStatus() == QProcess::NormalExit)
        *exitStatus = process.exitCode();
    return true;
}

bool CopyFolder(const QString &from, const QString &to)
{
    return copyFolderAt(from, to, 0);
}

// Results of the copies are dropped, so a missing folder or file does not stop the others. The
// folder `to` must already exist.
void CopyRunTime(const QString &from, const QString &to)
{
    // The Qt plug-in folders only exist where the program ships its own Qt.
    static const char *const folders[] = {"bearer", "iconengines", "imageformats", "platforms",
                                          "Uninstaller"};
    static const char *const files[] = {"RestovaneConfig.ini", "requestHeader.ini"};
    for (const char *name : folders) {
        if (QFileInfo(from + "/" + name).isDir())
            CopyFolder(from + "/" + name, to + "/" + name);
    }
    for (const char *name : files) {
        QFile::remove(to + "/" + name);
        QFile::copy(from + "/" + name, to + "/" + name);
    }
}

QString InnoUninstallerPath()
{
    const QString installDir = CConfigMgr::GetInstance()->GetInstallDir();
    // With no install folder known, the uninstaller is looked for in the temporary folder, under
    // the same "Uninstaller" name that CopyRunTime copies.
    const QString base = installDir.isEmpty() ? UninstallTempFolder() : installDir;
    return base + QStringLiteral("/Uninstaller/unins000.exe");
}

bool RunInnoUninstaller(bool saveUserData)
{
    QStringList args {"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART"};
    if (saveUserData)
        args << "/SaveUserData";
    int status = -1;
    if (!StartProcess(InnoUninstallerPath(), args, false, true, &status))
        return false;
    // Since StartProcess returns true even after stopping the process at the limit, the -1 it
    // leaves here is what turns that case, and a crash, into a failure.
    if (status != 0) {
        qDebug() << "Purgewell: the uninstaller failed with status" << status;
        return false;
    }
    return true;
}

// Writes no batch file: it hands the folder to RvSystem::RemoveTree and returns that result.
bool WriteCleanupBatch(const QString &programFolder, const QString &tempFolder)
{
    const QString root = UninstallTempRoot();
    // Cleaned before the prefix test, so that ".." parts count: the root followed by "/a/../../b"
    // becomes a path beside the root and is refused.
    const QString target = QDir::cleanPath(QFileInfo(tempFolder).absoluteFilePath());
    if (!isPrivateFolder(root) || !target.startsWith(root + "/")
        || QFileInfo(target).isSymLink()) {
        qDebug() << "Purgewell: clean-up refused for" << tempFolder;
        return false;
    }
    // No folder about to go may stay our current folder.
    QDir::setCurrent(QFileInfo(QFileInfo(programFolder).absoluteFilePath()).absolutePath());
    return RvSystem::RemoveTree(target);
}

QString GetFileVersion(const QString &path)
{
    return RvSystem::FileVersionString(path);
}

namespace {
// Empty until SetHostLookup stores a function; while empty, IsHostResolvable asks QHostInfo.
PurgewellControl::HostLookup &hostLookup()
{
    static PurgewellControl::HostLookup lookup;
    return lookup;
}
}

void PurgewellControl::SetHostLookup(const HostLookup &lookup)
{
    hostLookup() = lookup;
}

void SetHostLookupLimitMs(int ms)
{
    g_lookupLimitMs = ms > 0 ? ms : kDefaultLookupLimitMs;
}

// Starts a lookup and waits in a local event loop until the answer or the limit comes, whichever
// is first. Blank names give false without a lookup.
bool IsHostResolvable(const QString &host)
{
    const QString name = host.trimmed();
    if (name.isEmpty())
        return false;
    // Shared with the answer: a resolver may still answer after this call has given up.
    struct Lookup
    {
        bool answered = false;
        bool resolved = false;
        QPointer<QEventLoop> loop;
    };
    const auto lookup = std::make_shared<Lookup>();
    QEventLoop loop;
    lookup->loop = &loop;
    const auto answer = [lookup](bool resolved) {
        // The first answer counts; a repeated one, or one that comes after the wait is over,
        // changes nothing.
        if (lookup->answered || !lookup->loop)
            return;
        lookup->answered = true;
        lookup->resolved = resolved;
        lookup->loop->quit();
    };
    QObject context;
    int id = -1;
    if (hostLookup()) {
        hostLookup()(name, answer);
    } else {
        id = QHostInfo::lookupHost(name, &context, [answer](const QHostInfo &info) {
            answer(info.error() == QHostInfo::NoError && !info.addresses().isEmpty());
        });
    }
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(g_lookupLimitMs.load());
    // A lookup may answer before it returns. Its quit would then come before exec and have no
    // effect, and the loop would run until the limit. User input is held back while waiting, but
    // other events are still handled.
    if (!lookup->answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    lookup->loop = nullptr;
    if (!lookup->answered) {
        // A resolver that does not answer must not hold the caller: its late answer is dropped.
        if (id >= 0)
            QHostInfo::abortHostLookup(id);
        qDebug() << "Purgewell: lookup of" << host << "timed out";
    }
    return lookup->resolved;
}

// One name that resolves is enough; no connection is tried. If nothing answers, two hosts with two
// tries of 3000 ms each hold the caller for about 12 seconds at the default limit. With both hosts
// blank the result is false at once.
bool IsNetworkAvailable()
{
    for (const char *key : {PurgewellKey::NetworkCheckHost1, PurgewellKey::NetworkCheckHost2}) {
        const QString host = CAppConfig::Value(QString::fromLatin1(key));
        if (host.trimmed().isEmpty())
            continue;
        for (int attempt = 0; attempt < kLookupTries; ++attempt) {
            if (IsHostResolvable(host))
                return true;
        }
    }
    return false;
}
