/*
 * Runs the firmware list page, CFirmwareMgrView, against a virtual device and a local HTTP server,
 * and checks its widgets, its signals and the recorded analytics events. init() gives a test row a
 * new download folder, a served package and a default device; a test may then replace the device
 * through loadDevice(), start a page and act on widgets found by object name. The firmware list
 * and the reading of a picked package answer later, so signal spies are connected before the
 * action they watch, and results are awaited. Language, download path, file queries, list timeout
 * and stored settings are shared by the whole program, so init() and cleanup() put most of them
 * back and their order counts.
 */
#include "DeviceTestSupport.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "Windows/firmware/DownloadFirmwareGifView.h"
#include "Windows/firmware/FirmwareDownloadView.h"
#include "Windows/firmware/FirmwareMgrView.h"
#include "Windows/firmware/FirmwareStatusImageView.h"
#include "controls/ULMessageBox.h"
#include "controls/ULStyleWidget.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

using DeviceTest::child;
using DeviceTest::recordedEvents;
namespace Control = ZVFoundation::DataCollectionGA4Control;

namespace {
// Last part of the served URL and also the name the package gets in the download folder, so
// routes, saved files and expected paths are all built from it.
const char kPackage[] = "iPhone15,2_16.2_20C65_Restore.ipsw";
// Eight bytes, the same number as the default size in entry() and the sizes written out in the
// tests. A file holding the whole body therefore has the listed size, and kBody.left(3) makes one
// that is cut short.
const QByteArray kBody("ABCDEFGH");
// By default loadDevice() uses this both as the product name of the device and as the model the
// list names, so only tests that pass another name or code can tell the two sources apart.
const char kModelName[] = "iPhone 14 Pro";

// Reads the texts by index and leaves the selection alone, so calling it between two checks does
// not make the page announce another version.
QStringList comboEntries(QWidget *page)
{
    QComboBox *combo = child<QComboBox>(page, "comboBox_FirmwareVersion");
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

// The page's own note (the picture area has a label of the same name).
QLabel *noteLabel(QWidget *page)
{
    return child<QLabel>(child<QWidget>(page, "widget_note"), "label_note");
}

// The status the picture area shows: 0 fetching ... 4 downloading, -1 unknown.
int shownStatus(QWidget *page)
{
    // findChild() also returns hidden children, so the status view can be found, with an old text,
    // while a download is on show. The current widget of the stack is therefore asked first.
    auto *area = page->findChild<QStackedWidget *>("WidgetMgr");
    if (area && qobject_cast<CDownloadFirmwareGifView *>(area->currentWidget()))
        return 4;
    auto *status = page->findChild<CFirmwareStatusImageView *>();
    if (!status)
        return -1;
    // The status is read from the English wording, so this works only while these texts are
    // English. A changed text on the page turns the result into -1 until the pattern here follows
    // it.
    const QString note = child<QLabel>(status, "label_note")->text();
    if (note.startsWith("Fetching firmware"))
        return 0;
    if (note.contains("is available for download"))
        return 1;
    if (note.contains("is ready"))
        return 2;
    if (note.contains("matching firmware package"))
        return 3;
    return -1;
}

// The default address lies under the reserved .invalid domain, which does not resolve: such an
// entry can be listed and chosen but not fetched. A test that downloads passes url(), which points
// to the local server.
QJsonObject entry(const QString &version, const QString &url = "https://example.invalid/fw.ipsw", qint64 size = 8)
{
    return QJsonObject{{"version", version}, {"md5", "0cc175b9c0f1b6a831c399e269772661"}, {"url", url}, {"size", size}};
}

// A package's own property list naming its iOS version.
QByteArray manifest(const QByteArray &version)
{
    // The version goes in without XML escaping, so callers pass plain numbers such as 17.0.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>ProductVersion</key><string>" + version + "</string></dict></plist>\n";
}

// Keeps the order of the versions, which matters because the page takes its first entry from it.
// The entries share the default address and size and differ only in the version.
QJsonArray entries(const QStringList &versions)
{
    QJsonArray list;
    for (const QString &version : versions)
        list.append(entry(version));
    return list;
}

// Answers the next program message box with its OK button.
class BoxAnswerer : public QObject
{
public:
    // Polls every 5 ms, because a modal box may run its own event loop inside the call that opens
    // it, and a timer still fires there. The object must exist before the click that brings up the
    // box, and it goes on answering boxes until it is destroyed.
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // With no modal widget, or one of another class, the cast gives null and the tick does
            // nothing. The visibility test keeps a box that is already closed from being clicked
            // again.
            auto *box = qobject_cast<ULMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible())
                box->findChild<QPushButton *>("btn_ok")->click();
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

// Collects what the program hands to the browser.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this slot by its name, given as the string "open" in browserLink().
    // Renaming it would still compile, but addresses would no longer arrive here.
    void open(const QUrl &url) { opened << url; }
};
}

// QtTest runs the private slots in the order they are declared. initTestCase() and
// cleanupTestCase() frame the whole run, init() and cleanup() frame every data row, and a slot
// ending in _data supplies the rows for the slot with the same name before it. Helpers must stay
// outside the slots section, or they would be run as tests.
class TestFirmwareMgrView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pageForEachModel_data();
    void pageForEachModel();
    void versionFilter_data();
    void versionFilter();
    void upgradeWithoutNewerFirmware();
    void restoreToolsRefuseDevice();
    void restoreToolsRefuseVersion();
    void refusalNamesWhatWorks_data();
    void refusalNamesWhatWorks();
    void restoreToolsRefusePickedPackage_data();
    void restoreToolsRefusePickedPackage();
    void pickedPackageReadWhileBusy_data();
    void pickedPackageReadWhileBusy();
    void outsideTextShownPlain();
    void emptyListEvents_data();
    void emptyListEvents();
    void notAvailableInTheLanguage();
    void downloadThroughPage();
    void stopReturnsToChoice();
    void completeAfterRealDownload();
    void incompleteAfterPartialDownload();
    void completenessRecord_data();
    void completenessRecord();
    void newFolderRetestsPackage();
    void cancelledFolderChangesNothing();
    void localPackage_data();
    void localPackage();
    void pickedPackageNamesTheModel_data();
    void pickedPackageNamesTheModel();
    void browserLink_data();
    void browserLink();
    void listWaitTimesOut_data();
    void listWaitTimesOut();
    void arabicLayout();

private:
    void loadDevice(const QString &version, const QJsonArray &normal, const QJsonArray &beta = QJsonArray(),
                    const QString &code = "iPhone15,2", const QString &model = kModelName,
                    int problem = FirmwareListProblem_None);
    // The caller owns the page. Tests that check the state before the list arrives, or that need a
    // spy on the page's own signals during Start(), build the page themselves instead.
    std::unique_ptr<CFirmwareMgrView> startPage(FixModelIndex model);
    // Ends in a slash, as the download path does, so a file name can be appended directly.
    QString root() const { return m_root->path() + "/"; }
    QString url(const QString &path) const { return m_server->urlString(path); }
    // QSettings treats a slash as a group separator, so the slashes of the path are replaced
    // first: "/tmp/x/a.ipsw" becomes "_tmp_x_a.ipsw/DownloadSize". The result has to equal the key
    // the program itself uses, or the completeness tests would write records the page does not
    // find.
    QString recordKey(const QString &path) const
    {
        QString key = path;
        key.replace('/', '_');
        return key + "/DownloadSize";
    }

    // Declared first and therefore destroyed last: the server and both temporary folders are gone
    // before the environment scope ends.
    std::unique_ptr<TestEnvScope> m_env;
    // Kept for the whole run, unlike m_root, so a file a test puts here, such as testUpgraded.txt,
    // has to be removed in cleanup().
    std::unique_ptr<QTemporaryDir> m_programFolder;
    // The download folder. init() replaces it for every row, which also deletes the packages the
    // row before left in it.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestHttpServer> m_server;
    QJsonObject m_restoreTools;     // the next loadDevice's "restoreTools"
};

void TestFirmwareMgrView::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_programFolder.reset(new QTemporaryDir);
    // A failed check in initTestCase() makes QtTest skip the test functions, so they need not test
    // again whether the folder, the server and the device came up.
    QVERIFY(m_programFolder->isValid());
    QVERIFY(DeviceTest::pointProgramFolder(m_programFolder->path()));

    m_server.reset(new TestHttpServer);
    QVERIFY(m_server->isListening());
    QVERIFY(DeviceTest::startVirtualDevice());
}

// Runs before every data row, not just before every function, so a row can change the scenario,
// the routes or the folder without reaching the next one.
void TestFirmwareMgrView::init()
{
    // A row of arabicLayout() that fails halfway leaves the program in Arabic, and the texts
    // compared below are English.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    // Delivers what the language switch may have queued, so that it does not arrive in the middle
    // of the test.
    QCoreApplication::sendPostedEvents();
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    // Emptied before loadDevice() below copies it into the scenario. A test that limits the
    // restore tools sets this member first and then calls loadDevice() again.
    m_restoreTools = QJsonObject();
    // Must precede the creation of a page, since the page shows this folder and looks there for
    // packages already downloaded.
    CommonTools::SetFirmwareDownloadPath(root());
    // Clears the routes before the default one is added; the other way round the package would not
    // be served.
    m_server->clearRoutes();
    m_server->setBody(QStringLiteral("/fw/") + kPackage, kBody);
    // Only 16.2 can really be fetched, and its size is the true one. With the device at 16.1 this
    // default gives each direction something to offer: 16.2 and the beta for an upgrade, 15.7 for
    // a downgrade, and the three normal versions for a repair.
    loadDevice("16.1", QJsonArray{entry("16.2", url(QStringLiteral("/fw/") + kPackage), kBody.size()), entry("16.1"),
                                  entry("15.7")},
               QJsonArray{entry("17.0 beta 3")});
    // Drops the events recorded while the device connected, so tests can compare the whole event
    // list and not just search it.
    Control::ClearRecorded();
}

// QtTest calls this after a failed row too. State that outlives a page is therefore put back here
// and not at the end of the tests, which a failed check would skip.
void TestFirmwareMgrView::cleanup()
{
    DeviceTest::stopDownload();
    // The queries are static and hold lambdas that refer to local variables of the finished test,
    // so they must be taken out before another page could call them.
    CFirmwareMgrView::SetOpenFileQuery({});
    CFirmwareMgrView::SetFolderQuery({});
    // Two tests lower the wait to 50 ms; left like that, a later page could show an empty list
    // before its answer arrives.
    CFirmwareMgrView::SetListWaitTimeout(CFirmwareMgrView::kListWaitTimeoutMs);
    // The marker lies in the folder shared by the whole run. If it stayed, the next upgrade or
    // downgrade page would offer every version.
    QFile::remove(m_programFolder->filePath("testUpgraded.txt"));
    // Lets events still queued by the finished test run out now, before init() sets up the next
    // device.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TestFirmwareMgrView::cleanupTestCase()
{
    // Takes the set-up down in reverse: the device stops before the program folder it was started
    // with is released.
    DeviceTest::stopVirtualDevice();
    DeviceTest::releaseProgramFolder();
}

// Describes a connected, trusted device and the firmware list for one product code. The device
// itself stays "iPhone15,2" whatever code is passed, so "iPhone99,9" leaves the connected device
// without a list or a model name. The model argument becomes both the device's product name and
// the model in the list.
void TestFirmwareMgrView::loadDevice(const QString &version, const QJsonArray &normal, const QJsonArray &beta,
                                     const QString &code, const QString &model, int problem)
{
    // KelvaneControl objects reach the same virtual device, which is why tests can use short-lived
    // ones for a single call. This call also sets listMs back to 0, so a test that wants a late
    // list calls SetTiming() after it.
    KelvaneControl control;
    control.LoadScenario(QJsonObject{
        {"appleService", true},
        {"restoreTools", m_restoreTools},
        {"device", QJsonObject{{"connected", true}, {"mode", "normal"}, {"trusted", true},
                               {"productType", "iPhone15,2"}, {"productName", model},
                               {"productVersion", version}}},
        {"timing", QJsonObject{{"connectMs", 0}, {"trustMs", 0}, {"listMs", 0}, {"progressIntervalMs", 0},
                               {"downloadStallMs", 60000}}},
        {"firmware", QJsonObject{{code, QJsonObject{{"model", model}, {"normal", normal}, {"beta", beta},
                                                    {"problem", problem}}}}}});
    // Events are let through before the wait below, because the connection mode may still read 1
    // from the scenario loaded earlier, and the wait would then end at once.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 1);
    // Makes sure that the new scenario is the one in force. A failed check returns only from this
    // helper: the test counts as failed, but the calling function goes on with its next line.
    QCOMPARE(CMobileEventMgr::GetInstance()->GetDeviceProductVersion(), version);
}

// Creates the page, starts it and runs the event loop until the list has been answered, so the
// caller gets a page that has left its fetching state.
std::unique_ptr<CFirmwareMgrView> TestFirmwareMgrView::startPage(FixModelIndex model)
{
    std::unique_ptr<CFirmwareMgrView> page(new CFirmwareMgrView);
    // Connected before Start(): with a list delay of 0 the answer may come as soon as events turn.
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    page->Start(model);
    // QVERIFY contains a plain return and cannot be used in a function with a result, so a missing
    // list only warns here and shows up in the checks of the caller.
    if (!list.wait(5000))
        qWarning("no firmware list");
    return page;
}

void TestFirmwareMgrView::pageForEachModel_data()
{
    // The numbers are FixModelIndex values, cast back in the test; the row names tell which run
    // each one stands for.
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("nativeShown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note");   // "local", "hidden" or the red warning's text

    const QString repair = "Before starting the repair, you need to download or import the firmware";
    QTest::newRow("standard repair") << 0 << false << repair << "local";
    QTest::newRow("advanced repair") << 1 << false << repair << "local";
    QTest::newRow("hard reset") << 4 << false
                                << "Before starting the reset, you need to download or import the firmware" << "local";
    QTest::newRow("upgrade") << 5 << true
                             << "Before starting the Upgrate, you need to download or import the firmware" << "hidden";
    // The note of both downgrade rows is given without markup; the test wraps it in the red
    // paragraph before comparing.
    QTest::newRow("downgrade keeping data")
        << 6 << true << "Before starting the Downgrade, you need to download or import the firmware"
        << "Please note that beta system users do not currently support data retention during the downgrade "
           "process. We recommend selecting Delete Data and Downgrade.";
    QTest::newRow("downgrade erasing data")
        << 7 << true << "Before starting the Downgrade, you need to download or import the firmware"
        << "Tip: Downgrade iOS will erase all your device data and settings";
}

void TestFirmwareMgrView::pageForEachModel()
{
    QFETCH(int, model);
    QFETCH(bool, nativeShown);
    QFETCH(QString, title);
    QFETCH(QString, note);

    // Built here and not by startPage(), because the first half of the test looks at the page
    // between Start() and the arrival of the list.
    CFirmwareMgrView page;
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    page.Start(FixModelIndex(model));

    // Fetching: the list's controls locked, the placeholder shown; the way back and picking a
    // package by hand need no list.
    QCOMPARE(child<QLabel>(&page, "label_deviceName")->text(), QStringLiteral("Getting..."));
    // No event has been processed since Start() returned, so these checks see the fetching state
    // even though the list delay is 0.
    QCOMPARE(comboEntries(&page), QStringList{"Getting..."});
    QVERIFY(!child<QComboBox>(&page, "comboBox_FirmwareVersion")->isEnabled());
    QVERIFY(child<QPushButton>(&page, "btn_back")->isEnabled());
    QVERIFY(!child<QPushButton>(&page, "btn_download")->isEnabled());
    QVERIFY(child<QWidget>(&page, "widget_note")->isEnabled());
    QVERIFY(!child<QWidget>(&page, "widget_downloadPath")->isEnabled());
    QCOMPARE(shownStatus(&page), 0);
    QCOMPARE(child<QLabel>(&page, "label_title")->text(), title);

    // From here on the list is in: the download button and the folder box open up, while the title
    // stays the same in all the rows.
    QVERIFY(list.wait(5000));
    QCOMPARE(child<QLabel>(&page, "label_deviceName")->text(), QString(kModelName));
    QVERIFY(child<QPushButton>(&page, "btn_back")->isEnabled());
    QVERIFY(child<QPushButton>(&page, "btn_download")->isEnabled());
    QVERIFY(child<QWidget>(&page, "widget_downloadPath")->isEnabled());
    QCOMPARE(shownStatus(&page), 1);
    QCOMPARE(child<QLabel>(&page, "label_title")->text(), title);

    // The page is not shown in these tests, so isVisible() would be false for every child.
    // isHidden() tells whether the page itself has hidden the widget.
    QCOMPARE(!child<QWidget>(&page, "widget_nativeSystem")->isHidden(), nativeShown);
    QCOMPARE(!child<QLabel>(&page, "label_nativeSystem")->isHidden(), nativeShown);
    // The device name takes the wide form when the box with the current system version is hidden
    // beside it: 230 with that box, 476 without.
    QCOMPARE(child<QWidget>(&page, "widget_deviceName")->width(), nativeShown ? 230 : 476);
    // Compared in every row, also where the box is hidden: the text is filled in regardless of the
    // mode.
    QCOMPARE(child<QLabel>(&page, "label_nativeSystemStr")->text(), QStringLiteral("iOS16.1"));
    QCOMPARE(child<QLabel>(&page, "label_downloadPathStr")->toolTip(), root());

    QLabel *pNote = noteLabel(&page);
    const QString text = pNote->text();
    if (note == "hidden") {
        QVERIFY(pNote->isHidden());
    } else if (note == "local") {
        QVERIFY(!pNote->isHidden());
        // The link target is the word that other tests send through linkActivated() to pick a
        // package, so this check ties the visible link to that path.
        QVERIFY2(text.contains("href=\"SelectFirmware\"") && text.contains("#207CFB"), qPrintable(text));
    } else {
        QVERIFY(!pNote->isHidden());
        QCOMPARE(text, QStringLiteral("<p><font color=\"red\">%1</font></p>").arg(note));
    }
}

// A row gives the device's version, the two lists as the scenario delivers them and what the box
// should offer. In these rows the box is open only if it has more than one entry and the mode is
// neither 0 nor 4.
void TestFirmwareMgrView::versionFilter_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("beta");
    QTest::addColumn<QStringList>("normal");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("comboEnabled");

    const QStringList five{"16.2", "16.1", "16.0", "15.7", "15.6"};
    // The beta entry is put in front. Of the normal list only 16.2 is above 16.1; the equal 16.1
    // and the older 15.7 are dropped.
    QTest::newRow("upgrade: beta first, then newer")
        << 5 << "16.1" << QStringList{"17.0 beta 3"} << QStringList{"16.2", "16.1", "15.7"} << false
        << QStringList{"iOS 17.0 beta 3", "iOS 16.2"} << true;
    // Same lists without the beta: a single entry remains, so the box is locked.
    QTest::newRow("upgrade: empty beta list")
        << 5 << "16.1" << QStringList() << QStringList{"16.2", "16.1", "15.7"} << false << QStringList{"iOS 16.2"}
        << false;
    // "16.1.0" and "16.1" agree in their first two parts, and the extra part decides: 16.1.0
    // counts as newer than the device's 16.1, while the plain 16.1 does not.
    QTest::newRow("upgrade: more equal parts is newer")
        << 5 << "16.1" << QStringList() << QStringList{"16.1.0", "16.1"} << false << QStringList{"iOS 16.1.0"} << false;
    // 16.0 is below the device's 16.1, yet "16.0 RC" and "16.0 beta 1" are expected in the box.
    // The lower-case "16.0 rc" is not, so the match on RC depends on its case.
    QTest::newRow("upgrade: only RC counts by name")
        << 5 << "16.1" << QStringList() << QStringList{"16.0 rc", "16.0 RC", "16.0 beta 1"} << false
        << QStringList{"iOS 16.0 RC", "iOS 16.0 beta 1"} << true;
    // With no version to compare against, nothing is filtered out, so even 15.7 is offered for an
    // upgrade. The downgrade row with an empty version expects the same.
    QTest::newRow("upgrade: empty device version")
        << 5 << "" << QStringList() << QStringList{"16.2", "15.7"} << false << QStringList{"iOS 16.2", "iOS 15.7"}
        << true;
    // The comparison is strict here too: the device's own 16.1 is left out together with the newer
    // 16.2.
    QTest::newRow("downgrade keeping data: older only")
        << 6 << "16.1" << QStringList() << QStringList{"16.2", "16.1", "15.7", "15.6"} << false
        << QStringList{"iOS 15.7", "iOS 15.6"} << true;
    // In a downgrade a beta or RC name gives no exception: both 17.0 entries are newer than 16.1
    // and go, which leaves 15.7 alone and the box locked.
    QTest::newRow("downgrade erasing data: beta not by name")
        << 7 << "16.1" << QStringList() << QStringList{"17.0 beta 1", "17.0 RC", "15.7"} << false
        << QStringList{"iOS 15.7"} << false;
    QTest::newRow("downgrade: empty device version")
        << 7 << "" << QStringList() << QStringList{"16.2", "15.7"} << false << QStringList{"iOS 16.2", "iOS 15.7"}
        << true;
    // With the marker file present the comparison is skipped, so an upgrade also offers the same
    // version and an older one.
    QTest::newRow("marker: upgrade offers all")
        << 5 << "16.1" << QStringList() << QStringList{"16.2", "16.1", "15.7"} << true
        << QStringList{"iOS 16.2", "iOS 16.1", "iOS 15.7"} << true;
    QTest::newRow("marker: downgrade offers all")
        << 6 << "16.1" << QStringList() << QStringList{"16.2", "16.1"} << true << QStringList{"iOS 16.2", "iOS 16.1"}
        << true;
    // Modes 0 and 4 lock the box however many versions there are: they work with the first entry,
    // and the rest are only listed.
    QTest::newRow("standard repair: five, combo locked")
        << 0 << "16.1" << QStringList() << five << false
        << QStringList{"iOS 16.2", "iOS 16.1", "iOS 16.0", "iOS 15.7", "iOS 15.6"} << false;
    QTest::newRow("advanced repair: five, combo open")
        << 1 << "16.1" << QStringList() << five << false
        << QStringList{"iOS 16.2", "iOS 16.1", "iOS 16.0", "iOS 15.7", "iOS 15.6"} << true;
    QTest::newRow("hard reset: two, combo locked")
        << 4 << "16.1" << QStringList() << QStringList{"16.2", "16.1"} << false << QStringList{"iOS 16.2", "iOS 16.1"}
        << false;
    QTest::newRow("advanced repair: one version")
        << 1 << "16.1" << QStringList() << QStringList{"16.2"} << false << QStringList{"iOS 16.2"} << false;
    // The beta list is used by the upgrade alone; here it leaves no trace, and the single normal
    // version locks the box.
    QTest::newRow("repair ignores the beta list")
        << 1 << "16.1" << QStringList{"17.0 beta 3"} << QStringList{"16.2"} << false << QStringList{"iOS 16.2"}
        << false;
}

void TestFirmwareMgrView::versionFilter()
{
    QFETCH(int, model);
    QFETCH(QString, device);
    QFETCH(QStringList, beta);
    QFETCH(QStringList, normal);
    QFETCH(bool, marker);
    QFETCH(QStringList, expected);
    QFETCH(bool, comboEnabled);

    // Opening the file for writing creates it empty, and its presence is enough. It has to exist
    // before the page starts, and cleanup() removes it.
    if (marker) {
        QFile file(m_programFolder->filePath("testUpgraded.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    loadDevice(device, entries(normal), entries(beta));
    // Cleared after the device has loaded, so the call log read at the end belongs to this page.
    KelvaneControl().ClearCalls();

    CFirmwareMgrView page;
    // The page announces its first choice while it handles the list, so this spy must be in place
    // before Start().
    QSignalSpy chosen(&page, &CFirmwareMgrView::SignalCurrentFirmwareVersionChange);
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    page.Start(FixModelIndex(model));
    QVERIFY(list.wait(5000));

    // Compared in order, since the first entry is the one that gets chosen.
    QCOMPARE(comboEntries(&page), expected);
    QComboBox *combo = child<QComboBox>(&page, "comboBox_FirmwareVersion");
    QCOMPARE(combo->isEnabled(), comboEnabled);
    // The arrow has to agree with the lock: a box that cannot be opened must not look as if it
    // could.
    QCOMPARE(combo->property("showDownArrow").toBool(), comboEnabled);
    QCOMPARE(combo->currentIndex(), 0);

    // The first entry is chosen and handed to the panel, without its "iOS " prefix.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).value<FixModelIndex>(), FixModelIndex(model));
    // Cuts the four characters "iOS " away: "iOS 16.2" becomes "16.2".
    QCOMPARE(chosen.first().at(1).toString(), expected.first().mid(4));
    // The device record carries the unfiltered lists. In the first row it holds 1 + 3 = 4 packages
    // while the box shows 2, so a position in the box is not a position in this vector.
    QCOMPARE(chosen.first().at(2).value<DeviceInfo>().vecFirmwareInfo.size(),
             model == 5 ? beta.size() + normal.size() : normal.size());

    // The upgrade asks for the beta list first, every other run for the normal list only.
    const QStringList calls = KelvaneControl().Calls().filter("FirmWareThread");
    // The filter text occurs in both call names. In an upgrade the first call is the beta one and
    // the last the normal one; in the other runs the first call must already be the normal one.
    QCOMPARE(calls.first().startsWith("StartGetBetaFirmWareThread"), model == 5);
    QVERIFY(calls.last().startsWith("StartGetFirmWareThread"));
}

// The model name comes with the list and the version from the device: markup in them is text.
void TestFirmwareMgrView::outsideTextShownPlain()
{
    // Both strings hold tags that QLabel, left to detect the format by itself, could take for rich
    // text.
    const QString model = "<img src=x><b>iPhone</b>";
    const QString version = "16.1<a href='https://example.invalid'>x</a>";
    loadDevice(version, entries({"16.2"}), QJsonArray(), "iPhone15,2", model);
    auto page = startPage(FixModel_Upgrade);
    QLabel *name = child<QLabel>(page.get(), "label_deviceName");
    QLabel *system = child<QLabel>(page.get(), "label_nativeSystemStr");
    QCOMPARE(name->text(), model);
    QCOMPARE(system->text(), "iOS" + version);
    // text() returns the same string whether it is drawn as markup or not, so the comparisons
    // above prove nothing about the display; the format has to be checked as well. The folder
    // label is included, as a path can contain such characters too.
    for (QLabel *label : {name, system, child<QLabel>(page.get(), "label_downloadPathStr")})
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestFirmwareMgrView::upgradeWithoutNewerFirmware()
{
    // The highest listed version equals the device's and 16.2 is older, so the filter leaves
    // nothing although the list has two entries.
    loadDevice("17.0", entries({"16.2", "17.0"}));
    auto page = startPage(FixModel_Upgrade);
    QCOMPARE(comboEntries(page.get()), QStringList{"N/A"});
    QVERIFY(!child<QComboBox>(page.get(), "comboBox_FirmwareVersion")->isEnabled());
    QVERIFY(!child<QPushButton>(page.get(), "btn_download")->isEnabled());
    QVERIFY(child<QPushButton>(page.get(), "btn_back")->isEnabled());
    QCOMPARE(shownStatus(page.get()), 3);
    QCOMPARE(child<QLabel>(page.get(), "label_title")->text(),
             QStringLiteral("Your current device cannot be upgraded, it is already the highest version officially "
                            "supported by Apple"));
    // The list was not empty: no "no firmware" event.
    QCOMPARE(recordedEvents().filter("Firmware_No"), QStringList());
}

void TestFirmwareMgrView::restoreToolsRefuseDevice()
{
    // Set before loadDevice(), which copies it into the scenario.
    m_restoreTools = QJsonObject{{"knowsDevice", false}};
    loadDevice("16.1", entries({"16.2", "16.1"}));
    KelvaneControl control;
    control.ClearCalls();
    CFirmwareMgrView page;
    // startPage() would wait its full 5 s here, because no list is requested. The refusal already
    // stands when Start() returns, so the checks can follow directly.
    page.Start(FixModel_StandardRepair);
    // Closed at once: no list asked for, nothing to download or pick by hand, the way back open.
    QCOMPARE(control.ListRequestCount("iPhone15,2", false), 0);
    QCOMPARE(comboEntries(&page), QStringList{"N/A"});
    QVERIFY(!child<QPushButton>(&page, "btn_download")->isEnabled());
    // Picking by hand is closed as well: the refusal concerns the device, so no other package
    // would help. In restoreToolsRefuseVersion() the same note stays open.
    QVERIFY(!child<QWidget>(&page, "widget_note")->isEnabled());
    QVERIFY(child<QPushButton>(&page, "btn_back")->isEnabled());
    QCOMPARE(shownStatus(&page), 3);
    QCOMPARE(child<QLabel>(&page, "label_title")->text(),
             QStringLiteral("This device is too new for the installed restore tools. It cannot be restored on this "
                            "computer."));
}

void TestFirmwareMgrView::restoreToolsRefuseVersion()
{
    // The limit is compared with the major number: 16 in 16.2 is above 15 and refused, 15 in 15.7
    // is allowed.
    m_restoreTools = QJsonObject{{"newestMajor", 15}};
    loadDevice("16.1", entries({"16.2", "15.7"}));
    auto page = startPage(FixModel_AdvancedRepair);
    QLabel *title = child<QLabel>(page.get(), "label_title");
    QPushButton *download = child<QPushButton>(page.get(), "btn_download");
    // The refused version stays in the box; only the download is blocked while it is selected.
    QCOMPARE(comboEntries(page.get()), (QStringList{"iOS 16.2", "iOS 15.7"}));
    QVERIFY(!download->isEnabled());
    QCOMPARE(title->text(), QStringLiteral("The installed restore tools cannot restore this iOS version. Choose an "
                                           "earlier version or install a newer idevicerestore."));
    QVERIFY(child<QWidget>(page.get(), "widget_note")->isEnabled());

    // Moves to the allowed version and back, so the check must be made again on every change of
    // choice: button and title follow in both directions, without new events or a new list.
    child<QComboBox>(page.get(), "comboBox_FirmwareVersion")->setCurrentIndex(1);
    QVERIFY(download->isEnabled());
    QCOMPARE(title->text(), QStringLiteral("Before starting the repair, you need to download or import the firmware"));
    child<QComboBox>(page.get(), "comboBox_FirmwareVersion")->setCurrentIndex(0);
    QVERIFY(!download->isEnabled());
}

void TestFirmwareMgrView::refusalNamesWhatWorks_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<bool>("picked");          // the refused version is a package picked by hand
    QTest::addColumn<QString>("title");

    // Three wordings, each fitting what the user can do. This one suits a box that is open and has
    // other versions to choose from.
    const QString choose = "The installed restore tools cannot restore this iOS version. Choose an earlier version or "
                           "install a newer idevicerestore.";
    // For a locked box whose list does hold an earlier version: advanced repair could choose it,
    // so that mode is named.
    const QString locked = "The installed restore tools cannot restore the newest iOS version, which this mode always "
                           "uses. Select an earlier firmware package manually, choose an earlier version in the "
                           "repair's Advanced Mode, or install a newer idevicerestore.";
    // For pages where no listed version is a way out: either 16.2 is the only one, or the refused
    // package was picked by hand while the box is locked.
    const QString byHand = "The installed restore tools cannot restore this iOS version. Select a firmware package of "
                           "an earlier version manually, or install a newer idevicerestore.";
    QTest::newRow("advanced repair, box open") << int(FixModel_AdvancedRepair) << QStringList{"16.2", "15.7"} << false
                                               << choose;
    QTest::newRow("standard repair, box locked") << int(FixModel_StandardRepair) << QStringList{"16.2", "15.7"}
                                                 << false << locked;
    QTest::newRow("hard reset, box locked") << int(FixModel_HardReset) << QStringList{"16.2", "15.7"} << false
                                            << locked;
    QTest::newRow("advanced repair, one version") << int(FixModel_AdvancedRepair) << QStringList{"16.2"} << false
                                                  << byHand;
    QTest::newRow("standard repair, one version") << int(FixModel_StandardRepair) << QStringList{"16.2"} << false
                                                  << byHand;
    // Both listed versions are within the limit of 15, so the refusal can only come from the 17.0
    // named inside the picked package.
    QTest::newRow("standard repair, package picked") << int(FixModel_StandardRepair) << QStringList{"15.7", "15.6"}
                                                     << true << byHand;
}

// A refusal names only what works on the page it shows on.
void TestFirmwareMgrView::refusalNamesWhatWorks()
{
    QFETCH(int, model);
    QFETCH(QStringList, versions);
    QFETCH(bool, picked);
    QFETCH(QString, title);

    m_restoreTools = QJsonObject{{"newestMajor", 15}};
    loadDevice("15.1", entries(versions));
    auto page = startPage(FixModelIndex(model));
    if (picked) {
        const QString package = root() + "picked.ipsw";
        QVERIFY(DeviceTest::makeZip(package, {{"BuildManifest.plist", manifest("17.0")}}));
        // Stands in for the file dialog. The page calls it while the link signal is being emitted,
        // so the captured package variable still exists; cleanup() removes the lambda afterwards.
        CFirmwareMgrView::SetOpenFileQuery(
            [&](QWidget *, const QString &, const QString &, const QString &) { return package; });
        emit noteLabel(page.get())->linkActivated("SelectFirmware");
    }
    // A picked package is read on a thread of its own: its answer arrives later.
    QTRY_COMPARE(child<QLabel>(page.get(), "label_title")->text(), title);
}

void TestFirmwareMgrView::restoreToolsRefusePickedPackage_data()
{
    QTest::addColumn<int>("newestMajor");        // 0: the scenario says nothing of the tools
    QTest::addColumn<QByteArray>("plist");       // the package's "BuildManifest.plist"; empty: none
    QTest::addColumn<bool>("zip");               // false: the file is no zip
    QTest::addColumn<bool>("refused");

    // A package is refused only when its own list can be read and names a version above the limit.
    // The rows after this one each take away one of these conditions and expect the package to be
    // accepted.
    QTest::newRow("names 17.0") << 15 << manifest("17.0") << true << true;
    QTest::newRow("names 15.7") << 15 << manifest("15.7") << true << false;
    QTest::newRow("names 17.0, tools not limited") << 0 << manifest("17.0") << true << false;
    // 1024 * 1024 newlines push the property list past 1 MiB. It still names 17.0, but a list this
    // long is not used, so the version stays unknown and the package passes.
    QTest::newRow("list over the limit")
        << 15 << manifest("17.0").append(QByteArray(1024 * 1024, '\n')) << true << false;
    QTest::newRow("no list") << 15 << QByteArray() << true << false;
    // The property list is written as the bare content of the file, so the version text is there
    // but not inside an archive.
    QTest::newRow("not a zip") << 15 << manifest("17.0") << false << false;
}

void TestFirmwareMgrView::restoreToolsRefusePickedPackage()
{
    QFETCH(int, newestMajor);
    QFETCH(QByteArray, plist);
    QFETCH(bool, zip);
    QFETCH(bool, refused);

    // With 0 the member stays the empty object from init(), so the scenario sets no limit.
    if (newestMajor > 0)
        m_restoreTools = QJsonObject{{"newestMajor", newestMajor}};
    // Both listed versions are within the limit of 15, so the title is the normal one before the
    // pick and a refusal must come from the package.
    loadDevice("16.1", entries({"15.7", "15.6"}));
    const QString package = root() + "picked.ipsw";
    if (!zip) {
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(plist) == plist.size());
    } else if (plist.isEmpty()) {
        // A real archive with an entry of another name: the package opens, but there is no
        // property list to read.
        QVERIFY(DeviceTest::makeZip(package, {{"kernelcache.release", QByteArray(64, 'K')}}));
    } else {
        QVERIFY(DeviceTest::makeZip(package, {{"BuildManifest.plist", plist}, {"kernelcache.release", "K"}}));
    }

    auto page = startPage(FixModel_AdvancedRepair);
    QLabel *title = child<QLabel>(page.get(), "label_title");
    const QString choose = QStringLiteral("Before starting the repair, you need to download or import the firmware");
    QCOMPARE(title->text(), choose);
    CFirmwareMgrView::SetOpenFileQuery(
        [&](QWidget *, const QString &, const QString &, const QString &) { return package; });
    QSignalSpy finished(page.get(), &CFirmwareMgrView::SignalDownloadFinished);
    // Removes the events of the page's start, so the refused case can require that picking
    // recorded nothing at all.
    Control::ClearRecorded();
    emit noteLabel(page.get())->linkActivated("SelectFirmware");

    // An accepted package is reported by the finished signal once the reader has answered, and the
    // title does not change in between.
    if (!refused) {
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().value<STFixFirmwareInfo>().strFirmwarePath, package);
        QCOMPARE(title->text(), choose);
        return;
    }
    // Nothing starts; the listed versions stay as they were.
    QTRY_COMPARE(title->text(), QStringLiteral("The installed restore tools cannot restore this iOS version. "
                                               "Choose an earlier version or install a newer idevicerestore."));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(recordedEvents(), QStringList());
    // The refusal belongs to the picked file only: the selected version can still be downloaded,
    // another package can be picked, and the refused file stays on disk.
    QVERIFY(child<QPushButton>(page.get(), "btn_download")->isEnabled());
    QVERIFY(child<QWidget>(page.get(), "widget_note")->isEnabled());
    QVERIFY(QFile::exists(package));
    // Choosing a listed version speaks of that version again.
    child<QComboBox>(page.get(), "comboBox_FirmwareVersion")->setCurrentIndex(1);
    QCOMPARE(title->text(), choose);
}

void TestFirmwareMgrView::pickedPackageReadWhileBusy_data()
{
    QTest::addColumn<bool>("restarted");   // the page starts a new run before the answer comes
    QTest::newRow("answer taken") << false;
    QTest::newRow("page moved on, answer dropped") << true;
}

void TestFirmwareMgrView::pickedPackageReadWhileBusy()
{
    QFETCH(bool, restarted);
    const QString package = root() + "picked.ipsw";
    QVERIFY(DeviceTest::makeZip(package, {{"BuildManifest.plist", manifest("15.7")}}));
    // The read waits at a gate that this thread opens only once it has seen its own events turn:
    // a window that waited for the read would never open it.
    QSemaphore gate;
    // Written in the reader's thread and read in this one, hence atomic. Like the gate they are
    // declared before the page, so they still exist while the page's destructor waits for its
    // reader.
    std::atomic<bool> held{false};
    std::atomic<bool> openedInTime{false};
    // The 20 s limit ends the wait if this thread never opens the gate. A blocked window then
    // shows up as openedInTime being false and not as a test that hangs.
    KelvaneControl::SetBeforePackageRead([&](const QString &) {
        held = true;
        openedInTime = gate.tryAcquire(1, 20000);
    });
    // Counts turns of this thread's event loop; the count stands still if the page blocks the
    // thread.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(5);

    auto page = startPage(FixModel_StandardRepair);
    // Opened before the page goes, which waits for its reader.
    auto removeGate = qScopeGuard([&gate] {
        // Declared after the page and so run before the page's destructor, also when a check
        // fails. On the normal path this is a second release; it merely raises the count, as the
        // reader acquires once.
        gate.release();
        // The hook refers to local variables of this test and must not outlive them.
        KelvaneControl::SetBeforePackageRead({});
    });
    CFirmwareMgrView::SetOpenFileQuery(
        [&](QWidget *, const QString &, const QString &, const QString &) { return package; });
    QSignalSpy finished(page.get(), &CFirmwareMgrView::SignalDownloadFinished);
    QWidget *note = child<QWidget>(page.get(), "widget_note");
    QPushButton *back = child<QPushButton>(page.get(), "btn_back");
    emit noteLabel(page.get())->linkActivated("SelectFirmware");

    // Until the answer nothing on the page can be used.
    QVERIFY(!note->isEnabled());
    // Checked with no event processed after the click on the link: the page must be locked before
    // it gives control back, or a second action could start during the read.
    QVERIFY(!child<QWidget>(page.get(), "widget_downloadPath")->isEnabled());
    QVERIFY(!child<QComboBox>(page.get(), "comboBox_FirmwareVersion")->isEnabled());
    QVERIFY(!child<QPushButton>(page.get(), "btn_download")->isEnabled());
    QVERIFY(!back->isEnabled());
    QCOMPARE(page->cursor().shape(), Qt::BusyCursor);
    // The read is held, and this thread's events go on meanwhile.
    QTRY_VERIFY(held);
    // Two ticks could come from timer events already due, so the test asks for at least three more
    // after the reader has reached the gate.
    const int ticksWhileHeld = ticks;
    QTRY_VERIFY(ticks > ticksWhileHeld + 2);
    QCOMPARE(page->cursor().shape(), Qt::BusyCursor);
    QCOMPARE(finished.count(), 0);
    if (restarted) {
        // Starts a new run while the old read is still held. The answer that comes after the
        // release belongs to the earlier run and must be ignored.
        page->Start(FixModel_StandardRepair);
        gate.release();
        // The reader is a child of the page, so an empty result means that it has ended and been
        // removed. Only after that, and one more round of events, does a count of 0 show that the
        // answer was dropped and not merely late.
        QTRY_VERIFY(page->findChildren<QThread *>().isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(openedInTime);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(page->cursor().shape(), Qt::ArrowCursor);
        return;
    }
    gate.release();
    QTRY_COMPARE(finished.count(), 1);
    // Shows that the read ended because this thread opened the gate, not because the 20 s ran out.
    QVERIFY(openedInTime);
    QCOMPARE(finished.first().first().value<STFixFirmwareInfo>().strFirmwarePath, package);
    QVERIFY(note->isEnabled());
    QVERIFY(back->isEnabled());
    QCOMPARE(page->cursor().shape(), Qt::ArrowCursor);
}

void TestFirmwareMgrView::emptyListEvents_data()
{
    QTest::addColumn<QString>("code");        // product code the scenario lists firmware for
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<QStringList>("events");

    // The events are compared as a complete list in order. With at least one package there is no
    // "Firmware_No" event, only the two about the device.
    QTest::newRow("list with entries")
        << "iPhone15,2" << QStringList{"16.2"}
        << QStringList{"Device_Information_Device_model-iPhone 14 Pro", "Device_Information_system_version-16.1"};
    // The event for the missing firmware comes first and joins model and version with an
    // underscore.
    QTest::newRow("empty list")
        << "iPhone15,2" << QStringList()
        << QStringList{"Firmware_No-iPhone 14 Pro_16.1", "Device_Information_Device_model-iPhone 14 Pro",
                       "Device_Information_system_version-16.1"};
    // The scenario lists firmware for a code that is not the connected device's, so the answer has
    // no model name: analytics say N/A, while the page falls back to the product type.
    QTest::newRow("unknown device")
        << "iPhone99,9" << QStringList()
        << QStringList{"Firmware_No-N/A_16.1", "Device_Information_Device_model-N/A",
                       "Device_Information_system_version-16.1"};
}

void TestFirmwareMgrView::emptyListEvents()
{
    QFETCH(QString, code);
    QFETCH(QStringList, versions);
    QFETCH(QStringList, events);

    loadDevice("16.1", entries(versions), QJsonArray(), code);
    Control::ClearRecorded();
    auto page = startPage(FixModel_StandardRepair);
    QCOMPARE(recordedEvents(), events);
    // An empty list closes the download but leaves picking by hand open, since that needs no list.
    if (versions.isEmpty()) {
        QCOMPARE(comboEntries(page.get()), QStringList{"N/A"});
        QCOMPARE(shownStatus(page.get()), 3);
        QVERIFY(!child<QPushButton>(page.get(), "btn_download")->isEnabled());
        QVERIFY(child<QPushButton>(page.get(), "btn_back")->isEnabled());
        QVERIFY(child<QWidget>(page.get(), "widget_note")->isEnabled());
        // No model in the list: the one the device told.
        QCOMPARE(child<QLabel>(page.get(), "label_deviceName")->text(),
                 code == "iPhone15,2" ? QString(kModelName) : QStringLiteral("iPhone15,2"));
    }
}

namespace {

// Says "N/A" the Arabic way, as the staged translation does.
class NotAvailableTranslator : public QTranslator
{
public:
    // Returns a null string for all other texts, which makes Qt go on to the other translators or
    // the source text. The rest of the page thus stays English, as shownStatus() needs.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("CFirmwareMgrView") && QLatin1String(source) == QLatin1String("N/A")
                   ? QString::fromUtf8("غير متاح")
                   : QString();
    }
};

} // namespace

// With nothing known (no system version, no firmware, no model in the list) the page says so
// in the language, on a language change too, and names the model as the device told it;
// analytics keep "N/A".
void TestFirmwareMgrView::notAvailableInTheLanguage()
{
    NotAvailableTranslator translator;
    // Installed before the page is built, and searched first because Qt asks the latest translator
    // first. If a check fails before it is removed below, its destructor takes it out.
    QCoreApplication::installTranslator(&translator);
    // Leaves everything unknown at once: the device tells no version, and the list is empty and
    // belongs to another product code.
    loadDevice(QString(), QJsonArray(), QJsonArray(), "iPhone99,9");
    Control::ClearRecorded();
    auto page = startPage(FixModel_Upgrade);
    const QString shown = QString::fromUtf8("غير متاح");
    QCOMPARE(child<QLabel>(page.get(), "label_nativeSystemStr")->text(), shown);
    QCOMPARE(child<QLabel>(page.get(), "label_deviceName")->text(), QStringLiteral("iPhone15,2"));
    QCOMPARE(comboEntries(page.get()), QStringList{shown});
    QCOMPARE(shownStatus(page.get()), 3);
    // The event keeps the untranslated text while the label beside it shows the Arabic one, so the
    // two must not be filled from the same translated string.
    QVERIFY(recordedEvents().contains("Device_Information_Device_model-N/A"));

    QCoreApplication::removeTranslator(&translator);
    // Sent directly, so the page has handled the change by the next line and does not depend on
    // when Qt delivers its own notice.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &change);
    QCOMPARE(child<QLabel>(page.get(), "label_nativeSystemStr")->text(), QStringLiteral("N/A"));
    QCOMPARE(comboEntries(page.get()), QStringList{"N/A"});
    QCOMPARE(shownStatus(page.get()), 3);
}

void TestFirmwareMgrView::downloadThroughPage()
{
    // Eight bytes in portions of 3 arrive as 3, 3 and 2, 40 ms apart. Served in one piece, the
    // body could give a single progress report, and the check for at least two would fail.
    TestHttpRoute trickle = TestHttpRoute::fromBody(kBody);
    trickle.trickleBytes = 3;
    trickle.trickleIntervalMs = 40;
    // Replaces the route init() set for the same path, so the listed address need not change.
    m_server->setRoute(QStringLiteral("/fw/") + kPackage, trickle);

    auto page = startPage(FixModel_AdvancedRepair);
    QSignalSpy progress(page.get(), &CFirmwareMgrView::SignalDownloadProgress);
    QSignalSpy finished(page.get(), &CFirmwareMgrView::SignalDownloadFinished);
    QCOMPARE(comboEntries(page.get()).first(), QStringLiteral("iOS 16.2"));

    // The checks that follow run before any further event is processed, so they see the page in
    // its downloading state however fast the server is.
    QTest::mouseClick(child<QPushButton>(page.get(), "btn_download"), Qt::LeftButton);
    // Downloading: the choice is locked, the browser link offered.
    QCOMPARE(shownStatus(page.get()), 4);
    QVERIFY(!child<QComboBox>(page.get(), "comboBox_FirmwareVersion")->isEnabled());
    QVERIFY(!child<QWidget>(page.get(), "widget_downloadPath")->isEnabled());
    QVERIFY(!child<QPushButton>(page.get(), "btn_back")->isEnabled());
    // The note stays usable during a download because it now carries the browser link; picking a
    // package is no longer offered there.
    QVERIFY(child<QWidget>(page.get(), "widget_note")->isEnabled());
    QVERIFY(noteLabel(page.get())->text().contains("href=\"DownloadViaBrowser\""));
    QCOMPARE(child<QLabel>(page.get(), "label_title")->text(),
             QStringLiteral("It may take a long time to download the firmware package, please be patient"));

    QVERIFY(finished.wait(10000));
    QVERIFY(progress.count() >= 2);
    // The progress is handed over as text with two decimals, so the last report has to be exactly
    // "100.00".
    QCOMPARE(progress.last().first().toString(), QStringLiteral("100.00"));
    const STFixFirmwareInfo record = finished.first().first().value<STFixFirmwareInfo>();
    QCOMPARE(record.strFirmwarePath, root() + kPackage);
    QCOMPARE(record.strVersion, QStringLiteral("16.2"));
    QCOMPARE(record.strDeviceModel, QString(kModelName));
    // bDownloadComplete is false although the package has just arrived in full, so this flag must
    // not be read as the result of the download.
    QVERIFY(!record.bLocalFirmware && !record.bDownloadComplete);
    QFile saved(record.strFirmwarePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), kBody);
}

void TestFirmwareMgrView::stopReturnsToChoice()
{
    // Stops sending after 2 of the 8 bytes: enough for a progress report, but the download cannot
    // finish, so the click on Stop meets one that is running.
    TestHttpRoute slow = TestHttpRoute::fromBody(kBody);
    slow.stallAfterBytes = 2;
    m_server->setRoute(QStringLiteral("/fw/") + kPackage, slow);

    auto page = startPage(FixModel_AdvancedRepair);
    QComboBox *combo = child<QComboBox>(page.get(), "comboBox_FirmwareVersion");
    // Changes the choice once and returns to the first entry before the spy exists, so these two
    // changes do not count in the check for one announcement below.
    combo->setCurrentIndex(1);
    combo->setCurrentIndex(0);
    QSignalSpy progress(page.get(), &CFirmwareMgrView::SignalDownloadProgress);
    QSignalSpy chosen(page.get(), &CFirmwareMgrView::SignalCurrentFirmwareVersionChange);
    QTest::mouseClick(child<QPushButton>(page.get(), "btn_download"), Qt::LeftButton);
    QTRY_VERIFY(progress.count() > 0);

    // Created before the click, because stopping asks for confirmation in a message box and the
    // test goes on only when that is answered.
    BoxAnswerer answerer;
    child<QPushButton>(page.get(), "btn_stop")->click();
    QTRY_VERIFY(child<QPushButton>(page.get(), "btn_back")->isEnabled());

    // Returning to the choice must give the same entries and the same selection, and announce the
    // chosen version exactly once.
    QCOMPARE(comboEntries(page.get()), (QStringList{"iOS 16.2", "iOS 16.1", "iOS 15.7"}));
    QVERIFY(combo->isEnabled());
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(1).toString(), QStringLiteral("16.2"));
    QCOMPARE(shownStatus(page.get()), 1);
    QVERIFY(child<QWidget>(page.get(), "widget_downloadPath")->isEnabled());
    QVERIFY(child<QPushButton>(page.get(), "btn_download")->isEnabled());
    QVERIFY(noteLabel(page.get())->text().contains("href=\"SelectFirmware\""));
    QCOMPARE(child<QLabel>(page.get(), "label_title")->text(),
             QStringLiteral("Before starting the repair, you need to download or import the firmware"));
}

void TestFirmwareMgrView::completeAfterRealDownload()
{
    {
        auto page = startPage(FixModel_StandardRepair);
        QSignalSpy finished(page.get(), &CFirmwareMgrView::SignalDownloadFinished);
        // The first page lives in its own block and is gone before the second one starts, so the
        // second can learn about the package only from what was stored, not from a page still in
        // memory.
        QTest::mouseClick(child<QPushButton>(page.get(), "btn_download"), Qt::LeftButton);
        QVERIFY(finished.wait(10000));
    }

    // The next run finds the package complete and offers to use it at once.
    auto page = std::unique_ptr<CFirmwareMgrView>(new CFirmwareMgrView);
    // startPage() cannot be used here: the announcement comes together with the list, before that
    // function would return.
    QSignalSpy chosen(page.get(), &CFirmwareMgrView::SignalCurrentFirmwareVersionChange);
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    page->Start(FixModel_StandardRepair);
    QVERIFY(list.wait(5000));
    QCOMPARE(chosen.count(), 1);
    // Arguments 3 and 4 of the signal are the completeness flag and the path of the package; the
    // path is empty when the package is not complete, as the next test shows.
    QCOMPARE(chosen.first().at(3).toBool(), true);
    QCOMPARE(chosen.first().at(4).toString(), root() + kPackage);
    QCOMPARE(shownStatus(page.get()), 2);
    QCOMPARE(child<QPushButton>(page.get(), "btn_download")->text(), QStringLiteral("Start Standard Repair"));
}

void TestFirmwareMgrView::incompleteAfterPartialDownload()
{
    // The connection closes after 3 of the 8 bytes, which has to end in the failure signal and
    // leave no completeness record for the next run.
    TestHttpRoute cut = TestHttpRoute::fromBody(kBody);
    cut.dropAfterBytes = 3;
    m_server->setRoute(QStringLiteral("/fw/") + kPackage, cut);
    {
        auto page = startPage(FixModel_StandardRepair);
        QSignalSpy failed(page.get(), &CFirmwareMgrView::SignalDownloadFailed);
        QTest::mouseClick(child<QPushButton>(page.get(), "btn_download"), Qt::LeftButton);
        QVERIFY(failed.wait(10000));
    }
    // A writer that leaves its part behind under the final name makes no difference either.
    QFile part(root() + kPackage);
    // Puts 3 bytes under the final name, so the second page does find a file there and must still
    // judge it incomplete against the listed 8.
    QVERIFY(part.open(QIODevice::WriteOnly) && part.write(kBody.left(3)) == 3);
    // Closed before the page starts, so the bytes are on disk when the page looks at the size.
    part.close();

    auto page = std::unique_ptr<CFirmwareMgrView>(new CFirmwareMgrView);
    QSignalSpy chosen(page.get(), &CFirmwareMgrView::SignalCurrentFirmwareVersionChange);
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    page->Start(FixModel_StandardRepair);
    QVERIFY(list.wait(5000));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(3).toBool(), false);
    QCOMPARE(chosen.first().at(4).toString(), QString());
    QCOMPARE(shownStatus(page.get()), 1);
    QCOMPARE(child<QPushButton>(page.get(), "btn_download")->text(), QStringLiteral("Download"));
}

// The listed size is 8 in every row. A package counts as complete only if the file is there with 8
// bytes, a record of 8 exists for its path, and the name is a plain file name.
void TestFirmwareMgrView::completenessRecord_data()
{
    QTest::addColumn<QString>("urlPath");
    QTest::addColumn<QString>("fileName");   // as it lies in the download folder; empty: none
    QTest::addColumn<int>("fileBytes");
    QTest::addColumn<qlonglong>("recorded"); // -1: no record
    QTest::addColumn<bool>("complete");

    QTest::newRow("recorded size equals listed") << "/fw/a.ipsw" << "a.ipsw" << 8 << 8LL << true;
    // File and list agree on 8, but the record says 7: the size of the file alone is not enough.
    QTest::newRow("recorded size differs") << "/fw/a.ipsw" << "a.ipsw" << 8 << 7LL << false;
    QTest::newRow("no record") << "/fw/a.ipsw" << "a.ipsw" << 8 << -1LL << false;
    QTest::newRow("no file") << "/fw/a.ipsw" << "" << 0 << 8LL << false;
    // The reverse case: the record says 8, but only 3 bytes are left, so a record does not replace
    // a look at the file.
    QTest::newRow("file cut short after the record") << "/fw/a.ipsw" << "a.ipsw" << 3 << 8LL << false;
    // The name is everything after the last slash of the address, query included, so the file and
    // its record carry "?sig=1" too.
    QTest::newRow("query part belongs to the name") << "/fw/a.ipsw?sig=1" << "a.ipsw?sig=1" << 8 << 8LL << true;
    // A name of ".." would lead out of the download folder. It is turned down although a record of
    // 8 exists for that path.
    QTest::newRow("name leading to the parent folder") << "/fw/.." << ".." << 0 << 8LL << false;
    // A file of 8 bytes and a record of 8 are both there, yet a backslash, which separates folders
    // on Windows, rules the name out.
    QTest::newRow("name with a backslash") << "/fw/..\\a.ipsw" << "..\\a.ipsw" << 8 << 8LL << false;
}

void TestFirmwareMgrView::completenessRecord()
{
    QFETCH(QString, urlPath);
    QFETCH(QString, fileName);
    QFETCH(int, fileBytes);
    QFETCH(qlonglong, recorded);
    QFETCH(bool, complete);

    loadDevice("16.1", QJsonArray{QJsonObject{{"version", "16.2"}, {"url", "https://example.invalid" + urlPath},
                                              {"size", 8}}});
    // No file is made for an empty name, and none can be made for "..", which names a folder.
    if (!fileName.isEmpty() && fileName != "..") {
        QFile file(root() + fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(kBody.left(fileBytes)), qint64(fileBytes));
    }
    QSettings settings("Quorvia", "Renovex");
    // The settings outlast a page and a test, so the row starts from an empty store; a value of -1
    // then means that there really is no record.
    settings.clear();
    // The row without a file still gets a record, under a.ipsw, so that the missing file is its
    // only reason to be incomplete.
    if (recorded >= 0)
        settings.setValue(recordKey(root() + (fileName.isEmpty() ? QStringLiteral("a.ipsw") : fileName)), recorded);
    settings.sync();

    auto page = std::unique_ptr<CFirmwareMgrView>(new CFirmwareMgrView);
    QSignalSpy chosen(page.get(), &CFirmwareMgrView::SignalCurrentFirmwareVersionChange);
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    page->Start(FixModel_StandardRepair);
    QVERIFY(list.wait(5000));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(3).toBool(), complete);
    QCOMPARE(chosen.first().at(4).toString(), complete ? root() + fileName : QString());
    QCOMPARE(shownStatus(page.get()), complete ? 2 : 1);
    settings.clear();
}

void TestFirmwareMgrView::newFolderRetestsPackage()
{
    // The second folder holds a whole package and a matching record, while the current download
    // folder has neither. The state can therefore change only because the folder does.
    QTemporaryDir other;
    QVERIFY(other.isValid());
    QFile file(other.filePath(kPackage));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kBody) == kBody.size());
    file.close();
    QSettings("Quorvia", "Renovex").setValue(recordKey(other.path() + "/" + kPackage), kBody.size());

    auto page = startPage(FixModel_HardReset);
    QCOMPARE(shownStatus(page.get()), 1);
    QString caption, startFolder;
    // Takes the place of the folder dialog and keeps what the page passed, so the caption and the
    // starting folder can be compared after the click.
    CFirmwareMgrView::SetFolderQuery([&](QWidget *, const QString &c, const QString &f) {
        caption = c;
        startFolder = f;
        return other.path();
    });
    QSignalSpy chosen(page.get(), &CFirmwareMgrView::SignalCurrentFirmwareVersionChange);
    QTest::mouseClick(child<QPushButton>(page.get(), "btn_selectPath"), Qt::LeftButton);

    QCOMPARE(caption, QStringLiteral("Select a folder to save the firmware file"));
    QCOMPARE(startFolder, root());
    // The chosen folder comes without a closing slash, and the page adds one before storing it;
    // file names are appended to this path directly.
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), other.path() + "/");
    QCOMPARE(child<QLabel>(page.get(), "label_downloadPathStr")->toolTip(), other.path() + "/");
    // The selected version is the same, but it has to be announced again, because the package for
    // it is now complete.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(3).toBool(), true);
    QCOMPARE(shownStatus(page.get()), 2);
    QCOMPARE(child<QPushButton>(page.get(), "btn_download")->text(), QStringLiteral("Start Hard Reset"));
}

void TestFirmwareMgrView::cancelledFolderChangesNothing()
{
    auto page = startPage(FixModel_StandardRepair);
    // An empty path is what the query returns when the user cancels, and it must not be stored as
    // the new folder.
    CFirmwareMgrView::SetFolderQuery([](QWidget *, const QString &, const QString &) { return QString(); });
    QSignalSpy chosen(page.get(), &CFirmwareMgrView::SignalCurrentFirmwareVersionChange);
    // A click on the path box also asks for a folder, besides the button used in the previous
    // test.
    emit child<ULStyleWidget>(page.get(), "widget_downloadPath")->SignalWidgetClick();
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), root());
    QCOMPARE(chosen.count(), 0);
}

void TestFirmwareMgrView::localPackage_data()
{
    QTest::addColumn<QString>("picked");   // relative to the Downloads folder; empty: cancelled
    QTest::addColumn<QStringList>("left"); // what the unpack folder holds afterwards

    // The folder is tidied on the way: stale.plist goes and keep.ipsw stays.
    QTest::newRow("package beside the folder") << "package.zip" << QStringList{"keep.ipsw"};
    // The tidying does not depend on a package being chosen: stale.plist is gone after a cancelled
    // dialog too.
    QTest::newRow("cancelled") << "" << QStringList{"keep.ipsw"};
    // When the picked file lies in the unpack folder itself nothing there is removed, as tidying
    // up would delete the very package the user chose.
    QTest::newRow("package inside the folder")
        << "Quorvia_Mendrel_firmware/package.zip" << QStringList{"keep.ipsw", "package.zip", "stale.plist"};
}

void TestFirmwareMgrView::localPackage()
{
    QFETCH(QString, picked);
    QFETCH(QStringList, left);

    const QString downloads = QDir::homePath() + "/Downloads/";
    const QString unpack = downloads + "Quorvia_Mendrel_firmware/";
    QVERIFY(CommonTools::MakeFirmwareDir(unpack));
    for (const QString &name : {QStringLiteral("keep.ipsw"), QStringLiteral("stale.plist"),
                                QStringLiteral("package.zip")}) {
        QFile file(unpack + name);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    }
    // Three bytes are enough: a file that is no archive names no version, so it is accepted and
    // handed on like any other package.
    QFile beside(downloads + "package.zip");
    QVERIFY(beside.open(QIODevice::WriteOnly) && beside.write("zip") == 3);
    beside.close();
    // In the other rows the copy inside the folder is taken away, so the expected contents show
    // only what the page did with the remaining two files.
    if (picked != "Quorvia_Mendrel_firmware/package.zip")
        QVERIFY(QFile::remove(unpack + "package.zip"));

    auto page = startPage(FixModel_StandardRepair);
    QString caption, startFolder, filter;
    QWidget *dialogParent = nullptr;
    CFirmwareMgrView::SetOpenFileQuery([&](QWidget *parent, const QString &c, const QString &f, const QString &x) {
        dialogParent = parent;
        caption = c;
        startFolder = f;
        filter = x;
        return picked.isEmpty() ? QString() : downloads + picked;
    });
    QSignalSpy finished(page.get(), &CFirmwareMgrView::SignalDownloadFinished);
    Control::ClearRecorded();
    emit noteLabel(page.get())->linkActivated("SelectFirmware");

    // Compared right after the signal, so the page must call the query at once, with itself as the
    // parent of the dialog.
    QCOMPARE(dialogParent, page.get());
    QCOMPARE(caption, QStringLiteral("Select the firmware package to fix your iOS system"));
    QCOMPARE(startFolder, downloads);
    QCOMPARE(filter, QStringLiteral("zip Files (*.zip *.ipsw *.bmp)"));
    // The picked package is read in a thread, so its answer is awaited; a cancelled dialog starts
    // nothing that could be waited for.
    if (!picked.isEmpty())
        QTRY_COMPARE(finished.count(), 1);
    QStringList held = QDir(unpack).entryList(QDir::Files);
    // Sorted here so that the comparison rests on the names alone.
    held.sort();
    QCOMPARE(held, left);

    if (picked.isEmpty()) {
        QCOMPARE(finished.count(), 0);
        QCOMPARE(recordedEvents(), QStringList());
        return;
    }
    QCOMPARE(finished.count(), 1);
    QCOMPARE(recordedEvents(), QStringList{"Firmware_Local"});
    const STFixFirmwareInfo record = finished.first().first().value<STFixFirmwareInfo>();
    QCOMPARE(record.strFirmwarePath, downloads + picked);
    QVERIFY(QFile::exists(record.strFirmwarePath));
    QCOMPARE(record.strDeviceModel, QString(kModelName));
    // The unpack folder is the same wherever the package was picked: it is not derived from the
    // package's own path.
    QCOMPARE(record.strLocalFirmwareDir, unpack);
    QVERIFY(record.bLocalFirmware);
    // A file picked by hand has no entry in the list, so the record leaves the checksum and the
    // version empty.
    QVERIFY(record.strMd5.isEmpty() && record.strVersion.isEmpty());
    QVERIFY(!record.bBeta && !record.bDownloadComplete);
    QCOMPARE(int(record.eFixModel), 0);
}

void TestFirmwareMgrView::pickedPackageNamesTheModel_data()
{
    QTest::addColumn<QString>("code");      // product code the scenario lists firmware for
    QTest::addColumn<QString>("listModel"); // the model name the list gives
    QTest::addColumn<QString>("when");      // picked once the list "came", while it is "asked" for,
                                            // once the page has "given up" waiting for it, once an
                                            // empty answer came with a problem ("unusable", "not
                                            // reached", "no catalogue", "none signed"), or while
                                            // the list is "asked again" in a second run
    QTest::addColumn<QString>("model");     // the record's device model
    QTest::addColumn<QString>("shown");     // the page's device model once the list has come

    QTest::newRow("list with the model's name") << "iPhone15,2" << kModelName << "came" << kModelName << kModelName;
    // The list named no model: the record says so, though the page names the device.
    QTest::newRow("list without a name") << "iPhone15,2" << "" << "came" << "" << "iPhone15,2";
    QTest::newRow("empty list without a name") << "iPhone99,9" << kModelName << "came" << "" << "iPhone15,2";
    // No list of this run yet: the device's product type, whatever comes later.
    QTest::newRow("list still asked for") << "iPhone99,9" << kModelName << "asked" << "iPhone15,2" << "iPhone15,2";
    // The record is made before the late list and keeps the product type; the page takes the
    // model's name when the list does come.
    QTest::newRow("page gave up waiting") << "iPhone15,2" << kModelName << "given up" << "iPhone15,2" << kModelName;
    // An answer that could not be used is no list; the catalogue gives it no name.
    QTest::newRow("answer could not be used") << "iPhone15,2" << "" << "unusable" << "iPhone15,2" << "iPhone15,2";
    QTest::newRow("catalogue not reached") << "iPhone15,2" << "" << "not reached" << "iPhone15,2" << "iPhone15,2";
    QTest::newRow("no catalogue set") << "iPhone15,2" << "" << "no catalogue" << "iPhone15,2" << "iPhone15,2";
    // The catalogue answered for the model: a list, with the name it gave.
    QTest::newRow("nothing signed") << "iPhone15,2" << kModelName << "none signed" << kModelName << kModelName;
    // The first run's list named the model; the second run's is still asked for.
    QTest::newRow("list asked for again") << "iPhone15,2" << kModelName << "asked again" << "iPhone15,2"
                                          << kModelName;
}

// The fix step's start page names the model from the record a package picked by hand carries.
void TestFirmwareMgrView::pickedPackageNamesTheModel()
{
    QFETCH(QString, code);
    QFETCH(QString, listModel);
    QFETCH(QString, when);
    QFETCH(QString, model);
    QFETCH(QString, shown);

    const QMap<QString, int> problems {{"unusable", FirmwareListProblem_Unusable},
                                       {"not reached", FirmwareListProblem_NotReached},
                                       {"no catalogue", FirmwareListProblem_NoCatalogue},
                                       {"none signed", FirmwareListProblem_NoneSigned}};
    // Words that are not in the map, such as "came" or "asked", give no problem.
    const int problem = problems.value(when, FirmwareListProblem_None);
    const bool unusable = problem != FirmwareListProblem_None;
    // An answer with a problem is still an answer: the list signal arrives, so these rows count as
    // having received one.
    const bool listCame = when == "came" || unusable;
    loadDevice("16.1", unusable ? QJsonArray() : entries({"16.2"}), QJsonArray(), code, listModel, problem);
    const QString package = root() + "picked.ipsw";
    QVERIFY(DeviceTest::makeZip(package, {{"BuildManifest.plist", manifest("15.7")}}));
    CFirmwareMgrView::SetOpenFileQuery(
        [&](QWidget *, const QString &, const QString &, const QString &) { return package; });
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    std::unique_ptr<CFirmwareMgrView> page;
    // The delay is set after loadDevice(), which had put it back to 0. Five empty answers of 1000
    // ms take about 5 s, within the 10 s the test allows for the list at its end.
    if (when == "asked") {
        // Asked five times while the answer is empty.
        KelvaneControl().SetTiming("listMs", 1000);
        page.reset(new CFirmwareMgrView);
        page->Start(FixModel_StandardRepair);
        QCOMPARE(child<QLabel>(page.get(), "label_deviceName")->text(), QStringLiteral("Getting..."));
    } else if (when == "given up") {
        // The list comes long after the page has stopped waiting and shown an empty one.
        KelvaneControl().SetTiming("listMs", 4000);
        // 50 ms against a list that needs 4000: the page stops waiting long before the answer, and
        // the count of 0 below proves that it did not show an empty answer.
        CFirmwareMgrView::SetListWaitTimeout(50);
        page.reset(new CFirmwareMgrView);
        page->Start(FixModel_StandardRepair);
        QTRY_COMPARE(shownStatus(page.get()), 3);
        QCOMPARE(list.count(), 0);
    } else if (when == "asked again") {
        // The program stays open: the module starts the same page again.
        page = startPage(FixModel_StandardRepair);
        QCOMPARE(child<QLabel>(page.get(), "label_deviceName")->text(), QString(kModelName));
        // Forgets the answer of the first run, so that the count below speaks of the second one
        // only. The delay is raised after the first run, which therefore got its list at once.
        list.clear();
        KelvaneControl().SetTiming("listMs", 4000);
        page->Start(FixModel_StandardRepair);
        QCOMPARE(child<QLabel>(page.get(), "label_deviceName")->text(), QStringLiteral("Getting..."));
    } else {
        page = startPage(FixModel_StandardRepair);
    }
    QSignalSpy finished(page.get(), &CFirmwareMgrView::SignalDownloadFinished);
    emit noteLabel(page.get())->linkActivated("SelectFirmware");
    // The package is small and read quickly, well before the delayed list. If the list overtook
    // it, the check for a count of 0 below would fail.
    QTRY_COMPARE(finished.count(), 1);
    if (!listCame)
        QCOMPARE(list.count(), 0);   // picked before the list came
    if (unusable)
        QCOMPARE(list.first().first().value<DeviceInfo>().nListProblem, problem);
    const STFixFirmwareInfo record = finished.first().first().value<STFixFirmwareInfo>();
    QCOMPARE(record.strFirmwarePath, package);
    // The model is fixed at the moment of the pick; a list that arrives afterwards changes the
    // page but not this record.
    QCOMPARE(record.strDeviceModel, model);
    // The list's late answer names the model on the page.
    if (!listCame)
        QVERIFY(list.count() == 1 || list.wait(10000));
    QTRY_COMPARE(child<QLabel>(page.get(), "label_deviceName")->text(), shown);
}

void TestFirmwareMgrView::browserLink_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    // Only http and https with a host may reach the browser, since the address comes from the
    // firmware list and not from the program.
    QTest::newRow("https") << "https://example.invalid/fw/a.ipsw" << true;
    QTest::newRow("http") << "http://example.invalid/fw/a.ipsw" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.invalid/a.ipsw" << false;
    QTest::newRow("no scheme") << "/usr/bin/a.ipsw" << false;
    // The scheme is allowed, but after a single slash everything is path and the host is empty, so
    // the address is not opened.
    QTest::newRow("http without host") << "http:/a.ipsw" << false;
}

void TestFirmwareMgrView::browserLink()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);

    loadDevice("16.1", QJsonArray{QJsonObject{{"version", "16.2"}, {"url", address}, {"size", 8}}});
    UrlSink sink;
    const QStringList schemes{"http", "https", "file", "javascript", "ftp"};
    // All the schemes used in the rows are caught, also those expected to be blocked: an address
    // let through by mistake ends in the sink and is counted, and no outside program starts.
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &sink, "open");

    auto page = startPage(FixModel_StandardRepair);
    Control::ClearRecorded();
    emit noteLabel(page.get())->linkActivated("DownloadViaBrowser");
    emit noteLabel(page.get())->linkActivated("Other");
    // Released before the checks, because a failed one leaves the function and would leave Qt with
    // a handler that points to the destroyed sink.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);

    // One event for two activated links: the unknown target "Other" does nothing, while the
    // browser link is recorded even when its address is turned down.
    QCOMPARE(recordedEvents(), QStringList{"firmware_Browser_Download"});
    QCOMPARE(sink.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(sink.opened.first(), QUrl(address));
}

void TestFirmwareMgrView::listWaitTimesOut_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("emptyTitle");
    QTest::addColumn<QString>("readyTitle");
    // The repair title is the same with and without a list. The upgrade first says that nothing
    // newer exists and has to take that back when the list comes.
    QTest::newRow("standard repair") << 0
                                     << "Before starting the repair, you need to download or import the firmware"
                                     << "Before starting the repair, you need to download or import the firmware";
    QTest::newRow("upgrade") << 5
                             << "Your current device cannot be upgraded, it is already the highest version "
                                "officially supported by Apple"
                             << "Before starting the Upgrate, you need to download or import the firmware";
}

void TestFirmwareMgrView::listWaitTimesOut()
{
    QFETCH(int, model);
    QFETCH(QString, emptyTitle);
    QFETCH(QString, readyTitle);
    // The list answers late; the page gives up waiting first and takes the answer when it comes.
    KelvaneControl().SetTiming("listMs", 1500);
    // The page gives up after 50 ms while the list needs 1500, so there is time to look at the
    // state in between.
    CFirmwareMgrView::SetListWaitTimeout(50);
    CFirmwareMgrView page;
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    Control::ClearRecorded();
    page.Start(FixModelIndex(model));
    QVERIFY(child<QPushButton>(&page, "btn_back")->isEnabled());

    // The same state as an empty answer, with its events; the model is the one the device told.
    QTRY_COMPARE(shownStatus(&page), 3);
    // Without this check an early empty answer would look the same as the timeout.
    QCOMPARE(list.count(), 0);
    QCOMPARE(comboEntries(&page), QStringList{"N/A"});
    QCOMPARE(child<QLabel>(&page, "label_deviceName")->text(), QStringLiteral("iPhone15,2"));
    QVERIFY(!child<QPushButton>(&page, "btn_download")->isEnabled());
    QVERIFY(!child<QComboBox>(&page, "comboBox_FirmwareVersion")->isEnabled());
    QCOMPARE(child<QLabel>(&page, "label_title")->text(), emptyTitle);
    QCOMPARE(recordedEvents(), (QStringList{"Firmware_No-N/A_16.1", "Device_Information_Device_model-N/A",
                                            "Device_Information_system_version-16.1"}));

    // The late answer must still be taken: it replaces the N/A entry, opens the download and
    // restores the title.
    QVERIFY(list.wait(5000));
    // Tested with contains(), as the two rows offer different lists: the upgrade has the beta in
    // front, the repair has all three normal versions.
    QVERIFY(comboEntries(&page).contains(QStringLiteral("iOS 16.2")));
    QCOMPARE(shownStatus(&page), 1);
    QVERIFY(child<QPushButton>(&page, "btn_download")->isEnabled());
    QCOMPARE(child<QLabel>(&page, "label_title")->text(), readyTitle);
}

void TestFirmwareMgrView::arabicLayout()
{
    auto page = startPage(FixModel_StandardRepair);
    QCOMPARE(child<QWidget>(page.get(), "widget_main")->layoutDirection(), Qt::LeftToRight);
    // Switched while the page is open, so it has to adapt itself and not merely start in the right
    // layout.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("Arabic"));
    QCoreApplication::sendPostedEvents();
    QTRY_COMPARE(child<QWidget>(page.get(), "widget_main")->layoutDirection(), Qt::RightToLeft);
    // The box mirrors with the page; its versions keep their left-to-right order, isolated.
    QCOMPARE(child<QComboBox>(page.get(), "comboBox_FirmwareVersion")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(child<QLabel>(page.get(), "label_downloadPathStr")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The list survives the language change.
    const QString lri(QChar(0x2066)), pdi(QChar(0x2069));
    // U+2066 opens a left-to-right isolate and U+2069 closes it. They are part of the entry's
    // text, so the plain "iOS 16.2" does not equal an entry while the language is Arabic.
    QCOMPARE(comboEntries(page.get()),
             (QStringList{lri + "iOS 16.2" + pdi, lri + "iOS 16.1" + pdi, lri + "iOS 15.7" + pdi}));

    // Switching back must undo the layout, the alignment and the marks around the entries; init()
    // sets English again in case the test ends before this line.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QCoreApplication::sendPostedEvents();
    QTRY_COMPARE(child<QWidget>(page.get(), "widget_main")->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(child<QLabel>(page.get(), "label_downloadPathStr")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(comboEntries(page.get()), (QStringList{"iOS 16.2", "iOS 16.1", "iOS 15.7"}));
}

// The generated moc file is included at the end because the classes with Q_OBJECT are defined in
// this source file, and its code needs their full definitions.
QTEST_MAIN(TestFirmwareMgrView)
#include "tst_firmwaremgrview.moc"
