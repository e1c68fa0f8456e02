/*
 * Runs the whole standard reset through its manager widget: choosing the first page, starting the
 * reset, and judging the result. The manager swaps pages in a stacked widget; the start page's
 * button opens the resetting page, a worker thread makes the blocking library call, and after the
 * result interval the success or failure page follows. Tests steer the device through m_control
 * with scenarios and timings, and read back pages, analytics events and library calls. init
 * reloads a trusted device and clears these records, and cleanup waits until the workers are gone,
 * since a leftover one would count in the next test.
 */
#include "ResetRunTestSupport.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/reset/DevConnectView.h"
#include "Windows/reset/StandardResetFailView.h"
#include "Windows/reset/StandardResetIngView.h"
#include "Windows/reset/StandardResetMgrView.h"
#include "Windows/reset/StandardResetSuccessView.h"
#include "Windows/reset/StartStandarResetThread.h"
#include "Windows/reset/StartStandardResetView.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QMovie>
#include <QPointer>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace ResetTest;
using namespace ResetRunTest;

namespace {
const QString kUUID = "00008120-0011223344556677";
const QString kShownName = "Anna's iPhone (iPhone)";   // no model table in the program folder
// Milliseconds. Long enough for a test to unplug or replug the device before the judgement, short
// enough to wait for: the checks for a result allow ten times this, 15 s.
const int kInterval = 1500;

QStackedWidget *stack(QWidget *mgr)
{
    return mgr->findChild<QStackedWidget *>("WidgetMgr");
}

template <class Page>
Page *currentPage(QWidget *mgr)
{
    // Null when another kind of page is current, and also while the stack is still empty, so
    // QVERIFY on the result is a full check.
    return qobject_cast<Page *>(stack(mgr)->currentWidget());
}

template <class Page>
Page *page(QWidget *mgr)
{
    // Finds a page wherever it sits in the manager, current or not; null if it was never created.
    // That way a test can look at the resetting page after the manager has moved on.
    return mgr->findChild<Page *>();
}

QString lastEvent()
{
    const QStringList events = analytics();
    // With no events the caller's comparison fails on an empty string, where last() on an empty
    // list would be an error.
    return events.isEmpty() ? QString() : events.last();
}

// Translates the resetting page's texts only, marking them.
class IngTranslator : public QTranslator
{
public:
    // Nothing is loaded from a file, so the base class would call this translator empty, and Qt
    // would then not announce the language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means no translation, so other pages and standard texts keep their source
        // text.
        if (qstrcmp(context, "CStandardResetIngView") != 0 || !sourceText || !*sourceText)
            return QString();
        return "[de] " + QString::fromUtf8(sourceText);
    }
};
}

class TestResetRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startChoosesThePage_data();
    void startChoosesThePage();
    void notReadyFailsWithoutCallingTheLibrary_data();
    void notReadyFailsWithoutCallingTheLibrary();
    void resetRunsOnceOffTheGuiThreadForTheShownDevice();
    void outcome_data();
    void outcome();
    void connectionChangesIgnoredWhileResetting();
    void leavingTheModuleWhileTheCallBlocks();
    void languageChangeKeepsTheNameAndAnimations();
    void skinAnimationsAndIcon();

private:
    // Start with the device ready, then the start page's button: the resetting page is current.
    void startResetFromTheButton(CStandardResetMgrView *mgr)
    {
        // A failed QVERIFY here leaves only this helper; the calling test goes on, so look at the
        // first failure reported.
        mgr->Start();
        QVERIFY(currentPage<CStartStandardResetView>(mgr));
        button(page<CStartStandardResetView>(mgr), "btn_startStandarReset")->click();
        QVERIFY(currentPage<CStandardResetIngView>(mgr));
    }

    TestEnvScope m_env;
    QTemporaryDir m_program;
    std::unique_ptr<KelvaneControl> m_control;
};

void TestResetRun::initTestCase()
{
    QVERIFY(m_program.isValid());
    QVERIFY(QFile::link(TestPaths::sourceDir() + "/resources/skin", m_program.filePath("skin")));
    QDir().mkpath(m_program.path() + "/Language");
    RvSystemControl::SetProgramFolder(m_program.path());
    VovodozezControl::SetProgramFolder(m_program.path());
    ZVFoundation::DataCollectionGA4Control::SetRecording(true);
    startRecordingResetCalls();
    KelvaneControl::SetStartupScenario(scenario(QString()));
    QVERIFY(CMobileEventMgr::GetInstance());
    m_control.reset(new KelvaneControl(KelvaneControl::Current()));
    QVERIFY(m_control->IsValid());
    CStandardResetIngView::SetResultInterval(kInterval);
}

void TestResetRun::init()
{
    QVERIFY(loadDevice(*m_control, scenario("normal", true)));
    QVERIFY(m_control->SetTiming("resetBlockMs", 0));
    // A minute is longer than any single wait in these tests, so a restarted device does not
    // return by itself; a test brings it back with Plug.
    QVERIFY(m_control->SetTiming("rebootMs", 60000));
    m_control->ClearCalls();
    clearResetCalls();
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
}

void TestResetRun::cleanup()
{
    // No worker may outlive its test.
    QTRY_COMPARE_WITH_TIMEOUT(CStartStandarResetThread::WorkerCount(), 0, 10000);
}

void TestResetRun::cleanupTestCase()
{
    CStandardResetIngView::SetResultInterval(0);
    ZVFoundation::DataCollectionGA4Control::SetRecording(false);
    VovodozezControl::SetProgramFolder(QString());
    RvSystemControl::SetProgramFolder(QString());
}

void TestResetRun::startChoosesThePage_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("ready");
    QTest::newRow("no device") << QString() << false << false;
    QTest::newRow("normal, not trusted") << "normal" << false << false;
    QTest::newRow("normal, trusted") << "normal" << true << true;
    // Trust alone is not enough: the recovery and DFU rows are marked trusted and still must lead
    // to the connection page.
    QTest::newRow("recovery") << "recovery" << true << false;
    QTest::newRow("DFU") << "dfu" << true << false;
}

void TestResetRun::startChoosesThePage()
{
    QFETCH(QString, mode);
    QFETCH(bool, trusted);
    QFETCH(bool, ready);
    QVERIFY(loadDevice(*m_control, scenario(mode, trusted)));
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();

    CStandardResetMgrView mgr;
    QCOMPARE(mgr.objectName(), QString("CStandardResetMgrView"));
    QCOMPARE(stack(&mgr)->count(), 0);   // no page before the first Start
    mgr.Start();
    if (ready) {
        QVERIFY(currentPage<CStartStandardResetView>(&mgr));
        QCOMPARE(label(page<CStartStandardResetView>(&mgr), "label_deviceName")->text(), kShownName);
        QCOMPARE(analytics(), QStringList{"SR_Connect_Successful"});
    } else {
        QVERIFY(currentPage<CDevConnectView>(&mgr));
        QCOMPARE(analytics(), QStringList{"SR_not_connected-SR_not_connected_1"});
    }
    // Start creates just the page it shows; the others come when they are first needed.
    QCOMPARE(stack(&mgr)->count(), 1);
}

void TestResetRun::notReadyFailsWithoutCallingTheLibrary_data()
{
    // How the device stands when the reset is asked for.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("otherDevice");   // another device, ready, took its place unseen
    QTest::addColumn<bool>("shownFirst");    // the start page showed a device before
    QTest::newRow("no device") << QString() << false << false << true;
    QTest::newRow("normal, not trusted") << "normal" << false << false << true;
    QTest::newRow("recovery") << "recovery" << false << false << true;
    QTest::newRow("DFU") << "dfu" << false << false << true;
    QTest::newRow("another device than the one shown") << "normal" << true << true << true;
    QTest::newRow("ready, but no device was shown") << "normal" << true << false << false;
}

// In the rows with shownFirst the device is changed after the start page has shown it, and the
// reset is then asked for. Each row must end on the failure page at once, with no worker and no
// call in the library. The last row has a ready device that was never shown, which must be refused
// as well: there is no shown device to compare it with.
void TestResetRun::notReadyFailsWithoutCallingTheLibrary()
{
    QFETCH(QString, mode);
    QFETCH(bool, trusted);
    QFETCH(bool, otherDevice);
    QFETCH(bool, shownFirst);

    CStandardResetMgrView mgr;
    if (shownFirst) {
        mgr.Start();
        QVERIFY(currentPage<CStartStandardResetView>(&mgr));
    }
    if (otherDevice) {
        // The pages hear nothing of the swap: the start page still shows the first device.
        const QSignalBlocker blocker(CMobileEventMgr::GetInstance());
        m_control->Unplug();
        // The mode is read directly, which works while the manager's signals are blocked. Waiting
        // for 0 makes sure the first device is gone before the second is loaded.
        QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 0);
        QJsonObject other = scenario("normal", true, "Ben's iPhone");
        QJsonObject device = other.value("device").toObject();
        device.insert("uuid", "00008120-00AABBCCDDEEFF00");
        other.insert("device", device);
        QVERIFY(loadDevice(*m_control, other));
        // The event manager now reports the new UUID while the start page still holds the old
        // device, which is the mismatch the reset has to notice. The blocker ends with this block,
        // so later signals arrive normally.
        QCOMPARE(CMobileEventMgr::GetInstance()->GetDeviceUUID(), QString("00008120-00AABBCCDDEEFF00"));
    } else {
        QVERIFY(loadDevice(*m_control, scenario(mode, trusted)));
    }
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();

    if (otherDevice) {
        QVERIFY(currentPage<CStartStandardResetView>(&mgr));
        button(page<CStartStandardResetView>(&mgr), "btn_startStandarReset")->click();
    } else {
        // The start page reports the loss of its device, so its button may no longer be on the
        // current page; the slot is called directly with the kind of arguments the button would
        // give.
        mgr.SlotShowStandardResetIngView(kShownName, kShownName);
    }

    QVERIFY(currentPage<CStandardResetFailView>(&mgr));
    QCOMPARE(lastEvent(), QString("SR_results_based-SR_Failed"));
    QVERIFY(!analytics().contains("SR_results_based-SR_Successful"));
    auto *ing = page<CStandardResetIngView>(&mgr);
    QVERIFY(ing);
    // A timer still running could bring a second judgement after the failure page is up.
    QVERIFY(!ing->findChild<QTimer *>()->isActive());
    QCOMPARE(CStartStandarResetThread::WorkerCount(), 0);
    QCOMPARE(libraryResetCalls(*m_control), 0);
}

void TestResetRun::resetRunsOnceOffTheGuiThreadForTheShownDevice()
{
    QVERIFY(m_control->SetTiming("resetBlockMs", 600));
    CStandardResetMgrView mgr;
    startResetFromTheButton(&mgr);
    auto *ing = page<CStandardResetIngView>(&mgr);
    QCOMPARE(label(ing, "label_deviceName")->text(), kShownName);
    QCOMPARE(shownToolTip(label(ing, "label_deviceName")), kShownName);

    QTRY_COMPARE(resetCalls().size(), 1);
    QCOMPARE(resetCalls().first().first, "StartStandardHard(" + kUUID + ")");
    QVERIFY(resetCalls().first().second);
    // The library blocks its caller, so a call on the GUI thread would freeze the window.
    QVERIFY(resetCalls().first().second != QCoreApplication::instance()->thread());
    QCOMPARE(CStartStandarResetThread::RunningCount(), 1);

    // Started again while the first call is still inside the library: no second call.
    mgr.SlotShowStandardResetIngView(kShownName, kShownName);
    QVERIFY(currentPage<CStandardResetIngView>(&mgr));
    QTRY_COMPARE(CStartStandarResetThread::RunningCount(), 0);
    // Both the library's own record and the message log must hold one call, although the reset was
    // asked for twice.
    QCOMPARE(libraryResetCalls(*m_control), 1);
    QCOMPARE(resetCalls().size(), 1);

    // The device restarts and is not back: success, with the name the start page showed.
    QTRY_VERIFY_WITH_TIMEOUT(currentPage<CStandardResetSuccessView>(&mgr), kInterval * 10);
    QCOMPARE(label(page<CStandardResetSuccessView>(&mgr), "label_deviceName")->text(), kShownName);
    // The complete list also proves that the second request sent no event of its own.
    QCOMPARE(analytics(), (QStringList{"SR_Connect_Successful", "SR_Start", "SR_results_based-SR_Successful"}));

    QSignalSpy home(&mgr, &CStandardResetMgrView::SignalBackHome);
    button(page<CStandardResetSuccessView>(&mgr), "btn_done")->click();
    QCOMPARE(home.count(), 1);
}

// Success means that the device took the erase request and left, not merely that it is absent at
// the judgement.
void TestResetRun::outcome_data()
{
    QTest::addColumn<bool>("reboots");      // the library erases and restarts the device
    QTest::addColumn<int>("blockMs");       // time the device takes to accept the erase request
    QTest::addColumn<int>("then");          // 0 nothing, -1 unplug, 1..3 back in that mode,
                                            // -2 switched to recovery and unplugged
    QTest::addColumn<bool>("success");
    QTest::newRow("gone after the interval") << true << 0 << 0 << true;
    QTest::newRow("unplugged, the device never took the request") << false << 0 << -1 << false;
    QTest::newRow("unplugged before the device took the request") << true << 700 << -1 << false;
    // Here blockMs 700 keeps the request waiting while the device goes to mode 2 and then to 0. It
    // has left by the judgement, as after an erase, yet the expected result is failure.
    QTest::newRow("switched to recovery and unplugged before it took the request")
        << true << 700 << -2 << false;
    QTest::newRow("still there") << false << 0 << 0 << false;
    // It took the erase and left: erased, also when it is back before the judgement.
    QTest::newRow("accepted, back in normal mode") << true << 0 << 1 << true;
    QTest::newRow("accepted, back in recovery mode") << true << 0 << 2 << true;
    QTest::newRow("accepted, back in DFU mode") << true << 0 << 3 << true;
}

void TestResetRun::outcome()
{
    QFETCH(bool, reboots);
    QFETCH(int, blockMs);
    QFETCH(int, then);
    QFETCH(bool, success);
    QJsonObject json = scenario("normal", true);
    json.insert("reset", QJsonObject{{"reboot", reboots}});
    QVERIFY(loadDevice(*m_control, json));
    QVERIFY(m_control->SetTiming("resetBlockMs", blockMs));
    QVERIFY(m_control->SetTiming("rebootMs", 60000));
    // The switch to recovery must be over within the 700 ms for which the request blocks, so it
    // gets no delay of its own.
    QVERIFY(m_control->SetTiming("modeSwitchMs", 0));
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();

    CStandardResetMgrView mgr;
    startResetFromTheButton(&mgr);
    CMobileEventMgr *events = CMobileEventMgr::GetInstance();
    if (blockMs > 0) {
        // The request is inside the library; the device has not taken it yet.
        QTRY_COMPARE(resetCalls().size(), 1);
        QCOMPARE(CStartStandarResetThread::RunningCount(), 1);
    } else {
        // Without a block the call is over almost at once; waiting for its return makes sure the
        // request has been dealt with before the device is unplugged or plugged in again.
        QTRY_COMPARE(CStartStandarResetThread::RunningCount(), 0);
    }
    QCOMPARE(libraryResetCalls(*m_control), 1);
    if (then == -2) {
        m_control->SwitchMode(2);
        QTRY_COMPARE(events->GetConnectMode(), 2);
        m_control->Unplug();
        QTRY_COMPARE(events->GetConnectMode(), 0);
    } else if (then == -1) {
        m_control->Unplug();
        QTRY_COMPARE(events->GetConnectMode(), 0);
    } else if (then > 0) {
        // The erase restarts the device, so it first has to vanish; only then is Plug its return,
        // in the mode given by then, and not a second plug of a device still present.
        QTRY_COMPARE(events->GetConnectMode(), 0);
        m_control->Plug(then);
        QTRY_COMPARE(events->GetConnectMode(), then);
    }
    // Nothing is judged before the interval is over.
    QVERIFY(currentPage<CStandardResetIngView>(&mgr));

    QTRY_VERIFY_WITH_TIMEOUT(!currentPage<CStandardResetIngView>(&mgr), kInterval * 10);
    if (success) {
        QVERIFY(currentPage<CStandardResetSuccessView>(&mgr));
        QCOMPARE(label(page<CStandardResetSuccessView>(&mgr), "label_deviceName")->text(), kShownName);
        QCOMPARE(lastEvent(), QString("SR_results_based-SR_Successful"));
    } else {
        QVERIFY(currentPage<CStandardResetFailView>(&mgr));
        QCOMPARE(lastEvent(), QString("SR_results_based-SR_Failed"));
    }
    // One judgement per reset: a page change followed by another result event would raise this to
    // 2.
    QCOMPARE(analytics().filter("SR_results_based").size(), 1);
}

void TestResetRun::connectionChangesIgnoredWhileResetting()
{
    // Starting without a device makes the connection page first, and loading one then brings up
    // the start page. Both pages exist by the time the spies are attached.
    QVERIFY(loadDevice(*m_control, scenario(QString())));
    CStandardResetMgrView mgr;
    mgr.Start();
    QVERIFY(currentPage<CDevConnectView>(&mgr));
    QVERIFY(loadDevice(*m_control, scenario("normal", true)));
    QVERIFY(m_control->SetTiming("resetBlockMs", 0));
    QVERIFY(m_control->SetTiming("rebootMs", 60000));
    QVERIFY(currentPage<CStartStandardResetView>(&mgr));
    QSignalSpy lost(page<CStartStandardResetView>(&mgr), &CStartStandardResetView::SignalDisconnect);
    QSignalSpy ready(page<CDevConnectView>(&mgr), &CDevConnectView::SignalDevNormalConnect);
    button(page<CStartStandardResetView>(&mgr), "btn_startStandarReset")->click();
    QVERIFY(currentPage<CStandardResetIngView>(&mgr));

    // The erase restarts the device: the start page reports the loss, the manager stays.
    QTRY_VERIFY(lost.count() > 0);
    QVERIFY(currentPage<CStandardResetIngView>(&mgr));
    // It comes back and trusts the computer again: the connection page reports it, ignored too.
    m_control->Plug(1);
    m_control->Trust();
    QTRY_VERIFY(ready.count() > 0);
    QVERIFY(currentPage<CStandardResetIngView>(&mgr));

    // It took the erase and left: reset, although it is back by the judgement.
    QTRY_VERIFY_WITH_TIMEOUT(currentPage<CStandardResetSuccessView>(&mgr), kInterval * 10);
}

void TestResetRun::leavingTheModuleWhileTheCallBlocks()
{
    QVERIFY(m_control->SetTiming("resetBlockMs", 800));
    auto *mgr = new CStandardResetMgrView;
    startResetFromTheButton(mgr);
    QTRY_COMPARE(resetCalls().size(), 1);
    QCOMPARE(CStartStandarResetThread::RunningCount(), 1);
    // A QPointer turns null when its object is deleted, so it can tell that the page is gone while
    // the worker, counted separately, is still in the call.
    QPointer<CStandardResetIngView> ing = page<CStandardResetIngView>(mgr);

    delete mgr;   // the main window releases the module
    QVERIFY(!ing);
    QCOMPARE(CStartStandarResetThread::RunningCount(), 1);

    // The worker returns from the library and goes away by itself.
    QTRY_COMPARE_WITH_TIMEOUT(CStartStandarResetThread::WorkerCount(), 0, 5000);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 0);   // the erase went through
    QCOMPARE(libraryResetCalls(*m_control), 1);
    // The page that would judge the result no longer exists, so no result event may be recorded,
    // although the erase succeeded.
    QVERIFY(!analytics().contains("SR_results_based-SR_Successful"));
    QVERIFY(!analytics().contains("SR_results_based-SR_Failed"));
}

void TestResetRun::languageChangeKeepsTheNameAndAnimations()
{
    CStandardResetIngView ing;
    QCOMPARE(label(&ing, "label_title")->text(), QString("Standard reset"));
    ing.Start(kShownName, kShownName, kUUID);
    // The call is finished first, so that the language change comes while the page waits for its
    // judgement, with both animations set.
    QTRY_COMPARE(CStartStandarResetThread::RunningCount(), 0);
    QMovie *gif = label(&ing, "label_gif")->movie();
    QMovie *progress = label(&ing, "label_progress")->movie();

    IngTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(label(&ing, "label_title")->text(), QString("[de] Standard reset"));
    QVERIFY(label(&ing, "label_note")->text().startsWith("[de] After resetting the device"));
    QCOMPARE(label(&ing, "label_deviceName")->text(), kShownName);
    QCOMPARE(shownToolTip(label(&ing, "label_deviceName")), kShownName);
    QCOMPARE(label(&ing, "label_gif")->movie(), gif);
    QCOMPARE(label(&ing, "label_progress")->movie(), progress);
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(label(&ing, "label_title")->text(), QString("Standard reset"));
}

void TestResetRun::skinAnimationsAndIcon()
{
    QVERIFY(loadDevice(*m_control, scenario(QString())));   // the page only shows
    CStandardResetIngView ing;
    for (const char *name : {"label_gif", "label_progress"}) {
        QMovie *movie = label(&ing, name)->movie();
        QVERIFY2(movie && movie->isValid(), name);
        QVERIFY2(movie->frameCount() > 1, name);
        QCOMPARE(movie->state(), QMovie::Running);
        // Frame and label have the same size, so the animation is neither cut off nor surrounded
        // by empty space.
        QCOMPARE(movie->frameRect().size(), label(&ing, name)->size());
    }
    QCOMPARE(label(&ing, "label_gif")->movie()->fileName(),
             m_program.path() + "/skin/images/ResetModule/StandarReseting.gif");
    QCOMPARE(label(&ing, "label_progress")->movie()->fileName(),
             m_program.path() + "/skin/images/ResetModule/ResetingProgress.gif");

    // The device icon comes from the style sheet.
    QFile file(TestPaths::sourceDir() + "/resources/skin/qss/Mendrel.qss");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString sheet = QString::fromUtf8(file.readAll());
    // The sheet names its pictures as resources, with :/ in front; these references are pointed at
    // the skin's image path instead, so that the files can be found.
    sheet.replace("url(:/", "url(" + ZVApplicationInfo::GetSkinObject().GetImagePath());
    ing.setStyleSheet(sheet);
    ing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ing));
    const QImage icon = label(&ing, "label_deviceIcon")->grab().toImage();
    int inked = 0;
    // Counts pixels darker than 200 of 255 in lightness; a bare light background adds none, so
    // more than 10 means that an icon was drawn.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            inked += icon.pixelColor(x, y).lightness() < 200 ? 1 : 0;
    QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
}

QTEST_MAIN(TestResetRun)
#include "tst_reset_run.moc"
