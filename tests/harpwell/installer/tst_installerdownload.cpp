/*
 * Runs installer download passes against a local web server and checks what they leave behind. The
 * version check reads a served document and announces an address; the coordinator then picks a
 * drive folder, reuses or fetches the installer, and signals success or failure. The check, the
 * coordinator and the network manager are singletons that outlive each test, so the server,
 * folders, drive list, settings and spies around them are renewed for every test. Most tests
 * arrange files, drives or routes, call one pass, and compare signals, disk contents and request
 * counts.
 */
#include "CheckiTunesVersion.h"
#include "DownloadClass.h"
#include "DownloadControl.h"
#include "HarpwellController.h"
#include "NetworkManager.h"
#include "ZipManager.h"

#include "config/AppConfig.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "TestProxy.h"
#include "VelloranControl.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// Path of the version document below the service address. The plain server and the TLS server both
// publish it here.
const char kDocPath[] = "/files/wrenmoor/iTunesDownloadUrl.xml";

// Windows 10 on a 64-bit processor, so the check takes the document's version and 64-bit address.
struct Windows10 : RvSystem::IOsVersionProvider
{
    // Both version sources report major 10, so the outcome does not depend on which of them is
    // asked.
    bool NtVersionNumbers(quint32 &major, quint32 &minor) const override
    {
        major = 10;
        minor = 0;
        return true;
    }
    bool VersionEx(RvSystem::OsVersionInfo &out) const override
    {
        out.majorVersion = 10;
        out.processorArchitecture = RvSystem::ProcessorArchitectureAmd64;
        return true;
    }
    bool IsWow64() const override { return true; }
};

// Makes missing parent folders first, so a test can name a deep path in a fresh temporary folder.
// An existing file is emptied before the write.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The defaults describe a writable local drive, so a test row names only the property it is about.
RvSystem::DownloadDrive Drive(const QString &root, quint64 freeBytes, bool readOnly = false,
                              const QByteArray &type = "ext4")
{
    RvSystem::DownloadDrive d;
    d.rootPath = root;
    d.freeBytes = freeBytes;
    d.readOnly = readOnly;
    d.fileSystemType = type;
    return d;
}

} // namespace

// Needed so that a list of drives can be a test data column and be fetched back by type. It has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<RvSystem::DownloadDrive>)

class TestInstallerDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileName_data();
    void fileName();
    void driveChoice_data();
    void driveChoice();
    void intactInstallerReusedWithoutRequest();
    void damagedInstallerReplaced();
    void tamperedDownloadRefused();
    void newPassWaitsForEarlierDownload();
    void carryOver_data();
    void carryOver();
    void sameFolderAgainMovesNothing();
    void hostileRecordMovesNothing_data();
    void hostileRecordMovesNothing();
    void failures_data();
    void failures();
    void failureReasons_data();
    void failureReasons();
    void wholeRoadThroughTheRepairCore();
    void throughASocksProxyOnly();

private:
    // One pass as the facade starts it: the version check in download mode, then the coordinator.
    void runPass(int timeoutMs = 20000);
    // The result ends in a slash, so folder names are simply appended: root("C") +
    // "DownLoadiTunes/". It reads m_dir, which exists only between init and cleanup.
    QString root(const QString &name) const { return m_dir->filePath(name) + '/'; }
    void useDrives(const QList<RvSystem::DownloadDrive> &drives);
    QString packagePath() const;

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    // Handed over by address in initTestCase, so it must live as long as the system may be
    // queried; as a member it lasts through every test.
    Windows10 m_os;
    QByteArray m_package;
    QString m_packageRoute;
    // The spies are made anew for each test, so signals counted in one test do not show up in the
    // next.
    std::unique_ptr<QSignalSpy> m_success;
    std::unique_ptr<QSignalSpy> m_fail;
    std::unique_ptr<QSignalSpy> m_progress;
};

// Runs once, before the first test. The connection belongs here and not in init, because the
// singletons keep it between tests: a second connect would call InitUrl twice for one announced
// address.
void TestInstallerDownload::initTestCase()
{
    qRegisterMetaType<QFile *>("QFile*");
    // The check learns the system's name when it is made.
    RvSystemControl::SetOsVersionProvider(&m_os);
    // As the facade wires them.
    connect(CCheckiTunesVersion::GetInstance(), &CCheckiTunesVersion::SignalUpdateUrl, CDownloadClass::GetInstance(),
            &CDownloadClass::InitUrl);
    CCheckiTunesVersion::GetInstance()->SetCheckMode(true);
    m_package = TestFiles::readFrom(packagePath());
    // A failure here stops the whole run. The later tests compare against these bytes and flip
    // single ones, which means nothing with an empty package.
    QVERIFY(!m_package.isEmpty());
    m_packageRoute = QStringLiteral("/%1/%2").arg(VelloranControl::StagedInstallerFolder,
                                                  VelloranControl::StagedInstallerName);
}

QString TestInstallerDownload::packagePath() const
{
    return TestPaths::stageDir() + '/' + VelloranControl::StagedInstallerFolder + '/'
        + VelloranControl::StagedInstallerName;
}

// Builds the surroundings of one test. The environment scope is made first and taken down last, so
// everything in between happens inside it.
void TestInstallerDownload::init()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    const QString renovex = m_dir->filePath("RenovexSetting");
    QVERIFY(writeFile(renovex, "[RenovexSetting]\nProduct=x\nVersion=1\nName=Quorvia HarpwellTest \n"));
    DownloadControl::SetRenovexSettingFile(renovex);
    m_server.reset(new TestHttpServer);
    QVERIFY(m_server->isListening());
    const QByteArray service = m_server->urlString("/").toUtf8();
    QByteArray document = TestFiles::readFrom(TestPaths::stageDir() + '/' + VelloranControl::StagedInstallerFolder + '/'
                                  + VelloranControl::StagedVersionDocument);
    // Without the placeholder the replacement below would silently change nothing, and the
    // document would not point at this server.
    QVERIFY(document.contains("@SERVICE@"));
    // The slash is replaced along with the placeholder because the service address already ends in
    // one; "@SERVICE@/HarpwellInstaller/..." then keeps a single slash after the port.
    document.replace("@SERVICE@/", service);
    m_server->setBody(kDocPath, document, 200, "text/xml");
    m_server->setBody(m_packageRoute, m_package);
    CAppConfig::SetValue(ConfigKey::DownloadService, QString::fromUtf8(service));
    // The default is a single drive C, so a test that sets no drives of its own finds its
    // installer in DownLoadiTunes below C.
    useDrives({Drive(root("C"), 1000)});
    CDownloadClass *coordinator = CDownloadClass::GetInstance();
    m_success.reset(new QSignalSpy(coordinator, &CDownloadClass::signal_DownloadSuccess));
    m_fail.reset(new QSignalSpy(coordinator, &CDownloadClass::signal_DownloadFail));
    m_progress.reset(new QSignalSpy(coordinator, &CDownloadClass::signal_DownloadPro));
}

// Waits for the download to stop before anything is released, since a running one could still read
// from the server and write into the temporary folder.
void TestInstallerDownload::cleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(!CNetworkManager::GetInstance()->IsRunning(), 10000);
    m_success.reset();
    m_fail.reset();
    m_progress.reset();
    m_server.reset();
    // Replaces the lister with an empty function, so the coordinator no longer answers with
    // folders that are about to be deleted.
    CDownloadClass::SetDriveLister({});
    DownloadControl::SetRenovexSettingFile(QString());
    CAppConfig::Reset();
    m_dir.reset();
    m_env.reset();
}

// Makes the root folders as well, since these drives exist only as names in the temporary folder.
// The lister keeps its own copy of the list, because callers pass temporaries and the lister is
// called later.
void TestInstallerDownload::useDrives(const QList<RvSystem::DownloadDrive> &drives)
{
    for (const RvSystem::DownloadDrive &d : drives)
        QDir().mkpath(d.rootPath);
    CDownloadClass::SetDriveLister([drives] { return drives; });
}

// Clears the spies first, so the counts belong to this pass alone. The wait keeps the event loop
// running, which lets queued signals arrive. A failed check leaves only this function; the calling
// test goes on to its own comparisons.
void TestInstallerDownload::runPass(int timeoutMs)
{
    m_success->clear();
    m_fail->clear();
    m_progress->clear();
    CCheckiTunesVersion::GetInstance()->StartCheckVersion();
    QTRY_VERIFY_WITH_TIMEOUT(m_success->count() + m_fail->count() > 0, timeoutMs);
    // Nothing more follows the one outcome.
    QTest::qWait(50);
    QCOMPARE(m_success->count() + m_fail->count(), 1);
}

void TestInstallerDownload::fileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "https://dl.example/a/iTunes64Setup.exe" << "iTunes64Setup.exe";
    // The query holds a slash of its own, so the name has to be cut from the path alone; cutting
    // the whole address at its last slash would give "2#x".
    QTest::newRow("query and fragment left out") << "https://dl.example/a/setup.exe?sig=1/2#x" << "setup.exe";
    QTest::newRow("escapes decoded") << "https://dl.example/a/iTunes%2064.exe" << "iTunes 64.exe";
    QTest::newRow("ends in slash") << "https://dl.example/a/" << "";
    QTest::newRow("dot dot") << "https://dl.example/a/.." << "";
    // Decodes to "..", so the test for special names has to look at the decoded text.
    QTest::newRow("escaped dot dot") << "https://dl.example/a/%2e%2e" << "";
    // Decodes to "../evil.exe"; taking the part after the last slash once decoded leaves
    // "evil.exe", which cannot climb out of the download folder.
    QTest::newRow("escaped slash stays in the folder") << "https://dl.example/a/..%2Fevil.exe" << "evil.exe";
    QTest::newRow("empty") << "" << "";
}

void TestInstallerDownload::fileName()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(CDownloadClass::InstallerFileName(url), expected);
}

// Rows carry bare names instead of full paths because Qt Test calls a data function before init,
// when the temporary folder does not exist yet.
void TestInstallerDownload::driveChoice_data()
{
    const quint64 tenGb = 10ull * 1000 * 1000 * 1000;
    QTest::addColumn<QList<RvSystem::DownloadDrive>>("drives");
    QTest::addColumn<QString>("chosen");   // a root name, or "" for the per-user fallback
    // Roots are names of folders in the test's temporary folder.
    QTest::newRow("equal space: the earlier")
        << QList<RvSystem::DownloadDrive>{Drive("C", tenGb), Drive("D", tenGb)} << "C";
    // One byte in ten billion decides, so free space must be compared exactly; rounded to
    // gigabytes the two would tie and C would win.
    QTest::newRow("one byte more wins")
        << QList<RvSystem::DownloadDrive>{Drive("C", tenGb), Drive("D", tenGb + 1)} << "D";
    QTest::newRow("no space or unreadable never")
        << QList<RvSystem::DownloadDrive>{Drive("E", 0), Drive("C", 5)} << "C";
    // Both unsuitable drives offer ten billion bytes and C only five, so they have to be left out
    // before space is compared.
    QTest::newRow("read-only and network never")
        << QList<RvSystem::DownloadDrive>{Drive("R", tenGb, true), Drive("N", tenGb, false, "nfs4"),
                                           Drive("C", 5)} << "C";
    QTest::newRow("none: per-user folder")
        << QList<RvSystem::DownloadDrive>{Drive("E", 0)} << "";
}

// Asks the coordinator for its folder directly, without a pass, then checks that the folder was
// created and that the choice was recorded.
void TestInstallerDownload::driveChoice()
{
    QFETCH(QList<RvSystem::DownloadDrive>, drives);
    QFETCH(QString, chosen);
    for (RvSystem::DownloadDrive &d : drives)
        d.rootPath = root(d.rootPath);
    useDrives(drives);
    // An empty choice stands for the per-user data location, which gets the same subfolder as a
    // drive root.
    const QString expected = (chosen.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' : root(chosen))
        + "DownLoadiTunes/";
    CDownloadClass *coordinator = CDownloadClass::GetInstance();
    QCOMPARE(coordinator->GetDownloadDir(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(coordinator->GetIniDownloadPath(), expected);
    // Reads the record file itself, so the test covers what is stored on disk and not only what
    // the getter returns.
    QSettings record(CDownloadClass::FolderRecordPath(), QSettings::IniFormat);
    QCOMPARE(record.value("DownloadFilePath").toString(), expected);
    // In the fallback row the folder must lie below the test's own home, or the test would be
    // writing into the real user's data.
    QVERIFY(expected.startsWith(m_env->home()) || !chosen.isEmpty());
}

void TestInstallerDownload::intactInstallerReusedWithoutRequest()
{
    const QString folder = root("C") + "DownLoadiTunes/";
    QVERIFY(writeFile(folder + VelloranControl::StagedInstallerName, m_package));
    runPass();
    QCOMPARE(m_success->count(), 1);
    // The first argument of the success signal is the installer's full path, the second its folder
    // with the closing slash.
    QCOMPARE(m_success->first().at(0).toString(), folder + VelloranControl::StagedInstallerName);
    QCOMPARE(m_success->first().at(1).toString(), folder);
    // A reused installer reports progress once, straight at 100, as there is no transfer to
    // follow.
    QCOMPARE(m_progress->count(), 1);
    QCOMPARE(m_progress->first().at(0).toInt(), 100);
    QCOMPARE(m_server->requestCount(m_packageRoute), 0);
}

void TestInstallerDownload::damagedInstallerReplaced()
{
    const QString file = root("C") + "DownLoadiTunes/" + VelloranControl::StagedInstallerName;
    QByteArray damaged = m_package;
    // Changes one byte in the middle and keeps the length, so a size comparison would not notice
    // it. XOR with a nonzero value always alters the byte; 0x41, for example, becomes 0x1b.
    damaged[damaged.size() / 2] = char(damaged.at(damaged.size() / 2) ^ 0x5a);
    QVERIFY(writeFile(file, damaged));
    runPass();
    QCOMPARE(m_fail->count(), 0);
    QCOMPARE(m_success->count(), 1);
    QCOMPARE(TestFiles::readFrom(file), m_package);
    QVERIFY(m_server->requestCount(m_packageRoute) > 0);
}

// The transfer itself succeeds with the right length; a single flipped bit must still make the
// pass fail with code 1 and leave no installer in the folder.
void TestInstallerDownload::tamperedDownloadRefused()
{
    QByteArray tampered = m_package;
    tampered[10] = char(tampered.at(10) ^ 0x01);
    m_server->setBody(m_packageRoute, tampered);
    runPass();
    QCOMPARE(m_success->count(), 0);
    QCOMPARE(m_fail->count(), 1);
    QCOMPARE(m_fail->first().at(0).toInt(), 1);
    QVERIFY(!QFileInfo::exists(root("C") + "DownLoadiTunes/" + VelloranControl::StagedInstallerName));
}

// Starts two overlapping passes by hand, since runPass waits for an outcome before it returns.
void TestInstallerDownload::newPassWaitsForEarlierDownload()
{
    TestHttpRoute slow = TestHttpRoute::fromBody(m_package);
    // About 15 s a part: the address comes again long before the first pass could end.
    slow.trickleBytes = 4;
    // Four bytes every 100 ms is 40 bytes a second, so 15 s a part means some 600 bytes. A much
    // smaller package would let the first pass finish too early for this test.
    slow.trickleIntervalMs = 100;
    m_server->setRoute(m_packageRoute, slow);
    m_success->clear();
    m_fail->clear();
    // Baseline for the wait below: one size question and three parts make four requests beyond
    // this count.
    const int asked = m_server->requestCount(m_packageRoute);
    CCheckiTunesVersion::GetInstance()->StartCheckVersion();
    QTRY_VERIFY_WITH_TIMEOUT(CNetworkManager::GetInstance()->IsRunning(), 10000);
    // Its size question and its three parts all trickle: the first pass cannot end by itself
    // before the address comes again.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requestCount(m_packageRoute) >= asked + 4, 20000);

    // The address is announced again while the first pass still writes the installer: the first
    // pass is stopped and reports nothing, and its file is not checked or deleted under it.
    m_server->setBody(m_packageRoute, m_package);
    CCheckiTunesVersion::GetInstance()->StartCheckVersion();
    QTRY_VERIFY_WITH_TIMEOUT(m_success->count() + m_fail->count() > 0, 20000);
    // Leaves time for a late signal from the stopped first pass, which would push the counts below
    // past a single success.
    QTest::qWait(300);
    QCOMPARE(m_fail->count(), 0);
    QCOMPARE(m_success->count(), 1);
    QCOMPARE(TestFiles::readFrom(root("C") + "DownLoadiTunes/" + VelloranControl::StagedInstallerName), m_package);
}

void TestInstallerDownload::carryOver_data()
{
    QTest::addColumn<bool>("unrelatedFile");
    QTest::newRow("unrelated file keeps the old folder") << true;
    QTest::newRow("nothing else: the old folder goes") << false;
}

// The record names E while F has more free space, 20 against 10, so the pass chooses F and has to
// bring the old installer along. Zero requests show that the moved file passed the check and was
// not fetched again.
void TestInstallerDownload::carryOver()
{
    QFETCH(bool, unrelatedFile);
    const QString oldFolder = root("E") + "DownLoadiTunes/";
    const QString newFolder = root("F") + "DownLoadiTunes/";
    QVERIFY(writeFile(oldFolder + VelloranControl::StagedInstallerName, m_package));
    QVERIFY(writeFile(oldFolder + "UnZipDir/iTunes64.msi", "x"));
    if (unrelatedFile)
        QVERIFY(writeFile(oldFolder + "notes.txt", "mine"));
    // Set before the pass, because the pass itself replaces the record with the new folder, as the
    // last comparison confirms.
    CDownloadClass::GetInstance()->SetIniDownloadPath(oldFolder);
    useDrives({Drive(root("E"), 10), Drive(root("F"), 20)});

    runPass();
    QCOMPARE(m_success->count(), 1);
    QCOMPARE(m_server->requestCount(m_packageRoute), 0);
    QCOMPARE(TestFiles::readFrom(newFolder + VelloranControl::StagedInstallerName), m_package);
    QVERIFY(!QFileInfo::exists(oldFolder + VelloranControl::StagedInstallerName));
    QVERIFY(!QFileInfo::exists(oldFolder + "UnZipDir"));
    // The old folder goes only when nothing but the installer and the unpack folder was in it.
    QCOMPARE(QFileInfo::exists(oldFolder), unrelatedFile);
    if (unrelatedFile)
        QCOMPARE(TestFiles::readFrom(oldFolder + "notes.txt"), QByteArray("mine"));
    QVERIFY(QFileInfo(root("E")).isDir());   // the parent is never removed
    QCOMPARE(CDownloadClass::GetInstance()->GetIniDownloadPath(), newFolder);
}

// Here the recorded folder is also the chosen one. Carrying over would mean moving the installer
// onto itself and then clearing its source, so the step has to be skipped.
void TestInstallerDownload::sameFolderAgainMovesNothing()
{
    const QString folder = root("C") + "DownLoadiTunes/";
    QVERIFY(writeFile(folder + VelloranControl::StagedInstallerName, m_package));
    QVERIFY(writeFile(folder + "notes.txt", "mine"));
    CDownloadClass::GetInstance()->SetIniDownloadPath(folder);
    runPass();
    QCOMPARE(m_success->count(), 1);
    QCOMPARE(TestFiles::readFrom(folder + "notes.txt"), QByteArray("mine"));
    QCOMPARE(TestFiles::readFrom(folder + VelloranControl::StagedInstallerName), m_package);
}

void TestInstallerDownload::hostileRecordMovesNothing_data()
{
    QTest::addColumn<QString>("recorded");   // relative to the temporary folder
    QTest::addColumn<bool>("link");
    // The folder's last part is not DownLoadiTunes, so it must not be taken for an earlier
    // download folder.
    QTest::newRow("a folder of someone else's") << "home/" << false;
    QTest::newRow("a link named like ours") << "E/DownLoadiTunes/" << true;
    QTest::newRow("dot dot into someone else's") << "E/DownLoadiTunes/../home/" << false;
}

void TestInstallerDownload::hostileRecordMovesNothing()
{
    QFETCH(QString, recorded);
    QFETCH(bool, link);
    const QString victim = m_dir->filePath("home") + '/';
    QVERIFY(writeFile(victim + VelloranControl::StagedInstallerName, m_package));
    QVERIFY(writeFile(victim + "letter.txt", "keep me"));
    if (link) {
        QDir().mkpath(root("E"));
        // A link is created under a name without a closing slash, so the last character is cut:
        // "E/DownLoadiTunes/" becomes "E/DownLoadiTunes".
        QVERIFY(QFile::link(m_dir->filePath("home"), m_dir->filePath(recorded.chopped(1))));
    }
    CDownloadClass::GetInstance()->SetIniDownloadPath(m_dir->filePath(recorded));
    runPass();
    QCOMPARE(m_success->count(), 1);
    QCOMPARE(TestFiles::readFrom(victim + VelloranControl::StagedInstallerName), m_package);
    QCOMPARE(TestFiles::readFrom(victim + "letter.txt"), QByteArray("keep me"));
    // The installer in the victim folder is intact, so carrying it over would have made a download
    // needless. A request shows that the pass fetched its own copy.
    QVERIFY(m_server->requestCount(m_packageRoute) > 0);
}

void TestInstallerDownload::failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("installer missing on the server") << "404";
    QTest::newRow("no download service") << "noservice";
    QTest::newRow("address names no file") << "trailingslash";
}

// Each of these must end in one failure with code 1.
void TestInstallerDownload::failures()
{
    QFETCH(QString, failure);
    if (failure == "404") {
        // The document is still served and still names the installer, so the pass gets as far as
        // asking for it.
        m_server->removeRoute(m_packageRoute);
    } else if (failure == "noservice") {
        CAppConfig::SetValue(ConfigKey::DownloadService, QString());
    } else {
        QByteArray document = TestFiles::readFrom(TestPaths::stageDir() + '/' + VelloranControl::StagedInstallerFolder + '/'
                                      + VelloranControl::StagedVersionDocument);
        // Takes the file name off the announced address, so InstallerFileName returns an empty
        // name, as in its "ends in slash" row.
        document.replace("@SERVICE@/HarpwellInstaller/iTunes64Setup.zip", m_server->urlString("/HarpwellInstaller/").toUtf8());
        m_server->setBody(kDocPath, document, 200, "text/xml");
    }
    runPass();
    QCOMPARE(m_success->count(), 0);
    QCOMPARE(m_fail->count(), 1);
    QCOMPARE(m_fail->first().at(0).toInt(), 1);
    // Without a service or a file name the pass must give up before it asks for the installer;
    // only the 404 row gets that far.
    if (failure != "404")
        QCOMPARE(m_server->requestCount(m_packageRoute), 0);
}

// Reason 0 stands for trouble on the local disk, 1 for trouble with the download itself.
void TestInstallerDownload::failureReasons_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("reason");
    QTest::newRow("does not fit on the disk") << "large" << 0;
    QTest::newRow("a write falls short") << "write" << 0;
    QTest::newRow("the file cannot be made") << "folder" << 0;
    QTest::newRow("the server falls silent") << "silence" << 1;
}

void TestInstallerDownload::failureReasons()
{
    QFETCH(QString, failure);
    QFETCH(int, reason);
    const QString installer = root("C") + "DownLoadiTunes/" + VelloranControl::StagedInstallerName;
    // 3,145,728 bytes, well above the 1 MiB file size limit that the write row sets.
    const qint64 size = 3 << 20;
    m_server->setRoute(m_packageRoute, TestHttpRoute::fromPattern(size));
    {
        QMetaObject::Connection hook;
        struct rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Exceeding the limit raises SIGXFSZ, which by default ends the process. Once ignored, the
        // write merely returns an error, which is what the row needs.
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        // Undoes the process-wide changes when the block ends, even if a check returns early;
        // otherwise later tests would run under the small limit or the short timeout. It also cuts
        // the hook, whose lambda refers to local variables.
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &old);
            signal(SIGXFSZ, oldHandler);
            disconnect(hook);
            DownloadControl::SetMaxFileSize(-1);
            DownloadControl::SetReadTimeoutMs(15000);
        });
        if (failure == "large") {
            // One byte less than the file, so it just fails to fit.
            DownloadControl::SetMaxFileSize(size - 1);
        } else if (failure == "write") {
            // A short file put in place after the check, so it is not sized first; past the
            // file size limit every write fails, as on a full disk.
            hook = connect(CCheckiTunesVersion::GetInstance(), &CCheckiTunesVersion::SignalCheckHashFinish, this,
                           [&](bool ok) { QVERIFY(!ok && writeFile(installer, "short")); });
            struct rlimit small = old;
            // Lowers only the soft limit to 1,048,576 bytes. The hard limit stays, so an ordinary
            // user can raise the soft one again afterwards.
            small.rlim_cur = 1 << 20;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        } else if (failure == "folder") {
            // Makes a folder at the installer's own path, so no file of that name can be opened
            // for writing.
            QVERIFY(QDir().mkpath(installer));
        } else {
            // The server sends 1000 bytes and then stalls; with 300 ms the silence is noticed long
            // before runPass gives up after 20 s.
            DownloadControl::SetReadTimeoutMs(300);
            TestHttpRoute r = TestHttpRoute::fromPattern(size);
            r.stallAfterBytes = 1000;
            m_server->setRoute(m_packageRoute, r);
        }
        runPass();
    }
    QCOMPARE(m_success->count(), 0);
    QCOMPARE(m_fail->first().at(0).toInt(), reason);
    // The disk failures too must come from a real attempt, so each row has to have asked the
    // server.
    QVERIFY(m_server->requestCount(m_packageRoute) > 0);
}

// Follows one update all the way: check, download, unpacking, removal of the old version and
// installation of the new one. Each stage takes its input from the one before, starting with the
// path and folder in the success signal.
void TestInstallerDownload::wholeRoadThroughTheRepairCore()
{
    // The repair core is bound from the program folder that holds it; the coordinator's record
    // stays in the test's own folder.
    RvSystemControl::SetProgramFolder(TestPaths::stageDir());
    qunsetenv(VelloranControl::ScenarioEnv);
    auto *controller = new CHarpwellController();
    RvSystemControl::SetProgramFolder(m_env->workDir());
    const QString before = controller->GetiTunesVersion();
    QVERIFY(!before.isEmpty());
    QVERIFY(before != QLatin1String(VelloranControl::StagedTargetVersion));

    CCheckiTunesVersion *check = CCheckiTunesVersion::GetInstance();
    // The installed version differs from the staged target, so the check has to find an update.
    check->SetLocalVersion(before);
    QSignalSpy checked(check, &CCheckiTunesVersion::SignalCheckVersion);
    runPass();
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.first().at(0).toBool(), false);   // an update is due
    QCOMPARE(m_success->count(), 1);
    QVERIFY(m_server->requestCount(m_packageRoute) > 0);
    const QString package = m_success->first().at(0).toString();
    const QString unpackFolder = m_success->first().at(1).toString() + "UnZipDir";
    QCOMPARE(TestFiles::readFrom(package), m_package);

    CZipManager *zip = CZipManager::GetInstance();
    QSignalSpy unpacked(zip, &CZipManager::signalExtractSucess);
    QSignalSpy unpackFailed(zip, &CZipManager::signalExtractFailed);
    QVERIFY(QDir().mkpath(unpackFolder));
    zip->Extract(package, unpackFolder, QString());
    // Waits for either outcome, so a failed extraction ends the wait at once; the next line tells
    // which one it was.
    QTRY_COMPARE_WITH_TIMEOUT(unpacked.count() + unpackFailed.count(), 1, 10000);
    QCOMPARE(unpacked.count(), 1);

    QList<int> removal;
    QList<int> install;
    QList<int> failCodes;
    connect(controller, &CHarpwellController::signalUninstallTunesStartus, this,
            [&](eOneKeyUninstallState s) { removal << s; });
    connect(controller, &CHarpwellController::signalInstalliTunesStartus, this,
            [&](eOneKeyInstallState s) { install << s; });
    connect(controller, &CHarpwellController::SignalInstallFail, this, [&](int code) { failCodes << code; });
    controller->SetInstallPath(unpackFolder);
    controller->StartUnInstall();
    // Removal reports its states while the event loop runs. Installation may start only after the
    // closing state, and the empty version that follows confirms that nothing is left installed.
    // The emptiness test guards last(), which needs at least one element.
    QTRY_VERIFY_WITH_TIMEOUT(!removal.isEmpty() && removal.last() == kOneKeyUninstallState_All_UninstallComplete, 10000);
    QCOMPARE(controller->GetiTunesVersion(), QString());
    controller->StartInstall();
    // A failed item also ends the wait, so the comparison below reports the state reached without
    // sitting out the full 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(!install.isEmpty() && (install.last() == kOneKeyInstallState_All_InstallComplete
                                                    || install.last() == kOneKeyInstallState_Item_Fail), 10000);
    QVERIFY(failCodes.isEmpty());
    QCOMPARE(install.last(), int(kOneKeyInstallState_All_InstallComplete));
    QCOMPARE(controller->GetiTunesVersion(), QString(VelloranControl::StagedTargetVersion));
    // Deletion waits for the event loop, so the controller is not destroyed in the middle of its
    // own work.
    controller->deleteLater();
}

// Behind a SOCKS proxy that alone resolves the service's name (socks5h in https_proxy, as an
// ssh -D tunnel is named): the version document and the installer both come through it.
void TestInstallerDownload::throughASocksProxyOnly()
{
    // A second server beside the one from init, which stays up so that its request count can prove
    // it was never contacted.
    TestHttpServer service(TestHttpServer::Transport::Tls);
    QVERIFY(service.isListening());
    TestServerTrust trust;
    TestProxy proxy;
    QVERIFY(proxy.isListening());
    const QString address = service.urlAt(TestProxy::onlyHost(), "/").toString();
    QByteArray document = TestFiles::readFrom(TestPaths::stageDir() + '/' + VelloranControl::StagedInstallerFolder + '/'
                                              + VelloranControl::StagedVersionDocument);
    document.replace("@SERVICE@/", address.toUtf8());
    service.setBody(kDocPath, document, 200, "text/xml");
    service.setBody(m_packageRoute, m_package);
    CAppConfig::SetValue(ConfigKey::DownloadService, address);
    // Inherited proxy settings are cleared first, leaving https_proxy as the only one in effect.
    ClearProxyEnvironment(*m_env);
    m_env->setVariable("https_proxy", proxy.address("socks5h"));
    runPass(60000);
    QCOMPARE(m_fail->count(), 0);
    QCOMPARE(m_success->count(), 1);
    QVERIFY(service.requestCount(m_packageRoute) > 0);
    QCOMPARE(m_server->requestCount(), 0);
    // The proxy must have been asked for the host by name. An IP address in its place would mean
    // that the name had been resolved on this side.
    const QByteArray through = "SOCKS " + TestProxy::onlyHost().toLatin1() + ':' + QByteArray::number(service.port());
    for (const TestProxy::Passed &one : proxy.passed())
        QCOMPARE(one.what, through);
    // At least two connections: one for the version document and one for the installer.
    QVERIFY(proxy.passedCount() >= 2);
    QCOMPARE(TestFiles::readFrom(m_success->first().at(0).toString()), m_package);
}

// Provides main with an application object and runs the slots. The include after it is needed
// because the Q_OBJECT class is declared in a .cpp file, so its moc code must be compiled here.
QTEST_MAIN(TestInstallerDownload)
#include "tst_installerdownload.moc"
