/*
 * Passes queued texts one at a time through a small shared memory segment to a reader that
 * attaches with the same key. AppendMessage fills the queue and run empties it, making a new
 * segment for each text and pausing after it. StopAndWait sets a lasting flag that cuts pauses
 * short, so a stopped object can't be started again to any effect, and texts still queued are not
 * written.
 */
#include "Common/GASupportThread.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include <cstring>

namespace {
// Guards every thread's queue, as one lock beside the class.
QMutex g_queueMutex;

constexpr int kSegmentSize = 100;
QAtomicInt g_pauseAfterWriteMs(500);
QAtomicInt g_idlePauseMs(1000);
}

CGASupportThread::CGASupportThread(QObject *parent)
    : QThread(parent)
    , m_sharedMemory(QStringLiteral("y564"))
    , m_bStop(false)
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this]() {
            // Stop and wait before anyone may delete the thread object.
            StopAndWait();
            QMetaObject::invokeMethod(this, "finished", Qt::QueuedConnection);
        });
    }
}

CGASupportThread::~CGASupportThread()
{
    // A QThread must not be destroyed while it runs, and run uses this object's members.
    StopAndWait();
}

void CGASupportThread::SetPauses(int afterWriteMs, int idleMs)
{
    g_pauseAfterWriteMs.storeRelaxed(afterWriteMs);
    g_idlePauseMs.storeRelaxed(idleMs);
}

int CGASupportThread::PauseAfterWriteMs() { return g_pauseAfterWriteMs.loadRelaxed(); }
int CGASupportThread::IdlePauseMs() { return g_idlePauseMs.loadRelaxed(); }

void CGASupportThread::AppendMessage(QString text)
{
    QMutexLocker lock(&g_queueMutex);
    m_messages.append(text);
}

void CGASupportThread::StopAndWait()
{
    {
        // The lock is released before the wait below; run needs it to read the flag and could
        // otherwise never end.
        QMutexLocker lock(&m_stopMutex);
        m_bStop = true;
        m_stopCondition.wakeAll();
    }
    if (QThread::currentThread() != this)
        wait();
}

bool CGASupportThread::IsStopping()
{
    QMutexLocker lock(&m_stopMutex);
    return m_bStop;
}

void CGASupportThread::Pause(int ms)
{
    QMutexLocker lock(&m_stopMutex);
    // The flag is tested under the lock that StopAndWait sets it with, so a stop just before the
    // wait isn't slept through.
    if (!m_bStop && ms > 0)
        m_stopCondition.wait(&m_stopMutex, ulong(ms));
}

bool CGASupportThread::CreateSegment()
{
    if (m_sharedMemory.create(kSegmentSize, QSharedMemory::ReadWrite))
        return true;
    // Unlike a Windows section, a System V segment outlives a writer that died; attaching and
    // detaching removes such a leftover, but never a segment a reader still holds.
    if (m_sharedMemory.error() == QSharedMemory::AlreadyExists && m_sharedMemory.attach()) {
        m_sharedMemory.detach();
        return m_sharedMemory.create(kSegmentSize, QSharedMemory::ReadWrite);
    }
    return false;
}

void CGASupportThread::run()
{
    while (!IsStopping()) {
        // Held for the whole batch, pauses included, so AppendMessage waits until the batch ends.
        g_queueMutex.lock();
        while (!m_messages.isEmpty() && !IsStopping()) {
            if (m_sharedMemory.isAttached())
                m_sharedMemory.detach();
            if (!CreateSegment()) {
                qDebug() << "Create Shared Memory Failed";
                break;
            }
            if (!m_sharedMemory.lock()) {
                qDebug() << "Can't lock the shared memory";
                break;
            }
            // Taken only once the segment is locked; after an earlier failure the text stays
            // queued for the next round.
            const QString text = m_messages.takeFirst();
            QByteArray bytes;
            bytes.append(text.toUtf8());
            int length = bytes.indexOf('\0');
            if (length < 0)
                length = bytes.size();
            // Longer texts are cut: 130 bytes in a 100-byte segment lose the last 30, with no
            // closing zero byte.
            length = qMin(length, m_sharedMemory.size());
            std::memcpy(m_sharedMemory.data(), bytes.constData(), size_t(length));
            if (!m_sharedMemory.unlock()) {
                qDebug() << "Can't unlock the shared memory";
                break;
            }
            qDebug().noquote() << QStringLiteral("Write to shared memory: ") + text;
            Pause(PauseAfterWriteMs());
        }
        g_queueMutex.unlock();
        Pause(IdlePauseMs());
    }
    if (m_sharedMemory.isAttached())
        m_sharedMemory.detach();
}
