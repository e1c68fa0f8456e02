/*
 * These tests operate the reset module through its own widgets while a virtual device plays the
 * phone. A case usually loads a device, builds the module, connects its recorders, calls Start()
 * and clicks; it then checks the page on top, the model changes, the analytics events and
 * sometimes the log or the device library's calls. The module's stack holds the select page, the
 * standard-reset manager, the recovery guide, the firmware step and the fix step, and several of
 * these have a stack of their own. Steps that request a firmware list run inside waitForList(),
 * which has to surround the action. The last two cases run a whole reset from the first click to
 * the result.
 */
#include "DeviceTestSupport.h"
#include "TestHttpServer.h"
#include "Windows/firmware/FirmwareMgrView.h"
#include "Windows/firmware/FirmwareModuleMgrView.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "Windows/guide/EnterRecoveryModeView.h"
#include "Windows/repair/FixFailView.h"
#include "Windows/repair/FixModuleMgrView.h"
#include "Windows/repair/FixSuccessView.h"
#include "Windows/repair/FixingView.h"
#include "Windows/repair/StartFixView.h"
#include "Windows/reset/DevConnectView.h"
#include "Windows/reset/NotRecognizedTipView.h"
#include "Windows/reset/ResetModuleMgrView.h"
#include "Windows/reset/ResetModuleSelectView.h"
#include "Windows/reset/StandardResetFailView.h"
#include "Windows/reset/StandardResetIngView.h"
#include "Windows/reset/StandardResetMgrView.h"
#include "Windows/reset/StandardResetSuccessView.h"
#include "Windows/reset/StartStandarResetThread.h"
#include "Windows/reset/StartStandardResetView.h"
#include "controls/ULBottomBackWidget.h"
#include "controls/ULStyleWidget.h"
#include "controls/ULTagLabel.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"

#include <QLabel>
#include <QSignalSpy>

using namespace DeviceTest;
namespace GA4 = ZVFoundation::DataCollectionGA4Control;

namespace {
using Changes = ModelChanges<CResetModuleMgrView, CResetModuleSelectView>;

// How the user asks for the reset type: a tile, or the standard-reset failure page's button.
enum Entry { StandardTile, HardTile, FailPageHardReset };

// The select page must be on top of the module's stack; otherwise the program ends here instead of
// clicking a hidden tile. The tiles are ULStyleWidgets, so click(), which looks for a QPushButton,
// cannot be used.
void chooseTile(CResetModuleMgrView *module, const char *tile)
{
    auto *select = current<CResetModuleSelectView>(module);
    if (!select)
        qFatal("the select page is not shown");
    QTest::mouseClick(child<ULStyleWidget>(select, tile), Qt::LeftButton);
}

// The standard reset's own pages, seen from the module.
template <typename T>
T *currentResetPage(CResetModuleMgrView *module)
{
    // Two levels: the module must show the standard-reset manager, and that manager must show a T.
    // Null at either level makes it usable in a QTRY_ check while the pages are still changing.
    auto *reset = current<CStandardResetMgrView>(module);
    return reset ? current<T>(reset) : nullptr;
}
}

class TestResetModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void selectPageForm();
    void selectPageSignals();
    void selectPageLanguageMovesTag_data();
    void selectPageLanguageMovesTag();
    void selectPagePictures();

    void openingHidesTheCaptionFirst();
    void navigation_data();
    void navigation();
    void deviceAfterGoingBackDoesNothing();
    void backFromFirmwareKeepsModel();
    void standardResetAgainReusesItsManager();
    void fixModuleGetsTheModulesModel_data();
    void fixModuleGetsTheModulesModel();
    void backFromFixModuleRestartsFirmwareStep();
    void fixStepSignalsReachTheMainWindow();
    void systemRepairReachesTheMainWindow();

    void standardResetEndToEnd();
    void failedStandardResetThenHardResetThenAdvancedRepair();

private:
    // One fixture for all cases; its init() gives each case a fresh download folder and no device.
    Fixture m_fixture{"resetmodule.log"};
};

void TestResetModule::initTestCase()
{
    // When this fails, Qt Test skips the cases, so they may rely on a complete fixture.
    QVERIFY(m_fixture.setUp());
    // The result of a standard reset is judged after this interval instead of 5 s.
    CStandardResetIngView::SetResultInterval(300);
}

void TestResetModule::init()
{
    QVERIFY(m_fixture.init());
}

void TestResetModule::cleanup()
{
    m_fixture.cleanup();
    // A reset worker may outlast the case that started it. Waiting for the count to reach 0, for
    // up to 10 s, keeps it from acting on the next case's device.
    QTRY_COMPARE_WITH_TIMEOUT(CStartStandarResetThread::WorkerCount(), 0, 10000);
}

void TestResetModule::cleanupTestCase()
{
    // Takes back the 300 ms set in initTestCase().
    CStandardResetIngView::SetResultInterval(0);
    m_fixture.tearDown();
}

// ---- the reset-type choice ---------------------------------------------------------------

void TestResetModule::selectPageForm()
{
    // The page stands alone, with no module and no device, and is not shown in this case.
    CResetModuleSelectView page;
    QCOMPARE(page.objectName(), QStringLiteral("CResetModuleSelectView"));
    QCOMPARE(page.windowTitle(), QStringLiteral("CResetModuleSelectView"));
    QCOMPARE(page.minimumSize(), QSize(1080, 570));
    QCOMPARE(child<QLabel>(&page, "label_title")->text(), QStringLiteral("Please select a reset type"));
    QCOMPARE(child<QLabel>(&page, "label_standardResetTitle")->text(), QStringLiteral("Standard Reset"));
    QCOMPARE(child<QLabel>(&page, "label_standardResetNote")->text(),
             QStringLiteral("Need to unlock the device to help restore the default factory settings of the device, "
                            "and solve problems such as network failures and no notification messages"));
    QCOMPARE(child<QLabel>(&page, "label_hardResetTitle")->text(), QStringLiteral("Hard Reset"));
    QCOMPARE(child<QLabel>(&page, "label_hardResetNote")->text(),
             QStringLiteral("No need to unlock the device, restore the device to factory settings to the latest "
                            "operating system to help solve problems such as forgotten passwords, system freezes, "
                            "insufficient memory, network failures, and no notification messages"));
    for (const char *tile : {"widget_standardReset", "widget_hardReset"})
        QCOMPARE(child<ULStyleWidget>(&page, tile)->size(), QSize(410, 360));
    for (const char *image : {"label_standardResetImage", "label_hardResetImage"}) {
        QCOMPARE(child<QLabel>(&page, image)->size(), QSize(200, 170));
        // Text and pixmap are both empty because the pictures come from the style sheet, which is
        // not applied here; selectPagePictures() checks them.
        QVERIFY(child<QLabel>(&page, image)->text().isEmpty());
        QVERIFY(child<QLabel>(&page, image)->pixmap(Qt::ReturnByValue).isNull());
    }
    for (const char *note : {"label_standardResetNote", "label_hardResetNote"}) {
        // With wrapping on and a width of 348, a longer translation grows downwards instead of
        // widening the tile.
        QVERIFY(child<QLabel>(&page, note)->wordWrap());
        QCOMPARE(child<QLabel>(&page, note)->width(), 348);
    }

    // The tip line of the back bar is shown with the warning.
    auto *bottom = child<ULBottomBackWidget>(&page, "widget_bottom");
    QCOMPARE(bottom->height(), 50);
    auto *tip = child<QLabel>(bottom, "label_tipText");
    // isVisible() would be false as the page itself is hidden. isVisibleTo() asks whether the line
    // would show once the page does.
    QVERIFY(tip->isVisibleTo(&page));
    QCOMPARE(tip->text(), QStringLiteral("Tip: Resetting your device will erase all your device data and settings"));

    // One tag, "Hard", in the hard tile's top-right corner, as wide as its text plus 24.
    QCOMPARE(page.findChildren<ULTagLabel *>().size(), 1);
    auto *tile = child<ULStyleWidget>(&page, "widget_hardReset");
    ULTagLabel *tag = tile->findChild<ULTagLabel *>();
    QVERIFY(tag);
    QCOMPARE(tag->text(), QStringLiteral("Hard"));
    // For example, a text that measures 30 pixels needs a tag of 54.
    QCOMPARE(tag->width(), QFontMetrics(tag->font()).horizontalAdvance("Hard") + 24);
    // Both values are the last pixel column, x + width - 1. In the 410 wide tile that is 409, so
    // equality means the tag touches the edge with no gap.
    QCOMPARE(tag->geometry().right(), tile->rect().right());
    QCOMPARE(tag->y(), 0);
    QCOMPARE(tag->property("bArabic").toBool(), false);
}

void TestResetModule::selectPageSignals()
{
    CResetModuleSelectView page;
    // One list for all three signals, so the order and the number of signals are checked together.
    QStringList order;
    connect(&page, &CResetModuleSelectView::SignalBackHome, &page, [&] { order << "home"; });
    connect(&page, &CResetModuleSelectView::SignalGotoStandardReset, &page, [&] { order << "standard"; });
    connect(&page, &CResetModuleSelectView::SignalGotoHardReset, &page, [&] { order << "hard"; });

    QTest::mouseClick(child<ULStyleWidget>(&page, "widget_standardReset"), Qt::LeftButton);
    // A right click chooses the tile too: it gives the first of the three "hard" entries expected
    // below.
    QTest::mouseClick(child<ULStyleWidget>(&page, "widget_hardReset"), Qt::RightButton);
    // A press on the tile's note or its tag counts as a press on the tile.
    QTest::mouseClick(child<QLabel>(&page, "label_hardResetNote"), Qt::LeftButton);
    QTest::mouseClick(child<ULStyleWidget>(&page, "widget_hardReset")->findChild<ULTagLabel *>(), Qt::LeftButton);
    clickBackBar(&page);
    // Five clicks, five entries: a press on a child of the tile is not reported twice.
    QCOMPARE(order, (QStringList{"standard", "hard", "hard", "hard", "home"}));
}

void TestResetModule::selectPageLanguageMovesTag_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("arabic");
    // One row for each side, since the tag changes corner for Arabic.
    QTest::newRow("Arabic: left corner") << "Arabic" << true;
    QTest::newRow("German: right corner") << "German" << false;
}

void TestResetModule::selectPageLanguageMovesTag()
{
    QFETCH(QString, language);
    QFETCH(bool, arabic);

    // Built in English, which init() has set, so the language changes while the page is alive.
    CResetModuleSelectView page;
    auto *tile = child<ULStyleWidget>(&page, "widget_hardReset");
    ULTagLabel *tag = tile->findChild<ULTagLabel *>();
    auto *title = child<QLabel>(&page, "label_title");
    // Emptied by a re-translation that the page does not follow up: shows the page set it again.
    title->clear();

    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QCoreApplication::sendPostedEvents();
    // Polled because the page may set its texts later than the posted events just delivered.
    QTRY_VERIFY(!title->text().isEmpty());
    QCOMPARE(tag->property("bArabic").toBool(), arabic);
    QCOMPARE(tag->y(), 0);
    // The tag's left edge must be at column 0 for Arabic; for the other row it touches the right
    // edge as in English.
    if (arabic)
        QCOMPARE(tag->x(), 0);
    else
        QCOMPARE(tag->geometry().right(), tile->rect().right());
    // Measured from the tag's present text, because the translated word has another width than
    // "Hard".
    QCOMPARE(tag->width(), QFontMetrics(tag->font()).horizontalAdvance(tag->text()) + 24);
    QVERIFY(child<QLabel>(&page, "label_tipText")->isVisibleTo(&page));

    // The way back matters as well: the Arabic row has to move the tag from the left corner to the
    // right again, and both rows need the width fitted to the English word.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QCoreApplication::sendPostedEvents();
    QTRY_COMPARE(tag->property("bArabic").toBool(), false);
    QCOMPARE(tag->geometry().right(), tile->rect().right());
    QCOMPARE(tag->text(), QStringLiteral("Hard"));
    QCOMPARE(title->text(), QStringLiteral("Please select a reset type"));
}

void TestResetModule::selectPagePictures()
{
    // The tile pictures come from the skin; a missing rule or file leaves them blank.
    CResetModuleSelectView page;
    // The sheet is set on the page itself, with its picture addresses already pointing into the
    // skin folder.
    page.setStyleSheet(skinStyleSheet());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // An image label has 200 x 170 = 34,000 pixels, so more than 2000 inked ones means about 6
    // percent: enough to tell a picture from a blank label without fixing its exact look. On
    // failure the label's name is printed.
    for (const char *image : {"label_standardResetImage", "label_hardResetImage"})
        QVERIFY2(inkedPixels(child<QLabel>(&page, image)) > 2000, image);
}

// ---- navigation ------------------------------------------------------------------------

void TestResetModule::openingHidesTheCaptionFirst()
{
    CResetModuleMgrView module;
    QCOMPARE(module.objectName(), QStringLiteral("CResetModuleMgrView"));
    QCOMPARE(module.windowTitle(), QStringLiteral("CResetModuleMgrView"));
    QCOMPARE(module.minimumSize(), QSize(1080, 570));
    // The constructor makes no page; the select page appears with Start().
    QCOMPARE(stackOf(&module)->count(), 0);

    // Connected between construction and Start(), because the first change is sent inside Start().
    Changes changes(&module);
    module.Start();
    // The change comes before the page is made. In the other order the recorder would have found
    // the page and put "select made" first.
    QCOMPARE(changes.list, (QStringList{"3 hide"}));
    auto *select = current<CResetModuleSelectView>(&module);
    QVERIFY(select);
    QCOMPARE(select->parentWidget(), stackOf(&module));

    module.Start();
    // The second Start() sends the change again but keeps the page, as the stack count of 1 shows.
    // "select made" appears now because this is the first change sent while the page exists.
    QCOMPARE(changes.list, (QStringList{"3 hide", "select made", "3 hide"}));
    QCOMPARE(stackOf(&module)->count(), 1);
    // Opening the choice is not an analytics event; those begin with a chosen type.
    QCOMPARE(pageEvents(), QStringList());
}

void TestResetModule::navigation_data()
{
    // An Entry value, stored as int so that no metatype has to be declared for the enum.
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("events");   // sent from the choice on

    // Model 3 goes with the standard reset and 4 with the hard reset. The failure page's rows pass
    // through both, since that page is reached by way of the standard tile.
    const QStringList standard{"3 hide", "select made", "3 show"};
    const QStringList hard{"3 hide", "select made", "4 show"};
    const QStringList failPage{"3 hide", "select made", "3 show", "4 show"};
    const QStringList hardEvents{"HR_Connect_Successful"};
    const char *const modeNames[] = {"no device", "normal", "recovery", "DFU"};
    for (int mode = 0; mode <= 3; ++mode) {
        // The standard reset accepts normal mode alone. A device in recovery or DFU mode gives the
        // same "not connected" event as no device.
        const QStringList srConnect{mode == 1 ? "SR_Connect_Successful" : "SR_not_connected-SR_not_connected_1"};
        // Three ways in for each of four modes make twelve rows.
        QTest::addRow("standard tile, %s", modeNames[mode]) << int(StandardTile) << mode << standard << srConnect;
        QTest::addRow("hard tile, %s", modeNames[mode]) << int(HardTile) << mode << hard << hardEvents;
        QTest::addRow("failure page's Hard Reset, %s", modeNames[mode])
            << int(FailPageHardReset) << mode << failPage << hardEvents;
    }
}

void TestResetModule::navigation()
{
    QFETCH(int, entry);
    QFETCH(int, mode);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, events);

    // Replaces the empty device state from init() before the module is built, so the module finds
    // the device already in this mode.
    QVERIFY(m_fixture.loadDevice(mode));
    CResetModuleMgrView module;
    Changes seen(&module);
    module.Start();

    if (entry == StandardTile) {
        chooseTile(&module, "widget_standardReset");
        QVERIFY(current<CStandardResetMgrView>(&module));
        // In normal mode the start page comes at once; in the three other modes the user is first
        // asked to connect.
        if (mode == 1)
            QVERIFY(currentResetPage<CStartStandardResetView>(&module));
        else
            QVERIFY(currentResetPage<CDevConnectView>(&module));
        QCOMPARE(seen.list, changes);
        QCOMPARE(pageEvents(), events);
        // Exactly one log line: a single click must not enter the reset twice.
        QCOMPARE(m_fixture.logSinceMark().count("CResetModuleMgrView::GotoStandardReset"), 1);
        QCOMPARE(m_fixture.logSinceMark().count("CResetModuleMgrView::GotoHardReset"), 0);
        // The firmware step belongs to the hard reset, so the standard path must not even create
        // it.
        QVERIFY(!module.findChild<CFirmwareModuleMgrView *>());
        return;
    }

    // Kept as a function because the click itself may trigger the firmware-list request, and then
    // it has to run inside waitForList().
    const auto choose = [&] {
        if (entry == HardTile) {
            chooseTile(&module, "widget_hardReset");
        } else {
            chooseTile(&module, "widget_standardReset");
            auto *reset = current<CStandardResetMgrView>(&module);
            QVERIFY(reset);
            // Puts the failure page on top directly, without running a reset that fails.
            reset->SlotShowStandardResetFailView();
            auto *fail = current<CStandardResetFailView>(reset);
            QVERIFY(fail);
            // Drops the events of the standard reset, so that the hard reset's own remain for the
            // comparison.
            GA4::ClearRecorded();
            click(fail, "btn_hardReset");
        }
    };
    // With a device the click leads to a list request. Without one no answer would come, and
    // waitForList() would use up its 15 s and return false.
    if (mode != 0)
        QVERIFY(Fixture::waitForList(choose));
    else
        choose();
    // Without a device nobody asks for a firmware list.
    QCOMPARE(KelvaneControl().Calls().filter("FirmWareThread").isEmpty(), mode == 0);
    QCOMPARE(seen.list, changes);
    QCOMPARE(m_fixture.logSinceMark().count("CResetModuleMgrView::GotoHardReset"), 1);

    if (mode == 0) {
        // With no device the guide into recovery mode takes the place of the firmware step, and
        // the connect event has to wait until a device arrives.
        auto *guide = current<CDFURecoveryGuideMgrView>(&module);
        QVERIFY(guide);
        QVERIFY(qobject_cast<CEnterRecoveryModeView *>(currentPage(guide)));
        QVERIFY(!module.findChild<CFirmwareModuleMgrView *>());
        QCOMPARE(pageEvents().filter(QRegularExpression("^HR_")), QStringList());

        // A device arrives in normal mode: the firmware step for the hard reset.
        QVERIFY(Fixture::waitForList([] { KelvaneControl().Plug(1); }));
    }
    // Both routes meet here: a device present from the start, or one plugged in while the guide
    // was shown.
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    QVERIFY(firmware);
    QCOMPARE(firmware->parentWidget(), stackOf(&module));
    QVERIFY(current<CFirmwareMgrView>(firmware));
    // For mode 0 this also shows that the arriving device did not send "4 show" a second time.
    QCOMPARE(seen.list, changes);
    QCOMPARE(pageEvents().filter(QRegularExpression("^HR_")), events);

    // Later device changes on the firmware step start nothing again.
    KelvaneControl().SwitchMode(mode == 2 ? 3 : 2);
    // The target differs from the present mode in all rows: recovery goes to DFU, and normal, DFU
    // or the newly plugged device goes to recovery. The wait makes sure that the change has
    // reached the event manager before the page is checked.
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), mode == 2 ? 3 : 2);
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(&module), firmware);
    // Still a single connect event, so the mode change was not taken for a new connection.
    QCOMPARE(pageEvents().filter(QRegularExpression("^HR_")), events);
}

void TestResetModule::deviceAfterGoingBackDoesNothing()
{
    // init() has left no device, so the hard reset leads to the guide.
    CResetModuleMgrView module;
    Changes seen(&module);
    module.Start();
    chooseTile(&module, "widget_hardReset");
    auto *guide = current<CDFURecoveryGuideMgrView>(&module);
    QVERIFY(guide);

    // Back on the guide: the choice again, caption hidden with the hard reset's model kept.
    click(currentPage(guide), "ButtonBack");
    auto *select = current<CResetModuleSelectView>(&module);
    QVERIFY(select);
    // Going back sends "4 hide", not "3 hide": the caption goes while the hard reset's model stays
    // set.
    QCOMPARE(seen.list, (QStringList{"3 hide", "select made", "4 show", "4 hide"}));

    // While the guide was on top, an arriving device would open the firmware step. After going
    // back the same event must leave the choice alone.
    KelvaneControl().Plug(2);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(&module), select);
    QVERIFY(!module.findChild<CFirmwareModuleMgrView *>());
    QVERIFY(pageEvents().filter("Connect_Successful").isEmpty());

    // The hard reset again: the device is there now, the guide made before is not shown.
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, "widget_hardReset"); }));
    QVERIFY(current<CFirmwareModuleMgrView>(&module));
    // Still one guide in the stack: the one made earlier stays there and no second one is built.
    QCOMPARE(stackOf(&module)->findChildren<CDFURecoveryGuideMgrView *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QCOMPARE(seen.list.last(), QStringLiteral("4 show"));
}

void TestResetModule::backFromFirmwareKeepsModel()
{
    QVERIFY(m_fixture.loadDevice(1));
    CResetModuleMgrView module;
    Changes seen(&module);
    // Counted throughout, because a step back inside the module must not be passed on as a wish to
    // leave it.
    QSignalSpy home(&module, &CResetModuleMgrView::SignalBackHome);
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, "widget_hardReset"); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    QVERIFY(firmware);

    click(current<CFirmwareMgrView>(firmware), "btn_back");
    auto *select = current<CResetModuleSelectView>(&module);
    QVERIFY(select);
    // As on the guide, the way back hides the caption with model 4 unchanged.
    QCOMPARE(seen.list, (QStringList{"3 hide", "select made", "4 show", "4 hide"}));
    QCOMPARE(home.count(), 0);

    // The standard reset's back bar also returns to the choice.
    chooseTile(&module, "widget_standardReset");
    auto *start = currentResetPage<CStartStandardResetView>(&module);
    QVERIFY(start);
    clickBackBar(start);
    // The same page object as before, not a new select page.
    QCOMPARE(currentPage(&module), select);
    // Now the last change is "3 hide", because the standard reset was the type chosen most
    // recently.
    QCOMPARE(seen.list, (QStringList{"3 hide", "select made", "4 show", "4 hide", "3 show", "3 hide"}));

    // From the choice itself there is nothing left to go back to in the module, so this is the
    // click that signals home.
    clickBackBar(select);
    QCOMPARE(home.count(), 1);
}

void TestResetModule::standardResetAgainReusesItsManager()
{
    CResetModuleMgrView module;
    module.Start();
    chooseTile(&module, "widget_standardReset");
    // Kept to compare with the manager shown after the second choice.
    auto *reset = current<CStandardResetMgrView>(&module);
    QVERIFY(reset);
    QVERIFY(current<CDevConnectView>(reset));
    clickBackBar(currentPage(reset));

    // Checked before the device changes, so this event belongs to the first attempt.
    QCOMPARE(pageEvents(), QStringList{"SR_not_connected-SR_not_connected_1"});

    // The device is ready now: the same manager starts again and shows its start page.
    QVERIFY(m_fixture.loadDevice(1));
    // Loading a device and the first attempt leave events behind; cleared, the list holds the
    // second attempt alone.
    GA4::ClearRecorded();
    chooseTile(&module, "widget_standardReset");
    QCOMPARE(current<CStandardResetMgrView>(&module), reset);
    QVERIFY(current<CStartStandardResetView>(reset));
    // Equal pointers show that the old manager is on top; the count shows that no spare one was
    // created as well.
    QCOMPARE(module.findChildren<CStandardResetMgrView *>().size(), 1);
    QCOMPARE(pageEvents(), QStringList{"SR_Connect_Successful"});
    // Both choices went through the module's own entry, although the manager was reused.
    QCOMPARE(m_fixture.logSinceMark().count("CResetModuleMgrView::GotoStandardReset"), 2);
}

void TestResetModule::fixModuleGetsTheModulesModel_data()
{
    QTest::addColumn<int>("recordModel");
    // Three different models in the record, with one expected outcome for all.
    QTest::newRow("record with the firmware step's 0") << 0;
    QTest::newRow("record with advanced repair") << 1;
    QTest::newRow("record with upgrade") << 5;
}

// The record from the firmware step carries a model of its own, and the module must put its hard
// reset in place of it. Otherwise the start page would offer whatever the record says.
void TestResetModule::fixModuleGetsTheModulesModel()
{
    QFETCH(int, recordModel);
    QVERIFY(m_fixture.loadDevice(2));
    CResetModuleMgrView module;
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, "widget_hardReset"); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);

    // Filled by hand, and no package is put at the path: the fix step is opened here but not
    // started.
    STFixFirmwareInfo info;
    info.eFixModel = FixModelIndex(recordModel);
    info.strFirmwarePath = m_fixture.root() + kPackage;
    info.strVersion = "17.1";
    info.strDeviceModel = kModelName;
    GA4::ClearRecorded();
    // Sent in the firmware step's name, which skips the download.
    emit firmware->SignalDownloadFinished(info);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(fix);
    QCOMPARE(fix->parentWidget(), stackOf(&module));
    auto *start = current<CStartFixView>(fix);
    QVERIFY(start);
    // The button text depends on the model, so it shows which one reached the fix step.
    QCOMPARE(child<QPushButton>(start, "btn_startFix")->text(), QStringLiteral("Start Hard Reset"));
    QCOMPARE(child<QLabel>(start, "label_image")->property("StandardFix").toBool(), false);
}

void TestResetModule::backFromFixModuleRestartsFirmwareStep()
{
    // A device in recovery mode leads straight to the firmware step, without the guide.
    QVERIFY(m_fixture.loadDevice(2));
    CResetModuleMgrView module;
    Changes seen(&module);
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, "widget_hardReset"); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);

    STFixFirmwareInfo info;
    info.strFirmwarePath = m_fixture.root() + kPackage;
    info.strVersion = "17.1";
    emit firmware->SignalDownloadFinished(info);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(fix);
    // Events and calls are both cleared, so what follows counts the return to the firmware step
    // alone.
    GA4::ClearRecorded();
    KelvaneControl().ClearCalls();

    // The list is requested again on the way back, so the click needs the wait around it.
    QVERIFY(Fixture::waitForList([&] { clickBackBar(currentPage(fix)); }));
    QCOMPARE(currentPage(&module), firmware);
    QCOMPARE(pageEvents(), QStringList{"HR_Connect_Successful"});
    // One request, not two: the return must not start the list thread twice.
    QCOMPARE(KelvaneControl().Calls().filter("StartGetFirmWareThread").size(), 1);
    // Nothing was added: firmware and fix step belong to the same hard reset, so its caption
    // stays.
    QCOMPARE(seen.list, (QStringList{"3 hide", "select made", "4 show"}));

    emit firmware->SignalDownloadFinished(info);
    // The second finished download brings back the fix manager made for the first one.
    QCOMPARE(currentPage(&module), fix);
    QCOMPARE(module.findChildren<CFixModuleMgrView *>().size(), 1);
}

void TestResetModule::fixStepSignalsReachTheMainWindow()
{
    QVERIFY(m_fixture.loadDevice(2));
    CResetModuleMgrView module;
    // One spy for each way out of the module, so a signal passed on to the wrong one is noticed
    // too.
    QSignalSpy home(&module, &CResetModuleMgrView::SignalBackHome);
    QSignalSpy close(&module, &CResetModuleMgrView::SignalCloseMyself);
    QSignalSpy advanced(&module, &CResetModuleMgrView::SignalGotoAdvancedFix);
    QSignalSpy repair(&module, &CResetModuleMgrView::SignalGoSystemRepair);
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, "widget_hardReset"); }));
    STFixFirmwareInfo info;
    info.strFirmwarePath = m_fixture.root() + kPackage;
    // The signal is sent directly to reach the fix step without a download.
    emit current<CFirmwareModuleMgrView>(&module)->SignalDownloadFinished(info);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(fix);

    // The fix step's signals are sent by hand; the module has to pass each on once under the same
    // name.
    emit fix->SignalGotoAdvancedFix();
    QCOMPARE(advanced.count(), 1);
    emit fix->SignalCloseMyself();
    QCOMPARE(close.count(), 1);
    emit fix->SignalBackHome();
    QCOMPARE(home.count(), 1);
    // Looked at again after the other signals, to show that closing and going home did not ask for
    // advanced repair as well.
    QCOMPARE(advanced.count(), 1);
    QCOMPARE(repair.count(), 0);
}

void TestResetModule::systemRepairReachesTheMainWindow()
{
    // A device that is connected but never shows up in normal mode: the tips, then system repair.
    QVERIFY(m_fixture.loadDevice(1, false));
    CResetModuleMgrView module;
    QSignalSpy repair(&module, &CResetModuleMgrView::SignalGoSystemRepair);
    QSignalSpy home(&module, &CResetModuleMgrView::SignalBackHome);
    module.Start();
    chooseTile(&module, "widget_standardReset");
    // Without trust the device does not count as ready, so the connect page appears although it is
    // plugged in.
    auto *connectPage = currentResetPage<CDevConnectView>(&module);
    QVERIFY(connectPage);
    // The link is activated through the label's signal, since a click would have to hit the text's
    // exact position.
    emit child<QLabel>(connectPage, "label_link")->linkActivated("link");
    auto *tips = currentResetPage<CNotRecognizedTipView>(&module);
    QVERIFY(tips);
    emit child<QLabel>(tips, "label_tipText")->linkActivated("system repair");
    QCOMPARE(repair.count(), 1);
    // System repair is a request of its own and must not send the user home too.
    QCOMPARE(home.count(), 0);
}

// ---- whole runs ------------------------------------------------------------------------

void TestResetModule::standardResetEndToEnd()
{
    // With the default arguments the reset succeeds and the device restarts. It would take 60 s to
    // return, so it is still away when the result is judged.
    QVERIFY(m_fixture.loadDevice(1));
    CResetModuleMgrView module;
    Changes seen(&module);
    QSignalSpy home(&module, &CResetModuleMgrView::SignalBackHome);
    module.Start();
    chooseTile(&module, "widget_standardReset");
    auto *start = currentResetPage<CStartStandardResetView>(&module);
    QVERIFY(start);

    // The device is erased and restarts: gone when the result is judged.
    click(start, "btn_startStandarReset");
    // Checked without waiting: the progress page must be on top as soon as the click returns.
    QVERIFY(currentResetPage<CStandardResetIngView>(&module));
    // The result is due after the 300 ms interval; kWait is a generous limit for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(currentResetPage<CStandardResetSuccessView>(&module), kWait);
    // The button sits on the page two levels down, in the standard-reset manager's own stack.
    click(currentPage(current<CStandardResetMgrView>(&module)), "btn_done");
    QCOMPARE(home.count(), 1);
    QCOMPARE(seen.list, (QStringList{"3 hide", "select made", "3 show"}));
    // The whole list is compared, so an extra or repeated event fails the test too.
    QCOMPARE(pageEvents(), (QStringList{"SR_Connect_Successful", "SR_Start", "SR_results_based-SR_Successful"}));
    QVERIFY(!module.findChild<CFirmwareModuleMgrView *>());
}

void TestResetModule::failedStandardResetThenHardResetThenAdvancedRepair()
{
    // The library returns from the reset and nothing happens: the standard reset fails.
    QVERIFY(m_fixture.loadDevice(1, true, false, false));
    CResetModuleMgrView module;
    Changes seen(&module);
    QSignalSpy advanced(&module, &CResetModuleMgrView::SignalGotoAdvancedFix);
    QSignalSpy home(&module, &CResetModuleMgrView::SignalBackHome);
    module.Start();
    chooseTile(&module, "widget_standardReset");
    click(currentResetPage<CStartStandardResetView>(&module), "btn_startStandarReset");
    // The device is still connected after the reset call, so the judgement ends on the failure
    // page.
    QTRY_VERIFY_WITH_TIMEOUT(currentResetPage<CStandardResetFailView>(&module), kWait);
    // Looked up rather than compared as a list, and then cleared: the events after this point
    // belong to the hard reset.
    QVERIFY(pageEvents().contains("SR_results_based-SR_Failed"));
    GA4::ClearRecorded();

    // "Hard Reset" on the failure page: the firmware step for the normal-mode device.
    QVERIFY(Fixture::waitForList(
        [&] { click(currentResetPage<CStandardResetFailView>(&module), "btn_hardReset"); }));
    // The failure page leads straight into the firmware step, without a return to the choice.
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    QVERIFY(firmware);
    auto *list = current<CFirmwareMgrView>(firmware);
    QVERIFY(list);
    // One more change than in a plain standard reset: "4 show" follows "3 show" with no hide
    // between them.
    QCOMPARE(seen.list, (QStringList{"3 hide", "select made", "3 show", "4 show"}));

    // The download, then the start page of the hard reset.
    click(list, "btn_download");
    // This time the package really comes from the local server, and the firmware step itself
    // reports the end that opens the fix step.
    QTRY_VERIFY_WITH_TIMEOUT(current<CFixModuleMgrView>(&module), kWait);
    // Counts since init(), so a repeated or doubled download would give 2.
    QCOMPARE(m_fixture.server().requestCount(QStringLiteral("/fw/") + kPackage), 1);
    auto *fix = current<CFixModuleMgrView>(&module);
    auto *start = current<CStartFixView>(fix);
    QVERIFY(start);
    QCOMPARE(child<QPushButton>(start, "btn_startFix")->text(), QStringLiteral("Start Hard Reset"));

    // Normal mode: the guide into recovery mode; the user follows it and the fix runs, and fails.
    QVERIFY(m_fixture.loadDevice(1, true, false));
    // loadDevice() has just cleared the recorded calls, so the checks on the fix calls below see
    // this run alone.
    click(start, "btn_startFix");
    // This guide belongs to the fix step's stack, not to the module's, as the fix was already
    // started.
    QVERIFY(current<CDFURecoveryGuideMgrView>(fix));
    KelvaneControl control;
    // Stands for the user who follows the guide: the device comes back in recovery mode, and the
    // fix begins by itself.
    control.SwitchMode(2);
    QTRY_VERIFY(fix->findChild<CFixingView *>()); // the fix may already be over when polled
    QTRY_VERIFY_WITH_TIMEOUT(current<CFixFailView>(fix), kWait);
    // The hard reset asks for the advanced fix way.
    QCOMPARE(control.Calls().filter("StartGetFixWay"), QStringList{"StartGetFixWay(17.1, 1)"});
    // The pattern is tied to the start of the entry, so "StartGetFixWay" and other calls are not
    // counted.
    const QStringList fixCalls = control.Calls().filter(QRegularExpression("^startFix"));
    QCOMPARE(fixCalls.size(), 1);
    // The last argument is 1, as in the fix-way request above.
    QVERIFY(fixCalls.first().endsWith(", 1)"));
    // One connect event, although the device was loaded again in the meantime and later changed
    // its mode.
    QCOMPARE(pageEvents().filter(QRegularExpression("^HR_")),
             (QStringList{"HR_Connect_Successful", "HR_Start", "HR_results_based-HR_Failed"}));

    // The failure page's link: advanced repair, which the main window opens.
    emit child<QLabel>(current<CFixFailView>(fix), "label_note2")->linkActivated("GotoAdvancedMode");
    // The module reports the wish and does nothing else: home stays at 0 and the caption is not
    // touched.
    QCOMPARE(advanced.count(), 1);
    QCOMPARE(home.count(), 0);
    // Download, guide, fix and failure have added no change since the hard reset was chosen.
    QCOMPARE(seen.list, (QStringList{"3 hide", "select made", "3 show", "4 show"}));
}

// Supplies main() with an application object, which widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(TestResetModule)
#include "tst_resetmodule.moc"
