#pragma once
#include <QString>

// A named lock that only one process of the user can hold at a time. It is gone with its
// holder, also when the holder crashes. An empty name excludes nothing.
class ProcessMutexGuard
{
public:
    ProcessMutexGuard() = default;
    ~ProcessMutexGuard();
    ProcessMutexGuard(const ProcessMutexGuard &) = delete;
    ProcessMutexGuard &operator=(const ProcessMutexGuard &) = delete;

    // False only when another holder has the name; true otherwise, also when the lock could
    // not be made at all. The guard keeps its handle either way until Unlock.
    bool Lock(const QString &name);
    // False when no handle is held.
    bool Unlock();

    // The lock file that stands for a name: in the user's runtime folder, else the temporary one.
    static QString LockFilePath(const QString &name);

private:
    enum : int { NoHandle = -1, UnnamedHandle = -2 };
    int m_handle = NoHandle;
};
