/*
 * Checks the start page of the standard reset: which device name it shows, what its button
 * announces, and how it reacts to a lost device or a changed language. A scenario loaded through
 * m_control sets the device, and Start on a page then fills in the name. That text combines the
 * device's own name with the model that a table in the program folder gives for its product type.
 * init puts back the first table and a trusted device and empties the recorded events, so tests
 * may change all three.
 */
#include "ResetPagesTestSupport.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/reset/StartStandardResetView.h"
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace ResetTest;

namespace {
// Product types do not follow the model names: iPhone14,5 is the iPhone 13 and iPhone15,2 the
// iPhone 14 Pro. Tests that expect a model rely on these two entries.
const QString kTable = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<config>\n"
                       "  <devices>\n"
                       "    <devieType><name>iPhone 13</name><type>iPhone14,5</type></devieType>\n"
                       "    <devieType><name>iPhone 14 Pro</name><type>iPhone15,2</type></devieType>\n"
                       "  </devices>\n"
                       "</config>\n";
}

class TestResetStartView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void newPageHasNoName();
    void nameAndModel_data();
    void nameAndModel();
    void startAgainShowsTheNewDeviceAndRestartsTheAnimation();
    void clickSendsEventThenSignal();
    void lossOfDeviceOrTrust_data();
    void lossOfDeviceOrTrust();
    void backButton();
    void languageChangeKeepsTheName();
    void notAvailableOnTheConnection();

private:
    void writeTable(const QString &fileName, const QString &content)
    {
        QFile file(m_program.path() + "/" + fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.toUtf8());
    }
    // Both names go, because the page also takes the second file when the first is absent, and a
    // leftover would change the model shown.
    void removeTables()
    {
        QFile::remove(m_program.path() + "/deviceType_config.xml");
        QFile::remove(m_program.path() + "/deviceTypeConfig.xml");
    }

    TestEnvScope m_env;
    QTemporaryDir m_program;
    std::unique_ptr<KelvaneControl> m_control;
};

void TestResetStartView::initTestCase()
{
    QVERIFY(m_program.isValid());
    QDir().mkpath(m_program.path() + "/Language");
    RvSystemControl::SetProgramFolder(m_program.path());
    VovodozezControl::SetProgramFolder(m_program.path());
    ZVFoundation::DataCollectionGA4Control::SetRecording(true);
    KelvaneControl::SetStartupScenario(scenario(QString()));
    QVERIFY(CMobileEventMgr::GetInstance());
    m_control.reset(new KelvaneControl(KelvaneControl::Current()));
    QVERIFY(m_control->IsValid());
    QVERIFY(copySkinImage(TestPaths::sourceDir(), m_program.path(), "ResetModule/DeviceConnected.gif"));
}

void TestResetStartView::init()
{
    removeTables();
    writeTable("deviceType_config.xml", kTable);
    QVERIFY(loadDevice(*m_control, scenario("normal", true)));
    // Cleared last, so that events caused by loading the device are not counted in a test.
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
}

void TestResetStartView::cleanupTestCase()
{
    ZVFoundation::DataCollectionGA4Control::SetRecording(false);
    VovodozezControl::SetProgramFolder(QString());
    RvSystemControl::SetProgramFolder(QString());
}

void TestResetStartView::newPageHasNoName()
{
    CStartStandardResetView page;
    QCOMPARE(page.objectName(), QString("CStartStandardResetView"));
    QVERIFY(label(&page, "label_deviceName")->text().isEmpty());
    QVERIFY(label(&page, "label_deviceName")->toolTip().isEmpty());
    QMovie *movie = label(&page, "label_gif")->movie();
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), m_program.path() + "/skin/images/ResetModule/DeviceConnected.gif");
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(label(&page, "label_title")->text(), QString("Standard reset device"));
    QCOMPARE(button(&page, "btn_startStandarReset")->text(), QString("Start Standard Reset"));
    QCOMPARE(button(&page, "btn_startStandarReset")->cursor().shape(), Qt::PointingHandCursor);
    QLabel *tip = label(&page, "label_tipText");
    // The page is not shown here, so isVisible would be false; isVisibleTo asks whether the label
    // would appear once the page does.
    QVERIFY(tip->isVisibleTo(&page));
    QCOMPARE(tip->text(), QString("After resetting the device, all data will be erased, and the jailbroken device "
                                  "will return to the non-jailbroken state"));
}

// The shown text is the device name followed by the model in brackets. A product type that is not
// found, for want of an entry, a file or readable XML, gives plain iPhone: iPhone99,9 is shown as
// Anna's iPhone (iPhone).
void TestResetStartView::nameAndModel_data()
{
    QTest::addColumn<QString>("firstTable");   // deviceType_config.xml; empty: absent
    QTest::addColumn<QString>("secondTable");  // deviceTypeConfig.xml; empty: absent
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("shown");

    QTest::newRow("type in the table") << kTable << QString() << "Anna's iPhone" << "iPhone15,2"
                                       << "Anna's iPhone (iPhone 14 Pro)";
    QTest::newRow("type not in the table") << kTable << QString() << "Anna's iPhone" << "iPhone99,9"
                                           << "Anna's iPhone (iPhone)";
    QTest::newRow("second table when the first is absent") << QString() << kTable << "Anna's iPhone"
                                                            << "iPhone14,5" << "Anna's iPhone (iPhone 13)";
    QTest::newRow("no table") << QString() << QString() << "Anna's iPhone" << "iPhone15,2"
                              << "Anna's iPhone (iPhone)";
    // The elements are left open, so the XML ends in an error before any entry is found.
    QTest::newRow("unreadable table") << "<config><devices>" << QString() << "Anna's iPhone" << "iPhone15,2"
                                      << "Anna's iPhone (iPhone)";
    // Chained QString::arg calls could replace %1 and %2 inside the name, and a rich text label
    // would decode the entity; both must stay as typed.
    QTest::newRow("markup and place markers in the name stay text")
        << kTable << QString() << "<b>Eve</b> %1 %2 &amp;" << "iPhone15,2" << "<b>Eve</b> %1 %2 &amp; (iPhone 14 Pro)";
    QTest::newRow("non-ASCII name") << kTable << QString() << QString::fromUtf8("Jürgens Telefon 📱") << "iPhone15,2"
                                    << QString::fromUtf8("Jürgens Telefon 📱 (iPhone 14 Pro)");
}

void TestResetStartView::nameAndModel()
{
    QFETCH(QString, firstTable);
    QFETCH(QString, secondTable);
    QFETCH(QString, productName);
    QFETCH(QString, productType);
    QFETCH(QString, shown);

    // init has already written the first table; without this the rows for an absent file would
    // still find it.
    removeTables();
    if (!firstTable.isEmpty())
        writeTable("deviceType_config.xml", firstTable);
    if (!secondTable.isEmpty())
        writeTable("deviceTypeConfig.xml", secondTable);
    QVERIFY(loadDevice(*m_control, scenario("normal", true, productName, productType)));

    CStartStandardResetView page;
    page.Start();
    QLabel *name = label(&page, "label_deviceName");
    QCOMPARE(name->text(), shown);
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(shownToolTip(name), shown);

    QSignalSpy start(&page, &CStartStandardResetView::SignalStartStandarReset);
    button(&page, "btn_startStandarReset")->click();
    QCOMPARE(start.count(), 1);
    QCOMPARE(start.first().at(0).toString(), shown);
    QCOMPARE(start.first().at(1).toString(), shown);
}

void TestResetStartView::startAgainShowsTheNewDeviceAndRestartsTheAnimation()
{
    CStartStandardResetView page;
    page.Start();
    QCOMPARE(label(&page, "label_deviceName")->text(), QString("Anna's iPhone (iPhone 14 Pro)"));
    QMovie *movie = label(&page, "label_gif")->movie();
    // Frame 0 must have been left first, or the later check for frame 0 would prove nothing.
    QTRY_VERIFY(movie->currentFrameNumber() > 0);

    QVERIFY(loadDevice(*m_control, scenario(QString())));
    QVERIFY(loadDevice(*m_control, scenario("normal", true, "Ben's iPhone", "iPhone14,5")));
    page.Start();
    QCOMPARE(label(&page, "label_deviceName")->text(), QString("Ben's iPhone (iPhone 13)"));
    QCOMPARE(shownToolTip(label(&page, "label_deviceName")), QString("Ben's iPhone (iPhone 13)"));
    // The same animation, from its first frame again.
    QCOMPARE(label(&page, "label_gif")->movie(), movie);
    // Read without waiting: the restarted movie moves on from frame 0 once the event loop runs its
    // timer.
    QCOMPARE(movie->currentFrameNumber(), 0);
    QCOMPARE(movie->state(), QMovie::Running);
}

void TestResetStartView::clickSendsEventThenSignal()
{
    CStartStandardResetView page;
    page.Start();
    QList<QStringList> eventsAtSignal;
    // The slot runs inside the emission, so each entry holds the events sent up to that moment:
    // one SR_Start at the first signal, two at the second. If the event were sent after the
    // signal, the first entry would be empty.
    connect(&page, &CStartStandardResetView::SignalStartStandarReset, &page,
            [&] { eventsAtSignal.append(analytics()); });
    button(&page, "btn_startStandarReset")->click();
    button(&page, "btn_startStandarReset")->click();
    QCOMPARE(eventsAtSignal.size(), 2);
    QCOMPARE(eventsAtSignal.at(0), QStringList{"SR_Start"});
    QCOMPARE(eventsAtSignal.at(1), (QStringList{"SR_Start", "SR_Start"}));
}

// Only a trusted device in normal mode keeps the page; the other four rows expect one
// SignalDisconnect.
void TestResetStartView::lossOfDeviceOrTrust_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("disconnect");
    QTest::newRow("trusted normal device") << "normal" << true << false;
    QTest::newRow("untrusted normal device") << "normal" << false << true;
    QTest::newRow("no device") << QString() << false << true;
    QTest::newRow("recovery") << "recovery" << false << true;
    QTest::newRow("dfu") << "dfu" << false << true;
}

void TestResetStartView::lossOfDeviceOrTrust()
{
    QFETCH(QString, mode);
    QFETCH(bool, trusted);
    QFETCH(bool, disconnect);

    CStartStandardResetView page;
    QVERIFY(loadDevice(*m_control, scenario(mode, trusted)));
    // The spy comes after the scenario is loaded, so signals sent while loading are not counted;
    // the status change is then emitted by hand, once, and must yield exactly one signal or none.
    // Start is not called: the page has to listen from its construction.
    QSignalSpy lost(&page, &CStartStandardResetView::SignalDisconnect);
    emit CMobileEventMgr::GetInstance()->signalConnectStatusChange();
    QCOMPARE(lost.count(), disconnect ? 1 : 0);
    QVERIFY(analytics().isEmpty());
}

void TestResetStartView::backButton()
{
    CStartStandardResetView page;
    QSignalSpy back(&page, &CStartStandardResetView::SignalBack);
    button(&page, "btn_back")->click();
    QCOMPARE(back.count(), 1);
}

void TestResetStartView::languageChangeKeepsTheName()
{
    // A name that looks like markup tests two things at once: retranslating must neither mark the
    // name nor switch the label back to rich text.
    QVERIFY(loadDevice(*m_control, scenario("normal", true, "<i>Anna</i>", "iPhone15,2")));
    CStartStandardResetView page;
    page.Start();
    const QString shown = "<i>Anna</i> (iPhone 14 Pro)";

    MarkingTranslator translator("[de] ");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(label(&page, "label_title")->text(), QString("[de] Standard reset device"));
    QCOMPARE(label(&page, "label_note")->text(),
             QString("[de] Tip: Please unlock your device screen and trust this computer"));
    QCOMPARE(button(&page, "btn_startStandarReset")->text(), QString("[de] Start Standard Reset"));
    QVERIFY(label(&page, "label_tipText")->text().startsWith("[de] After resetting the device"));
    QCOMPARE(label(&page, "label_deviceName")->text(), shown);
    QCOMPARE(label(&page, "label_deviceName")->textFormat(), Qt::PlainText);
    QCOMPARE(shownToolTip(label(&page, "label_deviceName")), shown);
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(label(&page, "label_title")->text(), QString("Standard reset device"));
}

void TestResetStartView::notAvailableOnTheConnection()
{
    const QString tip = "Tip: Please unlock your device screen and trust this computer";
    const QString notAvailable = "Standard reset is not available for this connection. Use Hard Reset instead.";
    QJsonObject json = scenario("normal", true);
    // The scenario says that the library offers no standard reset on this connection, though the
    // device itself is connected and trusted.
    json.insert("reset", QJsonObject{{"available", false}});
    QVERIFY(loadDevice(*m_control, json));

    CStartStandardResetView page;
    page.Start();
    QCOMPARE(label(&page, "label_note")->text(), notAvailable);
    QAbstractButton *start = button(&page, "btn_startStandarReset");
    QVERIFY(!start->isEnabled());
    QSignalSpy started(&page, &CStartStandardResetView::SignalStartStandarReset);
    // A click on a disabled button does nothing, so neither the signal nor the SR_Start event may
    // appear. The spy stays for the whole test and reaches 1 only at the end.
    start->click();
    QCOMPARE(started.count(), 0);
    QVERIFY(analytics().isEmpty());
    QCOMPARE(label(&page, "label_deviceName")->text(), QString("Anna's iPhone (iPhone 14 Pro)"));

    MarkingTranslator translator("[de] ");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(label(&page, "label_note")->text(), "[de] " + notAvailable);
    // Retranslating sets the texts anew and must not enable the button as a side effect, nor fall
    // back to the usual tip.
    QVERIFY(!start->isEnabled());
    QCoreApplication::removeTranslator(&translator);

    // Shown again on a connection that has it: the usual tip, and the button works.
    QVERIFY(loadDevice(*m_control, scenario(QString())));
    QVERIFY(loadDevice(*m_control, scenario("normal", true)));
    page.Start();
    QCOMPARE(label(&page, "label_note")->text(), tip);
    // The same page recovers on Start alone: both the tip and the button's state have to be set
    // each time, not only when the reset is unavailable.
    QVERIFY(start->isEnabled());
    start->click();
    QCOMPARE(started.count(), 1);
}

QTEST_MAIN(TestResetStartView)
#include "tst_reset_startview.moc"
