/*
 * Ties the repair dialogs, controller, downloader, version check and unpacker together by signals
 * and decides which dialog shows next. A check leads to a result page; a repair run then goes
 * through version check, download, unpacking, uninstall and install, each step started by the
 * report of the one before. Two pieces of state guard the chain: m_bRunActive turns false when the
 * user closes the progress dialog, and m_nRun tells the current run's unpacking from an older one.
 * Result pages open only while the detecting or progress dialog is visible, so the dialog must be
 * shown before its work starts.
 */
#include "Harpwell.h"
#include "CheckiTunesVersion.h"
#include "DetectingiTunesView.h"
#include "DownloadClass.h"
#include "FinishedDetectingView.h"
#include "FinishedView.h"
#include "FixAppleServiceView.h"
#include "FixUiConfig.h"
#include "HarpwellController.h"
#include "HarpwellProgressView.h"
#include "HarpwellTrace.h"
#include "ZipManager.h"
#include "platform/system/RvSystem.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QDir>

namespace {
// The cast is unchecked. It holds because the constructor stores a CHarpwellController in
// m_pController and nothing else assigns it.
CHarpwellController *Controller(QObject *object)
{
    return static_cast<CHarpwellController *>(object);
}
}

// The widget is not passed to QObject as parent, so destroying it does not delete this object,
// although the dialogs go with it.
CHarpwell::CHarpwell(QString language, QWidget *parent)
    : QObject(nullptr), m_pParentWidget(parent)
{
    // Before anything of the module writes a trace, so that every trace lands in this file.
    Harpwell::InitTrace();

    // The settings come before the dialogs, because title bars read their text and skin path while
    // being constructed.
    CFixUiConfig::LoadConfig(GetFixConfPath());
    CFixUiConfig::SetSkinPath(GetFixSkinPath());
    CFixUiConfig::SetLanguage(language);

    m_pDownloader = CDownloadClass::GetInstance();
    m_pController = new CHarpwellController();

    m_pFixAppleServiceView = new CFixAppleServiceView(parent);
    m_pDetectingiTunesView = new CDetectingiTunesView(parent);
    m_pFinishedDetectingView = new CFinishedDetectingView(parent);
    m_pFinishedView = new CFinishedView(parent);
    m_pHarpwellProgressView = new CHarpwellProgressView(0, parent);

    // Connected before the version check starts, so that none of its reports can be missed.
    InitConnect();

    CCheckiTunesVersion *version = CCheckiTunesVersion::GetInstance();
    version->SetLocalVersion(Controller(m_pController)->GetiTunesVersion());
    version->SetCheckMode(false);
    version->StartCheckVersion();
}

CHarpwell::~CHarpwell() = default;

void CHarpwell::InitConnect()
{
    // These connections are matched by their signature text at run time. A renamed slot or changed
    // parameter type still compiles, and connect merely prints a warning, so change both ends
    // together.
    QObject *zip = CZipManager::GetInstance();
    QObject *version = CCheckiTunesVersion::GetInstance();
    QObject *A = m_pFixAppleServiceView, *D = m_pDetectingiTunesView, *R = m_pFinishedDetectingView;
    QObject *P = m_pHarpwellProgressView, *E = m_pFinishedView, *C = m_pController, *L = m_pDownloader;

    connect(this, SIGNAL(SignalAppleServiceResult(int)), A, SLOT(SlotSwitchPage(int)));
    connect(A, SIGNAL(SignalClickFix()), this, SLOT(SlotShowDetectingiTunesView()));
    connect(A, SIGNAL(SignalCloseMainView()), this, SIGNAL(SignalCloseMainView()));
    connect(D, SIGNAL(SignalDetectingiTunesResult(bool)), this, SLOT(SlotShowFinishedDetectingView(bool)));
    connect(D, SIGNAL(SignalDetectingiTunesFinished(QList<ST_COMPONENT_INFO*>*)),
            R, SLOT(SlotUpdateGraphicView(QList<ST_COMPONENT_INFO*>*)));
    connect(R, SIGNAL(SignalClickRepair()), this, SLOT(SlotShowHarpwellProgressView()));
    // The unpacking result goes through this object's own public signals, so a host can listen to
    // the same event that moves the chain on.
    connect(this, SIGNAL(SignalExtractSuccess()), this, SLOT(SlotDoUninstall()));
    connect(this, SIGNAL(SignalExtractFail()), this, SLOT(SlotShowInstallFailView()));
    // The state number arrives as the page type of SlotShowFinishedView: 0 failure, 1 success, 2
    // nothing to repair.
    connect(this, SIGNAL(SignalUninstallMicrosoftStoreiTunesFail(int)), this, SLOT(SlotShowFinishedView(int)));
    // The dialog's close stops the download and ends the run.
    connect(P, SIGNAL(SignalStopDownload()), L, SLOT(slotDownloadDoStop()));
    connect(P, SIGNAL(SignalStopDownload()), this, SLOT(SlotCancelRun()));
    connect(P, SIGNAL(SignalInstallFail()), this, SLOT(SlotShowInstallFailView()));
    connect(P, SIGNAL(SignalUninstallSuccess()), this, SLOT(SlotDoInstall()));
    connect(P, SIGNAL(SignalInstallSuccess()), this, SLOT(SlotShowInstallSuccessView()));
    connect(C, SIGNAL(signalCheckiTunesStatus(eCheckItunesProductState,QString)),
            D, SLOT(SlotUpdateDetectingiTunes(eCheckItunesProductState,QString)));
    // The receiving slot has one overload for uninstall states and one for install states; the
    // parameter type in the text picks between them.
    connect(C, SIGNAL(signalUninstallTunesStartus(eOneKeyUninstallState)),
            P, SLOT(SlotUpdateInstallProgressView(eOneKeyUninstallState)));
    connect(C, SIGNAL(signalInstalliTunesStartus(eOneKeyInstallState)),
            P, SLOT(SlotUpdateInstallProgressView(eOneKeyInstallState)));
    // The reason is stored before the page is shown, so the page never shows an older one.
    connect(C, SIGNAL(SignalInstallFail(int)), this, SLOT(SLotChangeCurrentErro(int)));
    connect(C, SIGNAL(SignalInstallFail(int)), this, SLOT(SlotShowInstallFailView()));
    connect(L, SIGNAL(signal_DownloadSuccess(QString,QString)), this, SLOT(SlotExtract(QString,QString)));
    connect(L, SIGNAL(signal_DownloadFresh(int,QString,qlonglong,qlonglong)),
            P, SLOT(SlotDownloadFresh(int,QString,qlonglong,qlonglong)));
    // A download that starts after the user closed the dialog is stopped at its first report.
    connect(m_pDownloader, &CDownloadClass::signal_DownloadFresh, this, [this] {
        if (!m_bRunActive)
            m_pDownloader->slotDownloadDoStop();
    });
    connect(L, SIGNAL(signal_DownloadFail(int)), this, SLOT(SLotChangeCurrentErro(int)));
    connect(P, SIGNAL(Signal_RunningFail(int)), this, SLOT(SLotChangeCurrentErro(int)));
    // Through the run check: an unpacking of an earlier run must not go on into this one.
    connect(zip, SIGNAL(signalExtractSucess()), this, SLOT(SlotUnpackSucceeded()));
    connect(zip, SIGNAL(signalExtractFailed()), this, SLOT(SlotUnpackFailed()));
    connect(zip, SIGNAL(signalExtractProcess(float)), P, SLOT(SlotUpdateDownloadProgressView(float)));
    connect(version, SIGNAL(SignalCheckVersion(bool)), this, SLOT(SlotCheckVersionFinish(bool)));
    connect(version, SIGNAL(SignalUpdateUrl()), L, SLOT(InitUrl()));
    // Trying again enters through the same slot as a first repair, so it gets a new run number and
    // a reset dialog.
    connect(E, SIGNAL(SignalTryAgain()), this, SLOT(SlotShowHarpwellProgressView()));
    connect(E, SIGNAL(SignalRestartApp()), this, SIGNAL(SignalRestartApp()));
}

// Stored only; the dialogs receive it when the progress or finished page is next opened.
void CHarpwell::SetCurrentFucType(int type)
{
    m_nFucType = type;
}

QString CHarpwell::GetAppPath()
{
    return QCoreApplication::applicationDirPath();
}

QString CHarpwell::GetFixConfPath()
{
    return GetAppPath() + QStringLiteral("/HarpwellRes/conf");
}

QString CHarpwell::GetFixSkinPath()
{
    return GetAppPath() + QStringLiteral("/HarpwellRes/skin");
}

QList<QDialog *> CHarpwell::Dialogs() const
{
    return { m_pFixAppleServiceView, m_pDetectingiTunesView, m_pFinishedDetectingView, m_pFinishedView,
             m_pHarpwellProgressView };
}

void CHarpwell::ShowView(QDialog *dialog)
{
    // The others go first: a host that dims its window while one of them shows must see the
    // new one shown last.
    for (QDialog *other : Dialogs())
        if (other != dialog)
            other->hide();
    dialog->show();
    dialog->raise();
}

void CHarpwell::MoveToCenter(QWidget *dialog)
{
    if (!m_pParentWidget)
        return;
    // Centres on the parent: a parent at (100, 80) sized 1000 x 700 and a 400 x 300 dialog give
    // (400, 280). The sum is in screen coordinates only if the parent is a top-level window.
    dialog->move(m_pParentWidget->x() + (m_pParentWidget->width() - dialog->width()) / 2,
                 m_pParentWidget->y() + (m_pParentWidget->height() - dialog->height()) / 2);
}

void CHarpwell::DeleteDirectory(const QString &path)
{
    // The one safe removal: no link followed, the folder's parents stay.
    if (path.isEmpty() || !QDir(path).exists())
        return;
    RvSystem::RemoveTree(path);
}

void CHarpwell::SlotShowFixAppleServiceView()
{
    // Qt applies a changed modality only when a window is next shown, so it is set before show()
    // here and in the other slots.
    m_pFixAppleServiceView->setWindowModality(Qt::WindowModal);
    m_pFixAppleServiceView->show();
    if (QDesktopWidget *desktop = QApplication::desktop())
        m_pFixAppleServiceView->move((desktop->width() - m_pFixAppleServiceView->width()) / 2,
                                     (desktop->height() - m_pFixAppleServiceView->height()) / 2);
}

void CHarpwell::SlotSwitchToFailed()
{
    emit SignalAppleServiceResult(0);
}

void CHarpwell::SlotCloseDialog()
{
    m_pFixAppleServiceView->hide();
}

void CHarpwell::SlotShowDetectingiTunesView()
{
    m_pDetectingiTunesView->setWindowModality(Qt::WindowModal);
    m_pDetectingiTunesView->clearMapInfo();
    m_pDetectingiTunesView->SetProgress(0);
    // Shown before the check starts, because SlotShowFinishedDetectingView drops a result that
    // arrives while this dialog is hidden.
    ShowView(m_pDetectingiTunesView);
    MoveToCenter(m_pDetectingiTunesView);
    Controller(m_pController)->StartCheckiTUnes();
    HARPWELL_TRACE("ShowDetectingiTunesView excute end");
}

void CHarpwell::SlotShowFinishedDetectingView(bool result)
{
    if (!m_pDetectingiTunesView->isVisible())
        return;
    m_pDetectingiTunesView->SetProgress(0);
    const bool store = Controller(m_pController)->IsStoreiTunesInstalled();
    // The store flag and the result together choose the page. No store install and a good result
    // means nothing to repair; store with a good result is a conflict, store with a bad one is not
    // official, and neither is damaged. The detecting dialog is still visible here, which
    // SlotShowFinishedView requires.
    if (!store && result) {
        SlotShowFinishedView(2);
        return;
    }
    if (store && result)
        m_pFinishedDetectingView->ShowConflictView();
    else if (store)
        m_pFinishedDetectingView->ShowNotOfficialView();
    else
        m_pFinishedDetectingView->ShowDamagedView();
    m_pFinishedDetectingView->setWindowModality(Qt::WindowModal);
    ShowView(m_pFinishedDetectingView);
    MoveToCenter(m_pFinishedDetectingView);
}

void CHarpwell::SlotShowInstallFailView()
{
    SlotShowFinishedView(0);
}

void CHarpwell::SlotShowInstallSuccessView()
{
    SlotShowFinishedView(1);
}

void CHarpwell::SlotShowFinishedView(int type)
{
    // Drops late reports and also repeated ones, since ShowView hides both dialogs. For example,
    // SignalInstallFail(0) reaches SLotChangeCurrentErro first, which opens the failure page; the
    // second slot on that signal then finds both dialogs hidden and returns here.
    if (!m_pDetectingiTunesView->isVisible() && !m_pHarpwellProgressView->isVisible())
        return;
    m_pFinishedView->SetCurrentFucType(m_nFucType);
    if (type == 2)
        m_pFinishedView->ShowNoRepairView();
    else if (type == 0)
        m_pFinishedView->ShowFailView(m_nCurrentErro);
    else if (type == 1)
        m_pFinishedView->ShowSuccessView();
    m_pFinishedView->setWindowModality(Qt::WindowModal);
    ShowView(m_pFinishedView);
    MoveToCenter(m_pFinishedView);
}

void CHarpwell::SlotShowHarpwellProgressView()
{
    // Each run starts with the unknown reason and may be cancelled until unpacking begins.
    m_nCurrentErro = 3;
    m_bRunActive = true;
    // A new run: what an earlier one (or the quiet check at start-up) still has under way is
    // stopped, and its reports no longer count.
    ++m_nRun;
    m_pDownloader->EndRun();
    // The run number has already moved on, so if Abort leads to a failure report, even during the
    // call, UnpackEnded sees an older run and does not open the failure page for the new one.
    if (m_nUnpackRun)
        CZipManager::GetInstance()->Abort();
    m_pHarpwellProgressView->SetCurrentFucType(m_nFucType);
    m_pHarpwellProgressView->ResetView();
    m_pHarpwellProgressView->setWindowModality(Qt::WindowModal);
    ShowView(m_pHarpwellProgressView);
    MoveToCenter(m_pHarpwellProgressView);
    // Started last, with the progress dialog already visible, so that a failure reported at once
    // can still open its page.
    CCheckiTunesVersion *version = CCheckiTunesVersion::GetInstance();
    version->SetCheckMode(true);
    version->StartCheckVersion();
}

void CHarpwell::SlotCancelRun()
{
    HARPWELL_TRACE("run cancelled");
    // The run number stays the same, so an unpacking already under way still counts as current.
    // Its success signal is sent, but SlotDoUninstall then stops at the run check.
    m_bRunActive = false;
}

bool CHarpwell::IsRunActive() const
{
    return m_bRunActive;
}

void CHarpwell::SlotExtract(QString strin, QString strout)
{
    HARPWELL_TRACE("Extract...");
    if (!IsRunActive()) {
        // The user closed the progress dialog: nothing is unpacked, removed or installed.
        HARPWELL_TRACE("run cancelled, installer %s left alone", strin.toUtf8().constData());
        return;
    }
    if (m_nUnpackRun) {
        // An earlier run's unpacking still writes into the unpack folder; it was asked to stop.
        HARPWELL_TRACE("an earlier unpacking is still under way; this one waits");
        // One waiting place is enough: a later run overwrites it, and UnpackEnded starts the
        // stored package only if its run is still the current one.
        m_nWaitingUnpackRun = m_nRun;
        m_strWaitingPackage = strin;
        m_strWaitingFolder = strout;
        return;
    }
    m_strPackagePath = strin;
    // No separator is added: "C:/tmp/" gives "C:/tmp/UnZipDir", while "C:/tmp" gives
    // "C:/tmpUnZipDir" beside it. The caller's path must end in a slash to get a subfolder.
    m_strout = strout + QStringLiteral("UnZipDir");
    HARPWELL_TRACE("strpath...  :%s", m_strPackagePath.toUtf8().constData());
    HARPWELL_TRACE("m_strout...  :%s", m_strout.toUtf8().constData());
    // The folder is emptied by removing and recreating it, so files of an earlier package cannot
    // mix with this one.
    if (QDir(m_strout).exists()) {
        HARPWELL_TRACE("Dir exits");
        DeleteDirectory(m_strout);
    } else {
        HARPWELL_TRACE("Dir do not exits");
    }
    QDir().mkpath(m_strout);
    m_pHarpwellProgressView->HideCloseBtn();
    HARPWELL_TRACE("hide btn(Extract)");
    // Set before unpacking, because the success report leads on to uninstall and install without
    // returning here.
    Controller(m_pController)->SetInstallPath(m_strout);
    HARPWELL_TRACE("set install filepath(Extract)");
    SlotDoExtractWork();
}

void CHarpwell::SlotDoExtractWork()
{
    HARPWELL_TRACE("DoExtractWork(Extract)");
    // Marked before the call, since the end may be reported while Extract is still running. Set
    // afterwards, the mark would stay behind with nothing under way, and later packages would be
    // made to wait. The returned flag is only traced; the outcome comes through the unpacker's
    // signals.
    m_nUnpackRun = m_nRun;
    const int flag = CZipManager::GetInstance()->Extract(m_strPackagePath, m_strout, QString());
    HARPWELL_TRACE("do work finished(Extract)");
    HARPWELL_TRACE("Extract return flag :%d", flag);
}

void CHarpwell::SlotUnpackSucceeded()
{
    UnpackEnded(true);
}

void CHarpwell::SlotUnpackFailed()
{
    UnpackEnded(false);
}

void CHarpwell::UnpackEnded(bool bOK)
{
    // Worked out before the mark is cleared. The test against 0 rejects a report that arrives with
    // no unpacking noted, which would otherwise match m_nRun before the first run, when both are
    // 0.
    const bool current = m_nUnpackRun != 0 && m_nUnpackRun == m_nRun;
    // Cleared before anything is emitted or restarted, because SlotExtract takes a nonzero mark to
    // mean the folder is in use.
    m_nUnpackRun = 0;
    if (current) {
        if (bOK)
            emit SignalExtractSuccess();
        else
            emit SignalExtractFail();
        return;
    }
    HARPWELL_TRACE("an earlier run's unpacking ended; its result is dropped");
    const quint64 waiting = m_nWaitingUnpackRun;
    m_nWaitingUnpackRun = 0;
    // If run 1 was unpacking while run 2 waited, m_nRun is 2 and run 2 starts now. If run 3 has
    // begun since, 2 no longer matches, and run 3 unpacks when its own download succeeds.
    // SlotExtract checks again that the run was not cancelled.
    if (waiting && waiting == m_nRun)
        SlotExtract(m_strWaitingPackage, m_strWaitingFolder);
}

void CHarpwell::SlotDoUninstall()
{
    HARPWELL_TRACE("DoUninstall...");
    // Checked again here and before the install, since the user may have closed the dialog since
    // the previous step began.
    if (!IsRunActive())
        return;
    Controller(m_pController)->StartUnInstall();
}

void CHarpwell::SlotDoInstall()
{
    HARPWELL_TRACE("DoInstall...");
    if (!IsRunActive())
        return;
    Controller(m_pController)->StartInstall();
}

void CHarpwell::SlotCheckVersionFinish(bool result)
{
    // Passed on for the check at start-up as well as for the one in each repair run.
    emit SignalCheckVersionFinish(result);
}

// Codes 0 and 1 open the failure page at once. Any other code is just kept as the reason for a
// failure page opened later in the run; the next run puts it back to 3.
void CHarpwell::SLotChangeCurrentErro(int erro)
{
    m_nCurrentErro = erro;
    if (erro == 0 || erro == 1)
        SlotShowFinishedView(0);
}
