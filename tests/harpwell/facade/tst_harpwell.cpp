/*
 * Drives the repair facade end to end against a local HTTP server, a staged repair core and a
 * temporary drive, so a run goes through detection, version check, download, unpacking, removal
 * and install without touching the machine. One host window and one facade serve all tests, and
 * each test steers them through a scenario file for the core and through server routes for the
 * network. Results are read from which dialog is visible, which page it shows and what signals
 * were sent. The later tests overlap two runs on purpose, since the engine classes are singletons
 * and a report from an abandoned run can arrive during the next one. The last test checks the
 * symbols of the staged library instead of its behaviour.
 */
#include "harpwell/Harpwell.h"

#include "CheckiTunesVersion.h"
#include "CoreFunciton.h"
#include "DetectingiTunesView.h"
#include "DownloadClass.h"
#include "DownloadControl.h"
#include "FinishedDetectingView.h"
#include "FinishedView.h"
#include "FixAppleServiceView.h"
#include "HarpwellProgressView.h"
#include "NetworkManager.h"
#include "SystemControl.h"
#include "VelloranControl.h"
#include "ZipExtractControl.h"

#include "config/AppConfig.h"
#include "DynamicSymbols.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <QSemaphore>
#include <atomic>
#include <memory>

namespace {

// Tests count requests on this path and swap its route, so it must be the path the version check
// really asks for.
const char kDocPath[] = "/files/wrenmoor/iTunesDownloadUrl.xml";
// Upper limit in milliseconds for the polling checks. They return as soon as their condition
// holds, so a large value costs time only when a test fails.
const int kWait = 15000;

// Finds a dialog by type alone among all descendants of the host. This relies on the host owning
// one dialog of each type, because findChild returns the first match.
template <class T>
T *Dialog(QWidget *host)
{
    T *dialog = host->findChild<T *>();
    Q_ASSERT(dialog);
    return dialog;
}

// Returns the dialogs the user would see at this moment. The dialogs are kept and only hidden
// between uses, so visibility, not existence, tells which step the facade is in. An empty list
// means that nothing is on screen.
QList<QDialog *> VisibleDialogs(QWidget *host)
{
    QList<QDialog *> visible;
    for (QDialog *dialog : host->findChildren<QDialog *>())
        if (dialog->isVisible())
            visible.append(dialog);
    return visible;
}

} // namespace

// QtTest calls the private slots in the order declared here, with init() and cleanup() around each
// test and each data row. State that outlives a test, such as routes, the scenario and cached
// files, must therefore be put back by one of those two.
class TestHarpwell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void constructionChecksVersionQuietly();
    void detectionDecision_data();
    void detectionDecision();
    void resultIgnoredWhileDetectingHidden();
    void wholeRepairToRestart();
    void networkFailurePage();
    void diskFailurePage();
    void removalFailurePage();
    void installCannotStartShowsItsOwnReason();
    void cancelBeforeDownloadEndsRun();
    void earlierRunsLateReplyIgnored();
    void lateStartupCheckLeavesRunAlone();
    void earlierRunsStoppedDownloadIgnored();
    void earlierRunsUnpackingIgnored();
    void laterRunsUnpackingWaitsForTheEarlierOne();
    void appleServiceDialog();
    void stagedLibraryExports_data();
    void stagedLibraryExports();

private:
    void setScenario(const QJsonObject &scenario);
    void detectToResult();
    QString unpackFolder() const;
    // The installer sent slowly, so that a run is still downloading a second or so later.
    void serveInstallerSlowly();

    // Created first and deleted last, so the environment it sets up covers the whole life of the
    // facade.
    TestEnvScope *m_env = nullptr;
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    QWidget *m_host = nullptr;
    CHarpwell *m_harpwell = nullptr;
    // Attached right after the facade is constructed and kept for the whole suite, so its count
    // includes the checks of all tests that ran before.
    QSignalSpy *m_versionSpy = nullptr;
    // Unaltered copies of what the server should send. Tests overwrite the routes, and init()
    // restores them from here.
    QByteArray m_installer;
    QByteArray m_document;
    QString m_installerPath;
};

// Prepares everything the facade may read before it is constructed at the end, because
// construction already starts a version check.
void TestHarpwell::initTestCase()
{
    m_env = new TestEnvScope();
    QVERIFY(m_dir.isValid());
    // A program folder of the test's own (the download keeps its folder record there) holding
    // the staged repair core.
    const QString program = m_dir.filePath("program");
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QFile::copy(TestPaths::stageDir() + "/libVelloran.so", program + "/libVelloran.so"));
    RvSystemControl::SetProgramFolder(program);
    QVERIFY(m_server.isListening());
    // The download folder lies on a drive of the test's own.
    const QString root = m_dir.filePath("drive/");
    QVERIFY(QDir().mkpath(root));
    RvSystem::DownloadDrive drive;
    drive.rootPath = root;
    drive.fileSystemType = "ext4";
    // 1 shifted by 32 is 4294967296 bytes, or 4 GiB. The cast comes first because shifting a
    // 32-bit int that far is undefined.
    drive.freeBytes = quint64(1) << 32;
    // The drive is captured by value because the lister stays installed long after this function
    // has returned. cleanupTestCase() replaces it with an empty one.
    CDownloadClass::SetDriveLister([drive] { return QList<RvSystem::DownloadDrive>{drive}; });

    // The staged installer and its version document, served as the maker's service would.
    const QString staged = TestPaths::stageDir() + '/' + VelloranControl::StagedInstallerFolder + '/';
    QFile installer(staged + VelloranControl::StagedInstallerName);
    QFile document(staged + VelloranControl::StagedVersionDocument);
    QVERIFY(installer.open(QIODevice::ReadOnly) && document.open(QIODevice::ReadOnly));
    m_installer = installer.readAll();
    m_installerPath = QStringLiteral("/%1/%2").arg(VelloranControl::StagedInstallerFolder,
                                                  VelloranControl::StagedInstallerName);
    QByteArray doc = document.readAll().replace("@SERVICE@", m_server.urlString("/").chopped(1).toUtf8());
    // The test's system root names no Windows, whose fixed target is 12.10.11.2: list it too.
    const int from = doc.indexOf("  <item>"), to = doc.indexOf("</item>") + 7;
    QVERIFY(from > 0 && to > from);
    // Copies the first item, changes the version in the copy and puts it directly after the
    // original. Everything else in the two items is the same, so both versions lead to the same
    // download.
    doc.insert(to, "\n" + doc.mid(from, to - from).replace(VelloranControl::StagedTargetVersion, "12.10.11.2"));
    m_document = doc;
    m_server.setBody(kDocPath, doc);
    m_server.setBody(m_installerPath, m_installer);

    // The settings file named here is not created by the test, so the only value given is the
    // local server's address. It must be in place before the facade is constructed, or the first
    // version check would go elsewhere.
    CAppConfig::Reset();
    CAppConfig::SetFilePath(m_env->workDir() + "/none.ini");
    CAppConfig::SetValue(ConfigKey::DownloadService, m_server.urlString("/"));

    m_host = new QWidget();
    m_host->resize(1090, 620);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    m_harpwell = new CHarpwell(QString(), m_host);
    m_versionSpy = new QSignalSpy(m_harpwell, &CHarpwell::SignalCheckVersionFinish);
}

// The spy goes before the object it watches. The host goes after the facade, because the dialogs
// that the facade drives are children of the host.
void TestHarpwell::cleanupTestCase()
{
    delete m_versionSpy;
    delete m_harpwell;
    delete m_host;
    CDownloadClass::SetDriveLister({});
    qunsetenv(VelloranControl::ScenarioEnv);
    CAppConfig::Reset();
    delete m_env;
}

// Undoes the routes left by the previous test and sets a default scenario with one damaged and one
// missing component, which is enough for detectToResult() to reach the damaged page. Tests that
// need something else call setScenario() again.
void TestHarpwell::init()
{
    m_server.setBody(m_installerPath, m_installer);
    m_server.setBody(kDocPath, m_document);
    setScenario({{"installedVersion", "12.9.5.2"},
                 {"components", QJsonArray{"good", "damaged", "good", "missing", "good", "good"}}});
}

// Removing the download folder also removes the unpack folder inside it. Tests that check that
// nothing was unpacked depend on this, since a folder left by an earlier test would make them
// fail.
void TestHarpwell::cleanup()
{
    for (QDialog *dialog : VisibleDialogs(m_host))
        dialog->hide();
    // Nothing of one run may leak into the next: let late reports land now.
    QTest::qWait(50);
    QTRY_VERIFY_WITH_TIMEOUT(!CNetworkManager::GetInstance()->IsRunning(), kWait);
    // A cached installer would skip the download of the next test.
    QDir(m_dir.filePath("drive/DownLoadiTunes")).removeRecursively();
}

// Writes the scenario to one fixed file, names it in the environment and initialises the core
// again. The file is closed before InitCore() because buffered text might otherwise not be on disk
// when it is read. The latest call replaces the whole scenario, so keys set earlier do not carry
// over.
void TestHarpwell::setScenario(const QJsonObject &scenario)
{
    const QString path = m_dir.filePath("scenario.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(scenario).toJson());
    file.close();
    qputenv(VelloranControl::ScenarioEnv, QFile::encodeName(path));
    CCoreFunciton::GetInstance()->InitCore();
}

// Sends 64 bytes every 100 ms, about 640 bytes a second. An installer of 1000 bytes, for example,
// would take 16 pieces and about a second and a half. The route stays until init() or the test
// itself sets another.
void TestHarpwell::serveInstallerSlowly()
{
    TestHttpRoute slow = TestHttpRoute::fromBody(m_installer);
    slow.trickleBytes = 64;
    slow.trickleIntervalMs = 100;
    m_server.setRoute(m_installerPath, slow);
}

// Lies inside the download folder. The tests take its absence as proof that unpacking never began,
// and iTunes64.msi in it as proof that unpacking got through.
QString TestHarpwell::unpackFolder() const
{
    return m_dir.filePath("drive/DownLoadiTunes/UnZipDir");
}

// Brings the facade to the point where the user can press repair, and leaves the result dialog
// open there. The current scenario must contain a damaged or missing component and no store
// edition, or another page appears. The last check makes sure that the detection dialog has given
// way to the result.
void TestHarpwell::detectToResult()
{
    m_harpwell->SetCurrentFucType(0);
    m_harpwell->SlotShowDetectingiTunesView();
    auto *result = Dialog<CFinishedDetectingView>(m_host);
    QTRY_VERIFY_WITH_TIMEOUT(result->isVisible(), kWait);
    QCOMPARE(result->GetCurrentPage(), int(CFinishedDetectingView::DamagedPage));
    QCOMPARE(VisibleDialogs(m_host), QList<QDialog *>{result});
}

// Runs first, so the facade is still as construction left it and no earlier test can have opened a
// dialog. The count is compared with at least 1 because the spy only ever adds up.
void TestHarpwell::constructionChecksVersionQuietly()
{
    // The first check ends with the host's signal only; nothing is on screen.
    QTRY_VERIFY_WITH_TIMEOUT(m_versionSpy->count() >= 1, kWait);
    QVERIFY(VisibleDialogs(m_host).isEmpty());
    QVERIFY(QFile::exists(TestPaths::stageDir() + "/Log/HarpwellUI.log")
            || QFile::exists(QCoreApplication::applicationDirPath() + "/Log/HarpwellUI.log"));
}

// Covers the four combinations of damaged or healthy and store edition or not. An empty scenario
// means a healthy installation that is not the store edition. The page is stored as an int because
// the rows use the enums of two different dialogs.
void TestHarpwell::detectionDecision_data()
{
    QTest::addColumn<QJsonObject>("scenario");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("page");
    const QJsonArray damaged{"good", "missing", "good", "good", "good", "good"};
    QTest::newRow("damaged") << QJsonObject{{"components", damaged}} << "CFinishedDetectingView"
                             << int(CFinishedDetectingView::DamagedPage);
    QTest::newRow("healthy: nothing to repair") << QJsonObject() << "CFinishedView" << int(CFinishedView::NoRepairPage);
    QTest::newRow("store edition, damaged") << QJsonObject{{"components", damaged}, {"storeEdition", true}}
                                            << "CFinishedDetectingView" << int(CFinishedDetectingView::NotOfficialPage);
    QTest::newRow("store edition, healthy") << QJsonObject{{"storeEdition", true}} << "CFinishedDetectingView"
                                            << int(CFinishedDetectingView::ConflictPage);
}

void TestHarpwell::detectionDecision()
{
    QFETCH(QJsonObject, scenario);
    QFETCH(QString, dialog);
    QFETCH(int, page);
    setScenario(scenario);
    m_harpwell->SlotShowDetectingiTunesView();
    auto *detecting = Dialog<CDetectingiTunesView>(m_host);
    QVERIFY(detecting->isVisible());
    QCOMPARE(detecting->windowModality(), Qt::WindowModal);
    // Both are top-level windows, so their geometry is in screen coordinates and can be compared
    // directly. Only the centre is tested, which leaves the dialog free to be of any size.
    QVERIFY(m_host->geometry().contains(detecting->geometry().center()));

    QTRY_VERIFY_WITH_TIMEOUT(!detecting->isVisible(), kWait);
    const QList<QDialog *> shown = VisibleDialogs(m_host);
    // Read as soon as the detection dialog is gone, so the facade has to show the next dialog in
    // the same step as it hides this one.
    QCOMPARE(shown.size(), 1);
    // Comparing class names lets a single data column name either kind of dialog. Once this has
    // passed, a failed cast below can only mean CFinishedView.
    QCOMPARE(QString(shown.first()->metaObject()->className()), dialog);
    if (auto *result = qobject_cast<CFinishedDetectingView *>(shown.first()))
        QCOMPARE(result->GetCurrentPage(), page);
    else
        QCOMPARE(Dialog<CFinishedView>(m_host)->GetCurrentPage(), page);
}

// The visible detection dialog is what makes a result count. With it hidden, neither a positive
// nor a negative result may open anything.
void TestHarpwell::resultIgnoredWhileDetectingHidden()
{
    auto *detecting = Dialog<CDetectingiTunesView>(m_host);
    QVERIFY(!detecting->isVisible());
    m_harpwell->SlotShowFinishedDetectingView(true);
    m_harpwell->SlotShowFinishedDetectingView(false);
    QVERIFY(VisibleDialogs(m_host).isEmpty());

    // A check that ends after the user hid the dialog changes nothing on screen either.
    setScenario({{"components", QJsonArray{"missing"}}, {"reportDelayMs", 20}});
    m_harpwell->SlotShowDetectingiTunesView();
    detecting->hide();
    // The list may still be null before the first report, which counts as 0 here. The scenario
    // names one component, yet a full list of ComponentCount entries is expected, so a full list
    // shows that the check went on to the end although its dialog was hidden.
    QTRY_COMPARE_WITH_TIMEOUT(detecting->GetComponentList() ? detecting->GetComponentList()->size() : 0,
                              VelloranControl::ComponentCount, kWait);
    // Leaves time for the final result to be delivered after the last component, so that a dialog
    // opened by it would be seen.
    QTest::qWait(100);
    QVERIFY(VisibleDialogs(m_host).isEmpty());
}

// Follows one repair through all its steps, from the result dialog to the restart request. The
// recorded requests are cleared first so that a download found later must belong to this run.
void TestHarpwell::wholeRepairToRestart()
{
    detectToResult();
    auto *progress = Dialog<CHarpwellProgressView>(m_host);
    auto *finished = Dialog<CFinishedView>(m_host);
    QSignalSpy restart(m_harpwell, &CHarpwell::SignalRestartApp);
    m_server.clearRequests();

    // Emitting the dialog's signal stands in for the click. The progress dialog is checked on the
    // next line without waiting, so the facade must open it synchronously.
    emit Dialog<CFinishedDetectingView>(m_host)->SignalClickRepair();
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->GetPhase(), int(CHarpwellProgressView::DownloadPhase));

    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::SuccessPage));
    QVERIFY(!progress->isVisible());
    // The installer came from the server and was unpacked beside it; the core installed from there.
    bool fetched = false;
    for (const TestHttpRequest &request : m_server.requests())
        fetched = fetched || (request.method == "GET" && request.path == m_installerPath);
    QVERIFY(fetched);
    QVERIFY(QFile::exists(unpackFolder() + "/iTunes64.msi"));
    QCOMPARE(Dialog<CFinishedDetectingView>(m_host)->isVisible(), false);

    // Success alone must not restart the host. The request may come only from the click on the
    // button below.
    QVERIFY(restart.isEmpty());
    QTest::mouseClick(finished->findChild<QPushButton *>("btn_done"), Qt::LeftButton);
    QCOMPARE(restart.count(), 1);
    QVERIFY(!finished->isVisible());
}

// Only the installer is missing. The version document is still served, so the run gets past the
// version check and fails in the download, with reason 1 and a retry offered.
void TestHarpwell::networkFailurePage()
{
    m_server.setBody(m_installerPath, "gone", 404);
    detectToResult();
    emit Dialog<CFinishedDetectingView>(m_host)->SignalClickRepair();
    auto *finished = Dialog<CFinishedView>(m_host);
    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::FailPage));
    QCOMPARE(finished->GetFailReason(), 1);
    QVERIFY(finished->findChild<QPushButton *>("btn_tryagain")->isVisible());
    QVERIFY(!QDir(unpackFolder()).exists());
}

void TestHarpwell::diskFailurePage()
{
    // An installer larger than the room left is the disk's failure, not the network's.
    DownloadControl::SetMaxFileSize(m_installer.size() - 1);
    // The limit is static and would reach the following tests. A failed check returns from the
    // function early, so the limit is put back by a guard and not by a last statement. The guard
    // needs a name, or it would act at once.
    const auto restore = qScopeGuard([] { DownloadControl::SetMaxFileSize(-1); });
    detectToResult();
    emit Dialog<CFinishedDetectingView>(m_host)->SignalClickRepair();
    auto *finished = Dialog<CFinishedView>(m_host);
    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::FailPage));
    QCOMPARE(finished->GetFailReason(), 0);
    QVERIFY(!QDir(unpackFolder()).exists());
}

// The download and unpacking succeed here and the core refuses the removal. This gives reason 2
// and, unlike a network failure, no button for trying again.
void TestHarpwell::removalFailurePage()
{
    setScenario({{"installedVersion", "12.9.5.2"},
                 {"components", QJsonArray{"damaged"}},
                 {"failStep", "uninstall"}});
    detectToResult();
    emit Dialog<CFinishedDetectingView>(m_host)->SignalClickRepair();
    auto *finished = Dialog<CFinishedView>(m_host);
    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::FailPage));
    QCOMPARE(finished->GetFailReason(), 2);
    QVERIFY(!finished->findChild<QPushButton *>("btn_tryagain")->isVisible());
}

// Uses two runs on the same finished dialog, the first ending with reason 1 and the second with
// reason 3. A reason kept from the first run would show up in the last comparison.
void TestHarpwell::installCannotStartShowsItsOwnReason()
{
    // An earlier network failure must not colour the page of a later run.
    m_server.setBody(m_installerPath, "gone", 404);
    detectToResult();
    emit Dialog<CFinishedDetectingView>(m_host)->SignalClickRepair();
    auto *finished = Dialog<CFinishedView>(m_host);
    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetFailReason(), 1);

    m_server.setBody(m_installerPath, m_installer);
    setScenario({{"components", QJsonArray{"damaged"}}, {"failStep", "installStart"}});
    // Trying again goes straight to the repair without a new detection. The dialog has to be
    // hidden at once, since otherwise the wait below would be satisfied by the page of the first
    // run.
    emit finished->SignalTryAgain();
    QVERIFY(!finished->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::FailPage));
    QCOMPARE(finished->GetFailReason(), 3);
}

// The test does not return to its event loop between the repair signal and the close. Either
// outcome of the download is accepted, because the point is only that nothing follows it.
void TestHarpwell::cancelBeforeDownloadEndsRun()
{
    detectToResult();
    auto *progress = Dialog<CHarpwellProgressView>(m_host);
    QSignalSpy downloaded(CDownloadClass::GetInstance(), &CDownloadClass::signal_DownloadSuccess);
    QSignalSpy failed(CDownloadClass::GetInstance(), &CDownloadClass::signal_DownloadFail);
    emit Dialog<CFinishedDetectingView>(m_host)->SignalClickRepair();
    QVERIFY(progress->isVisible());
    // The title bar's close, before the version reply has started any download.
    progress->SlotCLickCLose();
    progress->hide();

    // Whatever the download still does, nothing is unpacked, removed or installed.
    QTRY_VERIFY_WITH_TIMEOUT(downloaded.count() + failed.count() >= 1, kWait);
    QTest::qWait(200);
    QVERIFY(!QDir(unpackFolder()).exists());
    QVERIFY(VisibleDialogs(m_host).isEmpty());
    QVERIFY(!CNetworkManager::GetInstance()->IsRunning());
}

// The first reply is due 1000 ms after its request and the second 1500 ms after a request sent
// almost at once afterwards, so the old reply lands about half a second ahead. The slow installer
// would keep a download wrongly started by it running when the right reply arrives. The facade
// must wait for its own reply and download once.
void TestHarpwell::earlierRunsLateReplyIgnored()
{
    detectToResult();
    auto *progress = Dialog<CHarpwellProgressView>(m_host);
    auto *finished = Dialog<CFinishedView>(m_host);
    auto *result = Dialog<CFinishedDetectingView>(m_host);
    QSignalSpy downloaded(CDownloadClass::GetInstance(), &CDownloadClass::signal_DownloadSuccess);
    serveInstallerSlowly();
    TestHttpRoute late = TestHttpRoute::fromBody(m_document);
    late.delayMs = 1000;
    m_server.setRoute(kDocPath, late);
    m_server.clearRequests();
    emit result->SignalClickRepair();
    // The first request must have reached the server before the route changes, so that it is
    // answered with the shorter delay.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(kDocPath), 1, kWait);

    // Closed and started again; this run's answer comes after the first run's would, while
    // the first run's reply would have started a download.
    late.delayMs = 1500;
    m_server.setRoute(kDocPath, late);
    progress->SlotCLickCLose();
    progress->hide();
    emit result->SignalClickRepair();
    QVERIFY(progress->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::SuccessPage));
    QCOMPARE(downloaded.count(), 1);
    QVERIFY(QFile::exists(unpackFolder() + "/iTunes64.msi"));
}

// The start-up check fails with 503 after 800 ms, while the repair gets its own version reply at
// once and is then busy with the slow installer. The failure therefore arrives in the middle of
// the run and must not turn it into a failed one.
void TestHarpwell::lateStartupCheckLeavesRunAlone()
{
    detectToResult();
    auto *finished = Dialog<CFinishedView>(m_host);
    serveInstallerSlowly();
    TestHttpRoute unavailable = TestHttpRoute::fromBody("busy", 503);
    unavailable.delayMs = 800;
    m_server.setRoute(kDocPath, unavailable);
    m_server.clearRequests();
    // The quiet check as the facade makes it at start-up, still unanswered when the user starts.
    CCheckiTunesVersion *version = CCheckiTunesVersion::GetInstance();
    version->SetCheckMode(false);
    version->StartCheckVersion();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(kDocPath), 1, kWait);

    // The old request is already counted, so this route answers only the run started next.
    m_server.setBody(kDocPath, m_document);
    emit Dialog<CFinishedDetectingView>(m_host)->SignalClickRepair();
    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::SuccessPage));
}

void TestHarpwell::earlierRunsStoppedDownloadIgnored()
{
    detectToResult();
    auto *progress = Dialog<CHarpwellProgressView>(m_host);
    auto *finished = Dialog<CFinishedView>(m_host);
    auto *result = Dialog<CFinishedDetectingView>(m_host);
    serveInstallerSlowly();
    m_server.clearRequests();
    emit result->SignalClickRepair();
    // Waits until the installer itself has been asked for, so that the close below hits a download
    // in progress and not the version check. The slow route keeps it from completing first.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requestCount(m_installerPath) >= 1, kWait);

    // Closed while downloading and started again at once: the stopped download ends during
    // the new run, which must neither fail on it nor lose its file to it.
    progress->SlotCLickCLose();
    progress->hide();
    emit result->SignalClickRepair();
    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::SuccessPage));
    QVERIFY(QFile::exists(unpackFolder() + "/iTunes64.msi"));
}

void TestHarpwell::earlierRunsUnpackingIgnored()
{
    detectToResult();
    auto *finished = Dialog<CFinishedView>(m_host);
    QSignalSpy unpacked(m_harpwell, &CHarpwell::SignalExtractSuccess);
    // The host starts a new run while the first one is unpacking.
    bool restarted = false;
    // Made after the facade was constructed, and Qt calls slots in the order they were connected,
    // so this runs after any slot the facade connected during construction. The flag is needed
    // because the second run's download sends the same signal, which would otherwise start run
    // after run.
    const QMetaObject::Connection restart = connect(
        CDownloadClass::GetInstance(), &CDownloadClass::signal_DownloadSuccess, this, [&] {
            if (!restarted) {
                restarted = true;
                m_harpwell->SlotShowHarpwellProgressView();
            }
        });
    emit Dialog<CFinishedDetectingView>(m_host)->SignalClickRepair();
    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    disconnect(restart);
    QVERIFY(restarted);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::SuccessPage));
    // Only the second run's unpacking went on to the removal and the install.
    QTest::qWait(300);
    // Both runs download and start to unpack, but only one success may be reported. The wait
    // before this gives a late report from the first run time to show up.
    QCOMPARE(unpacked.count(), 1);
    QVERIFY(QFile::exists(unpackFolder() + "/iTunes64.msi"));
}

// Stops the first run with its output half written, then checks that the second run leaves the
// shared unpack folder alone until the first has finished with it.
void TestHarpwell::laterRunsUnpackingWaitsForTheEarlierOne()
{
    // The first run's unpacking is held before its second entry, one entry written.
    // Shared with the unpacking thread, which may still pass the gate after a failed check.
    struct Gate
    {
        std::atomic<int> entries{0};
        std::atomic<bool> held{false};
        QSemaphore release;
    };
    const auto gate = std::make_shared<Gate>();
    // The counter covers the entries of both runs. The first call returns 1 and passes, the second
    // returns 2 and blocks, and later calls pass freely. Only the unpacking thread waits here, so
    // the test's event loop keeps running and can start the second run.
    ZipExtractControl::SetEntryGate([gate](const QString &) {
        if (++gate->entries == 2) {
            gate->held = true;
            gate->release.acquire();
        }
    });
    // Also acts when a check fails early, so that the unpacking thread is not left blocked and
    // later tests are not gated. After a normal end the extra permit is simply left unused.
    auto ungate = qScopeGuard([gate] {
        ZipExtractControl::SetEntryGate({});
        gate->release.release();
    });
    // Lists hidden files and subfolders too, so that any trace of a second writer shows. The names
    // are sorted because QDirIterator promises no order, and the two lists are compared as a
    // whole.
    const auto listing = [this] {
        QStringList names;
        QDirIterator it(unpackFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            names << it.next();
        names.sort();
        return names;
    };
    detectToResult();
    auto *finished = Dialog<CFinishedView>(m_host);
    QSignalSpy unpacked(m_harpwell, &CHarpwell::SignalExtractSuccess);
    QSignalSpy downloaded(CDownloadClass::GetInstance(), &CDownloadClass::signal_DownloadSuccess);
    emit Dialog<CFinishedDetectingView>(m_host)->SignalClickRepair();
    QTRY_VERIFY_WITH_TIMEOUT(gate->held, kWait);
    const QStringList written = listing();
    QVERIFY(!written.isEmpty());

    // A new run reaches its unpacking while the first one still writes: it waits.
    m_harpwell->SlotShowHarpwellProgressView();
    QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 2, kWait);
    // Had the second run begun to unpack, its first entry would have raised the counter to 3. The
    // unchanged listing shows in addition that it has not cleared the folder.
    QCOMPARE(gate->entries.load(), 2);
    QCOMPARE(listing(), written);

    gate->release.release();
    QTRY_VERIFY_WITH_TIMEOUT(finished->isVisible(), kWait);
    QCOMPARE(finished->GetCurrentPage(), int(CFinishedView::SuccessPage));
    QCOMPARE(unpacked.count(), 1);
    QVERIFY(QFile::exists(unpackFolder() + "/iTunes64.msi"));
}

// Switching the dialog to its failed state must not open it. Opening and closing are separate
// calls, and both take effect before the call returns.
void TestHarpwell::appleServiceDialog()
{
    auto *apple = Dialog<CFixAppleServiceView>(m_host);
    m_harpwell->SlotSwitchToFailed();
    QVERIFY(!apple->isVisible());
    QCOMPARE(apple->GetCurrentPage(), 0);

    m_harpwell->SlotShowFixAppleServiceView();
    QVERIFY(apple->isVisible());
    QCOMPARE(apple->windowModality(), Qt::WindowModal);
    m_harpwell->SlotCloseDialog();
    QVERIFY(!apple->isVisible());

    // "Fix iTunes" opens the detection.
    m_harpwell->SlotShowFixAppleServiceView();
    emit apple->SignalClickFix();
    QVERIFY(Dialog<CDetectingiTunesView>(m_host)->isVisible());
    QVERIFY(!apple->isVisible());
    // The default scenario has damaged components, so the detection ends on this dialog. Waiting
    // for it also keeps the check from running on into the next test.
    QTRY_VERIFY_WITH_TIMEOUT(Dialog<CFinishedDetectingView>(m_host)->isVisible(), kWait);
}

// Symbols are written in demangled form and compared as plain text, so the spelling matters:
// "QString const&" and not "const QString &", with no parameter names and no return type. A
// changed signature in the facade needs the same change here.
void TestHarpwell::stagedLibraryExports_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("exported");
    // The facade whole, as the host links it: its type, construction, meta-object, every method,
    // signal and slot, the private operations too.
    const QString cls = QStringLiteral("CHarpwell::");
    QTest::newRow("vtable") << "vtable for CHarpwell" << true;
    QTest::newRow("type information") << "typeinfo for CHarpwell" << true;
    QTest::newRow("constructor") << cls + "CHarpwell(QString, QWidget*)" << true;
    QTest::newRow("destructor") << cls + "~CHarpwell()" << true;
    // Connecting to a signal by member pointer refers to this object, so a host that does so
    // cannot link without it.
    QTest::newRow("staticMetaObject") << cls + "staticMetaObject" << true;
    QTest::newRow("metaObject") << cls + "metaObject() const" << true;
    QTest::newRow("qt_metacast") << cls + "qt_metacast(char const*)" << true;
    QTest::newRow("qt_metacall") << cls + "qt_metacall(QMetaObject::Call, int, void**)" << true;
    const char *const members[] = {
        "SetCurrentFucType(int)",
        "SignalDetectingiTunesFinished(int)", "SignalAppleServiceResult(int)", "SignalExtractSuccess()",
        "SignalExtractFail()", "SignalUninstallMicrosoftStoreiTunesFail(int)", "SignalCheckVersionFinish(bool)",
        "SignalCloseMainView()", "SignalRestartApp()",
        "SlotShowFixAppleServiceView()", "SlotSwitchToFailed()", "SlotShowDetectingiTunesView()",
        "SlotShowFinishedDetectingView(bool)", "SlotShowInstallFailView()", "SlotShowInstallSuccessView()",
        "SlotShowFinishedView(int)", "SlotShowHarpwellProgressView()", "SlotCloseDialog()",
        "SlotExtract(QString, QString)", "SlotDoExtractWork()", "SlotDoInstall()", "SlotDoUninstall()",
        "SlotCheckVersionFinish(bool)", "SLotChangeCurrentErro(int)",
        "InitConnect()", "ShowView(QDialog*)", "MoveToCenter(QWidget*)", "DeleteDirectory(QString const&)",
    };
    for (const char *member : members)
        QTest::newRow(member) << cls + QLatin1String(member) << true;
    // Qt 5 declares these inline (tr, trUtf8) or hidden (qt_static_metacall) in every class.
    QTest::newRow("tr, inline") << cls + "tr(char const*, char const*, int)" << false;
    QTest::newRow("trUtf8, inline") << cls + "trUtf8(char const*, char const*, int)" << false;
    QTest::newRow("qt_static_metacall, hidden")
        << cls + "qt_static_metacall(QObject*, QMetaObject::Call, int, void**)" << false;
    // Only the facade: the engine and the dialogs stay the module's own.
    QTest::newRow("engine not exported") << "CDownloadClass::GetInstance()" << false;
    QTest::newRow("dialogs not exported") << "vtable for CFinishedView" << false;
}

// The library as staged exports what the host links against.
void TestHarpwell::stagedLibraryExports()
{
    QFETCH(QString, symbol);
    QFETCH(bool, exported);
    // Static, so the library is read once and not for every row.
    static const QSet<QString> symbols = TestSymbols::DynamicSymbols(TestPaths::stageDir() + "/libHarpwell.so");
    // With an empty set, every row that expects a symbol to be absent would pass, so a failure to
    // read the library has to be caught first.
    QVERIFY2(!symbols.isEmpty(), "the staged library cannot be read");
    QCOMPARE(symbols.contains(symbol), exported);
}

QTEST_MAIN(TestHarpwell)
#include "tst_harpwell.moc"
