#include "RvSystem.h"
#include "SystemState.h"
#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

namespace {
struct ProcStatus {
    bool valid = false;
    char state = '?';
    uid_t realUid = uid_t(-1);
    uid_t effectiveUid = uid_t(-1);
    QString comm;
};

ProcStatus readStatus(qint64 pid)
{
    ProcStatus st;
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return st;
    bool haveState = false, haveUid = false;
    // /proc files report a size of 0, so read to the end instead of asking atEnd().
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("Name:")) {
            st.comm = QString::fromUtf8(line.mid(5).trimmed());
        } else if (line.startsWith("State:")) {
            const QByteArray v = line.mid(6).trimmed();
            if (!v.isEmpty()) {
                st.state = v.at(0);
                haveState = true;
            }
        } else if (line.startsWith("Uid:")) {
            const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
            if (ids.size() >= 2) {
                bool ok1 = false, ok2 = false;
                st.realUid = uid_t(ids.at(0).toULong(&ok1));
                st.effectiveUid = uid_t(ids.at(1).toULong(&ok2));
                haveUid = ok1 && ok2;
            }
        }
    }
    st.valid = haveState && haveUid;
    return st;
}

bool isOursAndRunning(const ProcStatus &st)
{
    // Ended processes waiting for their parent are gone as far as callers are concerned.
    if (!st.valid || st.state == 'Z' || st.state == 'X' || st.state == 'x')
        return false;
    return st.realUid == getuid() && st.effectiveUid == geteuid();
}

// The file name of a link target without the mark of a removed file.
QByteArray baseNameOf(const char *target, ssize_t length)
{
    static const char deleted[] = " (deleted)";
    const ssize_t mark = ssize_t(sizeof(deleted) - 1);
    if (length >= mark && memcmp(target + length - mark, deleted, size_t(mark)) == 0)
        length -= mark;
    const char *slash = static_cast<const char *>(memrchr(target, '/', size_t(length)));
    const char *begin = slash ? slash + 1 : target;
    return QByteArray::fromRawData(begin, int(target + length - begin));
}

QString exeNameOf(qint64 pid, const ProcStatus &st)
{
    char buf[PATH_MAX];
    const QByteArray link = QByteArray("/proc/") + QByteArray::number(pid) + "/exe";
    const ssize_t n = readlink(link.constData(), buf, sizeof(buf) - 1);
    if (n <= 0)
        return st.comm;   // short name the kernel keeps, at most 15 bytes
    // A running program whose file was replaced or removed still has its old name.
    return QFile::decodeName(baseNameOf(buf, n));
}

// What exeNameOf() would give for the process, compared without building any text: the
// executable's link first, the kernel's short name when the link cannot be read.
bool exeNameIs(int procFd, const char *pidText, const QByteArray &name)
{
    char path[64];
    const size_t pidLength = strlen(pidText);
    if (pidLength > 20)
        return false;
    memcpy(path, pidText, pidLength);
    memcpy(path + pidLength, "/exe", 5);
    char target[PATH_MAX];
    const ssize_t n = readlinkat(procFd, path, target, sizeof(target));
    if (n > 0 && n < ssize_t(sizeof(target)))
        return baseNameOf(target, n) == name;
    memcpy(path + pidLength, "/comm", 6);
    const int fd = ::openat(procFd, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char comm[64];
    ssize_t got = ::read(fd, comm, sizeof(comm));
    ::close(fd);
    while (got > 0 && comm[got - 1] == '\n')
        --got;
    return got > 0 && QByteArray::fromRawData(comm, int(got)) == name;
}

bool parsePid(const char *name, qint64 &pid)
{
    if (!name || !*name)
        return false;
    qint64 v = 0;
    for (const char *p = name; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        v = v * 10 + (*p - '0');
        if (v > INT_MAX)
            return false;
    }
    pid = v;
    return v > 0;
}
}

QList<RvSystem::ProcessEntry> RvSystem::ListProcesses()
{
    QList<ProcessEntry> result;
    DIR *dir = opendir("/proc");
    if (!dir)
        return result;
    while (dirent *entry = readdir(dir)) {
        qint64 pid = 0;
        if (!parsePid(entry->d_name, pid))
            continue;
        const ProcStatus st = readStatus(pid);
        if (!isOursAndRunning(st))
            continue;
        ProcessEntry e;
        e.pid = pid;
        e.exeName = exeNameOf(pid, st);
        result.append(e);
    }
    closedir(dir);
    return result;
}

bool RvSystem::FindProcesses(const QString &exeName, QList<qint64> *found)
{
    found->clear();
    const QByteArray name = QFile::encodeName(exeName);
    if (name.isEmpty())
        return true;
    DIR *dir = Internal::ProcessListFailsOverride() ? nullptr : opendir("/proc");
    if (!dir)
        return false;
    errno = 0;
    while (dirent *entry = readdir(dir)) {
        qint64 pid = 0;
        if (parsePid(entry->d_name, pid) && exeNameIs(dirfd(dir), entry->d_name, name)
            && isOursAndRunning(readStatus(pid)))
            found->append(pid);
        errno = 0;
    }
    // readdir gives null at the end and on a read error alike; only errno tells them apart.
    const bool complete = errno == 0;
    closedir(dir);
    if (!complete)
        found->clear();
    return complete;
}

bool RvSystem::TerminateProcess(qint64 pid)
{
    // 0 and negative ids mean process groups or everything to kill(); never pass them on.
    if (pid <= 0 || pid > INT_MAX)
        return false;
    if (!isOursAndRunning(readStatus(pid)))
        return false;
    return kill(pid_t(pid), SIGKILL) == 0;
}
