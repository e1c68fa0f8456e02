#include "platform/system/ProcessMutexGuard.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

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
    // Falls back to the temporary folder with the user id in the name.
    QVERIFY(ProcessMutexGuard::LockFilePath("x").startsWith(QDir::tempPath() + "/x-"));
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());

    // A lock file that cannot be opened (a folder in its place) does not stop the program.
    QVERIFY(QDir().mkpath(ProcessMutexGuard::LockFilePath("Blocked")));
    ProcessMutexGuard first, second;
    QVERIFY(first.Lock("Blocked"));
    QVERIFY(second.Lock("Blocked"));
    QVERIFY(first.Unlock());
}

QTEST_GUILESS_MAIN(TestProcessMutexGuard)
#include "tst_processmutexguard.moc"
