/*
 * Runs the Store iTunes check and uninstall of CFixMicroiTunes under a chosen Windows version,
 * with libStrelmond.so copied into a temporary program folder or left out. A JSON scenario, found
 * through an environment variable, sets what the library answers and where it logs its calls. The
 * fix object is shared between rows, so CheckIfWin10 is called again after the version has been
 * set and before the other calls.
 */
#include "FixMicroiTunes.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
class FakeOsVersion : public RvSystem::IOsVersionProvider
{
public:
    bool known = true;
    quint32 major = 10, minor = 0;
    bool NtVersionNumbers(quint32 &ma, quint32 &mi) const override
    {
        // The numbers are filled in even when the answer is false, so a caller has to go by the
        // return value.
        ma = major;
        mi = minor;
        return known;
    }
    // With this source refusing, the version can come only from NtVersionNumbers.
    bool VersionEx(RvSystem::OsVersionInfo &) const override { return false; }
    bool IsWow64() const override { return true; }
};

// A log that was never created gives an empty list, which is what the rows without a library call
// expect.
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}
} // namespace

class TestFixMicroiTunes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storeCheck_data();
    void storeCheck();
    void oversizedScenarioAnswersNo();

private:
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Handed out by address and not reset between rows, so storeCheck sets all three values
    // itself.
    FakeOsVersion m_os;
    QString m_log;
};

void TestFixMicroiTunes::init()
{
    // The environment scope is set up first and released last, so it spans everything else the row
    // changes.
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_log = m_dir->filePath("calls.txt");
    RvSystemControl::SetProgramFolder(m_dir->path());
    RvSystemControl::SetOsVersionProvider(&m_os);
    qputenv("STRELMOND_SCENARIO", m_dir->filePath("scenario.json").toUtf8());
}

void TestFixMicroiTunes::cleanup()
{
    qunsetenv("STRELMOND_SCENARIO");
    RvSystemControl::Reset();
    m_dir.reset();
    m_env.reset();
}

void TestFixMicroiTunes::storeCheck_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("expectInstalled");
    QTest::addColumn<int>("expectUninstall");
    QTest::addColumn<bool>("expectLoaded");
    // The scenario always asks for 7 as the uninstall result, so 0 shows that the library did not
    // answer and 7 that it did.
    QTest::newRow("Windows 7 never loads the library") << true << 6 << 1 << true << true << false << 0 << false;
    QTest::newRow("Windows 8.1 never loads the library") << true << 6 << 3 << true << true << false << 0 << false;
    QTest::newRow("unknown version never loads it") << false << 0 << 0 << true << true << false << 0 << false;
    QTest::newRow("Windows 10 with the edition") << true << 10 << 0 << true << true << true << 7 << true;
    QTest::newRow("Windows 10 without the edition") << true << 10 << 0 << true << false << false << 7 << true;
    // This row skips the copy, so the program folder holds no library although the version would
    // allow loading it.
    QTest::newRow("Windows 10, library missing") << true << 10 << 0 << false << true << false << 0 << false;
}

void TestFixMicroiTunes::storeCheck()
{
    QFETCH(bool, known);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, library);
    QFETCH(bool, installed);
    QFETCH(bool, expectInstalled);
    QFETCH(int, expectUninstall);
    QFETCH(bool, expectLoaded);
    m_os.known = known;
    m_os.major = quint32(major);
    m_os.minor = quint32(minor);
    if (library)
        QVERIFY(QFile::copy(TestPaths::stageDir() + "/libStrelmond.so", m_dir->filePath("libStrelmond.so")));
    QFile scenario(m_dir->filePath("scenario.json"));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(QStringLiteral("{\"storeEditionInstalled\": %1, \"uninstallResult\": 7, \"callLog\": \"%2\"}")
                       .arg(installed ? "true" : "false", m_log).toUtf8());
    scenario.close();

    CFixMicroiTunes *fix = CFixMicroiTunes::GetInstance();
    fix->CheckIfWin10();
    QCOMPARE(fix->IsWin10(), known && major == 10);
    QCOMPARE(CFixMicroiTunes::LibraryPath(), m_dir->filePath("libStrelmond.so"));
    QCOMPARE(fix->CheckInstallMicrosoftStoreItunes(), expectInstalled);
    QCOMPARE(fix->UninstallMicrosoftStoreItunes(), expectUninstall);
    const QStringList calls = readLines(m_log);
    const QStringList both{"CheckInstallMicrosoftStoreItunes", "UninstallMicrosoftStoreItunes"};
    // The log shows more than the answers can: a call that was made but whose result was ignored
    // would still appear here.
    QCOMPARE(calls, expectLoaded ? both : QStringList());
}

void TestFixMicroiTunes::oversizedScenarioAnswersNo()
{
    m_os.major = 10;
    QVERIFY(QFile::copy(TestPaths::stageDir() + "/libStrelmond.so", m_dir->filePath("libStrelmond.so")));
    QFile scenario(m_dir->filePath("scenario.json"));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write("{\"storeEditionInstalled\": true, \"uninstallResult\": 3, \"pad\": \"");
    // This adds 71,680 bytes to JSON that is otherwise well formed and says true and 3. The
    // expected false and 0 therefore cannot come from its fields, only from the document being
    // turned down.
    scenario.write(QByteArray(70 * 1024, 'x'));
    scenario.write("\"}");
    scenario.close();
    CFixMicroiTunes *fix = CFixMicroiTunes::GetInstance();
    fix->CheckIfWin10();
    QVERIFY(!fix->CheckInstallMicrosoftStoreItunes());
    QCOMPARE(fix->UninstallMicrosoftStoreItunes(), 0);
}

QTEST_MAIN(TestFixMicroiTunes)
#include "tst_fixmicroitunes.moc"
