/*
 * Ends the program while a reset call is still blocked in the library and checks that exec returns
 * only after the call has finished. The resetting page is deleted first, so the wait cannot depend
 * on the page.
 */
#include "ResetRunTestSupport.h"
#include "TestEnvScope.h"
#include "Windows/reset/StandardResetIngView.h"
#include "Windows/reset/StartStandarResetThread.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace ResetTest;
using namespace ResetRunTest;

// The program ends while the library still erases the device: its exit waits for the call.
class TestResetExit : public QObject
{
    Q_OBJECT
private slots:
    void exitWaitsForTheReset();

private:
    TestEnvScope m_env;
    QTemporaryDir m_program;
};

void TestResetExit::exitWaitsForTheReset()
{
    QVERIFY(m_program.isValid());
    RvSystemControl::SetProgramFolder(m_program.path());
    VovodozezControl::SetProgramFolder(m_program.path());
    startRecordingResetCalls();
    KelvaneControl::SetStartupScenario(scenario("normal", true));
    QVERIFY(CMobileEventMgr::GetInstance());
    KelvaneControl control(KelvaneControl::Current());
    QVERIFY(loadDevice(control, scenario("normal", true)));
    QVERIFY(control.SetTiming("resetBlockMs", 1500));
    QVERIFY(control.SetTiming("rebootMs", 60000));

    auto *ing = new CStandardResetIngView;
    ing->Start("Anna's iPhone (iPhone)", "Anna's iPhone (iPhone)", "00008120-0011223344556677");
    QTRY_COMPARE(resetCalls().size(), 1);
    QCOMPARE(CStartStandarResetThread::RunningCount(), 1);
    delete ing;

    QElapsedTimer clock;
    clock.start();
    // A quit before exec runs would have no effect, so it is queued to fire inside the loop.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    QCOMPARE(CStartStandarResetThread::RunningCount(), 0);
    // The call blocks for 1500 ms and part of that has passed by now; leaving without waiting
    // would take far less than 200 ms.
    QVERIFY(clock.elapsed() > 200);
}

QTEST_MAIN(TestResetExit)
#include "tst_reset_exit.moc"
