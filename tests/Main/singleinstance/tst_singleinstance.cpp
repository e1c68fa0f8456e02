/*
 * Starts copies of the built program as child processes and judges them from outside by their
 * process state, their log, the settings file they write and the lock. The set-up lays out one
 * temporary program folder and an environment for the copies; a probe tries the same lock from the
 * test process. The first test runs a copy, a rival beside it and a successor after a kill; the
 * second offers an unsuitable lock folder.
 */
#include "platform/system/ProcessMutexGuard.h"
#include "Main/StartUp.h"
#include "TestPaths.h"
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

// Runs copies of the built Restovane side by side. The program is copied into a temporary
// program folder so its log and configuration are the test's own.
class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void secondCopyLeavesAtOnce();
    void lockNotTakenIsSaid();

private:
    bool HeldByAnotherProcess() const;
    QProcess *Start();
    QByteArray Log() const;

    QTemporaryDir m_root;
    QString m_program;
    QProcessEnvironment m_environment;
    QByteArray m_oldRuntime;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString stage = TestPaths::stageDir();
    QVERIFY2(QFile::exists(stage + "/Restovane"), qPrintable(stage));
    const QDir root(m_root.path());
    for (const char *folder : { "program", "home", "config", "work", "runtime" })
        QVERIFY(root.mkpath(folder));
    // The XDG rules ask for a runtime folder that only its owner may enter; mkpath alone leaves
    // the mode to the umask.
    QFile::setPermissions(root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    m_program = root.filePath("program");
    QVERIFY(QFile::copy(stage + "/Restovane", m_program + "/Restovane"));
    // Libraries of the stage that the program may load from its own folder.
    for (const QString &library : QDir(stage).entryList({ "*.so", "*.so.*" }, QDir::Files))
        QVERIFY(QFile::copy(stage + "/" + library, m_program + "/" + library));
    QFile config(m_program + "/RestovaneConfig.ini");
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[Addresses]\nUpdateInfoURL=https://update.test.example\nAnalyticsEndpoint=\n"
                 "[Secrets]\nMailAddress=help@test.example\nMailPassword=Pw#3xample!13\n");
    config.close();

    // A snapshot: the qputenv below does not reach it, so the runtime folder is set once for the
    // copies and once for this process.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert("QT_QPA_PLATFORM", "offscreen");
    m_environment.insert("HOME", root.filePath("home"));
    m_environment.insert("XDG_CONFIG_HOME", root.filePath("config"));
    m_environment.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
    // This process looks at the same lock as the copies it starts.
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", root.filePath("runtime").toUtf8());
}

void TestSingleInstance::cleanupTestCase()
{
    qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
}

// Tries to take the lock itself and reads a refusal as held. Unlock follows at once, since a probe
// that got the lock would otherwise keep the next copy out.
bool TestSingleInstance::HeldByAnotherProcess() const
{
    ProcessMutexGuard probe;
    const bool held = !probe.Lock(kSingleInstanceName);
    probe.Unlock();
    return held;
}

// Returns without waiting, so callers wait for the state they need. The process belongs to the
// test object and lives until that goes.
QProcess *TestSingleInstance::Start()
{
    auto *process = new QProcess(this);
    process->setProcessEnvironment(m_environment);
    process->setWorkingDirectory(m_root.path() + "/work");
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(m_program + "/Restovane", QStringList());
    return process;
}

QByteArray TestSingleInstance::Log() const
{
    QFile file(m_program + "/Log/Restovane.log");
    // No file yet counts as an empty log, so a polling check goes on instead of failing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSingleInstance::secondCopyLeavesAtOnce()
{
    QVERIFY(!HeldByAnotherProcess());
    QProcess *first = Start();
    QVERIFY(first->waitForStarted());
    // Started only means that the process runs; it takes the lock some time later, so the test
    // polls.
    QTRY_VERIFY_WITH_TIMEOUT(HeldByAnotherProcess(), 20000);
    QCOMPARE(first->state(), QProcess::Running);

    const QString store = m_root.path() + "/home/Library/Preferences/com.Brannoch.Pomerest.language.plist";
    QVERIFY(QFile::exists(store));
    // With the first copy's file gone, the file found later must come from the second copy.
    QVERIFY(QFile::remove(store));
    const int startsBefore = Log().count("--------- Start Restovane --------");
    QCOMPARE(startsBefore, 1);

    QElapsedTimer clock;
    clock.start();
    QProcess *second = Start();
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    // The system passes on eight bits of an exit status, so a return of -1 arrives as 255.
    QCOMPARE(second->exitCode(), 255);
    qInfo("second copy left after %lld ms", clock.elapsed());
    // It wrote its start line and the language value before it stopped, and nothing else.
    QCOMPARE(Log().count("--------- Start Restovane --------"), 2);
    QVERIFY(!Log().contains("Close Restovane"));
    QSettings written(store, QSettings::IniFormat);
    QCOMPARE(written.value("CurrentLanguage").toString(), QString("Chinese"));
    QCOMPARE(first->state(), QProcess::Running);

    // A killed copy leaves nothing held behind.
    first->kill();
    // The kill signal gives the program no chance to unlock, so the lock has to end with the
    // process; waiting makes sure that it has ended before the probe.
    QVERIFY(first->waitForFinished(20000));
    QVERIFY(!HeldByAnotherProcess());

    QProcess *third = Start();
    QVERIFY(third->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(HeldByAnotherProcess(), 20000);
    QCOMPARE(third->state(), QProcess::Running);
    third->kill();
    QVERIFY(third->waitForFinished(20000));
}

// Without a runtime folder the lock lives in a folder of the user's own in the shared temporary
// folder; one that others may write is not used, and the program says so as it starts alone.
void TestSingleInstance::lockNotTakenIsSaid()
{
    QTemporaryDir shared;
    QVERIFY(shared.isValid());
    const QString folder = shared.path() + "/Quorvia-" + QString::number(::geteuid());
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    QProcessEnvironment environment = m_environment;
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", shared.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_root.path() + "/work");
    program.start(m_program + "/Restovane", QStringList());
    QVERIFY(program.waitForStarted());
    const QByteArray said = "the single-instance lock cannot be taken (" + QFile::encodeName(folder)
        + " is not a folder of this user alone); running without it.";
    QByteArray errors;
    // The message may arrive in pieces, so each poll adds to what was read before.
    QTRY_VERIFY_WITH_TIMEOUT((errors += program.readAllStandardError()).contains(said), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(Log().contains(said), 20000);
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY(!QFileInfo::exists(folder + "/Quorvia_Restovane.lock"));
    program.kill();
    QVERIFY(program.waitForFinished(20000));
}

// The windows belong to the child processes, so this one does without a GUI application.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
