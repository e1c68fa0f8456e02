/*
 * Drives one CHarpwellController against the libVelloran.so in the stage folder and compares the
 * state and version reports that come back through its signals with expected sequences. A scenario
 * is a JSON file named by an environment variable; a test writes it, binds the core again and then
 * starts a check, removal or installation. The controller and the CCoreFunciton instance live on
 * from test to test, so init clears the recorders and settings, while cleanup waits for a check to
 * reach its closing state. Other tests change the program folder to control which library is
 * bound, or call the callback directly.
 */
#include "CoreFunciton.h"
#include "HarpwellController.h"
#include "SystemControl.h"
#include "VelloranControl.h"
#include "TestEnvScope.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using Report = QPair<int, QString>;
// Needed before QList<Report> can be the type of a data column, in addColumn as well as in QFETCH.
Q_DECLARE_METATYPE(QList<Report>)

namespace {

QStringList g_debugLines;
QtMessageHandler g_previousHandler = nullptr;

// Debug text is collected and goes no further; every other message type is passed to the handler
// that was active before, so warnings still reach the test log.
void CaptureDebug(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtDebugMsg)
        g_debugLines << text;
    else if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Every report of one kind that reaches the controller, and whether each came on this thread.
struct Recorder
{
    // In order of arrival, state first and version second. Removal and installation reports carry
    // an empty version.
    QList<Report> reports;
    // Combined with && for each report, so a single one on another thread keeps it false until the
    // recorder is replaced.
    bool allOnGuiThread = true;
    int fails = 0;
    // Filled for m_install alone, from SignalInstallFail.
    QList<int> failCodes;
};

// The reports of a check that finds nothing wrong: state 1 and then state 2 with the version for
// each of six components, and a closing 6, which makes 13. The result of component i, counted from
// 0, is at index 2 * i + 1, so the media manager's is at 1 and the last component's at 11. Tests
// overwrite single entries by this rule.
QList<Report> Healthy(const QString &itunes = "12.10.11.2")
{
    const QStringList versions = {itunes, "2.6.3.1", "14.5.0.7", "3.0.0.10", "8.6.0.4", "8.6.0.4"};
    QList<Report> out;
    for (const QString &v : versions)
        out << Report(1, QString()) << Report(2, v);
    return out << Report(6, QString());
}

} // namespace

class TestCoreFunciton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void check_data();
    void check();
    void wholeRoad();
    void failedStep_data();
    void failedStep();
    void missingCore();
    void coreByAbsolutePath();
    void callbackOutsideEnumeration();
    void hostileScenario_data();
    void hostileScenario();
    void metaTypeNames();
    void secondController();

private:
    void setScenario(const QJsonObject &scenario);
    // Runs InitCore again on the shared instance after the scenario or the program folder has
    // changed. The init slot resets both settings but does not bind, so a test that depends on
    // them calls this itself.
    void rebind() { CCoreFunciton::GetInstance()->InitCore(); }
    bool waitFor(const QList<Report> &reports, int lastState, int timeoutMs = 5000);

    TestEnvScope m_env;
    QTemporaryDir m_dir;
    CHarpwellController *m_controller = nullptr;
    // The lambdas connected in initTestCase hold pointers to these three members, so they are
    // cleared by assignment and must stay at the same address.
    Recorder m_check, m_uninstall, m_install;
};

void TestCoreFunciton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The folder has to be set before the controller is built, because its constructor binds the
    // core and HasCore is checked right after it.
    RvSystemControl::SetProgramFolder(TestPaths::stageDir());
    QVERIFY(QFile::exists(TestPaths::stageDir() + "/libVelloran.so"));
    m_controller = new CHarpwellController();
    QVERIFY(CCoreFunciton::GetInstance()->HasCore());
    auto record = [](Recorder *r, int state, const QString &version) {
        r->reports << Report(state, version);
        r->allOnGuiThread = r->allOnGuiThread && QThread::currentThread() == qApp->thread();
    };
    connect(m_controller, &CHarpwellController::signalCheckiTunesStatus, this,
            [=](eCheckItunesProductState s, QString v) { record(&m_check, s, v); });
    connect(m_controller, &CHarpwellController::signalUninstallTunesStartus, this,
            [=](eOneKeyUninstallState s) { record(&m_uninstall, s, QString()); });
    connect(m_controller, &CHarpwellController::signalInstalliTunesStartus, this,
            [=](eOneKeyInstallState s) { record(&m_install, s, QString()); });
    connect(m_controller, &CHarpwellController::SignalInstallFail, this,
            [=](int code) { m_install.failCodes << code; });
}

// Also puts back the stage folder, which missingCore and coreByAbsolutePath replace, so that one
// failing halfway does not leave its folder to the next test.
void TestCoreFunciton::init()
{
    m_check = m_uninstall = m_install = Recorder();
    qunsetenv(VelloranControl::ScenarioEnv);
    RvSystemControl::SetProgramFolder(TestPaths::stageDir());
}

// Passes at once when no check was recorded. A test that leaves check reports must end them with
// state 6 or clear the list, or this wait runs into its timeout.
void TestCoreFunciton::cleanup()
{
    // Reports still under way would land in the next test.
    QTRY_VERIFY_WITH_TIMEOUT(m_check.reports.isEmpty() || m_check.reports.last().first == 6, 5000);
    qunsetenv(VelloranControl::ScenarioEnv);
}

// Each call overwrites the same file. It is closed before the core is bound again, so the full
// text is on disk by then, and the variable is set first so that the new binding finds it.
void TestCoreFunciton::setScenario(const QJsonObject &scenario)
{
    const QString path = m_dir.filePath("scenario.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(scenario).toJson());
    file.close();
    qputenv(VelloranControl::ScenarioEnv, QFile::encodeName(path));
    rebind();
}

void TestCoreFunciton::check_data()
{
    QTest::addColumn<QJsonObject>("scenario");
    QTest::addColumn<QList<Report>>("expected");

    QTest::newRow("no scenario: healthy") << QJsonObject() << Healthy();
    // Indexes 3, 5 and 7 are the results of the second to fourth components. They match "missing",
    // "damaged" and "notsure" in the scenario; "good" leaves index 1 at state 2, and the two
    // components not listed stay healthy.
    QList<Report> damaged = Healthy("12.9.5.2");
    damaged[3] = Report(4, QString());       // Apple Software Update missing
    damaged[5] = Report(5, "14.5.0.7");      // device support damaged
    damaged[7] = Report(3, "3.0.0.10");      // Bonjour not sure
    QTest::newRow("damaged installation")
        << QJsonObject{{"installedVersion", "12.9.5.2"},
                       {"components", QJsonArray{"good", "missing", "damaged", "notsure"}}}
        << damaged;
    // An empty installed version turns only the media manager's result into state 4; the other
    // five components are still reported healthy.
    QList<Report> none = Healthy();
    none[1] = Report(4, QString());
    QTest::newRow("no media manager") << QJsonObject{{"installedVersion", ""}} << none;
}

void TestCoreFunciton::check()
{
    QFETCH(QJsonObject, scenario);
    QFETCH(QList<Report>, expected);
    // An empty object stands for no scenario at all: init has already unset the variable, and
    // binding again drops what an earlier test had loaded.
    if (scenario.isEmpty())
        rebind();
    else
        setScenario(scenario);

    // The core reports from its own thread.
    QThread *reportThread = nullptr;
    // A direct connection runs the lambda on the thread that emits the signal. The default kind
    // would queue it to this object's thread and hide where the report came from.
    QMetaObject::Connection direct = connect(
        CCoreFunciton::GetInstance(), &CCoreFunciton::signalCheckiTunesStartus, this,
        [&] { reportThread = QThread::currentThread(); }, Qt::DirectConnection);
    m_controller->StartCheckiTUnes();
    QTRY_COMPARE_WITH_TIMEOUT(m_check.reports.size(), expected.size(), 5000);
    disconnect(direct);
    QCOMPARE(m_check.reports, expected);
    QVERIFY(m_check.allOnGuiThread);
    QVERIFY(reportThread && reportThread != qApp->thread());
    // Entry 1 is the media manager's result, so the row without one expects an empty version here.
    QCOMPARE(m_controller->GetiTunesVersion(), expected.at(1).second);
    QVERIFY(!m_controller->IsStoreiTunesInstalled());
}

// Takes one scenario through check, removal, installation and a second check without binding
// again, so each step has to see what the one before it changed.
void TestCoreFunciton::wholeRoad()
{
    setScenario({{"installedVersion", "12.9.5.2"},
                 {"components", QJsonArray{"damaged"}},
                 {"storeEdition", true}});
    QVERIFY(m_controller->IsStoreiTunesInstalled());
    m_controller->StartCheckiTUnes();
    QTRY_COMPARE_WITH_TIMEOUT(m_check.reports.size(), 13, 5000);
    QCOMPARE(m_check.reports.at(1), Report(5, "12.9.5.2"));

    m_controller->StartUnInstall();
    // Six pairs of 1 and 2, then 4, 5 and 6: 15 reports in all, where the installation below ends
    // with a single 4 after its pairs and has 13.
    QList<Report> removal;
    for (int i = 0; i < 6; ++i)
        removal << Report(1, QString()) << Report(2, QString());
    removal << Report(4, QString()) << Report(5, QString()) << Report(6, QString());
    QTRY_COMPARE_WITH_TIMEOUT(m_uninstall.reports.size(), removal.size(), 5000);
    QCOMPARE(m_uninstall.reports, removal);
    QVERIFY(m_uninstall.allOnGuiThread);
    QCOMPARE(m_controller->GetiTunesVersion(), QString());

    // The unpacked installer: every package, the media manager's with its version.
    QDir installer(m_dir.filePath("installer"));
    QVERIFY(installer.mkpath("."));
    // Opening for writing is enough to create the packages, which stay empty; the installed
    // version comes from the separate .version file, whose trailing newline must not show up in
    // GetiTunesVersion.
    for (const char *name : VelloranControl::PackageNames) {
        QFile package(installer.filePath(name));
        QVERIFY(package.open(QIODevice::WriteOnly));
    }
    QFile version(installer.filePath("iTunes64.msi.version"));
    QVERIFY(version.open(QIODevice::WriteOnly));
    version.write("12.13.0.9\n");
    version.close();
    m_controller->SetInstallPath(installer.path());
    m_controller->StartInstall();
    QList<Report> install;
    for (int i = 0; i < 6; ++i)
        install << Report(1, QString()) << Report(2, QString());
    install << Report(4, QString());
    QTRY_COMPARE_WITH_TIMEOUT(m_install.reports.size(), install.size(), 5000);
    QCOMPARE(m_install.reports, install);
    QVERIFY(m_install.failCodes.isEmpty());
    QCOMPARE(m_controller->GetiTunesVersion(), QString("12.13.0.9"));

    // A later check finds the installed target, healthy.
    m_check = Recorder();
    // With the recorder just emptied, the wait below counts the new reports only; the 13 from the
    // first check would have met it at once.
    m_controller->StartCheckiTUnes();
    QTRY_COMPARE_WITH_TIMEOUT(m_check.reports.size(), 13, 5000);
    for (int i = 1; i < 12; i += 2)
        QCOMPARE(m_check.reports.at(i), Report(2, "12.13.0.9"));
}

// The states column holds only the first reports of a run, and an empty list means that the
// operation must not start. In 1, 3, 1, 2 the first step starts and fails, then the second starts
// and succeeds, so a failed step does not stop the rest.
void TestCoreFunciton::failedStep_data()
{
    QTest::addColumn<QString>("failStep");
    QTest::addColumn<bool>("uninstall");
    QTest::addColumn<bool>("withPackages");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QList<int>>("failCodes");

    QTest::newRow("removal step fails") << "uninstall" << true << true
                                        << QList<int>{1, 3, 1, 2} << QList<int>{};
    QTest::newRow("install step fails") << "install" << false << true
                                        << QList<int>{1, 3, 1, 2} << QList<int>{};
    QTest::newRow("install cannot start") << "installStart" << false << true
                                          << QList<int>{} << QList<int>{3};
    QTest::newRow("installer folder without packages") << "" << false << false
                                                       << QList<int>{} << QList<int>{3};
}

void TestCoreFunciton::failedStep()
{
    QFETCH(QString, failStep);
    QFETCH(bool, uninstall);
    QFETCH(bool, withPackages);
    QFETCH(QList<int>, states);
    QFETCH(QList<int>, failCodes);
    setScenario({{"failStep", failStep}});

    Recorder &recorder = uninstall ? m_uninstall : m_install;
    QTemporaryDir installer;
    if (uninstall) {
        m_controller->StartUnInstall();
    } else {
        for (const char *name : VelloranControl::PackageNames) {
            QFile package(QDir(installer.path()).filePath(name));
            // Without packages the left side is already true and open is not called, so no file is
            // created and the folder stays empty.
            QVERIFY(!withPackages || package.open(QIODevice::WriteOnly));
        }
        m_controller->SetInstallPath(installer.path());
        m_controller->StartInstall();
        QCOMPARE(m_install.failCodes, failCodes);   // a start that failed is told at once
    }
    // Handles the starts that were refused: pending events are delivered first, so a report still
    // in the queue would be noticed.
    if (states.isEmpty()) {
        QCoreApplication::processEvents();
        QVERIFY(recorder.reports.isEmpty());
        return;
    }
    // The closing state differs: 6 for a removal, 4 for an installation. Waiting for it lets the
    // whole run finish before the next row begins.
    const int last = uninstall ? 6 : 4;
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.reports.isEmpty() && recorder.reports.last().first == last, 5000);
    QList<int> got;
    for (int i = 0; i < states.size(); ++i)
        got << recorder.reports.at(i).first;
    QCOMPARE(got, states);
    QVERIFY(m_install.failCodes.isEmpty());
}

void TestCoreFunciton::missingCore()
{
    QTemporaryDir empty;
    RvSystemControl::SetProgramFolder(empty.path());
    rebind();
    QVERIFY(!CCoreFunciton::GetInstance()->HasCore());
    QCOMPARE(m_controller->GetiTunesVersion(), QString());
    QVERIFY(!m_controller->IsStoreiTunesInstalled());

    // The check and the removal end in a failure instead of never ending.
    m_controller->StartCheckiTUnes();
    m_controller->StartUnInstall();
    QVERIFY(m_check.reports.isEmpty());     // queued, so the caller has shown its dialog first
    QTRY_COMPARE(m_check.reports, (QList<Report>{Report(4, QString()), Report(6, QString())}));
    QTRY_COMPARE(m_uninstall.reports, (QList<Report>{Report(3, QString()), Report(6, QString())}));
    QVERIFY(m_check.allOnGuiThread && m_uninstall.allOnGuiThread);

    m_controller->StartInstall();
    QCOMPARE(m_install.failCodes, QList<int>{3});
    QCoreApplication::processEvents();
    // Compared again after the events have run, so that a second, queued failure for the same
    // start would be found.
    QCOMPARE(m_install.failCodes, QList<int>{3});
    QVERIFY(m_install.reports.isEmpty());
    rebind();
}

void TestCoreFunciton::coreByAbsolutePath()
{
    QCOMPARE(CCoreFunciton::CoreLibraryPath(), QDir(TestPaths::stageDir()).absoluteFilePath("libVelloran.so"));

    // A copy in another program folder is the one loaded ...
    QTemporaryDir other;
    QVERIFY(QFile::copy(TestPaths::stageDir() + "/libVelloran.so", other.filePath("libVelloran.so")));
    RvSystemControl::SetProgramFolder(other.path());
    rebind();
    QVERIFY(CCoreFunciton::GetInstance()->HasCore());
    // This file lists what is mapped into the process, with full paths, and so shows which copy of
    // the library was loaded.
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(maps.readAll().contains(QFile::encodeName(other.filePath("libVelloran.so"))));

    // ... and a program folder without it has no core, although a library of that name is
    // loaded in the process and a search by name would find it.
    QTemporaryDir empty;
    RvSystemControl::SetProgramFolder(empty.path());
    rebind();
    QVERIFY(!CCoreFunciton::GetInstance()->HasCore());

    // Even with no program folder set, the library path must come out absolute.
    RvSystemControl::SetProgramFolder(QString());
    QVERIFY(QDir::isAbsolutePath(CCoreFunciton::CoreLibraryPath()));
    RvSystemControl::SetProgramFolder(TestPaths::stageDir());
    rebind();
}

// Calls the callback as the core would, with state 9, which has no enumerator. The number must
// still reach the controller's signal with its version, while the log leaves out the enumeration's
// name.
void TestCoreFunciton::callbackOutsideEnumeration()
{
    ST_CHECK_RESULT record;
    record.strVersion = L"12.10.11.2";
    g_debugLines.clear();
    g_previousHandler = qInstallMessageHandler(CaptureDebug);
    CCoreFunciton::ITUNES_CHECK_CALLBACK(nullptr, 9, &record);
    // Put back before the checks, since a failing QVERIFY returns from the function and would
    // leave the capture installed.
    qInstallMessageHandler(g_previousHandler);

    QVERIFY(g_debugLines.contains("vecMissFile: 0"));
    QVERIFY(g_debugLines.contains("strVersion 12.10.11.2"));
    QVERIFY(!g_debugLines.join('\n').contains("kCheckItunesProductState"));
    QTRY_COMPARE(m_check.reports, (QList<Report>{Report(9, "12.10.11.2")}));
    // The only report has state 9, and cleanup would otherwise wait for a 6 that does not come.
    m_check.reports.clear();
}

void TestCoreFunciton::hostileScenario_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("larger than 64 KiB")
        << QByteArray("{\"installedVersion\":\"1.0\",\"pad\":\"" + QByteArray(70 * 1024, 'x') + "\"}");
    // The length of 9 takes in the literal's terminating zero byte: two control characters, six
    // brackets and the zero.
    QTest::newRow("not JSON") << QByteArray("\x01\x02{{{[[[", 9);
    QTest::newRow("deep nesting") << QByteArray(5000, '[');
}

void TestCoreFunciton::hostileScenario()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath("hostile.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    qputenv(VelloranControl::ScenarioEnv, QFile::encodeName(path));
    rebind();
    // An unreadable scenario leaves the healthy installation.
    QCOMPARE(m_controller->GetiTunesVersion(), QString("12.10.11.2"));
}

// A queued connection made by signature looks up its argument types by name, so each name has to
// be registered exactly as written, with the asterisk for the pointers.
void TestCoreFunciton::metaTypeNames()
{
    for (const char *name : {"eCheckItunesProductState", "eOneKeyInstallState", "eOneKeyUninstallState",
                             "ST_CHECK_RESULT*", "ST_ONE_KEY_INSTALL_RESULT*", "ST_ONE_KEY_UNINSTALL_RESULT*"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    // The name must lead to the same id as the type itself, not to a separate registration.
    QCOMPARE(QMetaType::type("eCheckItunesProductState"), qMetaTypeId<eCheckItunesProductState>());
}

// A second controller binds the core again and hears every report too.
void TestCoreFunciton::secondController()
{
    CHarpwellController second;
    QVERIFY(CCoreFunciton::GetInstance()->HasCore());
    QList<Report> heard;
    connect(&second, &CHarpwellController::signalCheckiTunesStatus, this,
            [&](eCheckItunesProductState s, QString v) { heard << Report(s, v); });
    second.StartCheckiTUnes();
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 13, 5000);
    // The first controller is still connected to the shared instance, so a check started by the
    // second one gives both the same list.
    QTRY_COMPARE_WITH_TIMEOUT(m_check.reports, heard, 5000);
    QCOMPARE(heard, Healthy());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it, as the next line does.
QTEST_MAIN(TestCoreFunciton)
#include "tst_corefunciton.moc"
