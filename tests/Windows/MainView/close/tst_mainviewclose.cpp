/*
 * Builds real main windows against a throwaway program folder, then closes, restarts or
 * retranslates them and checks windows, files, log text and helper processes. One long-lived
 * window and the program's static settings are set up before the first case; most cases add a
 * window of their own, whose construction and destruction also trigger the cleaning of firmware
 * folders. Modal boxes block the call that opens them, so a timer reads and dismisses them from
 * inside that nested loop and records what it saw. The executable has a second role: given
 * --restart-child it runs a complete restart sequence, which one case starts as a separate process
 * and inspects from outside.
 */
#include "config/AppConfig.h"
#include "Common/CommonTools.h"
#include "KelvaneControl.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "VovodozezControl.h"
#include "Windows/MainView/MainView.h"
#include "Windows/MainView/TransparentMaskWidget.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "controls/ULMessageBox.h"
#include "iTunesMgr/CheckItunesThread.h"
#include "iTunesMgr/iTunesMgr.h"
#include "logging/LogFront.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// Appended to the temporary program folder. The detector is expected to report iTunes as installed
// exactly when this file is there, which setDeviceSupport checks after each change.
const char kDeviceSupportFile[] =
    "/sysroot/C/Program Files/Common Files/Apple/Mobile Device Support/AppleMobileDeviceService.exe";
const char kExitQuestion[] = "Are you sure that you want to exit the program?";
const char kItunesTip[] = "To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open "
                          "iTunes, you need to close the program.";
const char kRestartFailed[] = "The program could not be restarted. Please close it and start it again.";
// Written by the restart child after its event loop and searched for by the parent test behind the
// restart line, which proves the order of the two.
const char kClosingLine[] = "--------- Close Restovane --------";

// Creates the parent folders and truncates a file that is already there. Truncating keeps the
// inode, so a case that needs a different file at the same path writes a second name and renames
// it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool exists(const QString &path)
{
    // A dangling link counts as an entry too.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Finds the watch through the window's object tree and gives null when there is none. The pointer
// belongs to the window and must not be used after the window is deleted.
CheckItunesThread *watchOf(CMainView *window)
{
    return window->findChild<CheckItunesThread *>();
}

// A device in recovery mode whose fix has started and does not move on; false when it did not start.
bool startStalledRestore(KelvaneControl &control, const QString &folder)
{
    // The two long delays are an hour each (3600000 ms), far beyond the life of a case, so the fix
    // stays where it started.
    control.LoadScenario(QJsonObject{
        {"device", QJsonObject{{"connected", true}, {"mode", "recovery"}}},
        {"timing", QJsonObject{{"connectMs", 0}, {"appleServiceMs", 3600000}, {"fixStartMs", 3600000}}}});
    // Polls with events running for up to five seconds, so the fix is not requested before the
    // manager has noticed the device in mode 2.
    if (!QTest::qWaitFor([] { return CMobileEventMgr::GetInstance()->GetConnectMode() == 2; }, 5000))
        return false;
    return CMobileEventMgr::GetInstance()->StartFix(folder, false);
}

// Keeps the watch running but idle: it would end the "iTunes.exe" stand-ins of tests that run
// beside this one.
CheckItunesThread *idleWatchOf(CMainView *window)
{
    CheckItunesThread *watch = watchOf(window);
    // One hour between checks. The thread itself goes on running, which lets the cases check that
    // a refused close leaves it alive and an accepted close finishes it.
    watch->SetCheckInterval(3600000);
    return watch;
}

// Counts direct children of the application with this object name. A translator that was replaced
// but not deleted still counts, so a leak shows as 2.
int installedTranslators(const char *name)
{
    return qApp->findChildren<QTranslator *>(QLatin1String(name), Qt::FindDirectChildrenOnly).size();
}

// The review prompt is due (the program started often enough, never asked) or not (rated).
void setReviewDue(bool due)
{
    // The group is the application name, so the values reach the program's own reader just while
    // both run under the same name, as they do inside this process.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "ZVReview", "ZVReview");
    settings.beginGroup(QCoreApplication::applicationName());
    settings.setValue("StartCount", 10);
    settings.setValue("LastShown", 0);
    // The one value that differs between the two states: the start count and last-shown value are
    // the same for both, and a due prompt is held back by Rated alone.
    settings.setValue("Rated", !due);
}

// Answers every modal widget that shows while it lives with `answer`, which must close it.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(std::function<void(QWidget *)> answer) : m_answer(std::move(answer))
    {
        // A modal box runs a nested event loop, and this timer keeps firing inside it. That is how
        // a box gets answered while the test is still blocked in the call that opened it.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // A dialog can be the active modal widget before it is on screen or while it is going
            // away. Such a tick is skipped and the next one comes 5 ms later.
            if (!modal || !modal->isVisible())
                return;
            ++shown;
            // An answer that leaves the widget open is called again on the next tick, so its text
            // would be recorded twice.
            m_answer(modal);
        });
        m_timer.start(5);
    }
    int shown = 0;

private:
    std::function<void(QWidget *)> m_answer;
    QTimer m_timer;
};

// Answers program boxes with `button` (1 OK, 2 Cancel, 0 the title bar) and the review prompt
// with "later"; keeps what it saw: "box:<text>", or "review" and whether the window behind it is
// dimmed.
struct Answers
{
    // Read at the moment a box appears, so a case can change it between two closes and reuse the
    // same object.
    int button = 1;
    QStringList seen;
    // The lambda holds this, so an Answers object must stay where it was made and must outlive the
    // calls that open boxes.
    ModalAnswerer answerer{[this](QWidget *modal) {
        if (auto *box = qobject_cast<ULMessageBox *>(modal)) {
            // The text is taken before the click, because the click closes the box.
            seen << "box:" + box->findChild<QLabel *>("label_tipText")->text();
            if (button == 0)
                box->close();
            else
                box->findChild<QPushButton *>(button == 1 ? "btn_ok" : "btn_cancel")->click();
        } else if (modal->objectName() == "ZVReviewDialog") {
            // The mask is searched under the dialog's parent. A prompt without a parent is
            // recorded as not dimmed, which makes the comparison fail instead of crashing.
            const QWidget *window = modal->parentWidget();
            const auto *mask = window ? window->findChild<CTransparentMaskWidget *>() : nullptr;
            seen << (mask && mask->isVisible() ? "review, window dimmed" : "review, window not dimmed");
            modal->findChild<QPushButton *>("btn_later")->click();
        } else {
            // An unexpected dialog is recorded by class name and closed, so the case fails on the
            // comparison of seen instead of hanging in the dialog's loop.
            seen << QString("other:") + modal->metaObject()->className();
            modal->close();
        }
    }};
};

// The restart as the program runs it: main's order around the event loop, in a process of
// its own. Prints what happened after the loop.
int RunRestartChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // The folder comes from argv[2]. Settings, configuration file and log are all pointed there
    // before the window is built, so the child shares none of the parent test's program folder.
    RvSystemControl::SetProgramFolder(folder);
    VovodozezControl::SetProgramFolder(folder);
    CAppConfig::SetFilePath(folder + "/RestovaneConfig.ini");
    InitLogA("Restovane.log", (folder + "/Log").toLocal8Bit().constData());

    auto *window = new CMainView(nullptr);
    idleWatchOf(window);
    window->show();
    // The zero timer fires once exec is running. Called directly here, RestartApp would have no
    // event loop to leave.
    QTimer::singleShot(0, window, [window] { window->RestartApp(); });
    const int result = app.exec();

    QTextStream out(stdout);
    CheckItunesThread *watch = watchOf(window);
    // The parent compares these lines word for word, so a changed text or an extra line on
    // standard output fails restartInChildProcess.
    out << "loop returned " << result << "\n";
    out << "watch finished " << (watch && watch->isFinished() ? "yes" : "no") << "\n";
    WriteLogA("main", __FILE__, __LINE__, 1, "%s", kClosingLine);
    // Deleted before the last line is printed, so "window deleted" shows that the destructor
    // returned.
    delete window;
    out << "window deleted\n";
    out.flush();
    return result;
}

} // namespace

// Holds what the cases share: the program folder, one window and the list of helper processes.
// init and cleanup put the review settings, the helpers, Brisolet.exe and the device support file
// back, so the cases do not depend on each other's leftovers.
class TestMainViewClose : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void closeTable_data();
    void closeTable();
    void slotCloseMeClosesWithoutQuestion();
    void oneTranslatorAfterLanguageChanges();
    void itunesTipOnce();
    void firmwareFoldersCleaned_data();
    void firmwareFoldersCleaned();
    void killedDownloadLeftoverRemovedAtStart_data();
    void killedDownloadLeftoverRemovedAtStart();
    void killedUnpackLeftoverRemovedAtStart_data();
    void killedUnpackLeftoverRemovedAtStart();
    void restartInChildProcess();
    void missingStandInKeepsProgramOpen_data();
    void missingStandInKeepsProgramOpen();
    void exitQuestionSaysARestoreRuns();

private:
    void setDeviceSupport(bool installed);
    void startHelpers();
    bool helpersEnded() const;

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_program;
    // Lives through the whole test: the media-manager module's dialogs are its children.
    CMainView *m_window = nullptr;
    // Owned here through raw pointers; cleanup kills, waits for and deletes them, also after a
    // case that failed halfway.
    QList<QProcess *> m_helpers;
};

// Also refreshes the detector's stored answer, so code that asks later sees the new state. A
// failed check returns from this helper and not from the calling case, which goes on with the
// failure recorded.
void TestMainViewClose::setDeviceSupport(bool installed)
{
    const QString file = m_program->path() + kDeviceSupportFile;
    if (installed)
        QVERIFY(writeFile(file, "service"));
    else
        QVERIFY(!QFile::exists(file) || QFile::remove(file));
    // The detector keeps the answer of its last check.
    QCOMPARE(CiTunesMgr::GetInstance()->IsiTunesInstall(), installed);
}

void TestMainViewClose::startHelpers()
{
    // These are copies of sleep made in initTestCase. The argument 60 bounds their life in seconds
    // even if nothing ends them.
    for (const char *name : {"pellick.exe", "pellick2.exe"}) {
        auto *process = new QProcess;
        // Listed before it is started, so cleanup still frees it when waitForStarted fails and
        // this function returns early.
        m_helpers << process;
        process->start(m_program->path() + "/" + name, {"60"});
        QVERIFY(process->waitForStarted());
    }
}

bool TestMainViewClose::helpersEnded() const
{
    // CrashExit is what QProcess reports for a process ended by a signal. A helper that slept out
    // its 60 seconds would exit normally and must not pass as ended by the program.
    for (QProcess *process : m_helpers)
        if (process->state() != QProcess::NotRunning || process->exitStatus() != QProcess::CrashExit)
            return false;
    // An empty list gives false, so the check cannot succeed when no helper was started.
    return !m_helpers.isEmpty();
}

void TestMainViewClose::initTestCase()
{
    // Cases close a window and show it again. With the default setting, closing the last visible
    // window would ask the whole test application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    m_env.reset(new TestEnvScope);
    m_program.reset(new QTemporaryDir);
    QVERIFY(m_program->isValid());
    const QString root = m_program->path();
    RvSystemControl::SetProgramFolder(root);
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(root);
    CAppConfig::Reset();
    CAppConfig::SetFilePath(root + "/RestovaneConfig.ini");
    // Puts the Apple service an hour away from the start. Cases that load their own scenario load
    // this same timing again when they are done.
    KelvaneControl::SetStartupScenario(QJsonObject{{"timing", QJsonObject{{"appleServiceMs", 3600000}}}});

    QVERIFY(writeFile(root + "/Language/language.ini",
                      "[Language]\nEnglish=English\nGerman=German\nArabic=Arabic\n"));
    QVERIFY(writeFile(root + "/Language/language", "English"));
    CommonTools::SetLanguageAppFolder(root);
    // German is the one language that gets a translation of the program itself here. Arabic gets
    // just the Harpwell file below, so under Arabic no ProgramTranslator is expected.
    QVERIFY(QFile::copy(TestPaths::stageDir() + "/Language/German.qm", root + "/Language/German.qm"));
    QVERIFY(QDir().mkpath(root + "/language/qm"));
    for (const char *language : {"German", "Arabic"}) {
        const QString name = QString("Harpwell_%1.qm").arg(language);
        QVERIFY(QFile::copy(QString(PROBE_QM_DIR) + "/" + name, root + "/language/qm/" + name));
    }
    // Helpers under the names the program ends.
    for (const char *name : {"pellick.exe", "pellick2.exe"}) {
        // A copied binary runs under the copied file's name, which is how the program recognises
        // the processes it ends.
        QVERIFY(QFile::copy("/bin/sleep", root + "/" + name));
        QVERIFY(QFile::setPermissions(root + "/" + name, QFile::ReadOwner | QFile::ExeOwner));
    }

    // Built after the folders, language files and scenario are in place, because the window works
    // with them from its construction on.
    m_window = new CMainView(nullptr);
    watchOf(m_window)->StopCheck(true);
    setDeviceSupport(true);
}

void TestMainViewClose::init()
{
    // The prompt is off unless a case switches it on, so a close in an unrelated case does not
    // open it.
    setReviewDue(false);
}

void TestMainViewClose::cleanup()
{
    for (QProcess *process : qAsConst(m_helpers)) {
        // Harmless for a helper that has already ended. The wait lets the process finish before
        // its QProcess is deleted.
        process->kill();
        process->waitForFinished(5000);
        delete process;
    }
    m_helpers.clear();
    // The "not executable" row leaves this file behind, and a later case that expects it missing
    // would find it.
    QFile::remove(m_program->path() + "/Brisolet.exe");
    setDeviceSupport(true);
}

void TestMainViewClose::cleanupTestCase()
{
    // Taken down in reverse: the window first, then the settings that point into the program
    // folder, then the folder, and the environment last.
    delete m_window;
    KelvaneControl::ClearStartupScenario();
    CommonTools::SetLanguageAppFolder(QString());
    CAppConfig::Reset();
    VovodozezControl::Reset();
    RvSystemControl::Reset();
    m_program.reset();
    m_env.reset();
}

void TestMainViewClose::closeTable_data()
{
    QTest::addColumn<bool>("supportMissing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reviewDue");
    QTest::addColumn<QStringList>("seen");
    // What the first close returns. The rows with false go on to a second close that is answered
    // with OK.
    QTest::addColumn<bool>("closed");

    const QString question = QString("box:") + kExitQuestion;
    // The review is due and OK is ready, yet nothing may be seen: without device support the close
    // skips both the question and the prompt.
    QTest::newRow("device support missing: no question") << true << 1 << true << QStringList() << true;
    // The review is due here too, so a list holding just the question also proves that a refused
    // exit does not bring up the prompt.
    QTest::newRow("Cancel keeps the window") << false << 2 << true << QStringList{question} << false;
    QTest::newRow("title-bar close keeps the window") << false << 0 << true << QStringList{question} << false;
    QTest::newRow("OK with the review due") << false << 1 << true
                                            << QStringList{question, "review, window dimmed"} << true;
    QTest::newRow("OK without the review") << false << 1 << false << QStringList{question} << true;
}

void TestMainViewClose::closeTable()
{
    QFETCH(bool, supportMissing);
    QFETCH(int, answer);
    QFETCH(bool, reviewDue);
    QFETCH(QStringList, seen);
    QFETCH(bool, closed);

    QScopedPointer<CMainView> window(new CMainView(nullptr));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    CheckItunesThread *watch = idleWatchOf(window.data());
    QVERIFY(watch->isRunning());
    // Taken away after the window is up, so start-up ran with support present and the close is the
    // first step of the window's life to meet it missing.
    if (supportMissing)
        setDeviceSupport(false);
    setReviewDue(reviewDue);
    startHelpers();

    // Must exist before close is called, because close does not return until the box has been
    // answered.
    Answers answers;
    answers.button = answer;
    QCOMPARE(window->close(), closed);
    QCOMPARE(answers.seen, seen);
    QCOMPARE(window->isVisible(), !closed);
    if (closed) {
        QVERIFY(watch->isFinished());
        // The process states change as events are handled, so they are polled instead of read
        // once.
        QTRY_VERIFY(helpersEnded());
        // Accepted once, accepted at once.
        window->show();
        QVERIFY(window->close());
        // The list is unchanged after the second close, so neither the question nor the review
        // came up again.
        QCOMPARE(answers.seen, seen);
        return;
    }
    // The helpers are not asserted alive here: tests beside this one end every "pellick.exe".
    QVERIFY(watch->isRunning());

    // A later OK closes.
    answers.button = 1;
    // Both rows that get here have the review due, so the answerer may have to dismiss that prompt
    // as well. seen is not compared again.
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(watch->isFinished());
    QTRY_VERIFY(helpersEnded());
}

void TestMainViewClose::slotCloseMeClosesWithoutQuestion()
{
    QScopedPointer<CMainView> window(new CMainView(nullptr));
    idleWatchOf(window.data());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    // With the review due, the empty list below shows that SlotCloseMe skips the prompt as well as
    // the question.
    setReviewDue(true);
    startHelpers();
    Answers answers;
    window->SlotCloseMe();
    QVERIFY(!window->isVisible());
    QVERIFY(answers.seen.isEmpty());
    QVERIFY(watchOf(window.data())->isFinished());
    QTRY_VERIFY(helpersEnded());
    // Once set, it stays: no question the next time either.
    window->show();
    QVERIFY(window->close());
    QVERIFY(answers.seen.isEmpty());
}

void TestMainViewClose::oneTranslatorAfterLanguageChanges()
{
    // A second window also reloads on every change.
    QScopedPointer<CMainView> second(new CMainView(nullptr));
    watchOf(second.data())->StopCheck(true);
    QLabel *caption = m_window->findChild<QLabel *>("label_modeText");
    // Gives the caption a translatable text with a known English form, so the later checks can see
    // whether it follows the language.
    m_window->SlotFixModelChange(FixModel_StandardRepair, false);
    QCOMPARE(caption->text(), QString("Standard Mode"));

    // Each pair is a language and the expected translation of "probe". English expects the source
    // text itself. German and Arabic return several times and in both orders, so a translator left
    // over from an earlier round would answer wrongly.
    const QList<QPair<QString, QString>> changes{{"German", "Deutsch"}, {"Arabic", QString::fromUtf8("عربي")},
                                                 {"English", "probe"}, {"German", "Deutsch"},
                                                 {"Arabic", QString::fromUtf8("عربي")}, {"German", "Deutsch"}};
    for (const auto &change : changes) {
        QVERIFY(ZVApplicationInfo::SetCurrentLanguage(change.first));
        QTRY_COMPARE(QCoreApplication::translate("HarpwellProbe", "probe"), change.second);
        // Gives pending reloads in both windows a turn before the translators are counted.
        QCoreApplication::processEvents();
        QCOMPARE(installedTranslators("HarpwellTranslator"), 1);
        // Zero is right for Arabic and English, for which this test installs no translation of the
        // program; German is checked for exactly one after the loop.
        QVERIFY(installedTranslators("ProgramTranslator") <= 1);
        // Nothing of an earlier language answers any more.
        for (const char *other : {"German", "Arabic"}) {
            const QString source = QString("only %1").arg(other);
            // After a change to Arabic, "only Arabic" must give "Arabic only", while "only German"
            // must come back unchanged, because translate returns the source when no installed
            // translator knows it.
            const QString expected = change.first == other ? QString("%1 only").arg(other) : source;
            QCOMPARE(QCoreApplication::translate("HarpwellProbe", source.toUtf8().constData()), expected);
        }
    }
    auto *harpwell = qApp->findChild<QTranslator *>("HarpwellTranslator", Qt::FindDirectChildrenOnly);
    QVERIFY(harpwell->filePath().endsWith("/language/qm/Harpwell_German.qm"));
    // The program's own translation followed too, and with it the mode caption.
    QCOMPARE(installedTranslators("ProgramTranslator"), 1);
    QTRY_COMPARE(caption->text(), QString("Standardmodus"));

    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QTRY_COMPARE(caption->text(), QString("Standard Mode"));
    QCOMPARE(installedTranslators("HarpwellTranslator"), 1);
    QCOMPARE(installedTranslators("ProgramTranslator"), 0);
    m_window->SlotFixModelChange(FixModel_StandardRepair, true);
}

void TestMainViewClose::itunesTipOnce()
{
    QScopedPointer<CMainView> window(new CMainView(nullptr));
    CheckItunesThread *watch = watchOf(window.data());
    // With the watch stopped, the signals emitted below are the sole cause of the tip.
    watch->StopCheck(true);
    window->showMinimized();
    QTest::qWait(20);

    QStringList seen;
    // Both flags start at the value that fails, so the case cannot pass if the tip does not
    // appear.
    bool minimizedWhileShown = true;
    bool noButtons = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        seen << modal->findChild<QLabel *>("label_tipText")->text();
        minimizedWhileShown = window->windowState() & Qt::WindowMinimized;
        // isHidden asks whether the button itself was hidden. isVisible would also be false just
        // because a parent is not shown.
        noButtons = modal->findChild<QPushButton *>("btn_ok")->isHidden()
                    && modal->findChild<QPushButton *>("btn_cancel")->isHidden();
        modal->close();
    });
    // Three signals must give one tip. The short wait lets a queued delivery and a possible second
    // box happen before the next round.
    for (int i = 0; i < 3; ++i) {
        emit watch->checkedItunesIsRunning();
        QTest::qWait(20);
    }
    QCOMPARE(seen, QStringList{kItunesTip});
    QVERIFY(!minimizedWhileShown);
    QVERIFY(noButtons);
}

void TestMainViewClose::firmwareFoldersCleaned_data()
{
    QTest::addColumn<bool>("downloadsIsLink");
    QTest::addColumn<bool>("rootMadeByProgram");
    QTest::addColumn<bool>("madeByProgram");     // the unpack and the local folder
    QTest::newRow("real folders") << false << true << true;
    QTest::newRow("downloads folder is a link") << true << true << true;
    // The download root is any folder the user picks: their own files there stay, while the
    // unpack folder the program made inside it is cleared.
    QTest::newRow("the user's root, the program's unpack folder") << false << false << true;
    QTest::newRow("the user's own folders") << false << false << false;
}

void TestMainViewClose::firmwareFoldersCleaned()
{
    QFETCH(bool, downloadsIsLink);
    QFETCH(bool, rootMadeByProgram);
    QFETCH(bool, madeByProgram);

    // Holds the targets of the links made below. These files must survive, whatever happens to the
    // links.
    QTemporaryDir outside;
    QVERIFY(writeFile(outside.path() + "/keep.txt", "outside"));
    QVERIFY(writeFile(outside.path() + "/sub/keep2.txt", "outside"));
    QTemporaryDir parent;
    const QString root = parent.path() + "/Firmware files";
    const QString unpack = root + "/firmware";
    const QString downloads = QDir::homePath() + "/Downloads/Quorvia_Mendrel_firmware";
    QDir(downloads).removeRecursively();
    QFile::remove(downloads);

    // The download root first: the unpack folder lies inside it.
    QList<QPair<QString, bool>> folders{{root, rootMadeByProgram}, {unpack, madeByProgram}};
    if (downloadsIsLink) {
        QVERIFY(QDir().mkpath(QDir::homePath() + "/Downloads"));
        QVERIFY(QFile::link(outside.path(), downloads));
    } else {
        folders.append({downloads, madeByProgram});
    }
    for (const auto &folder : qAsConst(folders)) {
        // MakeFirmwareDir makes a folder count as the program's own; one made with plain mkpath
        // stands for a folder of the user.
        if (folder.second)
            QVERIFY(CommonTools::MakeFirmwareDir(folder.first));
        else
            QVERIFY(QDir().mkpath(folder.first));
    }
    // Set after the folders exist. For a missing folder this call creates one marked as the
    // program's, as the killed-download case shows, and the rows with a user's root would no
    // longer test one.
    CommonTools::SetFirmwareDownloadPath(root);
    for (const auto &folder : qAsConst(folders)) {
        const QString path = folder.first;
        QVERIFY(writeFile(path + "/iOS17.ipsw", "package"));
        QVERIFY(writeFile(path + "/chosen.zip", "local package"));
        QVERIFY(writeFile(path + "/notes.zip", "junk"));
        QVERIFY(writeFile(path + "/sub/unpacked.txt", "junk"));
        // The upper-case ending in a subfolder checks that packages are recognised regardless of
        // case and depth.
        QVERIFY(writeFile(path + "/sub/iOS16.IPSW", "package"));
        QVERIFY(QFile::link(outside.path() + "/sub", path + "/linkedFolder"));
        QVERIFY(QFile::link(outside.path() + "/keep.txt", path + "/linkedFile"));
    }

    // The local package the user picked stays wherever it lies.
    const QString chosen = folders.last().first + "/chosen.zip";
    CommonTools::SetChosenLocalPackage(chosen);
    {
        // The window is built and destroyed inside this block, so cleaning done at either end has
        // finished before the checks. The chosen package must stay set for that whole time.
        CMainView window(nullptr);
        watchOf(&window)->StopCheck(true);
    }
    CommonTools::SetChosenLocalPackage(QString());

    for (const auto &folder : qAsConst(folders)) {
        const QString path = folder.first;
        const bool cleared = folder.second;
        QVERIFY2(exists(path + "/iOS17.ipsw"), qPrintable(path));
        QVERIFY(exists(path + "/sub/iOS16.IPSW"));
        // With real folders there are three files named chosen.zip. Those in the root and unpack
        // folders go, and the one in the downloads folder stays because its full path is the
        // chosen one.
        QCOMPARE(exists(path + "/chosen.zip"), !cleared || path + "/chosen.zip" == chosen);
        QCOMPARE(exists(path + "/notes.zip"), !cleared);
        QCOMPARE(exists(path + "/sub/unpacked.txt"), !cleared);
        // Links go as entries; what they point at stays.
        QCOMPARE(exists(path + "/linkedFolder"), !cleared);
        QCOMPARE(exists(path + "/linkedFile"), !cleared);
    }
    QVERIFY(exists(outside.path() + "/keep.txt"));
    QVERIFY(exists(outside.path() + "/sub/keep2.txt"));
    if (downloadsIsLink)
        QVERIFY(QFileInfo(downloads).isSymLink());
    // Removes the link itself, not its target. A real folder stays here and is removed when the
    // next row starts.
    QFile::remove(downloads);
}

void TestMainViewClose::killedDownloadLeftoverRemovedAtStart_data()
{
    QTest::addColumn<bool>("userFolder");     // a folder the user made (a stick), not the program
    QTest::addColumn<QString>("afterKill");   // "", "swap": another file at the path, "damage", "oversize"
    QTest::addColumn<bool>("removed");
    QTest::newRow("the program's folder") << false << "" << true;
    QTest::newRow("the user's own folder") << true << "" << true;
    QTest::newRow("another file put at the path") << false << "swap" << false;
    QTest::newRow("damaged journal") << false << "damage" << false;
    QTest::newRow("oversized journal") << true << "oversize" << false;
}

// A download killed with the program, on a folder where its temporary file has a name (as on
// exFAT): the next start removes that very file, in whatever folder, and nothing else.
void TestMainViewClose::killedDownloadLeftoverRemovedAtStart()
{
    QFETCH(bool, userFolder);
    QFETCH(QString, afterKill);
    QFETCH(bool, removed);

    TestHttpServer server;
    QVERIFY(server.isListening());
    // 256 MiB sent as 64 KiB every 20 ms makes 4096 pieces, or about 82 seconds. The wait for the
    // first bytes gives up after 30, so the kill lands in the middle of the transfer.
    TestHttpRoute slow = TestHttpRoute::fromPattern(qint64(256) << 20);
    slow.trickleBytes = 64 * 1024;
    slow.trickleIntervalMs = 20;
    server.setRoute("/fw/pkg.ipsw", slow);

    QTemporaryDir parent;
    const QString folder = parent.path() + "/Firmware files/";
    // A folder that exists beforehand gets no .restovane-firmware mark; a missing one is made and
    // marked when the path is set. The comparison below confirms which kind this row has.
    if (userFolder)
        QVERIFY(QDir().mkpath(folder));
    CommonTools::SetFirmwareDownloadPath(folder);
    QCOMPARE(exists(folder + ".restovane-firmware"), !userFolder);
    QVERIFY(writeFile(parent.path() + "/scenario.json", "{}"));

    // The tool runs from the program folder, so its journal is the program's.
    const QString journal = m_program->path() + "/DownloadJournal.json";
    const QString tool = m_program->path() + "/fwbench";
    // Copied by the first row and reused by the others, as the program folder lasts for the whole
    // run.
    QVERIFY(QFile::exists(tool) || QFile::copy(FWBENCH_PATH, tool));
    // Entries left by an earlier row would otherwise be mixed with this one's.
    QFile::remove(journal);
    QProcess download;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("RV_DEVICE_SCENARIO", parent.path() + "/scenario.json");
    env.insert("LD_PRELOAD", NOTMPFILE_PATH);
    // The preloaded library comes before a sanitizer's run time.
    if (env.contains("ASAN_OPTIONS"))
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    download.setProcessEnvironment(env);
    download.start(tool, {"download", server.urlString("/fw/pkg.ipsw"), folder});
    QVERIFY(download.waitForStarted());
    // Builds a new QDir on each call, so polling sees the folder's current content. The pattern
    // would also match a finished pkg.ipsw.
    const auto partFiles = [&folder] {
        return QDir(folder).entryInfoList({"pkg.ipsw*"}, QDir::Files | QDir::Hidden);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!partFiles().isEmpty() && partFiles().first().size() > 0, 30000);
    // The tool gets no chance to remove its temporary file, which is the state the next start has
    // to deal with.
    download.kill();
    QVERIFY(download.waitForFinished(10000));
    QCOMPARE(download.exitStatus(), QProcess::CrashExit);

    const QFileInfoList left = partFiles();
    QCOMPARE(left.size(), 1);
    const QString leftover = left.first().absoluteFilePath();
    QVERIFY2(QRegularExpression("^pkg\\.ipsw\\.[A-Za-z]{6}$").match(left.first().fileName()).hasMatch(),
             qPrintable(leftover));
    // Noted before its first byte was written.
    QVERIFY2(TestFiles::readFrom(journal).contains(QFile::encodeName(leftover)),
             TestFiles::readFrom(journal).constData());

    if (afterKill == "swap") {
        // Made while the leftover is there: another inode.
        QVERIFY(writeFile(leftover + ".new", "the user's"));
        QVERIFY(QFile::remove(leftover));
        QVERIFY(QFile::rename(leftover + ".new", leftover));
    } else if (afterKill == "damage") {
        QByteArray text = TestFiles::readFrom(journal);
        // Cuts off the last third, so 90 bytes become 60 and the JSON text loses its end.
        text.chop(text.size() / 3);
        QVERIFY(writeFile(journal, text));
    } else if (afterKill == "oversize") {
        // Trailing blanks leave the JSON valid, so the size of over 1 MiB is the one thing wrong
        // with this journal.
        QVERIFY(writeFile(journal, TestFiles::readFrom(journal) + QByteArray(1 << 20, ' ')));
    }

    // What the user keeps: other names, a finished package, a link to such a file elsewhere,
    // a second name of a file elsewhere, and the same name in a folder inside.
    QTemporaryDir outside;
    const QString elsewhere = outside.path() + "/pkg.ipsw.QwErTy";
    QVERIFY(writeFile(elsewhere, "the user's"));
    // Several of these have the very form of the temporary name: x.ipsw.backup also ends in six
    // letters. They must stay because the journal does not list them, so a match by name alone
    // would fail here.
    const QStringList kept{"notes.ipsw.txt", "finished.ipsw", "x.ipsw.backup", "pkg.ipsw.backup1",
                           "pkg.ipsw.Ab3dEf", "link.ipsw.ZxCvBn", "second.ipsw.PoIuYt", "sub/pkg.ipsw.AsDfGh"};
    for (const QString &name : kept) {
        if (name.startsWith("link"))
            QVERIFY(QFile::link(elsewhere, folder + name));
        else if (name.startsWith("second"))
            QCOMPARE(::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(folder + name).constData()), 0);
        else
            QVERIFY(writeFile(folder + name, "the user's"));
    }

    {
        // Checked while the window is still alive, so the removal is shown to happen at the start
        // and not in the destructor.
        CMainView window(nullptr);
        watchOf(&window)->StopCheck(true);
        QCOMPARE(exists(leftover), !removed);
        if (afterKill == "swap")
            QCOMPARE(TestFiles::readFrom(leftover), QByteArray("the user's"));
        for (const QString &name : kept)
            QVERIFY2(exists(folder + name), qPrintable(name));
        QVERIFY(exists(elsewhere));
    }
    // Done with: the entry is gone, and a damaged journal was replaced.
    QVERIFY(!TestFiles::readFrom(journal).contains(QFile::encodeName(leftover)));
    // The oversized journal held more than 1 MiB, so a size below 1024 bytes shows that it was
    // written anew.
    QVERIFY(QFileInfo(journal).size() < 1024);
}

void TestMainViewClose::killedUnpackLeftoverRemovedAtStart_data()
{
    QTest::addColumn<bool>("local");   // the local package's unpack folder, else the listed one's
    QTest::newRow("the listed package's unpack folder") << false;
    QTest::newRow("the local package's unpack folder") << true;
}

// An unpack killed with the program leaves its entries under their temporary names; the next
// start of the window removes them, and nothing else.
void TestMainViewClose::killedUnpackLeftoverRemovedAtStart()
{
    QFETCH(bool, local);
    QTemporaryDir parent;
    // Set before the folder is asked for, because the listed package's unpack folder lies inside
    // the download folder.
    CommonTools::SetFirmwareDownloadPath(parent.path() + "/Firmware files/");
    const QString folder = local ? CommonTools::GetLocalFirmwareFolder() : CommonTools::GetFirmwareUnpackFolder();
    QDir(folder).removeRecursively();
    QVERIFY(CommonTools::MakeFirmwareDir(folder));
    // Both files lie in the same folder, so the temporary name is what decides between removal and
    // keeping.
    const QString leftover = folder + "/Firmware/.rvunzip-Ab12Cd";
    const QString kept = folder + "/Firmware/iBSS.im4p";
    QVERIFY(writeFile(leftover, "half"));
    QVERIFY(writeFile(kept, "whole"));
    {
        CMainView window(nullptr);
        watchOf(&window)->StopCheck(true);
        QVERIFY(!exists(leftover));
        QVERIFY(exists(kept));
    }
    // Removed by hand, since the local package's folder need not lie inside the temporary parent
    // that deletes itself.
    QDir(folder).removeRecursively();
}

void TestMainViewClose::restartInChildProcess()
{
    QTemporaryDir folder;
    const QString path = folder.path();
    QVERIFY(QFile::copy(TestPaths::stageDir() + "/Brisolet.exe", path + "/Brisolet.exe"));
    // Stands for the program started again: records where it runs.
    QVERIFY(writeFile(path + "/Restovane", "#!/bin/sh\npwd > restarted.txt\n"));
    QVERIFY(QFile::setPermissions(path + "/Restovane", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QDir(QDir::homePath() + "/Downloads/Quorvia_Mendrel_firmware").removeRecursively();
    QVERIFY(CommonTools::MakeFirmwareDir(QDir::homePath() + "/Downloads/Quorvia_Mendrel_firmware"));
    // Placed before the child starts. The child inherits this environment and so the same home
    // folder, and the file's absence afterwards shows that it cleaned up.
    QVERIFY(writeFile(QDir::homePath() + "/Downloads/Quorvia_Mendrel_firmware/left.txt", "junk"));

    QProcess child;
    // Standard output is compared as a whole, so messages on standard error must not be mixed into
    // it.
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--restart-child", path});
    QVERIFY(child.waitForStarted());
    // Read while the child runs, since QProcess gives 0 once the process has ended. Brisolet.log
    // is checked against this number below.
    const qint64 childPid = child.processId();
    // A child that hangs is killed after a minute and then fails the exit-status check instead of
    // blocking the run.
    if (!child.waitForFinished(60000))
        child.kill();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QCOMPARE(output, QString("loop returned 0\nwatch finished yes\nwindow deleted\n"));

    // The loop was left in order: the restart's line, then main's closing line; the destructor
    // cleaned up.
    const QByteArray log = TestFiles::readFrom(path + "/Log/Restovane.log");
    const int restartLine = log.indexOf("CMainView::RestartApp restarting through Brisolet.exe");
    QVERIFY2(restartLine >= 0, log.constData());
    // The search begins at the restart line, so a closing line written earlier would not count.
    QVERIFY(log.indexOf(kClosingLine, restartLine) > restartLine);
    QVERIFY(!exists(QDir::homePath() + "/Downloads/Quorvia_Mendrel_firmware/left.txt"));

    // Brisolet.exe waited for the old process, then started the program in its folder.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + "/restarted.txt"), 20000);
    // Brisolet.exe outlives the child, so its results are polled for. Its log is read for the
    // detailed checks once the final "end" is there.
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::readFrom(path + "/Brisolet.log").contains("end\n"), 5000);
    QCOMPARE(QString::fromLocal8Bit(TestFiles::readFrom(path + "/restarted.txt")).trimmed(),
             QFileInfo(path).canonicalFilePath());
    const QByteArray record = TestFiles::readFrom(path + "/Brisolet.log");
    QVERIFY2(record.contains("arg=" + QByteArray::number(childPid) + "\n"), record.constData());
    QVERIFY2(record.contains("waited pid=" + QByteArray::number(childPid) + " ended\n"), record.constData());
    QVERIFY2(record.contains("started pid="), record.constData());
}

void TestMainViewClose::missingStandInKeepsProgramOpen_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << false;
    QTest::newRow("not executable") << true;
}

void TestMainViewClose::missingStandInKeepsProgramOpen()
{
    QFETCH(bool, present);

    const QString standIn = m_program->path() + "/Brisolet.exe";
    // writeFile sets no execute permission, so this row has a file at the path that cannot be
    // started.
    if (present)
        QVERIFY(writeFile(standIn, "not a program"));
    // A restore under way, which a restart that cannot happen must leave running.
    KelvaneControl control;
    QVERIFY(startStalledRestore(control, m_program->path()));
    // Runs on early returns as well. Being declared after control and before the window, it acts
    // once the window is gone and while control still exists.
    auto endRestore = qScopeGuard([&control] {
        CMobileEventMgr::GetInstance()->StopFix(true);
        control.LoadScenario(QJsonObject{{"timing", QJsonObject{{"appleServiceMs", 3600000}}}});
    });
    QScopedPointer<CMainView> window(new CMainView(nullptr));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    CheckItunesThread *watch = idleWatchOf(window.data());

    // Only what this test adds to the log beside the test program.
    const QString logFile = QCoreApplication::applicationDirPath() + "/Log/tst_mainviewclose.log";
    // The log is shared by the whole run, so its present size is kept and later reading starts
    // there. A missing file gives 0.
    const qint64 logStart = QFileInfo(logFile).size();
    Answers answers;
    // As from the module's request: inside the running loop, which must go on running.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        window->RestartApp();
        // The value 7 marks this exit. If RestartApp had asked the application to quit, exec would
        // have returned 0 instead.
        QTimer::singleShot(50, &loop, [&] { loop.exit(7); });
    });
    QCOMPARE(loop.exec(), 7);
    QCOMPARE(answers.seen, QStringList{QString("box:") + kRestartFailed});
    QVERIFY(window->isVisible());
    QVERIFY(watch->isRunning());
    // The restore was never asked to end.
    const QByteArray log = TestFiles::readFrom(logFile, logStart);
    QVERIFY2(log.contains("CMainView::RestartApp " + QFile::encodeName(standIn) + " did not start"), log.constData());
    QVERIFY2(!log.contains("[CMobileEventMgr::StopFix]"), log.constData());
    // This window is deleted without having been closed, so its watch is stopped here first.
    watch->StopCheck(true);
}

void TestMainViewClose::exitQuestionSaysARestoreRuns()
{
    KelvaneControl control;
    QVERIFY(startStalledRestore(control, m_program->path()));
    // The longer wording of the question depends on a running fix, so that is confirmed before the
    // window is closed.
    QVERIFY(CMobileEventMgr::GetInstance()->IsFixRunning());

    QScopedPointer<CMainView> window(new CMainView(nullptr));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    idleWatchOf(window.data());
    Answers answers;
    // Cancel comes first so that the text can be checked with the window still open; OK then shows
    // that a running restore does not prevent the exit.
    answers.button = 2;
    QVERIFY(!window->close());
    QCOMPARE(answers.seen, QStringList{"box:A restore of your device is running. Exiting now stops it, and the "
                                       "device may then need to be restored again. Are you sure that you want to "
                                       "exit the program?"});
    answers.button = 1;
    QVERIFY(window->close());
    control.LoadScenario(QJsonObject{{"timing", QJsonObject{{"appleServiceMs", 3600000}}}});
}

int main(int argc, char **argv)
{
    // Decided before QApplication and the test runner see the arguments, as the runner would
    // reject the switch. At least three arguments are needed because RunRestartChild reads the
    // folder from argv[2].
    if (argc >= 3 && qstrcmp(argv[1], "--restart-child") == 0)
        return RunRestartChild(argc, argv);
    QApplication app(argc, argv);
    TestMainViewClose test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainviewclose.moc"
