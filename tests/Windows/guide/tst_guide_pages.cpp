/*
 * Drives the DFU and recovery guide pages through their widgets and checks what a user would see:
 * selected model, step texts, picture, links, countdown and layout. initTestCase builds a
 * temporary program folder with a skin link, a language file and an enciphered URL table, and
 * diverts opened web addresses into a catcher object. Each test then makes its own page, selects a
 * device family and model button, and reads the child widgets back by object name. Language,
 * application settings and the registered main view are process-wide, so init and the tests
 * themselves must put them back. Rows named by PageKind let one test body run against both pages.
 */
#include "config/AppConfig.h"
#include "Common/CommonTools.h"
#include "Common/StringCipher.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "Windows/guide/EnterDFUModeView.h"
#include "Windows/guide/EnterRecoveryModeView.h"
#include "platform/viduzivav/ZVLabel.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Has to equal the number that initTestCase puts under ConfigKey::UrlCipherKey, otherwise the
// addresses enciphered with it do not come back from the URL table as they were.
const quint64 kCipherKey = 0x7C4E;
// Used twice: written enciphered into the URL table, and expected in plain form by links_data. The
// two addresses differ so that a page opening the other guide's video is noticed.
const char kDfuVideo[] = "https://video.example/dfu-guide";
const char kRecoveryVideo[] = "https://video.example/recovery-guide";

// Creates the parent folders first, because QFile::open does not. Old content is dropped, and the
// result is true only if the file opened and write took the whole byte array.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Builds one table entry the way the program reads it: the address is enciphered first and then
// escaped, so that characters such as < or & in the cipher text cannot break the XML. Both values
// go into a single arg call, which replaces in one pass; with two chained calls a "%2" inside the
// first value would be taken for a placeholder.
QByteArray urlEntry(const QString &key, const QString &address)
{
    CStringCipher cipher(kCipherKey);
    return QStringLiteral("<childMenu><key>%1</key><flag>1</flag><value>%2</value></childMenu>")
        .arg(key, cipher.EncipherText(address).toHtmlEscaped())
        .toUtf8();
}

enum PageKind { DfuPage, RecoveryPage };

// The pages get no parent widget, so the returned pointer is their sole owner and the page is gone
// when the test returns. Callers work through the common base class.
std::unique_ptr<CModeGuideViewBase> makePage(PageKind kind)
{
    if (kind == DfuPage)
        return std::unique_ptr<CModeGuideViewBase>(new CEnterDFUModeView(nullptr));
    return std::unique_ptr<CModeGuideViewBase>(new CEnterRecoveryModeView(nullptr));
}

// Looks through the whole widget tree below the page by object name and type, so the names in the
// tests are tied to those in the pages. A wrong name or type gives null, and the warning says
// which child was asked for.
template <typename T> T *child(QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no child %s", name);
    return widget;
}

// Takes the pixmap from the background label and turns it into an image, since images can be
// compared pixel by pixel. Expected pictures are sent through QPixmap::fromImage(...).toImage() as
// well, so that both sides have passed the same pixel format conversion.
QImage shownPicture(QWidget *page)
{
    return child<QLabel>(page, "label_background")->pixmap(Qt::ReturnByValue).toImage();
}

// The two parts are joined without a separator, so the relative path has to begin with a slash.
QString skinImage(const QString &relative)
{
    return ZVApplicationInfo::GetSkinObject().GetImagePath() + relative;
}

// Sets the language for the whole process and then hands the page its change event directly, so
// the page has reacted by the time this returns. A failing check in here ends only this helper:
// the failure is recorded, but the calling test goes on.
void changeLanguage(QWidget *page, const QString &language)
{
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QCOMPARE(ZVApplicationInfo::GetCurrentLanguage(), language);
    // The framework posts the change to the application; the page gets it like a top-level window.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &change);
}

// Marks every text it translates with its context, so a test sees which context was asked.
class MarkingTranslator : public QTranslator
{
public:
    // Puts the context in brackets before the source text: context "EnterDFUModeView" with "Start
    // " gives "[EnterDFUModeView]Start ". Nothing is looked up, so a text without this mark was
    // not translated again.
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return QStringLiteral("[%1]%2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
    // No translation file is loaded, so the base class would report an empty translator.
    // installTranslator sends no language change for an empty one, and the pages would never be
    // asked to retranslate.
    bool isEmpty() const override { return false; }
};

} // namespace

// QTest::addColumn and QFETCH carry the value in a QVariant, which needs this declaration. It must
// stand outside the unnamed namespace and before the first use as a column type.
Q_DECLARE_METATYPE(PageKind)

// Stands in for the main window, whose media-manager repair the "Repair" link opens.
class FakeMainView : public CMainViewBase
{
    Q_OBJECT
public:
    int repairCalls = 0;
    // Q_INVOKABLE makes the method callable by name through the meta-object, so renaming it can
    // break a caller without a compile error.
    Q_INVOKABLE void ShowMediaManagerRepair() { ++repairCalls; }
};

// Receives what QDesktopServices::openUrl would hand to the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they were opened. The one catcher serves all tests, so init empties
    // the list before each of them.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls the handler by the name given to setUrlHandler, so this has to stay a
    // slot called "open" that takes one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// Qt Test runs the private slots in the order they are declared, and calls a slot with the suffix
// _data first to get the rows for its namesake. initTestCase, init and cleanupTestCase are
// recognised by name and run at their own times, wherever they stand in the list: before the first
// test, before each row, and after the last.
class TestGuidePages : public QObject
{
    Q_OBJECT
private slots:
    void stepsTranslated_data();
    void stepsTranslated();
    void initTestCase();
    void init();
    void cleanupTestCase();

    void newPageShowsIPhone8_data();
    void newPageShowsIPhone8();
    void modelTable_data();
    void modelTable();
    void familyChoice_data();
    void familyChoice();
    void familyChangeSelectsFirstButton_data();
    void familyChangeSelectsFirstButton();
    void selectDeviceNoneIsIPhone_data();
    void selectDeviceNoneIsIPhone();
    void thirdButtonOfTwoButtonFamily_data();
    void thirdButtonOfTwoButtonFamily();
    void selectDeviceIgnoresOutOfRange_data();
    void selectDeviceIgnoresOutOfRange();
    void links_data();
    void links();
    void repairLinkWithoutMainView_data();
    void repairLinkWithoutMainView();
    void backButton_data();
    void backButton();
    void countdownPlacedAndRunning_data();
    void countdownPlacedAndRunning();
    void startAgainRestarts();
    void countdownStopsOnChange_data();
    void countdownStopsOnChange();
    void noMovieGrowthAfterFiftyChanges();
    void layoutByLanguage_data();
    void layoutByLanguage();
    void arabicMirrorsStepsAndPicture_data();
    void arabicMirrorsStepsAndPicture();
    void arabicTwiceMovesOnceAndBack_data();
    void arabicTwiceMovesOnceAndBack();
    void retranslationKeepsSelection_data();
    void retranslationKeepsSelection();
    void skinAssets_data();
    void skinAssets();
    void countdownAnimation();

private:
    std::unique_ptr<TestEnvScope> m_env;
    // The temporary program folder. Destroying the object deletes the folder, so it has to live as
    // long as the program folder and language folder settings point into it.
    std::unique_ptr<QTemporaryDir> m_program;
    // A plain member, so it outlives the registration as URL handler, which cleanupTestCase takes
    // back.
    UrlCatcher m_catcher;
};

// The order matters: the program folder and its files must exist before InitLanguage reads them,
// and the cipher key must be set before the first address is looked up. If a check fails here, Qt
// Test runs none of the tests.
void TestGuidePages::initTestCase()
{
    m_env.reset(new TestEnvScope);
    m_program.reset(new QTemporaryDir);
    QVERIFY(m_program->isValid());
    const QString root = m_program->path();

    // The program folder: the skin from the source tree, a language file and a URL table of our own.
    QVERIFY(QFile::link(TestPaths::sourceDir() + "/resources/skin", root + "/skin"));
    VovodozezControl::SetProgramFolder(root);
    // The name English ties the files together: it is the key in both sections here, the content
    // of the "language" file, and the folder and file name of the URL table below.
    QVERIFY(writeFile(root + "/Language/language.ini",
                      "[Language]\nEnglish=English\n\n[AppDefaultURL]\nEnglish=English/\n"));
    QVERIFY(writeFile(root + "/Language/language", "English"));
    QVERIFY(writeFile(root + "/Language/English/main/English_URL.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table><menu>"
                          + urlEntry("youtube_dfu", kDfuVideo) + urlEntry("youtube_recovery", kRecoveryVideo)
                          + "</menu></table>\n"));
    // No file of this name is written here; the key comes from the SetValue call that follows.
    CAppConfig::SetFilePath(m_env->workDir() + "/none.ini");
    // The same number as kCipherKey, written as text because it is stored as a setting.
    CAppConfig::SetValue(ConfigKey::UrlCipherKey, "0x7C4E");
    CommonTools::SetLanguageAppFolder(root);
    CommonTools::InitLanguage(QLocale(QLocale::English));
    // Tries the whole chain once: language chosen, table found, entry read, address deciphered. A
    // mistake in the set-up shows here and not later as a puzzling failure in links.
    QCOMPARE(CommonTools::GetUrlByKey("youtube_dfu"), QString(kDfuVideo));

    // From here on, web addresses opened through QDesktopServices go to m_catcher and no browser
    // starts.
    for (const char *scheme : { "http", "https" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
}

// Tests such as layoutByLanguage leave Arabic or another language set, also when a check ends them
// early. Going back to English before each row keeps the rows independent of their order.
void TestGuidePages::init()
{
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    // Delivers the change events that setting the language may have posted, so they are out of the
    // queue before the test makes its page.
    QCoreApplication::sendPostedEvents();
    m_catcher.opened.clear();
}

// Undoes initTestCase. The URL handlers go while the catcher still exists, and the settings stop
// pointing into the temporary folders before those are deleted. The environment was set up first
// and is released last.
void TestGuidePages::cleanupTestCase()
{
    for (const char *scheme : { "http", "https" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    CommonTools::SetLanguageAppFolder(QString());
    CAppConfig::Reset();
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(QString());
    m_program.reset();
    m_env.reset();
}

void TestGuidePages::newPageShowsIPhone8_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("step1");
    QTest::newRow("DFU") << DfuPage << "/DFURecoveryGuide/dfu_iphone8.png"
                         << "Quickly press the Volume Up button first and then the Volume Down button. Press and "
                            "hold the Side button until the screen turns black.";
    QTest::newRow("recovery") << RecoveryPage << "/DFURecoveryGuide/recovery_iphone8.png"
                              << "Connect the device to your computer.";
}

// Checks the state a page has straight after construction, without any SelectDevice call.
void TestGuidePages::newPageShowsIPhone8()
{
    QFETCH(PageKind, kind);
    QFETCH(QString, picture);
    QFETCH(QString, step1);
    auto page = makePage(kind);

    QCOMPARE(page->GetDeviceModel(), DeviceModel_iPhone);
    QCOMPARE(page->GetBtnIndex(), 0);
    QCOMPARE(child<QComboBox>(page.get(), "comboBox_deviceType")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(page.get(), "comboBox_deviceType")->count(), 4);
    // The chosen model's button is the disabled one, and the label under it is the one not hidden.
    // Tests read the selection from this pair throughout.
    QVERIFY(!child<QPushButton>(page.get(), "pushButton_device1")->isEnabled());
    QVERIFY(child<QPushButton>(page.get(), "pushButton_device2")->isEnabled());
    QVERIFY(child<QPushButton>(page.get(), "pushButton_device3")->isEnabled());
    // isHidden rather than isVisible, because the page itself is never shown here: isVisible would
    // be false for every child, while isHidden tells what was set on the widget itself.
    QVERIFY(!child<QLabel>(page.get(), "label_device1")->isHidden());
    QVERIFY(child<QLabel>(page.get(), "label_device2")->isHidden());
    QVERIFY(child<QLabel>(page.get(), "label_device3")->isHidden());
    QCOMPARE(child<QPushButton>(page.get(), "pushButton_device1")->text(), QString("iPhone 8 and above"));
    QCOMPARE(child<QPushButton>(page.get(), "pushButton_device3")->text(), QString("Other iPhone Models"));
    QCOMPARE(child<QLabel>(page.get(), "label_step1")->text(), step1);
    QCOMPARE(child<QLabel>(page.get(), "label_deviceType")->text(), QString("Other device types:"));
    const QImage expected(skinImage(picture));
    // Needed before the comparison. If the picture were missing, the expected image would be null,
    // and a page that failed to load it too would compare equal.
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    QCOMPARE(shownPicture(page.get()), QPixmap::fromImage(expected).toImage());
    if (kind == DfuPage) {
        QVERIFY(child<QPushButton>(page.get(), "pushButton_start")->isHidden());
        // The blank at the end belongs to the text and is compared with it.
        QCOMPARE(child<QPushButton>(page.get(), "pushButton_start")->text(), QString("Start "));
    }
}

// Nine models for each of the two guides, 18 rows. The family is the DeviceModel value, 1 iPhone,
// 2 iPad, 3 iPod touch, 4 Apple TV, and the button counts from 0. The picture is a bare file name
// here; modelTable puts the folder in front.
void TestGuidePages::modelTable_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("step1");
    QTest::addColumn<QString>("step2");
    QTest::addColumn<QString>("step3");

    // Step 1 of exactly those DFU rows whose start column is true. The two have to change
    // together, since the text tells the user to click a button that must then be there.
    const QString start = "Click Start button.";
    const QString tv3 = "Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your "
                        "Apple TV enters recovery mode, the program will proceed to the next step.";
    const QString tvGen1 = "Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in "
                           "the power cord. For 2nd generation, leave it unplugged.";
    const QString tvGen2 = "Hold down the Menu and Down buttons on the Remote. Release the buttons until the "
                           "indicator light on the box begins flashing rapidly.";
    const QString tvHd1 = "Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.";
    const QString tvHd2 = "Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator "
                          "light on the box begins flashing rapidly.";
    // Steps 2 and 3 serve the iPhone 8 row as well as the iPad with Face ID; only step 1 differs,
    // naming the Side button for one and the Power button for the other.
    const QString faceId2 = "As soon as the screen goes black, press and hold the Volume Down button together with "
                            "the Power button for 5 seconds.";
    const QString faceId3 = "After 5 seconds, release the Power button but keep holding the Volume Down button for at "
                            "least 5 seconds.";

    QTest::newRow("DFU iPhone 8") << DfuPage << 1 << 0 << "dfu_iphone8.png" << false << ""
        << "Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button "
           "until the screen turns black." << faceId2 << faceId3;
    QTest::newRow("DFU iPhone 7") << DfuPage << 1 << 1 << "dfu_iphone7.png" << true << "" << start
        << "Press and hold the Side button and Volume Down button together for 8-10 seconds."
        << "Release the Side button but continue holding the Volume Down button for at least 5 seconds.";
    // The one row with a caption: label_text is expected to be empty for the other DFU models.
    QTest::newRow("DFU other iPhone") << DfuPage << 1 << 2 << "dfu_iphone_other.png" << true
        << "Keep Holding Home Button" << start
        << "Press and hold Side button and Home button simultaneously for 8-10 seconds."
        << "Release the Side button but continue holding the Home button for at least 5 seconds.";
    QTest::newRow("DFU iPad Face ID") << DfuPage << 2 << 0 << "dfu_ipad_pro.png" << false << ""
        << "Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button "
           "until the screen turns black." << faceId2 << faceId3;
    QTest::newRow("DFU iPad Home") << DfuPage << 2 << 1 << "dfu_ipad.png" << true << "" << start
        << "Press and hold the Power button and Home button simultaneously for 8-10 seconds."
        << "Release the Power button but continue holding the Home button for at least 5 seconds.";
    QTest::newRow("DFU iPod 7") << DfuPage << 3 << 0 << "dfu_ipod7.png" << true << "" << start
        << "Press and hold the Power button and Volume Down button together for 8-10 seconds."
        << "Release the Power button but continue holding the Volume Down button for at least 5 seconds.";
    QTest::newRow("DFU iPod 6") << DfuPage << 3 << 1 << "dfu_ipod6.png" << true << "" << start
        << "Press and hold the Power button and Home button simultaneously for 8-10 seconds."
        << "Release the Power button but continue holding the Home button for at least 5 seconds.";
    // The Apple TV pictures and texts are the same in both guides, so these values come back in
    // the last two recovery rows.
    QTest::newRow("DFU Apple TV gen") << DfuPage << 4 << 0 << "dfu-appleTV.png" << false << "" << tvGen1 << tvGen2
                                      << tv3;
    QTest::newRow("DFU Apple TV HD") << DfuPage << 4 << 1 << "dfu-appleTV_hd.png" << false << "" << tvHd1 << tvHd2
                                     << tv3;

    // Steps for models without a Home button and with quick volume presses: the iPhone 8 and the
    // iPad with Face ID.
    const QString a1 = "Connect the device to your computer.";
    const QString a2 = "Quickly press the Volume Up button. Then quickly press the Volume Down button.";
    const QString a3 = "Press and hold the Power button until you see the \"Connect to iTunes\" logo. Don't release "
                       "the button when you see Apple logo.";
    // The other phones, the iPad with Home button and both iPods share steps 1 and 3. Only step 2
    // varies with the buttons to hold: Side and Volume Down, Power and Home, or Power and Volume
    // Down.
    const QString b1 = "Please make sure your device is connected.";
    const QString b2s = "Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons "
                        "when you see the Apple logo.";
    const QString b2h = "Press and hold the Power and Home buttons at the same time. Don't release the buttons when "
                        "you see the Apple logo.";
    const QString b2v = "Press and hold the Power and Volume Down buttons at the same time. Don't release the "
                        "buttons when you see the Apple logo.";
    const QString b3 = "Keep holding both buttons until you see the icon \"Connect to iTunes\" on your device.";
    // In the recovery rows the start flag and the caption are just fillers: modelTable reads them
    // for the DFU page only.
    QTest::newRow("recovery iPhone 8") << RecoveryPage << 1 << 0 << "recovery_iphone8.png" << false << "" << a1
                                       << a2 << a3;
    QTest::newRow("recovery iPhone 7") << RecoveryPage << 1 << 1 << "recovery_iphone7.png" << false << "" << b1
                                       << b2s << b3;
    QTest::newRow("recovery other iPhone") << RecoveryPage << 1 << 2 << "recovery_iphone_other.png" << false << ""
                                           << b1 << b2h << b3;
    QTest::newRow("recovery iPad Face ID") << RecoveryPage << 2 << 0 << "recovery_ipad_pro.png" << false << ""
                                           << a1 << a2 << a3;
    QTest::newRow("recovery iPad Home") << RecoveryPage << 2 << 1 << "recovery_ipad.png" << false << "" << b1
                                        << b2h << b3;
    QTest::newRow("recovery iPod 7") << RecoveryPage << 3 << 0 << "recovery_ipod7.png" << false << "" << b1 << b2v
                                     << b3;
    QTest::newRow("recovery iPod 6") << RecoveryPage << 3 << 1 << "recovery_ipod6.png" << false << "" << b1 << b2h
                                     << b3;
    QTest::newRow("recovery Apple TV gen") << RecoveryPage << 4 << 0 << "dfu-appleTV.png" << false << "" << tvGen1
                                           << tvGen2 << tv3;
    QTest::newRow("recovery Apple TV HD") << RecoveryPage << 4 << 1 << "dfu-appleTV_hd.png" << false << "" << tvHd1
                                          << tvHd2 << tv3;
}

// Selects a model by code, as opposed to clicking, and checks that the getters, combo box,
// buttons, underlines, picture and texts all agree with the row.
void TestGuidePages::modelTable()
{
    QFETCH(PageKind, kind);
    QFETCH(int, family);
    QFETCH(int, button);
    QFETCH(QString, picture);
    QFETCH(bool, start);
    QFETCH(QString, caption);
    QFETCH(QString, step1);
    QFETCH(QString, step2);
    QFETCH(QString, step3);
    auto page = makePage(kind);

    page->SelectDevice(DeviceModel(family), button);

    QCOMPARE(int(page->GetDeviceModel()), family);
    QCOMPARE(page->GetBtnIndex(), button);
    // The combo box counts from 0 and DeviceModel from 1, so the iPod touch, value 3, is entry 2.
    QCOMPARE(child<QComboBox>(page.get(), "comboBox_deviceType")->currentIndex(), family - 1);
    // Goes through all three buttons, so a second one left marked is found too. For button 1 only
    // pushButton_device2 may be disabled and only label_device2 may be unhidden. For families with
    // two models the third button is included and must be unmarked.
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        QCOMPARE(child<QPushButton>(page.get(), "pushButton_device" + n)->isEnabled(), i != button);
        QCOMPARE(child<QLabel>(page.get(), "label_device" + n)->isHidden(), i != button);
    }
    const QImage expected(skinImage("/DFURecoveryGuide/" + picture));
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    QCOMPARE(shownPicture(page.get()), QPixmap::fromImage(expected).toImage());
    QCOMPARE(child<QLabel>(page.get(), "label_step1")->text(), step1);
    QCOMPARE(child<QLabel>(page.get(), "label_step2")->text(), step2);
    QCOMPARE(child<QLabel>(page.get(), "label_step3")->text(), step3);
    if (kind == DfuPage) {
        // The Start button belongs to the models with a timed hold. The page is not shown, so "not
        // hidden" stands for "would be seen".
        QCOMPARE(!child<QPushButton>(page.get(), "pushButton_start")->isHidden(), start);
        QCOMPARE(child<QLabel>(page.get(), "label_text")->text(), caption);
    } else {
        // Calls findChild directly, because the helper would print a warning for a widget that is
        // meant to be absent.
        QVERIFY(!page->findChild<QPushButton *>("pushButton_start"));
        QVERIFY(!page->findChild<QLabel *>("label_gif"));
    }
}

// Only the iPhone family has a third button, and only Apple TV goes without the link line, so each
// flag differs for exactly one family.
void TestGuidePages::familyChoice_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<bool>("thirdButton");
    QTest::addColumn<bool>("cantEnterLine");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    for (PageKind kind : { DfuPage, RecoveryPage }) {
        const char *name = kind == DfuPage ? "DFU" : "recovery";
        QTest::addRow("%s iPhone", name) << kind << 0 << true << true << "iPhone 8 and above" << "iPhone 7/7 Plus";
        QTest::addRow("%s iPad", name) << kind << 1 << false << true << "iPad Models with Face ID"
                                       << "iPad Models with Home Button";
        QTest::addRow("%s iPod touch", name) << kind << 2 << false << true << "iPod touch 7"
                                             << "iPod touch 6 and ealier";
        QTest::addRow("%s Apple TV", name) << kind << 3 << false << false << "Apple TV (3rd/2nd Generation)"
                                           << "Apple TV HD";
    }
}

void TestGuidePages::familyChoice()
{
    QFETCH(PageKind, kind);
    QFETCH(int, comboIndex);
    QFETCH(bool, thirdButton);
    QFETCH(bool, cantEnterLine);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    auto page = makePage(kind);
    auto *combo = child<QComboBox>(page.get(), "comboBox_deviceType");

    // From Apple TV, so that the line and the third button have to come back for the others.
    combo->setCurrentIndex(3);
    // For the Apple TV rows this sets the index it already has, and the combo box then reports no
    // change. Those rows check the state left by the call before.
    combo->setCurrentIndex(comboIndex);

    QCOMPARE(int(page->GetDeviceModel()), comboIndex + 1);
    QCOMPARE(!child<QPushButton>(page.get(), "pushButton_device3")->isHidden(), thirdButton);
    QCOMPARE(!child<QLabel>(page.get(), "label_link")->isHidden(), cantEnterLine);
    QCOMPARE(child<QPushButton>(page.get(), "pushButton_device1")->text(), text1);
    QCOMPARE(child<QPushButton>(page.get(), "pushButton_device2")->text(), text2);
}

// Supplies just the page kind, one row per guide. Several other _data slots call this function, so
// a column added here reaches their tests too.
void TestGuidePages::familyChangeSelectsFirstButton_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::newRow("DFU") << DfuPage;
    QTest::newRow("recovery") << RecoveryPage;
}

// Takes the second button first and confirms it, so that the later index 0 is a real change and
// not the value a new page starts with.
void TestGuidePages::familyChangeSelectsFirstButton()
{
    QFETCH(PageKind, kind);
    auto page = makePage(kind);
    child<QPushButton>(page.get(), "pushButton_device2")->click();
    QCOMPARE(page->GetBtnIndex(), 1);

    child<QComboBox>(page.get(), "comboBox_deviceType")->setCurrentIndex(1);

    QCOMPARE(page->GetDeviceModel(), DeviceModel_iPad);
    QCOMPARE(page->GetBtnIndex(), 0);
    QVERIFY(!child<QPushButton>(page.get(), "pushButton_device1")->isEnabled());
    QVERIFY(child<QPushButton>(page.get(), "pushButton_device2")->isEnabled());
    QVERIFY(!child<QLabel>(page.get(), "label_device1")->isHidden());
    QVERIFY(child<QLabel>(page.get(), "label_device2")->isHidden());
    const QString picture = kind == DfuPage ? "dfu_ipad_pro.png" : "recovery_ipad_pro.png";
    QCOMPARE(shownPicture(page.get()),
             QPixmap::fromImage(QImage(skinImage("/DFURecoveryGuide/" + picture))).toImage());
}

void TestGuidePages::selectDeviceNoneIsIPhone_data() { familyChangeSelectsFirstButton_data(); }

// DeviceModel_None falls back to the iPhone family, but the button asked for still counts: coming
// from iPad, the call with None and 1 ends on iPhone, button 1. Starting from iPad also proves
// that the third button returns.
void TestGuidePages::selectDeviceNoneIsIPhone()
{
    QFETCH(PageKind, kind);
    auto page = makePage(kind);
    page->SelectDevice(DeviceModel_iPad, 1);

    page->SelectDevice(DeviceModel_None, 1);

    QCOMPARE(page->GetDeviceModel(), DeviceModel_iPhone);
    QCOMPARE(page->GetBtnIndex(), 1);
    QCOMPARE(child<QComboBox>(page.get(), "comboBox_deviceType")->currentIndex(), 0);
    QVERIFY(!child<QPushButton>(page.get(), "pushButton_device3")->isHidden());
}

// The three families with two models, each with the picture of its first model, which has to
// appear when the missing third is asked for.
void TestGuidePages::thirdButtonOfTwoButtonFamily_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("firstPicture");
    QTest::newRow("DFU iPad") << DfuPage << 2 << "dfu_ipad_pro.png";
    QTest::newRow("DFU iPod touch") << DfuPage << 3 << "dfu_ipod7.png";
    QTest::newRow("DFU Apple TV") << DfuPage << 4 << "dfu-appleTV.png";
    QTest::newRow("recovery iPad") << RecoveryPage << 2 << "recovery_ipad_pro.png";
    QTest::newRow("recovery iPod touch") << RecoveryPage << 3 << "recovery_ipod7.png";
    QTest::newRow("recovery Apple TV") << RecoveryPage << 4 << "dfu-appleTV.png";
}

void TestGuidePages::thirdButtonOfTwoButtonFamily()
{
    QFETCH(PageKind, kind);
    QFETCH(int, family);
    QFETCH(QString, firstPicture);
    auto page = makePage(kind);
    // Coming from the third iPhone model, which such a family does not have.
    page->SelectDevice(DeviceModel_iPhone, 2);
    QCOMPARE(page->GetBtnIndex(), 2);

    page->SelectDevice(DeviceModel(family), 2);

    // The family's first model stays selected and shown; the hidden button is not marked.
    QCOMPARE(int(page->GetDeviceModel()), family);
    QCOMPARE(page->GetBtnIndex(), 0);
    QVERIFY(!child<QPushButton>(page.get(), "pushButton_device1")->isEnabled());
    // Enabled means not marked as chosen. Together with the hidden check this shows that the third
    // button was passed over and not selected out of sight.
    QVERIFY(child<QPushButton>(page.get(), "pushButton_device3")->isEnabled());
    QVERIFY(child<QPushButton>(page.get(), "pushButton_device3")->isHidden());
    QVERIFY(!child<QLabel>(page.get(), "label_device1")->isHidden());
    QVERIFY(child<QLabel>(page.get(), "label_device3")->isHidden());
    QCOMPARE(shownPicture(page.get()),
             QPixmap::fromImage(QImage(skinImage("/DFURecoveryGuide/" + firstPicture))).toImage());

    // And the other guide is asked for with the model really shown.
    QSignalSpy switched(page.get(), &CModeGuideViewBase::signalSwitchGuideMode);
    // Emits the label's signal directly, with the link name that leads to the other page.
    emit child<ZVLabel>(page.get(), "label_link")->linkActivated(kind == DfuPage ? "Recovery" : "DFU");
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().at(1).value<DeviceModel>(), DeviceModel(family));
    // Must be 0, the model on screen. If the page handed on the requested index 2, the other guide
    // would be opened with a model the family does not have.
    QCOMPARE(switched.first().at(2).toInt(), 0);
}

void TestGuidePages::selectDeviceIgnoresOutOfRange_data() { familyChangeSelectsFirstButton_data(); }

// Family and button are judged separately: a valid button still takes effect when the family is
// out of range, and a value out of range leaves the current one as it is.
void TestGuidePages::selectDeviceIgnoresOutOfRange()
{
    QFETCH(PageKind, kind);
    auto page = makePage(kind);
    page->SelectDevice(DeviceModel_iPodTouch, 1);

    // 7 lies outside the families 1 to 4, so the iPod touch stays, while button 0 is valid and
    // replaces button 1.
    page->SelectDevice(DeviceModel(7), 0);
    QCOMPARE(page->GetDeviceModel(), DeviceModel_iPodTouch);
    QCOMPARE(page->GetBtnIndex(), 0);    // the family stays, button 0 is clicked

    // Goes back to button 1, so that "left alone" can be told from "fell back to the first button"
    // in the next call.
    page->SelectDevice(DeviceModel_iPodTouch, 1);
    // Both values are out of range here: the family lies below 1 and the button is past the last
    // index, 2.
    page->SelectDevice(DeviceModel(-1), 3);
    QCOMPARE(page->GetDeviceModel(), DeviceModel_iPodTouch);
    QCOMPARE(page->GetBtnIndex(), 1);
    QCOMPARE(child<QComboBox>(page.get(), "comboBox_deviceType")->currentIndex(), 2);
}

// The link names are matched with upper and lower case, so "recovery", "repair" and "Youtube" must
// do nothing. A page also ignores the name of its own guide, as it has nowhere to switch to.
void TestGuidePages::links_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("href");
    QTest::addColumn<int>("switchTo");     // -1 no switch, 0 DFU guide, 1 recovery guide
    QTest::addColumn<int>("repairCalls");
    QTest::addColumn<QString>("opened");

    QTest::newRow("DFU: Recovery") << DfuPage << "label_link" << "Recovery" << 1 << 0 << "";
    QTest::newRow("DFU: Repair") << DfuPage << "label_link" << "Repair" << -1 << 1 << "";
    QTest::newRow("DFU: youtube") << DfuPage << "label_youtubeLink" << "youtube" << -1 << 0 << kDfuVideo;
    QTest::newRow("DFU: recovery") << DfuPage << "label_link" << "recovery" << -1 << 0 << "";
    QTest::newRow("DFU: repair") << DfuPage << "label_link" << "repair" << -1 << 0 << "";
    QTest::newRow("DFU: Youtube") << DfuPage << "label_youtubeLink" << "Youtube" << -1 << 0 << "";
    QTest::newRow("DFU: DFU is the other page's") << DfuPage << "label_link" << "DFU" << -1 << 0 << "";
    QTest::newRow("DFU: empty") << DfuPage << "label_link" << "" << -1 << 0 << "";

    QTest::newRow("recovery: DFU") << RecoveryPage << "label_link" << "DFU" << 0 << 0 << "";
    QTest::newRow("recovery: Repair") << RecoveryPage << "label_link" << "Repair" << -1 << 1 << "";
    QTest::newRow("recovery: youtube") << RecoveryPage << "label_youtubeLink" << "youtube" << -1 << 0
                                       << kRecoveryVideo;
    QTest::newRow("recovery: dfu") << RecoveryPage << "label_link" << "dfu" << -1 << 0 << "";
    QTest::newRow("recovery: REPAIR") << RecoveryPage << "label_link" << "REPAIR" << -1 << 0 << "";
    QTest::newRow("recovery: Recovery is the other page's") << RecoveryPage << "label_link" << "Recovery" << -1 << 0
                                                            << "";
}

void TestGuidePages::links()
{
    QFETCH(PageKind, kind);
    QFETCH(QString, label);
    QFETCH(QString, href);
    QFETCH(int, switchTo);
    QFETCH(int, repairCalls);
    QFETCH(QString, opened);
    // Declared before the page, so that it is destroyed after it.
    FakeMainView mainView;
    CMainViewControl::GetInstance()->SetMainView(&mainView);
    auto page = makePage(kind);
    // A choice other than the starting one. With iPhone and button 0 the test could not tell
    // whether the switch signal carries the real selection or defaults.
    page->SelectDevice(DeviceModel_iPodTouch, 1);
    QSignalSpy switched(page.get(), &CModeGuideViewBase::signalSwitchGuideMode);

    // What the label reports when the user clicks a link in it.
    emit child<ZVLabel>(page.get(), label.toLatin1().constData())->linkActivated(href);

    // Cleared before the first comparison, because a failing one returns from the function at
    // once. The singleton would then keep a pointer to a destroyed object, and
    // repairLinkWithoutMainView needs it to be empty.
    CMainViewControl::GetInstance()->ClearMainView();
    // -1 in the row means that no signal is expected. Otherwise there must be exactly one, whose
    // first value is true for the recovery guide.
    QCOMPARE(switched.count(), switchTo < 0 ? 0 : 1);
    if (switchTo >= 0) {
        QCOMPARE(switched.first().at(0).toBool(), switchTo == 1);
        QCOMPARE(switched.first().at(1).value<DeviceModel>(), DeviceModel_iPodTouch);
        QCOMPARE(switched.first().at(2).toInt(), 1);
    }
    QCOMPARE(mainView.repairCalls, repairCalls);
    // Compares the whole list, so an address opened by mistake or twice also fails the row.
    QCOMPARE(m_catcher.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{ QUrl(opened) });
}

void TestGuidePages::repairLinkWithoutMainView_data() { familyChangeSelectsFirstButton_data(); }

void TestGuidePages::repairLinkWithoutMainView()
{
    QFETCH(PageKind, kind);
    // The premise of the test: an earlier test that left its main view registered would be noticed
    // here.
    QVERIFY(!CMainViewControl::GetInstance()->GetMainView());
    auto page = makePage(kind);
    QSignalSpy switched(page.get(), &CModeGuideViewBase::signalSwitchGuideMode);
    emit child<ZVLabel>(page.get(), "label_link")->linkActivated("Repair");
    // With nobody to open the repair window the click has to pass without effect: no switch of
    // guide and no address opened in its place.
    QCOMPARE(switched.count(), 0);
    QVERIFY(m_catcher.opened.isEmpty());
}

void TestGuidePages::backButton_data() { familyChangeSelectsFirstButton_data(); }

void TestGuidePages::backButton()
{
    QFETCH(PageKind, kind);
    auto page = makePage(kind);
    // The signal is named as a string and looked up at run time. If it is renamed, the code still
    // compiles, but the spy counts 0 and the test fails.
    QSignalSpy back(page.get(), SIGNAL(signalBackHome()));
    child<QPushButton>(page.get(), "ButtonBack")->click();
    QCOMPARE(back.count(), 1);
}

// The five models that have a Start button on the DFU page. The size is that of the animation
// itself, 419 x 97; only the iPad is placed differently, by one pixel across and twelve down.
void TestGuidePages::countdownPlacedAndRunning_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("button");
    QTest::addColumn<QRect>("place");
    QTest::newRow("iPhone 7") << 1 << 1 << QRect(394, 90, 419, 97);
    QTest::newRow("other iPhone") << 1 << 2 << QRect(394, 90, 419, 97);
    QTest::newRow("iPad with Home button") << 2 << 1 << QRect(395, 102, 419, 97);
    QTest::newRow("iPod touch 7") << 3 << 0 << QRect(394, 90, 419, 97);
    QTest::newRow("iPod touch 6") << 3 << 1 << QRect(394, 90, 419, 97);
}

void TestGuidePages::countdownPlacedAndRunning()
{
    QFETCH(int, family);
    QFETCH(int, button);
    QFETCH(QRect, place);
    CEnterDFUModeView page(nullptr);
    page.SelectDevice(DeviceModel(family), button);
    auto *gif = child<QLabel>(&page, "label_gif");
    // Selecting a model must not start or attach the countdown; that is left to the Start button.
    QVERIFY(!gif->movie());

    child<QPushButton>(&page, "pushButton_start")->click();

    QCOMPARE(gif->geometry(), place);
    QMovie *movie = gif->movie();
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), skinImage("/DFURecoveryGuide/TimeNum.gif"));
    QCOMPARE(movie->state(), QMovie::Running);
    // The spy is made after the click, so it counts only frames that come while the event loop
    // runs. One further frame shows that the animation really advances and is not merely marked as
    // running.
    QSignalSpy frames(movie, &QMovie::frameChanged);
    QVERIFY(frames.wait(5000));
    QVERIFY(movie->currentFrameNumber() >= 1);
}

// A second click on Start has to begin again with a new movie object and leave no old one behind.
void TestGuidePages::startAgainRestarts()
{
    CEnterDFUModeView page(nullptr);
    page.SelectDevice(DeviceModel_iPhone, 1);
    auto *start = child<QPushButton>(&page, "pushButton_start");
    auto *gif = child<QLabel>(&page, "label_gif");
    start->click();
    QPointer<QMovie> first = gif->movie();
    QSignalSpy frames(first.data(), &QMovie::frameChanged);
    // Lets the first movie get past its opening frame. Otherwise frame 0 after the second click
    // would prove nothing.
    QVERIFY(frames.wait(5000));

    start->click();

    // The pointer clears itself when the movie is deleted. No events are processed since the
    // click, so a movie merely marked for later deletion would still be there and fail this check.
    QVERIFY(first.isNull());
    QVERIFY(gif->movie());
    QCOMPARE(gif->movie()->state(), QMovie::Running);
    QCOMPARE(gif->movie()->currentFrameNumber(), 0);
    // Counts the movies among the label's children, where a replaced but not deleted one would
    // remain.
    QCOMPARE(gif->findChildren<QMovie *>().size(), 1);
}

// Four ways in which a running countdown loses its meaning. Selecting the same model again is
// among them, so the page must not skip a call that changes nothing.
void TestGuidePages::countdownStopsOnChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("other model button") << "button";
    QTest::newRow("other family") << "family";
    QTest::newRow("shown again by the manager") << "select";
    QTest::newRow("language change") << "language";
}

void TestGuidePages::countdownStopsOnChange()
{
    QFETCH(QString, change);
    CEnterDFUModeView page(nullptr);
    page.SelectDevice(DeviceModel_iPhone, 1);
    auto *gif = child<QLabel>(&page, "label_gif");
    child<QPushButton>(&page, "pushButton_start")->click();
    QPointer<QMovie> running = gif->movie();
    QVERIFY(running && running->state() == QMovie::Running);

    if (change == "button")
        child<QPushButton>(&page, "pushButton_device1")->click();
    else if (change == "family")
        child<QComboBox>(&page, "comboBox_deviceType")->setCurrentIndex(2);
    else if (change == "select")
        page.SelectDevice(DeviceModel_iPhone, 1);
    else
        changeLanguage(&page, "German");

    // The old movie has to be deleted, not just stopped, and the label must show none. One idle
    // movie stays ready as the label's child for the next start.
    QVERIFY(running.isNull());
    QVERIFY(!gif->movie());
    const QList<QMovie *> movies = gif->findChildren<QMovie *>();
    QCOMPARE(movies.size(), 1);
    QCOMPARE(movies.first()->state(), QMovie::NotRunning);
    // The first button is the iPhone 8, whose guide has no Start button. The other cases do not
    // look at it.
    if (change == "button")
        QVERIFY(child<QPushButton>(&page, "pushButton_start")->isHidden());
}

// Runs through mixed families and buttons, some of them out of reach, such as button 2 of an iPad.
// Even rounds end on the second iPhone or iPod model, where Start is offered, and odd ones on the
// first iPad or Apple TV model, where it is not, so the countdown is started 25 times.
void TestGuidePages::noMovieGrowthAfterFiftyChanges()
{
    CEnterDFUModeView page(nullptr);
    auto *gif = child<QLabel>(&page, "label_gif");
    auto *start = child<QPushButton>(&page, "pushButton_start");
    for (int i = 0; i < 50; ++i) {
        page.SelectDevice(DeviceModel(1 + i % 4), i % 3);
        child<QPushButton>(&page, (i % 2) ? "pushButton_device1" : "pushButton_device2")->click();
        if (!start->isHidden())
            start->click();
    }
    // Counted over the whole page and again under the label, so a movie given another parent would
    // show up as well.
    QCOMPARE(page.findChildren<QMovie *>().size(), 1);
    QCOMPARE(gif->findChildren<QMovie *>().size(), 1);
}

// The layout depends on language and family together. Arabic is mirrored; Arabic and Malaysian use
// wider buttons for the iPad family alone; German keeps the ordinary places even there. The iPhone
// and iPod rows make sure that the wider buttons do not spread to other families.
void TestGuidePages::layoutByLanguage_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("labelX");
    QTest::addColumn<int>("comboX");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("linkAlignment");
    QTest::addColumn<QRect>("button1");
    QTest::addColumn<QRect>("button2");
    QTest::addColumn<QRect>("underline1");
    QTest::addColumn<QRect>("underline2");

    // Direction and alignment are kept as int, and layoutByLanguage casts the widgets' values in
    // the same way before it compares.
    const int rtl = Qt::RightToLeft, ltr = Qt::LeftToRight;
    const int alignArabic = int(Qt::AlignLeft | Qt::AlignHCenter);
    const int alignOther = int(Qt::AlignRight | Qt::AlignHCenter);
    // The rectangles are x, y, width, height. The "wide" set is for the long iPad names, the
    // "form" set for the ordinary places, and the "Line" ones are the underlines below the first
    // two buttons.
    const QRect wide1(5, 6, 270, 36), wide2(285, 6, 270, 36), wideLine1(70, 47, 142, 2), wideLine2(337, 47, 142, 2);
    const QRect form1(5, 6, 210, 36), form2(225, 6, 230, 36), formLine1(40, 47, 142, 2), formLine2(272, 47, 142, 2);
    // Right to left the row is mirrored in the 1000 px card: the first model button at the right.
    const QRect wide1Rtl(725, 6, 270, 36), wide2Rtl(445, 6, 270, 36), wideLine1Rtl(788, 47, 142, 2),
        wideLine2Rtl(521, 47, 142, 2);
    // Every mirrored x is 1000 - x - width. For the first ordinary button that is 1000 - 5 - 210 =
    // 785, and for its underline 1000 - 40 - 142 = 818. Width, height and y stay the same.
    const QRect form1Rtl(785, 6, 210, 36), form2Rtl(545, 6, 230, 36), formLine1Rtl(818, 47, 142, 2),
        formLine2Rtl(586, 47, 142, 2);
    for (PageKind kind : { DfuPage, RecoveryPage }) {
        const char *name = kind == DfuPage ? "DFU" : "recovery";
        // The label and the combo box swap sides by the same sum: 1000 - 684 - 180 = 136 and 1000
        // - 864 - 130 = 6.
        QTest::addRow("%s Arabic iPad", name) << kind << "Arabic" << 2 << 136 << 6 << rtl << alignArabic << wide1Rtl
                                              << wide2Rtl << wideLine1Rtl << wideLine2Rtl;
        QTest::addRow("%s Arabic iPhone", name) << kind << "Arabic" << 1 << 136 << 6 << rtl << alignArabic
                                                << form1Rtl << form2Rtl << formLine1Rtl << formLine2Rtl;
        QTest::addRow("%s Malaysian iPad", name) << kind << "Malaysian" << 2 << 684 << 864 << ltr << alignOther
                                                 << wide1 << wide2 << wideLine1 << wideLine2;
        QTest::addRow("%s Malaysian iPod", name) << kind << "Malaysian" << 3 << 684 << 864 << ltr << alignOther
                                                 << form1 << form2 << formLine1 << formLine2;
        QTest::addRow("%s German iPad", name) << kind << "German" << 2 << 684 << 864 << ltr << alignOther << form1
                                              << form2 << formLine1 << formLine2;
    }
}

void TestGuidePages::layoutByLanguage()
{
    QFETCH(PageKind, kind);
    QFETCH(QString, language);
    QFETCH(int, family);
    QFETCH(int, labelX);
    QFETCH(int, comboX);
    QFETCH(int, direction);
    QFETCH(int, linkAlignment);
    QFETCH(QRect, button1);
    QFETCH(QRect, button2);
    QFETCH(QRect, underline1);
    QFETCH(QRect, underline2);
    auto page = makePage(kind);
    QWidget *p = page.get();

    changeLanguage(p, language);
    // Chosen after the language, so the places have to survive a change of family. In the iPhone
    // rows this is the entry already set, so there the language change alone has to do the work.
    child<QComboBox>(p, "comboBox_deviceType")->setCurrentIndex(family - 1);

    QCOMPARE(child<QLabel>(p, "label_deviceType")->geometry(), QRect(labelX, 6, 180, 36));
    QCOMPARE(child<QComboBox>(p, "comboBox_deviceType")->geometry(), QRect(comboX, 12, 130, 27));
    for (const char *step : { "widget_step1", "widget_step2", "widget_step3" })
        QCOMPARE(int(child<QWidget>(p, step)->layoutDirection()), direction);
    QCOMPARE(int(child<QLabel>(p, "label_link")->alignment()), linkAlignment);
    QCOMPARE(child<QPushButton>(p, "pushButton_device1")->geometry(), button1);
    QCOMPARE(child<QPushButton>(p, "pushButton_device2")->geometry(), button2);
    QCOMPARE(child<QLabel>(p, "label_device1")->geometry(), underline1);
    QCOMPARE(child<QLabel>(p, "label_device2")->geometry(), underline2);
    const bool mirrored = direction == Qt::RightToLeft;
    QCOMPARE(child<QPushButton>(p, "pushButton_device3")->geometry(), QRect(mirrored ? 330 : 470, 6, 200, 36));
    QCOMPARE(child<QLabel>(p, "label_device3")->geometry(), QRect(mirrored ? 356 : 502, 47, 142, 2));
}

// "timed" marks the models with the Start button and countdown. Their picture has two panels, the
// others have three with arrows between them.
void TestGuidePages::arabicMirrorsStepsAndPicture_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("timed");
    QTest::newRow("DFU iPhone 8") << DfuPage << 1 << 0 << "dfu_iphone8.png" << false;
    QTest::newRow("DFU Apple TV HD") << DfuPage << 4 << 1 << "dfu-appleTV_hd.png" << false;
    QTest::newRow("recovery iPad") << RecoveryPage << 2 << 1 << "recovery_ipad.png" << false;
    QTest::newRow("recovery iPod touch 7") << RecoveryPage << 3 << 0 << "recovery_ipod7.png" << false;
    QTest::newRow("DFU iPhone 7") << DfuPage << 1 << 1 << "dfu_iphone7.png" << true;
    QTest::newRow("DFU other iPhone") << DfuPage << 1 << 2 << "dfu_iphone_other.png" << true;
}

// In Arabic the steps run right to left: step 1 on the right, the picture's panels in the same
// order with their drawings as they are, the arrows between them pointing left.
void TestGuidePages::arabicMirrorsStepsAndPicture()
{
    QFETCH(PageKind, kind);
    QFETCH(int, family);
    QFETCH(int, button);
    QFETCH(QString, picture);
    QFETCH(bool, timed);
    auto page = makePage(kind);
    QWidget *p = page.get();
    // The page must really be shown, because isVisible is asked of the Start button further down.
    p->show();
    changeLanguage(p, "Arabic");
    page->SelectDevice(DeviceModel(family), button);
    // Lets the events still in the queue, such as a posted language change, take effect before
    // anything is measured.
    QCoreApplication::sendPostedEvents();

    const QRect step1 = child<QWidget>(p, "widget_step1")->geometry();
    const QRect step2 = child<QWidget>(p, "widget_step2")->geometry();
    const QRect step3 = child<QWidget>(p, "widget_step3")->geometry();
    QVERIFY2(step1.left() > step2.right() && step2.left() > step3.right(), "steps not right to left");
    // QRect::right is the last pixel inside, hence the + 1. Step 1 ends 56 pixels before the right
    // edge, the same margin it has on the left in English.
    QCOMPARE(step1.right() + 1, child<QWidget>(p, "widget")->width() - 56);

    // The source picture takes the same way through a pixmap as the shown one, and both end up as
    // ARGB32, so a difference can only come from the content.
    const QImage drawn = QPixmap::fromImage(QImage(skinImage("/DFURecoveryGuide/" + picture)))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    const QImage shown = shownPicture(p).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), drawn.size());
    const int width = drawn.width(), height = drawn.height();
    // Pairs of left edge and width, in a picture 850 pixels wide. The two panels cover 10 to 376
    // and 386 to 840; the three cover 10 to 272, 294 to 556 and 578 to 840.
    const QList<QPair<int, int>> panels = timed ? QList<QPair<int, int>>{ { 10, 366 }, { 386, 454 } }
                                                : QList<QPair<int, int>>{ { 10, 262 }, { 294, 262 }, { 578, 262 } };
    for (const auto &panel : panels) {
        const QRect from(panel.first, 0, panel.second, height);
        // A panel's new place is picture width - x - panel width: the first of three goes from 10
        // to 850 - 10 - 262 = 578. Its pixels are compared unflipped, since mirrored drawings
        // would show the buttons on the wrong side of the device.
        const QRect to(width - panel.first - panel.second, 0, panel.second, height);
        QVERIFY2(shown.copy(to) == drawn.copy(from), qPrintable(QString("panel at %1").arg(panel.first)));
    }
    if (timed) {
        // The Start button moves with its panel to the right, the countdown with its own to the left.
        auto *start = child<QPushButton>(p, "pushButton_start");
        QVERIFY(start->isVisible());
        // The first panel moves from 10 to 474, and the button keeps its distance from the panel's
        // edge: 69 + 474 - 10 = 533.
        QCOMPARE(start->x(), 69 + (width - 10 - 366) - 10);
        start->click();
        // Checked after the click, which places the countdown. It lies 394 - 386 = 8 pixels inside
        // its panel, whose new left edge is 850 - 386 - 454 = 10, so x is 18.
        QCOMPARE(child<QLabel>(p, "label_gif")->x(), 394 - 386 + (width - 386 - 454));
    } else {
        // The arrow between the first two panels, mirrored, lies between them still.
        const QRect gap(272, 0, 22, height);
        const QImage arrow = drawn.copy(gap);
        // Makes sure the arrow is not symmetrical. If it were, the next check could not tell a
        // flipped arrow from an untouched one.
        QVERIFY(arrow.mirrored(true, false) != arrow);
        // The gap from 272 to 294 lands at 850 - 294 = 556, between the moved second and first
        // panels.
        QCOMPARE(shown.copy(QRect(width - 294, 0, 22, height)), arrow.mirrored(true, false));
    }

    // Back in English: the form's places and the picture as drawn.
    changeLanguage(p, "English");
    // Selects the same model again, so the English picture and positions are checked for the same
    // row and not for whatever the language change left selected.
    page->SelectDevice(DeviceModel(family), button);
    QCOMPARE(child<QWidget>(p, "widget_step1")->x(), 56);
    QCOMPARE(child<QWidget>(p, "widget_step3")->x(), 671);
    QCOMPARE(shownPicture(p).convertToFormat(QImage::Format_ARGB32), drawn);
    if (timed)
        QCOMPARE(child<QPushButton>(p, "pushButton_start")->x(), 69);
}

void TestGuidePages::arabicTwiceMovesOnceAndBack_data() { familyChangeSelectsFirstButton_data(); }

// A page that shifts its widgets from where they stand, instead of setting fixed places, would
// move them a second time on the repeated event or not find its way back.
void TestGuidePages::arabicTwiceMovesOnceAndBack()
{
    QFETCH(PageKind, kind);
    auto page = makePage(kind);
    QWidget *p = page.get();
    auto *label = child<QLabel>(p, "label_deviceType");
    auto *combo = child<QComboBox>(p, "comboBox_deviceType");

    changeLanguage(p, "Arabic");
    // The language is already Arabic, so this event brings no change and the places must stay as
    // they are.
    QEvent again(QEvent::LanguageChange);
    QCoreApplication::sendEvent(p, &again);
    QCOMPARE(label->x(), 136);
    QCOMPARE(combo->x(), 6);

    changeLanguage(p, "English");
    QCOMPARE(label->x(), 684);
    QCOMPARE(combo->x(), 864);
    QCOMPARE(child<QWidget>(p, "widget_step1")->layoutDirection(), Qt::LeftToRight);
}

// Uses models other than the first, because a retranslation that fell back to button 0 would go
// unnoticed with the first one. Step 3 is given in English, the text it must return to.
void TestGuidePages::retranslationKeepsSelection_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("step3");
    QTest::newRow("DFU other iPhone") << DfuPage << 1 << 2
        << "Release the Side button but continue holding the Home button for at least 5 seconds.";
    QTest::newRow("DFU iPod touch 6") << DfuPage << 3 << 1
        << "Release the Power button but continue holding the Home button for at least 5 seconds.";
    QTest::newRow("recovery other iPhone") << RecoveryPage << 1 << 2
        << "Keep holding both buttons until you see the icon \"Connect to iTunes\" on your device.";
    QTest::newRow("recovery Apple TV HD") << RecoveryPage << 4 << 1
        << "Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV "
           "enters recovery mode, the program will proceed to the next step.";
}

void TestGuidePages::retranslationKeepsSelection()
{
    QFETCH(PageKind, kind);
    QFETCH(int, family);
    QFETCH(int, button);
    QFETCH(QString, step3);
    auto page = makePage(kind);
    QWidget *p = page.get();
    p->show();   // a top-level window gets the application's language change
    page->SelectDevice(DeviceModel(family), button);
    const QImage picture = shownPicture(p);

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The step, title, link and model button texts are expected under the name of the page's
    // class, taken from its meta-object so that it fits either page.
    const QString context = QLatin1String(p->metaObject()->className());
    // The change reaches the window through the event loop, so the comparison is repeated until
    // the text arrives or the time runs out.
    QTRY_COMPARE(child<QLabel>(p, "label_step3")->text(), "[" + context + "]" + step3);
    // The page hears of the removal only when events are processed again, which happens in the
    // last comparison. Until then it still shows the marked texts that the checks below read, so
    // nothing that runs the event loop may be put between them.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(int(page->GetDeviceModel()), family);
    QCOMPARE(page->GetBtnIndex(), button);
    QCOMPARE(child<QComboBox>(p, "comboBox_deviceType")->currentIndex(), family - 1);
    QVERIFY(!child<QLabel>(p, QByteArray("label_device" + QByteArray::number(button + 1)).constData())->isHidden());
    QCOMPARE(shownPicture(p), picture);
    QVERIFY(child<QLabel>(p, "label_title")->text().startsWith("[" + context + "]To begin repairing"));
    QVERIFY(child<QLabel>(p, "label_link")->text().contains("[" + context + "]repair the iTunes driver"));
    QVERIFY(child<QPushButton>(p, "pushButton_device1")->text().startsWith("[" + context + "]"));
    // The Start button's text is looked up under a context of its own, written out here, and not
    // under the class name used above. Both kinds of text have to be renewed.
    if (kind == DfuPage)
        QCOMPARE(child<QPushButton>(p, "pushButton_start")->text(), QString("[EnterDFUModeView]Start "));
    // Back to the source texts once the translator is gone.
    QTRY_COMPARE(child<QLabel>(p, "label_step3")->text(), step3);
}

// The sizes are conditions for the other tests and the layout. The panel and arrow positions in
// arabicMirrorsStepsAndPicture count on 850 x 290, and the countdown's place on 419 x 97. Sixteen
// pictures serve eighteen guide entries because both guides share the two for Apple TV.
void TestGuidePages::skinAssets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const char *name : { "dfu_iphone8", "dfu_iphone7", "dfu_iphone_other", "dfu_ipad_pro", "dfu_ipad",
                              "dfu_ipod7", "dfu_ipod6", "dfu-appleTV", "dfu-appleTV_hd", "recovery_iphone8",
                              "recovery_iphone7", "recovery_iphone_other", "recovery_ipad_pro", "recovery_ipad",
                              "recovery_ipod7", "recovery_ipod6" })
        QTest::newRow(name) << QString("%1.png").arg(name) << QSize(850, 290);
    for (const char *name : { "iphone.png", "ipad.png", "ipodTuh.png", "appletv.png" })
        QTest::newRow(name) << QString(name) << QSize(14, 14);
    QTest::newRow("xia_normal") << "xia_normal.png" << QSize(7, 5);
    QTest::newRow("xia_hover") << "xia_hover.png" << QSize(7, 5);
    QTest::newRow("sahng") << "sahng.png" << QSize(7, 4);
    QTest::newRow("countdown") << "TimeNum.gif" << QSize(419, 97);
}

void TestGuidePages::skinAssets()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QImageReader reader(skinImage("/DFURecoveryGuide/" + file));
    // canRead fails for a missing file as well as for one whose content is not an image, and names
    // it before the sizes are compared.
    QVERIFY2(reader.canRead(), qPrintable(file));
    QCOMPARE(reader.size(), size);
}

void TestGuidePages::countdownAnimation()
{
    // The countdown times the presses: at least 15 seconds, played once, ending on its last frame.
    QMovie movie(skinImage("/DFURecoveryGuide/TimeNum.gif"));
    QVERIFY(movie.isValid());
    // 0 means that the animation is not repeated; an endless one would give -1.
    QCOMPARE(movie.loopCount(), 0);
    int total = 0;
    const int frames = movie.frameCount();
    QVERIFY(frames > 15);
    for (int i = 0; i < frames; ++i) {
        // The delay belongs to the current frame, so each frame has to be made current before its
        // delay is added.
        QVERIFY(movie.jumpToFrame(i));
        total += movie.nextFrameDelay();
    }
    // In milliseconds. The lower limit equals the longest times in the steps of a timed model
    // added up: 10 seconds for the first hold and 5 for the second.
    QVERIFY2(total >= 15000 && total <= 20000, qPrintable(QString::number(total)));
}

void TestGuidePages::stepsTranslated_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<QString>("language");
    QTest::newRow("DFU guide, German") << DfuPage << "German";
    QTest::newRow("DFU guide, Arabic") << DfuPage << "Arabic";
    QTest::newRow("recovery guide, German") << RecoveryPage << "German";
    QTest::newRow("recovery guide, Arabic") << RecoveryPage << "Arabic";
}

// Every step of the nine models comes out of the language's compiled translations.
void TestGuidePages::stepsTranslated()
{
    QFETCH(PageKind, kind);
    QFETCH(QString, language);
    auto page = makePage(kind);
    // Selects each model in turn on the one page and collects its three steps in a fixed order, so
    // that the lists of two runs can be compared entry by entry.
    const auto stepsOfEveryModel = [&page] {
        QStringList steps;
        // Models per family, indexed by family - 1. It has to follow the pages: with a number too
        // high the first model would be read again in place of the missing one.
        const int buttons[] = {3, 2, 2, 2};
        for (int family = DeviceModel_iPhone; family <= DeviceModel_AppleTV; ++family) {
            for (int button = 0; button < buttons[family - 1]; ++button) {
                page->SelectDevice(DeviceModel(family), button);
                for (const char *name : {"label_step1", "label_step2", "label_step3"})
                    steps << child<QLabel>(page.get(), name)->text();
            }
        }
        return steps;
    };
    const QStringList english = stepsOfEveryModel();
    // (3 + 2 + 2 + 2) models with 3 steps each.
    QCOMPARE(english.size(), 27);

    QTranslator translator;
    QVERIFY(translator.load(TestPaths::stageDir() + "/Language/" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    // No events are processed since the translator was installed, so the new texts have to come
    // from SelectDevice, which must translate them afresh each time.
    const QStringList translated = stepsOfEveryModel();
    QCoreApplication::removeTranslator(&translator);

    // Entry i is step i % 3 + 1 of model i / 3, counted from 0: entry 7 is step 2 of the third
    // iPhone model.
    for (int i = 0; i < english.size(); ++i) {
        QVERIFY2(!english.at(i).isEmpty(), qPrintable(QString::number(i)));
        // A text that stays the same counts as untranslated, for instance because its wording in
        // the code no longer matches the one in the translation file. The message shows which text
        // it is.
        QVERIFY2(translated.at(i) != english.at(i), qPrintable(english.at(i)));
    }
}

// Creates the application object the widgets need and runs the slots. The .moc file is included
// below because the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestGuidePages)
#include "tst_guide_pages.moc"
