#pragma once
#include <QList>
#include <QMutex>
#include <QSharedMemory>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// Hands queued texts to another process through the shared-memory segment "y564": each text
// goes into a newly created segment, which stays readable for a moment before the next one.
class CGASupportThread : public QThread
{
    Q_OBJECT
public:
    explicit CGASupportThread(QObject *parent);
    ~CGASupportThread() override;

    void AppendMessage(QString text);

    // Ends run() at once (pauses are cut short, unwritten texts dropped) and waits for it.
    // Safe to call more than once and from the owner's thread only.
    void StopAndWait();

    // Pauses of the writer; tests shorten them, the defaults are the real values.
    static void SetPauses(int afterWriteMs, int idleMs);
    static int PauseAfterWriteMs();
    static int IdlePauseMs();

signals:
    void finished();

protected:
    void run() override;

private:
    bool IsStopping();
    void Pause(int ms);
    bool CreateSegment();

    QSharedMemory m_sharedMemory;
    bool m_bStop;
    QList<QString> m_messages;
    // Only for waking the pauses when stopping.
    QMutex m_stopMutex;
    QWaitCondition m_stopCondition;
};
