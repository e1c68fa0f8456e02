/*
 * Drives CFixModuleMgrView, the page stack of the fix step, through its buttons and signals
 * against a simulated device and a small real package on disk. A test picks a device state with
 * loadDevice(), passes a record to StartFixModule, clicks through the pages and then checks the
 * current page, the signals sent and the device calls logged. KelvaneControl, CMobileEventMgr and
 * ZipExtractControl keep their state between tests, so init() rebuilds package and device and
 * cleanup() stops what may still run. loadDevice() also clears the call log, so it has to come
 * before the action whose calls are counted.
 */
#include "DeviceTestSupport.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "Windows/guide/EnterRecoveryModeView.h"
#include "Windows/repair/FixFailView.h"
#include "Windows/repair/FixModuleMgrView.h"
#include "Windows/repair/FixSuccessView.h"
#include "Windows/repair/FixingView.h"
#include "Windows/repair/StartFixView.h"
#include "Windows/repair/UnzipFirmwareFailView.h"
#include "Windows/repair/VerifyFirmwareFailView.h"
#include "controls/ULBottomBackWidget.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/zvfoundation/ZipExtractControl.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QStackedWidget>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DeviceTest;

namespace {
// Reads the whole file into memory, which is fine for the few kilobytes of the test package. The
// result is 32 lowercase hex digits; a file that can't be opened gives a null string and no
// failure here.
QString md5Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
}

// Searches all descendants, not just the page on top, so the bar can be read while the failure
// page covers it. The fixing page must exist already: before the first run the search finds
// nothing.
int fixingBar(QWidget *manager)
{
    return child<QProgressBar>(manager->findChild<CFixingView *>(), "progressBar_fixing")->value();
}
}

class TestFixModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void constructedWithoutPages();
    void completePackageStartsTheFixAtOnce();
    void startPageThenFix();
    void startPageGuideThenRecoveryMode_data();
    void startPageGuideThenRecoveryMode();
    void deviceElsewhereChangesNothing();
    void fixAgain_data();
    void fixAgain();
    void guideBackLeadsToStartPageAfterFixAgain();
    void failurePageWaysOut();
    void verifyFailure();
    void unzipFailureDownloadAgain_data();
    void unzipFailureDownloadAgain();
    void unzipFailureNoSpaceTriesAgain();
    void closeMyselfRelayed();
    void secondStartReusesPages();

private:
    // The scripted end of the simulated fix; loadDevice() turns it into the result string of the
    // scenario.
    enum Fix { FixSucceeds, FixFails };
    void loadDevice(const QString &mode, Fix fix = FixSucceeds);
    STFixFirmwareInfo record(bool complete, FixModelIndex model = FixModel_StandardRepair) const;
    bool waitForOutcome(CFixModuleMgrView &module);

    std::unique_ptr<TestEnvScope> m_env;
    // Holds the program folder for the whole run, whereas m_root is replaced before each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_root;
    // Path and checksum of the current test's package. init() sets both and record() copies them.
    QString m_package;
    QString m_packageMd5;
};

void TestFixModule::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    const QString program = m_dir->filePath("program");
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QFile::link(TestPaths::sourceDir() + "/resources/skin", program + "/skin"));
    VovodozezControl::SetProgramFolder(program);

    // The scenario is set before the event manager and the control are first used below. It offers
    // the service but no device, so a test starts from a state that loadDevice() then defines.
    KelvaneControl::SetStartupScenario(QJsonObject{{"appleService", true}});
    CMobileEventMgr::GetInstance();
    QVERIFY(KelvaneControl().IsValid());
}

void TestFixModule::init()
{
    // A fresh download folder and package for every test: the failure pages may delete it.
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    CommonTools::SetFirmwareDownloadPath(m_root->path());
    // The name is appended directly, so this relies on GetFirmwareDownloadPath() ending in a
    // separator; without one the package would land beside the temporary folder and not in it.
    m_package = CommonTools::GetFirmwareDownloadPath() + "iPhone15,2_17.1_21B74_Restore.ipsw";
    QVERIFY(makeZip(m_package, {{"BuildManifest.plist", QByteArray("<plist>manifest</plist>")},
                                {"Firmware/dfu/iBSS.im4p", QByteArray(4096, 'b')}}));
    // Taken after the archive is complete, so record() matches the file. A test that needs a
    // mismatch changes its record or the file, not this value.
    m_packageMd5 = md5Of(m_package);
    // Drops a provider set by an earlier test: unzipFailureNoSpaceTriesAgain() reports zero free
    // bytes, which would make the unpacking fail here too.
    ZipExtractControl::SetFreeSpaceProvider(nullptr);
    // Recovery mode is the starting point, because a fix can then begin without the guide. Tests
    // that need another state load it themselves.
    loadDevice("recovery");
}

void TestFixModule::cleanup()
{
    // The event manager outlives the test's view, and a test may end with a run still open:
    // closeMyselfRelayed() leaves one waiting for a start that is an hour away.
    CMobileEventMgr::GetInstance()->StopFixTimer();
    ZipExtractControl::SetFreeSpaceProvider(nullptr);
    // Lets events that are already queued be handled now rather than in the middle of the next
    // test.
    QTest::qWait(0);
}

void TestFixModule::cleanupTestCase()
{
    KelvaneControl::ClearStartupScenario();
    VovodozezControl::Reset();
    // The folder is unset while it still exists: m_dir deletes it later, when the test object
    // itself is destroyed.
    VovodozezControl::SetProgramFolder(QString());
}

// Replaces the whole scenario, waits until the event manager reports the new mode and then empties
// the call log. An empty mode leaves the device out and waits for 0. Tests also call it halfway
// through, to change the device under a view that already shows a page.
void TestFixModule::loadDevice(const QString &mode, Fix fix)
{
    KelvaneControl control;
    // A failing run is scripted to break off at 50 percent, so it leaves the progress bar above
    // zero, which fixAgain() depends on. With rebootToNormal off, the device isn't sent back to
    // normal mode after a fix.
    QJsonObject scenario{{"appleService", true},
                         {"fix", QJsonObject{{"result", fix == FixSucceeds ? "success" : "failure"}, {"steps", 4},
                                             {"failAtPercent", 50}, {"rebootToNormal", false}}},
                         {"timing", QJsonObject{{"connectMs", 0}, {"trustMs", 0}, {"modeSwitchMs", 0},
                                                {"fixWayMs", 0}, {"fixStartMs", 0}, {"fixStepMs", 0},
                                                {"fileChunkMs", 0}}}};
    if (!mode.isEmpty())
        scenario.insert("device", QJsonObject{{"connected", true}, {"mode", mode}, {"trusted", true},
                                              {"productType", "iPhone15,2"}, {"productName", "iPhone 14 Pro"}});
    control.LoadScenario(scenario);
    // Turns the name into the number that GetConnectMode() reports: "dfu" misses the first test,
    // meets the second and gives 3, while an empty string falls through to 0.
    const int expected = mode == "recovery" ? 2 : mode == "dfu" ? 3 : mode == "normal" ? 1 : 0;
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), expected);
    // Handles what the mode change has queued before the log is cleared. In the other order, calls
    // made by those events could be counted as the test's own.
    QCoreApplication::processEvents();
    control.ClearCalls();
}

// The flag decides where the module begins: true goes straight to the fixing page, false stops at
// the start page. Path and checksum belong to the package from init(), so the file check passes
// unless a test alters them.
STFixFirmwareInfo TestFixModule::record(bool complete, FixModelIndex model) const
{
    STFixFirmwareInfo info;
    info.eFixModel = model;
    info.strFirmwarePath = m_package;
    info.strMd5 = m_packageMd5;
    info.strVersion = "17.1";
    info.strDeviceModel = "iPhone 14 Pro";
    info.bDownloadComplete = complete;
    return info;
}

// Waits until something other than the fixing page is on top, or gives false after kWait. It
// returns true at once if the fix is already over or was never shown, and it doesn't tell success
// from failure, so callers check the page that follows.
bool TestFixModule::waitForOutcome(CFixModuleMgrView &module)
{
    return QTest::qWaitFor([&] { return !current<CFixingView>(&module); }, kWait);
}

void TestFixModule::constructedWithoutPages()
{
    CFixModuleMgrView module;
    QCOMPARE(module.objectName(), QStringLiteral("CFixModuleMgrView"));
    QCOMPARE(module.windowTitle(), QStringLiteral("CFixModuleMgrView"));
    QCOMPARE(module.minimumSize(), QSize(1080, 570));
    QCOMPARE(stackOf(&module)->count(), 0);
    // Nothing reacts to the device before a page is shown.
    KelvaneControl().SwitchMode(3);
    // First the event manager must know the new mode, then the queued events run. Only after both
    // does an empty stack show that the module ignored the change rather than not having heard of
    // it yet.
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(stackOf(&module)->count(), 0);
}

void TestFixModule::completePackageStartsTheFixAtOnce()
{
    CFixModuleMgrView module;
    QSignalSpy home(&module, &CFixModuleMgrView::SignalBackHome);
    module.StartFixModule(record(true, FixModel_HardReset));
    QVERIFY(current<CFixingView>(&module));
    QVERIFY(!module.findChild<CStartFixView *>());
    // No wait is needed: the package check is logged by the time StartFixModule returns.
    QCOMPARE(KelvaneControl().Calls().filter("fileCheck").size(), 1);

    QVERIFY(waitForOutcome(module));
    QVERIFY(current<CFixSuccessView>(&module));
    // The run used the record's own model: the hard reset fixes the advanced way.
    QCOMPARE(KelvaneControl().Calls().filter("startFix").size(), 1);
    QVERIFY(KelvaneControl().Calls().filter("startFix").first().endsWith(", 1)"));
    // The fixing page and the success page. A start page made without need would be the third.
    QCOMPARE(stackOf(&module)->count(), 2);

    click(currentPage(&module), "btn_done");
    QCOMPARE(home.count(), 1);
}

// The back click is merely passed on as SignalBack. The start page stays usable, so the same page
// then starts the fix.
void TestFixModule::startPageThenFix()
{
    CFixModuleMgrView module;
    QSignalSpy back(&module, &CFixModuleMgrView::SignalBack);
    module.StartFixModule(record(false));
    auto *start = current<CStartFixView>(&module);
    QVERIFY(start);
    QVERIFY(child<QLabel>(start, "label_firmwareVersion")->text().contains("17.1"));
    QVERIFY(!module.findChild<CFixingView *>());
    // Showing the start page makes no device call at all; the package is checked once the fix
    // begins.
    QVERIFY(KelvaneControl().Calls().isEmpty());

    click(child<ULBottomBackWidget>(start, "widget_bottom"), "btn_back");
    QCOMPARE(back.count(), 1);

    click(start, "btn_startFix");
    QVERIFY(current<CFixingView>(&module));
    QVERIFY(waitForOutcome(module));
    QVERIFY(current<CFixSuccessView>(&module));
    QVERIFY(!module.findChild<CDFURecoveryGuideMgrView *>());
}

// Both rows end with the switch to recovery mode; the row without a device passes through normal
// mode first.
void TestFixModule::startPageGuideThenRecoveryMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("no device") << "";
    QTest::newRow("normal mode") << "normal";
}

void TestFixModule::startPageGuideThenRecoveryMode()
{
    QFETCH(QString, mode);
    loadDevice(mode);

    CFixModuleMgrView module;
    module.StartFixModule(record(false));
    click(currentPage(&module), "btn_startFix");
    auto *guide = current<CDFURecoveryGuideMgrView>(&module);
    QVERIFY(guide);
    auto *guidePage = qobject_cast<CEnterRecoveryModeView *>(stackOf(guide)->currentWidget());
    QVERIFY(guidePage);
    // Expected in the row without a device as well, where no connected device could tell the kind.
    QCOMPARE(int(guidePage->GetDeviceModel()), int(DeviceModel_iPhone));
    QVERIFY(!module.findChild<CFixingView *>());

    // A device in normal mode is not enough.
    KelvaneControl control;
    if (mode.isEmpty()) {
        control.Plug(1);
        QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(currentPage(&module), guide);
    }

    // No click follows. The change to mode 2 alone must take the module from the guide to the fix.
    control.SwitchMode(2);
    QTRY_VERIFY(module.findChild<CFixingView *>()); // the fix may already be over when polled
    // A single check with the path and checksum given before the guide was opened, so the module
    // has kept the record in the meantime.
    QCOMPARE(KelvaneControl().Calls().filter("fileCheck"),
             QStringList{QString("fileCheck(%1, %2)").arg(m_package, m_packageMd5)});
    QVERIFY(waitForOutcome(module));
    QVERIFY(current<CFixSuccessView>(&module));
}

// Counterpart to startPageGuideThenRecoveryMode(): the same switch to recovery mode must not start
// a fix once the user has left the guide.
void TestFixModule::deviceElsewhereChangesNothing()
{
    loadDevice("normal");
    CFixModuleMgrView module;
    module.StartFixModule(record(false));
    click(currentPage(&module), "btn_startFix");
    auto *guide = current<CDFURecoveryGuideMgrView>(&module);
    QVERIFY(guide);

    // Back on the guide: the start page with the stored record.
    click(stackOf(guide)->currentWidget(), "ButtonBack");
    auto *start = current<CStartFixView>(&module);
    QVERIFY(start);
    QVERIFY(child<QLabel>(start, "label_firmwareVersion")->text().contains("17.1"));

    KelvaneControl().SwitchMode(2);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(&module), start);
    QVERIFY(!module.findChild<CFixingView *>());
    QVERIFY(KelvaneControl().Calls().filter("fileCheck").isEmpty());
}

// A fix can run in modes 2 and 3, so these rows restart at once; 0 and 1 need the guide first.
void TestFixModule::fixAgain_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("restartsAtOnce");

    QTest::newRow("no device: guide") << 0 << false;
    QTest::newRow("normal mode: guide") << 1 << false;
    QTest::newRow("recovery mode: fix again") << 2 << true;
    QTest::newRow("DFU mode: fix again") << 3 << true;
}

// Two runs in one view: the first fails, the device is replaced while the failure page is up, and
// "btn_fixAgain" must then lead to the guide or straight to the fix, depending on the new mode.
void TestFixModule::fixAgain()
{
    QFETCH(int, mode);
    QFETCH(bool, restartsAtOnce);

    loadDevice("recovery", FixFails);
    CFixModuleMgrView module;
    QSignalSpy advanced(&module, &CFixModuleMgrView::SignalGotoAdvancedFix);
    module.StartFixModule(record(true));
    QVERIFY(waitForOutcome(module));
    auto *fail = current<CFixFailView>(&module);
    QVERIFY(fail);
    QVERIFY(fixingBar(&module) > 0);
    // Kept to show further down that the second run uses this very page again.
    CFixingView *fixing = module.findChild<CFixingView *>();

    // The device as the user left it; the next run succeeds.
    loadDevice(mode == 0 ? QString() : mode == 1 ? "normal" : mode == 2 ? "recovery" : "dfu", FixSucceeds);
    // The load above emptied the call log, so the failed run's file check doesn't count in the
    // checks below.
    KelvaneControl control;

    click(fail, "btn_fixAgain");
    if (restartsAtOnce) {
        QCOMPARE(currentPage(&module), fixing);
        // The failed run left the bar above zero; a new run has to begin from 0.
        QCOMPARE(fixingBar(&module), 0);
    } else {
        QVERIFY(current<CDFURecoveryGuideMgrView>(&module));
        QVERIFY(control.Calls().filter("fileCheck").isEmpty());
        // The fix may end before a poll sees its page: the pages shown are recorded instead.
        QList<QWidget *> shown;
        QStackedWidget *stack = stackOf(&module);
        connect(stack, &QStackedWidget::currentChanged, this,
                [&shown, stack](int) { shown << stack->currentWidget(); });
        control.SwitchMode(2);
        QTRY_VERIFY_WITH_TIMEOUT(current<CFixSuccessView>(&module), kWait);
        // The lambda refers to the local list, so the connection must end before this block does.
        // A later page change would otherwise write to a list that is gone.
        disconnect(stack, &QStackedWidget::currentChanged, this, nullptr);
        QVERIFY(shown.contains(fixing));
    }
    QCOMPARE(control.Calls().filter("fileCheck").size(), 1);
    // After the guide branch this returns at once, as the success page is already up; the other
    // branch really waits here.
    QVERIFY(waitForOutcome(module));
    QVERIFY(current<CFixSuccessView>(&module));
    QCOMPARE(module.findChildren<CFixingView *>().size(), 1);
    QCOMPARE(advanced.count(), 0);
}

void TestFixModule::guideBackLeadsToStartPageAfterFixAgain()
{
    loadDevice("recovery", FixFails);
    CFixModuleMgrView module;
    // A model other than the default of record(), so that a start page built without the stored
    // record would show at the last check.
    module.StartFixModule(record(true, FixModel_AdvancedRepair));
    QVERIFY(waitForOutcome(module));
    auto *fail = current<CFixFailView>(&module);
    QVERIFY(fail);

    loadDevice("normal");
    click(fail, "btn_fixAgain");
    auto *guide = current<CDFURecoveryGuideMgrView>(&module);
    QVERIFY(guide);
    QVERIFY(!module.findChild<CStartFixView *>());

    // The start page, made now, with the record the run was started with.
    click(stackOf(guide)->currentWidget(), "ButtonBack");
    auto *start = current<CStartFixView>(&module);
    QVERIFY(start);
    QVERIFY(child<QLabel>(start, "label_firmwareVersion")->text().contains("17.1"));
    // False stands for the advanced picture: the model has survived the failed run and the guide.
    QCOMPARE(child<QLabel>(start, "label_image")->property("StandardFix").toBool(), false);
}

void TestFixModule::failurePageWaysOut()
{
    loadDevice("recovery", FixFails);
    CFixModuleMgrView module;
    QSignalSpy advanced(&module, &CFixModuleMgrView::SignalGotoAdvancedFix);
    QSignalSpy home(&module, &CFixModuleMgrView::SignalBackHome);
    module.StartFixModule(record(true));
    QVERIFY(waitForOutcome(module));
    auto *fail = current<CFixFailView>(&module);
    QVERIFY(fail);

    // Emitting the signal takes the place of a click on the link, whose position in the label
    // depends on font and wording.
    emit child<QLabel>(fail, "label_note2")->linkActivated("GotoAdvancedMode");
    QCOMPARE(advanced.count(), 1);
    QCOMPARE(home.count(), 0);
    click(fail, "btn_backHome");
    QCOMPARE(home.count(), 1);
    QCOMPARE(advanced.count(), 1);
}

void TestFixModule::verifyFailure()
{
    CFixModuleMgrView module;
    QSignalSpy back(&module, &CFixModuleMgrView::SignalBack);
    QSignalSpy home(&module, &CFixModuleMgrView::SignalBackHome);
    STFixFirmwareInfo info = record(true);
    // The package stays whole and the record changes: the file is there and readable, but its
    // checksum differs from the expected one.
    info.strMd5 = QString(32, QLatin1Char('0'));
    module.StartFixModule(info);
    QVERIFY(waitForOutcome(module));
    auto *page = current<CVerifyFirmwareFailView>(&module);
    QVERIFY(page);
    // The run ends at the file check and no fix reaches the device.
    QVERIFY(KelvaneControl().Calls().filter("startFix").isEmpty());

    click(page, "btn_backHome");
    QCOMPARE(home.count(), 1);
    // Download again: back to the firmware step; the damaged package is gone.
    click(page, "btn_downloadAgain");
    QCOMPARE(back.count(), 1);
    QVERIFY(!QFile::exists(m_package));
}

void TestFixModule::unzipFailureDownloadAgain_data()
{
    QTest::addColumn<bool>("local");
    QTest::newRow("downloaded package: deleted") << false;
    QTest::newRow("the user's own file: kept") << true;
}

// The same button serves two cases. Here, with a damaged package, it leads back to the firmware
// step and deletes a downloaded file; in unzipFailureNoSpaceTriesAgain() it repeats the run.
void TestFixModule::unzipFailureDownloadAgain()
{
    QFETCH(bool, local);

    // Not a zip: unpacking fails for a reason other than space.
    QFile damaged(m_package);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a zip at all");
    damaged.close();

    CFixModuleMgrView module;
    QSignalSpy back(&module, &CFixModuleMgrView::SignalBack);
    STFixFirmwareInfo info = record(true);
    // m_packageMd5 still belongs to the good archive that was just overwritten. With it the run
    // could stop at the check and not get as far as the unpacking.
    info.strMd5.clear();
    info.bLocalFirmware = local;
    info.bBeta = !local;   // neither is checked against a checksum
    info.strLocalFirmwareDir = local ? m_root->filePath("local/") : QString();
    module.StartFixModule(info);
    QVERIFY(waitForOutcome(module));
    auto *page = current<CUnzipFirmwareFailView>(&module);
    QVERIFY(page);

    click(page, "btn_tryAgain");
    QCOMPARE(back.count(), 1);
    // One comparison for both rows: with local false the file must be gone, with local true it
    // must still be there.
    QCOMPARE(QFile::exists(m_package), local);
}

void TestFixModule::unzipFailureNoSpaceTriesAgain()
{
    // Reports zero bytes for any path, so the unpacking fails although the archive is good.
    ZipExtractControl::SetFreeSpaceProvider([](const QString &) { return qint64(0); });
    CFixModuleMgrView module;
    QSignalSpy back(&module, &CFixModuleMgrView::SignalBack);
    module.StartFixModule(record(true));
    QVERIFY(waitForOutcome(module));
    auto *page = current<CUnzipFirmwareFailView>(&module);
    QVERIFY(page);
    QCOMPARE(page->findChild<QLabel *>("label_image")->property("SpaceNotEnough").toBool(), true);

    // Room again: "Try Again" runs the fix again on the same page.
    ZipExtractControl::SetFreeSpaceProvider(nullptr);
    CFixingView *fixing = module.findChild<CFixingView *>();
    KelvaneControl().ClearCalls();
    click(page, "btn_tryAgain");
    QCOMPARE(currentPage(&module), fixing);
    QVERIFY(waitForOutcome(module));
    QVERIFY(current<CFixSuccessView>(&module));
    // The package was not at fault, so the module neither goes back nor deletes it.
    QCOMPARE(back.count(), 0);
    QVERIFY(QFile::exists(m_package));
}

void TestFixModule::closeMyselfRelayed()
{
    CFixModuleMgrView module;
    QSignalSpy close(&module, &CFixModuleMgrView::SignalCloseMyself);
    // An hour in milliseconds, which holds the run on the fixing page while the signal is sent. It
    // has to follow the load in init(), which sets this delay to 0.
    KelvaneControl().SetTiming("fixStartMs", 3600000);
    module.StartFixModule(record(true));
    auto *fixing = current<CFixingView>(&module);
    QVERIFY(fixing);
    // Unpacked and started: nothing works in the download folder any more.
    QTRY_VERIFY(!KelvaneControl().Calls().filter(QRegularExpression("^startFix")).isEmpty());
    emit fixing->SignalCloseMyself();
    QCOMPARE(close.count(), 1);
}

void TestFixModule::secondStartReusesPages()
{
    CFixModuleMgrView module;
    module.StartFixModule(record(false));
    auto *start = current<CStartFixView>(&module);
    click(start, "btn_startFix");
    QVERIFY(waitForOutcome(module));
    QVERIFY(current<CFixSuccessView>(&module));
    // Taken after a full run, when the pages for this path exist; the second run must not add to
    // it.
    const int pages = stackOf(&module)->count();

    // Back at the firmware step another version is chosen.
    STFixFirmwareInfo second = record(false);
    // The version is the one field that differs, so "16.6" on the label and in the logged call can
    // come only from the second record.
    second.strVersion = "16.6";
    module.StartFixModule(second);
    QCOMPARE(currentPage(&module), start);
    QVERIFY(child<QLabel>(start, "label_firmwareVersion")->text().contains("16.6"));
    KelvaneControl().ClearCalls();
    click(start, "btn_startFix");
    QVERIFY(current<CFixingView>(&module));
    QVERIFY(waitForOutcome(module));
    QCOMPARE(stackOf(&module)->count(), pages);
    QCOMPARE(module.findChildren<CStartFixView *>().size(), 1);
    QCOMPARE(module.findChildren<CFixingView *>().size(), 1);
    QCOMPARE(KelvaneControl().Calls().filter("StartGetFixWay"), QStringList{"StartGetFixWay(16.6, 0)"});
}

// The Q_OBJECT class is declared in a .cpp file, so the .moc file has to be included here, after
// the class.
QTEST_MAIN(TestFixModule)
#include "tst_fixmodule.moc"
