/*
 * Drives the pages shown after a repair run succeeds or fails and checks their texts, links,
 * buttons and language handling, with a fake in place of the main window. Each test builds its own
 * page, finds child widgets by object name, and watches the page's signals or label texts. The
 * program folder and test environment are set up once in initTestCase, and init returns the UI
 * language to English before each test and data row. A language change reaches a page as a posted
 * event, so those tests wait for it instead of comparing at once.
 */
#include "TestEnvScope.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "Windows/repair/FixFailView.h"
#include "Windows/repair/FixSuccessView.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
const QString kRepairNote = "The program has successfully fixed your device. Wait for a short time. Your device "
                            "will start soon.";

// findChild searches the whole tree below the page, so nesting in the form does not matter. A
// missing name aborts the run through qFatal: QVERIFY cannot be used here because it returns
// without a value, and callers dereference the result at once.
QLabel *label(QWidget *page, const char *name)
{
    auto *lbl = page->findChild<QLabel *>(name);
    if (!lbl)
        qFatal("no label %s", name);
    return lbl;
}

QPushButton *button(QWidget *page, const char *name)
{
    auto *btn = page->findChild<QPushButton *>(name);
    if (!btn)
        qFatal("no button %s", name);
    return btn;
}

// Builds the exact rich text expected of a hint that ends in the advanced-mode link: the given
// sentence, a space, the link, then a full stop, all in one paragraph. The href is the key the
// page's link handler compares, so it must equal the one in failLinks_data.
QString advancedLinkForm(const QString &text)
{
    return QStringLiteral("<p>%1 <a href=\"GotoAdvancedMode\"><span style=\"color:#207CFB; \">Advanced Mode</span>"
                          "</a>.</p>").arg(text);
}

// Marks every text of one context, so a test sees which texts went through tr again.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context) : m_context(context) {}
    // installTranslator announces a language change only for a translator that is not empty. This
    // one has no file loaded, so the base class would report it as empty and the pages would not
    // be told to retranslate.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means no translation here, so Qt goes on to the next translator and
        // finally to the source text. Other contexts therefore stay unmarked; in the given one,
        // Done becomes [Done].
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
private:
    const char *m_context;
};

// Counts LanguageChange events reaching a widget, so a test knows the switch has arrived.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        // False lets the event go on to the page, which still has to retranslate itself.
        return false;
    }
};
}

// Stands in for the main window: counts the media-manager repairs it is asked to open.
class FakeMainView : public CMainViewBase
{
    Q_OBJECT
public:
    int mediaManagerRepairs = 0;
    void ShowMediaManagerRepair() override { ++mediaManagerRepairs; }
};

class TestFixResultViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void successConstructed();
    void successNoteByModel_data();
    void successNoteByModel();
    void successLanguageChange();
    void successDoneEveryClick();

    void failConstructed();
    void failSecondHintByModel_data();
    void failSecondHintByModel();
    void failPageReusedForAdvancedRun();
    void failLinks_data();
    void failLinks();
    void failInspectWithoutMainView();
    void failButtonsEveryClick();
    void failGermanWidth();
    void failLanguageChangeKeepsLinks();

private:
    // Switches the UI language and waits until the page has seen the change.
    void switchLanguage(QWidget *page, const QString &language);

    // Made first and released last, so the folder and the control settings change only while the
    // environment is in place.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFixResultViews::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    VovodozezControl::SetProgramFolder(m_dir->path());
}

void TestFixResultViews::init()
{
    // A test may leave another language behind, as failGermanWidth does with Spanish. Sending the
    // posted events at once delivers what this switch has queued before the next page exists, so
    // it cannot be mistaken for the change a test waits for.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QCoreApplication::sendPostedEvents();
}

void TestFixResultViews::cleanupTestCase()
{
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
    m_dir.reset();
    m_env.reset();
}

void TestFixResultViews::switchLanguage(QWidget *page, const QString &language)
{
    LanguageChangeCounter counter;
    // The filter goes in before the switch so that the event cannot be missed. It sees the event
    // ahead of the page, but QTRY_VERIFY rereads the count only after event processing returns, so
    // the page has handled the event by then.
    page->installEventFilter(&counter);
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QTRY_VERIFY(counter.count > 0);
    page->removeEventFilter(&counter);
}

void TestFixResultViews::successConstructed()
{
    CFixSuccessView page;
    QCOMPARE(page.objectName(), QStringLiteral("CFixSuccessView"));
    QCOMPARE(page.minimumSize(), QSize(1080, 570));
    QCOMPARE(button(&page, "btn_done")->text(), QStringLiteral("Done"));
    QCOMPARE(button(&page, "btn_done")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label(&page, "label_note")->text(), kRepairNote);
}

void TestFixResultViews::successNoteByModel_data()
{
    // A plain int needs no metatype declaration; the test casts it to FixModelIndex. Both
    // downgrade models share one note, as do standard and advanced repair.
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("note");
    QTest::newRow("standard repair") << 0 << kRepairNote;
    QTest::newRow("advanced repair") << 1 << kRepairNote;
    QTest::newRow("hard reset") << 4
                                << "Hard Reset successful. Wait for a short time. your device will start soon";
    QTest::newRow("upgrade") << 5 << "iOS upgrade successful. Wait for a short time. your device will start soon";
    QTest::newRow("downgrade keeping data")
        << 6 << "iOS Downgrade successful. Wait for a short time. your device will start soon";
    QTest::newRow("downgrade erasing data")
        << 7 << "iOS Downgrade successful. Wait for a short time. your device will start soon";
}

void TestFixResultViews::successNoteByModel()
{
    QFETCH(int, model);
    QFETCH(QString, note);
    CFixSuccessView page;
    // Another model first: the page is reused from run to run.
    page.SetFixModel(model == 4 ? FixModel_Upgrade : FixModel_HardReset);
    // Row 4 goes from upgrade to hard reset and row 0 from hard reset to standard repair, so each
    // row has to replace a different note, and one left over from the first call would fail.
    page.SetFixModel(FixModelIndex(model));
    QCOMPARE(label(&page, "label_note")->text(), note);
    QCOMPARE(button(&page, "btn_done")->text(), QStringLiteral("Done"));
}

void TestFixResultViews::successLanguageChange()
{
    CFixSuccessView page;
    page.SetFixModel(FixModel_HardReset);
    switchLanguage(&page, "German");
    QCOMPARE(page.windowTitle(), QStringLiteral("CFixSuccessView"));
    QCOMPARE(label(&page, "label_note")->text(),
             QStringLiteral("Hard Reset successful. Wait for a short time. your device will start soon"));
    QVERIFY(!button(&page, "btn_done")->text().isEmpty());

    MarkingTranslator translator("CFixSuccessView");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The translator's language change is posted to the page, so the first comparison has to wait.
    // The note is then compared without waiting, which relies on the page refreshing both texts in
    // the same event.
    QTRY_COMPARE(button(&page, "btn_done")->text(), QStringLiteral("[Done]"));
    QCOMPARE(label(&page, "label_note")->text(),
             QStringLiteral("[Hard Reset successful. Wait for a short time. your device will start soon]"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(button(&page, "btn_done")->text(), QStringLiteral("Done"));
}

void TestFixResultViews::successDoneEveryClick()
{
    CFixSuccessView page;
    QSignalSpy backHome(&page, &CFixSuccessView::SignalBackHome);
    // The page is not shown; QTest sends the click to the button itself. The button must stay
    // usable after the first click.
    QTest::mouseClick(button(&page, "btn_done"), Qt::LeftButton);
    QCOMPARE(backHome.count(), 1);
    QTest::mouseClick(button(&page, "btn_done"), Qt::LeftButton);
    QCOMPARE(backHome.count(), 2);
}

void TestFixResultViews::failConstructed()
{
    CFixFailView page;
    QCOMPARE(page.objectName(), QStringLiteral("CFixFailView"));
    QCOMPARE(button(&page, "btn_fixAgain")->text(), QStringLiteral("Fix Again"));
    QCOMPARE(button(&page, "btn_backHome")->text(), QStringLiteral("Back to Home"));
    QCOMPARE(button(&page, "btn_fixAgain")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button(&page, "btn_backHome")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label(&page, "label_note1")->text(),
             QStringLiteral("<p>1. Reconnect your device and <a href=\"inspect iTunes\"><span style=\"color:#207CFB; "
                            "\">inspect iTunes</span></a>, then try again.</p>"));
    QCOMPARE(label(&page, "label_note2")->text(),
             advancedLinkForm("2. If it still fails, go back to try other firmware versions or use"));
}

void TestFixResultViews::failSecondHintByModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("hint");
    QTest::newRow("standard repair: link")
        << 0 << advancedLinkForm("2. If it still fails, go back to try other firmware versions or use");
    QTest::newRow("advanced repair: plain")
        << 1 << "2. If the fix still fails, go back and try another firmware version.";
    // A model value that has no hint of its own falls back to the standard text and keeps the
    // link.
    QTest::newRow("unlisted model: standard link")
        << 3 << advancedLinkForm("2. If it still fails, go back to try other firmware versions or use");
    QTest::newRow("hard reset: link")
        << 4 << advancedLinkForm("2. If the reset still fails, go back to try other firmware versions or use");
    QTest::newRow("upgrade: plain") << 5 << "2. If the upgrate still fails,go back to other firmware versions";
    QTest::newRow("downgrade keeping data: plain")
        << 6 << "2. If the downgrade still fails,go back to other firmware versions";
    QTest::newRow("downgrade erasing data: plain")
        << 7 << "2. If the downgrade still fails,go back to other firmware versions";
}

void TestFixResultViews::failSecondHintByModel()
{
    QFETCH(int, model);
    QFETCH(QString, hint);
    CFixFailView page;
    page.SetFixModel(FixModelIndex(model));
    QCOMPARE(label(&page, "label_note2")->text(), hint);
    QVERIFY(label(&page, "label_note1")->text().contains("<a href=\"inspect iTunes\">"));
}

void TestFixResultViews::failPageReusedForAdvancedRun()
{
    CFixFailView page;
    page.SetFixModel(FixModel_StandardRepair);
    QSignalSpy advanced(&page, &CFixFailView::SignalGotoAdvancedFix);
    // linkActivated is a public signal of QLabel, so emitting it runs the page's handler without
    // rendering the link or finding its position for a click.
    emit label(&page, "label_note2")->linkActivated("GotoAdvancedMode");
    QCOMPARE(advanced.count(), 1);

    page.SetFixModel(FixModel_AdvancedRepair);
    QCOMPARE(label(&page, "label_note2")->text(),
             QStringLiteral("2. If the fix still fails, go back and try another firmware version."));
    QVERIFY(!label(&page, "label_note2")->text().contains("<a"));
}

void TestFixResultViews::failLinks_data()
{
    // The number columns hold what one activation causes. Keys are matched exactly, so a different
    // case, an unknown key or an empty string must do nothing.
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("mediaManagerRepairs");
    QTest::addColumn<int>("advancedFixes");
    QTest::newRow("inspect iTunes") << "inspect iTunes" << 1 << 0;
    QTest::newRow("GotoAdvancedMode") << "GotoAdvancedMode" << 0 << 1;
    QTest::newRow("case matters: advanced") << "gotoadvancedmode" << 0 << 0;
    QTest::newRow("case matters: iTunes") << "Inspect iTunes" << 0 << 0;
    QTest::newRow("other key") << "Guide" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TestFixResultViews::failLinks()
{
    QFETCH(QString, link);
    QFETCH(int, mediaManagerRepairs);
    QFETCH(int, advancedFixes);

    FakeMainView mainView;
    CMainViewControl::GetInstance()->SetMainView(&mainView);
    CFixFailView page;
    page.SetFixModel(FixModel_HardReset);
    QSignalSpy advanced(&page, &CFixFailView::SignalGotoAdvancedFix);
    QSignalSpy fixAgain(&page, &CFixFailView::SignalFixAgain);
    QSignalSpy backHome(&page, &CFixFailView::SignalBackHome);
    const QString note2 = label(&page, "label_note2")->text();

    // Either hint label may carry either link.
    emit label(&page, "label_note1")->linkActivated(link);
    emit label(&page, "label_note2")->linkActivated(link);

    // Both labels sent the link, hence the factor 2: the inspect iTunes row expects 2 repairs and
    // 0 advanced signals, the GotoAdvancedMode row 0 and 2.
    QCOMPARE(mainView.mediaManagerRepairs, 2 * mediaManagerRepairs);
    QCOMPARE(advanced.count(), 2 * advancedFixes);
    QCOMPARE(fixAgain.count(), 0);
    QCOMPARE(backHome.count(), 0);
    QCOMPARE(label(&page, "label_note2")->text(), note2);
    CMainViewControl::GetInstance()->ClearMainView();
}

void TestFixResultViews::failInspectWithoutMainView()
{
    // With no main view registered, the handler must return without using one, and must not go to
    // the advanced repair instead.
    CMainViewControl::GetInstance()->ClearMainView();
    CFixFailView page;
    QSignalSpy advanced(&page, &CFixFailView::SignalGotoAdvancedFix);
    emit label(&page, "label_note1")->linkActivated("inspect iTunes");
    QCOMPARE(advanced.count(), 0);
}

void TestFixResultViews::failButtonsEveryClick()
{
    CFixFailView page;
    QSignalSpy fixAgain(&page, &CFixFailView::SignalFixAgain);
    QSignalSpy backHome(&page, &CFixFailView::SignalBackHome);
    QTest::mouseClick(button(&page, "btn_fixAgain"), Qt::LeftButton);
    QTest::mouseClick(button(&page, "btn_fixAgain"), Qt::LeftButton);
    QCOMPARE(fixAgain.count(), 2);
    QCOMPARE(backHome.count(), 0);
    QTest::mouseClick(button(&page, "btn_backHome"), Qt::LeftButton);
    QTest::mouseClick(button(&page, "btn_backHome"), Qt::LeftButton);
    QCOMPARE(backHome.count(), 2);
    QCOMPARE(fixAgain.count(), 2);
}

void TestFixResultViews::failGermanWidth()
{
    CFixFailView page;
    page.SetFixModel(FixModel_HardReset);
    QLabel *note2 = label(&page, "label_note2");
    // In English the hint is one line with a minimum width of 400. German raises that to 800 and
    // turns on word wrap, and Spanish must undo both, so the page has to set these values in
    // either direction.
    QCOMPARE(note2->minimumWidth(), 400);
    QVERIFY(!note2->wordWrap());

    switchLanguage(&page, "German");
    QCOMPARE(note2->minimumWidth(), 800);
    QVERIFY(note2->wordWrap());
    // The texts of the stored model come back after the form's own clearing.
    QVERIFY(note2->text().contains("<a href=\"GotoAdvancedMode\">"));
    QCOMPARE(button(&page, "btn_fixAgain")->text().isEmpty(), false);

    switchLanguage(&page, "Spanish");
    QCOMPARE(note2->minimumWidth(), 400);
    QVERIFY(!note2->wordWrap());
}

void TestFixResultViews::failLanguageChangeKeepsLinks()
{
    CFixFailView page;
    page.SetFixModel(FixModel_HardReset);
    // Each visible piece is translated on its own, which is why the expected texts have several
    // bracketed parts, down to the closing full stop. If an href were marked too, the link handler
    // would no longer recognise the key.
    MarkingTranslator translator("CFixFailView");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(button(&page, "btn_fixAgain")->text(), QStringLiteral("[Fix Again]"));
    // Visible parts are translated, the link keys are not.
    QCOMPARE(label(&page, "label_note1")->text(),
             QStringLiteral("<p>[1. Reconnect your device and] <a href=\"inspect iTunes\"><span style=\"color:#207CFB; "
                            "\">[inspect iTunes]</span></a>[, then try again.]</p>"));
    QCOMPARE(label(&page, "label_note2")->text(),
             QStringLiteral("<p>[2. If the reset still fails, go back to try other firmware versions or use] "
                            "<a href=\"GotoAdvancedMode\"><span style=\"color:#207CFB; \">[Advanced Mode]</span></a>[.]</p>"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(button(&page, "btn_fixAgain")->text(), QStringLiteral("Fix Again"));
}

// QTEST_MAIN creates the application object that widgets need. The moc file is included by hand
// because the Q_OBJECT classes are declared in this source file.
QTEST_MAIN(TestFixResultViews)
#include "tst_fixresultviews.moc"
