// Purgewell's requests while the service's name lookup hangs, against a name server of the
// test's own that hears every question and answers none.
#include "config/AppConfig.h"
#include "HttpRequestMgr.h"
#include "LanguageManager.h"
#include "PurgewellTestSupport.h"
#include "SilentNameServer.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPurgewellLookup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void popoverTimeOutWhileTheLookupHangs();

private:
    TestEnvScope m_env;
    QTemporaryDir m_program;
};

void TestPurgewellLookup::initTestCase()
{
    Q_INIT_RESOURCE(purgewell);
    QVERIFY(m_program.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_program.path()));
    RvSystemControl::SetProgramFolder(m_program.path());
    CLanguageManager::GetInstance()->LoadLanguage(m_program.path());
}

void TestPurgewellLookup::cleanupTestCase()
{
    RvSystemControl::Reset();
    CAppConfig::Reset();
}

// The start-up fetch ends at its 3 s limit and logs its time-out then, not when the lookup
// gives up a minute later: the window is never held up by a name server.
void TestPurgewellLookup::popoverTimeOutWhileTheLookupHangs()
{
    REQUIRE_SILENT_NAME_SERVER();
    const QString host = "popover.lookup-hangs.test";
    CAppConfig::Reset();
    CAppConfig::SetValue(PurgewellKey::ServiceHost, "https://" + host);
    CConfigMgr::GetInstance()->LoadConfig();
    CHttpRequestMgr::GetInstance()->Init();
    const int lookupsBefore = SilentNameServer::UnnamedThreads();
    QElapsedTimer clock;
    clock.start();
    DebugLines log;
    QVERIFY(!CHttpRequestMgr::GetInstance()->GetPopoverConfig());
    QVERIFY2(clock.elapsed() >= 2900 && clock.elapsed() < 3 * CHttpRequestMgr::kRequestLimitMs,
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(log.matching("^get config "), QStringList{"get config time out (time limit)"});
    QVERIFY(SilentNameServer::Asked(host));

    // Answered at last, the lookup left behind ends on its own.
    QTRY_VERIFY_WITH_TIMEOUT((SilentNameServer::AnswerAll(), SilentNameServer::UnnamedThreads() == lookupsBefore),
                             20000);
}

int main(int argc, char **argv)
{
    // Before any thread starts: a process with threads cannot enter namespaces of its own.
    SilentNameServer::Enter();
    QCoreApplication app(argc, argv);
    TestPurgewellLookup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_purgewell_lookup.moc"
