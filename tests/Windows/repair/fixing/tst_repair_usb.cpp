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
#include "Windows/repair/FixingView.h"
#include "Windows/reset/StandardResetIngView.h"
#include "logging/LogFront.h"
#include "platform/kelvane/Kelvane.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DeviceTest;

namespace {
const qint64 kEcid = 0x000A1B2C3D4E5F60;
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
    const QString standIn = m_dir->filePath("bin/idevicerestore");
    QVERIFY(QDir().mkpath(QFileInfo(standIn).path()));
    QFile script(standIn);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "[ \"$1\" = -v ] && { echo 'idevicerestore 1.0.0'; exit 0; }\n"
                 // What the program extracts goes to the cache folder it is given.
                 "prev=; for a; do [ \"$prev\" = -C ] && echo x > \"$a/rootfs.dmg\" && echo \"$a\" > \"$0.cache\"; prev=$a; done\n"
                 "echo 'progress: 1 0.5'\n"
                 "while [ ! -e \"$0.unplugged\" ]; do sleep 0.05; done\n"
                 "echo 'ERROR: Device disconnected'\n"
                 "echo 'Cleaning up...'\n"
                 "exit 254\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    m_path = qgetenv("PATH");
    qputenv("PATH", QFileInfo(standIn).path().toUtf8() + ':' + m_path);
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

    const QByteArray unsignedOnly = R"({"name":"iPhone SE","firmwares":[{"identifier":"iPhone12,8","version":"15.7",
        "url":"https://files.example/15.7.ipsw","md5sum":"00","filesize":6000000000,"signed":false}]})";
    QTest::newRow("no catalogue set")
        << false << 200 << QByteArray() << QStringLiteral("No firmware catalogue is set, so no firmware can be listed. "
                                                          "Set one in RestovaneConfig.ini or select a firmware "
                                                          "package manually.");
    QTest::newRow("catalogue not reached")
        << true << 503 << unsignedOnly << QStringLiteral("The firmware catalogue could not be reached. Check the "
                                                         "internet connection and try again, or select a firmware "
                                                         "package manually.");
    QTest::newRow("no signed firmware")
        << true << 200 << unsignedOnly << QStringLiteral("The firmware catalogue lists no signed firmware for this "
                                                         "device model, and only signed firmware can be restored.");
}

// An empty list says on the page why it is empty.
void TestRepairUsb::emptyListSaysWhy()
{
    QFETCH(bool, catalogue);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, title);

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
    QVERIFY(server.requestCount() > 0 || !catalogue);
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
    QTest::addColumn<bool>("success");
    QTest::newRow("erase accepted, device restarts") << QString() << true;
    // Gone, yet never erased: the phone refused, so the cable pulled is no success.
    QTest::newRow("erase refused, device unplugged") << QStringLiteral("Find My iPhone is on") << false;
}

void TestRepairUsb::standardResetPage()
{
    QFETCH(QString, eraseError);
    QFETCH(bool, success);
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
    CStandardResetIngView::SetResultInterval(500);

    CStandardResetIngView page(nullptr);
    QSignalSpy done(&page, &CStandardResetIngView::SignalStandarResetSuccess);
    QSignalSpy fail(&page, &CStandardResetIngView::SignalStandarResetFail);
    const int asked = m_mux->count(QStringLiteral("EraseDevice ") + udid);
    page.Start(QStringLiteral("Test iPhone"), QStringLiteral("Test iPhone"), udid);
    QTRY_COMPARE(m_mux->count(QStringLiteral("EraseDevice ") + udid), asked + 1);
    // The device's answer is in before it restarts (or is pulled).
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    QTRY_VERIFY(success ? pMgr->IsStandardResetAccepted(udid) : !pMgr->IsStandardResetAvailable());
    m_mux->unplug(phone.id);
    QTRY_COMPARE(done.count() + fail.count(), 1);
    CStandardResetIngView::SetResultInterval(CStandardResetIngView::kResultIntervalMs);
    QCOMPARE(done.count(), success ? 1 : 0);
}

void TestRepairUsb::restoreEndsWithTheProgram()
{
    STFixFirmwareInfo info;
    QVERIFY(makeRun(QStringLiteral("15.7"), &info));
    QVERIFY(plugRecovery(QStringLiteral("iPhone12,8")));
    CFixingView page;
    QSignalSpy progress(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalFixProgressResult);
    page.Start(info);
    QVERIFY(progress.wait(kWait)); // the restore program runs and waits for an unplug
    QVERIFY(CMobileEventMgr::GetInstance()->IsFixRunning());

    // The end of the program's event loop: the restore program does not outlive it.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!CMobileEventMgr::GetInstance()->IsFixRunning());
    QVERIFY(logText().contains("[CMobileEventMgr::StopFix] stopped = 1"));
}

QTEST_MAIN(TestRepairUsb)
#include "tst_repair_usb.moc"
