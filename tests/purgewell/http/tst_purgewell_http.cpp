/*
 * Drives the uninstaller's HTTP code against local servers and checks what goes out, what is
 * accepted back, and how soon an oversized, endless or silent answer is given up. The helpers at
 * the top build compressed bodies and PNGs of a chosen size, measure the process's memory and turn
 * the callback of a logo request into a blocking call. The code under test lives in singletons, so
 * init() puts configuration, channel, extra headers, routes and recorded requests back to a known
 * state before each row. A case that moves the service host sets the value first and calls
 * LoadConfig() after it. Cases that count connections, sent bytes or cached logos start a server
 * of their own.
 */
#include "config/AppConfig.h"
#include "HttpRequestMgr.h"
#include "LanguageManager.h"
#include "MoreProductWidget.h"
#include "PurgewellTestSupport.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestProxy.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <memory>
#include <optional>
#include <zlib.h>

namespace {
// Deflates text followed by `zeros` zero bytes (gzip wrapper with windowBits 31, zlib wrapper
// with 15) without ever holding the zeros: a bomb of many MiB in a few hundred KiB.
QByteArray deflated(const QByteArray &text, qint64 zeros, int windowBits)
{
    // The zeroed structure leaves the allocator pointers null, which makes zlib use its own; they
    // have to be set before deflateInit2 reads them.
    z_stream z {};
    deflateInit2(&z, 9, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    // The same 1 MiB of zeros is fed again and again, so memory use stays at this chunk, the
    // output buffer and the compressed result, however many zeros are asked for.
    const QByteArray chunk(1 << 20, '\0');
    QByteArray out;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    // Feeds one piece of input and drains what deflate has ready. A buffer filled to the end
    // (avail_out 0) may mean that more output is pending, so the loop runs until a call leaves
    // room. Stopping earlier would lose the tail of the stream, above all after Z_FINISH.
    auto feed = [&](const char *data, qint64 size, int flush) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        z.avail_in = uInt(size);
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer.data());
            z.avail_out = uInt(buffer.size());
            deflate(&z, flush);
            out.append(buffer.constData(), buffer.size() - int(z.avail_out));
        } while (z.avail_out == 0);
    };
    // Z_FINISH has to go with the last input and no earlier. Without zeros the text is the last
    // input and closes the stream here; otherwise the loop below closes it.
    feed(text.constData(), text.size(), zeros == 0 ? Z_FINISH : Z_NO_FLUSH);
    for (qint64 left = zeros; left > 0;) {
        const qint64 take = qMin<qint64>(left, chunk.size());
        left -= take;
        // For 2.5 MiB of zeros this passes 1 MiB, 1 MiB and 0.5 MiB. left is lowered before the
        // call, so it is 0 for the third piece and that one carries Z_FINISH.
        feed(chunk.constData(), take, left == 0 ? Z_FINISH : Z_NO_FLUSH);
    }
    deflateEnd(&z);
    return out;
}

QByteArray deflateZeros(qint64 zeros, int windowBits)
{
    return deflated(QByteArray(), zeros, windowBits);
}

QByteArray gzipText(const QByteArray &text)
{
    return deflated(text, 0, 31);
}

// Appends one PNG chunk: the big-endian length of the data alone, the four-letter type, the data,
// then a CRC over type and data. IHDR with its 13 data bytes thus states length 13, has its CRC
// taken over 17 bytes and occupies 25 bytes in all.
void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    uchar length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png.append(reinterpret_cast<const char *>(length), 4);
    // Type and data are joined because the CRC covers both, while the length written above leaves
    // the type out.
    const QByteArray typed = QByteArray(type) + data;
    png.append(typed);
    uchar crc[4];
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))), crc);
    png.append(reinterpret_cast<const char *>(crc), 4);
}

// A real, black, one-bit PNG of that size: a few KiB even at 16000 x 16000.
QByteArray blackPng(int width, int height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Width fills bytes 0 to 3 and height bytes 4 to 7, both big-endian. The bytes left at zero
    // also choose the standard compression and filter methods.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), reinterpret_cast<uchar *>(header.data()));
    qToBigEndian<quint32>(quint32(height), reinterpret_cast<uchar *>(header.data()) + 4);
    header[8] = 1;  // bit depth; colour type 0 (grey), no interlace
    appendChunk(png, "IHDR", header);
    // Pixels are packed eight to a byte and rounded up: a width of 40 gives 1 + 5 = 6 bytes a row,
    // 1025 gives 1 + 129 = 130. The qint64 type keeps the later product with the height in 64
    // bits.
    const qint64 rowBytes = 1 + (width + 7) / 8;  // filter byte and the row
    // Zeros serve as the whole picture: a zero filter byte means an unfiltered row, and zero bits
    // are black in greyscale. IDAT needs the zlib wrapper, hence 15 and not the gzip value 31.
    appendChunk(png, "IDAT", deflateZeros(rowBytes * height, 15));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// Reads one figure in kB from Linux's process status. The key includes the colon: for "VmRSS:" and
// a line such as "VmRSS:   1234 kB" the rest is trimmed and cut at the next space, giving 1234.
// Returns -1 when the file can't be opened or has no such line.
qint64 statusKb(const char *key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Peak resident memory since the last call, in MiB above the resident memory at that call.
class PeakMemory
{
public:
    PeakMemory()
    {
        // Unbuffered, so that write() reaches the kernel at once and its result tells whether the
        // reset was accepted; a buffered write would report success before the kernel had seen it.
        QFile refs("/proc/self/clear_refs");
        // Resets the peak to the present; where that is refused, only the present counts.
        m_peak = refs.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && refs.write("5") == 1;
        // Taken after the reset, so that peak and starting figure refer to the same moment. The
        // other way round, an earlier peak could be counted as growth.
        m_startKb = statusKb("VmRSS:");
    }
    // Can be called repeatedly, as it resets nothing. With the peak available, memory that was
    // taken and given back in between still counts; without it, just what is resident at the call
    // does. The figures are for the whole process, so large test data should exist before the
    // object is made.
    double GrowthMiB() const { return (statusKb(m_peak ? "VmHWM:" : "VmRSS:") - m_startKb) / 1024.0; }

private:
    bool m_peak = false;
    qint64 m_startKb = 0;
};

// Asks for a logo and waits for its answer; false when none came within 15 s.
bool fetchLogo(const QUrl &url, QPixmap *got)
{
    // Picture and flag are shared with the callback because it may still come after the 15 s are
    // over and this function has returned. Captured references to locals would dangle by then.
    auto answer = std::make_shared<QPixmap>();
    auto answered = std::make_shared<bool>(false);
    QEventLoop loop;
    // Becomes null when the loop is destroyed, so a late callback finds nothing to quit.
    QPointer<QEventLoop> waiting(&loop);
    CHttpRequestMgr::GetInstance()->RequestLogo(url, [answer, answered, waiting](const QPixmap &p) {
        *answer = p;
        *answered = true;
        if (waiting)
            waiting->quit();
    });
    // The callback may already have run inside RequestLogo. Its quit() on a loop not yet running
    // has no effect, so entering exec() then would wait out the full 15 s.
    if (!*answered) {
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    *got = *answer;
    // False means the wait ran out, and the caller's picture is then a null one. True with a null
    // picture means that the request ended without a usable logo; the refusal cases rely on this
    // difference.
    return *answered;
}
}

// Qt Test runs a slot once for each row of the slot with the same name and "_data", with init()
// before each run. The members live through the whole run, so what one row leaves in them is
// visible to the next unless init() clears it.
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
    void popoverErrorIsLogged_data();
    void popoverErrorIsLogged();
    void popoverEndsAtTheCap_data();
    void popoverEndsAtTheCap();
    void otherRequestsEndAtTheirCap_data();
    void otherRequestsEndAtTheirCap();
    void logoHostileFramingsEndAtTheCap_data();
    void logoHostileFramingsEndAtTheCap();
    void logoServedFromTheDiskCache_data();
    void logoServedFromTheDiskCache();
    void reportBodiesExact();
    void reportsGoToGuestAndMember_data();
    void reportsGoToGuestAndMember();
    void reportAddressOffTheServiceHostIsRefused_data();
    void reportAddressOffTheServiceHostIsRefused();
    void extraHeadersOnlyKnownSafeNames();
    void feedbackBodyHasNoExtraHeaders();
    void feedbackReplyIsLogged_data();
    void feedbackReplyIsLogged();
    void twoTilesShareOneLogoRequest();
    void oversizedLogoIsDropped();
    void oversizedHeaderFileIsIgnored();
    void reportHostRule_data();
    void reportHostRule();
    void unreadAnswerIsCapped();
    void encodedAnswersAreRefused_data();
    void encodedAnswersAreRefused();
    void logoSizeReadBeforeDecoding_data();
    void logoSizeReadBeforeDecoding();
    void logoAddressRule_data();
    void logoAddressRule();
    void throughTheProxy_data();
    void throughTheProxy();
    void popoverEndsBehindAnEndlessRefusal();

private:
    void writeHeaders(const QByteArray &ini);
    TestEnvScope m_env;
    TestHttpServer m_server;
    // Stands in for the program folder, where requestHeader.ini is looked for, and for TMPDIR, so
    // that files made during the run go away with it.
    QTemporaryDir m_program;
};

// Folder and TMPDIR are set before the first call into the singletons. No language file is written
// to the folder, and the requests compared further down carry "English" as their language.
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

// The order matters: the service host is set before LoadConfig() takes it over, and a header file
// left by an earlier case is removed before Init() runs, or its headers would go out with the next
// case's reports. The channel "ch1" comes back as source_site in the report bodies.
void TestPurgewellHttp::init()
{
    CAppConfig::Reset();
    CAppConfig::SetValue(PurgewellKey::ServiceHost, m_server.urlString());
    CConfigMgr::GetInstance()->LoadConfig();
    CConfigMgr::GetInstance()->SetChannel("ch1");
    QFile::remove(m_program.filePath("requestHeader.ini"));
    CHttpRequestMgr::GetInstance()->Init();
    m_server.clearRoutes();
    m_server.clearRequests();
}

// Writes the header file and loads it. init() has already run by then, without a file, so Init()
// has to be called again, and after close(), when the bytes are on disk. A failed QVERIFY here
// leaves just this helper; the calling test goes on, though it is marked as failed.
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
    // Expected as "1-0 1-1 1-0 4-0": the answers of both groups in one list, each with its group's
    // cate_num. A missing enable_textbox counts as 0, and so does the JSON value true in the last
    // answer; the number 1 is what turns the box on.
    QTest::newRow("two groups") << QByteArray(R"({"code":1,"data":{"popover_config":[
        {"cate_num":1,"config":[{"question":"a","enable_textbox":0},{"question":"b","enable_textbox":1},{"question":"c"}]},
        {"cate_num":4,"config":[{"question":"d","enable_textbox":true,"box_prompt":"p"}]}],
        "recommended_product":[{"product":"P","brief":"B","img":"i","link":"l"}]}})")
        << true << "1-0 1-1 1-0 4-0" << 1;
    QTest::newRow("no products is fine") << QByteArray(R"({"code":1,"data":{"popover_config":[{"cate_num":2,"config":[{"question":"q"}]}]}})") << true << "2-0" << 0;
    QTest::newRow("hostile size") << QByteArray(R"({"code":1,"pad":")") + QByteArray(1100 * 1024, 'x') + "\"}" << false << "" << 0;
}

// The lists are compared for refused replies too: the manager is the same object from row to row,
// and a failed fetch must not leave an earlier row's answers or products in it.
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
    // Products are optional: a reply without them is accepted with an empty list, whereas one
    // without question groups is refused.
    QCOMPARE(http->GetProducts().size(), products);
}

void TestPurgewellHttp::popoverRequestCarriesLanguage()
{
    // The reply is empty because nothing but the request counts here; the result of the fetch is
    // ignored.
    m_server.setBody("/getPopoverConfig", "{}", 200, "application/json");
    CHttpRequestMgr::GetInstance()->GetPopoverConfig();
    QCOMPARE(m_server.lastRequest().target, QByteArray("/getPopoverConfig?pid=p5021&lang=English"));
}

// The route takes the request and stays silent, so the time measured is that of the limit itself.
// The allowed span is 2900 to 4500 ms: a little early for timer rounding, later for a busy
// machine.
void TestPurgewellHttp::popoverLimitIsThreeSeconds()
{
    TestHttpRoute stall;
    stall.stallBeforeHeaders = true;
    m_server.setRoute("/getPopoverConfig", stall);
    QElapsedTimer clock;
    clock.start();
    DebugLines log;
    QVERIFY(!CHttpRequestMgr::GetInstance()->GetPopoverConfig());
    // The server never answers: only the limit ends the request, and not before its time.
    QCOMPARE(CHttpRequestMgr::kRequestLimitMs, 3000);
    QVERIFY2(clock.elapsed() >= 2900 && clock.elapsed() < CHttpRequestMgr::kRequestLimitMs + 1500,
             qPrintable(QString::number(clock.elapsed())));
    // The line of the time limit, with the fetch's reason; no error line.
    QCOMPARE(log.matching("^get config "), QStringList{"get config time out (time limit)"});
}

// The number in each expected line is Qt's network error code: 1 connection refused, 5 cancelled,
// 105 proxy authentication, 203 not found, 204 authentication. Ending at the cap shows as a
// cancelled request, and the reason in brackets is what tells it from other cancellations.
void TestPurgewellHttp::popoverErrorIsLogged_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("line");
    QTest::newRow("not found") << "404" << "^get config error: 203 .*Not Found$";
    QTest::newRow("connection refused") << "refused" << "^get config error: 1 Connection refused$";
    QTest::newRow("past the cap") << "cap" << "^get config error: 5 Operation canceled \\(size limit\\)$";
    QTest::newRow("one chunk far past the cap")
        << "chunk" << "^get config error: 5 Operation canceled \\(size limit\\)$";
    // Nothing here logs in: a challenge is a failure with Qt's text, whatever body follows.
    QTest::newRow("401, endless body") << "401" << "^get config error: 204 Host requires authentication$";
    QTest::newRow("407, endless body") << "407" << "^get config error: 105 Proxy requires authentication$";
}

// Sets up the failure named by the row, then asks for the configuration and expects exactly one
// log line about it. A second line would mean that one failure was reported twice.
void TestPurgewellHttp::popoverErrorIsLogged()
{
    QFETCH(QString, failure);
    QFETCH(QString, line);
    if (failure == "404") {
        m_server.setBody("/getPopoverConfig", "gone", 404, "text/plain");
    } else if (failure == "refused") {
        // A port that was free a moment ago: nothing listens there.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        // Taken over by LoadConfig() on the next line; without that the request would still go to
        // the running server.
        CAppConfig::SetValue(PurgewellKey::ServiceHost, QString("http://127.0.0.1:%1").arg(port));
        CConfigMgr::GetInstance()->LoadConfig();
    } else if (failure == "cap") {
        m_server.setBody("/getPopoverConfig", QByteArray(CHttpRequestMgr::kMaxReplyBytes + 1, 'x'), 200,
                         "application/json");
    } else {
        // The failures left are "chunk", sent with status 200, and "401" and "407", whose names
        // are used as the status itself.
        TestHttpRoute hostile = TestHttpRoute::fromBody(QByteArray(64 * 1024, 'x'), failure == "chunk" ? 200 : failure.toInt(),
                                                        "application/json");
        hostile.endlessBody = true;
        if (failure == "chunk")
            hostile.chunkSizeLine = "7fffffffffffffff";
        m_server.setRoute("/getPopoverConfig", hostile);
    }
    // Created after the setup and before the fetch, so that it holds the lines of this request.
    DebugLines log;
    QVERIFY(!CHttpRequestMgr::GetInstance()->GetPopoverConfig());
    const QStringList lines = log.matching("^get config ");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(QRegularExpression(line).match(lines.first()).hasMatch(), qPrintable(lines.first()));
}

void TestPurgewellHttp::popoverEndsAtTheCap_data()
{
    QTest::addColumn<bool>("endless");
    QTest::addColumn<qint64>("size");
    // The cast is needed: Qt Test compares the type of each value with its column's, and a plain
    // int does not fit a qint64 column.
    QTest::newRow("2 MiB with its length") << false << qint64(2 * 1024 * 1024);
    QTest::newRow("one byte past the cap") << false << CHttpRequestMgr::kMaxReplyBytes + 1;
    QTest::newRow("endless, no length") << true << qint64(64 * 1024);
}

// The announced message is the real check: Qt Test fails the case if a message passed to
// ignoreMessage never appears. An answer ended by the time limit is logged in other words and
// would therefore fail here.
void TestPurgewellHttp::popoverEndsAtTheCap()
{
    QFETCH(bool, endless);
    QFETCH(qint64, size);
    // The filler brings the whole body to exactly the row's size: this beginning has 17 bytes, so
    // for 65536 it takes 65519 more.
    const QByteArray start = R"({"code":1,"pad":")";
    TestHttpRoute route = TestHttpRoute::fromBody(start + QByteArray(int(size - start.size()), 'x'), 200,
                                                  "application/json");
    route.endlessBody = endless;
    m_server.setRoute("/getPopoverConfig", route);
    // Ended by the cap, not by the time limit.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^get config error: .*\\(size limit\\)$"));
    QVERIFY(!CHttpRequestMgr::GetInstance()->GetPopoverConfig());
}

void TestPurgewellHttp::otherRequestsEndAtTheirCap_data()
{
    QTest::addColumn<QString>("request");   // "logo", "report", "report, waited for" or "feedback"
    QTest::addColumn<bool>("endless");
    QTest::addColumn<qint64>("size");
    const QList<QPair<QString, qint64>> caps{{"logo", CHttpRequestMgr::kMaxLogoBytes},
                                            {"report", CHttpRequestMgr::kMaxIgnoredReplyBytes},
                                            {"report, waited for", CHttpRequestMgr::kMaxIgnoredReplyBytes},
                                            {"feedback", CHttpRequestMgr::kMaxIgnoredReplyBytes}};
    // Three rows for each kind of request: far past the cap, the smallest size past it, and an
    // answer that has no end.
    for (const auto &cap : caps) {
        QTest::addRow("%s: four times the cap, with its length", qPrintable(cap.first))
            << cap.first << false << 4 * cap.second;
        QTest::addRow("%s: one byte past the cap", qPrintable(cap.first)) << cap.first << false << cap.second + 1;
        QTest::addRow("%s: endless, no length", qPrintable(cap.first)) << cap.first << true << qint64(64 * 1024);
    }
    // The cap itself is still allowed; together with the row one byte larger this pins the limit
    // to the byte.
    QTest::newRow("logo: exactly the cap, shown") << "logo" << false << CHttpRequestMgr::kMaxLogoBytes;
}

// Each ends the moment its answer passes the cap, long before its time limit (an endless answer
// would never reach a limit on silence at all), and what passed the cap is not used.
void TestPurgewellHttp::otherRequestsEndAtTheirCap()
{
    QFETCH(QString, request);
    QFETCH(bool, endless);
    QFETCH(qint64, size);
    // A server of its own, named as the service host: the reports and the feedback go there.
    TestHttpServer server;
    CAppConfig::SetValue(PurgewellKey::ServiceHost, server.urlString());
    CConfigMgr::GetInstance()->LoadConfig();
    const bool logo = request == "logo";
    const QString path = logo ? "/cap-logo.png" : request == "feedback" ? "/submitFeedback" : "/guest";
    // A logo that reads as one (trailing bytes after its end are ignored by the decoder).
    QByteArray body = logo ? blackPng(40, 40) : QByteArray("{}");
    // Zero bytes bring the body to the row's size without spoiling the picture, so when a logo is
    // dropped its size is the reason, not its contents.
    body.append(QByteArray(int(size - body.size()), '\0'));
    TestHttpRoute route = TestHttpRoute::fromBody(body, 200, logo ? "image/png" : "application/json");
    route.endlessBody = endless;
    server.setRoute(path, route);

    QElapsedTimer clock;
    clock.start();
    int limitMs = CHttpRequestMgr::kRequestLimitMs;
    if (logo) {
        QPixmap got;
        QVERIFY(fetchLogo(server.url(path), &got));
        // An endless answer must give no picture even though a complete PNG stands at its
        // beginning.
        QCOMPARE(got.isNull(), endless || size > CHttpRequestMgr::kMaxLogoBytes);
        limitMs = CHttpRequestMgr::kLogoTimeLimitMs;
    } else if (request == "report") {
        // PostJson returns without waiting for the answer; true says that the request was started.
        // Its end is seen further down, by the connection closing.
        QVERIFY(CHttpRequestMgr::PostJson(server.urlString(path), "{}"));
        limitMs = CHttpRequestMgr::kPostTimeLimitMs;
    } else if (request == "feedback") {
        CHttpRequestMgr::GetInstance()->SubmitFeedback(QJsonObject{{"pid", "5021"}});
        limitMs = CHttpRequestMgr::kPostTimeLimitMs;
    } else {
        QVERIFY(CHttpRequestMgr::PostJsonAndWait(server.urlString(path), "{}"));
    }
    // Tries again while events are handled, since a report not waited for and the feedback may
    // reach the server after the calls above have returned.
    QTRY_COMPARE(server.requestCount(path), 1);
    // A logo has ended with its answer (the shared manager may keep a connection whose answer
    // came whole); a report or the feedback gives up its connection with its own manager, and
    // an endless answer ends only when the program gives it up.
    if (!logo || endless)
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, 2 * limitMs);
    qInfo("%s: ended after %lld ms", QTest::currentDataTag(), clock.elapsed());
    // Half the limit separates the two ways to end: with a limit of 3000 ms the request must be
    // over within 1500, which the limit alone could not bring about.
    QVERIFY2(clock.elapsed() < limitMs / 2, qPrintable(QString::number(clock.elapsed())));
}

void TestPurgewellHttp::logoHostileFramingsEndAtTheCap_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("chunkSizeLine");   // empty: an endless body closed to end it
    QTest::newRow("one chunk far past the cap") << 200 << QByteArray("7fffffffffffffff");
    QTest::newRow("401, endless body") << 401 << QByteArray();
    QTest::newRow("401, one endless chunk") << 401 << QByteArray("7fffffffffffffff");
    QTest::newRow("407, endless body") << 407 << QByteArray();
}

// The shared manager with its disk cache, bounded too, also while the window's thread is busy:
// the server manages to send the cap and the sockets' buffers, not the gigabytes it would send
// until the logo's time limit.
void TestPurgewellHttp::logoHostileFramingsEndAtTheCap()
{
    QFETCH(int, status);
    QFETCH(QByteArray, chunkSizeLine);
    // 64 MiB leaves room for what the sockets hold between both ends, yet a reader that goes on
    // past the cap reaches it quickly.
    const qint64 bound = 64 * 1024 * 1024;
    TestHttpServer server;
    TestHttpRoute hostile = TestHttpRoute::fromBody(blackPng(40, 40) + QByteArray(64 * 1024, '\0'), status, "image/png");
    hostile.endlessBody = true;
    hostile.chunkSizeLine = chunkSizeLine;
    server.setRoute("/hostile.png", hostile);
    CHttpRequestMgr *http = CHttpRequestMgr::GetInstance();
    // Shared with the callback because a failing check returns from this function while the
    // request may still be running.
    auto answered = std::make_shared<bool>(false);
    auto logo = std::make_shared<QPixmap>();
    http->RequestLogo(server.url("/hostile.png"), [answered, logo](const QPixmap &p) {
        *logo = p;
        *answered = true;
    });
    // Busy from the moment the answer begins (long enough for a reader that keeps the chunk on
    // another thread to pass the bound): nothing may read on meanwhile.
    auto *reply = http->GetNetworkManager()->findChild<QNetworkReply *>();
    QVERIFY(reply);
    connect(reply, &QNetworkReply::metaDataChanged, this, [&server, bound] { server.holdCallerBusy(bound, 8000); });
    QTRY_VERIFY_WITH_TIMEOUT(*answered, 30000);
    QVERIFY(logo->isNull());
    // Read after the answer has come, so it includes what was sent while this thread was held up.
    const qint64 sent = server.bodyBytesSent();
    qInfo("server sent %lld bytes", sent);
    QVERIFY2(sent < bound, qPrintable(QString::number(sent)));
}

void TestPurgewellHttp::logoServedFromTheDiskCache_data()
{
    QTest::addColumn<QByteArray>("cacheControl");
    QTest::addColumn<int>("requests");   // for two tiles asking one after the other
    QTest::newRow("plain answer") << QByteArray() << 1;
    QTest::newRow("kept an hour") << QByteArray("max-age=3600") << 1;
    QTest::newRow("not to be stored") << QByteArray("no-store") << 2;
}

// A logo fetched before comes from the shared manager's disk cache, not the network.
void TestPurgewellHttp::logoServedFromTheDiskCache()
{
    QFETCH(QByteArray, cacheControl);
    QFETCH(int, requests);
    TestHttpServer server;
    TestHttpRoute route = TestHttpRoute::fromBody(blackPng(40, 40), 200, "image/png");
    if (!cacheControl.isEmpty())
        route.addHeader("Cache-Control", cacheControl);
    // Each row's server has a port of its own, so no row finds another's logo stored.
    const QString path = "/cached.png";
    server.setRoute(path, route);
    // fetchLogo waits for each answer, so the second request can't join the first while it is
    // running. A count of 1 therefore means that the logo was stored. Its size is checked both
    // times, as the stored copy has to decode as well.
    for (int i = 0; i < 2; ++i) {
        QPixmap got;
        QVERIFY(fetchLogo(server.url(path), &got));
        QCOMPARE(got.size(), QSize(40, 40));
    }
    QCOMPARE(server.requestCount(path), requests);
}

// The time is handed in, which makes the bodies comparable byte for byte. Their keys are in
// alphabetical order because QJsonObject keeps them sorted. The guest's report carries guest_uuid
// as software_code; the member's carries the e-mail address and calls the time last_uninstall.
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
    // The member address is set in every row, but without an e-mail address nothing goes to it.
    // Having nothing to send counts as success.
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
    // The comparison includes the order: the guest's report arrives before the member's.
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

// Tries each way to send a report. The two direct calls must say by their result that they refused
// the address; the whole report, with both addresses replaced, must not fall back to the service's
// server either.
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
    // The last value holds backslash escapes, not real line breaks. A reader that decodes them
    // gets a CR and LF inside the value, which would begin a header line of its own on the wire.
    writeHeaders("[RequestHeader]\nX-Client=purge\nX-Token=abc\nHost=evil.example\n"
                 "Content-Length=1\nAccept-Encoding=gzip\nX-Split=\"a\\r\\nInjected: 1\"\n");
    const QMap<QString, QString> &headers = CHttpRequestMgr::ExtraHeaders();
    // QMap returns its keys sorted, so the order in the file does not matter. Host,
    // Content-Length, Accept-Encoding and the value with the line break must all be gone.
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
    // Host must still name the server actually called, not the value from the header file.
    QCOMPARE(r.header("Host"), QByteArray("127.0.0.1:" + QByteArray::number(m_server.port())));
}

// The extra headers are loaded here and still must not go with the feedback, unlike the reports.
// "data" comes before "pid" in the expected body, though inserted after it, as QJsonObject sorts
// its keys.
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

void TestPurgewellHttp::feedbackReplyIsLogged_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("length");        // of the body
    QTest::addColumn<bool>("cut");
    const int cap = int(CHttpRequestMgr::kMaxIgnoredReplyBytes);
    QTest::newRow("accepted") << 200 << 40 << false;
    QTest::newRow("server fault") << 500 << 40 << false;
    QTest::newRow("not found") << 404 << 40 << false;
    QTest::newRow("past 4096 characters") << 200 << 5000 << false;
    QTest::newRow("exactly at the cap") << 200 << cap << false;
    QTest::newRow("past the cap") << 200 << cap + 1000 << true;
    QTest::newRow("an error answer past the cap") << 500 << 3 * cap << true;
}

// The reply's body goes to the debug log, an error answer's too, whole up to the cap; past it,
// its first part and a line saying where it was cut.
void TestPurgewellHttp::feedbackReplyIsLogged()
{
    QFETCH(int, status);
    QFETCH(int, length);
    QFETCH(bool, cut);
    QByteArray body = R"({"code":0,"msg":"feedback )" + QByteArray::number(status) + R"( )";
    // The 2 stands for the closing quote and brace. With status 200 the beginning has 30 bytes, so
    // a length of 40 takes 8 letters: 30 + 8 + 2 = 40.
    body += QByteArray(qMax(0, length - body.size() - 2), 'f') + R"("})";
    m_server.setBody("/submitFeedback", body, status, "application/json");
    DebugLines log;
    CHttpRequestMgr::GetInstance()->SubmitFeedback(QJsonObject{{"pid", "5021"}});
    QTRY_COMPARE(log.matching("^feedback reply:").size(), 1);
    const QString line = log.matching("^feedback reply:").first();
    // A reply 1000 bytes past the cap must be logged with exactly its first 65536 bytes. The log
    // puts the text in quotes and escapes the quotes inside, so the expected text gets the same
    // treatment below.
    const QByteArray logged = cut ? body.left(int(CHttpRequestMgr::kMaxIgnoredReplyBytes)) : body;
    const QString quoted = QString::fromLatin1(logged).replace("\"", "\\\"");
    QVERIFY2(line == "feedback reply: \"" + quoted + "\"", qPrintable(line.left(200)));
    // This line has no colon after "reply", so the pattern used above does not count it as a
    // second reply.
    QCOMPARE(log.matching("^feedback reply cut at 65536 bytes$").size(), cut ? 1 : 0);
}

void TestPurgewellHttp::twoTilesShareOneLogoRequest()
{
    QFile logo(":/res/image/logo.png");
    QVERIFY(logo.open(QIODevice::ReadOnly));
    TestHttpRoute route = TestHttpRoute::fromBody(logo.readAll(), 200, "image/png");
    // Keeps the first tile's request open for 100 ms, so that the second tile asks while it is
    // still running. Sharing a running request is what is checked, not the disk cache.
    route.delayMs = 100;
    m_server.setRoute("/logo.png", route);
    QWidget host;
    // Declared before the tiles and so destroyed after them. The tiles leave their parent's child
    // list first; in the other order the parent would try to delete objects on the stack.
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
    QPixmap got(1, 1);
    QVERIFY(fetchLogo(m_server.url("/huge.png"), &got));
    QVERIFY(got.isNull());
}

// The file begins with a header that is accepted when the file is small. Past the size limit the
// whole file is ignored, not just the part beyond it.
void TestPurgewellHttp::oversizedHeaderFileIsIgnored()
{
    writeHeaders("[RequestHeader]\nX-Client=purge\n" + QByteArray(70 * 1024, '#'));
    QVERIFY(CHttpRequestMgr::ExtraHeaders().isEmpty());
}

void TestPurgewellHttp::reportHostRule_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("allowed");
    // The service is https://svc.brannoch.example/getPopoverConfig?pid=p5021.
    QTest::newRow("https, other host") << "https://collector.example/report" << false;
    QTest::newRow("https, same host, other path") << "https://svc.brannoch.example/report/guest" << true;
    QTest::newRow("https, host in other case") << "https://SVC.Brannoch.Example/report" << true;
    QTest::newRow("https, service host as prefix") << "https://svc.brannoch.example.collector.example/r" << false;
    QTest::newRow("https, service host as user") << "https://svc.brannoch.example@collector.example/r" << false;
    QTest::newRow("https, service host in the path") << "https://collector.example/svc.brannoch.example/r" << false;
    QTest::newRow("https, sub-domain of the service") << "https://a.svc.brannoch.example/r" << false;
    QTest::newRow("https, same host, other port") << "https://svc.brannoch.example:8443/r" << false;
    // The service is configured with https, so a report to the same host over plain http is
    // refused as well.
    QTest::newRow("http, same host") << "http://svc.brannoch.example/r" << false;
}

void TestPurgewellHttp::reportHostRule()
{
    QFETCH(QString, report);
    QFETCH(bool, allowed);
    CAppConfig::SetValue(PurgewellKey::ServiceHost, "https://svc.brannoch.example");
    CConfigMgr::GetInstance()->LoadConfig();
    QCOMPARE(CConfigMgr::GetInstance()->IsOnServiceHost(QUrl(report)), allowed);
    // PostJson is tried for refused addresses alone: for an allowed one it would start a real
    // request to a name outside this machine.
    if (!allowed)
        QVERIFY(!CHttpRequestMgr::PostJson(report, "{}"));
}

void TestPurgewellHttp::unreadAnswerIsCapped()
{
    // An answer without end: before the cap it was buffered until the time limit (1.3 GiB in 3 s).
    TestHttpRoute endless = TestHttpRoute::fromBody(QByteArray(64 * 1024, 'x'));
    endless.endlessBody = true;
    m_server.setRoute("/guest", endless);
    ST_UNINSTALL_DATA data;
    data.guest_request = m_server.urlString("/guest");
    QElapsedTimer clock;
    clock.start();
    // Created after the route, so that the body prepared for the server is not counted as growth.
    const PeakMemory memory;
    // True although the answer was broken off: its contents are not used, so passing the cap is no
    // failure to report.
    QVERIFY(CHttpRequestMgr::SendUninstallReportAndWait(data));
    qInfo("endless report answer: peak memory growth %.1f MiB, %lld ms", memory.GrowthMiB(), clock.elapsed());
    QCOMPARE(m_server.requestCount("/guest"), 1);
    // Qt's network thread reads ahead of the cap while the abort reaches it: tens of MiB.
    QVERIFY2(memory.GrowthMiB() < 256, qPrintable(QString::number(memory.GrowthMiB())));
    // At most 2500 ms, which shows that the cap and not the time limit of 3000 ms ended the wait.
    QVERIFY2(clock.elapsed() < CHttpRequestMgr::kRequestLimitMs - 500, qPrintable(QString::number(clock.elapsed())));
}

void TestPurgewellHttp::encodedAnswersAreRefused_data()
{
    QTest::addColumn<QString>("fetch");      // "config" or "logo"
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("encoding");
    // The window value 31 gives the gzip wrapper. The deflate row uses 15 instead, as the HTTP
    // encoding of that name means the zlib format.
    const QByteArray bomb = deflateZeros(Q_INT64_C(256) << 20, 31);  // 256 MiB of zeros
    QTest::newRow("configuration, gzip bomb") << "config" << bomb << QByteArray("gzip");
    QTest::newRow("logo, gzip bomb") << "logo" << bomb << QByteArray("gzip");
    QTest::newRow("configuration, small gzip") << "config"
        << gzipText(R"({"code":1,"data":{"popover_config":[{"cate_num":2,"config":[{"question":"q"}]}]}})")
        << QByteArray("gzip");
    // Readable as it stands, but not what was asked for.
    QTest::newRow("configuration, plain text labelled gzip") << "config"
        << QByteArray(R"({"code":1,"data":{"popover_config":[{"cate_num":2,"config":[{"question":"q"}]}]}})")
        << QByteArray("gzip");
    QTest::newRow("logo, deflate bomb") << "logo" << deflateZeros(Q_INT64_C(256) << 20, 15) << QByteArray("deflate");
}

void TestPurgewellHttp::encodedAnswersAreRefused()
{
    QFETCH(QString, fetch);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, encoding);
    TestHttpRoute route = TestHttpRoute::fromBody(body, 200, fetch == "config" ? "application/json" : "image/png");
    route.addHeader("Content-Encoding", encoding);
    // Each logo row gets a path of its own, made from the row's name, so that it can't be answered
    // from what the disk cache holds for another row.
    const QString path = fetch == "config" ? "/getPopoverConfig" : "/bomb-" + QString(QTest::currentDataTag()).replace(' ', '-');
    m_server.setRoute(path, route);

    QElapsedTimer clock;
    clock.start();
    const PeakMemory memory;
    if (fetch == "config") {
        QVERIFY(!CHttpRequestMgr::GetInstance()->GetPopoverConfig());
    } else {
        QPixmap got(1, 1);
        QVERIFY(fetchLogo(m_server.url(path), &got));
        QVERIFY(got.isNull());
    }
    qInfo("%s: %d bytes sent, peak memory growth %.1f MiB, %lld ms", QTest::currentDataTag(),
          int(body.size()), memory.GrowthMiB(), clock.elapsed());
    // Unpacked, the body would take 256 MiB, so growth below 24 MiB shows that it was never
    // expanded in memory.
    QVERIFY2(memory.GrowthMiB() < 24, qPrintable(QString::number(memory.GrowthMiB())));
    // A refused answer is not asked for again. The next line checks that the request had asked for
    // an unencoded answer in the first place.
    QCOMPARE(m_server.requestCount(path), 1);
    QCOMPARE(m_server.lastRequest().header("Accept-Encoding"), QByteArray("identity"));
}

void TestPurgewellHttp::logoSizeReadBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("shown");       // invalid: refused
    QTest::newRow("logo size") << blackPng(40, 40) << QSize(40, 40);
    QTest::newRow("largest logo") << blackPng(1024, 1024) << QSize(1024, 1024);
    QTest::newRow("one pixel too wide") << blackPng(1025, 1) << QSize();
    QTest::newRow("one pixel too high") << blackPng(1, 1025) << QSize();
    // The file is tiny, but its pixels take 32,000,000 bytes even at one bit each, about 30.5 MiB.
    // Decoding it would break the 24 MiB bound below.
    QTest::newRow("16000 x 16000 in a few KiB") << blackPng(16000, 16000) << QSize();
    QTest::newRow("no image") << QByteArray("not a picture") << QSize();
    // 33 bytes are the signature (8) and the IHDR chunk (25). The size can be read and is allowed,
    // but no picture data follows, so an acceptable size alone must not count as a logo.
    QTest::newRow("header only") << blackPng(40, 40).left(33) << QSize();
}

void TestPurgewellHttp::logoSizeReadBeforeDecoding()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, shown);
    const QString path = "/size-" + QString(QTest::currentDataTag()).replace(' ', '-');
    m_server.setBody(path, data, 200, "image/png");
    QElapsedTimer clock;
    clock.start();
    const PeakMemory memory;
    QPixmap got;
    QVERIFY(fetchLogo(m_server.url(path), &got));
    qInfo("%s: %d bytes, peak memory growth %.1f MiB, %lld ms", QTest::currentDataTag(),
          int(data.size()), memory.GrowthMiB(), clock.elapsed());
    // A null pixmap has the size 0 x 0, while an invalid QSize is -1 x -1; the refused rows are
    // translated before they are compared.
    QCOMPARE(got.size(), shown.isValid() ? shown : QSize(0, 0));
    QVERIFY2(memory.GrowthMiB() < 24, qPrintable(QString::number(memory.GrowthMiB())));
}

void TestPurgewellHttp::logoAddressRule_data()
{
    QTest::addColumn<QString>("url");        // PORT: the test server's port
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("local");         // fetched from the test server
    QTest::newRow("https, any host") << "https://cdn.brannoch.example/logo.png" << true << false;
    QTest::newRow("http, the local test host") << "http://127.0.0.1:PORT/rule-logo.png" << true << true;
    QTest::newRow("http, another host") << "http://cdn.brannoch.example/logo.png" << false << false;
    QTest::newRow("http, another loopback address") << "http://127.0.0.2:PORT/rule-logo.png" << false << true;
    QTest::newRow("http, loopback by name") << "http://localhost:PORT/rule-logo.png" << false << true;
    QTest::newRow("https without host") << "https:///logo.png" << false << true;
    QTest::newRow("file") << "file:///etc/hostname" << false << true;
    QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << false << true;
    QTest::newRow("empty") << "" << false << true;
}

// Checks the rule itself first, then, for rows marked local, the whole request. A refused address
// must still get its callback, with a null picture, or fetchLogo would wait its 15 s and fail. The
// server must not have been asked at all.
void TestPurgewellHttp::logoAddressRule()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QFETCH(bool, local);
    url.replace("PORT", QString::number(m_server.port()));
    QCOMPARE(CHttpRequestMgr::IsLogoUrlAllowed(QUrl(url)), allowed);
    if (!local)
        return;  // nothing leaves this machine
    m_server.setBody("/rule-logo.png", blackPng(40, 40), 200, "image/png");
    QPixmap got;
    QVERIFY(fetchLogo(QUrl(url), &got));
    QCOMPARE(got.isNull(), !allowed);
    QCOMPARE(m_server.requestCount("/rule-logo.png"), allowed ? 1 : 0);
}

void TestPurgewellHttp::throughTheProxy_data()
{
    QTest::addColumn<QString>("request");       // "popover" (a GET) or "report" (a POST)
    QTest::addColumn<QString>("setting");       // "https_proxy", "application SOCKS5", "none"
    QTest::addColumn<bool>("credentials");      // the proxy asks for them, the setting has them
    QTest::addColumn<QByteArray>("noProxy");
    QTest::addColumn<QByteArray>("passed");     // what the proxy passed on; empty: nothing
    QTest::addColumn<QByteArray>("password");
    // Colon and at sign separate the parts of a proxy address, so this password arrives whole only
    // if it is escaped in the variable and unescaped once when read.
    const QByteArray plain = "se:cr@t";
    QTest::newRow("popover, https_proxy") << "popover" << "https_proxy" << false << QByteArray()
                                          << QByteArray("CONNECT") << plain;
    QTest::newRow("popover, application SOCKS5 with user and password")
        << "popover" << "application SOCKS5" << true << QByteArray() << QByteArray("SOCKS") << plain;
    QTest::newRow("report, https_proxy with user and password") << "report" << "https_proxy" << true << QByteArray()
                                                                << QByteArray("CONNECT") << plain;
    // Sent as written, not decoded once more.
    QTest::newRow("report, https_proxy, a password with %41") << "report" << "https_proxy" << true << QByteArray()
                                                              << QByteArray("CONNECT") << QByteArray("p:w@x%41y");
    QTest::newRow("popover, application SOCKS5, a password with %41")
        << "popover" << "application SOCKS5" << true << QByteArray() << QByteArray("SOCKS") << QByteArray("a%41b");
    // As before: the name is known only to the proxy.
    QTest::newRow("popover, no proxy") << "popover" << "none" << false << QByteArray() << QByteArray() << plain;
    QTest::newRow("popover, no_proxy names the host") << "popover" << "https_proxy" << false
                                                      << QByteArray(".invalid") << QByteArray() << plain;
}

// Behind a proxy the uninstaller reaches its service as Qt's own manager would.
void TestPurgewellHttp::throughTheProxy()
{
    QFETCH(QString, request);
    QFETCH(QString, setting);
    QFETCH(bool, credentials);
    QFETCH(QByteArray, noProxy);
    QFETCH(QByteArray, passed);
    QFETCH(QByteArray, password);
    // Over TLS an HTTP proxy is asked with CONNECT to open a tunnel, which is why the expected
    // entries read "CONNECT" and not the request's own method.
    TestHttpServer service(TestHttpServer::Transport::Tls);
    QVERIFY(service.isListening());
    service.setBody("/getPopoverConfig", R"({"code":1,"data":{"popover_config":[{"cate_num":2,"config":[{"question":"q"}]}]}})",
                    200, "application/json");
    service.setBody("/guest", "ok");
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    const QByteArray user = "uninstall user";
    if (credentials)
        proxy.requireCredentials(user, password);
    // A proxy set in the surrounding environment would otherwise decide where the requests go.
    ClearProxyEnvironment(m_env);
    // Runs on every way out, including a failed check, so that no proxy setting reaches the next
    // row.
    const auto restore = qScopeGuard([this] { ClearProxyEnvironment(m_env); });
    // Declared out here so that the application's proxy stays in force until the function ends;
    // set inside the block below, it would end before the request is made.
    std::optional<ApplicationProxyScope> application;
    if (setting == "https_proxy")
        m_env.setVariable("https_proxy", credentials ? proxy.address("http", user, password) : proxy.address());
    if (!noProxy.isEmpty())
        m_env.setVariable("no_proxy", noProxy);
    if (setting == "application SOCKS5") {
        QNetworkProxy socks = proxy.proxy(QNetworkProxy::Socks5Proxy);
        socks.setUser(QString::fromUtf8(user));
        socks.setPassword(QString::fromUtf8(password));
        application.emplace(socks);
    }
    // The service is addressed by a name that the proxy alone can resolve, so an answer proves
    // that the request went through the proxy.
    CAppConfig::SetValue(PurgewellKey::ServiceHost, service.urlAt(TestProxy::onlyHost()).toString());
    CConfigMgr::GetInstance()->LoadConfig();

    bool answered = false;
    if (request == "popover") {
        answered = CHttpRequestMgr::GetInstance()->GetPopoverConfig();
    } else {
        ST_UNINSTALL_DATA data;
        data.guest_request = service.urlAt(TestProxy::onlyHost(), "/guest").toString();
        QVERIFY(CHttpRequestMgr::SendUninstallReportAndWait(data));
        // For a report the evidence comes from the service's side: one POST with the expected
        // body, rather than the return value of the call.
        answered = service.requestCount("/guest") == 1 && service.lastRequest().method == "POST"
                   && service.lastRequest().body.contains("\"software_code\"");
    }
    const QList<TestProxy::Passed> seen = proxy.passed();
    if (passed.isEmpty()) {
        // Without a proxy the request has to fail, and neither proxy nor service may have seen
        // anything of it.
        QVERIFY(!answered);
        QCOMPARE(seen.size(), 0);
        QCOMPARE(service.requestCount(), 0);
        return;
    }
    QVERIFY(answered);
    // One entry for the whole request, credentials included: asking for them must not lead to a
    // second connection being passed on.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().what, passed + ' ' + TestProxy::onlyHost().toLatin1() + ':'
                                    + QByteArray::number(service.port()));
    QCOMPARE(seen.first().withCredentials, credentials);
    QCOMPARE(service.requestCount(), 1);
}

// A proxy answers CONNECT with a 407 whose chunks never end: the window's thread is held no
// longer than the request's limit, and the request fails.
void TestPurgewellHttp::popoverEndsBehindAnEndlessRefusal()
{
    TestHttpServer service(TestHttpServer::Transport::Tls);
    QVERIFY(service.isListening());
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    proxy.answerConnectEndlessly(TestProxy::EndlessBody::Chunked);
    ClearProxyEnvironment(m_env);
    const auto restore = qScopeGuard([this] { ClearProxyEnvironment(m_env); });
    m_env.setVariable("https_proxy", proxy.address());
    CAppConfig::SetValue(PurgewellKey::ServiceHost, service.urlAt(TestProxy::onlyHost()).toString());
    CConfigMgr::GetInstance()->LoadConfig();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!CHttpRequestMgr::GetInstance()->GetPopoverConfig());
    QVERIFY2(clock.elapsed() < CHttpRequestMgr::kRequestLimitMs + 2000, qPrintable(QString::number(clock.elapsed())));
    // Proves that the request reached the proxy and was turned away there; an early failure for
    // another reason would meet the time check as well.
    QVERIFY(proxy.refusedForCredentials() > 0);
    QCOMPARE(service.requestCount(), 0);
}

// Provides the application object that the pixmaps and the tile widgets need, and the event loop
// support for the waits.
QTEST_MAIN(TestPurgewellHttp)
#include "tst_purgewell_http.moc"
