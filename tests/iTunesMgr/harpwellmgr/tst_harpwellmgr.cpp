#include "iTunesMgr/HarpwellMgr.h"
#include "harpwell/Harpwell.h"
#include "config/AppConfig.h"
#include "KelvaneControl.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "TestEnvScope.h"
#include "controls/ULDialogHost.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <thread>
#include <vector>

namespace {

QList<QDialog *> VisibleDialogs(QWidget *parent)
{
    QList<QDialog *> visible;
    if (!parent)
        return visible;
    for (QDialog *dialog : parent->findChildren<QDialog *>())
        if (dialog->isVisible())
            visible.append(dialog);
    return visible;
}

// Dims as the main window does: on while a registered dialog is shown, off when one hides.
class DimmingHost : public QObject, public ULDialogHost
{
public:
    void RegisterDialog(QObject *dialog) override
    {
        registered.append(dialog);
        dialog->installEventFilter(this);
    }
    void UnregisterDialog(QObject *dialog) override { registered.removeAll(dialog); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (registered.contains(watched) && event->type() == QEvent::Show)
            dimmed = true;
        else if (registered.contains(watched) && event->type() == QEvent::Hide)
            dimmed = false;
        return false;
    }

    QList<QObject *> registered;
    bool dimmed = false;
};

} // namespace

class TestHarpwellMgr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void oneObjectForEveryGetInstance();
    void detectionOpensOverParent();
    void appleServiceSuccessClosesAfterDelay();
    void appleServiceFailuresEachAnsweredAfterDelay();
    void moduleRequestsAreRelayed();
    void lastVersionCheckCounts();
    void windowDimsBehindEveryDialog();
    // Last: it takes the parent window away.
    void resultAfterTheWindowHasGone();

private:
    DimmingHost m_host;
    QWidget *m_parent = nullptr;
    QWidget *m_other = nullptr;
    TestEnvScope *m_env = nullptr;
    CHarpwellMgr *m_bridge = nullptr;
};

void TestHarpwellMgr::initTestCase()
{
    m_env = new TestEnvScope();
    CAppConfig::Reset();
    CAppConfig::SetFilePath(m_env->workDir() + "/none.ini");
    // The device library's own report at start stays out of the way; tests report themselves.
    QJsonObject timing{{"appleServiceMs", 3600000}};
    KelvaneControl::SetStartupScenario(QJsonObject{{"timing", timing}});

    QCOMPARE(CHarpwellMgr::GetAppleServiceAnswerDelay(), 2000);
    m_parent = new QWidget();
    m_parent->resize(600, 400);
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent));
    m_other = new QWidget();
    ULDialogHost::SetCurrent(&m_host);
    m_bridge = CHarpwellMgr::GetInstance(m_parent);
    QVERIFY(m_bridge);
    QVERIFY(m_bridge->GetHarpwell());
}

void TestHarpwellMgr::cleanupTestCase()
{
    // The module's dialogs live under the parent window; the bridge itself lasts the process.
    ULDialogHost::SetCurrent(nullptr);
    delete m_other;
    delete m_parent;
    KelvaneControl::ClearStartupScenario();
    CAppConfig::Reset();
    delete m_env;
}

void TestHarpwellMgr::cleanup()
{
    CHarpwellMgr::SetAppleServiceAnswerDelay(CHarpwellMgr::kAppleServiceAnswerDelayMs);
    for (QDialog *dialog : VisibleDialogs(m_parent))
        dialog->hide();
}

void TestHarpwellMgr::oneObjectForEveryGetInstance()
{
    QCOMPARE(CHarpwellMgr::GetInstance(m_other), m_bridge);
    QCOMPARE(CHarpwellMgr::GetInstance(nullptr), m_bridge);
    std::vector<std::thread> threads;
    std::atomic<CHarpwellMgr *> seen[4];
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&seen, i] { seen[i] = CHarpwellMgr::GetInstance(nullptr); });
    for (std::thread &thread : threads)
        thread.join();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(seen[i].load(), m_bridge);
    // The module's dialogs belong to the first widget only.
    QVERIFY(!m_parent->findChildren<QDialog *>().isEmpty());
    QVERIFY(m_other->findChildren<QDialog *>().isEmpty());
}

void TestHarpwellMgr::detectionOpensOverParent()
{
    QVERIFY(VisibleDialogs(m_parent).isEmpty());
    m_bridge->ShowDetectingiTunesView();
    const QList<QDialog *> shown = VisibleDialogs(m_parent);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->windowModality(), Qt::WindowModal);
    QVERIFY(m_parent->geometry().contains(shown.first()->geometry().center(), true));
}

void TestHarpwellMgr::appleServiceSuccessClosesAfterDelay()
{
    // Long beside the short wait below, however busy the machine.
    const int delay = 1500;
    CHarpwellMgr::SetAppleServiceAnswerDelay(delay);
    m_bridge->ShowFixAppleServiceView();
    const QList<QDialog *> shown = VisibleDialogs(m_parent);
    QCOMPARE(shown.size(), 1);
    QPointer<QDialog> appleService = shown.first();

    QElapsedTimer clock;
    clock.start();
    KelvaneControl().ReportAppleService(true);
    // Delivered as the device library's event, then answered only after the delay.
    QTest::qWait(100);
    QVERIFY(appleService->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!appleService->isVisible(), delay + 10000);
    QVERIFY2(clock.elapsed() >= delay, qPrintable(QString::number(clock.elapsed())));
}

void TestHarpwellMgr::appleServiceFailuresEachAnsweredAfterDelay()
{
    // Long beside the short wait between the two, however busy the machine.
    const int delay = 1500;
    CHarpwellMgr::SetAppleServiceAnswerDelay(delay);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> answeredAt;
    QMetaObject::Connection watch = connect(m_bridge->GetHarpwell(), &CHarpwell::SignalAppleServiceResult, this,
                                            [&](int page) {
                                                QCOMPARE(page, 0);
                                                answeredAt.append(clock.elapsed());
                                            });
    emit CMobileEventMgr::GetInstance()->signalAppleServiceListern(false);
    QTest::qWait(150);
    const qint64 secondAt = clock.elapsed();
    emit CMobileEventMgr::GetInstance()->signalAppleServiceListern(false);
    QVERIFY(answeredAt.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(answeredAt.size(), 2, delay + 10000);
    disconnect(watch);
    // Neither result cancels the other: each is answered a whole delay after itself.
    QVERIFY(answeredAt.at(0) >= delay);
    QVERIFY(answeredAt.at(1) >= secondAt + delay);
}

void TestHarpwellMgr::moduleRequestsAreRelayed()
{
    QSignalSpy exit(m_bridge, &CHarpwellMgr::signalExitProgress);
    QSignalSpy restart(m_bridge, &CHarpwellMgr::signalRestartProgress);
    emit m_bridge->GetHarpwell()->SignalCloseMainView();
    QCOMPARE(exit.count(), 1);
    QCOMPARE(restart.count(), 0);
    emit m_bridge->GetHarpwell()->SignalRestartApp();
    QCOMPARE(exit.count(), 1);
    QCOMPARE(restart.count(), 1);
}

void TestHarpwellMgr::lastVersionCheckCounts()
{
    emit m_bridge->GetHarpwell()->SignalCheckVersionFinish(true);
    QVERIFY(m_bridge->IsCheckVersionOK());
    emit m_bridge->GetHarpwell()->SignalCheckVersionFinish(false);
    QVERIFY(!m_bridge->IsCheckVersionOK());
}

// Every dialog of the module dims the window, also when one dialog takes over from another.
void TestHarpwellMgr::windowDimsBehindEveryDialog()
{
    QCOMPARE(m_host.registered.size(), 5);
    for (QDialog *dialog : m_parent->findChildren<QDialog *>())
        QVERIFY(m_host.registered.contains(dialog));
    m_bridge->ShowDetectingiTunesView();
    QVERIFY(m_host.dimmed);
    // The result takes over from the detecting dialog.
    m_bridge->GetHarpwell()->SlotShowFinishedView(2);
    QCOMPARE(VisibleDialogs(m_parent).size(), 1);
    QVERIFY(m_host.dimmed);
    VisibleDialogs(m_parent).first()->hide();
    QVERIFY(!m_host.dimmed);
}

void TestHarpwellMgr::resultAfterTheWindowHasGone()
{
    // The window the bridge was made with goes, and the module's dialogs with it, while an
    // answer is due; the bridge lives on and still hears the device library.
    const int delay = 300;
    CHarpwellMgr::SetAppleServiceAnswerDelay(delay);
    m_bridge->ShowFixAppleServiceView();
    QCOMPARE(VisibleDialogs(m_parent).size(), 1);
    QSignalSpy results(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalAppleServiceListern);
    KelvaneControl().ReportAppleService(true);
    QTRY_COMPARE(results.size(), 1);
    delete m_parent;
    m_parent = nullptr;
    // And results after it has gone.
    CHarpwellMgr::SetAppleServiceAnswerDelay(0);
    KelvaneControl().ReportAppleService(true);
    KelvaneControl().ReportAppleService(false);
    QTRY_COMPARE(results.size(), 3);
    m_bridge->ShowFixAppleServiceView();
    m_bridge->ShowDetectingiTunesView();
    m_bridge->ShowHarpwellProgressView();
    // Past the first answer's time: every answer has come and found nothing to touch.
    QTest::qWait(delay * 3);
    QVERIFY(m_bridge->GetHarpwell());
}

QTEST_MAIN(TestHarpwellMgr)
#include "tst_harpwellmgr.moc"
