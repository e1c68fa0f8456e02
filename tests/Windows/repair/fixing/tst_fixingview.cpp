/*
 * Runs the CFixingView page through whole repairs, against a device and library scripted by JSON
 * scenarios, and compares its signals, progress bar, recorded events, library calls and log lines
 * with what is expected. A run goes from the package check through the unpack and the question for
 * the fix way to the fix itself, and the tests stop, delay or upset it at those points.
 * CMobileEventMgr is shared by the whole suite: it carries the library's news to the page and owns
 * the fix watchdog. initTestCase therefore sets up folders, package and library once, while init
 * puts device, timer interval, providers, recorded calls and events back before a test. Tests that
 * hold a fix open load a scenario with a slow fix and go through reachFix, then send the outcome
 * themselves.
 */
#include "Common/CommonTools.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/repair/FixingView.h"
#include "controls/ULTitleMessageBox.h"
#include "logging/LogFront.h"
#include "platform/kelvane/Kelvane.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/system/SystemControl.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"
#include "platform/zvfoundation/ZipExtractControl.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <zip.h>

namespace GA4 = ZVFoundation::DataCollectionGA4Control;

namespace {
// Upper limit in milliseconds for waits on real work such as checking and unpacking. The waits end
// as soon as their condition holds, so a passing run does not spend these 15 seconds.
const int kWait = 15000;
const char kVersion[] = "17.1";
const QString kTitle = QStringLiteral("The fixing process is stuck.");
const QString kTextA = QStringLiteral(
    "(a) If you can see the progress bar on your device and it is still moving, keep waiting.");
const QString kTextB = QStringLiteral(
    "(b) If there is no progress bar or your device is stuck in other modes, click the button \"Quit\" to "
    "close the program, and then restart it to try again.");

// Writes a new zip at path, replacing an existing one, with one entry per name and data pair.
// Returns false when the archive cannot be opened, an entry cannot be added or the final write
// fails.
bool makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto &entry : entries) {
        // The last argument 0 tells libzip that it does not own the buffer, and it reads the data
        // only in zip_close. The entries must therefore stay alive until then, which holds because
        // the function keeps a reference to the caller's list.
        zip_source_t *source = zip_source_buffer(archive, entry.second.constData(),
                                                 zip_uint64_t(entry.second.size()), 0);
        if (!source || zip_file_add(archive, entry.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A successful zip_file_add hands the source to the archive; after a failure it still
            // belongs to the caller and is freed here. zip_discard then drops the archive without
            // writing anything.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// Makes missing parent folders first, so tests can name nested paths freely. A failed mkpath is
// not looked at by itself, as opening the file then fails and gives false; a short write gives
// false too.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Gives an empty array for a file that cannot be opened, so a missing file and an empty one look
// alike. Tests that care about the difference ask QFile::exists as well.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lower-case hex MD5 of the whole file, the form the records carry in strMd5 and the library calls
// show as the second argument of fileCheck.
QString md5Of(const QString &path)
{
    return QString::fromLatin1(QCryptographicHash::hash(readFile(path), QCryptographicHash::Md5).toHex());
}

// Flattens the recorded requests into one list, in the order they were recorded, whatever number
// of events a request carried. Tests compare the whole list, so an extra, missing or swapped event
// fails them.
QStringList recordedEvents()
{
    QStringList texts;
    for (const ZVFoundation::GA4RecordedRequest &request : GA4::Recorded())
        texts += request.eventTexts;
    return texts;
}

// Ends the program when the bar is missing. QVERIFY cannot be used here, since it leaves the
// function with a plain return and this one has to give back a pointer.
QProgressBar *bar(QWidget *page)
{
    auto *b = page->findChild<QProgressBar *>("progressBar_fixing");
    if (!b)
        qFatal("no progress bar");
    return b;
}

QLabel *label(QWidget *page, const char *name)
{
    auto *l = page->findChild<QLabel *>(name);
    if (!l)
        qFatal("no label %s", name);
    return l;
}

// The dynamic property by which the page tells the style sheet that the bar has reached the part
// where its text needs the other colour; a property that was not set reads as false.
bool fontColorChange(QWidget *page)
{
    return bar(page)->property("fontColorChange").toBool();
}

// The interval of the running fix watchdog, -1 when none runs.
int watchdogInterval()
{
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    if (!mgr->IsFixTimerRunning())
        return -1;
    // The manager does not hand out its timer, so it is looked up among the manager's children.
    // The first active one is taken for the watchdog, which holds as long as no other child timer
    // runs beside it.
    for (QTimer *timer : mgr->findChildren<QTimer *>())
        if (timer->isActive())
            return timer->interval();
    return -1;
}

// Marks every text of the page's own context, so a test sees which texts went through tr again.
class MarkingTranslator : public QTranslator
{
public:
    // Qt sends no language change for a translator that reports itself empty, and this one has no
    // loaded messages, so it must say otherwise or the page would not be told to translate again.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means "not found", so Qt goes on to the next translator or the source
        // text. Texts of other contexts thus stay unmarked, and brackets prove that a text was
        // looked up under CFixingView.
        if (qstrcmp(context, "CFixingView") != 0)
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
};
}

// Qt Test calls initTestCase once before the tests and cleanupTestCase once after them, and puts
// init and cleanup around a test function for each of its data rows. A slot ending in _data fills
// the table for the slot of the same name.
class TestFixingView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void constructed();
    void standardRepairFromCheckToSuccess();
    void progressBar_data();
    void progressBar();
    void outcomes_data();
    void outcomes();
    void models_data();
    void models();
    void watchdogWayZeroQuit();
    void watchdogWayZeroWaitReleasesEachPrompt();
    void watchdogWayOneSendsOnlyTheEvent();
    void promptClosedByOutcome_data();
    void promptClosedByOutcome();
    void lateSuccessAfterFailureChangesNothing();
    void restartChecksTheSamePaths();
    void deviceLeavesBeforeTheFix_data();
    void deviceLeavesBeforeTheFix();
    void deviceBackInNormalModeIsNotFixed();
    void unzipFolderMadeWhole_data();
    void unzipFolderMadeWhole();
    void localUnpackFolderClearedKeepingThePackage();
    void languageChange();
    void barTextColourFollowsProperty();

private:
    // What a test can vary about the device and the fix. Tests fill it by position, for example
    // Scenario{true, false, true, true} for a slow fix on the unpacked folder with a device
    // connected. The members are all bool, so changing their order would still compile and quietly
    // give those tests another scenario.
    struct Scenario
    {
        bool fixSucceeds = true;
        // Chooses which way the library answers. False is way 0, where startFix gets the unpacked
        // folder and an expired watchdog asks the user; true is way 1, where startFix_OpenSource
        // gets the package file and the watchdog only reports.
        bool wayOnPackageFile = false;
        bool slowFix = false;        // the fix starts but reports nothing until the test says so
        bool connected = true;
    };
    void resetDevice(const Scenario &scenario);
    STFixFirmwareInfo record(FixModelIndex model = FixModel_StandardRepair) const;
    bool reachFix(CFixingView &page, const STFixFirmwareInfo &info);
    // m_root ends with a slash, which initTestCase checks, so plain joining works. The result ends
    // with one as well, because the tests look for startFix calls with the folder written exactly
    // so.
    QString unzipFolder() const { return m_root + "firmware/"; }
    QString logText() const { return QString::fromUtf8(readFile(m_logDir + "/fixingview.log")); }
    // One log file serves the whole suite, so a test must look only at the part written since
    // init, or a line from an earlier test could satisfy it. The mark counts decoded characters,
    // not bytes, and so must be taken from logText as well.
    QString logSinceMark() const { return logText().mid(m_logMark); }
    void postDeviceEvent(QEvent::Type type);

    // Made before the temporary folder and dropped after it in cleanupTestCase, so the folder's
    // whole life lies within the test environment.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_package;
    QString m_packageMd5;
    QString m_root;
    QString m_logDir;
    int m_logMark = 0;
};

void TestFixingView::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());

    m_logDir = m_dir->filePath("Log");
    // The tests search the log file for readable lines, so scrambling is switched off before the
    // log is opened.
    SetLogScramble(0);
    InitLogA("fixingview.log", m_logDir.toUtf8().constData());

    // The skin of the source tree, read in place.
    const QString program = m_dir->filePath("program");
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QFile::link(TestPaths::sourceDir() + "/resources/skin", program + "/skin"));
    VovodozezControl::SetProgramFolder(program);
    // The settings file lives in the program folder: the test binary's folder is shared by
    // every run of the suite on this build.
    RvSystemControl::SetProgramFolder(program);

    // A small real package: what matters is that it unpacks and that its checksum is known.
    m_package = m_dir->filePath("packages/iPhone15,2_17.1_21B74_Restore.ipsw");
    QVERIFY(QDir().mkpath(QFileInfo(m_package).path()));
    // The sizes matter to other tests: the 4096-byte entry is measured after unpacking, and the
    // drive limit row of outcomes allows 4095 bytes, one less than it needs.
    QVERIFY(makeZip(m_package, {{"BuildManifest.plist", QByteArray("<plist>manifest</plist>")},
                                {"Firmware/dfu/iBSS.im4p", QByteArray(4096, 'b')},
                                {"kernelcache.release.iphone15", QByteArray(20000, 'k')}}));
    // Computed from the written file instead of being a constant, because a zip stores
    // modification times and its bytes differ from run to run.
    m_packageMd5 = md5Of(m_package);

    CommonTools::SetFirmwareDownloadPath(m_dir->filePath("Firmware files"));
    // Read back instead of reusing the string that was set, since the getter adds the closing
    // slash that unzipFolder relies on.
    m_root = CommonTools::GetFirmwareDownloadPath();
    QCOMPARE(m_root, m_dir->filePath("Firmware files") + "/");

    // The startup scenario has to be in place before the manager is fetched and the library is
    // asked whether it is valid.
    KelvaneControl::SetStartupScenario(QJsonObject{{"appleService", true}});
    CMobileEventMgr::GetInstance();
    QVERIFY(KelvaneControl().IsValid());
    GA4::SetRecording(true);
}

void TestFixingView::init()
{
    // The device is reset before calls and events are cleared and the log mark is taken, because
    // ending an earlier fix during the reset can itself leave calls, events and log lines that do
    // not belong to the coming test.
    resetDevice(Scenario());
    CMobileEventMgr::SetFixTimerInterval(CMobileEventMgr::kFixTimerIntervalMs);
    ZipExtractControl::SetFreeSpaceProvider(nullptr);
    ZipExtractControl::SetFileSizeLimitProvider(nullptr);
    KelvaneControl().ClearCalls();
    GA4::ClearRecorded();
    m_logMark = logText().size();
}

void TestFixingView::cleanup()
{
    // A test may leave with a fix still running, among them the one that shortens the watchdog to
    // 20 ms. Stopping the timer keeps an expiry from reaching the next test.
    CMobileEventMgr::GetInstance()->StopFixTimer();
    // Cleared again here because a provider may refer to a test's local variables, as the
    // semaphores in deviceLeavesBeforeTheFix, and must not be called by a later unpack.
    ZipExtractControl::SetFreeSpaceProvider(nullptr);
    ZipExtractControl::SetFileSizeLimitProvider(nullptr);
    // Let a run that a test left behind (unpacking, a fix way asked) finish with no page.
    QTest::qWait(0);
}

void TestFixingView::cleanupTestCase()
{
    // The program folders point into the temporary folder, so they are reset before m_dir.reset()
    // deletes it.
    GA4::SetRecording(false);
    KelvaneControl::ClearStartupScenario();
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
    RvSystemControl::SetProgramFolder(QString());
    m_dir.reset();
    m_env.reset();
}

// Gives the library a fresh scenario and checks that the manager has seen the device. Call it
// before starting the run it is meant for: loading a scenario stops a fix that is under way.
void TestFixingView::resetDevice(const Scenario &scenario)
{
    KelvaneControl control;
    QJsonObject device{{"connected", scenario.connected}, {"mode", "recovery"}, {"productType", "iPhone15,2"},
                       {"productName", "iPhone 14 Pro"}};
    // A failing fix stops at 50 percent with code 3194, the values the log lines in outcomes_data
    // look for. With rebootToNormal false the device does not restart into normal mode after a
    // fix.
    QJsonObject fix{{"result", scenario.fixSucceeds ? "success" : "failure"}, {"steps", 4},
                    {"failAtPercent", 50}, {"errorCode", 3194}, {"errorText", "Restore failed"},
                    {"rebootToNormal", false}};
    // Both the standard and the advanced way get the same answer, so a test chooses the way by one
    // flag, whatever fix model it runs.
    control.LoadScenario(QJsonObject{
        {"device", device},
        {"fix", fix},
        {"fixWay", QJsonObject{{"standard", scenario.wayOnPackageFile}, {"advanced", scenario.wayOnPackageFile}}}});
    // The long start must be set after this call, which would otherwise put it back to 0. One hour
    // is far beyond kWait, so a slow fix reports nothing by itself while a test is running.
    control.SetAllDelays(0);
    if (scenario.slowFix)
        control.SetTiming("fixStartMs", 3600000);
    // A fix stopped by the reload reports its end now, while no page runs.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    // Mode 2 stands for recovery, 1 for normal mode and 0 for no device. A mismatch marks the test
    // as failed but leaves just this helper; the calling test goes on.
    QCOMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), scenario.connected ? 2 : 0);
}

// A downloaded package with its right checksum, which makes the page run the check stage first.
// Tests set bLocalFirmware or bBeta on the copy to skip the check and start with the unpack.
STFixFirmwareInfo TestFixingView::record(FixModelIndex model) const
{
    STFixFirmwareInfo info;
    info.eFixModel = model;
    info.strFirmwarePath = m_package;
    info.strMd5 = m_packageMd5;
    info.strVersion = kVersion;
    info.strDeviceModel = "iPhone 14 Pro";
    return info;
}

// Takes the running watchdog as the sign that the fix has started, and returns false if that does
// not happen within kWait. Events are processed while waiting, so a fast fix could be over before
// the caller acts; callers therefore use slowFix. A watchdog left running by an earlier run would
// make this return true at once.
bool TestFixingView::reachFix(CFixingView &page, const STFixFirmwareInfo &info)
{
    page.Start(info);
    return QTest::qWaitFor([] { return CMobileEventMgr::GetInstance()->IsFixTimerRunning(); }, kWait);
}

// Sends what the library would send at the end of a fix. It is posted, not delivered here, so the
// caller must let events run before looking for the effect.
void TestFixingView::postDeviceEvent(QEvent::Type type)
{
    KelvaneControl().PostEvent(type);
}

// ---- form ------------------------------------------------------------------------------

void TestFixingView::constructed()
{
    CFixingView page;
    QCOMPARE(page.objectName(), QStringLiteral("CFixingView"));
    QCOMPARE(page.windowTitle(), QStringLiteral("CFixingView"));
    QCOMPARE(page.minimumSize(), QSize(1080, 570));
    QCOMPARE(bar(&page)->value(), 0);
    QCOMPARE(bar(&page)->minimum(), 0);
    QCOMPARE(bar(&page)->maximum(), 100);
    QCOMPARE(bar(&page)->size(), QSize(640, 14));
    QVERIFY(bar(&page)->property("fontColorChange").isValid());
    QCOMPARE(fontColorChange(&page), false);
    QCOMPARE(label(&page, "label_gif")->size(), QSize(220, 150));
    // The animation depends on the fix model, which the page learns in Start, so there is none to
    // show yet.
    QVERIFY(!label(&page, "label_gif")->movie());
    QCOMPARE(label(&page, "label_note")->text(),
             QStringLiteral("Please keep your device connected and don't use your device in order to avoid it "
                            "being bricked"));
    QVERIFY(label(&page, "label_note")->wordWrap());
    // A page only made starts nothing.
    QVERIFY(KelvaneControl().Calls().isEmpty());
}

// ---- the standard road -----------------------------------------------------------------

void TestFixingView::standardRepairFromCheckToSuccess()
{
    // What an earlier package left behind is cleared; packages in the folder stay.
    QVERIFY(CommonTools::MakeFirmwareDir(unzipFolder()));
    QVERIFY(writeFile(unzipFolder() + "stale/old.bin", "old"));
    QVERIFY(writeFile(unzipFolder() + "kept.ipsw", "package"));

    CFixingView page;
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    QSignalSpy verifyFail(&page, &CFixingView::SignalVerifyFail);
    QSignalSpy unzipFail(&page, &CFixingView::SignalUnzipFail);
    QSignalSpy close(&page, &CFixingView::SignalCloseMyself);

    QList<int> values;
    // valueChanged comes only when the value really changes, so a repeated report adds nothing and
    // the list can be required to rise strictly.
    connect(bar(&page), &QProgressBar::valueChanged, this, [&](int v) { values << v; });
    QList<int> watchdogDuringFix;
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    auto watch = connect(mgr, &CMobileEventMgr::signalFixProgressResult, this,
                         [&](int) { watchdogDuringFix << watchdogInterval(); });
    bool unpackedBeforeFix = false;
    // Looks at the folder at the moment the way is answered, just before a fix can start. Checking
    // after success would not show that the unpack had finished first.
    auto fixWay = connect(mgr, &CMobileEventMgr::signalGetFixWayResultOver, this, [&](FixWithMethodIndex) {
        unpackedBeforeFix = QFile::exists(unzipFolder() + "BuildManifest.plist");
    });

    page.Start(record(FixModel_StandardRepair));
    QVERIFY(success.wait(kWait));
    // The manager outlives this function and the two handlers write to local variables, so they
    // must be cut before the function returns.
    disconnect(watch);
    disconnect(fixWay);

    QCOMPARE(success.count(), 1);
    QCOMPARE(success.first().first().value<FixModelIndex>(), FixModel_StandardRepair);
    QCOMPARE(fail.count() + verifyFail.count() + unzipFail.count() + close.count(), 0);

    // Unpacked into the download root's folder, which was cleared first.
    QVERIFY(unpackedBeforeFix);
    QCOMPARE(readFile(unzipFolder() + "BuildManifest.plist"), QByteArray("<plist>manifest</plist>"));
    QCOMPARE(readFile(unzipFolder() + "Firmware/dfu/iBSS.im4p").size(), 4096);
    QVERIFY(!QFile::exists(unzipFolder() + "stale/old.bin"));
    QVERIFY(QFile::exists(unzipFolder() + "kept.ipsw"));

    // The library checked the package, was asked for the way and fixed that folder, paths as given.
    const QStringList calls = KelvaneControl().Calls();
    // In the recorded calls the last argument of StartGetFixWay and startFix is 0 for a standard
    // fix and 1 for an advanced one.
    QVERIFY2(calls.contains(QString("fileCheck(%1, %2)").arg(m_package, m_packageMd5)), qPrintable(calls.join("\n")));
    QVERIFY2(calls.contains(QString("StartGetFixWay(%1, 0)").arg(kVersion)), qPrintable(calls.join("\n")));
    QVERIFY2(calls.contains(QString("startFix(%1, 0)").arg(unzipFolder())), qPrintable(calls.join("\n")));
    QVERIFY(!calls.join("\n").contains('\\'));

    // Watched at the full interval while fixing, and no longer afterwards.
    QVERIFY(!watchdogDuringFix.isEmpty());
    // 1800000 ms are 30 minutes. The value is read at each progress report, so a watchdog
    // restarted with another interval in the middle of a fix would show up.
    for (int interval : watchdogDuringFix)
        QCOMPARE(interval, 1800000);
    // Retried because success is signalled to this test before the timer needs to have stopped.
    QTRY_VERIFY(!mgr->IsFixTimerRunning());

    QCOMPARE(recordedEvents(), QStringList{"SM_results_based-SM_Repair_Successful"});

    // Every stage moved the bar, never back, and it stopped short of 100.
    QVERIFY(!values.isEmpty());
    for (int i = 1; i < values.size(); ++i)
        QVERIFY2(values[i] > values[i - 1], qPrintable(QString("bar fell at %1").arg(i)));
    // A value from 1 to 20 shows that the check moved the bar, and one from 21 to 40 that the
    // unpack did. The fix has the rest and ends at 99.
    QVERIFY(std::any_of(values.begin(), values.end(), [](int v) { return v > 0 && v <= 20; }));
    QVERIFY(std::any_of(values.begin(), values.end(), [](int v) { return v > 20 && v <= 40; }));
    QCOMPARE(values.last(), 99);
    QCOMPARE(fontColorChange(&page), true);

    const QString log = logSinceMark();
    // 1 is a passed check and 13 a finished unpack; outcomes_data has the numbers that stand for
    // failures.
    QVERIFY(log.contains("[CFixingView::SlotVerifyFirmwareResult] VerifyResult = 1"));
    QVERIFY(log.contains("[CFixingView::SlotExtractFinish] UnzipResult = 13"));
    QVERIFY(log.contains("[CMobileEventMgr::GetFixProgress] Fix QTimer Start Time(ms) = 1800000"));
}

// ---- the bar ---------------------------------------------------------------------------

void TestFixingView::progressBar_data()
{
    // stage the page is in; then "kind value" reports (check, unzip, fix) with the bar after each.
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("colour");

    // The check has the first 20 points and fractions are cut: 7 percent is 1.4, shown as 1, and
    // 60 percent is 12.
    QTest::newRow("check: 7 gives 1") << "check" << QStringList{"check 7"} << QList<int>{1} << false;
    QTest::newRow("check: 0 to 20") << "check" << QStringList{"check 0", "check 50", "check 100"}
                                    << QList<int>{0, 10, 20} << false;
    QTest::newRow("check: never falls") << "check" << QStringList{"check 60", "check 30"} << QList<int>{12, 12}
                                        << false;
    // The page takes reports only for the stage it is in. The unzip and fix reports of 100 leave
    // 0, and then check 5 gives exactly 1.
    QTest::newRow("check: other stages' reports ignored")
        << "check" << QStringList{"unzip 100", "fix 100", "check 5"} << QList<int>{0, 0, 1} << false;
    // After a check the unpack has the points from 20 to 40: 33.3 percent gives 20 + 6.66, cut to
    // 26.
    QTest::newRow("unzip after check: 20 to 40") << "unzip" << QStringList{"unzip 0", "unzip 33.3", "unzip 100"}
                                                 << QList<int>{20, 26, 40} << false;
    // 50 percent gives 30. The next report of 10 percent would be 22, so the bar stays, and a late
    // check report belongs to a stage that is over.
    QTest::newRow("unzip after check: never falls")
        << "unzip" << QStringList{"unzip 50", "unzip 10", "check 100"} << QList<int>{30, 30, 30} << false;
    // Without a check the unpack has all 40 points, so 50 percent gives 20. In the beta row below,
    // 99.9 percent gives 39.96 and shows 39.
    QTest::newRow("unzip of a local package: 0 to 40") << "local" << QStringList{"unzip 0", "unzip 50", "unzip 100"}
                                                       << QList<int>{0, 20, 40} << false;
    QTest::newRow("unzip of a beta package: 0 to 40") << "beta" << QStringList{"unzip 25", "unzip 99.9"}
                                                      << QList<int>{10, 39} << false;
    QTest::newRow("fix: 0 leaves 40") << "fix" << QStringList{"fix 0"} << QList<int>{40} << false;
    // The fix adds 0.6 points per percent to 40: 16 percent is 49.6, shown as 49, and 17 percent
    // is 50.2, shown as 50, where the colour changes. 100 percent would be 100 but is held at 99.
    QTest::newRow("fix: 40 to 99, colour from 50")
        << "fix" << QStringList{"fix 10", "fix 16", "fix 17", "fix 100"} << QList<int>{46, 49, 50, 99} << true;
    // 80 percent gives 88, and a later 20 percent would be 52, so the bar stays at 88. 99 percent
    // is 99.4, cut to 99, and 100 percent cannot go beyond that.
    QTest::newRow("fix: never falls, never 100")
        << "fix" << QStringList{"fix 80", "fix 20", "fix 99", "fix 100"} << QList<int>{88, 88, 99, 99} << true;
    QTest::newRow("fix: earlier stages' reports ignored")
        << "fix" << QStringList{"check 100", "unzip 100", "fix 1"} << QList<int>{40, 40, 40} << false;
}

void TestFixingView::progressBar()
{
    QFETCH(QString, stage);
    QFETCH(QStringList, reports);
    QFETCH(QList<int>, expected);
    QFETCH(bool, colour);

    CFixingView page;
    QSignalSpy verifyFail(&page, &CFixingView::SignalVerifyFail);
    QSignalSpy unzipFail(&page, &CFixingView::SignalUnzipFail);
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    const QString missing = m_dir->filePath("packages/missing.ipsw");

    // Each stage is entered for real; the reports are then given before anything else can arrive.
    STFixFirmwareInfo info = record();
    if (stage == "check" || stage == "unzip") {
        // A package that does not exist lets the stage be entered but makes the real work fail
        // later, which gives these rows a known end to wait for.
        info.strFirmwarePath = missing;
        page.Start(info);
        if (stage == "unzip")
            emit mgr->signalVerifyFirmwareResult(true);
    } else if (stage == "local" || stage == "beta") {
        info.strFirmwarePath = missing;
        info.bLocalFirmware = stage == "local";
        info.bBeta = stage == "beta";
        info.strLocalFirmwareDir = m_dir->filePath("local/Quorvia_Mendrel_firmware/");
        page.Start(info);
    } else {
        // The fix has to be reached for real, and the slow scenario keeps it silent, so the bar
        // moves by the reports of the row alone. A beta package saves the check.
        resetDevice(Scenario{true, false, true, true});
        info.bBeta = true;
        QVERIFY(reachFix(page, info));
        QVERIFY(bar(&page)->value() <= 40);
    }
    QCOMPARE(bar(&page)->value(), stage == "fix" ? bar(&page)->value() : 0);

    QList<int> shown;
    // Nothing in this loop may process events. The signals call the page's slots directly, so the
    // bar can be read right after each emit, and the real results queued meanwhile cannot change
    // the stage between two reports.
    for (const QString &report : reports) {
        const QString kind = report.section(' ', 0, 0);
        const double value = report.section(' ', 1, 1).toDouble();
        if (kind == "check")
            emit mgr->signalUpdateVerifyProgress(int(value));
        else if (kind == "unzip")
            emit mgr->signalUpdateUnzipProgress(float(value));
        else
            emit mgr->signalFixProgressResult(int(value));
        shown << bar(&page)->value();
    }
    QCOMPARE(shown, expected);
    QCOMPARE(fontColorChange(&page), colour);

    // Let the run end the way it would.
    if (stage == "check")
        QVERIFY(verifyFail.wait(kWait));
    else if (stage == "fix")
        emit mgr->signalFixFailed();
    else
        QVERIFY(unzipFail.wait(kWait));
}

// ---- outcomes --------------------------------------------------------------------------

void TestFixingView::outcomes_data()
{
    // The setup text is a key that outcomes() tests for, partly by contains and startsWith: "fix
    // fails local" is meant to match both the local and the failing branch. The code is compared
    // only for unzip outcomes.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("check failed") << "wrong md5" << "verify" << 0 << QStringList{"Firmware_fail-Firmware_fail_check"}
                                  << "[CFixingView::SlotVerifyFirmwareResult] VerifyResult = 0";
    // The number in the log is the status of the extraction, not the code that SignalUnzipFail
    // carries. Status 10 becomes -1, 11 becomes -99 and 16 becomes -2; a folder that cannot be
    // used is refused before extracting and gives -2 too.
    QTest::newRow("unzip: no disk space gives -1")
        << "no space" << "unzip" << -1 << QStringList{"Firmware_fail-Firmware_fail_unzip"}
        << "[CFixingView::SlotExtractFinish] UnzipResult = 10";
    QTest::newRow("unzip: damaged package gives -99")
        << "damaged" << "unzip" << -99 << QStringList{"Firmware_fail-Firmware_fail_unzip"}
        << "[CFixingView::SlotExtractFinish] UnzipResult = 11";
    QTest::newRow("unzip: missing package gives -99")
        << "missing" << "unzip" << -99 << QStringList{"Firmware_fail-Firmware_fail_unzip"}
        << "[CFixingView::SlotExtractFinish] UnzipResult = 11";
    QTest::newRow("unzip: folder that cannot be made gives -2")
        << "bad folder" << "unzip" << -2 << QStringList{"Firmware_fail-Firmware_fail_unzip"}
        << "[CFixingView::StartUnzip] Unzip folder cannot be used";
    QTest::newRow("unzip: file larger than the drive takes gives -2")
        << "drive limit" << "unzip" << -2 << QStringList{"Firmware_fail-Firmware_fail_unzip"}
        << "[CFixingView::SlotExtractFinish] UnzipResult = 16";
    QTest::newRow("fix failed, downloaded package")
        << "fix fails" << "fail" << 0 << QStringList{"SM_results_based-SM_Repair_Failed"} << "Fixerror = 3194";
    // A local package sends its own event before the one of the fix model, and the comparison
    // keeps that order.
    QTest::newRow("fix failed, local package")
        << "fix fails local" << "fail" << 0
        << QStringList{"Firmware_Local_Use-Firmware_Local_Failed", "SM_results_based-SM_Repair_Failed"}
        << "FixerrorStr = Restore failed";
    QTest::newRow("fix succeeded, local package")
        << "local" << "success" << 0
        << QStringList{"Firmware_Local_Use-Firmware_Local_Successful", "SM_results_based-SM_Repair_Successful"}
        << "[CFixingView::SlotExtractFinish] UnzipResult = 13";
    // With no device connected the run still gets as far as the answer for the fix way, and then
    // the library refuses to start. The page must turn that refusal into a normal failure instead
    // of waiting for an outcome.
    QTest::newRow("fix not started by the library")
        << "refused" << "fail" << 0 << QStringList{"SM_results_based-SM_Repair_Failed"}
        << "[CFixingView::SlotGetFixWayResultOver] Fix not started, FixWay = 0";
}

void TestFixingView::outcomes()
{
    QFETCH(QString, setup);
    QFETCH(QString, outcome);
    QFETCH(int, code);
    QFETCH(QStringList, events);
    QFETCH(QString, logLine);

    STFixFirmwareInfo info = record();
    const QString localFolder = m_dir->filePath("Downloads/Quorvia_Mendrel_firmware/");
    if (setup.contains("local") || setup == "damaged" || setup == "missing" || setup == "bad folder"
        || setup == "no space") {
        // Local packages have no known checksum or version and unpack into a folder of their own.
        // They start with the unpack, so the unzip failures here need no check to pass first.
        info.bLocalFirmware = true;
        info.strMd5.clear();
        info.strVersion.clear();
        info.strLocalFirmwareDir = localFolder;
    }
    if (setup == "wrong md5")
        info.strMd5 = "0cc175b9c0f1b6a831c399e269772661";
    if (setup == "no space")
        ZipExtractControl::SetFreeSpaceProvider([](const QString &) { return qint64(0); });
    // One byte less than the largest file under Firmware in the test package, which is enough to
    // have the extraction refused.
    if (setup == "drive limit")
        ZipExtractControl::SetFileSizeLimitProvider([](const QString &) { return qint64(4095); });
    if (setup == "damaged") {
        info.strFirmwarePath = m_dir->filePath("packages/damaged.ipsw");
        QVERIFY(writeFile(info.strFirmwarePath, "not a zip archive"));
    }
    if (setup == "missing")
        info.strFirmwarePath = m_dir->filePath("packages/none.ipsw");
    if (setup == "bad folder") {
        // A plain file stands where a parent folder would be needed, so making the unpack folder
        // has to fail on whatever system and with whatever rights the test runs.
        QVERIFY(writeFile(m_dir->filePath("plainfile"), "x"));
        info.strLocalFirmwareDir = m_dir->filePath("plainfile/Quorvia_Mendrel_firmware/");
    }
    if (setup.startsWith("fix fails"))
        resetDevice(Scenario{false, false, false, true});
    if (setup == "refused")
        resetDevice(Scenario{true, false, false, false});

    CFixingView page;
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    QSignalSpy verifyFail(&page, &CFixingView::SignalVerifyFail);
    QSignalSpy unzipFail(&page, &CFixingView::SignalUnzipFail);
    QSignalSpy close(&page, &CFixingView::SignalCloseMyself);
    // For a local package Start goes straight to the unpack, so a folder that cannot be made is
    // noticed while Start is still running. The count taken right after Start shows that even this
    // outcome is held back until later.
    int outcomesInStart = 0;
    auto count = [&] { return success.count() + fail.count() + verifyFail.count() + unzipFail.count(); };

    page.Start(info);
    // An outcome reaches the manager only after Start has returned, so it can show this page first.
    outcomesInStart = count();
    QTRY_COMPARE_WITH_TIMEOUT(count(), 1, kWait);
    QCOMPARE(outcomesInStart, 0);
    QCOMPARE(close.count(), 0);

    if (outcome == "verify") {
        QCOMPARE(verifyFail.count(), 1);
        QCOMPARE(verifyFail.first().first().toString(), info.strFirmwarePath);
    } else if (outcome == "unzip") {
        QCOMPARE(unzipFail.count(), 1);
        // SignalUnzipFail carries the package path first and the code second; the other outcomes
        // have one argument.
        QCOMPARE(unzipFail.first().at(0).toString(), info.strFirmwarePath);
        QCOMPARE(unzipFail.first().at(1).toInt(), code);
    } else if (outcome == "fail") {
        QCOMPARE(fail.count(), 1);
        QCOMPARE(fail.first().first().value<FixModelIndex>(), FixModel_StandardRepair);
    } else {
        QCOMPARE(success.count(), 1);
        QCOMPARE(QFileInfo(localFolder + "BuildManifest.plist").isFile(), true);
        // The fix must be given the folder named in the record, not the one below the download
        // root.
        QVERIFY(KelvaneControl().Calls().contains(QString("startFix(%1, 0)").arg(localFolder)));
    }
    QCOMPARE(recordedEvents(), events);
    QVERIFY2(logSinceMark().contains(logLine), qPrintable(logSinceMark()));
    // A fix that never started leaves nothing to watch.
    QVERIFY(!CMobileEventMgr::GetInstance()->IsFixTimerRunning());

    // Nothing more arrives for this run.
    QTest::qWait(50);
    QCOMPARE(count(), 1);
    QCOMPARE(recordedEvents(), events);
}

// ---- per model -------------------------------------------------------------------------

void TestFixingView::models_data()
{
    // The number is the value of FixModelIndex, and advanced is the last argument expected in the
    // library calls. An empty event text means that the model sends nothing at that point. The
    // texts are compared letter by letter and so are spelled just as the page sends them.
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("animation");
    QTest::addColumn<int>("advanced");
    QTest::addColumn<QString>("stuckEvent");
    QTest::addColumn<QString>("successEvent");
    QTest::addColumn<QString>("failureEvent");

    QTest::newRow("standard repair") << 0 << "fixing_st.gif" << 0 << "SM_results_based-SM_Repair_Stuck"
                                     << "SM_results_based-SM_Repair_Successful" << "SM_results_based-SM_Repair_Failed";
    // Success and failure are reported but a stuck fix is not, unlike the other repair and reset
    // models with events. watchdogWayZeroQuit uses this to show that the prompt does not depend on
    // the event.
    QTest::newRow("advanced repair") << 1 << "fixing_ad.gif" << 1 << QString()
                                     << "AM_results_based-AM_Repair_Successful" << "AM_results_based-AM_Repair_Failed";
    QTest::newRow("standard reset: no events") << 3 << "fixing_st.gif" << 0 << QString() << QString() << QString();
    QTest::newRow("hard reset") << 4 << "fixing_reset.gif" << 1 << "HR_results_based-HR_Stuck"
                                << "HR_results_based-HR_Successful" << "HR_results_based-HR_Failed";
    QTest::newRow("upgrade") << 5 << "fixing_up.gif" << 0 << "Upgrate_results_based-Upgrate_Stuck"
                             << "Upgrate_results_based-Upgrate_Successful" << "Upgrate_results_based-Upgrate_Failed";
    QTest::newRow("downgrade keeping data")
        << 6 << "fixing_down.gif" << 0 << "Downgrade_results_based-Downgrade_Stuck"
        << "Downgrade_results_based-Downgrade_Successful" << "Downgrade_results_based-Downgrade_Failed";
    QTest::newRow("downgrade erasing data")
        << 7 << "fixing_down.gif" << 1 << "Downgrade_results_based-Downgrade_Stuck"
        << "Downgrade_results_based-Downgrade_Successful" << "Downgrade_results_based-Downgrade_Failed";
}

void TestFixingView::models()
{
    QFETCH(int, model);
    QFETCH(QString, animation);
    QFETCH(int, advanced);
    QFETCH(QString, stuckEvent);
    QFETCH(QString, successEvent);
    QFETCH(QString, failureEvent);

    // On the package file: the watchdog then only reports.
    resetDevice(Scenario{true, true, true, true});
    CFixingView page;
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    STFixFirmwareInfo info = record(FixModelIndex(model));

    QVERIFY(reachFix(page, info));
    QMovie *movie = label(&page, "label_gif")->movie();
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), ZVApplicationInfo::GetSkinObject().GetImagePath() + "FixControl/" + animation);
    QVERIFY2(movie->isValid(), qPrintable(movie->fileName()));
    QCOMPARE(movie->state(), QMovie::Running);

    const QStringList calls = KelvaneControl().Calls();
    QVERIFY2(calls.contains(QString("StartGetFixWay(%1, %2)").arg(kVersion).arg(advanced)),
             qPrintable(calls.join("\n")));
    // Way 1 hands over the package file itself, hence the other call name and the package path
    // instead of the unpacked folder.
    QVERIFY2(calls.contains(QString("startFix_OpenSource(%1, %2)").arg(m_package).arg(advanced)),
             qPrintable(calls.join("\n")));

    // Called directly in place of waiting 30 minutes. In way 1 it returns at once, so no prompt
    // has to be answered here.
    CMobileEventMgr::GetInstance()->slotTimeOut();
    QVERIFY(!page.findChild<ULTitleMessageBox *>());
    postDeviceEvent(KelvaneEvent::m_kelvaneSuccessEvent);
    QTRY_COMPARE(success.count(), 1);
    QCOMPARE(success.first().first().value<FixModelIndex>(), FixModelIndex(model));
    // The stuck event comes first, as the watchdog expired before the outcome; for "standard
    // reset" the list stays empty.
    QStringList expected;
    if (!stuckEvent.isEmpty())
        expected << stuckEvent;
    if (!successEvent.isEmpty())
        expected << successEvent;
    QCOMPARE(recordedEvents(), expected);

    // Again, ending in failure; the previous animation makes way for a new one.
    resetDevice(Scenario{true, true, true, true});
    GA4::ClearRecorded();
    // The QPointer turns null when the movie is deleted, so the check after the second start
    // proves that the page frees the old animation instead of collecting one per run.
    QPointer<QMovie> previous(movie);
    QVERIFY(reachFix(page, info));
    QVERIFY(!previous);
    QVERIFY(label(&page, "label_gif")->movie());
    postDeviceEvent(KelvaneEvent::m_kelvaneFailedEvent);
    QTRY_COMPARE(fail.count(), 1);
    QCOMPARE(fail.first().first().value<FixModelIndex>(), FixModelIndex(model));
    QCOMPARE(recordedEvents(), failureEvent.isEmpty() ? QStringList() : QStringList{failureEvent});
    // Still the one from the first run: the second run on the same page must not signal an old
    // outcome again.
    QCOMPARE(success.count(), 1);
}

// ---- watchdog --------------------------------------------------------------------------

void TestFixingView::watchdogWayZeroQuit()
{
    resetDevice(Scenario{true, false, true, true});
    CFixingView page;
    QSignalSpy close(&page, &CFixingView::SignalCloseMyself);
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    // Advanced repair is chosen because it has no stuck event, so the prompt cannot be a side
    // effect of sending one.
    QVERIFY(reachFix(page, record(FixModel_AdvancedRepair)));
    QCOMPARE(watchdogInterval(), 1800000);

    QStringList seen;
    bool modal = false;
    // slotTimeOut blocks in the prompt's own event loop until a button is pressed, so the answer
    // must be scheduled before the call. If no prompt opens, nothing is collected and the
    // comparison of the texts fails.
    QTimer::singleShot(0, this, [&] {
        auto *box = page.findChild<ULTitleMessageBox *>();
        if (!box)
            return;
        modal = box->isModal() && QApplication::activeModalWidget() == box;
        seen << box->findChild<QLabel *>("label_title")->text() << box->findChild<QLabel *>("label_tipText")->text()
             << box->findChild<QLabel *>("label_tipText2")->text()
             << box->findChild<QPushButton *>("btn_ok")->text() << box->findChild<QPushButton *>("btn_cancel")->text();
        QCOMPARE(close.count(), 0);
        box->findChild<QPushButton *>("btn_cancel")->click();
    });
    CMobileEventMgr::GetInstance()->slotTimeOut();

    QCOMPARE(seen, (QStringList{kTitle, kTextA, kTextB, "Wait", "Quit"}));
    QVERIFY(modal);
    QCOMPARE(close.count(), 1);
    // Quit ends the watching as well; a timer left running would ask again about a run that the
    // user has given up.
    QVERIFY(!CMobileEventMgr::GetInstance()->IsFixTimerRunning());
    QVERIFY(page.findChildren<ULTitleMessageBox *>().isEmpty());
    // Advanced repair has no stuck event, yet asks.
    QCOMPARE(recordedEvents(), QStringList());

    // The run is over: the library's late word changes nothing.
    postDeviceEvent(KelvaneEvent::m_kelvaneSuccessEvent);
    postDeviceEvent(KelvaneEvent::m_kelvaneFailedEvent);
    // The posted events are delivered during this wait, so the counts below would show a page that
    // still listened.
    QTest::qWait(20);
    QCOMPARE(success.count() + fail.count(), 0);
    QCOMPARE(close.count(), 1);
    QCOMPARE(recordedEvents(), QStringList());
}

void TestFixingView::watchdogWayZeroWaitReleasesEachPrompt()
{
    resetDevice(Scenario{true, false, true, true});
    CFixingView page;
    QSignalSpy close(&page, &CFixingView::SignalCloseMyself);
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    QVERIFY(reachFix(page, record(FixModel_StandardRepair)));

    // The real watchdog, made short.
    int expiries = 0;
    // Counts expiries of the real timer and the one made by hand below, and is compared at the end
    // with the number of stuck events.
    auto counter = connect(mgr, &CMobileEventMgr::signalFixTimeOut, this, [&] { ++expiries; });
    // The interval is static and is read when the timer starts, so the running watchdog is started
    // again to take it. init puts the full interval back for the next test.
    CMobileEventMgr::SetFixTimerInterval(20);
    mgr->StartFixTimer();

    int prompts = 0;
    int boxesAfterNestedExpiry = -1;
    QPointer<ULTitleMessageBox> first;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        const QList<ULTitleMessageBox *> boxes = page.findChildren<ULTitleMessageBox *>();
        // Acts once per prompt: it waits until exactly one box is visible and skips the first one
        // while it is still being taken down after its click.
        if (boxes.size() != 1 || !boxes.first()->isVisible() || boxes.first() == first)
            return;
        if (prompts++ == 0) {
            first = boxes.first();
            // An expiry while the prompt is open reports, but opens no second prompt.
            mgr->slotTimeOut();
            // Still one box here, although the watchdog has expired again inside the prompt's
            // event loop.
            boxesAfterNestedExpiry = page.findChildren<ULTitleMessageBox *>().size();
            first->findChild<QPushButton *>("btn_ok")->click();
        } else {
            // The first prompt is gone before the next expiry asks again.
            QVERIFY(!first);
            boxes.first()->findChild<QPushButton *>("btn_cancel")->click();
        }
    });
    driver.start(5);
    // While a prompt blocks, the retry below cannot time out by itself. Closing the boxes after
    // kWait lets the nested loop end, so a fault shows as a failed test and not as a hang.
    QTimer guard;
    connect(&guard, &QTimer::timeout, this, [&] {
        for (ULTitleMessageBox *box : page.findChildren<ULTitleMessageBox *>())
            box->close();
    });
    guard.start(kWait);
    QTRY_COMPARE_WITH_TIMEOUT(close.count(), 1, kWait);
    driver.stop();
    guard.stop();
    disconnect(counter);

    QCOMPARE(prompts, 2);
    QCOMPARE(boxesAfterNestedExpiry, 1);
    QVERIFY(!first);
    QVERIFY(page.findChildren<ULTitleMessageBox *>().isEmpty());
    QVERIFY(!mgr->IsFixTimerRunning());
    // One stuck event per expiry, also the one while a prompt was open.
    QVERIFY(expiries >= 3);
    const QStringList events = recordedEvents();
    // The count ties events to expiries one to one, and the set below shows that they all have the
    // same text.
    QCOMPARE(events.count(), expiries);
    QCOMPARE(QSet<QString>(events.begin(), events.end()), QSet<QString>{"SM_results_based-SM_Repair_Stuck"});
}

void TestFixingView::watchdogWayOneSendsOnlyTheEvent()
{
    resetDevice(Scenario{true, true, true, true});
    CFixingView page;
    QSignalSpy close(&page, &CFixingView::SignalCloseMyself);
    QVERIFY(reachFix(page, record(FixModel_Upgrade)));

    // Both calls return at once, as way 1 opens no prompt. The timer keeps its interval and goes
    // on, and two expiries give two events.
    CMobileEventMgr::GetInstance()->slotTimeOut();
    CMobileEventMgr::GetInstance()->slotTimeOut();

    QVERIFY(page.findChildren<ULTitleMessageBox *>().isEmpty());
    QCOMPARE(close.count(), 0);
    QCOMPARE(watchdogInterval(), 1800000);
    QCOMPARE(recordedEvents(),
             (QStringList{"Upgrate_results_based-Upgrate_Stuck", "Upgrate_results_based-Upgrate_Stuck"}));
}

void TestFixingView::promptClosedByOutcome_data()
{
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("success") << true;
    QTest::newRow("failure") << false;
}

void TestFixingView::promptClosedByOutcome()
{
    QFETCH(bool, succeeds);

    resetDevice(Scenario{true, false, true, true});
    CFixingView page;
    QSignalSpy close(&page, &CFixingView::SignalCloseMyself);
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    QVERIFY(reachFix(page, record(FixModel_HardReset)));

    // The outcome arrives while the prompt is open; the user then still presses Quit.
    bool closedByOutcome = false;
    // Runs while the page is signalling the outcome, when slotTimeOut has not yet returned. The
    // box must still exist then but be hidden, and the click on Quit must not add
    // SignalCloseMyself to an outcome already given.
    auto pressQuit = [&] {
        auto *box = page.findChild<ULTitleMessageBox *>();
        if (!box)
            return;
        closedByOutcome = !box->isVisible();
        box->findChild<QPushButton *>("btn_cancel")->click();
    };
    connect(&page, &CFixingView::SignalFixSuccess, this, pressQuit);
    connect(&page, &CFixingView::SignalFixFail, this, pressQuit);
    // Posted from inside the prompt's event loop; sent before slotTimeOut, the outcome could end
    // the run before a prompt was there.
    QTimer::singleShot(0, this, [&] {
        postDeviceEvent(succeeds ? KelvaneEvent::m_kelvaneSuccessEvent : KelvaneEvent::m_kelvaneFailedEvent);
    });
    // Should the prompt stay open, the test must not hang.
    QTimer::singleShot(kWait, this, [&] {
        if (auto *box = page.findChild<ULTitleMessageBox *>())
            box->close();
    });
    // Returns when the outcome has closed the prompt, so the checks below see the finished state.
    CMobileEventMgr::GetInstance()->slotTimeOut();

    QVERIFY(closedByOutcome);
    QCOMPARE(success.count(), succeeds ? 1 : 0);
    QCOMPARE(fail.count(), succeeds ? 0 : 1);
    QCOMPARE(close.count(), 0);
    QVERIFY(page.findChildren<ULTitleMessageBox *>().isEmpty());
    QCOMPARE(recordedEvents(), (QStringList{"HR_results_based-HR_Stuck",
                                            succeeds ? "HR_results_based-HR_Successful" : "HR_results_based-HR_Failed"}));
}

// ---- stage ----------------------------------------------------------------------------

void TestFixingView::lateSuccessAfterFailureChangesNothing()
{
    resetDevice(Scenario{false, false, false, true});
    CFixingView page;
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    page.Start(record(FixModel_Upgrade));
    QVERIFY(fail.wait(kWait));
    // The scripted failure comes at 50 percent, which would put the bar at 40 + 30 = 70. The check
    // allows the whole range of the fix, and the exact value is kept to show later that it does
    // not move.
    const int bar50 = bar(&page)->value();
    QVERIFY(bar50 >= 40 && bar50 < 99);

    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    // The late news is tried both ways, through the library's event and by the manager's signals,
    // together with an expired watchdog. A page whose run is over has to leave out signal, event,
    // bar and prompt for them.
    postDeviceEvent(KelvaneEvent::m_kelvaneSuccessEvent);
    emit mgr->signalFixProgressResult(100);
    emit mgr->signalFixSuccess();
    emit mgr->signalFixFailed();
    mgr->slotTimeOut();
    QTest::qWait(20);

    QCOMPARE(success.count(), 0);
    QCOMPARE(fail.count(), 1);
    QCOMPARE(bar(&page)->value(), bar50);
    QVERIFY(page.findChildren<ULTitleMessageBox *>().isEmpty());
    QCOMPARE(recordedEvents(), QStringList{"Upgrate_results_based-Upgrate_Failed"});
    QVERIFY(logSinceMark().contains("[CFixingView::SlotFixSuccess] No fix running; ignored"));
}

void TestFixingView::restartChecksTheSamePaths()
{
    // A failing first run leaves a filled unpack folder, a coloured bar and a record in the page,
    // which is what the restart has to cope with.
    resetDevice(Scenario{false, false, false, true});
    CFixingView page;
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    page.Start(record(FixModel_StandardRepair));
    QVERIFY(fail.wait(kWait));
    QCOMPARE(fontColorChange(&page), true);

    // "Fix again" with the device back in recovery mode.
    resetDevice(Scenario());
    // Cleared after the reset so that the first recorded call and the events belong to the second
    // run alone.
    KelvaneControl().ClearCalls();
    GA4::ClearRecorded();
    QVERIFY(QFile::exists(unzipFolder() + "BuildManifest.plist"));
    // Takes no record: the page has to have kept the one given to Start. The bar and colour are
    // read before events are processed, so Restart must reset them itself.
    page.Restart();
    QCOMPARE(bar(&page)->value(), 0);
    QCOMPARE(fontColorChange(&page), false);
    QVERIFY(success.wait(kWait));

    const QStringList calls = KelvaneControl().Calls();
    // The run begins with the check again, although the package was already checked and its
    // unpacked files are still there.
    QCOMPARE(calls.first(), QString("fileCheck(%1, %2)").arg(m_package, m_packageMd5));
    QVERIFY2(calls.contains(QString("startFix(%1, 0)").arg(unzipFolder())), qPrintable(calls.join("\n")));
    QCOMPARE(success.count(), 1);
    QCOMPARE(fail.count(), 1);
    QCOMPARE(recordedEvents(), QStringList{"SM_results_based-SM_Repair_Successful"});
}

void TestFixingView::deviceLeavesBeforeTheFix_data()
{
    QTest::addColumn<QString>("step");   // check, unpack, fix way
    QTest::addColumn<int>("mode");       // 0 cable pulled, 1 restarted to normal mode
    // Three steps with two ways of leaving give six rows; the step text is the key that
    // deviceLeavesBeforeTheFix branches on.
    for (const char *step : {"check", "unpack", "fix way"}) {
        QTest::addRow("%s, cable pulled", step) << QString(step) << 0;
        QTest::addRow("%s, restarted to normal mode", step) << QString(step) << 1;
    }
}

void TestFixingView::deviceLeavesBeforeTheFix()
{
    QFETCH(QString, step);
    QFETCH(int, mode);
    KelvaneControl control;
    // Without the delay the change of mode is noticed at the chosen step and not somewhere later
    // in the run.
    control.SetTiming("modeSwitchMs", 0);
    auto leave = [&] {
        if (mode == 0)
            control.Unplug();
        else
            control.SwitchMode(1);
    };

    // The unpack waits in its free-space question until the test lets it go.
    QSemaphore entered, go;
    ZipExtractControl::SetFreeSpaceProvider([&](const QString &) {
        entered.release();
        go.acquire();
        return qint64(1) << 40;
    });
    // A failed check returns from the middle of the test, and the unpack would then stay blocked.
    // The guard is declared after the semaphores, so it runs while they still exist; 100 permits
    // are more than the few questions asked.
    auto release = qScopeGuard([&] { go.release(100); });
    // The answer for the fix way is held back for an hour, which leaves the page waiting in that
    // step when the device goes.
    if (step == "fix way")
        control.SetTiming("fixWayMs", 3600000);

    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    QSignalSpy checked(mgr, &CMobileEventMgr::signalVerifyFirmwareResult);
    QSignalSpy unpacked(mgr, &CMobileEventMgr::signalUnzipFirmwareResult);
    CFixingView page;
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    QSignalSpy verifyFail(&page, &CFixingView::SignalVerifyFail);
    QSignalSpy unzipFail(&page, &CFixingView::SignalUnzipFail);
    if (step == "check")
        leave();   // its news comes before the check's result
    page.Start(record(FixModel_StandardRepair));
    if (step == "unpack") {
        bool held = false;   // the macro evaluates its condition once more at the end
        QTRY_VERIFY_WITH_TIMEOUT(held || (held = entered.tryAcquire()), kWait);
        leave();
    } else if (step == "fix way") {
        // This step lies behind the unpack, so the unpack is let through first; the recorded call
        // shows that the page has arrived.
        go.release(100);
        QTRY_VERIFY_WITH_TIMEOUT(control.Calls().contains(QString("StartGetFixWay(%1, 0)").arg(kVersion)), kWait);
        leave();
    }

    // Noticed with the unpack still held.
    QTRY_COMPARE_WITH_TIMEOUT(fail.count(), 1, kWait);
    QCOMPARE(fail.first().first().value<FixModelIndex>(), FixModel_StandardRepair);
    QVERIFY2(logSinceMark().contains("[CFixingView::SlotConnectStatusChange] Device left before the fix"),
             qPrintable(logSinceMark()));
    go.release(100);
    // What was under way ends and changes nothing: the check's result, the stopped unpack.
    if (step == "check") {
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, kWait);
    } else if (step == "unpack") {
        // A stopped unpack still reports its end to the manager, with its own status. The page has
        // to ignore it, because the failure was already signalled.
        QTRY_COMPARE_WITH_TIMEOUT(unpacked.count(), 1, kWait);
        QCOMPARE(unpacked.first().first().value<ENServerZip_Status>(), ServerZip_Aborted);
    }
    // Outcomes reach the outside with a delay, so queued ones are delivered before counting;
    // otherwise a second outcome could slip past the checks.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(success.count() + verifyFail.count() + unzipFail.count(), 0);
    QCOMPARE(fail.count(), 1);
    const QStringList calls = control.Calls();
    // The filter works on parts of the text, so it also finds startFix_OpenSource. StartGetFixWay
    // is not matched and is checked separately below, except in the step that asks for it.
    QVERIFY2(calls.filter("startFix").isEmpty(), qPrintable(calls.join("\n")));
    if (step != "fix way")
        QVERIFY2(calls.filter("StartGetFixWay").isEmpty(), qPrintable(calls.join("\n")));
    QCOMPARE(recordedEvents(), QStringList{"SM_results_based-SM_Repair_Failed"});
    QVERIFY(!CMobileEventMgr::GetInstance()->IsFixTimerRunning());
}

void TestFixingView::deviceBackInNormalModeIsNotFixed()
{
    // The page heard nothing of the restart: the mode is read again before the fix.
    KelvaneControl control;
    control.SetTiming("modeSwitchMs", 0);
    control.SwitchMode(1);
    // Waits until the manager knows the new mode before the page is made, so the news is normally
    // spent and the page has to find out by asking.
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 1);
    CFixingView page;
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    page.Start(record(FixModel_StandardRepair));
    QTRY_COMPARE_WITH_TIMEOUT(fail.count(), 1, kWait);
    QCOMPARE(success.count(), 0);
    QVERIFY2(control.Calls().filter("startFix").isEmpty(), qPrintable(control.Calls().join("\n")));
    // On a slow machine the restart's own events may still reach the page before the fix: it then
    // fails as a device that left, which is as good, since no fix started either way.
    QTRY_VERIFY2(logSinceMark().contains("Device not in recovery or DFU mode, mode = 1")
                     || logSinceMark().contains("Device left before the fix, mode = 1"),
                 qPrintable(logSinceMark()));
}

void TestFixingView::unzipFolderMadeWhole_data()
{
    QTest::addColumn<QString>("configuredRoot");   // relative to the test folder; empty: none
    QTest::addColumn<QString>("expectedFolder");
    QTest::newRow("root whose parents are missing") << "gone/deeper/Firmware files/"
                                                    << "gone/deeper/Firmware files/firmware/";
    QTest::newRow("no root: beside the program") << "" << "program/Firmware files/firmware/";
}

void TestFixingView::unzipFolderMadeWhole()
{
    QFETCH(QString, configuredRoot);
    QFETCH(QString, expectedFolder);

    RvSystemControl::SetProgramFolder(m_dir->filePath("program"));
    {
        // The block matters: QSettings writes its values to the file at the latest when it is
        // destroyed, and the page's run reads the path from there.
        QSettings settings(CommonTools::SettingsFileName(), QSettings::IniFormat);
        settings.setValue("global/FirmwareDownloadPath",
                          configuredRoot.isEmpty() ? QString() : m_dir->filePath(configuredRoot));
    }
    const QString folder = m_dir->filePath(expectedFolder);
    // The folder must not exist yet, or finding files in it would not prove that the run made the
    // missing parents.
    QVERIFY(!QFileInfo::exists(folder));

    resetDevice(Scenario{true, false, true, true});
    CFixingView page;
    STFixFirmwareInfo info = record();
    info.bBeta = true;
    // The result is kept instead of being checked here. A failed check would leave the function
    // before the download path is put back, and the later tests depend on m_root.
    const bool reached = reachFix(page, info);

    CommonTools::SetFirmwareDownloadPath(m_root);
    QVERIFY(reached);
    QVERIFY(QFileInfo(folder + "BuildManifest.plist").isFile());
    QVERIFY2(KelvaneControl().Calls().contains(QString("startFix(%1, 0)").arg(folder)),
             qPrintable(KelvaneControl().Calls().join("\n")));
}

// A local package picked inside its own unpack folder: the list page leaves that folder as it
// is, so the fix must not reach the files of an earlier unpack.
void TestFixingView::localUnpackFolderClearedKeepingThePackage()
{
    // Also used by the local rows of outcomes, so files of an earlier unpack may be here already;
    // the copy below has another name than the ones in the package.
    const QString localFolder = m_dir->filePath("Downloads/Quorvia_Mendrel_firmware/");
    QVERIFY(CommonTools::MakeFirmwareDir(localFolder));
    const QString package = localFolder + "package.zip";
    QVERIFY(QFile::copy(m_package, package));
    // Neither of these two files is in the test package, so finding them afterwards could only
    // mean that the folder was not cleared before unpacking.
    QVERIFY(writeFile(localFolder + "Restore.plist", "earlier unpack"));
    QVERIFY(writeFile(localFolder + "Firmware/old.im4p", "earlier unpack"));

    resetDevice(Scenario{true, false, true, true});
    CFixingView page;
    STFixFirmwareInfo info = record();
    info.strFirmwarePath = package;
    info.bLocalFirmware = true;
    info.strMd5.clear();
    info.strVersion.clear();
    info.strLocalFirmwareDir = localFolder;
    QVERIFY(reachFix(page, info));

    // Clearing has to spare the package itself, as it is the source of the unpack that follows.
    QVERIFY(QFileInfo(package).isFile());
    QVERIFY(!QFileInfo::exists(localFolder + "Restore.plist"));
    QVERIFY(!QFileInfo::exists(localFolder + "Firmware/old.im4p"));
    QVERIFY(QFileInfo(localFolder + "BuildManifest.plist").isFile());
    QVERIFY(QFileInfo(localFolder + "Firmware/dfu/iBSS.im4p").isFile());
    // Ends the run by hand, since the slow fix would not do it within the test.
    emit CMobileEventMgr::GetInstance()->signalFixFailed();
}

void TestFixingView::languageChange()
{
    resetDevice(Scenario{true, true, true, true});
    CFixingView page;
    QVERIFY(reachFix(page, record(FixModel_StandardRepair)));
    QMovie *movie = label(&page, "label_gif")->movie();
    QVERIFY(movie);

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Retried because widgets get the language change as a posted event, some time after
    // installTranslator has returned.
    QTRY_COMPARE(label(&page, "label_note")->text(),
                 QStringLiteral("[Please keep your device connected and don't use your device in order to avoid it "
                                "being bricked]"));
    QCOMPARE(page.windowTitle(), QStringLiteral("[CFixingView]"));
    // The running animation stays.
    QCOMPARE(label(&page, "label_gif")->movie(), movie);

    // The prompt's texts go through the page's translation too.
    resetDevice(Scenario{true, false, true, true});
    QVERIFY(reachFix(page, record(FixModel_StandardRepair)));
    QStringList seen;
    // Scheduled ahead because slotTimeOut blocks until a button is pressed. Wait is used here, so
    // the run goes on and cleanup stops its watchdog.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = page.findChild<ULTitleMessageBox *>()) {
            seen << box->findChild<QLabel *>("label_title")->text()
                 << box->findChild<QPushButton *>("btn_ok")->text();
            box->findChild<QPushButton *>("btn_ok")->click();
        }
    });
    CMobileEventMgr::GetInstance()->slotTimeOut();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(seen, (QStringList{"[" + kTitle + "]", "[Wait]"}));
}

void TestFixingView::barTextColourFollowsProperty()
{
    QFile sheet(TestPaths::sourceDir() + "/resources/skin/qss/Mendrel.qss");
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    CFixingView page;
    page.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // A widget that has not been shown has no style applied yet. Polishing page and bar by hand
    // makes the palette carry the colours of the style sheet.
    page.ensurePolished();
    bar(&page)->ensurePolished();
    const QColor below = bar(&page)->palette().color(QPalette::Text);

    resetDevice(Scenario{true, false, true, true});
    STFixFirmwareInfo info = record();
    info.bBeta = true;
    QVERIFY(reachFix(page, info));
    QCOMPARE(bar(&page)->palette().color(QPalette::Text), below);
    // 17 percent is the first report to reach 50 on the bar, the point where the property changes.
    // A style sheet does not notice a changed property by itself, so the palette proves that the
    // page had the style applied again.
    emit CMobileEventMgr::GetInstance()->signalFixProgressResult(17);
    QCOMPARE(bar(&page)->value(), 50);
    QCOMPARE(bar(&page)->palette().color(QPalette::Text), QColor("#FFFFFF"));
    // Without a different colour at the start, the comparison with white above would pass even if
    // nothing had changed.
    QVERIFY(below != QColor("#FFFFFF"));

    // A new run starts dark again.
    page.Restart();
    QCOMPARE(bar(&page)->palette().color(QPalette::Text), below);
}

// Creates the QApplication that widgets need and runs the slots. The test class is declared in
// this source, so its generated moc code has to be included below.
QTEST_MAIN(TestFixingView)
#include "tst_fixingview.moc"
