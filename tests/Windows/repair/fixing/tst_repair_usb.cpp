// The repair pages on the USB back end: a device in recovery mode from a fake libirecovery,
// a fake usbmuxd, and a stand-in restore program on PATH.
#include "DeviceTestSupport.h"
#include "TestPaths.h"
#include "FakeRecoveryPort.h"
#include "FakeUsbmuxd.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "config/AppConfig.h"
#include "Windows/firmware/FirmwareMgrView.h"
#include "Windows/recovery/EnterOrExitRecoveryView.h"
#include "Windows/recovery/EnterRecoveryResultView.h"
#include "Windows/recovery/ExitRecoveryResultView.h"
#include "Windows/recovery/RecoveryModuleMgrView.h"
#include "Windows/repair/FixingView.h"
#include "Windows/reset/StandardResetFailView.h"
#include "Windows/reset/StandardResetIngView.h"
#include "Windows/reset/StandardResetMgrView.h"
#include "Windows/reset/StandardResetSuccessView.h"
#include "Windows/reset/StartStandardResetView.h"
#include "Windows/MainView/MainView.h"
#include "controls/ULMessageBox.h"
#include "iTunesMgr/CheckItunesThread.h"
#include "iTunesMgr/iTunesMgr.h"
#include "logging/LogFront.h"
#include "platform/kelvane/Kelvane.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"
#include "platform/kelvane/usb/KelvaneCatalogue.h"
#include "platform/kelvane/usb/KelvaneRestore.h"

#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <signal.h>

using namespace DeviceTest;

namespace {
const qint64 kEcid = 0x000A1B2C3D4E5F60;

// A stand-in restore program, first on PATH from now on: answers "-v" with 1.0.0, else runs
// the script.
bool installStandIn(const QString &path, const QByteArray &script)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n[ \"$1\" = -v ] && { echo 'idevicerestore 1.0.0'; exit 0; }\n" + script);
    file.close();
    qputenv("PATH", QFileInfo(path).path().toUtf8() + ':' + qgetenv("PATH"));
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
}

class TestRepairUsb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void unknownModelInRecovery();
    void tooNewModelNamedByItsProductType();
    void emptyListSaysWhy_data();
    void emptyListSaysWhy();
    void unplugDuringTheRestoreFails();
    void hungRestoreEndsAtTheWatchdog();
    void stalledCatalogue();
    void oneClickFailure_data();
    void oneClickFailure();
    void standardResetPage_data();
    void standardResetPage();
    // Last: it runs what the program does once its event loop has ended.
    void restoreEndsWithTheProgram();

private:
    // The device shown by the program: in recovery mode, with this product type (empty: a
    // model newer than libirecovery's table).
    bool plugRecovery(const QString &productType);
    // A standard repair of a fresh test package of this version.
    bool makeRun(const QString &version, STFixFirmwareInfo *info);
    QString logText() const { return QString::fromUtf8(TestFiles::readFrom(m_dir->filePath("Log/repairusb.log"))); }

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeUsbmuxd> m_mux;
    std::unique_ptr<FakeRecoveryDevices> m_recovery;
    QByteArray m_path;
};

void TestRepairUsb::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    SetLogScramble(0);
    InitLogA("repairusb.log", m_dir->filePath("Log").toUtf8().constData());
    QVERIFY(QDir().mkpath(m_dir->filePath("program")));
    QVERIFY(pointProgramFolder(m_dir->filePath("program")));
    CommonTools::SetFirmwareDownloadPath(m_dir->filePath("Firmware files"));

    m_mux.reset(new FakeUsbmuxd);
    QVERIFY(m_mux->start());
    qputenv("USBMUXD_SOCKET_ADDRESS", m_mux->address().toUtf8());
    qputenv("RV_DEVICE_BACKEND", "usb");
    m_recovery.reset(new FakeRecoveryDevices);
    CMobileEventMgr::GetInstance();
    QTRY_COMPARE(m_recovery->subscribers(), 1);
    QVERIFY(logText().contains("Device back end = usb"));

    // The stand-in: reports progress, then waits until the test unplugs the device and fails
    // the way the restore program does then.
    m_path = qgetenv("PATH");
    QVERIFY(installStandIn(m_dir->filePath("bin/idevicerestore"),
                 // What the program extracts goes to the cache folder it is given.
                 "prev=; for a; do [ \"$prev\" = -C ] && echo x > \"$a/rootfs.dmg\" && echo \"$a\" > \"$0.cache\"; prev=$a; done\n"
                 "echo 'progress: 1 0.5'\n"
                 "while [ ! -e \"$0.unplugged\" ]; do sleep 0.05; done\n"
                 "echo 'ERROR: Device disconnected'\n"
                 "echo 'Cleaning up...'\n"
                 "exit 254\n"));
}

void TestRepairUsb::cleanup()
{
    m_recovery->unplug(kEcid);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), int(DeviceConnect_None));
    CMobileEventMgr::GetInstance()->StopFixTimer();
}

void TestRepairUsb::cleanupTestCase()
{
    qputenv("PATH", m_path);
    qunsetenv("RV_DEVICE_BACKEND");
    qunsetenv("USBMUXD_SOCKET_ADDRESS");
    releaseProgramFolder();
}

bool TestRepairUsb::plugRecovery(const QString &productType)
{
    m_recovery->plug(FakeRecoveryDevices::device(kEcid, false, productType, QString()));
    return QTest::qWaitFor([] { return CMobileEventMgr::GetInstance()->GetConnectMode() == DeviceConnect_Recovery; },
                           kWait);
}

bool TestRepairUsb::makeRun(const QString &version, STFixFirmwareInfo *info)
{
    const QString package = m_dir->filePath("packages/") + kPackage;
    const QByteArray bytes = QDir().mkpath(QFileInfo(package).path()) ? makeTestPackage(package) : QByteArray();
    *info = STFixFirmwareInfo();
    info->eFixModel = FixModel_StandardRepair;
    info->strFirmwarePath = package;
    info->strMd5 = md5Hex(bytes);
    info->strVersion = version;
    info->strDeviceModel = QString::fromLatin1(kModelName);
    return !bytes.isEmpty();
}

void TestRepairUsb::unknownModelInRecovery()
{
    // Newer than libirecovery's table: the restore program could not restore it, so the page
    // closes the road at once, before any list or download, and says why.
    QVERIFY(plugRecovery(QString()));
    QVERIFY(logText().contains(QStringLiteral("DeviceECID = %1").arg(kEcid)));
    CFirmwareMgrView page;
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    page.Start(FixModel_StandardRepair);
    QCOMPARE(child<QLabel>(&page, "label_title")->text(),
             QStringLiteral("This device is too new for the installed restore tools. It cannot be restored on this "
                            "computer."));
    QVERIFY(!child<QWidget>(&page, "widget_note")->isEnabled());
    QTest::qWait(100);
    QCOMPARE(list.count(), 0);
    QComboBox *combo = child<QComboBox>(&page, "comboBox_FirmwareVersion");
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("N/A"));
    QVERIFY(!child<QPushButton>(&page, "btn_download")->isEnabled());
    QVERIFY(child<QPushButton>(&page, "btn_back")->isEnabled());
    QCOMPARE(child<QLabel>(&page, "label_deviceName")->text(), QStringLiteral("N/A"));
}

void TestRepairUsb::tooNewModelNamedByItsProductType()
{
    // In normal mode the device names its product type even when the tools' table lacks it.
    FakeUsbmuxd::Device phone;
    phone.udid = QStringLiteral("00008120-0011223344556677");
    phone.values = {{QStringLiteral("ProductType"), QStringLiteral("iPhone15,2")},
                    {QStringLiteral("UniqueDeviceID"), phone.udid},
                    {QStringLiteral("UniqueChipID"), qint64(7654321)}};
    m_mux->plug(phone);
    QTRY_VERIFY(CMobileEventMgr::GetInstance()->IsDeviceTrusted());
    {
        CFirmwareMgrView page;
        page.Start(FixModel_StandardRepair);
        QCOMPARE(child<QLabel>(&page, "label_title")->text(),
                 QStringLiteral("This device is too new for the installed restore tools. It cannot be restored on "
                                "this computer."));
        QCOMPARE(child<QLabel>(&page, "label_deviceName")->text(), QStringLiteral("iPhone15,2"));
    }
    m_mux->unplug(phone.id);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), int(DeviceConnect_None));
}

void TestRepairUsb::emptyListSaysWhy_data()
{
    QTest::addColumn<bool>("catalogue");        // false: no catalogue address set
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("logged");        // why, in the program's log
    QTest::addColumn<QString>("model");         // shown as the device model

    const QByteArray unsignedOnly = R"({"name":"iPhone SE","firmwares":[{"identifier":"iPhone12,8","version":"15.7",
        "url":"https://files.example/15.7.ipsw","md5sum":"00","filesize":6000000000,"signed":false}]})";
    QTest::newRow("no catalogue set")
        << false << 200 << QByteArray() << QStringLiteral("No firmware catalogue is set, so no firmware can be listed. "
                                                          "Set one in RestovaneConfig.ini or select a firmware "
                                                          "package manually.")
                                 << QStringLiteral("no catalogue address configured") << QStringLiteral("iPhone12,8");
    QTest::newRow("catalogue not reached")
        << true << 503 << unsignedOnly << QStringLiteral("The firmware catalogue could not be reached. Check the "
                                                         "internet connection and try again, or select a firmware "
                                                         "package manually.")
                                       << QStringLiteral("catalogue not reached: 503") << QStringLiteral("iPhone12,8");
    const QString unusable = QStringLiteral("The firmware catalogue answered, but its answer could not be used. "
                                            "Select a firmware package manually.");
    QTest::newRow("answer too large")
        << true << 200 << QByteArray(KelvaneCatalogue::kMaxAnswerBytes + 1, ' ') << unusable
        << QStringLiteral("catalogue answer too large") << QStringLiteral("iPhone12,8");
    QTest::newRow("not a catalogue")
        << true << 200 << QByteArray("<html>Welcome</html>") << unusable
        << QStringLiteral("not a firmware catalogue answer") << QStringLiteral("iPhone12,8");
    QTest::newRow("entries of an unknown shape")
        << true << 200 << QByteArray(R"({"firmwares":[{"name":"a","ver":1}]})") << unusable
        << QStringLiteral("not a firmware catalogue answer: no entry has a version and a signing state")
        << QStringLiteral("iPhone12,8");
    QTest::newRow("no signed firmware")
        << true << 200 << unsignedOnly << QStringLiteral("The firmware catalogue lists no signed firmware for this "
                                                         "device model, and only signed firmware can be restored.")
                                    << QStringLiteral("no signed firmware for iPhone12,8")
                                    << QStringLiteral("iPhone SE");
}

// An empty list says on the page why it is empty.
void TestRepairUsb::emptyListSaysWhy()
{
    QFETCH(bool, catalogue);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, title);
    QFETCH(QString, logged);
    QFETCH(QString, model);
    const int logBefore = logText().size();

    TestHttpServer server;
    QVERIFY(server.isListening());
    server.setRoute(QStringLiteral("/v4/device/iPhone12,8"), TestHttpRoute::fromBody(body, status, "application/json"));
    CAppConfig::SetValue(QLatin1String(ConfigKey::FirmwareCatalogue), catalogue ? server.urlString() : QString());
    QVERIFY(plugRecovery(QStringLiteral("iPhone12,8")));
    CFirmwareMgrView page;
    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    page.Start(FixModel_StandardRepair);
    QVERIFY(list.wait(kWait));
    CAppConfig::SetValue(QLatin1String(ConfigKey::FirmwareCatalogue), QString());
    QCOMPARE(child<QLabel>(&page, "label_title")->text(), title);
    QCOMPARE(child<QComboBox>(&page, "comboBox_FirmwareVersion")->itemText(0), QStringLiteral("N/A"));
    // Asked once: an empty list that says why is not asked for again.
    QCOMPARE(server.requestCount(), catalogue ? 1 : 0);
    // The catalogue's name for the model, or, without one, what the device said it is.
    QCOMPARE(child<QLabel>(&page, "label_deviceName")->text(), model);
    const QString log = logText().mid(logBefore);
    QVERIFY2(log.contains(QStringLiteral("[Kelvane] firmware list empty: ") + logged), qPrintable(log.right(2000)));
}

void TestRepairUsb::stalledCatalogue()
{
    // A catalogue that takes the connection and never answers: the back end's own time limit
    // (800 ms here for the real 30 s) ends the question; the page's far longer one is not met.
    TestHttpServer server;
    QVERIFY(server.isListening());
    const QString path = QStringLiteral("/v4/device/iPhone12,8");
    TestHttpRoute stalled = TestHttpRoute::fromBody("{}", 200, "application/json");
    stalled.stallBeforeHeaders = true;
    server.setRoute(path, stalled);
    CAppConfig::SetValue(QLatin1String(ConfigKey::FirmwareCatalogue), server.urlString());
    KelvaneCatalogue::setDefaultTimeoutMs(800);
    QVERIFY(plugRecovery(QStringLiteral("iPhone12,8")));
    const QString package = m_dir->filePath("packages/") + kPackage;
    QVERIFY(QDir().mkpath(QFileInfo(package).path()) && !makeTestPackage(package).isEmpty());
    CFirmwareMgrView::SetOpenFileQuery([package](QWidget *, const QString &, const QString &, const QString &) {
        return package;
    });

    QSignalSpy list(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalGetFirmwareInfoOver);
    CFirmwareMgrView first;
    first.Start(FixModel_StandardRepair);
    QTRY_COMPARE(server.requestCount(path), 1);
    // Opened again while the catalogue keeps the first question waiting: the same question is
    // not sent twice, its answer comes to the page now open.
    CFirmwareMgrView page;
    QSignalSpy picked(&page, &CFirmwareMgrView::SignalDownloadFinished);
    page.Start(FixModel_StandardRepair);
    // While the list is asked for, the person can leave or pick a package by hand.
    QCOMPARE(list.count(), 0);
    QCOMPARE(child<QLabel>(&page, "label_deviceName")->text(), QStringLiteral("Getting..."));
    QVERIFY(child<QPushButton>(&page, "btn_back")->isEnabled());
    QVERIFY(child<QWidget>(&page, "widget_note")->isEnabled());
    QLabel *note = child<QLabel>(child<QWidget>(&page, "widget_note"), "label_note");
    QVERIFY(note->text().contains(QStringLiteral("#207CFB")));
    QSignalSpy back(&page, &CFirmwareMgrView::SignalBackHome);
    QTest::mouseClick(child<QPushButton>(&page, "btn_back"), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    emit note->linkActivated(QStringLiteral("SelectFirmware"));
    QVERIFY(picked.wait(kWait));
    QCOMPARE(picked.first().first().value<STFixFirmwareInfo>().strFirmwarePath, package);
    // No list yet: the model the fix step names is the one the device told.
    QCOMPARE(picked.first().first().value<STFixFirmwareInfo>().strDeviceModel, QStringLiteral("iPhone12,8"));

    // The back end's answer reaches the page as what it is, and the catalogue was asked once.
    QVERIFY(list.wait(kWait));
    KelvaneCatalogue::setDefaultTimeoutMs(KelvaneCatalogue::kDefaultTimeoutMs);
    CFirmwareMgrView::SetOpenFileQuery(nullptr);
    CAppConfig::SetValue(QLatin1String(ConfigKey::FirmwareCatalogue), QString());
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.first().first().value<DeviceInfo>().nListProblem, int(FirmwareListProblem_NotReached));
    QCOMPARE(server.requestCount(path), 1);
    QCOMPARE(child<QLabel>(&page, "label_title")->text(),
             QStringLiteral("The firmware catalogue could not be reached. Check the internet connection and try "
                            "again, or select a firmware package manually."));
    QCOMPARE(child<QLabel>(&page, "label_deviceName")->text(), QStringLiteral("iPhone12,8"));
    const QString log = logText();
    QVERIFY2(log.contains(QStringLiteral("[Kelvane] firmware list empty: catalogue not reached: no complete answer "
                                         "within 0.8 s")),
             qPrintable(log.right(2000)));
}

void TestRepairUsb::oneClickFailure_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("mode");          // the device's mode at the click
    QTest::addColumn<QString>("error");         // how the request fails; empty: it goes out
    QTest::addColumn<bool>("asked");            // the request reaches the device
    QTest::addColumn<QString>("logged");
    QTest::addColumn<bool>("failsAtOnce");      // false: the device stays, the wait goes on

    const int enter = RecoveryModuleView_Enter;
    const int exit = RecoveryModuleView_Exit;
    QTest::newRow("exit: the back end fails at once")
        << exit << "recovery" << "Unable to find device" << true << "leave recovery mode: Unable to find device"
        << true;
    QTest::newRow("exit: the device does not answer")
        << exit << "recovery" << "" << true << "leave recovery mode: true" << false;
    // The home page offers both buttons in DFU mode, where neither request can be made.
    QTest::newRow("exit: DFU mode, never asked")
        << exit << "dfu" << "" << false << "leave recovery mode: no device in recovery mode, or a restore runs"
        << true;
    QTest::newRow("enter: DFU mode, never asked")
        << enter << "dfu" << "" << false << "enter recovery mode: no device in normal mode, or a restore runs"
        << true;
    QTest::newRow("enter: the device refuses the request")
        << enter << "normal" << "SessionInactive" << true << "enter recovery mode: false" << true;
    QTest::newRow("enter: the device does not answer")
        << enter << "normal" << "" << true << "enter recovery mode: true" << false;
}

// A one-click request that cannot change the mode fails at once; one the device took is waited for.
void TestRepairUsb::oneClickFailure()
{
    QFETCH(int, direction);
    QFETCH(QString, mode);
    QFETCH(QString, error);
    QFETCH(bool, asked);
    QFETCH(QString, logged);
    QFETCH(bool, failsAtOnce);
    const bool entering = direction == RecoveryModuleView_Enter;

    FakeUsbmuxd::Device phone;
    // Whatever the row's outcome, the next starts with no device and nothing failing.
    const auto tidy = qScopeGuard([this, &phone] {
        m_recovery->setLeaveError(QString());
        if (!phone.udid.isEmpty())
            m_mux->unplug(phone.id);
    });
    if (mode == QLatin1String("normal")) {
        phone.udid = QStringLiteral("00008030-0011223344556677");
        phone.values = {{QStringLiteral("ProductType"), QStringLiteral("iPhone12,8")},
                        {QStringLiteral("UniqueDeviceID"), phone.udid},
                        {QStringLiteral("UniqueChipID"), kEcid}};
        phone.recoveryError = error;
        m_mux->plug(phone);
        QTRY_VERIFY(CMobileEventMgr::GetInstance()->IsDeviceTrusted());
    } else {
        m_recovery->plug(FakeRecoveryDevices::device(kEcid, mode == QLatin1String("dfu"), QStringLiteral("iPhone12,8"),
                                                     QString()));
        QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(),
                     int(mode == QLatin1String("dfu") ? DeviceConnect_DFU : DeviceConnect_Recovery));
        m_recovery->setLeaveError(error);
    }
    const auto requests = [this, entering] {
        return entering ? m_mux->count(QStringLiteral("EnterRecovery")) : m_recovery->leaveRequests().size();
    };
    const int before = requests();
    const int logBefore = logText().size();
    ZVFoundation::DataCollectionGA4Control::SetRecording(true);
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
    const auto stopRecording = qScopeGuard([] { ZVFoundation::DataCollectionGA4Control::SetRecording(false); });
    const QStringList failureEvent{entering ? QStringLiteral("Home_enter_recovery-Failed_enter_recovery")
                                            : QStringLiteral("Home_exit_recovery-exit_recovery_failed")};

    CRecoveryModuleMgrView dialog(nullptr);
    dialog.Start(ENRecoveryModuleViewType(direction));
    auto *waitPage = dialog.findChild<CEnterOrExitRecoveryView *>();
    QVERIFY(waitPage);
    QSignalSpy judged(waitPage, entering ? &CEnterOrExitRecoveryView::SignalEnterRecovery
                                         : &CEnterOrExitRecoveryView::SignalExitRecovery);
    auto *check = child<QTimer>(waitPage, "timer_checkRecovery");
    QVERIFY(check->isActive());
    QCOMPARE(check->interval(), CEnterOrExitRecoveryView::kCheckIntervalMs);
    QTRY_VERIFY2(logText().mid(logBefore).contains(QStringLiteral("[Kelvane] ") + logged),
                 qPrintable(logText().mid(logBefore)));
    auto *stack = child<QStackedWidget>(&dialog, "WidgetMgr");
    if (failsAtOnce) {
        // Nothing will change: the failure page comes at once, not after 100 s.
        QTRY_COMPARE(judged.count(), 1);
        QCOMPARE(judged.first().first().toBool(), false);
        QWidget *result = stack->currentWidget();
        QVERIFY(entering ? bool(qobject_cast<CEnterRecoveryResultView *>(result))
                         : bool(qobject_cast<CExitRecoveryResultView *>(result)));
        QCOMPARE(child<QLabel>(result, "label_tips")->text(),
                 entering ? QStringLiteral("Failed to enter recovery mode") : QStringLiteral("Failed to exit recovery mode"));
        QCOMPARE(recordedEvents(), failureEvent);
        // That was the run's last check: the 100 s check is disarmed and, run anyway, judges
        // nothing again, so a refused click sends one failure event, not two.
        QVERIFY(!check->isActive());
        QVERIFY(QMetaObject::invokeMethod(waitPage, "SlotCheckRecoveryStatus"));
        QCOMPARE(judged.count(), 1);
        QCOMPARE(recordedEvents(), failureEvent);
    } else {
        // Asked and not answered: the wait goes on to its limit.
        QCoreApplication::processEvents();
        QCOMPARE(judged.count(), 0);
        QCOMPARE(stack->currentWidget(), waitPage);
        QVERIFY(check->isActive());
        QVERIFY(recordedEvents().isEmpty());
        // Its check at 100 s fails it, once.
        QVERIFY(QMetaObject::invokeMethod(waitPage, "SlotCheckRecoveryStatus"));
        QCOMPARE(judged.count(), 1);
        QCOMPARE(recordedEvents(), failureEvent);
    }
    QCOMPARE(requests(), before + (asked ? 1 : 0));
    dialog.close();
}

void TestRepairUsb::unplugDuringTheRestoreFails()
{
    STFixFirmwareInfo info;
    QVERIFY(makeRun(QStringLiteral("17.1"), &info));
    const QString package = info.strFirmwarePath;
    QVERIFY(plugRecovery(QStringLiteral("iPhone15,2")));

    CFixingView page;
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    QSignalSpy progress(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalFixProgressResult);
    page.Start(info);
    QVERIFY(progress.wait(kWait)); // the restore program runs
    QCOMPARE(fail.count(), 0);

    // Unplugged: the device leaves, then the program fails.
    m_recovery->unplug(kEcid);
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), int(DeviceConnect_None));
    QFile marker(QFileInfo(QStandardPaths::findExecutable("idevicerestore")).filePath() + ".unplugged");
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QVERIFY(fail.wait(kWait));
    QTest::qWait(100);
    QCOMPARE(success.count(), 0);
    QCOMPARE(fail.count(), 1);
    const QString log = logText();
    QVERIFY2(log.contains("FixerrorStr = ERROR: Device disconnected"), qPrintable(log.right(2000)));
    QVERIFY(log.contains("Fixerror = 254"));
    // The back end's own account is in the program's log: the command line and the status.
    QVERIFY2(log.contains(QStringLiteral("[Kelvane] restore: %1 -i %2 -P -y -C ")
                              .arg(QStandardPaths::findExecutable("idevicerestore")).arg(kEcid)),
             qPrintable(log.right(2000)));
    QVERIFY(log.contains("[Kelvane] restore ended, exit status 254"));
    marker.remove();

    // The package was never unpacked; what the restore extracted went to the program's own
    // folder, which is gone once the run ended.
    QVERIFY(!QFileInfo::exists(CommonTools::GetFirmwareUnpackFolder()));
    QFile cacheNote(QFileInfo(marker).path() + "/idevicerestore.cache");
    QVERIFY(cacheNote.open(QIODevice::ReadOnly));
    const QString cache = QString::fromUtf8(cacheNote.readAll()).trimmed();
    QCOMPARE(QDir::cleanPath(cache), QDir::cleanPath(CommonTools::GetRestoreCacheFolder()));
    QVERIFY(!QFileInfo::exists(cache));
    QVERIFY(QFileInfo(package).isFile());
}

void TestRepairUsb::hungRestoreEndsAtTheWatchdog()
{
    // The stand-in reports one step and then hangs until the device is unplugged, which
    // never happens here: the watchdog ends it and the page fails.
    STFixFirmwareInfo info;
    QVERIFY(makeRun(QStringLiteral("15.7"), &info));
    QVERIFY(plugRecovery(QStringLiteral("iPhone12,8")));
    CMobileEventMgr::SetFixTimerInterval(300);

    CFixingView page;
    QSignalSpy success(&page, &CFixingView::SignalFixSuccess);
    QSignalSpy fail(&page, &CFixingView::SignalFixFail);
    page.Start(info);
    const bool failed = fail.wait(kWait);
    CMobileEventMgr::SetFixTimerInterval(0);
    QVERIFY(failed);
    QCOMPARE(success.count(), 0);
    QVERIFY(!CMobileEventMgr::GetInstance()->IsFixRunning());
    const QString log = logText();
    QVERIFY2(log.contains("Stuck fix stopped"), qPrintable(log.right(2000)));
    QVERIFY(log.contains("FixerrorStr = The restore was stopped."));
}

void TestRepairUsb::standardResetPage_data()
{
    QTest::addColumn<QString>("eraseError");
    QTest::addColumn<bool>("staysPastTheJudgement");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<bool>("comesBack");        // plugged in again right after it left
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("hardResetOffered");
    QTest::addColumn<QString>("note");          // the failure page's note; empty: not looked at
    QTest::newRow("erase accepted, device restarts") << QString() << false << true << false << true << false
                                                     << QString();
    // Gone, yet never erased: the phone refused, so the cable pulled is no success; what it
    // said is on the page in words a person can act on.
    const QString findMy = QStringLiteral("The device refused the reset because Find My is on. On the device, open "
                                          "Settings, tap your name, then Find My, and turn it off. Then plug the "
                                          "device in again.");
    QTest::newRow("erase refused, device unplugged") << QStringLiteral("Find My iPhone is on") << false << true
                                                     << false << false << true << findMy;
    QTest::newRow("erase refused for another reason, device stays")
        << QStringLiteral("<b>Screen Time</b> restrictions are on") << false << false << false << false << true
        << QStringLiteral("The device refused the reset: \"<b>Screen Time</b> restrictions are on\". Change this on "
                          "the device, then plug it in again.");
    // A phone takes its time to drop off: accepted is not failed while it is still there.
    QTest::newRow("erase accepted, device attached past the judgement, then gone") << QString() << true << true
                                                                                   << false << true << false
                                                                                   << QString();
    // A fast restart or a re-seated cable: it left after accepting, so it was erased.
    QTest::newRow("erase accepted, left and came back before the judgement") << QString() << false << true << true
                                                                             << true << false << QString();
    QTest::newRow("erase accepted, left and came back after the judgement") << QString() << true << true << true
                                                                            << true << false << QString();
    // Accepted yet never gone: failed, and a hard reset is no way on for a phone that erases.
    QTest::newRow("erase accepted, device never leaves") << QString() << true << false << false << false << false
                                                         << QString();
}

void TestRepairUsb::standardResetPage()
{
    QFETCH(QString, eraseError);
    QFETCH(bool, staysPastTheJudgement);
    QFETCH(bool, leaves);
    QFETCH(bool, comesBack);
    QFETCH(bool, success);
    QFETCH(bool, hardResetOffered);
    QFETCH(QString, note);
    const QString udid = QStringLiteral("00008030-0011223344556677");
    FakeUsbmuxd::Device phone;
    phone.udid = udid;
    phone.eraseError = eraseError;
    phone.values = {{QStringLiteral("ProductType"), QStringLiteral("iPhone12,8")},
                    {QStringLiteral("DeviceName"), QStringLiteral("Test iPhone")},
                    {QStringLiteral("UniqueDeviceID"), udid},
                    {QStringLiteral("UniqueChipID"), qint64(1234567)}};
    m_mux->plug(phone);
    QTRY_VERIFY(CMobileEventMgr::GetInstance()->IsDeviceTrusted());
    QVERIFY(CMobileEventMgr::GetInstance()->IsStandardResetAvailable());
    // The judgement after 500 ms stands for the real 5 s, the limit for the real 60 s. A phone
    // that comes back before the judgement is judged when the test says so.
    const bool judgedByHand = comesBack && !staysPastTheJudgement;
    CStandardResetIngView::SetResultInterval(judgedByHand ? 3600000 : 500);
    CStandardResetIngView::SetLeaveLimit(leaves ? CStandardResetIngView::kLeaveLimitMs : 1500);

    CStandardResetMgrView mgr;
    mgr.Start();
    const int asked = m_mux->count(QStringLiteral("EraseDevice ") + udid);
    const int waited = logText().count(QStringLiteral("waiting for the device to restart"));
    mgr.SlotShowStandardResetIngView(QStringLiteral("Test iPhone"), QStringLiteral("Test iPhone"));
    auto *page = mgr.findChild<CStandardResetIngView *>();
    QVERIFY(page);
    QSignalSpy done(page, &CStandardResetIngView::SignalStandarResetSuccess);
    QSignalSpy fail(page, &CStandardResetIngView::SignalStandarResetFail);
    QTRY_COMPARE(m_mux->count(QStringLiteral("EraseDevice ") + udid), asked + 1);
    // The device's answer is in before it restarts (or is pulled).
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    QTRY_VERIFY(eraseError.isEmpty() ? pMgr->IsStandardResetAccepted(udid) : !pMgr->IsStandardResetAvailable());
    if (staysPastTheJudgement) {
        QTRY_VERIFY(logText().count(QStringLiteral("waiting for the device to restart")) > waited);
        QCOMPARE(done.count() + fail.count(), 0);
    }
    if (leaves)
        m_mux->unplug(phone.id);
    if (comesBack) {
        QTRY_COMPARE(pMgr->GetConnectMode(), int(DeviceConnect_None));
        m_mux->plug(phone);
        QTRY_VERIFY(pMgr->IsDeviceTrusted());
        if (judgedByHand) {
            QCOMPARE(done.count() + fail.count(), 0);
            QVERIFY(QMetaObject::invokeMethod(page, "SlotTimeout"));
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.count() + fail.count(), 1, 10000);
    CStandardResetIngView::SetResultInterval(CStandardResetIngView::kResultIntervalMs);
    CStandardResetIngView::SetLeaveLimit(CStandardResetIngView::kLeaveLimitMs);
    QCOMPARE(done.count(), success ? 1 : 0);
    const QString log = logText();
    QVERIFY(log.contains("[Kelvane] trust: device trusts this computer"));
    if (!eraseError.isEmpty())
        QVERIFY2(log.contains("[Kelvane] standard reset: erase refused by the device"), qPrintable(log.right(2000)));
    auto *stack = mgr.findChild<QStackedWidget *>(QStringLiteral("WidgetMgr"));
    if (success) {
        QVERIFY(qobject_cast<CStandardResetSuccessView *>(stack->currentWidget()));
    } else {
        auto *failPage = qobject_cast<CStandardResetFailView *>(stack->currentWidget());
        QVERIFY(failPage);
        QCOMPARE(!child<QPushButton>(failPage, "btn_hardReset")->isHidden(), hardResetOffered);
        if (!note.isEmpty()) {
            QCOMPARE(child<QLabel>(failPage, "label_note")->text(), note);
            QCOMPARE(child<QLabel>(failPage, "label_note")->textFormat(), Qt::PlainText);
        }
    }
    if (!note.isEmpty() && !leaves) {
        // Still attached: the start page says the same, not only that a standard reset is not
        // available.
        mgr.SlotShowStartStandardResetView();
        auto *startPage = qobject_cast<CStartStandardResetView *>(stack->currentWidget());
        QVERIFY(startPage);
        QCOMPARE(child<QLabel>(startPage, "label_note")->text(), note);
        QVERIFY(!child<QPushButton>(startPage, "btn_startStandarReset")->isEnabled());
        // Plugged in again, the phone may be asked again.
        m_mux->unplug(phone.id);
        QTRY_COMPARE(pMgr->GetConnectMode(), int(DeviceConnect_None));
        m_mux->plug(phone);
        QTRY_VERIFY(pMgr->IsDeviceTrusted());
        QVERIFY(pMgr->IsStandardResetAvailable());
        QCOMPARE(pMgr->GetStandardResetRefusal(), QString());
    }
    if (!leaves || comesBack)
        m_mux->unplug(phone.id);
}

void TestRepairUsb::restoreEndsWithTheProgram()
{
    // A restore program that ignores SIGTERM and has started a program of its own, which
    // ignores it as well.
    const QString standIn = m_dir->filePath("stubborn/idevicerestore");
    QVERIFY(installStandIn(standIn,
                           "trap '' TERM\n"
                           "sleep 60 &\n"
                           "echo $! > \"$0.child\"\n"
                           "echo $$ > \"$0.pid\"\n"
                           "echo 'progress: 1 0.5'\n"
                           "i=0; while [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"));
    // The grace runs from the exit's confirmation: it must outlast closing the window (the
    // question and the review prompt), seconds on a busy machine, so the restore is still there
    // when the event loop ends.
    KelvaneRestore::setStopGraceMs(20000);

    STFixFirmwareInfo info;
    QVERIFY(makeRun(QStringLiteral("15.7"), &info));
    QVERIFY(plugRecovery(QStringLiteral("iPhone12,8")));
    CFixingView page;
    QSignalSpy progress(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalFixProgressResult);
    page.Start(info);
    QVERIFY(progress.wait(kWait)); // the restore program runs and never ends by itself
    QVERIFY(CMobileEventMgr::GetInstance()->IsFixRunning());
    const auto pidIn = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : pid_t(0);
    };
    QTRY_VERIFY(pidIn(standIn + ".child") > 0 && pidIn(standIn + ".pid") > 0);
    const pid_t pid = pidIn(standIn + ".pid");
    const pid_t child = pidIn(standIn + ".child");

    // The user quits with the review prompt due: the restore is asked to end as soon as the
    // exit is confirmed, before the prompt shows.
    const QString support = m_dir->filePath(
        "program/sysroot/C/Program Files/Common Files/Apple/Mobile Device Support/AppleMobileDeviceService.exe");
    QVERIFY(QDir().mkpath(QFileInfo(support).path()));
    QFile supportFile(support);
    QVERIFY(supportFile.open(QIODevice::WriteOnly));
    supportFile.close();
    QVERIFY(CiTunesMgr::GetInstance()->IsiTunesInstall());
    {
        QSettings review(QSettings::IniFormat, QSettings::UserScope, "ZVReview", "ZVReview");
        review.beginGroup(QCoreApplication::applicationName());
        review.setValue("StartCount", 10);
        review.setValue("LastShown", 0);
        review.setValue("Rated", false);
    }
    // Only what this test adds to the log: earlier tests asked their restores to end too.
    const qint64 logStart = QFileInfo(m_dir->filePath("Log/repairusb.log")).size();
    const auto restoreState = [this, logStart, pid] {
        const bool asked = QString::fromUtf8(TestFiles::readFrom(m_dir->filePath("Log/repairusb.log"), logStart))
                               .contains("[Kelvane] restore: asked to end");
        const bool running = CMobileEventMgr::GetInstance()->IsFixRunning() && ::kill(pid, 0) == 0;
        return QString(asked ? "restore asked to end" : running ? "restore running on" : "restore gone");
    };
    QStringList seen;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, [&seen, &restoreState] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<ULMessageBox *>(modal)) {
            // The person is still asked: the restore goes on until the answer.
            seen << "question, " + restoreState();
            box->findChild<QPushButton *>("btn_ok")->click();
        } else if (modal->objectName() == "ZVReviewDialog") {
            seen << "review, " + restoreState();
            modal->findChild<QPushButton *>("btn_later")->click();
        } else {
            modal->close();
        }
    });
    answerer.start(5);
    {
        CMainView window(nullptr);
        window.findChild<CheckItunesThread *>()->SetCheckInterval(3600000);
        window.show();
        QVERIFY(window.close());
    }
    answerer.stop();
    QCOMPARE(seen, (QStringList{"question, restore running on", "review, restore asked to end"}));

    // The end of the program's event loop waits for the restore program without holding up
    // this thread's events: it is killed after its grace, and what it started goes with it.
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(20);
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!CMobileEventMgr::GetInstance()->IsFixRunning());
    QVERIFY(ticks > 0);
    QVERIFY(logText().contains("[CMobileEventMgr::StopFix] stopped = 1"));
    QVERIFY(logText().contains("[Kelvane] restore: did not end, killed"));
    QVERIFY(::kill(pid, 0) != 0);
    QTRY_VERIFY(!processRunning(child));
    KelvaneRestore::setStopGraceMs(KelvaneRestore::kStopGraceMs);
}

QTEST_MAIN(TestRepairUsb)
#include "tst_repair_usb.moc"
