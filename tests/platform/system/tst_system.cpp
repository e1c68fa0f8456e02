/*
 * Checks RvSystem's process, drive path, registry, file version, disk space and disk serial
 * functions against real child processes and files laid out in a temporary folder. init() points
 * RV_SYSTEM_ROOT at a new folder, so a test writes files such as registry/HKEY_LOCAL_MACHINE.ini
 * below it and then asks RvSystem for the Windows view of them. Child processes go into
 * m_children, from where cleanup() ends them even if a check has failed halfway. Environment,
 * CAppConfig and RvSystemControl are shared by the whole program, so cleanup() resets them before
 * the next test or data row.
 */
#include "RvSystem.h"
#include "SystemControl.h"
#include "config/AppConfig.h"
#include "TestEnvScope.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <unistd.h>

namespace {
bool writeFile(const QString &path, const QByteArray &content)
{
    // Opening a file does not create its folders. The result of mkpath is not looked at, because a
    // missing folder makes open fail on the next lines.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Truncating lets a test replace an earlier file; a short write counts as failure. The data is
    // flushed when f goes out of scope, before the caller reads the file.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// A copy of sleep under another name: the process then carries that executable name.
QString makeSleeper(const QString &folder, const QString &name)
{
    const QString path = folder + "/" + name;
    // QFile::copy does not overwrite, so a name can be used once per folder; m_root is new for
    // each test. The empty string tells the caller that the copy failed.
    if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
        return QString();
    // Without the execute bit QProcess could not start the copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The processes found; a list that could not be read comes back as the impossible pid -1.
QList<qint64> FindAll(const QString &name)
{
    QList<qint64> found;
    // An empty list would make a failed read look like "no such process", and the checks that
    // expect no match would pass by mistake.
    return RvSystem::FindProcesses(name, &found) ? found : QList<qint64>{-1};
}

// Stops at the first entry with this pid, so false means either that the pid is not listed or that
// it is listed under another name. The comparison is case-sensitive.
bool listed(qint64 pid, const QString &name)
{
    for (const RvSystem::ProcessEntry &e : RvSystem::ListProcesses())
        if (e.pid == pid)
            return e.exeName == name;
    return false;
}
}

// QtTest runs the private slots as tests in the order of their declaration, apart from init,
// cleanup and the _data functions, which supply the rows for the test of the same name. A helper
// must therefore not be declared as a slot.
class TestSystem : public QObject
{
    Q_OBJECT
private slots:
    // Called before each test function and, for tests with data, before each row.
    void init();
    // Called after each test or row, also when a check in it failed and left the function early.
    void cleanup();

    void listsOwnProcessByExecutableName();
    void terminateEndsProcessAndReportsIt();
    void findProcessesByExactName();
    void findProcessesReportsUnreadableList();
    void terminateRefusesMissingAndSpecialIds_data();
    void terminateRefusesMissingAndSpecialIds();

    void systemRootChoice();
    void mapDrivePath_data();
    void mapDrivePath();
    void driveExistence();

    void registryValues_data();
    void registryValues();
    void registryKeyExists();
    void systemDirectory();

    void fileVersionFromSidecar_data();
    void fileVersionFromSidecar();
    void runningExecutableHasBuildVersion();

    void linuxProviderWithoutRegistryKnowsNothing();
    void linuxProviderReadsMachineRegistry();

    void diskFreeSpace();

    void diskSerial_data();
    void diskSerial();

private:
    // Made first in init() and released last in cleanup(), so it spans the other state of a test.
    QScopedPointer<TestEnvScope> m_env;
    // Resetting the pointer deletes the folder with all that the test wrote into it.
    QScopedPointer<QTemporaryDir> m_root;
    // Owned here: the processes have no QObject parent and are deleted in cleanup().
    QList<QProcess *> m_children;
};

void TestSystem::init()
{
    m_env.reset(new TestEnvScope);
    m_root.reset(new QTemporaryDir);
    // An invalid QTemporaryDir has an empty path, and paths such as "/C/Program Files" would then
    // start at the real file system root.
    QVERIFY(m_root->isValid());
    qputenv("RV_SYSTEM_ROOT", m_root->path().toUtf8());
}

void TestSystem::cleanup()
{
    for (QProcess *p : qAsConst(m_children)) {
        // Kill and wait before deleting: the wait collects the child, and the QProcess destructor
        // does not meet a running program. For a process that has already ended both calls return
        // at once.
        p->kill();
        p->waitForFinished(5000);
        delete p;
    }
    // The same TestSystem object serves the next test, which must not find pointers to deleted
    // processes.
    m_children.clear();
    qunsetenv("RV_SYSTEM_ROOT");
    CAppConfig::Reset();
    RvSystemControl::Reset();
    m_root.reset();
    m_env.reset();
}

void TestSystem::listsOwnProcessByExecutableName()
{
    QVERIFY(listed(getpid(), QFileInfo(QCoreApplication::applicationFilePath()).fileName()));

    // The name has 17 characters and a blank. Linux cuts the short command name of a process to 15
    // characters, so a lookup relying on that alone would not match.
    const QString sleeper = makeSleeper(m_root->path(), QStringLiteral("rvsys Sleeper.exe"));
    QVERIFY(!sleeper.isEmpty());
    auto *p = new QProcess;
    // Stored before the start, so that cleanup() deletes it even if a following check fails.
    m_children << p;
    p->start(sleeper, {QStringLiteral("60")});
    QVERIFY(p->waitForStarted());
    // The name survives the file being removed under the running program.
    QVERIFY(QFile::remove(sleeper));
    // Linux appends " (deleted)" to the executable link of a process whose file is gone; the
    // listed name has to come without it.
    QVERIFY(listed(p->processId(), QStringLiteral("rvsys Sleeper.exe")));
}

void TestSystem::terminateEndsProcessAndReportsIt()
{
    const QString sleeper = makeSleeper(m_root->path(), QStringLiteral("rvsys-sleeper.exe"));
    auto *p = new QProcess;
    m_children << p;
    p->start(sleeper, {QStringLiteral("60")});
    QVERIFY(p->waitForStarted());

    QVERIFY(RvSystem::TerminateProcess(p->processId()));
    // QTRY_COMPARE keeps the event loop running, which QProcess needs to notice that its child has
    // ended.
    QTRY_COMPARE(p->state(), QProcess::NotRunning);
    // CrashExit means ended by a signal; a sleep that had simply run out would give NormalExit.
    QCOMPARE(p->exitStatus(), QProcess::CrashExit);
    QVERIFY(!listed(p->processId(), QStringLiteral("rvsys-sleeper.exe")));
}

void TestSystem::findProcessesByExactName()
{
    const QString sleeper = makeSleeper(m_root->path(), QStringLiteral("rvsys Finder.exe"));
    QVERIFY(!sleeper.isEmpty());
    // Started through a link of another name: the executable's own name counts, as in the list.
    const QString link = m_root->path() + QStringLiteral("/rvsys Linked.exe");
    QVERIFY(QFile::link(sleeper, link));
    QList<qint64> pids;
    // Two processes from the file itself and one through the link, so three pids are expected
    // under the one name.
    for (const QString &program : {sleeper, sleeper, link}) {
        auto *p = new QProcess;
        m_children << p;
        p->start(program, {QStringLiteral("60")});
        QVERIFY(p->waitForStarted());
        pids << p->processId();
    }
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::remove(sleeper)); // a removed file keeps its name

    QList<qint64> found = FindAll(QStringLiteral("rvsys Finder.exe"));
    // FindProcesses is not held to an order, so both lists are sorted before they are compared.
    std::sort(found.begin(), found.end());
    std::sort(pids.begin(), pids.end());
    QCOMPARE(found, pids);
    for (const qint64 pid : qAsConst(pids))
        QVERIFY(listed(pid, QStringLiteral("rvsys Finder.exe")));
    // Other letter case, the link's name, a missing extension and an empty name each give an empty
    // list and not the -1 of a failed read.
    QCOMPARE(FindAll(QStringLiteral("rvsys finder.exe")), QList<qint64>());
    QCOMPARE(FindAll(QStringLiteral("rvsys Linked.exe")), QList<qint64>());
    QCOMPARE(FindAll(QStringLiteral("rvsys Finder")), QList<qint64>());
    QCOMPARE(FindAll(QString()), QList<qint64>());
    // Only membership is checked, as another instance of this test program may be running at the
    // same time.
    QVERIFY(FindAll(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                .contains(getpid()));

    // Ended but not yet collected by its parent: gone.
    QVERIFY(RvSystem::TerminateProcess(pids.first()));
    // The process may outlive the call for a moment, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(!FindAll(QStringLiteral("rvsys Finder.exe")).contains(pids.first()));
}

void TestSystem::findProcessesReportsUnreadableList()
{
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QList<qint64> found{42};
    QVERIFY(RvSystem::FindProcesses(own, &found));
    QVERIFY(found.contains(getpid()));

    RvSystemControl::SetProcessListFails(true);
    // The 42 stands for an old result. A failing call has to empty the list, so that a caller who
    // overlooks the return value does not act on stale pids.
    found = {42};
    QVERIFY(!RvSystem::FindProcesses(own, &found));
    QVERIFY(found.isEmpty());

    // Lifts the forced failure; the same query then succeeds again.
    RvSystemControl::Reset();
    QVERIFY(RvSystem::FindProcesses(own, &found));
    QVERIFY(found.contains(getpid()));
}

void TestSystem::terminateRefusesMissingAndSpecialIds_data()
{
    QTest::addColumn<qint64>("pid");
    // POSIX kill() takes zero and negative ids as process groups or as every process it may
    // signal. Passed on unchecked, these rows would hit the test run itself.
    QTest::newRow("zero is the own process group") << qint64(0);
    QTest::newRow("minus one is every process") << qint64(-1);
    QTest::newRow("negative is a process group") << -qint64(getpgrp());
    // Fits a 32-bit pid but lies above 4194304, the highest pid limit of Linux, so no process can
    // have it.
    QTest::newRow("beyond any pid") << qint64(0x7fffffff);
    // Cut to 32 bits this becomes the test's own pid: for pid 1234 the value is 4294968530, whose
    // low half is 1234 again. The range has to be checked before narrowing.
    QTest::newRow("wider than a pid") << qint64(0x100000000LL) + getpid();
}

void TestSystem::terminateRefusesMissingAndSpecialIds()
{
    QFETCH(qint64, pid);
    QVERIFY(!RvSystem::TerminateProcess(pid));
}

void TestSystem::systemRootChoice()
{
    QCOMPARE(RvSystem::SystemRoot(), QDir::cleanPath(m_root->path()));

    // With the variable gone and no setting made, the root falls back to "sysroot" in the program
    // folder, for which m_root stands in.
    qunsetenv("RV_SYSTEM_ROOT");
    RvSystemControl::SetProgramFolder(m_root->path());
    QCOMPARE(RvSystem::SystemRoot(), m_root->path() + "/sysroot");

    // A relative setting is resolved against the program folder and its backslashes become
    // slashes; the absolute path further down is taken as it is.
    CAppConfig::SetValue(ConfigKey::SystemRoot, QStringLiteral("machines\\win10"));
    QCOMPARE(RvSystem::SystemRoot(), m_root->path() + "/machines/win10");
    CAppConfig::SetValue(ConfigKey::SystemRoot, QStringLiteral("/srv/win"));
    QCOMPARE(RvSystem::SystemRoot(), QStringLiteral("/srv/win"));
}

void TestSystem::mapDrivePath_data()
{
    QTest::addColumn<QString>("windowsPath");
    QTest::addColumn<QString>("expected");   // relative to the root; "-" for none
    QTest::newRow("backslashes") << "C:\\Program Files\\Common Files\\a.exe" << "C/Program Files/Common Files/a.exe";
    QTest::newRow("forward slashes") << "C:/Program Files/x" << "C/Program Files/x";
    // The test creates no D folder: parts without a match on disk keep their spelling, and only
    // the drive letter is raised.
    QTest::newRow("lower-case drive") << "d:\\Data" << "D/Data";
    // Here the parts exist on disk, and the result carries the spelling found there, which a
    // case-sensitive file system needs.
    QTest::newRow("case-insensitive match") << "C:\\PROGRAM FILES\\COMMON files\\A.EXE" << "C/Program Files/Common Files/a.exe";
    QTest::newRow("drive alone") << "C:" << "C";
    // Empty and "." components are dropped.
    QTest::newRow("doubled separators") << "C:\\\\Windows\\.\\system32" << "C/Windows/system32";
    // A path with ".." is refused as a whole instead of being resolved, since it could lead out of
    // the root.
    QTest::newRow("parent component") << "C:\\Windows\\..\\..\\etc\\passwd" << "-";
    QTest::newRow("relative") << "Windows\\system32" << "-";
    // Without a separator after the colon, Windows means the drive's current folder, so there is
    // no fixed place to map to.
    QTest::newRow("drive-relative") << "C:Windows" << "-";
    QTest::newRow("network share") << "\\\\server\\share\\x" << "-";
    QTest::newRow("empty") << "" << "-";
}

void TestSystem::mapDrivePath()
{
    QFETCH(QString, windowsPath);
    QFETCH(QString, expected);
    // Written for each row, as the row with other letter case needs real names to match against.
    QVERIFY(writeFile(m_root->path() + "/C/Program Files/Common Files/a.exe", "x"));
    const QString mapped = RvSystem::MapDrivePath(windowsPath);
    if (expected == "-")
        QVERIFY2(mapped.isEmpty(), qPrintable(mapped));
    else
        QCOMPARE(mapped, QDir::cleanPath(m_root->path()) + "/" + expected);
}

void TestSystem::driveExistence()
{
    QVERIFY(writeFile(m_root->path() + "/C/Program Files/Apple/Service.exe", "x"));
    QVERIFY(RvSystem::DriveFileExists("C:\\Program Files\\Apple\\Service.exe"));
    QVERIFY(RvSystem::DriveFileExists("c:\\program files\\apple\\service.exe"));
    // A folder does not count as a file, though the path exists.
    QVERIFY(!RvSystem::DriveFileExists("C:\\Program Files\\Apple"));
    QVERIFY(RvSystem::DriveDirExists("C:\\Program Files\\Apple"));
    QVERIFY(!RvSystem::DriveDirExists("C:\\Program Files (x86)\\Apple"));
    // Refused for its "..", even though the path would lead back to the existing file.
    QVERIFY(!RvSystem::DriveFileExists("C:\\Program Files\\Apple\\..\\Apple\\Service.exe"));
}

void TestSystem::registryValues_data()
{
    QTest::addColumn<QString>("hive");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    // Kept apart from the value, because an existing empty value and a missing one both show "" in
    // the last column.
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "HKEY_LOCAL_MACHINE" << "SOFTWARE\\Apple Computer, Inc.\\iTunes" << "Version" << true << "12.10.11.2";
    QTest::newRow("short hive name") << "HKLM" << "SOFTWARE\\Apple Computer, Inc.\\iTunes" << "Version" << true << "12.10.11.2";
    QTest::newRow("other letter case") << "HKEY_LOCAL_MACHINE" << "software\\apple computer, inc.\\ITUNES" << "version" << true << "12.10.11.2";
    QTest::newRow("slashes in the key") << "HKEY_LOCAL_MACHINE" << "/SOFTWARE/Apple Computer, Inc./iTunes/" << "Version" << true << "12.10.11.2";
    QTest::newRow("quoted keeps blanks") << "HKEY_LOCAL_MACHINE" << "SOFTWARE\\Apple Computer, Inc.\\iTunes" << "Path" << true << " C:\\Program Files\\iTunes\\ ";
    // An empty name stands for the key's default value, written as "@" in the file.
    QTest::newRow("default value") << "HKEY_LOCAL_MACHINE" << "SOFTWARE\\Apple Computer, Inc.\\iTunes" << "" << true << "iTunes";
    QTest::newRow("empty value") << "HKEY_LOCAL_MACHINE" << "SOFTWARE\\Apple Computer, Inc.\\iTunes" << "Empty" << true << "";
    // Version exists only in the iTunes section, so a search that ran on past the end of its
    // section would wrongly find it.
    QTest::newRow("value of another key") << "HKEY_LOCAL_MACHINE" << "SOFTWARE\\Other" << "Version" << false << "";
    QTest::newRow("missing value") << "HKEY_LOCAL_MACHINE" << "SOFTWARE\\Apple Computer, Inc.\\iTunes" << "Language" << false << "";
    QTest::newRow("missing key") << "HKEY_LOCAL_MACHINE" << "SOFTWARE\\Nobody" << "Version" << false << "";
    QTest::newRow("missing hive") << "HKEY_USERS" << "SOFTWARE\\Apple Computer, Inc.\\iTunes" << "Version" << false << "";
    // The path would lead to the existing hive file, and Name does exist under that key, so only
    // refusing the hive name itself gives "not found".
    QTest::newRow("hive name with a path") << "../registry/HKEY_LOCAL_MACHINE" << "SOFTWARE\\Other" << "Name" << false << "";
}

void TestSystem::registryValues()
{
    QFETCH(QString, hive);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QString, value);
    QVERIFY(writeFile(m_root->path() + "/registry/HKEY_LOCAL_MACHINE.ini",
                      "; machine registry\n"
                      "[SOFTWARE\\Other]\n"
                      "Name=other\n"
                      "[SOFTWARE\\Apple Computer, Inc.\\iTunes]\n"
                      "@=iTunes\n"
                      "Version = 12.10.11.2\n"
                      "Path=\" C:\\Program Files\\iTunes\\ \"\n"
                      "Empty=\n"));
    // The marker shows that a failed read leaves the caller's string alone.
    QString read = QStringLiteral("untouched");
    QCOMPARE(RvSystem::ReadRegistryValue(hive, key, name, &read), found);
    QCOMPARE(read, found ? value : QStringLiteral("untouched"));
}

void TestSystem::registryKeyExists()
{
    QVERIFY(writeFile(m_root->path() + "/registry/HKEY_LOCAL_MACHINE.ini", "[SOFTWARE\\Empty Key]\n[SOFTWARE\\A]\nX=1\n"));
    // A section header alone makes a key, even with no values below it.
    QVERIFY(RvSystem::RegistryKeyExists("HKEY_LOCAL_MACHINE", "SOFTWARE\\Empty Key"));
    QVERIFY(RvSystem::RegistryKeyExists("HKLM", "software\\a"));
    // SOFTWARE occurs only as the beginning of longer section names; a parent is not derived from
    // its subkeys.
    QVERIFY(!RvSystem::RegistryKeyExists("HKLM", "SOFTWARE"));
    QVERIFY(!RvSystem::RegistryKeyExists("HKEY_CLASSES_ROOT", "SOFTWARE\\A"));
}

void TestSystem::systemDirectory()
{
    // No registry file exists yet, so the default is returned. The second call must pick up the
    // file written in between, and the trailing backslash of "D:\WINNT\" must not be doubled.
    QCOMPARE(RvSystem::SystemDirectory(), QStringLiteral("C:\\Windows\\system32"));
    QVERIFY(writeFile(m_root->path() + "/registry/HKEY_LOCAL_MACHINE.ini",
                      "[SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\nSystemRoot=D:\\WINNT\\\n"));
    QCOMPARE(RvSystem::SystemDirectory(), QStringLiteral("D:\\WINNT\\system32"));
}

void TestSystem::fileVersionFromSidecar_data()
{
    QTest::addColumn<QByteArray>("sidecar");   // empty: no sidecar
    QTest::addColumn<QString>("fileVersion");
    QTest::addColumn<bool>("hasProduct");
    QTest::addColumn<QString>("product");
    QTest::newRow("no sidecar") << QByteArray() << "" << false << "";
    QTest::newRow("one line") << QByteArray("12.10.11.2\n") << "12.10.11.2" << true << "12.10.11.2";
    // The text stays as written, while the numeric form is filled up with zeros to four parts.
    QTest::newRow("short version") << QByteArray("1.2") << "1.2" << true << "1.2.0.0";
    QTest::newRow("both keys") << QByteArray("FileVersion=3.1.0.7 (build)\nProductVersion=3.1\n") << "3.1.0.7 (build)" << true << "3.1.0.0";
    // Once the sidecar uses keys, a missing ProductVersion is not replaced by FileVersion.
    QTest::newRow("file version only") << QByteArray("FileVersion=2.0\n") << "2.0" << false << "";
    QTest::newRow("five numbers") << QByteArray("1.2.3.4.5") << "1.2.3.4.5" << false << "";
    // Each part has to fit 16 bits, so 70000 exceeds the limit of 65535. The text is still
    // returned; only the numeric form fails.
    QTest::newRow("number too large") << QByteArray("1.70000") << "1.70000" << false << "";
    QTest::newRow("not a number") << QByteArray("1.x") << "1.x" << false << "";
}

void TestSystem::fileVersionFromSidecar()
{
    QFETCH(QByteArray, sidecar);
    QFETCH(QString, fileVersion);
    QFETCH(bool, hasProduct);
    QFETCH(QString, product);
    const QString file = m_root->path() + "/Tool.exe";
    QVERIFY(writeFile(file, "binary"));
    if (!sidecar.isEmpty())
        QVERIFY(writeFile(file + ".version", sidecar));

    QCOMPARE(RvSystem::FileVersionString(file), fileVersion);
    // Starting from 9 proves that the call writes the filled-up zeros itself, as in 1.2.0.0.
    quint16 parts[4] = {9, 9, 9, 9};
    QCOMPARE(RvSystem::FileProductVersion(file, parts), hasProduct);
    if (hasProduct)
        QCOMPARE(QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]), product);
}

void TestSystem::runningExecutableHasBuildVersion()
{
    const QString version = RvSystem::BuildVersion();
    QCOMPARE(version.split('.').size(), 4);
    // The test writes no sidecar for its own program; the running executable answers with the
    // build version.
    QCOMPARE(RvSystem::FileVersionString(QCoreApplication::applicationFilePath()), version);
    quint16 parts[4];
    QVERIFY(RvSystem::FileProductVersion(QCoreApplication::applicationFilePath(), parts));
    // Another file of the same folder is not the running program.
    QCOMPARE(RvSystem::FileVersionString(QCoreApplication::applicationDirPath() + "/no-such-program"), QString());
}

void TestSystem::linuxProviderWithoutRegistryKnowsNothing()
{
    quint32 major = 7, minor = 7;
    RvSystem::OsVersionInfo info;
    QVERIFY(!RvSystem::OsVersionProvider().NtVersionNumbers(major, minor));
    QVERIFY(!RvSystem::OsVersionProvider().VersionEx(info));
    // A failed call must not change the caller's number.
    QCOMPARE(major, 7u);
}

void TestSystem::linuxProviderReadsMachineRegistry()
{
    // The values differ on purpose: NtVersionNumbers gives 10.0 from the two number values,
    // dword:0000000a being hexadecimal, while VersionEx gives 6.3 from CurrentVersion.
    QVERIFY(writeFile(m_root->path() + "/registry/HKEY_LOCAL_MACHINE.ini",
                      "[SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
                      "CurrentMajorVersionNumber=dword:0000000a\n"
                      "CurrentMinorVersionNumber=0\n"
                      "CurrentVersion=6.3\n"
                      "CurrentBuildNumber=19045\n"
                      "ProductName=Windows Server 2003 R2\n"
                      "[SYSTEM\\CurrentControlSet\\Control\\ProductOptions]\n"
                      "ProductType=ServerNT\n"));
    // Minor starts at 9 so that the expected 0 must come from the registry.
    quint32 major = 0, minor = 9;
    QVERIFY(RvSystem::OsVersionProvider().NtVersionNumbers(major, minor));
    QCOMPARE(major, 10u);
    QCOMPARE(minor, 0u);
    RvSystem::OsVersionInfo info;
    QVERIFY(RvSystem::OsVersionProvider().VersionEx(info));
    QCOMPARE(info.majorVersion, 6u);
    QCOMPARE(info.minorVersion, 3u);
    QCOMPARE(info.buildNumber, 19045u);
    QCOMPARE(info.platformId, quint32(RvSystem::VerPlatformWin32NT));
    QCOMPARE(info.productType, quint8(RvSystem::VerNtServer));
    // The only hint of R2 in the data is the end of ProductName.
    QCOMPARE(info.serverR2, 1);
}

void TestSystem::diskFreeSpace()
{
    // -1 is no valid size, so an output left unwritten fails the checks below.
    qint64 freeForUser = -1, total = -1, totalFree = -1;
    QVERIFY(RvSystem::DiskFreeSpace(m_root->path(), &freeForUser, &total, &totalFree));
    QVERIFY(total > 0);
    // Space reserved for the administrator can make the user's share smaller than the total free
    // space, hence "at most" and not "equal".
    QVERIFY(freeForUser >= 0 && freeForUser <= totalFree && totalFree <= total);
    // The sizes are optional: a null pointer and left-out arguments are accepted.
    QVERIFY(RvSystem::DiskFreeSpace(m_root->path(), nullptr));
    QVERIFY(!RvSystem::DiskFreeSpace(m_root->path() + "/missing/folder", &freeForUser));
    QVERIFY(!RvSystem::DiskFreeSpace(QString(), &freeForUser));
}

// A block-device tree as the kernel and udev lay it out: "path=content" files and "link>target"
// links, relative to a temporary folder holding "sys" and "udev".
void TestSystem::diskSerial_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("rootDevice");
    QTest::addColumn<QString>("serial");
    // One disk, sda (8:0), with one partition, sda1 (8:1), and no serial; the rows add their own
    // source for it. Link targets are relative to the folder holding the link, as in the real
    // sysfs.
    const QStringList sata {
        "sys/devices/pci0/ata1/block/sda/dev=8:0\n",
        "sys/devices/pci0/ata1/block/sda/sda1/dev=8:1\n",
        "sys/devices/pci0/ata1/block/sda/sda1/partition=1\n",
        "sys/dev/block/8:1>../../devices/pci0/ata1/block/sda/sda1",
        "sys/block/sda>../devices/pci0/ata1/block/sda",
    };
    // 8:1 leads to sda1, from there to its disk sda, and the serial is read from sda's device
    // folder.
    QTest::newRow("partition counts as its disk, trimmed")
        << (sata + QStringList{"sys/devices/pci0/ata1/block/sda/device/serial=  WD-WX11A  \n"}) << "8:1" << "WD-WX11A";
    // The udev file is named after the disk, 8:0, and not after the partition asked for. Both
    // serials are present and the short one wins.
    QTest::newRow("udev's short serial when the kernel has none")
        << (sata + QStringList{"udev/b8:0=S:disk/by-id/ata-X\nE:ID_SERIAL=Samsung_SSD_S3Z\nE:ID_SERIAL_SHORT=S3Z\n"})
        << "8:1" << "S3Z";
    QTest::newRow("udev's long serial as the last resort")
        << (sata + QStringList{"udev/b8:0=E:ID_MODEL=X\nE:ID_SERIAL=QEMU_HARDDISK_QM1\n"}) << "8:1" << "QEMU_HARDDISK_QM1";
    QTest::newRow("virtio disk keeps it beside its folder")
        << QStringList{"sys/devices/pci0/virtio1/block/vda/serial=1626632092\n",
                       "sys/devices/pci0/virtio1/block/vda/dev=254:0\n",
                       "sys/dev/block/254:0>../../devices/pci0/virtio1/block/vda"} << "254:0" << "1626632092";
    // dm-0 has no serial of its own; its slaves folder leads to sda1 and on to the disk sda.
    QTest::newRow("mapped volume: its first member's disk")
        << (sata + QStringList{"sys/devices/pci0/ata1/block/sda/device/serial=WD-1\n",
                               "sys/devices/virtual/block/dm-0/dev=253:0\n",
                               "sys/devices/virtual/block/dm-0/slaves/sda1>../../../../pci0/ata1/block/sda/sda1",
                               "sys/dev/block/253:0>../../devices/virtual/block/dm-0"}) << "253:0" << "WD-1";
    // By name the order is loop0, nvme0n1, sda. loop0 has a serial but lies under devices/virtual
    // and is passed over, so nvme0n1 is chosen.
    QTest::newRow("root unknown: first real disk by name")
        << QStringList{"sys/devices/virtual/block/loop0/serial=LOOP\n",
                       "sys/block/loop0>../devices/virtual/block/loop0",
                       "sys/devices/pci0/nvme/block/nvme0n1/device/serial=NVME-7  \n",
                       "sys/block/nvme0n1>../devices/pci0/nvme/block/nvme0n1",
                       "sys/devices/pci0/ata1/block/sda/device/serial=WD-1\n",
                       "sys/block/sda>../devices/pci0/ata1/block/sda"} << "" << "NVME-7";
    // Major number 0 belongs to file systems without a block device of their own, so sys/dev/block
    // has no entry and the search by name takes over.
    QTest::newRow("root device not in the tree: first disk")
        << (sata + QStringList{"sys/devices/pci0/ata1/block/sda/device/serial=WD-2\n"}) << "0:35" << "WD-2";
    QTest::newRow("disk without any serial") << sata << "8:1" << "";
    QTest::newRow("nothing to read") << QStringList() << "8:1" << "";
}

void TestSystem::diskSerial()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, rootDevice);
    QFETCH(QString, serial);
    QTemporaryDir dir;
    for (const QString &entry : entries) {
        // A ">" anywhere makes the entry a link; otherwise the first "=" splits it, and later ones
        // belong to the content: "udev/b8:0=E:ID_MODEL=X" writes "E:ID_MODEL=X" to udev/b8:0.
        const int link = entry.indexOf('>');
        const int eq = entry.indexOf('=');
        const QString path = dir.filePath(entry.left(link >= 0 ? link : eq));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (link >= 0) {
            // The target is stored as given and need not exist yet, so the order of entries does
            // not matter.
            QVERIFY(QFile::link(entry.mid(link + 1), path));
        } else {
            // Going out of scope closes and flushes the file before DiskSerialFrom reads the tree.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry.mid(eq + 1).toUtf8());
        }
    }
    // Both folders are passed in, so the disks of the machine running the test have no influence.
    QCOMPARE(RvSystem::DiskSerialFrom(dir.filePath("sys"), dir.filePath("udev"), rootDevice), serial);
}

// Provides a QCoreApplication, which applicationFilePath() and QProcess rely on, without needing a
// display. The moc file is included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TestSystem)
#include "tst_system.moc"
