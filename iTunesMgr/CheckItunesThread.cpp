#include "CheckItunesThread.h"

#include "RvSystem.h"

#include <QMutexLocker>

#include <cstdio>

namespace {
const char kiTunesExeName[] = "iTunes.exe";
}

CheckItunesThread::CheckItunesThread(QObject *parent)
    : QThread(parent), m_processName(QString::fromLatin1(kiTunesExeName))
{
}

CheckItunesThread::~CheckItunesThread()
{
    StopCheck(true);
}

void CheckItunesThread::run()
{
    while (m_bRun) {
        if (!m_bNotified && m_bSuppressNotice) {
            m_bSuppressNotice = false;
            m_bNotified = true;
        }
        {
            // A stop request wakes the pause early; the flag is read under the same lock so
            // a wake between the test and the wait is not lost.
            QMutexLocker lock(&m_waitMutex);
            if (!m_bRun)
                break;
            m_wake.wait(&m_waitMutex, ulong(qMax(0, m_nIntervalMs.load())));
        }
        if (!m_bRun)
            break;
        KillRunningiTunes();
    }
}

void CheckItunesThread::KillRunningiTunes()
{
    // Every 500 ms for the program's whole life: only the name test runs on each process.
    QList<qint64> found;
    if (!RvSystem::FindProcesses(m_processName, &found)) {
        // Nothing is known this pass: say so and look again in the next one.
        std::fputs("CreateToolhelp32Snapshot failed!\n", stdout);
        std::fflush(stdout);
        return;
    }
    if (found.isEmpty())
        return;
    // One per pass; the next one goes in the next pass.
    TerminateProcessById(quint32(found.first()));
    if (!m_bNotified) {
        m_bNotified = true;
        emit checkedItunesIsRunning();
    }
}

void CheckItunesThread::TerminateProcessById(quint32 pid)
{
    RvSystem::TerminateProcess(qint64(pid));
}

void CheckItunesThread::StopCheck(bool stop)
{
    {
        QMutexLocker lock(&m_waitMutex);
        m_bRun = !stop;
        m_wake.wakeAll();
    }
    // Cooperative: the loop sees the flag at once and the pass under way finishes normally.
    if (stop && QThread::currentThread() != this)
        wait();
}

void CheckItunesThread::SuppressRunningNotice(bool suppress)
{
    m_bSuppressNotice = suppress;
}
