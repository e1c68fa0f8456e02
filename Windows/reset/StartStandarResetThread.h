#pragma once
#include <QString>
#include <QThread>

// Asks the device library to erase one device. The call may block for a long time and reports
// nothing, so the worker has no owner: it deletes itself once run() has returned, and nothing
// else may destroy it while it is inside the library. The program's exit waits for it.
class CStartStandarResetThread : public QThread
{
    Q_OBJECT
public:
    // The id of the device the user chose, read on the GUI thread with the name shown to him.
    explicit CStartStandarResetThread(const QString &strDeviceUUID);
    ~CStartStandarResetThread() override;

    QString GetDeviceUUID() const { return m_strDeviceUUID; }

    // A worker for this device still inside the library call, or null. GUI thread.
    static CStartStandarResetThread *FindRunning(const QString &strDeviceUUID);
    // Workers whose run() has not returned yet, and workers not yet deleted.
    static int RunningCount();
    static int WorkerCount();
    // Returns once no worker is inside the library call any more. GUI thread: it keeps events
    // flowing, as the library may need this thread to finish the call.
    static void WaitForRunningWorkers();

protected:
    void run() override;

private:
    const QString m_strDeviceUUID;
};
