/*
 * Drives the progress, result and Apple service dialogs the way the facade would, calling their
 * slots and clicking their buttons, then checks labels, bar values, visibility and emitted
 * signals. The two detection dialogs are checked only for the signatures that string-based
 * connections rely on. Each test builds its own dialog on the stack, so what tests share is the
 * static settings in CFixUiConfig and the translators installed on the application. The skin path
 * and title are set once before the tests, and a test that changes the language or installs a
 * translator puts it back at its end. Child widgets are found by object name, so renaming one in a
 * dialog breaks the tests that look it up.
 */
#include "DetectingiTunesView.h"
#include "FinishedDetectingView.h"
#include "FinishedView.h"
#include "FixAppleServiceView.h"
#include "FixStyleButton.h"
#include "FixStyleProgressBar.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include "PrefixTranslator.h"
#include "HarpwellProgressView.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {


// Reads the value the bar displays, which is separate from the view's GetProgress(): during a
// download the bar moves while GetProgress() stays at 0.
int Bar(const QWidget &view)
{
    return view.findChild<CFixStyleProgressBar *>("progressbar")->GetValue();
}

// The lookup is recursive and matches both the object name and the QLabel type, so a label nested
// in a frame is found without naming the frame.
QString Text(const QWidget &view, const char *name)
{
    return view.findChild<QLabel *>(name)->text();
}

// Returns the button itself rather than a value, because callers need it for visibility, text and
// simulated clicks.
CFixStyleButton *Button(const QWidget &view, const char *name)
{
    return view.findChild<CFixStyleButton *>(name);
}

// Searches in two steps, first the title bar named "widget" and then the button inside it, so a
// button elsewhere in the dialog cannot be picked up by mistake.
CFixStyleButton *CloseButton(const QWidget &view)
{
    return view.findChild<CFixStyleWidgetTitle *>("widget")->findChild<CFixStyleButton *>("buttonClose");
}

} // namespace

// Qt Test runs the private slots in the order declared here, calling initTestCase once before the
// others. A slot ending in _data fills the table for the test of the same name, which then runs
// once per row with a new dialog each time.
class TestRunViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void facadeSignatures_data();
    void facadeSignatures();
    void downloadPercent_data();
    void downloadPercent();
    void sizesText_data();
    void sizesText();
    void unpackPercent_data();
    void unpackPercent();
    void removalAndInstallSucceed();
    void failingStateEndsInOneFailure_data();
    void failingStateEndsInOneFailure();
    void failureReportedAtOnceIsNotWiped();
    void resetRestoresCloseButtonAndFlag();
    void closeStopsDownload();
    void progressTexts_data();
    void progressTexts();
    void progressLanguageChange();

    void freshFinishedIsSuccess();
    void successDoneRequestsOneRestart();
    void failurePages_data();
    void failurePages();
    void failurePageNeverRestarts();
    void failureAfterSuccessShowsTryAgain();
    void failureShowsItsOwnReason();
    void tryAgainSignals();
    void noRepairPage();
    void finishedLanguageChangeKeepsTryAgainHidden();

    void appleServicePages_data();
    void appleServicePages();
    void appleServiceCloseBeforeProblemClosesMain();
    void appleServiceCloseAfterProblem();
    void appleServiceButtons();
    void appleServiceReusesAnimation();
    void appleServiceLanguageChangeOnProblem();

private:
    // Being a member, it is constructed before initTestCase runs and destroyed only after the last
    // test, so it spans the whole run.
    TestEnvScope m_env;
};

// Must run before a dialog is created, since these are process-wide settings rather than
// constructor arguments. The title set here is the text progressLanguageChange later expects to
// find untouched by translation.
void TestRunViews::initTestCase()
{
    CFixUiConfig::SetSkinPath(TestPaths::sourceDir() + "/resources/HarpwellRes/skin");
    CFixUiConfig::SetTitle("BrannochPomerest");
}

// The dialog column holds a one-letter key that facadeSignatures turns into a meta-object: A is
// the Apple service view, D detecting, R finished detecting, P progress and E the finished view.
void TestRunViews::facadeSignatures_data()
{
    // The string-based connections the facade makes to and from the dialogs.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("isSignal");
    QTest::newRow("A slot page") << "A" << "SlotSwitchPage(int)" << false;
    QTest::newRow("A fix") << "A" << "SignalClickFix()" << true;
    QTest::newRow("A close main") << "A" << "SignalCloseMainView()" << true;
    QTest::newRow("D result") << "D" << "SignalDetectingiTunesResult(bool)" << true;
    QTest::newRow("D finished") << "D" << "SignalDetectingiTunesFinished(QList<ST_COMPONENT_INFO*>*)" << true;
    QTest::newRow("D report") << "D" << "SlotUpdateDetectingiTunes(eCheckItunesProductState,QString)" << false;
    QTest::newRow("R list") << "R" << "SlotUpdateGraphicView(QList<ST_COMPONENT_INFO*>*)" << false;
    QTest::newRow("R repair") << "R" << "SignalClickRepair()" << true;
    QTest::newRow("P stop") << "P" << "SignalStopDownload()" << true;
    QTest::newRow("P fail") << "P" << "SignalInstallFail()" << true;
    QTest::newRow("P uninstalled") << "P" << "SignalUninstallSuccess()" << true;
    QTest::newRow("P installed") << "P" << "SignalInstallSuccess()" << true;
    QTest::newRow("P reason") << "P" << "Signal_RunningFail(int)" << true;
    QTest::newRow("P removal") << "P" << "SlotUpdateInstallProgressView(eOneKeyUninstallState)" << false;
    QTest::newRow("P install") << "P" << "SlotUpdateInstallProgressView(eOneKeyInstallState)" << false;
    QTest::newRow("P download") << "P" << "SlotDownloadFresh(int,QString,qlonglong,qlonglong)" << false;
    QTest::newRow("P unpack") << "P" << "SlotUpdateDownloadProgressView(float)" << false;
    QTest::newRow("E try again") << "E" << "SignalTryAgain()" << true;
    QTest::newRow("E restart") << "E" << "SignalRestartApp()" << true;
}

// A string-based connect is not checked by the compiler; a wrong signature only fails at run time
// with a warning. Looking each one up in the static meta-object turns that into a test failure,
// and needs no dialog instance.
void TestRunViews::facadeSignatures()
{
    QFETCH(QString, dialog);
    QFETCH(QString, method);
    QFETCH(bool, isSignal);
    const QMetaObject *meta = nullptr;
    if (dialog == "A")
        meta = &CFixAppleServiceView::staticMetaObject;
    else if (dialog == "D")
        meta = &CDetectingiTunesView::staticMetaObject;
    else if (dialog == "R")
        meta = &CFinishedDetectingView::staticMetaObject;
    else if (dialog == "P")
        meta = &CHarpwellProgressView::staticMetaObject;
    else
        meta = &CFinishedView::staticMetaObject;
    // The meta-object stores signatures in normalized form and compares them as text, so the
    // string must be normalized first. Argument type names have to match the declaration too: a
    // slot declared with another spelling of the same type would not be found.
    const QByteArray normal = QMetaObject::normalizedSignature(method.toLatin1().constData());
    // Signals and slots are looked up separately, so a method that exists but is declared as the
    // other kind gives -1 and fails.
    const int index = isSignal ? meta->indexOfSignal(normal) : meta->indexOfSlot(normal);
    QVERIFY2(index >= 0, normal.constData());
}

// Downloading fills the first 90 points of the bar. The rows fit percent / 1.1 with the fraction
// dropped: 50 gives 45.45 and so 45, 100 gives 90.9 and so 90. In double arithmetic 33 / 1.1 and
// 99 / 1.1 land just below 30 and 90, which is why 29 and 89 are expected, while 11 / 1.1 rounds
// to exactly 10.
void TestRunViews::downloadPercent_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("sizesShown");
    QTest::newRow("0") << 0 << 0 << true;
    QTest::newRow("1") << 1 << 0 << true;
    QTest::newRow("10") << 10 << 9 << true;
    QTest::newRow("11") << 11 << 10 << true;
    QTest::newRow("33") << 33 << 29 << true;
    QTest::newRow("50") << 50 << 45 << true;
    QTest::newRow("99") << 99 << 89 << true;
    QTest::newRow("100 caps at 90") << 100 << 90 << false;
}

// The view has to be shown before the slot is called, because isVisible() is false for children of
// a hidden window and the rows expecting a visible size label would fail.
void TestRunViews::downloadPercent()
{
    QFETCH(int, percent);
    QFETCH(int, bar);
    QFETCH(bool, sizesShown);
    CHarpwellProgressView view(0);
    view.show();
    view.SlotDownloadFresh(percent, "1MB/s", 5 * 1048576LL, 10 * 1048576LL);
    QCOMPARE(Bar(view), bar);
    QCOMPARE(view.findChild<QLabel *>("label_DownloadProgress")->isVisible(), sizesShown);
    QCOMPARE(view.GetProgress(), 0); // the download leaves the stored progress alone
}

// Sizes are whole mebibytes with the remainder dropped, so 37 MiB plus 5 bytes reads 37MB and
// 1048575 bytes reads 0MB.
void TestRunViews::sizesText_data()
{
    QTest::addColumn<qlonglong>("done");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("37 of 212") << qlonglong(37 * 1048576LL + 5) << qlonglong(212 * 1048576LL) << "37MB/212MB";
    QTest::newRow("just under 1 MiB") << qlonglong(1048575) << qlonglong(1048576) << "0MB/1MB";
    // 3000 MiB is 3145728000 bytes, above the 32-bit signed maximum of 2147483647, so this row
    // fails if a size passes through an int on its way to the label.
    QTest::newRow("over 2 GiB") << qlonglong(3000LL * 1048576) << qlonglong(4000LL * 1048576) << "3000MB/4000MB";
}

void TestRunViews::sizesText()
{
    QFETCH(qlonglong, done);
    QFETCH(qlonglong, total);
    QFETCH(QString, text);
    CHarpwellProgressView view(0);
    QCOMPARE(Text(view, "label_DownloadProgress"), QString("0MB/0MB"));
    view.SlotDownloadFresh(40, QString(), done, total);
    QCOMPARE(Text(view, "label_DownloadProgress"), text);
    // Still refreshed while hidden at 100%.
    view.SlotDownloadFresh(100, QString(), total, total);
    // Both %1 markers are replaced by the single arg call, giving for example 212MB/212MB when
    // done equals total.
    QCOMPARE(Text(view, "label_DownloadProgress"),
             QString("%1MB/%1MB").arg(total / 1048576));
    // The two setters change one half of the text each and leave the other alone; only after both
    // calls does the label read 2MB/3MB.
    view.SlotSetCurSize(1048576 * 2);
    view.SlotSetTotalSize(1048576 * 3);
    QCOMPARE(Text(view, "label_DownloadProgress"), QString("2MB/3MB"));
}

// Unpacking fills the bar from 90 upwards, one point per full ten percent: 55.5 gives 90 + 5 = 95
// and 99.99 gives 99. The row for exactly 100 is absent because that value starts the install
// phase and sets the bar back to 0, as removalAndInstallSucceed checks.
void TestRunViews::unpackPercent_data()
{
    QTest::addColumn<float>("percent");
    QTest::addColumn<int>("bar");
    QTest::newRow("0") << 0.0f << 90;
    QTest::newRow("9.99") << 9.99f << 90;
    QTest::newRow("10") << 10.0f << 91;
    QTest::newRow("55.5") << 55.5f << 95;
    QTest::newRow("99.99") << 99.99f << 99;
}

void TestRunViews::unpackPercent()
{
    QFETCH(float, percent);
    QFETCH(int, bar);
    CHarpwellProgressView view(0);
    view.SlotUpdateDownloadProgressView(percent);
    QCOMPARE(Bar(view), bar);
    // Unpacking still counts as the download phase; even 99.99 must not switch the view over to
    // installing.
    QCOMPARE(view.GetPhase(), int(CHarpwellProgressView::DownloadPhase));
}

// Walks one whole run in the order the view requires: unpacking reaches 100, removal reports its
// items and completes, then installation does the same. Removal owns the bar from 0 to 50 and
// installation continues from 50 to at most 99.
void TestRunViews::removalAndInstallSucceed()
{
    CHarpwellProgressView view(0);
    view.show();
    QSignalSpy uninstalled(&view, &CHarpwellProgressView::SignalUninstallSuccess);
    QSignalSpy installed(&view, &CHarpwellProgressView::SignalInstallSuccess);
    QSignalSpy failed(&view, &CHarpwellProgressView::SignalInstallFail);
    view.SlotUpdateDownloadProgressView(100.0f);
    QCOMPARE(view.GetPhase(), int(CHarpwellProgressView::InstallPhase));
    QCOMPARE(Bar(view), 0);
    QCOMPARE(Text(view, "label_note"), QString("Installing the repairing driver, please wait patiently."));
    QVERIFY(!view.findChild<QLabel *>("label_DownloadProgress")->isVisible());
    // Each removal report adds 5 points. The tenth reaches 50, and the eleventh would give 55 but
    // is held at 50, so a long list of items cannot run into the installation's half.
    for (int i = 1; i <= 11; ++i) {
        view.SlotUpdateInstallProgressView(kOneKeyUninstallState_Item_Unistalling);
        QCOMPARE(Bar(view), qMin(5 * i, 50));
    }
    view.SlotUpdateInstallProgressView(kOneKeyUninstallState_All_UninstallComplete);
    QCOMPARE(uninstalled.count(), 1);
    QCOMPARE(Bar(view), 50);
    view.SlotUpdateInstallProgressView(kOneKeyInstallState_Item_Installing);
    QCOMPARE(Bar(view), 55);
    // The bar stands at 55 here, and twelve more steps of 5 would give 115. It is held at 99, so
    // it never looks complete before the final state arrives.
    for (int i = 0; i < 12; ++i)
        view.SlotUpdateInstallProgressView(kOneKeyInstallState_Item_Success);
    QCOMPARE(Bar(view), 99);
    view.SlotUpdateInstallProgressView(kOneKeyInstallState_All_InstallComplete);
    QCOMPARE(installed.count(), 1);
    QCOMPARE(failed.count(), 0);
    // Completion clears the bar, leaving the view ready for another run.
    QCOMPARE(Bar(view), 0);
}

// Covers a failed item before and after a successful one in both stages, so the failure must be
// remembered: a later success may not clear it, and an earlier success may not hide it.
void TestRunViews::failingStateEndsInOneFailure_data()
{
    QTest::addColumn<bool>("inRemoval");
    QTest::addColumn<bool>("failFirst");
    QTest::newRow("removal item fails first") << true << true;
    QTest::newRow("removal item fails last") << true << false;
    QTest::newRow("install item fails first") << false << true;
    QTest::newRow("install item fails last") << false << false;
}

// A failed item does not stop the reports that follow it; the test goes on to the completed state
// and expects the run to be declared failed, with no success signal for the stage that failed.
void TestRunViews::failingStateEndsInOneFailure()
{
    QFETCH(bool, inRemoval);
    QFETCH(bool, failFirst);
    CHarpwellProgressView view(0);
    // One list collects all four signals because separate spies would give counts but not the
    // order between different signals.
    QStringList order;
    connect(&view, &CHarpwellProgressView::Signal_RunningFail, this,
            [&](int reason) { order << QString("reason %1").arg(reason); });
    connect(&view, &CHarpwellProgressView::SignalInstallFail, this, [&] { order << "fail"; });
    connect(&view, &CHarpwellProgressView::SignalUninstallSuccess, this, [&] { order << "uninstalled"; });
    connect(&view, &CHarpwellProgressView::SignalInstallSuccess, this, [&] { order << "installed"; });
    view.SlotUpdateDownloadProgressView(100.0f);
    if (inRemoval) {
        if (failFirst)
            view.SlotUpdateInstallProgressView(kOneKeyUninstallState_Item_Fail);
        view.SlotUpdateInstallProgressView(kOneKeyUninstallState_Item_Success);
        if (!failFirst)
            view.SlotUpdateInstallProgressView(kOneKeyUninstallState_Item_Fail);
        view.SlotUpdateInstallProgressView(kOneKeyUninstallState_All_UninstallComplete);
    } else {
        view.SlotUpdateInstallProgressView(kOneKeyUninstallState_All_UninstallComplete);
        if (failFirst)
            view.SlotUpdateInstallProgressView(kOneKeyInstallState_Item_Fail);
        view.SlotUpdateInstallProgressView(kOneKeyInstallState_Item_Success);
        if (!failFirst)
            view.SlotUpdateInstallProgressView(kOneKeyInstallState_Item_Fail);
        view.SlotUpdateInstallProgressView(kOneKeyInstallState_All_InstallComplete);
    }
    QStringList expected;
    // When the failure is in the install stage, removal has already succeeded and said so. When it
    // is in removal, "uninstalled" must not appear, since the facade starts the install in answer
    // to that signal.
    if (!inRemoval)
        expected << "uninstalled";
    // The reason has to come before the failure signal, so that a receiver already knows it when
    // told that the run failed. Reason 2 is the one the finished view explains as iTunes services
    // being occupied.
    expected << "reason 2" << "fail";
    QCOMPARE(order, expected);
    QCOMPARE(view.GetProgress(), 0);
}

void TestRunViews::failureReportedAtOnceIsNotWiped()
{
    // The facade answers a successful removal by starting the install; a core that cannot
    // start reports the failure before the removal's signal has returned. That failure must
    // survive, and the run must end in failure, not success.
    CHarpwellProgressView view(0);
    QSignalSpy installed(&view, &CHarpwellProgressView::SignalInstallSuccess);
    QSignalSpy failed(&view, &CHarpwellProgressView::SignalInstallFail);
    // Sender and receiver live in the same thread, so this lambda runs inside the emission, while
    // the view is still handling the removal's completed state. State the view cleared after
    // emitting would wipe out the failure recorded here.
    connect(&view, &CHarpwellProgressView::SignalUninstallSuccess, &view, [&view] {
        view.SlotUpdateInstallProgressView(kOneKeyInstallState_Item_Fail);
    });
    view.SlotUpdateDownloadProgressView(100.0f);
    view.SlotUpdateInstallProgressView(kOneKeyUninstallState_All_UninstallComplete);
    QCOMPARE(view.GetProgress(), 55); // the install step continued from 50
    view.SlotUpdateInstallProgressView(kOneKeyInstallState_All_InstallComplete);
    QCOMPARE(installed.count(), 0);
    QCOMPARE(failed.count(), 1);
}

// Checks that ResetView undoes everything a broken-off run leaves behind: the hidden close button,
// the install phase, the bar, the hidden size label and the remembered failure.
void TestRunViews::resetRestoresCloseButtonAndFlag()
{
    CHarpwellProgressView view(0);
    view.show();
    QVERIFY(CloseButton(view)->isVisible());
    view.HideCloseBtn();
    QVERIFY(!CloseButton(view)->isVisible());
    // A run abandoned after a failed item...
    view.SlotUpdateDownloadProgressView(100.0f);
    view.SlotUpdateInstallProgressView(kOneKeyUninstallState_Item_Fail);
    view.ResetView();
    QVERIFY(CloseButton(view)->isVisible());
    QCOMPARE(view.GetPhase(), int(CHarpwellProgressView::DownloadPhase));
    QCOMPARE(Bar(view), 0);
    QVERIFY(view.findChild<QLabel *>("label_DownloadProgress")->isVisible());
    QCOMPARE(Text(view, "label_DownloadProgress"), QString("0MB/0MB"));
    // ...does not fail the next one.
    QSignalSpy uninstalled(&view, &CHarpwellProgressView::SignalUninstallSuccess);
    // Without the reset clearing the remembered failure, this clean removal would end in a failure
    // signal and the spy would stay at 0.
    view.SlotUpdateDownloadProgressView(100.0f);
    view.SlotUpdateInstallProgressView(kOneKeyUninstallState_All_UninstallComplete);
    QCOMPARE(uninstalled.count(), 1);
}

// One click on the close button has to hide the view, ask for the download to stop and report the
// close, once each. Closing is the user's choice, so it must not also be reported as a failed
// install.
void TestRunViews::closeStopsDownload()
{
    CHarpwellProgressView view(0);
    view.show();
    QSignalSpy stop(&view, &CHarpwellProgressView::SignalStopDownload);
    QSignalSpy closed(&view, &CHarpwellProgressView::SignalClickClose);
    QSignalSpy failed(&view, &CHarpwellProgressView::SignalInstallFail);
    QTest::mouseClick(CloseButton(view), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QCOMPARE(stop.count(), 1);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(failed.count(), 0);
}

void TestRunViews::progressTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("downloadNote");
    QTest::addColumn<QString>("installNote");
    QTest::newRow("repair") << 0 << "Repairing iTunes..."
        << "Downloading the repairing driver, please keep your network stable."
        << "Installing the repairing driver, please wait patiently.";
    QTest::newRow("update") << 1 << "Updating iTunes..."
        << "Downloading iTunes, please keep your network stable." << "Installing iTunes, please wait patiently.";
    // Type 7 is neither repair nor update. The view starts as type 1, so the update texts are
    // already in place and stay there; even the switch to installing leaves the download note
    // unchanged.
    QTest::newRow("other type keeps the texts") << 7 << "Updating iTunes..."
        << "Downloading iTunes, please keep your network stable." << "Downloading iTunes, please keep your network stable.";
}

// The view is always built as type 1 and then changed, so the repair row proves that ResetView
// replaces the update texts and does not rely on what the constructor set.
void TestRunViews::progressTexts()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, downloadNote);
    QFETCH(QString, installNote);
    CHarpwellProgressView view(1);
    view.SetCurrentFucType(type);
    view.ResetView();
    QCOMPARE(Text(view, "label_title"), title);
    QCOMPARE(Text(view, "label_note"), downloadNote);
    view.SlotUpdateDownloadProgressView(100.0f);
    QCOMPARE(Text(view, "label_note"), installNote);
}

// The view is in the install phase when the language changes, so the note must be translated from
// the install text and not fall back to the download text.
void TestRunViews::progressLanguageChange()
{
    CHarpwellProgressView view(1);
    view.SlotUpdateDownloadProgressView(100.0f);
    PrefixTranslator translator("CHarpwellProgressView");
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents(); // the language change is posted to the windows
    QCOMPARE(Text(view, "label_note"), QString("[xx] Installing iTunes, please wait patiently."));
    QCOMPARE(Text(view, "label_title"), QString("[xx] Updating iTunes..."));
    // The product title comes from the configuration, so it carries no [xx] prefix after the
    // change.
    QCOMPARE(view.findChild<QLabel *>("labelTitle")->text(), QString("BrannochPomerest"));
    QCoreApplication::removeTranslator(&translator);
}

// A view on which no Show method has been called must already be a complete success page for a
// repair.
void TestRunViews::freshFinishedIsSuccess()
{
    CFinishedView view;
    view.show();
    QCOMPARE(view.GetCurrentPage(), int(CFinishedView::SuccessPage));
    QCOMPARE(Text(view, "label_title"), QString("iTunes Repaired Successfully!"));
    QCOMPARE(Text(view, "label_note"), QString("The program will restart in order to apply the changes."));
    QVERIFY(!Button(view, "btn_tryagain")->isVisible());
    QCOMPARE(Button(view, "btn_done")->text(), QString("Done"));
    // Reading the property through toString() compares equal whether it was stored as a bool or as
    // a string.
    QCOMPARE(view.findChild<QLabel *>("label_icon")->property("repair").toString(), QString("true"));
}

// Leaving the success page by Done or by the close button has to request a restart. The spy keeps
// counting across both clicks, so 1 and then 2 means exactly one request per click.
void TestRunViews::successDoneRequestsOneRestart()
{
    CFinishedView view;
    view.SetCurrentFucType(1);
    view.ShowSuccessView();
    view.show();
    QCOMPARE(Text(view, "label_title"), QString("iTunes Updated Successfully!"));
    QSignalSpy restart(&view, &CFinishedView::SignalRestartApp);
    QTest::mouseClick(Button(view, "btn_done"), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QCOMPARE(restart.count(), 1);
    view.show();
    QTest::mouseClick(CloseButton(view), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QCOMPARE(restart.count(), 2);
}

// The wording depends on both the type and the reason: 0 is disk space, 1 network, 2 occupied
// services and 3 unknown. Only reason 2 hides Try Again, because its note tells the user to
// restart the PC before another attempt.
void TestRunViews::failurePages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("tryAgain");
    QTest::newRow("repair, disk") << 0 << 0 << "Failed to Repair!"
        << "Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least 800 M space available ." << true;
    QTest::newRow("repair, network") << 0 << 1 << "Failed to Repair!"
        << "Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again." << true;
    QTest::newRow("repair, services busy") << 0 << 2 << "Failed to Repair!"
        << "Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again." << false;
    QTest::newRow("repair, unknown") << 0 << 3 << "Failed to Repair!"
        << "Failed to repair iTunes due to an unknown error. Please try it again." << true;
    QTest::newRow("update, disk") << 1 << 0 << "Failed to Update!"
        << "Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least 800 M space available ." << true;
    QTest::newRow("update, network") << 1 << 1 << "Failed to Update!"
        << "Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again." << true;
    QTest::newRow("update, services busy") << 1 << 2 << "Failed to Update!"
        << "Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again." << false;
    QTest::newRow("update, unknown") << 1 << 3 << "Failed to Update!"
        << "Failed to update iTunes due to an unknown error. Please try it again." << true;
}

void TestRunViews::failurePages()
{
    QFETCH(int, type);
    QFETCH(int, reason);
    QFETCH(QString, title);
    QFETCH(QString, note);
    QFETCH(bool, tryAgain);
    CFinishedView view;
    view.SetCurrentFucType(type);
    view.ShowFailView(reason);
    view.show();
    QCOMPARE(view.GetCurrentPage(), int(CFinishedView::FailPage));
    QCOMPARE(Text(view, "label_title"), title);
    QCOMPARE(Text(view, "label_note"), note);
    QCOMPARE(Button(view, "btn_tryagain")->isVisible(), tryAgain);
    QCOMPARE(Button(view, "btn_tryagain")->text(), QString("Try Again"));
    QCOMPARE(Button(view, "btn_done")->text(), QString("Done"));
    QCOMPARE(view.findChild<QLabel *>("label_icon")->property("repair").toString(), QString("false"));
}

// The same Done and close buttons request a restart on the success page, so the view must look at
// its current page on each click. The page saying no repair is needed also counts as one without a
// restart.
void TestRunViews::failurePageNeverRestarts()
{
    CFinishedView view;
    view.ShowFailView(1);
    view.show();
    QSignalSpy restart(&view, &CFinishedView::SignalRestartApp);
    QTest::mouseClick(Button(view, "btn_done"), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    view.ShowNoRepairView();
    view.show();
    QTest::mouseClick(CloseButton(view), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QCOMPARE(restart.count(), 0);
}

// The success page hides Try Again explicitly, and a child hidden that way stays hidden even while
// its window is visible. The failure page therefore has to show the button itself, here with the
// window already open.
void TestRunViews::failureAfterSuccessShowsTryAgain()
{
    CFinishedView view;
    view.show();
    view.ShowFailView(3);
    QVERIFY(Button(view, "btn_tryagain")->isVisible());
    QCOMPARE(view.findChild<QLabel *>("label_icon")->property("repair").toString(), QString("false"));
}

// Two failures in a row must leave nothing of the first: reason 3 replaces reason 1 in both the
// stored value and the note.
void TestRunViews::failureShowsItsOwnReason()
{
    CFinishedView view;
    view.ShowFailView(1);
    view.ShowFailView(3);
    QCOMPARE(view.GetFailReason(), 3);
    QCOMPARE(Text(view, "label_note"), QString("Failed to repair iTunes due to an unknown error. Please try it again."));
}

void TestRunViews::tryAgainSignals()
{
    CFinishedView view;
    view.ShowFailView(1);
    view.show();
    QSignalSpy again(&view, &CFinishedView::SignalTryAgain);
    QTest::mouseClick(Button(view, "btn_tryagain"), Qt::LeftButton);
    QCOMPARE(again.count(), 1);
}

// Type 1 is set to show that this page has a single wording, which mentions repair even in an
// update run. It shares the success icon and the missing Try Again button with the success page.
void TestRunViews::noRepairPage()
{
    CFinishedView view;
    view.SetCurrentFucType(1);
    view.ShowNoRepairView();
    view.show();
    QCOMPARE(Text(view, "label_title"), QString("Detection Completed!"));
    QCOMPARE(Text(view, "label_note"), QString("Your iTunes doesn't need to be repaired!"));
    QVERIFY(!Button(view, "btn_tryagain")->isVisible());
    QCOMPARE(view.findChild<QLabel *>("label_icon")->property("repair").toString(), QString("true"));
}

// A language change sets the page's texts again, which must not bring back a button that reason 2
// keeps hidden.
void TestRunViews::finishedLanguageChangeKeepsTryAgainHidden()
{
    CFinishedView view;
    view.ShowFailView(2);
    view.show();
    PrefixTranslator translator("CFinishedView");
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents(); // the language change is posted to the windows
    QVERIFY(!Button(view, "btn_tryagain")->isVisible());
    QCOMPARE(Text(view, "label_title"), QString("[xx] Failed to Repair!"));
    QCOMPARE(Button(view, "btn_done")->text(), QString("[xx] Done"));
    QCoreApplication::removeTranslator(&translator);
}

// The problem page is 44 pixels taller for four languages: 335 against 291 for the window and 290
// against 246 for the frame. In each case the window is 45 pixels higher than its frame. Language
// names are matched with their case, so "german" gets the normal height.
void TestRunViews::appleServicePages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("problemHeight");
    QTest::addColumn<int>("problemFrame");
    QTest::newRow("English") << "English" << 291 << 246;
    QTest::newRow("German tall") << "German" << 335 << 290;
    QTest::newRow("French tall") << "French" << 335 << 290;
    QTest::newRow("Japanese tall") << "Japanese" << 335 << 290;
    QTest::newRow("Portuguese tall") << "Portuguese" << 335 << 290;
    QTest::newRow("lower-case german") << "german" << 291 << 246;
    QTest::newRow("Arabic") << "Arabic" << 291 << 246;
}

// The language is set before the view is built. Page 0 is the problem page; page 1 returns to the
// loading height of 247 whatever the language.
void TestRunViews::appleServicePages()
{
    QFETCH(QString, language);
    QFETCH(int, problemHeight);
    QFETCH(int, problemFrame);
    CFixUiConfig::SetLanguage(language);
    CFixAppleServiceView view;
    view.show();
    auto *frame = view.findChild<QFrame *>("frame");
    QCOMPARE(view.height(), 247);
    QCOMPARE(frame->height(), 202);
    QCOMPARE(Text(view, "label_title"), QString("Loading related services, please wait... "));
    QVERIFY(!Button(view, "btn_harpwell")->isVisible());
    QVERIFY(view.findChild<QLabel *>("label_icon")->isVisible());
    view.SlotSwitchPage(0);
    QCOMPARE(view.height(), problemHeight);
    QCOMPARE(frame->height(), problemFrame);
    QCOMPARE(Text(view, "label_title"), QString("There may be a problem with your iTunes, please fix it first. "));
    QCOMPARE(Text(view, "label_note"), QString("Note: If your iTunes is damaged, the program will not work properly. "));
    QVERIFY(Button(view, "btn_harpwell")->isVisible());
    QVERIFY(Button(view, "btn_exit")->isVisible());
    QCOMPARE(Button(view, "btn_exit")->text(), QString("No thanks"));
    QVERIFY(!view.findChild<QLabel *>("label_icon")->isVisible());
    QVERIFY(view.findChild<QLabel *>("label_icon_fail")->isVisible());
    // The loading animation must be stopped while its label is hidden, not left running unseen.
    QCOMPARE(view.GetMovie()->state(), QMovie::NotRunning);
    view.SlotSwitchPage(1);
    QCOMPARE(view.height(), 247);
    // The language is a static setting that outlives this view, so it is cleared to keep the row's
    // value from reaching later tests.
    CFixUiConfig::SetLanguage(QString());
}

// Until a problem has been shown, closing this dialog also asks for the main view to be closed.
void TestRunViews::appleServiceCloseBeforeProblemClosesMain()
{
    CFixAppleServiceView view;
    view.show();
    QSignalSpy closeMain(&view, &CFixAppleServiceView::SignalCloseMainView);
    QTest::mouseClick(CloseButton(view), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QCOMPARE(closeMain.count(), 1);
}

// Showing the problem page once is remembered: even after going back to page 1, closing the dialog
// no longer closes the main view. The current page alone therefore does not decide it.
void TestRunViews::appleServiceCloseAfterProblem()
{
    CFixAppleServiceView view;
    view.SlotSwitchPage(0);
    view.SlotSwitchPage(1);
    view.show();
    QSignalSpy closeMain(&view, &CFixAppleServiceView::SignalCloseMainView);
    QTest::mouseClick(CloseButton(view), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QCOMPARE(closeMain.count(), 0);
}

void TestRunViews::appleServiceButtons()
{
    CFixAppleServiceView view;
    view.SlotSwitchPage(0);
    view.show();
    QSignalSpy fix(&view, &CFixAppleServiceView::SignalClickFix);
    QSignalSpy closeMain(&view, &CFixAppleServiceView::SignalCloseMainView);
    QTest::mouseClick(Button(view, "btn_harpwell"), Qt::LeftButton);
    // The second click checks that the button stays usable and the dialog stays open after the
    // first, so the signal can be sent again.
    QTest::mouseClick(Button(view, "btn_harpwell"), Qt::LeftButton);
    QCOMPARE(fix.count(), 2);
    QVERIFY(view.isVisible());
    QTest::mouseClick(Button(view, "btn_exit"), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QCOMPARE(closeMain.count(), 0);
}

// Leaving the loading page stops the animation and returning restarts the same object. The count
// of one child movie also shows that the view owns it and that no second one piles up with each
// switch.
void TestRunViews::appleServiceReusesAnimation()
{
    CFixAppleServiceView view;
    QMovie *first = view.GetMovie();
    QVERIFY(first);
    QVERIFY(first->isValid());
    view.SlotSwitchPage(0);
    // Page 2 behaves as a loading page here just as page 1 does elsewhere; it is 0 that selects
    // the problem page.
    view.SlotSwitchPage(2);
    QCOMPARE(view.GetMovie(), first);
    QCOMPARE(first->state(), QMovie::Running);
    QCOMPARE(view.findChildren<QMovie *>().size(), 1);
}

// The window is never shown, yet its texts must still follow the language. The note and exit
// button are expected in a slightly different wording from the one SlotSwitchPage(0) sets, "No
// Thanks" against "No thanks"; translations are looked up by exact source text, so the two
// spellings are separate entries.
void TestRunViews::appleServiceLanguageChangeOnProblem()
{
    CFixAppleServiceView view;
    view.SlotSwitchPage(0);
    PrefixTranslator translator("CFixAppleServiceView");
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents(); // the language change is posted to the windows
    QCOMPARE(Text(view, "label_title"), QString("[xx] There may be a problem with your iTunes, please fix it first. "));
    QCOMPARE(Text(view, "label_note"), QString("[xx] Note: if your iTunes is damaged,the program will not work properly."));
    QCOMPARE(Button(view, "btn_exit")->text(), QString("[xx] No Thanks"));
    QCoreApplication::removeTranslator(&translator);
}

// Supplies main() and the application object that widgets need before they can be created. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestRunViews)
#include "tst_runviews.moc"
