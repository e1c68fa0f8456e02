#include "config/AppConfig.h"
#include "HttpRequestMgr.h"
#include "LanguageManager.h"
#include "MoreProductWidget.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPurgewellHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void popoverReplies_data();
    void popoverReplies();
    void popoverRequestCarriesLanguage();
    void popoverLimitIsThreeSeconds();
    void reportBodiesExact();
    void reportsGoToGuestAndMember_data();
    void reportsGoToGuestAndMember();
    void reportAddressOffTheServiceHostIsRefused_data();
    void reportAddressOffTheServiceHostIsRefused();
    void extraHeadersOnlyKnownSafeNames();
    void feedbackBodyHasNoExtraHeaders();
    void twoTilesShareOneLogoRequest();
    void oversizedLogoIsDropped();
    void oversizedHeaderFileIsIgnored();

private:
    void writeHeaders(const QByteArray &ini);
    TestEnvScope m_env;
    TestHttpServer m_server;
    QTemporaryDir m_program;
};

void TestPurgewellHttp::initTestCase()
{
    Q_INIT_RESOURCE(purgewell);
    QVERIFY(m_server.isListening());
    QVERIFY(m_program.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_program.path()));
    RvSystemControl::SetProgramFolder(m_program.path());
    CLanguageManager::GetInstance()->LoadLanguage(m_program.path());
}

void TestPurgewellHttp::cleanupTestCase()
{
    RvSystemControl::Reset();
    CAppConfig::Reset();
}

void TestPurgewellHttp::init()
{
    CAppConfig::Reset();
    CAppConfig::SetValue(PurgewellKey::GetConfigUrl, m_server.urlString("/getPopoverConfig?pid=p5021"));
    CAppConfig::SetValue(PurgewellKey::SubmitFeedbackUrl, m_server.urlString("/submitFeedback"));
    CConfigMgr::GetInstance()->LoadConfig();
    CConfigMgr::GetInstance()->SetChannel("ch1");
    QFile::remove(m_program.filePath("requestHeader.ini"));
    CHttpRequestMgr::GetInstance()->Init();
    m_server.clearRoutes();
    m_server.clearRequests();
}

void TestPurgewellHttp::writeHeaders(const QByteArray &ini)
{
    QFile file(m_program.filePath("requestHeader.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ini);
    file.close();
    CHttpRequestMgr::GetInstance()->Init();
}

void TestPurgewellHttp::popoverReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("answerTypes");  // cate_num and text-box flag per answer
    QTest::addColumn<int>("products");
    QTest::newRow("array") << QByteArray("[1,2]") << false << "" << 0;
    QTest::newRow("broken json") << QByteArray("{\"code\":1,") << false << "" << 0;
    QTest::newRow("code not 1") << QByteArray(R"({"code":0,"data":{"popover_config":[{"cate_num":1,"config":[{"question":"q"}]}]}})") << false << "" << 0;
    QTest::newRow("no groups") << QByteArray(R"({"code":1,"data":{"popover_config":[]}})") << false << "" << 0;
    QTest::newRow("two groups") << QByteArray(R"({"code":1,"data":{"popover_config":[
        {"cate_num":1,"config":[{"question":"a","enable_textbox":0},{"question":"b","enable_textbox":1},{"question":"c"}]},
        {"cate_num":4,"config":[{"question":"d","enable_textbox":true,"box_prompt":"p"}]}],
        "recommended_product":[{"product":"P","brief":"B","img":"i","link":"l"}]}})")
        << true << "1-0 1-1 1-0 4-0" << 1;
    QTest::newRow("no products is fine") << QByteArray(R"({"code":1,"data":{"popover_config":[{"cate_num":2,"config":[{"question":"q"}]}]}})") << true << "2-0" << 0;
    QTest::newRow("hostile size") << QByteArray(R"({"code":1,"pad":")") + QByteArray(1100 * 1024, 'x') + "\"}" << false << "" << 0;
}

void TestPurgewellHttp::popoverReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QString, answerTypes);
    QFETCH(int, products);
    m_server.setBody("/getPopoverConfig", reply, 200, "application/json");
    CHttpRequestMgr *http = CHttpRequestMgr::GetInstance();
    QCOMPARE(http->GetPopoverConfig(), ok);
    QStringList types;
    for (const ST_QUESTION_INFO &q : http->GetQuestions())
        types << QString("%1-%2").arg(q.cate_num).arg(int(q.enable_textbox));
    QCOMPARE(types.join(' '), answerTypes);
    QCOMPARE(http->GetProducts().size(), products);
}

void TestPurgewellHttp::popoverRequestCarriesLanguage()
{
    m_server.setBody("/getPopoverConfig", "{}", 200, "application/json");
    CHttpRequestMgr::GetInstance()->GetPopoverConfig();
    QCOMPARE(m_server.lastRequest().target, QByteArray("/getPopoverConfig?pid=p5021&lang=English"));
}

void TestPurgewellHttp::popoverLimitIsThreeSeconds()
{
    TestHttpRoute stall;
    stall.stallBeforeHeaders = true;
    m_server.setRoute("/getPopoverConfig", stall);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!CHttpRequestMgr::GetInstance()->GetPopoverConfig());
    QVERIFY2(clock.elapsed() >= 2900 && clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
}

void TestPurgewellHttp::reportBodiesExact()
{
    ST_UNINSTALL_DATA data;
    data.guest_uuid = "u-1";
    data.pid = "77";
    data.email = "a@b.example";
    const QString time = "2026-01-02 03:04:05";
    QCOMPARE(CHttpRequestMgr::BuildGuestReport(data, time),
             QByteArray(R"({"information_sources":"77","lang":"English","operating_system":"windows","operating_type":"app","software_code":"u-1","source_site":"ch1","uninstall_time":"2026-01-02 03:04:05"})"));
    QCOMPARE(CHttpRequestMgr::BuildMemberReport(data, time),
             QByteArray(R"({"email":"a@b.example","information_sources":"77","lang":"English","last_uninstall":"2026-01-02 03:04:05","operating_system":"windows","operating_type":"app","source_site":"ch1"})"));
}

void TestPurgewellHttp::reportsGoToGuestAndMember_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("guestUrl");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("member") << "a@b.example" << true << QStringList{"/guest", "/member"};
    QTest::newRow("guest only") << "" << true << QStringList{"/guest"};
    QTest::newRow("nothing") << "" << false << QStringList{};
}

void TestPurgewellHttp::reportsGoToGuestAndMember()
{
    QFETCH(QString, email);
    QFETCH(bool, guestUrl);
    QFETCH(QStringList, paths);
    m_server.setBody("/guest", "ok");
    m_server.setBody("/member", "ok");
    ST_UNINSTALL_DATA data;
    data.email = email;
    data.guest_request = guestUrl ? m_server.urlString("/guest") : QString();
    data.member_request = m_server.urlString("/member");
    QVERIFY(CHttpRequestMgr::SendUninstallReportAndWait(data));
    QStringList got;
    for (const TestHttpRequest &r : m_server.requests()) {
        got << QString::fromLatin1(r.path);
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
    }
    QCOMPARE(got, paths);
}

void TestPurgewellHttp::reportAddressOffTheServiceHostIsRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("other host") << "https://collector.example/report";
    QTest::newRow("plain http elsewhere") << "http://collector.example/report";
    QTest::newRow("same host, other port") << "http://127.0.0.1:1/report";
    QTest::newRow("not a web address") << "file:///tmp/report";
}

void TestPurgewellHttp::reportAddressOffTheServiceHostIsRefused()
{
    QFETCH(QString, url);
    QVERIFY(!CHttpRequestMgr::PostJsonAndWait(url, "{}"));
    QVERIFY(!CHttpRequestMgr::PostJson(url, "{}"));
    ST_UNINSTALL_DATA data;
    data.guest_request = url;
    data.member_request = url;
    data.email = "a@b.example";
    CHttpRequestMgr::SendUninstallReportAndWait(data);
    QCOMPARE(m_server.requestCount(), 0);
}

void TestPurgewellHttp::extraHeadersOnlyKnownSafeNames()
{
    writeHeaders("[RequestHeader]\nX-Client=purge\nX-Token=abc\nHost=evil.example\n"
                 "Content-Length=1\nX-Split=\"a\\r\\nInjected: 1\"\n");
    const QMap<QString, QString> &headers = CHttpRequestMgr::ExtraHeaders();
    QCOMPARE(headers.keys(), (QStringList{"X-Client", "X-Token"}));
    m_server.setBody("/guest", "ok");
    ST_UNINSTALL_DATA data;
    data.guest_request = m_server.urlString("/guest");
    CHttpRequestMgr::SendUninstallReportAndWait(data);
    QCOMPARE(m_server.requestCount(), 1);
    const TestHttpRequest r = m_server.lastRequest();
    QCOMPARE(r.header("X-Client"), QByteArray("purge"));
    QCOMPARE(r.header("X-Token"), QByteArray("abc"));
    QVERIFY(!r.hasHeader("Injected"));
    QCOMPARE(r.header("Host"), QByteArray("127.0.0.1:" + QByteArray::number(m_server.port())));
}

void TestPurgewellHttp::feedbackBodyHasNoExtraHeaders()
{
    writeHeaders("[RequestHeader]\nX-Client=purge\n");
    m_server.setBody("/submitFeedback", "{\"code\":1}", 200, "application/json");
    QJsonObject body;
    body.insert("pid", "5021");
    body.insert("data", QJsonArray());
    CHttpRequestMgr::GetInstance()->SubmitFeedback(body);
    QTRY_COMPARE(m_server.requestCount("/submitFeedback"), 1);
    const TestHttpRequest r = m_server.lastRequest();
    QCOMPARE(r.body, QByteArray(R"({"data":[],"pid":"5021"})"));
    QVERIFY(!r.hasHeader("X-Client"));
    QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
}

void TestPurgewellHttp::twoTilesShareOneLogoRequest()
{
    QFile logo(":/res/image/logo.png");
    QVERIFY(logo.open(QIODevice::ReadOnly));
    TestHttpRoute route = TestHttpRoute::fromBody(logo.readAll(), 200, "image/png");
    route.delayMs = 100;
    m_server.setRoute("/logo.png", route);
    QWidget host;
    CProductInfoWidget first(&host), second(&host);
    const ST_PRODUCT_INFO info {"P", "B", m_server.urlString("/logo.png"), "https://www.brannoch.example/p"};
    first.SetProductInfo(info);
    second.SetProductInfo(info);
    QTRY_VERIFY(first.logoLabel()->pixmap() && !first.logoLabel()->pixmap()->isNull());
    QTRY_VERIFY(second.logoLabel()->pixmap() && !second.logoLabel()->pixmap()->isNull());
    QCOMPARE(m_server.requestCount("/logo.png"), 1);
}

void TestPurgewellHttp::oversizedLogoIsDropped()
{
    m_server.setBody("/huge.png", QByteArray(CHttpRequestMgr::kMaxLogoBytes + 64 * 1024, 'x'), 200, "image/png");
    bool called = false;
    QPixmap got(1, 1);
    CHttpRequestMgr::GetInstance()->RequestLogo(m_server.url("/huge.png"), [&](const QPixmap &p) {
        called = true;
        got = p;
    });
    QTRY_VERIFY(called);
    QVERIFY(got.isNull());
}

void TestPurgewellHttp::oversizedHeaderFileIsIgnored()
{
    writeHeaders("[RequestHeader]\nX-Client=purge\n" + QByteArray(70 * 1024, '#'));
    QVERIFY(CHttpRequestMgr::ExtraHeaders().isEmpty());
}

QTEST_MAIN(TestPurgewellHttp)
#include "tst_purgewell_http.moc"
