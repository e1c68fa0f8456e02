/*
 * Drives the uninstall dialog through its pages against a local test server: the questions and the
 * confirm box, the countdown, the worker, and the finish or failure page. init rebuilds the shared
 * state for each row, from the configuration to the served popover reply. Most countdown steps are
 * made by stopping the dialog's timer and calling its tick slot by hand. What the dialog sends is
 * read back from the server, links land in a sink, and message boxes are answered automatically.
 * Queued events are handled when a test waits, which decides when the dialog learns the worker's
 * result.
 */
#include "config/AppConfig.h"
#include "HttpRequestMgr.h"
#include "LanguageManager.h"
#include "MessageBox.h"
#include "PurgewellTestSupport.h"
#include "QuestionControls.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "UnstallDlg.h"
#include "controls/ULFontFallback.h"
#include "popover_reply.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSemaphore>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>


class TestPurgewellDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void countdownTimeline_data();
    void countdownTimeline();
    void failedUninstallLetsTheUserLeave_data();
    void failedUninstallLetsTheUserLeave();
    void confirmationResults_data();
    void confirmationResults();
    void emptyProductListGivesOnePanel();
    void answerBoxKeepsTwoHundredCharacters();
    void answerBoxCutsWholeCharacters_data();
    void answerBoxCutsWholeCharacters();
    void reportFollowsTheUninstaller_data();
    void reportFollowsTheUninstaller();
    void upgradeAnswerShowsDownload();
    void feedbackBody_data();
    void feedbackBody();
    void screens_data();
    void screens();

private:
    void prepareInstall(int exitStatus, bool present);
    void loadPopover(bool withProducts);
    CUnstallDlg *confirmedDialog();
    void roundTrip();
    // Members are destroyed in reverse order: the dialog goes first, while the link sink, the
    // temporary folder and the server still exist, and m_env goes last.
    TestEnvScope m_env;
    TestHttpServer m_server;
    QTemporaryDir m_tmp;
    QString m_install;
    LinkSink m_sink;
    QScopedPointer<CUnstallDlg> m_dlg;
};

void TestPurgewellDialog::initTestCase()
{
    Q_INIT_RESOURCE(purgewell);
    QVERIFY(m_server.isListening());
    // Set before any dialog is built, so temporary files land in the test's own folder.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    RvSystemControl::SetProgramFolder(m_tmp.path());
    QFile logo(":/res/image/logo.png");
    QVERIFY(logo.open(QIODevice::ReadOnly));
    // The popover reply names this address for its product pictures.
    m_server.setBody("/logo.png", logo.readAll(), 200, "image/png");
    // The user record filled in init points at these two addresses, and their request counts show
    // whether a report was sent.
    m_server.setBody("/guest", "ok");
    m_server.setBody("/member", "ok");
    m_server.setBody("/submitFeedback", "{\"code\":1}", 200, "application/json");
    // Without this the confirm box would wait for a click. The answer given is Boxes().answer,
    // which init sets to ok.
    PurgewellTest::AnswerBoxes(true);
    // Web links opened through Qt go to the sink from here on, so no browser starts.
    QDesktopServices::setUrlHandler("https", &m_sink, "open");
    QDesktopServices::setUrlHandler("http", &m_sink, "open");
    // The lambda runs at once and only reads the file. The style is set on the application, so
    // dialogs built later have it from the start.
    qApp->setStyleSheet([] {
        QFile qss(":/res/qss/Purgewell.qss");
        qss.open(QIODevice::ReadOnly);
        return QString::fromUtf8(qss.readAll());
    }());
}

void TestPurgewellDialog::cleanupTestCase()
{
    PurgewellTest::AnswerBoxes(false);
    // The handlers point at a member of this object, so they are taken back before it is
    // destroyed.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    RvSystemControl::Reset();
    CAppConfig::Reset();
}

void TestPurgewellDialog::init()
{
    // Order counts from here on: the host is set before LoadConfig, and the popover request
    // further down needs that host.
    CAppConfig::Reset();
    CAppConfig::SetValue(PurgewellKey::ServiceHost, m_server.urlString());
    CConfigMgr *config = CConfigMgr::GetInstance();
    config->LoadConfig();
    config->SetChannel("ch1");
    ST_UNINSTALL_DATA &data = config->GetUninstallData();
    // data refers to the shared record, so this clears the email and the is_vip flag that an
    // earlier row has set.
    data = ST_UNINSTALL_DATA();
    data.guest_request = m_server.urlString("/guest");
    data.member_request = m_server.urlString("/member");
    data.pid = "77";
    CLanguageManager::GetInstance()->SetSystemLocale(QLocale("en_US"));
    // Nothing here creates this folder, so there is no stored language and the en_US locale gives
    // English.
    CLanguageManager::GetInstance()->LoadLanguage(m_tmp.path() + "/nolanguage");
    // The Arabic row of screens() leaves the application right to left.
    qApp->setLayoutDirection(Qt::LeftToRight);
    prepareInstall(0, true);
    loadPopover(true);
    // loadPopover has just sent a request of its own; clearing after it lets the counts start at
    // zero.
    m_server.clearRequests();
    m_sink.opened.clear();
    // Needed in each row, because confirmationResults leaves other answers behind.
    PurgewellTest::Boxes().answer = "ok";
}

// A worker counts as ended when the dialog has no QThread child left. A dialog whose worker never
// started is deleted without waiting.
void TestPurgewellDialog::cleanup()
{
    if (m_dlg) {
        // Let a worker that is still running end before the window goes.
        QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->WorkerStarted() || m_dlg->findChildren<QThread *>().isEmpty(), 10000);
    }
    m_dlg.reset();
}

// With present false the uninstaller is missing and cannot be started; otherwise it ends with
// exitStatus.
void TestPurgewellDialog::prepareInstall(int exitStatus, bool present)
{
    m_install = PurgewellTest::MakeInstall(m_tmp.path() + "/install", exitStatus, present);
    QFile version(m_install + "/Restovane.version");
    QVERIFY(version.open(QIODevice::WriteOnly));
    version.write("2.1.0.7\n");
    CConfigMgr::GetInstance()->SetInstallDir(m_install);
}

void TestPurgewellDialog::loadPopover(bool withProducts)
{
    QByteArray reply = kPopover;
    // Replaces each LOGO in the text, so the products share one picture.
    reply.replace("LOGO", m_server.urlString("/logo.png").toUtf8());
    if (!withProducts)
        reply = reply.left(reply.indexOf("\"recommended_product\"")).trimmed();
    if (!withProducts) {
        // The cut at the name of the product list left a text ending in a comma. chop drops it,
        // and the two braces close data and the outer object, which makes the reply valid JSON
        // again.
        reply.chop(1);
        reply += "}}";
    }
    m_server.setBody("/getPopoverConfig", reply, 200, "application/json");
    QVERIFY(CHttpRequestMgr::GetInstance()->GetPopoverConfig());
    // The products are kept in the shared request manager, so this also proves that the list
    // loaded by init is gone after loadPopover(false).
    QCOMPARE(CHttpRequestMgr::GetInstance()->GetProducts().isEmpty(), !withProducts);
}


CUnstallDlg *TestPurgewellDialog::confirmedDialog()
{
    m_dlg.reset(new CUnstallDlg);
    m_dlg->show();
    // The confirm box is answered automatically, so with the answer ok the countdown page is open
    // when this returns.
    m_dlg->SlotContinueBtnClicked();
    // The test drives the ticks itself.
    m_dlg->CountdownTimer()->stop();
    return m_dlg.data();
}

// One request to the test server and its answer, with the event loop running meanwhile: a post
// that was already under way has reached the server by then.
void TestPurgewellDialog::roundTrip()
{
    QNetworkAccessManager manager;
    // No reply is set up for this path. Whatever the server answers will do, since only the end of
    // the request is awaited.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(m_server.url("/barrier"))));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    QVERIFY(done.wait(5000));
}

void TestPurgewellDialog::countdownTimeline_data()
{
    QTest::addColumn<bool>("vip");
    QTest::addColumn<QString>("farewell");
    QTest::newRow("regular user") << false << "/producturl?key=unin_regular&pid=5021";
    QTest::newRow("member") << true << "/producturl?key=unin_vip&pid=5021";
}

void TestPurgewellDialog::countdownTimeline()
{
    QFETCH(bool, vip);
    QFETCH(QString, farewell);
    CConfigMgr::GetInstance()->GetUninstallData().is_vip = vip;
    CUnstallDlg *dlg = confirmedDialog();
    QCOMPARE(dlg->stackedWidget_left->currentIndex(), 1);
    // The bar has to fill in 15 steps. Steps of 6 would end at 90; steps of 7 give 105, which is
    // capped at 100.
    QCOMPARE(dlg->ProgressStep(), 7);
    // The feedback goes out on confirmation, before the first tick.
    QTRY_COMPARE(m_server.requestCount("/submitFeedback"), 1);
    QSignalSpy result(dlg, &CUnstallDlg::SignalUninstallFinish);

    // Ticks 1 to 16 without letting the worker's answer in: the count holds at 1.
    const QList<int> labels {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1};
    // The slot is called directly and nothing here waits, so the worker's result stays in the
    // queue. Tick 15 shows 1, and tick 16 shows 1 again instead of 0.
    for (int k = 1; k <= labels.size(); ++k) {
        dlg->SlotTimeOut();
        const int r = labels[k - 1];
        QCOMPARE(dlg->label_time->text(), r == 1 ? QString("1 second remaining") : QString("%1 seconds remaining").arg(r));
        // At 13 seconds the bar stands at 2 times 7, or 14, and at 1 second at 98.
        QCOMPARE(dlg->progressBar_unistall->value(), qMin((15 - r) * 7, 100));
        // Tick 13 shows 3, the default call-up value, and that starts the worker.
        QCOMPARE(dlg->WorkerStarted(), k >= 13);
        // Closing is ignored while the uninstall runs.
        QVERIFY(!dlg->close());
    }
    QCOMPARE(dlg->RemainingCount(), 1);
    // Waiting runs the event loop: only now does the dialog learn of the success and send its
    // report.
    QTRY_COMPARE(m_server.requestCount("/guest"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 10000);
    QCOMPARE(result.first().first().toBool(), true);
    QTRY_VERIFY(dlg->IsUninstallFinished());
    QCOMPARE(PurgewellTest::RecordedArgs(m_install), (QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART"}));

    // The success has released the count. The slot works with the old count and then lowers it, so
    // it takes three more ticks to get from 1 to the finish page.
    dlg->SlotTimeOut();                       // sees 1, runs on
    QCOMPARE(dlg->RemainingCount(), 0);
    dlg->SlotTimeOut();                       // sees 0
    QCOMPARE(dlg->progressBar_unistall->value(), 100);
    QCOMPARE(dlg->label_time->text(), QString("0 seconds remaining"));
    QVERIFY(!dlg->label_uninstallFinish->isVisible());
    dlg->SlotTimeOut();                       // sees -1: the finish page
    QVERIFY(dlg->label_uninstallFinish->isVisible());
    QVERIFY(!dlg->label_time->isVisible());
    QCOMPARE(dlg->label_productTitle->text(), QString("You might also like..."));
    // The farewell address is expected without language and channel items, although init has
    // stored the channel ch1.
    QCOMPARE(m_sink.opened, (QList<QUrl>{m_server.url(farewell)}));
    QVERIFY(dlg->close());
}

void TestPurgewellDialog::failedUninstallLetsTheUserLeave_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("present");
    // With no uninstaller to run, the status of 0 plays no part.
    QTest::newRow("cannot start") << 0 << false;
    QTest::newRow("reports failure") << 2 << true;
}

void TestPurgewellDialog::failedUninstallLetsTheUserLeave()
{
    QFETCH(int, status);
    QFETCH(bool, present);
    prepareInstall(status, present);
    CUnstallDlg *dlg = confirmedDialog();
    // Goes up to the tick that starts the worker. The dialog handles the result in the waiting
    // check below.
    for (int k = 1; k <= 13; ++k)
        dlg->SlotTimeOut();
    QVERIFY(dlg->WorkerStarted());
    QTRY_VERIFY(dlg->HasUninstallFailed());
    QVERIFY(!dlg->IsUninstallFinished());
    QCOMPARE(dlg->label_uninstalling->text(), QString("The uninstall could not be completed."));
    QVERIFY(!dlg->label_time->isVisible());
    QVERIFY(!dlg->CountdownTimer()->isActive());
    QVERIFY(dlg->pushButton_close->isVisible());
    // A failed uninstall opens no farewell page, and the window, which refuses to close during the
    // countdown, can be closed again.
    QVERIFY(m_sink.opened.isEmpty());
    QVERIFY(dlg->close());
}

void TestPurgewellDialog::confirmationResults_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("page");
    QTest::newRow("confirm") << "ok" << true << 1;
    QTest::newRow("cancel closes") << "cancel" << false << 0;
    // Escape neither confirms nor cancels: the window stays open on its first page, where cancel
    // would close it.
    QTest::newRow("escape is no consent") << "escape" << true << 0;
}

void TestPurgewellDialog::confirmationResults()
{
    QFETCH(QString, answer);
    QFETCH(bool, open);
    QFETCH(int, page);
    PurgewellTest::Boxes().answer = answer;
    m_dlg.reset(new CUnstallDlg);
    m_dlg->show();
    m_dlg->SlotContinueBtnClicked();
    QCOMPARE(PurgewellTest::Boxes().texts.last(), QString("Are you sure to completely remove Brannoch Pomerest and all its components?"));
    QCOMPARE(m_dlg->isVisible(), open);
    QCOMPARE(m_dlg->stackedWidget_right->currentIndex(), page);
    QCOMPARE(m_dlg->CountdownTimer()->isActive(), page == 1);
    // Stopped only after its state has been checked, and before the wait below, which would let
    // the countdown run on.
    m_dlg->CountdownTimer()->stop();
    if (page == 1)
        QTRY_COMPARE(m_server.requestCount("/submitFeedback"), 1);
    else
        QCOMPARE(m_server.requestCount("/submitFeedback"), 0);
}

void TestPurgewellDialog::emptyProductListGivesOnePanel()
{
    // Replaces the reply that init loaded, before the dialog is built.
    loadPopover(false);
    CUnstallDlg *dlg = confirmedDialog();
    QVERIFY(!dlg->frame_right->isVisible());
    QCOMPARE(dlg->frame_left->property("bkType").toString(), QString("white"));
    for (int k = 0; k < 13; ++k)
        dlg->SlotTimeOut();
    QTRY_VERIFY(dlg->IsUninstallFinished());
    // After 13 ticks the next four see 2, 1, 0 and -1, and the last of them brings the finish
    // page.
    for (int k = 0; k < 4; ++k)
        dlg->SlotTimeOut();
    QVERIFY(dlg->label_uninstallFinish->isVisible());
    QVERIFY(dlg->pushButton_closeEx->isVisible());
}

void TestPurgewellDialog::answerBoxKeepsTwoHundredCharacters()
{
    m_dlg.reset(new CUnstallDlg);
    m_dlg->show();
    QTRY_COMPARE(m_dlg->Answers().size(), 4);
    // Answer 2 is the first one with a text box in the served reply. An answer without a box
    // returns a null pointer, as the check on answer 0 below shows.
    CRadioButton *answer = m_dlg->Answers().at(2);
    QTextEdit *box = answer->GetAnswerBox();
    QVERIFY(box);
    QVERIFY(!m_dlg->Answers().at(0)->GetAnswerBox());
    answer->click();
    QTRY_VERIFY(box->isVisible());

    const QString full(200, 'a');
    box->setPlainText(full);
    box->moveCursor(QTextCursor::End);
    // The box is full, so the key must change nothing.
    QTest::keyClick(box, Qt::Key_B);
    QCOMPARE(box->toPlainText(), full);

    box->setPlainText(QString(180, 'c'));
    box->moveCursor(QTextCursor::End);
    // 180 characters leave room for 20 of the 50 inserted ones, so the text ends at J.
    box->textCursor().insertText("0123456789ABCDEFGHIJklmnopqrstuvwxyzKLMNOPQRSTUVWX");
    QCOMPARE(box->toPlainText(), QString(180, 'c') + "0123456789ABCDEFGHIJ");

    // Text after the cursor is never touched.
    box->setPlainText(QString(190, 'd') + "tail");
    // textCursor() returns a copy, so the new position takes effect only through setTextCursor().
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(10);
    box->setTextCursor(cursor);
    // 194 characters and 10 more make 204, so four have to go while the end of the text stays.
    box->textCursor().insertText("0123456789");
    QCOMPARE(box->toPlainText().length(), 200);
    QVERIFY(box->toPlainText().endsWith("tail"));
}

void TestPurgewellDialog::answerBoxCutsWholeCharacters_data()
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");   // two UTF-16 units
    const QString accent = QString::fromUtf8("e\xCC\x81");             // e and a combining acute
    const QString twoMarks = accent + QChar(0x0323);                    // e, acute, dot below
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");         // -1: at the end
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::newRow("plain text pasted across the limit") << QString(180, 'c') << -1
        << "0123456789ABCDEFGHIJklmnopqrstuvwxyzKLMNOPQRSTUVWX" << QString(180, 'c') + "0123456789ABCDEFGHIJ";
    // 199 and 2 units make 201. Dropping one unit would leave half an emoji, so both go and 199
    // remain.
    QTest::newRow("emoji typed at the limit") << QString(199, 'a') << -1 << emoji << QString(199, 'a');
    // 190 and 9 units put the limit between the two halves of the emoji, so the cut moves in front
    // of it, to 199.
    QTest::newRow("emoji pasted across the limit") << QString(190, 'x') << -1
        << "123456789" + emoji + "abc" << QString(190, 'x') + "123456789";
    QTest::newRow("emoji fits exactly") << QString(198, 'a') << -1 << emoji << QString(198, 'a') + emoji;
    QTest::newRow("combining sequence at the limit") << QString(199, 'a') << -1 << accent << QString(199, 'a');
    // The letter and its marks count as one character of three units: 198 and 3 make 201, and all
    // three go, so no bare letter is left.
    QTest::newRow("letter with two marks at the limit") << QString(198, 'a') << -1 << twoMarks << QString(198, 'a');
    // 194 and 8 units make 202, two too many. Taking just two from the end of the insertion would
    // split the emoji, so the 6 and the whole emoji go and 199 remain.
    QTest::newRow("emoji cut before text after the cursor") << QString(190, 'd') + "tail" << 10
        << "12345" + emoji + "6" << QString(10, 'd') + "12345" + QString(180, 'd') + "tail";
}

void TestPurgewellDialog::answerBoxCutsWholeCharacters()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    m_dlg.reset(new CUnstallDlg);
    m_dlg->show();
    QTRY_COMPARE(m_dlg->Answers().size(), 4);
    CRadioButton *answer = m_dlg->Answers().at(2);
    answer->click();
    QTextEdit *box = answer->GetAnswerBox();
    box->setPlainText(before);
    QTextCursor at = box->textCursor();
    at.setPosition(cursor < 0 ? before.size() : cursor);
    box->setTextCursor(at);
    box->textCursor().insertText(inserted);
    const QString text = box->toPlainText();
    QCOMPARE(text, after);
    // size() counts UTF-16 units, so an emoji uses up two of the 200.
    QVERIFY(text.size() <= 200);
    // Every character survives the trip to UTF-8 and back: no half of a pair is left.
    QCOMPARE(QString::fromUtf8(text.toUtf8()), text);

    m_dlg->SlotContinueBtnClicked();
    m_dlg->CountdownTimer()->stop();
    QTRY_COMPARE(m_server.requestCount("/submitFeedback"), 1);
    const QByteArray body = m_server.lastRequest().body;
    QVERIFY2(!body.contains("\\ud"), body.constData());
    // Only one answer is checked, so its item is the first in data.
    const QJsonObject item = QJsonDocument::fromJson(body).object().value("data").toArray().first().toObject();
    QCOMPARE(item.value("content").toString(), after.trimmed());
}

void TestPurgewellDialog::reportFollowsTheUninstaller_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("reported");
    QTest::newRow("uninstaller succeeds") << 0 << true << true;
    QTest::newRow("uninstaller fails with 3") << 3 << true << false;
    QTest::newRow("uninstaller missing") << 0 << false << false;
}

void TestPurgewellDialog::reportFollowsTheUninstaller()
{
    QFETCH(int, status);
    QFETCH(bool, present);
    QFETCH(bool, reported);
    prepareInstall(status, present);
    // With the email set as well, both the guest and the member report are expected after a
    // success.
    CConfigMgr::GetInstance()->GetUninstallData().email = "a@b.example";
    CUnstallDlg *dlg = confirmedDialog();
    QTRY_COMPARE(m_server.requestCount("/submitFeedback"), 1);
    // It stays -1 until the probe has run, so a 0 later means that the probe ran and found no
    // report. It is atomic because the worker writes it and the test's thread reads it.
    std::atomic<int> reportsWhenDone {-1};
    QSemaphore probed;
    // Runs on the worker the moment the uninstaller has returned.
    connect(dlg, &CUnstallDlg::SignalUninstallFinish, dlg, [&] {
        // Both addresses are counted before the semaphore is released, so the number is in place
        // when the test goes on.
        reportsWhenDone = m_server.requestCount("/guest") + m_server.requestCount("/member");
        probed.release();
    }, Qt::DirectConnection);
    QSignalSpy result(dlg, &CUnstallDlg::SignalUninstallFinish);

    // Tick by tick up to the start of the uninstaller: nothing is reported meanwhile.
    for (int k = 1; k <= 13; ++k) {
        dlg->SlotTimeOut();
        QCOMPARE(dlg->WorkerStarted(), k == 13);
        // This thread handles no event until the worker has looked: the dialog's queued answer
        // to the result, which sends the reports, cannot run first on a busy machine.
        if (k == 13)
            QVERIFY(probed.tryAcquire(1, 10000));
        // Runs the event loop, so a report sent too early would reach the server before the counts
        // are checked.
        roundTrip();
        // On tick 13 the round trip may already have delivered a success to the dialog, and from
        // then on reports are allowed.
        if (!dlg->IsUninstallFinished()) {
            QCOMPARE(m_server.requestCount("/guest"), 0);
            QCOMPARE(m_server.requestCount("/member"), 0);
        }
    }
    QVERIFY(result.count() == 1 || result.wait(10000));
    QCOMPARE(result.first().first().toBool(), reported);
    // Zero even for a success: the uninstaller had returned, but the dialog had not yet handled
    // the result.
    QCOMPARE(reportsWhenDone.load(), 0);
    if (reported) {
        // Right after the success, without waiting for another tick.
        QTRY_COMPARE(m_server.requestCount("/guest"), 1);
        QTRY_COMPARE(m_server.requestCount("/member"), 1);
        QVERIFY(dlg->IsUninstallFinished());
        // Ticks that see 2, 1, 0 and -1: the finish page, and still one report.
        for (int k = 0; k < 4; ++k)
            dlg->SlotTimeOut();
        QVERIFY(dlg->label_uninstallFinish->isVisible());
    } else {
        QTRY_VERIFY(dlg->HasUninstallFailed());
    }
    // Gives a second report the time to arrive, so that the final counts would show it.
    roundTrip();
    QCOMPARE(m_server.requestCount("/guest"), reported ? 1 : 0);
    QCOMPARE(m_server.requestCount("/member"), reported ? 1 : 0);
}

void TestPurgewellDialog::upgradeAnswerShowsDownload()
{
    m_dlg.reset(new CUnstallDlg);
    m_dlg->show();
    QTRY_COMPARE(m_dlg->Answers().size(), 4);
    // Answer 0 comes from category 1 of the served reply, the other three from category 2.
    QCOMPARE(m_dlg->Answers().at(0)->objectName(), QString("upgrade"));
    QCOMPARE(m_dlg->Answers().at(1)->objectName(), QString("other"));
    m_dlg->Answers().at(0)->click();
    QVERIFY(m_dlg->pushButton_upgrade->isVisible());
    QCOMPARE(m_dlg->label_image->property("imageType").toString(), QString("upgrade"));
    // The two spaces after the full stop show that this is the text of the English file and not
    // its key, which has one.
    QCOMPARE(m_dlg->label_confirmTitle->text(), QString("You can try the new version of our product.  Maybe it will satisfy you!"));
    m_dlg->Answers().at(3)->click();
    QVERIFY(!m_dlg->pushButton_upgrade->isVisible());
    // Checking one answer clears the others across the categories, not just within one.
    QVERIFY(!m_dlg->Answers().at(0)->isChecked());
    QCOMPARE(m_dlg->label_image->property("imageType").toString(), QString("other"));
    QCOMPARE(m_dlg->label_confirmTitle->text(), QString("We will continue to optimize our products! Looking forward to your next use."));
}

void TestPurgewellDialog::feedbackBody_data()
{
    QTest::addColumn<int>("checked");    // -1: none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("vip");
    QTest::addColumn<QByteArray>("body");
    // The body is compared byte by byte. QJsonObject keeps its keys sorted, which is why they
    // stand in alphabetical order here. The pid is the product's 5021, not the 77 of the user
    // record.
    QTest::newRow("no answer") << -1 << "" << false
        << QByteArray(R"({"channel":"ch1","data":[],"lang":"English","pid":"5021","user_type":1,"version":"2.1.0.7"})");
    // Blanks and line breaks at both ends go, while the two spaces inside stay. A member is sent
    // as user_type 2, a regular user as 1.
    QTest::newRow("answer with trimmed text") << 3 << "  \n keep  inner \n " << true
        << QByteArray(R"({"channel":"ch1","data":[{"cate_num":2,"content":"keep  inner","question":"Other reasons"}],"lang":"English","pid":"5021","user_type":2,"version":"2.1.0.7"})");
    // 0xd83d is the first half of a surrogate pair. Without its second half it has no UTF-8 form,
    // so only ok is sent.
    QTest::newRow("half of a surrogate pair left out") << 3 << QString("ok") + QChar(0xd83d) << false
        << QByteArray(R"({"channel":"ch1","data":[{"cate_num":2,"content":"ok","question":"Other reasons"}],"lang":"English","pid":"5021","user_type":1,"version":"2.1.0.7"})");
    QTest::newRow("answer without box") << 0 << "" << false
        << QByteArray(R"({"channel":"ch1","data":[{"cate_num":1,"content":"","question":"I want a newer version"}],"lang":"English","pid":"5021","user_type":1,"version":"2.1.0.7"})");
}

void TestPurgewellDialog::feedbackBody()
{
    QFETCH(int, checked);
    QFETCH(QString, typed);
    QFETCH(bool, vip);
    QFETCH(QByteArray, body);
    CConfigMgr::GetInstance()->GetUninstallData().is_vip = vip;
    m_dlg.reset(new CUnstallDlg);
    m_dlg->show();
    QTRY_COMPARE(m_dlg->Answers().size(), 4);
    if (checked >= 0) {
        m_dlg->Answers().at(checked)->click();
        // Answer 0 has no box to type into, so its row must leave typed empty.
        if (!typed.isEmpty())
            m_dlg->Answers().at(checked)->GetAnswerBox()->setPlainText(typed);
    }
    m_dlg->SlotContinueBtnClicked();
    m_dlg->CountdownTimer()->stop();
    QTRY_COMPARE(m_server.requestCount("/submitFeedback"), 1);
    QCOMPARE(m_server.lastRequest().body, body);
}

void TestPurgewellDialog::screens_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Arabic") << "Arabic";
    QTest::newRow("Thai") << "Thai";
    QTest::newRow("ChineseTW") << "ChineseTW";
    QTest::newRow("English, failed") << "English-failed";
}

// Pictures of the pages for a person to look at: only when RV_SCREENSHOT_DIR names a folder.
void TestPurgewellDialog::screens()
{
    QFETCH(QString, language);
    const QString out = qEnvironmentVariable("RV_SCREENSHOT_DIR");
    if (out.isEmpty())
        QSKIP("RV_SCREENSHOT_DIR not set");
    // The suffix belongs to the row and the picture's name and is not a language; this branch
    // keeps the English that init loaded.
    const bool failed = language.endsWith("-failed");
    if (failed) {
        prepareInstall(0, false);
        m_dlg.reset(new CUnstallDlg);
        m_dlg->show();
        m_dlg->SlotContinueBtnClicked();
        m_dlg->CountdownTimer()->stop();
        for (int k = 0; k < 13; ++k)
            m_dlg->SlotTimeOut();
        QTRY_VERIFY(m_dlg->HasUninstallFailed());
        // The wait lets pending layout and painting happen before the picture is taken; the later
        // waits of 300 ms do the same.
        QTest::qWait(300);
        m_dlg->grab().save(out + "/" + language + ".png");
        return;
    }
    QTemporaryDir install;
    QDir().mkpath(install.path() + "/Language");
    QFile file(install.path() + "/Language/language");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(language.toUtf8());
    // Closed here so that the name is on disk before LoadLanguage reads it.
    file.close();
    // Language, fonts and layout direction are settled before the dialog is built, so it starts
    // out with them.
    CLanguageManager::GetInstance()->LoadLanguage(install.path());
    ULSubstituteWindowsFonts(CLanguageManager::GetInstance()->GetLanguage());
    loadPopover(true);
    qApp->setLayoutDirection(CLanguageManager::GetInstance()->IsArabic() ? Qt::RightToLeft : Qt::LeftToRight);
    m_dlg.reset(new CUnstallDlg);
    m_dlg->show();
    QTRY_COMPARE(m_dlg->Answers().size(), 4);
    // The upgrade answer: its picture with the translated badge.
    m_dlg->Answers().at(0)->click();
    QTest::qWait(300);
    m_dlg->grab().save(out + "/" + language + "_0_upgrade.png");
    // The confirm box over the dimmed window, closed without an answer.
    static QString shotName;
    // Static variables can be used in the hook without capturing them.
    static CUnstallDlg *shotWindow = nullptr;
    shotName = out + "/" + language + "_1_confirm.png";
    shotWindow = m_dlg.get();
    // Takes the place of the automatic answer until AnswerBoxes(true) further down brings that
    // back.
    CMessageBox::SetShowHook([](CMessageBox *box) {
        // The box is the timer's context, so the call is dropped if the box is gone by then.
        QTimer::singleShot(200, box, [box] {
            QImage picture = shotWindow->grab().toImage();
            QPainter painter(&picture);
            // The box is a window of its own and missing from the dialog's picture, so it is drawn
            // in at its offset from the dialog on the screen.
            painter.drawPixmap(box->geometry().topLeft() - shotWindow->geometry().topLeft(), box->grab());
            painter.end();
            picture.save(shotName);
            box->close();
        });
    });
    m_dlg->SlotContinueBtnClicked();
    PurgewellTest::AnswerBoxes(true);
    m_dlg->Answers().at(2)->click();
    m_dlg->Answers().at(2)->GetAnswerBox()->clear();
    QTest::qWait(300);
    m_dlg->grab().save(out + "/" + language + "_2_questionnaire.png");
    m_dlg->SlotContinueBtnClicked();
    m_dlg->CountdownTimer()->stop();
    // Tick 6 shows 10 seconds, with the bar at 5 times 7, or 35.
    for (int k = 0; k < 6; ++k)
        m_dlg->SlotTimeOut();
    QTest::qWait(300);
    m_dlg->grab().save(out + "/" + language + "_3_countdown.png");
    // Seven more ticks make 13, which starts the worker; the four after its success lead to the
    // finish page.
    for (int k = 0; k < 7; ++k)
        m_dlg->SlotTimeOut();
    QTRY_VERIFY(m_dlg->IsUninstallFinished());
    for (int k = 0; k < 4; ++k)
        m_dlg->SlotTimeOut();
    QTest::qWait(300);
    m_dlg->grab().save(out + "/" + language + "_4_finish.png");
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestPurgewellDialog)
#include "tst_purgewell_dialog.moc"
