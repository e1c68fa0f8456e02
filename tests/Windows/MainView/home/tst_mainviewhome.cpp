/*
 * Drives the real main window through simulated devices and mouse clicks, and checks what its home
 * page shows, opens and records. One window, one control handle and one temporary program folder
 * are built in initTestCase and shared by the tests; init empties the records and cleanup puts
 * language, support file and page back. A test typically moves the device with loadDevice, clicks
 * a control found by object name, then compares the page stack, the recorded events or the caught
 * links. Modal boxes are answered from a timer, because the click that opens one does not return
 * before it closes.
 */
#include "config/AppConfig.h"
#include "Common/CommonTools.h"
#include "Common/StringCipher.h"
#include "DataCollectionGA4Control.h"
#include "KelvaneControl.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "VovodozezControl.h"
#include "Windows/MainView/MainView.h"
#include "Windows/MainView/MainViewControl.h"
#include "Windows/MainView/MainViewWidget.h"
#include "Windows/recovery/RecoveryModuleMgrView.h"
#include "Windows/repair/RepairModuleMgrView.h"
#include "Windows/reset/ResetModuleMgrView.h"
#include "Windows/upgrade/UpgradeModuleMgrView.h"
#include "controls/ULMessageBox.h"
#include "controls/ULStyleWidget.h"
#include "controls/ULTagLabel.h"
#include "iTunesMgr/CheckItunesThread.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Stored enciphered in the URL table by initTestCase and compared in plain form by
// tipLinkOpensGuide, so one constant covers both ends.
const char kGuideAddress[] = "https://www.brannoch.example/quorvia-mendrel/guide/device-not-recognized/";
// Appended to the temporary program folder, hence the leading slash. The tests switch device
// support on and off through the mere presence of this file.
const char kDeviceSupportFile[] =
    "/sysroot/C/Program Files/Common Files/Apple/Mobile Device Support/AppleMobileDeviceService.exe";

// Missing parent folders are made first, since QFile::open does not create them. A failed mkpath
// needs no check of its own, because the open then fails too; a short write also returns false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Flattens the recorded requests into one list in sending order. A request can carry several event
// texts, so the size of the list is a count of events and not of requests.
QStringList recordedEvents()
{
    QStringList texts;
    for (const ZVFoundation::GA4RecordedRequest &request : ZVFoundation::DataCollectionGA4Control::Recorded())
        texts += request.eventTexts;
    return texts;
}

// Finds a descendant by object name and type at any depth. A missing one ends the whole run
// through qFatal, so callers use the result without a null check; use findChild directly where
// absence is a legitimate result.
template <class T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Filters on visibility because some dialogs are kept after closing and reused, such as the
// recovery dialog under the home page. Their existence alone says nothing about what is on screen.
QList<QDialog *> visibleDialogs(QWidget *parent)
{
    QList<QDialog *> visible;
    for (QDialog *dialog : parent->findChildren<QDialog *>())
        if (dialog->isVisible())
            visible.append(dialog);
    return visible;
}

// The device in `mode` ("normal", "recovery", "dfu"; empty: none). Recovery requests do nothing,
// so the device stays where the test put it.
QJsonObject scenario(const QString &mode)
{
    // The connect, trust and mode switch delays are zero, which keeps the polling in loadDevice
    // short.
    QJsonObject s{{"timing", QJsonObject{{"connectMs", 0}, {"trustMs", 0}, {"modeSwitchMs", 0},
                                         {"appleServiceMs", 3600000}}},
                  {"recovery", QJsonObject{{"enter", false}, {"exit", false}}}};
    // With an empty mode the "device" key is left out altogether, which is how the tests ask for
    // no device.
    if (!mode.isEmpty())
        s.insert("device", QJsonObject{{"mode", mode}, {"trusted", true}, {"productType", "iPhone15,2"}});
    return s;
}

// Maps the scenario's mode names to the numbers GetConnectMode is compared with. An empty mode
// gives 0, and so does a misspelt one, which would then pass for "no device".
int modeNumber(const QString &mode)
{
    return mode == "normal" ? 1 : mode == "recovery" ? 2 : mode == "dfu" ? 3 : 0;
}

// Answers every modal widget that shows while it lives with `answer`, which must close it.
class ModalAnswerer : public QObject
{
public:
    // A modal box runs its own event loop inside the click that opened it, and this timer keeps
    // firing there every 5 ms. That is how the answer gets in while the test itself is blocked.
    // Create the object before the click and keep it alive until the last box has closed.
    explicit ModalAnswerer(std::function<void(QWidget *)> answer) : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            // Counts before answering, so a box of the wrong kind is counted too. If the answer
            // left the modal open, the next tick would count it again; a test expecting exactly 1
            // therefore also proves that the box closed.
            ++shown;
            m_answer(modal);
        });
        m_timer.start(5);
    }
    int shown = 0;

private:
    std::function<void(QWidget *)> m_answer;
    QTimer m_timer;
};

} // namespace

// Receives what QDesktopServices::openUrl would hand to the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
    // Whether a modal box was still showing when each link was opened.
    QList<bool> modalShowing;
public slots:
    // QDesktopServices calls this slot by its name, "open", so renaming it means changing the
    // string given to setUrlHandler as well. The modal state has to be sampled here, because by
    // the time the test regains control the box is gone in either case.
    void open(const QUrl &url)
    {
        opened.append(url);
        modalShowing.append(QApplication::activeModalWidget() != nullptr);
    }
};

// Holds the shared window and the fixtures around it. Qt Test runs the private slots in the order
// they are declared, calling init and cleanup around each data row, and at least noDeviceTip
// depends on its place before recoveryDialogOpensModally.
class TestMainViewHome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void homePageForm();
    void enableTable_data();
    void enableTable();
    void noDeviceTip_data();
    void noDeviceTip();
    void tipLinkOpensGuide();
    void recoveryDialogOpensModally_data();
    void recoveryDialogOpensModally();
    void tileSignalBeforeEvent_data();
    void tileSignalBeforeEvent();
    void modulePageBuiltAnewOnEachVisit_data();
    void modulePageBuiltAnewOnEachVisit();
    void sameModuleTwiceInARow();
    void deviceSupportMissing_data();
    void deviceSupportMissing();
    void switchFromModuleWithoutSupportGoesHome();
    void advancedRepairWaySkipsCheck();
    void languageLayouts_data();
    void languageLayouts();
    void languageChangeRetranslates();

private:
    // Returns false on timeout instead of failing by itself, so wrap each call in QVERIFY.
    bool loadDevice(const QString &mode);
    void setDeviceSupport(bool installed);
    // A module page contains a stack with this same name, but it lies inside the window's stack,
    // so a search starting at the window reaches the outer one first. To get the inner one, search
    // from the page.
    QStackedWidget *stack() const { return child<QStackedWidget>(m_window, "WidgetMgr"); }
    QLabel *caption() const { return child<QLabel>(m_window, "label_modeText"); }
    // Destroys objects that were handed to deleteLater. Needed before checking that a page is
    // gone, since the pages are not deleted at the moment they are replaced.
    void releaseDeferred();

    // Reset last in cleanupTestCase, after everything that was set up while it was in force.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<KelvaneControl> m_control;
    UrlCatcher m_catcher;
    // Owned by this class and deleted by hand in cleanupTestCase. m_home is a descendant of the
    // window and dies with it, so it must not be deleted separately.
    CMainView *m_window = nullptr;
    CMainViewWidget *m_home = nullptr;
};

bool TestMainViewHome::loadDevice(const QString &mode)
{
    // Loading a scenario does not by itself mean the program has noticed the device, so the loop
    // below waits until the event manager reports the wanted mode.
    m_control->LoadScenario(scenario(mode));
    const int wanted = modeNumber(mode);
    // Up to 400 rounds with a 5 ms wait, so about two seconds before giving up. The mode is
    // checked ahead of each wait, and a change that is already through returns at once.
    for (int i = 0; i < 400; ++i) {
        QCoreApplication::processEvents();
        if (CMobileEventMgr::GetInstance()->GetConnectMode() == wanted)
            return true;
        QTest::qWait(5);
    }
    return false;
}

void TestMainViewHome::setDeviceSupport(bool installed)
{
    // Safe to call repeatedly with the same value: installing truncates and rewrites the file, and
    // removing accepts that it is already absent.
    const QString file = m_program->path() + kDeviceSupportFile;
    if (installed)
        QVERIFY(writeFile(file, "service"));
    else
        QVERIFY(!QFile::exists(file) || QFile::remove(file));
}

void TestMainViewHome::releaseDeferred()
{
    // Qt does not deliver deferred deletions from a plain processEvents call, so they are asked
    // for by event type. The null receiver means objects of the whole thread, not just the page
    // under test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainViewHome::initTestCase()
{
    // Boxes and dialogs open and close throughout; none of them may end the application as the
    // last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    m_env.reset(new TestEnvScope);
    m_program.reset(new QTemporaryDir);
    QVERIFY(m_program->isValid());
    const QString root = m_program->path();
    // The program folder, configuration and language files are all in place before the main window
    // is built further down, so that the window starts from them and not from the machine's own
    // installation.
    RvSystemControl::SetProgramFolder(root);
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(root);

    // A URL table of our own with the guide key, enciphered as the program keeps it.
    CAppConfig::Reset();
    CAppConfig::SetFilePath(root + "/RestovaneConfig.ini");
    // Must be the same value as the cipher below is built with, otherwise the address in the table
    // could not be read back.
    CAppConfig::SetValue(ConfigKey::UrlCipherKey, "0x7C4E");
    CStringCipher cipher(0x7C4E);
    // Writing this file also creates the Language folder, which the later copy of German.qm relies
    // on, as QFile::copy makes no folders.
    QVERIFY(writeFile(root + "/Language/language.ini",
                      "[Language]\nEnglish=English\nGerman=German\nArabic=Arabic\n\n"
                      "[AppDefaultURL]\nEnglish=English/\nGerman=English/\nArabic=English/\n"));
    QVERIFY(writeFile(root + "/Language/language", "English"));
    // The three languages share the English folder through the AppDefaultURL section, so one table
    // is enough. The enciphered text is escaped because it may contain characters such as < or &
    // that would break the XML.
    QVERIFY(writeFile(root + "/Language/English/main/English_URL.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table><menu><childMenu>"
                      "<key>not_connected_guide</key><flag>1</flag><value>"
                          + cipher.EncipherText(QString(kGuideAddress)).toHtmlEscaped().toUtf8()
                          + "</value></childMenu></menu></table>\n"));
    // The program's own German translation, as staged.
    QVERIFY(QFile::copy(TestPaths::stageDir() + "/Language/German.qm", root + "/Language/German.qm"));
    CommonTools::SetLanguageAppFolder(root);
    setDeviceSupport(true);

    // Catches the links for these schemes, so no browser or file manager starts during the run.
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
    ZVFoundation::DataCollectionGA4Control::SetRecording(true);
    // Set ahead of the GetInstance call below, so that the event manager starts with no device
    // attached.
    KelvaneControl::SetStartupScenario(scenario(QString()));
    QVERIFY(CMobileEventMgr::GetInstance());
    m_control.reset(new KelvaneControl(KelvaneControl::Current()));
    QVERIFY(m_control->IsValid());

    m_window = new CMainView(nullptr);
    // Stops the window's own background check, so that it cannot bring up a dialog of its own;
    // several tests count the visible dialogs.
    m_window->findChild<CheckItunesThread *>()->StopCheck(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_home = m_window->findChild<CMainViewWidget *>();
    QVERIFY(m_home);
}

void TestMainViewHome::init()
{
    // Runs before each data row. Tests compare complete lists and even take the number of events
    // at a given moment, so leftovers from an earlier row would make them fail.
    m_catcher.opened.clear();
    m_catcher.modalShowing.clear();
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
}

void TestMainViewHome::cleanup()
{
    // Runs after each data row, also after a failed one, so a test can leave early with the
    // support file removed or a dialog open. The device is not put back: a test that depends on
    // its mode must load it itself.
    setDeviceSupport(true);
    for (QDialog *dialog : visibleDialogs(m_window))
        dialog->hide();
    // Skipped when the language is already English, which spares most rows a retranslation of the
    // window.
    if (ZVApplicationInfo::GetCurrentLanguage() != "English") {
        QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
        QCoreApplication::processEvents();
    }
    // Leaves any open module page; the deferred deletion that follows makes sure that page does
    // not survive into the next test.
    m_window->SlotShowMainViewWidget();
    releaseDeferred();
}

void TestMainViewHome::cleanupTestCase()
{
    // The window goes first, while the control, the configuration and the temporary files it was
    // built on still exist. The folder itself is removed from disk by m_program.reset().
    delete m_window;
    m_control.reset();
    KelvaneControl::ClearStartupScenario();
    ZVFoundation::DataCollectionGA4Control::SetRecording(false);
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    CommonTools::SetLanguageAppFolder(QString());
    CAppConfig::Reset();
    VovodozezControl::Reset();
    RvSystemControl::Reset();
    m_program.reset();
    m_env.reset();
}

void TestMainViewHome::homePageForm()
{
    QCOMPARE(stack()->currentWidget(), m_home);
    QCOMPARE(m_home->parentWidget(), stack());
    QCOMPARE(m_home->minimumSize(), QSize(1080, 570));
    QCOMPARE(child<QWidget>(m_home, "widget_repair")->size(), QSize(433, 262));
    QCOMPARE(child<QWidget>(m_home, "widget_recovery")->size(), QSize(433, 262));
    QVERIFY(qobject_cast<ULStyleWidget *>(child<QWidget>(m_home, "widget_reset")));
    QCOMPARE(child<QWidget>(m_home, "widget_reset")->size(), QSize(433, 169));
    QCOMPARE(child<QWidget>(m_home, "widget_upgrade")->size(), QSize(433, 169));

    QCOMPARE(child<QLabel>(m_home, "label_repairTitle")->text(), QString("Apple System Repair"));
    QCOMPARE(child<QLabel>(m_home, "label_upgradeNote")->text(),
             QString("iPhone free upgrade / downgrade to easily update your mobile phone system"));
    QCOMPARE(child<QPushButton>(m_home, "btn_startRepair")->text(), QString("Start Repair"));
    QCOMPARE(child<QPushButton>(m_home, "btn_enter")->text(), QString("Enter"));
    QCOMPARE(child<QPushButton>(m_home, "btn_quite")->text(), QString("Exit"));
    for (const char *name : {"btn_startRepair", "btn_enter", "btn_quite"})
        QCOMPARE(child<QPushButton>(m_home, name)->cursor().shape(), Qt::PointingHandCursor);

    // The "FREE" tag sits in the recovery tile's top-right corner, the upgrade tag in the upgrade tile's.
    QWidget *recovery = child<QWidget>(m_home, "widget_recovery");
    auto *free = recovery->findChild<ULTagLabel *>();
    QVERIFY(free);
    QCOMPARE(free->text(), QString("FREE"));
    QCOMPARE(free->geometry().topRight(), recovery->rect().topRight());
    QLabel *upgradeTag = child<QLabel>(child<QWidget>(m_home, "widget_upgrade"), "label_upgradeTag");
    // The tile is 433 wide and the tag 86, so x = 433 - 86 = 347 puts the tag flush with the right
    // edge.
    QCOMPARE(upgradeTag->geometry(), QRect(347, 0, 86, 20));

    // The pictures the style sheet names for the tiles are shipped, in the tiles' sizes.
    const QString images = TestPaths::sourceDir() + "/resources/skin/images/MainView/";
    const QList<QPair<QString, QSize>> pictures{{"repair.svg", {130, 130}}, {"recovery.svg", {130, 130}},
                                                {"reset.svg", {50, 70}}, {"upgrade.svg", {50, 70}},
                                                {"upgrade_tag.svg", {86, 20}}};
    // Read from the source tree, not from the running widgets. An image is null if the file is
    // missing or Qt has no SVG image plugin, so either shows up here under the picture's name.
    for (const auto &picture : pictures) {
        const QImage image(images + picture.first);
        QVERIFY2(!image.isNull(), qPrintable(picture.first));
        QCOMPARE(image.size(), picture.second);
    }
}

// The "before" mode is chosen so that at least one button has to change in each row. From recovery
// to DFU, for example, Enter goes from disabled to enabled; a page that ignored the new mode would
// fail.
void TestMainViewHome::enableTable_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<bool>("exit");
    QTest::newRow("0 no device") << "recovery" << "" << true << true;
    QTest::newRow("1 normal") << "" << "normal" << true << false;
    QTest::newRow("2 recovery") << "normal" << "recovery" << false << true;
    QTest::newRow("3 DFU") << "recovery" << "dfu" << true << true;
}

void TestMainViewHome::enableTable()
{
    QFETCH(QString, before);
    QFETCH(QString, mode);
    QFETCH(bool, enter);
    QFETCH(bool, exit);

    QVERIFY(loadDevice(before));
    QPushButton *enterButton = child<QPushButton>(m_home, "btn_enter");
    QPushButton *exitButton = child<QPushButton>(m_home, "btn_quite");
    QVERIFY(loadDevice(mode));
    // loadDevice returns as soon as the manager knows the mode, and the page may follow a little
    // later, hence the retrying comparisons.
    QTRY_COMPARE(enterButton->isEnabled(), enter);
    QTRY_COMPARE(exitButton->isEnabled(), exit);
}

// The expected height of the box goes with the language: the German text needs 286 where English
// and Arabic fit in 270.
void TestMainViewHome::noDeviceTip_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::newRow("Enter, English") << "btn_enter" << "English" << 270;
    QTest::newRow("Exit, English") << "btn_quite" << "English" << 270;
    QTest::newRow("Enter, German") << "btn_enter" << "German" << 286;
    QTest::newRow("Exit, Arabic") << "btn_quite" << "Arabic" << 270;
}

void TestMainViewHome::noDeviceTip()
{
    QFETCH(QString, button);
    QFETCH(QString, language);
    QFETCH(int, height);

    // Attaches a device and takes it away again, so the "no device" state is reached by a real
    // disconnection even if nothing was attached before.
    QVERIFY(loadDevice("normal"));
    QVERIFY(loadDevice(QString()));
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QCoreApplication::processEvents();
    // Cleared after the device and language changes, so the lists below hold just what the clicks
    // cause.
    m_control->ClearCalls();
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();

    QList<ULMessageBox *> boxes;
    int boxHeight = 0;
    bool okOnly = false;
    QString tip;
    QStringList eventsWhileShown;
    // The state of the box is copied out while it is showing, since visibility and the moment of
    // the event can no longer be checked after it closes. A modal of another type is closed to
    // avoid a hang; boxes then stays empty and the comparisons below fail.
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *box = qobject_cast<ULMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        boxes << box;
        boxHeight = box->height();
        okOnly = child<QPushButton>(box, "btn_ok")->isVisible() && !child<QPushButton>(box, "btn_cancel")->isVisible();
        tip = child<QLabel>(box, "label_tipText")->text();
        eventsWhileShown = recordedEvents();
        child<QPushButton>(box, "btn_ok")->click();
    });
    QPushButton *clicked = child<QPushButton>(m_home, qPrintable(button));
    QVERIFY(clicked->isEnabled());
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(answerer.shown, 1);
    QCOMPARE(boxHeight, height);
    QVERIFY(okOnly);
    // Taken from inside the box, this shows that the event was recorded before the user answered,
    // not on closing.
    QCOMPARE(eventsWhileShown, QStringList{"not_connected"});
    QVERIFY(tip.startsWith("<p>"));
    QVERIFY(tip.contains("<a href=\"dowork\"><span style=\"color:#207CFB;\">"));
    if (language == "English") {
        QCOMPARE(tip, QString("<p>The one-key entry/exit recovery mode function needs to use a USB cable to connect "
                              "your device to the computer. <a href=\"dowork\"><span style=\"color:#207CFB;\">"
                              "Device connected but not recognized?</span></a></p>"));
    }

    // OK only closes the box: no guide, the device untouched. A second click reuses the box.
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(answerer.shown, 2);
    QCOMPARE(boxes.at(0), boxes.at(1));
    QVERIFY(m_catcher.opened.isEmpty());
    QCOMPARE(recordedEvents(), (QStringList{"not_connected", "not_connected"}));
    QVERIFY(m_control->Calls().filter("RecoveryMode").isEmpty());
    // Holds only as long as no earlier test has opened the recovery dialog, which stays under the
    // home page once made. Keep this test ahead of recoveryDialogOpensModally in the declaration
    // order.
    QCOMPARE(m_home->findChildren<CRecoveryModuleMgrView *>().size(), 0);
}

void TestMainViewHome::tipLinkOpensGuide()
{
    QVERIFY(loadDevice(QString()));
    ModalAnswerer answerer([&](QWidget *modal) {
        QLabel *text = child<QLabel>(modal, "label_tipText");
        // Emits the label's link signal directly, which avoids having to find the link's position
        // in the laid-out text. Nothing here closes the box; the handler of the link has to, or
        // the count of 1 below would not hold.
        QMetaObject::invokeMethod(text, "linkActivated", Q_ARG(QString, "dowork"));
    });
    QTest::mouseClick(child<QPushButton>(m_home, "btn_enter"), Qt::LeftButton);
    QCOMPARE(answerer.shown, 1);
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(kGuideAddress)});
    // The box had closed before the guide opened.
    QCOMPARE(m_catcher.modalShowing, QList<bool>{false});
    QCOMPARE(recordedEvents(), (QStringList{"not_connected", "not_connected_guide"}));
}

void TestMainViewHome::recoveryDialogOpensModally_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("request");
    QTest::newRow("Enter in normal mode") << "normal" << "btn_enter" << "enterRecoveryMode";
    QTest::newRow("Exit in recovery mode") << "recovery" << "btn_quite" << "exitRecoveryMode";
    QTest::newRow("Enter in DFU mode") << "dfu" << "btn_enter" << "enterRecoveryMode";
}

// Clicks the same button twice to see both the opening and the reuse of the dialog. This works
// because the scenario ignores recovery requests: the device keeps its mode, so the button is
// still enabled for the second click.
void TestMainViewHome::recoveryDialogOpensModally()
{
    QFETCH(QString, mode);
    QFETCH(QString, button);
    QFETCH(QString, request);

    QVERIFY(loadDevice(mode));
    m_control->ClearCalls();
    QList<QWidget *> dialogs;
    QStringList callsWhileShown;
    ModalAnswerer answerer([&](QWidget *modal) {
        dialogs << modal;
        // Overwritten at each showing, so the check below sees the calls known when the dialog was
        // up for the second time.
        callsWhileShown = m_control->Calls();
        modal->close();
    });
    QPushButton *clicked = child<QPushButton>(m_home, qPrintable(button));
    QTest::mouseClick(clicked, Qt::LeftButton);
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(answerer.shown, 2);
    auto *dialog = qobject_cast<CRecoveryModuleMgrView *>(dialogs.first());
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), m_home);
    // Made once, reused.
    QCOMPARE(dialogs.at(1), dialogs.at(0));
    QCOMPARE(m_home->findChildren<CRecoveryModuleMgrView *>().size(), 1);
    QVERIFY2(!callsWhileShown.filter(request).isEmpty(), qPrintable(callsWhileShown.join(", ")));
    QVERIFY(recordedEvents().filter("not_connected").isEmpty());
}

void TestMainViewHome::tileSignalBeforeEvent_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("event");
    QTest::newRow("repair") << "btn_startRepair" << "Home_Repair";
    QTest::newRow("reset") << "widget_reset" << "Home_reset";
    QTest::newRow("upgrade") << "widget_upgrade" << "Home_upgrade_downgrade";
}

void TestMainViewHome::tileSignalBeforeEvent()
{
    QFETCH(QString, tile);
    QFETCH(QString, event);

    QStringList order;
    // Each entry joins the signal's name with the number of events recorded at that moment.
    // "repair@0" means the signal came first; had the event been sent before it, the entry would
    // read "repair@1".
    const auto note = [&order](const QString &what) {
        return [&order, what] { order << what + "@" + QString::number(recordedEvents().size()); };
    };
    QMetaObject::Connection connections[] = {
        connect(m_home, &CMainViewWidget::SignalStartRepair, this, note("repair")),
        connect(m_home, &CMainViewWidget::SignalStartReset, this, note("reset")),
        connect(m_home, &CMainViewWidget::SignalStartUpgrade, this, note("upgrade")),
    };
    QTest::mouseClick(child<QWidget>(m_home, qPrintable(tile)), Qt::LeftButton);
    // Disconnected before the first check, because a failing check leaves the function at once and
    // the lambdas hold a reference to the local list.
    for (const auto &connection : connections)
        disconnect(connection);

    // The signal went out while no event had been sent; the event followed.
    QCOMPARE(order.size(), 1);
    QVERIFY2(order.first().endsWith("@0"), qPrintable(order.first()));
    QCOMPARE(recordedEvents(), QStringList{event});
}

void TestMainViewHome::modulePageBuiltAnewOnEachVisit_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("pageClass");
    QTest::newRow("repair") << "btn_startRepair" << "CRepairModuleMgrView";
    QTest::newRow("reset") << "widget_reset" << "CResetModuleMgrView";
    QTest::newRow("upgrade") << "widget_upgrade" << "CUpgradeModuleMgrView";
}

void TestMainViewHome::modulePageBuiltAnewOnEachVisit()
{
    QFETCH(QString, tile);
    QFETCH(QString, pageClass);

    QWidget *start = child<QWidget>(m_home, qPrintable(tile));
    QTest::mouseClick(start, Qt::LeftButton);
    // A QPointer turns null when the page is destroyed, which lets the test watch for the deletion
    // without touching freed memory.
    QPointer<QWidget> first = stack()->currentWidget();
    QVERIFY(first);
    QCOMPARE(first->metaObject()->className(), qPrintable(pageClass));
    QCOMPARE(first->parentWidget(), stack());
    // The module shows its first page in its own stack; the caption stays hidden there.
    QStackedWidget *inner = child<QStackedWidget>(first, "WidgetMgr");
    QCOMPARE(inner->count(), 1);
    QVERIFY(caption()->isHidden());

    // Its back button returns home; the page dies once control is back in the event loop.
    QTest::mouseClick(child<QPushButton>(first, "btn_back"), Qt::LeftButton);
    QCOMPARE(stack()->currentWidget(), m_home);
    QVERIFY(caption()->isHidden());
    QTRY_VERIFY(first.isNull());
    // Just the home page is left, so leaving a module removes its page from the stack as well as
    // destroying it.
    QCOMPARE(stack()->count(), 1);

    QTest::mouseClick(start, Qt::LeftButton);
    QPointer<QWidget> second = stack()->currentWidget();
    QVERIFY(second);
    // The identity of the two pages is not compared, since a new object may get the old address.
    // The null QPointer above already proves that this one is new.
    QCOMPARE(second->metaObject()->className(), qPrintable(pageClass));
    QCOMPARE(child<QStackedWidget>(second, "WidgetMgr")->count(), 1);
}

// Asking for a module while it is showing replaces the page too. Before the deferred deletion both
// objects may exist; afterwards exactly one is left, and it is the second.
void TestMainViewHome::sameModuleTwiceInARow()
{
    m_window->SlotShowResetModuleMgrView();
    QPointer<QWidget> first = stack()->currentWidget();
    QVERIFY(qobject_cast<CResetModuleMgrView *>(first));
    m_window->SlotShowResetModuleMgrView();
    QPointer<QWidget> second = stack()->currentWidget();
    QVERIFY(qobject_cast<CResetModuleMgrView *>(second));
    releaseDeferred();
    QVERIFY(first.isNull());
    QVERIFY(!second.isNull());
    QCOMPARE(m_window->findChildren<CResetModuleMgrView *>().size(), 1);
}

void TestMainViewHome::deviceSupportMissing_data()
{
    QTest::addColumn<QString>("tile");
    QTest::newRow("repair") << "btn_startRepair";
    QTest::newRow("reset") << "widget_reset";
    QTest::newRow("upgrade") << "widget_upgrade";
}

void TestMainViewHome::deviceSupportMissing()
{
    QFETCH(QString, tile);

    setDeviceSupport(false);
    // Checked first so that the single dialog counted at the end must come from this click.
    QVERIFY(visibleDialogs(m_window).isEmpty());
    QTest::mouseClick(child<QWidget>(m_home, qPrintable(tile)), Qt::LeftButton);
    // Flushed before looking for module pages, so that a page built and dropped again would not be
    // mistaken for one that stayed.
    releaseDeferred();
    QCOMPARE(stack()->currentWidget(), m_home);
    QCOMPARE(stack()->count(), 1);
    QVERIFY(m_window->findChildren<CRepairModuleMgrView *>().isEmpty());
    QVERIFY(m_window->findChildren<CResetModuleMgrView *>().isEmpty());
    QVERIFY(m_window->findChildren<CUpgradeModuleMgrView *>().isEmpty());
    // The media-manager detection opened instead.
    QCOMPARE(visibleDialogs(m_window).size(), 1);
}

void TestMainViewHome::switchFromModuleWithoutSupportGoesHome()
{
    m_window->SlotShowResetModuleMgrView();
    auto *reset = qobject_cast<CResetModuleMgrView *>(stack()->currentWidget());
    QVERIFY(reset);
    // Brings the caption up first; without this, the later check that it is hidden would pass even
    // if going home did nothing about it.
    emit reset->SignalFixModelChange(FixModel_HardReset, false);
    QVERIFY(caption()->isVisible());
    QCOMPARE(caption()->text(), QString("Hard Reset"));

    // The standard-reset pages' way into system repair, with the device support gone meanwhile.
    setDeviceSupport(false);
    emit reset->SignalGoSystemRepair();
    QCOMPARE(stack()->currentWidget(), m_home);
    QVERIFY(caption()->isHidden());
    QCOMPARE(visibleDialogs(m_window).size(), 1);
    // The page that sent the signal is still needed until its emit returns, so it is looked for
    // only after the deferred deletion. Do not use the reset pointer beyond this point.
    releaseDeferred();
    QVERIFY(m_window->findChildren<CRepairModuleMgrView *>().isEmpty());
    QVERIFY(m_window->findChildren<CResetModuleMgrView *>().isEmpty());
}

void TestMainViewHome::advancedRepairWaySkipsCheck()
{
    m_window->SlotShowResetModuleMgrView();
    QPointer<CResetModuleMgrView> reset = qobject_cast<CResetModuleMgrView *>(stack()->currentWidget());
    QVERIFY(reset);
    // The support file is removed while the reset page is open, so the repair page appearing below
    // shows that this route does not ask for it, unlike SignalGoSystemRepair in the test above.
    setDeviceSupport(false);
    emit reset->SignalGotoAdvancedFix();
    auto *repair = qobject_cast<CRepairModuleMgrView *>(stack()->currentWidget());
    QVERIFY(repair);
    QVERIFY(visibleDialogs(m_window).isEmpty());
    QVERIFY(caption()->isVisible());
    QCOMPARE(caption()->text(), QString("Advanced Mode"));
    releaseDeferred();
    QVERIFY(reset.isNull());

    // Home from there hides the caption again.
    emit repair->SignalBackHome();
    QCOMPARE(stack()->currentWidget(), m_home);
    QVERIFY(caption()->isHidden());
}

// German stands for the layout with the changeSize property, Arabic for the mirrored one, and
// English for neither.
void TestMainViewHome::languageLayouts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("changeSize");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English") << "English" << false << false;
    QTest::newRow("German") << "German" << true << false;
    QTest::newRow("Arabic") << "Arabic" << false << true;
}

void TestMainViewHome::languageLayouts()
{
    QFETCH(QString, language);
    QFETCH(bool, changeSize);
    QFETCH(bool, rightToLeft);

    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QWidget *recovery = child<QWidget>(m_home, "widget_recovery");
    auto *free = recovery->findChild<ULTagLabel *>();
    // Both settle once the language-change events are through.
    QTRY_COMPARE(child<QLabel>(m_home, "label_repairTitle")->property("changeSize").toBool(), changeSize);
    QTRY_COMPARE(child<QWidget>(m_home, "widget_reset")->layoutDirection(),
                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    for (const char *tile : {"widget_repair", "widget_recovery", "widget_upgrade"})
        QCOMPARE(child<QWidget>(m_home, tile)->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // QMargins takes left, top, right, bottom: mirroring swaps the 38 and 77 at the sides. Qt does
    // not swap contents margins by itself, so the page has to set them.
    for (const char *tile : {"horizontalLayout_8", "horizontalLayout_9"})
        QCOMPARE(child<QHBoxLayout>(m_home, tile)->contentsMargins(),
                 rightToLeft ? QMargins(77, 0, 38, 0) : QMargins(38, 0, 77, 0));
    for (const char *title : {"label_repairTitle", "label_recoveryTitle"})
        QCOMPARE(child<QLabel>(m_home, title)->property("changeSize").toBool(), changeSize);
    // Asks whether the property exists at all, which is stricter than toBool: a value of false set
    // on these two titles would fail as well.
    for (const char *title : {"label_resetTitle", "label_upgradeTitle"})
        QVERIFY(!child<QLabel>(m_home, title)->property("changeSize").isValid());

    // In a right-to-left layout the tag moves to the opposite corner, so the left corners are
    // compared instead.
    if (rightToLeft)
        QCOMPARE(free->geometry().topLeft(), recovery->rect().topLeft());
    else
        QCOMPARE(free->geometry().topRight(), recovery->rect().topRight());
    // The width follows the translated text with 24 pixels added: a text 40 pixels wide gives a
    // tag of 64.
    QCOMPARE(free->width(), free->fontMetrics().horizontalAdvance(free->text()) + 24);
    // The upgrade tag is not mirrored.
    QCOMPARE(child<QLabel>(m_home, "label_upgradeTag")->geometry(), QRect(347, 0, 86, 20));
}

void TestMainViewHome::languageChangeRetranslates()
{
    QPushButton *startRepair = child<QPushButton>(m_home, "btn_startRepair");
    QLabel *title = child<QLabel>(m_home, "label_repairTitle");
    QWidget *recovery = child<QWidget>(m_home, "widget_recovery");
    auto *free = recovery->findChild<ULTagLabel *>();
    // Compared by address and order after the switch, so a widget, layout or other child that was
    // added, removed or recreated by the translation shows up.
    const QList<QObject *> before = m_home->findChildren<QObject *>();

    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("German"));
    QTRY_COMPARE(title->text(), QString("Apple-Systemreparatur"));
    QCOMPARE(startRepair->text(), QString("Reparatur starten"));
    QCOMPARE(free->text(), QString("GRATIS"));
    // "GRATIS" is longer than "FREE", so the tag has to be moved as well as resized to keep its
    // right edge on the tile's.
    QCOMPARE(free->geometry().topRight(), recovery->rect().topRight());
    QCOMPARE(m_home->windowTitle(), QString("Form"));
    // Nothing was built anew.
    QCOMPARE(m_home->findChildren<QObject *>(), before);

    // Going back proves that the English texts are restored from the same widgets and not just
    // overwritten once.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QTRY_COMPARE(title->text(), QString("Apple System Repair"));
    QCOMPARE(free->text(), QString("FREE"));
}

// Supplies main with a QApplication, which the widgets need. The moc include below has to come
// after the classes with Q_OBJECT, because they are defined in this source file and not in a
// header.
QTEST_MAIN(TestMainViewHome)
#include "tst_mainviewhome.moc"
