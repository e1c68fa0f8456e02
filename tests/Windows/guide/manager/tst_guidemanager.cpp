/*
 * Drives CDFURecoveryGuideMgrView, which holds the recovery and DFU guides in one stack, and
 * checks both its page handling and its device reports. The page tests call Start(), follow the
 * links between the guides and look at which page is current and which device family and button it
 * carries. The report tests plug a simulated device through KelvaneControl, wait until the
 * CMobileEventMgr singleton has noticed it, and compare the signals the manager sent on. Simulator
 * and singleton outlive each test, so a device plugged in one is still there in the next unless it
 * is cleared.
 */
#include "MobileEvent/CMobileEventMgr.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "Windows/guide/EnterDFUModeView.h"
#include "Windows/guide/EnterRecoveryModeView.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/viduzivav/ZVLabel.h"
#include "platform/vovodozez/VovodozezControl.h"

#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Searches below the given page only. Both guides have a label_link and a ButtonBack, so passing
// the whole manager could return the widget of the wrong guide. A missing child ends the program,
// so callers need no null check.
template <typename T>
T *child(QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(name);
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QStackedWidget *stackOf(CDFURecoveryGuideMgrView *guide)
{
    return child<QStackedWidget>(guide, "WidgetMgr");
}

// The link under the steps that leads to the other guide ("DFU" on the recovery guide).
void followSwitchLink(QWidget *page, const char *href)
{
    // Emits the label's own signal in place of a mouse click, so the test does not depend on where
    // the link text is laid out.
    emit child<ZVLabel>(page, "label_link")->linkActivated(href);
}

// Records the manager's device reports in the order they arrive.
QStringList *recordReports(CDFURecoveryGuideMgrView *guide, const QString &tag)
{
    // The list belongs to the guide: it is freed when the guide is destroyed, and the pointer must
    // not be read after that. Both reports go into one list because separate counters would lose
    // their order.
    auto *reports = new QStringList;
    QObject::connect(guide, &CDFURecoveryGuideMgrView::SignalDeviceConnect, guide,
                     [reports, tag] { *reports << tag + "device"; });
    // The tag is captured by value, since the parameter is a reference that may be gone when the
    // signal comes.
    QObject::connect(guide, &CDFURecoveryGuideMgrView::SignalDFURecoveryConnect, guide,
                     [reports, tag] { *reports << tag + "recovery"; });
    QObject::connect(guide, &QObject::destroyed, [reports] { delete reports; });
    return reports;
}
}

class TestGuideManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void constructedEmpty();
    void startMakesOnlyTheRecoveryGuide();
    void switchLinksKeepFamilyAndButton();
    void startAgainResetsTheRecoveryGuideOnly();
    void backFromEitherGuide();
    void deviceReports_data();
    void deviceReports();
    void trustAloneReportsTheDeviceAgain();
    void twoManagersReportEachOnTheirOwn();

private:
    void plugDevice(const QString &mode, bool trusted);

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_programFolder;
};

void TestGuideManager::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_programFolder.reset(new QTemporaryDir);
    QVERIFY(m_programFolder->isValid());
    QVERIFY(QFile::link(TestPaths::sourceDir() + "/resources/skin", m_programFolder->filePath("skin")));
    VovodozezControl::SetProgramFolder(m_programFolder->path());
    // Set before the singleton is first requested here, so that the simulated service is already
    // described when it comes up.
    KelvaneControl::SetStartupScenario(QJsonObject{{"appleService", true}});
    // Called for its effect, not its result: the instance exists before the first manager is
    // built.
    CMobileEventMgr::GetInstance();
    QVERIFY(KelvaneControl().IsValid());
}

void TestGuideManager::cleanupTestCase()
{
    // Takes back the global settings made in initTestCase(); the temporary folder is still there
    // at this point.
    KelvaneControl::ClearStartupScenario();
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
}

// Loads a scenario with a connected device and returns once the singleton has seen it. All delays
// are zero, so the waiting is only for events to be handled.
void TestGuideManager::plugDevice(const QString &mode, bool trusted)
{
    KelvaneControl control;
    control.LoadScenario(QJsonObject{
        {"appleService", true},
        {"device", QJsonObject{{"connected", true}, {"mode", mode}, {"trusted", trusted},
                               {"productType", "iPhone15,2"}, {"productName", "iPhone 14 Pro"}}},
        {"timing", QJsonObject{{"connectMs", 0}, {"trustMs", 0}, {"modeSwitchMs", 0}}}});
    // The connect mode is 2 for recovery, 3 for DFU and 1 for a normally started device; 0, used
    // elsewhere, means that none is connected.
    const int expected = mode == "recovery" ? 2 : mode == "dfu" ? 3 : 1;
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), expected);
    // The mode can change before signals still in the queue are delivered, so these are handled
    // before the caller compares its reports.
    QCoreApplication::processEvents();
}

void TestGuideManager::constructedEmpty()
{
    CDFURecoveryGuideMgrView guide;
    QCOMPARE(guide.objectName(), QStringLiteral("CDFURecoveryGuideMgrView"));
    QCOMPARE(guide.windowTitle(), QStringLiteral("CDFURecoveryGuideMgrView"));
    QCOMPARE(guide.minimumSize(), QSize(1080, 570));
    QCOMPARE(stackOf(&guide)->count(), 0);
    // Looks through the children as well as the stack, so a page that was built but not yet added
    // would be noticed.
    QVERIFY(!guide.findChild<CModeGuideViewBase *>());
}

void TestGuideManager::startMakesOnlyTheRecoveryGuide()
{
    CDFURecoveryGuideMgrView guide;
    guide.Start();
    auto *recovery = qobject_cast<CEnterRecoveryModeView *>(stackOf(&guide)->currentWidget());
    QVERIFY(recovery);
    QCOMPARE(recovery->parentWidget(), stackOf(&guide));
    QCOMPARE(int(recovery->GetDeviceModel()), int(DeviceModel_iPhone));
    QCOMPARE(recovery->GetBtnIndex(), 0);
    QVERIFY(!guide.findChild<CEnterDFUModeView *>());

    // The DFU guide is made the first time the user asks for it, once.
    followSwitchLink(recovery, "DFU");
    auto *dfu = qobject_cast<CEnterDFUModeView *>(stackOf(&guide)->currentWidget());
    QVERIFY(dfu);
    followSwitchLink(dfu, "Recovery");
    QCOMPARE(stackOf(&guide)->currentWidget(), recovery);
    followSwitchLink(recovery, "DFU");
    QCOMPARE(stackOf(&guide)->currentWidget(), dfu);
    // Counts children and not just stack pages, so a second copy made on the way back and forth
    // would be found even if it never became current.
    QCOMPARE(guide.findChildren<CEnterDFUModeView *>().size(), 1);
    QCOMPARE(guide.findChildren<CEnterRecoveryModeView *>().size(), 1);
    QCOMPARE(stackOf(&guide)->count(), 2);
}

void TestGuideManager::switchLinksKeepFamilyAndButton()
{
    CDFURecoveryGuideMgrView guide;
    guide.Start();
    auto *recovery = qobject_cast<CEnterRecoveryModeView *>(stackOf(&guide)->currentWidget());
    QVERIFY(recovery);
    // iPad and button 1 differ from the iPhone and button 0 that Start() selects, so values
    // carried over cannot be mistaken for defaults.
    recovery->SelectDevice(DeviceModel_iPad, 1);

    followSwitchLink(recovery, "DFU");
    auto *dfu = qobject_cast<CEnterDFUModeView *>(stackOf(&guide)->currentWidget());
    QVERIFY(dfu);
    QCOMPARE(int(dfu->GetDeviceModel()), int(DeviceModel_iPad));
    QCOMPARE(dfu->GetBtnIndex(), 1);

    // Changes both values' owner for the way back: the manager has to read the page being left, or
    // the recovery guide would still show iPad.
    dfu->SelectDevice(DeviceModel_AppleTV, 1);
    followSwitchLink(dfu, "Recovery");
    QCOMPARE(stackOf(&guide)->currentWidget(), recovery);
    QCOMPARE(int(recovery->GetDeviceModel()), int(DeviceModel_AppleTV));
    QCOMPARE(recovery->GetBtnIndex(), 1);
}

void TestGuideManager::startAgainResetsTheRecoveryGuideOnly()
{
    CDFURecoveryGuideMgrView guide;
    guide.Start();
    auto *recovery = qobject_cast<CEnterRecoveryModeView *>(stackOf(&guide)->currentWidget());
    recovery->SelectDevice(DeviceModel_iPodTouch, 1);
    followSwitchLink(recovery, "DFU");
    auto *dfu = qobject_cast<CEnterDFUModeView *>(stackOf(&guide)->currentWidget());
    QVERIFY(dfu);

    // The owner shows the guide again while the DFU guide is current.
    guide.Start();
    // Start() goes to the recovery guide without using the link, so nothing is copied between the
    // pages. The DFU guide keeps the iPod touch and button 1 it received when the link was
    // followed.
    QCOMPARE(stackOf(&guide)->currentWidget(), recovery);
    QCOMPARE(int(recovery->GetDeviceModel()), int(DeviceModel_iPhone));
    QCOMPARE(recovery->GetBtnIndex(), 0);
    QCOMPARE(int(dfu->GetDeviceModel()), int(DeviceModel_iPodTouch));
    QCOMPARE(dfu->GetBtnIndex(), 1);
    QCOMPARE(stackOf(&guide)->count(), 2);
}

void TestGuideManager::backFromEitherGuide()
{
    CDFURecoveryGuideMgrView guide;
    QSignalSpy back(&guide, &CDFURecoveryGuideMgrView::SignalBack);
    guide.Start();
    QWidget *recovery = stackOf(&guide)->currentWidget();
    QTest::mouseClick(child<QPushButton>(recovery, "ButtonBack"), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    // Going back is the owner's business: the manager stays on its page.
    QCOMPARE(stackOf(&guide)->currentWidget(), recovery);

    followSwitchLink(recovery, "DFU");
    // The page is looked up again because the DFU guide is current now; the spy keeps adding up,
    // hence 2.
    QTest::mouseClick(child<QPushButton>(stackOf(&guide)->currentWidget(), "ButtonBack"), Qt::LeftButton);
    QCOMPARE(back.count(), 2);
}

void TestGuideManager::deviceReports_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("normal: present only") << "normal" << QStringList{"device"};
    QTest::newRow("recovery: present, then ready") << "recovery" << QStringList{"device", "recovery"};
    // Both modes end in the same second signal, so a listener cannot tell recovery from DFU by the
    // report alone.
    QTest::newRow("DFU: present, then ready") << "dfu" << QStringList{"device", "recovery"};
}

void TestGuideManager::deviceReports()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, expected);

    KelvaneControl control;
    // Loads a scenario without a device and drains the events before the manager exists, so the
    // device of the previous row cannot add to this row's reports.
    control.LoadScenario(QJsonObject{{"appleService", true}});
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 0);
    QCoreApplication::processEvents();

    // Not shown, not started: the manager reports all the same.
    CDFURecoveryGuideMgrView guide;
    QStringList *reports = recordReports(&guide, QString());
    // The device is not trusted, which shows that neither report waits for trust.
    plugDevice(mode, false);
    QCOMPARE(*reports, expected);

    // The device leaves: nothing.
    reports->clear();
    control.Unplug();
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(*reports, QStringList());
}

void TestGuideManager::trustAloneReportsTheDeviceAgain()
{
    // Plugged in before the manager is created, so the list records only what trusting the device
    // brings about.
    plugDevice("normal", false);
    CDFURecoveryGuideMgrView guide;
    QStringList *reports = recordReports(&guide, QString());

    // A fresh control object acts on the device that plugDevice() set up through another one,
    // because the simulated state is shared between them.
    KelvaneControl().Trust();
    QTRY_VERIFY(CMobileEventMgr::GetInstance()->IsDeviceTrusted());
    QCoreApplication::processEvents();
    QCOMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 1);
    QCOMPARE(*reports, QStringList{"device"});
}

void TestGuideManager::twoManagersReportEachOnTheirOwn()
{
    KelvaneControl control;
    control.LoadScenario(QJsonObject{{"appleService", true}});
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 0);
    QCoreApplication::processEvents();

    QWidget owner;
    auto *first = new CDFURecoveryGuideMgrView(&owner);
    // One manager is the child of the other, and only the inner one is started; each must still
    // report once for itself.
    auto *second = new CDFURecoveryGuideMgrView(first);
    second->Start();
    QStringList *reports = recordReports(first, "first ");
    QStringList *secondReports = recordReports(second, "second ");

    plugDevice("recovery", false);
    QCOMPARE(*reports, (QStringList{"first device", "first recovery"}));
    QCOMPARE(*secondReports, (QStringList{"second device", "second recovery"}));

    // A manager that is gone reports nothing more, and nothing breaks.
    delete second;
    reports->clear();
    control.SwitchMode(3);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 3);
    QCoreApplication::processEvents();
    // Going from recovery to DFU brings the full pair again, not just the second report.
    QCOMPARE(*reports, (QStringList{"first device", "first recovery"}));
}

QTEST_MAIN(TestGuideManager)
#include "tst_guidemanager.moc"
