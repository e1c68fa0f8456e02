/*
 * Runs the blocking reset call for one device on its own thread and holds the program's exit until
 * that call has returned. A worker enters a shared list in its constructor and leaves it in its
 * destructor; one mutex guards the list, and the static lookups walk it under that lock. Creating
 * a worker does not start it, and a finished one stays listed until it is deleted, so being in the
 * list does not mean running.
 */
#include "StartStandarResetThread.h"
#include "Common/CommonTools.h"
#include "MobileEvent/CMobileEventMgr.h"
#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

namespace {

QMutex g_workersMutex;
QList<CStartStandarResetThread *> g_workers;   // alive, in the order they were made

void WaitAtExit()
{
    CStartStandarResetThread::WaitForRunningWorkers();
}

// Hooked once per application object: at the end of its event loop and, for an application
// that never ran one, when it is destroyed.
void HookProgramExit()
{
    // The QPointer turns null when the application object is destroyed, so a later application
    // object is hooked again, even at the same address.
    static QPointer<QCoreApplication> hookedApp;
    QCoreApplication *pApp = QCoreApplication::instance();
    if (!pApp || hookedApp == pApp)
        return;
    hookedApp = pApp;
    QObject::connect(pApp, &QCoreApplication::aboutToQuit, pApp, &WaitAtExit);
    qAddPostRoutine(&WaitAtExit);
}

} // namespace

CStartStandarResetThread::CStartStandarResetThread(const QString &strDeviceUUID)
    : QThread(nullptr), m_strDeviceUUID(strDeviceUUID)
{
    // The worker object belongs to the thread that created it, so its deletion waits for that
    // thread's event loop.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    HookProgramExit();
    QMutexLocker lock(&g_workersMutex);
    g_workers.append(this);
}

CStartStandarResetThread::~CStartStandarResetThread()
{
    // The object is still whole while this waits for the lock, so a walk over the list cannot meet
    // a destroyed worker.
    QMutexLocker lock(&g_workersMutex);
    g_workers.removeOne(this);
}

void CStartStandarResetThread::run()
{
    CommonTools::PrintLogInfo(QStringLiteral("CStartStandarResetThread::run StartStandardHard"));
    CMobileEventMgr::GetInstance()->StartStandardHard(m_strDeviceUUID);
    CommonTools::PrintLogInfo(QStringLiteral("CStartStandarResetThread::run StartStandardHard returned"));
}

CStartStandarResetThread *CStartStandarResetThread::FindRunning(const QString &strDeviceUUID)
{
    QMutexLocker lock(&g_workersMutex);
    for (CStartStandarResetThread *pWorker : qAsConst(g_workers)) {
        // A worker not yet started, or finished and waiting for its deletion, is passed over.
        if (pWorker->m_strDeviceUUID == strDeviceUUID && pWorker->isRunning())
            return pWorker;
    }
    return nullptr;
}

int CStartStandarResetThread::RunningCount()
{
    QMutexLocker lock(&g_workersMutex);
    int nRunning = 0;
    for (CStartStandarResetThread *pWorker : qAsConst(g_workers)) {
        if (pWorker->isRunning())
            ++nRunning;
    }
    return nRunning;
}

int CStartStandarResetThread::WorkerCount()
{
    QMutexLocker lock(&g_workersMutex);
    return g_workers.size();
}

void CStartStandarResetThread::WaitForRunningWorkers()
{
    if (RunningCount() == 0)
        return;
    CommonTools::PrintLogInfo(QStringLiteral("CStartStandarResetThread: waiting for the standard reset to return"));
    while (RunningCount() > 0) {
        // No user input: the windows may still be on screen while the program ends.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        // Only the search holds the lock. The wait comes after its release, in slices of 20 ms, so
        // that events keep being handled between two slices; several workers are waited out one
        // after another.
        QPointer<CStartStandarResetThread> pWorker;
        {
            QMutexLocker lock(&g_workersMutex);
            for (CStartStandarResetThread *p : qAsConst(g_workers)) {
                if (p->isRunning()) {
                    pWorker = p;
                    break;
                }
            }
        }
        if (pWorker)
            pWorker->wait(20);
    }
    CommonTools::PrintLogInfo(QStringLiteral("CStartStandarResetThread: the standard reset returned"));
}
