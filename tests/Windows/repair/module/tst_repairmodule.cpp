/*
 * Tests the repair module as a whole: the page where standard or advanced mode is chosen, and
 * CRepairModuleMgrView, which leads from that choice through guide and firmware step to the fix
 * step. The device is simulated through KelvaneControl and the package comes from the fixture's
 * HTTP server. Control passes between the steps by signals, which the tests cause by clicks or
 * emit themselves. Device calls, GA4 events and the log pile up across steps, so tests clear or
 * mark them just before the step whose effects they count.
 */
#include "DeviceTestSupport.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "Windows/firmware/FirmwareMgrView.h"
#include "Windows/firmware/FirmwareModuleMgrView.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "Windows/guide/EnterRecoveryModeView.h"
#include "Windows/repair/FixFailView.h"
#include "Windows/repair/FixModuleMgrView.h"
#include "Windows/repair/FixSuccessView.h"
#include "Windows/repair/FixingView.h"
#include "Windows/repair/RepairModuleMgrView.h"
#include "Windows/repair/RepairModuleSelectView.h"
#include "Windows/repair/StartFixView.h"
#include "controls/ULBottomBackWidget.h"
#include "controls/ULStyleWidget.h"
#include "controls/ULTagLabel.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>

using namespace DeviceTest;
namespace GA4 = ZVFoundation::DataCollectionGA4Control;

namespace {
// The ways into the module that navigation() tries: two through a tile of the select page, the
// third past that page. The values are cast to int for the data table, whose column types must be
// known to Qt's meta-type system.
enum Entry { StandardTile, AdvancedTile, AdvancedEntry };

using Changes = ModelChanges<CRepairModuleMgrView, CRepairModuleSelectView>;

// Needs the select page on top and ends the program if it isn't. A QVERIFY would only leave this
// helper, and the test would go on as if the tile had been clicked.
void chooseTile(CRepairModuleMgrView *module, const char *tile)
{
    auto *select = current<CRepairModuleSelectView>(module);
    if (!select)
        qFatal("the select page is not shown");
    QTest::mouseClick(child<ULStyleWidget>(select, tile), Qt::LeftButton);
}
}

class TestRepairModule : public QObject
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
    void advancedTitleHasEnglishWording();

    void openingHidesTheCaptionFirst();
    void navigation_data();
    void navigation();
    void deviceAfterGoingBackDoesNothing();
    void backFromFirmwareKeepsModel();
    void fixModuleGetsTheModulesModel();
    void backFromFixModuleRestartsFirmwareStep();
    void fixStepSignalsReachTheMainWindow();
    void standardRepairEndToEnd();
    void failedRepairOnToAdvancedMode();

private:
    void loadDevice(int mode, bool fixSucceeds = true, bool rebootToNormal = false);

    // Shared by all tests of the class. loadDevice() takes checksum, size and URL of the package
    // from it, so it must be prepared before a device is loaded.
    Fixture m_fixture{"repairmodule.log"};
};

void TestRepairModule::initTestCase()
{
    QVERIFY(m_fixture.setUp());
}

void TestRepairModule::init()
{
    // No device at all rather than the fixture's unplugged one.
    QVERIFY(m_fixture.prepare());
    loadDevice(0);
    // Events and log are reset after the load, so that whatever the load itself records isn't
    // counted in the test.
    GA4::ClearRecorded();
    m_fixture.markLog();
}

void TestRepairModule::cleanup()
{
    m_fixture.cleanup();
}

void TestRepairModule::cleanupTestCase()
{
    m_fixture.tearDown();
}

// mode 0: no device; 1 normal (trusted), 2 recovery, 3 DFU.
void TestRepairModule::loadDevice(int mode, bool fixSucceeds, bool rebootToNormal)
{
    // Indexed by mode, which must therefore be 0 to 3. The first entry is a mere placeholder, as
    // mode 0 adds no device to the scenario.
    static const char *const names[] = {"", "normal", "recovery", "dfu"};
    // Checksum, address and size all describe the package that the fixture serves, so a download
    // passes the later file check. The listed version, 17.1, differs from the device's 17.0, which
    // lets a test tell the two apart.
    const QJsonObject entry{{"version", "17.1"}, {"md5", m_fixture.packageMd5()},
                            {"url", m_fixture.server().urlString(QStringLiteral("/fw/") + kPackage)},
                            {"size", m_fixture.package().size()}};
    // The delays are zero except for downloadStallMs, so a whole run passes quickly. That is why
    // several tests allow for a fix that is already over when they first look.
    QJsonObject scenario{
        {"appleService", true},
        {"timing", QJsonObject{{"connectMs", 0}, {"trustMs", 0}, {"modeSwitchMs", 0}, {"listMs", 0},
                               {"progressIntervalMs", 0}, {"downloadStallMs", 60000}, {"fileChunkMs", 0},
                               {"fixWayMs", 0}, {"fixStartMs", 0}, {"fixStepMs", 0}}},
        {"firmware", QJsonObject{{kCode, QJsonObject{{"model", kModelName}, {"normal", QJsonArray{entry}}}}}},
        {"fix", QJsonObject{{"result", fixSucceeds ? "success" : "failure"}, {"steps", 4}, {"failAtPercent", 50},
                            {"rebootToNormal", rebootToNormal}}}};
    if (mode != 0)
        scenario.insert("device", QJsonObject{{"connected", true}, {"mode", names[mode]}, {"trusted", true},
                                              {"productType", kCode}, {"productName", kModelName},
                                              {"productVersion", "17.0"}});
    KelvaneControl control;
    control.LoadScenario(scenario);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), mode);
    // The connect mode alone is not enough in normal mode: the trust state is a separate value and
    // is waited for on its own.
    if (mode == 1)
        QTRY_VERIFY(CMobileEventMgr::GetInstance()->IsDeviceTrusted());
    QCoreApplication::processEvents();
    // Comes last, after the connection's events have run, so the test starts with an empty call
    // log.
    control.ClearCalls();
}

// ---- the mode choice -------------------------------------------------------------------

void TestRepairModule::selectPageForm()
{
    CRepairModuleSelectView page;
    QCOMPARE(page.objectName(), QStringLiteral("CRepairModuleSelectView"));
    QCOMPARE(page.windowTitle(), QStringLiteral("CRepairModuleSelectView"));
    QCOMPARE(page.minimumSize(), QSize(1080, 570));
    QCOMPARE(child<QLabel>(&page, "label_title")->text(), QStringLiteral("Please select a repair type"));
    QCOMPARE(child<QLabel>(&page, "label_standardRepairTitle")->text(), QStringLiteral("Standard Mode"));
    QCOMPARE(child<QLabel>(&page, "label_standardRepairTitle2")->text(), QStringLiteral("(Retain Data)"));
    // Long texts are compared whole. They are the source strings that translations are looked up
    // by, so a change of wording also affects the catalogues.
    QCOMPARE(child<QLabel>(&page, "label_standardRepairNote")->text(),
             QStringLiteral("Fix most of the system problems, such as crash, black screen, always displaying Apple "
                            "logo, always in Recovery mode, etc,"));
    // The first title line of this tile isn't compared here, because its wording comes from the
    // catalogue; advancedTitleHasEnglishWording() deals with it.
    QCOMPARE(child<QLabel>(&page, "label_advancedRepairTitle2")->text(), QStringLiteral("(Delete Data)"));
    QCOMPARE(child<QLabel>(&page, "label_advancedRepairNote")->text(),
             QStringLiteral("Choose this mode if you forget your screen lock password, or if standard mode doesn't "
                            "solve your device problems."));
    for (const char *tile : {"widget_standardRepair", "widget_advancedRepair"})
        QCOMPARE(child<ULStyleWidget>(&page, tile)->size(), QSize(410, 360));
    for (const char *image : {"label_standardRepairImage", "label_advancedRepairImage"}) {
        QCOMPARE(child<QLabel>(&page, image)->size(), QSize(200, 170));
        QVERIFY(child<QLabel>(&page, image)->text().isEmpty());
    }
    QVERIFY(child<QLabel>(&page, "label_standardRepairNote")->wordWrap());
    // The page is never shown in this test, so isVisible() would be false for any child. The check
    // below uses isVisibleTo(), which tells whether the label would appear along with the page.
    QCOMPARE(child<ULBottomBackWidget>(&page, "widget_bottom")->height(), 50);
    // The back bar's tip stays hidden on this page.
    QVERIFY(!child<QLabel>(&page, "label_tipText")->isVisibleTo(&page));

    auto tags = child<ULStyleWidget>(&page, "widget_advancedRepair")->findChildren<ULTagLabel *>();
    QCOMPARE(tags.size(), 1);
    QCOMPARE(tags.first()->text(), QStringLiteral("Advanced"));
    // Searching the whole page again shows that the standard tile has no tag.
    QVERIFY(page.findChildren<ULTagLabel *>().size() == 1);
}

void TestRepairModule::selectPageSignals()
{
    CRepairModuleSelectView page;
    // One list for all three signals, so the order and any extra signal show up as well as the
    // signal itself.
    QStringList order;
    connect(&page, &CRepairModuleSelectView::SignalBackHome, &page, [&] { order << "home"; });
    connect(&page, &CRepairModuleSelectView::SignalGotoStandardRepair, &page, [&] { order << "standard"; });
    connect(&page, &CRepairModuleSelectView::SignalGotoAdvancedRepair, &page, [&] { order << "advanced"; });

    QTest::mouseClick(child<ULStyleWidget>(&page, "widget_standardRepair"), Qt::LeftButton);
    QTest::mouseClick(child<ULStyleWidget>(&page, "widget_advancedRepair"), Qt::RightButton);
    // A press on the tile's picture counts as a press on the tile.
    QTest::mouseClick(child<QLabel>(&page, "label_advancedRepairImage"), Qt::LeftButton);
    clickBackBar(&page);
    // Four clicks, four entries: the right-button click on the advanced tile is expected to choose
    // it just as a left click does, and the click on the picture gives the second "advanced".
    QCOMPARE(order, (QStringList{"standard", "advanced", "advanced", "home"}));
}

void TestRepairModule::selectPageLanguageMovesTag_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("arabic");
    QTest::newRow("Arabic: left corner") << "Arabic" << true;
    QTest::newRow("German: right corner") << "German" << false;
}

void TestRepairModule::selectPageLanguageMovesTag()
{
    QFETCH(QString, language);
    QFETCH(bool, arabic);

    CRepairModuleSelectView page;
    auto *tile = child<ULStyleWidget>(&page, "widget_advancedRepair");
    ULTagLabel *tag = tile->findChild<ULTagLabel *>();
    QCOMPARE(tag->property("bArabic").toBool(), false);
    // The tag starts flush with the right edge. geometry() is relative to the tag's parent and
    // rect() to the tile itself, so the two fit together for a tag placed directly in the tile.
    QCOMPARE(tag->geometry().right(), tile->rect().right());
    QCOMPARE(tag->y(), 0);

    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QCoreApplication::sendPostedEvents();
    // In the German row the property is false from the start and this passes at once; there the
    // checks of position and width do the work.
    QTRY_COMPARE(tag->property("bArabic").toBool(), arabic);
    if (arabic)
        QCOMPARE(tag->x(), 0);
    else
        QCOMPARE(tag->geometry().right(), tile->rect().right());
    // The tag follows its text: the text's advance plus 24 pixels, so a word 60 pixels wide needs
    // a tag of 84. A tag that kept the size of the former word would fail.
    QCOMPARE(tag->width(), QFontMetrics(tag->font()).horizontalAdvance(tag->text()) + 24);
    // The texts went through tr again.
    QVERIFY(!child<QLabel>(&page, "label_title")->text().isEmpty());

    // The language is set for the whole application, so it has to be English again for the tests
    // that follow. The way back also shows that the tag returns to the right corner.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QCoreApplication::sendPostedEvents();
    QTRY_COMPARE(tag->property("bArabic").toBool(), false);
    QCOMPARE(tag->geometry().right(), tile->rect().right());
    QCOMPARE(child<QLabel>(&page, "label_title")->text(), QStringLiteral("Please select a repair type"));
}

void TestRepairModule::advancedTitleHasEnglishWording()
{
    // The advanced tile's title is a key; every catalogue, English included, words it.
    for (const char *language : {"English", "German", "Arabic"}) {
        // The catalogue is asked directly and the translator isn't installed, so the application's
        // language stays as it is.
        QTranslator translator;
        QVERIFY2(translator.load(TestPaths::stageDir() + "/Language/" + language + ".qm"), language);
        const QString text = translator.translate("CRepairModuleSelectView", "Advanced Mode_title");
        // A missing entry gives an empty string, and an underscore means that the raw key was
        // taken over as the text. The language name is the failure message, as the loop would
        // otherwise hide which catalogue it was.
        QVERIFY2(!text.isEmpty() && !text.contains('_'), language);
    }
}

// ---- navigation ------------------------------------------------------------------------

void TestRepairModule::openingHidesTheCaptionFirst()
{
    CRepairModuleMgrView module;
    QCOMPARE(module.objectName(), QStringLiteral("CRepairModuleMgrView"));
    QCOMPARE(module.windowTitle(), QStringLiteral("CRepairModuleMgrView"));
    QCOMPARE(module.minimumSize(), QSize(1080, 570));
    QCOMPARE(stackOf(&module)->count(), 0);

    // Attached before the module starts, otherwise the first caption request would be lost.
    Changes changes(&module);
    module.StartRepairModule();
    // No "select made" yet, although the page exists by now: it wasn't there when the caption
    // request went out. A module that built the page first would have "select made" in front.
    QCOMPARE(changes.list, (QStringList{"0 hide"}));
    auto *select = current<CRepairModuleSelectView>(&module);
    QVERIFY(select);
    QCOMPARE(select->parentWidget(), stackOf(&module));

    // Shown again later: the same page, the caption hidden again.
    module.StartRepairModule();
    QCOMPARE(changes.list, (QStringList{"0 hide", "select made", "0 hide"}));
    QCOMPARE(stackOf(&module)->count(), 1);
}

// Three ways in and four device states give twelve rows. A tile row holds the opening, which hides
// the caption with model 0, and then the tile, which shows it with the chosen model. The straight
// entry has neither the hiding nor the select page.
void TestRepairModule::navigation_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("connectEvent");

    const char *const modeNames[] = {"no device", "normal", "recovery", "DFU"};
    for (int mode = 0; mode <= 3; ++mode) {
        QTest::addRow("standard tile, %s", modeNames[mode])
            << int(StandardTile) << mode << QStringList{"0 hide", "select made", "0 show"} << "SM_Connect_Successful";
        QTest::addRow("advanced tile, %s", modeNames[mode])
            << int(AdvancedTile) << mode << QStringList{"0 hide", "select made", "1 show"} << "AM_Connect_Successful";
        QTest::addRow("straight into advanced, %s", modeNames[mode])
            << int(AdvancedEntry) << mode << QStringList{"1 show"} << "AM_Connect_Successful";
    }
}

void TestRepairModule::navigation()
{
    QFETCH(int, entry);
    QFETCH(int, mode);
    QFETCH(QStringList, changes);
    QFETCH(QString, connectEvent);

    loadDevice(mode);
    CRepairModuleMgrView module;
    Changes seen(&module);
    // Kept in a lambda so that waitForList() can carry it out and wait for the firmware list it
    // brings about. Without a device no list comes, so that case calls it directly.
    auto enter = [&] {
        if (entry == AdvancedEntry) {
            module.StartAdvancedRepair();
        } else {
            module.StartRepairModule();
            chooseTile(&module, entry == StandardTile ? "widget_standardRepair" : "widget_advancedRepair");
        }
    };
    if (mode != 0) {
        QVERIFY(waitForList(enter));
    } else {
        KelvaneControl().ClearCalls();
        enter();
        QCoreApplication::processEvents();
        // With no device there is nothing to fetch a list for, so the module must not ask.
        QCOMPARE(KelvaneControl().Calls().filter("FirmWareThread"), QStringList());
    }
    QCOMPARE(seen.list, changes);
    QCOMPARE(m_fixture.logSinceMark().count(entry == StandardTile ? "CRepairModuleMgrView::GotoStandardRepair"
                                                        : "CRepairModuleMgrView::GotoAdvancedRepair"),
             1);
    // Straight into advanced repair, the choice is not made until the user goes back.
    QCOMPARE(bool(module.findChild<CRepairModuleSelectView *>()), entry != AdvancedEntry);

    if (mode == 0) {
        auto *guide = current<CDFURecoveryGuideMgrView>(&module);
        QVERIFY(guide);
        QVERIFY(qobject_cast<CEnterRecoveryModeView *>(currentPage(guide)));
        QVERIFY(!module.findChild<CFirmwareModuleMgrView *>());
        // The connect event belongs to the device's arrival, not to the choice of a mode, so
        // nothing is recorded while the guide waits.
        QCOMPARE(recordedEvents().filter("Connect_Successful"), QStringList());

        // A device arrives, in normal mode: the firmware step for the chosen model.
        QVERIFY(waitForList([] { KelvaneControl().Plug(1); }));
    }
    // The same list as before the device came: its arrival leads to the firmware step without
    // another caption request.
    QCOMPARE(seen.list, changes);
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    QVERIFY(firmware);
    QCOMPARE(firmware->parentWidget(), stackOf(&module));
    QVERIFY(current<CFirmwareMgrView>(firmware));
    QCOMPARE(recordedEvents().filter("Connect_Successful"), QStringList{connectEvent});

    // Later device changes on the firmware step start nothing again.
    KelvaneControl().SwitchMode(mode == 2 ? 3 : 2);
    // The row for mode 2 switches to 3 and the others to 2, so the mode really changes in each
    // row.
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), mode == 2 ? 3 : 2);
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(&module), firmware);
    QCOMPARE(recordedEvents().filter("Connect_Successful"), QStringList{connectEvent});
}

// On the guide an arriving device starts the firmware step. Once the user is back at the choice,
// the same arrival must do nothing until a tile is clicked.
void TestRepairModule::deviceAfterGoingBackDoesNothing()
{
    CRepairModuleMgrView module;
    Changes seen(&module);
    module.StartRepairModule();
    chooseTile(&module, "widget_advancedRepair");
    auto *guide = current<CDFURecoveryGuideMgrView>(&module);
    QVERIFY(guide);

    // Back on the guide: the choice again, caption hidden with the model kept.
    click(currentPage(guide), "ButtonBack");
    auto *select = current<CRepairModuleSelectView>(&module);
    QVERIFY(select);
    QCOMPARE(seen.list, (QStringList{"0 hide", "select made", "1 show", "1 hide"}));

    KelvaneControl().Plug(2);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(&module), select);
    QVERIFY(!module.findChild<CFirmwareModuleMgrView *>());

    // Standard mode now: the guide made before is not needed, the device is there.
    QVERIFY(waitForList([&] { chooseTile(&module, "widget_standardRepair"); }));
    QVERIFY(current<CFirmwareModuleMgrView>(&module));
    // Counts only the pages of the module's own stack; the fix step has a guide of its own, which
    // lies deeper and isn't meant.
    QCOMPARE(stackOf(&module)->findChildren<CDFURecoveryGuideMgrView *>(QString(), Qt::FindDirectChildrenOnly).size(),
             1);
    // The new choice replaces the model kept from before, so 1 becomes 0.
    QCOMPARE(seen.list.last(), QStringLiteral("0 show"));
}

void TestRepairModule::backFromFirmwareKeepsModel()
{
    loadDevice(1);
    CRepairModuleMgrView module;
    Changes seen(&module);
    QSignalSpy home(&module, &CRepairModuleMgrView::SignalBackHome);
    QVERIFY(waitForList([&] { module.StartAdvancedRepair(); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    QVERIFY(firmware);

    click(current<CFirmwareMgrView>(firmware), "btn_back");
    auto *select = current<CRepairModuleSelectView>(&module);
    QVERIFY(select);
    // The select page is first made on this way back, because StartAdvancedRepair() went past it.
    // The model stays 1, since going back chooses nothing.
    QCOMPARE(seen.list, (QStringList{"1 show", "1 hide"}));
    // The firmware step's back button leads to the choice and not out of the module; the choice's
    // own back bar does that.
    QCOMPARE(home.count(), 0);

    clickBackBar(select);
    QCOMPARE(home.count(), 1);
}

void TestRepairModule::fixModuleGetsTheModulesModel()
{
    loadDevice(2);
    CRepairModuleMgrView module;
    QVERIFY(waitForList([&] { module.StartAdvancedRepair(); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);

    // Whatever model the package record carries, the fix step runs the module's.
    STFixFirmwareInfo info;
    // Deliberately not the advanced model the module was started with, so the start page shows
    // which of the two is used.
    info.eFixModel = FixModel_Upgrade;
    info.strFirmwarePath = m_fixture.root() + kPackage;
    info.strVersion = "17.1";
    info.strDeviceModel = kModelName;
    // Emitted in place of a real download. The record isn't marked as complete, so the fix step is
    // expected to open with its start page, where the model can be read from the button.
    emit firmware->SignalDownloadFinished(info);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(fix);
    auto *start = current<CStartFixView>(fix);
    QVERIFY(start);
    QCOMPARE(child<QPushButton>(start, "btn_startFix")->text(), QStringLiteral("Start Advanced Repair"));
    QCOMPARE(child<QLabel>(start, "label_image")->property("StandardFix").toBool(), false);
}

// Going back from the fix step does more than change the page: the firmware step starts over, asks
// for the list again and records the connection again.
void TestRepairModule::backFromFixModuleRestartsFirmwareStep()
{
    loadDevice(2);
    CRepairModuleMgrView module;
    Changes seen(&module);
    module.StartRepairModule();
    QVERIFY(waitForList([&] { chooseTile(&module, "widget_standardRepair"); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);

    STFixFirmwareInfo info;
    info.strFirmwarePath = m_fixture.root() + kPackage;
    info.strVersion = "17.1";
    emit firmware->SignalDownloadFinished(info);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(fix);
    // Both are cleared just before the click, so the single event and the single list request
    // below belong to the restart and not to the first entry.
    GA4::ClearRecorded();
    KelvaneControl().ClearCalls();

    QVERIFY(waitForList([&] { clickBackBar(currentPage(fix)); }));
    QCOMPARE(currentPage(&module), firmware);
    QCOMPARE(recordedEvents().filter("Connect_Successful"), QStringList{"SM_Connect_Successful"});
    QCOMPARE(KelvaneControl().Calls().filter("StartGetFirmWareThread").size(), 1);
    // No new entries: the model is unchanged and the caption stays visible throughout.
    QCOMPARE(seen.list, (QStringList{"0 hide", "select made", "0 show"}));

    // The fix step made before is used again.
    emit firmware->SignalDownloadFinished(info);
    QCOMPARE(currentPage(&module), fix);
    QCOMPARE(module.findChildren<CFixModuleMgrView *>().size(), 1);
}

void TestRepairModule::fixStepSignalsReachTheMainWindow()
{
    loadDevice(2);
    CRepairModuleMgrView module;
    QSignalSpy home(&module, &CRepairModuleMgrView::SignalBackHome);
    QSignalSpy close(&module, &CRepairModuleMgrView::SignalCloseMyself);
    QVERIFY(waitForList([&] { module.StartAdvancedRepair(); }));
    STFixFirmwareInfo info;
    info.strFirmwarePath = m_fixture.root() + kPackage;
    // Holds back the start of the fix for an hour, so the fixing page is still at work when the
    // signal is sent. It must follow loadDevice(), which sets this delay to 0.
    KelvaneControl().SetTiming("fixStartMs", 3600000);
    info.bDownloadComplete = true;
    // The record carries no checksum; as a beta package it goes on to the unpacking without one.
    info.bBeta = true;
    // One entry is enough: the archive only has to unpack, because the simulated fix is kept from
    // starting.
    QVERIFY(makeZip(info.strFirmwarePath, {{"BuildManifest.plist", QByteArray("<plist/>")}}));
    emit current<CFirmwareModuleMgrView>(&module)->SignalDownloadFinished(info);
    // The page lies in the fix step's stack, inside the module's own; findChild() searches through
    // both.
    auto *fixing = module.findChild<CFixingView *>();
    QVERIFY(fixing);
    // Unpacked and started: nothing works in the download folder any more.
    QTRY_VERIFY(!KelvaneControl().Calls().filter(QRegularExpression("^startFix")).isEmpty());
    emit fixing->SignalCloseMyself();
    QCOMPARE(close.count(), 1);
    QCOMPARE(home.count(), 0);
}

// ---- whole runs ------------------------------------------------------------------------

void TestRepairModule::standardRepairEndToEnd()
{
    // Normal mode, trusted; the device reboots into normal mode after the fix, as a real one does.
    loadDevice(1, true, true);
    CRepairModuleMgrView module;
    Changes seen(&module);
    QSignalSpy home(&module, &CRepairModuleMgrView::SignalBackHome);
    // Opening the choice asks for no firmware list, so the waiting starts with the tile below.
    module.StartRepairModule();

    // The choice, then the firmware list for the device.
    QVERIFY(waitForList([&] { chooseTile(&module, "widget_standardRepair"); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    QVERIFY(firmware);
    auto *list = current<CFirmwareMgrView>(firmware);
    QVERIFY(list);
    QCOMPARE(child<QLabel>(list, "label_deviceName")->text(), QString(kModelName));

    // The download, then the start page of the fix step.
    click(list, "btn_download");
    QTRY_VERIFY_WITH_TIMEOUT(current<CFixModuleMgrView>(&module), kWait);
    // One request and identical bytes: the package was fetched once and stored whole.
    QCOMPARE(m_fixture.server().requestCount(QStringLiteral("/fw/") + kPackage), 1);
    QCOMPARE(TestFiles::readFrom(m_fixture.root() + kPackage), m_fixture.package());
    auto *fix = current<CFixModuleMgrView>(&module);
    auto *start = current<CStartFixView>(fix);
    QVERIFY(start);
    QCOMPARE(child<QPushButton>(start, "btn_startFix")->text(), QStringLiteral("Start Standard Repair"));

    // Normal mode: the guide into recovery mode.
    click(start, "btn_startFix");
    // Looked up in the fix step's stack and not in the module's. The module needed no guide, as a
    // device was connected when the tile was chosen.
    auto *guide = current<CDFURecoveryGuideMgrView>(fix);
    QVERIFY(guide);
    QVERIFY(qobject_cast<CEnterRecoveryModeView *>(currentPage(guide)));
    KelvaneControl control;
    QVERIFY(control.Calls().filter("fileCheck").isEmpty());

    // The user puts the device into recovery mode: the fix runs and succeeds.
    control.SwitchMode(2);
    QTRY_VERIFY(fix->findChild<CFixingView *>()); // the fix may already be over when polled
    QTRY_VERIFY_WITH_TIMEOUT(current<CFixSuccessView>(fix), kWait);
    // Path and checksum have come all the way from the firmware list through the download record
    // to the fix.
    QCOMPARE(control.Calls().filter("fileCheck"),
             QStringList{QString("fileCheck(%1, %2)").arg(m_fixture.root() + kPackage, m_fixture.packageMd5())});
    // 17.1 is the version of the listed package and not the 17.0 on the device; the 0 is the
    // standard model.
    QCOMPARE(control.Calls().filter("StartGetFixWay"), QStringList{"StartGetFixWay(17.1, 0)"});
    QCOMPARE(control.Calls().filter(QRegularExpression("^startFix")).size(), 1);
    QVERIFY(control.Calls().filter(QRegularExpression("^startFix")).first().endsWith(", 0)"));

    // The device comes back in normal mode: nothing moves from the success page.
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 1);
    // The load at the top turned on rebootToNormal, so the mode went from 2 to 1 by itself. The
    // queued events are handled before the page is checked, so a late reaction would be seen.
    QCoreApplication::processEvents();
    QVERIFY(current<CFixSuccessView>(fix));
    QCOMPARE(currentPage(&module), fix);

    click(currentPage(fix), "btn_done");
    QCOMPARE(home.count(), 1);
    QCOMPARE(seen.list, (QStringList{"0 hide", "select made", "0 show"}));
    // The whole run in order: device connected, fix started, result. An event recorded twice or
    // out of turn would break the comparison.
    QCOMPARE(recordedEvents().filter(QRegularExpression("^SM_")),
             (QStringList{"SM_Connect_Successful", "SM_Start", "SM_results_based-SM_Repair_Successful"}));
    QCOMPARE(m_fixture.logSinceMark().count("CRepairModuleMgrView::GotoStandardRepair"), 1);
    QCOMPARE(module.findChildren<CFixingView *>().size(), 1);
}

void TestRepairModule::failedRepairOnToAdvancedMode()
{
    // Recovery mode from the start, so the start button leads straight to the fix without a guide.
    // The scripted result is a failure.
    loadDevice(2, false);
    CRepairModuleMgrView module;
    Changes seen(&module);
    module.StartRepairModule();
    QVERIFY(waitForList([&] { chooseTile(&module, "widget_standardRepair"); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    auto *list = current<CFirmwareMgrView>(firmware);

    // A standard run on a fresh download fails.
    click(list, "btn_download");
    QTRY_VERIFY_WITH_TIMEOUT(current<CFixModuleMgrView>(&module), kWait);
    auto *fix = current<CFixModuleMgrView>(&module);
    click(currentPage(fix), "btn_startFix");
    QTRY_VERIFY_WITH_TIMEOUT(current<CFixFailView>(fix), kWait);
    auto *fail = current<CFixFailView>(fix);

    // The failure page's link: advanced repair on the same firmware step.
    loadDevice(2, true);
    // Cleared after the new load, so the single event, log line and list request below can only
    // come from the link.
    GA4::ClearRecorded();
    m_fixture.markLog();
    QVERIFY(waitForList([&] { emit child<QLabel>(fail, "label_note2")->linkActivated("GotoAdvancedMode"); }));
    QCOMPARE(currentPage(&module), firmware);
    QCOMPARE(current<CFirmwareMgrView>(firmware), list);
    // "1 show" follows "0 show" with no "hide" between them: the link changes the model without
    // passing through the choice.
    QCOMPARE(seen.list, (QStringList{"0 hide", "select made", "0 show", "1 show"}));
    QCOMPARE(m_fixture.logSinceMark().count("CRepairModuleMgrView::GotoAdvancedRepair"), 1);
    // The pattern takes in both prefixes, so a standard event sent by mistake would show as well.
    QCOMPARE(recordedEvents().filter(QRegularExpression("^[AS]M_")), QStringList{"AM_Connect_Successful"});
    QCOMPARE(module.findChildren<CFirmwareModuleMgrView *>().size(), 1);

    // The package is complete now: the advanced fix starts at once, on the same fix step.
    m_fixture.server().clearRequests();
    click(list, "btn_download");
    // Checked without waiting: the package lies in the download folder from the first run, so the
    // click itself leads on to the fix step, and the server sees no request.
    QCOMPARE(currentPage(&module), fix);
    QVERIFY(current<CFixingView>(fix));
    QVERIFY(!current<CStartFixView>(fix));
    QTRY_VERIFY_WITH_TIMEOUT(current<CFixSuccessView>(fix), kWait);
    QCOMPARE(m_fixture.server().requestCount(), 0);
    QCOMPARE(module.findChildren<CFixModuleMgrView *>().size(), 1);
    const QStringList fixCalls = KelvaneControl().Calls().filter(QRegularExpression("^startFix"));
    // The load cleared the failed run's start from the log, so this one is the advanced run's. Its
    // last argument is 1, where a standard run has 0, although page and package are the same as
    // before.
    QCOMPARE(fixCalls.size(), 1);
    QVERIFY(fixCalls.first().endsWith(", 1)"));
    QVERIFY(recordedEvents().contains("AM_results_based-AM_Repair_Successful"));
}

QTEST_MAIN(TestRepairModule)
#include "tst_repairmodule.moc"
