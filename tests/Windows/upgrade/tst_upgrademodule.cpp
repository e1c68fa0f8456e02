/*
 * Drives the upgrade module's widgets with simulated clicks and checks which page is on top of its
 * stack, the model changes it signals and the events, log lines and device calls it leaves behind.
 * The first group of tests looks at the select page alone; the rest start a whole module and
 * follow it from the tile choice to the recovery guide or the firmware step, and on to the fix
 * step. Devices come and go through KelvaneControl, and the packages are downloaded from a test
 * HTTP server owned by the fixture. A module has to be started before a tile can be chosen, and
 * steps that request a firmware list are wrapped in waitForList.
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
#include "Windows/upgrade/UpgradeModuleMgrView.h"
#include "Windows/upgrade/UpgradeModuleSelectView.h"
#include "controls/ULBottomBackWidget.h"
#include "controls/ULStyleWidget.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

using namespace DeviceTest;
namespace GA4 = ZVFoundation::DataCollectionGA4Control;

namespace {
using Changes = ModelChanges<CUpgradeModuleMgrView, CUpgradeModuleSelectView>;

// Stands in for the user's choice on the select page. A missing page aborts the whole run with
// qFatal, because a QVERIFY in here would only return from this helper and let the calling test
// carry on.
void chooseTile(CUpgradeModuleMgrView *module, const QString &tile)
{
    auto *select = current<CUpgradeModuleSelectView>(module);
    if (!select)
        qFatal("the select page is not shown");
    QTest::mouseClick(child<ULStyleWidget>(select, tile.toLatin1().constData()), Qt::LeftButton);
}

// The order matters: selectPageForm compares entry i with entry i of its list of expected texts,
// so a label added or moved here needs the same change there. selectPageLanguage walks the same
// names, but only asks whether they have text.
const char *const kLabels[] = {"label_title", "label_upgrateTitle", "label_upgrateNote", "label_upgrateNote2",
                               "label_downgradeTitle", "label_downgradeNote", "label_downgradeNote2"};
}

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row, with init and cleanup around
// each row.
class TestUpgradeModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void selectPageForm();
    void selectPageSignals();
    void selectPageLanguage_data();
    void selectPageLanguage();
    void selectPagePictures();

    void openingHidesTheCaptionFirst();
    void navigation_data();
    void navigation();
    void deviceAfterGoingBackDoesNothing();
    void backFromFirmwareKeepsModel();
    void fixModuleGetsTheModulesModel_data();
    void fixModuleGetsTheModulesModel();
    void backFromFixModuleRestartsFirmwareStep();
    void fixStepSignalsReachTheMainWindow();
    void advancedFixSignalIsIgnored();

    void runEndToEnd_data();
    void runEndToEnd();

private:
    // Shared by the whole suite: set up once in initTestCase, prepared again by init before each
    // test and torn down at the end. Tests reach the simulated device, the log and the HTTP server
    // through it.
    Fixture m_fixture{"upgrademodule.log"};
};

void TestUpgradeModule::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs on a half-built
    // fixture.
    QVERIFY(m_fixture.setUp());
}

void TestUpgradeModule::init()
{
    // If this fails, Qt Test leaves out the body of the coming test or row and moves on to the
    // next.
    QVERIFY(m_fixture.init());
}

void TestUpgradeModule::cleanup()
{
    m_fixture.cleanup();
}

void TestUpgradeModule::cleanupTestCase()
{
    m_fixture.tearDown();
}

// ---- the mode choice -------------------------------------------------------------------

void TestUpgradeModule::selectPageForm()
{
    CUpgradeModuleSelectView page;
    QCOMPARE(page.objectName(), QStringLiteral("CUpgradeModuleSelectView"));
    QCOMPARE(page.windowTitle(), QStringLiteral("CUpgradeModuleSelectView"));
    QCOMPARE(page.minimumSize(), QSize(1080, 570));
    const QStringList texts{"Please select a mode",
                            "Upgrate iOS",
                            "Support system upgrade and retain data",
                            "Including version and test version",
                            "Downgrade iOS",
                            "Supports downgrading the system witout preserving data",
                            "Only for downgrading to an officially supported version by Apple"};
    // The texts are compared exactly, spelling included, so a change of wording on the page has to
    // be made in this list too.
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(child<QLabel>(&page, kLabels[i])->text(), texts.at(i));

    for (const char *tile : {"widget_upgrate", "widget_downgrade"})
        QCOMPARE(child<ULStyleWidget>(&page, tile)->size(), QSize(410, 360));
    // Without a skin the picture labels must be blank but already have their full size, so the
    // layout doesn't depend on the pictures. selectPagePictures covers the skinned case.
    for (const char *image : {"label_upgrateImage", "label_downgradeImage"}) {
        QCOMPARE(child<QLabel>(&page, image)->size(), QSize(200, 170));
        QVERIFY(child<QLabel>(&page, image)->text().isEmpty());
        QVERIFY(child<QLabel>(&page, image)->pixmap(Qt::ReturnByValue).isNull());
    }
    for (const char *point : {"label_point", "label_point2", "label_point3", "label_point4"})
        QCOMPARE(child<QLabel>(&page, point)->size(), QSize(4, 4));
    for (const char *note : {"label_upgrateNote", "label_upgrateNote2", "label_downgradeNote", "label_downgradeNote2"}) {
        QVERIFY(child<QLabel>(&page, note)->wordWrap());
        QCOMPARE(child<QLabel>(&page, note)->width(), 328);
    }
    auto *bottom = child<ULBottomBackWidget>(&page, "widget_bottom");
    QCOMPARE(bottom->height(), 50);
    // The page hasn't been shown yet, so isVisible would be false for anything on it. isVisibleTo
    // asks whether the label would appear once the page is shown.
    QVERIFY(!child<QLabel>(bottom, "label_tipText")->isVisibleTo(&page));

    // The tags: children of their tiles, placed 40 px in from the tile's edge on their side.
    auto *upgradeTile = child<ULStyleWidget>(&page, "widget_upgrate");
    auto *downgradeTile = child<ULStyleWidget>(&page, "widget_downgrade");
    auto *upgradeTag = child<QLabel>(&page, "label_upgradeTag");
    auto *downgradeTag = child<QLabel>(&page, "label_downgradeTag");
    QCOMPARE(upgradeTag->parentWidget(), upgradeTile);
    QCOMPARE(downgradeTag->parentWidget(), downgradeTile);
    QCOMPARE(upgradeTag->geometry(), QRect(40, 0, 70, 66));
    // The x follows from the tile width: 410 - 40 - 70 = 300, which leaves 40 px between the tag
    // and the right edge. A new tile or tag width changes this number.
    QCOMPARE(downgradeTag->geometry(), QRect(300, 0, 70, 66));
    QVERIFY(upgradeTag->hasScaledContents());
    QVERIFY(upgradeTag->text().isEmpty());
    // isVisible needs shown ancestors, so the page is opened only for these last two checks. They
    // tell the tags apart: both exist, but only the upgrade tag is on view.
    page.show();
    QVERIFY(upgradeTag->isVisible());
    QVERIFY(!downgradeTag->isVisible());
}

void TestUpgradeModule::selectPageSignals()
{
    CUpgradeModuleSelectView page;
    // One shared list instead of a spy per signal, so the order across the three signals is
    // checked as well as their number.
    QStringList order;
    connect(&page, &CUpgradeModuleSelectView::SignalBackHome, &page, [&] { order << "home"; });
    connect(&page, &CUpgradeModuleSelectView::SignalGotoUpgrate, &page, [&] { order << "upgrade"; });
    connect(&page, &CUpgradeModuleSelectView::SignalGotoDowngradeByDeleteData, &page, [&] { order << "downgrade"; });

    QTest::mouseClick(child<ULStyleWidget>(&page, "widget_upgrate"), Qt::LeftButton);
    // The right button is used on purpose: a tile answers to it as it does to the left one, which
    // gives the first "downgrade" in the expected list.
    QTest::mouseClick(child<ULStyleWidget>(&page, "widget_downgrade"), Qt::RightButton);
    // A press on the picture or the tag counts as a press on the tile.
    QTest::mouseClick(child<QLabel>(&page, "label_downgradeImage"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(&page, "label_upgradeTag"), Qt::LeftButton);
    clickBackBar(&page);
    // Five clicks must give exactly five entries. A click on a child label that was reported by
    // both label and tile would show up here as an extra one.
    QCOMPARE(order, (QStringList{"upgrade", "downgrade", "downgrade", "upgrade", "home"}));
}

void TestUpgradeModule::selectPageLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("arabic");
    QTest::newRow("Arabic mirrors the tiles") << "Arabic" << true;
    // The left-to-right counterpart: it shows that the tiles turn because of the language's
    // direction and not because of any switch away from English.
    QTest::newRow("German keeps them") << "German" << false;
}

void TestUpgradeModule::selectPageLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, arabic);
    const Qt::LayoutDirection expected = arabic ? Qt::RightToLeft : Qt::LeftToRight;

    // Made in the language: the tiles take its direction at once.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    // Delivers what the switch has posted, so that the page made next starts in the new language
    // and doesn't get a late change event.
    QCoreApplication::sendPostedEvents();
    {
        // The block destroys this page before the language goes back to English, so the second
        // half begins with a fresh page made in English.
        CUpgradeModuleSelectView page;
        QCOMPARE(child<ULStyleWidget>(&page, "widget_upgrate")->layoutDirection(), expected);
        QCOMPARE(child<ULStyleWidget>(&page, "widget_downgrade")->layoutDirection(), expected);
        // Only the tiles are mirrored. The page keeps its direction, and the tag keeps its 40 px
        // offset even in Arabic.
        QCOMPARE(page.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(child<QLabel>(&page, "label_upgradeTag")->pos(), QPoint(40, 0));
    }
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QCoreApplication::sendPostedEvents();

    // Switched while the page exists: texts set again, the tiles turn, the tags stay.
    CUpgradeModuleSelectView page;
    page.show();
    auto *upgradeTile = child<ULStyleWidget>(&page, "widget_upgrate");
    auto *upgradeTag = child<QLabel>(&page, "label_upgradeTag");
    auto *downgradeTag = child<QLabel>(&page, "label_downgradeTag");
    // With the labels emptied, any text found after the switch must have been set by the page's
    // reaction to it. That way the test needs no translated strings.
    for (const char *name : kLabels)
        child<QLabel>(&page, name)->clear();

    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QCoreApplication::sendPostedEvents();
    // The title serves as the sign that the page has handled the switch; the checks below then
    // read the state without waiting.
    QTRY_VERIFY(!child<QLabel>(&page, "label_title")->text().isEmpty());
    QCOMPARE(upgradeTile->layoutDirection(), expected);
    QCOMPARE(child<ULStyleWidget>(&page, "widget_downgrade")->layoutDirection(), expected);
    QCOMPARE(child<QLabel>(&page, "label_title")->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(child<ULBottomBackWidget>(&page, "widget_bottom")->layoutDirection(), Qt::LeftToRight);
    for (const char *name : kLabels)
        QVERIFY2(!child<QLabel>(&page, name)->text().isEmpty(), name);
    QCOMPARE(upgradeTag->pos(), QPoint(40, 0));
    QCOMPARE(downgradeTag->pos(), QPoint(300, 0));
    QVERIFY(!downgradeTag->isVisible());
    QVERIFY(upgradeTag->isVisible());
    // The bullets follow: right of their notes in Arabic, left of them otherwise.
    auto *note = child<QLabel>(&page, "label_upgrateNote");
    auto *point = child<QLabel>(&page, "label_point");
    // A changed direction moves the children only when the layout runs again, so it is forced here
    // before positions are read.
    upgradeTile->layout()->activate();
    // Both corners are mapped into the tile, so they can be compared whatever their direct parents
    // are. For Arabic the bullet's x must be greater than the note's (true == true), for German it
    // must not be (false == false).
    QTRY_COMPARE(point->mapTo(upgradeTile, QPoint()).x() > note->mapTo(upgradeTile, QPoint()).x(), arabic);

    // The way back is tested too: the tiles return to left-to-right, the title has its English
    // text again and the tag still hasn't moved.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QCoreApplication::sendPostedEvents();
    QTRY_COMPARE(upgradeTile->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(child<QLabel>(&page, "label_title")->text(), QStringLiteral("Please select a mode"));
    QCOMPARE(upgradeTag->pos(), QPoint(40, 0));
}

void TestUpgradeModule::selectPagePictures()
{
    // Pictures, bullets and tags come from the skin; a missing rule or file leaves them blank.
    CUpgradeModuleSelectView page;
    // The skin is set on the page itself, since a page created alone in a test has no parent to
    // inherit it from.
    page.setStyleSheet(skinStyleSheet());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The limits are far below the label areas, so they tell a drawn picture from a blank label
    // without fixing its exact look: 2000 of 200 x 170 = 34000 pixels here, 8 of 4 x 4 = 16 for a
    // bullet and 1000 of 70 x 66 = 4620 for a tag.
    for (const char *image : {"label_upgrateImage", "label_downgradeImage"})
        QVERIFY2(inkedPixels(child<QLabel>(&page, image)) > 2000, image);
    for (const char *point : {"label_point", "label_point2", "label_point3", "label_point4"})
        QVERIFY2(inkedPixels(child<QLabel>(&page, point)) >= 8, point);
    QVERIFY(inkedPixels(child<QLabel>(&page, "label_upgradeTag")) > 1000);
    // selectPageForm finds this tag hidden, yet its picture has to be there as well.
    QVERIFY(inkedPixels(child<QLabel>(&page, "label_downgradeTag")) > 1000);
}

// ---- navigation ------------------------------------------------------------------------

void TestUpgradeModule::openingHidesTheCaptionFirst()
{
    CUpgradeModuleMgrView module;
    QCOMPARE(module.objectName(), QStringLiteral("CUpgradeModuleMgrView"));
    QCOMPARE(module.windowTitle(), QStringLiteral("CUpgradeModuleMgrView"));
    QCOMPARE(module.minimumSize(), QSize(1080, 570));
    // Construction makes no pages; the select page comes with the first Start.
    QCOMPARE(stackOf(&module)->count(), 0);

    Changes changes(&module);
    module.Start();
    // The page exists by now but isn't in the list yet. "select made" turns up with the next
    // change, ahead of its signal, so the first "5 hide" went out while there was no select page.
    QCOMPARE(changes.list, (QStringList{"5 hide"}));
    auto *select = current<CUpgradeModuleSelectView>(&module);
    QVERIFY(select);
    QCOMPARE(select->parentWidget(), stackOf(&module));

    module.Start();
    QCOMPARE(changes.list, (QStringList{"5 hide", "select made", "5 hide"}));
    // A second Start signals again but reuses the page it finds; a second page would make this 2.
    QCOMPARE(stackOf(&module)->count(), 1);
    QCOMPARE(pageEvents(), QStringList());
}

void TestUpgradeModule::navigation_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("connectEvent");

    const char *const modeNames[] = {"no device", "normal", "recovery", "DFU"};
    // Four modes times two tiles give eight rows. The mode index is the value GetConnectMode
    // reports, with 0 for no device. The expected changes depend on the tile alone: 5 for upgrade
    // and 7 for downgrade, whatever the mode.
    for (int mode = 0; mode <= 3; ++mode) {
        QTest::addRow("upgrade, %s", modeNames[mode])
            << "widget_upgrate" << mode << QStringList{"5 hide", "select made", "5 show"}
            << "CUpgradeModuleMgrView::GotoUpgrate" << "Upgrate_Connect_Successful";
        QTest::addRow("downgrade, %s", modeNames[mode])
            << "widget_downgrade" << mode << QStringList{"5 hide", "select made", "7 show"}
            << "CUpgradeModuleMgrView::GotoDowngradeByDeleteData" << "Downgrade_Connect_Successful";
    }
}

void TestUpgradeModule::navigation()
{
    QFETCH(QString, tile);
    QFETCH(int, mode);
    QFETCH(QStringList, changes);
    QFETCH(QString, logLine);
    QFETCH(QString, connectEvent);

    QVERIFY(m_fixture.loadDevice(mode));
    CUpgradeModuleMgrView module;
    Changes seen(&module);
    module.Start();
    // With a device the click leads straight to the firmware step, which requests a list that must
    // arrive before the checks. Without one no list is requested, so there would be nothing to
    // wait for.
    if (mode != 0)
        QVERIFY(Fixture::waitForList([&] { chooseTile(&module, tile); }));
    else
        chooseTile(&module, tile);
    // Without a device nobody asks for a firmware list.
    QCOMPARE(KelvaneControl().Calls().filter("FirmWareThread").isEmpty(), mode == 0);
    QCOMPARE(seen.list, changes);
    // The two counts work together: one line with the common prefix and one with the full name
    // mean that the right step was logged and the other one wasn't.
    QCOMPARE(m_fixture.logSinceMark().count("CUpgradeModuleMgrView::Goto"), 1);
    QCOMPARE(m_fixture.logSinceMark().count(logLine), 1);

    // Without a device the module must stop at the guide, with no firmware step created and no
    // connect event sent. Plugging a device in then brings this row to the same state as the
    // others, so the checks after the block serve both routes.
    if (mode == 0) {
        auto *guide = current<CDFURecoveryGuideMgrView>(&module);
        QVERIFY(guide);
        QVERIFY(qobject_cast<CEnterRecoveryModeView *>(currentPage(guide)));
        QVERIFY(!module.findChild<CFirmwareModuleMgrView *>());
        QCOMPARE(pageEvents(), QStringList());

        // A device arrives, in DFU mode: the firmware step for the chosen model.
        QVERIFY(Fixture::waitForList([] { KelvaneControl().Plug(3); }));
    }
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    QVERIFY(firmware);
    QCOMPARE(firmware->parentWidget(), stackOf(&module));
    QVERIFY(current<CFirmwareMgrView>(firmware));
    // Moving from the guide to the firmware step signals no further model change, so the list is
    // the same as right after the click.
    QCOMPARE(seen.list, changes);
    QCOMPARE(pageEvents().filter("Connect_Successful"), QStringList{connectEvent});

    // Later device changes on the firmware step start nothing again.
    KelvaneControl().SwitchMode(mode == 2 ? 3 : 2);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), mode == 2 ? 3 : 2);
    // Gives queued reactions a chance to run; otherwise the checks that nothing happened could
    // pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(&module), firmware);
    QCOMPARE(pageEvents().filter("Connect_Successful"), QStringList{connectEvent});
}

void TestUpgradeModule::deviceAfterGoingBackDoesNothing()
{
    CUpgradeModuleMgrView module;
    Changes seen(&module);
    module.Start();
    // No device has been loaded in this test, so the choice ends at the guide.
    chooseTile(&module, "widget_downgrade");
    auto *guide = current<CDFURecoveryGuideMgrView>(&module);
    QVERIFY(guide);

    // Back on the guide: the choice again, caption hidden with the downgrade's model kept.
    click(currentPage(guide), "ButtonBack");
    auto *select = current<CUpgradeModuleSelectView>(&module);
    QVERIFY(select);
    QCOMPARE(seen.list, (QStringList{"5 hide", "select made", "7 show", "7 hide"}));

    // The guide was waiting for a device a moment ago. Now that the user has left it, the same
    // arrival must neither change the page nor create a firmware step.
    KelvaneControl().Plug(1);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(&module), select);
    QVERIFY(!module.findChild<CFirmwareModuleMgrView *>());
    // Start on a used module repeats the kept model: the entry is "7 hide", where a new module
    // gives "5 hide".
    module.Start();
    QCOMPARE(seen.list.last(), QStringLiteral("7 hide"));

    // The guide again, with no device: the same guide object, started again.
    KelvaneControl().Unplug();
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 0);
    chooseTile(&module, "widget_upgrate");
    QCOMPARE(current<CDFURecoveryGuideMgrView>(&module), guide);
    // Searching the stack's direct children finds a second guide even if it isn't the current
    // page, which the pointer comparison alone wouldn't show.
    QCOMPARE(stackOf(&module)->findChildren<CDFURecoveryGuideMgrView *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // The new tile replaces the kept model, so 7 from the earlier downgrade turns into 5.
    QCOMPARE(seen.list.last(), QStringLiteral("5 show"));
}

void TestUpgradeModule::backFromFirmwareKeepsModel()
{
    QVERIFY(m_fixture.loadDevice(1));
    CUpgradeModuleMgrView module;
    Changes seen(&module);
    QSignalSpy home(&module, &CUpgradeModuleMgrView::SignalBackHome);
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, "widget_downgrade"); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    QVERIFY(firmware);

    // Back goes one step at a time: from the firmware list to the select page, without
    // SignalBackHome. Only the back bar of the select page then sends that signal.
    click(current<CFirmwareMgrView>(firmware), "btn_back");
    auto *select = current<CUpgradeModuleSelectView>(&module);
    QVERIFY(select);
    QCOMPARE(seen.list, (QStringList{"5 hide", "select made", "7 show", "7 hide"}));
    QCOMPARE(home.count(), 0);

    clickBackBar(select);
    QCOMPARE(home.count(), 1);
}

void TestUpgradeModule::fixModuleGetsTheModulesModel_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("recordModel");
    QTest::addColumn<QString>("button");
    // Each tile is tried with a record holding 0 and one holding the other tile's number. The
    // button text must follow the tile in all four rows, so a module that took the model from the
    // record would fail.
    QTest::newRow("upgrade, record with 0") << "widget_upgrate" << 0 << "Start Upgrate iOS";
    QTest::newRow("upgrade, record with 7") << "widget_upgrate" << 7 << "Start Upgrate iOS";
    QTest::newRow("downgrade, record with 0") << "widget_downgrade" << 0 << "Start Downgrade iOS";
    QTest::newRow("downgrade, record with 5") << "widget_downgrade" << 5 << "Start Downgrade iOS";
}

void TestUpgradeModule::fixModuleGetsTheModulesModel()
{
    QFETCH(QString, tile);
    QFETCH(int, recordModel);
    QFETCH(QString, button);

    QVERIFY(m_fixture.loadDevice(2));
    CUpgradeModuleMgrView module;
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, tile); }));
    STFixFirmwareInfo info;
    info.eFixModel = FixModelIndex(recordModel);
    info.strFirmwarePath = m_fixture.root() + kPackage;
    info.strVersion = "17.1";
    info.strDeviceModel = kModelName;
    // Emitting the signal by hand skips the download; runEndToEnd goes through the real one.
    emit current<CFirmwareModuleMgrView>(&module)->SignalDownloadFinished(info);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(fix);
    QCOMPARE(fix->parentWidget(), stackOf(&module));
    auto *start = current<CStartFixView>(fix);
    QVERIFY(start);
    QCOMPARE(child<QPushButton>(start, "btn_startFix")->text(), button);
}

void TestUpgradeModule::backFromFixModuleRestartsFirmwareStep()
{
    QVERIFY(m_fixture.loadDevice(2));
    CUpgradeModuleMgrView module;
    Changes seen(&module);
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, "widget_downgrade"); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);

    STFixFirmwareInfo info;
    info.strFirmwarePath = m_fixture.root() + kPackage;
    info.strVersion = "17.1";
    emit firmware->SignalDownloadFinished(info);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(fix);
    // Drops what the first pass recorded, so the counts below belong to the way back alone.
    GA4::ClearRecorded();
    KelvaneControl().ClearCalls();

    // Going back starts the firmware step again, which requests a new list, hence the wait around
    // a plain click.
    QVERIFY(Fixture::waitForList([&] { clickBackBar(currentPage(fix)); }));
    QCOMPARE(currentPage(&module), firmware);
    // The connect event is sent once more on return, while the model list further down gains no
    // second "7 show".
    QCOMPARE(pageEvents().filter("Connect_Successful"), QStringList{"Downgrade_Connect_Successful"});
    QCOMPARE(KelvaneControl().Calls().filter("StartGetFirmWareThread").size(), 1);
    QCOMPARE(seen.list, (QStringList{"5 hide", "select made", "7 show"}));

    // A second finished download must lead to the same fix page object; the count of 1 also rules
    // out a spare one left in the module.
    emit firmware->SignalDownloadFinished(info);
    QCOMPARE(currentPage(&module), fix);
    QCOMPARE(module.findChildren<CFixModuleMgrView *>().size(), 1);
}

void TestUpgradeModule::fixStepSignalsReachTheMainWindow()
{
    QVERIFY(m_fixture.loadDevice(2));
    CUpgradeModuleMgrView module;
    QSignalSpy home(&module, &CUpgradeModuleMgrView::SignalBackHome);
    QSignalSpy close(&module, &CUpgradeModuleMgrView::SignalCloseMyself);
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, "widget_upgrate"); }));
    STFixFirmwareInfo info;
    info.strFirmwarePath = m_fixture.root() + kPackage;
    emit current<CFirmwareModuleMgrView>(&module)->SignalDownloadFinished(info);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(fix);

    // Both signals are emitted directly on the fix page, so the test covers the forwarding by the
    // module and not the buttons behind them.
    emit fix->SignalCloseMyself();
    QCOMPARE(close.count(), 1);
    emit fix->SignalBackHome();
    QCOMPARE(home.count(), 1);
}

void TestUpgradeModule::advancedFixSignalIsIgnored()
{
    QVERIFY(m_fixture.loadDevice(2));
    CUpgradeModuleMgrView module;
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, "widget_downgrade"); }));
    STFixFirmwareInfo info;
    info.strFirmwarePath = m_fixture.root() + kPackage;
    emit current<CFirmwareModuleMgrView>(&module)->SignalDownloadFinished(info);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(fix);

    // Every signal of the module is watched: none of them answers the advanced-fix request.
    int moduleSignals = 0;
    connect(&module, &CUpgradeModuleMgrView::SignalBackHome, this, [&] { ++moduleSignals; });
    connect(&module, &CUpgradeModuleMgrView::SignalCloseMyself, this, [&] { ++moduleSignals; });
    connect(&module, &CUpgradeModuleMgrView::SignalFixModelChange, this, [&] { ++moduleSignals; });
    GA4::ClearRecorded();
    // Taken after the setup, which writes log lines of its own; the final comparison then shows
    // that the request added nothing.
    const int logBefore = m_fixture.logSinceMark().size();
    emit fix->SignalGotoAdvancedFix();
    QCoreApplication::processEvents();
    QCOMPARE(moduleSignals, 0);
    QCOMPARE(currentPage(&module), fix);
    // The three pages are the select page, the firmware step and the fix step. With a device
    // attached from the start, the guide was never made.
    QCOMPARE(stackOf(&module)->count(), 3);
    QCOMPARE(pageEvents(), QStringList());
    QCOMPARE(m_fixture.logSinceMark().size(), logBefore);
}

// ---- whole runs ------------------------------------------------------------------------

void TestUpgradeModule::runEndToEnd_data()
{
    QTest::addColumn<QString>("tile");
    // The expected last argument of the fix calls: 0 for the upgrade row and 1 for the downgrade
    // row.
    QTest::addColumn<int>("advancedFlag");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("upgrade keeps the data") << "widget_upgrate" << 0
        << QStringList{"Upgrate_Connect_Successful", "Upgrate_Start", "Upgrate_results_based-Upgrate_Successful"};
    QTest::newRow("downgrade erases it") << "widget_downgrade" << 1
        << QStringList{"Downgrade_Connect_Successful", "Downgrade_Start",
                       "Downgrade_results_based-Downgrade_Successful"};
}

void TestUpgradeModule::runEndToEnd()
{
    QFETCH(QString, tile);
    QFETCH(int, advancedFlag);
    QFETCH(QStringList, events);

    QVERIFY(m_fixture.loadDevice(2));
    CUpgradeModuleMgrView module;
    QSignalSpy home(&module, &CUpgradeModuleMgrView::SignalBackHome);
    module.Start();
    QVERIFY(Fixture::waitForList([&] { chooseTile(&module, tile); }));
    auto *firmware = current<CFirmwareModuleMgrView>(&module);
    QVERIFY(firmware);
    auto *list = current<CFirmwareMgrView>(firmware);
    QVERIFY(list);

    click(list, "btn_download");
    // The fix step appears only after the package has come from the test server, so this waits up
    // to kWait. The request count then shows that it was fetched once.
    QTRY_VERIFY_WITH_TIMEOUT(current<CFixModuleMgrView>(&module), kWait);
    QCOMPARE(m_fixture.server().requestCount(QStringLiteral("/fw/") + kPackage), 1);
    auto *fix = current<CFixModuleMgrView>(&module);
    QVERIFY(current<CStartFixView>(fix));
    KelvaneControl control;
    // Clears the calls made while connecting and listing, so the filters below see what the start
    // button set off.
    control.ClearCalls();
    click(currentPage(fix), "btn_startFix");
    QTRY_VERIFY_WITH_TIMEOUT(current<CFixSuccessView>(fix), kWait);
    // For the downgrade row the expected entry is "StartGetFixWay(17.1, 1)". The same flag must
    // also close the single startFix call, so both stages agree on whether data is kept.
    QCOMPARE(control.Calls().filter("StartGetFixWay"), QStringList{QString("StartGetFixWay(17.1, %1)").arg(advancedFlag)});
    // The pattern is case-sensitive and anchored, so it doesn't match the StartGetFixWay entry.
    const QStringList fixCalls = control.Calls().filter(QRegularExpression("^startFix"));
    QCOMPARE(fixCalls.size(), 1);
    QVERIFY(fixCalls.first().endsWith(QString(", %1)").arg(advancedFlag)));
    // Compares the order as well as the content: connect, start, result. Events with other
    // prefixes are filtered out.
    QCOMPARE(pageEvents().filter(QRegularExpression("^(Upgrate|Downgrade)_")), events);

    click(currentPage(fix), "btn_done");
    QCOMPARE(home.count(), 1);
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestUpgradeModule)
#include "tst_upgrademodule.moc"
