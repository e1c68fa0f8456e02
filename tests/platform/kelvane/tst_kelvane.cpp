/*
 * Drives the Kelvane library through staged devices and local servers and checks what it reports.
 * A test builds a JSON scenario, loads it through a Fixture and calls the library; the library
 * answers with events, and the Receiver stores the getters' values while it handles each one. The
 * tests then wait with the QTRY macros, which keep the event loop running, and compare the stored
 * snapshots, the files on disk and the servers' counters. Two download tests and the redirect test
 * use KelvaneDownload directly, without a device or receiver. The startup scenario, the settings
 * file and the environment are shared by the whole process, so initTestCase sets them and tests
 * that change them put them back.
 */
#include "Kelvane.h"
#include "KelvaneDownload.h"
#include "Common/DeviceRecords.h"
#include "KelvaneControl.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "TestProxy.h"
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <memory>

namespace {

// Serves both as the staged device's product type and as the key of its firmware records, so a
// list request for kType finds what a test has filed under it.
const QString kType = QStringLiteral("iPhone15,2");
// The standard reset is accepted for this text alone in the tests below; another text or an empty
// one must be refused.
const QString kUuid = QStringLiteral("00008120-0011223344556677");

// What the receiver saw while handling one event: the getters' values at that moment.
struct Seen
{
    // The default stays when no event was found, which tells an empty result of Receiver::last
    // from a real snapshot.
    QEvent::Type type = QEvent::None;
    // The thread that handled the event. Tests compare it with their own thread to prove that
    // results from a worker are handed over and not delivered on the worker.
    QThread *thread = nullptr;
    QString productType, productCode, version, uuid;
    qint64 ecid = 0;
    // The fields from here on are filled for their own events alone. In a snapshot of another type
    // they hold their defaults, so check the type before reading them.
    DownloadingInfo progress;
    DeviceInfo list;
    QString downloadPath;
    int downloadError = 0;
    int percent = 0;
    int fixError = 0;
    QString fixErrorText;
    bool fixWay = false;
};

// Collects a snapshot for each library event. The getters show the library's current state, which
// may have moved on by the time a test looks, so the values are taken inside the event handler and
// the tests read the copies.
class Receiver : public QObject
{
public:
    // Must be set before the first library event arrives, as event() uses it unchecked. Fixture
    // sets it before it calls init().
    Kelvane *k = nullptr;
    QList<Seen> seen;

    // Overrides event() rather than customEvent() to see the library's events before QObject does.
    // Returning true marks them as handled.
    bool event(QEvent *e) override
    {
        // Qt's own events, such as queued slot calls and deferred deletes, have types below
        // QEvent::User. They go to QObject and are not recorded, so the counts and orders in seen
        // concern user events alone.
        if (e->type() < QEvent::User)
            return QObject::event(e);
        Seen s;
        s.type = e->type();
        s.thread = QThread::currentThread();
        s.productType = k->deviceProductType();
        s.productCode = k->productCode();
        s.version = k->deviceProductVersion();
        s.uuid = k->deviceUUID();
        s.ecid = k->deviceECID();
        // The getter returns a pointer to the progress. Storing the value behind it fixes the
        // numbers of this event, so a later progress step cannot change an earlier snapshot.
        if (s.type == KelvaneEvent::m_downloadProgressEvent)
            s.progress = *k->GetDownloadFirmWareProgress();
        // Normal and beta lists are read through the same getter. The event type is therefore the
        // one thing that says which request a stored list answers.
        if (s.type == KelvaneEvent::m_getFirmWare_ListernSuccess
            || s.type == KelvaneEvent::m_getBetaFirmWare_ListernSuccess)
            s.list = k->GetFirmWareList();
        if (s.type == KelvaneEvent::m_downloadSuccessEvent)
            s.downloadPath = k->GetDownloadFilePath();
        if (s.type == KelvaneEvent::m_downloadFailedEvent)
            s.downloadError = k->GetDownloadFirmWareErrCode();
        if (s.type == KelvaneEvent::m_fileCheckProgressEvent)
            s.percent = k->getFileCheckProgress();
        if (s.type == KelvaneEvent::m_kelvaneProgressChangeEvent)
            s.percent = k->getFixProgress();
        // Code and text belong to one failure and are read together, before another fix can
        // replace them.
        if (s.type == KelvaneEvent::m_kelvaneFailedEvent) {
            s.fixError = k->getFixError();
            s.fixErrorText = k->getStrFixError();
        }
        if (s.type == KelvaneEvent::m_getFirmWareFixMode)
            s.fixWay = k->GetFixWayResult();
        seen.append(s);
        return true;
    }

    QList<QEvent::Type> types() const
    {
        QList<QEvent::Type> t;
        for (const Seen &s : seen)
            t.append(s.type);
        return t;
    }
    // Rebuilt from seen on each call, so it can stand inside a QTRY macro, which evaluates it
    // again until the expected number is reached. Clearing seen starts the count anew.
    int count(QEvent::Type type) const { return types().count(type); }
    // Searches from the end, so the newest event of the type wins. If there is none, the result is
    // a default Seen with zeros and empty strings, which could satisfy a test for empty values:
    // make sure first that the event came.
    Seen last(QEvent::Type type) const
    {
        for (int i = seen.size() - 1; i >= 0; --i)
            if (seen.at(i).type == type)
                return seen.at(i);
        return Seen();
    }
    // The device events only, in order.
    QList<QEvent::Type> deviceEvents() const
    {
        // Failure, list, download and fix events are left out, so a test can compare the full
        // order of plugging, trust and unplugging while other work goes on. A new device event
        // must be added here, or the order checks will not notice it.
        const QList<QEvent::Type> device{
            KelvaneEvent::m_normalDevConnectEvent, KelvaneEvent::m_normalDevDisconnectEvent,
            KelvaneEvent::m_normalDevHasTrustEvent, KelvaneEvent::m_recoveryDevConnectEvent,
            KelvaneEvent::m_recoveryDevDisconnectEvent, KelvaneEvent::m_dfuDevConnectEvent,
            KelvaneEvent::m_dfuDevDisconnectEvent};
        QList<QEvent::Type> t;
        for (const Seen &s : seen)
            if (device.contains(s.type))
                t.append(s.type);
        return t;
    }
};

// Builds a scenario from quick defaults and lays extra over it. Top-level keys of extra replace
// the defaults whole, while "timing" is merged key by key: {"timing": {"trustMs": 20}} gives
// trustMs 20, keeps modeSwitchMs at 10 and leaves the other delays at 0. An empty mode means that
// no device is plugged in.
QJsonObject scenario(const QString &mode, bool trusted, const QJsonObject &extra = QJsonObject())
{
    QJsonObject timing{{"connectMs", 0}, {"trustMs", 0}, {"modeSwitchMs", 10}, {"listMs", 0},
                       {"fixWayMs", 0}, {"fixStartMs", 0}, {"fixStepMs", 0}, {"resetBlockMs", 0},
                       {"rebootMs", 0}, {"appleServiceMs", 0}, {"progressIntervalMs", 0}};
    QJsonObject s{
        {"device", QJsonObject{{"mode", mode}, {"trusted", trusted}, {"productType", kType},
                               {"productVersion", "17.0.3"}, {"uuid", kUuid},
                               {"ecid", "7340395125047326"}}},
    };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    // By now s holds the timing of extra, if there was one. Its keys are laid over the defaults
    // and the merged object replaces it; inserting it unmerged would lose the zero delays that
    // keep the tests quick.
    QJsonObject t = s.value("timing").toObject();
    for (auto it = t.begin(); it != t.end(); ++it)
        timing.insert(it.key(), it.value());
    s.insert("timing", timing);
    // Comes last, so an empty mode removes the device even if extra brought one.
    if (mode.isEmpty())
        s.remove("device");
    return s;
}

// A library object with its receiver, loaded with a scenario.
struct Fixture
{
    // The order of these members matters: they are destroyed in reverse, so the control goes
    // before the library object it points to, and the library object goes while its receiver still
    // exists.
    Receiver receiver;
    Kelvane kelvane;
    KelvaneControl control{&kelvane};

    // The receiver gets its pointer before init() makes it the target of events, and the scenario
    // comes last, so that no event it causes can find the receiver unprepared.
    explicit Fixture(const QJsonObject &json)
    {
        receiver.k = &kelvane;
        kelvane.init(&receiver);
        control.LoadScenario(json);
    }
};

// Test data whose bytes depend on their position, so lost, repeated or shifted blocks change the
// content and not just the length. The second term breaks the cycle of 256: byte 0 is 0, while
// byte 256 is (1792 + 1) & 0xff = 1. The count must stay below about 306 million for i * 7 to fit
// an int.
QByteArray pattern(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        data[i] = char((i * 7 + i / 251) & 0xff);
    return data;
}

// A package served at 400 KB/s that takes the server 100 s: a download of it is still running
// when the test acts, however busy the machine, and a failure that waited for the end of the
// transfer comes far too late.
const int kSlowPackageMs = 100000;
TestHttpRoute slowPackage()
{
    // The size is 100000 ms * 400 bytes = 40,000,000 bytes. At 4000 bytes every 10 ms that makes
    // 10,000 steps, or 100 s. Size and step must be changed together, or kSlowPackageMs no longer
    // tells how long the server takes.
    TestHttpRoute slow = TestHttpRoute::fromPattern(qint64(kSlowPackageMs) * 400);
    slow.trickleBytes = 4000;
    slow.trickleIntervalMs = 10;
    return slow;
}

// Lists hidden files too, so a partial file with a leading dot cannot go unnoticed. A folder that
// does not exist also gives an empty list, so an empty result alone does not prove that the folder
// is there.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A firmware record for url with the given size, as the device's list would carry it.
QJsonObject recordOf(const QString &url, qint64 size)
{
    // The checksum is left empty, as the tests that use this record are about its size. The url
    // must equal the address handed to the download, since the record is meant for that address.
    const QJsonObject entry{{"version", "17.1"}, {"md5", ""}, {"url", url}, {"size", size}};
    return QJsonObject{{kType, QJsonObject{{"normal", QJsonArray{entry}}}}};
}

// The longest time the calling thread's event loop went without a 10 ms tick.
class GapWatch
{
public:
    // Must be created on the thread to be watched, with its event loop run afterwards: the ticks
    // arrive through that loop, and a blocked loop shows as a late tick. The precise timer type
    // avoids the tolerance Qt allows itself with coarse timers, which would add to the measured
    // gaps.
    GapWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_timer.start(10);
    }
    qint64 maxGapMs()
    {
        // Closes the gap that is still open. Without this tick a stand-still lasting until the
        // moment of asking would be missed.
        tick();
        return m_maxGap;
    }

private:
    void tick()
    {
        // Measures from the previous tick, not from the planned time. With ticks at 10, 20 and
        // 1500 ms the gaps are 10, 10 and 1480, and 1480 is kept.
        const qint64 now = m_clock.elapsed();
        m_maxGap = qMax(m_maxGap, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_maxGap = 0;
};

} // namespace

// One end of a queued connection that carries a DeviceInfo between threads. One instance emits
// from a worker thread and another receives on the test's thread.
class Relay : public QObject
{
    Q_OBJECT
signals:
    void infoReady(DeviceInfo info);
public slots:
    // Stores the record before raising the count, so a test that waits for the count finds the
    // record in place.
    void takeInfo(DeviceInfo info) { received = info; ++count; }
public:
    DeviceInfo received;
    int count = 0;
};

// QTest runs the private slots in the order they are declared, calling a slot with the suffix
// _data first to fill the rows of the one it is named after. A helper must not be a private slot,
// or it would run as a test.
class TestKelvane : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void appleServiceReported();
    void connectSequence_data();
    void connectSequence();
    void disconnectClearsState();
    void recoveryModeRoundTrip();
    void recoveryRequestNotMade_data();
    void recoveryRequestNotMade();
    void listAnswers();
    void scenarioNumbersInRange_data();
    void scenarioNumbersInRange();
    void downloadSucceeds_data();
    void downloadSucceeds();
    void downloadFails_data();
    void downloadFails();
    void terminateLeavesNothing();
    void folderRemovedMidDownload();
    void namedTemporaryFile_data();
    void namedTemporaryFile();
    void writeFailsAtTheFileSizeLimit();
    void hostileAnswers_data();
    void hostileAnswers();
    void headerFloodLeavesCallerFree();
    void stalledCopyEndsClean();
    void redirectRule_data();
    void redirectRule();
    void largeDownloadIsExact();
    void downloadThroughTheProxy_data();
    void downloadThroughTheProxy();
    void fileCheck_data();
    void fileCheck();
    void fixWay();
    void fix_data();
    void fix();
    void fixRefused();
    void standardResetBlocksThenReboots();
    void standardResetWithWrongUuid();
    void standardResetLeftBeforeAccepting();
    void deviceInfoCrossesQueuedConnection();
    void windowUsableWhileAProgramDialogIsOpen();
    void stagedDefaultDevice();

private:
    // Held by pointer so that its life runs from initTestCase to cleanupTestCase rather than with
    // the test object. namedTemporaryFile also asks it for the folder to go back to.
    std::unique_ptr<TestEnvScope> m_env;
    // Holds the settings file for the whole run; its content is removed when the test object goes.
    QTemporaryDir m_files;
    QString m_renovex;
};

// Runs before all tests, and a failing check here keeps them from running. What it sets in
// KelvaneControl holds for the whole process and is taken back in cleanupTestCase.
void TestKelvane::initTestCase()
{
    m_env.reset(new TestEnvScope);
    QVERIFY(m_files.isValid());
    // No staged scenario: every test loads its own.
    KelvaneControl::SetStartupScenario(scenario(QString(), true));
    m_renovex = m_files.filePath("RenovexSetting");
    QFile file(m_renovex);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The Name line gives the organisation and application under which the download notes a
    // package's size. downloadSucceeds looks it up as "RvTestOrg" and "RvTestApp\n": the line's
    // newline is part of the application name, so changing the end of this text moves the stored
    // values.
    file.write("[Update]\nline one\nline two\nName=RvTestOrg RvTestApp\n");
    file.close();
    KelvaneControl::SetRenovexSettingFile(m_renovex);
}

// Takes back the process-wide settings in KelvaneControl and then ends the test environment.
void TestKelvane::cleanupTestCase()
{
    KelvaneControl::ClearStartupScenario();
    KelvaneControl::SetRenovexSettingFile(QString());
    m_env.reset();
}

// The service event must come without any device. The last check shows that the control's current
// object is the one this fixture made, not one left from an earlier test.
void TestKelvane::appleServiceReported()
{
    Fixture f(scenario(QString(), true));
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_kDeviceMode_ListernSuccess), 1);
    QCOMPARE(f.receiver.count(KelvaneEvent::m_kDeviceMode_ListernFail), 0);
    QCOMPARE(KelvaneControl::Current(), &f.kelvane);
}

// Recovery and DFU devices report neither a product type nor a uuid and send no trust event, so
// those rows expect empty strings and a single event. Their product code is still checked in the
// test itself.
void TestKelvane::connectSequence_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QList<QEvent::Type>>("events");
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("uuid");

    QTest::newRow("normal, trusting")
        << "normal" << true
        << QList<QEvent::Type>{KelvaneEvent::m_normalDevConnectEvent, KelvaneEvent::m_normalDevHasTrustEvent}
        << kType << kUuid;
    QTest::newRow("normal, trust given by hand")
        << "normal" << false
        << QList<QEvent::Type>{KelvaneEvent::m_normalDevConnectEvent, KelvaneEvent::m_normalDevHasTrustEvent}
        << kType << kUuid;
    QTest::newRow("recovery")
        << "recovery" << true << QList<QEvent::Type>{KelvaneEvent::m_recoveryDevConnectEvent}
        << QString() << QString();
    QTest::newRow("dfu")
        << "dfu" << true << QList<QEvent::Type>{KelvaneEvent::m_dfuDevConnectEvent}
        << QString() << QString();
}

// Runs one device from plugging to its last expected event. The row's first event must be the
// connect event, since the test uses it to find the snapshot.
void TestKelvane::connectSequence()
{
    QFETCH(QString, mode);
    QFETCH(bool, trusted);
    QFETCH(QList<QEvent::Type>, events);
    QFETCH(QString, productType);
    QFETCH(QString, uuid);

    // The trust event has to come after the connect event with some time between, because the next
    // wait looks for exactly one device event. With trustMs 0 both could be in before the first
    // look.
    Fixture f(scenario(mode, trusted, QJsonObject{{"timing", QJsonObject{{"trustMs", 20}}}}));
    QTRY_COMPARE(f.receiver.deviceEvents().size(), 1);
    // Without stored trust the sequence stops after the connect event. The second event of the row
    // appears once Trust() plays the part of the user's answer on the device.
    if (!trusted) {
        QCOMPARE(f.receiver.deviceEvents(), QList<QEvent::Type>{events.first()});
        QVERIFY(!f.control.IsTrusted());
        f.control.Trust();
    }
    QTRY_COMPARE(f.receiver.deviceEvents(), events);

    // Looks at the moment of connecting, not at the present state: the getters must already be
    // filled when the connect event is handled.
    const Seen connect = f.receiver.seen.at(f.receiver.types().indexOf(events.first()));
    QCOMPARE(connect.thread, QThread::currentThread());
    QCOMPARE(connect.productType, productType);
    QCOMPARE(connect.uuid, uuid);
    QCOMPARE(connect.productCode, kType);   // the code every mode reports
    QCOMPARE(connect.ecid, Q_INT64_C(7340395125047326));
    // The control's mode numbers are 1 for normal, 2 for recovery and 3 for DFU; 0 stands for no
    // device.
    QCOMPARE(f.control.Mode(), mode == "normal" ? 1 : mode == "recovery" ? 2 : 3);
    // The recovery and DFU rows stage a device with trusted set to true, yet trust counts in
    // normal mode alone.
    QCOMPARE(f.control.IsTrusted(), mode == "normal");
}

// Waiting for trust first makes sure there is state to clear. The getters must be empty while the
// disconnect event is being handled, since a receiver may read them right there.
void TestKelvane::disconnectClearsState()
{
    Fixture f(scenario("normal", true));
    QTRY_VERIFY(f.control.IsTrusted());
    f.control.Unplug();
    QTRY_COMPARE(f.receiver.deviceEvents().last(), KelvaneEvent::m_normalDevDisconnectEvent);
    const Seen gone = f.receiver.last(KelvaneEvent::m_normalDevDisconnectEvent);
    QVERIFY(gone.productType.isEmpty());
    QVERIFY(gone.uuid.isEmpty());
    QCOMPARE(gone.ecid, Q_INT64_C(0));
    QCOMPARE(f.control.Mode(), 0);
    QVERIFY(!f.control.IsTrusted());
}

// Goes from normal to recovery mode and back, with a refused request at each stage. A mode switch
// shows as a disconnect from the old mode followed by a connect in the new one.
void TestKelvane::recoveryModeRoundTrip()
{
    Fixture f(scenario("normal", true));
    QTRY_COMPARE(f.receiver.deviceEvents().size(), 2);
    QVERIFY(!f.kelvane.exitRecoveryMode());   // not in recovery mode
    // Cleared before each switch so that the order can be compared exactly. The failure event of
    // the refused call above may still arrive afterwards, but deviceEvents() leaves it out.
    f.receiver.seen.clear();

    QVERIFY(f.kelvane.enterRecoveryMode());
    QTRY_COMPARE(f.receiver.deviceEvents(),
                 (QList<QEvent::Type>{KelvaneEvent::m_normalDevDisconnectEvent,
                                      KelvaneEvent::m_recoveryDevConnectEvent}));
    QCOMPARE(f.receiver.last(KelvaneEvent::m_recoveryDevConnectEvent).productCode, kType);
    QVERIFY(!f.kelvane.enterRecoveryMode());  // already there
    f.receiver.seen.clear();

    // Leaving recovery mode brings three events, because the device already trusted this computer
    // and reports that again after connecting.
    QVERIFY(f.kelvane.exitRecoveryMode());
    QTRY_COMPARE(f.receiver.deviceEvents(),
                 (QList<QEvent::Type>{KelvaneEvent::m_recoveryDevDisconnectEvent,
                                      KelvaneEvent::m_normalDevConnectEvent,
                                      KelvaneEvent::m_normalDevHasTrustEvent}));
    QCOMPARE(f.receiver.last(KelvaneEvent::m_normalDevConnectEvent).version, QString("17.0.3"));

    f.control.Unplug();
    QVERIFY(!f.kelvane.enterRecoveryMode());  // no device
}

// A request the device cannot be asked says so at once; one the device ignores says nothing.
void TestKelvane::recoveryRequestNotMade_data()
{
    // The rows cover two different outcomes. A request that cannot be made returns false and posts
    // a failure event; one that is made but ignored returns true and posts nothing, so a caller
    // has to set its own time limit for it.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<bool>("deviceIgnores");
    QTest::addColumn<bool>("failurePosted");

    QTest::newRow("enter, no device") << "" << true << false << true;
    QTest::newRow("enter, in recovery mode") << "recovery" << true << false << true;
    QTest::newRow("exit, no device") << "" << false << false << true;
    QTest::newRow("exit, in normal mode") << "normal" << false << false << true;
    QTest::newRow("enter, ignored by the device") << "normal" << true << true << false;
    QTest::newRow("exit, ignored by the device") << "recovery" << false << true << false;
}

void TestKelvane::recoveryRequestNotMade()
{
    QFETCH(QString, mode);
    QFETCH(bool, enter);
    QFETCH(bool, deviceIgnores);
    QFETCH(bool, failurePosted);
    const QJsonObject recovery{{"enter", !deviceIgnores}, {"exit", !deviceIgnores}};
    Fixture f(scenario(mode, true, QJsonObject{{"recovery", recovery}}));
    // The start events must be in before seen is cleared, or they would be taken for movement
    // caused by the request. A trusted normal device gives 2, a recovery device 1 and an absent
    // device 0, in which case the wait ends at once.
    const int shown = mode.isEmpty() ? 0 : mode == "normal" ? 2 : 1;   // connect (and trust)
    QTRY_COMPARE(f.receiver.deviceEvents().size(), shown);
    f.receiver.seen.clear();

    const QEvent::Type failure = enter ? KelvaneEvent::m_enterRecoveryFailedEvent
                                       : KelvaneEvent::m_exitRecoveryFailedEvent;
    const bool made = enter ? f.kelvane.enterRecoveryMode() : f.kelvane.exitRecoveryMode();
    QCOMPARE(made, !failurePosted);
    // The call is recorded even when it is refused, so the record tells that the library was
    // asked, not that the device did something.
    QCOMPARE(f.control.Calls().filter(enter ? "enterRecoveryMode" : "exitRecoveryMode").size(), 1);
    // Posted, not handled inside the call: the caller has finished its own step first.
    QCOMPARE(f.receiver.count(failure), 0);
    // One round of the event loop is enough to deliver an event that is already posted. In the
    // ignored rows the same round shows that none was.
    QCoreApplication::processEvents();
    QCOMPARE(f.receiver.count(failure), failurePosted ? 1 : 0);
    QCOMPARE(f.receiver.count(enter ? KelvaneEvent::m_exitRecoveryFailedEvent
                                    : KelvaneEvent::m_enterRecoveryFailedEvent), 0);
    // The device does not move either way (a mode switch leaves at once, inside the call).
    QCOMPARE(f.receiver.deviceEvents(), QList<QEvent::Type>());
}

// Checks how emptyFirst shapes the answers: with 2, the first two normal answers have no packages
// but do carry the model name, and the third has all three entries. The beta list is complete at
// its first request, so the setting does not touch it.
void TestKelvane::listAnswers()
{
    const QJsonObject entry{{"version", "17.1"}, {"md5", "00"}, {"url", "https://h/a.ipsw"}, {"size", 10}};
    const QJsonObject firmware{{kType, QJsonObject{
        {"model", "iPhone 14 Pro"}, {"emptyFirst", 2},
        {"normal", QJsonArray{entry, entry, entry}}, {"beta", QJsonArray{entry}}}}};
    Fixture f(scenario("normal", true, QJsonObject{{"firmware", firmware}}));

    // One request at a time, as the caller asks again on each answer: the answers share the
    // one list getter.
    for (int i = 1; i <= 3; ++i) {
        f.kelvane.StartGetFirmWareThread(kType);
        QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_getFirmWare_ListernSuccess), i);
    }
    f.kelvane.StartGetBetaFirmWareThread(kType);
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_getBetaFirmWare_ListernSuccess), 1);
    // A type without a record still gets a success event, with an empty list and an empty model
    // name. Success therefore means that an answer came, not that firmware was found.
    f.kelvane.StartGetFirmWareThread("iPad7,5");
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_getFirmWare_ListernSuccess), 4);

    QList<int> sizes;
    QStringList models;
    for (const Seen &s : f.receiver.seen) {
        if (s.type == KelvaneEvent::m_getFirmWare_ListernSuccess) {
            sizes << s.list.vecFirmwareInfo.size();
            models << s.list.strDeviceModel;
        }
    }
    // In order: two empty answers for kType, its full list of 3, then the unknown iPad.
    QCOMPARE(sizes, (QList<int>{0, 0, 3, 0}));
    QCOMPARE(models, (QStringList{"iPhone 14 Pro", "iPhone 14 Pro", "iPhone 14 Pro", QString()}));
    const DeviceInfo beta = f.receiver.last(KelvaneEvent::m_getBetaFirmWare_ListernSuccess).list;
    QCOMPARE(beta.vecFirmwareInfo.size(), 1);
    QCOMPARE(beta.vecFirmwareInfo.first().strUrl, QString("https://h/a.ipsw"));
    QCOMPARE(beta.vecFirmwareInfo.first().llSize, qint64(10));
    // Counts per type and kind: the beta request and the one for the iPad are not among the 3.
    QCOMPARE(f.control.ListRequestCount(kType, false), 3);
    QVERIFY(f.control.Calls().contains("StartGetFirmWareThread(iPad7,5)"));
}

void TestKelvane::scenarioNumbersInRange_data()
{
    QTest::addColumn<QJsonValue>("ecidValue");
    QTest::addColumn<qint64>("ecid");
    QTest::addColumn<QJsonValue>("sizeValue");
    QTest::addColumn<qint64>("size");
    // 32 * 2^30 = 34,359,738,368 bytes, the largest size that is accepted; one byte more gives 0.
    const qint64 limit = qint64(32) << 30;
    // A JSON number is held as a double, which is exact for whole numbers up to 2^53 =
    // 9,007,199,254,740,992. This ecid lies below that, so number and text must give the same
    // value.
    QTest::newRow("plain numbers") << QJsonValue(7340395125047326.0) << Q_INT64_C(7340395125047326)
                                   << QJsonValue(10) << qint64(10);
    QTest::newRow("as texts, a package of 32 GiB") << QJsonValue("7340395125047326") << Q_INT64_C(7340395125047326)
                                                   << QJsonValue(QString::number(limit)) << limit;
    QTest::newRow("a package of 32 GiB and a byte") << QJsonValue(1.0) << qint64(1)
                                                    << QJsonValue(double(limit + 1)) << qint64(0);
    QTest::newRow("a package of a terabyte, as text") << QJsonValue(1.0) << qint64(1)
                                                      << QJsonValue("1099511627776") << qint64(0);
    QTest::newRow("1e300") << QJsonValue(1e300) << qint64(0) << QJsonValue(1e300) << qint64(0);
    QTest::newRow("-1e300") << QJsonValue(-1e300) << qint64(0) << QJsonValue(-1e300) << qint64(0);
    // 2^63 has an exact double but does not fit a qint64, whose largest value is 2^63 - 1.
    // Converting it would be undefined in C++, so the range has to be checked on the double
    // beforehand.
    QTest::newRow("2^63, one past the largest") << QJsonValue(9223372036854775808.0) << qint64(0)
                                                << QJsonValue(9223372036854775808.0) << qint64(0);
    // Doubles just below 2^63 are 1024 apart, so the largest is 9223372036854775808 - 1024 =
    // 9223372036854774784. It fits and must come through unchanged, while the negative size gives
    // 0.
    QTest::newRow("the largest double below 2^63") << QJsonValue(9223372036854774784.0)
                                                   << Q_INT64_C(9223372036854774784)
                                                   << QJsonValue(-1.0) << qint64(0);
}

// A scenario's numbers reach the device's values only within their range: nothing past an
// integer's range is converted, and no package is larger than 32 GiB.
void TestKelvane::scenarioNumbersInRange()
{
    QFETCH(QJsonValue, ecidValue);
    QFETCH(qint64, ecid);
    QFETCH(QJsonValue, sizeValue);
    QFETCH(qint64, size);
    const QJsonObject entry{{"version", "17.1"}, {"md5", ""}, {"url", "https://h/a.ipsw"}, {"size", sizeValue}};
    QJsonObject json = scenario("normal", true, QJsonObject{{"firmware", QJsonObject{
        {kType, QJsonObject{{"normal", QJsonArray{entry}}}}}}});
    // Reading a nested object gives a copy, so the changed device has to be inserted again;
    // otherwise the default ecid would stay in the scenario.
    QJsonObject device = json.value("device").toObject();
    device.insert("ecid", ecidValue);
    json.insert("device", device);
    Fixture f(json);
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_normalDevConnectEvent), 1);
    QCOMPARE(f.receiver.last(KelvaneEvent::m_normalDevConnectEvent).ecid, ecid);

    f.kelvane.StartGetFirmWareThread(kType);
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_getFirmWare_ListernSuccess), 1);
    const DeviceInfo list = f.receiver.last(KelvaneEvent::m_getFirmWare_ListernSuccess).list;
    // A size outside the range does not drop the entry. It stays in the list with the size 0.
    QCOMPARE(list.vecFirmwareInfo.size(), 1);
    QCOMPARE(list.vecFirmwareInfo.first().llSize, size);
}

void TestKelvane::downloadSucceeds_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::newRow("http from 127.0.0.1") << true;
    QTest::newRow("file://") << false;
}

// Fetches the same bytes over HTTP and from a file URL; both must give the same events, file and
// stored size.
void TestKelvane::downloadSucceeds()
{
    QFETCH(bool, overHttp);
    // 716,800 bytes, several steps on either road: 11 pieces of up to 65,536 bytes from the
    // server, or 8 chunks of up to 100,000 from the file. That is what makes at least two progress
    // events reasonable to expect.
    const QByteArray body = pattern(700 * 1024);
    TestHttpServer server;
    server.setRoute("/fw/iPhone15,2_17.1_21B74_Restore.ipsw",
                    [&] { TestHttpRoute r = TestHttpRoute::fromBody(body); r.trickleBytes = 64 * 1024; r.trickleIntervalMs = 1; return r; }());
    QTemporaryDir source, root;
    QString url = server.urlString("/fw/iPhone15,2_17.1_21B74_Restore.ipsw");
    if (!overHttp) {
        QFile file(source.filePath("iPhone15,2_17.1_21B74_Restore.ipsw"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        url = QUrl::fromLocalFile(file.fileName()).toString();
    }
    // The folder is not created here, so the download has to make it. Its name contains a space
    // and ends in a slash, and the reported path must not get a second slash.
    const QString folder = root.path() + "/Firmware files/";

    Fixture f(scenario(QString(), true, QJsonObject{{"timing", QJsonObject{{"fileChunkBytes", 100000}}}}));
    f.kelvane.DownloadFirmWare(url, folder);
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_downloadSuccessEvent), 1);
    QCOMPARE(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 0);

    // Progress first, rising, ending complete; then success.
    const QList<QEvent::Type> types = f.receiver.types();
    QVERIFY(types.count(KelvaneEvent::m_downloadProgressEvent) >= 2);
    QCOMPARE(types.last(), KelvaneEvent::m_downloadSuccessEvent);
    // Starts below zero so that a first progress of 0 passes. Equal values in a row are allowed, a
    // falling one is not.
    double previous = -1;
    for (const Seen &s : f.receiver.seen) {
        if (s.type != KelvaneEvent::m_downloadProgressEvent)
            continue;
        QVERIFY(s.progress.dProgress >= previous);
        previous = s.progress.dProgress;
        QCOMPARE(s.progress.llTotalSize, qint64(body.size()));
        QVERIFY(s.progress.strSpeed.endsWith("B/s"));
    }
    const DownloadingInfo final = f.receiver.last(KelvaneEvent::m_downloadProgressEvent).progress;
    QCOMPARE(final.dProgress, 100.0);
    QCOMPARE(final.llDownloadedSize, qint64(body.size()));

    const QString expected = folder + "iPhone15,2_17.1_21B74_Restore.ipsw";
    QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadSuccessEvent).downloadPath, expected);
    QFile saved(expected);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), body);
    // The finished package is the sole entry, so no partial file was left beside it.
    QCOMPARE(entries(folder), QStringList{"iPhone15,2_17.1_21B74_Restore.ipsw"});

    // The completeness value the firmware page reads.
    QString key = expected;
    // QSettings treats a slash as a group separator, so the path is flattened into one key:
    // /tmp/a/x.ipsw becomes _tmp_a_x.ipsw, followed by /DownloadSize. Reader and writer must form
    // the key in the same way, or the size is not found.
    key.replace('/', '_');
    QSettings settings("RvTestOrg", "RvTestApp\n");
    QCOMPARE(settings.value(key + "/DownloadSize").toLongLong(), qint64(body.size()));
}

void TestKelvane::downloadFails_data()
{
    QTest::addColumn<QString>("path");      // on the test server, or a whole URL
    // In these rows 501 is an answer that is not the package, 500 a transfer that broke off, and
    // 502 an address or redirect that is not accepted.
    QTest::addColumn<int>("code");
    // False means refused before any request. The redirect row is true because the first address
    // is acceptable and only the server's answer leads to the refused one.
    QTest::addColumn<bool>("reachesServer");

    QTest::newRow("404") << "/missing.ipsw" << 501 << true;
    QTest::newRow("broken connection") << "/broken.ipsw" << 500 << true;
    QTest::newRow("stalled transfer") << "/stalled.ipsw" << 500 << true;
    QTest::newRow("redirect to plain http elsewhere") << "/moved.ipsw" << 502 << true;
    QTest::newRow("plain http elsewhere") << "http://example.invalid/a.ipsw" << 502 << false;
    QTest::newRow("other scheme") << "ftp://127.0.0.1/a.ipsw" << 502 << false;
    // The last three rows would give an empty or unusable file name, or one that leads out of the
    // chosen folder. They have to be caught in the address as it was given.
    QTest::newRow("empty file name") << "/dir/" << 502 << false;
    QTest::newRow("dot dot") << "/dir/.." << 502 << false;
    QTest::newRow("backslash") << "/a\\..\\b.ipsw" << 502 << false;
}

// Runs each failing address against one server that has all the bad routes. /missing.ipsw has no
// route on purpose, which gives the 404.
void TestKelvane::downloadFails()
{
    QFETCH(QString, path);
    QFETCH(int, code);
    QFETCH(bool, reachesServer);

    TestHttpServer server;
    TestHttpRoute broken = TestHttpRoute::fromBody(pattern(200000));
    // Both routes announce 200,000 bytes and give 5000. This one then closes the connection, which
    // is noticed by itself; the stalled one stays open, so nothing but the stall limit ends it.
    broken.dropAfterBytes = 5000;
    server.setRoute("/broken.ipsw", broken);
    TestHttpRoute stalled = TestHttpRoute::fromBody(pattern(200000));
    stalled.stallAfterBytes = 5000;
    server.setRoute("/stalled.ipsw", stalled);
    server.setRoute("/moved.ipsw", TestHttpRoute::redirect("http://example.invalid/a.ipsw"));
    QTemporaryDir root;
    // Built by hand: a URL class would normalise exactly what is tested here.
    const QString url = path.startsWith('/')
        ? QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(path) : path;

    // Only the stalled row meets the stall limit: a short one would cut off the others' slow
    // answers on a busy machine.
    const int stallMs = path == "/stalled.ipsw" ? 2000 : 60000;
    Fixture f(scenario(QString(), true, QJsonObject{{"timing", QJsonObject{{"downloadStallMs", stallMs}}}}));
    f.kelvane.DownloadFirmWare(url, root.path());
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1);
    QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError, code);
    QCOMPARE(f.receiver.count(KelvaneEvent::m_downloadSuccessEvent), 0);
    QCOMPARE(server.requestCount() > 0, reachesServer);
    // Whatever was written before the failure must be gone by the time the failure is reported.
    QCOMPARE(entries(root.path()), QStringList());
}

void TestKelvane::folderRemovedMidDownload()
{
    TestHttpServer server;
    server.setRoute("/slow.ipsw", slowPackage());
    QTemporaryDir root;
    const QString folder = root.filePath("Firmware files");
    QVERIFY(QDir().mkpath(folder));

    Fixture f(scenario(QString(), true));
    f.kelvane.DownloadFirmWare(server.urlString("/slow.ipsw"), folder);
    // A progress event shows that the transfer is under way, so the folder is taken from a running
    // download and not from one still starting.
    QTRY_VERIFY(f.receiver.count(KelvaneEvent::m_downloadProgressEvent) > 0);
    QVERIFY(QDir(folder).removeRecursively());
    // Within a few writes, long before the server would end and the rename into the lost
    // folder would fail.
    QTRY_COMPARE_WITH_TIMEOUT(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1, kSlowPackageMs / 4);
    QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError,
             int(KelvaneDownloadError::Write));
    QCOMPARE(f.receiver.count(KelvaneEvent::m_downloadSuccessEvent), 0);
    // The download must not make the folder again in order to finish or to report.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestKelvane::namedTemporaryFile_data()
{
    // The text selects what is done to the running download and which checks follow. It is
    // compared literally in the test, where a text matching none of the file operations ends in
    // TerminateDownload().
    QTest::addColumn<QString>("change");
    QTest::newRow("temporary file removed") << "remove file";
    QTest::newRow("temporary file moved aside: the link count stays") << "move file";
    QTest::newRow("folder removed") << "remove folder";
    // The drive pulled, or its path leading elsewhere: the file is out of reach, not gone.
    QTest::newRow("folder out of reach, back at the next start") << "move folder";
    QTest::newRow("another folder at its path, the noted one back at the next start") << "replace folder";
    QTest::newRow("program folder read-only: the user's journal") << "user journal";
    QTest::newRow("no journal can be written") << "no journal";
    QTest::newRow("the program closes") << "close";
}

// As on exFAT, where there are no unnamed temporary files: the download writes under a name
// beside the package, noted in a journal before the first byte.
void TestKelvane::namedTemporaryFile()
{
    QFETCH(QString, change);
    // The variable marks the child process. The parent starts the child and judges its result;
    // without the mark the child would start yet another child, and so on.
    if (qEnvironmentVariable("RV_TST_NAMED_TEMPORARY") != "1") {
        // Only a child with the library preloaded takes that road.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("RV_TST_NAMED_TEMPORARY", "1");
        // LD_PRELOAD takes effect when a program starts, so the running test cannot use it on
        // itself and needs a child process.
        env.insert("LD_PRELOAD", NOTMPFILE_PATH);
        // AddressSanitizer stops a program at its start if another library is loaded before its
        // runtime, as a preloaded one is. This option turns that check off and is appended so that
        // the other options stay in force.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // QTest takes function:row as an argument, so the child runs just the row the parent is
        // in.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // The exit code alone is not enough, since a skipped test also ends with 0. The PASS line
        // shows that the test really ran through.
        QVERIFY2(output.contains("PASS   : TestKelvane::namedTemporaryFile"), output.constData());
        return;
    }

    TestHttpServer server;
    server.setRoute("/slow.ipsw", slowPackage());
    QTemporaryDir root;
    const QString folder = root.filePath("Firmware files");
    QVERIFY(QDir().mkpath(folder));
    // A folder below a plain file cannot be written, whoever asks.
    QFile plain(root.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString unwritable = root.filePath("plain/folder");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    // Runs on every way out, including a failed check, which returns early. It is declared before
    // the Fixture and so runs after it is destroyed: the library still sees the changed folders
    // while it shuts down.
    auto restore = qScopeGuard([&] {
        RvSystemControl::SetProgramFolder(m_env->workDir());
        qputenv("XDG_DATA_HOME", savedData);
    });
    // Two steps of falling back: with the program folder unwritable the journal moves to the
    // user's data folder, and with both unwritable there is no place left for it.
    if (change == "user journal" || change == "no journal")
        RvSystemControl::SetProgramFolder(unwritable);
    if (change == "no journal")
        qputenv("XDG_DATA_HOME", unwritable.toUtf8());
    // Has to follow the changes above, as they decide where the journals lie.
    const QString journal = change == "user journal" ? RvSystem::UserDownloadJournalPath()
                                                     : RvSystem::DownloadJournalPath();
    // Reads the journal afresh on each call, which lets a QTRY macro wait for an entry to go. A
    // journal that does not exist reads as empty and so counts as having no entry.
    const auto noted = [&journal] {
        QFile file(journal);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // The exit's wait made long: a thread that does not end shows as a wait of a minute.
    const int exitWaitMs = 60000;
    // The wait at exit is set far above what a thread needs to stop, so the time measured in the
    // close case tells an orderly end from a wait that ran out.
    Fixture f(scenario(QString(), true, QJsonObject{{"timing", QJsonObject{{"exitWaitMs", exitWaitMs}}}}));
    f.kelvane.DownloadFirmWare(server.urlString("/slow.ipsw"), folder);
    if (change == "no journal") {
        // Refused before the first byte rather than run without a way to clean up after a kill.
        QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1);
        QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError,
                 int(KelvaneDownloadError::Unnoted));
        QCOMPARE(f.receiver.count(KelvaneEvent::m_downloadProgressEvent), 0);
        QCOMPARE(entries(folder), QStringList());
        return;
    }
    QTRY_VERIFY(f.receiver.count(KelvaneEvent::m_downloadProgressEvent) > 0);
    const QStringList parts = entries(folder);
    // While the transfer runs there is one file, and its name is the package's name with a further
    // suffix. The package's own name must not appear before the download is complete.
    QCOMPARE(parts.size(), 1);
    QVERIFY2(parts.first().startsWith("slow.ipsw."), qPrintable(parts.first()));
    const QString part = folder + "/" + parts.first();
    // The journal holds paths as the file system's bytes, so the name is encoded in the same way
    // before searching for it.
    QVERIFY2(noted().contains(QFile::encodeName(part)), noted().constData());

    if (change == "close") {
        // The event loop ends as when the last window closes: the download stops there and then,
        // its thread ends and its file is gone before the program goes on to exit.
        QElapsedTimer sinceQuit;
        // quit() has no effect before exec() has started, so it is queued and runs as the loop's
        // first work.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        sinceQuit.start();
        QCoreApplication::exec();
        // Half of the exit wait, 30 s: a thread that did not end would have used up the full 60 s.
        QVERIFY2(sinceQuit.elapsed() < exitWaitMs / 2, qPrintable(QString::number(sinceQuit.elapsed())));
        QCOMPARE(entries(folder), QStringList());
        QVERIFY2(!noted().contains(QFile::encodeName(part)), noted().constData());
        QVERIFY(!f.control.IsDownloading());
        QCOMPARE(f.receiver.count(KelvaneEvent::m_downloadSuccessEvent), 0);
        return;
    }
    if (change == "remove file")
        QVERIFY(QFile::remove(part));
    else if (change == "move file")
        QVERIFY(QFile::rename(part, root.filePath("aside")));
    else if (change == "remove folder")
        QVERIFY(QDir(folder).removeRecursively());
    else if (change == "move folder" || change == "replace folder")
        QVERIFY(QFile::rename(folder, root.filePath("away")));
    else
        f.kelvane.TerminateDownload();
    // Puts an empty folder at the old path after the noted one was moved away. The download must
    // tell the two apart and neither go on in the new folder nor count the entry as settled.
    if (change == "replace folder")
        QVERIFY(QDir().mkpath(folder));
    // Within a few writes, long before the server would end and the commit would fail.
    QTRY_COMPARE_WITH_TIMEOUT(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1, kSlowPackageMs / 4);
    if (change == "user journal") {
        // The code of a download stopped on request. In this row nothing is wrong with the files,
        // and the journal's place is what is tested.
        QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError, 5);
    } else {
        QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError,
                 int(KelvaneDownloadError::Write));
    }
    QCOMPARE(f.receiver.count(KelvaneEvent::m_downloadSuccessEvent), 0);
    // Also holds where the folder is gone, as a missing folder lists as empty. In the replace case
    // it shows that nothing was written into the new one.
    QCOMPARE(entries(folder), QStringList());
    QTRY_VERIFY(!f.control.IsDownloading());
    if (change == "move folder" || change == "replace folder" || change == "remove folder") {
        // Out of reach, the file stayed where it was, and so did its entry: a folder that is
        // gone cannot be told from a drive pulled.
        QVERIFY2(noted().contains(QFile::encodeName(part)), noted().constData());
        if (change == "remove folder") {
            // A folder made anew at its path is another folder than the noted one, which may come
            // back, unless it was given the removed folder's inode number again: whether the entry
            // stays depends on that, and either way nothing is there to remove.
            QVERIFY(QDir().mkpath(folder));
            RvSystem::RemoveNotedDownloadFiles({folder});
            QCOMPARE(entries(folder), QStringList());
            return;
        }
        // The partial file went along with its folder, which is why its entry has to stay.
        QCOMPARE(entries(root.filePath("away")), QStringList{parts.first()});
        // The next start, with the folder back where it was noted, removes it.
        QVERIFY(!QFileInfo::exists(folder) || QDir().rmdir(folder));
        QVERIFY(QFile::rename(root.filePath("away"), folder));
        // Does the cleanup of the next start by hand. With the noted folder back in its place,
        // both the file and its entry must go.
        RvSystem::RemoveNotedDownloadFiles({folder});
        QCOMPARE(entries(folder), QStringList());
        QVERIFY2(!noted().contains(QFile::encodeName(part)), noted().constData());
        return;
    }
    // The transfer has ended: its entry went with its file.
    QTRY_VERIFY2(!noted().contains(QFile::encodeName(part)), noted().constData());
}

// Makes a write fail for a reason other than a full disk by lowering the process's own file size
// limit to 1,048,576 bytes, below the package's 3,000,000.
void TestKelvane::writeFailsAtTheFileSizeLimit()
{
    TestHttpServer server;
    server.setRoute("/big.ipsw", TestHttpRoute::fromBody(pattern(3000000)));
    QTemporaryDir root;

    // A write past the limit fails with EFBIG instead of ending the process.
    struct rlimit saved {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default. It must be ignored
    // before the limit is lowered.
    void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Just the soft limit is lowered. The hard one stays, so the guard may raise the soft limit
    // again without special rights.
    small.rlim_cur = 1 << 20;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    // Undoes the two steps in reverse: the limit goes up before the signal gets its old handler.
    // The guard is older than the Fixture and so runs after it is destroyed.
    auto restore = qScopeGuard([&] {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    });

    Fixture f(scenario(QString(), true));
    f.kelvane.DownloadFirmWare(server.urlString("/big.ipsw"), root.path());
    QTRY_COMPARE_WITH_TIMEOUT(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1, 10000);
    // The drive has room: the folder is to blame, not the network and not a full disk.
    QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError,
             int(KelvaneDownloadError::Write));
    QCOMPARE(entries(root.path()), QStringList());
}

// A stop by the user is reported through the failed event with code 5; there is no event of its
// own for it. The partial file is gone when that event is handled.
void TestKelvane::terminateLeavesNothing()
{
    TestHttpServer server;
    server.setRoute("/slow.ipsw", slowPackage());
    QTemporaryDir root;

    Fixture f(scenario(QString(), true));
    f.kelvane.DownloadFirmWare(server.urlString("/slow.ipsw"), root.path());
    QTRY_VERIFY(f.receiver.count(KelvaneEvent::m_downloadProgressEvent) > 0);
    f.kelvane.TerminateDownload();
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1);
    QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError, 5);
    QCOMPARE(entries(root.path()), QStringList());
    QVERIFY(!f.control.IsDownloading());

    // Stopping when nothing runs must be harmless. The count stays at 1, so no second failure is
    // posted for the same download.
    f.kelvane.TerminateDownload(); // nothing left to stop
    QCoreApplication::processEvents();
    QCOMPARE(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1);
}

void TestKelvane::hostileAnswers_data()
{
    QTest::addColumn<TestHttpRoute>("route");
    QTest::addColumn<qint64>("recordedSize");   // 0: no firmware record for the address
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rateGraceMs");       // before the minimum average rate (2000 B/s) counts

    const QByteArray body = pattern(20000);
    // A 206 answer holds part of a file, here 100 of 20,000 bytes. The download asked for the
    // whole, so it must not be saved as a package even though the transfer itself is in order.
    TestHttpRoute part = TestHttpRoute::fromBody(pattern(100), 206);
    part.addHeader("Content-Range", "bytes 0-99/20000");
    QTest::newRow("206 part") << part << qint64(0) << 501 << 60000;
    QTest::newRow("204 without body") << TestHttpRoute::fromBody(QByteArray(), 204) << qint64(0) << 501 << 60000;
    QTest::newRow("200 without body") << TestHttpRoute::fromBody(QByteArray()) << qint64(0) << 501 << 60000;
    // The body would take 20,000 * 20 ms = 400 s, and the rate check starts after 60 s, beyond the
    // 30 s the test allows. The status code must therefore be enough to end the transfer, without
    // reading the page to its end.
    TestHttpRoute errorTrickle = TestHttpRoute::fromBody(body, 500);
    errorTrickle.trickleBytes = 1;
    errorTrickle.trickleIntervalMs = 20;
    QTest::newRow("error page trickled") << errorTrickle << qint64(0) << 501 << 60000;
    // One byte every 20 ms is 50 B/s. Bytes keep coming, so the stall limit does not apply; the
    // minimum of 2000 B/s ends the transfer once the 200 ms of grace are over.
    TestHttpRoute trickle = TestHttpRoute::fromBody(body);
    trickle.trickleBytes = 1;
    trickle.trickleIntervalMs = 20;
    QTest::newRow("one byte at a time") << trickle << qint64(0) << 500 << 200;
    // The size of an endless body cannot be judged beforehand. The record's 50,000 bytes serve as
    // the bound, and going past them ends the download.
    TestHttpRoute endless = TestHttpRoute::fromBody(body);
    endless.endlessBody = true;
    QTest::newRow("endless body past the record") << endless << qint64(50000) << 501 << 60000;
    QTest::newRow("length other than the record") << TestHttpRoute::fromBody(body) << qint64(20001) << 501 << 60000;
    // The connection closes after 20,000 bytes while the record says 20,001. One missing byte must
    // give 500, as for a broken transfer, and not pass as success.
    TestHttpRoute shortBody = TestHttpRoute::fromBody(body);
    shortBody.headers.append({"Content-Length", QByteArray()});
    shortBody.closeConnection = true;
    QTest::newRow("closed before the record's size") << shortBody << qint64(20001) << 500 << 60000;
    TestHttpRoute flood = TestHttpRoute::fromBody(body);
    flood.headerFloodLines = 5000;
    QTest::newRow("header flood") << flood << qint64(0) << 501 << 60000;
    // The test serves its route at /fw.ipsw, so this redirect leads back to itself.
    QTest::newRow("redirect loop") << TestHttpRoute::redirect("/fw.ipsw") << qint64(0) << 502 << 60000;
    // A small body that unpacks to 1 MiB of zeros. The answer is refused for its encoding, so
    // neither the packed nor the unpacked bytes become a package.
    TestHttpRoute encoded = TestHttpRoute::fromBody(TestFiles::gzipOfZeros(1024 * 1024));
    encoded.addHeader("Content-Encoding", "gzip");
    QTest::newRow("encoded although identity was asked for") << encoded << qint64(0) << 501 << 60000;
}

void TestKelvane::hostileAnswers()
{
    QFETCH(TestHttpRoute, route);
    QFETCH(qint64, recordedSize);
    QFETCH(int, code);
    QFETCH(int, rateGraceMs);

    TestHttpServer server;
    server.setRoute("/fw.ipsw", route);
    const QString url = server.urlString("/fw.ipsw");
    QTemporaryDir root;
    // The minimum rate is set for each row, but the grace time decides whether it can matter: at
    // 60,000 ms it lies beyond the test's time limit.
    QJsonObject extra{{"timing", QJsonObject{{"rateGraceMs", rateGraceMs}, {"minRateBytesPerSec", 2000}}}};
    if (recordedSize > 0)
        extra.insert("firmware", recordOf(url, recordedSize));

    Fixture f(scenario(QString(), true, extra));
    f.kelvane.DownloadFirmWare(url, root.path());
    // A hostile answer ends early, not on the server's terms: a trickled body would take the
    // server 400 s, an endless one and a redirect loop never end.
    QTRY_COMPARE_WITH_TIMEOUT(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1, 30000);
    QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError, code);
    QCOMPARE(f.receiver.count(KelvaneEvent::m_downloadSuccessEvent), 0);
    QCOMPARE(entries(root.path()), QStringList());
}

// Covers both sides of a slow header: the caller's event loop keeps running, and the transfer
// still ends by the stall limit of 300 ms.
void TestKelvane::headerFloodLeavesCallerFree()
{
    // Qt takes seconds over this many header lines; none of that may land on this thread, and
    // the stall limit still ends the transfer.
    TestHttpServer server;
    TestHttpRoute flood = TestHttpRoute::fromBody(pattern(1000));
    flood.headerFloodLines = 100000;
    server.setRoute("/fw.ipsw", flood);
    QTemporaryDir root;

    Fixture f(scenario(QString(), true, QJsonObject{{"timing", QJsonObject{{"downloadStallMs", 300}}}}));
    // Created before the download starts, so a block inside the starting call is measured too.
    GapWatch watch;
    f.kelvane.DownloadFirmWare(server.urlString("/fw.ipsw"), root.path());
    QTRY_COMPARE_WITH_TIMEOUT(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1, 10000);
    // Stalled: no body byte came in time, while Qt was still reading header lines.
    QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError, 500);
    // The failure is handled on the caller's thread although the work was done elsewhere.
    QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).thread, QThread::currentThread());
    // No stand-still of seconds; a busy machine alone may hold a 10 ms timer back a little.
    QVERIFY2(watch.maxGapMs() < 2000, qPrintable(QString::number(watch.maxGapMs())));
    QCOMPARE(entries(root.path()), QStringList());
}

void TestKelvane::stalledCopyEndsClean()
{
    // The stall limit is kept by the caller's side; the transfer removes its partial file
    // before the failure is told.
    QTemporaryDir source, root;
    const QString package = source.filePath("fw.ipsw");
    QVERIFY(TestFiles::makeFileOfSize(package, 5000));
    // The source gives its first chunk after a minute: only the stall limit ends it sooner.
    const int chunkMs = 60000;
    Fixture f(scenario(QString(), true, QJsonObject{{"timing", QJsonObject{
        {"fileChunkMs", chunkMs}, {"fileChunkBytes", 1000}, {"downloadStallMs", 300}}}}));
    f.kelvane.DownloadFirmWare(QUrl::fromLocalFile(package).toString(), root.path());
    // Half the chunk delay, 30 s: a failure within that time cannot come from the source file,
    // whose first chunk is due after 60 s.
    QTRY_COMPARE_WITH_TIMEOUT(f.receiver.count(KelvaneEvent::m_downloadFailedEvent), 1, chunkMs / 2);
    QCOMPARE(f.receiver.last(KelvaneEvent::m_downloadFailedEvent).downloadError, 500);
    QCOMPARE(entries(root.path()), QStringList());
}

void TestKelvane::redirectRule_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https to https") << "https://a.example/x.ipsw" << "https://b.example/y.ipsw" << true;
    QTest::newRow("https down to http on 127.0.0.1") << "https://a.example/x.ipsw" << "http://127.0.0.1:8080/y.ipsw" << false;
    QTest::newRow("https down to http elsewhere") << "https://a.example/x.ipsw" << "http://b.example/y.ipsw" << false;
    QTest::newRow("http on 127.0.0.1 up to https") << "http://127.0.0.1:1/x.ipsw" << "https://b.example/y.ipsw" << true;
    QTest::newRow("http on 127.0.0.1 to itself") << "http://127.0.0.1:1/x.ipsw" << "http://127.0.0.1:1/y.ipsw" << true;
    QTest::newRow("http on 127.0.0.1 to http elsewhere") << "http://127.0.0.1:1/x.ipsw" << "http://b.example/y.ipsw" << false;
    QTest::newRow("to a local file") << "https://a.example/x.ipsw" << "file:///etc/passwd" << false;
    // Schemes are case-insensitive and QUrl stores them in lower case, so upper case must not get
    // round the https rule.
    QTest::newRow("upper-case scheme down") << "HTTPS://a.example/x.ipsw" << "http://127.0.0.1/y.ipsw" << false;
}

// The rule is a static function of the two addresses, so it is tested without a server or a
// transfer.
void TestKelvane::redirectRule()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, accepted);
    QCOMPARE(KelvaneDownload::isAcceptedRedirect(QUrl(from), QUrl(to)), accepted);
}

void TestKelvane::largeDownloadIsExact()
{
    // Past several write-back steps, redirected once on this machine, with its record's size;
    // the record of completeness is written on the transfer's thread before success is told.
    QTemporaryDir source, root;
    const QString package = source.filePath("big.ipsw");
    // 104,857,603 bytes. The odd 3 bytes keep the size from being a multiple of a round chunk
    // size, so the last piece is a short one.
    QVERIFY(TestFiles::makeFileOfSize(package, 100 * 1024 * 1024 + 3));
    TestHttpServer server;
    server.setFile("/big.ipsw", package);
    server.setRedirect("/moved/big.ipsw", "/big.ipsw");

    KelvaneTimings timings;
    KelvaneDownload download(timings);
    QThread *recordThread = nullptr;
    // The spy comes before start() so that no finished signal can be missed.
    QSignalSpy done(&download, &KelvaneDownload::finished);
    // start() returns 0 when the download is accepted, and the outcome follows in the finished
    // signal, again with 0 for success. The record's size is given as well, so the length is
    // checked against it.
    QCOMPARE(download.start(server.urlString("/moved/big.ipsw"), root.path(), QFileInfo(package).size(),
                            [&](const QString &, qint64) { recordThread = QThread::currentThread(); }),
             0);
    QVERIFY(done.wait(60000));
    QCOMPARE(done.first().first().toInt(), 0);
    // The pointer is set by the callback before finished is sent. Null would mean that it was not
    // called, and this thread would mean that slow settings work landed on the caller.
    QVERIFY(recordThread && recordThread != QThread::currentThread());
    QCOMPARE(entries(root.path()), QStringList{"big.ipsw"});
    QCOMPARE(download.receivedBytes(), QFileInfo(package).size());
    QFile a(package), b(root.filePath("big.ipsw"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The size alone would not show misplaced blocks, so the whole content is compared through its
    // MD5 sum.
    QCOMPARE(QCryptographicHash::hash(b.readAll(), QCryptographicHash::Md5),
             QCryptographicHash::hash(a.readAll(), QCryptographicHash::Md5));
}

void TestKelvane::downloadThroughTheProxy_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("scheme");
    // The word the proxy notes for a connection: SOCKS for both SOCKS schemes, CONNECT for an HTTP
    // proxy.
    QTest::addColumn<QByteArray>("passed");
    // The usual ssh -D tunnel: a SOCKS proxy that alone reaches the network and resolves names.
    QTest::newRow("socks5h in https_proxy") << QByteArray("https_proxy") << QByteArray("socks5h") << QByteArray("SOCKS");
    QTest::newRow("socks5 in https_proxy") << QByteArray("https_proxy") << QByteArray("socks5") << QByteArray("SOCKS");
    QTest::newRow("http proxy in https_proxy") << QByteArray("https_proxy") << QByteArray("http") << QByteArray("CONNECT");
}

// The package comes through the proxy the environment names, for a name only the proxy knows.
void TestKelvane::downloadThroughTheProxy()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, scheme);
    QFETCH(QByteArray, passed);
    QTemporaryDir root;
    const QByteArray body = pattern(2 * 1024 * 1024 + 7);
    // The server speaks TLS because https_proxy applies to https addresses.
    TestHttpServer server(TestHttpServer::Transport::Tls);
    QVERIFY(server.isListening());
    server.setBody("/fw.ipsw", body);
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    // A scope of its own: the variables are set for this test and put back at its end. The
    // existing proxy variables are cleared first, or one of them could win over the row's choice.
    TestEnvScope env;
    ClearProxyEnvironment(env);
    env.setVariable(variable.constData(), proxy.address(scheme));

    KelvaneTimings timings;
    KelvaneDownload download(timings);
    QSignalSpy done(&download, &KelvaneDownload::finished);
    // The host is a name that only the proxy can resolve. A download that went past the proxy, or
    // looked the name up by itself, would fail.
    QCOMPARE(download.start(server.urlAt(TestProxy::onlyHost(), "/fw.ipsw").toString(), root.path(), body.size()), 0);
    QVERIFY(done.wait(60000));
    QCOMPARE(done.first().first().toInt(), 0);
    QCOMPARE(proxy.passedCount(), 1);
    // The proxy must have been given the name and not an address, for plain socks5 as well. A
    // single connection is expected.
    QCOMPARE(proxy.passed().first().what,
             passed + ' ' + TestProxy::onlyHost().toLatin1() + ':' + QByteArray::number(server.port()));
    QCOMPARE(TestFiles::readFrom(root.filePath("fw.ipsw")), body);
}

void TestKelvane::fileCheck_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("rightSum");
    QTest::addColumn<bool>("upperCase");
    QTest::newRow("right, upper case") << true << true << true;
    QTest::newRow("right, lower case") << true << true << false;
    QTest::newRow("wrong") << true << false << false;
    // The checksum is right here, so the missing file is the sole reason for the failure.
    QTest::newRow("missing file") << false << true << false;
}

// Checks the outcome and the progress of a file check. The letter case of the given checksum must
// not matter.
void TestKelvane::fileCheck()
{
    QFETCH(bool, exists);
    QFETCH(bool, rightSum);
    QFETCH(bool, upperCase);

    const QByteArray body = pattern(3 * 1024 * 1024 + 5);
    QTemporaryDir dir;
    const QString path = dir.filePath("pkg.ipsw");
    if (exists) {
        // The file closes at the end of this block, which writes out buffered bytes before the
        // check reads them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
    }
    QString md5 = QCryptographicHash::hash(rightSum ? body : QByteArray("other"),
                                           QCryptographicHash::Md5).toHex();
    if (upperCase)
        md5 = md5.toUpper();

    Fixture f(scenario(QString(), true));
    f.kelvane.fileCheck(path, md5);
    const bool ok = exists && rightSum;
    // Waits for either outcome. A wrong one is then reported by the next comparison at once
    // instead of after the full waiting time.
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_fileCheckSuccessEvent)
                     + f.receiver.count(KelvaneEvent::m_fileCheckFailedEvent), 1);
    QCOMPARE(f.receiver.count(KelvaneEvent::m_fileCheckSuccessEvent), ok ? 1 : 0);
    QList<int> percents;
    for (const Seen &s : f.receiver.seen) {
        if (s.type == KelvaneEvent::m_fileCheckProgressEvent) {
            percents << s.percent;
            QCOMPARE(s.thread, QThread::currentThread()); // posted from the worker, handled here
        }
    }
    if (exists) {
        // The size, 3 MiB and 5 bytes, gives several steps. Progress may repeat but not fall, and
        // it reaches 100 even when the sum is wrong, as the whole file has to be read to know
        // that.
        QVERIFY(percents.size() >= 3);
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        QCOMPARE(percents.last(), 100);
    } else {
        // A file that cannot be opened fails without a single progress event.
        QVERIFY(percents.isEmpty());
    }
}

// The second argument selects the way: 1 asks for "advanced" and 0 for "standard". The scenario
// gives them different answers, so a mix-up of the two would show.
void TestKelvane::fixWay()
{
    Fixture f(scenario("recovery", true, QJsonObject{{"fixWay", QJsonObject{{"standard", false}, {"advanced", true}}}}));
    f.kelvane.StartGetFixWay("17.1", 1);
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_getFirmWareFixMode), 1);
    QCOMPARE(f.receiver.last(KelvaneEvent::m_getFirmWareFixMode).fixWay, true);
    f.kelvane.StartGetFixWay("17.1", 0);
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_getFirmWareFixMode), 2);
    QCOMPARE(f.receiver.last(KelvaneEvent::m_getFirmWareFixMode).fixWay, false);
}

void TestKelvane::fix_data()
{
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<bool>("onPackageFile");
    QTest::addColumn<QList<int>>("progress");
    // Four steps make 25 % each. The failing row stops at failAtPercent 50, so the step at 50 is
    // still reported and the failure follows it.
    QTest::newRow("success on the folder") << true << false << QList<int>{25, 50, 75, 100};
    QTest::newRow("failure at half on the file") << false << true << QList<int>{25, 50};
}

// Runs a whole fix through either entry: startFix with a folder or startFix_OpenSource with a
// package file.
void TestKelvane::fix()
{
    QFETCH(bool, succeed);
    QFETCH(bool, onPackageFile);
    QFETCH(QList<int>, progress);

    QTemporaryDir dir;
    QFile package(dir.filePath("pkg.ipsw"));
    QVERIFY(package.open(QIODevice::WriteOnly));
    package.close();
    const QJsonObject fix{{"result", succeed ? "success" : "failure"}, {"steps", 4},
                          {"failAtPercent", 50}, {"errorCode", 42}, {"errorText", "Restore failed"}};
    Fixture f(scenario("recovery", true, QJsonObject{{"fix", fix}}));
    QTRY_COMPARE(f.receiver.deviceEvents().size(), 1);
    f.receiver.seen.clear();

    // The fix page hands over paths with doubled backslashes.
    QString path = onPackageFile ? package.fileName() : dir.path();
    // The literal is two backslashes, so /tmp/a becomes \\tmp\\a. The library has to turn this
    // back into a path before it looks for the file or folder.
    path.replace("/", "\\\\");
    QVERIFY(onPackageFile ? f.kelvane.startFix_OpenSource(path, true) : f.kelvane.startFix(path, false));
    // The delays are 0, but the event loop has not run since the first call, so that fix is still
    // going on and the second must be refused.
    QVERIFY(!f.kelvane.startFix(dir.path(), false)); // one fix at a time

    const QEvent::Type end = succeed ? KelvaneEvent::m_kelvaneSuccessEvent : KelvaneEvent::m_kelvaneFailedEvent;
    QTRY_COMPARE(f.receiver.count(end), 1);
    QList<int> seenProgress;
    QList<QEvent::Type> fixEvents;
    for (const Seen &s : f.receiver.seen) {
        if (s.type == KelvaneEvent::m_kelvaneProgressChangeEvent)
            seenProgress << s.percent;
        if (s.type == KelvaneEvent::m_kelvaneFixingEvent || s.type == KelvaneEvent::m_kelvaneProgressChangeEvent
            || s.type == KelvaneEvent::m_kelvaneSuccessEvent || s.type == KelvaneEvent::m_kelvaneFailedEvent)
            fixEvents << s.type;
    }
    // The fixing event comes before any progress, and nothing about the fix follows its end event.
    QCOMPARE(fixEvents.first(), KelvaneEvent::m_kelvaneFixingEvent);
    QCOMPARE(fixEvents.last(), end);
    QCOMPARE(seenProgress, progress);
    if (succeed) {
        // The restored device starts again in normal mode.
        QTRY_COMPARE(f.receiver.deviceEvents(),
                     (QList<QEvent::Type>{KelvaneEvent::m_recoveryDevDisconnectEvent,
                                          KelvaneEvent::m_normalDevConnectEvent,
                                          KelvaneEvent::m_normalDevHasTrustEvent}));
    } else {
        const Seen failed = f.receiver.last(KelvaneEvent::m_kelvaneFailedEvent);
        QCOMPARE(failed.fixError, 42);
        QCOMPARE(failed.fixErrorText, QString("Restore failed"));
        // A failed fix leaves the device in recovery mode, from where it can be tried again.
        QCOMPARE(f.control.Mode(), 2);
    }
    QVERIFY(!f.control.IsFixRunning());
}

void TestKelvane::fixRefused()
{
    QTemporaryDir dir;
    // With 50 ms for each step, the fix is still running when the device is unplugged after the
    // first progress event.
    Fixture f(scenario("recovery", true, QJsonObject{{"timing", QJsonObject{{"fixStepMs", 50}}}}));
    QTRY_COMPARE(f.control.Mode(), 2);
    QVERIFY(!f.kelvane.startFix(dir.filePath("missing"), false));
    QVERIFY(!f.kelvane.startFix_OpenSource(dir.path(), false)); // a folder is no package file

    // A device pulled out during the fix fails it.
    QVERIFY(f.kelvane.startFix(dir.path(), false));
    QTRY_VERIFY(f.receiver.count(KelvaneEvent::m_kelvaneProgressChangeEvent) > 0);
    f.control.Unplug();
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_kelvaneFailedEvent), 1);
    // Unplugging has an error code of its own, so it can be told from a failure the device
    // reports.
    QCOMPARE(f.receiver.last(KelvaneEvent::m_kelvaneFailedEvent).fixError, int(KelvaneFixError::DeviceLost));
    QCOMPARE(f.receiver.count(KelvaneEvent::m_kelvaneSuccessEvent), 0);
    QVERIFY(!f.kelvane.startFix(dir.path(), false)); // no device
}

// The reset call blocks its caller for resetBlockMs, so it runs on a worker thread while this
// thread keeps its event loop going for the device events.
void TestKelvane::standardResetBlocksThenReboots()
{
    Fixture f(scenario("normal", true, QJsonObject{{"timing", QJsonObject{{"resetBlockMs", 300}, {"rebootMs", 20}}}}));
    QTRY_COMPARE(f.receiver.deviceEvents().size(), 2);
    f.receiver.seen.clear();

    qint64 blockedMs = -1;
    QString uuidSeen;
    // The lambda writes to local variables of this function. They are read after the thread has
    // finished, which is what makes that reading sound.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        QElapsedTimer clock;
        clock.start();
        uuidSeen = f.kelvane.deviceUUID();
        f.kelvane.StartStandardHard(uuidSeen);
        blockedMs = clock.elapsed();
    }));
    worker->start();
    QTRY_VERIFY(worker->isFinished());
    QCOMPARE(uuidSeen, kUuid);
    // The limit is 50 ms below the 300 ms that were set, which leaves room for timers and clocks
    // that are not exact.
    QVERIFY2(blockedMs >= 250, qPrintable(QString::number(blockedMs)));
    // The call itself returns nothing, so this is how a caller learns whether the device took the
    // request. The answer is bound to the uuid, and an empty one does not match.
    QVERIFY(f.kelvane.StandardResetAccepted(kUuid));
    QVERIFY(!f.kelvane.StandardResetAccepted(QString()));
    // The erased device comes back without trusting this computer.
    QTRY_COMPARE(f.receiver.deviceEvents(),
                 (QList<QEvent::Type>{KelvaneEvent::m_normalDevDisconnectEvent,
                                      KelvaneEvent::m_normalDevConnectEvent}));
    QVERIFY(!f.control.IsTrusted());
}

void TestKelvane::standardResetWithWrongUuid()
{
    // The block of a minute is the test: a wrong uuid has to return at once, since a worker held
    // for 60 s would outlast the wait below.
    Fixture f(scenario("normal", true, QJsonObject{{"timing", QJsonObject{{"resetBlockMs", 60000}}}}));
    QTRY_COMPARE(f.receiver.deviceEvents().size(), 2);
    f.receiver.seen.clear();
    std::unique_ptr<QThread> worker(QThread::create([&] { f.kelvane.StartStandardHard("not-this-device"); }));
    worker->start();
    QTRY_VERIFY(worker->isFinished());
    QCoreApplication::processEvents();
    QCOMPARE(f.receiver.deviceEvents(), QList<QEvent::Type>());
    QCOMPARE(f.control.Mode(), 1);
    QVERIFY(!f.kelvane.StandardResetAccepted("not-this-device"));
    // A request for another device must not count as a reset of the real one either.
    QVERIFY(!f.kelvane.StandardResetAccepted(kUuid));
}

// The device is unplugged while the request is still blocking. A request cut off in this way must
// not count as accepted, neither now nor when the device returns.
void TestKelvane::standardResetLeftBeforeAccepting()
{
    Fixture f(scenario("normal", true, QJsonObject{{"timing", QJsonObject{{"resetBlockMs", 300}, {"rebootMs", 20}}}}));
    QTRY_COMPARE(f.receiver.deviceEvents().size(), 2);
    std::unique_ptr<QThread> worker(QThread::create([&] { f.kelvane.StartStandardHard(kUuid); }));
    worker->start();
    // The recorded call shows that the worker has entered the request. Unplugging earlier would
    // test a request made without a device instead.
    QTRY_COMPARE(f.control.Calls().filter("StartStandardHard").size(), 1);
    f.control.Unplug();
    // The worker is released when the request's time is over, and the device did nothing.
    QTRY_VERIFY(worker->isFinished());
    QVERIFY(!f.kelvane.StandardResetAccepted(kUuid));
    // Back again: untouched, so it still trusts this computer.
    f.control.Plug(1);
    QTRY_VERIFY(f.control.IsTrusted());
    QCOMPARE(f.control.Mode(), 1);
    QVERIFY(!f.kelvane.StandardResetAccepted(kUuid));
}

// A queued connection copies its arguments, and with signals and slots named as text Qt finds the
// type by its registered name. The test proves that a whole DeviceInfo, with its nested list,
// arrives from another thread.
void TestKelvane::deviceInfoCrossesQueuedConnection()
{
    Kelvane kelvane; // registers the library's records by name
    RegisterDeviceRecordMetaTypes();
    for (const char *name : {"DeviceInfo", "FirmwareInfo", "FixModelIndex", "FixWithMethodIndex",
                             "ENServerZip_Status"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    DeviceInfo info;
    info.strDeviceModel = "iPhone 14 Pro";
    info.strOther = "x";
    info.vecFirmwareInfo = {{"17.1", "ab", "https://h/a.ipsw", 123}, {"16.6", "cd", "https://h/b.ipsw", 456}};

    Relay sender, target;
    QThread thread;
    // The sender has to live on the other thread, because invokeMethod runs the lambda on the
    // thread of the object it is given.
    sender.moveToThread(&thread);
    QVERIFY(connect(&sender, SIGNAL(infoReady(DeviceInfo)), &target, SLOT(takeInfo(DeviceInfo)),
                    Qt::QueuedConnection));
    thread.start();
    QMetaObject::invokeMethod(&sender, [&] { emit sender.infoReady(info); });
    QTRY_COMPARE(target.count, 1);
    // The thread must have ended before the locals go: destroying a running QThread ends the
    // program, and the lambda reads info by reference.
    thread.quit();
    thread.wait();
    QCOMPARE(target.received.strDeviceModel, info.strDeviceModel);
    QCOMPARE(target.received.strOther, info.strOther);
    QCOMPARE(target.received.vecFirmwareInfo.size(), 2);
    QCOMPARE(target.received.vecFirmwareInfo.at(1).strUrl, QString("https://h/b.ipsw"));
    QCOMPARE(target.received.vecFirmwareInfo.at(1).llSize, qint64(456));
}

// Tries the staged scenario file itself instead of one built here, so a missing package, wrong
// size or wrong checksum in the staged data is found by this test.
void TestKelvane::stagedDefaultDevice()
{
    const QString path = TestPaths::stageDir() + "/DeviceScenario.json";
    QVERIFY2(QFile::exists(path), qPrintable(path));
    Fixture f(scenario(QString(), true));
    QVERIFY(f.control.LoadScenarioFile(path));
    // The staged file brings its own delays. Setting them to 0 keeps the waits below short.
    f.control.SetAllDelays(0);
    QTRY_COMPARE(f.receiver.deviceEvents(),
                 (QList<QEvent::Type>{KelvaneEvent::m_normalDevConnectEvent,
                                      KelvaneEvent::m_normalDevHasTrustEvent}));
    // The code is taken from the device, so the staged device may be changed without touching this
    // test.
    const QString code = f.kelvane.deviceProductType();
    QVERIFY(!code.isEmpty());
    f.kelvane.StartGetFirmWareThread(code);
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_getFirmWare_ListernSuccess), 1);
    const DeviceInfo list = f.receiver.last(KelvaneEvent::m_getFirmWare_ListernSuccess).list;
    QVERIFY(list.vecFirmwareInfo.size() >= 2);
    for (const FirmwareInfo &info : list.vecFirmwareInfo) {
        // toLocalFile() gives an empty string for an address that is not a file URL, so opening
        // also fails if a record points to a server.
        QFile package(QUrl(info.strUrl).toLocalFile());
        QVERIFY2(package.open(QIODevice::ReadOnly), qPrintable(info.strUrl));
        const QByteArray bytes = package.readAll();
        QCOMPARE(qint64(bytes.size()), info.llSize);
        QVERIFY(bytes.size() > 1024 * 1024);
        QVERIFY(bytes.startsWith("PK\x03\x04")); // a real zip
        // toHex() gives lower case and the comparison is exact, so the staged checksums must be
        // written in lower case.
        QCOMPARE(QString(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()), info.strMd5);
    }

    // The road's first steps on the first package: download, then check.
    QTemporaryDir root;
    const FirmwareInfo first = list.vecFirmwareInfo.first();
    f.kelvane.DownloadFirmWare(first.strUrl, root.path() + "/");
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_downloadSuccessEvent), 1);
    // Uses the path the library reports, not one put together here, just as a caller would after
    // the success event.
    f.kelvane.fileCheck(f.kelvane.GetDownloadFilePath(), first.strMd5);
    QTRY_COMPARE(f.receiver.count(KelvaneEvent::m_fileCheckSuccessEvent), 1);
}

// An application-modal dialog normally blocks all other windows. The device window has to stay
// usable beneath one, so that a device can be plugged or unplugged while the program is asking
// about it.
void TestKelvane::windowUsableWhileAProgramDialogIsOpen()
{
    QJsonObject startup = scenario("recovery", false);
    startup.insert("showWindow", true);
    // The startup scenario holds for the whole process, so the guard below puts the empty one
    // back. It is older than the Fixture and runs after it is destroyed.
    KelvaneControl::SetStartupScenario(startup);
    auto restore = qScopeGuard([] { KelvaneControl::SetStartupScenario(scenario(QString(), true)); });
    Fixture f(startup);
    QTRY_COMPARE(f.control.Mode(), 2);
    QWidget *window = nullptr;
    // The window belongs to the library and is found by its object name, which must stay the same,
    // as must the names of its buttons.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "KelvaneDeviceWindow")
            window = w;
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The program's main window with a question on it that blocks the whole program.
    QWidget mainWindow;
    mainWindow.show();
    QDialog question(&mainWindow);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    QCOMPARE(QApplication::activeModalWidget(), &question);

    // A click that goes the way a person's does: through the window system.
    auto clickThroughWindow = [&](const char *name) {
        // A failed QVERIFY in here leaves the lambda alone, not the test; the mode check after
        // each click then fails too.
        auto *button = window->findChild<QPushButton *>(name);
        QVERIFY(button && button->isEnabled());
        // Clicking on the QWindow sends the event through Qt's modality check. The variant for
        // widgets would hand it straight to the button and pass even if the window were blocked.
        // The position is therefore given in the window's coordinates.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(window, button->rect().center()));
    };
    clickThroughWindow("btn_disconnect");
    QTRY_COMPARE(f.control.Mode(), 0);
    clickThroughWindow("btn_connect");
    // Connecting brings the device up in normal mode, although the scenario started it in recovery
    // mode.
    QTRY_COMPARE(f.control.Mode(), 1);

    // A second question over the first, then the first alone again.
    QDialog second(&question);
    second.setWindowModality(Qt::ApplicationModal);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    // Another dialog is now the active modal one, so the window must have followed from the first
    // question to the second.
    clickThroughWindow("btn_disconnect");
    QTRY_COMPARE(f.control.Mode(), 0);
    // With the second question gone the first is active again, and the window has to go back to
    // it.
    second.hide();
    clickThroughWindow("btn_connect");
    QTRY_COMPARE(f.control.Mode(), 1);

    // The program's own windows stay blocked.
    QCOMPARE(QApplication::activeModalWidget(), &question);
    question.hide();
    // Qt does not block the transient children of a modal window. When the last question has
    // closed, no such parent may remain, or the window would stay tied to a dialog that is about
    // to be destroyed.
    QTRY_COMPARE(window->windowHandle()->transientParent(), static_cast<QWindow *>(nullptr));
    clickThroughWindow("btn_disconnect");
    QTRY_COMPARE(f.control.Mode(), 0);
}

// Creates the QApplication that the window test needs and runs the slots. The moc include has to
// follow because the Q_OBJECT classes are declared in this source file and not in a header.
QTEST_MAIN(TestKelvane)
#include "tst_kelvane.moc"
