/*
 * Follows analytics events from a page and action number to the request that leaves the process,
 * and checks the thread that shows queued texts in a shared-memory segment. CGASupportManager
 * composes the text, CDataCollectionGA4 wraps it in JSON and posts it, and
 * DataCollectionGA4Control either records the requests or lets them out and counts those still
 * pending. init turns recording on before each test; tests that need real traffic turn it off and
 * use a TestHttpServer. The program can also start itself with --exit-child, to see how a process
 * with these threads running comes to its end.
 */
#include "config/AppConfig.h"
#include "Common/GASupportManager.h"
#include "Common/GASupportThread.h"
#include "DataCollectionGA4.h"
#include "DataCollectionGA4Control.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "logging/LogFront.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <sys/resource.h>

using namespace ZVFoundation;
namespace Control = ZVFoundation::DataCollectionGA4Control;

namespace {

// Made only of letters, digits, '-' and '_', which a URL carries unescaped, so the plain and the
// percent-encoded form read the same.
const char kSecret[] = "Rb4xNw0kPz7Lq-Hd2_Ym8A";
const char kMeasurementId[] = "G-TEST000001";

// Reads "y564" the way an outside reader would: attach, copy, detach at once so the writer can
// create the next segment.
class SegmentReader
{
public:
    // Takes one look at the segment. Finding none is normal between two texts and simply adds
    // nothing.
    void Poll()
    {
        QSharedMemory segment(QStringLiteral("y564"));
        if (!segment.attach(QSharedMemory::ReadOnly))
            return;
        QByteArray bytes;
        // The lock keeps the writer out while the bytes are copied, so a half-written text is not
        // picked up.
        if (segment.lock()) {
            bytes = QByteArray(static_cast<const char *>(segment.constData()), segment.size());
            segment.unlock();
        }
        segment.detach();
        // The copy covers the whole segment, whose size may exceed the text, so everything from
        // the first NUL on is dropped.
        const int end = bytes.indexOf('\0');
        if (end >= 0)
            bytes.truncate(end);
        // One text stays visible over many polls and must count once. For the same reason two
        // equal texts in a row would be seen as one, so a test has to queue differing texts.
        if (!bytes.isEmpty() && (m_seen.isEmpty() || m_seen.last() != bytes))
            m_seen << bytes;
    }

    // Polls until `count` different texts were seen or the time is up.
    QList<QByteArray> WaitFor(int count, int timeoutMs)
    {
        // qWait keeps events running between polls. When the time is up, the texts seen so far are
        // returned, so a failed comparison shows how far the writer got.
        QElapsedTimer timer;
        timer.start();
        while (m_seen.size() < count && timer.elapsed() < timeoutMs) {
            Poll();
            QTest::qWait(10);
        }
        return m_seen;
    }

private:
    // In the order of appearance; neighbours differ.
    QList<QByteArray> m_seen;
};

// Malformed JSON gives an empty object, whose lookups yield empty values, so the caller's
// comparison fails without a crash.
QJsonObject BodyOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace

// The manager, the configuration and one log file are shared by all tests of a run. A test that
// looks at the log therefore searches it or compares counts, and does not expect it to be empty.
class TestAnalytics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void composedName_data();
    void composedName();
    void everyTableName_data();
    void everyTableName();
    void oneRequestPerCallInOrder();
    void gaEventName_data();
    void gaEventName();

    void collectUrl_data();
    void collectUrl();
    void postReachesServerWithoutSecretInLog();
    void clientIdKeptBetweenRuns();
    void addressTurnsSendingOff_data();
    void addressTurnsSendingOff();
    void sendNeverWaitsForTheNetwork();
    void answerIsNeverHeld_data();
    void answerIsNeverHeld();

    void readerSeesQueuedTextsInOrder();
    void textLongerThanSegmentIsCut();
    void threadStoppedBeforeItIsDeleted();
    void programExitsCleanly_data();
    void programExitsCleanly();

private:
    QString LogText() const;

    TestEnvScope m_env;
    QTemporaryDir m_tmp;
    QString m_logDir;
};

void TestAnalytics::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // The segment's key file lives in the temporary folder: keep it away from other runs.
    QVERIFY(QDir().mkpath(m_tmp.path() + "/ipc"));
    // Qt takes its temporary folder from TMPDIR, so this has to be set before the first segment is
    // used.
    qputenv("TMPDIR", (m_tmp.path() + "/ipc").toUtf8());
    m_logDir = m_tmp.path() + "/Log";
    // LogText reads the file as plain UTF-8, so scrambling is turned off before the log is set up.
    SetLogScramble(0);
    InitLogA("analytics.log", m_logDir.toUtf8().constData());
    CAppConfig::SetFilePath(m_tmp.path() + "/RestovaneConfig.ini");
}

// Turns recording back on after a test that sent for real, and empties the list so that the counts
// start at zero.
void TestAnalytics::init()
{
    Control::SetRecording(true);
    Control::ClearRecorded();
}

void TestAnalytics::cleanupTestCase()
{
    Control::SetRecording(false);
    CAppConfig::Reset();
}

// Reads the file afresh on each call, so lines added in between are seen. A file that cannot be
// opened gives an empty string.
QString TestAnalytics::LogText() const
{
    QFile file(m_logDir + "/analytics.log");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The text is the page's name, then "-" and the action's name unless the action is 0, then "-" and
// the extra text unless it is empty. A number missing from a table contributes an empty name but
// keeps its separator: page 99 with action 1 gives "-Product_DAU", and page 12 with action 99
// gives "Home_Repair-".
void TestAnalytics::composedName_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("expected");
    QTest::newRow("page alone") << 12 << 0 << "" << "Home_Repair";
    QTest::newRow("daily active") << 0 << 1 << "" << "Product_User-Product_DAU";
    QTest::newRow("new user") << 0 << 2 << "" << "Product_User-Product_DNU";
    QTest::newRow("download failed") << 41 << 37 << "" << "Firmware_Download-Download_Firmware_Failed";
    QTest::newRow("action 0 with extra") << 2 << 0 << "Windows 10" << "Computer_System-Windows 10";
    QTest::newRow("page, action and extra") << 21 << 17 << "x"
                                            << "SM_results_based-SM_Repair_Successful-x";
    QTest::newRow("upgrate spelling") << 27 << 22 << "" << "Upgrate_results_based-Upgrate_Successful";
    QTest::newRow("extra with separator") << 38 << 0 << "iPhone 12_17.4.1"
                                          << "Firmware_No-iPhone 12_17.4.1";
    QTest::newRow("unknown page, action") << 99 << 1 << "" << "-Product_DAU";
    QTest::newRow("unknown page alone") << 99 << 0 << "" << "";
    QTest::newRow("unknown action") << 12 << 99 << "" << "Home_Repair-";
    QTest::newRow("page 7 is not in the table") << 7 << 0 << "v" << "-v";
}

void TestAnalytics::composedName()
{
    QFETCH(int, page);
    QFETCH(int, action);
    QFETCH(QString, extra);
    QFETCH(QString, expected);
    CGASupportManager::GetInstance()->SendEvent(page, action, extra);
    const QList<GA4RecordedRequest> recorded = Control::Recorded();
    // Recording is on, so SendEvent leaves its request here and the test can read it at once.
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(recorded.first().eventTexts, QStringList {expected});
    // Looks into the JSON as well, because the recorded text alone does not show what the body
    // carries.
    const QJsonObject event = BodyOf(recorded.first().body)["events"].toArray().first().toObject();
    QCOMPARE(event["params"].toObject()["event_text"].toString(), expected);
}

// Pages are tested with action 0, so the page's name stands alone. Actions are tested on page 12,
// so action 37 must give "Home_Repair-Download_Firmware_Failed". Pages 7 to 10 and actions 3 to 11
// have no row. The comparison is exact, so spelling and capitals count as part of each name.
void TestAnalytics::everyTableName_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("expected");
    const QList<QPair<int, const char *>> pages = {
        {0, "Product_User"}, {1, "Product_Version"}, {2, "Computer_System"}, {3, "System_Language"},
        {4, "Crash"}, {5, "Device_Information_Device_model"},
        {6, "Device_Information_system_version"}, {11, "iTunes_Icon_Click"}, {12, "Home_Repair"},
        {13, "Home_enter_recovery"}, {14, "not_connected"}, {15, "not_connected_guide"},
        {16, "Home_exit_recovery"}, {17, "Home_reset"}, {18, "Home_upgrade_downgrade"},
        {19, "SM_Connect_Successful"}, {20, "SM_Start"}, {21, "SM_results_based"},
        {22, "AM_Connect_Successful"}, {23, "AM_Start"}, {24, "AM_results_based"},
        {25, "Upgrate_Connect_Successful"}, {26, "Upgrate_Start"}, {27, "Upgrate_results_based"},
        {28, "Downgrade_Connect_Successful"}, {29, "Downgrade_Start"},
        {30, "Downgrade_results_based"}, {31, "SR_Connect_Successful"}, {32, "SR_not_connected"},
        {33, "SR_Start"}, {34, "SR_results_based"}, {35, "HR_Connect_Successful"},
        {36, "HR_Start"}, {37, "HR_results_based"}, {38, "Firmware_No"}, {39, "Firmware_Local"},
        {40, "Firmware_Local_Use"}, {41, "Firmware_Download"}, {42, "firmware_Browser_Download"},
        {43, "Firmware_fail"}};
    for (const auto &p : pages)
        QTest::addRow("page %d", p.first) << p.first << 0 << QString::fromLatin1(p.second);
    const QList<QPair<int, const char *>> actions = {
        {1, "Product_DAU"}, {2, "Product_DNU"}, {12, "Enter_recovery_success"},
        {13, "Failed_enter_recovery"}, {14, "Exit_recovery_successful"},
        {15, "exit_recovery_failed"}, {16, "SM_Repair_Stuck"}, {17, "SM_Repair_Successful"},
        {18, "SM_Repair_Failed"}, {19, "AM_Repair_Successful"}, {20, "AM_Repair_Failed"},
        {21, "Upgrate_Stuck"}, {22, "Upgrate_Successful"}, {23, "Upgrate_Failed"},
        {24, "Downgrade_Stuck"}, {25, "Downgrade_Successful"}, {26, "Downgrade_Failed"},
        {27, "SR_not_connected_1"}, {28, "SR_not_connected_guides"}, {29, "SR_Successful"},
        {30, "SR_Failed"}, {31, "HR_Stuck"}, {32, "HR_Successful"}, {33, "HR_Failed"},
        {34, "Firmware_Local_Successful"}, {35, "Firmware_Local_Failed"},
        {36, "Download_Firmware_Successful"}, {37, "Download_Firmware_Failed"},
        {38, "Firmware_fail_unzip"}, {39, "Firmware_fail_check"}};
    for (const auto &a : actions)
        QTest::addRow("action %d", a.first) << 12 << a.first
                                            << QStringLiteral("Home_Repair-") + QLatin1String(a.second);
}

// Calls the composing step directly, so no request is made.
void TestAnalytics::everyTableName()
{
    QFETCH(int, page);
    QFETCH(int, action);
    QFETCH(QString, expected);
    QCOMPARE(CGASupportManager::ComposeEventName(page, action, QString()), expected);
}

// Two calls must give two separate requests in the order of the calls, not one request with both
// events.
void TestAnalytics::oneRequestPerCallInOrder()
{
    CGASupportManager::GetInstance()->SendEvent(20, 0, QString());
    CGASupportManager::GetInstance()->SendEvent(21, 18, QString());
    const QList<GA4RecordedRequest> recorded = Control::Recorded();
    QCOMPARE(recorded.size(), 2);
    QCOMPARE(recorded.at(0).eventTexts, QStringList {"SM_Start"});
    QCOMPARE(recorded.at(1).eventTexts, QStringList {"SM_results_based-SM_Repair_Failed"});
    // The event's name and its text differ: the name has the hyphen replaced by an underscore,
    // while the text above keeps it.
    QCOMPARE(recorded.at(1).eventNames, QStringList {"SM_results_based_SM_Repair_Failed"});
    // The recorded address leaves out the parameter with the secret.
    QVERIFY(!recorded.at(1).url.toString().contains("api_secret"));
}

// Each character other than an ASCII letter, digit or underscore becomes one underscore. If the
// result does not start with a letter, or starts with a reserved prefix, "ev_" goes in front;
// "-Product_DAU" becomes "_Product_DAU" and then "ev__Product_DAU". The last row starts with 42
// characters and is cut to 40, which drops the final "_2".
void TestAnalytics::gaEventName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("already valid") << "Home_Repair" << "Home_Repair";
    QTest::newRow("hyphen and blank") << "Computer_System-Windows 10" << "Computer_System_Windows_10";
    QTest::newRow("starts with hyphen") << "-Product_DAU" << "ev__Product_DAU";
    QTest::newRow("empty") << "" << "ev_";
    QTest::newRow("starts with digit") << "10-x" << "ev_10_x";
    QTest::newRow("reserved prefix") << "ga_session" << "ev_ga_session";
    QTest::newRow("non-ASCII letters") << "System_Language-Türkçe" << "System_Language_T_rk_e";
    QTest::newRow("cut to 40") << "Device_Information_system_version-17.4.1.2"
                               << "Device_Information_system_version_17_4_1";
}

void TestAnalytics::gaEventName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString name = CDataCollectionGA4::EventNameFor(text);
    QCOMPARE(name, expected);
    // The two general limits are checked on every row, apart from the exact result, so a new row
    // with a wrong expectation cannot slip past them.
    QVERIFY(name.size() <= 40);
    QVERIFY(QRegularExpression("^[A-Za-z][A-Za-z0-9_]*$").match(name).hasMatch());
}

// An empty or blank setting means no sending. Otherwise the collect path is added once: a trailing
// slash is not doubled, and an address that already has the path is kept as it is.
void TestAnalytics::collectUrl_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none: off") << "" << "";
    QTest::newRow("blank: off") << "  " << "";
    QTest::newRow("service address") << "https://a.example" << "https://a.example/mp/collect?";
    QTest::newRow("trailing slash") << "https://a.example/" << "https://a.example/mp/collect?";
    QTest::newRow("whole address") << "https://a.example/mp/collect?" << "https://a.example/mp/collect?";
}

// The setting changes between rows within one process, so CollectUrl has to reflect the current
// value on each call.
void TestAnalytics::collectUrl()
{
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    CAppConfig::SetValue(ConfigKey::AnalyticsEndpoint, configured);
    QCOMPARE(CGASupportManager::CollectUrl(), expected);
}

// Follows one event through the manager to a real server, then sends one refused and one accepted
// request through a second sender and searches the log for the secret.
void TestAnalytics::postReachesServerWithoutSecretInLog()
{
    Control::SetRecording(false);
    TestHttpServer server;
    QVERIFY(server.isListening());
    server.setBody("/mp/collect", QByteArray(), 204);
    // The address has only a slash as its path, so the request arrives at /mp/collect only if the
    // manager adds that path itself.
    CAppConfig::SetValue(ConfigKey::AnalyticsEndpoint, server.urlString("/"));
    CAppConfig::SetValue(ConfigKey::AnalyticsId, kMeasurementId);
    CAppConfig::SetValue(ConfigKey::AnalyticsSecret, kSecret);

    CGASupportManager::GetInstance()->Init();
    CGASupportManager::GetInstance()->SendEvent(21, 17, "x");
    // Sending happens in the background, so the test has to wait for the request to arrive.
    QTRY_COMPARE(server.requestCount("/mp/collect"), 1);
    const TestHttpRequest request = server.lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    // The request line holds only path and query; a scheme and a dummy host make it a complete URL
    // that can be parsed.
    const QUrlQuery query(QUrl::fromEncoded("http://h" + request.target));
    QCOMPARE(query.queryItemValue("measurement_id"), QString(kMeasurementId));
    QCOMPARE(query.queryItemValue("api_secret"), QString(kSecret));
    QVERIFY(request.header("Content-Type").startsWith("application/json"));

    const QJsonObject body = BodyOf(request.body);
    // The manager sends through this shared instance, so its client id must be the one in the
    // body.
    auto *sender = CSingleton<CDataCollectionGA4>::Instance();
    QVERIFY(!sender->ClientId().isEmpty());
    QCOMPARE(body["client_id"].toString(), sender->ClientId());
    const QJsonArray events = body["events"].toArray();
    QCOMPARE(events.size(), 1);
    const QJsonObject event = events.first().toObject();
    QCOMPARE(event["name"].toString(), QString("SM_results_based_SM_Repair_Successful_x"));
    const QJsonObject params = event["params"].toObject();
    QCOMPARE(params["event_text"].toString(), QString("SM_results_based-SM_Repair_Successful-x"));
    QCOMPARE(params["app_name"].toString(), QString("Quorvia Restovane - Windows"));
    // Waits until the answer has been dealt with, so the later waits concern only the second
    // sender.
    QTRY_COMPARE(Control::PendingRequests(), 0);

    // A refused request and a logged success: neither line may carry the secret.
    CDataCollectionGA4 other;
    // The server has no route for this path and answers 404, which gives the failure line looked
    // for below.
    other.Init(kMeasurementId, kSecret, "app", server.urlString("/missing?"));
    // Debug information is switched on for the line that reports a successful send.
    other.SetDebugInfoEnabled(true);
    other.Send({"Crash"});
    QTRY_COMPARE(server.requestCount("/missing"), 1);
    QTRY_COMPARE(Control::PendingRequests(), 0);
    // A second Init points the same object at the working address.
    other.Init(kMeasurementId, kSecret, "app", server.urlString("/mp/collect?"));
    other.Send({"Crash"});
    QTRY_COMPARE(server.requestCount("/mp/collect"), 2);
    // The result is logged once an answer has been handled, so the log is read only after nothing
    // is pending.
    QTRY_COMPARE(Control::PendingRequests(), 0);

    const QString log = LogText();
    QVERIFY2(log.contains("send failed") && log.contains("HTTP 404"), qPrintable(log));
    QVERIFY2(log.contains("sent Crash"), qPrintable(log));
    QVERIFY2(!log.contains(kSecret), qPrintable(log));
    QVERIFY(!log.contains(QUrl::toPercentEncoding(kSecret)));
}

void TestAnalytics::answerIsNeverHeld_data()
{
    QTest::addColumn<TestHttpRoute>("route");

    // About 1 MB on the wire that Qt, left to itself, inflated to a GiB in memory.
    TestHttpRoute bomb = TestHttpRoute::fromBody(TestFiles::gzipOfZeros(qint64(1) << 30));
    bomb.addHeader("Content-Encoding", "gzip");
    QTest::newRow("gzip bomb") << bomb;
    // The body has no end, so this request can finish only if the sender gives up on the answer by
    // itself.
    TestHttpRoute endless = TestHttpRoute::fromBody(QByteArray(64 * 1024, 'x'));
    endless.endlessBody = true;
    QTest::newRow("endless answer") << endless;
}

// An answer's content is of no use to the sender, so a huge or endless one must neither fill the
// memory nor keep the request open. The test measures the growth of the process's peak memory
// around one request.
void TestAnalytics::answerIsNeverHeld()
{
    QFETCH(TestHttpRoute, route);
    Control::SetRecording(false);
    TestHttpServer server;
    server.setRoute("/mp/collect", route);
    CDataCollectionGA4 sender;
    sender.Init(kMeasurementId, kSecret, "app", server.urlString("/mp/collect?"));
    struct rusage before {};
    // ru_maxrss is the highest resident size so far, so memory taken and released again between
    // the two readings still counts.
    getrusage(RUSAGE_SELF, &before);
    sender.Send({"Crash"});
    QTRY_COMPARE(server.requestCount("/mp/collect"), 1);
    // For the endless answer this passes only if the sender ends the transfer itself within the 5
    // s.
    QTRY_COMPARE_WITH_TIMEOUT(Control::PendingRequests(), 0, 5000);
    struct rusage after {};
    getrusage(RUSAGE_SELF, &after);
    // Asks the server for an uncompressed body. Qt also stops unpacking replies by itself once a
    // request sets this header.
    QCOMPARE(server.lastRequest().header("Accept-Encoding"), QByteArray("identity"));
    // Linux reports the value in KiB, hence the division. Holding the unpacked answer would add
    // about 1024 MiB, far above the limit of 64.
    const long growthMiB = (after.ru_maxrss - before.ru_maxrss) / 1024;
    QVERIFY2(growthMiB < 64, qPrintable(QString::number(growthMiB)));
}

// A second sender must take over the id the first one stored, as after a restart of the program.
// Recording is on, so the address given here is not contacted.
void TestAnalytics::clientIdKeptBetweenRuns()
{
    QString first;
    {
        // The block destroys the first sender before the second is set up, so the id can only come
        // from the stored settings.
        CDataCollectionGA4 run1;
        run1.Init(kMeasurementId, kSecret, "app", "https://127.0.0.1/mp/collect?");
        first = run1.ClientId();
    }
    // The id consists of two runs of digits joined by a dot.
    QVERIFY(QRegularExpression("^\\d+\\.\\d+$").match(first).hasMatch());
    QCOMPARE(QSettings("ZVFoundation", "DataCollectionGA4").value("ClientId").toString(), first);
    CDataCollectionGA4 run2;
    run2.Init(kMeasurementId, kSecret, "app", "https://127.0.0.1/mp/collect?");
    QCOMPARE(run2.ClientId(), first);
    run2.Send({"Home_Repair"});
    QCOMPARE(Control::Recorded().size(), 1);
    QCOMPARE(BodyOf(Control::Recorded().first().body)["client_id"].toString(), first);
}

// The logged address ends before the question mark, so the query part does not reach the log.
// Plain http to a host given by name is refused, even for localhost.
void TestAnalytics::addressTurnsSendingOff_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("empty") << "" << "no analytics endpoint configured";
    QTest::newRow("plain http elsewhere") << "http://analytics.example/mp/collect?"
                                          << "analytics endpoint http://analytics.example/mp/collect refused";
    QTest::newRow("plain http by name") << "http://localhost:9/mp/collect?"
                                        << "analytics endpoint http://localhost:9/mp/collect refused";
}

void TestAnalytics::addressTurnsSendingOff()
{
    QFETCH(QString, address);
    QFETCH(QString, logLine);
    Control::SetRecording(false);
    // Earlier rows and tests write to the same log, so the line is counted before and after.
    const int before = LogText().count(logLine);
    CDataCollectionGA4 sender;
    sender.Init(kMeasurementId, kSecret, "app", address);
    sender.Send({"Home_Repair"});
    sender.Send({"Home_reset"});
    // Both sends are dropped at once and leave nothing waiting.
    QCOMPARE(Control::PendingRequests(), 0);
    // One line for one Init and two sends: the reason is logged a single time, not again with each
    // event.
    QCOMPARE(LogText().count(logLine), before + 1);
}

void TestAnalytics::sendNeverWaitsForTheNetwork()
{
    Control::SetRecording(false);
    TestHttpServer server;
    TestHttpRoute stall;
    // The server takes the request but does not answer, so a sender that waited for the reply
    // would hang here.
    stall.stallBeforeHeaders = true;
    server.setRoute("/mp/collect", stall);
    // Declared after the server and so destroyed before it, which means the sender is shut down
    // while its connections are still open.
    CDataCollectionGA4 sender;
    sender.Init(kMeasurementId, kSecret, "app", server.urlString("/mp/collect?"));
    QElapsedTimer timer;
    timer.start();
    sender.Send({"Home_Repair"});
    sender.Send({"Home_reset"});
    // A send that waited would sit out the 15 s transfer limit of the silent server.
    QVERIFY2(timer.elapsed() < 7500, qPrintable(QString::number(timer.elapsed())));
    // Both requests must get through although the first is unanswered, so they do not queue behind
    // each other.
    QTRY_COMPARE(server.requestCount("/mp/collect"), 2);
    QCOMPARE(Control::PendingRequests(), 2);
    // Leaving the scope stops the sender thread with both requests unanswered.
}

// Queues three texts at once; the thread has to show each long enough for a reader to catch it,
// and in the order they were added.
void TestAnalytics::readerSeesQueuedTextsInOrder()
{
    CGASupportThread thread(nullptr);
    thread.start();
    // Neighbouring texts differ, as SegmentReader needs. The last holds a non-ASCII letter, so the
    // segment's bytes are checked to be UTF-8.
    const QList<QByteArray> texts = {"first text", "second-text", "Dritter Text ä"};
    for (const QByteArray &text : texts)
        thread.AppendMessage(QString::fromUtf8(text));
    SegmentReader reader;
    QCOMPARE(reader.WaitFor(texts.size(), 10000), texts);
}

void TestAnalytics::textLongerThanSegmentIsCut()
{
    CGASupportThread thread(nullptr);
    thread.start();
    // 150 ASCII characters, so that bytes and characters count the same.
    const QByteArray text = QByteArray("0123456789").repeated(15);
    thread.AppendMessage(QString::fromLatin1(text));
    SegmentReader reader;
    const QList<QByteArray> seen = reader.WaitFor(1, 10000);
    QCOMPARE(seen.size(), 1);
    // The first 100 bytes arrive and the other 50 are dropped; they do not follow as a second
    // text.
    QCOMPARE(seen.first(), text.left(100));
}

// When the application quits, the thread has to be over before its object goes away. The test runs
// a real event loop to its end, then checks both steps separately.
void TestAnalytics::threadStoppedBeforeItIsDeleted()
{
    auto *thread = new CGASupportThread(nullptr);
    // Becomes null once the object is destroyed, so the test can tell "finished" from "deleted"
    // without touching freed memory.
    QPointer<CGASupportThread> alive(thread);
    connect(thread, &CGASupportThread::finished, thread, &QObject::deleteLater);
    QSignalSpy finished(thread, &CGASupportThread::finished);
    // A long idle pause: only a stop that wakes the thread ends it in time.
    CGASupportThread::SetPauses(500, 60000);
    thread->start();
    thread->AppendMessage("pending at exit");
    QTRY_VERIFY(thread->isRunning());

    QElapsedTimer timer;
    timer.start();
    // Fires as soon as the loop runs, so exec returns almost at once and emits aboutToQuit on its
    // way out.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    // The pauses are static and would slow down the tests that follow, so shorter ones are put
    // back before any check can leave the function.
    CGASupportThread::SetPauses(500, 1000);
    // aboutToQuit has run: the thread is already over, long before its pause would end.
    QVERIFY(alive);
    QVERIFY(thread->isFinished());
    // 30 s is half of the 60 s idle pause, so a thread that merely slept its pause out would fail
    // here.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(finished.wait(10000));
    // The object waits for its deleteLater event, which needs an event loop; no loop is running
    // now, so the event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive.isNull());
}

// The two ways a program can end: through the event loop, which emits aboutToQuit, and by
// destroying the application object without ever running a loop.
void TestAnalytics::programExitsCleanly_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("quit from the event loop") << "loop";
    QTest::newRow("application gone without a loop") << "noloop";
}

// Runs this same executable as a child, because a crash or a warning while a process shuts down
// can be observed only from outside.
void TestAnalytics::programExitsCleanly()
{
    QFETCH(QString, mode);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps the child's segment key file in the temporary folder of this run.
    env.insert("TMPDIR", qEnvironmentVariable("TMPDIR"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--exit-child", mode});
    // Also limits the time: a child that hangs while stopping its thread fails here.
    QVERIFY(child.waitForFinished(10000));
    const QByteArray errors = child.readAllStandardError();
    // Tells a crash apart from an ordinary exit with a code other than 0, which the next check
    // covers.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, errors.constData());
    // Qt writes a message starting with "QThread" to the error output when a thread object is
    // destroyed while its thread still runs.
    QVERIFY2(!errors.contains("QThread"), errors.constData());
}

// The program's life in small: the analytics manager starts its thread, the program ends.
static int RunExitChild(int argc, char **argv, const QString &mode)
{
    // Comes first, so it outlives the folder and is destroyed last, after the manager has started
    // its thread.
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The folder is new and the file is not created here, so the child runs without the parent's
    // settings.
    CAppConfig::SetFilePath(dir.path() + "/RestovaneConfig.ini");
    InitLogA("child.log", dir.path().toUtf8().constData());
    CGASupportManager::GetInstance()->Init();
    CGASupportManager::GetInstance()->SendEvent(0, 1, QString());
    if (mode == QLatin1String("loop")) {
        // Lets the loop run for 50 ms, so the thread is at work when the quit arrives.
        QTimer::singleShot(50, &app, &QCoreApplication::quit);
        return app.exec();
    }
    // No loop has run in this mode, so aboutToQuit is not emitted; the thread has to be stopped
    // when the application object goes.
    return 0;
}

// Written out instead of using QTEST_MAIN, because the child mode must be recognised before an
// application object exists: each branch creates its own, and a process may have only one.
int main(int argc, char **argv)
{
    // The mode has to follow the switch; with fewer arguments the program runs the tests as usual.
    if (argc >= 3 && qstrcmp(argv[1], "--exit-child") == 0)
        return RunExitChild(argc, argv, QString::fromLatin1(argv[2]));
    QCoreApplication app(argc, argv);
    TestAnalytics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_analytics.moc"
