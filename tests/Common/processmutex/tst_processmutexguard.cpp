#include "platform/system/ProcessMutexGuard.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files of another user are made by the superuser with chown; anyone else borrows the system's
// own (the root folder, /dev/null) through bind mounts in a user and mount namespace of the
// test's own, where their owner shows as someone else. Empty when either way is open.
QString g_noOtherUser;

bool writeProc(const char *file, const QByteArray &text)
{
    QFile f(QString::fromLatin1(file));
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// Must run before any thread starts: a process with threads cannot leave its namespaces.
void prepareOtherUser()
{
    if (::geteuid() == 0)
        return;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        g_noOtherUser = QStringLiteral("unshare: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (!writeProc("/proc/self/setgroups", "deny")
        || !writeProc("/proc/self/uid_map", QByteArray::number(uid) + " " + QByteArray::number(uid) + " 1")
        || !writeProc("/proc/self/gid_map", QByteArray::number(gid) + " " + QByteArray::number(gid) + " 1")) {
        g_noOtherUser = QStringLiteral("the user namespace's id maps cannot be written");
        return;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        g_noOtherUser = QStringLiteral("mounts cannot be made private: ") + QString::fromLocal8Bit(std::strerror(errno));
}

// Puts a folder (or a file anyone may open and lock) of another user at `path`.
bool plantOtherUsers(const QString &path, bool folder)
{
    const QByteArray name = QFile::encodeName(path);
    if (folder ? ::mkdir(name.constData(), 0700) != 0 : !QFile(path).open(QIODevice::WriteOnly))
        return false;
    if (::geteuid() == 0)
        return ::chmod(name.constData(), folder ? 0755 : 0666) == 0 && ::chown(name.constData(), 65534, 65534) == 0;
    return ::mount(folder ? "/" : "/dev/null", name.constData(), nullptr, MS_BIND, nullptr) == 0;
}

} // namespace

// Each guard opens the lock on its own, so two guards in one process exclude each other as two
// processes do.
class TestProcessMutexGuard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void secondHolderIsRefused();
    void releasedNameCanBeTakenAgain();
    void emptyNameExcludesNothing();
    void unlockWithoutLock();
    void failedLockKeepsHandleUntilUnlock();
    void lockFileName_data();
    void lockFileName();
    void lockFileIsPrivate();
    void unusableFolderRunsAsIfAlone();
    void sharedFolderFallback_data();
    void sharedFolderFallback();

private:
    QTemporaryDir m_runtime;
    QByteArray m_oldRuntime;
};

void TestProcessMutexGuard::initTestCase()
{
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
}

void TestProcessMutexGuard::cleanupTestCase()
{
    qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
}

void TestProcessMutexGuard::secondHolderIsRefused()
{
    ProcessMutexGuard first, second, other;
    QVERIFY(first.Lock("Quorvia Restovane"));
    QVERIFY(!second.Lock("Quorvia Restovane"));
    QVERIFY(other.Lock("Quorvia Purgewell"));
}

void TestProcessMutexGuard::releasedNameCanBeTakenAgain()
{
    {
        ProcessMutexGuard first;
        QVERIFY(first.Lock("Quorvia Restovane"));
        QVERIFY(first.Unlock());
        ProcessMutexGuard second;
        QVERIFY(second.Lock("Quorvia Restovane"));
    }
    // The destructor released it.
    ProcessMutexGuard third;
    QVERIFY(third.Lock("Quorvia Restovane"));
}

void TestProcessMutexGuard::emptyNameExcludesNothing()
{
    ProcessMutexGuard first, second;
    QVERIFY(first.Lock(QString()));
    QVERIFY(second.Lock(QString()));
    QVERIFY(first.Unlock());
    QVERIFY(second.Unlock());
}

void TestProcessMutexGuard::unlockWithoutLock()
{
    ProcessMutexGuard guard;
    QVERIFY(!guard.Unlock());
    QVERIFY(guard.Lock("Quorvia Restovane"));
    QVERIFY(guard.Unlock());
    QVERIFY(!guard.Unlock());
}

void TestProcessMutexGuard::failedLockKeepsHandleUntilUnlock()
{
    ProcessMutexGuard holder, late;
    QVERIFY(holder.Lock("Quorvia Restovane"));
    QVERIFY(!late.Lock("Quorvia Restovane"));
    // The refused guard's handle does not hold the lock, and releasing it leaves the holder's.
    QVERIFY(late.Unlock());
    ProcessMutexGuard probe;
    QVERIFY(!probe.Lock("Quorvia Restovane"));
}

void TestProcessMutexGuard::lockFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("blank") << "Quorvia Restovane" << "Quorvia_Restovane.lock";
    QTest::newRow("separators") << "../a/b\\c" << ".._a_b_c.lock";
    QTest::newRow("guid") << "app_{4F2A-11}" << "app__4F2A-11_.lock";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Ä") << "_.lock";
}

void TestProcessMutexGuard::lockFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(ProcessMutexGuard::LockFilePath(name), m_runtime.path() + "/" + file);
}

void TestProcessMutexGuard::lockFileIsPrivate()
{
    ProcessMutexGuard guard;
    QVERIFY(guard.Lock("Quorvia Restovane"));
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(ProcessMutexGuard::LockFilePath("Quorvia Restovane")).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);
}

void TestProcessMutexGuard::unusableFolderRunsAsIfAlone()
{
    QTemporaryDir dir;
    const QString missing = dir.path() + "/gone";
    qputenv("XDG_RUNTIME_DIR", missing.toUtf8());
    // Falls back to a folder of the user's own in the temporary folder.
    QCOMPARE(ProcessMutexGuard::LockFilePath("x"),
             QDir::tempPath() + "/Quorvia-" + QString::number(::geteuid()) + "/x.lock");
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());

    // A lock file that cannot be opened (a folder in its place) does not stop the program.
    QVERIFY(QDir().mkpath(ProcessMutexGuard::LockFilePath("Blocked")));
    ProcessMutexGuard first, second;
    QVERIFY(first.Lock("Blocked"));
    QVERIFY(first.Problem().contains("cannot be opened"));
    QVERIFY(second.Lock("Blocked"));
    QVERIFY(first.Unlock());
}

void TestProcessMutexGuard::sharedFolderFallback_data()
{
    QTest::addColumn<QString>("plant");     // what another user (or a mistake) put in the shared folder
    QTest::addColumn<bool>("otherUser");    // the plant is another user's
    QTest::addColumn<QString>("problem");   // why the lock is not taken; empty: it is, and excludes
    QTest::newRow("nothing there") << "" << false << "";
    // A file of another user at the name the lock once had there, held: every start stopped.
    QTest::newRow("another user's lock held at the shared name") << "held shared name" << true << "";
    QTest::newRow("the runtime folder another user's") << "runtime folder" << true << "";
    QTest::newRow("the lock folder another user's") << "lock folder" << true
                                                   << "is not a folder of this user alone";
    QTest::newRow("a lock file of another user in it") << "lock file" << true << "is not a file of this user";
    QTest::newRow("the lock folder writable by all") << "open folder" << false
                                                    << "is not a folder of this user alone";
    QTest::newRow("a link in place of the lock folder") << "folder link" << false
                                                       << "is not a folder of this user alone";
    QTest::newRow("a link in place of the lock file") << "file link" << false << "cannot be opened";
}

// With no runtime folder of the user's (sudo, cron, some containers) the lock lives in the
// temporary folder that every user shares: nothing another user put there may stop the program
// or be taken for its lock, and what keeps the lock from being taken is said.
void TestProcessMutexGuard::sharedFolderFallback()
{
    QFETCH(QString, plant);
    QFETCH(bool, otherUser);
    QFETCH(QString, problem);
    if (otherUser && !g_noOtherUser.isEmpty())
        QSKIP(qPrintable("no file of another user can be made here (" + g_noOtherUser + ")"));
    QTemporaryDir shared;
    QVERIFY(shared.isValid());
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    QStringList mounts;
    auto restore = qScopeGuard([&] {
        for (const QString &mount : qAsConst(mounts))
            ::umount2(QFile::encodeName(mount).constData(), MNT_DETACH);
        qputenv("TMPDIR", savedTemp);
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    });
    const QString uid = QString::number(::geteuid());
    const QString folder = shared.path() + "/Quorvia-" + uid;
    const auto other = [&mounts](const QString &path, bool isFolder) {
        if (::geteuid() != 0)
            mounts.prepend(path);
        return plantOtherUsers(path, isFolder);
    };
    int holder = -1;
    auto release = qScopeGuard([&holder] {
        if (holder >= 0)
            ::close(holder);
    });
    if (plant == "held shared name") {
        const QString name = shared.path() + "/Quorvia_Restovane-" + uid + ".lock";
        QVERIFY(other(name, false));
        holder = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0);
    } else if (plant == "runtime folder") {
        QVERIFY(other(shared.path() + "/runtime", true));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared.path() + "/runtime"));
    } else if (plant == "lock folder") {
        QVERIFY(other(folder, true));
    } else if (plant == "lock file") {
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(other(folder + "/Quorvia_Restovane.lock", false));
    } else if (plant == "open folder") {
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    } else if (plant == "file link") {
        // The folder is the user's own; the name in it leads where the lock must never be made.
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkdir(shared.path() + "/mine"));
        QVERIFY(QFile::link(shared.path() + "/mine/Quorvia_Restovane.lock", folder + "/Quorvia_Restovane.lock"));
    } else if (plant == "folder link") {
        QVERIFY(QDir().mkdir(shared.path() + "/mine"));
        QVERIFY(QFile::setPermissions(shared.path() + "/mine", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(shared.path() + "/mine", folder));
    }
    ProcessMutexGuard first, second;
    QVERIFY(first.Lock("Quorvia Restovane"));
    QCOMPARE(ProcessMutexGuard::LockFilePath("Quorvia Restovane"), folder + "/Quorvia_Restovane.lock");
    if (problem.isEmpty()) {
        QCOMPARE(first.Problem(), QString());
        QVERIFY(!second.Lock("Quorvia Restovane"));
        QCOMPARE(second.Problem(), QString());
        // Made for the user alone.
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 0777) == 0700);
    } else {
        QVERIFY2(first.Problem().contains(problem), qPrintable(first.Problem()));
        QVERIFY(second.Lock("Quorvia Restovane"));
        QVERIFY(!second.Problem().isEmpty());
        // Nothing was made in what another user may reach.
        QVERIFY(!QFileInfo::exists(shared.path() + "/mine/Quorvia_Restovane.lock"));
    }
}

int main(int argc, char **argv)
{
    prepareOtherUser();
    QCoreApplication app(argc, argv);
    TestProcessMutexGuard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_processmutexguard.moc"
