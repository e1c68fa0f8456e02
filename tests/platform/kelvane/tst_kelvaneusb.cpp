/*
 * Drives the device library on its USB back end against fakes: a multiplexer socket, a recovery
 * port, a local web server, a proxy, and shell scripts in place of the restore program. init()
 * prepares environment, settings and fakes; startUsb() then creates the Kelvane, and plug() and
 * unplug() make devices come and go. What the library reports arrives as events in m_receiver, so
 * a test waits for an event, then compares getters, the requests a fake saw, or the log. The
 * environment has to be ready before the library object exists, and cleanup() takes things down in
 * a fixed order. Other tests call the catalogue, device table and restore classes directly.
 */
#include "Kelvane.h"
#include "KelvaneBackend.h"
#include "KelvaneControl.h"
#include "usb/KelvaneCatalogue.h"
#include "usb/KelvaneDeviceTable.h"
#include "usb/KelvaneRestore.h"
#include "usb/KelvaneUsb.h"
#include "config/AppConfig.h"
#include "DeviceTestSupport.h"
#include "FakeRecoveryPort.h"
#include "FakeUsbmuxd.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "TestProxy.h"
#include "logging/LogFront.h"
#include <QNetworkReply>
#include <QtTest>
#include <atomic>
#include <memory>
#include <signal.h>
#include <thread>

namespace {

// The handshake and its trust retries take several of the library's turns, each a TLS session
// with the fake device: seconds on a busy machine, over fifteen under a heavy parallel build.
const int kTrustWaitMs = 90000;

// What an endless answer may have sent while its reader was busy: the limit, the kernel's
// buffers and Qt's own, far below what an unbounded reply takes in.
constexpr qint64 kBusyBound = 64 * 1024 * 1024;

const QString kUdid = QStringLiteral("00008120-0011223344556677");

// Collects the library's own events in the order they are delivered. They arrive while the test's
// thread handles events, so the list stands still during a busy loop and grows during QTRY and
// qWait.
class Receiver : public QObject
{
public:
    QList<QEvent::Type> events;
    int count(QEvent::Type type) const { return events.count(type); }
    // The events about devices coming, going and trusting, in order.
    QList<QEvent::Type> deviceEvents() const
    {
        // Firmware, restore and service events are left out, so a test can compare the whole
        // sequence of device events without depending on when those come.
        static const QList<QEvent::Type> kinds{
            KelvaneEvent::m_normalDevConnectEvent, KelvaneEvent::m_normalDevDisconnectEvent,
            KelvaneEvent::m_normalDevHasTrustEvent, KelvaneEvent::m_recoveryDevConnectEvent,
            KelvaneEvent::m_recoveryDevDisconnectEvent, KelvaneEvent::m_dfuDevConnectEvent,
            KelvaneEvent::m_dfuDevDisconnectEvent};
        QList<QEvent::Type> list;
        for (QEvent::Type type : events) {
            if (kinds.contains(type))
                list << type;
        }
        return list;
    }
    bool event(QEvent *e) override
    {
        // Types below QEvent::User are Qt's own and go to the base class; recording them would add
        // noise to the list.
        if (e->type() < QEvent::User)
            return QObject::event(e);
        events << e->type();
        return true;
    }
};

FakeUsbmuxd::Device phone(int id = 1, const QString &udid = kUdid)
{
    // With nothing else set, this device is trusted without a question. Tests change
    // hasPairRecord, pairError or sessionError on the copy before plugging it in.
    FakeUsbmuxd::Device d;
    d.id = id;
    d.udid = udid;
    d.values = {
        {QStringLiteral("ProductType"), QStringLiteral("iPhone15,2")},
        {QStringLiteral("ProductVersion"), QStringLiteral("17.0.3")},
        {QStringLiteral("DeviceName"), QStringLiteral("Test iPhone")},
        {QStringLiteral("BuildVersion"), QStringLiteral("21A360")},
        {QStringLiteral("SerialNumber"), QStringLiteral("F2LXK0ABCD12")},
        {QStringLiteral("DeviceClass"), QStringLiteral("iPhone")},
        {QStringLiteral("HardwareModel"), QStringLiteral("D73AP")},
        {QStringLiteral("UniqueDeviceID"), udid},
        {QStringLiteral("UniqueChipID"), qint64(6520270080270374)},
        {QStringLiteral("DevicePublicKey"), FakeUsbmuxd::devicePublicKey()},
    };
    return d;
}

// A device of one kind, "normal", "recovery" or "dfu"; number n has the ECID n * 1001.
qint64 ecidOf(int n) { return n * 1001; }

// As newer devices have it: the chip id, then the ECID, both in hex.
QString udidOf(int n) { return QStringLiteral("00008030-%1").arg(ecidOf(n), 16, 16, QLatin1Char('0')).toUpper(); }

// Any other word counts as normal mode, here and in disconnectEventOf, so a misspelt kind would
// silently test a normal device.
QEvent::Type connectEventOf(const QString &kind)
{
    if (kind == QLatin1String("recovery"))
        return KelvaneEvent::m_recoveryDevConnectEvent;
    return kind == QLatin1String("dfu") ? KelvaneEvent::m_dfuDevConnectEvent : KelvaneEvent::m_normalDevConnectEvent;
}

QEvent::Type disconnectEventOf(const QString &kind)
{
    if (kind == QLatin1String("recovery"))
        return KelvaneEvent::m_recoveryDevDisconnectEvent;
    return kind == QLatin1String("dfu") ? KelvaneEvent::m_dfuDevDisconnectEvent
                                        : KelvaneEvent::m_normalDevDisconnectEvent;
}

// The events of a device shown: connect, and trust for a normal-mode device.
QList<QEvent::Type> shownEventsOf(const QString &kind)
{
    // Recovery and DFU mode have no trust step, so the connect event is the whole sequence.
    if (kind != QLatin1String("normal"))
        return {connectEventOf(kind)};
    return {KelvaneEvent::m_normalDevConnectEvent, KelvaneEvent::m_normalDevHasTrustEvent};
}

} // namespace

// Qt Test creates one object for the run, so the members persist between tests; init() and
// cleanup() renew all but the log folder.
class TestKelvaneUsb : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, whereas init() and cleanup() run around every test and
    // every data row.
    void initTestCase();
    void init();
    void cleanup();
    void backendChoice_data();
    void backendChoice();
    void noDeviceAndNoUsbmuxd();
    void connectReadsPropertiesAndTrust();
    void untrustedUntilTheUserTrusts_data();
    void untrustedUntilTheUserTrusts();
    void deniedTrustAskedAgainOnlyOnRequest();
    void unplugDisconnects();
    void secondDeviceDoesNotReplaceTheFirst();
    void oversizedValueCountsAsAbsent();
    void enterRecoveryAsksLockdownd();
    void recoveryAndDfu_data();
    void recoveryAndDfu();
    void leaveRecovery();
    void leaveRecoveryCommands_data();
    void leaveRecoveryCommands();
    void normalAndRecoveryDeviceAtOnce();
    void waitingDeviceShownWhenTheShownOneLeaves_data();
    void waitingDeviceShownWhenTheShownOneLeaves();
    void waitingDevicesInArrivalOrderAndBounded();
    void shownDeviceComesBackFirst_data();
    void shownDeviceComesBackFirst();
    void standardReset_data();
    void standardReset();
    void firmwareList_data();
    void firmwareList();
    void betaListNeedsItsOwnCatalogue();
    void catalogueTimeLimit_data();
    void catalogueTimeLimit();
    void catalogueSizes_data();
    void catalogueSizes();
    void catalogueCappedWhileBusy_data();
    void catalogueCappedWhileBusy();
    void catalogueThroughTheProxy_data();
    void catalogueThroughTheProxy();
    void deviceTable_data();
    void deviceTable();
    void restoreRefusedForAModelTheToolsLack_data();
    void restoreRefusedForAModelTheToolsLack();
    void toolVersion_data();
    void toolVersion();
    void toolVersionTimeLimit();
    void firmwareRefusedByTheInstalledTool();
    void firmwareTheToolRestores_data();
    void firmwareTheToolRestores();
    void restore_data();
    void restore();
    void restoreRefused();
    void stoppedRestoreEnds_data();
    void stoppedRestoreEnds();
    void restoreEndingByItselfEndsItsGroup_data();
    void restoreEndingByItselfEndsItsGroup();
    void versionProbeEndsItsGroup_data();
    void versionProbeEndsItsGroup();
    void loggedCommandLineReadsBackInAShell_data();
    void loggedCommandLineReadsBackInAShell();
    void restoreOnRecoveryDevice();
    void noRestoreBeforeTheProgramSawTheChange();
    void restoreAfterAWaitingDeviceIsShown();
    void noWaitingDeviceShownDuringARestore_data();
    void noWaitingDeviceShownDuringARestore();
    void noTrustCheckDuringARestore_data();
    void noTrustCheckDuringARestore();

private:
    // Starts the fake and a Kelvane on the USB back end whose events go to m_receiver.
    void startUsb();
    // Device number n of a kind (see ecidOf) comes or goes.
    void plug(const QString &kind, int n);
    void unplug(const QString &kind, int n);
    // Device 1 of one kind shown, then device 2 of another plugged in to wait; expected: the
    // device events so far.
    void showOneAndQueueAnother(const QString &first, const QString &second, QList<QEvent::Type> *expected);

    // The program's log, as the back end writes it.
    QString logText() const { return QString::fromUtf8(TestFiles::readFrom(m_logDir.filePath("kelvaneusb.log"))); }

    // Lives as long as the test object because the log is opened once. Lines of earlier tests stay
    // in it, so tests that repeat a message remember the log's length first and read on from
    // there.
    QTemporaryDir m_logDir;
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<FakeUsbmuxd> m_mux;
    std::unique_ptr<FakeRecoveryDevices> m_recovery;
    std::unique_ptr<Receiver> m_receiver;
    std::unique_ptr<Kelvane> m_kelvane;
    // PATH as it was before the test. The restore scripts put their folder in front of it, and
    // cleanup() takes that back.
    QByteArray m_path;
};

void TestKelvaneUsb::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    InitLogA("kelvaneusb.log", m_logDir.path().toUtf8().constData());
}

void TestKelvaneUsb::init()
{
    m_env.reset(new TestEnvScope);
    // Saved before a test can install a script, or cleanup() would restore the changed value.
    m_path = qgetenv("PATH");
    CAppConfig::Reset();
    // The settings file lies in the test's own folder, so values written by a test end with it.
    CAppConfig::SetFilePath(m_env->workDir() + QStringLiteral("/RestovaneConfig.ini"));
    qputenv("RV_DEVICE_BACKEND", "usb");
    // Twenty milliseconds keep the retries and the grace period short. Tests that need a device to
    // be awaited, or a retry still pending, set longer times themselves, and this line sets them
    // back for the next test.
    KelvaneUsb::setTrustRetryMs(20);
    KelvaneUsb::setReturnGraceMs(20);
    m_receiver.reset(new Receiver);
    m_recovery.reset(new FakeRecoveryDevices);
    m_mux.reset(new FakeUsbmuxd);
    QVERIFY(m_mux->start());
    // The USB library finds the multiplexer through this variable, so it has to name the fake
    // before startUsb() creates the back end.
    qputenv("USBMUXD_SOCKET_ADDRESS", m_mux->address().toUtf8());
}

void TestKelvaneUsb::cleanup()
{
    // The fake first: a worker waiting for its answer then fails at once instead of waiting
    // for this thread, which waits for the worker.
    m_mux.reset();
    // Destroyed before the recovery fake and the receiver, as it subscribes to the one and sends
    // its events to the other.
    m_kelvane.reset();
    m_recovery.reset();
    m_receiver.reset();
    qunsetenv("USBMUXD_SOCKET_ADDRESS");
    qunsetenv("RV_DEVICE_BACKEND");
    qunsetenv("RV_FAKE_RESTORE_OUTPUT");
    qunsetenv("RV_FAKE_RESTORE_STATUS");
    qunsetenv("RV_FAKE_RESTORE_VERSION");
    // Later tests would otherwise still find this test's script, in a folder that is about to go.
    qputenv("PATH", m_path);
    CAppConfig::Reset();
    // Last, because the settings file lies in its folder.
    m_env.reset();
}

void TestKelvaneUsb::startUsb()
{
    // Devices may be plugged in before or after this call; tests do both.
    m_kelvane.reset(new Kelvane);
    QVERIFY(m_kelvane->init(m_receiver.get()));
    // Waits until the back end listens at the multiplexer, so a device plugged in next is reported
    // as a new arrival.
    QTRY_VERIFY(m_mux->count(QStringLiteral("Listen")) >= 1);
    // One subscription, no more: a second one would report each recovery device twice.
    QCOMPARE(m_recovery->subscribers(), 1);
}

void TestKelvaneUsb::plug(const QString &kind, int n)
{
    if (kind == QLatin1String("normal")) {
        FakeUsbmuxd::Device device = phone(n, udidOf(n));
        // The ECID is derived from n in each mode, which lets device 1 leave in normal mode and
        // come back in recovery mode as the same device.
        device.values[QStringLiteral("UniqueChipID")] = ecidOf(n);
        device.values[QStringLiteral("DeviceName")] = QStringLiteral("iPhone %1").arg(n);
        m_mux->plug(device);
    } else {
        // The number also goes into the product type, so a test can tell from iPad8,2 that device
        // 2 is shown.
        m_recovery->plug(FakeRecoveryDevices::device(ecidOf(n), kind == QLatin1String("dfu"),
                                                     QStringLiteral("iPad8,%1").arg(n)));
    }
}

void TestKelvaneUsb::unplug(const QString &kind, int n)
{
    if (kind == QLatin1String("normal"))
        m_mux->unplug(n);
    else
        m_recovery->unplug(ecidOf(n));
}

// A failed check in here returns from this helper alone. Callers have to test
// QTest::currentTestFailed() before they go on.
void TestKelvaneUsb::showOneAndQueueAnother(const QString &first, const QString &second,
                                            QList<QEvent::Type> *expected)
{
    startUsb();
    plug(first, 1);
    *expected = shownEventsOf(first);
    QTRY_COMPARE(m_receiver->deviceEvents(), *expected);
    plug(second, 2);
    // That nothing happens can only be shown by letting time pass: the second device gets 100 ms
    // to appear wrongly.
    QTest::qWait(100);
    QCOMPARE(m_receiver->deviceEvents(), *expected);
    QCOMPARE(m_kelvane->deviceECID(), ecidOf(1));
}

void TestKelvaneUsb::backendChoice_data()
{
    QTest::addColumn<QByteArray>("env");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default") << QByteArray() << QString() << "virtual";
    QTest::newRow("setting") << QByteArray() << "usb" << "usb";
    QTest::newRow("setting, other case and blanks") << QByteArray() << " USB " << "usb";
    QTest::newRow("environment") << QByteArray("usb") << QString() << "usb";
    // The environment variable is asked before the setting, and the setting before the default.
    QTest::newRow("environment wins") << QByteArray("virtual") << "usb" << "virtual";
    // A name that is not known falls back to the virtual device rather than failing.
    QTest::newRow("unknown name") << QByteArray() << "bluetooth" << "virtual";
}

void TestKelvaneUsb::backendChoice()
{
    QFETCH(QByteArray, env);
    QFETCH(QString, config);
    QFETCH(QString, expected);
    // init() has set the variable to usb, so for the rows without one it has to be removed, not
    // just left alone.
    if (env.isEmpty())
        qunsetenv("RV_DEVICE_BACKEND");
    else
        qputenv("RV_DEVICE_BACKEND", env);
    CAppConfig::SetValue(QLatin1String(ConfigKey::DeviceBackend), config);
    QCOMPARE(KelvaneBackendChoice::Name(), expected);

    // Only the virtual device can be driven by tests' control.
    Kelvane kelvane;
    // A Kelvane created here follows the choice just made; the control attaches to it only when
    // that is the virtual one.
    QCOMPARE(KelvaneControl(&kelvane).IsValid(), expected == QLatin1String("virtual"));
}

void TestKelvaneUsb::noDeviceAndNoUsbmuxd()
{
    // No device: nothing connects, the getters are empty.
    startUsb();
    QTest::qWait(50);
    QCOMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 0);
    QCOMPARE(m_kelvane->deviceProductType(), QString());
    QCOMPARE(m_kelvane->deviceECID(), qint64(0));
    // With no device shown there is nothing to send the request to, so the call reports failure at
    // once.
    QVERIFY(!m_kelvane->enterRecoveryMode());

    // No usbmuxd at all: the back end starts and stays quiet.
    m_kelvane.reset();
    m_mux.reset();
    // The address variable still names the socket of the fake that has gone, so the new back end
    // finds nobody there. init() has to succeed nevertheless.
    m_kelvane.reset(new Kelvane);
    QVERIFY(m_kelvane->init(m_receiver.get()));
    QCOMPARE(m_kelvane->deviceUUID(), QString());
}

void TestKelvaneUsb::connectReadsPropertiesAndTrust()
{
    // Plugged in before the back end starts: a device already attached has to be reported like one
    // that arrives later.
    m_mux->plug(phone());
    startUsb();
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 1, kTrustWaitMs);
    // Only the device's own events: the service report comes on its own timer, before or
    // between them on a busy machine.
    QCOMPARE(m_receiver->deviceEvents(),
             (QList<QEvent::Type>{KelvaneEvent::m_normalDevConnectEvent, KelvaneEvent::m_normalDevHasTrustEvent}));
    QCOMPARE(m_kelvane->deviceProductType(), QStringLiteral("iPhone15,2"));
    QCOMPARE(m_kelvane->productCode(), QStringLiteral("iPhone15,2"));
    QCOMPARE(m_kelvane->deviceProductVersion(), QStringLiteral("17.0.3"));
    QCOMPARE(m_kelvane->deviceProductName(), QStringLiteral("Test iPhone"));
    QCOMPARE(m_kelvane->deviceBuildVersion(), QStringLiteral("21A360"));
    QCOMPARE(m_kelvane->serialNumber(), QStringLiteral("F2LXK0ABCD12"));
    QCOMPARE(m_kelvane->deviceClass(), QStringLiteral("iPhone"));
    QCOMPARE(m_kelvane->deviceProductCode(), QStringLiteral("D73AP"));
    QCOMPARE(m_kelvane->deviceUUID(), kUdid);
    QCOMPARE(m_kelvane->deviceECID(), qint64(6520270080270374));
    // Lockdownd's port went through the multiplexer in network byte order.
    QVERIFY(m_mux->requests().contains(QStringLiteral("Connect 32498")));
    // Plain values can be read without trust. The session shows that the trust event rests on a
    // handshake the device accepted.
    QVERIFY(m_mux->requests().contains(QStringLiteral("StartSession")));
}

void TestKelvaneUsb::untrustedUntilTheUserTrusts_data()
{
    QTest::addColumn<bool>("staleRecord");
    // No pair record: the handshake pairs, the device asks its user and answers "pending".
    QTest::newRow("first time") << false;
    // A record the device no longer accepts (invalid host id): dropped, then paired anew.
    QTest::newRow("pair record no longer accepted") << true;
}

void TestKelvaneUsb::untrustedUntilTheUserTrusts()
{
    QFETCH(bool, staleRecord);
    FakeUsbmuxd::Device device = phone();
    // The two rows differ in this record alone: with it the session is tried and refused first,
    // without it pairing starts directly.
    device.hasPairRecord = staleRecord;
    if (staleRecord)
        device.sessionError = QStringLiteral("InvalidHostID");
    device.pairError = QStringLiteral("PairingDialogResponsePending");
    m_mux->plug(device);
    startUsb();
    // The connect event does not wait for trust; the program can show the device while its user is
    // still being asked.
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    // Asked again while the question shows.
    QTRY_VERIFY_WITH_TIMEOUT(m_mux->count(QStringLiteral("Pair")) >= 2, kTrustWaitMs);
    // The refused record is deleted once. Deleting again on each retry would throw away a record
    // made in the meantime.
    QCOMPARE(m_mux->count(QStringLiteral("DeletePairRecord")), staleRecord ? 1 : 0);
    QCOMPARE(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 0);
    // The product type is known although no session was possible.
    QCOMPARE(m_kelvane->deviceProductType(), QStringLiteral("iPhone15,2"));

    m_mux->setPairError(1, QString()); // the user answers "Trust"
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 1, kTrustWaitMs);
    // Being trusted includes storing the new record, so that the next connection need not ask
    // again.
    QVERIFY(m_mux->hasPairRecord(1));
    QVERIFY(m_mux->count(QStringLiteral("SavePairRecord")) >= 1);
}

// A denial stops the retries, unlike a pending question. Asking again takes either AskTrustAgain()
// or unplugging the device, and both ways are walked through here.
void TestKelvaneUsb::deniedTrustAskedAgainOnlyOnRequest()
{
    FakeUsbmuxd::Device device = phone();
    device.hasPairRecord = false;
    device.pairError = QStringLiteral("UserDeniedPairing");
    m_mux->plug(device);
    startUsb();
    QTRY_COMPARE_WITH_TIMEOUT(m_mux->count(QStringLiteral("Pair")), 1, kTrustWaitMs);
    // Not even a new handshake in many retry periods (each would pair, so ask, again).
    const int handshakes = m_mux->count(QStringLiteral("QueryType"));
    // 300 ms are fifteen retry periods of 20 ms, so a retry that was still scheduled would show up
    // in the counts.
    QTest::qWait(300);
    QCOMPARE(m_mux->count(QStringLiteral("QueryType")), handshakes);
    QCOMPARE(m_mux->count(QStringLiteral("Pair")), 1);
    QCOMPARE(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 0);

    // The user asks for the question again: asked once more, and denied again.
    m_kelvane->AskTrustAgain();
    QTRY_COMPARE_WITH_TIMEOUT(m_mux->count(QStringLiteral("Pair")), 2, kTrustWaitMs);
    // Counted anew after the second question, to show that the repeated denial ends the retries
    // just as the first did.
    const int again = m_mux->count(QStringLiteral("QueryType"));
    QTest::qWait(300);
    QCOMPARE(m_mux->count(QStringLiteral("QueryType")), again);

    m_mux->unplug(1);
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevDisconnectEvent), 1);
    // The user will now agree. Unplugging has cleared the denial, so the device is asked without a
    // call to AskTrustAgain().
    device.pairError.clear();
    m_mux->plug(device);
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 1, kTrustWaitMs);
    // The first question, the requested one and the one after replugging: three in all.
    QCOMPARE(m_mux->count(QStringLiteral("Pair")), 3);
    m_kelvane->AskTrustAgain(); // trusted: nothing to ask
    QTest::qWait(100);
    QCOMPARE(m_mux->count(QStringLiteral("Pair")), 3);
}

void TestKelvaneUsb::unplugDisconnects()
{
    m_mux->plug(phone());
    startUsb();
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 1, kTrustWaitMs);
    m_mux->unplug(1);
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevDisconnectEvent), 1);
    // The getters describe the device shown and turn empty once its disconnect has been reported.
    QCOMPARE(m_kelvane->deviceProductType(), QString());
    QCOMPARE(m_kelvane->deviceECID(), qint64(0));

    // Plugged in again, it is shown again.
    m_mux->plug(phone());
    // The second connect event is for the same UDID, so a device that left is not remembered as
    // already shown.
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 2);
}

void TestKelvaneUsb::secondDeviceDoesNotReplaceTheFirst()
{
    m_mux->plug(phone());
    startUsb();
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 1, kTrustWaitMs);
    FakeUsbmuxd::Device other = phone(2, QStringLiteral("00008030-AAAABBBBCCCCDDDD"));
    // A different ECID as well as a different UDID, so the comparison below tells which device the
    // getters answer for.
    other.values[QStringLiteral("UniqueChipID")] = qint64(42);
    m_mux->plug(other);
    QTRY_VERIFY(m_mux->count(QStringLiteral("Listen")) >= 1);
    QTest::qWait(100);
    QCOMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    QCOMPARE(m_kelvane->deviceECID(), qint64(6520270080270374));

    // The second device leaving does not disconnect the first.
    m_mux->unplug(2);
    QTest::qWait(100);
    // A detach concerns the device it names; the shown one has to stay although the fake just
    // reported a departure.
    QCOMPARE(m_receiver->count(KelvaneEvent::m_normalDevDisconnectEvent), 0);
    QCOMPARE(m_kelvane->deviceUUID(), kUdid);
}

void TestKelvaneUsb::oversizedValueCountsAsAbsent()
{
    FakeUsbmuxd::Device device = phone();
    device.values[QStringLiteral("DeviceName")] = QString(100000, QLatin1Char('x'));
    // One character over the limit, to test the boundary itself, while the name above is far
    // beyond it.
    device.values[QStringLiteral("ProductVersion")] = QString(KelvaneUsb::kMaxValueLength + 1, QLatin1Char('1'));
    device.values[QStringLiteral("UniqueChipID")] = QStringLiteral("not a number");
    m_mux->plug(device);
    startUsb();
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    QCOMPARE(m_kelvane->deviceProductName(), QString());
    QCOMPARE(m_kelvane->deviceProductVersion(), QString());
    // An ECID that is no number reads as 0, the same answer as with no device.
    QCOMPARE(m_kelvane->deviceECID(), qint64(0));
    // One unusable value does not spoil the others, and the device is still shown.
    QCOMPARE(m_kelvane->deviceProductType(), QStringLiteral("iPhone15,2"));
}

void TestKelvaneUsb::enterRecoveryAsksLockdownd()
{
    m_mux->plug(phone());
    startUsb();
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    // The answer says that the request was accepted for sending; whether it reached the device is
    // waited for on the next line.
    QVERIFY(m_kelvane->enterRecoveryMode());
    QTRY_COMPARE(m_mux->count(QStringLiteral("EnterRecovery")), 1);
}

void TestKelvaneUsb::recoveryAndDfu_data()
{
    QTest::addColumn<bool>("dfu");
    QTest::addColumn<QString>("productType");   // from libirecovery's table
    QTest::addColumn<QString>("hardwareModel");
    QTest::addColumn<QString>("deviceClass");
    // A device attached before the start comes to the back end with its subscription, a later one
    // as a notification. Both have to end in the same connect event.
    QTest::addColumn<bool>("plugFirst");         // attached before the back end started

    QTest::newRow("recovery") << false << "iPhone13,2" << "D53gAP" << "iPhone" << false;
    QTest::newRow("recovery, already attached") << false << "iPhone13,2" << "D53gAP" << "iPhone" << true;
    QTest::newRow("dfu") << true << "iPad8,1" << "J317AP" << "iPad" << false;
    QTest::newRow("apple tv") << false << "AppleTV5,3" << "J42dAP" << "AppleTV" << false;
    // Newer than libirecovery's table: shown, as an unknown model.
    QTest::newRow("recovery, unknown model") << false << QString() << QString() << QString() << false;
    // An unknown model has empty strings in place of type, hardware and class. It is shown all the
    // same and can still be told apart by its ECID.
    QTest::newRow("dfu, unknown model") << true << QString() << QString() << QString() << false;
}

void TestKelvaneUsb::recoveryAndDfu()
{
    QFETCH(bool, dfu);
    QFETCH(QString, productType);
    QFETCH(QString, hardwareModel);
    QFETCH(QString, deviceClass);
    QFETCH(bool, plugFirst);

    // Wider than 32 bits, so an ECID cut to an int on its way would not compare equal.
    const qint64 ecid = 0x1A2B3C4D5E6F;
    if (plugFirst)
        m_recovery->plug(FakeRecoveryDevices::device(ecid, dfu, productType, hardwareModel));
    startUsb();
    if (!plugFirst)
        m_recovery->plug(FakeRecoveryDevices::device(ecid, dfu, productType, hardwareModel));
    const QEvent::Type connected = dfu ? KelvaneEvent::m_dfuDevConnectEvent : KelvaneEvent::m_recoveryDevConnectEvent;
    const QEvent::Type gone = dfu ? KelvaneEvent::m_dfuDevDisconnectEvent : KelvaneEvent::m_recoveryDevDisconnectEvent;
    QTRY_COMPARE(m_receiver->count(connected), 1);
    QCOMPARE(m_receiver->deviceEvents(), QList<QEvent::Type>{connected});
    QCOMPARE(m_kelvane->productCode(), productType);
    QCOMPARE(m_kelvane->deviceProductCode(), hardwareModel);
    QCOMPARE(m_kelvane->deviceClass(), deviceClass);
    // The fake gives a serial number in recovery mode, while in DFU mode an empty one is expected.
    QCOMPARE(m_kelvane->serialNumber(), dfu ? QString() : QStringLiteral("F2LXK0ABCD12"));
    QCOMPARE(m_kelvane->deviceECID(), ecid);
    // What only a normal-mode device tells.
    QCOMPARE(m_kelvane->deviceProductType(), QString());
    // The UDID and the iOS version come from lockdownd, which does not answer in these modes, so
    // the getters have to be empty rather than keep old values.
    QCOMPARE(m_kelvane->deviceUUID(), QString());
    QCOMPARE(m_kelvane->deviceProductVersion(), QString());

    // Another ECID leaving changes nothing; the device's own leaving disconnects it.
    m_recovery->plug(FakeRecoveryDevices::device(77, dfu));
    // Device 77 comes and goes while another is shown. It was waiting and was never reported, so
    // its departure produces no event either.
    m_recovery->unplug(77);
    m_recovery->unplug(ecid);
    QTRY_COMPARE(m_receiver->count(gone), 1);
    // The whole sequence is compared, so a stray event about device 77 would fail here.
    QCOMPARE(m_receiver->deviceEvents(), (QList<QEvent::Type>{connected, gone}));
    QCOMPARE(m_kelvane->productCode(), QString());
    QCOMPARE(m_kelvane->deviceECID(), qint64(0));
}

void TestKelvaneUsb::leaveRecovery()
{
    startUsb();
    QVERIFY(!m_kelvane->exitRecoveryMode()); // no device

    // DFU mode has no environment to change.
    m_recovery->plug(FakeRecoveryDevices::device(5, true));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_dfuDevConnectEvent), 1);
    // Refused because of the mode, although a device is shown and its ECID is known.
    QVERIFY(!m_kelvane->exitRecoveryMode());
    m_recovery->unplug(5);
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_dfuDevDisconnectEvent), 1);

    m_recovery->plug(FakeRecoveryDevices::device(6));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent), 1);
    QVERIFY(m_kelvane->exitRecoveryMode());
    // The commands are sent after exitRecoveryMode() has returned, so the request is awaited
    // instead of compared at once.
    QTRY_COMPARE(m_recovery->leaveRequests(), QList<qint64>{6});

    // A failure is the device's to show: it stays in recovery mode.
    m_recovery->setLeaveError(QStringLiteral("saveenv: Unable to connect to device"));
    // Still true: the call returns before the outcome is known, so a failure while saving cannot
    // be part of its answer.
    QVERIFY(m_kelvane->exitRecoveryMode());
    QTRY_COMPARE(m_recovery->leaveRequests(), (QList<qint64>{6, 6}));
    QCOMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevDisconnectEvent), 0);
}

namespace {

// Records the commands; the one named in failAt answers -7.
class RecordedCommands : public KelvaneRecoveryCommands
{
public:
    QStringList sent;
    // Empty means that no command fails. A word such as setenv is enough to match, since the start
    // of the recorded command is compared.
    QString failAt;
    int setEnv(const char *name, const char *value) override
    {
        return answer(QStringLiteral("setenv %1 %2").arg(QLatin1String(name), QLatin1String(value)));
    }
    int saveEnv() override { return answer(QStringLiteral("saveenv")); }
    int reboot() override { return answer(QStringLiteral("reboot")); }
    QString errorText(int code) const override { return QStringLiteral("error %1").arg(code); }

private:
    int answer(const QString &command)
    {
        // Recorded before the answer is chosen, so a refused command is in the list too and the
        // rows can show where the sequence stopped.
        sent << command;
        // The check for an empty failAt is needed because every string starts with the empty one;
        // without it each command would fail.
        return command.startsWith(failAt) && !failAt.isEmpty() ? -7 : 0;
    }
};

} // namespace

void TestKelvaneUsb::leaveRecoveryCommands_data()
{
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("error");

    const QString setenv = QStringLiteral("setenv auto-boot true");
    QTest::newRow("all in order") << QString() << QStringList{setenv, "saveenv", "reboot"} << QString();
    QTest::newRow("setenv refused") << "setenv" << QStringList{setenv} << "setenv auto-boot: error -7";
    // The sequence stops at the first refusal. A reboot after a failed save would lose the changed
    // setting, as it was never stored.
    QTest::newRow("saveenv refused: no reboot") << "saveenv" << QStringList{setenv, "saveenv"}
                                                << "saveenv: error -7";
    QTest::newRow("reboot refused") << "reboot" << QStringList{setenv, "saveenv", "reboot"}
                                    << "reboot: error -7";
}

void TestKelvaneUsb::leaveRecoveryCommands()
{
    QFETCH(QString, failAt);
    QFETCH(QStringList, sent);
    QFETCH(QString, error);
    RecordedCommands commands;
    commands.failAt = failAt;
    QString got;
    // The answer is true exactly when no error text is expected, so success and error cannot
    // contradict each other.
    QCOMPARE(KelvaneRecoveryPort::leaveRecoverySequence(commands, &got), error.isEmpty());
    QCOMPARE(commands.sent, sent);
    QCOMPARE(got, error);
}

void TestKelvaneUsb::normalAndRecoveryDeviceAtOnce()
{
    // A normal device shown: a recovery device waits, and its leaving changes nothing.
    m_mux->plug(phone());
    startUsb();
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 1, kTrustWaitMs);
    m_recovery->plug(FakeRecoveryDevices::device(42));
    m_recovery->unplug(42);
    // Both notices come from the recovery fake while the normal device is shown; the wait gives
    // either of them time to cause a wrong event.
    QTest::qWait(100);
    QCOMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent), 0);
    QCOMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevDisconnectEvent), 0);
    QCOMPARE(m_kelvane->deviceECID(), qint64(6520270080270374));
    // The waiting device was in recovery mode, but calls go to the device shown, which is in
    // normal mode.
    QVERIFY(!m_kelvane->exitRecoveryMode());

    // A recovery device shown: a normal device waits, and its leaving changes nothing.
    m_mux->unplug(1);
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevDisconnectEvent), 1);
    m_recovery->plug(FakeRecoveryDevices::device(43));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent), 1);
    m_mux->plug(phone(2));
    // Gives the arrival time to be handled before the device leaves again, so that it really
    // waited.
    QTest::qWait(100);
    m_mux->unplug(2);
    QTest::qWait(100);
    // Still the one connect and the one disconnect from the first half of the test.
    QCOMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    QCOMPARE(m_receiver->count(KelvaneEvent::m_normalDevDisconnectEvent), 1);
    QCOMPARE(m_kelvane->deviceECID(), qint64(43));
    QVERIFY(!m_kelvane->enterRecoveryMode()); // lockdownd is for normal mode only
}

void TestKelvaneUsb::waitingDeviceShownWhenTheShownOneLeaves_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("secondLeavesFirst");

    // Waiting devices can come from either source, the multiplexer or the recovery port, so the
    // rows mix the kinds in both orders.
    QTest::newRow("two normal devices") << "normal" << "normal" << false;
    QTest::newRow("normal, then recovery") << "normal" << "recovery" << false;
    QTest::newRow("recovery, then normal") << "recovery" << "normal" << false;
    QTest::newRow("dfu, then recovery") << "dfu" << "recovery" << false;
    QTest::newRow("two normal devices, the waiting one leaves") << "normal" << "normal" << true;
    QTest::newRow("recovery waits, and leaves") << "normal" << "recovery" << true;
    QTest::newRow("normal waits, and leaves") << "dfu" << "normal" << true;
}

void TestKelvaneUsb::waitingDeviceShownWhenTheShownOneLeaves()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, secondLeavesFirst);

    QList<QEvent::Type> expected;
    showOneAndQueueAnother(first, second, &expected);
    // The helper returned early if one of its checks failed, and the rest would then report errors
    // that mean nothing.
    if (QTest::currentTestFailed())
        return;

    if (secondLeavesFirst) {
        // Dropped without a word: nothing is shown once the first has gone too.
        unplug(second, 2);
        QTest::qWait(100);
        QCOMPARE(m_receiver->deviceEvents(), expected);
        unplug(first, 1);
        expected << disconnectEventOf(first);
        // Only the first device's departure is added to the list. A connect event for the second
        // would mean that it was still queued after it had gone.
        QTRY_COMPARE(m_receiver->deviceEvents(), expected);
        QTest::qWait(100);
        QCOMPARE(m_receiver->deviceEvents(), expected);
        QCOMPARE(m_kelvane->deviceECID(), qint64(0));
        return;
    }

    // The waiting device is shown as if it had just been plugged in.
    unplug(first, 1);
    // First the disconnect of the old device, then the events of the new one: the program must
    // never be told of two devices at once.
    expected << disconnectEventOf(first) << shownEventsOf(second);
    QTRY_COMPARE(m_receiver->deviceEvents(), expected);
    QCOMPARE(m_kelvane->deviceECID(), ecidOf(2));
    if (second == QLatin1String("normal")) {
        QCOMPARE(m_kelvane->deviceUUID(), udidOf(2));
        QCOMPARE(m_kelvane->deviceProductName(), QStringLiteral("iPhone 2"));
        // Requests have to reach the new device, not the one that was shown before.
        QVERIFY(m_kelvane->enterRecoveryMode());
    } else {
        QCOMPARE(m_kelvane->productCode(), QStringLiteral("iPad8,2"));
        QCOMPARE(m_kelvane->deviceUUID(), QString());
        QVERIFY(m_kelvane->exitRecoveryMode());
        // The fake recorded the ECID it was asked for, which proves that device 2 was addressed.
        QTRY_COMPARE(m_recovery->leaveRequests(), QList<qint64>{ecidOf(2)});
    }

    // The first one back waits its turn in turn.
    plug(first, 1);
    QTest::qWait(100);
    unplug(second, 2);
    // By now each of the two has been both shown and waiting, so the queue works more than once.
    expected << disconnectEventOf(second) << shownEventsOf(first);
    QTRY_COMPARE(m_receiver->deviceEvents(), expected);
    QCOMPARE(m_kelvane->deviceECID(), ecidOf(1));
}

void TestKelvaneUsb::waitingDevicesInArrivalOrderAndBounded()
{
    // One shown and one more waiting than are kept: the one over the limit is never shown.
    startUsb();
    plug(QStringLiteral("recovery"), 1);
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent), 1);
    // Runs from 2 to kMaxWaiting + 2, which is kMaxWaiting + 1 arrivals behind the device shown.
    // The last one finds the queue full.
    for (int n = 2; n <= KelvaneUsb::kMaxWaiting + 2; ++n)
        plug(n % 2 ? QStringLiteral("recovery") : QStringLiteral("dfu"), n);
    for (int n = 1; n <= KelvaneUsb::kMaxWaiting; ++n) {
        QTRY_COMPARE(m_kelvane->deviceECID(), ecidOf(n));
        // The word only selects the recovery fake, which finds a device by ECID, so the DFU
        // devices with even numbers leave through the same call.
        unplug(QStringLiteral("recovery"), n);
        // Waiting for the next ECID before going on makes sure that the devices are shown one by
        // one, in the order they came.
        QTRY_COMPARE(m_kelvane->deviceECID(), ecidOf(n + 1));
    }
    unplug(QStringLiteral("recovery"), KelvaneUsb::kMaxWaiting + 1);
    // One device shown at the start and kMaxWaiting from the queue make kMaxWaiting + 1
    // departures; DFU and recovery events are added because the kinds alternate.
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_dfuDevDisconnectEvent)
                     + m_receiver->count(KelvaneEvent::m_recoveryDevDisconnectEvent),
                 KelvaneUsb::kMaxWaiting + 1);
    QTest::qWait(100);
    // Nothing follows the last one. If the device over the limit had been kept, its ECID would
    // appear here.
    QCOMPARE(m_kelvane->deviceECID(), qint64(0));
    QCOMPARE(m_receiver->count(KelvaneEvent::m_dfuDevConnectEvent)
                 + m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent),
             KelvaneUsb::kMaxWaiting + 1);
}

void TestKelvaneUsb::shownDeviceComesBackFirst_data()
{
    QTest::addColumn<QString>("first");
    // The same device number is used in both modes, so the ECID is what connects the two
    // appearances.
    QTest::addColumn<QString>("back");  // the mode it comes back in; empty: it stays away

    QTest::newRow("normal, back in recovery") << "normal" << "recovery";
    QTest::newRow("recovery, back in normal") << "recovery" << "normal";
    QTest::newRow("dfu, back in recovery") << "dfu" << "recovery";
    QTest::newRow("normal, back in normal") << "normal" << "normal";
    QTest::newRow("normal, stays away") << "normal" << QString();
    QTest::newRow("recovery, stays away") << "recovery" << QString();
}

void TestKelvaneUsb::shownDeviceComesBackFirst()
{
    QFETCH(QString, first);
    QFETCH(QString, back);

    QList<QEvent::Type> expected;
    showOneAndQueueAnother(first, QStringLiteral("normal"), &expected);
    if (QTest::currentTestFailed())
        return;

    // The shown device leaves (a reboot into or out of recovery mode): neither the one waiting
    // nor one plugged in meanwhile is shown while it may come back.
    KelvaneUsb::setReturnGraceMs(back.isEmpty() ? 1000 : 60000);
    unplug(first, 1);
    expected << disconnectEventOf(first);
    QTRY_COMPARE(m_receiver->deviceEvents(), expected);
    // Arrives after device 2 but during the grace period. It must neither be shown at once nor
    // overtake device 2 later.
    plug(QStringLiteral("dfu"), 3);
    if (back.isEmpty()) {
        QTest::qWait(100);
        // 100 ms into a grace period of a second: nothing is shown although two devices are
        // waiting.
        QCOMPARE(m_receiver->deviceEvents(), expected);
        QCOMPARE(m_kelvane->deviceECID(), qint64(0));
    } else {
        // The returning device goes ahead of both waiting ones and gets its full set of events,
        // trust included when it comes back in normal mode.
        plug(back, 1);
        expected << shownEventsOf(back);
        QTRY_COMPARE(m_receiver->deviceEvents(), expected);
        QCOMPARE(m_kelvane->deviceECID(), ecidOf(1));
        QTest::qWait(100);
        QCOMPARE(m_receiver->deviceEvents(), expected);
        // Now it leaves for good.
        KelvaneUsb::setReturnGraceMs(20);
        unplug(back, 1);
        expected << disconnectEventOf(back);
    }

    // Once the while is over, the first one waiting is shown, not the newcomer.
    expected << shownEventsOf(QStringLiteral("normal"));
    QTRY_COMPARE(m_receiver->deviceEvents(), expected);
    // Device 2 waited longest; 3003 here would mean that the newcomer had overtaken it.
    QCOMPARE(m_kelvane->deviceECID(), ecidOf(2));
    QCOMPARE(m_kelvane->deviceUUID(), udidOf(2));
}

void TestKelvaneUsb::standardReset_data()
{
    QTest::addColumn<QString>("serviceError");
    QTest::addColumn<QString>("eraseError");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("asked");        // the erase request reached the device
    QTest::addColumn<bool>("accepted");

    QTest::newRow("accepted") << QString() << QString() << true << true << true;
    // The request reaches the device, which answers with an error, unlike in the next row, where
    // the service never starts and nothing is asked.
    QTest::newRow("refused by the device") << QString() << QStringLiteral("Find My iPhone is on") << true << true
                                           << false;
    QTest::newRow("service not started") << QStringLiteral("ServiceProhibited") << QString() << true << false
                                         << false;
    QTest::newRow("device not trusted") << QString() << QString() << false << false << false;
}

void TestKelvaneUsb::standardReset()
{
    QFETCH(QString, serviceError);
    QFETCH(QString, eraseError);
    QFETCH(bool, trusted);
    QFETCH(bool, asked);
    QFETCH(bool, accepted);
    FakeUsbmuxd::Device device = phone();
    device.serviceError = serviceError;
    device.eraseError = eraseError;
    // Without a record and with the question pending the device stays untrusted for the whole
    // test.
    if (!trusted) {
        device.hasPairRecord = false;
        device.pairError = QStringLiteral("PairingDialogResponsePending");
    }
    m_mux->plug(device);
    startUsb();
    if (trusted)
        QTRY_COMPARE_WITH_TIMEOUT(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 1, kTrustWaitMs);
    else
        QTRY_VERIFY_WITH_TIMEOUT(m_mux->count(QStringLiteral("Pair")) >= 1, kTrustWaitMs);
    // Offered even while the device is untrusted: whether the reset works is only learned by
    // trying.
    QVERIFY(m_kelvane->StandardResetAvailable());

    // The reset blocks its caller while the device answers, as on the reset worker thread.
    std::atomic<bool> done{false};
    // A thread of its own, because the call waits for the device's answer while this thread has to
    // keep handling events for the fake.
    std::thread worker([&] {
        m_kelvane->StartStandardHard(kUdid);
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 15000);
    worker.join();

    // The recorded request includes the UDID, so the count also shows that the right device was
    // addressed.
    QCOMPARE(m_mux->count(QStringLiteral("EraseDevice ") + kUdid), asked ? 1 : 0);
    QCOMPARE(m_kelvane->StandardResetAccepted(kUdid), accepted);
    // The acceptance belongs to one UDID; asking about another device gives no.
    QVERIFY(!m_kelvane->StandardResetAccepted(QStringLiteral("another device")));
    // Said no more only for a device that refused, or whose service failed.
    QCOMPARE(m_kelvane->StandardResetAvailable(), accepted || !trusted);

    qputenv("RV_DEVICE_BACKEND", "virtual");
    // The virtual back end offers the reset too, whatever the USB device answered before.
    QVERIFY(Kelvane().StandardResetAvailable());
}

// Two signed versions (one with an address the program may not use), one unsigned and one
// signed for another model.
const QByteArray kCatalogue = R"({"name":"iPhone 14 Pro","identifier":"iPhone15,2","firmwares":[
 {"identifier":"iPhone15,3","version":"17.2","buildid":"21C62","url":"https://files.example/17.2.ipsw",
  "md5sum":"11111111111111111111111111111111","sha1sum":"x","filesize":6442450944,"signed":true},
 {"identifier":"iPhone15,2","version":"17.1","buildid":"21B74","url":"https://files.example/17.1.ipsw",
  "md5sum":"0123456789abcdef0123456789abcdef","sha1sum":"x","filesize":6442450944,"signed":true},
 {"identifier":"iPhone15,2","version":"17.0.3","buildid":"21A360","url":"https://files.example/17.0.3.ipsw",
  "md5sum":"fedcba9876543210fedcba9876543210","sha1sum":"x","filesize":6000000000,"signed":false},
 {"identifier":"iPhone15,2","version":"17.0","buildid":"21A329","url":"http://files.example/17.0.ipsw",
  "md5sum":"00","sha1sum":"x","filesize":6000000000,"signed":true}]})";

void TestKelvaneUsb::firmwareList_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("virtualSize");   // >= 0: an answer of this many pattern bytes
    QTest::addColumn<QString>("address");      // "server": the test's server
    QTest::addColumn<QStringList>("versions");
    // Lists the requests expected at the server. 0 means that the address or product type was
    // rejected before anything was sent.
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("problem");          // why the list is empty
    QTest::addColumn<QString>("logged");       // why, in the program's log; empty: nothing

    const QString code = QStringLiteral("iPhone15,2");
    const QString server = QStringLiteral("server");
    const int none = FirmwareListProblem_None;
    const int notReached = FirmwareListProblem_NotReached;
    // The catalogue answered, but the answer cannot be used: the connection is not to blame.
    const int unusable = FirmwareListProblem_Unusable;
    QTest::newRow("signed only") << code << 200 << kCatalogue << qint64(-1) << server
                                 << QStringList{QStringLiteral("17.1")} << 1 << none
        << QString();
    // Each signed version becomes unsigned, which gives a valid answer without an offer: a
    // different problem from an answer that cannot be read.
    QTest::newRow("none signed") << code << 200 << QByteArray(kCatalogue).replace("\"signed\":true", "\"signed\":false")
                                 << qint64(-1) << server << QStringList() << 1 << int(FirmwareListProblem_NoneSigned)
        << QStringLiteral("no signed firmware for iPhone15,2");
    QTest::newRow("broken answer") << code << 200 << QByteArray("{\"firmwares\": [") << qint64(-1)
                                   << server << QStringList() << 1 << unusable
        << QStringLiteral("not a firmware catalogue answer");
    QTest::newRow("not a catalogue") << code << 200 << QByteArray("[1,2,3]") << qint64(-1)
                                     << server << QStringList() << 1 << unusable
        << QStringLiteral("not a firmware catalogue answer");
    // Entries that never say whether a version is signed: nothing was read about signing.
    const QString noEntry = QStringLiteral("not a firmware catalogue answer: no entry has a version and a signing state");
    QTest::newRow("entries of an unknown shape") << code << 200 << QByteArray(R"({"firmwares":[{"name":"a","ver":1}]})")
                                                 << qint64(-1) << server << QStringList() << 1 << unusable << noEntry;
    // The words true and false as strings are not accepted as a signing state. Taking the text for
    // unsigned would wrongly report that nothing is signed.
    QTest::newRow("signing state as text")
        << code << 200 << QByteArray(kCatalogue).replace("\"signed\":true", "\"signed\":\"true\"")
                                                .replace("\"signed\":false", "\"signed\":\"false\"")
        << qint64(-1) << server << QStringList() << 1 << unusable << noEntry;
    QByteArray manyEntries = R"({"name":"iPhone 14 Pro","firmwares":[)";
    // Counts up to and including kMaxEntries, so there is one entry too many.
    for (int i = 0; i <= KelvaneCatalogue::kMaxEntries; ++i)
        manyEntries += QByteArray(i ? "," : "") + R"({"version":"17.1","signed":true})";
    manyEntries += "]}";
    QTest::newRow("too many entries") << code << 200 << manyEntries << qint64(-1) << server << QStringList() << 1
                                      << unusable
        << QStringLiteral("too many firmware entries");
    // The body is a good catalogue, so the status alone has to decide.
    QTest::newRow("server error") << code << 500 << kCatalogue << qint64(-1) << server << QStringList() << 1
                                  << notReached
        << QStringLiteral("catalogue not reached: 500");
    // One byte over the limit. The bytes are a pattern and no JSON, but the logged reason has to
    // be the size.
    QTest::newRow("answer too large") << code << 200 << QByteArray()
                                      << qint64(KelvaneCatalogue::kMaxAnswerBytes + 1) << server
                                      << QStringList() << 1 << unusable
        << QStringLiteral("catalogue answer too large");
    // Plain http to another host is turned down before a connection is made, while the loopback
    // address in the last row gets as far as connecting.
    QTest::newRow("address refused") << code << 200 << kCatalogue << qint64(-1)
                                     << QStringLiteral("http://files.example/catalogue") << QStringList() << 0
                                     << notReached
        << QStringLiteral("catalogue address not allowed");
    QTest::newRow("no catalogue set") << code << 200 << kCatalogue << qint64(-1) << QString() << QStringList() << 0
                                      << int(FirmwareListProblem_NoCatalogue)
        << QStringLiteral("no catalogue address configured");
    // The product type becomes part of the request path, so one with slashes or a query is
    // rejected instead of being pasted in.
    QTest::newRow("product type with a path") << QStringLiteral("../../admin?x=1,2") << 200 << kCatalogue
                                              << qint64(-1) << server << QStringList() << 0 << none
        << QStringLiteral("no usable product type");
    QTest::newRow("no product type") << QString() << 200 << kCatalogue << qint64(-1) << server
                                     << QStringList() << 0 << none
        << QStringLiteral("no usable product type");
    // Nothing listens there.
    QTest::newRow("connection refused") << code << 200 << kCatalogue << qint64(-1)
                                        << QStringLiteral("http://127.0.0.1:1/catalogue/") << QStringList() << 0
                                        << notReached << QStringLiteral("catalogue not reached: Connection refused");
}

void TestKelvaneUsb::firmwareList()
{
    QFETCH(QString, code);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(qint64, virtualSize);
    QFETCH(QString, address);
    QFETCH(QStringList, versions);
    QFETCH(int, requests);
    QFETCH(int, problem);
    QFETCH(QString, logged);
    // The log is shared by the tests, and the rows repeat some messages. Only the text after this
    // length belongs to the current row.
    const int logBefore = logText().size();

    TestHttpServer server;
    QVERIFY(server.isListening());
    const QString path = QStringLiteral("/catalogue/v4/device/iPhone15,2");
    // A size of 0 or more selects a generated body, which spares the row a huge byte array.
    server.setRoute(path, virtualSize >= 0 ? TestHttpRoute::fromPattern(virtualSize)
                                           : TestHttpRoute::fromBody(body, status, "application/json"));
    CAppConfig::SetValue(QLatin1String(ConfigKey::FirmwareCatalogue),
                         address == QLatin1String("server") ? server.urlString(QStringLiteral("/catalogue/"))
                                                            : address);
    startUsb();
    m_kelvane->StartGetFirmWareThread(code);
    // Despite its name the event also comes when the list is empty; nListProblem then says why.
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_getFirmWare_ListernSuccess), 1);
    const DeviceInfo list = m_kelvane->GetFirmWareList();
    QStringList got;
    for (const FirmwareInfo &info : list.vecFirmwareInfo)
        got << info.strVersion;
    // Only 17.1 survives: 17.2 is for another model, 17.0.3 is not signed and 17.0 has a plain
    // http address.
    QCOMPARE(got, versions);
    QCOMPARE(list.nListProblem, problem);
    QCOMPARE(server.requestCount(), requests);
    if (requests > 0) {
        QCOMPARE(server.lastRequest().target, QByteArray("/catalogue/v4/device/iPhone15,2?type=ipsw"));
        // Asks the server not to compress its answer.
        QCOMPARE(server.lastRequest().header("Accept-Encoding"), QByteArray("identity"));
    }
    if (!versions.isEmpty()) {
        QCOMPARE(list.strDeviceModel, QStringLiteral("iPhone 14 Pro"));
        QCOMPARE(list.vecFirmwareInfo.first().strMd5, QStringLiteral("0123456789abcdef0123456789abcdef"));
        // 6,442,450,944 does not fit in 32 bits, so this also shows that the size was not cut.
        QCOMPARE(list.vecFirmwareInfo.first().llSize, qint64(6442450944));
        QCOMPARE(list.vecFirmwareInfo.first().strUrl, QStringLiteral("https://files.example/17.1.ipsw"));
    }
    const QString log = logText().mid(logBefore);
    // No row expects both an offer and a complaint: an empty text means that the log must stay
    // quiet.
    if (logged.isEmpty())
        QVERIFY2(!log.contains(QStringLiteral("firmware list empty")), qPrintable(log.right(2000)));
    else
        QVERIFY2(log.contains(QStringLiteral("[Kelvane] firmware list empty: ") + logged), qPrintable(log.right(2000)));
}

void TestKelvaneUsb::betaListNeedsItsOwnCatalogue()
{
    TestHttpServer server;
    server.setRoute(QStringLiteral("/v4/device/iPhone15,2"), TestHttpRoute::fromBody(kCatalogue));
    CAppConfig::SetValue(QLatin1String(ConfigKey::FirmwareCatalogue), server.urlString());
    startUsb();
    m_kelvane->StartGetBetaFirmWareThread(QStringLiteral("iPhone15,2"));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_getBetaFirmWare_ListernSuccess), 1);
    // The ordinary catalogue is configured and would answer, yet it is not used for beta versions,
    // as the request count of 0 shows.
    QVERIFY(m_kelvane->GetFirmWareList().vecFirmwareInfo.isEmpty());
    QCOMPARE(server.requestCount(), 0);

    CAppConfig::SetValue(QLatin1String(ConfigKey::BetaFirmwareCatalogue), server.urlString());
    // The new setting is read at the time of the call, so no restart of the back end is needed.
    m_kelvane->StartGetBetaFirmWareThread(QStringLiteral("iPhone15,2"));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_getBetaFirmWare_ListernSuccess), 2);
    QCOMPARE(m_kelvane->GetFirmWareList().vecFirmwareInfo.size(), 1);
}

void TestKelvaneUsb::catalogueTimeLimit_data()
{
    QTest::addColumn<bool>("trickle");
    QTest::newRow("no answer at all") << false;
    // A byte every 50 ms never stalls, yet the whole answer would take over half a minute.
    QTest::newRow("one byte at a time") << true;
}

void TestKelvaneUsb::catalogueTimeLimit()
{
    QFETCH(bool, trickle);
    TestHttpServer server;
    // The body is a good catalogue in both rows; it just does not arrive in time.
    TestHttpRoute slow = TestHttpRoute::fromBody(kCatalogue);
    if (trickle) {
        slow.trickleBytes = 1;
        slow.trickleIntervalMs = 50;
    } else {
        slow.stallBeforeHeaders = true;
    }
    server.setRoute(QStringLiteral("/v4/device/iPhone15,2"), slow);
    KelvaneCatalogue catalogue;
    // The limit covers the whole answer, not the silence between two bytes, or the trickling
    // server could go on for as long as it liked.
    catalogue.setTimeoutMs(300);
    int answers = 0;
    DeviceInfo answer;
    // Set to a value the callback must replace, so that an empty model afterwards proves that an
    // answer was delivered.
    answer.strDeviceModel = QStringLiteral("untouched");
    catalogue.fetch(server.urlString(), QStringLiteral("iPhone15,2"), [&](const DeviceInfo &list) {
        ++answers;
        answer = list;
    });
    // Long before the trickled catalogue would be whole (its bytes take the server 40 s).
    QVERIFY(kCatalogue.size() * 50 > 40000);
    // The count must end at 1: the time limit and the aborted reply must not both call back.
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 20000);
    QVERIFY(answer.vecFirmwareInfo.isEmpty());
    QCOMPARE(answer.strDeviceModel, QString());
    QCOMPARE(answer.nListProblem, int(FirmwareListProblem_NotReached));
    // Why, in the log a person sends.
    const QString log = logText();
    // The time stands in the message in seconds, 300 ms as 0.3 s.
    QVERIFY2(log.contains(QStringLiteral("[Kelvane] firmware list empty: catalogue not reached: no complete answer "
                                         "within 0.3 s")),
             qPrintable(log.right(2000)));
}

void TestKelvaneUsb::catalogueSizes_data()
{
    QTest::addColumn<QByteArray>("filesize");   // the JSON value
    QTest::addColumn<qint64>("size");           // 0: the entry is not offered
    QTest::newRow("a real package") << QByteArray("6442450944") << qint64(6442450944);
    // The limit itself is still accepted and one byte more is not; the two rows pin the boundary.
    QTest::newRow("the largest package") << QByteArray::number(kMaxFirmwarePackageBytes) << kMaxFirmwarePackageBytes;
    QTest::newRow("one byte more") << QByteArray::number(kMaxFirmwarePackageBytes + 1) << qint64(0);
    // Twice this overflows the free-space check; 1e300 has no integer value at all.
    QTest::newRow("9.2e18") << QByteArray("9.2e18") << qint64(0);
    QTest::newRow("1e300") << QByteArray("1e300") << qint64(0);
    QTest::newRow("-1e300") << QByteArray("-1e300") << qint64(0);
    QTest::newRow("zero") << QByteArray("0") << qint64(0);
    // A number in quotes is not converted, just like the signing state given as text.
    QTest::newRow("a text") << QByteArray("\"6442450944\"") << qint64(0);
}

void TestKelvaneUsb::catalogueSizes()
{
    QFETCH(QByteArray, filesize);
    QFETCH(qint64, size);
    const QByteArray json = R"({"name":"iPhone 14 Pro","firmwares":[{"identifier":"iPhone15,2","version":"17.1",
        "url":"https://files.example/17.1.ipsw","md5sum":"00","signed":true,"filesize":)" + filesize + "}]}";
    DeviceInfo list;
    QString error;
    // Parsing succeeds in every row: an unusable size drops its entry and leaves the answer as a
    // whole valid.
    QVERIFY(KelvaneCatalogue::parse(json, QStringLiteral("iPhone15,2"), &list, &error));
    QCOMPARE(list.vecFirmwareInfo.size(), size > 0 ? 1 : 0);
    if (size > 0)
        QCOMPARE(list.vecFirmwareInfo.first().llSize, size);
}

void TestKelvaneUsb::catalogueCappedWhileBusy_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("chunkSizeLine");   // empty: an endless body closed to end it
    QTest::addColumn<int>("busyMs");                 // 0: a challenge, kept from the reader
    QTest::addColumn<QString>("logged");
    const QString tooLarge = QStringLiteral("catalogue answer too large");
    // For 1.5 seconds the reader cannot run, while the server sends as fast as the connection
    // takes it.
    QTest::newRow("endless body") << 200 << QByteArray() << 1500 << tooLarge;
    // Long enough for a reader that keeps the chunk on another thread to pass the bound.
    QTest::newRow("one chunk far past the limit") << 200 << QByteArray("7fffffffffffffff") << 8000 << tooLarge;
    // A 401 or 407 is a challenge that Qt may hold back to handle a login. The test does not see
    // its headers, so it does not keep the thread busy either.
    QTest::newRow("401, endless body") << 401 << QByteArray() << 0 << QStringLiteral("catalogue not reached: 401");
    QTest::newRow("401, one endless chunk") << 401 << QByteArray("7fffffffffffffff") << 0
                                            << QStringLiteral("catalogue not reached: 401");
    QTest::newRow("407, endless body") << 407 << QByteArray() << 0 << QStringLiteral("catalogue not reached: 407");
}

// While the window's thread is busy nothing reads the answer: it must stop at the limit, or at
// the read buffer of a challenge, rather than keep what an endless answer sends (0.9 GB a busy
// second), whatever its framing.
void TestKelvaneUsb::catalogueCappedWhileBusy()
{
    QFETCH(int, status);
    QFETCH(QByteArray, chunkSizeLine);
    QFETCH(int, busyMs);
    QFETCH(QString, logged);
    const int logBefore = logText().size();
    TestHttpServer server;
    // The server repeats this 64 KiB block without end, so the body has no size that a reader
    // could check beforehand.
    TestHttpRoute hostile = TestHttpRoute::fromBody(QByteArray(64 * 1024, 'x'), status, "application/json");
    hostile.endlessBody = true;
    hostile.chunkSizeLine = chunkSizeLine;
    server.setRoute(QStringLiteral("/v4/device/iPhone15,2"), hostile);
    KelvaneCatalogue catalogue;
    catalogue.setTimeoutMs(10000);
    int answers = 0;
    DeviceInfo answer;
    catalogue.fetch(server.urlString(), QStringLiteral("iPhone15,2"), [&](const DeviceInfo &list) {
        ++answers;
        answer = list;
    });
    // The reply is a child of the catalogue object, which gives the test access to its signals.
    auto *reply = catalogue.findChild<QNetworkReply *>();
    QVERIFY(reply);
    qint64 sentWhileBusy = 0;
    // Connected before events are handled again, so the arrival of the headers cannot be missed.
    connect(reply, &QNetworkReply::metaDataChanged, this, [&server, &sentWhileBusy, busyMs] {
        // Blocks this thread inside the signal, either for the time given or until the server has
        // sent kBusyBound bytes.
        sentWhileBusy = server.holdCallerBusy(kBusyBound, qMax(busyMs, 1));
    });
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 30000);
    const qint64 sent = server.bodyBytesSent();
    // Counts what the server could send, not what the reader kept, so buffers in between are
    // included in the bound.
    QVERIFY2(sent < kBusyBound, qPrintable(QString::number(sent)));
    // For the challenge rows the signal must not have led to a busy phase; for the others it must
    // have, or the row would have tested nothing.
    QCOMPARE(sentWhileBusy > 0, busyMs > 0);
    QVERIFY(answer.vecFirmwareInfo.isEmpty());
    // Too large is an answer that came and cannot be used; an error status never reached one.
    QCOMPARE(answer.nListProblem, int(status == 200 ? FirmwareListProblem_Unusable : FirmwareListProblem_NotReached));
    const QString log = logText().mid(logBefore);
    QVERIFY2(log.contains(QStringLiteral("[Kelvane] firmware list empty: ") + logged), qPrintable(log.right(2000)));
}

void TestKelvaneUsb::catalogueThroughTheProxy_data()
{
    QTest::addColumn<QByteArray>("variable");   // the environment's proxy setting
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<bool>("credentials");      // the proxy asks for them, the setting has them
    QTest::addColumn<QByteArray>("noProxy");
    QTest::addColumn<QByteArray>("passed");     // what the proxy passed on; empty: nothing
    QTest::addColumn<QString>("logged");        // after "firmware list empty: "; empty: no such line
    QTest::newRow("http_proxy") << QByteArray("http_proxy") << QByteArray("http") << false << QByteArray()
                                << QByteArray("CONNECT") << QString();
    QTest::newRow("https_proxy, SOCKS5 with user and password")
        << QByteArray("https_proxy") << QByteArray("socks5h") << true << QByteArray() << QByteArray("SOCKS") << QString();
    // As before: the name is known only to the proxy.
    QTest::newRow("no proxy") << QByteArray() << QByteArray() << false << QByteArray() << QByteArray() << QString("*");
    // The proxy is configured and would work, but the exception for this host sends the request
    // past it, where the name cannot be resolved.
    QTest::newRow("no_proxy names the host") << QByteArray("https_proxy") << QByteArray("http") << false
                                             << TestProxy::onlyHost().toLatin1() << QByteArray() << QString("*");
    // The proxy's refusal has no status of the server's.
    QTest::newRow("the proxy wants a login") << QByteArray("https_proxy") << QByteArray("http") << false
                                             << QByteArray() << QByteArray()
                                             << QString("catalogue not reached: Proxy requires authentication");
}

// Behind a proxy the catalogue is reached as Qt's own manager would reach it.
void TestKelvaneUsb::catalogueThroughTheProxy()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, scheme);
    QFETCH(bool, credentials);
    QFETCH(QByteArray, noProxy);
    QFETCH(QByteArray, passed);
    QFETCH(QString, logged);
    const int logBefore = logText().size();
    // The catalogue is asked over TLS, so the HTTP proxy is used with CONNECT, as the first row
    // expects.
    TestHttpServer server(TestHttpServer::Transport::Tls);
    QVERIFY(server.isListening());
    server.setRoute(QStringLiteral("/v4/device/iPhone15,2"), TestHttpRoute::fromBody(kCatalogue));
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    // Settings of the machine running the test must not decide how the request travels.
    ClearProxyEnvironment(*m_env);
    // In the rows that expect a failure the proxy demands a login that the setting does not
    // contain.
    if (credentials || !logged.isEmpty())
        proxy.requireCredentials("catalogue user", "pa:ss@word");
    if (!variable.isEmpty()) {
        // The password contains a colon and an at sign, the two characters that separate the parts
        // of an address, so it only works if it is encoded and decoded properly.
        m_env->setVariable(variable.constData(), credentials ? proxy.address(scheme, "catalogue user", "pa:ss@word")
                                                             : proxy.address(scheme));
    }
    if (!noProxy.isEmpty())
        m_env->setVariable("no_proxy", noProxy);
    KelvaneCatalogue catalogue;
    catalogue.setTimeoutMs(10000);
    int answers = 0;
    DeviceInfo answer;
    // The host name means something to the proxy alone. A request that does arrive must therefore
    // have gone through it.
    catalogue.fetch(server.urlAt(TestProxy::onlyHost()).toString(), QStringLiteral("iPhone15,2"),
                    [&](const DeviceInfo &list) {
                        ++answers;
                        answer = list;
                    });
    // Ended by its limit at the latest, plus a name lookup that hangs where DNS is unreachable.
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 60000);
    const QList<TestProxy::Passed> seen = proxy.passed();
    // The way taken stands in the log a person would send, never with the login.
    const QString log = logText().mid(logBefore);
    QVERIFY2(!log.contains(QStringLiteral("pa:ss@word")) && !log.contains(QStringLiteral("catalogue user")),
             qPrintable(log));
    if (!variable.isEmpty() && noProxy.isEmpty())
        QVERIFY2(log.contains(QStringLiteral("[Network] %1: through %2 proxy 127.0.0.1:%3")
                                  .arg(TestProxy::onlyHost(), scheme == "http" ? "HTTP" : "SOCKS5")
                                  .arg(proxy.port())),
                 qPrintable(log));
    // An asterisk stands for a failure whose wording depends on the machine's name lookup, so the
    // text is not compared.
    if (!logged.isEmpty() && logged != QLatin1String("*"))
        QVERIFY2(log.contains(QStringLiteral("[Kelvane] firmware list empty: ") + logged), qPrintable(log));
    if (passed.isEmpty()) {
        // Neither the proxy nor the server may have seen a completed request in the rows that
        // expect failure.
        QCOMPARE(seen.size(), 0);
        QCOMPARE(server.requestCount(), 0);
        QVERIFY(answer.vecFirmwareInfo.isEmpty());
        QCOMPARE(answer.nListProblem, int(FirmwareListProblem_NotReached));
        return;
    }
    QCOMPARE(seen.size(), 1);
    // The proxy was given the name, not an address, so the lookup was left to it.
    QCOMPARE(seen.first().what, passed + ' ' + TestProxy::onlyHost().toLatin1() + ':'
                                    + QByteArray::number(server.port()));
    QCOMPARE(seen.first().withCredentials, credentials);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(answer.nListProblem, int(FirmwareListProblem_None));
    QCOMPARE(answer.vecFirmwareInfo.size(), 1);
    QCOMPARE(answer.vecFirmwareInfo.first().strVersion, QStringLiteral("17.1"));
}

namespace {

// A stand-in restore program first on PATH: records its arguments, prints the lines in
// RV_FAKE_RESTORE_OUTPUT and ends with RV_FAKE_RESTORE_STATUS; held, only once the file
// named as itself plus ".go" exists (at most 30 s).
QString installRestoreStandIn(const QString &folder, bool held = false)
{
    // The library finds the program by this name on PATH.
    const QString path = folder + QStringLiteral("/idevicerestore");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    // A version question is answered first and leaves no .args file, so that file proves that a
    // restore was started. The %b format turns the backslash sequences in the variable into real
    // line breaks.
    script.write("#!/bin/sh\n"
                 "if [ \"$1\" = -v ]; then printf '%b' \"$RV_FAKE_RESTORE_VERSION\"; exit 0; fi\n"
                 "printf '%s\\n' \"$@\" > \"$0.args\"\n"
                 "printf '%b' \"$RV_FAKE_RESTORE_OUTPUT\"\n");
    // 600 rounds of 0.05 s are the 30 seconds after which a script ends even if the test never
    // releases it.
    if (held)
        script.write("i=0\n"
                     "while [ ! -e \"$0.go\" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n");
    script.write("exit \"$RV_FAKE_RESTORE_STATUS\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // In front of the old value, so that the script wins over an installed program.
    qputenv("PATH", folder.toUtf8() + ':' + qgetenv("PATH"));
    return path;
}

// An empty "package.ipsw" in the folder (the stand-in reads nothing); empty when not made.
QString emptyPackage(const QString &folder)
{
    const QString path = folder + QStringLiteral("/package.ipsw");
    QFile file(path);
    // Opening for writing creates the file, and the local object closes it on return.
    return file.open(QIODevice::WriteOnly) ? path : QString();
}

} // namespace

void TestKelvaneUsb::deviceTable_data()
{
    QTest::addColumn<QString>("by");        // "type", "chip" or "model"
    QTest::addColumn<QString>("key");       // chip: "<chip id>/<board id>" in hexadecimal
    QTest::addColumn<QString>("productType");   // empty: not in the table

    QTest::newRow("known product type") << "type" << "iPhone12,8" << "iPhone12,8";
    QTest::newRow("product type newer than the table") << "type" << "iPhone15,2" << QString();
    QTest::newRow("no product type") << "type" << QString() << QString();
    QTest::newRow("known chip and board") << "chip" << "8030/10" << "iPhone12,8";
    // The chip alone is not enough: the same chip with another board number has to be unknown.
    QTest::newRow("chip of the table, other board") << "chip" << "8030/7f" << QString();
    QTest::newRow("hardware model in capitals") << "model" << "D79AP" << "iPhone12,8";
    QTest::newRow("unknown hardware model") << "model" << "D73AP" << QString();
}

void TestKelvaneUsb::deviceTable()
{
    QFETCH(QString, by);
    QFETCH(QString, key);
    QFETCH(QString, productType);
    KelvaneDeviceTable::Entry entry;
    if (by == QLatin1String("type")) {
        entry = KelvaneDeviceTable::byProductType(key);
    } else if (by == QLatin1String("chip")) {
        // Both halves are hexadecimal: 8030/10 is chip 0x8030 with board 0x10, which is 16.
        entry = KelvaneDeviceTable::byChipAndBoard(key.section('/', 0, 0).toUInt(nullptr, 16),
                                                   key.section('/', 1, 1).toUInt(nullptr, 16));
    } else {
        entry = KelvaneDeviceTable::byHardwareModel(key);
    }
    QCOMPARE(entry.known, !productType.isEmpty());
    QCOMPARE(entry.productType, productType);
    // The entry has the model in small letters, even when it was looked up as D79AP.
    if (entry.known)
        QCOMPARE(entry.hardwareModel, QStringLiteral("d79ap"));
}

void TestKelvaneUsb::restoreRefusedForAModelTheToolsLack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("productType");   // recovery and DFU mode: as the table gave it
    QTest::addColumn<int>("refusal");

    QTest::newRow("normal mode, in the table") << "normal" << "iPhone12,8" << int(RestoreRefusal_None);
    QTest::newRow("normal mode, newer than the table") << "normal" << "iPhone15,2"
                                                       << int(RestoreRefusal_DeviceUnknown);
    QTest::newRow("recovery mode, in the table") << "recovery" << "iPhone12,8" << int(RestoreRefusal_None);
    QTest::newRow("recovery mode, unknown model") << "recovery" << QString() << int(RestoreRefusal_DeviceUnknown);
    QTest::newRow("DFU mode, unknown model") << "dfu" << QString() << int(RestoreRefusal_DeviceUnknown);
}

void TestKelvaneUsb::restoreRefusedForAModelTheToolsLack()
{
    QFETCH(QString, kind);
    QFETCH(QString, productType);
    QFETCH(int, refusal);
    startUsb();
    // Without a device there is nothing to refuse, so the answer is none rather than unknown.
    QCOMPARE(m_kelvane->RestoreRefusal(QString()), int(RestoreRefusal_None)); // no device
    if (kind == QLatin1String("normal")) {
        FakeUsbmuxd::Device device = phone();
        // Replaces the type that phone() gives, which is itself one the table lacks.
        device.values[QStringLiteral("ProductType")] = productType;
        m_mux->plug(device);
    } else {
        m_recovery->plug(FakeRecoveryDevices::device(ecidOf(1), kind == QLatin1String("dfu"), productType,
                                                     productType.isEmpty() ? QString() : QStringLiteral("d79ap")));
    }
    QTRY_COMPARE(m_receiver->count(connectEventOf(kind)), 1);
    QCOMPARE(m_kelvane->RestoreRefusal(QString()), refusal);
    // A known firmware version does not change the verdict about the device.
    QCOMPARE(m_kelvane->RestoreRefusal(QStringLiteral("15.7")), refusal);
    unplug(kind, 1);
    QTRY_COMPARE(m_receiver->count(disconnectEventOf(kind)), 1);
    // The refusal belonged to the device and goes with it.
    QCOMPARE(m_kelvane->RestoreRefusal(QString()), int(RestoreRefusal_None));
}

void TestKelvaneUsb::toolVersion_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("version");

    QTest::newRow("release") << QByteArray("idevicerestore 1.0.0\\n") << "1.0.0";
    QTest::newRow("built from the source") << QByteArray("idevicerestore 1.0.0-190-g1a2b3c4\\n")
                                           << "1.0.0-190-g1a2b3c4";
    QTest::newRow("newer release after other lines") << QByteArray("starting\\nidevicerestore 1.1.0\\n")
                                                     << "1.1.0";
    // The version is handed on as text, so a number beyond the range of int is kept as it is.
    QTest::newRow("number past int") << QByteArray("idevicerestore 99999999999.0.0\\n") << "99999999999.0.0";
    QTest::newRow("no version") << QByteArray("usage: idevicerestore [OPTIONS] PATH\\n") << QString();
    // The version comes after 5,000 other characters, where the output is no longer read, so it
    // counts as not found.
    QTest::newRow("version past the output limit")
        << QByteArray(5000, 'x') + QByteArray("\\nidevicerestore 1.1.0\\n") << QString();
}

void TestKelvaneUsb::toolVersion()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, version);
    QVERIFY(!installRestoreStandIn(m_env->workDir()).isEmpty());
    qputenv("RV_FAKE_RESTORE_VERSION", output);
    KelvaneRestore restore;
    // The spy is set up before the question is asked, so an answer cannot slip by.
    QSignalSpy known(&restore, &KelvaneRestore::versionKnown);
    restore.probeVersion();
    QVERIFY(known.wait(5000));
    QCOMPARE(known.first().first().toString(), version);
    QCOMPARE(restore.toolVersion(), version);
}

void TestKelvaneUsb::toolVersionTimeLimit()
{
    const QString folder = m_env->workDir();
    QFile script(folder + QStringLiteral("/idevicerestore"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // A version is printed, but the program goes on. Through exec the shell itself becomes the
    // sleep, so ending that one process ends everything.
    script.write("#!/bin/sh\nprintf 'idevicerestore 1.0.0'\nexec sleep 30\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", folder.toUtf8() + ':' + qgetenv("PATH"));
    // The limit is a static setting shared by all restore objects.
    KelvaneRestore::setVersionTimeoutMs(200);
    KelvaneRestore restore;
    QSignalSpy known(&restore, &KelvaneRestore::versionKnown);
    restore.probeVersion();
    // Well before the program would end by itself (30 s).
    const bool answered = known.wait(15000);
    // Set back before the check below, which would leave the function on failure and pass the
    // short limit on to later tests.
    KelvaneRestore::setVersionTimeoutMs(KelvaneRestore::kVersionTimeoutMs);
    QVERIFY(answered);
    // A program that does not end is not asked again; what it said is not taken as its answer.
    QCOMPARE(restore.toolVersion(), QString());
}

void TestKelvaneUsb::firmwareRefusedByTheInstalledTool()
{
    QVERIFY(!installRestoreStandIn(m_env->workDir()).isEmpty());
    qputenv("RV_FAKE_RESTORE_VERSION", "idevicerestore 1.0.0\\n");
    FakeUsbmuxd::Device device = phone();
    // A model that the device table has, because an unknown one would be refused before the
    // firmware version mattered.
    device.values[QStringLiteral("ProductType")] = QStringLiteral("iPhone12,8");
    m_mux->plug(device);
    startUsb();
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    // The tool's version is asked in the background. Until it is known nothing is refused, hence
    // the repeated attempt.
    QTRY_COMPARE(m_kelvane->RestoreRefusal(QStringLiteral("16.1")), int(RestoreRefusal_FirmwareTooNew));
    QCOMPARE(m_kelvane->RestoreRefusal(QStringLiteral("15.7")), int(RestoreRefusal_None));
    // Without a firmware version there is nothing to compare, and the restore is not held back.
    QCOMPARE(m_kelvane->RestoreRefusal(QString()), int(RestoreRefusal_None));

    // A package picked by hand, by the version it names inside.
    const QString newer = m_env->workDir() + QStringLiteral("/newer.ipsw");
    const QString older = m_env->workDir() + QStringLiteral("/older.ipsw");
    // The %1 is a mark for the two replacements below.
    const QByteArray plist("<plist version=\"1.0\"><dict><key>ProductVersion</key><string>%1</string></dict></plist>");
    QVERIFY(DeviceTest::makeZip(newer, {{"BuildManifest.plist", QByteArray(plist).replace("%1", "17.0")}}));
    QVERIFY(DeviceTest::makeZip(older, {{"Restore.plist", QByteArray(plist).replace("%1", "15.7")}}));
    // The version travels from the list inside the zip through FirmwarePackageVersion() to the
    // same check as a version from the catalogue.
    QCOMPARE(m_kelvane->RestoreRefusal(Kelvane::FirmwarePackageVersion(newer)), int(RestoreRefusal_FirmwareTooNew));
    QCOMPARE(m_kelvane->RestoreRefusal(Kelvane::FirmwarePackageVersion(older)), int(RestoreRefusal_None));
}

void TestKelvaneUsb::firmwareTheToolRestores_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("restores");

    QTest::newRow("1.0.0, iOS 15") << "1.0.0" << "15.7.9" << true;
    QTest::newRow("1.0.0, iOS 16") << "1.0.0" << "16.0" << false;
    // The words after the number do not get in the way: 17 is enough to decide.
    QTest::newRow("1.0.0, iOS 17 beta") << "1.0.0" << "17.0 beta 3" << false;
    // The 190 commits after release 1.0.0 make the build newer than the release, though the three
    // numbers are equal.
    QTest::newRow("built after 1.0.0, iOS 17") << "1.0.0-190-g1a2b3c4" << "17.1" << true;
    QTest::newRow("1.0.1, iOS 16") << "1.0.1" << "16.0" << true;
    QTest::newRow("0.9, iOS 16") << "0.9.0" << "16.0" << false;
    // An unknown version is given the benefit of the doubt and does not block a restore.
    QTest::newRow("unknown tool") << QString() << "17.1" << true;
    // Parts past int are numbers too, never zero.
    QTest::newRow("major past int, iOS 17") << "99999999999.0.0" << "17.1" << true;
    QTest::newRow("minor past int, iOS 17") << "1.99999999999.0" << "17.1" << true;
    QTest::newRow("commits past int, iOS 17") << "1.0.0-99999999999-g1a2b3c4" << "17.1" << true;
    // A number too large for int must not turn into 0, since iOS 0 would pass as old.
    QTest::newRow("1.0.0, iOS major past int") << "1.0.0" << "99999999999.0" << false;
    // Leading zeros change nothing: 001.000.000 is 1.0.0 and 016.0 is 16.0.
    QTest::newRow("leading zeros, iOS 16") << "001.000.000" << "016.0" << false;
}

void TestKelvaneUsb::firmwareTheToolRestores()
{
    QFETCH(QString, tool);
    QFETCH(QString, firmware);
    QFETCH(bool, restores);
    QCOMPARE(KelvaneRestore::restores(tool, firmware), restores);
}

void TestKelvaneUsb::restore_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("lastPercent");
    QTest::addColumn<QString>("errorText");

    // The percentages fit seven equal steps, numbered from 0, with the remainder dropped: step 6
    // at 1.0 is 7/7 = 100.
    QTest::newRow("success") << false
        << QByteArray("progress: 0 0.5\\nprogress: 2 1.0\\nprogress: 6 1.0\\n") << 0 << 100 << QString();
    // Step 1 at 0.5 is 1.5/7 = 21.4, reported as 21. The error text is the line that begins with
    // ERROR, not the last line printed.
    QTest::newRow("failure, erasing") << true
        << QByteArray("progress: 1 0.5\\nERROR: Unable to send iBEC\\nsome detail\\n") << 255 << 21
        << QStringLiteral("ERROR: Unable to send iBEC");
    // Step 2 at 0.25 is 2.25/7 = 32.1, reported as 32.
    QTest::newRow("device gone") << false
        << QByteArray("progress: 2 0.25\\nERROR: Device disconnected\\n") << 254 << 32
        << QStringLiteral("ERROR: Device disconnected");
    // A fraction of 7 counts as a full step: step 1 complete is 2/7 = 28.5, reported as 28, and
    // step 9 leaves no mark on the result. Without an ERROR line the text is made from the exit
    // status.
    QTest::newRow("no error line, endless line dropped") << false
        << QByteArray(8000, 'x') + QByteArray("\\nprogress: 9 1.0\\nprogress: 1 7\\n") << 251 << 28
        << QStringLiteral("The restore ended with status 251.");
}

void TestKelvaneUsb::restore()
{
    QFETCH(bool, advanced);
    QFETCH(QByteArray, output);
    QFETCH(int, status);
    QFETCH(int, lastPercent);
    QFETCH(QString, errorText);

    const QString standIn = installRestoreStandIn(m_env->workDir());
    QVERIFY(!standIn.isEmpty());
    qputenv("RV_FAKE_RESTORE_OUTPUT", output);
    qputenv("RV_FAKE_RESTORE_STATUS", QByteArray::number(status));
    const QString package = m_env->workDir() + QStringLiteral("/iPhone15,2_17.1_21B74_Restore.ipsw");
    QFile file(package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("zip");
    file.close();

    m_mux->plug(phone());
    startUsb();
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    // The package is handed to the program as it is, without being unpacked first.
    QVERIFY(!m_kelvane->FixNeedsUnpackedFirmware());
    // The blank in the name is on purpose: it has to arrive as one argument and be quoted in the
    // log.
    const QString cache = m_env->workDir() + QStringLiteral("/restore cache");
    m_kelvane->SetFixCacheFolder(cache);
    m_kelvane->StartGetFixWay(QStringLiteral("17.1"), advanced ? eAdvanceModel : eStandardModel);
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_getFirmWareFixMode), 1);
    QVERIFY(m_kelvane->GetFixWayResult());
    // The start does not consult RestoreRefusal() itself: phone() is a model that the device table
    // lacks, and its restore still runs.
    QVERIFY(m_kelvane->startFix_OpenSource(package, advanced));
    QVERIFY(!m_kelvane->startFix_OpenSource(package, advanced)); // one at a time
    const QEvent::Type end = status == 0 ? KelvaneEvent::m_kelvaneSuccessEvent : KelvaneEvent::m_kelvaneFailedEvent;
    QTRY_COMPARE(m_receiver->count(end), 1);
    // Exactly one of the two end events may come, whichever row is running.
    QCOMPARE(m_receiver->count(KelvaneEvent::m_kelvaneSuccessEvent) + m_receiver->count(KelvaneEvent::m_kelvaneFailedEvent), 1);
    // Reported once for the restore, not once per progress line, as the first row prints three of
    // those.
    QCOMPARE(m_receiver->count(KelvaneEvent::m_kelvaneFixingEvent), 1);
    QCOMPARE(m_kelvane->getFixProgress(), lastPercent);
    // The error number is the program's exit status unchanged, so a success reads 0.
    QCOMPARE(m_kelvane->getFixError(), status);
    QCOMPARE(m_kelvane->getStrFixError(), errorText);

    QFile args(standIn + QStringLiteral(".args"));
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The device is chosen by its ECID in decimal, which keeps the program from picking another
    // device that is attached.
    QStringList expected{QStringLiteral("-i"), QStringLiteral("6520270080270374"), QStringLiteral("-P"), QStringLiteral("-y")};
    if (advanced)
        expected << QStringLiteral("-e");
    expected << QStringLiteral("-C") << cache << package;
    // The script wrote one argument per line, so a path that had been split at its blank would
    // show up as two entries.
    QCOMPARE(QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    // The program's log tells what ran, as a line a shell takes back, and how it ended.
    const QString log = logText();
    QStringList logged = QStringList{standIn} + expected;
    // Puts quotes around entries with a blank. That is enough for this test, because none of these
    // arguments needs other quoting.
    logged.replaceInStrings(QRegularExpression(QStringLiteral("^(.* .*)$")), QStringLiteral("'\\1'"));
    QVERIFY2(log.contains(QStringLiteral("[Kelvane] restore: ") + logged.join(QLatin1Char(' '))),
             qPrintable(log.right(2000)));
    QVERIFY(log.contains(QStringLiteral(" -C '") + cache + QStringLiteral("' ")));
    QVERIFY(log.contains(QStringLiteral("[Kelvane] restore ended, exit status %1").arg(status)));
}

void TestKelvaneUsb::stoppedRestoreEnds_data()
{
    QTest::addColumn<bool>("ignoresTerm");
    QTest::addColumn<QString>("how");   // "ask", "wait" (this thread's events keep flowing) or "destroy"
    QTest::newRow("ends when asked") << false << "ask";
    QTest::newRow("killed after the grace period") << true << "ask";
    QTest::newRow("waited for, ends when asked") << false << "wait";
    QTest::newRow("waited for, killed after the grace period") << true << "wait";
    QTest::newRow("library destroyed, restore ends when asked") << false << "destroy";
    QTest::newRow("library destroyed while the restore ignores SIGTERM: killed after the grace period") << true << "destroy";
}

void TestKelvaneUsb::stoppedRestoreEnds()
{
    QFETCH(bool, ignoresTerm);
    QFETCH(QString, how);
    // A restore program that never ends by itself (at most 30 s) and has started a program of
    // its own, which ignores SIGTERM as it does.
    const QString standIn = m_env->workDir() + QStringLiteral("/idevicerestore");
    QFile script(standIn);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The version question has to end at once, or it would hang on the loop below.
    script.write("#!/bin/sh\n[ \"$1\" = -v ] && exit 0\n");
    // Asked first, killed only after the grace period.
    script.write(ignoresTerm ? "trap '' TERM\n" : "trap 'echo > \"$0.term\"; exit 0' TERM\n");
    // The child inherits an ignored SIGTERM from the shell. Its number is written before the
    // script's own, so once the .pid file has content the .child file is complete too.
    script.write("sleep 30 &\necho $! > \"$0.child\"\necho $$ > \"$0.pid\"\n");
    // A shell runs its trap only after the current command has ended. Naps of 0.05 s let it react
    // quickly, where a single long sleep would outlast the grace period.
    script.write("i=0\nwhile [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\nexit 0\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", m_env->workDir().toUtf8() + ':' + qgetenv("PATH"));
    const QString package = emptyPackage(m_env->workDir());
    QVERIFY(!package.isEmpty());
    // Short enough for a quick test, yet long enough to measure that the kill did not come at
    // once.
    KelvaneRestore::setStopGraceMs(300);

    m_mux->plug(phone());
    startUsb();
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    QVERIFY(!m_kelvane->StopFix()); // nothing runs
    QVERIFY(m_kelvane->startFix_OpenSource(package, false));
    // Waits for content rather than for the file, which the shell creates empty before it writes
    // the number.
    QTRY_VERIFY(QFileInfo(standIn + QStringLiteral(".pid")).size() > 0);
    const auto pidIn = [](const QString &path) {
        QFile pidFile(path);
        return pidFile.open(QIODevice::ReadOnly) ? pid_t(pidFile.readAll().trimmed().toInt()) : pid_t(0);
    };
    const pid_t pid = pidIn(standIn + QStringLiteral(".pid"));
    const pid_t child = pidIn(standIn + QStringLiteral(".child"));
    QVERIFY(pid > 0);
    QVERIFY(child > 0);
    // Makes sure that the child is alive now, so its absence at the end means something.
    QVERIFY(DeviceTest::processRunning(child));
    QVERIFY(m_kelvane->IsFixRunning());
    // The test fails if this message does not appear, so it proves that the kill came from the
    // library's fallback.
    if (ignoresTerm) // killed by the fallback, not by whatever outlives it
        QTest::ignoreMessage(QtInfoMsg, "restore: did not end, killed");
    QElapsedTimer clock;
    clock.start();
    if (how == QLatin1String("destroy")) {
        // The fake goes first, for the same reason as in cleanup().
        m_mux.reset();
        m_kelvane.reset();
        // Signal 0 sends nothing and only asks whether the process exists. An error means that it
        // has ended and been collected.
        QVERIFY(::kill(pid, 0) != 0); // gone once the library is
    } else {
        // The thread that waits keeps handling its events meanwhile.
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(20);
        QVERIFY(m_kelvane->StopFix(how == QLatin1String("wait")));
        if (how == QLatin1String("wait")) {
            // With waiting requested, the process must be gone as soon as StopFix() returns, so no
            // repeated attempt is made here.
            QVERIFY(!m_kelvane->IsFixRunning());
            QVERIFY(::kill(pid, 0) != 0);
            // Only a restore that ignores the request keeps the caller waiting for the 300 ms in
            // which a 20 ms timer must fire. One that ends when asked may be gone before the first
            // tick.
            if (ignoresTerm)
                QVERIFY(ticks > 0);
        }
        // A stopped restore is reported as a failure with a text of its own.
        QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_kelvaneFailedEvent), 1);
        QCOMPARE(m_receiver->count(KelvaneEvent::m_kelvaneSuccessEvent), 0);
        QCOMPARE(m_kelvane->getStrFixError(), QStringLiteral("The restore was stopped."));
        QVERIFY(!m_kelvane->IsFixRunning());
        QVERIFY(::kill(pid, 0) != 0);
    }
    // The grace period is shared by later restores, so the normal value is put back.
    KelvaneRestore::setStopGraceMs(KelvaneRestore::kStopGraceMs);
    // What it started ends with it (reaped by the system once orphaned), well before the
    // stand-in and its child would end by themselves (30 s).
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceTest::processRunning(child), 15000);
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    // An earlier end would mean that the program had been killed without first being given time.
    if (ignoresTerm) // asked first: the grace period passed before the kill
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    // The trap writes this file, so it exists exactly when SIGTERM arrived and was not ignored.
    QCOMPARE(QFile::exists(standIn + QStringLiteral(".term")), !ignoresTerm);
}

void TestKelvaneUsb::restoreEndingByItselfEndsItsGroup_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("success") << 0;
    QTest::newRow("failure") << 1;
}

// A restore program that ends by itself leaves nothing running behind it: what it started,
// even when that ignores SIGTERM, ends with it instead of living on without a parent.
void TestKelvaneUsb::restoreEndingByItselfEndsItsGroup()
{
    QFETCH(int, status);
    const QString standIn = m_env->workDir() + QStringLiteral("/idevicerestore");
    QFile script(standIn);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The child keeps the script's output open after the script has ended, and ignores SIGTERM by
    // inheritance. The end must therefore be noticed by the exit, not by the closing pipe, and the
    // child has to be killed.
    script.write("#!/bin/sh\n[ \"$1\" = -v ] && exit 0\n"
                 "trap '' TERM\n"
                 "sleep 30 &\necho $! > \"$0.child\"\n"
                 "echo 'progress: 6 1.0'\n"
                 "exit \"$RV_FAKE_RESTORE_STATUS\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", m_env->workDir().toUtf8() + ':' + qgetenv("PATH"));
    qputenv("RV_FAKE_RESTORE_STATUS", QByteArray::number(status));
    const QString package = m_env->workDir() + QStringLiteral("/package.ipsw");
    QFile file(package);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    m_mux->plug(phone());
    startUsb();
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    QVERIFY(m_kelvane->startFix_OpenSource(package, false));
    const QEvent::Type end = status == 0 ? KelvaneEvent::m_kelvaneSuccessEvent : KelvaneEvent::m_kelvaneFailedEvent;
    // The wait is far shorter than the child's 30 seconds, so the end event cannot have waited for
    // the child.
    QTRY_COMPARE(m_receiver->count(end), 1);
    QFile childFile(standIn + QStringLiteral(".child"));
    QVERIFY(childFile.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(childFile.readAll().trimmed().toInt());
    QVERIFY(child > 0);
    // Tried repeatedly because an orphan is collected by the system a little later.
    QTRY_VERIFY(!DeviceTest::processRunning(child));
    QVERIFY(logText().contains(QStringLiteral("[Kelvane] restore: what it left running was ended")));
}

void TestKelvaneUsb::versionProbeEndsItsGroup_data()
{
    QTest::addColumn<QByteArray>("ending");    // how the stand-in goes on once its child runs
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<QString>("version");
    // Two seconds give the script time to start its child before the limit strikes. SIGTERM stays
    // ignored through exec, so a polite request would not be enough.
    QTest::newRow("cut off by the time limit") << QByteArray("trap '' TERM\nexec sleep 30\n") << 2000 << QString();
    QTest::newRow("answers and exits 0") << QByteArray("echo 'idevicerestore 1.0.0'\nexit 0\n")
                                         << KelvaneRestore::kVersionTimeoutMs << "1.0.0";
}

// A version question ends with the program and whatever it started, whether it answered or was
// cut off by its time limit.
void TestKelvaneUsb::versionProbeEndsItsGroup()
{
    QFETCH(QByteArray, ending);
    QFETCH(int, timeLimitMs);
    QFETCH(QString, version);
    const QString standIn = m_env->workDir() + QStringLiteral("/idevicerestore");
    QFile::remove(standIn + QStringLiteral(".child"));
    QFile script(standIn);
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The child's output goes elsewhere: the question ends with the program, not with its pipe.
    script.write("#!/bin/sh\nsleep 30 </dev/null >/dev/null 2>&1 &\necho $! > \"$0.child.new\"\n"
                 "mv \"$0.child.new\" \"$0.child\"\n" + ending);
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", m_env->workDir().toUtf8() + ':' + qgetenv("PATH"));
    KelvaneRestore::setVersionTimeoutMs(timeLimitMs);
    // Puts the shared limit back however the function is left, also when a check fails halfway.
    auto restoreLimit = qScopeGuard([] { KelvaneRestore::setVersionTimeoutMs(KelvaneRestore::kVersionTimeoutMs); });
    KelvaneRestore restore;
    QSignalSpy known(&restore, &KelvaneRestore::versionKnown);
    restore.probeVersion();
    QVERIFY(known.wait(20000));
    QCOMPARE(restore.toolVersion(), version);
    QCOMPARE(known.first().first().toString(), version);
    // The script renames this file into place after writing it, so a number read here is complete.
    QFile childFile(standIn + QStringLiteral(".child"));
    QVERIFY(childFile.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(childFile.readAll().trimmed().toInt());
    QVERIFY(child > 0);
    QTRY_VERIFY(!DeviceTest::processRunning(child));
}

void TestKelvaneUsb::loggedCommandLineReadsBackInAShell_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plain") << QStringList{"/usr/bin/idevicerestore", "-i", "6520270080270374", "-P", "-y"};
    QTest::newRow("folders with spaces") << QStringList{"-C", "/home/a b/Firmware files/restore cache/",
                                                        "/home/a b/iPhone15,2_17.1_21B74_Restore.ipsw"};
    // Each of these would be changed or split by a shell if it were not quoted: $HOME expanded,
    // the star matched against files, the semicolon taken as the end of a command.
    QTest::newRow("quotes and shell signs") << QStringList{"it's", "\"x\"", "$HOME", "`id`", "a;b", "*", "~", "\\"};
    QTest::newRow("empty") << QStringList{"", "x"};
    QTest::newRow("line break") << QStringList{"a\nb"};
}

// What the log shows, pasted into a shell, gives the program exactly its arguments.
void TestKelvaneUsb::loggedCommandLineReadsBackInAShell()
{
    QFETCH(QStringList, arguments);
    QProcess shell;
    // A real shell loops over the quoted words and prints each with a zero byte behind it. A line
    // break would not do as separator, since one of the arguments contains it.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("for a in ") + KelvaneRestore::shellQuoted(arguments)
                                           + QStringLiteral("; do printf '%s\\0' \"$a\"; done")});
    QVERIFY(shell.waitForFinished(10000));
    QCOMPARE(shell.exitCode(), 0);
    QByteArray out = shell.readAllStandardOutput();
    QVERIFY(out.endsWith('\0'));
    // Drops the last terminator, which would otherwise yield one more, empty argument: for an
    // empty string and x the output minus its last byte splits into exactly these two.
    out.chop(1);
    QStringList got;
    for (const QByteArray &part : out.split('\0'))
        got << QString::fromUtf8(part);
    QCOMPARE(got, arguments);
}

void TestKelvaneUsb::restoreRefused()
{
    const QString standIn = installRestoreStandIn(m_env->workDir());
    qputenv("RV_FAKE_RESTORE_STATUS", "0");
    const QString package = emptyPackage(m_env->workDir());
    QVERIFY(!package.isEmpty());

    startUsb();
    QVERIFY(!m_kelvane->startFix_OpenSource(package, false)); // no device shown

    FakeUsbmuxd::Device noEcid = phone();
    // Without an ECID the program could not be told which device to restore.
    noEcid.values.remove(QStringLiteral("UniqueChipID"));
    m_mux->plug(noEcid);
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    QVERIFY(!m_kelvane->startFix_OpenSource(package, false)); // the device's ECID is unknown
    // Goes through startFix(), which is given the folder itself and has to turn it down.
    QVERIFY(!m_kelvane->startFix(m_env->workDir(), false));   // a folder, not a package
    // The script writes this file as soon as a restore starts, so its absence shows that no
    // refused attempt got that far.
    QVERIFY(!QFile::exists(standIn + QStringLiteral(".args")));
    QCOMPARE(m_receiver->count(KelvaneEvent::m_kelvaneFixingEvent), 0);
}

namespace {

// The ECID the stand-in was given.
QString restoredEcid(const QString &standIn)
{
    QFile args(standIn + QStringLiteral(".args"));
    if (!args.open(QIODevice::ReadOnly))
        return QString();
    const QStringList list = QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'));
    // The ECID is the argument after a leading -i; an empty string means that no restore ran or
    // that its arguments began differently.
    return list.size() > 1 && list.first() == QLatin1String("-i") ? list.at(1) : QString();
}

} // namespace

void TestKelvaneUsb::restoreOnRecoveryDevice()
{
    const QString standIn = installRestoreStandIn(m_env->workDir());
    qputenv("RV_FAKE_RESTORE_OUTPUT", "progress: 1 0.5\\nERROR: Device disconnected\\n");
    qputenv("RV_FAKE_RESTORE_STATUS", "254");
    const QString package = emptyPackage(m_env->workDir());
    QVERIFY(!package.isEmpty());

    startUsb();
    // No product type and no hardware model: the restore needs just the ECID.
    m_recovery->plug(FakeRecoveryDevices::device(0x0011223344556677, false, QString(), QString()));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent), 1);
    QVERIFY(m_kelvane->startFix_OpenSource(package, false));
    // The device goes while the program runs: the program's failure, never success.
    m_recovery->unplug(0x0011223344556677);
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_kelvaneFailedEvent), 1);
    QCOMPARE(m_receiver->count(KelvaneEvent::m_kelvaneSuccessEvent), 0);
    QCOMPARE(m_kelvane->getStrFixError(), QStringLiteral("ERROR: Device disconnected"));
    QCOMPARE(m_kelvane->getFixError(), 254);
    // The decimal form of 0x0011223344556677, the number the device was plugged in with.
    QCOMPARE(restoredEcid(standIn), QStringLiteral("4822678189205111"));
}

void TestKelvaneUsb::noRestoreBeforeTheProgramSawTheChange()
{
    const QString standIn = installRestoreStandIn(m_env->workDir());
    qputenv("RV_FAKE_RESTORE_STATUS", "0");
    const QString package = emptyPackage(m_env->workDir());
    QVERIFY(!package.isEmpty());

    startUsb();
    m_recovery->plug(FakeRecoveryDevices::device(1001));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent), 1);

    // The device shown is swapped for another while this thread handles no events: its
    // disconnect event is still on its way, so the restore must not start on the newcomer.
    m_recovery->unplug(1001);
    m_recovery->plug(FakeRecoveryDevices::device(2002));
    QElapsedTimer clock;
    clock.start();
    // Yielding does not handle events, so the getter already names the newcomer while the program
    // has not yet been told. A QTRY or qWait here would deliver the events and spoil the case.
    while (m_kelvane->deviceECID() != 2002 && clock.elapsed() < 30000)
        QThread::yieldCurrentThread();
    QCOMPARE(m_kelvane->deviceECID(), qint64(2002));
    // The caller still believes that the old device is shown, and a restore erases or rewrites
    // whichever it starts on.
    QVERIFY(!m_kelvane->startFix_OpenSource(package, false));
    QVERIFY(!QFile::exists(standIn + QStringLiteral(".args")));

    // Once the program has had the disconnect and the connect, the device shown is restored.
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent), 2);
    QCOMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevDisconnectEvent), 1);
    // The waiting above has delivered the events, so the same call with the same device is
    // accepted now.
    QVERIFY(m_kelvane->startFix_OpenSource(package, false));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_kelvaneSuccessEvent), 1);
    QCOMPARE(restoredEcid(standIn), QStringLiteral("2002"));
}

void TestKelvaneUsb::restoreAfterAWaitingDeviceIsShown()
{
    const QString standIn = installRestoreStandIn(m_env->workDir());
    qputenv("RV_FAKE_RESTORE_STATUS", "0");
    const QString package = emptyPackage(m_env->workDir());
    QVERIFY(!package.isEmpty());

    startUsb();
    m_recovery->plug(FakeRecoveryDevices::device(1001));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent), 1);
    // Already in the queue when the shown device leaves, whereas in the test before the newcomer
    // arrives after the departure.
    m_recovery->plug(FakeRecoveryDevices::device(2002));

    // The waiting device takes the place of the one shown while this thread handles no
    // events: the program has not seen the change, so no restore starts on either.
    m_recovery->unplug(1001);
    QElapsedTimer clock;
    clock.start();
    // Spins without handling events until the library has moved the waiting device up on its own.
    while (m_kelvane->deviceECID() != 2002 && clock.elapsed() < 30000)
        QThread::yieldCurrentThread();
    QCOMPARE(m_kelvane->deviceECID(), qint64(2002));
    QVERIFY(!m_kelvane->startFix_OpenSource(package, false));
    QVERIFY(!QFile::exists(standIn + QStringLiteral(".args")));

    // All three events have been delivered in order, which is what the next start depends on.
    QTRY_COMPARE(m_receiver->deviceEvents(),
                 (QList<QEvent::Type>{KelvaneEvent::m_recoveryDevConnectEvent,
                                      KelvaneEvent::m_recoveryDevDisconnectEvent,
                                      KelvaneEvent::m_recoveryDevConnectEvent}));
    QVERIFY(m_kelvane->startFix_OpenSource(package, false));
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_kelvaneSuccessEvent), 1);
    QCOMPARE(restoredEcid(standIn), QStringLiteral("2002"));
}

void TestKelvaneUsb::noWaitingDeviceShownDuringARestore_data()
{
    QTest::addColumn<bool>("comesBack");
    QTest::addColumn<bool>("staleRecord");   // the device comes back having forgotten this computer
    QTest::newRow("restored device back in normal mode") << true << false;
    QTest::newRow("restored device back, its pair record stale") << true << true;
    QTest::newRow("restored device stays away") << false << false;
}

void TestKelvaneUsb::noWaitingDeviceShownDuringARestore()
{
    QFETCH(bool, comesBack);
    QFETCH(bool, staleRecord);

    // Held: the script goes on only when the test creates its .go file, so the restore lasts as
    // long as the test needs.
    const QString standIn = installRestoreStandIn(m_env->workDir(), true);
    QVERIFY(!standIn.isEmpty());
    qputenv("RV_FAKE_RESTORE_STATUS", "0");
    const QString package = emptyPackage(m_env->workDir());
    QVERIFY(!package.isEmpty());

    KelvaneUsb::setReturnGraceMs(300);
    startUsb();
    plug(QStringLiteral("recovery"), 1);
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_recoveryDevConnectEvent), 1);
    plug(QStringLiteral("normal"), 2);
    QTest::qWait(100);
    QVERIFY(m_kelvane->startFix_OpenSource(package, false));
    // Marks the place in the fake's list of requests; later ones are judged on their own.
    const int before = m_mux->requests().size();

    // The restore reboots the device: longer away than the while it has to come back, and
    // still nothing else is shown.
    unplug(QStringLiteral("recovery"), 1);
    QList<QEvent::Type> expected{KelvaneEvent::m_recoveryDevConnectEvent,
                                 KelvaneEvent::m_recoveryDevDisconnectEvent};
    QTRY_COMPARE(m_receiver->deviceEvents(), expected);
    // Twice the grace period of 300 ms, so a period that ran on during the restore would have let
    // device 2 appear.
    QTest::qWait(600);
    QCOMPARE(m_receiver->deviceEvents(), expected);
    // Device 2 has logged such a line already, so the count is compared with this value instead of
    // with a fixed number.
    const int waiting = logText().count(QStringLiteral("[Kelvane] device attached: waits"));
    if (comesBack) {
        // Back in normal mode while the restore program still talks to it: left alone.
        FakeUsbmuxd::Device device = phone(1, udidOf(1));
        device.values[QStringLiteral("UniqueChipID")] = ecidOf(1);
        if (staleRecord)
            device.sessionError = QStringLiteral("InvalidHostID");
        m_mux->plug(device);
        // The log line shows that the arrival was handled, which makes the unchanged event list
        // below meaningful.
        QTRY_COMPARE(logText().count(QStringLiteral("[Kelvane] device attached: waits")), waiting + 1);
        QCOMPARE(m_receiver->deviceEvents(), expected);
    }
    // Not a word to lockdownd, no pairing, no pair record touched while the restore runs.
    const QStringList during = m_mux->requests().mid(before);
    // 32498 is lockdownd's port 62078 (0xF27E) with its two bytes swapped (0x7EF2), as the
    // multiplexer is given it.
    QVERIFY2(!during.contains(QStringLiteral("Connect 32498")), qPrintable(during.join(QLatin1Char(','))));
    for (const QString &request : during)
        QVERIFY2(!request.contains(QLatin1String("PairRecord")), qPrintable(request));

    // Creating the file releases the script, which then exits with status 0.
    QFile go(standIn + QStringLiteral(".go"));
    QVERIFY(go.open(QIODevice::WriteOnly));
    go.close();
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_kelvaneSuccessEvent), 1);
    // The restore kept to the ECID it was started with, whatever was plugged in meanwhile.
    QCOMPARE(restoredEcid(standIn), QString::number(ecidOf(1)));
    if (comesBack) {
        // Asked only now, and shown before the one that waited longer.
        expected << shownEventsOf(QStringLiteral("normal"));
        // Allows for pairing anew: with the stale record the handshake is refused once before the
        // device is trusted.
        QTRY_COMPARE_WITH_TIMEOUT(m_receiver->deviceEvents(), expected, kTrustWaitMs);
        QCOMPARE(m_kelvane->deviceECID(), ecidOf(1));
        QCOMPARE(m_mux->hasPairRecord(1), true);
        // Twice the grace period again, now to show that device 2 keeps waiting while device 1
        // stays.
        QTest::qWait(600);
        QCOMPARE(m_receiver->deviceEvents(), expected);
        QCOMPARE(m_kelvane->deviceECID(), ecidOf(1));
        return;
    }
    // The while starts when the restore ends; then the one waiting is shown.
    QCOMPARE(m_receiver->deviceEvents(), expected);
    expected << shownEventsOf(QStringLiteral("normal"));
    QTRY_COMPARE(m_receiver->deviceEvents(), expected);
    QCOMPARE(m_kelvane->deviceECID(), ecidOf(2));
}

void TestKelvaneUsb::noTrustCheckDuringARestore_data()
{
    QTest::addColumn<bool>("staleRecord");
    // The test waits for this line, so that the first check is over and its retry is waiting when
    // the restore starts.
    QTest::addColumn<QString>("checked");   // the log line that ends the check before the restore
    QTest::newRow("a normal-mode device whose trust retry (invalid host id) is pending when the restore starts: "
                  "no lockdown request until the restore ends")
        << true << "[Kelvane] stale pair record dropped";
    QTest::newRow("a normal-mode device whose trust question is pending when the restore starts: "
                  "no lockdown request until the restore ends")
        << false << "[Kelvane] trust: trust pending";
}

void TestKelvaneUsb::noTrustCheckDuringARestore()
{
    QFETCH(bool, staleRecord);
    QFETCH(QString, checked);

    const QString standIn = installRestoreStandIn(m_env->workDir(), true);
    QVERIFY(!standIn.isEmpty());
    qputenv("RV_FAKE_RESTORE_STATUS", "0");
    const QString package = emptyPackage(m_env->workDir());
    QVERIFY(!package.isEmpty());
    const QString log = m_logDir.filePath(QStringLiteral("kelvaneusb.log"));
    // The position in the log where this test begins; the same lines may stand there from earlier
    // rows.
    const qint64 logStart = QFileInfo(log).size();

    // The retry after the first check waits a second: the restore starts while it waits.
    KelvaneUsb::setTrustRetryMs(1000);
    FakeUsbmuxd::Device device = phone();
    device.hasPairRecord = staleRecord;
    if (staleRecord)
        device.sessionError = QStringLiteral("InvalidHostID");
    device.pairError = QStringLiteral("PairingDialogResponsePending");
    m_mux->plug(device);
    startUsb();
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevConnectEvent), 1);
    QTRY_VERIFY(QString::fromUtf8(TestFiles::readFrom(log, logStart)).contains(checked));
    QVERIFY(m_kelvane->startFix_OpenSource(package, false));
    // Counted after the start, so requests of the first check are not held against the restore.
    const int before = m_mux->requests().size();
    // Retried often from now on, and the retry that waited comes due meanwhile: each is held.
    KelvaneUsb::setTrustRetryMs(20);
    // Longer than the retry of one second that was pending, so it comes due within this wait.
    QTest::qWait(1500);
    const QStringList during = m_mux->requests().mid(before);
    QVERIFY2(!during.contains(QStringLiteral("Connect 32498")), qPrintable(during.join(QLatin1Char(','))));
    // Matches the pairing request as well as reading, saving or deleting a pair record, since each
    // of those names contains the word.
    for (const QString &request : during)
        QVERIFY2(!request.contains(QLatin1String("Pair")), qPrintable(request));
    QCOMPARE(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 0);

    QFile go(standIn + QStringLiteral(".go"));
    QVERIFY(go.open(QIODevice::WriteOnly));
    go.close();
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_kelvaneSuccessEvent), 1);
    // Asked again once the restore has ended; trusted once the user answers.
    QTRY_VERIFY(m_mux->requests().mid(before).contains(QStringLiteral("Connect 32498")));
    // Until here the question was still pending, which is why no trust event could come from the
    // resumed check alone.
    m_mux->setPairError(1, QString());
    QTRY_COMPARE(m_receiver->count(KelvaneEvent::m_normalDevHasTrustEvent), 1);
}

// Provides the application object whose event loop delivers the library's events and drives the
// timers during the waits above.
QTEST_MAIN(TestKelvaneUsb)
#include "tst_kelvaneusb.moc"
