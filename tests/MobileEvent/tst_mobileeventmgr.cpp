/*
 * Runs the process-wide CMobileEventMgr against a simulated device and checks what it makes of
 * library events: signals, connect mode, trust flag, log lines and library calls. A test loads a
 * JSON scenario through KelvaneControl, acts on the manager, then reads signal spies, the recorded
 * calls and the log text written since the last mark. The manager lives for the whole run, so
 * init() puts back the watchdog, the intervals, the device state, the call record and the log mark
 * before a test. Library events reach the manager as posted Qt events, so a test has to flush its
 * queue or run the event loop before it reads the outcome.
 */
#include "MobileEvent/CMobileEventMgr.h"
#include "Common/CommonTools.h"
#include "config/AppConfig.h"
#include "logging/LogFront.h"
#include "Kelvane.h"
#include "KelvaneControl.h"
#include "TestEnvScope.h"
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <zip.h>

namespace {

// scenario() uses this both as the device's productType and as the key of its firmware lists, so a
// list request made in normal mode finds an entry.
const QString kType = QStringLiteral("iPhone15,2");
const QString kDfuCode = QStringLiteral("8120");     // what the device reports outside normal mode
const QString kUuid = QStringLiteral("00008120-0011223344556677");
const QString kEcid = QStringLiteral("7340395125047326");

QEvent::Type eventByName(const QString &name)
{
    // Built at the first call, so the KelvaneEvent values are read then and not during static
    // initialisation. A name that is not listed gives QEvent::None without any error, so a
    // mistyped data row posts something other than what it says. "other" is User + 500 = 1500,
    // inside the range Qt leaves to applications, and serves as an event the manager should
    // ignore.
    static const QHash<QString, QEvent::Type> types{
        {"normalConnect", KelvaneEvent::m_normalDevConnectEvent},
        {"normalDisconnect", KelvaneEvent::m_normalDevDisconnectEvent},
        {"trust", KelvaneEvent::m_normalDevHasTrustEvent},
        {"recoveryConnect", KelvaneEvent::m_recoveryDevConnectEvent},
        {"recoveryDisconnect", KelvaneEvent::m_recoveryDevDisconnectEvent},
        {"dfuConnect", KelvaneEvent::m_dfuDevConnectEvent},
        {"dfuDisconnect", KelvaneEvent::m_dfuDevDisconnectEvent},
        {"fixSuccess", KelvaneEvent::m_kelvaneSuccessEvent},
        {"fixFailed", KelvaneEvent::m_kelvaneFailedEvent},
        {"fixProgress", KelvaneEvent::m_kelvaneProgressChangeEvent},
        {"fixing", KelvaneEvent::m_kelvaneFixingEvent},
        {"unzipSuccess", KelvaneEvent::m_unzipSuccessEvent},
        {"unzipFailed", KelvaneEvent::m_unzipFailedEvent},
        {"unzipProgress", KelvaneEvent::m_unzipProgressEvent},
        {"checkFailed", KelvaneEvent::m_fileCheckFailedEvent},
        {"checkProgress", KelvaneEvent::m_fileCheckProgressEvent},
        {"checkSuccess", KelvaneEvent::m_fileCheckSuccessEvent},
        {"serviceOk", KelvaneEvent::m_kDeviceMode_ListernSuccess},
        {"serviceFail", KelvaneEvent::m_kDeviceMode_ListernFail},
        {"downloadProgress", KelvaneEvent::m_downloadProgressEvent},
        {"downloadSuccess", KelvaneEvent::m_downloadSuccessEvent},
        {"downloadFailed", KelvaneEvent::m_downloadFailedEvent},
        {"fixWay", KelvaneEvent::m_getFirmWareFixMode},
        {"other", QEvent::Type(QEvent::User + 500)},
    };
    return types.value(name, QEvent::None);
}

// emptyFirst and betaEmptyFirst are the numbers of empty answers given before the real list. With
// emptyFirst = 4 the fifth answer is the first one with entries.
QJsonObject firmwareSet(const QString &model, const QStringList &versions, int emptyFirst = 0,
                        int betaEmptyFirst = 0)
{
    QJsonArray normal;
    for (const QString &version : versions) {
        normal.append(QJsonObject{{"version", version}, {"md5", "00112233445566778899aabbccddeeff"},
                                  {"url", "https://firmware.invalid/" + version + ".ipsw"},
                                  {"size", 1000}});
    }
    // The beta list has one entry whatever versions holds, which is why the beta rows of listRule
    // expect 1 where the normal rows expect 2.
    const QJsonArray beta{QJsonObject{{"version", "17.2 beta"}, {"md5", "ff"},
                                      {"url", "https://firmware.invalid/beta.ipsw"}, {"size", 10}}};
    return QJsonObject{{"model", model}, {"normal", normal}, {"beta", beta},
                       {"emptyFirst", emptyFirst}, {"betaEmptyFirst", betaEmptyFirst}};
}

// mode empty: no device. Every delay of the device is 0 unless extra's "timing" says otherwise.
QJsonObject scenario(const QString &mode, bool trusted = false,
                     const QJsonObject &extra = QJsonObject())
{
    QJsonObject timing{{"connectMs", 0}, {"trustMs", 0}, {"modeSwitchMs", 0}, {"listMs", 0},
                       {"fixWayMs", 0}, {"fixStartMs", 0}, {"fixStepMs", 0}, {"resetBlockMs", 0},
                       {"rebootMs", 0}, {"appleServiceMs", 0}, {"progressIntervalMs", 0},
                       {"fileChunkMs", 0}};
    QJsonObject s{
        {"device", QJsonObject{{"mode", mode}, {"trusted", trusted}, {"productType", kType},
                               {"productCode", kDfuCode}, {"productVersion", "17.0.3"},
                               {"productName", "iPhone 14 Pro"}, {"uuid", kUuid},
                               {"buildVersion", "21A360"}, {"serialNumber", "F2LXK0AAAAAA"},
                               {"deviceClass", "iPhone"}, {"deviceProductCode", "D73AP"},
                               {"ecid", kEcid}}},
        {"firmware", QJsonObject{{kType, firmwareSet("iPhone 14 Pro", {"17.1", "17.0.3"})}}},
    };
    // Keys other than "timing" and "device" replace the default as a whole: a "firmware" in extra
    // must name every model the test needs, because the default set for kType is gone. The two
    // excluded keys are merged member by member below, so {"listMs", 200} leaves the other delays
    // at 0.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.key() != QLatin1String("timing") && it.key() != QLatin1String("device"))
            s.insert(it.key(), it.value());
    }
    const QJsonObject moreTiming = extra.value("timing").toObject();
    for (auto it = moreTiming.begin(); it != moreTiming.end(); ++it)
        timing.insert(it.key(), it.value());
    s.insert("timing", timing);
    // toObject() returns a copy, so the merged object has to be inserted again to take effect.
    QJsonObject device = s.value("device").toObject();
    const QJsonObject moreDevice = extra.value("device").toObject();
    for (auto it = moreDevice.begin(); it != moreDevice.end(); ++it)
        device.insert(it.key(), it.value());
    s.insert("device", device);
    // Has to come last, since the insert above puts a device back in any case. With an empty mode,
    // a "device" in extra is therefore dropped too.
    if (mode.isEmpty())
        s.remove("device");
    return s;
}

// Swallows one event type before the manager sees it.
class EventSwallower : public QObject
{
public:
    explicit EventSwallower(QEvent::Type type) : m_type(type) {}
    // Returning true from an event filter ends the delivery, so the watched object's own event()
    // does not run for this type. Other types return false and go on as usual.
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == m_type; }
private:
    QEvent::Type m_type;
};

bool makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto &entry : entries) {
        // The final 0 tells libzip not to free the buffer, and libzip reads it only in
        // zip_close(). The byte arrays in entries must therefore stay alive and unchanged until
        // this function returns.
        zip_source_t *source = zip_source_buffer(archive, entry.second.constData(),
                                                 zip_uint64_t(entry.second.size()), 0);
        if (!source || zip_file_add(archive, entry.first.toUtf8().constData(), source,
                                    ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes ownership of a source only when zip_file_add() succeeds, so here
            // it is still ours to free. A null source is accepted by zip_source_free().
            // zip_discard() then drops the archive without writing a file.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// Replaces an existing file but does not create missing folders, which is why download() makes its
// source folder first.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened and an empty file both give an empty array, so a comparison with
// non-empty content also proves that the file is there.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data fills the table
// for the slot of the same name. init() and cleanup() surround each data row, not just each
// function, so rows do not inherit device state, watchdog or intervals from one another.
class TestMobileEventMgr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void singleton();
    void eventTable_data();
    void eventTable();
    void deviceModesOnTheVirtualDevice();
    void libraryEventsBecomeSignals_data();
    void libraryEventsBecomeSignals();
    void unzipFailureOfTheLibraryIsLogged();

    void listRule_data();
    void listRule();
    void normalAndBetaShareTheCount();
    void eachRequestResetsTheCount();
    void answerForAnEarlierDeviceIsNotDelivered();
    void supersededWaitAsksNothing();
    void unansweredRequestDoesNotBlockLaterOnes_data();
    void unansweredRequestDoesNotBlockLaterOnes();
    void productCodeWait_data();
    void productCodeWait();

    void fixWay_data();
    void fixWay();
    void watchdogDefaultInterval();
    void watchdogRepeats();
    void watchdogRestartedByEvents_data();
    void watchdogRestartedByEvents();
    void progressWithoutWatchdogCreatesNone();
    void watchdogStoppedAfterResult_data();
    void watchdogStoppedAfterResult();
    void watchdogStoppedInsideItsOwnTimeout();
    void fixRun_data();
    void fixRun();

    void unzipRelaysOnce();
    void unzipFailure_data();
    void unzipFailure();
    void download_data();
    void download();
    void downloadFailureCodePassedOn();
    void verify_data();
    void verify();

    void deviceGetters();
    void recordedFixWays();
    void recoveryModeAndStandardReset();

private:
    // Runs the event loop for the given time. Tests use it after the expected result has arrived,
    // to give a surplus signal or a repeated request the chance to show up before the counts are
    // compared.
    void drain(int ms = 30) { QTest::qWait(ms); }
    // Delivers the events that LoadScenario() has posted to the manager before returning. With the
    // default connect delay of 0, tests can therefore check GetConnectMode() directly after
    // load(), as listRule does.
    void load(const QJsonObject &json)
    {
        m_control->LoadScenario(json);
        QCoreApplication::sendPostedEvents(m_mgr);
    }
    // The bracket is part of the match, so a name that merely starts with prefix is left out:
    // "StartFix" does not pick up "StartFix_OpenSource(...)". The order of the calls is kept, and
    // answerForAnEarlierDeviceIsNotDelivered relies on it.
    QStringList calls(const QString &prefix) const
    {
        QStringList out;
        for (const QString &call : m_control->Calls())
            if (call.startsWith(prefix + "("))
                out.append(call);
        return out;
    }
    QString logText() const { return QString::fromUtf8(readFile(m_logDir + "/mobileevent.log")); }
    // The mark is a length in characters of the decoded log, not a byte offset. markLog() and this
    // method both go through logText(), so they agree even with non-ASCII text, as long as the log
    // only grows.
    QString logSinceMark() const { return logText().mid(m_logMark); }
    void markLog() { m_logMark = logText().size(); }

    // Declared first, so it is constructed before the members below and destroyed after them.
    TestEnvScope m_env;
    QTemporaryDir m_tmp;
    QString m_logDir;
    int m_logMark = 0;
    // Points to the shared instance from GetInstance() and is not deleted by the test.
    CMobileEventMgr *m_mgr = nullptr;
    std::unique_ptr<KelvaneControl> m_control;
    std::unique_ptr<QObject> m_ctx;   // receiver of the test's own connections
};

void TestMobileEventMgr::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    m_logDir = m_tmp.path() + "/Log";
    // The tests search the log file as plain text, so scrambling is turned off before the log is
    // opened.
    SetLogScramble(0);
    InitLogA("mobileevent.log", m_logDir.toUtf8().constData());
    CAppConfig::SetFilePath(m_tmp.path() + "/RestovaneConfig.ini");
    // The start-up scenario, like the log and the config path above, is set before GetInstance(),
    // so that the manager is created with them in place. The empty mode means it starts without a
    // device.
    KelvaneControl::SetStartupScenario(scenario(QString()));
    m_mgr = CMobileEventMgr::GetInstance();
    QVERIFY(m_mgr);
    m_control.reset(new KelvaneControl(KelvaneControl::Current()));
    QVERIFY(m_control->IsValid());
    // These two checks see the intervals before init() assigns them for the first time, so they
    // cover the built-in defaults: 1800000 ms is 30 minutes, and the product code wait is half a
    // second.
    QCOMPARE(CMobileEventMgr::GetFixTimerInterval(), 1800000);
    QCOMPARE(CMobileEventMgr::GetProductCodeWaitInterval(), 500);
}

void TestMobileEventMgr::init()
{
    // Every test gets a new receiver, so connections made through it by an earlier test cannot
    // fire in this one.
    m_ctx.reset(new QObject);
    CMobileEventMgr::SetFixTimerInterval(CMobileEventMgr::kFixTimerIntervalMs);
    CMobileEventMgr::SetProductCodeWaitInterval(CMobileEventMgr::kProductCodeWaitMs);
    m_mgr->StopFixTimer();
    load(scenario(QString()));
    // Unplugging alone is not enough: only the normal disconnect clears the trusted flag, while a
    // recovery or DFU disconnect leaves it set (see the eventTable rows). A test that ended in
    // another mode would otherwise pass its trust on.
    m_control->PostEvent(KelvaneEvent::m_normalDevDisconnectEvent); // clears the trusted flag
    drain();
    QCOMPARE(m_mgr->GetConnectMode(), 0);
    QVERIFY(!m_mgr->IsDeviceTrusted());
    // Done after the drain, so that the calls and log lines caused by this setup do not count
    // towards the test.
    m_control->ClearCalls();
    markLog();
}

void TestMobileEventMgr::cleanup()
{
    // Lambdas connected through m_ctx capture locals of the test by reference, and those locals
    // are gone by now. Deleting the receiver first cuts the connections before the drain below can
    // deliver a late signal to them.
    m_ctx.reset();
    m_mgr->StopFixTimer();
    drain();
}

void TestMobileEventMgr::singleton()
{
    // The instance already exists on the main thread. A call from a second thread must return that
    // same object, and the object must still belong to the application's thread, whose event loop
    // handles its posted events. wait() makes it certain that other has been written before it is
    // compared.
    CMobileEventMgr *other = nullptr;
    std::unique_ptr<QThread> thread(QThread::create([&other] { other = CMobileEventMgr::GetInstance(); }));
    thread->start();
    QVERIFY(thread->wait(5000));
    QCOMPARE(other, m_mgr);
    QCOMPARE(m_mgr->thread(), QCoreApplication::instance()->thread());
}

// ---- event table -----------------------------------------------------------------------

void TestMobileEventMgr::eventTable_data()
{
    // Modes are 0 for no device, 1 normal, 2 recovery and 3 DFU. A connect, trust or disconnect
    // event gives one status signal, so statusSignals is the number of such events in the row:
    // three for connect, trust and disconnect, still two when four unrelated events follow.
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<int>("statusSignals");

    QTest::newRow("normal connect") << QStringList{"normalConnect"} << 1 << false << 1;
    QTest::newRow("normal connect, trust")
        << QStringList{"normalConnect", "trust"} << 1 << true << 2;
    QTest::newRow("trust kept by a recovery disconnect")
        << QStringList{"normalConnect", "trust", "recoveryDisconnect"} << 0 << true << 3;
    QTest::newRow("trust kept by a DFU disconnect")
        << QStringList{"normalConnect", "trust", "dfuDisconnect"} << 0 << true << 3;
    QTest::newRow("trust cleared by a normal disconnect")
        << QStringList{"normalConnect", "trust", "normalDisconnect"} << 0 << false << 3;
    QTest::newRow("trust kept by a connect")
        << QStringList{"normalConnect", "trust", "recoveryConnect"} << 2 << true << 3;
    QTest::newRow("recovery connect") << QStringList{"recoveryConnect"} << 2 << false << 1;
    QTest::newRow("DFU connect") << QStringList{"dfuConnect"} << 3 << false << 1;
    QTest::newRow("any disconnect ends any mode")
        << QStringList{"recoveryConnect", "dfuDisconnect"} << 0 << false << 2;
    QTest::newRow("DFU disconnect")
        << QStringList{"dfuConnect", "dfuDisconnect"} << 0 << false << 2;
    QTest::newRow("other events change nothing")
        << QStringList{"normalConnect", "trust", "fixSuccess", "checkSuccess", "serviceFail", "other"}
        << 1 << true << 2;
}

void TestMobileEventMgr::eventTable()
{
    QFETCH(QStringList, events);
    QFETCH(int, mode);
    QFETCH(bool, trusted);
    QFETCH(int, statusSignals);

    // Created after init() has finished, so the disconnect posted there is not counted. The events
    // are queued first and then handled in order by one flush.
    QSignalSpy status(m_mgr, SIGNAL(signalConnectStatusChange()));
    for (const QString &name : events)
        m_control->PostEvent(eventByName(name));
    QCoreApplication::sendPostedEvents(m_mgr);
    QCOMPARE(m_mgr->GetConnectMode(), mode);
    QCOMPARE(m_mgr->IsDeviceTrusted(), trusted);
    QCOMPARE(status.count(), statusSignals);
}

void TestMobileEventMgr::deviceModesOnTheVirtualDevice()
{
    QSignalSpy status(m_mgr, SIGNAL(signalConnectStatusChange()));
    load(scenario("normal", true));
    QTRY_VERIFY(m_mgr->IsDeviceTrusted());
    QCOMPARE(m_mgr->GetConnectMode(), 1);
    // In normal mode the manager stores the product type under this name; the same log line
    // carries the product code once the device is in DFU mode.
    QVERIFY(logSinceMark().contains("[CMobileEventMgr::GetDeviceInfo] m_strDeviceProductCode = " + kType));

    // Into DFU: the normal disconnect clears the trust, the product code is read instead of
    // the type, and the ECID is logged.
    markLog();
    m_control->SwitchMode(3);
    QTRY_COMPARE(m_mgr->GetConnectMode(), 3);
    // Holds as soon as mode 3 is seen, because the normal disconnect that clears the flag is
    // handled before the DFU connect.
    QVERIFY(!m_mgr->IsDeviceTrusted());
    QString log = logSinceMark();
    QVERIFY2(log.contains("[CMobileEventMgr::GetDeviceInfo] m_strDeviceProductCode = " + kDfuCode), qPrintable(log));
    QVERIFY(log.contains("[CMobileEventMgr::GetDeviceECID] DeviceECID = " + kEcid));

    m_control->ClearCalls();
    m_mgr->StartGetFirmWareThread();
    // The list request must carry the stored code, 8120, and not the product type of the device
    // that was there in normal mode.
    QCOMPARE(calls("StartGetFirmWareThread"), QStringList{"StartGetFirmWareThread(" + kDfuCode + ")"});

    markLog();
    m_control->SwitchMode(2);
    QTRY_COMPARE(m_mgr->GetConnectMode(), 2);
    QVERIFY(logSinceMark().contains("[CMobileEventMgr::GetDeviceECID] DeviceECID = " + kEcid));

    m_control->SwitchMode(1);
    // Trust comes back without a further step because the scenario's device is a trusted one.
    QTRY_VERIFY(m_mgr->IsDeviceTrusted());
    QCOMPARE(m_mgr->GetConnectMode(), 1);

    m_control->Unplug();
    QTRY_COMPARE(m_mgr->GetConnectMode(), 0);
    QVERIFY(!m_mgr->IsDeviceTrusted());
    // connect and trust, a disconnect and a connect per switch (and the trust after the last),
    // the unplug
    QCOMPARE(status.count(), 2 + 2 + 2 + 3 + 1);
}

void TestMobileEventMgr::libraryEventsBecomeSignals_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariant>("argument");   // invalid: the signal has none

    QTest::newRow("fix success") << "fixSuccess" << "signalFixSuccess()" << QVariant();
    QTest::newRow("fix failed") << "fixFailed" << "signalFixFailed()" << QVariant();
    // The progress and download rows post a bare event while nothing is running, so the expected
    // values are those of an idle library: 0 percent, 0.0, an empty path, code 0.
    QTest::newRow("fix progress") << "fixProgress" << "signalFixProgressResult(int)" << QVariant(0);
    QTest::newRow("check failed") << "checkFailed" << "signalVerifyFirmwareResult(bool)" << QVariant(false);
    QTest::newRow("check success") << "checkSuccess" << "signalVerifyFirmwareResult(bool)" << QVariant(true);
    QTest::newRow("check progress") << "checkProgress" << "signalUpdateVerifyProgress(int)" << QVariant(0);
    QTest::newRow("service ok") << "serviceOk" << "signalAppleServiceListern(bool)" << QVariant(true);
    QTest::newRow("service failed") << "serviceFail" << "signalAppleServiceListern(bool)" << QVariant(false);
    QTest::newRow("download progress") << "downloadProgress"
        << "signalRefreshDownloadInfo(double,QString,qlonglong,qlonglong)" << QVariant(0.0);
    QTest::newRow("download success") << "downloadSuccess" << "signalDownloadFileFinished(QString)"
                                      << QVariant(QString());
    QTest::newRow("download failed") << "downloadFailed" << "signalDownloadFileFailure(int)" << QVariant(0);
    QTest::newRow("fix way") << "fixWay" << "signalGetFixWayResultOver(FixWithMethodIndex)"
                             << QVariant::fromValue(FixWithMethod_UnzipFolder);
}

void TestMobileEventMgr::libraryEventsBecomeSignals()
{
    QFETCH(QString, event);
    QFETCH(QString, signal);
    QFETCH(QVariant, argument);

    // The pages connect by these signatures too.
    const QByteArray signature = "2" + signal.toLatin1();
    // The "2" in front is what the SIGNAL() macro adds to a signature. It is put there by hand
    // because the signature comes from the data row. A signature the manager does not have makes
    // the spy invalid, which the next check catches.
    QSignalSpy spy(m_mgr, signature.constData());
    QVERIFY(spy.isValid());
    QSignalSpy status(m_mgr, SIGNAL(signalConnectStatusChange()));
    m_control->PostEvent(eventByName(event));
    QCoreApplication::sendPostedEvents(m_mgr);
    QCOMPARE(spy.count(), 1);
    // Only the first argument is compared. For the download progress signal, which has four, that
    // is the double.
    if (argument.isValid())
        QCOMPARE(spy.first().first(), argument);
    // None of these events may touch the connection state.
    QCOMPARE(status.count(), 0);
    QCOMPARE(m_mgr->GetConnectMode(), 0);
}

void TestMobileEventMgr::unzipFailureOfTheLibraryIsLogged()
{
    // The 7 is the error number expected in the log line below. Three events are posted but the
    // line may appear only once, so the progress and success events must not write it.
    m_control->SetUnzipState(40, 7);
    for (const char *name : {"unzipProgress", "unzipSuccess", "unzipFailed"})
        m_control->PostEvent(eventByName(name));
    QCoreApplication::sendPostedEvents(m_mgr);
    // Put back before the check, because a failing QCOMPARE returns from the function and would
    // leave the state set for later tests.
    m_control->SetUnzipState(0, 0);
    QCOMPARE(logSinceMark().count("[CMobileEventMgr::event] UnzipFailed ! err = 7"), 1);
}

// ---- firmware lists --------------------------------------------------------------------

void TestMobileEventMgr::listRule_data()
{
    // An empty answer is asked for again, up to four times, and the fifth answer is delivered
    // whatever it holds. So requests is the smaller of emptyAnswers + 1 and 5: four empty answers
    // take five requests and still give the full list, five empty ones also take five requests but
    // deliver an empty list.
    QTest::addColumn<bool>("beta");
    QTest::addColumn<int>("emptyAnswers");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("delivered");   // firmware entries in the one delivered record

    QTest::newRow("normal, answered at once") << false << 0 << 1 << 2;
    QTest::newRow("normal, 1 empty") << false << 1 << 2 << 2;
    QTest::newRow("normal, 2 empty") << false << 2 << 3 << 2;
    QTest::newRow("normal, 3 empty") << false << 3 << 4 << 2;
    QTest::newRow("normal, 4 empty: fifth answer") << false << 4 << 5 << 2;
    QTest::newRow("normal, 5 empty: empty delivered") << false << 5 << 5 << 0;
    QTest::newRow("beta, answered at once") << true << 0 << 1 << 1;
    QTest::newRow("beta, 4 empty") << true << 4 << 5 << 1;
    QTest::newRow("beta, 5 empty") << true << 5 << 5 << 0;
}

void TestMobileEventMgr::listRule()
{
    QFETCH(bool, beta);
    QFETCH(int, emptyAnswers);
    QFETCH(int, requests);
    QFETCH(int, delivered);

    // The empty answers go to the list under test only; the other list would answer at once.
    QJsonObject firmware{{kType, firmwareSet("iPhone 14 Pro", {"17.1", "17.0.3"},
                                             beta ? 0 : emptyAnswers, beta ? emptyAnswers : 0)}};
    load(scenario("normal", false, {{"firmware", firmware}}));
    QCOMPARE(m_mgr->GetConnectMode(), 1);
    m_control->ClearCalls();

    QSignalSpy normalSpy(m_mgr, SIGNAL(signalGetFirmwareInfoOver(DeviceInfo)));
    QSignalSpy betaSpy(m_mgr, SIGNAL(signalGetBetaFirmwareInfoOver(DeviceInfo)));
    QSignalSpy &spy = beta ? betaSpy : normalSpy;
    if (beta)
        m_mgr->StartGetBetaFirmWareThread();
    else
        m_mgr->StartGetFirmWareThread();
    QVERIFY(spy.wait(5000));
    // Leaves time for a request or signal too many, which the exact counts below would then show.
    drain(100);

    QCOMPARE(spy.count(), 1);
    QCOMPARE((beta ? normalSpy : betaSpy).count(), 0);
    const DeviceInfo info = spy.first().first().value<DeviceInfo>();
    QCOMPARE(info.vecFirmwareInfo.size(), delivered);
    // Checked for the rows with an empty list as well: the model name has to be delivered even
    // when no firmware is.
    QCOMPARE(info.strDeviceModel, QString("iPhone 14 Pro"));

    const QString call = beta ? "StartGetBetaFirmWareThread" : "StartGetFirmWareThread";
    // Builds the same call text as many times as requests says, so a repeat with another product
    // code fails here as well as a wrong number of repeats.
    QCOMPARE(calls(call), QStringList(QVector<QString>(requests, call + "(" + kType + ")").toList()));
    QCOMPARE(m_control->ListRequestCount(kType, beta), requests);
}

void TestMobileEventMgr::normalAndBetaShareTheCount()
{
    // 100 empty answers per list are more than the rule ever asks for, so neither list can end by
    // getting entries.
    QJsonObject firmware{{kType, firmwareSet("iPhone 14 Pro", {"17.1"}, 100, 100)}};
    load(scenario("normal", false, {{"firmware", firmware}}));
    QSignalSpy normalSpy(m_mgr, SIGNAL(signalGetFirmwareInfoOver(DeviceInfo)));
    QSignalSpy betaSpy(m_mgr, SIGNAL(signalGetBetaFirmwareInfoOver(DeviceInfo)));
    m_control->ClearCalls();

    m_mgr->StartGetFirmWareThread();
    // The event loop does not run between the two calls, so posted answers are handled only after
    // both requests have started.
    m_mgr->StartGetBetaFirmWareThread();
    QTRY_COMPARE(normalSpy.count() + betaSpy.count(), 2);
    drain(100);

    QCOMPARE(normalSpy.count(), 1);
    QCOMPARE(betaSpy.count(), 1);
    QVERIFY(normalSpy.first().first().value<DeviceInfo>().vecFirmwareInfo.isEmpty());
    QVERIFY(betaSpy.first().first().value<DeviceInfo>().vecFirmwareInfo.isEmpty());
    // Two first requests and four repeats between them, not four each.
    QCOMPARE(m_control->ListRequestCount(kType, false) + m_control->ListRequestCount(kType, true), 6);
}

void TestMobileEventMgr::eachRequestResetsTheCount()
{
    // Eight empty answers: the first page request ends after five, the second needs four more.
    QJsonObject firmware{{kType, firmwareSet("iPhone 14 Pro", {"17.1"}, 8)}};
    load(scenario("normal", false, {{"firmware", firmware}}));
    QSignalSpy spy(m_mgr, SIGNAL(signalGetFirmwareInfoOver(DeviceInfo)));

    m_mgr->StartGetFirmWareThread();
    QVERIFY(spy.wait(5000));
    drain(100);
    QCOMPARE(m_control->ListRequestCount(kType, false), 5);
    QVERIFY(spy.first().first().value<DeviceInfo>().vecFirmwareInfo.isEmpty());

    m_mgr->StartGetFirmWareThread();
    QVERIFY(spy.wait(5000));
    drain(100);
    QCOMPARE(spy.count(), 2);
    // Answers 6, 7 and 8 are the last empty ones and the ninth has the entry, hence 5 + 4. With a
    // count kept from the first request, the sixth answer would have been delivered empty.
    QCOMPARE(m_control->ListRequestCount(kType, false), 9);
    QCOMPARE(spy.last().first().value<DeviceInfo>().vecFirmwareInfo.size(), 1);
}

void TestMobileEventMgr::answerForAnEarlierDeviceIsNotDelivered()
{
    const QString otherType = QStringLiteral("iPhone13,2");
    // Both models are in both scenarios, so the first request has a real list to come back with,
    // and a missing entry cannot be the reason that it is not delivered.
    const QJsonObject firmware{{kType, firmwareSet("iPhone 14 Pro", {"17.1"})},
                               {otherType, firmwareSet("iPhone 12", {"16.6"})}};
    // Holds the answers back for 200 ms, long enough to change the device while the first request
    // is still open.
    const QJsonObject slowList{{"listMs", 200}};
    load(scenario("normal", false, {{"firmware", firmware}, {"timing", slowList}}));
    QSignalSpy spy(m_mgr, SIGNAL(signalGetFirmwareInfoOver(DeviceInfo)));
    m_control->ClearCalls();

    m_mgr->StartGetFirmWareThread();
    // Another device is plugged in before the list of the first one comes back; the page asks
    // again for the new device.
    load(scenario("normal", false, {{"firmware", firmware}, {"timing", slowList},
                                    {"device", QJsonObject{{"productType", otherType}}}}));
    QCOMPARE(m_mgr->GetConnectMode(), 1);
    m_mgr->StartGetFirmWareThread();
    QCOMPARE(calls("StartGetFirmWareThread"),
             (QStringList{"StartGetFirmWareThread(" + kType + ")",
                          "StartGetFirmWareThread(" + otherType + ")"}));

    QVERIFY(spy.wait(5000));
    // Longer than the 200 ms answer delay, so a late list for the first device would still be
    // counted by the spy.
    drain(400);
    QCOMPARE(spy.count(), 1);
    const DeviceInfo info = spy.first().first().value<DeviceInfo>();
    QCOMPARE(info.strDeviceModel, QString("iPhone 12"));
    QCOMPARE(info.vecFirmwareInfo.size(), 1);
    QCOMPARE(info.vecFirmwareInfo.first().strVersion, QString("16.6"));
}

void TestMobileEventMgr::supersededWaitAsksNothing()
{
    // Shorter than the default to keep the test quick. The drain of 400 ms further down outlasts
    // it, so a wait that was not cancelled would have made its own request by then and appeared as
    // a second call.
    CMobileEventMgr::SetProductCodeWaitInterval(200);
    QSignalSpy spy(m_mgr, SIGNAL(signalGetFirmwareInfoOver(DeviceInfo)));
    m_mgr->StartGetFirmWareThread();            // no device: waits for a code
    load(scenario("normal"));
    m_mgr->StartGetFirmWareThread();            // the new request asks at once
    QVERIFY(spy.wait(5000));
    drain(400);
    QCOMPARE(calls("StartGetFirmWareThread"), QStringList{"StartGetFirmWareThread(" + kType + ")"});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().value<DeviceInfo>().vecFirmwareInfo.size(), 2);
}

// The library may never answer a request (the first one here answers only after the test).
// A later request for the same device must still get its list, and so must every one after it.
void TestMobileEventMgr::unansweredRequestDoesNotBlockLaterOnes_data()
{
    QTest::addColumn<bool>("beta");
    QTest::newRow("normal list") << false;
    QTest::newRow("beta list") << true;
}

void TestMobileEventMgr::unansweredRequestDoesNotBlockLaterOnes()
{
    QFETCH(bool, beta);
    const QJsonObject firmware{{kType, firmwareSet("iPhone 14 Pro", {"17.1"})}};
    // Ten minutes: in practice the first request stays unanswered while the test runs.
    load(scenario("normal", false, {{"firmware", firmware}, {"timing", QJsonObject{{"listMs", 600000}}}}));
    QSignalSpy spy(m_mgr, beta ? SIGNAL(signalGetBetaFirmwareInfoOver(DeviceInfo))
                               : SIGNAL(signalGetFirmwareInfoOver(DeviceInfo)));
    const auto ask = [&] {
        if (beta)
            m_mgr->StartGetBetaFirmWareThread();
        else
            m_mgr->StartGetFirmWareThread();
    };
    ask();
    // Changed only after the first request, which keeps its long delay, while the requests in the
    // loop are answered at once.
    QVERIFY(m_control->SetTiming("listMs", 0));
    // One success is not enough, since handling that answer could itself leave behind a state that
    // blocks the next request. Comparing the count with round also shows that each request
    // delivers exactly once.
    for (int round = 1; round <= 3; ++round) {
        ask();
        QVERIFY2(spy.wait(5000), qPrintable(QString("round %1").arg(round)));
        QCOMPARE(spy.count(), round);
        QCOMPARE(spy.last().first().value<DeviceInfo>().strDeviceModel, QString("iPhone 14 Pro"));
    }
}

void TestMobileEventMgr::productCodeWait_data()
{
    // code is the product code the request must carry when the wait ends. It is the type for a
    // device in normal mode, the short code in recovery mode, and empty when no connect event has
    // been handled.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("code");

    QTest::newRow("nothing happens: empty code") << "" << "";
    QTest::newRow("normal device connects") << "normal" << kType;
    QTest::newRow("recovery device connects") << "recovery" << kDfuCode;
    // The code is not read again when the wait ends: a device whose connect event has not
    // been handled is not asked for.
    QTest::newRow("connect not yet reported") << "unreported" << "";
}

void TestMobileEventMgr::productCodeWait()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, code);

    // The device is described but not connected, so the manager has no product code yet and Plug()
    // can attach the device later in the chosen mode.
    load(scenario("normal", false, {{"device", QJsonObject{{"connected", false}}}}));
    QCOMPARE(m_mgr->GetConnectMode(), 0);
    m_control->ClearCalls();
    QElapsedTimer clock;
    clock.start();
    m_mgr->StartGetFirmWareThread();
    QVERIFY(calls("StartGetFirmWareThread").isEmpty());

    std::unique_ptr<EventSwallower> swallower;
    if (meanwhile == "unreported") {
        // The filter is in place before the device is plugged in. The library then has a device
        // while the manager has not heard of it, which is the case that tells a stored code from
        // one read afresh.
        swallower.reset(new EventSwallower(KelvaneEvent::m_normalDevConnectEvent));
        m_mgr->installEventFilter(swallower.get());
        m_control->Plug(1);
    } else if (meanwhile == "normal") {
        m_control->Plug(1);
    } else if (meanwhile == "recovery") {
        m_control->Plug(2);
    }
    drain();
    // A connect during the wait only supplies the code; it does not end the wait early. At this
    // point about 30 of the 500 ms have passed.
    QVERIFY(calls("StartGetFirmWareThread").isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(!calls("StartGetFirmWareThread").isEmpty(), 10000);
    // The wait is 500 ms. The limit of 450 allows for a timer that fires slightly early, as Qt's
    // coarse timers may by up to 5 percent.
    QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));
    drain(100);
    // Empty answers are asked for again with the same stored code.
    const QStringList asked = calls("StartGetFirmWareThread");
    // If the number of calls with the expected code equals the number of all calls, no repeat used
    // another code. The list cannot be empty here, because the wait above has seen at least one
    // call.
    QCOMPARE(asked.count("StartGetFirmWareThread(" + code + ")"), asked.size());
    if (swallower)
        m_mgr->removeEventFilter(swallower.get());
}

// ---- fix way and watchdog --------------------------------------------------------------

void TestMobileEventMgr::fixWay_data()
{
    // The library knows two ways, 0 standard and 1 advanced. Fix models 1, 4 and 7 map to advanced
    // and the other values from 0 to 7 to standard.
    QTest::addColumn<int>("fixModel");
    QTest::addColumn<int>("libraryModel");

    QTest::newRow("0 standard repair") << 0 << 0;
    QTest::newRow("1 advanced repair") << 1 << 1;
    QTest::newRow("2 unused") << 2 << 0;
    QTest::newRow("3 standard reset") << 3 << 0;
    QTest::newRow("4 hard reset") << 4 << 1;
    QTest::newRow("5 upgrade") << 5 << 0;
    QTest::newRow("6 downgrade keeping data") << 6 << 0;
    QTest::newRow("7 downgrade erasing data") << 7 << 1;
}

void TestMobileEventMgr::fixWay()
{
    QFETCH(int, fixModel);
    QFETCH(int, libraryModel);

    // The library picks the package file for the advanced way only.
    load(scenario("normal", true, {{"fixWay", QJsonObject{{"standard", false}, {"advanced", true}}}}));
    m_control->ClearCalls();
    markLog();
    QSignalSpy spy(m_mgr, SIGNAL(signalGetFixWayResultOver(FixWithMethodIndex)));

    m_mgr->StartGetFixWay("17.1", fixModel);
    QCOMPARE(calls("StartGetFixWay"), QStringList{QString("StartGetFixWay(17.1, %1)").arg(libraryModel)});
    const QString advanced = "--------- StartGetFixWay  eAdvanceModel--------";
    const QString standard = "--------- StartGetFixWay  eStandardModel--------";
    const QString log = logSinceMark();
    QCOMPARE(log.count(advanced), libraryModel == 1 ? 1 : 0);
    QCOMPARE(log.count(standard), libraryModel == 1 ? 0 : 1);

    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    // Confirms from the library's side which way it was given: with this scenario only the
    // advanced way leads to the package file, and the standard one leads to the unpacked folder.
    QCOMPARE(spy.first().first().value<FixWithMethodIndex>(),
             libraryModel == 1 ? FixWithMethod_FirmwareFile : FixWithMethod_UnzipFolder);
}

void TestMobileEventMgr::watchdogDefaultInterval()
{
    QVERIFY(!m_mgr->IsFixTimerRunning());
    m_mgr->StartFixTimer();
    QVERIFY(m_mgr->IsFixTimerRunning());
    m_mgr->StopFixTimer();
    // A second stop must do nothing. The log check below expects a single "Close" line for the two
    // calls.
    m_mgr->StopFixTimer();
    QVERIFY(!m_mgr->IsFixTimerRunning());
    const QString log = logSinceMark();
    QCOMPARE(log.count("[CMobileEventMgr::GetFixProgress] Fix QTimer Start Time(ms) = 1800000"), 1);
    QCOMPARE(log.count("[CMobileEventMgr::GetFixProgress] Fix QTimer Close"), 1);
}

void TestMobileEventMgr::watchdogRepeats()
{
    CMobileEventMgr::SetFixTimerInterval(40);
    QSignalSpy timeouts(m_mgr, SIGNAL(signalFixTimeOut()));
    m_mgr->StartFixTimer();
    QVERIFY(logSinceMark().contains("[CMobileEventMgr::GetFixProgress] Fix QTimer Start Time(ms) = 40"));
    // Three timeouts from one start show that the watchdog goes on until it is stopped. The drain
    // of 200 ms afterwards covers five intervals of 40 ms in which it must stay silent.
    QTRY_VERIFY_WITH_TIMEOUT(timeouts.count() >= 3, 5000);
    m_mgr->StopFixTimer();
    const int seen = timeouts.count();
    drain(200);
    QCOMPARE(timeouts.count(), seen);
}

void TestMobileEventMgr::watchdogRestartedByEvents_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("fix progress") << "fixProgress";
    QTest::newRow("fixing") << "fixing";
}

void TestMobileEventMgr::watchdogRestartedByEvents()
{
    QFETCH(QString, event);

    // Events every 60 ms against a watchdog of a second: a busy machine does not hold the
    // events back that long.
    const int intervalMs = 1000;
    CMobileEventMgr::SetFixTimerInterval(intervalMs);
    QSignalSpy timeouts(m_mgr, SIGNAL(signalFixTimeOut()));
    QTimer ticker;
    ticker.setInterval(60);
    connect(&ticker, &QTimer::timeout, m_ctx.get(), [this, event] { m_control->PostEvent(eventByName(event)); });

    m_mgr->StartFixTimer();
    ticker.start();
    // About 50 events arrive in these 3000 ms. Without a restart on each of them the watchdog
    // would have fired after the first 1000 ms.
    drain(3 * intervalMs);      // three intervals, each cut short by the events
    QCOMPARE(timeouts.count(), 0);
    QVERIFY(m_mgr->IsFixTimerRunning());

    ticker.stop();
    // With the events gone the watchdog has to fire after one interval. This shows that they only
    // postponed it; the 10 seconds on top are slack for a slow machine.
    QVERIFY(timeouts.wait(intervalMs + 10000));
    m_mgr->StopFixTimer();
}

void TestMobileEventMgr::progressWithoutWatchdogCreatesNone()
{
    QSignalSpy progress(m_mgr, SIGNAL(signalFixProgressResult(int)));
    m_control->PostEvent(KelvaneEvent::m_kelvaneProgressChangeEvent);
    m_control->PostEvent(KelvaneEvent::m_kelvaneFixingEvent);
    QCoreApplication::sendPostedEvents(m_mgr);
    // Two events but one signal: the "fixing" event may restart a running watchdog, yet it reports
    // no progress of its own.
    QCOMPARE(progress.count(), 1);
    QVERIFY(!m_mgr->IsFixTimerRunning());
    QVERIFY(!logSinceMark().contains("Fix QTimer"));
}

void TestMobileEventMgr::watchdogStoppedAfterResult_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("success") << "fixSuccess";
    QTest::newRow("failure") << "fixFailed";
}

void TestMobileEventMgr::watchdogStoppedAfterResult()
{
    QFETCH(QString, event);

    // A slot that restarts the watchdog from the result signal sees it stopped right after.
    bool runningInSlot = false;
    int results = 0;
    // Connected to both result signals, and results == 1 shows that only the one belonging to the
    // posted event was emitted. The manager emits first and stops the watchdog afterwards, so a
    // start made in the slot does not last.
    const auto restart = [&] {
        m_mgr->StartFixTimer();
        runningInSlot = m_mgr->IsFixTimerRunning();
        ++results;
    };
    connect(m_mgr, &CMobileEventMgr::signalFixSuccess, m_ctx.get(), restart);
    connect(m_mgr, &CMobileEventMgr::signalFixFailed, m_ctx.get(), restart);

    m_mgr->StartFixTimer();
    m_control->PostEvent(eventByName(event));
    QCoreApplication::sendPostedEvents(m_mgr);
    QCOMPARE(results, 1);
    QVERIFY(runningInSlot);
    QVERIFY(!m_mgr->IsFixTimerRunning());
    // Restarting a running watchdog logs no "Close"; the one line comes from the stop after the
    // signal.
    QCOMPARE(logSinceMark().count("[CMobileEventMgr::GetFixProgress] Fix QTimer Close"), 1);
}

void TestMobileEventMgr::watchdogStoppedInsideItsOwnTimeout()
{
    // The fixing page answers a timeout with a modal prompt; "Quit" stops the watchdog from
    // inside that prompt's event loop, while the timer's timeout() is still on the stack.
    CMobileEventMgr::SetFixTimerInterval(30);
    int handled = 0;
    connect(m_mgr, &CMobileEventMgr::signalFixTimeOut, m_ctx.get(), [&] {
        QEventLoop prompt;
        QTimer::singleShot(20, &prompt, [&] {
            // Runs 20 ms into the prompt, before the next 30 ms tick could open a second one. When
            // exec() returns, control goes back into the timer's own signal emission, so
            // StopFixTimer() must not destroy the timer at this point.
            m_mgr->StopFixTimer();
            prompt.quit();
        });
        prompt.exec();
        // Counted after exec() has returned, so handled is the number of timeouts dealt with to
        // the end. The drains of 150 ms cover five intervals in which it must not rise.
        ++handled;
    });

    m_mgr->StartFixTimer();
    QTRY_COMPARE_WITH_TIMEOUT(handled, 1, 5000);
    drain(150);
    QCOMPARE(handled, 1);
    QVERIFY(!m_mgr->IsFixTimerRunning());

    // The watchdog still works for the next fix.
    m_mgr->StartFixTimer();
    QTRY_COMPARE_WITH_TIMEOUT(handled, 2, 5000);
    drain(150);
    QCOMPARE(handled, 2);
}

void TestMobileEventMgr::fixRun_data()
{
    QTest::addColumn<bool>("onPackageFile");
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<bool>("cacheLeftOver");

    QTest::newRow("unpacked folder, advanced, success") << false << true << true << false;
    QTest::newRow("package file, standard, success") << true << false << true << false;
    QTest::newRow("unpacked folder, standard, failure") << false << false << false << false;
    QTest::newRow("package file, a restore cache left over") << true << true << false << true;
}

void TestMobileEventMgr::fixRun()
{
    QFETCH(bool, onPackageFile);
    QFETCH(bool, advanced);
    QFETCH(bool, succeed);
    QFETCH(bool, cacheLeftOver);

    // A failing run stops at 50 percent with error 3194 and the text given here, which are the
    // values checked at the end. rebootToNormal is off, so the scenario does not ask for a return
    // to normal mode after the fix.
    const QJsonObject fix{{"result", succeed ? "success" : "failure"}, {"steps", 4},
                          {"failAtPercent", 50}, {"errorCode", 3194}, {"errorText", "Restore failed"},
                          {"rebootToNormal", false}};
    load(scenario("recovery", false, {{"fix", fix}, {"timing", QJsonObject{{"fixStepMs", 20}}}}));
    QCOMPARE(m_mgr->GetConnectMode(), 2);
    const QString package = m_tmp.path() + "/fix.ipsw";
    // Three bytes are enough, since the simulated fix needs a path that exists and does not need a
    // real package.
    QVERIFY(writeFile(package, "zip"));
    const QString target = onPackageFile ? package : m_tmp.path();

    const QString cache = CommonTools::GetRestoreCacheFolder();
    // Removing a folder that does not exist also counts as success, so each row starts without a
    // cache and adds one only if it asks for it.
    QVERIFY(QDir(cache).removeRecursively());
    if (cacheLeftOver) {
        QVERIFY(CommonTools::MakeFirmwareDir(cache));
        QVERIFY(writeFile(cache + "/left.bin", "x"));
    }

    QSignalSpy progress(m_mgr, SIGNAL(signalFixProgressResult(int)));
    QSignalSpy success(m_mgr, SIGNAL(signalFixSuccess()));
    QSignalSpy failure(m_mgr, SIGNAL(signalFixFailed()));
    markLog();
    const bool started = onPackageFile ? m_mgr->StartFix_OpenSource(target, advanced)
                                       : m_mgr->StartFix(target, advanced);
    QVERIFY(started);
    // This back end fixes from an unpacked copy: the restore cache is neither made nor cleared.
    QVERIFY(m_mgr->IsUnpackNeeded());
    QCOMPARE(QFileInfo::exists(cache), cacheLeftOver);
    QCOMPARE(QFileInfo::exists(cache + "/left.bin"), cacheLeftOver);
    const QString name = onPackageFile ? "StartFix_OpenSource" : "StartFix";
    QVERIFY(logSinceMark().contains(QString("[CMobileEventMgr::%1] strFilePath = %2 , isAdvancedModel = %3")
                                        .arg(name, target).arg(advanced ? 1 : 0)));
    // Started after the fix, as a caller would do it. The result event is handled only once the
    // event loop runs, so it cannot arrive before the watchdog is on.
    m_mgr->StartFixTimer();

    QTRY_COMPARE_WITH_TIMEOUT(success.count() + failure.count(), 1, 5000);
    // The manager stops the watchdog while handling the same event that emits the result, so it is
    // already off when the wait above returns.
    QVERIFY(!m_mgr->IsFixTimerRunning());
    QVERIFY(!progress.isEmpty());
    if (succeed) {
        QCOMPARE(success.count(), 1);
        QCOMPARE(progress.last().first().toInt(), 100);
        QCOMPARE(m_mgr->GetFixProgress(), 100);
        QVERIFY(logSinceMark().contains("[CMobileEventMgr::GetFixProgress] Fix Progress = 100"));
    } else {
        QCOMPARE(failure.count(), 1);
        QCOMPARE(progress.last().first().toInt(), 50);
        QCOMPARE(m_mgr->GetFixError(), 3194);
        QCOMPARE(m_mgr->GetFixErrorStr(), QString("Restore failed"));
        const QString log = logSinceMark();
        QVERIFY(log.contains("[CMobileEventMgr::GetFixError] Fixerror = 3194"));
        QVERIFY(log.contains("[CMobileEventMgr::GetFixError] FixerrorStr = Restore failed"));
    }

    // Nothing to fix from: the library refuses, and the caller starts no watchdog.
    QVERIFY(!m_mgr->StartFix(m_tmp.path() + "/missing", advanced));
}

// ---- unzip, download, file check -------------------------------------------------------

void TestMobileEventMgr::unzipRelaysOnce()
{
    const QString package = m_tmp.path() + "/unzip.ipsw";
    // The entry lies two folders deep and is compared byte for byte afterwards, so the unpacking
    // has to create the folders and write the whole content.
    const QByteArray big(200000, 'x');
    QVERIFY(makeZip(package, {{"Restore.plist", "<plist/>"}, {"Firmware/all_flash/big.bin", big}}));

    QSignalSpy result(m_mgr, SIGNAL(signalUnzipFirmwareResult(ENServerZip_Status)));
    QSignalSpy progress(m_mgr, SIGNAL(signalUpdateUnzipProgress(float)));
    // Both runs share the same spies. If StartUnzip() added another connection with each call, the
    // second run would deliver its result twice and the count would be 3 instead of 2.
    for (int run = 1; run <= 2; ++run) {
        const QString folder = m_tmp.path() + QString("/unzipped%1").arg(run);
        markLog();
        m_mgr->StartUnzip(package, folder);
        QVERIFY(logSinceMark().contains(QString("[CMobileEventMgr::StartUnzip] strFileName = %1,strPath = %2")
                                            .arg(package, folder)));
        QTRY_COMPARE_WITH_TIMEOUT(result.count(), run, 10000);
        drain(100);
        QCOMPARE(result.count(), run);
        QCOMPARE(result.last().first().value<ENServerZip_Status>(), ENServerZip_Status(13));
        QCOMPARE(readFile(folder + "/Firmware/all_flash/big.bin"), big);
    }
    QVERIFY(!progress.isEmpty());
}

void TestMobileEventMgr::unzipFailure_data()
{
    QTest::addColumn<QByteArray>("content");   // empty: no file at all
    // "PK", 3, 4 is the signature of a zip entry, so the file begins like an archive but has no
    // directory that could be read. It must fail with the same status as a file that is missing.
    QTest::newRow("damaged package") << QByteArray("PK\x03\x04 this is not really a zip archive");
    QTest::newRow("missing package") << QByteArray();
}

void TestMobileEventMgr::unzipFailure()
{
    QFETCH(QByteArray, content);
    const QString package = m_tmp.path() + "/damaged.ipsw";
    // Both rows use the same path, so a file left by an earlier row has to go first.
    QFile::remove(package);
    if (!content.isEmpty())
        QVERIFY(writeFile(package, content));

    QSignalSpy result(m_mgr, SIGNAL(signalUnzipFirmwareResult(ENServerZip_Status)));
    m_mgr->StartUnzip(package, m_tmp.path() + "/damaged");
    QVERIFY(result.wait(10000));
    drain(100);
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.first().first().value<ENServerZip_Status>(), ServerZip_OpenFailed);
}

void TestMobileEventMgr::download_data()
{
    QTest::addColumn<bool>("emptyFolder");
    QTest::newRow("empty folder: the program's firmware folder") << true;
    QTest::newRow("given folder") << false;
}

void TestMobileEventMgr::download()
{
    QFETCH(bool, emptyFolder);

    load(scenario("normal", true));
    // The process id keeps the name apart from files already in the program's firmware folder and
    // from a second test run at the same time.
    const QString name = QString("rv_probe_%1.ipsw").arg(QCoreApplication::applicationPid());
    const QString source = m_tmp.path() + "/source/" + name;
    QVERIFY(QDir().mkpath(m_tmp.path() + "/source"));
    QByteArray data(5000, Qt::Uninitialized);
    // Gives a pattern that repeats only after 256 bytes, because 31 is odd. A block that is lost
    // or shifted by a few bytes would therefore show in the comparison.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 31);
    QVERIFY(writeFile(source, data));
    // A file URL keeps the test off the network.
    const QString url = QUrl::fromLocalFile(source).toString();

    const QString programFirmware = QCoreApplication::applicationDirPath() + "/firmware";
    // Noted before the download so that the end of the test removes the folder only if it was not
    // there before.
    const bool hadFirmwareFolder = QFileInfo::exists(programFirmware);
    const QString folder = emptyFolder ? QString() : m_tmp.path() + "/chosen";
    const QString expectedDir = emptyFolder ? programFirmware : folder;

    QSignalSpy finished(m_mgr, SIGNAL(signalDownloadFileFinished(QString)));
    QSignalSpy progress(m_mgr, SIGNAL(signalRefreshDownloadInfo(double,QString,qlonglong,qlonglong)));
    m_control->ClearCalls();
    m_mgr->DownloadFirmWare(url, folder);
    // An empty folder is replaced by the program's firmware folder, with a slash at its end, while
    // a given folder is passed on unchanged. Because of that difference the saved path goes
    // through cleanPath() before it is compared.
    QCOMPARE(calls("DownloadFirmWare"),
             QStringList{QString("DownloadFirmWare(%1, %2)")
                             .arg(url, emptyFolder ? QCoreApplication::applicationDirPath() + "/firmware/" : folder)});
    QVERIFY(finished.wait(10000));
    const QString saved = finished.first().first().toString();
    QCOMPARE(QDir::cleanPath(saved), expectedDir + "/" + name);
    QCOMPARE(readFile(saved), data);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(2).toLongLong(), qlonglong(data.size()));
    QCOMPARE(progress.last().at(3).toLongLong(), qlonglong(data.size()));

    QVERIFY(QFile::remove(saved));
    // rmdir() removes only an empty folder, so other files in it are kept.
    if (emptyFolder && !hadFirmwareFolder)
        QDir().rmdir(programFirmware);
}

void TestMobileEventMgr::downloadFailureCodePassedOn()
{
    load(scenario("normal", true));
    QSignalSpy failed(m_mgr, SIGNAL(signalDownloadFileFailure(int)));
    // The URL is well formed but names a file in a folder that does not exist, so the download
    // starts and then fails with the library's own code.
    m_mgr->DownloadFirmWare(QUrl::fromLocalFile(m_tmp.path() + "/nowhere/x.ipsw").toString(),
                            m_tmp.path() + "/out");
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.first().first().toInt(), int(KelvaneDownloadError::Server));

    // Stopping a download passes the library's code on too.
    m_mgr->TerminateDownload();
    QVERIFY(m_control->Calls().contains("TerminateDownload()"));
}

void TestMobileEventMgr::verify_data()
{
    QTest::addColumn<bool>("rightMd5");
    QTest::newRow("matching checksum") << true;
    QTest::newRow("other checksum") << false;
}

void TestMobileEventMgr::verify()
{
    QFETCH(bool, rightMd5);
    const QString file = m_tmp.path() + "/check.ipsw";
    const QByteArray data(300000, 'c');
    QVERIFY(writeFile(file, data));
    // The other value is also 32 hex digits, so the check has to fail on the comparison and not on
    // the form of the checksum.
    const QString md5 = rightMd5 ? QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex())
                                 : QString("0123456789abcdef0123456789abcdef");

    QSignalSpy result(m_mgr, SIGNAL(signalVerifyFirmwareResult(bool)));
    QSignalSpy progress(m_mgr, SIGNAL(signalUpdateVerifyProgress(int)));
    m_mgr->StartVerify(file, md5);
    QVERIFY(logSinceMark().contains(QString("[CMobileEventMgr::StartVerify] strFileName = %1,strMd5 = %2").arg(file, md5)));
    QVERIFY(result.wait(10000));
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.first().first().toBool(), rightMd5);
    QTRY_VERIFY(!progress.isEmpty());
    // Expected for both rows: a mismatch is reported only after the whole file has been read.
    QCOMPARE(progress.last().first().toInt(), 100);
}

// ---- getters, recorded fix ways, recovery and reset ------------------------------------

void TestMobileEventMgr::deviceGetters()
{
    load(scenario("normal", true));
    QCOMPARE(m_mgr->GetDeviceProductVersion(), QString("17.0.3"));
    QCOMPARE(m_mgr->GetDeviceProductName(), QString("iPhone 14 Pro"));
    QCOMPARE(m_mgr->GetDeviceProductType(), kType);
    QCOMPARE(m_mgr->GetDeviceUUID(), kUuid);
    QCOMPARE(m_mgr->GetDeviceBuildVersion(), QString("21A360"));
    QCOMPARE(m_mgr->GetDeviceSerialNumber(), QString("F2LXK0AAAAAA"));
    QCOMPARE(m_mgr->GetDeviceClass(), QString("iPhone"));
    QCOMPARE(m_mgr->GetDeviceProductCode(), QString("D73AP"));
    // load() may have logged the ECID as well, so the mark makes sure that the line found below
    // comes from this call.
    markLog();
    QCOMPARE(m_mgr->GetDeviceECID(), kEcid.toLongLong());
    QVERIFY(logSinceMark().contains("[CMobileEventMgr::GetDeviceECID] DeviceECID = " + kEcid));

    // A recovery-mode device has no version: empty, unless a default was set.
    load(scenario("recovery"));
    // The scenario still says 17.0.3, as scenario() fills it in for any mode, so the empty result
    // comes from the recovery mode and not from missing data.
    QCOMPARE(m_mgr->GetDeviceProductVersion(), QString());
    CMobileEventMgr::SetDefaultProductVersion("16.0");
    QCOMPARE(m_mgr->GetDeviceProductVersion(), QString("16.0"));
    // The default is static and init() does not reset it, so it has to be cleared here for the
    // tests that follow.
    CMobileEventMgr::SetDefaultProductVersion(QString());
    QCOMPARE(CMobileEventMgr::GetDefaultProductVersion(), QString());
}

void TestMobileEventMgr::recordedFixWays()
{
    // Only the models 0 and 1 have a recorded way. Any other index counts as not judged and logs
    // an error.
    QVERIFY(!m_mgr->HasJudgeFixMode(2));
    QCOMPARE(logSinceMark().count("[CMobileEventMgr::HasJudgeFixMode] GetFixMode Error *** return false"), 1);

    // Reading does not change the recorded way.
    const bool advanced = m_mgr->GetFixMode(1);
    QCOMPARE(m_mgr->GetFixMode(1), advanced);
    QCOMPARE(m_mgr->GetFixMode(1), advanced);

    m_mgr->SetFixMode(0, true);
    QVERIFY(m_mgr->HasJudgeFixMode(0));
    QVERIFY(m_mgr->GetFixMode(0));
    QVERIFY(m_mgr->GetFixMode(0));
    m_mgr->SetFixMode(1, false);
    QVERIFY(m_mgr->HasJudgeFixMode(1));
    QVERIFY(!m_mgr->GetFixMode(1));
    QVERIFY(!m_mgr->GetFixMode(1));

    m_mgr->SetFixMode(5, false);          // no such fix-way model: nothing recorded
    // For a model outside the range the answer is true, even though false was just passed in. The
    // last check makes sure that the attempt did not change model 0.
    QVERIFY(m_mgr->GetFixMode(5));
    QVERIFY(!m_mgr->HasJudgeFixMode(5));
    QVERIFY(m_mgr->GetFixMode(0));
}

void TestMobileEventMgr::recoveryModeAndStandardReset()
{
    // The device is not trusted, so no trust event adds another status signal and the list of
    // modes stays exact. The connect from this load is not in the list, because the slot is
    // connected afterwards.
    load(scenario("normal"));
    QList<int> modes;
    connect(m_mgr, &CMobileEventMgr::signalConnectStatusChange, m_ctx.get(),
            [&] { modes.append(m_mgr->GetConnectMode()); });

    m_mgr->EnterRecoveryModel();
    QVERIFY(logSinceMark().contains("[CMobileEventMgr::EnterRecoveryModel] OnekeyEnterRecovery"));
    QTRY_COMPARE(m_mgr->GetConnectMode(), 2);
    m_mgr->ExitRecoveryModel();
    QTRY_COMPARE(m_mgr->GetConnectMode(), 1);
    // Entering and leaving recovery mode each consist of a disconnect, mode 0, and a connect in
    // the new mode.
    QCOMPARE(modes, (QList<int>{0, 2, 0, 1}));

    // The reset worker reads the UUID and blocks in the library on its own thread.
    modes.clear();
    m_control->ClearCalls();
    // The call blocks, so it runs on a thread of its own while the waits below keep the main event
    // loop going. That loop is what handles the disconnect and connect of the rebooting device.
    std::unique_ptr<QThread> worker(QThread::create([this] {
        m_mgr->StartStandardHard(m_mgr->GetDeviceUUID());
    }));
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 5000);
    QVERIFY(m_control->Calls().contains("StartStandardHard(" + kUuid + ")"));
    // The device goes away and comes back in normal mode. These events may be handled after the
    // worker has finished, hence another wait.
    QTRY_COMPARE_WITH_TIMEOUT(modes, (QList<int>{0, 1}), 5000);
}

// Creates the application object that the event loop and applicationDirPath() need, then runs the
// tests. The moc file is included below because the class with Q_OBJECT is defined in a .cpp file
// and not in a header.
QTEST_MAIN(TestMobileEventMgr)
#include "tst_mobileeventmgr.moc"
