/*
 * Runs the uninstaller in two stages. The installed program copies itself to the private temporary
 * folder, starts that copy and ends; the copy then asks the user, through the questionnaire window
 * or a plain message box, and cleans up after a finished uninstall. RunPurgewell tells the stages
 * apart by the /StartupCopy switch and by its own folder. Both stages share one single-instance
 * key, which passes from the first process to the copy.
 */
#include "StartUp.h"
#include "ConfigMgr.h"
#include "HttpRequestMgr.h"
#include "LanguageManager.h"
#include "MessageBox.h"
#include "ProcessMutexGuard.h"
#include "ProcessSteps.h"
#include "ResourceDirs.h"
#include "RvSystem.h"
#include "UnstallDlg.h"
#include "controls/ULFontFallback.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QThread>
#include <QUrl>

namespace {
const char *const kInstanceGuid = "{3B8E5D21-7C4A-4F0E-9A6D-52E1C7B49F03}";
constexpr int kDefaultHandOverMs = 10000;
int g_handOverLimitMs = kDefaultHandOverMs;
// Set for the rest of the process, so RelaunchFromTemp makes at most two attempts in all.
bool g_relaunchRetried = false;

QString translate(const char *key)
{
    return CLanguageManager::GetInstance()->Translate(QString::fromUtf8(key));
}

// The first instance keeps the key until the copy has been started, so the copy waits a
// little for it instead of giving up at once.
bool takeKeyWithHandOver(ProcessMutexGuard &guard, bool mayWait)
{
    if (guard.Lock(SingleInstanceKey()))
        return true;
    if (!mayWait)
        return false;
    // Tries again every 50 ms, so the default limit of 10000 ms allows roughly 200 more attempts.
    QDeadlineTimer deadline(g_handOverLimitMs);
    while (!deadline.hasExpired()) {
        QThread::msleep(50);
        if (guard.Lock(SingleInstanceKey()))
            return true;
    }
    return false;
}

void loadStyleSheet(QApplication &app)
{
    QFile file(GetResQssDir() + QStringLiteral("/Purgewell.qss"));
    // When the resource cannot be opened, the application's style sheet is cleared.
    app.setStyleSheet(file.open(QIODevice::ReadOnly | QIODevice::Text)
                          ? QString::fromUtf8(file.readAll()) : QString());
}

void openFarewellPage()
{
    const QString url = CConfigMgr::GetInstance()->GetFarewellUrl();
    if (!url.isEmpty())
        QDesktopServices::openUrl(QUrl(url));
}

// The road without the questionnaire window.
int runPlainConfirmation(const QString &installDir, const QString &programFolder,
                         const QString &tempFolder, bool isCopy)
{
    const QString appName = CConfigMgr::GetInstance()->GetAppName();
    const int answer = CMessageBox::Question(nullptr, translate("Uninstall"),
        TranslateWith("Are you sure to completely remove X and all its components?", appName),
        CMessageBox::Yes | CMessageBox::Cancel);
    if (!CMessageBox::IsConfirmed(answer))
        return 0;
    int status = -1;
    // The user has confirmed above, so /SILENT skips the uninstaller's own question; /NORESTART
    // keeps it from restarting the computer.
    const bool started = StartProcess(installDir + "/Uninstaller/unins000.exe",
                                      {"/SILENT", "/NORESTART"}, true, true, &status);
    if (!started || status != 0) {
        qDebug() << "Purgewell: the uninstaller did not succeed";
        CMessageBox::Information(nullptr, translate("Uninstall"),
                                 translate("The uninstall could not be completed."), CMessageBox::Ok);
        return 0;
    }
    // Reached only after exit status 0. The folder this copy runs from goes last, after the page
    // and the report.
    openFarewellPage();
    CHttpRequestMgr::SendUninstallReportAndWait(CConfigMgr::GetInstance()->GetUninstallData());
    if (isCopy)
        WriteCleanupBatch(programFolder, tempFolder);
    return 0;
}
}

QString PurgewellVersion()
{
    return QStringLiteral(PURGEWELL_VERSION);
}

QString PurgewellDescription()
{
    return QStringLiteral(PURGEWELL_DESCRIPTION);
}

void ApplyPurgewellVersion()
{
    QCoreApplication::setApplicationVersion(PurgewellVersion());
}

// Works on the raw arguments, so it needs no application object. Index 0, the program's own name,
// is skipped.
bool HasVersionSwitch(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--version") == 0)
            return true;
    return false;
}

// Call ApplyPurgewellVersion first; this reads the version back from the application object.
QString VersionLine()
{
    // The copy runs as "unins000.exe": the program's own name, not the file's.
    return QStringLiteral("Purgewell %1 (%2)\n").arg(QCoreApplication::applicationVersion(),
                                                      PurgewellDescription());
}

bool HasStartupCopySwitch(const QStringList &args)
{
    return args.contains(QStringLiteral("/StartupCopy"));
}

// "/DelDir=C:/App" gives "C:/App". The last matching argument wins, and without one the result is
// empty.
QString GetDelDirArgument(const QStringList &args)
{
    QString result;
    for (const QString &arg : args) {
        if (arg.contains(QStringLiteral("/DelDir"))) {
            result = arg;
            result.remove(QStringLiteral("/DelDir="));
        }
    }
    return result;
}

ProcessMutexGuard &SingleInstanceHandle()
{
    static ProcessMutexGuard handle;
    return handle;
}

// The application id is part of the key, so installations with different ids do not block each
// other.
QString SingleInstanceKey()
{
    return CConfigMgr::GetInstance()->GetAppId() + "_" + QString::fromLatin1(kInstanceGuid);
}

void SetHandOverLimitMs(int ms)
{
    // Zero or a negative value puts the default back.
    g_handOverLimitMs = ms > 0 ? ms : kDefaultHandOverMs;
}

bool RelaunchFromTemp()
{
    const QString temp = UninstallTempFolder();
    const QString programFolder = RvSystem::ProgramFolder();
    const QString copy = temp + "/unins000.exe";
    bool started = false;
    if (MakeUninstallTempFolder(temp)) {
        // QFile::copy does not overwrite, so a copy left from an earlier run would make it fail.
        QFile::remove(copy);
        if (QFile::copy(RvSystem::ProgramFilePath(), copy)) {
            CopyRunTime(programFolder, temp);
            // The copy runs from another folder and learns the installation's place only from
            // /DelDir. It is not waited for, because it needs the key this process still holds.
            started = StartProcess(copy, {"/StartupCopy", "/DelDir=" + programFolder}, true, false);
        }
    }
    if (!started && !g_relaunchRetried) {
        g_relaunchRetried = true;
        return RelaunchFromTemp();
    }
    return started;
}

int RunPurgewell(QApplication &app, const QStringList &args)
{
    CConfigMgr *config = CConfigMgr::GetInstance();
    const QString tempFolder = UninstallTempFolder();
    const QString programFolder = RvSystem::ProgramFolder();
    const bool isCopy = HasStartupCopySwitch(args);
    loadStyleSheet(app);

    const QString installDir = isCopy ? GetDelDirArgument(args) : programFolder;
    CLanguageManager *lang = CLanguageManager::GetInstance();
    // The language must be loaded before the fonts and links below ask for it.
    lang->LoadLanguage(installDir);
    ULSubstituteWindowsFonts(lang->GetLanguage());
    const QString channel = ReadChannelMarker(installDir);
    CDesktopServices *links = CDesktopServices::GetInstance();
    links->SetChannel(channel);
    links->SetLanguage(lang->GetLanguage());
    links->Register();
    config->SetInstallDir(installDir);
    config->SetChannel(channel);
    config->LoadUninstallData();

    if (IsProcessRunning(config->GetExeName())) {
        CMessageBox::Information(nullptr, translate("Uninstall"),
            translate("The program is running, please close the program and then uninstall it."),
            CMessageBox::Ok);
        return 0;
    }

    // Held until this function returns, that is until the process ends.
    ProcessMutexGuard &singleInstance = SingleInstanceHandle();
    // Runs on each return below, also when the key was never taken or was already released, so
    // Unlock has to accept such calls.
    struct ReleaseAtReturn {
        ~ReleaseAtReturn() { SingleInstanceHandle().Unlock(); }
    } releaseAtReturn;
    const bool inTemp = QDir::cleanPath(tempFolder) == QDir::cleanPath(programFolder);
    if (inTemp || isCopy) {
        // Only a process started with /StartupCopy waits for the key; one started by hand from the
        // temporary folder tries once.
        if (!takeKeyWithHandOver(singleInstance, isCopy))
            return 0;
        // Lock can succeed and still report a problem; the uninstall then goes on without
        // protection against a second instance.
        if (!singleInstance.Problem().isEmpty())
            qWarning("Purgewell: the single-instance lock cannot be taken (%s); running without it.",
                     qPrintable(singleInstance.Problem()));
        QDir::setCurrent(programFolder);
        if (lang->IsArabic())
            app.setLayoutDirection(Qt::RightToLeft);
        if (CHttpRequestMgr::GetInstance()->GetPopoverConfig()) {
            int result = 0;
            bool finished = false;
            {
                // The inner block destroys the dialog before the key is released and the temporary
                // folder removed, so its outcome is read inside.
                CUnstallDlg dialog;
                if (const QScreen *screen = QGuiApplication::primaryScreen())
                    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
                dialog.show();
                result = app.exec();
                finished = dialog.IsUninstallFinished();
            }
            singleInstance.Unlock();
            // A dialog closed before the uninstall finished leaves the temporary folder in place.
            if (finished)
                WriteCleanupBatch(programFolder, tempFolder);
            return result;
        }
        return runPlainConfirmation(installDir, programFolder, tempFolder, isCopy);
    }

    if (!takeKeyWithHandOver(singleInstance, false))
        return -1;
    RelaunchFromTemp();
    // Kept until the copy has been prepared, so a second first-stage process cannot replace the
    // files meanwhile.
    singleInstance.Unlock();
    return 0;
}
