/*
 * Wraps one CHarpwell object for the process: it opens that object's views, passes on its close
 * and restart signals and remembers its version-check result. An Apple-service result from
 * CMobileEventMgr starts a timer, and when it fires the module either closes its dialog or
 * switches to the failed state. The show methods and the timer first check that the parent window
 * still exists.
 */
#include "HarpwellMgr.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "controls/ULDialogHost.h"
#include "harpwell/Harpwell.h"
#include <QAtomicInt>
#include <QDialog>
#include <QAtomicPointer>
#include <QMutex>
#include <QTimer>

namespace {
QAtomicPointer<CHarpwellMgr> g_instance;
QAtomicInt g_answerDelayMs(CHarpwellMgr::kAppleServiceAnswerDelayMs);
}

CHarpwellMgr *CHarpwellMgr::GetInstance(QWidget *parent)
{
    if (CHarpwellMgr *instance = g_instance.loadAcquire())
        return instance;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    // Tested again under the lock, since another thread may have made the object while this one
    // waited. The release store pairs with the acquire load above, so a pointer read without the
    // lock refers to a finished object.
    if (!g_instance.loadRelaxed())
        g_instance.storeRelease(new CHarpwellMgr(parent));
    return g_instance.loadRelaxed();
}

CHarpwellMgr::CHarpwellMgr(QWidget *parent)
    : QObject(nullptr), m_bCheckVersionOK(false), m_bHasParent(parent != nullptr), m_pParentWidget(parent), m_pHarpwell(nullptr)
{
    // An empty language: the module speaks English.
    m_pHarpwell = new CHarpwell(QString(), m_pParentWidget);
    // The main window dims behind the module's dialogs as behind its own.
    if (ULDialogHost *host = ULDialogHost::Current()) {
        for (QDialog *dialog : m_pHarpwell->Dialogs())
            host->RegisterDialog(dialog);
    }

    connect(m_pHarpwell, SIGNAL(SignalCloseMainView()), this, SIGNAL(signalExitProgress()));
    connect(m_pHarpwell, SIGNAL(SignalRestartApp()), this, SIGNAL(signalRestartProgress()));
    connect(m_pHarpwell, &CHarpwell::SignalCheckVersionFinish, this,
            [this](bool bOK) { m_bCheckVersionOK = bOK; }, Qt::DirectConnection);

    CHarpwell *harpwell = m_pHarpwell;
    connect(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalAppleServiceListern, this,
            [this, harpwell](bool ok) {
                // Every result gets its own answer; none cancels an earlier one.
                QTimer::singleShot(GetAppleServiceAnswerDelay(), this, [this, harpwell, ok] {
                    // Tested when the timer fires, as the window may have gone during the delay.
                    if (!DialogsAlive())
                        return;
                    if (ok)
                        harpwell->SlotCloseDialog();
                    else
                        harpwell->SlotSwitchToFailed();
                });
            },
            Qt::DirectConnection);
}

CHarpwellMgr::~CHarpwellMgr() = default;

bool CHarpwellMgr::DialogsAlive() const
{
    // The QPointer is null both when no parent was given and when the parent has been destroyed;
    // m_bHasParent tells the two apart.
    return !m_bHasParent || m_pParentWidget;
}

void CHarpwellMgr::ShowDetectingiTunesView()
{
    if (!DialogsAlive())
        return;
    m_pHarpwell->SetCurrentFucType(0);
    m_pHarpwell->SlotShowDetectingiTunesView();
}

void CHarpwellMgr::ShowHarpwellProgressView()
{
    if (!DialogsAlive())
        return;
    m_pHarpwell->SetCurrentFucType(1);
    m_pHarpwell->SlotShowHarpwellProgressView();
}

void CHarpwellMgr::ShowFixAppleServiceView()
{
    if (!DialogsAlive())
        return;
    m_pHarpwell->SlotShowFixAppleServiceView();
}

bool CHarpwellMgr::IsCheckVersionOK()
{
    return m_bCheckVersionOK;
}

void CHarpwellMgr::SetAppleServiceAnswerDelay(int ms)
{
    // Zero is accepted, while a negative value such as -1 restores the default of 2000. Timers
    // already started keep their delay.
    g_answerDelayMs.storeRelaxed(ms >= 0 ? ms : kAppleServiceAnswerDelayMs);
}

int CHarpwellMgr::GetAppleServiceAnswerDelay()
{
    return g_answerDelayMs.loadRelaxed();
}
