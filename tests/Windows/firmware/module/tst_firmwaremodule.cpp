/*
 * Drives the firmware download pages end to end with real widgets, a local HTTP server and a
 * simulated device. A test loads a device scenario whose package list points at the server, starts
 * the module, clicks its buttons and reads results from signal spies, the server's request log,
 * recorded analytics events and the device library's call log. The server, the program folder and
 * the package bytes are shared by the whole run, while the download folder, routes and recorded
 * events are renewed before each test or data row. The device has to be loaded before a module is
 * started, because the list page fills itself from that scenario.
 */
#include "DeviceTestSupport.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "Windows/firmware/DownloadFirmwareGifView.h"
#include "Windows/firmware/FirmwareDownloadFailView.h"
#include "Windows/firmware/FirmwareDownloadView.h"
#include "Windows/firmware/FirmwareMgrView.h"
#include "Windows/firmware/FirmwareModuleMgrView.h"
#include "Windows/firmware/FirmwareStatusImageView.h"
#include "Windows/guide/DFURecoveryGuideMgrView.h"
#include "Windows/guide/EnterDFUModeView.h"
#include "Windows/guide/EnterRecoveryModeView.h"
#include "controls/ULBottomBackWidget.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

#include <memory>

using namespace DeviceTest;
namespace Control = ZVFoundation::DataCollectionGA4Control;

namespace {
// Second package name for lists with two entries. It is served with the same bytes as the first
// one, so the requested path, not the content, tells which was downloaded.
const char kOtherPackage[] = "iPhone15,2_16.6_20G75_Restore.ipsw";

// Searches the whole child tree, so the list page is found even while the failure page or the
// guide is the one on show. Compare it with currentPage() to learn what is visible.
CFirmwareMgrView *listPage(CFirmwareModuleMgrView *module)
{
    return module->findChild<CFirmwareMgrView *>();
}

// Returns the entries in display order, so comparing the list also checks the order of versions,
// not just their presence.
QStringList comboEntries(QWidget *page)
{
    QComboBox *combo = child<QComboBox>(page, "comboBox_FirmwareVersion");
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

// What the list page's picture area shows: 1 a version to download, 2 the package is ready,
// 4 downloading, -1 anything else.
int shownStatus(QWidget *page)
{
    auto *area = page->findChild<QStackedWidget *>("WidgetMgr");
    // The stack's current widget decides first. The search below also finds a status view that is
    // not on show, so asking it first could report 1 or 2 during a download.
    if (area && qobject_cast<CDownloadFirmwareGifView *>(area->currentWidget()))
        return 4;
    auto *status = page->findChild<CFirmwareStatusImageView *>();
    if (!status)
        return -1;
    // The state is read from the English label text, which is why init() sets the language before
    // each test. A note with neither phrase gives -1.
    const QString note = child<QLabel>(status, "label_note")->text();
    if (note.contains("is available for download"))
        return 1;
    if (note.contains("is ready"))
        return 2;
    return -1;
}

// Lists the archive's entry names in stored order. An archive that can't be opened gives an empty
// list, so a size check in the caller fails instead of crashing.
QStringList zipEntries(const QString &path)
{
    QStringList names;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
    // Closes the archive without writing anything back, which suits a handle opened read-only.
    zip_discard(archive);
    return names;
}

// Collects what the program hands to the browser.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name and a QUrl parameter: BrowserScope registers it by the
    // string "open", and Qt looks it up at run time, not at compile time.
    void open(const QUrl &url) { opened << url; }
};

// Catches the browser for the given schemes while it lives.
class BrowserScope
{
public:
    // Handlers are global to the process, so a scheme registered here is caught for
    // QDesktopServices calls from the pages as well as from the test.
    explicit BrowserScope(const QStringList &schemes) : m_schemes(schemes)
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, &sink, "open");
    }
    // The destructor body runs before the members are destroyed, so the handlers are gone before
    // the sink they point to.
    ~BrowserScope()
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    UrlSink sink;

private:
    // Kept so that the destructor unregisters exactly the schemes that were registered.
    QStringList m_schemes;
};
}

// Qt Test runs the private slots in the order they are declared. init() and cleanup() surround
// each test and each data row, and a slot ending in _data supplies the rows for the test of the
// same name.
class TestFirmwareModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void endToEndInRecoveryMode_data();
    void endToEndInRecoveryMode();
    void failingServerThenRetry();
    void backFromFailurePage();
    void completePackageWaitsForRecoveryMode();
    void backFromGuideKeepsChoice();
    void twoStartsOneListPage();
    void connectEventPerModel_data();
    void connectEventPerModel();
    void browserDownloadOpensOnlyWebAddresses_data();
    void browserDownloadOpensOnlyWebAddresses();
    void failurePageButtonWidths_data();
    void failurePageButtonWidths();

private:
    void loadDevice(const QString &mode, const QJsonArray &normal, bool trusted = true);
    QJsonObject entry(const QString &version, const QString &path) const;
    bool startModule(CFirmwareModuleMgrView &module, FixModelIndex model);
    void downloadOnce();
    // Ends with a slash, because the tests build the expected file path by appending the package
    // name directly.
    QString root() const { return m_root->path() + "/"; }
    QString url(const QString &path) const { return m_server->urlString(path); }

    // Declared first, so it is destroyed last, after the server and both temporary folders.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_programFolder;
    // Replaced in init(). Resetting the pointer deletes the previous folder along with the
    // packages downloaded into it.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestHttpServer> m_server;
    QByteArray m_package;   // a real firmware zip
    // Computed from the served bytes, so the checksum in a list entry matches what the server
    // delivers.
    QString m_packageMd5;
};

// One-time setup. A failing QVERIFY leaves the function at once, so the later steps can rely on
// the earlier ones: the checksum, for example, is taken from a package known not to be empty.
void TestFirmwareModule::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_programFolder.reset(new QTemporaryDir);
    QVERIFY(m_programFolder->isValid());
    QVERIFY(pointProgramFolder(m_programFolder->path()));
    m_package = makeTestPackage(m_programFolder->filePath("package.zip"));
    QVERIFY(!m_package.isEmpty());
    m_packageMd5 = md5Hex(m_package);

    m_server.reset(new TestHttpServer);
    QVERIFY(m_server->isListening());
    QVERIFY(startVirtualDevice());
}

// Gives each test the same start: English texts, an empty download folder, both packages served
// and no recorded requests or events.
void TestFirmwareModule::init()
{
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    // Delivers events still queued after the language call, before the test creates its own
    // widgets.
    QCoreApplication::sendPostedEvents();
    // A new folder matters because a package already on disk changes the path taken: the list page
    // then shows 2 instead of 1 and nothing is downloaded.
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    CommonTools::SetFirmwareDownloadPath(root());
    // Drops routes such as the 404 and 500 answers set by the failure tests, then serves both
    // packages normally again.
    m_server->clearRoutes();
    m_server->clearRequests();
    m_server->setBody(QStringLiteral("/fw/") + kPackage, m_package);
    m_server->setBody(QStringLiteral("/fw/") + kOtherPackage, m_package);
    Control::ClearRecorded();
}

// Also runs after a failed test, so a download that was cut short does not carry on into the next
// one.
void TestFirmwareModule::cleanup()
{
    stopDownload();
    // The query belongs to the class, not to one view, so it stays in force for later tests. The
    // cast comes before the shift, so 1 << 30 = 1073741824 is computed in 64 bits.
    CFirmwareDownloadView::SetFreeDiskSpaceQuery([] { return quint64(1) << 30; });
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TestFirmwareModule::cleanupTestCase()
{
    stopVirtualDevice();
    releaseProgramFolder();
}

// Builds one list entry for the simulated device. The checksum and size are those of the shared
// package, so they hold for either package path.
QJsonObject TestFirmwareModule::entry(const QString &version, const QString &path) const
{
    return QJsonObject{{"version", version}, {"md5", m_packageMd5}, {"url", url(path)}, {"size", m_package.size()}};
}

// Loads a whole device scenario and returns once the event manager reports the matching mode, so a
// test never starts a module against the previous test's mode. Most delays are zero to keep the
// tests quick; the stall time of 60000 ms is well above the 10000 ms the tests wait for a
// download.
void TestFirmwareModule::loadDevice(const QString &mode, const QJsonArray &normal, bool trusted)
{
    KelvaneControl control;
    control.LoadScenario(QJsonObject{
        {"appleService", true},
        {"device", QJsonObject{{"connected", true}, {"mode", mode}, {"trusted", trusted},
                               {"productType", kCode}, {"productName", kModelName},
                               {"productVersion", "17.0"}}},
        {"timing", QJsonObject{{"connectMs", 0}, {"trustMs", 0}, {"modeSwitchMs", 0}, {"listMs", 0},
                               {"progressIntervalMs", 0}, {"downloadStallMs", 60000}, {"fileChunkMs", 0}}},
        {"firmware", QJsonObject{{kCode, QJsonObject{{"model", kModelName}, {"normal", normal}}}}}});
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Mode names map to the numbers that GetConnectMode() and SwitchMode() use: "recovery" is 2,
    // "dfu" is 3 and other names, such as "normal", count as 1.
    const int expected = mode == "recovery" ? 2 : mode == "dfu" ? 3 : 1;
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), expected);
}

// Starts the module and waits up to five seconds for the package list, returning false on timeout.
// wait() counts only signals that arrive after it is called, so this relies on the list being
// answered through the event loop and not inside StartFirmwareModule().
bool TestFirmwareModule::startModule(CFirmwareModuleMgrView &module, FixModelIndex model)
{
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    module.StartFirmwareModule(model);
    return list.wait(5000);
}

// Leaves the first package complete in the download folder, as an earlier run would.
void TestFirmwareModule::downloadOnce()
{
    // This module is local and gone when the helper returns. What remains is the file in the
    // download folder, which the caller's own module then finds. Load the device first, since the
    // list comes from it.
    CFirmwareModuleMgrView module;
    QVERIFY(startModule(module, FixModel_StandardRepair));
    QSignalSpy finished(&module, &CFirmwareModuleMgrView::SignalDownloadFinished);
    QTest::mouseClick(child<QPushButton>(listPage(&module), "btn_download"), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    // Freshly downloaded: handed on at once whatever the mode, no guide.
    QVERIFY(!module.findChild<CDFURecoveryGuideMgrView *>());
}

void TestFirmwareModule::endToEndInRecoveryMode_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("beta");
    QTest::addColumn<QString>("event");

    QTest::newRow("standard repair") << 0 << "17.1" << false << "SM_Connect_Successful";
    // The version text "17.1 RC" is what should set the beta flag in the record; the entry itself
    // carries no such field.
    QTest::newRow("advanced repair, release candidate") << 1 << "17.1 RC" << true << "AM_Connect_Successful";
}

void TestFirmwareModule::endToEndInRecoveryMode()
{
    QFETCH(int, model);
    QFETCH(QString, version);
    QFETCH(bool, beta);
    QFETCH(QString, event);

    // Two entries, so the test can show that just the chosen package is requested.
    loadDevice("recovery", QJsonArray{entry(version, QStringLiteral("/fw/") + kPackage),
                                      entry("16.6", QStringLiteral("/fw/") + kOtherPackage)});
    CFirmwareModuleMgrView module;
    QSignalSpy finished(&module, &CFirmwareModuleMgrView::SignalDownloadFinished);
    QSignalSpy back(&module, &CFirmwareModuleMgrView::SignalBack);
    QVERIFY(startModule(module, FixModelIndex(model)));

    // The list page, listing the device's packages with the first one chosen.
    CFirmwareMgrView *page = listPage(&module);
    QVERIFY(page);
    QCOMPARE(currentPage(&module), page);
    // Filtering by substring keeps other events out of the comparison while still catching a wrong
    // or repeated connect event.
    QCOMPARE(recordedEvents().filter("Connect_Successful"), QStringList{event});
    QCOMPARE(child<QLabel>(page, "label_deviceName")->text(), QString(kModelName));
    QCOMPARE(comboEntries(page), (QStringList{"iOS " + version, "iOS 16.6"}));
    QCOMPARE(child<QComboBox>(page, "comboBox_FirmwareVersion")->currentIndex(), 0);
    QCOMPARE(shownStatus(page), 1);

    QTest::mouseClick(child<QPushButton>(page, "btn_download"), Qt::LeftButton);
    // Checked with no wait in between: the click itself has to switch the picture area, before any
    // data arrives.
    QCOMPARE(shownStatus(page), 4);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(back.count(), 0);
    QCOMPARE(m_server->requestCount(QStringLiteral("/fw/") + kPackage), 1);
    QCOMPARE(m_server->requestCount(QStringLiteral("/fw/") + kOtherPackage), 0);

    const STFixFirmwareInfo record = finished.first().first().value<STFixFirmwareInfo>();
    QCOMPARE(int(record.eFixModel), 0);   // the owner writes its own model
    // The saved file keeps the last part of the address as its name, placed directly in the
    // download folder.
    QCOMPARE(record.strFirmwarePath, root() + kPackage);
    QCOMPARE(record.strMd5, m_packageMd5);
    QCOMPARE(record.strVersion, version);
    QCOMPARE(record.strDeviceModel, QString(kModelName));
    QCOMPARE(record.strLocalFirmwareDir, QString());
    QVERIFY(!record.bLocalFirmware);
    QCOMPARE(record.bBeta, beta);
    // False for a package downloaded just now. It is true when the package was already complete on
    // disk, as completePackageWaitsForRecoveryMode() shows.
    QVERIFY(!record.bDownloadComplete);

    // The file is the served package, whole: it opens as a zip and passes the device library's check.
    QFile saved(record.strFirmwarePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), m_package);
    QCOMPARE(zipEntries(record.strFirmwarePath).size(), 3);
    // The spy exists before the check starts, and the wait then needs the result to arrive through
    // the event loop.
    QSignalSpy verified(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalVerifyFirmwareResult);
    CMobileEventMgr::GetInstance()->StartVerify(record.strFirmwarePath, record.strMd5);
    QVERIFY(verified.wait(5000));
    QCOMPARE(verified.first().first().toBool(), true);
}

void TestFirmwareModule::failingServerThenRetry()
{
    const QString path = QStringLiteral("/fw/") + kPackage;
    loadDevice("recovery", QJsonArray{entry("17.1", path)});
    // Replaces the good route from init(), so the list still loads from the device while the
    // download itself fails.
    m_server->setBody(path, "gone", 404);

    CFirmwareModuleMgrView module;
    QSignalSpy finished(&module, &CFirmwareModuleMgrView::SignalDownloadFinished);
    QVERIFY(startModule(module, FixModel_StandardRepair));
    CFirmwareMgrView *page = listPage(&module);
    // Forgets the calls made while fetching the list, so the log that follows holds what the click
    // caused.
    KelvaneControl().ClearCalls();
    QTest::mouseClick(child<QPushButton>(page, "btn_download"), Qt::LeftButton);

    QTRY_VERIFY(qobject_cast<CFirmwareDownloadFailView *>(currentPage(&module)));
    auto *failPage = qobject_cast<CFirmwareDownloadFailView *>(currentPage(&module));
    QCOMPARE(child<QLabel>(failPage, "label_note")->text(),
             QStringLiteral("Firmware download failed. Go back to check your network connection and try again."));
    QCOMPARE(child<QPushButton>(failPage, "btn_browserDownload")->text(), QStringLiteral("browser download"));
    QCOMPARE(child<QPushButton>(failPage, "btn_retry")->text(), QStringLiteral("Retry"));
    QCOMPARE(finished.count(), 0);
    // Kept as the full call text. The retry is later compared with it, which proves that the same
    // package is requested again and not just that some download started.
    const QStringList firstAttempt = KelvaneControl().Calls().filter("DownloadFirmWare");
    QCOMPARE(firstAttempt.size(), 1);

    // The browser gets the address that failed.
    {
        // The inner block ends the capture here, so the handlers are removed before the retry.
        BrowserScope browser({"http", "https"});
        child<QPushButton>(failPage, "btn_browserDownload")->click();
        QCOMPARE(browser.sink.opened, QList<QUrl>{QUrl(url(path))});
        // Opening the browser does not leave the failure page, so Retry is still there to be
        // clicked.
        QCOMPARE(currentPage(&module), failPage);
    }

    // The network is back: Retry downloads the same package again, no new list.
    m_server->setBody(path, m_package);
    m_server->clearRequests();
    KelvaneControl().ClearCalls();
    QTest::mouseClick(child<QPushButton>(failPage, "btn_retry"), Qt::LeftButton);
    QCOMPARE(currentPage(&module), page);
    QCOMPARE(shownStatus(page), 4);
    // Back is locked while a download runs; backFromFailurePage() checks that it is enabled again
    // afterwards.
    QVERIFY(!child<QPushButton>(page, "btn_back")->isEnabled());
    QVERIFY(finished.wait(10000));

    QCOMPARE(KelvaneControl().Calls().filter("DownloadFirmWare"), firstAttempt);
    QCOMPARE(KelvaneControl().Calls().filter("FirmWareThread"), QStringList());
    // The request log was cleared before the click, so this one request belongs to the retry.
    QCOMPARE(m_server->requestCount(path), 1);
    const STFixFirmwareInfo record = finished.first().first().value<STFixFirmwareInfo>();
    QCOMPARE(record.strFirmwarePath, root() + kPackage);
    QCOMPARE(record.strMd5, m_packageMd5);
    QCOMPARE(record.strVersion, QStringLiteral("17.1"));
    QFile saved(record.strFirmwarePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.size(), qint64(m_package.size()));
}

void TestFirmwareModule::backFromFailurePage()
{
    const QString first = QStringLiteral("/fw/") + kPackage;
    const QString second = QStringLiteral("/fw/") + kOtherPackage;
    loadDevice("recovery", QJsonArray{entry("17.1", first), entry("16.6", second)});
    m_server->setBody(first, "gone", 404);
    // A different error code from the first package, so both a 404 and a 500 are shown to lead to
    // the failure page.
    m_server->setBody(second, "gone", 500);

    CFirmwareModuleMgrView module;
    QVERIFY(startModule(module, FixModel_AdvancedRepair));
    CFirmwareMgrView *page = listPage(&module);
    QTest::mouseClick(child<QPushButton>(page, "btn_download"), Qt::LeftButton);
    QTRY_VERIFY(qobject_cast<CFirmwareDownloadFailView *>(currentPage(&module)));
    // Remembered so that the second failure can be checked against the same object: the page is
    // reused, not built again.
    QWidget *failPage = currentPage(&module);

    // Back: the choice again, first entry chosen, nothing downloading.
    KelvaneControl().ClearCalls();
    QTest::mouseClick(child<QPushButton>(child<ULBottomBackWidget>(failPage, "widget_bottom"), "btn_back"),
                      Qt::LeftButton);
    QCOMPARE(currentPage(&module), page);
    QCOMPARE(shownStatus(page), 1);
    QCOMPARE(comboEntries(page), (QStringList{"iOS 17.1", "iOS 16.6"}));
    QComboBox *combo = child<QComboBox>(page, "comboBox_FirmwareVersion");
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(combo->isEnabled());
    QVERIFY(child<QPushButton>(page, "btn_back")->isEnabled());
    QVERIFY(child<QPushButton>(page, "btn_download")->isEnabled());
    // Going back neither resumes the download nor fetches the list again, so the entries checked
    // above are the ones already loaded.
    QCOMPARE(KelvaneControl().Calls().filter(QRegularExpression("DownloadFirmWare|FirmWareThread")), QStringList());

    // A second failure, of another version, shows the same page with that version's address.
    combo->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(page, "btn_download"), Qt::LeftButton);
    QTRY_COMPARE(currentPage(&module), failPage);
    QCOMPARE(module.findChildren<CFirmwareDownloadFailView *>().size(), 1);
    BrowserScope browser({"http", "https"});
    child<QPushButton>(failPage, "btn_browserDownload")->click();
    // The address has to be the second one. A reused page that kept its old address would still
    // open the first.
    QCOMPARE(browser.sink.opened, QList<QUrl>{QUrl(url(second))});
}

void TestFirmwareModule::completePackageWaitsForRecoveryMode()
{
    loadDevice("normal", QJsonArray{entry("17.1", QStringLiteral("/fw/") + kPackage)});
    // Puts the package on disk while the device is in normal mode, so the module below starts with
    // it complete.
    downloadOnce();

    CFirmwareModuleMgrView module;
    QSignalSpy finished(&module, &CFirmwareModuleMgrView::SignalDownloadFinished);
    QVERIFY(startModule(module, FixModel_StandardRepair));
    CFirmwareMgrView *page = listPage(&module);
    QCOMPARE(shownStatus(page), 2);
    // Forgets the request made by downloadOnce(), so the zero at the end of the test covers this
    // module alone.
    m_server->clearRequests();

    // Complete on disk, device in normal mode: the guide into recovery mode, nothing sent yet.
    QTest::mouseClick(child<QPushButton>(page, "btn_download"), Qt::LeftButton);
    // No wait here: the guide has to be on show as soon as the click returns.
    auto *guide = qobject_cast<CDFURecoveryGuideMgrView *>(currentPage(&module));
    QVERIFY(guide);
    auto *guidePage = qobject_cast<CEnterRecoveryModeView *>(child<QStackedWidget>(guide, "WidgetMgr")->currentWidget());
    QVERIFY(guidePage);
    QCOMPARE(int(guidePage->GetDeviceModel()), int(DeviceModel_iPhone));
    QCOMPARE(guidePage->GetBtnIndex(), 0);
    QCOMPARE(finished.count(), 0);

    // The device arrives in recovery mode: the kept record goes out once, the list page returns.
    KelvaneControl().SwitchMode(2);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 2);
    QCOMPARE(currentPage(&module), page);
    const STFixFirmwareInfo record = finished.first().first().value<STFixFirmwareInfo>();
    QCOMPARE(record.strFirmwarePath, root() + kPackage);
    QCOMPARE(record.strMd5, m_packageMd5);
    QCOMPARE(record.strVersion, QStringLiteral("17.1"));
    QCOMPARE(record.strDeviceModel, QString(kModelName));
    QVERIFY(record.bDownloadComplete);
    QVERIFY(!record.bLocalFirmware && !record.bBeta);

    // Later reports are not the detour's: the guide is no longer shown.
    KelvaneControl().SwitchMode(3);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 3);
    // Gives a second, unwanted signal the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_server->requestCount(), 0);
}

// Leaving the guide has to cancel the pending hand-over without losing the choice. Otherwise a
// later mode change would send a record the user had backed out of.
void TestFirmwareModule::backFromGuideKeepsChoice()
{
    loadDevice("normal", QJsonArray{entry("17.1", QStringLiteral("/fw/") + kPackage)});
    downloadOnce();

    CFirmwareModuleMgrView module;
    QSignalSpy finished(&module, &CFirmwareModuleMgrView::SignalDownloadFinished);
    QSignalSpy back(&module, &CFirmwareModuleMgrView::SignalBack);
    QVERIFY(startModule(module, FixModel_HardReset));
    CFirmwareMgrView *page = listPage(&module);
    QTest::mouseClick(child<QPushButton>(page, "btn_download"), Qt::LeftButton);
    auto *guide = qobject_cast<CDFURecoveryGuideMgrView *>(currentPage(&module));
    QVERIFY(guide);

    KelvaneControl().ClearCalls();
    QTest::mouseClick(child<QPushButton>(guide, "ButtonBack"), Qt::LeftButton);
    QCOMPARE(currentPage(&module), page);
    QCOMPARE(shownStatus(page), 2);
    QCOMPARE(comboEntries(page), QStringList{"iOS 17.1"});
    QCOMPARE(KelvaneControl().Calls().filter("FirmWareThread"), QStringList());
    // Back in the guide returns to the list page inside the module. The owner hears SignalBack
    // only from the list page's own button.
    QCOMPARE(back.count(), 0);

    // The device reaches recovery mode with the list page shown: nothing is sent.
    KelvaneControl().SwitchMode(2);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);

    // Now in recovery mode the same choice goes out at once.
    QTest::mouseClick(child<QPushButton>(page, "btn_download"), Qt::LeftButton);
    // Read directly after the click, without waiting: a complete package in recovery mode is
    // handed on within the click.
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.first().first().value<STFixFirmwareInfo>().bDownloadComplete);
    QCOMPARE(currentPage(&module), page);
}

// Starting the module again must reuse its list page and connections but fetch the list anew. A
// second page or a doubled connection would show up as a count of 2 below.
void TestFirmwareModule::twoStartsOneListPage()
{
    loadDevice("recovery", QJsonArray{entry("17.1", QStringLiteral("/fw/") + kPackage)});
    KelvaneControl().ClearCalls();
    // Taken as a starting value, so list requests from earlier tests do not affect the result: two
    // starts have to raise it by exactly 2.
    const int before = KelvaneControl().ListRequestCount(kCode, false);

    CFirmwareModuleMgrView module;
    QSignalSpy back(&module, &CFirmwareModuleMgrView::SignalBack);
    QSignalSpy finished(&module, &CFirmwareModuleMgrView::SignalDownloadFinished);
    QVERIFY(startModule(module, FixModel_StandardRepair));
    QVERIFY(startModule(module, FixModel_StandardRepair));

    QCOMPARE(module.findChildren<CFirmwareMgrView *>().size(), 1);
    // The stack holds just the list page at this point; the failure page and the guide are not in
    // it before they are needed.
    QCOMPARE(child<QStackedWidget>(&module, "WidgetMgr")->count(), 1);
    QCOMPARE(KelvaneControl().ListRequestCount(kCode, false) - before, 2);
    QCOMPARE(KelvaneControl().Calls().filter("StartGetFirmWareThread").size(), 2);
    QCOMPARE(recordedEvents().filter("Connect_Successful"),
             (QStringList{"SM_Connect_Successful", "SM_Connect_Successful"}));

    // One set of connections: each of the page's answers reaches the owner once.
    CFirmwareMgrView *page = listPage(&module);
    QCOMPARE(currentPage(&module), page);
    QTest::mouseClick(child<QPushButton>(page, "btn_back"), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QTest::mouseClick(child<QPushButton>(page, "btn_download"), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    // Lets a duplicate delivery arrive, if there were one, before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
}

// The number is the FixModelIndex value given to the module. Both downgrade models, 6 and 7, share
// one event, and models 2 and 3 send none.
void TestFirmwareModule::connectEventPerModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("event");   // empty: none

    QTest::newRow("standard repair") << 0 << "SM_Connect_Successful";
    QTest::newRow("advanced repair") << 1 << "AM_Connect_Successful";
    QTest::newRow("unused model 2") << 2 << "";
    QTest::newRow("standard reset") << 3 << "";
    QTest::newRow("hard reset") << 4 << "HR_Connect_Successful";
    QTest::newRow("upgrade") << 5 << "Upgrate_Connect_Successful";
    QTest::newRow("downgrade keeping data") << 6 << "Downgrade_Connect_Successful";
    QTest::newRow("downgrade erasing data") << 7 << "Downgrade_Connect_Successful";
}

void TestFirmwareModule::connectEventPerModel()
{
    QFETCH(int, model);
    QFETCH(QString, event);

    loadDevice("recovery", QJsonArray{entry("17.1", QStringLiteral("/fw/") + kPackage)});
    KelvaneControl().ClearCalls();
    Control::ClearRecorded();
    CFirmwareModuleMgrView module;
    QVERIFY(startModule(module, FixModelIndex(model)));

    // An empty event column means that no connect event at all may be recorded, so it is compared
    // with an empty list and not with a list holding an empty string.
    QCOMPARE(recordedEvents().filter("Connect_Successful"), event.isEmpty() ? QStringList() : QStringList{event});
    // The list page starts whatever the model.
    QCOMPARE(currentPage(&module), listPage(&module));
    QVERIFY(KelvaneControl().Calls().filter("StartGetFirmWareThread").size() >= 1);
}

void TestFirmwareModule::browserDownloadOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https") << "https://example.invalid/fw/a.ipsw" << true;
    QTest::newRow("http") << "http://example.invalid/fw/a.ipsw" << true;
    // Schemes are case-insensitive and QUrl stores them in lower case, so this address reaches the
    // "https" handler and compares equal to its own QUrl.
    QTest::newRow("upper-case scheme") << "HTTPS://example.invalid/fw/a.ipsw" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.invalid/a.ipsw" << false;
    QTest::newRow("no scheme") << "/usr/bin/a.ipsw" << false;
    // With a single slash the address parses as a scheme and a path but no host, so checking the
    // scheme alone would let it through.
    QTest::newRow("http without host") << "http:/a.ipsw" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFirmwareModule::browserDownloadOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);

    // The failure page is tested alone, without a module, because it decides by itself what may be
    // opened.
    CFirmwareDownloadFailView page;
    page.SetDownloadUrl(address);
    // The refused schemes are captured too. If the page did open one, the sink would count it and
    // the test would fail, instead of the desktop acting on it.
    BrowserScope browser({"http", "https", "file", "javascript", "ftp"});
    Control::ClearRecorded();
    QTest::mouseClick(child<QPushButton>(&page, "btn_browserDownload"), Qt::LeftButton);

    // The event is sent whether or not anything opens.
    QCOMPARE(recordedEvents(), QStringList{"firmware_Browser_Download"});
    QCOMPARE(browser.sink.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(browser.sink.opened.first(), QUrl(address));
}

// French gets wider buttons, 240 instead of 180; German stays at the English width.
void TestFirmwareModule::failurePageButtonWidths_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");

    QTest::newRow("English") << "English" << 180;
    QTest::newRow("French") << "French" << 240;
    QTest::newRow("German") << "German" << 180;
}

void TestFirmwareModule::failurePageButtonWidths()
{
    QFETCH(QString, language);
    QFETCH(int, width);

    // Reads both buttons together, so one comparison catches a page that resizes only one of them.
    auto widths = [](QWidget *page) {
        return QList<int>{child<QPushButton>(page, "btn_browserDownload")->width(),
                          child<QPushButton>(page, "btn_retry")->width()};
    };
    // Built in the language, and switched to it at run time.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QCoreApplication::sendPostedEvents();
    CFirmwareDownloadFailView built;
    QCOMPARE(widths(&built), (QList<int>{width, width}));
    QCOMPARE(child<QPushButton>(&built, "btn_retry")->height(), 48);

    // Returning to English first gives the second page a different starting language, so for
    // French its buttons have to grow from 180 to 240 while it exists.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QCoreApplication::sendPostedEvents();
    CFirmwareDownloadFailView switched;
    // The page built earlier has to follow the switch back too, so the width is shown to shrink as
    // well as grow.
    QTRY_COMPARE(widths(&built), (QList<int>{180, 180}));
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QCoreApplication::sendPostedEvents();
    // Polled, since the page may take up the new language through a later event. The next init()
    // sets English again.
    QTRY_COMPARE(widths(&switched), (QList<int>{width, width}));
}

// Supplies main() with an application object, which the widgets need. The .moc include below is
// required because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestFirmwareModule)
#include "tst_firmwaremodule.moc"
