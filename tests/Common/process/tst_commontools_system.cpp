#include "Common/CommonTools.h"
#include "config/AppConfig.h"
#include "Common/ProcessConsole.h"
#include "Common/SystemInfo.h"
#include "RvSystem.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "ZVApplicationInfo.h"
#include "logging/LogFront.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Makes the parent folders as needed and replaces old content. A failed open or a short write
// gives false. The file object closes on return, so the helper called next reads the complete
// content.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// A missing or unreadable file gives the same empty result as an empty file. The /proc scan below
// relies on that when a process ends between the listing and the read.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether a child of this process with the given name has not yet been reaped (a zombie counts).
bool childNotReaped(const QByteArray &name)
{
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Entries that are not processes, such as "sys", have no readable stat file; they yield empty
    // text, no bracket is found and they are skipped.
    for (const QString &entry : entries) {
        // "pid (comm) state ppid ...": the name may hold blanks, the last ")" ends it.
        const QByteArray stat = readFile(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        const int open = stat.indexOf('(');
        const int close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // Skips ") " so that index 0 is the state and index 1 the parent pid. With "42
        // (Feedback.exe) Z 17 1", rest starts "Z", "17", and 17 is compared with this process's
        // own pid.
        const QList<QByteArray> rest = stat.mid(close + 2).split(' ');
        // The kernel cuts this name to 15 characters, so only names up to that length can match;
        // "Feedback.exe" has 12.
        if (stat.mid(open + 1, close - open - 1) == name && rest.value(1) == self)
            return true;
    }
    return false;
}

// The records a stand-in program appended: one list of lines per launch, "end" left out.
QList<QStringList> launches(const QString &logPath)
{
    // A record joins the result only at its "end" line, so a program still writing its log is not
    // counted yet. That lets callers wait on the number of launches and then read complete
    // records.
    QList<QStringList> result;
    QStringList current;
    const QStringList lines = QString::fromUtf8(readFile(logPath)).split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith("launch "))
            current.clear();
        else if (line == "end")
            result << current;
        else
            current << line;
    }
    return result;
}

// Plays the Windows version calls with preset answers. Each of the two queries has its own success
// flag, and on failure the caller's variables stay untouched. With all defaults both queries fail,
// which stands for a machine whose version cannot be found.
struct FakeOsVersion : RvSystem::IOsVersionProvider
{
    bool ntOk = false;
    quint32 ntMajor = 0, ntMinor = 0;
    bool exOk = false;
    RvSystem::OsVersionInfo ex;
    bool wow64 = false;

    bool NtVersionNumbers(quint32 &major, quint32 &minor) const override
    {
        if (ntOk) {
            major = ntMajor;
            minor = ntMinor;
        }
        return ntOk;
    }
    bool VersionEx(RvSystem::OsVersionInfo &info) const override
    {
        if (exOk)
            info = ex;
        return exOk;
    }
    bool IsWow64() const override { return wow64; }
};

// The order and repetition of entries matter. "iPhone12,1" stands under Phone A, Phone B and, in a
// second group, Phone Later, to show which one wins. Watch has a third child element, and Other1,1
// lies outside any devices group, so neither may be found.
const QByteArray kTableA =
    "<?xml version=\"1.0\"?>\n"
    "<config>\n"
    "  <devices>\n"
    "    <devieType><name>iPad</name><types>iPad8,1 iPad8,2</types></devieType>\n"
    "    <devieType><name>Watch</name><types>Watch5,1</types><extra/></devieType>\n"
    "    <devieType><name>Phone A</name><types>iPhone10,3 iPhone12,1</types></devieType>\n"
    "    <devieType><name>Phone B</name><types>iPhone12,1</types></devieType>\n"
    "  </devices>\n"
    "  <devices>\n"
    "    <devieType><name>Phone Later</name><types>iPhone12,1</types></devieType>\n"
    "  </devices>\n"
    "  <other><devieType><name>Other</name><types>Other1,1</types></devieType></other>\n"
    "</config>\n";

// Holds only a code that the first table lacks, so the name returned for iPod9,1 tells which of
// the two tables was read.
const QByteArray kTableB =
    "<?xml version=\"1.0\"?>\n"
    "<config><devices><devieType><name>iPod</name><types>iPod9,1</types></devieType></devices></config>\n";
}

class TestCommonToolsSystem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void killProcessByNameEndsExactNamesOnly();
    void terminateById();

    void compareVersion_data();
    void compareVersion();

    void systemName_data();
    void systemName();
    void systemNameOnPlainLinux();

    void deviceTypeName_data();
    void deviceTypeName();
    void deviceTypeNameFallsBackToSecondTable();

    void readRenovexSetting_data();
    void readRenovexSetting();
    void readRenovexSettingMissingFile();
    void stagedRenovexSettingGivesCleanNames();

    void testMarkers();
    void osProductName();
    void fileVersions();

    void checkUpdateComparesAsVersions_data();
    void checkUpdateComparesAsVersions();
    void startFeedbackKeepsPasswordOffCommandLine();

    void elideLabelText();
    void printLogInfoKeepsPercentSigns_data();
    void printLogInfoKeepsPercentSigns();
    void sharedText();

private:
    bool stageProgram(const QString &name);
    QScopedPointer<TestEnvScope> m_env;
    QScopedPointer<QTemporaryDir> m_dir;
    // Kept in a member rather than in the test, because a failed check returns from the test at
    // once and cleanup() must still be able to end the processes.
    QList<QProcess *> m_children;
    // Unlike m_dir this folder lives as long as the test object, since the log file is chosen
    // once, before the first test.
    QTemporaryDir m_logDir;
};

void TestCommonToolsSystem::initTestCase()
{
    // Before any line is written: the first initialisation of the module decides its file.
    QVERIFY(m_logDir.isValid());
    InitLogW(L"system.log", m_logDir.path().toStdWString().c_str());
    QVERIFY(QFile::exists(m_logDir.filePath("system.log")));
}

// Every path a helper resolves is pointed into the new temporary folder. The sysroot folder is not
// created here; a test that needs recorded system values writes them below it.
void TestCommonToolsSystem::init()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    RvSystemControl::SetProgramFolder(m_dir->path());
    qputenv("RV_SYSTEM_ROOT", (m_dir->path() + "/sysroot").toUtf8());
    CAppConfig::SetFilePath(m_dir->path() + "/RestovaneConfig.ini");
}

// Children go first because their programs lie in m_dir, which is deleted further down. The
// settings that point into that folder are reset before it goes, and the environment scope, opened
// first in init(), is closed last.
void TestCommonToolsSystem::cleanup()
{
    // Waiting after the kill reaps the child, so no zombie is left to be found by a later test. A
    // process that has already ended passes through both calls without effect.
    for (QProcess *p : qAsConst(m_children)) {
        p->kill();
        p->waitForFinished(5000);
        delete p;
    }
    // The tests address their children by index from 0, so pointers of an earlier test must not
    // remain.
    m_children.clear();
    qunsetenv("RV_SYSTEM_ROOT");
    CAppConfig::Reset();
    RvSystemControl::Reset();
    m_dir.reset();
    m_env.reset();
}

bool TestCommonToolsSystem::stageProgram(const QString &name)
{
    const QString target = m_dir->path() + "/" + name;
    return QFile::copy(TestPaths::stageDir() + "/" + name, target)
        && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestCommonToolsSystem::killProcessByNameEndsExactNamesOnly()
{
    // Two copies of sleep whose names differ only in the case of the first letter, so the match
    // has to be exact and case-sensitive to tell them apart.
    for (const QString &name : {QStringLiteral("pellick.exe"), QStringLiteral("Pellick.exe")}) {
        QVERIFY(QFile::copy("/bin/sleep", m_dir->path() + "/" + name));
        QFile::setPermissions(m_dir->path() + "/" + name, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Indexes 0 and 1 share the name to be ended, index 2 has the capital letter and must survive.
    // Two of a kind show that the search does not stop at the first hit.
    for (const QString &name : {QStringLiteral("pellick.exe"), QStringLiteral("pellick.exe"), QStringLiteral("Pellick.exe")}) {
        auto *p = new QProcess;
        m_children << p;
        p->start(m_dir->path() + "/" + name, {QStringLiteral("60")});
        QVERIFY(p->waitForStarted());
    }

    CommonTools::KillProcessByName(QStringLiteral("pellick.exe"));

    // QProcess learns of the end through the event loop, so the state has to be polled with events
    // running; a plain comparison could still see Running.
    QTRY_COMPARE(m_children.at(0)->state(), QProcess::NotRunning);
    QTRY_COMPARE(m_children.at(1)->state(), QProcess::NotRunning);
    // CrashExit means ended by a signal, which rules out that sleep merely finished by itself.
    QCOMPARE(m_children.at(0)->exitStatus(), QProcess::CrashExit);
    QCOMPARE(m_children.at(1)->exitStatus(), QProcess::CrashExit);
    QCOMPARE(m_children.at(2)->state(), QProcess::Running);

    // An empty name touches nothing.
    CommonTools::KillProcessByName(QString());
    QCOMPARE(m_children.at(2)->state(), QProcess::Running);
}

// Ends a process by its id, then tries ids that must be refused: one already gone, 0 and the
// largest 32-bit value.
void TestCommonToolsSystem::terminateById()
{
    QVERIFY(QFile::copy("/bin/sleep", m_dir->path() + "/sleeper"));
    auto *p = new QProcess;
    m_children << p;
    p->start(m_dir->path() + "/sleeper", {QStringLiteral("60")});
    QVERIFY(p->waitForStarted());
    const quint32 pid = quint32(p->processId());

    CONSOLE::CProcessConsole console;
    QVERIFY(console.TerminateById(pid));
    // Until QProcess has reaped the child, its id still belongs to a zombie. The check that
    // follows needs the id to be gone, so it must come after this wait.
    QTRY_COMPARE(p->state(), QProcess::NotRunning);
    // Gone now: the failure is reported, not papered over.
    QVERIFY(!console.TerminateById(pid));
    // For the POSIX kill call, 0 means the caller's whole process group and -1 every process it
    // may signal. Here quint32(-1) is 4294967295, which turns into -1 in a 32-bit pid, so both
    // must fail before any signal is sent.
    QVERIFY(!console.TerminateById(0));
    QVERIFY(!console.TerminateById(quint32(-1)));
    QVERIFY(CONSOLE::CJurisdictionConsole().EnableDebugPrivilege());
}

void TestCommonToolsSystem::compareVersion_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("major wins") << "10.1" << "9.3" << 1;
    // Missing parts are not filled up with zeros: when all shared parts are equal, the list with
    // more parts is the greater, so 1.0 comes before 1.0.0.
    QTest::newRow("longer list wins") << "1.0" << "1.0.0" << -1;
    QTest::newRow("equal") << "1.2" << "1.2" << 0;
    QTest::newRow("non-number is zero") << "1.a" << "1.0" << 0;
    // As text "1.9.0" would sort after "1.10.0", because '9' is greater than '1'; as numbers 9 is
    // less than 10.
    QTest::newRow("numeric, not text") << "1.9.0" << "1.10.0" << -1;
    QTest::newRow("empty part is zero") << "1..2" << "1.0.2" << 0;
}

void TestCommonToolsSystem::compareVersion()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(CommonTools::CompareVersion(a, b), expected);
    // Swapping the arguments must flip the sign exactly, so each row also covers the opposite
    // order and the result is held to -1, 0 or 1.
    QCOMPARE(CommonTools::CompareVersion(b, a), -expected);
}

// Each row feeds two sources: the kernel numbers (the nt columns) and the version record (exOk and
// the columns after it). The rows fix which source decides and how platform, product type,
// architecture and the R2 value split names that share a version number.
void TestCommonToolsSystem::systemName_data()
{
    QTest::addColumn<bool>("ntOk");
    QTest::addColumn<int>("ntMajor");
    QTest::addColumn<int>("ntMinor");
    QTest::addColumn<bool>("exOk");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("platform");
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("arch");
    QTest::addColumn<int>("serverR2");
    QTest::addColumn<QString>("expected");

    const int nt = RvSystem::VerPlatformWin32NT, w9x = RvSystem::VerPlatformWin32Windows;
    const int ws = RvSystem::VerNtWorkstation, srv = RvSystem::VerNtServer, dc = RvSystem::VerNtDomainController;
    const int x86 = RvSystem::ProcessorArchitectureIntel, amd64 = RvSystem::ProcessorArchitectureAmd64;
    QTest::newRow("8.1 from kernel numbers") << true << 6 << 3 << false << 0 << 0 << nt << ws << x86 << 0 << "Windows 8.1";
    // The record says 6.2, which alone would read as Windows 8, yet the kernel's 10.0 decides. The
    // row above shows that the kernel numbers are enough even when the record cannot be had.
    QTest::newRow("10 from kernel numbers") << true << 10 << 0 << true << 6 << 2 << nt << ws << amd64 << 0 << "Windows 10";
    QTest::newRow("11 reads as 10") << true << 10 << 0 << true << 6 << 2 << nt << srv << amd64 << 0 << "Windows 10";
    QTest::newRow("other kernel numbers use the record") << true << 6 << 1 << true << 6 << 1 << nt << ws << x86 << 0 << "Windows 7";
    QTest::newRow("no kernel numbers") << false << 0 << 0 << true << 6 << 1 << nt << ws << x86 << 0 << "Windows 7";
    QTest::newRow("NT 4.0") << false << 0 << 0 << true << 4 << 0 << nt << ws << x86 << 0 << "Windows NT 4.0";
    QTest::newRow("95") << false << 0 << 0 << true << 4 << 0 << w9x << ws << x86 << 0 << "Windows 95";
    QTest::newRow("98") << false << 0 << 0 << true << 4 << 10 << w9x << ws << x86 << 0 << "Windows 98";
    QTest::newRow("Me") << false << 0 << 0 << true << 4 << 90 << w9x << ws << x86 << 0 << "Windows Me";
    // Two kinds of miss are kept apart: an unlisted minor under a known major (4.5, 5.3, 6.3)
    // gives an empty name, while a major outside 4 to 6, or no record at all, gives "WinOS
    // UnKnown".
    QTest::newRow("other 4.x") << false << 0 << 0 << true << 4 << 5 << w9x << ws << x86 << 0 << "";
    QTest::newRow("2000") << false << 0 << 0 << true << 5 << 0 << nt << ws << x86 << 0 << "Windows 2000";
    QTest::newRow("XP") << false << 0 << 0 << true << 5 << 1 << nt << ws << x86 << 0 << "Windows XP";
    // Version 5.2 is shared by XP x64 and Server 2003. Only a workstation on amd64 reads as XP;
    // the same workstation on x86 reads as the server name, as the next row shows.
    QTest::newRow("XP x64") << false << 0 << 0 << true << 5 << 2 << nt << ws << amd64 << 0 << "Windows XP";
    QTest::newRow("5.2 workstation on x86") << false << 0 << 0 << true << 5 << 2 << nt << ws << x86 << 0 << "Windows Server 2003";
    QTest::newRow("Server 2003") << false << 0 << 0 << true << 5 << 2 << nt << srv << amd64 << 0 << "Windows Server 2003";
    QTest::newRow("Server 2003 R2") << false << 0 << 0 << true << 5 << 2 << nt << srv << amd64 << 1 << "Windows Server 2003 R2";
    QTest::newRow("other 5.x") << false << 0 << 0 << true << 5 << 3 << nt << ws << x86 << 0 << "";
    QTest::newRow("Vista") << false << 0 << 0 << true << 6 << 0 << nt << ws << x86 << 0 << "Windows Vista";
    QTest::newRow("Server 2008") << false << 0 << 0 << true << 6 << 0 << nt << srv << x86 << 0 << "Windows Server 2008";
    QTest::newRow("7") << false << 0 << 0 << true << 6 << 1 << nt << ws << amd64 << 0 << "Windows 7";
    // A domain controller is named like a server; anything other than a workstation takes the
    // server name in this row and the server rows around it.
    QTest::newRow("Server 2008 R2") << false << 0 << 0 << true << 6 << 1 << nt << dc << amd64 << 0 << "Windows Server 2008 R2";
    QTest::newRow("8") << false << 0 << 0 << true << 6 << 2 << nt << ws << amd64 << 0 << "Windows 8";
    QTest::newRow("Server 2012") << false << 0 << 0 << true << 6 << 2 << nt << srv << amd64 << 0 << "Windows Server 2012";
    // 6.3 has a name only when it comes from the kernel numbers, as in the first row; from the
    // record alone the name stays empty. For 10.0 in the record alone the result is "WinOS
    // UnKnown".
    QTest::newRow("6.3 only in the record") << false << 0 << 0 << true << 6 << 3 << nt << ws << amd64 << 0 << "";
    QTest::newRow("older major") << false << 0 << 0 << true << 3 << 51 << nt << ws << x86 << 0 << "WinOS UnKnown";
    QTest::newRow("10 only in the record") << false << 0 << 0 << true << 10 << 0 << nt << ws << amd64 << 0 << "WinOS UnKnown";
    QTest::newRow("no record") << false << 0 << 0 << false << 0 << 0 << nt << ws << x86 << 0 << "WinOS UnKnown";
}

void TestCommonToolsSystem::systemName()
{
    QFETCH(bool, ntOk);
    QFETCH(int, ntMajor);
    QFETCH(int, ntMinor);
    QFETCH(bool, exOk);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, platform);
    QFETCH(int, productType);
    QFETCH(int, arch);
    QFETCH(int, serverR2);
    QFETCH(QString, expected);

    FakeOsVersion fake;
    fake.ntOk = ntOk;
    fake.ntMajor = quint32(ntMajor);
    fake.ntMinor = quint32(ntMinor);
    fake.exOk = exOk;
    fake.ex.majorVersion = quint32(major);
    fake.ex.minorVersion = quint32(minor);
    fake.ex.platformId = quint32(platform);
    fake.ex.productType = quint8(productType);
    fake.ex.processorArchitecture = quint16(arch);
    fake.ex.serverR2 = serverR2;
    // The provider is passed by address, so the fake has to stay alive through the call below.
    // cleanup() puts the default back.
    RvSystemControl::SetOsVersionProvider(&fake);
    QCOMPARE(CommonTools::GetSystemName(), expected);
}

void TestCommonToolsSystem::systemNameOnPlainLinux()
{
    // No Windows version recorded in the system root: the machine is no known Windows.
    QCOMPARE(CommonTools::GetSystemName(), QStringLiteral("WinOS UnKnown"));
    // With no fake installed, the version comes from this file below RV_SYSTEM_ROOT. It is read
    // anew on each call, since the same question was answered differently a moment ago. Major 10
    // decides here although CurrentVersion says 6.3.
    QVERIFY(writeFile(m_dir->path() + "/sysroot/registry/HKEY_LOCAL_MACHINE.ini",
                      "[SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
                      "CurrentMajorVersionNumber=10\nCurrentMinorVersionNumber=0\nCurrentVersion=6.3\n"));
    QCOMPARE(CommonTools::GetSystemName(), QStringLiteral("Windows 10"));
}

// "iPhone" is the answer when nothing matches, so the rows that expect it are the misses. The
// other names each come from one entry of kTableA.
void TestCommonToolsSystem::deviceTypeName_data()
{
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first family") << "iPad8,2" << "iPad";
    QTest::newRow("first matching entry of a group") << "iPhone10,3" << "Phone A";
    // The code stands in both devices groups. The search goes on after a match in the first one,
    // so the name from the second group is the one that remains.
    QTest::newRow("later group replaces earlier") << "iPhone12,1" << "Phone Later";
    // The code is looked for as part of the types text: "iPhone10" is contained in "iPhone10,3
    // iPhone12,1", so it finds Phone A without being a full code.
    QTest::newRow("substring of a longer code") << "iPhone10" << "Phone A";
    QTest::newRow("entry with three children skipped") << "Watch5,1" << "iPhone";
    QTest::newRow("only under devices") << "Other1,1" << "iPhone";
    QTest::newRow("case-sensitive") << "ipad8,1" << "iPhone";
    QTest::newRow("unknown") << "iPhone99,9" << "iPhone";
}

void TestCommonToolsSystem::deviceTypeName()
{
    QFETCH(QString, productType);
    QFETCH(QString, expected);
    // Asked before any table exists, every code gives the default. The same question after the
    // tables are written must give the row's name, so a result may not be remembered between
    // calls.
    QCOMPARE(QString::fromStdString(CommonTools::GetDeviceTypeName(productType)), QStringLiteral("iPhone"));
    QVERIFY(writeFile(m_dir->path() + "/deviceType_config.xml", kTableA));
    // The second table is only read when the first is missing.
    QVERIFY(writeFile(m_dir->path() + "/deviceTypeConfig.xml", kTableB));
    QCOMPARE(QString::fromStdString(CommonTools::GetDeviceTypeName(productType)), expected);
}

void TestCommonToolsSystem::deviceTypeNameFallsBackToSecondTable()
{
    QVERIFY(writeFile(m_dir->path() + "/deviceTypeConfig.xml", kTableB));
    QCOMPARE(CommonTools::GetDeviceTypeName("iPod9,1"), std::string("iPod"));
    // Not in this table, so the default is returned.
    QCOMPARE(CommonTools::GetDeviceTypeName("iPad8,1"), std::string("iPhone"));

    // A broken first table is not replaced by the second one.
    QVERIFY(writeFile(m_dir->path() + "/deviceType_config.xml", "<config><devices>"));
    QCOMPARE(CommonTools::GetDeviceTypeName("iPod9,1"), std::string("iPhone"));
    // So is one nested beyond reason: a parse error, not a crash.
    QVERIFY(writeFile(m_dir->path() + "/deviceType_config.xml", QByteArray("<a>").repeated(100000)));
    QCOMPARE(CommonTools::GetDeviceTypeName("iPod9,1"), std::string("iPhone"));

    // UTF-8 out.
    QVERIFY(writeFile(m_dir->path() + "/deviceType_config.xml",
                      "<c><devices><devieType><n>Tel\xc3\xa9" "fono</n><t>X1,1</t></devieType></devices></c>"));
    // The tags here are c, n and t instead of config, name and types, so the two children count by
    // position, not by tag. The literal is split after \xa9 because the "f" of "fono" would
    // otherwise be read as another hex digit.
    QCOMPARE(CommonTools::GetDeviceTypeName("X1,1"), std::string("Tel\xc3\xa9" "fono"));
}

// Only the fourth line counts: the text after "Name=" is split at the blank into two names. A line
// feed stays on the second name unless another blank cuts it off, so "Org App\n" gives "App\n" but
// "Org App \n" gives "App". With Windows line ends the carriage return is gone and the line feed
// stays.
void TestCommonToolsSystem::readRenovexSetting_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("proper, second keeps the line feed") << QByteArray("a\nb\nc\nName=Org App\ne\n") << true << "Org" << "App\n";
    QTest::newRow("blank before the line feed") << QByteArray("a\nb\nc\nName=Org App \n") << true << "Org" << "App";
    QTest::newRow("last line without line feed") << QByteArray("a\nb\nc\nName=Org App") << true << "Org" << "App";
    QTest::newRow("windows line ends") << QByteArray("a\r\nb\r\nc\r\nName=Org App\r\n") << true << "Org" << "App\n";
    QTest::newRow("three lines") << QByteArray("a\nb\nc\n") << false << "" << "";
    QTest::newRow("fourth line without blank") << QByteArray("a\nb\nc\nName=OrgApp\n") << false << "" << "";
    QTest::newRow("fourth line too short") << QByteArray("a\nb\nc\nab c\n") << false << "" << "";
}

void TestCommonToolsSystem::readRenovexSetting()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, changed);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(writeFile(m_dir->path() + "/RenovexSetting", content));
    if (!changed)
        QTest::ignoreMessage(QtDebugMsg, "the split result count is less than 2 , text is not connect");
    // The starting values show whether the outputs were written. When the file cannot be split
    // into two names, both must come back as they were, not emptied.
    QString a = QStringLiteral("keep1"), b = QStringLiteral("keep2");
    CommonTools::ReadRenovexSetting(a, b);
    QCOMPARE(a, changed ? first : QStringLiteral("keep1"));
    QCOMPARE(b, changed ? second : QStringLiteral("keep2"));
}

void TestCommonToolsSystem::readRenovexSettingMissingFile()
{
    // An announced message that does not arrive fails the test, so this line also checks that the
    // problem is reported. Each announcement covers one message, hence the second one for the
    // folder case.
    QTest::ignoreMessage(QtDebugMsg, "Can't find the file!");
    QString a = QStringLiteral("keep1"), b = QStringLiteral("keep2");
    CommonTools::ReadRenovexSetting(a, b);
    QCOMPARE(a, QStringLiteral("keep1"));
    QCOMPARE(b, QStringLiteral("keep2"));

    // A folder of that name exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(m_dir->path() + "/RenovexSetting"));
    QTest::ignoreMessage(QtDebugMsg, "Can't open the file!");
    CommonTools::ReadRenovexSetting(a, b);
    QCOMPARE(a, QStringLiteral("keep1"));
}

void TestCommonToolsSystem::stagedRenovexSettingGivesCleanNames()
{
    // Reads the staged files themselves instead of ones written by the test, so nothing may be
    // written to the program folder from here on. cleanup() undoes the change.
    RvSystemControl::SetProgramFolder(TestPaths::stageDir());
    QString org, app;
    CommonTools::ReadRenovexSetting(org, app);
    QCOMPARE(org, QStringLiteral("Quorvia"));
    // The exact comparison would fail on "Renovex\n", so the staged file has to avoid the trailing
    // line feed that the proper row above keeps.
    QCOMPARE(app, QStringLiteral("Renovex"));
    QCOMPARE(CommonTools::GetDeviceTypeName("iPad8,1"), std::string("iPad"));
    QCOMPARE(CommonTools::GetDeviceTypeName("iPhone14,5"), std::string("iPhone"));
}

// A marker works by being there: both files are empty. They are added one at a time to show that
// each switch answers to its own file and is looked up again on every call.
void TestCommonToolsSystem::testMarkers()
{
    QVERIFY(!CommonTools::IsTestUpgraded());
    QVERIFY(!CommonTools::IsTestMalay());
    QVERIFY(writeFile(m_dir->path() + "/testUpgraded.txt", ""));
    QVERIFY(CommonTools::IsTestUpgraded());
    QVERIFY(!CommonTools::IsTestMalay());
    QVERIFY(writeFile(m_dir->path() + "/testMalay.txt", ""));
    QVERIFY(CommonTools::IsTestMalay());
}

// The name is the recorded ProductName with the outer blanks trimmed, followed by 32 or 64
// depending on IsWow64(). Without a record the fixed unknown text takes its place. The quotes in
// the file keep the blanks, so there is something to trim.
void TestCommonToolsSystem::osProductName()
{
    FakeOsVersion fake;
    RvSystemControl::SetOsVersionProvider(&fake);
    QCOMPARE(CommonTools::GetOSProductName(), QStringLiteral("Computer OS: UnKnown 32"));
    QVERIFY(writeFile(m_dir->path() + "/sysroot/registry/HKEY_LOCAL_MACHINE.ini",
                      "[SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\nProductName=\"  Windows 10 Pro \"\n"));
    // Changes the fake already installed; the provider is asked again on the next call, so the
    // suffix turns from 32 to 64.
    fake.wow64 = true;
    QCOMPARE(CommonTools::GetOSProductName(), QStringLiteral("Windows 10 Pro 64"));
}

void TestCommonToolsSystem::fileVersions()
{
    const QString file = m_dir->path() + "/Tool.exe";
    QVERIFY(writeFile(file, "x"));
    QCOMPARE(CommonTools::GetFileProductVersion(file), QString());
    QCOMPARE(CSystemInfo().GetFileVersion(file), QString());
    QVERIFY(writeFile(file + ".version", "FileVersion=12.10.11.2\nProductVersion=12.10\n"));
    QCOMPARE(CommonTools::GetFileProductVersion(file), QStringLiteral("12.10.0.0"));
    QCOMPARE(CSystemInfo().GetFileVersion(file), QStringLiteral("12.10.11.2"));
    QVERIFY(CSystemInfo().CheckServices(QString()));
}

void TestCommonToolsSystem::checkUpdateComparesAsVersions_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("starts");
    QTest::newRow("1.9.0 before 1.10.0") << "1.9.0" << "1.10.0" << true;
    QTest::newRow("1.10.0 after 1.9.0") << "1.10.0" << "1.9.0" << false;
    QTest::newRow("same version") << "2.0.1" << "2.0.1" << false;
}

void TestCommonToolsSystem::checkUpdateComparesAsVersions()
{
    QFETCH(QString, own);
    QFETCH(QString, offered);
    QFETCH(bool, starts);
    QVERIFY(stageProgram("Tamsford.exe"));
    // The program's own version is given here as bare text, without the key names used in
    // fileVersions().
    QVERIFY(writeFile(RvSystem::ProgramFilePath() + ".version", own.toUtf8()));
    const QString log = m_dir->path() + "/Tamsford.log";

    CommonTools::CheckUpdate(offered);
    // The updater's own launch marks the point by which a launch of the check has happened.
    CommonTools::StartUpdater();
    // A launch that must not happen cannot be waited for, so the count includes the marker launch:
    // two records when the check starts the updater, one when it does not.
    QTRY_COMPARE(launches(log).size(), starts ? 2 : 1);
    const QList<QStringList> records = launches(log);
    const QStringList withFlag = {QStringLiteral("arg=--silent=false")};
    // The two programs run side by side and may log in either order, so records are looked up by
    // content. The marker carries the flag; a launch by the check has no arguments and leaves an
    // empty list.
    QVERIFY(records.contains(withFlag));
    if (starts)
        QVERIFY(records.contains(QStringList()));
}

void TestCommonToolsSystem::startFeedbackKeepsPasswordOffCommandLine()
{
    QVERIFY(stageProgram("Feedback.exe"));
    const QString password = QStringLiteral("Qv7#mR2pLx9!k");
    CAppConfig::SetValue(ConfigKey::ProductMailAddress, QStringLiteral("product@brannoch.example"));
    CAppConfig::SetValue(ConfigKey::MailAddress, QStringLiteral("support@brannoch.example"));
    CAppConfig::SetValue(ConfigKey::MailPassword, password);
    ZVApplicationInfo::SetUserEmailInfo(QStringLiteral("user@home.example"));

    CommonTools::StartFeedback();
    const QString log = m_dir->path() + "/Feedback.log";
    QTRY_COMPARE(launches(log).size(), 1);

    const QStringList expected = {
        "arg=product@brannoch.example",
        "arg=" + RvSystem::ProgramFilePath(),
        "arg=user@home.example",
        "arg=support@brannoch.example",
        "arg=1",
        "password=received",
    };
    QCOMPARE(launches(log).first(), expected);
    // Searches the raw log because launches() drops the text of the "launch" lines, where a
    // password would go unnoticed by the comparison above.
    QVERIFY(!readFile(log).contains(password.toUtf8()));
    // The launcher's own environment does not carry the password to other children.
    QVERIFY(!qEnvironmentVariableIsSet("RV_FEEDBACK_MAIL_PASSWORD"));

    // The program ends by itself; once it is reaped its process object goes too.
    QTRY_VERIFY_WITH_TIMEOUT(!childNotReaped("Feedback.exe"), 10000);
    // Objects given to deleteLater() go only when this event is delivered, and no event loop is
    // running at this point, so the delivery is forced before cleanup() takes the folder away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A caption too wide for the given pixels is cut with an ellipsis and kept whole as the tool tip.
// One that fits must also clear the tool tip left from the earlier cut. A null label is accepted
// and does nothing.
void TestCommonToolsSystem::elideLabelText()
{
    QLabel label(QStringLiteral("A rather long caption that cannot fit"));
    CommonTools::ElideLabelText(&label, 60);
    QVERIFY(label.text() != QStringLiteral("A rather long caption that cannot fit"));
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    QCOMPARE(label.toolTip(), QStringLiteral("A rather long caption that cannot fit"));

    label.setText(QStringLiteral("Short"));
    CommonTools::ElideLabelText(&label, 1000);
    QCOMPARE(label.text(), QStringLiteral("Short"));
    QCOMPARE(label.toolTip(), QString());
    CommonTools::ElideLabelText(nullptr, 10);
}

void TestCommonToolsSystem::printLogInfoKeepsPercentSigns_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("%d and %s") << "count %d of %s";
    QTest::newRow("%n, which would write through an argument") << "%n%n %s%s%s";
    // The literal is split after \x9f because the "e" that follows is itself a hex digit and would
    // be taken into the escape.
    QTest::newRow("a lone percent at the end") << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e 100%");
}

// The text is the line, never a format: its "%" directives reach the file as they are.
void TestCommonToolsSystem::printLogInfoKeepsPercentSigns()
{
    QFETCH(QString, text);
    const QString log = m_logDir.filePath("system.log");
    // The log is shared by the whole run, so the size beforehand marks where this row's output
    // begins.
    const qint64 before = QFileInfo(log).size();
    CommonTools::PrintLogInfo(text);
    const QByteArray added = TestFiles::readFrom(log, before);
    // The text must be the very end of the line, after a blank and before the line feed; the blank
    // after the line feed belongs to the log's own layout. The count below ensures that one call
    // adds one line.
    QVERIFY2(added.endsWith(" " + text.toUtf8() + "\n "), added.constData());
    QCOMPARE(added.count('\n'), 1);
}

// One process-wide text: empty at start, then whatever was set last.
void TestCommonToolsSystem::sharedText()
{
    QCOMPARE(CommonTools::GetSharedText(), QString());
    // The "%1" shows that a second call replaces the text and does not fill it in, which would
    // give "first second".
    CommonTools::SetSharedText(QStringLiteral("first %1"));
    CommonTools::SetSharedText(QStringLiteral("second"));
    QCOMPARE(CommonTools::GetSharedText(), QStringLiteral("second"));
    // Leaves the text empty again, since init() and cleanup() do not reset it and the first check
    // above depends on that.
    CommonTools::SetSharedText(QString());
    QCOMPARE(CommonTools::GetSharedText(), QString());
}

// Creates a QApplication, which the QLabel test needs. The moc file is included because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCommonToolsSystem)
#include "tst_commontools_system.moc"
