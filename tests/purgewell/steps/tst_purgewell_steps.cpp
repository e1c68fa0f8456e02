#include "config/AppConfig.h"
#include "ConfigMgr.h"
#include "HttpRequestMgr.h"
#include "ProcessSteps.h"
#include "PurgewellControl.h"
#include "PurgewellTestSupport.h"
#include "RvSystem.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

class TestPurgewellSteps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void runningProgramByExactName();
    void uninstallerArguments_data();
    void uninstallerArguments();
    void uninstallerFailureIsReported_data();
    void uninstallerFailureIsReported();
    void uninstallerThatNeverEndsIsStopped();
    void uninstallerWithoutInstallFolderUsesTheCopy();
    void tempFolderIsPrivate();
    void tempFolderOfSomeoneElseIsRefused_data();
    void tempFolderOfSomeoneElseIsRefused();
    void logoCacheKeepsTheFolderPrivate();
    void cleanupRemovesTheCopyAndNothingElse();
    void cleanupRefusesOtherFolders();
    void copyRunTimeLeavesLinksAndDeepTreesOut();
    void fileVersion();
    void hostLookup_data();
    void hostLookup();
    void networkCheck_data();
    void networkCheck();
    void networkCheckTries_data();
    void networkCheckTries();
    void lookupEndsAtItsLimit();

private:
    TestEnvScope m_env;
    // Backs TMPDIR for the run and is deleted with the test object. A test that points TMPDIR at a
    // folder of its own has to point it back here, because that folder is deleted when the test
    // returns.
    QTemporaryDir m_tmp;
};

void TestPurgewellSteps::initTestCase()
{
    // Registers the resources by hand. Qt needs this call when they are linked in from a static
    // library, where nothing else pulls in their initialiser.
    Q_INIT_RESOURCE(purgewell);
    QVERIFY(m_tmp.isValid());
    // Every temporary folder of the steps lands in the test's own folder.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
}

// Qt Test calls this before each test function and each data row, so the 200 ms wait limit set by
// uninstallerThatNeverEndsIsStopped is back at 0 before another test starts an uninstaller.
void TestPurgewellSteps::init()
{
    CConfigMgr::GetInstance()->LoadConfig();
    SetProcessWaitLimitMs(0);
}


// Copies sleep under the program's name, so that a real process with exactly that name exists. The
// two negative checks run while it is alive and differ from it by one capital letter and by a
// suffix.
void TestPurgewellSteps::runningProgramByExactName()
{
    QTemporaryDir dir;
    const QString fake = dir.filePath("Restovane");
    // QFile::copy carries the permissions over, so the copy can be executed.
    QVERIFY(QFile::copy("/bin/sleep", fake));
    QProcess running;
    // Thirty seconds outlast the polling below, so the process goes away because of kill() and not
    // by itself.
    running.start(fake, {"30"});
    QVERIFY(running.waitForStarted());
    // Polled, so that a short delay before the new process is seen under its name does not fail
    // the test.
    QTRY_VERIFY(IsProcessRunning("Restovane"));
    QVERIFY(!IsProcessRunning("restovane"));
    QVERIFY(!IsProcessRunning("Restovane.exe"));
    running.kill();
    // Collects the ended child. Until then it stays in the process table as a zombie and could
    // still be found by name.
    running.waitForFinished();
    QTRY_VERIFY(!IsProcessRunning("Restovane"));
}

void TestPurgewellSteps::uninstallerArguments_data()
{
    QTest::addColumn<bool>("keepData");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("remove user data") << false << QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART"};
    // Keeping the data adds one argument at the end. The test compares whole lists, so a changed
    // order or an extra argument fails too.
    QTest::newRow("keep user data") << true << QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SaveUserData"};
}

void TestPurgewellSteps::uninstallerArguments()
{
    QFETCH(bool, keepData);
    QFETCH(QStringList, args);
    QTemporaryDir install;
    // The blank in the folder name would break a start that joins path and arguments into one
    // string and splits it again. MakeInstall creates the folder and returns its path.
    CConfigMgr::GetInstance()->SetInstallDir(PurgewellTest::MakeInstall(install.path() + "/with space"));
    QVERIFY(RunInnoUninstaller(keepData));
    QCOMPARE(PurgewellTest::RecordedArgs(install.path() + "/with space"), args);
}

void TestPurgewellSteps::uninstallerFailureIsReported_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("present");
    QTest::newRow("status 3") << 3 << true;
    QTest::newRow("status 1") << 1 << true;
    // The status is 0 here, so the failure can come only from the absent file.
    QTest::newRow("missing uninstaller") << 0 << false;
}

void TestPurgewellSteps::uninstallerFailureIsReported()
{
    QFETCH(int, status);
    QFETCH(bool, present);
    QTemporaryDir install;
    // Without this call the folder stays empty, without even an Uninstaller folder.
    if (present)
        PurgewellTest::MakeInstall(install.path(), status);
    CConfigMgr::GetInstance()->SetInstallDir(install.path());
    QVERIFY(!RunInnoUninstaller(false));
}

void TestPurgewellSteps::uninstallerThatNeverEndsIsStopped()
{
    QTemporaryDir install;
    QVERIFY(QDir().mkpath(install.path() + "/Uninstaller"));
    // An "uninstaller" that would wait for a minute: the wait limit ends it as a failure.
    QVERIFY(QFile::copy("/bin/sleep", install.path() + "/Uninstaller/unins000.exe"));
    CConfigMgr::GetInstance()->SetInstallDir(install.path());
    SetProcessWaitLimitMs(200);
    QElapsedTimer clock;
    clock.start();
    // Starts at 0, so the -1 checked below must have been written by StartProcess.
    int status = 0;
    // StartProcess returns true because the program did start. That it was cut off after 200 ms
    // shows only in the status, so a caller has to look at both.
    QVERIFY(StartProcess(install.path() + "/Uninstaller/unins000.exe", {"60"}, false, true, &status));
    QCOMPARE(status, -1);
    // Well before the "uninstaller" would end by itself.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!RunInnoUninstaller(false));
}

// With an empty install folder the path falls back to the copy, which lies at
// <TMPDIR>/_uninstall_temp_00-<suffix>/<application name>/Uninstaller/unins000.exe. The suffix
// itself is left open here.
void TestPurgewellSteps::uninstallerWithoutInstallFolderUsesTheCopy()
{
    CConfigMgr::GetInstance()->SetInstallDir(QString());
    QCOMPARE(InnoUninstallerPath(), UninstallTempFolder() + "/Uninstaller/unins000.exe");
    QVERIFY(UninstallTempFolder().startsWith(m_tmp.path() + "/_uninstall_temp_00-"));
    QVERIFY(UninstallTempFolder().endsWith("/" + CConfigMgr::GetInstance()->GetAppName()));
}

void TestPurgewellSteps::tempFolderIsPrivate()
{
    const QString folder = UninstallTempFolder();
    QVERIFY(MakeUninstallTempFolder(folder));
    QVERIFY(QFileInfo(folder).isDir());
    struct stat info;
    // lstat looks at the root itself. stat would follow a link and report the mode and owner of
    // its target.
    QCOMPARE(::lstat(QFile::encodeName(UninstallTempRoot()).constData(), &info), 0);
    // The mask drops the file type bits: a folder's 040700 becomes 0700.
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(info.st_uid, ::getuid());
    // This path lies in the same TMPDIR but not below the uninstall root, and that alone must get
    // it refused.
    QVERIFY(!MakeUninstallTempFolder(m_tmp.path() + "/elsewhere"));
}

void TestPurgewellSteps::tempFolderOfSomeoneElseIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("open to others") << "open";
    QTest::newRow("a link") << "link";
}

// The test occupies the root's place before the step can create it. It does so as the current
// user, so the refusal has to come from the 0777 mode or from the link, not from a foreign owner.
void TestPurgewellSteps::tempFolderOfSomeoneElseIsRefused()
{
    QFETCH(QString, kind);
    QTemporaryDir tmp;
    // A fresh TMPDIR gives a root that does not exist yet. The root's path follows TMPDIR, so it
    // is asked for after this line.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString root = UninstallTempRoot();
    if (kind == "open") {
        QVERIFY(QDir().mkpath(root));
        // Set explicitly, because the umask trims the mode that mkpath gives: 0777 under umask 022
        // would become 0755.
        QVERIFY(::chmod(QFile::encodeName(root).constData(), 0777) == 0);
    } else {
        // The target is a real folder, so a step that followed the link would succeed and be
        // noticed.
        QVERIFY(QDir().mkpath(tmp.path() + "/planted"));
        QVERIFY(QFile::link(tmp.path() + "/planted", root));
    }
    QVERIFY(!MakeUninstallTempFolder(UninstallTempFolder()));
    // Counts for the link row: a refusal that came too late would already have made the
    // application's folder behind the link.
    QVERIFY(!QFileInfo::exists(tmp.path() + "/planted/" + CConfigMgr::GetInstance()->GetAppName()));
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
}

// Order matters: in the fresh TMPDIR Init() runs before MakeUninstallTempFolder, which then has to
// accept whatever root it finds. A plain mkdir under umask 022 would leave 0755, where 0700 is
// expected.
void TestPurgewellSteps::logoCacheKeepsTheFolderPrivate()
{
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    // The request manager's logo cache is the first to use the folder: it must not open it.
    CHttpRequestMgr::GetInstance()->Init();
    QVERIFY(MakeUninstallTempFolder(UninstallTempFolder()));
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(UninstallTempRoot()).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
}

void TestPurgewellSteps::cleanupRemovesTheCopyAndNothingElse()
{
    const QString temp = UninstallTempFolder();
    QVERIFY(MakeUninstallTempFolder(temp));
    QTemporaryDir outside;
    QFile keep(outside.filePath("keep.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    PurgewellTest::MakeInstall(temp);
    // A recursive delete that followed this link would take keep.txt with it. The link has to go
    // and its target has to stay.
    QVERIFY(QFile::link(outside.path(), temp + "/link-out"));
    // Lies below the same root but beside the copy, so it shows that deletion stops at the given
    // folder.
    QVERIFY(QDir().mkpath(UninstallTempRoot() + "/cache/sibling"));

    // The folder is gone when the call returns; the next line checks without polling.
    QVERIFY(WriteCleanupBatch(temp, temp));
    QVERIFY(!QFileInfo::exists(temp));
    QVERIFY(QFileInfo::exists(outside.filePath("keep.txt")));
    QVERIFY(QFileInfo::exists(UninstallTempRoot() + "/cache/sibling"));
    QVERIFY(QFileInfo(UninstallTempRoot()).isDir());
    // The call also moves the process into the root, a folder that outlives the copy. The working
    // directory stays changed for the tests that follow.
    QCOMPARE(QDir::currentPath(), UninstallTempRoot());
}

void TestPurgewellSteps::cleanupRefusesOtherFolders()
{
    QTemporaryDir other;
    QFile file(other.filePath("data"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!WriteCleanupBatch(other.path(), other.path()));
    // As text this path begins with the root, yet it means the root's parent: /t/root/.. is /t. A
    // plain prefix comparison would accept it.
    QVERIFY(!WriteCleanupBatch(other.path(), UninstallTempRoot() + "/.."));
    // The root itself is refused as well; a folder has to lie below it to be deleted.
    QVERIFY(!WriteCleanupBatch(other.path(), UninstallTempRoot()));
    QVERIFY(QFileInfo::exists(other.filePath("data")));
    QVERIFY(QFileInfo(UninstallTempRoot()).isDir());
}

void TestPurgewellSteps::copyRunTimeLeavesLinksAndDeepTreesOut()
{
    QTemporaryDir from, to;
    PurgewellTest::MakeInstall(from.path());
    QTemporaryDir secret;
    QVERIFY(QFile::link(secret.path(), from.path() + "/Uninstaller/link"));
    QFile config(from.filePath("RestovaneConfig.ini"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[Purgewell]\n");
    config.close();
    CopyRunTime(from.path(), to.path());
    // Checks the permission together with the file, since a copy that lost its executable bit
    // could not be started.
    QVERIFY(QFileInfo(to.path() + "/Uninstaller/unins000.exe").isExecutable());
    QVERIFY(QFileInfo::exists(to.path() + "/RestovaneConfig.ini"));
    QVERIFY(!QFileInfo::exists(to.path() + "/Uninstaller/link"));

    // A hostile tree deeper than any installation stops the copy.
    QString deep = from.path() + "/deep";
    // Yields deep/d/d/... with twenty levels below deep. The test does not pin the exact limit,
    // just that twenty levels exceed it.
    for (int i = 0; i < 20; ++i)
        deep += "/d";
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(!CopyFolder(from.path() + "/deep", to.path() + "/deep"));
}

void TestPurgewellSteps::fileVersion()
{
    QTemporaryDir dir;
    QFile exe(dir.filePath("Restovane"));
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.close();
    // An executable without version information gives an empty string rather than an error text.
    QCOMPARE(GetFileVersion(exe.fileName()), QString());
    QFile sidecar(dir.filePath("Restovane.version"));
    QVERIFY(sidecar.open(QIODevice::WriteOnly));
    sidecar.write("FileVersion=2.1.0.7\nProductVersion=2.1\n");
    // Closing writes out the buffered text, which GetFileVersion then reads through the file's
    // name.
    sidecar.close();
    QCOMPARE(GetFileVersion(exe.fileName()), QString("2.1.0.7"));
}

void TestPurgewellSteps::hostLookup_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("resolvable");
    QTest::newRow("localhost") << "localhost" << true;
    QTest::newRow("reserved name that never resolves") << "purgewell-check.invalid" << false;
    QTest::newRow("empty name") << "" << false;
}

void TestPurgewellSteps::hostLookup()
{
    QFETCH(QString, host);
    QFETCH(bool, resolvable);
    const int limitMs = 2000;
    SetHostLookupLimitMs(limitMs);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(IsHostResolvable(host), resolvable);
    // One lookup may use its whole limit, plus a second for a slow machine: 2000 + 1000 = 3000 ms.
    QVERIFY2(clock.elapsed() < limitMs + 1000, qPrintable(QString::number(clock.elapsed())));
    SetHostLookupLimitMs(0);
}

void TestPurgewellSteps::networkCheck_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("available");
    QTest::newRow("first host resolves") << "localhost" << "second.invalid" << true;
    // Costs three lookups: first.invalid fails twice, then localhost answers.
    QTest::newRow("second host after two tries of the first") << "first.invalid" << "localhost" << true;
    QTest::newRow("neither resolves") << "first.invalid" << "second.invalid" << false;
    QTest::newRow("none configured") << "" << "" << false;
}

void TestPurgewellSteps::networkCheck()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, available);
    const int limitMs = 2000;
    SetHostLookupLimitMs(limitMs);
    CAppConfig::SetValue(PurgewellKey::NetworkCheckHost1, first);
    CAppConfig::SetValue(PurgewellKey::NetworkCheckHost2, second);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(IsNetworkAvailable(), available);
    // Four lookups at most.
    QVERIFY2(clock.elapsed() < 4 * limitMs + 1000, qPrintable(QString::number(clock.elapsed())));
    CAppConfig::Reset();
    SetHostLookupLimitMs(0);
}

void TestPurgewellSteps::networkCheckTries_data()
{
    // How the stand-in resolver answers each lookup of a host, in turn: "yes", "no", or "late"
    // (yes, long after the lookup limit); the lookups it was asked for, in order.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("available");
    QTest::newRow("both fail: two tries each, the first host first")
        << QStringList{"no", "no"} << QStringList{"no", "no"}
        << QStringList{"one.example", "one.example", "two.example", "two.example"} << false;
    QTest::newRow("first host at its second try")
        << QStringList{"no", "yes"} << QStringList{"yes"}
        << QStringList{"one.example", "one.example"} << true;
    QTest::newRow("second host at its first try")
        << QStringList{"no", "no"} << QStringList{"yes"}
        << QStringList{"one.example", "one.example", "two.example"} << true;
    QTest::newRow("first at once")
        << QStringList{"yes"} << QStringList{"yes"} << QStringList{"one.example"} << true;
    // At the 50 ms limit three tries run out after about 150 ms and the fourth says yes at once.
    // The earliest late answer is due after 2000 ms, so it cannot be what makes the network
    // available.
    QTest::newRow("no answer: each try ends at the limit")
        << QStringList{"late", "late"} << QStringList{"late", "yes"}
        << QStringList{"one.example", "one.example", "two.example", "two.example"} << true;
}

// The tries are counted against a stand-in resolver; no name leaves this machine.
void TestPurgewellSteps::networkCheckTries()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, asked);
    QFETCH(bool, available);
    CAppConfig::SetValue(PurgewellKey::NetworkCheckHost1, "one.example");
    // The blanks are deliberate: the expected lists hold "two.example", so the check has to trim a
    // configured host before looking it up.
    CAppConfig::SetValue(PurgewellKey::NetworkCheckHost2, " two.example ");
    SetHostLookupLimitMs(50);
    QStringList seen;
    QMap<QString, QStringList> answers{{"one.example", first}, {"two.example", second}};
    // Context of the late timers. They are still pending when the test returns, and destroying
    // this object cancels them.
    QObject owner;
    PurgewellControl::SetHostLookup([&](const QString &host, const std::function<void(bool)> &answer) {
        seen << host;
        // Takes one answer per lookup. A used-up list says "no", so a lookup too many does not
        // fail here but shows up in `seen`. The empty check comes first because takeFirst() needs
        // an element.
        const QString how = answers[host].isEmpty() ? QString("no") : answers[host].takeFirst();
        // The timer keeps its own copy of the callback, since the reference is not sure to be
        // valid after this call.
        if (how == "late")
            QTimer::singleShot(2000, &owner, [answer] { answer(true); });
        else
            answer(how == "yes");
    });
    QCOMPARE(IsNetworkAvailable(), available);
    QCOMPARE(seen, asked);
    PurgewellControl::SetHostLookup({});
    SetHostLookupLimitMs(0);
    CAppConfig::Reset();
}

// A resolver that answers only long after the limit: the lookup has given up by then, and the
// late answer changes nothing.
void TestPurgewellSteps::lookupEndsAtItsLimit()
{
    SetHostLookupLimitMs(20);
    QObject owner;
    bool lateAnswerCame = false;
    PurgewellControl::SetHostLookup([&](const QString &, const std::function<void(bool)> &answer) {
        // The flag is set after answer(true), so it also shows that the late call came back.
        QTimer::singleShot(1000, &owner, [answer, &lateAnswerCame] {
            answer(true);
            lateAnswerCame = true;
        });
    });
    QVERIFY(!IsHostResolvable("late.example"));
    // Still false, so the lookup returned at its 20 ms limit and did not wait out the second.
    QVERIFY(!lateAnswerCame);
    // Runs the event loop until the timer fires. The callback is then called after its lookup has
    // ended, so whatever it touches must still be valid.
    QTRY_VERIFY(lateAnswerCame);
    PurgewellControl::SetHostLookup({});
    SetHostLookupLimitMs(0);
}

// Runs on a QCoreApplication without a display, so tests here cannot use widgets.
QTEST_GUILESS_MAIN(TestPurgewellSteps)
#include "tst_purgewell_steps.moc"
