/*
 * Runs the recovery dialog against a virtual device and checks which page it shows, which
 * judgements it emits and which analytics events it records. Each test loads a device state
 * through m_control, waits until CMobileEventMgr reports it, calls Start on a dialog, and then
 * changes the device or runs the check by hand. JudgementLog, shown and analytics read the outcome
 * back from the signals, the page stack and the recorder. The event manager, the device control
 * and the recorder are shared between tests, so state left by one test is replaced by load and
 * init. Device changes arrive through the event loop, which is why the tests pump it and poll.
 */
#include "KelvaneControl.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "Windows/recovery/EnterOrExitRecoveryView.h"
#include "Windows/recovery/EnterRecoveryResultView.h"
#include "Windows/recovery/ExitRecoveryResultView.h"
#include "Windows/recovery/RecoveryModuleMgrView.h"
#include "platform/system/SystemControl.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The names follow no common pattern ("successful" against "success", "exit_recovery_failed"
// against "Failed_enter_recovery"), so they are compared as whole strings and cannot be built from
// direction and result.
const char kEnterSuccess[] = "Home_enter_recovery-Enter_recovery_success";
const char kEnterFailure[] = "Home_enter_recovery-Failed_enter_recovery";
const char kExitSuccess[] = "Home_exit_recovery-Exit_recovery_successful";
const char kExitFailure[] = "Home_exit_recovery-exit_recovery_failed";
// Relative to skin/images, because the same tail is used for the source copy, the copy in the
// program folder and the path the movie is expected to have.
const char kWaitingGif[] = "RecoveryModule/waiting.gif";

// The device in `mode` (empty: none) with its own delays; whether the library's enter and exit
// requests do anything, and whether a normal-mode device reports trust by itself.
QJsonObject scenario(const QString &mode, bool requestsWork = true, int modeSwitchMs = 0, int trustMs = 0,
                     bool trusted = true)
{
    // The connection delay is fixed at 0 while the switch and trust delays are parameters: a test
    // that needs to see the steps of a mode change apart passes a value such as 20 ms.
    QJsonObject s{{"timing", QJsonObject{{"connectMs", 0}, {"trustMs", trustMs}, {"modeSwitchMs", modeSwitchMs},
                                         {"appleServiceMs", 0}}},
                  {"recovery", QJsonObject{{"enter", requestsWork}, {"exit", requestsWork}}}};
    // No mode means no "device" object at all; load then reads an empty string from the missing
    // object and expects mode 0.
    if (!mode.isEmpty())
        s.insert("device", QJsonObject{{"mode", mode}, {"trusted", trusted}, {"productType", "iPhone15,2"}});
    return s;
}

// Turns a scenario's mode name into the number GetConnectMode reports and Plug takes. Any other
// text, the empty string included, gives 0, which stands for no device.
int modeNumber(const QString &mode)
{
    return mode == "normal" ? 1 : mode == "recovery" ? 2 : mode == "dfu" ? 3 : 0;
}

CMobileEventMgr *mgr() { return CMobileEventMgr::GetInstance(); }

// Flattens the recorded requests into one list in recording order. A request can hold several
// texts, and the order lets a row tell a failure followed by a success from the reverse.
QStringList analytics()
{
    QStringList names;
    for (const auto &request : ZVFoundation::DataCollectionGA4Control::Recorded())
        names += request.eventTexts;
    return names;
}

// Finds a named child at any depth. It returns a value, so the QVERIFY family, which leaves the
// function with a bare return, cannot be used here; a missing child ends the whole run through
// qFatal, and callers need no null check.
template <typename T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QStackedWidget *stack(CRecoveryModuleMgrView &dialog) { return child<QStackedWidget>(&dialog, "WidgetMgr"); }
// Null while the stack is still empty, which is its state before the first Start.
QWidget *current(CRecoveryModuleMgrView &dialog) { return stack(dialog)->currentWidget(); }
// Searches the whole dialog by type, so the wait page is found even while a result page is the
// current one. The result is null if the page has not been made yet.
CEnterOrExitRecoveryView *waitPage(CRecoveryModuleMgrView &dialog)
{
    return dialog.findChild<CEnterOrExitRecoveryView *>();
}
// Needs the wait page to exist, so call it after Start.
QTimer *checkTimer(CRecoveryModuleMgrView &dialog) { return child<QTimer>(waitPage(dialog), "timer_checkRecovery"); }

// What the dialog shows: "waiting", or the direction's page and its result.
QString shown(CRecoveryModuleMgrView &dialog)
{
    // May be null; qobject_cast passes null through, and such a dialog ends up as "nothing" below.
    QWidget *page = current(dialog);
    if (qobject_cast<CEnterOrExitRecoveryView *>(page))
        return "waiting";
    if (auto *enter = qobject_cast<CEnterRecoveryResultView *>(page))
        return enter->IsSuccessful() ? "enter success" : "enter failure";
    if (auto *exit = qobject_cast<CExitRecoveryResultView *>(page))
        return exit->IsSuccessful() ? "exit success" : "exit failure";
    return "nothing";
}

// Searches from the current page and not from the dialog, because the wait page and both result
// pages have a label of this name.
QString tipsOfCurrent(CRecoveryModuleMgrView &dialog) { return child<QLabel>(current(dialog), "label_tips")->text(); }

// The judgements the wait page has emitted, as "enter:1", "exit:0", ...
class JudgementLog
{
public:
    // The spies record from this moment on. The page must exist, so the log is made after Start,
    // and it must be made before the event loop runs again or it would miss judgements.
    explicit JudgementLog(CEnterOrExitRecoveryView *page)
        : m_enter(page, &CEnterOrExitRecoveryView::SignalEnterRecovery),
          m_exit(page, &CEnterOrExitRecoveryView::SignalExitRecovery)
    {
    }
    // Lists the enter judgements before the exit ones, each group in the order of emission. The
    // order across the two signals is lost: exit:1 followed by enter:0 comes out as enter:0,
    // exit:1. A sequence is therefore meaningful within one direction.
    QStringList all()
    {
        QStringList out;
        for (const auto &args : qAsConst(m_enter))
            out << QString("enter:%1").arg(args.at(0).toBool() ? 1 : 0);
        for (const auto &args : qAsConst(m_exit))
            out << QString("exit:%1").arg(args.at(0).toBool() ? 1 : 0);
        return out;
    }
    int count() const { return m_enter.count() + m_exit.count(); }
private:
    QSignalSpy m_enter;
    QSignalSpy m_exit;
};

// Puts "[de] " before every text of the dialog's own contexts.
class MarkingTranslator : public QTranslator
{
public:
    // QTranslator counts as empty until a file is loaded, and installing an empty translator sends
    // no LanguageChange event. This one has no file, so it must say that it has content.
    bool isEmpty() const override { return false; }
    // Called for each lookup in the application while installed, so it has to turn away contexts
    // that are not the dialog's.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static const QStringList contexts{"CEnterOrExitRecoveryView", "CEnterRecoveryResultView",
                                          "CExitRecoveryResultView"};
        // A null string means "no translation here", and Qt goes on to the next translator or the
        // source text. Empty source texts are left alone, or they would become a visible "[de] ".
        if (!contexts.contains(QLatin1String(context)) || !sourceText || !*sourceText)
            return QString();
        return "[de] " + QString::fromUtf8(sourceText);
    }
};

} // namespace

// Qt Test calls the private slots in the order of declaration. A slot ending in _data fills the
// rows for the slot of the same name without the ending, and init runs before each row.
class TestRecoveryDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void formAndAnimation();
    void enterRoad_data();
    void enterRoad();
    void exitRoad_data();
    void exitRoad();
    void judgingTable_data();
    void judgingTable();
    void oneCheckOf100SecondsPerStart();
    void checkOutcome_data();
    void checkOutcome();
    void requestNotMade_data();
    void requestNotMade();
    void nothingJudgedAfterClose_data();
    void nothingJudgedAfterClose();
    void everyStartBeginsWaiting();
    void mainWindowDimmedWhileShown();
    void languageChange();

private:
    bool load(const QJsonObject &json);
    bool waitForMode(int mode);

    TestEnvScope m_env;
    // Removes the folder when the test object is destroyed. It is declared before m_control, so
    // the device control goes first.
    QTemporaryDir m_program;
    // Null until initTestCase has started the event manager.
    std::unique_ptr<KelvaneControl> m_control;
};

// Replaces the virtual device's state and waits until the event manager has caught up with it.
// Returns false if that does not happen in time, so callers wrap it in QVERIFY; otherwise a run
// would start on the previous test's device.
bool TestRecoveryDialog::load(const QJsonObject &json)
{
    m_control->LoadScenario(json);
    const QJsonObject device = json.value("device").toObject();
    const int mode = modeNumber(device.value("mode").toString());
    // Trust is expected in normal mode alone. A scenario for recovery mode still carries
    // "trusted": true by default, but here it gives mode 2 with trusted false, and waiting for
    // true would run out.
    const bool trusted = mode == 1 && device.value("trusted").toBool();
    // 400 rounds of 5 ms give about two seconds, plus the time spent on events. Events are
    // processed before the first comparison, so a change that is already queued costs no wait.
    for (int i = 0; i < 400; ++i) {
        QCoreApplication::processEvents();
        // Both values are compared for equality, so this also waits for trust left over from an
        // earlier device to disappear.
        if (mgr()->GetConnectMode() == mode && mgr()->IsDeviceTrusted() == trusted)
            return true;
        QTest::qWait(5);
    }
    return false;
}

// Waits like load but for the mode alone, since trust may follow later or not at all. It returns
// at once if the mode already matches, so it proves a change only when the device was in another
// mode before.
bool TestRecoveryDialog::waitForMode(int mode)
{
    for (int i = 0; i < 400; ++i) {
        QCoreApplication::processEvents();
        if (mgr()->GetConnectMode() == mode)
            return true;
        QTest::qWait(5);
    }
    return false;
}

void TestRecoveryDialog::initTestCase()
{
    QVERIFY(m_program.isValid());
    QDir().mkpath(m_program.path() + "/Language");
    RvSystemControl::SetProgramFolder(m_program.path());
    VovodozezControl::SetProgramFolder(m_program.path());
    // The dialog loads its animation from the program folder, which is a fresh temporary one, so
    // the shipped file has to be copied there. QFile::copy creates no folders, hence the mkpath
    // first.
    const QString gif = m_program.path() + "/skin/images/" + kWaitingGif;
    QDir().mkpath(QFileInfo(gif).absolutePath());
    QVERIFY(QFile::copy(TestPaths::sourceDir() + "/resources/skin/images/" + kWaitingGif, gif));
    ZVFoundation::DataCollectionGA4Control::SetRecording(true);
    // Must come before the first mgr() call, which creates the event manager: it then starts with
    // no device attached.
    KelvaneControl::SetStartupScenario(scenario(QString()));
    QVERIFY(mgr());
    // Taken after the manager exists, so that the tests steer the device the manager is listening
    // to.
    m_control.reset(new KelvaneControl(KelvaneControl::Current()));
    QVERIFY(m_control->IsValid());
}

void TestRecoveryDialog::init()
{
    // Drops events of the previous test or row. Tests that change the device before their run
    // clear the recorder again afterwards.
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
}

void TestRecoveryDialog::cleanupTestCase()
{
    // Recording and both program folders are process-wide settings. They are put back here because
    // the temporary folder vanishes with the test object.
    ZVFoundation::DataCollectionGA4Control::SetRecording(false);
    VovodozezControl::SetProgramFolder(QString());
    RvSystemControl::SetProgramFolder(QString());
}

void TestRecoveryDialog::formAndAnimation()
{
    // The device ignores the request, so nothing moves the dialog off the wait page while its
    // layout and animation are examined.
    QVERIFY(load(scenario("normal", false)));
    CRecoveryModuleMgrView dialog(nullptr);
    // Equal minimum and maximum sizes make the dialog fixed at 490 x 270.
    QCOMPARE(dialog.minimumSize(), QSize(490, 270));
    QCOMPARE(dialog.maximumSize(), QSize(490, 270));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(child<QWidget>(&dialog, "widget_title")->maximumHeight(), 50);
    // The dialog starts without pages; Start makes the one it needs.
    QCOMPARE(stack(dialog)->count(), 0);

    dialog.Start(RecoveryModuleView_Enter);
    CEnterOrExitRecoveryView *page = waitPage(dialog);
    QVERIFY(page);
    QCOMPARE(current(dialog), page);
    QCOMPARE(page->size(), QSize(480, 210));
    QLabel *gif = child<QLabel>(page, "label_gif");
    QVERIFY(gif->movie());
    QCOMPARE(gif->movie()->fileName(), m_program.path() + "/skin/images/" + kWaitingGif);
    QCOMPARE(gif->movie()->state(), QMovie::Running);
    // A movie with a single frame could be "running" and still show no motion.
    QVERIFY(gif->movie()->frameCount() > 1);
    QCOMPARE(gif->movie()->currentImage().size(), QSize(69, 69));

    // The result pictures the style sheet names are shipped.
    for (const char *name : {"enter_success.svg", "enter_fail.svg", "exit_success.svg", "exit_fail.svg"}) {
        // Reading an SVG through QImage needs Qt's SVG image plugin. Without the plugin or the
        // file the image is null, and the message names the picture.
        QImage image(TestPaths::sourceDir() + "/resources/skin/images/RecoveryModule/" + name);
        QVERIFY2(!image.isNull(), name);
        QCOMPARE(image.size(), QSize(68, 68));
    }
}

// The virtual device's own event sequences on the road into recovery mode.
void TestRecoveryDialog::enterRoad_data()
{
    QTest::addColumn<QString>("startMode");
    QTest::addColumn<QString>("beforeClick");
    QTest::newRow("trusted device in normal mode") << "normal" << "";
    // The trust event is still on its way when the click comes: the device reports it in
    // normal mode, then leaves for recovery mode.
    QTest::newRow("trust answered as the click comes") << "normal" << "trust";
    // The connection is posted but not delivered when Start runs, so the dialog first sees the
    // device arrive in normal mode and then leave it: three status changes in all.
    QTest::newRow("plugged in as the click comes") << "normal" << "plug";
    // No event is pending here, so the run consists of two changes, gone and back.
    QTest::newRow("from DFU mode") << "dfu" << "";
}

void TestRecoveryDialog::enterRoad()
{
    QFETCH(QString, startMode);
    QFETCH(QString, beforeClick);
    // The 20 ms switch keeps leaving and returning apart. The device starts untrusted in the
    // "trust" row alone, because there Trust() must still have something to report.
    const QJsonObject json = scenario(startMode, true, 20, 0, beforeClick != "trust");
    QVERIFY(load(json));
    if (beforeClick == "plug") {
        // The removal has to be delivered before the spy below is made, or it would be counted as
        // a change of the run.
        m_control->Unplug();
        QVERIFY(waitForMode(0));
    }
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
    QSignalSpy changes(mgr(), &CMobileEventMgr::signalConnectStatusChange);

    // Posted, not yet delivered, when the click comes.
    if (beforeClick == "trust")
        m_control->Trust();
    else if (beforeClick == "plug")
        m_control->Plug(1);
    // Built while the trust or connection event is still queued, which is the situation the last
    // click of an impatient user creates.
    CRecoveryModuleMgrView dialog(nullptr);
    dialog.Start(RecoveryModuleView_Enter);
    // Nothing is delivered inside Start, so the log misses nothing.
    QCOMPARE(changes.count(), 0);
    JudgementLog judged(waitPage(dialog));
    QCOMPARE(shown(dialog), QString("waiting"));
    QCOMPARE(tipsOfCurrent(dialog), QString("Entering recovery mode, please wait"));

    QTRY_COMPARE(shown(dialog), QString("enter success"));
    QCOMPARE(mgr()->GetConnectMode(), 2);
    // Gone, then back in recovery mode, after the trust or connection reported in normal mode.
    QCOMPARE(changes.count(), beforeClick.isEmpty() ? 2 : 3);
    // A single judgement even when three changes came in: the arrival or trust in normal mode
    // belongs to the time before the switch and must not fail the run. In judgingTable an arrival
    // in normal mode after an unplug during the run does fail it.
    QCOMPARE(judged.all(), QStringList{"enter:1"});
    QCOMPARE(analytics(), QStringList{kEnterSuccess});
    QCOMPARE(tipsOfCurrent(dialog), QString("Enter recovery mode successfully"));
    // property() gives an invalid value for an unknown name, and that converts to false, so true
    // also proves that the page has set the property.
    QCOMPARE(child<QLabel>(current(dialog), "label_enterImage")->property("EnterRecovery").toBool(), true);
    QCOMPARE(child<QPushButton>(current(dialog), "btn_ok")->text(), QString("OK"));
}

void TestRecoveryDialog::exitRoad_data()
{
    QTest::addColumn<QString>("startMode");
    QTest::newRow("from recovery mode") << "recovery";
    QTest::newRow("from DFU mode") << "dfu";
}

void TestRecoveryDialog::exitRoad()
{
    QFETCH(QString, startMode);
    // The trust delay of 20 ms puts the trust event after the arrival in normal mode, so the
    // dialog meets both on the way out.
    QVERIFY(load(scenario(startMode, true, 20, 20)));
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();

    CRecoveryModuleMgrView dialog(nullptr);
    dialog.Start(RecoveryModuleView_Exit);
    JudgementLog judged(waitPage(dialog));
    QCOMPARE(tipsOfCurrent(dialog), QString("Exit recovery mode, please wait"));

    // Back in normal mode, and the trust event that follows the arrival.
    QTRY_VERIFY(mgr()->GetConnectMode() == 1 && mgr()->IsDeviceTrusted());
    QCOMPARE(shown(dialog), QString("exit success"));
    // The arrival and the trust that follows it can each be judged, so the number is left open.
    // What must hold is that each judgement is a success and brings exactly one event: two
    // judgements mean two success events.
    QVERIFY(judged.count() >= 1);
    for (const QString &judgement : judged.all())
        QCOMPARE(judgement, QString("exit:1"));
    const QStringList events = analytics();
    QCOMPARE(events.count(), judged.count());
    QCOMPARE(events.count(kExitSuccess), events.count());
    QCOMPARE(tipsOfCurrent(dialog), QString("Successfully exit recovery mode"));
    QCOMPARE(child<QLabel>(current(dialog), "label_exitImage")->property("ExitRecovery").toBool(), true);

    // OK closes the dialog.
    dialog.show();
    // The dialog was shown just before, since isVisible would be false for a dialog that was never
    // shown.
    QTest::mouseClick(child<QPushButton>(current(dialog), "btn_ok"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

// Device changes during a run whose request the device ignores, so only the listed changes
// happen. Actions: "plug:N" (connect in mode N), "unplug", "trust".
void TestRecoveryDialog::judgingTable_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("startMode");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("judgements");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<QStringList>("events");

    // The direction column is a plain int, which also lets the last row pass a number that is
    // neither of the two enumerators.
    const int enter = RecoveryModuleView_Enter;
    const int exit = RecoveryModuleView_Exit;
    QTest::newRow("enter: back in recovery mode") << enter << "normal" << QStringList{"unplug", "plug:2"}
        << QStringList{"enter:1"} << "enter success" << QStringList{kEnterSuccess};
    QTest::newRow("enter: back in DFU mode fails") << enter << "normal" << QStringList{"unplug", "plug:3"}
        << QStringList{"enter:0"} << "enter failure" << QStringList{kEnterFailure};
    QTest::newRow("enter: back in normal mode fails at once")
        << enter << "normal" << QStringList{"unplug", "plug:1"} << QStringList{"enter:0"} << "enter failure"
        << QStringList{kEnterFailure};
    // Once the run has seen the device come back in normal mode, the trust that follows is judged
    // as well, so one failed switch gives two judgements and two events.
    QTest::newRow("enter: back in normal mode, then its trust") << enter << "normal"
        << QStringList{"unplug", "plug:1", "trust"} << QStringList{"enter:0", "enter:0"} << "enter failure"
        << QStringList{kEnterFailure, kEnterFailure};
    // The counterpart to the row above: without an unplug first, trust in normal mode says nothing
    // about the switch.
    QTest::newRow("enter: trust in normal mode is not judged")
        << enter << "normal" << QStringList{"trust"} << QStringList() << "waiting" << QStringList();
    QTest::newRow("enter: trust, then recovery mode") << enter << "normal"
        << QStringList{"trust", "unplug", "plug:2"} << QStringList{"enter:1"} << "enter success"
        << QStringList{kEnterSuccess};
    // Losing the device is a normal step of a mode change, so mode 0 is no result by itself. It
    // becomes a failure when the final check finds no device, as checkOutcome shows.
    QTest::newRow("enter: unplugged keeps waiting")
        << enter << "normal" << QStringList{"unplug"} << QStringList() << "waiting" << QStringList();
    // A judgement does not end the run. Later changes are judged too and the page follows the
    // latest one, here from success to failure; the next row goes the other way.
    QTest::newRow("enter from DFU: recovery, then DFU again: the failure is shown") << enter << "dfu"
        << QStringList{"unplug", "plug:2", "unplug", "plug:3"} << QStringList{"enter:1", "enter:0"}
        << "enter failure" << QStringList{kEnterSuccess, kEnterFailure};
    QTest::newRow("enter from DFU: DFU again, then recovery: the success is shown") << enter << "dfu"
        << QStringList{"unplug", "plug:3", "unplug", "plug:2"} << QStringList{"enter:0", "enter:1"}
        << "enter success" << QStringList{kEnterFailure, kEnterSuccess};

    QTest::newRow("exit: normal mode") << exit << "recovery" << QStringList{"unplug", "plug:1"}
        << QStringList{"exit:1"} << "exit success" << QStringList{kExitSuccess};
    // Unlike the enter direction, normal mode is the target here, so the repeated judgement is a
    // second success.
    QTest::newRow("exit: normal mode, then its trust") << exit << "recovery"
        << QStringList{"unplug", "plug:1", "trust"} << QStringList{"exit:1", "exit:1"} << "exit success"
        << QStringList{kExitSuccess, kExitSuccess};
    QTest::newRow("exit: back in recovery mode fails") << exit << "recovery" << QStringList{"unplug", "plug:2"}
        << QStringList{"exit:0"} << "exit failure" << QStringList{kExitFailure};
    QTest::newRow("exit: DFU mode fails") << exit << "recovery" << QStringList{"unplug", "plug:3"}
        << QStringList{"exit:0"} << "exit failure" << QStringList{kExitFailure};
    QTest::newRow("exit: unplugged keeps waiting")
        << exit << "dfu" << QStringList{"unplug"} << QStringList() << "waiting" << QStringList();
    QTest::newRow("exit from DFU: DFU again, then normal: the success is shown") << exit << "dfu"
        << QStringList{"unplug", "plug:3", "unplug", "plug:1"} << QStringList{"exit:0", "exit:1"}
        << "exit success" << QStringList{kExitFailure, kExitSuccess};
    // The value 7 matches no enumerator used here, and the dialog treats it like exit.
    QTest::newRow("any direction but enter exits") << 7 << "recovery" << QStringList{"unplug", "plug:1"}
        << QStringList{"exit:1"} << "exit success" << QStringList{kExitSuccess};
}

void TestRecoveryDialog::judgingTable()
{
    QFETCH(int, direction);
    QFETCH(QString, startMode);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, judgements);
    QFETCH(QString, shownAfter);
    QFETCH(QStringList, events);

    // Trust comes only where a row asks for it.
    QVERIFY(load(scenario(startMode, false, 0, 0, false)));
    CRecoveryModuleMgrView dialog(nullptr);
    // The row's int becomes the enum again, 7 included.
    dialog.Start(ENRecoveryModuleViewType(direction));
    JudgementLog judged(waitPage(dialog));
    // Cleared after Start, so the comparison below covers what the actions cause.
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();

    for (const QString &action : actions) {
        if (action == "unplug") {
            m_control->Unplug();
            // Each action is waited for before the next one, so the dialog gets the changes one by
            // one and in the row's order.
            QVERIFY(waitForMode(0));
        } else if (action == "trust") {
            m_control->Trust();
            QTRY_VERIFY(mgr()->IsDeviceTrusted());
        } else {
            // Skips the five characters of "plug:", so "plug:2" gives mode 2.
            const int mode = action.mid(5).toInt();
            m_control->Plug(mode);
            QVERIFY(waitForMode(mode));
        }
    }
    // One more pass, so that a surplus judgement still in the queue would show up in the
    // comparison.
    QCoreApplication::processEvents();
    QCOMPARE(judged.all(), judgements);
    QCOMPARE(shown(dialog), shownAfter);
    QCOMPARE(analytics(), events);
    // "waiting" matches neither prefix, so rows without a judgement go straight to the timer
    // check.
    if (shownAfter.startsWith("enter")) {
        const bool ok = shownAfter.endsWith("success");
        QCOMPARE(child<QLabel>(current(dialog), "label_enterImage")->property("EnterRecovery").toBool(), ok);
        QCOMPARE(tipsOfCurrent(dialog),
                 ok ? QString("Enter recovery mode successfully") : QString("Failed to enter recovery mode"));
    } else if (shownAfter.startsWith("exit")) {
        const bool ok = shownAfter.endsWith("success");
        QCOMPARE(child<QLabel>(current(dialog), "label_exitImage")->property("ExitRecovery").toBool(), ok);
        QCOMPARE(tipsOfCurrent(dialog),
                 ok ? QString("Successfully exit recovery mode") : QString("Failed to exit recovery mode"));
    }
    // Judging goes on while the dialog is open.
    QVERIFY(checkTimer(dialog)->isActive());
}

void TestRecoveryDialog::oneCheckOf100SecondsPerStart()
{
    QVERIFY(load(scenario("normal", false)));
    CRecoveryModuleMgrView dialog(nullptr);
    dialog.Start(RecoveryModuleView_Enter);
    CEnterOrExitRecoveryView *page = waitPage(dialog);
    QTimer *timer = checkTimer(dialog);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 100000);
    // The constant and the running timer are checked separately, so changing one without the other
    // is noticed.
    QCOMPARE(CEnterOrExitRecoveryView::kCheckIntervalMs, 100000);

    // A second click re-arms the one check with a full interval: the first never fires.
    QTest::qWait(50);
    // Some 50 ms of the 100 s have gone by here; the remaining time can exceed this value only if
    // the second Start began the interval anew.
    const int before = timer->remainingTime();
    dialog.Start(RecoveryModuleView_Exit);
    QVERIFY(timer->remainingTime() > before);
    int active = 0;
    // Looks through all timers below the page, because a Start that added a timer instead of
    // restarting the existing one would leave two running.
    for (QTimer *t : page->findChildren<QTimer *>()) {
        if (t->isActive() && t->isSingleShot() && t->interval() == 100000)
            ++active;
    }
    QCOMPARE(active, 1);

    // The timer's timeout runs the check: entering, with the device still in normal mode, the
    // run fails.
    JudgementLog judged(page);
    // Goes back to entering, since the previous Start left the run in the exit direction. It has
    // to precede the line below because Start arms the full interval again.
    dialog.Start(RecoveryModuleView_Enter);
    // Cuts the interval to 0 so the timeout comes with the next pass of the event loop. This
    // exercises the connection from timer to check, which calling the slot directly would bypass.
    timer->start(0);
    QTRY_COMPARE(judged.all(), QStringList{"enter:0"});
    // The check is single-shot and must not arm itself again after a failure.
    QVERIFY(!timer->isActive());
    QCOMPARE(shown(dialog), QString("enter failure"));
    QCOMPARE(analytics(), QStringList{kEnterFailure});
}

void TestRecoveryDialog::checkOutcome_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("modeAtCheck");
    QTest::addColumn<QStringList>("judgements");
    QTest::addColumn<QString>("shownAfter");

    const int enter = RecoveryModuleView_Enter;
    const int exit = RecoveryModuleView_Exit;
    QTest::newRow("enter, still in normal mode") << enter << "normal" << QStringList{"enter:0"} << "enter failure";
    // The check reports failures alone: with the device in the target mode it emits nothing and
    // the page stays as it was. The exit row in normal mode is the same case.
    QTest::newRow("enter, in recovery mode") << enter << "recovery" << QStringList() << "waiting";
    QTest::newRow("enter, in DFU mode") << enter << "dfu" << QStringList{"enter:0"} << "enter failure";
    // No device at the time of the check counts as failure, although an unplug during the run does
    // not.
    QTest::newRow("enter, no device") << enter << "" << QStringList{"enter:0"} << "enter failure";
    QTest::newRow("exit, in normal mode") << exit << "normal" << QStringList() << "waiting";
    QTest::newRow("exit, still in DFU mode") << exit << "dfu" << QStringList{"exit:0"} << "exit failure";
    QTest::newRow("exit, still in recovery mode") << exit << "recovery" << QStringList{"exit:0"} << "exit failure";
    QTest::newRow("exit, no device") << exit << "" << QStringList{"exit:0"} << "exit failure";
}

void TestRecoveryDialog::checkOutcome()
{
    QFETCH(int, direction);
    QFETCH(QString, modeAtCheck);
    QFETCH(QStringList, judgements);
    QFETCH(QString, shownAfter);

    // The device ignores requests, so its mode at the check is exactly the one the row names.
    QVERIFY(load(scenario(modeAtCheck, false)));
    CRecoveryModuleMgrView dialog(nullptr);
    dialog.Start(ENRecoveryModuleViewType(direction));
    JudgementLog judged(waitPage(dialog));
    // Called by name through the meta-object, so a renamed slot fails here at run time and not at
    // compile time. In the same thread the call is direct, and the results can be compared at once
    // without running the event loop, which also keeps other judgements out.
    QVERIFY(QMetaObject::invokeMethod(waitPage(dialog), "SlotCheckRecoveryStatus"));
    QCOMPARE(judged.all(), judgements);
    QCOMPARE(shown(dialog), shownAfter);
}

// The library could not ask the device at all: the run has its last check at once, so a device
// that cannot reach the target mode fails now, and one already in it is not failed.
void TestRecoveryDialog::requestNotMade_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("judgements");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<QStringList>("events");

    const int enter = RecoveryModuleView_Enter;
    const int exit = RecoveryModuleView_Exit;
    // Requests are enabled in this test's scenario, so the refusal comes from the missing device
    // and not from a device that ignores them.
    QTest::newRow("enter, the device gone before the click")
        << enter << "" << QStringList{"enter:0"} << "enter failure" << QStringList{kEnterFailure};
    QTest::newRow("exit, the device gone before the click")
        << exit << "" << QStringList{"exit:0"} << "exit failure" << QStringList{kExitFailure};
    // Asking for the mode the device is already in also counts as a request not made, but the
    // check it triggers finds the target reached and judges nothing.
    QTest::newRow("enter, already in recovery mode") << enter << "recovery" << QStringList() << "waiting"
                                                     << QStringList();
    QTest::newRow("exit, already in normal mode") << exit << "normal" << QStringList() << "waiting" << QStringList();
}

void TestRecoveryDialog::requestNotMade()
{
    QFETCH(int, direction);
    QFETCH(QString, mode);
    QFETCH(QStringList, judgements);
    QFETCH(QString, shownAfter);
    QFETCH(QStringList, events);

    QVERIFY(load(scenario(mode, true, 0, 0, false)));
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
    // Made before Start, so that the signal cannot slip past it.
    QSignalSpy notMade(mgr(), &CMobileEventMgr::signalRecoveryModeChangeFailed);
    CRecoveryModuleMgrView dialog(nullptr);
    dialog.Start(ENRecoveryModuleViewType(direction));
    JudgementLog judged(waitPage(dialog));
    // The refusal is delivered later through the event loop; Start itself still leaves the wait
    // page up.
    QCOMPARE(shown(dialog), QString("waiting"));

    // Far sooner than the 100 s check.
    QTRY_COMPARE(notMade.count(), 1);
    // The signal's first argument carries the direction: true for enter, false for exit.
    QCOMPARE(notMade.first().first().toBool(), direction == RecoveryModuleView_Enter);
    QCOMPARE(judged.all(), judgements);
    QCOMPARE(shown(dialog), shownAfter);
    QCOMPARE(analytics(), events);
    QCOMPARE(mgr()->GetConnectMode(), modeNumber(mode));

    // A run failed at once has had its last check: one failure event per refused click, and
    // the check does not come again. A device already in the target mode keeps its check.
    QCOMPARE(checkTimer(dialog)->isActive(), judgements.isEmpty());
    // Runs the check once more by hand. With no device it would fail the run again, so an
    // unchanged list shows that a finished run ignores it.
    QVERIFY(QMetaObject::invokeMethod(waitPage(dialog), "SlotCheckRecoveryStatus"));
    QCOMPARE(judged.all(), judgements);
    QCOMPARE(analytics(), events);
    QCOMPARE(shown(dialog), shownAfter);
}

void TestRecoveryDialog::nothingJudgedAfterClose_data()
{
    QTest::addColumn<QString>("closing");
    QTest::newRow("OK on the result page") << "ok";
    QTest::newRow("title bar while waiting") << "title";
    QTest::newRow("Escape while waiting") << "escape";
}

void TestRecoveryDialog::nothingJudgedAfterClose()
{
    QFETCH(QString, closing);
    // With requests ignored, the device changes mode when the test says so and at no other time,
    // before and after the dialog is closed.
    QVERIFY(load(scenario("normal", false)));
    CRecoveryModuleMgrView dialog(nullptr);
    dialog.Start(RecoveryModuleView_Enter);
    CEnterOrExitRecoveryView *page = waitPage(dialog);
    dialog.show();
    // The window must be on screen before the synthetic clicks and keys are sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (closing == "ok") {
        m_control->Plug(2);
        QTRY_COMPARE(shown(dialog), QString("enter success"));
        QTest::mouseClick(child<QPushButton>(current(dialog), "btn_ok"), Qt::LeftButton);
    } else if (closing == "title") {
        QTest::mouseClick(child<QPushButton>(&dialog, "btn_close"), Qt::LeftButton);
    } else {
        // QDialog turns Escape into reject(), a way out that does not pass through either button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    QVERIFY(!dialog.isVisible());
    QVERIFY(!page->IsJudging());
    QVERIFY(!checkTimer(dialog)->isActive());
    // "enter success" after OK, "waiting" for the other two ways; later device changes must leave
    // it as it is.
    const QString shownAtClose = shown(dialog);
    // The "ok" case has already recorded its success event, which must not count against the
    // closed run.
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();

    // Status changes and a late check no longer judge the run.
    JudgementLog judged(page);
    // DFU mode and then recovery mode would give enter:0 and enter:1 in a live run. The modes
    // differ from each other, so both waits see a real change.
    m_control->Plug(3);
    QVERIFY(waitForMode(3));
    m_control->Plug(2);
    QVERIFY(waitForMode(2));
    QVERIFY(QMetaObject::invokeMethod(page, "SlotCheckRecoveryStatus"));
    QCOMPARE(judged.count(), 0);
    QVERIFY(analytics().isEmpty());
    QCOMPARE(shown(dialog), shownAtClose);

    // The next run judges again.
    dialog.Start(RecoveryModuleView_Exit);
    QVERIFY(page->IsJudging());
    QVERIFY(checkTimer(dialog)->isActive());
    m_control->Plug(3);
    QVERIFY(waitForMode(3));
    // The log was made during the closed run, but the page is reused, so its spies also hear the
    // new one. Its single entry belongs to this exit run.
    QCOMPARE(judged.all(), QStringList{"exit:0"});
    QCOMPARE(analytics(), QStringList{kExitFailure});
}

void TestRecoveryDialog::everyStartBeginsWaiting()
{
    QVERIFY(load(scenario("normal", false)));
    CRecoveryModuleMgrView dialog(nullptr);
    dialog.Start(RecoveryModuleView_Enter);
    m_control->Plug(3);
    QTRY_COMPARE(shown(dialog), QString("enter failure"));

    // The dialog still shows the failure of the first run; Start must bring back the wait page
    // with the text of the new direction.
    dialog.Start(RecoveryModuleView_Exit);
    QCOMPARE(shown(dialog), QString("waiting"));
    QCOMPARE(tipsOfCurrent(dialog), QString("Exit recovery mode, please wait"));
    m_control->Plug(1);
    QTRY_COMPARE(shown(dialog), QString("exit success"));

    // Pages are made once and reused.
    dialog.Start(RecoveryModuleView_Enter);
    QCOMPARE(tipsOfCurrent(dialog), QString("Entering recovery mode, please wait"));
    m_control->Plug(2);
    QTRY_COMPARE(shown(dialog), QString("enter success"));
    // Three runs leave three pages: the wait page and one result page for each direction. The
    // second enter run went from failure to success on the same page.
    QCOMPARE(stack(dialog)->count(), 3);
    QCOMPARE(dialog.findChildren<CEnterRecoveryResultView *>().count(), 1);
}

void TestRecoveryDialog::mainWindowDimmedWhileShown()
{
    // Here the device obeys and switches within 20 ms, because exec() blocks and the run has to
    // complete without further calls from the test.
    QVERIFY(load(scenario("normal", true, 20)));
    CMainViewBase window;
    window.setFixedSize(1090, 620);
    CMainViewControl::GetInstance()->SetMainView(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *mask = child<QWidget>(&window, "MainViewMask");

    auto *dialog = new CRecoveryModuleMgrView(&window);
    QVERIFY(!mask->isVisible());
    dialog->Start(RecoveryModuleView_Enter);
    bool dimmedWhileShown = false;
    bool modal = false;
    QPoint offset;
    // Queued before exec(), so it runs inside the dialog's own event loop, when the dialog is
    // open. The values are stored and checked later, since a QVERIFY in the lambda would leave the
    // lambda and not the test.
    QTimer::singleShot(0, dialog, [&] {
        dimmedWhileShown = dialog->isVisible() && mask->isVisible();
        modal = dialog->isModal();
        offset = dialog->pos() - window.mapToGlobal(QPoint(0, 0));
    });
    // The device arrives in recovery mode while the dialog runs; OK then ends exec().
    QSignalSpy enterResult(waitPage(*dialog), &CEnterOrExitRecoveryView::SignalEnterRecovery);
    // The click is put off to the next pass of the loop. By then the judgement has been handled
    // and the result page is current; child() would abort if it looked for btn_ok on a page
    // without one.
    connect(waitPage(*dialog), &CEnterOrExitRecoveryView::SignalEnterRecovery, dialog, [dialog] {
        QTimer::singleShot(0, dialog, [dialog] {
            QTest::mouseClick(child<QPushButton>(current(*dialog), "btn_ok"), Qt::LeftButton);
        });
    });
    QTimer::singleShot(10000, dialog, &QDialog::reject);   // a hung run must not hang the test
    dialog->exec();
    QVERIFY(dimmedWhileShown);
    QVERIFY(modal);
    // Centred over the main window: (1090 - 490) / 2 = 300 across and (620 - 270) / 2 = 175 down.
    QCOMPARE(offset, QPoint((1090 - 490) / 2, (620 - 270) / 2));
    QCOMPARE(enterResult.count(), 1);
    QCOMPARE(shown(*dialog), QString("enter success"));
    QVERIFY(!mask->isVisible());
    QCOMPARE(analytics(), QStringList{kEnterSuccess});
    // Deleting the dialog also drops its pending 10 s reject timer. It goes before the window,
    // which is its parent and lives on the stack.
    delete dialog;
    // The window is about to go out of scope, so the control must stop referring to it.
    CMainViewControl::GetInstance()->ClearMainView();
}

void TestRecoveryDialog::languageChange()
{
    QVERIFY(load(scenario("normal", false)));
    CRecoveryModuleMgrView dialog(nullptr);
    dialog.Start(RecoveryModuleView_Exit);
    // Kept to show that a language change updates the texts without replacing or stopping the
    // animation.
    QMovie *movie = child<QLabel>(waitPage(dialog), "label_gif")->movie();

    MarkingTranslator translator;
    // Installing sends a LanguageChange event, which reaches the widgets through the event loop,
    // hence the polling below.
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(tipsOfCurrent(dialog), QString("[de] Exit recovery mode, please wait"));
    QCOMPARE(child<QLabel>(waitPage(dialog), "label_gif")->movie(), movie);
    QCOMPARE(movie->state(), QMovie::Running);

    // The exit result page is first made while the translator is installed, so this covers texts
    // set at creation as well as texts changed on an existing page.
    m_control->Plug(3);
    QTRY_COMPARE(shown(dialog), QString("exit failure"));
    QCOMPARE(tipsOfCurrent(dialog), QString("[de] Failed to exit recovery mode"));
    QCOMPARE(child<QPushButton>(current(dialog), "btn_ok")->text(), QString("[de] OK"));
    // Drops the failure event of the run, so the last check sees what the second language change
    // alone might record.
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();

    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(tipsOfCurrent(dialog), QString("Failed to exit recovery mode"));
    QCOMPARE(child<QPushButton>(current(dialog), "btn_ok")->text(), QString("OK"));
    // New texts must not reset the outcome: the page still shows the failed exit.
    QCOMPARE(child<QLabel>(current(dialog), "label_exitImage")->property("ExitRecovery").toBool(), false);
    // Re-translating sends nothing.
    QVERIFY(analytics().isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below it
// for the meta-object to be compiled in.
QTEST_MAIN(TestRecoveryDialog)
#include "tst_recovery_dialog.moc"
