/*
 * Tests CCheckiTunesVersion against a local HTTP server that plays the download service. A typical
 * test installs a Windows version, serves a version document, points the configuration at the
 * server and starts the check, then reads target version, address and hash once the result signal
 * has come. Others cover version comparison, system names, failed or overtaken requests and the
 * SHA-1 check of an installer. The version provider, fetch limits and configuration are global;
 * cleanup resets them after every row, so a test sets what it needs before starting a check.
 */
#include "CheckiTunesVersion.h"
#include "HarpwellTrace.h"

#include "config/AppConfig.h"
#include "FetchControl.h"
#include "RvXml.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char kDocPath[] = "/files/wrenmoor/iTunesDownloadUrl.xml";

// A Windows as the system layer would report it.
struct FakeOs : RvSystem::IOsVersionProvider
{
    int ntMajor = -1, ntMinor = 0;     // -1: the kernel numbers are not available
    bool exOk = false;
    RvSystem::OsVersionInfo info;
    bool NtVersionNumbers(quint32 &major, quint32 &minor) const override
    {
        if (ntMajor < 0)
            return false;
        major = quint32(ntMajor);
        minor = quint32(ntMinor);
        return true;
    }
    bool VersionEx(RvSystem::OsVersionInfo &out) const override
    {
        // On failure the caller's structure is left untouched, like the output of the kernel
        // numbers above.
        if (exOk)
            out = info;
        return exOk;
    }
    bool IsWow64() const override { return false; }
};

} // namespace

// Lets QTest carry a FakeOs in a data column. The macro has to stand at global scope, which is why
// the unnamed namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(FakeOs)

namespace {

// Builds a system from its two version sources. Os(6, 3) has kernel numbers only, Os(-1, 0, 6, 1)
// has only the VersionEx answer, and Os(-1, 0) has neither. Architecture, product type and
// platform reach the tested code only when VersionEx answers.
FakeOs Os(int ntMajor, int ntMinor, int exMajor = -1, int exMinor = 0,
          quint16 arch = RvSystem::ProcessorArchitectureAmd64, quint8 type = RvSystem::VerNtWorkstation,
          quint32 platform = RvSystem::VerPlatformWin32NT, int r2 = 0)
{
    FakeOs os;
    os.ntMajor = ntMajor;
    os.ntMinor = ntMinor;
    os.exOk = exMajor >= 0;
    // Without the clamp a missing major of -1 would become 4294967295.
    os.info.majorVersion = quint32(qMax(exMajor, 0));
    os.info.minorVersion = quint32(exMinor);
    os.info.processorArchitecture = arch;
    os.info.productType = type;
    os.info.platformId = platform;
    os.info.serverR2 = r2;
    return os;
}

// One item of the version document. The tag ends up in addresses and hashes, so a result tells
// which entry was chosen: "old" gives old64.exe and H64old. With empty set, the version stays but
// the other four elements have no text.
QByteArray Entry(const QByteArray &version, const QByteArray &tag, bool empty = false)
{
    auto field = [&](const QByteArray &name, const QByteArray &value) {
        return "<" + name + ">" + (empty ? QByteArray() : value) + "</" + name + ">";
    };
    return "<item>\n  <Version>" + version + "</Version>\n  "
        + field("iTunes64DownloadUrl", "https://dl.example/" + tag + "64.exe")
        + field("iTunes32DownloadUrl", "https://dl.example/" + tag + "32.exe")
        + field("iTunes64SetupHash", "H64" + tag) + field("iTunes32SetupHash", "H32" + tag)
        + "</item>\n";
}

QByteArray Document(const QByteArray &between = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n <list>\n"
        + Entry("12.13.1.3", "new") + between + Entry("12.10.11.2", "blank", true)
        + Entry("12.10.11.2", "old") + " </list>\n</root>\n";
}

// The version document padded to what the reader takes at most: 16,384 attributes in elements
// of 256, nodes up to the limit, and just under 4 MiB in all.
QByteArray DocumentAtTheLimits()
{
    const RvSystem::XmlLimits limits;
    const QByteArray plain = Document();
    // Counts every opening tag plus the declaration; for the plain document that is 41 - 20 = 21.
    const int ownNodes = plain.count('<') - plain.count("</");   // the declaration is one too
    // With 16,384 attributes at 256 to an element this makes 64 elements.
    const int padded = int(limits.maxAttributes / limits.maxAttributesPerElement);
    // Empty elements use up the nodes that the document's own and the 64 padded ones leave.
    const QByteArray empty = QByteArray("<a/>").repeated(int(limits.maxNodes) - ownNodes - padded);
    // The attributes with empty values, built only to measure the bytes that names, quotes and
    // spaces take in one padded element.
    QByteArray names;
    for (int i = 0; i < limits.maxAttributesPerElement; ++i)
        names += " a" + QByteArray::number(i) + "=\"\"";
    // The bytes left for attribute values once 4096 are held back and all fixed text is taken off.
    // The sizeof counts a closing NUL as well, so the estimate errs on the small side.
    const qint64 room = limits.maxBytes - 4096 - plain.size() - empty.size()
        - padded * (names.size() + int(sizeof("<p/>")));
    // The division rounds down, so the values together can fall short of the room but never exceed
    // it.
    const QByteArray value(int(room / limits.maxAttributes), 'v');
    QByteArray element = "<p";
    for (int i = 0; i < limits.maxAttributesPerElement; ++i)
        element += " a" + QByteArray::number(i) + "=\"" + value + "\"";
    element += "/>";
    return Document(empty + element.repeated(padded));
}

} // namespace

class TestCheckiTunesVersion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void compareVersion_data();
    void compareVersion();
    void osName_data();
    void osName();
    void target_data();
    void target();
    void hostileDocument_data();
    void hostileDocument();
    void failedRequest_data();
    void failedRequest();
    void untrustedCertificate();
    void refusedAddress();
    void newerCheckDropsEarlierReply();
    void documentReadOffTheWindowThread_data();
    void documentReadOffTheWindowThread();
    void hash_data();
    void hash();
    void hashThroughCheck();

private:
    QString logPath() const { return QCoreApplication::applicationDirPath() + "/Log/HarpwellUI.log"; }
    TestEnvScope m_env;
    // The provider is installed by address, so it is kept in the test object, where it outlasts
    // the checks created inside a test.
    FakeOs m_os;
};

void TestCheckiTunesVersion::initTestCase()
{
    Harpwell::InitTrace();
}

// Runs after each data row as well as each plain test, so a fake system or tight fetch limits do
// not leak into the next one.
void TestCheckiTunesVersion::cleanup()
{
    RvSystemControl::Reset();
    RvFetchControl::SetDefaultLimits(RvFetch::Limits());
    CAppConfig::Reset();
}

// True means that the local version needs no update.
void TestCheckiTunesVersion::compareVersion_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("current");
    QTest::newRow("equal") << "12.10.11.2" << "12.10.11.2" << true;
    // The second number decides, 13 against 10, and the smaller numbers after it no longer matter.
    QTest::newRow("newer installed") << "12.13.0.9" << "12.10.11.2" << true;
    // Parts compare as numbers: 9 is less than 10, although as text "9" would sort after "10".
    QTest::newRow("older installed") << "12.9.5.2" << "12.10.11.2" << false;
    // This row and the next two hold the same leading numbers as the target but different text,
    // and none of them counts as current.
    QTest::newRow("longer, same numbers") << "12.10.11.2.1" << "12.10.11.2" << false;
    QTest::newRow("shorter, same numbers") << "12.10.11" << "12.10.11.2" << false;
    QTest::newRow("leading zero") << "12.10.011.2" << "12.10.11.2" << false;
    // The x is read as 0 and equals the target's 0, so the last part decides: 1 is less than 2.
    QTest::newRow("non-number counts as 0") << "12.x.1" << "12.0.2" << false;
    // With either side empty there is nothing to compare, and the answer is true.
    QTest::newRow("empty local") << "" << "12.10.11.2" << true;
    QTest::newRow("empty target") << "12.10.11.2" << "" << true;
}

void TestCheckiTunesVersion::compareVersion()
{
    QFETCH(QString, local);
    QFETCH(QString, target);
    QFETCH(bool, current);
    QCOMPARE(CCheckiTunesVersion::CompareVersion(local, target), current);
}

void TestCheckiTunesVersion::osName_data()
{
    using namespace RvSystem;
    QTest::addColumn<FakeOs>("os");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("win64");
    QTest::newRow("10.0") << Os(10, 0, 10, 0) << "Windows 10" << true;
    QTest::newRow("10.0, 32-bit") << Os(10, 0, 10, 0, ProcessorArchitectureIntel) << "Windows 10" << false;
    // The name comes from the kernel numbers alone. The architecture does not, so without
    // VersionEx the system counts as not 64-bit.
    QTest::newRow("6.3") << Os(6, 3) << "Windows 8.1" << false;
    QTest::newRow("7 workstation") << Os(6, 1, 6, 1) << "Windows 7" << true;
    QTest::newRow("7 server, Itanium") << Os(-1, 0, 6, 1, ProcessorArchitectureIa64, VerNtServer)
                                       << "Windows Server 2008 R2" << true;
    QTest::newRow("Vista") << Os(-1, 0, 6, 0) << "Windows Vista" << true;
    QTest::newRow("Server 2012") << Os(-1, 0, 6, 2, ProcessorArchitectureAmd64, VerNtServer)
                                 << "Windows Server 2012" << true;
    QTest::newRow("XP x64") << Os(-1, 0, 5, 2) << "Windows XP" << true;
    QTest::newRow("Server 2003") << Os(-1, 0, 5, 2, ProcessorArchitectureIntel, VerNtServer)
                                 << "Windows Server 2003" << false;
    QTest::newRow("Server 2003 R2") << Os(-1, 0, 5, 2, ProcessorArchitectureIntel, VerNtServer,
                                          VerPlatformWin32NT, 1) << "Windows Server 2003 R2" << false;
    // Version 4.0 is shared by Windows 95 and NT 4.0; only the platform tells these two rows
    // apart.
    QTest::newRow("95") << Os(-1, 0, 4, 0, ProcessorArchitectureIntel, VerNtWorkstation,
                              VerPlatformWin32Windows) << "Windows 95" << false;
    QTest::newRow("NT 4.0") << Os(-1, 0, 4, 0, ProcessorArchitectureIntel) << "Windows NT 4.0" << false;
    // 4.90 is named Me even though the platform here is the default NT one.
    QTest::newRow("Me") << Os(-1, 0, 4, 90, ProcessorArchitectureIntel) << "Windows Me" << false;
    // A known major with an unknown minor gives an empty name, not the "UnKnown" text of the next
    // two rows.
    QTest::newRow("minor not in the table") << Os(-1, 0, 6, 5) << "" << true;
    // VersionEx reporting 10.0 is not enough for the name Windows 10; the kernel numbers have to
    // say so.
    QTest::newRow("10 without kernel numbers") << Os(-1, 0, 10, 0) << "Computer OS: UnKnown" << true;
    QTest::newRow("nothing known") << Os(-1, 0) << "Computer OS: UnKnown" << false;
}

void TestCheckiTunesVersion::osName()
{
    QFETCH(FakeOs, os);
    QFETCH(QString, name);
    QFETCH(bool, win64);
    // The row's own copy ends with this function, while the installed pointer stays in use until
    // cleanup, so the value is copied to the member.
    m_os = os;
    RvSystemControl::SetOsVersionProvider(&m_os);
    QCOMPARE(CCheckiTunesVersion::GetOSName(), name);
    QCOMPARE(CCheckiTunesVersion::IsWin64(), win64);
}

void TestCheckiTunesVersion::target_data()
{
    using namespace RvSystem;
    QTest::addColumn<FakeOs>("os");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<bool>("bOK");

    // On Windows 10 the target is the version of the first entry; the rows for other systems aim
    // at the fixed 12.10.11.2.
    QTest::newRow("Windows 10 AMD64: first entry") << Os(10, 0, 10, 0) << Document() << "12.10.11.2"
        << "12.13.1.3" << "https://dl.example/new64.exe" << "H64new" << false;
    QTest::newRow("Windows 10 32-bit") << Os(10, 0, 10, 0, ProcessorArchitectureIntel) << Document()
        << "12.13.1.3" << "12.13.1.3" << "https://dl.example/new32.exe" << "H32new" << true;
    // The blank entry matches the version too, but it has no address, so the search goes on to the
    // filled one.
    QTest::newRow("Windows 7 AMD64: fixed version, empty entry passed over") << Os(6, 1, 6, 1)
        << Document() << "12.10.11.2" << "12.10.11.2" << "https://dl.example/old64.exe" << "H64old" << true;
    QTest::newRow("unknown system: 32-bit") << Os(-1, 0) << Document() << "12.9.5.2"
        << "12.10.11.2" << "https://dl.example/old32.exe" << "H32old" << false;
    QTest::newRow("comment ends the walk") << Os(6, 1, 6, 1) << Document("<!-- later -->\n")
        << "12.9.5.2" << "12.10.11.2" << "" << "" << false;
    // CompareVersion alone answers true for an empty local version, yet the check reports false
    // here, so an absent iTunes is not taken for a current one.
    QTest::newRow("nothing installed") << Os(10, 0, 10, 0) << Document() << ""
        << "12.13.1.3" << "https://dl.example/new64.exe" << "H64new" << false;
    // Windows 10 takes its target from the document, so without a Version element the target is
    // empty, and the entry's address is not used either.
    QTest::newRow("Windows 10, no Version element") << Os(10, 0, 10, 0)
        << QByteArray("<r><l><e><iTunes64DownloadUrl>u</iTunes64DownloadUrl></e></l></r>")
        << "12.9.5.2" << "" << "" << "" << true;
    // The fixed target does not depend on the document, so it survives one that cannot be parsed,
    // and the equal local version still counts as current.
    QTest::newRow("not XML") << Os(6, 1, 6, 1) << QByteArray("<r><l>") << "12.10.11.2"
        << "12.10.11.2" << "" << "" << true;
}

void TestCheckiTunesVersion::target()
{
    QFETCH(FakeOs, os);
    QFETCH(QByteArray, document);
    QFETCH(QString, local);
    QFETCH(QString, target);
    QFETCH(QString, url);
    QFETCH(QString, hash);
    QFETCH(bool, bOK);
    m_os = os;
    RvSystemControl::SetOsVersionProvider(&m_os);
    TestHttpServer server;
    server.setBody(kDocPath, document, 200, "text/xml");
    // The check takes the service address from the configuration, so it has to be set before
    // StartCheckVersion.
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));

    CCheckiTunesVersion check;
    check.SetLocalVersion(local);
    QSignalSpy result(&check, &CCheckiTunesVersion::SignalCheckVersion);
    QSignalSpy update(&check, &CCheckiTunesVersion::SignalUpdateUrl);
    check.StartCheckVersion();
    QVERIFY(result.wait(5000));
    QCOMPARE(result.first().first().toBool(), bOK);
    QCOMPARE(check.GetTargetVersion(), target);
    QCOMPARE(check.GetDownloadUrl(), url);
    QCOMPARE(check.GetInstallerHash(), hash);
    // Outside download mode the address is stored but not announced.
    QCOMPARE(update.count(), 0);
    QCOMPARE(server.lastRequest().method, QByteArray("GET"));

    // In download mode the same reply also announces the address.
    check.SetCheckMode(true);
    check.StartCheckVersion();
    QVERIFY(update.wait(5000));
    // The second run reports its result again as well as the address, hence two in all.
    QCOMPARE(result.count(), 2);
    QCOMPARE(check.GetDownloadUrl(), url);
}

void TestCheckiTunesVersion::hostileDocument_data()
{
    QTest::addColumn<QByteArray>("document");
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    QTest::newRow("100000 unclosed elements") << deep;
    QByteArray closedDeep = Document();
    closedDeep.replace("<Version>12.13.1.3</Version>",
                       QByteArray("<x>").repeated(200) + QByteArray("</x>").repeated(200)
                           + "<Version>12.13.1.3</Version>");
    QTest::newRow("a valid entry nested too deep") << closedDeep;
    // The expansion is tiny, ten times ten characters, so its size cannot be the reason for an
    // empty result.
    QTest::newRow("entity expansion") << QByteArray(
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<r><l><e><Version>&b;</Version></e></l></r>");
}

// A document past the reader's limits is an empty one: no crash, no address, and the
// fixed target elsewhere than Windows 10.
void TestCheckiTunesVersion::hostileDocument()
{
    QFETCH(QByteArray, document);
    // Windows 7 has the fixed target, so the expected version and the true result hold without
    // anything from the document.
    m_os = Os(6, 1, 6, 1);
    RvSystemControl::SetOsVersionProvider(&m_os);
    TestHttpServer server;
    server.setBody(kDocPath, document, 200, "text/xml");
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));
    CCheckiTunesVersion check;
    check.SetLocalVersion("12.10.11.2");
    QSignalSpy result(&check, &CCheckiTunesVersion::SignalCheckVersion);
    check.StartCheckVersion();
    QVERIFY(result.wait(5000));
    QCOMPARE(result.first().first().toBool(), true);
    QCOMPARE(check.GetTargetVersion(), QString("12.10.11.2"));
    QCOMPARE(check.GetDownloadUrl(), QString());
    QCOMPARE(check.GetInstallerHash(), QString());
}

void TestCheckiTunesVersion::failedRequest_data()
{
    QTest::addColumn<TestHttpRoute>("route");
    QTest::newRow("error status") << TestHttpRoute::fromBody("no", 500);
    TestHttpRoute stalled = TestHttpRoute::fromBody(Document());
    stalled.stallBeforeHeaders = true;
    QTest::newRow("stalled server") << stalled;
    // A valid document followed by 256 KiB of spaces, well past the 64 KiB cap set in the test.
    // Cutting it off at the cap would still leave all entries readable, so the empty address shows
    // that a partial body is not used.
    TestHttpRoute endless = TestHttpRoute::fromBody(Document() + QByteArray(256 * 1024, ' '));
    // With a blank length and a closed connection the size is not announced, so the cap has to
    // take effect while the body arrives.
    endless.addHeader("Content-Length", QByteArray());
    endless.closeConnection = true;
    QTest::newRow("body past the cap") << endless;
}

void TestCheckiTunesVersion::failedRequest()
{
    QFETCH(TestHttpRoute, route);
    // Replaces the default limits for checks in this row only; cleanup puts them back.
    RvFetchControl::SetDefaultLimits({64 * 1024, 300});
    TestHttpServer server;
    server.setRoute(kDocPath, route);
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));
    // The log is shared by the whole run, so only what is added after this point is searched for
    // the failure message.
    const qint64 logStart = QFileInfo(logPath()).size();

    CCheckiTunesVersion check;
    check.SetLocalVersion("12.9.5.2");
    check.SetCheckMode(true);
    // Both handlers write into one list, which fixes the order of the signals and the address a
    // receiver would read at that moment.
    QStringList order;
    connect(&check, &CCheckiTunesVersion::SignalCheckVersion, this,
            [&](bool ok) { order << QString("check %1 url '%2'").arg(ok).arg(check.GetDownloadUrl()); });
    connect(&check, &CCheckiTunesVersion::SignalUpdateUrl, this,
            [&] { order << QString("update url '%1'").arg(check.GetDownloadUrl()); });
    check.StartCheckVersion();
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 5000);
    // Callers keep reading true as "current"; the address stays empty so nothing is fetched.
    QCOMPARE(order, (QStringList{"check 1 url ''", "update url ''"}));
    QVERIFY(TestFiles::readFrom(logPath(), logStart).contains("version request failed"));
}

void TestCheckiTunesVersion::untrustedCertificate()
{
    TestHttpServer server(TestHttpServer::Transport::Tls);
    // Without this, a TLS server that failed to start would look like a refused certificate.
    QVERIFY(server.isListening());
    server.setBody(kDocPath, Document());
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));
    CCheckiTunesVersion check;
    check.SetLocalVersion("12.9.5.2");
    QSignalSpy result(&check, &CCheckiTunesVersion::SignalCheckVersion);
    const qint64 logStart = QFileInfo(logPath()).size();
    check.StartCheckVersion();
    QVERIFY(result.wait(5000));
    QCOMPARE(result.first().first().toBool(), true);
    // The handshake fails before any HTTP is sent, so the server has no request to count.
    QCOMPARE(server.requestCount(), 0);
    // A failed request leaves the target empty, unlike a document that arrives but cannot be used.
    QCOMPARE(check.GetTargetVersion(), QString());
    QVERIFY(TestFiles::readFrom(logPath(), logStart).contains("version request failed (SSL handshake failed)"));
}

void TestCheckiTunesVersion::refusedAddress()
{
    TestHttpServer server;
    server.setBody(kDocPath, Document());
    // Plain http anywhere but 127.0.0.1 is refused before any request.
    CAppConfig::SetValue(ConfigKey::DownloadService, QString("http://localhost:%1").arg(server.port()));
    CCheckiTunesVersion check;
    check.SetCheckMode(true);
    QSignalSpy result(&check, &CCheckiTunesVersion::SignalCheckVersion);
    QSignalSpy update(&check, &CCheckiTunesVersion::SignalUpdateUrl);
    check.StartCheckVersion();
    // The refusal is not reported from inside StartCheckVersion but later from the event loop, so
    // a caller gets control back before its handlers run.
    QCOMPARE(result.count(), 0);
    QVERIFY(update.wait(10000));
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.first().first().toBool(), true);
    QCOMPARE(check.GetDownloadUrl(), QString());
    QCOMPARE(server.requestCount(), 0);
}

void TestCheckiTunesVersion::newerCheckDropsEarlierReply()
{
    // The quiet check is answered late with a failure, after the run's own check got its answer.
    m_os = Os(6, 1, 6, 1);
    RvSystemControl::SetOsVersionProvider(&m_os);
    TestHttpServer server;
    TestHttpRoute late = TestHttpRoute::fromBody("busy", 503);
    late.delayMs = 300;
    server.setRoute(kDocPath, late);
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));
    CCheckiTunesVersion check;
    check.SetLocalVersion("12.9.5.2");
    QSignalSpy result(&check, &CCheckiTunesVersion::SignalCheckVersion);
    QSignalSpy update(&check, &CCheckiTunesVersion::SignalUpdateUrl);
    check.StartCheckVersion();
    // The first request has to reach the server before the route is replaced; otherwise it could
    // pick up the good document instead of the late failure.
    QTRY_COMPARE(server.requestCount(kDocPath), 1);

    server.setBody(kDocPath, Document(), 200, "text/xml");
    check.SetCheckMode(true);
    check.StartCheckVersion();
    QVERIFY(update.wait(5000));
    // Twice the delay of the first answer, so a late result would have been counted by now.
    QTest::qWait(600);
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.first().first().toBool(), false);
    QCOMPARE(update.count(), 1);
    QCOMPARE(check.GetDownloadUrl(), QString("https://dl.example/old64.exe"));
    QCOMPARE(check.GetInstallerHash(), QString("H64old"));
}

void TestCheckiTunesVersion::documentReadOffTheWindowThread_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("the check is dropped") << "abort";
    QTest::newRow("the check is destroyed") << "destroy";
}

// A document at every limit of the reader is read while the window's event loop keeps turning;
// what it says counts only for the check still waiting for it.
void TestCheckiTunesVersion::documentReadOffTheWindowThread()
{
    QFETCH(QString, meanwhile);
    m_os = Os(6, 1, 6, 1);
    RvSystemControl::SetOsVersionProvider(&m_os);
    const QByteArray document = DocumentAtTheLimits();
    QDomDocument parsed;
    QString error;
    // Parses the document here first. If it broke a limit, the check would come back without an
    // address and the cause would be hard to see.
    QVERIFY2(RvSystem::ParseXml(document, &parsed, &error), qPrintable(error));
    // Keeps the builder honest: the size must come within 8 KiB of 4 MiB and still stay under the
    // cap for fetched documents.
    QVERIFY(document.size() > 4 * 1024 * 1024 - 8192 && document.size() < RvFetch::kMaxDocumentBytes);
    TestHttpServer server;
    server.setBody(kDocPath, document, 200, "text/xml");
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));

    // Created on the heap so that one row can destroy it while the document is being read.
    auto *check = new CCheckiTunesVersion;
    check->SetLocalVersion("12.9.5.2");
    QSignalSpy result(check, &CCheckiTunesVersion::SignalCheckVersion);
    check->StartCheckVersion();
    auto *manager = check->findChild<QNetworkAccessManager *>();
    QVERIFY(manager);
    // -1 stands for no answer yet; afterwards it holds the number of results given by the time the
    // network reported the answer.
    int resultsWhenAnswered = -1;
    connect(manager, &QNetworkAccessManager::finished, this, [&] { resultsWhenAnswered = result.count(); });
    // The loop's turns and its longest stand-still from the answer on.
    int turns = 0;
    qint64 longestGap = 0;
    QElapsedTimer sinceTurn;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] {
        // Turns before the answer say nothing about the reading and are left out.
        if (resultsWhenAnswered < 0)
            return;
        // The first counted turn has no earlier one to measure from.
        if (sinceTurn.isValid())
            longestGap = qMax(longestGap, sinceTurn.elapsed());
        sinceTurn.start();
        ++turns;
    });
    // With an interval of 0 the timer fires each time the event loop comes round, so its ticks
    // count the loop's turns.
    ticker.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(resultsWhenAnswered >= 0, 10000);
    // A result already given here would mean that the document had been read before the loop could
    // turn, or that nothing was left to interrupt.
    QCOMPARE(resultsWhenAnswered, 0);

    if (meanwhile == QLatin1String("nothing")) {
        QVERIFY(result.wait(30000));
        // The longest pause depends on the machine, so it is printed for information and only the
        // turns are checked.
        qInfo("loop turned %d times while the document was read; longest stand-still %lld ms", turns,
              longestGap);
        QVERIFY(turns > 0);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first().first().toBool(), false);
        QCOMPARE(check->GetDownloadUrl(), QString("https://dl.example/old64.exe"));
        QCOMPARE(check->GetInstallerHash(), QString("H64old"));
        delete check;
        return;
    }
    if (meanwhile == QLatin1String("abort")) {
        check->AbortCheckVersion();
        // The reader posts its answer before it ends, so once it is gone the answer was seen.
        QTRY_VERIFY_WITH_TIMEOUT(check->findChildren<QThread *>().isEmpty(), 30000);
        // Delivers an answer still waiting in the queue, so that a dropped check which wrongly
        // took it would be caught below.
        QCoreApplication::processEvents();
        QCOMPARE(check->GetDownloadUrl(), QString());
        delete check;
    } else {
        delete check;   // waits for the reader
        // Gives events left in the queue a chance to arrive after the check is gone.
        QCoreApplication::processEvents();
    }
    // The spy is a separate object and keeps its count even when the check it watched has been
    // deleted.
    QCOMPARE(result.count(), 0);
}

void TestCheckiTunesVersion::hash_data()
{
    QTest::addColumn<bool>("createFile");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("bOK");
    const QString digest = "a9993e364706816aba3e25717850c26c9cd0d89d"; // SHA-1 of "abc"
    QTest::newRow("lower case") << true << digest << true;
    QTest::newRow("upper case") << true << digest.toUpper() << true;
    QTest::newRow("wrong digest") << true << QString(40, 'a') << false;
    // Without an expected digest nothing can be confirmed, so the file fails instead of passing
    // unchecked.
    QTest::newRow("empty expected") << true << QString() << false;
    // This row and the next rule out a partial match in either direction: 39 of the 40 digits
    // fail, and so does the full digest with an extra character in front.
    QTest::newRow("partial digest") << true << digest.left(39) << false;
    QTest::newRow("digest inside other text") << true << "x" + digest << false;
    // The digest is the well-known SHA-1 of no data, so treating a missing file as an empty one
    // would wrongly pass.
    QTest::newRow("absent file") << false << "da39a3ee5e6b4b0d3255bfef95601890afd80709" << false;
}

void TestCheckiTunesVersion::hash()
{
    QFETCH(bool, createFile);
    QFETCH(QString, expected);
    QFETCH(bool, bOK);
    QTemporaryDir dir;
    const QString path = dir.filePath("iTunes64Setup.exe");
    if (createFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
    }
    auto *thread = new CThreadCheckHash(path, expected);
    QSignalSpy finished(thread, &CThreadCheckHash::SignalCheckFileHashFinish);
    thread->start();
    QVERIFY(finished.wait(5000));
    // The signal can arrive while run is still returning, and deleting a QThread that has not
    // finished aborts the program.
    QVERIFY(thread->wait(5000));
    delete thread;
    QCOMPARE(finished.first().first().toBool(), bOK);
    // A file that fails the check is deleted, so it is fetched again.
    QCOMPARE(QFile::exists(path), bOK);
}

void TestCheckiTunesVersion::hashThroughCheck()
{
    m_os = Os(10, 0, 10, 0);
    RvSystemControl::SetOsVersionProvider(&m_os);
    TestHttpServer server;
    // The hash is in upper case and has to match the digest computed from the file whatever the
    // case.
    const QByteArray doc = "<r><l><e><Version>1.0</Version><iTunes64DownloadUrl>https://dl.example/a.exe"
                           "</iTunes64DownloadUrl><iTunes64SetupHash>A9993E364706816ABA3E25717850C26C9CD0D89D"
                           "</iTunes64SetupHash></e></l></r>";
    server.setBody(kDocPath, doc);
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));
    CCheckiTunesVersion check;
    QSignalSpy result(&check, &CCheckiTunesVersion::SignalCheckVersion);
    // The expected hash comes from the document, so the version check has to finish before a file
    // can be compared with it.
    check.StartCheckVersion();
    QVERIFY(result.wait(5000));

    QTemporaryDir dir;
    const QString path = dir.filePath("setup.exe");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    // Closing writes out the buffered bytes; before that the file on disk could still be empty
    // when it is hashed.
    file.close();
    // The direct call gives its verdict at once. The file passes and is therefore kept, so the
    // threaded check below can read it again.
    QVERIFY(check.CheckFileHash(path));
    bool onGuiThread = false;
    connect(&check, &CCheckiTunesVersion::SignalCheckHashFinish, this,
            [&] { onGuiThread = QThread::currentThread() == qApp->thread(); });
    QSignalSpy verdict(&check, &CCheckiTunesVersion::SignalCheckHashFinish);
    check.StartCheckHash(path);
    QVERIFY(verdict.wait(5000));
    QCOMPARE(verdict.first().first().toBool(), true);
    QVERIFY(onGuiThread);
    QVERIFY(QFile::exists(path));
}

QTEST_MAIN(TestCheckiTunesVersion)
#include "tst_checkitunesversion.moc"
