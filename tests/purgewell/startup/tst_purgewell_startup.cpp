/*
 * Tests the uninstaller's start-up, from its switches to the end of a run. Some tests start the
 * staged program as a process of its own; others call RunPurgewell here, so that this process
 * plays the relaunched copy. MakeInstall lays out an install folder whose uninstaller records its
 * arguments, Boxes() answers message boxes and keeps their texts, and m_sink collects opened
 * links. The routes set on m_server decide whether the plain question or the questionnaire window
 * appears. init() resets this shared state before each run.
 */
#include "config/AppConfig.h"
#include "ConfigMgr.h"
#include "MessageBox.h"
#include "ProcessMutexGuard.h"
#include "ProcessSteps.h"
#include "PurgewellTestSupport.h"
#include "ResourceDirs.h"
#include "RvSystem.h"
#include "StartUp.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "UnstallDlg.h"
#include "TestPaths.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

class TestPurgewellStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void switches_data();
    void switches();
    void versionAndDescription();
    void stagedProgramPrintsItsVersion();
    void secondFirstStartExits255();
    void firstStartRelaunchesFromThePrivateCopy();
    void refusesWhileRestovaneRuns();
    void plainConfirmation_data();
    void plainConfirmation();
    void copyWaitsForTheKeyToBeHandedOver();
    void windowRoadEndsWithoutTheCopy_data();
    void windowRoadEndsWithoutTheCopy();
    void replaceStyleImageFolder_data();
    void replaceStyleImageFolder();

private:
    TestEnvScope m_env;
    QTemporaryDir m_tmp;
    LinkSink m_sink;
    // The maker's service host: without a questionnaire route the plain question is asked.
    TestHttpServer m_server;
};

void TestPurgewellStartup::initTestCase()
{
    Q_INIT_RESOURCE(purgewell);
    // Programs started by the tests inherit this variable, so they and this process agree on where
    // temporary folders lie.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    // A message box would otherwise wait for a person and hold up RunPurgewell; from here on it
    // gets the answer stored in Boxes().
    PurgewellTest::AnswerBoxes(true);
    QDesktopServices::setUrlHandler("https", &m_sink, "open");
    QDesktopServices::setUrlHandler("http", &m_sink, "open");
    // Start-up registers the program's own link handler: its links end up here, not in a browser.
    CDesktopServices::GetInstance()->SetOpener([this](const QUrl &url) { m_sink.open(url); });
}

void TestPurgewellStartup::cleanupTestCase()
{
    PurgewellTest::AnswerBoxes(false);
    // QDesktopServices keeps a bare pointer to m_sink, so the handlers go before the sink is
    // destroyed.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    RvSystemControl::Reset();
    CAppConfig::Reset();
    // The limit is process-wide, and copyWaitsForTheKeyToBeHandedOver leaves it at 200 ms.
    SetHandOverLimitMs(0);
}

// QTest calls this before each test function and again before each data row, so no row sees the
// boxes, links or requests of the one before.
void TestPurgewellStartup::init()
{
    CAppConfig::Reset();
    // The host must be set after Reset, which would drop it, and before LoadConfig, which reads
    // it.
    CAppConfig::SetValue(PurgewellKey::ServiceHost, m_server.urlString());
    CConfigMgr::GetInstance()->LoadConfig();
    // Each run is a new process: no user record from the run before.
    CConfigMgr::GetInstance()->GetUninstallData() = ST_UNINSTALL_DATA();
    // With no /getPopoverConfig route the run falls back to the plain question; a test that wants
    // the window adds the route itself.
    m_server.clearRoutes();
    m_server.clearRequests();
    PurgewellTest::Boxes().texts.clear();
    PurgewellTest::Boxes().answer = "ok";
    m_sink.opened.clear();
    // Drops the program folder that the test before may have set to play the copy.
    RvSystemControl::Reset();
}


// Switches are matched with their case. The folder is everything after the equals sign, spaces
// included, and the last one given counts: /DelDir=/a followed by /DelDir=/b c yields "/b c". The
// two switches are independent, so a copy without a folder is still a copy.
void TestPurgewellStartup::switches_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("delDir");
    QTest::newRow("copy with folder") << QStringList{"p", "/StartupCopy", "/DelDir=C:/Apps/Prod"} << true << "C:/Apps/Prod";
    QTest::newRow("last folder wins") << QStringList{"p", "/DelDir=/a", "/DelDir=/b c"} << false << "/b c";
    QTest::newRow("lower case is no switch") << QStringList{"p", "/startupcopy"} << false << "";
    QTest::newRow("copy without folder") << QStringList{"p", "/StartupCopy"} << true << "";
}

void TestPurgewellStartup::switches()
{
    QFETCH(QStringList, args);
    QFETCH(bool, copy);
    QFETCH(QString, delDir);
    QCOMPARE(HasStartupCopySwitch(args), copy);
    QCOMPARE(GetDelDirArgument(args), delDir);
}

void TestPurgewellStartup::versionAndDescription()
{
    QCOMPARE(PurgewellVersion(), QString("1.0.1.1"));
    QCOMPARE(PurgewellDescription(), QString("Uninstaller"));
    ApplyPurgewellVersion();
    QCOMPARE(QCoreApplication::applicationVersion(), QString("1.0.1.1"));
    QCOMPARE(VersionLine(), QString("Purgewell 1.0.1.1 (Uninstaller)\n"));

    // argv holds writable char pointers, so the texts live in byte arrays that outlast the pointer
    // arrays below.
    QByteArray arg0("Purgewell"), version("--version"), other("/StartupCopy");
    char *asked[] = {arg0.data(), other.data(), version.data()};
    char *notAsked[] = {arg0.data(), other.data()};
    // The switch stands behind another one, so the search must go past the first argument.
    QVERIFY(HasVersionSwitch(3, asked));
    QVERIFY(!HasVersionSwitch(2, notAsked));
    // The program's own name is no switch.
    char *named[] = {version.data()};
    QVERIFY(!HasVersionSwitch(1, named));
}

void TestPurgewellStartup::stagedProgramPrintsItsVersion()
{
    // The build gives the executable its version: the file carries it, "Purgewell" links to it.
    const QFileInfo staged(TestPaths::stageDir() + "/Purgewell");
    // The stage folder holds a link and not a second executable, so the version in the file's name
    // cannot differ from the program that runs.
    QVERIFY(staged.isSymLink());
    QCOMPARE(QFileInfo(staged.symLinkTarget()).fileName(), QString("Purgewell-1.0.1.1"));

    QProcess program;
    // No display at all: the version is printed before any window system is asked for.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Without a display the xcb plugin cannot connect and creating a QApplication would abort. A
    // normal exit with code 0 therefore proves that the version was printed earlier.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    program.start(staged.filePath(), {"--version"});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray("Purgewell 1.0.1.1 (Uninstaller)\n"));
}

void TestPurgewellStartup::secondFirstStartExits255()
{
    QTemporaryDir install;
    // QFile::copy follows the link, so the install folder gets a real executable under the plain
    // name.
    QVERIFY(QFile::copy(TestPaths::stageDir() + "/Purgewell", install.filePath("Purgewell")));
    ProcessMutexGuard first;
    // This process plays the first instance: while it holds the key, the program started below
    // must find it taken.
    QVERIFY(first.Lock(SingleInstanceKey()));
    QProcess second;
    second.start(install.filePath("Purgewell"), QStringList());
    QVERIFY(second.waitForFinished(20000));
    // An exit code means something only after a normal exit; a crash must not pass for a refusal.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 255);
    // The second instance has to give up before it prepares the private copy. Slots run in the
    // order declared, and no earlier one makes this folder.
    QVERIFY(!QFileInfo::exists(UninstallTempFolder() + "/unins000.exe"));
}

void TestPurgewellStartup::firstStartRelaunchesFromThePrivateCopy()
{
    QTemporaryDir install;
    QVERIFY(QFile::copy(TestPaths::stageDir() + "/Purgewell", install.filePath("Purgewell")));
    PurgewellTest::MakeInstall(install.path());
    QProcess first;
    first.start(install.filePath("Purgewell"), QStringList());
    QVERIFY(first.waitForFinished(20000));
    // The first process does not wait for its copy: it starts it and ends with 0, while the copy
    // is still running.
    QCOMPARE(first.exitCode(), 0);
    const QString temp = UninstallTempFolder();
    // The private folder holds two different files of the same name: the program itself at the top
    // and the install's own uninstaller under Uninstaller.
    QVERIFY(QFileInfo(temp + "/unins000.exe").isExecutable());
    QVERIFY(QFileInfo(temp + "/Uninstaller/unins000.exe").isExecutable());

    // The copy runs from the private folder with the switch and the install folder; it waits
    // for an answer that no one gives here, so the test ends it.
    qint64 copyPid = 0;
    QStringList copyArgs;
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        for (const RvSystem::ProcessEntry &p : RvSystem::ListProcesses()) {
            if (p.exeName != "unins000.exe")
                continue;
            // The name alone does not tell the program from the uninstaller it carries, so the
            // path behind /proc/<pid>/exe decides.
            const QString exe = QFile::symLinkTarget(QString("/proc/%1/exe").arg(p.pid));
            if (exe != temp + "/unins000.exe")
                continue;
            QFile cmdline(QString("/proc/%1/cmdline").arg(p.pid));
            if (!cmdline.open(QIODevice::ReadOnly))
                continue;
            copyArgs.clear();
            // The kernel ends each argument with a zero byte, so the split also yields an empty
            // last entry. The check below takes just the two entries after the program's name.
            for (const QByteArray &a : cmdline.readAll().split('\0'))
                copyArgs << QString::fromUtf8(a);
            copyPid = p.pid;
            return true;
        }
        return false;
    }(), 10000);
    // Ended before the comparisons, because a failed one returns at once and would leave the copy
    // running.
    QVERIFY(RvSystem::TerminateProcess(copyPid));
    QCOMPARE(copyArgs.mid(1, 2), (QStringList{"/StartupCopy", "/DelDir=" + install.path()}));
    // Nobody confirmed, so the install's uninstaller must not have run.
    QVERIFY(PurgewellTest::RecordedArgs(install.path()).isEmpty());
}

void TestPurgewellStartup::refusesWhileRestovaneRuns()
{
    QTemporaryDir dir;
    // A copy of sleep under this name gives the process list a Restovane that stays for up to 30
    // seconds.
    QVERIFY(QFile::copy("/bin/sleep", dir.filePath("Restovane")));
    QProcess running;
    running.start(dir.filePath("Restovane"), {"30"});
    QVERIFY(running.waitForStarted());
    // Polled, so that RunPurgewell is not called before the process can be seen by name.
    QTRY_VERIFY(IsProcessRunning("Restovane"));
    QTemporaryDir install;
    PurgewellTest::MakeInstall(install.path());
    const int code = RunPurgewell(*qApp, {"p", "/StartupCopy", "/DelDir=" + install.path()});
    running.kill();
    running.waitForFinished();
    QCOMPARE(code, 0);
    // The whole list is compared: the refusal is the one box shown, and no question to confirm
    // follows it.
    QCOMPARE(PurgewellTest::Boxes().texts, QStringList{"The program is running, please close the program and then uninstall it."});
    QVERIFY(PurgewellTest::RecordedArgs(install.path()).isEmpty());
}

// status is the exit code given to the recording uninstaller. The farewell page and the removal of
// the private copy both depend on its success: with 4 it has run, yet no page opens and the copy
// stays. Cancel and escape end before it is started.
void TestPurgewellStartup::plainConfirmation_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ran");
    QTest::addColumn<bool>("farewell");
    QTest::addColumn<bool>("copyRemoved");
    QTest::newRow("confirmed") << "ok" << 0 << true << true << true;
    QTest::newRow("cancelled") << "cancel" << 0 << false << false << false;
    QTest::newRow("escape is no consent") << "escape" << 0 << false << false << false;
    QTest::newRow("uninstaller fails") << "ok" << 4 << true << false << false;
}

void TestPurgewellStartup::plainConfirmation()
{
    QFETCH(QString, answer);
    QFETCH(int, status);
    QFETCH(bool, ran);
    QFETCH(bool, farewell);
    QFETCH(bool, copyRemoved);
    PurgewellTest::Boxes().answer = answer;
    QTemporaryDir install;
    PurgewellTest::MakeInstall(install.path(), status);
    // This process plays the copy: its program folder is the private temporary folder.
    const QString temp = UninstallTempFolder();
    QVERIFY(MakeUninstallTempFolder(temp));
    // The folder has to exist before it is named as the program folder, and both must happen
    // before RunPurgewell, which then runs as the copy.
    RvSystemControl::SetProgramFolder(temp);
    const int code = RunPurgewell(*qApp, {"p", "/StartupCopy", "/DelDir=" + install.path()});
    // The exit code is 0 in each row, even when the uninstaller fails; the failure shows in the
    // box checked below.
    QCOMPARE(code, 0);
    QCOMPARE(PurgewellTest::RecordedArgs(install.path()), ran ? (QStringList{"/SILENT", "/NORESTART"}) : QStringList());
    QCOMPARE(m_sink.opened.size(), farewell ? 1 : 0);
    if (farewell)
        QCOMPARE(m_sink.opened.first(), m_server.url("/producturl?key=unin_regular&pid=5021&lang=english"));
    QCOMPARE(!QFileInfo::exists(temp), copyRemoved);
    if (status)
        QCOMPARE(PurgewellTest::Boxes().texts.last(), QString("The uninstall could not be completed."));
    // Whatever the outcome, the run itself must leave the install's uninstaller in place.
    QVERIFY(QFileInfo::exists(install.filePath("Uninstaller/unins000.exe")));
}

void TestPurgewellStartup::copyWaitsForTheKeyToBeHandedOver()
{
    QTemporaryDir install;
    PurgewellTest::MakeInstall(install.path());
    PurgewellTest::Boxes().answer = "cancel";
    // Far longer than the 200 ms after which the key is let go, so a slow machine does not turn
    // the hand-over into a time-out.
    SetHandOverLimitMs(5000);
    ProcessMutexGuard first;
    QVERIFY(first.Lock(SingleInstanceKey()));
    // The first instance lets go a moment after starting the copy.
    std::thread release([&first] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        first.Unlock();
    });
    const int code = RunPurgewell(*qApp, {"p", "/StartupCopy", "/DelDir=" + install.path()});
    // Joined before any check: a failed check returns at once, and destroying a thread that is
    // still joinable ends the whole program.
    release.join();
    QCOMPARE(code, 0);
    // One box means that the copy got past the wait and asked its question.
    QCOMPARE(PurgewellTest::Boxes().texts.size(), 1);

    // Held for good: the copy gives up quietly after the limit.
    QVERIFY(first.Lock(SingleInstanceKey()));
    SetHandOverLimitMs(200);
    PurgewellTest::Boxes().texts.clear();
    QCOMPARE(RunPurgewell(*qApp, {"p", "/StartupCopy", "/DelDir=" + install.path()}), 0);
    QVERIFY(PurgewellTest::Boxes().texts.isEmpty());
}

void TestPurgewellStartup::windowRoadEndsWithoutTheCopy_data()
{
    QTest::addColumn<bool>("vip");
    QTest::addColumn<QString>("farewell");
    QTest::newRow("regular user") << false << "/producturl?key=unin_regular&pid=5021&lang=english";
    QTest::newRow("member") << true << "/producturl?key=unin_vip&pid=5021&lang=english";
}

// Runs the questionnaire window from start to finish, with a timer in place of the person. A
// member and a regular user differ in the key of the farewell link, unin_vip or unin_regular, and
// that choice comes from is_vip in the record written below.
void TestPurgewellStartup::windowRoadEndsWithoutTheCopy()
{
    QFETCH(bool, vip);
    QFETCH(QString, farewell);
    TestHttpServer &server = m_server;
    // One category with one question is enough to bring up the window in place of the plain
    // question.
    server.setBody("/getPopoverConfig", R"({"code":1,"data":{"popover_config":[{"cate_num":2,"config":[{"question":"q"}]}]}})",
                   200, "application/json");
    server.setBody("/guest", "ok");
    server.setBody("/submitFeedback", R"({"code":1})", 200, "application/json");
    QTemporaryDir install;
    PurgewellTest::MakeInstall(install.path());
    QFile record(install.filePath("uninstall_data.json"));
    QVERIFY(record.open(QIODevice::WriteOnly));
    // The pieces join to {"guest_request":"<server>/guest","is_vip":true} for a member; the
    // server's address is known only at run time.
    record.write(QByteArray(R"({"guest_request":")") + server.urlString("/guest").toUtf8() + "\",\"is_vip\":"
                 + (vip ? "true" : "false") + "}");
    // Closing writes the buffered text to disk; RunPurgewell would otherwise find an empty or
    // partial record.
    record.close();
    const QString temp = UninstallTempFolder();
    QVERIFY(MakeUninstallTempFolder(temp));
    RvSystemControl::SetProgramFolder(temp);

    // A person's part: confirm, let the countdown run fast, close the finish page.
    bool sawFinish = false;
    QTimer driver;
    driver.setInterval(20);
    // RunPurgewell does not return until the window is done, so this runs inside its event loop
    // every 20 ms and acts on whatever page is showing.
    connect(&driver, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dlg = qobject_cast<CUnstallDlg *>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            if (dlg->stackedWidget_right->currentIndex() == 0) {
                dlg->pushButton_continue->click();
                // Each countdown step now takes 10 ms, which keeps the test short while the
                // countdown still runs through all its steps.
                dlg->CountdownTimer()->setInterval(10);
            } else if (dlg->label_uninstallFinish->isVisible()) {
                sawFinish = true;
                dlg->pushButton_close->click();
            }
        }
    });
    driver.start();
    const int code = RunPurgewell(*qApp, {"p", "/StartupCopy", "/DelDir=" + install.path()});
    driver.stop();
    QCOMPARE(code, 0);
    QVERIFY(sawFinish);
    // The window asks for a quieter uninstall than the plain question, which passes /SILENT and
    // /NORESTART.
    QCOMPARE(PurgewellTest::RecordedArgs(install.path()), (QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART"}));
    // This request and the feedback may arrive after RunPurgewell has returned, so both are
    // polled. The popover request has been answered by then, as the window depended on it.
    QTRY_COMPARE(server.requestCount("/guest"), 1);
    QVERIFY(!QFileInfo::exists(temp));
    QVERIFY(QFileInfo::exists(install.filePath("Uninstaller/unins000.exe")));
    // Every address is formed on the one service host with the product id.
    QCOMPARE(server.requestCount("/getPopoverConfig"), 1);
    for (const TestHttpRequest &r : server.requests()) {
        // The product id has a leading p here, while the farewell link carries the bare 5021.
        if (r.path == "/getPopoverConfig")
            QVERIFY2(r.target.startsWith("/getPopoverConfig?pid=p5021&"), r.target.constData());
    }
    QTRY_COMPARE(server.requestCount("/submitFeedback"), 1);
    QCOMPARE(m_sink.opened, (QList<QUrl>{server.url(farewell)}));
}

// Only the prefix :/res/image gives way to the folder: :/res/image/btn_close.png becomes
// /opt/skin/btn_close.png, while :/res/logo.png stays. An empty folder must change nothing, since
// replacing the prefix with it would leave /btn_close.png, a path at the root of the disk.
void TestPurgewellStartup::replaceStyleImageFolder_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    const QString two = "QPushButton{image:url(:/res/image/btn_close.png);}"
                        "QPushButton:hover{image:url(:/res/image/btn_close_hover.png);}";
    QTest::newRow("several occurrences") << two << "/opt/skin"
        << "QPushButton{image:url(/opt/skin/btn_close.png);}QPushButton:hover{image:url(/opt/skin/btn_close_hover.png);}";
    QTest::newRow("empty folder leaves the sheet") << two << "" << two;
    QTest::newRow("no occurrence") << "QLabel{color:#333;} QLabel{image:url(:/res/logo.png);}" << "/opt/skin"
                                   << "QLabel{color:#333;} QLabel{image:url(:/res/logo.png);}";
    QTest::newRow("empty sheet") << "" << "/opt/skin" << "";
}

void TestPurgewellStartup::replaceStyleImageFolder()
{
    QFETCH(QString, sheet);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(ReplaceStyleImageFolder(sheet, folder), expected);
}

// The macro creates the application object before the test runs; RunPurgewell is handed it as
// *qApp, and the window needs it too.
QTEST_MAIN(TestPurgewellStartup)
#include "tst_purgewell_startup.moc"
