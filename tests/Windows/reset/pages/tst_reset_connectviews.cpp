/*
 * Drives the connect page and the tips page with a simulated device and checks what each shows,
 * signals and records. A test loads a scenario, waits in loadDevice until the event manager agrees
 * on mode and trust, then reads the page's widgets by object name and counts its signals. Device
 * state, recorded analytics and the program folder are shared by the whole run, so init puts back
 * the first two before each test. Pages are locals of their test, and whether one is built before
 * or after the device loads decides if status signals or Start bring it up to date.
 */
#include "ResetPagesTestSupport.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/reset/DevConnectView.h"
#include "Windows/reset/NotRecognizedTipView.h"
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace ResetTest;

namespace {
// Relative to skin/images, and used both to copy the pictures and to compare movie paths, so the
// spelling has to match the shipped file names exactly.
const QString kDisconnect = "ResetModule/DeviceDisconnect.gif";
const QString kConnecting = "ResetModule/DeviceConnectting.gif";
const QString kConnected = "ResetModule/DeviceConnected.gif";
const QString kConnectSuccessful = "SR_Connect_Successful";
}

// Qt Test runs the private slots by name: initTestCase once, init before each test and each data
// row, and a slot ending in _data to fill the table of its namesake.
class TestResetConnectViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void shippedAnimationsPlay();
    void newPageShowsNoDevice();
    void stateTable_data();
    void stateTable();
    void trustingLaterGivesEventThenAnimationThenSignal();
    void everyStatusSignalRepeatsTheTrustedReport();
    void linkLeadsToTheTips_data();
    void linkLeadsToTheTips();
    void backButtons();
    void tipsPageReportsOnlyATrustedDevice_data();
    void tipsPageReportsOnlyATrustedDevice();
    void tipsPageLayout();
    void tipLinkLeadsToSystemRepair_data();
    void tipLinkLeadsToSystemRepair();
    void languageChangeRebuildsTexts();

private:
    // A label without a movie gives an empty string, so the comparison fails with a readable
    // message instead of crashing. A missing label still aborts the run through qFatal.
    QString movieOf(CDevConnectView &page) const
    {
        QMovie *movie = label(&page, "label_gif")->movie();
        return movie ? movie->fileName() : QString();
    }
    // Ends in a slash so the picture names can be appended directly. Movie paths are compared as
    // plain text, without normalising.
    QString imagePath() const { return m_program.path() + "/skin/images/"; }

    // Members are destroyed in reverse order: the device control goes first, then the temporary
    // folder, and this one last.
    TestEnvScope m_env;
    QTemporaryDir m_program;
    std::unique_ptr<KelvaneControl> m_control;
};

void TestResetConnectViews::initTestCase()
{
    QVERIFY(m_program.isValid());
    QDir().mkpath(m_program.path() + "/Language");
    // Both controls get the same temporary folder before any page is built, because the tests
    // expect the pages' movies to come from there.
    RvSystemControl::SetProgramFolder(m_program.path());
    VovodozezControl::SetProgramFolder(m_program.path());
    ZVFoundation::DataCollectionGA4Control::SetRecording(true);
    // An empty mode leaves out the "device" entry, so the run begins with nothing connected. It is
    // set before this function first asks for the event manager.
    KelvaneControl::SetStartupScenario(scenario(QString()));
    QVERIFY(CMobileEventMgr::GetInstance());
    m_control.reset(new KelvaneControl(KelvaneControl::Current()));
    QVERIFY(m_control->IsValid());
    // stateTable expects a running movie, and QMovie cannot run without a readable file, so the
    // pictures must be in place before the tests.
    for (const QString &gif : {kDisconnect, kConnecting, kConnected})
        QVERIFY(copySkinImage(TestPaths::sourceDir(), m_program.path(), gif));
}

// The record is cleared after the device is gone, so anything recorded during the unloading is
// dropped too and a test starts from an empty list.
void TestResetConnectViews::init()
{
    QVERIFY(loadDevice(*m_control, scenario(QString())));
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
}

// These settings outlive the test object's members, so the paths are reset while the temporary
// folder still exists; QTemporaryDir deletes it later, on destruction.
void TestResetConnectViews::cleanupTestCase()
{
    ZVFoundation::DataCollectionGA4Control::SetRecording(false);
    VovodozezControl::SetProgramFolder(QString());
    RvSystemControl::SetProgramFolder(QString());
}

void TestResetConnectViews::shippedAnimationsPlay()
{
    for (const QString &gif : {kDisconnect, kConnecting, kConnected}) {
        QMovie movie(TestPaths::sourceDir() + "/resources/skin/images/" + gif);
        QVERIFY2(movie.isValid(), qPrintable(gif));
        // A still picture would pass isValid, so more than one frame is needed to prove an
        // animation.
        QVERIFY2(movie.frameCount() > 1, qPrintable(gif));
        // currentImage is null until a frame has been read, so the size check needs this jump.
        movie.jumpToFrame(0);
        QCOMPARE(movie.currentImage().size(), QSize(200, 130));
    }
}

void TestResetConnectViews::newPageShowsNoDevice()
{
    // The device is connected and trusted before the page exists, which proves that the
    // constructor shows the disconnected look without asking for the real state.
    QVERIFY(loadDevice(*m_control, scenario("normal", true)));
    CDevConnectView page;
    QCOMPARE(page.objectName(), QString("CDevConnectView"));
    QCOMPARE(movieOf(page), imagePath() + kDisconnect);
    QCOMPARE(label(&page, "label_tips")->text(), QString("not connected"));
    QVERIFY(analytics().isEmpty());

    // Start brings it to the device's real state.
    QSignalSpy normal(&page, &CDevConnectView::SignalDevNormalConnect);
    page.Start();
    QCOMPARE(normal.count(), 1);
    QCOMPARE(movieOf(page), imagePath() + kConnected);
}

void TestResetConnectViews::stateTable_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("gif");
    QTest::addColumn<QString>("word");
    // Stands for both the signal and the analytics event, which go together on the connect page.
    QTest::addColumn<bool>("reported");

    QTest::newRow("no device") << QString() << false << kDisconnect << "not connected" << false;
    QTest::newRow("normal, not trusted") << "normal" << false << kConnecting << "Getting..." << false;
    // Shares its word with the untrusted row; only the picture and the report tell the two apart.
    QTest::newRow("normal, trusted") << "normal" << true << kConnected << "Getting..." << true;
    QTest::newRow("recovery") << "recovery" << false << kDisconnect << "not connected" << false;
    QTest::newRow("dfu") << "dfu" << false << kDisconnect << "not connected" << false;
}

void TestResetConnectViews::stateTable()
{
    QFETCH(QString, mode);
    QFETCH(bool, trusted);
    QFETCH(QString, gif);
    QFETCH(QString, word);
    QFETCH(bool, reported);

    // A page alive before the device arrives follows the status signals...
    CDevConnectView watching;
    QSignalSpy watchingNormal(&watching, &CDevConnectView::SignalDevNormalConnect);
    QVERIFY(loadDevice(*m_control, scenario(mode, trusted)));
    QCOMPARE(movieOf(watching), imagePath() + gif);
    QCOMPARE(label(&watching, "label_tips")->text(), word);
    // Only "at least once" is checked, since loading a device may raise more than one status
    // signal. The later page, driven by a single Start, has an exact count.
    QCOMPARE(watchingNormal.isEmpty(), !reported);

    // ...and a page made afterwards gets there through Start.
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
    CDevConnectView later;
    QSignalSpy laterNormal(&later, &CDevConnectView::SignalDevNormalConnect);
    later.Start();
    QCOMPARE(movieOf(later), imagePath() + gif);
    QCOMPARE(label(&later, "label_tips")->text(), word);
    QCOMPARE(laterNormal.count(), reported ? 1 : 0);
    // The watching page is still alive and writes to the same record, so exactly one event shows
    // that Start reports for its own page alone.
    QCOMPARE(analytics(), reported ? QStringList{kConnectSuccessful} : QStringList());
    QVERIFY(label(&later, "label_gif")->movie()->state() == QMovie::Running);
}

void TestResetConnectViews::trustingLaterGivesEventThenAnimationThenSignal()
{
    CDevConnectView page;
    QVERIFY(loadDevice(*m_control, scenario("normal", false)));
    QCOMPARE(movieOf(page), imagePath() + kConnecting);
    QCOMPARE(label(&page, "label_tips")->text(), QString("Getting..."));
    QVERIFY(analytics().isEmpty());

    QStringList eventsAtSignal;
    QString movieAtSignal;
    int emitted = 0;
    // Takes a snapshot at the moment of emission. Checking after the wait would show that event
    // and picture exist, but not that they came before the signal.
    connect(&page, &CDevConnectView::SignalDevNormalConnect, &page, [&] {
        ++emitted;
        eventsAtSignal = analytics();
        movieAtSignal = movieOf(page);
    });
    m_control->Trust();
    // The trust change may arrive through the event loop, so this keeps processing events until
    // the signal comes or the wait times out.
    QTRY_COMPARE(emitted, 1);
    QCOMPARE(eventsAtSignal, QStringList{kConnectSuccessful});
    QCOMPARE(movieAtSignal, imagePath() + kConnected);
    QCOMPARE(label(&page, "label_tips")->text(), QString("Getting..."));
}

void TestResetConnectViews::everyStatusSignalRepeatsTheTrustedReport()
{
    CDevConnectView page;
    QVERIFY(loadDevice(*m_control, scenario("normal", true)));
    QSignalSpy normal(&page, &CDevConnectView::SignalDevNormalConnect);
    QMovie *before = label(&page, "label_gif")->movie();
    // Loading a trusted device has already made the page report once; without this the counts
    // below would be too high.
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();

    emit CMobileEventMgr::GetInstance()->signalConnectStatusChange();
    QCOMPARE(normal.count(), 1);
    QCOMPARE(analytics(), QStringList{kConnectSuccessful});
    // A fresh animation from its first frame.
    QMovie *after = label(&page, "label_gif")->movie();
    QVERIFY(after != before);
    QCOMPARE(after->fileName(), imagePath() + kConnected);
    // No events are processed between the emit and this check, so the new movie's timer has had no
    // chance to advance it.
    QCOMPARE(after->currentFrameNumber(), 0);

    // Nothing about the device has changed, yet the report is repeated: two status signals give
    // two signals and two events, with no filtering of duplicates.
    emit CMobileEventMgr::GetInstance()->signalConnectStatusChange();
    QCOMPARE(normal.count(), 2);
    QCOMPARE(analytics(), (QStringList{kConnectSuccessful, kConnectSuccessful}));
}

void TestResetConnectViews::linkLeadsToTheTips_data()
{
    QTest::addColumn<QString>("href");
    QTest::newRow("its own href") << "link";
    // The page reacts to the click itself and not to the address, so both rows expect the same
    // result.
    QTest::newRow("any other") << "https://elsewhere.invalid/";
}

void TestResetConnectViews::linkLeadsToTheTips()
{
    QFETCH(QString, href);
    // A device whose user has not trusted this computer (or refused it).
    QVERIFY(loadDevice(*m_control, scenario("normal", false)));
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
    // Cleared before the page is built, so the single call expected below also proves that
    // construction makes none.
    m_control->ClearCalls();
    CDevConnectView page;
    QLabel *link = label(&page, "label_link");
    QCOMPARE(link->text(), QString("<p><a href=\"link\"><span style=\"color:#207CFB;\">Device connected but not "
                                   "recognized?</span></a></p>"));
    // With external links on, QLabel would open the address itself instead of emitting
    // linkActivated.
    QVERIFY(!link->openExternalLinks());

    QSignalSpy tips(&page, &CDevConnectView::SignalShowNotRecognizedTipView);
    emit link->linkActivated(href);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(analytics(), QStringList{"SR_not_connected-SR_not_connected_guides"});
    // The device asks its user for trust again.
    QCOMPARE(m_control->Calls(), QStringList{"AskTrustAgain()"});
}

void TestResetConnectViews::backButtons()
{
    CDevConnectView connectPage;
    CNotRecognizedTipView tipsPage;
    QSignalSpy connectBack(&connectPage, &CDevConnectView::SignalBack);
    QSignalSpy tipsBack(&tipsPage, &CNotRecognizedTipView::SignalBack);
    button(&connectPage, "btn_back")->click();
    button(&tipsPage, "btn_back")->click();
    QCOMPARE(connectBack.count(), 1);
    QCOMPARE(tipsBack.count(), 1);
    // The connection page's bar carries no tip.
    QVERIFY(!label(&connectPage, "label_tipText")->isVisibleTo(&connectPage));
}

void TestResetConnectViews::tipsPageReportsOnlyATrustedDevice_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("reported");
    QTest::newRow("no device") << QString() << false << false;
    QTest::newRow("normal, not trusted") << "normal" << false << false;
    QTest::newRow("normal, trusted") << "normal" << true << true;
    QTest::newRow("recovery") << "recovery" << false << false;
    QTest::newRow("dfu") << "dfu" << false << false;
}

void TestResetConnectViews::tipsPageReportsOnlyATrustedDevice()
{
    QFETCH(QString, mode);
    QFETCH(bool, trusted);
    QFETCH(bool, reported);

    CNotRecognizedTipView page;
    QCOMPARE(page.objectName(), QString("CNotRecognizedTipView"));
    QVERIFY(loadDevice(*m_control, scenario(mode, trusted)));
    // Attached after loading, so the signals raised by the load are not counted and the one emit
    // below gives exactly 0 or 1.
    QSignalSpy normal(&page, &CNotRecognizedTipView::SignalDevNormalConnect);
    emit CMobileEventMgr::GetInstance()->signalConnectStatusChange();
    QCOMPARE(normal.count(), reported ? 1 : 0);
    // Holds for the trusted row too: the tips page passes the connection on but leaves the
    // analytics event to the connect page.
    QVERIFY(analytics().isEmpty());
}

void TestResetConnectViews::tipsPageLayout()
{
    CNotRecognizedTipView page;
    const QStringList panels{"widget_one", "widget_two", "widget_three"};
    const QStringList badges{"label_imageNumberOne", "label_imageNumberTwo", "label_imageNumberThree"};
    for (int i = 0; i < 3; ++i) {
        QLabel *badge = label(&page, qPrintable(badges.at(i)));
        QCOMPARE(badge->parentWidget()->objectName(), panels.at(i));
        QCOMPARE(badge->size(), QSize(20, 20));
        // Positions are relative to the parent panel, which is why all three badges share one
        // value.
        QCOMPARE(badge->pos(), QPoint(41, 264));
        QVERIFY(badge->hasScaledContents());
    }
    QCOMPARE(label(&page, "label_tipsOne")->text(), QString("Unlock device screen lock"));
    QCOMPARE(label(&page, "label_tipsTwo")->text(), QString("Replace the USB port and reconnect the device"));
    QCOMPARE(label(&page, "label_tipsThree")->text(), QString("Replace with a new USB cable"));
}

void TestResetConnectViews::tipLinkLeadsToSystemRepair_data()
{
    QTest::addColumn<QString>("href");
    QTest::newRow("its own href") << "system repair";
    QTest::newRow("any other") << "link";
}

void TestResetConnectViews::tipLinkLeadsToSystemRepair()
{
    QFETCH(QString, href);
    CNotRecognizedTipView page;
    QLabel *tip = label(&page, "label_tipText");
    QVERIFY(tip->isVisibleTo(&page));
    QCOMPARE(tip->text(),
             QString("<p>The above methods still fail to connect the device, please try to use the <a href=\"system "
                     "repair\"><span style=\"color:#207CFB; \">system repair</span></a> function to repair your "
                     "device</p>"));

    QSignalSpy repair(&page, &CNotRecognizedTipView::SignalGoSystemRepair);
    emit tip->linkActivated(href);
    QCOMPARE(repair.count(), 1);
    QVERIFY(analytics().isEmpty());
}

void TestResetConnectViews::languageChangeRebuildsTexts()
{
    QVERIFY(loadDevice(*m_control, scenario("normal", false)));
    CDevConnectView connectPage;
    connectPage.Start();
    CNotRecognizedTipView tipsPage;
    // Hidden on purpose: the check at the end expects the rebuild after a language change to make
    // the tip visible again.
    label(&tipsPage, "label_tipText")->hide();

    MarkingTranslator translator("[de] ");
    // Qt announces a language change only for a translator that is not empty, hence the isEmpty
    // override in MarkingTranslator. The pages get the news through the event loop, so the first
    // check on each page waits.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(label(&connectPage, "label_title")->text(),
                 QString("[de] Please connect the device to the computer"));
    // The status word follows the stored state.
    QCOMPARE(label(&connectPage, "label_tips")->text(), QString("[de] Getting..."));
    QVERIFY(label(&connectPage, "label_link")->text().contains("[de] Device connected but not recognized?"));
    QVERIFY(label(&connectPage, "label_note")->text().startsWith("[de] Tip: "));
    QCOMPARE(movieOf(connectPage), imagePath() + kConnecting);

    QTRY_COMPARE(label(&tipsPage, "label_tipsOne")->text(), QString("[de] Unlock device screen lock"));
    QLabel *tip = label(&tipsPage, "label_tipText");
    // The mark sits inside the anchor, so the link words are translated as a text of their own and
    // then placed in the sentence.
    QVERIFY(tip->text().contains("<a href=\"system repair\"><span style=\"color:#207CFB; \">[de] system repair"));
    QVERIFY(tip->isVisibleTo(&tipsPage));

    // Removal announces a language change as well, and the pages must fall back to the source
    // texts while they are still alive.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(label(&connectPage, "label_tips")->text(), QString("Getting..."));
}

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestResetConnectViews)
#include "tst_reset_connectviews.moc"
