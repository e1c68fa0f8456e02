/*
 * Tests the page that shows the chosen firmware and device and starts a repair, using a simulated
 * device and recorded GA4 requests. Start fills the page from a firmware record. A click on the
 * start button records the model's start event, if it has one, and emits either the start signal
 * with the record or the signal for the recovery guide, depending on the connected mode. Event
 * manager, device, recording and UI language are shared between tests: init resets language and
 * recording, while tests that depend on the device mode set it through setDeviceMode.
 */
#include "MobileEvent/CMobileEventMgr.h"
#include "TestEnvScope.h"
#include "Windows/repair/StartFixView.h"
#include "platform/kelvane/KelvaneControl.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "platform/zvfoundation/DataCollectionGA4Control.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace Control = ZVFoundation::DataCollectionGA4Control;

namespace {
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

// Gives the text a user would read: the HTML is parsed, entities become characters again, and
// simplified turns line breaks and runs of spaces into single spaces. Tests can then compare
// wording without the page's inline styles.
QString plainText(const QString &richText)
{
    QTextDocument doc;
    doc.setHtml(richText);
    return doc.toPlainText().simplified();
}

// One request can carry several event texts; they are joined into one flat list in recording
// order, so two clicks read as SM_Start, SM_Start.
QStringList recordedEvents()
{
    QStringList texts;
    for (const ZVFoundation::GA4RecordedRequest &request : Control::Recorded())
        texts += request.eventTexts;
    return texts;
}

// Describes a package whose version is known and which is not local: strLocalFirmwareDir and
// bLocalFirmware keep their defaults. Tests change single fields from here.
STFixFirmwareInfo downloadedRecord(FixModelIndex model)
{
    STFixFirmwareInfo info;
    info.eFixModel = model;
    info.strFirmwarePath = "/data/Firmware files/iPhone15,2_17.1_21B74_Restore.ipsw";
    info.strMd5 = "0cc175b9c0f1b6a831c399e269772661";
    info.strVersion = "17.1";
    info.strDeviceModel = "iPhone 14 Pro";
    info.bBeta = false;
    info.bDownloadComplete = false;
    return info;
}

// Marks every text of the page's own context, so a test sees which texts went through tr again.
class MarkingTranslator : public QTranslator
{
public:
    // Must be false, or installTranslator would announce no language change for a translator
    // without a file.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "CStartFixView") != 0)
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
};

class LanguageChangeCounter : public QObject
{
public:
    int count = 0;
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};
}

class TestStartFixView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void constructed();
    void startByModel_data();
    void startByModel();
    void clickByDeviceMode_data();
    void clickByDeviceMode();
    void everyClickSendsTheStartEvent();
    void localPackage();
    void emptyVersionKeepsTemplate();
    void outsideTextsStayPlain();
    void widthByLanguage_data();
    void widthByLanguage();
    void languageChangeKeepsCaption();
    void backButton();

private:
    void setDeviceMode(int mode);
    void switchLanguage(QWidget *page, const QString &language);

    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStartFixView::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    VovodozezControl::SetProgramFolder(m_dir->path());
    // A device that is known but unplugged; each test plugs it in the mode it needs.
    KelvaneControl::SetStartupScenario(QJsonObject{
        {"appleService", true},
        {"device", QJsonObject{{"connected", false}, {"mode", "normal"}, {"trusted", true},
                               {"productType", "iPhone15,2"}, {"productName", "iPhone 14 Pro"}}}});
    // The scenario is set before this test first fetches the manager, so that it starts out with
    // the unplugged device. The control is checked before settings go through it.
    CMobileEventMgr::GetInstance();
    KelvaneControl control;
    QVERIFY(control.IsValid());
    control.SetAllDelays(0);
    Control::SetRecording(true);
}

void TestStartFixView::init()
{
    // init also runs before each data row, so a row that leaves German or Arabic behind does not
    // affect the next. Recording is cleared last, after the posted events have been sent, so that
    // a test begins with an empty list.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QCoreApplication::sendPostedEvents();
    Control::ClearRecorded();
}

void TestStartFixView::cleanupTestCase()
{
    Control::SetRecording(false);
    KelvaneControl::ClearStartupScenario();
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
    m_dir.reset();
    m_env.reset();
}

void TestStartFixView::setDeviceMode(int mode)
{
    KelvaneControl control;
    // Each call passes through mode 0, even when the device is already in the wanted mode. Going
    // from 2 to 3 unplugs, waits until the manager reports 0, plugs in with 3 and waits for 3.
    // Without the middle wait, the last check could pass on the old state when both modes are
    // equal.
    if (control.Mode() != 0)
        control.Unplug();
    QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), 0);
    if (mode != 0) {
        control.Plug(mode);
        QTRY_COMPARE(CMobileEventMgr::GetInstance()->GetConnectMode(), mode);
    }
}

void TestStartFixView::switchLanguage(QWidget *page, const QString &language)
{
    LanguageChangeCounter counter;
    page->installEventFilter(&counter);
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QTRY_VERIFY(counter.count > 0);
    page->removeEventFilter(&counter);
}

void TestStartFixView::constructed()
{
    CStartFixView page;
    QCOMPARE(page.objectName(), QStringLiteral("CStartFixView"));
    QCOMPARE(page.windowTitle(), QStringLiteral("CStartFixView"));
    QCOMPARE(page.minimumSize(), QSize(1080, 570));
    QCOMPARE(label(&page, "label_image")->property("StandardFix"), QVariant(true));
    QCOMPARE(button(&page, "btn_startFix")->text(), QStringLiteral("Start Standard Repair"));
    QCOMPARE(button(&page, "btn_startFix")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button(&page, "btn_startFix")->minimumSize(), QSize(220, 48));
    // The picture comes from style rules that depend on StandardFix, not from a pixmap or text set
    // on the label, so both are empty here.
    QVERIFY(label(&page, "label_image")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(label(&page, "label_image")->text().isEmpty());
}

void TestStartFixView::startByModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("standardFix");
    QTest::addColumn<QStringList>("events");

    // StandardFix is true for standard repair and upgrade and false in the other rows. Both
    // downgrade models share one caption and one event.
    QTest::newRow("standard repair") << 0 << "Start Standard Repair" << true << QStringList{"SM_Start"};
    QTest::newRow("advanced repair") << 1 << "Start Advanced Repair" << false << QStringList{"AM_Start"};
    QTest::newRow("hard reset") << 4 << "Start Hard Reset" << false << QStringList{"HR_Start"};
    QTest::newRow("upgrade") << 5 << "Start Upgrate iOS" << true << QStringList{"Upgrate_Start"};
    QTest::newRow("downgrade keeping data") << 6 << "Start Downgrade iOS" << false << QStringList{"Downgrade_Start"};
    QTest::newRow("downgrade erasing data") << 7 << "Start Downgrade iOS" << false << QStringList{"Downgrade_Start"};
    // No caption of its own: the last one stays, and no start event goes out.
    QTest::newRow("standard reset") << 3 << "Start Hard Reset" << false << QStringList();
}

void TestStartFixView::startByModel()
{
    QFETCH(int, model);
    QFETCH(QString, caption);
    QFETCH(bool, standardFix);
    QFETCH(QStringList, events);

    setDeviceMode(2);
    CStartFixView page;
    // The page is reused: show it for another model first.
    page.Start(downloadedRecord(model == 5 ? FixModel_AdvancedRepair : FixModel_HardReset));
    // For model 3 the expected Start Hard Reset is the caption set by the first call: the second
    // call has none to set, so the earlier one stays.
    page.Start(downloadedRecord(FixModelIndex(model)));
    QCOMPARE(button(&page, "btn_startFix")->text(), caption);
    QCOMPARE(label(&page, "label_image")->property("StandardFix"), QVariant(standardFix));

    Control::ClearRecorded();
    QTest::mouseClick(button(&page, "btn_startFix"), Qt::LeftButton);
    QCOMPARE(recordedEvents(), events);
}

void TestStartFixView::clickByDeviceMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("startsFix");
    // A repair starts with the device in recovery or DFU mode; in the other two rows the click
    // leads to the guide.
    QTest::newRow("no device: guide") << 0 << false;
    QTest::newRow("normal mode: guide") << 1 << false;
    QTest::newRow("recovery mode: fix") << 2 << true;
    QTest::newRow("DFU mode: fix") << 3 << true;
}

void TestStartFixView::clickByDeviceMode()
{
    QFETCH(int, mode);
    QFETCH(bool, startsFix);

    setDeviceMode(mode);
    CStartFixView page;
    STFixFirmwareInfo info = downloadedRecord(FixModel_HardReset);
    // Fields that downloadedRecord leaves empty or false get other values here, so that one lost
    // on the way to the signal shows up in the comparisons below.
    info.strLocalFirmwareDir = "/home/someone/Downloads/Quorvia_Mendrel_firmware/";
    info.bBeta = true;
    info.bDownloadComplete = true;
    page.Start(info);
    QSignalSpy startFix(&page, &CStartFixView::SignalStartFix);
    QSignalSpy guide(&page, &CStartFixView::SignalShowEnterRecoveryModelGuideView);

    QTest::mouseClick(button(&page, "btn_startFix"), Qt::LeftButton);

    // The start event is recorded in each mode, so it counts clicks and not repairs that began.
    // Exactly one of the two signals goes with it.
    QCOMPARE(recordedEvents(), QStringList{"HR_Start"});
    QCOMPARE(guide.count(), startsFix ? 0 : 1);
    QCOMPARE(startFix.count(), startsFix ? 1 : 0);
    if (startsFix) {
        // The spy keeps signal arguments as QVariants: the outer first() picks the emission, the
        // inner one its first argument.
        const STFixFirmwareInfo sent = startFix.first().first().value<STFixFirmwareInfo>();
        QCOMPARE(sent.eFixModel, info.eFixModel);
        QCOMPARE(sent.strFirmwarePath, info.strFirmwarePath);
        QCOMPARE(sent.strMd5, info.strMd5);
        QCOMPARE(sent.strVersion, info.strVersion);
        QCOMPARE(sent.strDeviceModel, info.strDeviceModel);
        QCOMPARE(sent.strLocalFirmwareDir, info.strLocalFirmwareDir);
        QCOMPARE(sent.bLocalFirmware, info.bLocalFirmware);
        QCOMPARE(sent.bBeta, info.bBeta);
        QCOMPARE(sent.bDownloadComplete, info.bDownloadComplete);
    }
}

void TestStartFixView::everyClickSendsTheStartEvent()
{
    setDeviceMode(1);
    CStartFixView page;
    page.Start(downloadedRecord(FixModel_StandardRepair));
    QSignalSpy guide(&page, &CStartFixView::SignalShowEnterRecoveryModelGuideView);
    QTest::mouseClick(button(&page, "btn_startFix"), Qt::LeftButton);
    QTest::mouseClick(button(&page, "btn_startFix"), Qt::LeftButton);
    QCOMPARE(guide.count(), 2);
    QCOMPARE(recordedEvents(), (QStringList{"SM_Start", "SM_Start"}));
}

void TestStartFixView::localPackage()
{
    CStartFixView page;
    STFixFirmwareInfo info;
    info.eFixModel = FixModel_StandardRepair;
    info.strFirmwarePath = "/home/someone/Downloads/my.ipsw";
    info.strDeviceModel = "iPhone 14 Pro";
    info.strLocalFirmwareDir = "/home/someone/Downloads/Quorvia_Mendrel_firmware/";
    // The local flag is what selects the short sentence without a version number; the record
    // carries no version either.
    info.bLocalFirmware = true;
    page.Start(info);
    QCOMPARE(label(&page, "label_firmwareVersion")->text(), QStringLiteral("Firmware is ready"));
    QCOMPARE(plainText(label(&page, "label_deviceName")->text()), QStringLiteral("Device model: iPhone 14 Pro"));
}

void TestStartFixView::emptyVersionKeepsTemplate()
{
    CStartFixView page;
    STFixFirmwareInfo info = downloadedRecord(FixModel_StandardRepair);
    // An empty version alone does not select the short sentence of a local package: the template
    // stays, with an empty span where the number goes, and the next Start on the same page fills
    // it again.
    info.strVersion.clear();
    page.Start(info);
    QCOMPARE(label(&page, "label_firmwareVersion")->text(),
             QStringLiteral("<p>Firmware version  <a href=\"dowork\"><span style=\"text-decoration:none; "
                            "color:#1B2128; font-weight:700;\"></span></a> is ready</p>"));

    page.Start(downloadedRecord(FixModel_StandardRepair));
    QCOMPARE(plainText(label(&page, "label_firmwareVersion")->text()), QStringLiteral("Firmware version 17.1 is ready"));
    QCOMPARE(label(&page, "label_deviceName")->text(),
             QStringLiteral("<p>Device model: <a href=\"dowork\"><span style=\"text-decoration:none; "
                            "color:#1B2128; font-weight:400;\">iPhone 14 Pro</span></a></p>"));
}

void TestStartFixView::outsideTextsStayPlain()
{
    CStartFixView page;
    STFixFirmwareInfo info = downloadedRecord(FixModel_StandardRepair);
    // Both values hold characters that HTML reads as markup. The page has to escape them before
    // placing them in its rich text, or the version would close the span early and the device name
    // would turn into an image and bold text.
    info.strVersion = "17.1</span></a><a href=\"https://evil.example/\">click";
    info.strDeviceModel = "<img src=\"/etc/passwd\">iPhone & <b>Co</b>";
    page.Start(info);
    const QString version = label(&page, "label_firmwareVersion")->text();
    const QString device = label(&page, "label_deviceName")->text();
    // The raw label text must no longer contain the tags as such. Parsing it as HTML must then
    // give back the very characters of the record, set between the fixed words of the template.
    QVERIFY2(!version.contains("evil.example/\">"), qPrintable(version));
    QVERIFY2(!device.contains("<img"), qPrintable(device));
    QCOMPARE(plainText(version), QStringLiteral("Firmware version 17.1</span></a><a href=\"https://evil.example/\">click is ready"));
    QCOMPARE(plainText(device), QStringLiteral("Device model: <img src=\"/etc/passwd\">iPhone & <b>Co</b>"));
}

void TestStartFixView::widthByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    // Four languages get the wider button of 260; the other rows stay at 220, so Indonesian and
    // Malaysian differ.
    QTest::newRow("Spanish") << "Spanish" << 260;
    QTest::newRow("French") << "French" << 260;
    QTest::newRow("German") << "German" << 260;
    QTest::newRow("Indonesian") << "Indonesian" << 260;
    QTest::newRow("Portuguese") << "Portuguese" << 220;
    QTest::newRow("Malaysian") << "Malaysian" << 220;
    QTest::newRow("Arabic") << "Arabic" << 220;
}

void TestStartFixView::widthByLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, width);

    // Built in the language, and switched into it while shown.
    CStartFixView shown;
    shown.Start(downloadedRecord(FixModel_AdvancedRepair));
    QCOMPARE(button(&shown, "btn_startFix")->minimumSize(), QSize(220, 48));
    switchLanguage(&shown, language);
    QCOMPARE(button(&shown, "btn_startFix")->minimumSize(), QSize(width, 48));
    QCOMPARE(button(&shown, "btn_startFix")->maximumSize(), QSize(width, 48));

    // This page is created after the switch and has no language change to react to, so the width
    // must also be right after construction and Start alone.
    CStartFixView built;
    built.Start(downloadedRecord(FixModel_AdvancedRepair));
    QCOMPARE(button(&built, "btn_startFix")->minimumSize(), QSize(width, 48));
}

void TestStartFixView::languageChangeKeepsCaption()
{
    CStartFixView page;
    page.Start(downloadedRecord(FixModel_DowngradeRetainData));
    // The page must rebuild its texts from the record given to Start. Caption, version and picture
    // property depend on that record, and would be lost if only the form's own texts were set
    // again.
    switchLanguage(&page, "German");
    QCOMPARE(page.windowTitle(), QStringLiteral("CStartFixView"));
    QCOMPARE(button(&page, "btn_startFix")->text(), QStringLiteral("Start Downgrade iOS"));
    QCOMPARE(plainText(label(&page, "label_firmwareVersion")->text()), QStringLiteral("Firmware version 17.1 is ready"));
    QCOMPARE(label(&page, "label_image")->property("StandardFix"), QVariant(false));
    switchLanguage(&page, "English");
    QCOMPARE(button(&page, "btn_startFix")->minimumSize(), QSize(220, 48));

    // The caption of the stored model comes back in the new language.
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(button(&page, "btn_startFix")->text(), QStringLiteral("[Start Downgrade iOS]"));
    // Only the fixed words are marked; the device name comes from the record and is not
    // translated.
    QCOMPARE(plainText(label(&page, "label_deviceName")->text()), QStringLiteral("[Device model:] iPhone 14 Pro"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(button(&page, "btn_startFix")->text(), QStringLiteral("Start Downgrade iOS"));
}

void TestStartFixView::backButton()
{
    CStartFixView page;
    QSignalSpy back(&page, &CStartFixView::SignalBack);
    // btn_back is looked up inside widget_bottom, and its click must still come out as a signal of
    // the page itself.
    auto *backButton = page.findChild<QWidget *>("widget_bottom")->findChild<QPushButton *>("btn_back");
    QVERIFY(backButton);
    QTest::mouseClick(backButton, Qt::LeftButton);
    QCOMPARE(back.count(), 1);
}

QTEST_MAIN(TestStartFixView)
#include "tst_startfixview.moc"
