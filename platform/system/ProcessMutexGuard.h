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
    // not be made at all (Problem() then says why). The guard keeps its handle either way until
    // Unlock.
    bool Lock(const QString &name);
    // False when no handle is held.
    bool Unlock();
    // Why the last Lock holds nothing although no one else has the name (a lock folder or file
    // another user could have put there is refused, not used); empty when it holds the name or
    // another holder has it.
    QString Problem() const { return m_problem; }

    // The lock file that stands for a name: in the user's runtime folder when that is the
    // user's alone, else in "Quorvia-<user id>" of the temporary folder, a folder Lock makes for
    // the user alone (0700) and uses only while it stays so.
    static QString LockFilePath(const QString &name);

private:
    enum : int { NoHandle = -1, UnnamedHandle = -2 };
    int m_handle = NoHandle;
    QString m_problem;
};
