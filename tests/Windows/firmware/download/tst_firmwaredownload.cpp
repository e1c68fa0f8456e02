/*
 * Drives the firmware download panel by clicking its buttons and judges it by its signals, labels
 * and pages, the recorded analytics events and the calls logged by the device library. A simulated
 * phone is set up once for the run, and a local HTTP server sends the packages, so transfers
 * really run and can be slowed, stalled or refused. Where a certain order of events is needed, a
 * test emits the event manager's signals itself. The manager, library and server are shared, so
 * init() resets their routes and records and cleanup() ends a transfer still running.
 */
#include "Common/CommonTools.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "Windows/firmware/DownloadFirmwareGifView.h"
#include "Windows/firmware/FirmwareDownloadView.h"
#include "controls/ULMessageBox.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/system/RvSystem.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

namespace Control = ZVFoundation::DataCollectionGA4Control;

namespace {
const char kPackage[] = "iPhone15,2_17.1_21B74_Restore.ipsw";
// Handed as plain text from the firmware list to the finished record, where the tests compare it.
const char kMd5[] = "0cc175b9c0f1b6a831c399e269772661";
const QByteArray kBody("ABCDEFGH"); // eight bytes: three of them are 37.50 %

// Joins the event texts of the recorded requests into one list. Tests compare the whole list, so
// an extra event fails them just as a missing one does.
QStringList recordedEvents()
{
    QStringList texts;
    for (const ZVFoundation::GA4RecordedRequest &request : Control::Recorded())
        texts += request.eventTexts;
    return texts;
}

// Finds a descendant by type and object name. A missing one ends the whole run through qFatal, so
// callers use the result without a null check.
template <typename T>
T *child(QWidget *panel, const char *name)
{
    T *widget = panel->findChild<T *>(name);
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QWidget *currentPage(QWidget *panel)
{
    return child<QStackedWidget>(panel, "stackedWidget")->currentWidget();
}

// Answers the next program message box with its OK (1) or Cancel (2) button and keeps its text.
// `before` runs while the box is open, just before the answer.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(int button, std::function<void()> before = {})
        : m_button(button), m_before(std::move(before))
    {
        // The click that opens a box returns only once the box is answered, so the answer must
        // come from a timer firing inside the box's event loop. Make the answerer before that
        // click. The timer runs on after an answer, so a second box would be answered too and add
        // its text to the list.
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start(5);
    }
    QStringList texts;

private:
    void Poll()
    {
        // The cast gives null both when nothing modal is open and when the modal widget is of
        // another kind; the next tick then tries again.
        auto *box = qobject_cast<ULMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Read before the click below, which closes the box.
        texts << box->findChild<QLabel *>("label_tipText")->text();
        if (m_before)
            m_before();
        // Any value other than 1 presses Cancel.
        box->findChild<QPushButton *>(m_button == 1 ? "btn_ok" : "btn_cancel")->click();
    }
    int m_button;
    std::function<void()> m_before;
    QTimer m_timer;
};

// Listens to the panel's outgoing signals. Counts begin when it is made, so it is made before the
// click under test.
struct Spies
{
    explicit Spies(CFirmwareDownloadView *panel)
        : start(panel, &CFirmwareDownloadView::SignalStartDownloadFirmware),
          progress(panel, &CFirmwareDownloadView::SignalDownloadProgress),
          finished(panel, &CFirmwareDownloadView::SignalDownloadFinished),
          failed(panel, &CFirmwareDownloadView::SignalDownloadFailed),
          stopped(panel, &CFirmwareDownloadView::SignalStopDownload),
          guide(panel, &CFirmwareDownloadView::SignalShowEnterRecoveryModelGuideView)
    {
    }
    QSignalSpy start, progress, finished, failed, stopped, guide;
};
}

class TestFirmwareDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void downloadFromStartToFinish();
    void progressReport_data();
    void progressReport();
    void figuresFollowLanguage();
    void freeSpace_data();
    void freeSpace();
    void packageOnDiskSkipsSpaceTest();
    void secondDownloadStillClearsTheFolder();
    void stopConfirmed();
    void stopCancelled();
    void finishedAfterConfirmedStop();
    void finishedWhileStopQuestionOpen();
    void failingServer();
    void failureCodes_data();
    void failureCodes();
    void localFailuresAreNamed_data();
    void localFailuresAreNamed();
    void retryDownloadsAgain();
    void retryWithoutSpaceReturnsToChoice();
    void completePackage_data();
    void completePackage();
    void unknownVersionDoesNothing();
    void languageLayout_data();
    void languageLayout();

private:
    void setDeviceMode(int mode);
    DeviceInfo listFor(const QString &path, qint64 size) const;
    std::unique_ptr<CFirmwareDownloadView> makePanel(const DeviceInfo &info, FixModelIndex model = FixModel_StandardRepair,
                                                     bool complete = false, const QString &completeFile = QString());
    // Made by the program (marked) when the test sets it.
    QString root() const { return m_root->path() + "/Firmware files/"; }
    QString url(const QString &path) const { return m_server->urlString(path); }

    // Members are destroyed in reverse order, so the environment scope outlives the folders and
    // the server.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_programFolder;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestHttpServer> m_server;
    // What the free space query answers. It is read at each query, so a test can change it between
    // two attempts on the same panel.
    quint64 m_freeSpace = 0;
    // Counts the queries, which lets a test show that the space test was skipped or made just
    // once.
    int m_freeSpaceQueries = 0;
};

void TestFirmwareDownload::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_programFolder.reset(new QTemporaryDir);
    QVERIFY(m_programFolder->isValid());
    // The link gives the temporary program folder the skin files without copying them.
    QVERIFY(QFile::link(TestPaths::sourceDir() + "/resources/skin", m_programFolder->filePath("skin")));
    VovodozezControl::SetProgramFolder(m_programFolder->path());

    // The server comes before the scenario, because url() asks it for the address that goes into
    // the firmware list.
    m_server.reset(new TestHttpServer);
    QVERIFY(m_server->isListening());

    // A trusted phone whose firmware list points at the test server.
    const QJsonArray normal{QJsonObject{{"version", "17.1"}, {"md5", kMd5},
                                        {"url", url(QStringLiteral("/fw/") + kPackage)}, {"size", kBody.size()}}};
    // Set before the manager is first fetched below, so that the phone is there from the start.
    // Its "normal" mode is what the manager reports as 1.
    KelvaneControl::SetStartupScenario(QJsonObject{
        {"appleService", true},
        {"device", QJsonObject{{"connected", true}, {"mode", "normal"}, {"trusted", true},
                               {"productType", "iPhone15,2"}, {"productName", "iPhone 14 Pro"}}},
        {"timing", QJsonObject{{"progressIntervalMs", 0}, {"downloadStallMs", 60000}}},
        {"firmware", QJsonObject{{"iPhone15,2", QJsonObject{{"model", "iPhone 14 Pro"}, {"normal", normal}}}}}});
    CMobileEventMgr::GetInstance();
    KelvaneControl control;
    QVERIFY(control.IsValid());
    control.SetAllDelays(0);
    // The manager learns of the phone with a delay, and the tests count on a connected one.
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 1);
    Control::SetRecording(true);

    // Replaces the real disk query for every panel, since the setter is static. The lambda
    // captures this object, so cleanupTestCase() has to take it back.
    CFirmwareDownloadView::SetFreeDiskSpaceQuery([this] {
        ++m_freeSpaceQueries;
        return m_freeSpace;
    });
}

void TestFirmwareDownload::init()
{
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    // The language change travels as posted events. Delivering them here keeps them from arriving
    // in the middle of the test.
    QCoreApplication::sendPostedEvents();
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    // Setting the path also creates the folder, so tests can write into root() without making it
    // first.
    CommonTools::SetFirmwareDownloadPath(root());
    // 1 MiB is far more than the 16 bytes the eight-byte package needs, so the space test passes
    // unless a test lowers this.
    m_freeSpace = 1024 * 1024;
    m_freeSpaceQueries = 0;
    m_server->clearRoutes();
    m_server->clearRequests();
    // The default route sends the whole package at once; tests that need a slow or failing server
    // replace it.
    m_server->setBody(QStringLiteral("/fw/") + kPackage, kBody);
    // Each control object reaches the same library, so a temporary one is enough to clear or read
    // its log of calls.
    KelvaneControl().ClearCalls();
    Control::ClearRecorded();
}

void TestFirmwareDownload::cleanup()
{
    // No transfer may reach into the next test.
    KelvaneControl control;
    // Terminating only asks for the end; the wait makes sure that the library has really let go of
    // the transfer.
    if (control.IsDownloading()) {
        CMobileEventMgr::GetInstance()->TerminateDownload();
        QTRY_VERIFY(!control.IsDownloading());
    }
    // Delivers what is still queued now, while no panel of the next test exists to receive it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TestFirmwareDownload::cleanupTestCase()
{
    // An empty function removes the query that captures this object.
    CFirmwareDownloadView::SetFreeDiskSpaceQuery({});
    Control::SetRecording(false);
    KelvaneControl::ClearStartupScenario();
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
}

// Brings the phone into the given mode by unplugging it and plugging it in again, then waits until
// the manager reports that mode. Does nothing if the library is already in it. Mode 0 means no
// phone.
void TestFirmwareDownload::setDeviceMode(int mode)
{
    KelvaneControl control;
    if (control.Mode() == mode)
        return;
    if (control.Mode() != 0)
        control.Unplug();
    // The manager must have seen the phone go before it is plugged in again, so that the wait
    // below cannot be met by an old state.
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 0);
    control.Plug(mode);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), mode);
}

// Builds a list of two versions with 17.1 second, so a panel that simply took the first entry
// would show a wrong address and MD5. Tests that alter the chosen entry rely on its index, 1. The
// size is only what the list claims: the server sends its eight bytes whatever is given here.
DeviceInfo TestFirmwareDownload::listFor(const QString &path, qint64 size) const
{
    DeviceInfo info;
    info.strDeviceModel = "iPhone 14 Pro";
    FirmwareInfo other;
    other.strVersion = "17.0.3";
    other.strMd5 = "ffff";
    other.strUrl = url("/fw/other.ipsw");
    other.llSize = 5;
    FirmwareInfo chosen;
    chosen.strVersion = "17.1";
    chosen.strMd5 = kMd5;
    chosen.strUrl = url(path);
    chosen.llSize = size;
    info.vecFirmwareInfo << other << chosen;
    return info;
}

// Makes a panel and hands it a choice as the list page would. The version is fixed to 17.1, so the
// list must hold that entry; tests of other versions call the slot themselves.
std::unique_ptr<CFirmwareDownloadView> TestFirmwareDownload::makePanel(const DeviceInfo &info, FixModelIndex model,
                                                                       bool complete, const QString &completeFile)
{
    std::unique_ptr<CFirmwareDownloadView> panel(new CFirmwareDownloadView);
    panel->SlotFirmwareVersionChange(model, "17.1", info, complete, completeFile);
    return panel;
}

void TestFirmwareDownload::downloadFromStartToFinish()
{
    // The list as the library delivers it, chosen as the list page would hand it on.
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    // The spy is connected before the thread starts, so the answer cannot be missed.
    CMobileEventMgr::GetInstance()->StartGetFirmWareThread();
    QTRY_COMPARE(list.count(), 1);
    const DeviceInfo info = list.first().first().value<DeviceInfo>();
    QCOMPARE(info.vecFirmwareInfo.size(), 1);

    // Eight bytes sent in threes add up to 3, 6 and 8, which gives reports of 37.50, 75.00 and
    // 100.00.
    TestHttpRoute trickle = TestHttpRoute::fromBody(kBody);
    // Chunks far apart: a busy machine does not read two of them as one report.
    trickle.trickleBytes = 3;
    trickle.trickleIntervalMs = 400;
    m_server->setRoute(QStringLiteral("/fw/") + kPackage, trickle);
    // What a clean-up must remove and what it must keep, in the folder the download writes into.
    const QString firmwareFiles = root();
    QFile stale(firmwareFiles + "part.tmp");
    QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("x") == 1);
    stale.close();
    // The upper-case extension shows that packages are recognised whatever the case of their
    // ending.
    QFile kept(firmwareFiles + "other.IPSW");
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("x") == 1);
    kept.close();

    auto panel = makePanel(info);
    Spies spies(panel.get());
    QPushButton *download = child<QPushButton>(panel.get(), "btn_download");
    QCOMPARE(download->text(), QStringLiteral("Download"));
    QCOMPARE(currentPage(panel.get())->objectName(), QStringLiteral("widget_downloadBtn"));

    QTest::mouseClick(download, Qt::LeftButton);
    QCOMPARE(spies.start.count(), 1);
    QCOMPARE(currentPage(panel.get())->objectName(), QStringLiteral("widget_downloadProgress"));
    QCOMPARE(child<QLabel>(panel.get(), "label_downloadNote")->text(),
             QStringLiteral("Downloading firmware, please wait..."));
    // Already gone when the click returns: the clean-up runs as part of starting, not after the
    // transfer.
    QVERIFY(!QFile::exists(firmwareFiles + "part.tmp"));
    QVERIFY(QFile::exists(firmwareFiles + "other.IPSW"));
    // Comparing the whole filtered list also proves that the library was asked just once.
    QCOMPARE(KelvaneControl().Calls().filter("DownloadFirmWare"),
             QStringList{QStringLiteral("DownloadFirmWare(%1, %2)").arg(url(QStringLiteral("/fw/") + kPackage), root())});

    QTRY_COMPARE(spies.finished.count(), 1);
    QStringList texts;
    for (const QList<QVariant> &args : qAsConst(spies.progress))
        texts << args.first().toString();
    // Further reports may come in between, so only the two middle figures and the last one are
    // fixed.
    QVERIFY2(texts.contains("37.50") && texts.contains("75.00") && texts.last() == "100.00", qPrintable(texts.join(' ')));
    // The report of 100 does not move the bar; the one before it does.
    QCOMPARE(child<QProgressBar>(panel.get(), "progressBar_download")->value(), 75);
    QCOMPARE(child<QLabel>(panel.get(), "label_progress")->text(), QString::fromUtf8("8.00\u00a0B/8.00\u00a0B"));
    // The speed depends on the machine, so only the end of its unit is checked, which B/s, KB/s
    // and MB/s share.
    QVERIFY(child<QLabel>(panel.get(), "label_speed")->text().endsWith("B/s"));

    const STFixFirmwareInfo record = spies.finished.first().first().value<STFixFirmwareInfo>();
    QCOMPARE(int(record.eFixModel), 0);
    // Both paths are cleaned, so a doubled slash or another spelling of the same path does not
    // matter.
    QCOMPARE(QDir::cleanPath(record.strFirmwarePath), QDir::cleanPath(root() + kPackage));
    QCOMPARE(record.strMd5, QString(kMd5));
    QCOMPARE(record.strVersion, QStringLiteral("17.1"));
    QCOMPARE(record.strDeviceModel, QStringLiteral("iPhone 14 Pro"));
    QVERIFY(record.strLocalFirmwareDir.isEmpty());
    QVERIFY(!record.bLocalFirmware && !record.bBeta && !record.bDownloadComplete);
    QFile saved(record.strFirmwarePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), kBody);

    QCOMPARE(recordedEvents(), QStringList{"Firmware_Download-Download_Firmware_Successful"});
    QCOMPARE(spies.failed.count(), 0);
    QCOMPARE(spies.stopped.count(), 0);
}

void TestFirmwareDownload::progressReport_data()
{
    // The first rows go through the units and edge cases in English; the loop at the end repeats
    // one set of figures for each language.
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("librarySpeed");
    QTest::addColumn<qlonglong>("downloaded");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("sizes");   // "_" stands for the no-break space before a unit
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("percent"); // as the downloading animation shows it

    const QString en = QStringLiteral("English");
    // 1610612736 and 3221225472 bytes are 1.5 and 3 times 1024³. The bar takes whole numbers, so
    // 37.5 sets it to 37.
    QTest::newRow("a third and more") << en << 37.5 << "2.50MB/s" << 1610612736LL << 3221225472LL << "37.50" << 37
                                      << "1.50_GB/3.00_GB" << "2.50_MB/s" << "37.50%";
    // It is the bar that drops the fraction, from 99.7 to 99. The sizes are rounded: 3210000000
    // bytes are about 2.9895 GB and read 2.99.
    QTest::newRow("truncated, not rounded") << en << 99.7 << "2.50MB/s" << 3210000000LL << 3221225472LL << "99.70"
                                            << 99 << "2.99_GB/3.00_GB" << "2.50_MB/s" << "99.70%";
    // The 50 on the bar comes from the report that progressReport() sends ahead of each row's own.
    QTest::newRow("hundred leaves the bar") << en << 100.0 << "2.50MB/s" << 3221225472LL << 3221225472LL << "100.00"
                                            << 50 << "3.00_GB/3.00_GB" << "2.50_MB/s" << "100.00%";
    // A total of zero is written in GB and not in bytes, although it is the smallest size there
    // is.
    QTest::newRow("nothing yet") << en << 0.0 << "0.00KB/s" << 0LL << 0LL << "0.00" << 0 << "0.00_GB/0.00_GB"
                                 << "0.00_KB/s" << "0.00%";
    QTest::newRow("under ten megabytes in MB") << en << 40.0 << "2.50MB/s" << 2097152LL << 5242880LL << "40.00" << 40
                                               << "2.00_MB/5.00_MB" << "2.50_MB/s" << "40.00%";
    // One byte short of 1024³ still counts as MB, and 1023.999999 then rounds up to 1024.00.
    QTest::newRow("just under a gigabyte in MB") << en << 50.0 << "2.50MB/s" << 536870912LL << 1073741823LL
                                                 << "50.00" << 50 << "512.00_MB/1024.00_MB" << "2.50_MB/s" << "50.00%";
    // The total picks the unit for both figures: the same 536870912 bytes that read 512.00 MB in
    // the row above read 0.50 GB here.
    QTest::newRow("exactly a gigabyte in GB") << en << 50.0 << "2.50MB/s" << 536870912LL << 1073741824LL << "50.00"
                                              << 50 << "0.50_GB/1.00_GB" << "2.50_MB/s" << "50.00%";
    // Units are steps of 1024: 128000 / 1024 = 125 and 512000 / 1024 = 500.
    QTest::newRow("under a megabyte in KB") << en << 25.0 << "2.50MB/s" << 128000LL << 512000LL << "25.00" << 25
                                            << "125.00_KB/500.00_KB" << "2.50_MB/s" << "25.00%";
    QTest::newRow("a few bytes") << en << 50.0 << "2.50MB/s" << 300LL << 600LL << "50.00" << 50
                                 << "300.00_B/600.00_B" << "2.50_MB/s" << "50.00%";
    // A speed that is not a number followed by a unit cannot be reformatted, so it is shown
    // unchanged.
    QTest::newRow("speed of another shape as it came") << en << 50.0 << "fast" << 300LL << 600LL << "50.00" << 50
                                                        << "300.00_B/600.00_B" << "fast" << "50.00%";

    // Each language's decimal sign; the signal keeps the point, for the program reads it back.
    const struct
    {
        const char *language;
        const char *sizes;
        const char *speed;
        const char *percent;
    } languages[] = {
        { "English", "0.35_MB/2.54_MB", "120.45_KB/s", "13.96%" },
        { "German", "0,35_MB/2,54_MB", "120,45_KB/s", "13,96_%" },
        { "French", "0,35_MB/2,54_MB", "120,45_KB/s", "13,96_%" },
        { "Spanish", "0,35_MB/2,54_MB", "120,45_KB/s", "13,96_%" },
        { "Italian", "0,35_MB/2,54_MB", "120,45_KB/s", "13,96%" },
        { "Dutch", "0,35_MB/2,54_MB", "120,45_KB/s", "13,96%" },
        { "Portuguese", "0,35_MB/2,54_MB", "120,45_KB/s", "13,96%" },
        { "Indonesian", "0,35_MB/2,54_MB", "120,45_KB/s", "13,96%" },
        { "Malaysian", "0.35_MB/2.54_MB", "120.45_KB/s", "13.96%" },
        { "Japanese", "0.35_MB/2.54_MB", "120.45_KB/s", "13.96%" },
        { "Chinese", "0.35_MB/2.54_MB", "120.45_KB/s", "13.96%" },
        { "ChineseTW", "0.35_MB/2.54_MB", "120.45_KB/s", "13.96%" },
        // The pages write Western digits in Arabic too, and with them a point.
        { "Arabic", "0.35_MB/2.54_MB", "120.45_KB/s", "13.96%" },
    };
    // 367001 bytes round to 0.35 MB and 2663383 to 2.54 MB, and 13.96 puts the bar at 13. Apart
    // from the decimal sign, the rows differ in the percent sign, which German, French and Spanish
    // set off with a space.
    for (const auto &row : languages)
        QTest::newRow(qPrintable(QStringLiteral("%1 figures").arg(QLatin1String(row.language))))
            << QString::fromLatin1(row.language) << 13.96 << "120.45KB/s" << 367001LL << 2663383LL << "13.96" << 13
            << row.sizes << row.speed << row.percent;
}

void TestFirmwareDownload::progressReport()
{
    QFETCH(QString, language);
    QFETCH(double, progress);
    QFETCH(QString, librarySpeed);
    QFETCH(qlonglong, downloaded);
    QFETCH(qlonglong, total);
    QFETCH(QString, text);
    QFETCH(int, bar);
    QFETCH(QString, sizes);
    QFETCH(QString, speed);
    QFETCH(QString, percent);
    const QChar noBreak(0x00A0);
    // A no-break space looks like a plain one in the source, so the table uses a visible character
    // that is exchanged here.
    sizes.replace(QLatin1Char('_'), noBreak);
    speed.replace(QLatin1Char('_'), noBreak);
    percent.replace(QLatin1Char('_'), noBreak);

    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QCoreApplication::sendPostedEvents();
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    // The animation is a separate view, wired up here by hand. It gets only the text of the
    // signal, such as "13.96", and has to format the percentage itself.
    CDownloadFirmwareGifView animation;
    connect(panel.get(), &CFirmwareDownloadView::SignalDownloadProgress, &animation,
            &CDownloadFirmwareGifView::SlotDownloadProgress);
    Spies spies(panel.get());
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    // Puts the bar at 50 first, so the row with 100 can show that the bar stays where it was.
    // Sizes of zero and another speed also make sure that the labels checked below come from the
    // second report.
    emit mgr->signalRefreshDownloadInfo(50.0, "1.00MB/s", 0, 0);
    emit mgr->signalRefreshDownloadInfo(progress, librarySpeed, downloaded, total);

    QCOMPARE(spies.progress.count(), 2); // one delivery per report
    QCOMPARE(spies.progress.last().first().toString(), text);
    QCOMPARE(child<QProgressBar>(panel.get(), "progressBar_download")->value(), bar);
    QCOMPARE(child<QLabel>(panel.get(), "label_progress")->text(), sizes);
    QCOMPARE(child<QLabel>(panel.get(), "label_speed")->text(), speed);
    QCOMPARE(child<QLabel>(&animation, "label_progress")->text(), percent);
}

// A language change during a download writes the figures shown in the new language's format.
void TestFirmwareDownload::figuresFollowLanguage()
{
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    CDownloadFirmwareGifView animation;
    connect(panel.get(), &CFirmwareDownloadView::SignalDownloadProgress, &animation,
            &CDownloadFirmwareGifView::SlotDownloadProgress);
    // No report follows this one, so the German texts below can only come from figures that the
    // views have kept.
    emit CMobileEventMgr::GetInstance()->signalRefreshDownloadInfo(13.96, "120.45KB/s", 367001LL, 2663383LL);
    QCOMPARE(child<QLabel>(&animation, "label_progress")->text(), QStringLiteral("13.96%"));

    // The change reaches the windows as events posted in turn.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("German"));
    const QString noBreak(QChar(0x00A0));
    // Waits, because the language change is delivered by the event loop.
    QTRY_COMPARE(child<QLabel>(panel.get(), "label_progress")->text(), "0,35" + noBreak + "MB/2,54" + noBreak + "MB");
    // Read without waiting, as the panel is expected to rewrite its size and speed labels
    // together.
    QCOMPARE(child<QLabel>(panel.get(), "label_speed")->text(), "120,45" + noBreak + "KB/s");
    QTRY_COMPARE(child<QLabel>(&animation, "label_progress")->text(), "13,96" + noBreak + "%");
}

void TestFirmwareDownload::freeSpace_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<quint64>("freeSpace");
    QTest::addColumn<bool>("starts");

    // A start needs at least twice the size of the package: for eight bytes, 16 free bytes are
    // enough and 15 are not.
    QTest::newRow("exactly twice") << qint64(kBody.size()) << quint64(2 * kBody.size()) << true;
    QTest::newRow("one byte less") << qint64(kBody.size()) << quint64(2 * kBody.size() - 1) << false;
    // A query that fails is represented by zero free bytes, which refuses any package that has a
    // size.
    QTest::newRow("failed query refuses") << qint64(kBody.size()) << quint64(0) << false;
    // Nothing is needed and nothing is free: the limit is met exactly, so the download starts.
    QTest::newRow("empty package never refused") << qint64(0) << quint64(0) << true;
    // 6442450944 is twice 3221225472 and does not fit into 32 bits, so a narrower calculation
    // would show up here. The next row has one byte less.
    QTest::newRow("three gigabytes on six") << 3221225472LL << quint64(6442450944ULL) << true;
    QTest::newRow("three gigabytes on less") << 3221225472LL << quint64(6442450943ULL) << false;
    // Twice the size would overflow, and so would the free space taken as signed.
    QTest::newRow("a size past any package on 1 MiB") << qint64(9200000000000000000LL) << quint64(1024 * 1024) << false;
    // Taken as signed, the largest quint64 would be -1 and refuse even eight bytes. In the row
    // above, twice 9200000000000000000 wraps round to a negative number in signed 64-bit
    // arithmetic, and the start would wrongly be allowed.
    QTest::newRow("free space past the signed range") << qint64(kBody.size()) << std::numeric_limits<quint64>::max()
                                                      << true;
}

void TestFirmwareDownload::freeSpace()
{
    QFETCH(qint64, size);
    QFETCH(quint64, freeSpace);
    QFETCH(bool, starts);

    m_freeSpace = freeSpace;
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, size));
    Spies spies(panel.get());
    // Present in the rows that start as well: an unexpected box is then answered instead of
    // blocking the click, and its text fails the check below.
    BoxAnswerer answerer(1);
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);

    // One click asks for the free space once, whether it starts the download or not.
    QCOMPARE(m_freeSpaceQueries, 1);
    QCOMPARE(spies.start.count(), starts ? 1 : 0);
    QCOMPARE(KelvaneControl().Calls().filter("DownloadFirmWare").size(), starts ? 1 : 0);
    if (starts) {
        QVERIFY(answerer.texts.isEmpty());
        // Lets the transfer end while the panel still exists. It succeeds even when the list
        // claims gigabytes, since the server sends eight bytes.
        QTRY_COMPARE(spies.finished.count(), 1);
        return;
    }
    QCOMPARE(answerer.texts,
             QStringList{"Insufficient storage space. Please clear the disk you've chosen to download the firmware or "
                         "change the download path and try again."});
    QCOMPARE(currentPage(panel.get())->objectName(), QStringLiteral("widget_downloadBtn"));
    QCOMPARE(spies.stopped.count(), 0);
    QCOMPARE(spies.failed.count(), 0);
    QCOMPARE(recordedEvents(), QStringList());
    // A refused start must not reach the server at all.
    QCOMPARE(m_server->requestCount(), 0);
}

void TestFirmwareDownload::packageOnDiskSkipsSpaceTest()
{
    // Where the download would put it.
    const QString firmwareFiles = root();
    QFile present(firmwareFiles + kPackage);
    QVERIFY(present.open(QIODevice::WriteOnly) && present.write(kBody) == kBody.size());
    present.close();
    // With no free space a space test would refuse the start, so the download below can only begin
    // if that test is left out.
    m_freeSpace = 0;

    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    QCOMPARE(m_freeSpaceQueries, 0);
    QCOMPARE(spies.start.count(), 1);
    // The panel still goes through the library, which reports the end as it does for a fresh
    // download.
    QTRY_COMPARE(spies.finished.count(), 1);
    QVERIFY(QFile::exists(firmwareFiles + kPackage)); // a package survives the clean-up
}

// The first clean-up of a fresh folder empties it of all but its mark and removes it; the
// download then makes it again, and it must still be the program's for the next clean-up.
void TestFirmwareDownload::secondDownloadStillClearsTheFolder()
{
    const QString folder = root();
    // The mark is a hidden file, so it is listed only with QDir::Hidden. Its presence shows that
    // the program made the folder.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{".restovane-firmware"});
    // One run would not be enough: the second shows that the folder made again by the first
    // download still counts as the program's own.
    for (int run = 1; run <= 2; ++run) {
        QFile stale(folder + "part.tmp");
        QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("x") == 1);
        stale.close();
        // Clean-ups keep packages, so the one from the first run is removed by hand to give both
        // runs the same start. In run 1 there is none, remove() returns false and the second
        // condition lets that pass.
        QVERIFY(QFile::remove(folder + kPackage) || run == 1);
        auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
        Spies spies(panel.get());
        QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
        QCOMPARE(spies.start.count(), 1);
        // Checked right after the click, when the clean-up is over; the message names the run that
        // failed.
        QVERIFY2(!QFile::exists(folder + "part.tmp"), qPrintable(QStringLiteral("download %1").arg(run)));
        QTRY_COMPARE(spies.finished.count(), 1);
        QVERIFY(QFile::exists(folder + kPackage));
        // The mark must be back after each download, or the next clean-up would leave the folder
        // alone.
        QVERIFY2(QFileInfo(folder + ".restovane-firmware").isFile(), qPrintable(QStringLiteral("download %1").arg(run)));
    }
}

void TestFirmwareDownload::stopConfirmed()
{
    TestHttpRoute slow = TestHttpRoute::fromBody(kBody);
    // The server sends two of the eight bytes and then nothing more, so the download cannot finish
    // before it is stopped.
    slow.stallAfterBytes = 2;
    m_server->setRoute(QStringLiteral("/fw/") + kPackage, slow);
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    // Listens at the manager, to see the code that the panel turns into its own stop signal.
    QSignalSpy codes(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalDownloadFileFailure);
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    QTRY_VERIFY(spies.progress.count() > 0);

    QPushButton *stop = child<QPushButton>(panel.get(), "btn_stop");
    QLabel *stopping = child<QLabel>(panel.get(), "label_stopGif");
    // Runs while the question is open and shows that Stop is disabled from the click on, before
    // any answer. A failing QVERIFY in here leaves only the lambda, but still fails the test.
    BoxAnswerer answerer(1, [&] { QVERIFY(!stop->isEnabled()); });
    stop->click();
    QCOMPARE(answerer.texts, QStringList{"Are you sure you want to stop downloading the firmware package?"});
    // After OK the button stays disabled, because the library has yet to confirm the end.
    QVERIFY(!stop->isEnabled());
    // The panel is not shown in these tests, so isVisible() would be false for all its children.
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(!stopping->isHidden());
    QCOMPARE(stopping->geometry(), QRect(69, 42, 852, 8));
    QVERIFY(stopping->movie() && stopping->movie()->isValid());
    QCOMPARE(child<QLabel>(panel.get(), "label_downloadNote")->text(), QStringLiteral("Stopping downloading firmware..."));

    QTRY_COMPARE(spies.stopped.count(), 1);
    QCOMPARE(codes.count(), 1);
    // 5 is the code with which the library answers a termination.
    QCOMPARE(codes.first().first().toInt(), 5);
    QVERIFY(stopping->isHidden());
    // The same signal also brings real failures, so a confirmed stop must not count as one or
    // record a failure event.
    QCOMPARE(spies.failed.count(), 0);
    QCOMPARE(spies.finished.count(), 0);
    QCOMPARE(recordedEvents(), QStringList());

    // A late second termination answer changes nothing.
    emit CMobileEventMgr::GetInstance()->signalDownloadFileFailure(5);
    QCOMPARE(spies.stopped.count(), 1);
    QCOMPARE(spies.failed.count(), 0);
}

void TestFirmwareDownload::stopCancelled()
{
    TestHttpRoute slow = TestHttpRoute::fromBody(kBody);
    // One byte every 60 ms makes the transfer last about half a second: time enough to press Stop,
    // yet it ends by itself.
    slow.trickleBytes = 1;
    slow.trickleIntervalMs = 60;
    m_server->setRoute(QStringLiteral("/fw/") + kPackage, slow);
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    QTRY_VERIFY(spies.progress.count() > 0);

    QPushButton *stop = child<QPushButton>(panel.get(), "btn_stop");
    BoxAnswerer answerer(2);
    stop->click();
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(stop->isEnabled());
    QVERIFY(child<QLabel>(panel.get(), "label_stopGif")->isHidden());
    // Cancel must not even ask the library to stop.
    QVERIFY(!KelvaneControl().Calls().contains("TerminateDownload()"));

    // The transfer went on behind the question and finishes as usual.
    QTRY_COMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.stopped.count(), 0);
    QCOMPARE(spies.failed.count(), 0);
}

void TestFirmwareDownload::finishedAfterConfirmedStop()
{
    TestHttpRoute stalled = TestHttpRoute::fromBody(kBody);
    stalled.stallAfterBytes = 2;
    m_server->setRoute(QStringLiteral("/fw/") + kPackage, stalled);
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    QTRY_VERIFY(spies.progress.count() > 0);

    BoxAnswerer answerer(1);
    child<QPushButton>(panel.get(), "btn_stop")->click();
    QLabel *stopping = child<QLabel>(panel.get(), "label_stopGif");
    // The stop is confirmed but not yet answered by the library: the state in which the completion
    // below arrives.
    QVERIFY(!stopping->isHidden());

    // The library's completion overtakes its answer to the termination.
    emit CMobileEventMgr::GetInstance()->signalDownloadFileFinished(root() + kPackage);
    // The user has already chosen to stop, so a completion in this state is passed on as a stop
    // and not as a finished download.
    QCOMPARE(spies.finished.count(), 0);
    QCOMPARE(spies.stopped.count(), 1);
    QVERIFY(stopping->isHidden());
    // The event still says success, since the package did arrive.
    QCOMPARE(recordedEvents(), QStringList{"Firmware_Download-Download_Firmware_Successful"});

    // The termination answer that follows is not a second stop.
    QSignalSpy codes(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalDownloadFileFailure);
    // The spy can be made this late because the event loop has not run since the click returned,
    // so the library's answer is still on its way. The wait makes sure that it has come before the
    // counts are checked.
    QTRY_COMPARE(codes.count(), 1);
    QCOMPARE(spies.stopped.count(), 1);
    QCOMPARE(spies.failed.count(), 0);

    // The next download shows no stopping animation.
    panel->ShowDownloadBtnPage();
    // Replaces the stalled route, so that the second download can finish.
    m_server->setBody(QStringLiteral("/fw/") + kPackage, kBody);
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    QVERIFY(stopping->isHidden());
    QCOMPARE(child<QLabel>(panel.get(), "label_downloadNote")->text(),
             QStringLiteral("Downloading firmware, please wait..."));
    QTRY_COMPARE(spies.finished.count(), 1);
}

void TestFirmwareDownload::finishedWhileStopQuestionOpen()
{
    TestHttpRoute stalled = TestHttpRoute::fromBody(kBody);
    stalled.stallAfterBytes = 2;
    m_server->setRoute(QStringLiteral("/fw/") + kPackage, stalled);
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    QTRY_VERIFY(spies.progress.count() > 0);

    // The hook delivers the completion while the question is open, and OK is pressed only after
    // that.
    BoxAnswerer answerer(1, [&] {
        emit CMobileEventMgr::GetInstance()->signalDownloadFileFinished(root() + kPackage);
    });
    child<QPushButton>(panel.get(), "btn_stop")->click();

    // Passed on while the question was open; the late Stop has nothing left to stop.
    QCOMPARE(spies.finished.count(), 1);
    QVERIFY(child<QLabel>(panel.get(), "label_stopGif")->isHidden());
    // The note must not change to the stopping text, for no answer would come to end that state.
    QCOMPARE(child<QLabel>(panel.get(), "label_downloadNote")->text(),
             QStringLiteral("Downloading firmware, please wait..."));
    QCOMPARE(spies.stopped.count(), 0);
}

void TestFirmwareDownload::failingServer()
{
    m_server->setBody(QStringLiteral("/fw/") + kPackage, "no such file", 500);
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);

    QTRY_COMPARE(spies.failed.count(), 1);
    // The signal carries the address of the package, not a code or a message.
    QCOMPARE(spies.failed.first().first().toString(), url(QStringLiteral("/fw/") + kPackage));
    QCOMPARE(recordedEvents(), QStringList{"Firmware_Download-Download_Firmware_Failed"});
    QCOMPARE(spies.finished.count(), 0);
    QCOMPARE(spies.stopped.count(), 0);
    // The error page has a body too, and it must not be left in the folder under the package's
    // name.
    QVERIFY(!QFile::exists(root() + kPackage));
}

void TestFirmwareDownload::failureCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("network") << 500;
    QTest::newRow("server") << 501;
    // Stands for codes without a case of their own; they are handled like the network and server
    // failures.
    QTest::newRow("any other") << 7;
}

void TestFirmwareDownload::failureCodes()
{
    QFETCH(int, code);
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    QTRY_COMPARE(spies.finished.count(), 1);
    // The download ran to its end first, so the panel knows its address and no transfer can
    // interfere with the codes sent by hand. Its success event is dropped here.
    Control::ClearRecorded();

    emit CMobileEventMgr::GetInstance()->signalDownloadFileFailure(code);
    QCOMPARE(spies.failed.count(), 1);
    QCOMPARE(spies.failed.first().first().toString(), url(QStringLiteral("/fw/") + kPackage));
    QCOMPARE(recordedEvents(), QStringList{"Firmware_Download-Download_Firmware_Failed"});

    // Termination without a stop of ours: nothing at all.
    emit CMobileEventMgr::GetInstance()->signalDownloadFileFailure(5);
    // The counts are unchanged: code 5 means something only while the panel waits for a stop to be
    // confirmed.
    QCOMPARE(spies.failed.count(), 1);
    QCOMPARE(spies.stopped.count(), 0);
}

void TestFirmwareDownload::localFailuresAreNamed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("folder or file not writable")
        << 503
        << "The firmware cannot be saved in the folder you've chosen. Please check that the folder still exists and "
           "can be written, or change the download path and try again.";
    // The text is the same as when the space test refuses the start, so the user reads one message
    // for a full disk, whenever it is noticed.
    QTest::newRow("full disk") << 505
                               << "Insufficient storage space. Please clear the disk you've chosen to download the "
                                  "firmware or change the download path and try again.";
    // The folder is writable: what is not is the journal that notes the download.
    QTest::newRow("no download journal can be written")
        << 506
        << "The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware "
           "download there so that an unfinished one can be cleaned up later. Please make one of them writable and "
           "try again.";
}

void TestFirmwareDownload::localFailuresAreNamed()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    QTRY_COMPARE(spies.finished.count(), 1);
    Control::ClearRecorded();

    // Not the network page: the folder or the disk is named, and the choice comes back.
    BoxAnswerer answerer(1);
    // Returns only after the box has been answered, so its text can be compared at once.
    emit CMobileEventMgr::GetInstance()->signalDownloadFileFailure(code);
    // The paths are known only at run time, so the row carries place markers. Passing both in one
    // call keeps a percent sign in the first path from being taken for a marker. Rows without
    // markers are skipped, as arg() would warn about them.
    if (text.contains("%1"))
        text = text.arg(RvSystem::DownloadJournalPath(), RvSystem::UserDownloadJournalPath());
    QCOMPARE(answerer.texts, QStringList{text});
    // No failure signal, so no network page. The stop signal takes the user back to the choice,
    // while the recorded event still counts a failure.
    QCOMPARE(spies.failed.count(), 0);
    QCOMPARE(spies.stopped.count(), 1);
    QCOMPARE(recordedEvents(), QStringList{"Firmware_Download-Download_Firmware_Failed"});
}

void TestFirmwareDownload::retryDownloadsAgain()
{
    m_server->setBody(QStringLiteral("/fw/") + kPackage, "gone", 404);
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    CMobileEventMgr *mgr = CMobileEventMgr::GetInstance();
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    // Sent before the event loop runs again, so these figures are on the panel when the 404
    // arrives. They give the retry something to reset or keep.
    emit mgr->signalRefreshDownloadInfo(12.0, "1.00KB/s", 1073741824LL, 3221225472LL);
    QTRY_COMPARE(spies.failed.count(), 1);

    m_server->setBody(QStringLiteral("/fw/") + kPackage, kBody);
    // Cleared so that the request count below covers the retry alone.
    m_server->clearRequests();
    panel->RetryDownload();
    QCOMPARE(currentPage(panel.get())->objectName(), QStringLiteral("widget_downloadProgress"));
    // The report sent by hand had moved the bar to 12; a new attempt begins at zero.
    QCOMPARE(child<QProgressBar>(panel.get(), "progressBar_download")->value(), 0);
    // The failed attempt's figures stay until the first new report.
    QCOMPARE(child<QLabel>(panel.get(), "label_progress")->text(), QString::fromUtf8("1.00\u00a0GB/3.00\u00a0GB"));
    // Each attempt announces its own start, and the first one is already counted.
    QCOMPARE(spies.start.count(), 2);
    QTRY_COMPARE(spies.finished.count(), 1);
    QCOMPARE(m_server->requestCount(QStringLiteral("/fw/") + kPackage), 1);
    QCOMPARE(spies.finished.first().first().value<STFixFirmwareInfo>().strMd5, QString(kMd5));
}

void TestFirmwareDownload::retryWithoutSpaceReturnsToChoice()
{
    m_server->setBody(QStringLiteral("/fw/") + kPackage, "gone", 404);
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    Spies spies(panel.get());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    QTRY_COMPARE(spies.failed.count(), 1);

    // 15 bytes, one too few for the package of eight. The first attempt still had 1 MiB.
    m_freeSpace = 2 * kBody.size() - 1;
    m_server->clearRequests();
    // The first attempt's call is removed from the log, so a later entry could only come from the
    // retry.
    KelvaneControl().ClearCalls();
    BoxAnswerer answerer(1);
    panel->RetryDownload();

    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().startsWith("Insufficient storage space."));
    // Nothing runs, so the panel and the list page go back to where the user can act.
    QCOMPARE(spies.start.count(), 1);
    QVERIFY(KelvaneControl().Calls().filter("DownloadFirmWare").isEmpty());
    // Sent although nothing was running, because a refused retry has to release the list page just
    // as a stop does.
    QCOMPARE(spies.stopped.count(), 1);
    QCOMPARE(currentPage(panel.get())->objectName(), QStringLiteral("widget_downloadBtn"));
    QVERIFY(child<QPushButton>(panel.get(), "btn_download")->isEnabled());
    QCOMPARE(m_server->requestCount(), 0);
}

void TestFirmwareDownload::completePackage_data()
{
    QTest::addColumn<int>("model");
    // 1 is normal, 2 recovery and 3 DFU, as in the row names. In recovery and DFU the package is
    // handed on at once; in normal mode the guide to recovery comes first.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("startEvent");
    QTest::addColumn<bool>("handedOn");   // else the guide detour

    QTest::newRow("standard repair, recovery") << 0 << 2 << "Start Standard Repair" << "SM_Start" << true;
    QTest::newRow("standard repair, normal") << 0 << 1 << "Start Standard Repair" << "SM_Start" << false;
    QTest::newRow("advanced repair, DFU") << 1 << 3 << "Start Advanced Repair" << "AM_Start" << true;
    QTest::newRow("hard reset, normal") << 4 << 1 << "Start Hard Reset" << "HR_Start" << false;
    // "Upgrate" is how the program spells both the caption and the event, and the comparison is
    // letter for letter.
    QTest::newRow("upgrade, recovery") << 5 << 2 << "Start Upgrate iOS" << "Upgrate_Start" << true;
    QTest::newRow("downgrade keeping data, normal") << 6 << 1 << "Start Downgrade iOS" << "Downgrade_Start" << false;
    QTest::newRow("downgrade erasing, DFU") << 7 << 3 << "Start Downgrade iOS" << "Downgrade_Start" << true;
    // This model has no caption or event of its own: the button keeps "Download" and nothing is
    // recorded, yet the package is handed on.
    QTest::newRow("standard reset, recovery") << 3 << 2 << "Download" << "" << true;
}

void TestFirmwareDownload::completePackage()
{
    QFETCH(int, model);
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QString, startEvent);
    QFETCH(bool, handedOn);

    setDeviceMode(mode);
    const QString complete = root() + kPackage;
    DeviceInfo info = listFor(QStringLiteral("/fw/") + kPackage, kBody.size());
    // Index 1 is the entry the panel will choose. The word "beta" in the version is what should
    // set bBeta in the record.
    info.vecFirmwareInfo[1].strVersion = "17.2 beta 3";
    std::unique_ptr<CFirmwareDownloadView> panel(new CFirmwareDownloadView);
    // No file is made at this path. The panel goes by the flag and hands the path on as it is.
    panel->SlotFirmwareVersionChange(FixModelIndex(model), "17.2 beta 3", info, true, complete);
    Spies spies(panel.get());
    QPushButton *button = child<QPushButton>(panel.get(), "btn_download");
    QCOMPARE(button->text(), caption);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spies.finished.count(), handedOn ? 1 : 0);
    QCOMPARE(spies.guide.count(), handedOn ? 0 : 1);
    // One of the two spies holds a record and the other is empty, as the counts above have shown,
    // so first() has an entry to return.
    const STFixFirmwareInfo record =
        (handedOn ? spies.finished : spies.guide).first().first().value<STFixFirmwareInfo>();
    // 0 in every row, also for models 1 to 7: the record does not carry the model that was chosen.
    QCOMPARE(int(record.eFixModel), 0);
    QCOMPARE(record.strFirmwarePath, complete);
    QCOMPARE(record.strMd5, QString(kMd5));
    QCOMPARE(record.strVersion, QStringLiteral("17.2 beta 3"));
    QCOMPARE(record.strDeviceModel, QStringLiteral("iPhone 14 Pro"));
    QVERIFY(record.bBeta && record.bDownloadComplete && !record.bLocalFirmware);

    QCOMPARE(recordedEvents(), startEvent.isEmpty() ? QStringList() : QStringList{startEvent});
    QCOMPARE(spies.start.count(), 0);
    QCOMPARE(currentPage(panel.get())->objectName(), QStringLiteral("widget_downloadBtn"));
    // A package that is already complete is not downloaded again, whichever way it is handed on.
    QVERIFY(KelvaneControl().Calls().filter("DownloadFirmWare").isEmpty());
    // The phone is shared and init() does not reset its mode, so the later tests need it back in
    // normal mode.
    setDeviceMode(1);
}

void TestFirmwareDownload::unknownVersionDoesNothing()
{
    DeviceInfo info = listFor(QStringLiteral("/fw/") + kPackage, kBody.size());
    std::unique_ptr<CFirmwareDownloadView> panel(new CFirmwareDownloadView);
    Spies spies(panel.get());
    // "17.1.1" begins with the listed "17.1", so a comparison of beginnings would wrongly find an
    // entry.
    panel->SlotFirmwareVersionChange(FixModel_StandardRepair, "17.1.1", info, false, QString());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);
    // Now the version is in the list but has no address, and the click must be just as idle.
    info.vecFirmwareInfo[1].strUrl.clear();
    panel->SlotFirmwareVersionChange(FixModel_StandardRepair, "17.1", info, false, QString());
    QTest::mouseClick(child<QPushButton>(panel.get(), "btn_download"), Qt::LeftButton);

    QCOMPARE(spies.start.count(), 0);
    // The panel gives up before it asks for the free space, so no box can appear; none is
    // expected, and there is no answerer here.
    QCOMPARE(m_freeSpaceQueries, 0);
    QCOMPARE(currentPage(panel.get())->objectName(), QStringLiteral("widget_downloadBtn"));
    panel->SetDownloadBtnEnabled(false);
    QVERIFY(!child<QPushButton>(panel.get(), "btn_download")->isEnabled());
}

void TestFirmwareDownload::languageLayout_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("noteLeft");
    QTest::addColumn<int>("noteRight");
    QTest::addColumn<QPoint>("stopGifAt");

    // The margins add up to 190 in each row, so the note keeps its width. Arabic moves the note
    // and the animation 30 pixels to the right, and German only widens the button.
    QTest::newRow("English") << "English" << 220 << 69 << 121 << QPoint(69, 42);
    QTest::newRow("German") << "German" << 260 << 69 << 121 << QPoint(69, 42);
    QTest::newRow("Arabic") << "Arabic" << 220 << 99 << 91 << QPoint(99, 42);
}

void TestFirmwareDownload::languageLayout()
{
    QFETCH(QString, language);
    QFETCH(int, buttonWidth);
    QFETCH(int, noteLeft);
    QFETCH(int, noteRight);
    const QMargins noteMargins(noteLeft, 0, noteRight, 0);
    QFETCH(QPoint, stopGifAt);

    // Built in English and switched while it lives.
    auto panel = makePanel(listFor(QStringLiteral("/fw/") + kPackage, kBody.size()));
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    // The first call delivers the posted language change, the second lets the layout that follows
    // from it settle.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    QCOMPARE(child<QPushButton>(panel.get(), "btn_download")->size(), QSize(buttonWidth, 48));
    QCOMPARE(panel->findChild<QHBoxLayout *>("horizontalLayout_5")->contentsMargins(), noteMargins);
    QCOMPARE(child<QLabel>(panel.get(), "label_stopGif")->pos(), stopGifAt);
    QVERIFY(!child<QPushButton>(panel.get(), "btn_download")->text().isEmpty());
    // "TextLabel" is the text Qt Designer gives a new label, so seeing it would mean that the
    // panel never set its own.
    QVERIFY(child<QLabel>(panel.get(), "label_downloadNote")->text() != QLatin1String("TextLabel"));

    // And the same when built in that language.
    CFirmwareDownloadView fresh;
    // The language is still the switched one, so this panel takes its layout from construction
    // alone, without a change event. init() puts English back for the next test.
    QCOMPARE(child<QPushButton>(&fresh, "btn_download")->size(), QSize(buttonWidth, 48));
    QCOMPARE(fresh.findChild<QHBoxLayout *>("horizontalLayout_5")->contentsMargins(), noteMargins);
}

QTEST_MAIN(TestFirmwareDownload)
#include "tst_firmwaredownload.moc"
