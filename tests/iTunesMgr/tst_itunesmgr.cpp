/*
 * Checks install detection, the version document fetch and the process watch against a staged
 * system instead of the real one. A temporary folder named in RV_SYSTEM_ROOT plays the drives and
 * the registry, a local HTTP server put into the DownloadService setting serves the document, and
 * copies of sleep play the running program. All of this is set up before an object under test is
 * made, and taken down after every data row. The fetch and the watch run on their own threads, so
 * their signals have to be brought back to the test's thread before anything is counted.
 */
#include "iTunesMgr/CheckItunesThread.h"
#include "iTunesMgr/GetiTunesInfoThread.h"
#include "iTunesMgr/iTunesMgr.h"
#include "config/AppConfig.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "SystemControl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {
// Paths are relative to the staged system root, where the first folder is the drive letter:
// "C/Program Files" is C:\Program Files.
const char kServiceFile[] = "C/Program Files/Common Files/Apple/Mobile Device Support/AppleMobileDeviceService.exe";
const char kServiceFileX86[] =
    "C/Program Files (x86)/Common Files/Apple/Mobile Device Support/AppleMobileDeviceService.exe";
// The watch's stand-ins carry a name of their own: another Restovane on this machine, whose
// watch ends every "iTunes.exe" of the user, never touches them.
const QString kStandIn = QStringLiteral("iTunes-stand-in.exe");
const char kBackupFileX86[] = "C/Program Files (x86)/Common Files/Apple/Apple Application Support/AppleMobileBackup.exe";

// Creates the missing parent folders and replaces an existing file. False means the file could not
// be opened or the content was not taken whole.
bool writeFile(const QString &path, const QByteArray &content = QByteArray("x"))
{
    // The result is not looked at, because a folder that could not be made shows up as a failed
    // open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// The values are spread over two item elements, with the iOS version ahead of the iTunes version,
// so a reader that looks at the first item alone or goes by position fails the rows using this
// text.
const QByteArray kFullDocument =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<root>\n"
    "  <item>\n"
    "    <iOSVersion>17.4.1</iOSVersion>\n"
    "    <iTunesVersion>12.13.1.3</iTunesVersion>\n"
    "  </item>\n"
    "  <item>\n"
    "    <WinFixMode>2</WinFixMode>\n"
    "    <IsChangeMode>0</IsChangeMode>\n"
    "    <IsChangeModeMac>1</IsChangeModeMac>\n"
    "  </item>\n"
    "</root>\n";

// What `run` writes to the process's standard output.
QByteArray CaptureStdout(const std::function<void()> &run)
{
    // The redirection works on the file descriptor and not on a stream object, so it also catches
    // printf calls made deep inside the code under test.
    QTemporaryFile file;
    // The bracketed texts come back in place of output, so a failed capture shows up in the
    // caller's comparison and cannot pass for "nothing printed".
    if (!file.open())
        return "(no capture file)";
    // Text still buffered from earlier goes to the real output first; otherwise it would be
    // flushed into the capture file.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    run();
    // Has to come before the descriptor is put back, or what `run` printed would leave the buffer
    // for the real output and the capture would be empty.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // Opened again by name because the first handle shares its position with the redirected
    // descriptor and now stands at the end of the text.
    QFile written(file.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("(unreadable)");
}

// The signal a fetch is expected to end with. Test tables hold it as int, which needs no meta type
// declaration.
enum Outcome { NoSignal, Over, Error };

// Records a signal that a worker thread emits, on the test's own thread: each emission reaches
// it queued, so the list is never written while the test reads it (a QSignalSpy would be
// written from the worker thread).
class MainThreadSpy : public QObject
{
public:
    // The argument types are deduced from the signal pointer, so one class serves signals with any
    // argument list whose types QVariant can hold.
    template <typename Sender, typename... Args>
    MainThreadSpy(Sender *sender, void (Sender::*signal)(Args...))
    {
        // Passing `this` as context makes the lambda run in the thread the spy lives in, and ends
        // the connection with the spy. An emission therefore counts only once that thread has
        // handled its posted events.
        connect(sender, signal, this,
                [this](const std::decay_t<Args> &...args) { m_calls << QVariantList{QVariant::fromValue(args)...}; },
                Qt::QueuedConnection);
    }

    int count() const { return m_calls.size(); }
    // Gives an empty list when nothing was recorded, so reading it early does not crash.
    QVariantList first() const { return m_calls.value(0); }
    // Like QSignalSpy::wait: true when a further emission arrives within `ms`.
    bool wait(int ms)
    {
        // Emissions recorded earlier do not count: with one already in the list, the wait succeeds
        // at the second.
        const int before = m_calls.size();
        // Runs the event loop while waiting, and that is what delivers the queued emissions.
        return QTest::qWaitFor([this, before] { return m_calls.size() > before; }, ms);
    }

private:
    QList<QVariantList> m_calls;
};

// Waits for a worker thread to end, then takes in what it reported on the way.
bool waitForThread(QThread &thread, int ms)
{
    // Blocks without running the event loop, so whatever the thread emits meanwhile piles up as
    // posted events.
    const bool ended = thread.wait(ms);
    // Without this a spy would still read zero after the thread has ended. The emissions were
    // posted before the end, so one call takes them all in.
    QCoreApplication::sendPostedEvents();
    return ended;
}
}

class TestiTunesMgr : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every data row, and a slot named like a test with
    // "_data" added fills that test's table.
    void init();
    void cleanup();

    void installTest_data();
    void installTest();
    void installStateIsTheLastResult();
    void stagedSystemRootHasDeviceSupport();
    void splitVersion_data();
    void splitVersion();

    void versionDocument_data();
    void versionDocument();
    void versionDocumentRefusedConnection();
    void versionDocumentOffOrRefusedAddress_data();
    void versionDocumentOffOrRefusedAddress();
    void managerTakesDocumentValues_data();
    void managerTakesDocumentValues();
    void errorKeepsMacChangeMode();

    void watchEndsEveryiTunesOncePerPass();
    void watchNoticeSuppressed();
    void unreadableProcessListEndsThePass();
    void stopCheckEndsThreadAtOnce_data();
    void stopCheckEndsThreadAtOnce();

private:
    QProcess *startStandIn(const QString &folder, const QString &name);

    QScopedPointer<TestEnvScope> m_env;
    QScopedPointer<QTemporaryDir> m_root;
    // Owned here and deleted in cleanup, so a test that returns early at a failed check leaves no
    // process running.
    QList<QProcess *> m_children;
};

void TestiTunesMgr::init()
{
    m_env.reset(new TestEnvScope);
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    qputenv("RV_SYSTEM_ROOT", m_root->path().toUtf8());
    // The common starting point; tests that need a server put its address here afterwards, before
    // they make the thread or manager.
    CAppConfig::SetValue(ConfigKey::DownloadService, QString());
}

// Runs after a failed row too, so whatever a test changes for the whole process is undone here and
// not at the end of the test.
void TestiTunesMgr::cleanup()
{
    for (QProcess *p : qAsConst(m_children)) {
        // The processes run from files inside the temporary folder, so they are ended and waited
        // for before that folder is removed. For one that has already ended, both calls do
        // nothing.
        p->kill();
        p->waitForFinished(5000);
        delete p;
    }
    m_children.clear();
    qunsetenv("RV_SYSTEM_ROOT");
    CAppConfig::Reset();
    RvSystemControl::Reset();
    m_root.reset();
    m_env.reset();
}

// Gives null when the copy or the start fails. The process belongs to m_children, so callers must
// not delete it.
QProcess *TestiTunesMgr::startStandIn(const QString &folder, const QString &name)
{
    // A copy of sleep under that name: the process then carries it as its executable name.
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
        return nullptr;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto *p = new QProcess;
    // Listed before the start, so that cleanup also deletes a process that failed to start.
    m_children << p;
    p->start(path, {QStringLiteral("60")});
    return p->waitForStarted() ? p : nullptr;
}

void TestiTunesMgr::installTest_data()
{
    QTest::addColumn<QStringList>("files");   // below the system root, "path=content"
    // In INI form: the section is the key path below the hive and the entries are its values.
    QTest::addColumn<QByteArray>("registry"); // HKEY_LOCAL_MACHINE.ini
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("version");

    const QByteArray itunesKey = "[SOFTWARE\\Apple Computer, Inc.\\iTunes]\nVersion=12.10.11.2\n";
    const QString store = "C/Program Files/WindowsApps/AppleInc.iTunes_12.13.0.9_x64__nzyj5cx40ttqa/";
    const QString storeX86 = "C/Program Files (x86)/WindowsApps/AppleInc.iTunes_12.9.0.1_x86__nzyj5cx40ttqa/";

    QTest::newRow("nothing") << QStringList{} << QByteArray() << false << QString();
    // The device service alone counts as installed but tells no version, hence true with an empty
    // string.
    QTest::newRow("device service only: no version")
        << QStringList{kServiceFile} << QByteArray() << true << QString();
    QTest::newRow("x86 device service only") << QStringList{kServiceFileX86} << QByteArray() << true << QString();
    QTest::newRow("x86 backup program only") << QStringList{kBackupFileX86} << QByteArray() << true << QString();
    // The extra path part makes writeFile create a folder where the program would be, so finding
    // the name is not enough: it has to be a file.
    QTest::newRow("service name is a folder")
        << QStringList{QString(kServiceFile) + "/inside"} << QByteArray() << false << QString();
    QTest::newRow("registry only") << QStringList{} << itunesKey << true << "12.10.11.2";
    QTest::newRow("other Apple key only")
        << QStringList{} << QByteArray("[SOFTWARE\\Apple Computer, Inc.\\QuickTime]\nVersion=7\n") << false
        << QString();
    // The staged executable gets its version from a text file beside it, named like it with
    // ".version" added.
    QTest::newRow("Store copy only")
        << QStringList{store + "iTunes.exe", store + "iTunes.exe.version=12.13.0.9"} << QByteArray() << true
        << "12.13.0.9";
    QTest::newRow("Store copy, name in other letter case")
        << QStringList{store + "ITUNES.EXE", store + "ITUNES.EXE.version=12.13.0.9"} << QByteArray() << true
        << "12.13.0.9";
    // A folder of another app lies beside the wanted one and has to be passed over.
    QTest::newRow("x86 Store copy only")
        << QStringList{"C/Program Files/WindowsApps/Other.App_1/app.exe", storeX86 + "iTunes.exe",
                       storeX86 + "iTunes.exe.version=12.9.0.1"}
        << QByteArray() << true << "12.9.0.1";
    QTest::newRow("Store folder without the program")
        << QStringList{store + "iTunesHelper.exe"} << QByteArray() << false << QString();
    // SystemRoot=D:\Windows moves the search to the D folder of the staged root.
    QTest::newRow("Store copy on the system drive of the registry")
        << QStringList{"D/Program Files/WindowsApps/AppleInc.iTunes_1/itunes.exe",
                       "D/Program Files/WindowsApps/AppleInc.iTunes_1/itunes.exe.version=12.12.0.6"}
        << QByteArray("[SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\nSystemRoot=D:\\Windows\n") << true
        << "12.12.0.6";
    // The counterpart of the row above: with the system on D, a copy on C is not found.
    QTest::newRow("Store copy on C while the system is on D")
        << QStringList{store + "iTunes.exe"}
        << QByteArray("[SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\nSystemRoot=D:\\Windows\n") << false
        << QString();
    QTest::newRow("registry and Store copy: the executable's version is last")
        << QStringList{kServiceFile, store + "iTunes.exe", store + "iTunes.exe.version=12.13.0.9"} << itunesKey
        << true << "12.13.0.9";
}

void TestiTunesMgr::installTest()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, registry);
    QFETCH(bool, installed);
    QFETCH(QString, version);

    for (const QString &entry : files) {
        const int eq = entry.indexOf('=');
        const QString path = eq < 0 ? entry : entry.left(eq);
        QVERIFY(writeFile(m_root->path() + "/" + path, eq < 0 ? QByteArray("x") : entry.mid(eq + 1).toUtf8()));
    }
    if (!registry.isEmpty())
        QVERIFY(writeFile(m_root->path() + "/registry/HKEY_LOCAL_MACHINE.ini", registry));

    CiTunesMgr mgr;
    // Has to run before the next line, because GetiTunesInstallState repeats the result of the
    // last check and makes none itself.
    QCOMPARE(mgr.IsiTunesInstall(), installed);
    QCOMPARE(mgr.GetiTunesInstallState(), installed);
    QCOMPARE(mgr.GetCurrentiTunesVersion(), version);
}

void TestiTunesMgr::installStateIsTheLastResult()
{
    CiTunesMgr mgr;
    // Before a first check the state reads true, although the staged root is empty.
    QVERIFY(mgr.GetiTunesInstallState());
    QVERIFY(!mgr.CheckiTunesInstall());
    QVERIFY(!mgr.GetiTunesInstallState());
    QVERIFY(writeFile(m_root->path() + "/" + kServiceFile));
    // The file is there now, but the state stays false until the next check looks.
    QVERIFY(!mgr.GetiTunesInstallState());
    QVERIFY(mgr.IsiTunesInstall());
    QVERIFY(mgr.GetiTunesInstallState());
}

void TestiTunesMgr::stagedSystemRootHasDeviceSupport()
{
    // A fresh start of the staged program must open the modules.
    const QString staged = TestPaths::stageDir() + "/sysroot";
    QVERIFY2(QFileInfo(staged).isDir(), qPrintable(staged));
    // Replaces the temporary root that init has set; cleanup removes the variable again.
    qputenv("RV_SYSTEM_ROOT", staged.toUtf8());
    CiTunesMgr mgr;
    QVERIFY(mgr.IsiTunesInstall());
}

void TestiTunesMgr::splitVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("three parts") << "12.10.11" << QList<int>{12, 10, 11};
    QTest::newRow("one part") << "12" << QList<int>{12};
    QTest::newRow("non-number is zero") << "1.a.3" << QList<int>{1, 0, 3};
    QTest::newRow("trailing dot gives a last zero") << "7." << QList<int>{7, 0};
}

void TestiTunesMgr::splitVersion()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    // The leading 99 shows that SplitVersion appends and leaves what the vector already holds:
    // "12.10.11" gives 99, 12, 10, 11.
    std::vector<int> parts {99};
    CiTunesMgr::SplitVersion(text.toStdString(), parts);
    QCOMPARE(QList<int>(parts.begin(), parts.end()), QList<int>{99} + expected);
}

void TestiTunesMgr::versionDocument_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("outcome");
    // In the order of the signal's arguments: iTunes version, iOS version, WinFixMode,
    // IsChangeMode, IsChangeModeMac.
    QTest::addColumn<QStringList>("values");

    QTest::newRow("full document") << 200 << kFullDocument << int(Over)
                                   << QStringList{"12.13.1.3", "17.4.1", "2", "0", "1"};
    // Both versions are required, the three modes are not: a missing mode arrives as an empty
    // string.
    QTest::newRow("only the two versions") << 200
        << QByteArray("<r><g><iTunesVersion>12.1</iTunesVersion><iOSVersion>16.0</iOSVersion></g></r>")
        << int(Over) << QStringList{"12.1", "16.0", "", "", ""};
    QTest::newRow("not XML") << 200 << QByteArray("<html><body>Not here") << int(Error) << QStringList{};
    QTest::newRow("plain text") << 200 << QByteArray("12.13.1.3") << int(Error) << QStringList{};
    QTest::newRow("no iTunesVersion: the reply is no version")
        << 200 << QByteArray("<r><g><iOSVersion>17.4</iOSVersion><WinFixMode>1</WinFixMode></g></r>")
        << int(Error) << QStringList{};
    QTest::newRow("empty iTunesVersion") << 200
        << QByteArray("<r><g><iTunesVersion></iTunesVersion><iOSVersion>17.4</iOSVersion></g></r>")
        << int(Error) << QStringList{};
    QTest::newRow("no iOSVersion") << 200 << QByteArray("<r><g><iTunesVersion>12.1</iTunesVersion></g></r>")
                                   << int(Error) << QStringList{};
    QTest::newRow("names compare with case") << 200
        << QByteArray("<r><g><itunesversion>12.1</itunesversion><iOSVersion>16</iOSVersion></g></r>")
        << int(Error) << QStringList{};
    QTest::newRow("document element without children") << 200 << QByteArray("<r/>") << int(Error)
                                                        << QStringList{};
    // No reply at all is kept apart from a bad one: an empty body ends the thread without either
    // signal.
    QTest::newRow("empty body") << 200 << QByteArray() << int(NoSignal) << QStringList{};
    // Each element nests in the one before, so the reader must also get through 100,000 levels and
    // end within the test's time limit.
    QTest::newRow("100,000 unclosed elements: a parse error")
        << 200 << QByteArray("<r><g><iTunesVersion>12.1</iTunesVersion>") + QByteArray("<a>").repeated(100000)
        << int(Error) << QStringList{};
    // The body is a good document, so it is the status that makes this count as no reply.
    QTest::newRow("server error") << 500 << kFullDocument << int(NoSignal) << QStringList{};
}

void TestiTunesMgr::versionDocument()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, outcome);
    QFETCH(QStringList, values);

    TestHttpServer server;
    QVERIFY(server.isListening());
    server.setBody("/files/public/zovavedadevari.xml", body, status, "text/xml");
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));

    CGetiTunesInfoThread thread;
    // The spies are connected before the start; an emission made earlier than the connection would
    // be lost.
    MainThreadSpy over(&thread, &CGetiTunesInfoThread::signalGetInfoOver);
    MainThreadSpy error(&thread, &CGetiTunesInfoThread::signalGetInfoOverError);
    thread.start();
    QVERIFY(waitForThread(thread, 10000));

    // Exactly one request, in the failing rows as well: the fetch does not try again.
    QCOMPARE(server.requestCount("/files/public/zovavedadevari.xml"), 1);
    QCOMPARE(server.lastRequest().method, QByteArray("GET"));
    // Both signals are checked in every row, so a fetch that reported success and error together
    // would fail.
    QCOMPARE(over.count(), outcome == Over ? 1 : 0);
    QCOMPARE(error.count(), outcome == Error ? 1 : 0);
    if (outcome == Over) {
        QStringList got;
        for (const QVariant &v : over.first())
            got << v.toString();
        QCOMPARE(got, values);
    }
}

void TestiTunesMgr::versionDocumentRefusedConnection()
{
    // Listening without a port number lets the system pick a free one. Closing the socket then
    // leaves an address where a connection is refused.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    CAppConfig::SetValue(ConfigKey::DownloadService, QString("http://127.0.0.1:%1").arg(port));

    CGetiTunesInfoThread thread;
    MainThreadSpy over(&thread, &CGetiTunesInfoThread::signalGetInfoOver);
    MainThreadSpy error(&thread, &CGetiTunesInfoThread::signalGetInfoOverError);
    thread.start();
    QVERIFY(waitForThread(thread, 10000));
    // A refused connection ends like an empty body, with neither signal.
    QCOMPARE(over.count(), 0);
    QCOMPARE(error.count(), 0);
}

void TestiTunesMgr::versionDocumentOffOrRefusedAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty address: feature off") << QString();
    // The server is really there, so a request sent in spite of the rule would be counted.
    QTest::newRow("plain http to another host") << "http://localhost:%1";
    QTest::newRow("not a web address") << "ftp://127.0.0.1:%1";
}

void TestiTunesMgr::versionDocumentOffOrRefusedAddress()
{
    QFETCH(QString, address);
    TestHttpServer server;
    server.setBody("/files/public/zovavedadevari.xml", kFullDocument);
    // The empty address has no %1 to fill, and QString::arg would warn about that.
    CAppConfig::SetValue(ConfigKey::DownloadService, address.isEmpty() ? address : address.arg(server.port()));

    CGetiTunesInfoThread thread;
    MainThreadSpy over(&thread, &CGetiTunesInfoThread::signalGetInfoOver);
    thread.start();
    QVERIFY(waitForThread(thread, 10000));
    QCOMPARE(over.count(), 0);
    // Zero requests shows that the address is turned down before anything is sent, not after an
    // answer.
    QCOMPARE(server.requestCount(), 0);
}

void TestiTunesMgr::managerTakesDocumentValues_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("netiTunes");
    QTest::addColumn<QString>("netiOS");
    QTest::addColumn<int>("winFixMode");
    QTest::addColumn<bool>("changeMode");
    QTest::addColumn<int>("changeModeMac");
    QTest::newRow("full document") << kFullDocument << "12.13.1.3" << "17.4.1" << 2 << false << 1;
    // "x" becomes 0, "yes" becomes false, and the missing IsChangeModeMac becomes 0.
    QTest::newRow("numbers that are no numbers are zero") << QByteArray(
        "<r><g><iTunesVersion>12.1</iTunesVersion><iOSVersion>16</iOSVersion><WinFixMode>x</WinFixMode>"
        "<IsChangeMode>yes</IsChangeMode></g></r>")
        << "12.1" << "16" << 0 << false << 0;
}

void TestiTunesMgr::managerTakesDocumentValues()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, netiTunes);
    QFETCH(QString, netiOS);
    QFETCH(int, winFixMode);
    QFETCH(bool, changeMode);
    QFETCH(int, changeModeMac);

    TestHttpServer server;
    server.setBody("/files/public/zovavedadevari.xml", body, 200, "text/xml");
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));

    CiTunesMgr mgr;
    // True before the document arrives, so the false expected below can only come from the
    // document.
    QVERIFY(mgr.IsChangeMode());
    // The manager starts the fetch itself. This wait runs the event loop that brings the values
    // in, and the others arrive with the same signal, so they are compared without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(mgr.GetNetiTunesVersion(), netiTunes, 10000);
    QCOMPARE(mgr.GetNetiOSVersion(), netiOS);
    QCOMPARE(mgr.GetWinFixMode(QString()), winFixMode);
    QCOMPARE(mgr.IsChangeMode(), changeMode);
    QCOMPARE(mgr.GetIsChangeModeMac(), changeModeMac);
}

void TestiTunesMgr::errorKeepsMacChangeMode()
{
    TestHttpServer server;
    server.setBody("/files/public/zovavedadevari.xml", "not xml at all", 200, "text/xml");
    CAppConfig::SetValue(ConfigKey::DownloadService, server.urlString("/"));

    CiTunesMgr mgr;
    // Waits without running the event loop, so the thread's error stays queued while the next line
    // sets the values directly.
    QVERIFY(mgr.GetInfoThread()->wait(10000));
    mgr.slotGetInfoOver("12.1", "16", "3", "0", "1");
    // The error of the document delivered by the thread is queued behind the values above.
    QTRY_COMPARE(mgr.GetNetiTunesVersion(), QString());
    // The error empties both versions and sets the fix mode from 3 back to 0 and the change mode
    // from false back to true. The Mac change mode alone keeps its 1.
    QCOMPARE(mgr.GetNetiOSVersion(), QString());
    QCOMPARE(mgr.GetWinFixMode(QString()), 0);
    QVERIFY(mgr.IsChangeMode());
    QCOMPARE(mgr.GetIsChangeModeMac(), 1);
}

void TestiTunesMgr::watchEndsEveryiTunesOncePerPass()
{
    const QString base = m_root->path();
    QProcess *first = startStandIn(base + "/one", kStandIn);
    QProcess *second = startStandIn(base + "/two", kStandIn);
    // The same name in lower case. It has to survive, since the watch compares names with case.
    QProcess *other = startStandIn(base + "/three", kStandIn.toLower());
    QVERIFY(first && second && other);

    QElapsedTimer clock;
    QList<qint64> endedAt;
    for (QProcess *p : {first, second})
        connect(p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [&]() { endedAt << clock.elapsed(); });

    CheckItunesThread watch;
    QCOMPARE(watch.ProcessName(), QString("iTunes.exe"));
    watch.SetProcessName(kStandIn);
    // Passes far apart: a late report of the first end cannot bring the two together.
    const int intervalMs = 2000;
    watch.SetCheckInterval(intervalMs);
    MainThreadSpy notice(&watch, &CheckItunesThread::checkedItunesIsRunning);
    clock.start();
    watch.start();

    // Both ends must come within twelve seconds: one pause of two seconds between them and ten to
    // spare for a busy machine.
    QTRY_COMPARE_WITH_TIMEOUT(endedAt.size(), 2, intervalMs + 10000);
    // One per pass: the second goes a pass after the first.
    QVERIFY2(endedAt.at(1) - endedAt.at(0) >= intervalMs / 2,
             qPrintable(QString::number(endedAt.at(1) - endedAt.at(0))));
    // Two processes were ended in two passes, yet the notice comes once.
    QTRY_COMPARE(notice.count(), 1);
    // Waits 200 ms longer than a pause, so a further pass falls into this time and would show a
    // repeated notice.
    QVERIFY(!notice.wait(intervalMs + 200));
    QCOMPARE(notice.count(), 1);
    QCOMPARE(other->state(), QProcess::Running);
    watch.StopCheck(true);
    // StopCheck(true) returns after the thread has ended, so the watch can be destroyed right
    // away.
    QVERIFY(watch.isFinished());
}

void TestiTunesMgr::watchNoticeSuppressed()
{
    QProcess *p = startStandIn(m_root->path() + "/one", kStandIn);
    QVERIFY(p);
    CheckItunesThread watch;
    watch.SetProcessName(kStandIn);
    MainThreadSpy notice(&watch, &CheckItunesThread::checkedItunesIsRunning);
    watch.SuppressRunningNotice(true);
    watch.start();
    // Suppressing the notice must not stop the watch from ending the process.
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, 10000);
    watch.StopCheck(true);
    // A notice emitted during the blocking stop would still be queued; without this call the zero
    // below would prove nothing.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(notice.count(), 0);
}

void TestiTunesMgr::unreadableProcessListEndsThePass()
{
    QProcess *p = startStandIn(m_root->path() + "/one", kStandIn);
    QVERIFY(p);
    CheckItunesThread watch;
    watch.SetProcessName(kStandIn);
    // A plain QSignalSpy will do, because KillRunningiTunes is called on the test's own thread
    // here and no worker is started.
    QSignalSpy notice(&watch, &CheckItunesThread::checkedItunesIsRunning);

    RvSystemControl::SetProcessListFails(true);
    QCOMPARE(CaptureStdout([&watch] { watch.KillRunningiTunes(); }),
             QByteArray("CreateToolhelp32Snapshot failed!\n"));
    // Not taken for "none running" either: nothing ended, nobody told.
    QCOMPARE(p->state(), QProcess::Running);
    QCOMPARE(notice.count(), 0);

    // The same watch recovers once the list can be read: it prints nothing, ends the process and
    // gives the notice.
    RvSystemControl::SetProcessListFails(false);
    QCOMPARE(CaptureStdout([&watch] { watch.KillRunningiTunes(); }), QByteArray());
    QTRY_COMPARE(p->state(), QProcess::NotRunning);
    QCOMPARE(notice.count(), 1);
}

void TestiTunesMgr::stopCheckEndsThreadAtOnce_data()
{
    QTest::addColumn<int>("intervalMs");
    // The same 500 ms that the test reads as the default interval.
    QTest::newRow("real pause") << 500;
    QTest::newRow("long pause is not waited out") << 60000;
}

void TestiTunesMgr::stopCheckEndsThreadAtOnce()
{
    QFETCH(int, intervalMs);
    QProcess *p = startStandIn(m_root->path() + "/one", kStandIn);
    QVERIFY(p);
    CheckItunesThread watch;
    QCOMPARE(watch.CheckInterval(), 500);
    watch.SetProcessName(kStandIn);
    // A short pause to begin with, so that a first pass that finds nothing is soon followed by
    // another.
    watch.SetCheckInterval(20);
    // Set from inside the pass, so the very next pause is the one being cut short.
    connect(&watch, &CheckItunesThread::checkedItunesIsRunning, &watch,
            [&watch, intervalMs]() { watch.SetCheckInterval(intervalMs); }, Qt::DirectConnection);
    MainThreadSpy notice(&watch, &CheckItunesThread::checkedItunesIsRunning);
    watch.start();
    // Once the notice has come, the direct connection has already set the new interval, since it
    // ran in the worker during the emission.
    QVERIFY(notice.wait(5000));
    // No second notice, and meanwhile the thread has gone into its pause.
    QVERIFY(!notice.wait(100));

    QElapsedTimer clock;
    clock.start();
    // Blocks until the thread has ended. With the 60000 ms pause, a stop that did not interrupt it
    // would take about a minute and break the ten-second limit.
    watch.StopCheck(true);
    // Far below the long pause a stop that waited it out would take.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(watch.isFinished());
}

// Supplies the application object that the queued signals and the waits in the tests depend on.
QTEST_MAIN(TestiTunesMgr)
#include "tst_itunesmgr.moc"
