#pragma once
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

// Ends a running iTunes every pass while the program runs and tells the window the first time.
class CheckItunesThread : public QThread
{
    Q_OBJECT
public:
    explicit CheckItunesThread(QObject *parent = nullptr);
    // Stops the watch and waits for it: a running QThread must not be destroyed.
    ~CheckItunesThread() override;

    // One pass: ends the first process of the current user named exactly "iTunes.exe" (the
    // process name).
    void KillRunningiTunes();
    void TerminateProcessById(quint32 pid);

    // stop == true ends the watch without waiting out the current pause and returns once the
    // thread has finished (unless called from the watch thread itself).
    void StopCheck(bool stop);
    void SuppressRunningNotice(bool suppress);

    // Pause between passes; the real value is 500 ms.
    void SetCheckInterval(int ms) { m_nIntervalMs = ms; }
    int CheckInterval() const { return m_nIntervalMs; }
    // The executable name the watch ends; the real one is "iTunes.exe". Set before start().
    void SetProcessName(const QString &name) { m_processName = name; }
    QString ProcessName() const { return m_processName; }

signals:
    void checkedItunesIsRunning();

protected:
    void run() override;

private:
    std::atomic<bool> m_bSuppressNotice {false};
    bool m_bNotified = false;
    std::atomic<bool> m_bRun {true};
    std::atomic<int> m_nIntervalMs {500};
    QString m_processName;

    QMutex m_waitMutex;
    QWaitCondition m_wake;
};
