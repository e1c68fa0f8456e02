/*
 * Tests what the program does while it starts and when it crashes. The plain tests call the
 * start-up functions in this process; set-up and clean-up around each data row give them a
 * temporary home, a program folder, a configuration and a reset call record, since these are
 * shared by the whole process. A real crash would end the test run, so the crash tests start this
 * same program again as a child, which main sends to the crash code before any QApplication
 * exists. The parent then judges the child by its exit state and by the dump, marker and log it
 * leaves.
 */
#include "config/AppConfig.h"
#include "Main/CrashDump.h"
#include "Main/StartUp.h"
#include "TestEnvScope.h"
#include "VovodozezControl.h"
#include "logging/LogFront.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QtTest>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>
#include <thread>

class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void languageStoreIsWrittenFirst();
    void frameworkCallsInOrder();
    void applicationProperties();
    void configurationOfProgramFolderIsRead();
    void updaterArguments_data();
    void updaterArguments();
    void centredPosition_data();
    void centredPosition();
    void uiLanguageName_data();
    void uiLanguageName();
    void ntdllModule_data();
    void ntdllModule();
    void crashWritesDumpAndMarker_data();
    void crashWritesDumpAndMarker();
    void lockPutsReplacedHandlersBack_data();
    void lockPutsReplacedHandlersBack();
    void callbackNotesCrashForNextStart();

private:
    void WriteConfig(const QByteArray &content);
    // The crash marker in the program's "Log" folder (made here).
    QString CrashMarker() const;
    // Runs this program as a crash child ("--crash-child <how> <marker>") in the working folder;
    // false when it did not end in time.
    bool RunCrashChild(const QString &how, const QString &marker, QProcess &child);
    // What the child's "crashcore.dmp" holds; empty when there is none.
    QByteArray DumpText() const;

    // Made in init and deleted in cleanup, which QtTest calls around each data row, so both last
    // for one row.
    TestEnvScope *m_env = nullptr;
    QTemporaryDir *m_program = nullptr;
};

void TestStartUp::init()
{
    m_env = new TestEnvScope();
    m_program = new QTemporaryDir();
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(m_program->path());
    WriteConfig("[Addresses]\n"
                "SupportURL=https://support.test.example/\n"
                "HomeURL=https://www.test.example/\n"
                "UpdateInfoURL=https://update.test.example\n"
                "[Secrets]\n"
                "MailAddress=help@test.example\n"
                "MailPassword=Pw#3xample!13\n");
}

void TestStartUp::cleanup()
{
    // The configuration and the control still name the program folder, so they let go of it before
    // it is deleted.
    CAppConfig::Reset();
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
    // The application object outlives the tests, and a sheet set on it would stay for the next
    // one.
    qApp->setStyleSheet(QString());
    delete m_program;
    delete m_env;
}

// A failing QVERIFY in here returns only from this helper: the test is marked as failed but its
// caller runs on.
void TestStartUp::WriteConfig(const QByteArray &content)
{
    const QString path = m_program->path() + "/RestovaneConfig.ini";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    CAppConfig::SetFilePath(path);
}

void TestStartUp::languageStoreIsWrittenFirst()
{
    QCOMPARE(LanguageStorePath(),
             m_env->home() + "/Library/Preferences/com.Brannoch.Pomerest.language.plist");
    // Kept open during the checks, as its destructor would sync and hide a write that had not
    // happened yet.
    QScopedPointer<QSettings> store(OpenLanguageStore());
    // On disk at once: a second copy stops right after and never syncs again.
    QSettings reread(LanguageStorePath(), QSettings::IniFormat);
    QCOMPARE(reread.value("CurrentLanguage").toString(), QString("Chinese"));
    // QSettings objects on the same file share their values within a process, so the file itself
    // is checked as well.
    QVERIFY(QFileInfo(LanguageStorePath()).isFile());
}

void TestStartUp::frameworkCallsInOrder()
{
    const QString qss = m_program->path() + "/skin/qss/";
    QDir().mkpath(qss);
    for (const QString &name : StyleSheetNames()) {
        QFile file(qss + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each sheet holds its own name, which lets the loop further down find its place in the
        // combined sheet.
        file.write(QString("/* %1 */\n").arg(name).toUtf8());
    }

    PrepareFramework();
    ConfigureApplication(qobject_cast<QApplication *>(qApp));

    // The whole record is compared, so an added, missing or moved call fails. The sheets are due
    // before InitSkin.
    QCOMPARE(VovodozezControl::CallLog(),
             QStringList({ "InitCrashHandle", "EnableHighDPISupport", "SetUpdaterArguments",
                           "SetSendEmailInfo", "addQss(Renovex.qss,true)",
                           "addQss(ZVUIFramework.qss,true)", "addQss(Harpwell.qss,true)",
                           "addQss(Bulletor.qss,true)", "addQss(ZVReview.qss,true)",
                           "addQss(ULControl.qss,true)", "addQss(Mendrel.qss,true)",
                           "InitSkin(true,)" }));
    // The application's sheet follows the same order.
    int last = -1;
    for (const QString &name : StyleSheetNames()) {
        const int at = qApp->styleSheet().indexOf(name);
        // A missing name gives -1, which is never above last, so this catches absence as well as
        // wrong order.
        QVERIFY2(at > last, qPrintable(name));
        last = at;
    }
    QCOMPARE(QApplication::font().family(), QString("Segoe UI"));
    QVERIFY(VovodozezControl::HighDpiEnabled());
    QCOMPARE(VovodozezControl::SendEmailAddress(), QString("help@test.example"));
    QCOMPARE(VovodozezControl::SendEmailPassword(), QString("Pw#3xample!13"));
}

void TestStartUp::applicationProperties()
{
    SetApplicationProperties(qApp);
    QCOMPARE(qApp->property("SupportURL"), QVariant(QString("https://support.test.example/")));
    QCOMPARE(qApp->property("HomeURL"), QVariant(QString("https://www.test.example/")));
    QCOMPARE(qApp->property("FullProductName"), QVariant(QString("BrannochPomerest")));
    QCOMPARE(qApp->property("bulletor_showDebugInfo"), QVariant(true));
    QCOMPARE(qApp->property("CrashDataCollection"), QVariant(QString("Crash")));
    QCOMPARE(qApp->property("dlgRadius"), QVariant(10));
}

void TestStartUp::configurationOfProgramFolderIsRead()
{
    // Start-up reads the configuration beside the program, with no override set.
    CAppConfig::Reset();
    QCOMPARE(CAppConfig::Value("No/SuchKey", "fallback"), QString("fallback"));
    // Reset dropped the path set by init, which leaves the folder of the running test program.
    QCOMPARE(CAppConfig::FilePath(), QCoreApplication::applicationDirPath() + "/RestovaneConfig.ini");
}

void TestStartUp::updaterArguments_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("address") << "https://update.test.example"
                             << QStringList({ "--autoInstall=true",
                                              "--updateURL=https://update.test.example/v2/verinfo?bit=2&" });
    // The slash at the end is not doubled: the result equals the row above.
    QTest::newRow("trailing slash") << "https://update.test.example/"
                                    << QStringList({ "--autoInstall=true",
                                                     "--updateURL=https://update.test.example/v2/verinfo?bit=2&" });
    // Without an address not even the auto-install argument is passed.
    QTest::newRow("not configured") << "" << QStringList();
}

void TestStartUp::updaterArguments()
{
    QFETCH(QString, configured);
    QFETCH(QStringList, expected);
    CAppConfig::SetValue(ConfigKey::UpdateInfoUrl, configured);
    QCOMPARE(BuildUpdaterArguments(), expected);
}

void TestStartUp::centredPosition_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("screens");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    const QSize main(1090, 620);
    // Half of the space left over is the offset: (1920 - 1090) / 2 = 415 and (1080 - 620) / 2 =
    // 230.
    QTest::newRow("one screen") << QRect(0, 0, 1920, 1080) << 1 << main << QPoint(415, 230);
    // 149 spare rows give 74, the half being dropped.
    QTest::newRow("one screen, odd remainder") << QRect(0, 0, 1366, 769) << 1 << main << QPoint(138, 74);
    // A window larger than the area gets a negative offset, cut towards zero: -89 / 2 is -44, not
    // -45.
    QTest::newRow("one screen, window larger") << QRect(0, 0, 1001, 600) << 1 << main << QPoint(-44, -10);
    QTest::newRow("second screen right") << QRect(1920, 0, 1280, 1024) << 2 << main << QPoint(2015, 202);
    // The area's own corner is added: 1920 + 510 / 2 = 2175 and 300 + 280 / 2 = 440.
    QTest::newRow("second screen lower right") << QRect(1920, 300, 1600, 900) << 2 << main
                                               << QPoint(2175, 440);
    // Negative corners work the same way: -1280 + 190 / 2 = -1185 and -200 + 180 / 2 = -110.
    QTest::newRow("second screen left of primary") << QRect(-1280, -200, 1280, 800) << 2 << main
                                                   << QPoint(-1185, -110);
    QTest::newRow("first of two screens") << QRect(0, 0, 1920, 1080) << 2 << main << QPoint(415, 230);
}

void TestStartUp::centredPosition()
{
    QFETCH(QRect, area);
    QFETCH(int, screens);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(CenteredPosition(area, screens, window), expected);
}

void TestStartUp::uiLanguageName_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Taiwan") << QByteArray() << QByteArray() << QByteArray("zh_TW.UTF-8") << "ChineseTW";
    // Of the Chinese locales here only Taiwan has a language name of its own; this one falls back
    // to English.
    QTest::newRow("mainland China") << QByteArray() << QByteArray() << QByteArray("zh_CN.UTF-8") << "English";
    QTest::newRow("German") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "German";
    QTest::newRow("Austrian German") << QByteArray() << QByteArray() << QByteArray("de_AT.UTF-8") << "German";
    QTest::newRow("US English") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << "English";
    QTest::newRow("French") << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8") << "French";
    QTest::newRow("Italian") << QByteArray() << QByteArray() << QByteArray("it_IT.UTF-8") << "Italian";
    QTest::newRow("Japanese") << QByteArray() << QByteArray() << QByteArray("ja_JP.UTF-8") << "Japanese";
    QTest::newRow("Spanish") << QByteArray() << QByteArray() << QByteArray("es_ES.UTF-8") << "English";
    QTest::newRow("C locale") << QByteArray() << QByteArray() << QByteArray("C") << "English";
    QTest::newRow("messages over LANG") << QByteArray() << QByteArray("ja_JP.UTF-8")
                                        << QByteArray("de_DE.UTF-8") << "Japanese";
    QTest::newRow("LC_ALL over all") << QByteArray("fr_FR.UTF-8") << QByteArray("ja_JP.UTF-8")
                                     << QByteArray("de_DE.UTF-8") << "French";
}

void TestStartUp::uiLanguageName()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    const QByteArray oldAll = qgetenv("LC_ALL"), oldMessages = qgetenv("LC_MESSAGES"), oldLang = qgetenv("LANG");
    // An empty value counts as not set for these variables, so the rows pass empty bytes where
    // nothing should apply.
    qputenv("LC_ALL", lcAll);
    qputenv("LC_MESSAGES", lcMessages);
    qputenv("LANG", lang);
    const QString result = QString::fromStdWString(GetSystemUiLanguageName());
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the row's locale in place.
    qputenv("LC_ALL", oldAll);
    qputenv("LC_MESSAGES", oldMessages);
    qputenv("LANG", oldLang);
    QCOMPARE(result, expected);
}

void TestStartUp::ntdllModule_data()
{
    // The rows together ask for the last part of the path, in any case and with or without .dll,
    // to be the whole name; backslash, slash and drive colon all end the folder part.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    QTest::newRow("capitals") << "C:\\Windows\\System32\\NTDLL.DLL" << true;
    QTest::newRow("lower case") << "C:\\Windows\\System32\\ntdll.dll" << true;
    QTest::newRow("forward slashes") << "/windows/system32/Ntdll.dll" << true;
    QTest::newRow("bare name") << "ntdll" << true;
    QTest::newRow("drive and name") << "C:ntdll.dll" << true;
    QTest::newRow("ntdll2") << "C:\\Windows\\System32\\ntdll2.dll" << false;
    QTest::newRow("folder named ntdll") << "C:\\ntdll\\kernel32.dll" << false;
    QTest::newRow("empty") << "" << false;
}

void TestStartUp::ntdllModule()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    QCOMPARE(IsNtdllModule(path.toStdWString().c_str()), expected);
    QVERIFY(!IsNtdllModule(nullptr));
}

// The folder is made first because a marker cannot be written into a missing one, as
// callbackNotesCrashForNextStart shows.
QString TestStartUp::CrashMarker() const
{
    QDir().mkpath(m_program->path() + "/Log");
    return m_program->path() + "/Log/crash.pending";
}

bool TestStartUp::RunCrashChild(const QString &how, const QString &marker, QProcess &child)
{
    child.setWorkingDirectory(m_env->workDir());
    // With the program name this makes four arguments, the count main checks for.
    child.start(QCoreApplication::applicationFilePath(), { "--crash-child", how, marker });
    return child.waitForFinished(20000);
}

QByteArray TestStartUp::DumpText() const
{
    QFile dump(m_env->workDir() + "/crashcore.dmp");
    return dump.open(QIODevice::ReadOnly) ? dump.readAll() : QByteArray();
}

void TestStartUp::crashWritesDumpAndMarker_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("dumpBlocked");   // a folder stands where the dump goes
    QTest::newRow("null write") << "segv" << int(SIGSEGV) << false;
    QTest::newRow("abort") << "abort" << int(SIGABRT) << false;
    QTest::newRow("floating point") << "fpe" << int(SIGFPE) << false;
    QTest::newRow("stack overflow on the main thread") << "overflow" << int(SIGSEGV) << false;
    QTest::newRow("stack overflow on a QThread") << "overflow-qthread" << int(SIGSEGV) << false;
    QTest::newRow("stack overflow on a std::thread") << "overflow-stdthread" << int(SIGSEGV) << false;
    QTest::newRow("no dump can be made: the crash is still noted") << "segv" << int(SIGSEGV) << true;
}

void TestStartUp::crashWritesDumpAndMarker()
{
    QFETCH(QString, how);
    QFETCH(int, signalNumber);
    QFETCH(bool, dumpBlocked);
    const QString marker = CrashMarker();
    const QString dump = m_env->workDir() + "/crashcore.dmp";
    if (dumpBlocked)
        QVERIFY(QDir().mkpath(dump));
    QProcess child;
    QVERIFY(RunCrashChild(how, marker, child));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // For a process ended by a signal QProcess gives the signal number here on Unix. The handler
    // must therefore let the signal end the process after its work, not exit by itself.
    QCOMPARE(child.exitCode(), signalNumber);

    if (dumpBlocked) {
        QVERIFY(QFileInfo(dump).isDir());
        QVERIFY(QDir(dump).isEmpty());
    } else {
        const QByteArray text = DumpText();
        QVERIFY2(text.startsWith("Restovane crashed: signal " + QByteArray::number(signalNumber) + "\n"),
                 text.constData());
        QVERIFY(text.contains("Backtrace:\n"));
        // The signal line and the heading account for two line ends, so at least two more lines
        // must be there.
        QVERIFY(text.count('\n') > 3);
    }
    QVERIFY(QFile::exists(marker));

    // The next start reports the crash once.
    SetCrashMarkerPath(marker);
    // This process plays the next start. Sending removes the marker, which is why the second call
    // finds nothing and returns false.
    QVERIFY(SendPendingCrashEvent());
    QVERIFY(!QFile::exists(marker));
    QVERIFY(!SendPendingCrashEvent());
}

void TestStartUp::lockPutsReplacedHandlersBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("dumped");
    QTest::newRow("another handler took SIGSEGV") << "lock-foreign-segv" << int(SIGSEGV) << true;
    QTest::newRow("SIGFPE set to be ignored") << "lock-ignored-fpe" << int(SIGFPE) << true;
    QTest::newRow("SIGABRT back to the default") << "lock-default-abort" << int(SIGABRT) << true;
    QTest::newRow("a plain handler without siginfo") << "lock-plain-segv" << int(SIGSEGV) << true;
    // With no handler installed the lock must not add one, so the child dies by the default action
    // and leaves neither dump nor marker.
    QTest::newRow("before the install: nothing put in") << "lock-uninstalled" << int(SIGSEGV) << false;
    QTest::newRow("a handler replaced while the main window is built") << "lock-while-built" << int(SIGSEGV) << true;
}

void TestStartUp::lockPutsReplacedHandlersBack()
{
    QFETCH(QString, how);
    QFETCH(int, signalNumber);
    QFETCH(bool, dumped);
    const QString marker = CrashMarker();
    QProcess child;
    QVERIFY(RunCrashChild(how, marker, child));
    // The replacing handler would end the child with status 3; an ignored signal would let it go on.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), signalNumber);

    const QByteArray text = DumpText();
    QCOMPARE(text.startsWith("Restovane crashed: signal " + QByteArray::number(signalNumber) + "\n"), dumped);
    QCOMPARE(QFile::exists(marker), dumped);
    if (how == "lock-while-built") {
        QFile log(m_env->workDir() + "/Log/startup.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        // One signal was taken over during the build, hence the count of 1; the log lies in the
        // child's working folder.
        QVERIFY(log.readAll().contains("Crash handlers put back: 1"));
    }
}

void TestStartUp::callbackNotesCrashForNextStart()
{
    const QString marker = m_program->path() + "/crash.pending";
    SetCrashMarkerPath(marker);
    QVERIFY(CrashDumpCallback());
    QVERIFY(QFile::exists(marker));
    QVERIFY(SendPendingCrashEvent());
    QVERIFY(!QFile::exists(marker));

    // A marker that cannot be written is reported, not pretended.
    SetCrashMarkerPath(m_program->path() + "/no such folder/crash.pending");
    QVERIFY(!CrashDumpCallback());
    QVERIFY(!SendPendingCrashEvent());
}

// A real fault; kept from the sanitizers, which would report it and exit instead of faulting.
__attribute__((no_sanitize("address", "undefined"))) static void WriteThroughNull()
{
    // volatile keeps the compiler from dropping the write as undefined behaviour.
    volatile int *nowhere = nullptr;
    *nowhere = 1;
}

// Never ends: each frame is used after the call returns, so no call becomes a jump.
static int Recurse(int depth)
{
    // At least 1 KiB of stack goes with each call, so a stack of 8 MiB ends after at most 8192
    // calls.
    volatile char frame[1024];
    frame[0] = char(depth);
    // Not reached: the stack ends long before depth could wrap to a negative value.
    if (depth < 0)
        return 0;
    return Recurse(depth + 1) + frame[0];
}

// _exit may be called in a signal handler and runs no exit handlers; status 3 tells the parent
// that this handler, not ours, was reached.
static void ForeignHandler(int, siginfo_t *, void *)
{
    _exit(3);
}

static void PlainHandler(int)
{
    _exit(3);
}

// Something in the process replaces the action after the install; the lock then puts ours back.
static int RunLockChild(const QByteArray &how)
{
    // A status of 4 or 5 means that LockCrashFilter gave an unexpected count. Like the 0 after a
    // crash that did not happen, it is a normal exit, which fails the parent's check.
    if (how == "lock-while-built") {
        InstallCrashFilter();
        InitLogW(L"startup.log", (QDir::currentPath() + "/Log").toStdWString().c_str());
        // A library loaded by the window's construction takes the signal for itself.
        QWidget *window = BuildMainWindow([] {
            struct sigaction other {};
            sigemptyset(&other.sa_mask);
            other.sa_sigaction = ForeignHandler;
            other.sa_flags = SA_SIGINFO;
            sigaction(SIGSEGV, &other, nullptr);
            return static_cast<QWidget *>(nullptr);
        });
        // 0 is expected because BuildMainWindow has already put the handler back, so nothing is
        // left for this call. The null window is simply what the builder returned.
        if (window || LockCrashFilter() != 0)
            return 4;
        WriteThroughNull();
        return 0;
    }
    if (how == "lock-uninstalled") {
        if (LockCrashFilter() != 0)
            return 4;
        WriteThroughNull();
        return 0;
    }
    InstallCrashFilter();
    // Flags stay 0 unless set below, so sigaction reads sa_handler in the three other cases.
    struct sigaction other {};
    sigemptyset(&other.sa_mask);
    int signalNumber = SIGSEGV;
    if (how == "lock-foreign-segv") {
        other.sa_sigaction = ForeignHandler;
        other.sa_flags = SA_SIGINFO;
    } else if (how == "lock-plain-segv") {
        other.sa_handler = PlainHandler;
    } else if (how == "lock-ignored-fpe") {
        // If it stayed ignored, raise would return and the child would end with status 0.
        other.sa_handler = SIG_IGN;
        signalNumber = SIGFPE;
    } else {
        other.sa_handler = SIG_DFL;
        signalNumber = SIGABRT;
    }
    sigaction(signalNumber, &other, nullptr);
    // Exactly one action was replaced, so exactly one must be put back.
    if (LockCrashFilter() != 1)
        return 4;
    // A second look finds nothing more to put back.
    if (LockCrashFilter() != 0)
        return 5;
    if (signalNumber == SIGSEGV)
        WriteThroughNull();
    else if (signalNumber == SIGABRT)
        std::abort();
    else
        raise(SIGFPE);
    return 0;
}

// The crash runs in a child copy of this program, started with "--crash-child <how> <marker>".
static int CrashChildMain(const char *how, const char *marker)
{
    struct rlimit noCore {};
    // Both limits are zero, so the wanted crashes leave no core files.
    setrlimit(RLIMIT_CORE, &noCore);
    SetCrashMarkerPath(QString::fromLocal8Bit(marker));
    // These cases install the handlers themselves, or in one case not at all, so they branch off
    // before the install below.
    if (QByteArray(how).startsWith("lock-"))
        return RunLockChild(QByteArray(how));
    InstallCrashFilter();
    if (qstrcmp(how, "segv") == 0) {
        WriteThroughNull();
    } else if (qstrcmp(how, "overflow") == 0) {
        return Recurse(0);
    } else if (qstrcmp(how, "overflow-qthread") == 0) {
        // An alternate signal stack belongs to one thread, so an overflow away from the main
        // thread needs its own case.
        QThread *thread = QThread::create([] { Recurse(0); });
        thread->start();
        thread->wait();
    } else if (qstrcmp(how, "overflow-stdthread") == 0) {
        std::thread([] { Recurse(0); }).join();
    } else if (qstrcmp(how, "abort") == 0) {
        std::abort();
    } else {
        raise(SIGFPE);
    }
    return 0;
}

int main(int argc, char **argv)
{
    // Checked first, so the child neither starts a QApplication nor hands its arguments to QtTest.
    if (argc == 4 && qstrcmp(argv[1], "--crash-child") == 0)
        return CrashChildMain(argv[2], argv[3]);
    QApplication app(argc, argv);
    TestStartUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
