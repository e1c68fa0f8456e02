/*
 * Drives the review prompt from outside through its manager, checking when it may appear, what
 * each answer does to later prompts, and how the dialog looks. Most tests bring the manager to a
 * state, queue an answer, then open the prompt; the answer must be queued first because the
 * opening call runs modally. What the answering code saw is left in members of the test object,
 * which the test reads after the prompt has closed. Time is simulated by rewriting a stored
 * timestamp instead of waiting.
 */
#include "ReviewDialog.h"
#include "ReviewManager.h"
#include "TestEnvScope.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestZVReview : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function, and around each data row of the
    // language test.
    void init();
    void cleanup();

    void promptFromTheThirdStart();
    void laterAsksAgainAfterAWeek();
    void rateNowEndsThePrompts();
    void promptIsModalAndFollowsLanguage_data();
    void promptIsModalAndFollowsLanguage();
    void promptHasTheDialogEdge();
    void promptIsAnnouncedBeforeShowing();

private:
    // Answers the prompt that is about to run modally; records what it saw.
    void AnswerPrompt(const char *button);
    static void SetLastShown(qint64 secondsAgo);

    // Created in init and deleted in cleanup, so no environment outlives its test.
    TestEnvScope *m_env = nullptr;
    CReviewManager *m_review = nullptr;
    // The m_seen values are copied while the prompt is open, so tests never touch the dialog after
    // it has closed.
    QString m_seenName;
    QString m_seenTitle;
    Qt::LayoutDirection m_seenDirection = Qt::LeftToRight;
    bool m_seenModal = false;
};

void TestZVReview::init()
{
    m_env = new TestEnvScope();
    m_review = CReviewManager::GetInstance();
    m_review->SetTitleText("Quorvia Restovane");
    m_review->SetCurrentLanguage("English");
}

void TestZVReview::cleanup()
{
    delete m_env;
}

void TestZVReview::AnswerPrompt(const char *button)
{
    // The zero timer fires only once an event loop runs, here the prompt's own modal loop. The
    // lambda keeps the bare pointer to the button name, so callers must pass a string that lives
    // until then, such as a literal.
    QTimer::singleShot(0, this, [this, button] {
        QWidget *prompt = QApplication::activeModalWidget();
        QVERIFY(prompt);
        m_seenName = prompt->objectName();
        m_seenTitle = prompt->windowTitle();
        m_seenDirection = prompt->layoutDirection();
        m_seenModal = prompt->isModal();
        auto *choice = prompt->findChild<QPushButton *>(button);
        QVERIFY(choice);
        choice->click();
    });
}

void TestZVReview::SetLastShown(qint64 secondsAgo)
{
    // The local settings object writes its changes out when it is destroyed at the end of this
    // function.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "ZVReview", "ZVReview");
    settings.setValue(QCoreApplication::applicationName() + "/LastShown",
                      QDateTime::currentSecsSinceEpoch() - secondsAgo);
}

void TestZVReview::promptFromTheThirdStart()
{
    QVERIFY(!m_review->CanDisplay());
    m_review->InitData();
    m_review->InitData();
    QVERIFY(!m_review->CanDisplay());
    m_review->InitData();
    QVERIFY(m_review->CanDisplay());
}

void TestZVReview::laterAsksAgainAfterAWeek()
{
    for (int i = 0; i < CReviewManager::kMinimumStarts; ++i)
        m_review->InitData();
    // A spy counts only signals emitted after its construction, so it is set up before the prompt
    // opens.
    QSignalSpy rated(m_review, &CReviewManager::SignalRateNow);
    AnswerPrompt("btn_later");
    m_review->ShowReviewDialog(nullptr);
    QCOMPARE(m_seenName, QString("ZVReviewDialog"));
    QCOMPARE(rated.count(), 0);
    QVERIFY(!m_review->CanDisplay());
    // The 60 seconds on either side of the pause keep the result stable if the clock ticks between
    // writing the timestamp and checking it.
    SetLastShown(CReviewManager::kPauseSeconds - 60);
    QVERIFY(!m_review->CanDisplay());
    SetLastShown(CReviewManager::kPauseSeconds + 60);
    QVERIFY(m_review->CanDisplay());
}

void TestZVReview::rateNowEndsThePrompts()
{
    for (int i = 0; i < CReviewManager::kMinimumStarts; ++i)
        m_review->InitData();
    QSignalSpy rated(m_review, &CReviewManager::SignalRateNow);
    AnswerPrompt("btn_rate");
    m_review->ShowReviewDialog(nullptr);
    QCOMPARE(rated.count(), 1);
    // Ten pauses back rules out the waiting period as the reason for a refusal, leaving the
    // earlier rating answer.
    SetLastShown(10 * CReviewManager::kPauseSeconds);
    QVERIFY(!m_review->CanDisplay());
}

void TestZVReview::promptIsModalAndFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("English") << "English" << Qt::LeftToRight;
    QTest::newRow("Arabic") << "Arabic" << Qt::RightToLeft;
}

void TestZVReview::promptIsModalAndFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    m_review->SetCurrentLanguage(language);
    QWidget parent;
    AnswerPrompt("btn_later");
    // No starts are counted here, so the test relies on this call opening the prompt without the
    // minimum that CanDisplay asks for.
    m_review->ShowReviewDialog(&parent);
    QVERIFY(m_seenModal);
    QCOMPARE(m_seenTitle, QString("Quorvia Restovane"));
    QCOMPARE(m_seenDirection, direction);
}

// Frameless on a white page with a visible edge, as the program's other dialogs: its white
// must not melt into the white window behind it.
void TestZVReview::promptHasTheDialogEdge()
{
    CReviewDialog dialog(QStringLiteral("Quorvia Restovane"), false, nullptr);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    const int margin = ZVStyleDialog::ShadowMargin();
    // The margin surrounds the 420 by 236 panel on all sides: a margin of 10 would give 440 by
    // 256.
    QCOMPARE(dialog.size(), QSize(420 + 2 * margin, 236 + 2 * margin));
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    const int middle = shot.height() / 2;
    // The column at x = margin is the panel's first, just inside the shadow. It must be opaque and
    // darker than white, whose lightness is 255, while ten pixels further in the page is already
    // plain white.
    const QColor edge = shot.pixelColor(margin, middle);
    QVERIFY2(edge.alpha() == 255 && edge.lightness() < 240, qPrintable(edge.name(QColor::HexArgb)));
    QCOMPARE(shot.pixelColor(margin + 10, middle), QColor(Qt::white));
    // Subtracting 1 and the margin gives the panel's last row: with height 256 and margin 10, row
    // 245.
    QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 1 - margin).lightness(), edge.lightness());
}

// The window behind learns of the prompt before it shows, so that it can dim while it is up.
void TestZVReview::promptIsAnnouncedBeforeShowing()
{
    QWidget parent;
    QList<QDialog *> announced;
    bool visibleWhenAnnounced = true;
    connect(m_review, &CReviewManager::SignalReviewDialogOpening, this, [&](QDialog *dialog) {
        announced << dialog;
        visibleWhenAnnounced = dialog->isVisible();
    });
    QWidget *shown = nullptr;
    // Queued ahead of the answer, so the active prompt is recorded before the click closes it.
    QTimer::singleShot(0, this, [&shown] { shown = QApplication::activeModalWidget(); });
    AnswerPrompt("btn_later");
    m_review->ShowReviewDialog(&parent);
    // The lambda refers to this function's locals, and its context object lives on through later
    // tests, so the connection must end here.
    disconnect(m_review, &CReviewManager::SignalReviewDialogOpening, this, nullptr);
    QCOMPARE(announced.size(), 1);
    QVERIFY(!visibleWhenAnnounced);
    // Only addresses are compared, so the dialog need not exist any more.
    QCOMPARE(static_cast<QWidget *>(announced.first()), shown);
}

QTEST_MAIN(TestZVReview)
#include "tst_zvreview.moc"
