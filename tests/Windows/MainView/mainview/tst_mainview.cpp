/*
 * Builds the real main window against controllable surroundings (temporary program folder,
 * settings, recorded analytics, a plugin copied from disk) and checks what it shows, records and
 * stores. One window lives for the whole run and is shared by the tests, while tests of
 * construction itself build a second one with their own settings in place. Results are read from
 * outside: widgets found by object name, recorded event texts, the settings file and the pixels of
 * the title bar. Because the state is shared, a test that changes language, caption, timeouts or
 * plugin puts it back, and a common cleanup resets events, the window holder and open dialogs.
 */
#include "Windows/MainView/MainView.h"
#include "Windows/MainView/MainViewControl.h"
#include "Windows/MainView/TransparentMaskWidget.h"
#include "Common/AdvPushManager.h"
#include "Common/AdvPushManagerControl.h"
#include "config/AppConfig.h"
#include "Common/CommonTools.h"
#include "Common/RegSettings.h"
#include "DataCollectionGA4Control.h"
#include "KelvaneControl.h"
#include "Main/StartUp.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include "VovodozezControl.h"
#include "harpwell/Harpwell.h"
#include "iTunesMgr/CheckItunesThread.h"
#include "iTunesMgr/HarpwellMgr.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Flattens the requests into one list, in recording order. One request may carry several event
// texts, so tests compare texts and not the number of requests.
QStringList RecordedEvents()
{
    QStringList texts;
    for (const ZVFoundation::GA4RecordedRequest &request : ZVFoundation::DataCollectionGA4Control::Recorded())
        texts += request.eventTexts;
    return texts;
}

// The search is recursive, so a dialog owned by a nested widget of the window counts too. Hidden
// dialogs stay children of the window and are filtered out here.
QList<QDialog *> VisibleDialogs(QWidget *parent)
{
    QList<QDialog *> visible;
    for (QDialog *dialog : parent->findChildren<QDialog *>())
        if (dialog->isVisible())
            visible.append(dialog);
    return visible;
}

} // namespace

class TestMainView : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in declaration order. A slot ending in _data fills the table
    // for the test of the same name, which then runs once per row.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void frameAndTitleBar();
    void startEvents_data();
    void startEvents();
    void noTimeServerNoWait();
    void configuredTimeServerWaitIsBounded_data();
    void configuredTimeServerWaitIsBounded();
    void captionTable_data();
    void captionTable();
    void arabicCaptionAlignsRight();
    void titleBesideIcon_data();
    void titleBesideIcon();
    void firmwareFolder_data();
    void firmwareFolder();
    void harpwellButtonOpensDetection();
    void pagesOpenMediaManagerRepairThroughHolder();
    void registeredDialogDimsWindow();
    void readStateRestylesMessageButton_data();
    void readStateRestylesMessageButton();
    void messageClickOpensPopupAtButtonCentre_data();
    void messageClickOpensPopupAtButtonCentre();
    void moduleExitClosesWindow();

private:
    // Builds a window as main does, without its iTunes watch (other tests' stand-ins live).
    CMainView *BuildWindow();
    QString DefaultFirmwareFolder() const;

    // Created first and deleted last, so it encloses everything else the run sets up.
    TestEnvScope *m_env = nullptr;
    QTemporaryDir *m_program = nullptr;
    // The shared window. Tests may hide it or alter its title bar but must leave it shown and on
    // the home page for the next one.
    CMainView *m_window = nullptr;
};

// The caller owns the result. Construction alone records the start events and settles the firmware
// folder, so whatever a test wants to influence has to be set before this call.
CMainView *TestMainView::BuildWindow()
{
    auto *window = new CMainView(nullptr);
    if (auto *watch = window->findChild<CheckItunesThread *>())
        watch->StopCheck(true);
    return window;
}

// The trailing slash belongs to the result: callers compare it as text with the path the program
// reports and stores.
QString TestMainView::DefaultFirmwareFolder() const
{
    return QDir(m_program->path()).absolutePath() + "/Firmware files/";
}

// Folders, configuration, locale and event recording come before the window because its
// constructor already depends on them.
void TestMainView::initTestCase()
{
    // moduleExitClosesWindow closes all windows at once; with Qt's default setting that would ask
    // the application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    m_env = new TestEnvScope();
    m_program = new QTemporaryDir();
    RvSystemControl::SetProgramFolder(m_program->path());
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(m_program->path());
    CommonTools::SetLanguageAppFolder(m_program->path());
    // No configuration file: no outside address, no time server.
    CAppConfig::Reset();
    CAppConfig::SetFilePath(m_program->path() + "/RestovaneConfig.ini");
    KelvaneControl::SetStartupScenario(QJsonObject{{"timing", QJsonObject{{"appleServiceMs", 3600000}}}});
    // A fixed locale makes the language event the same on every machine: startEvents expects
    // German_Germany in it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ZVFoundation::DataCollectionGA4Control::SetRecording(true);

    m_window = BuildWindow();
    CenterOnScreen(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// The window goes first, while the settings it was built with still hold. The temporary folder is
// deleted only after the paths pointing into it have been reset.
void TestMainView::cleanupTestCase()
{
    delete m_window;
    KelvaneControl::ClearStartupScenario();
    ZVFoundation::DataCollectionGA4Control::SetRecording(false);
    CAppConfig::Reset();
    CommonTools::SetLanguageAppFolder(QString());
    VovodozezControl::Reset();
    RvSystemControl::Reset();
    QLocale::setDefault(QLocale::c());
    delete m_program;
    delete m_env;
}

// Qt Test calls this after each test and after each data row, also when the row failed, so a test
// that returned early does not leave its events or dialogs to the next.
void TestMainView::cleanup()
{
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
    // Building a window puts it into the holder, so a test that built a second one has replaced
    // the shared window there.
    CMainViewControl::GetInstance()->SetMainView(m_window);
    for (QDialog *dialog : VisibleDialogs(m_window))
        dialog->hide();
}

// Runs first, on the untouched shared window, so it also fixes the starting state that the later
// tests return to.
void TestMainView::frameAndTitleBar()
{
    QCOMPARE(m_window->objectName(), QString("CMainViewClass"));
    QCOMPARE(m_window->size(), QSize(1090, 620));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_window->windowTitle(), QString("BrannochPomerest"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(m_window->pos(), CenteredPosition(screen, QGuiApplication::screens().size(), m_window->size()));

    QWidget *title = m_window->GetTitleWidget();
    QCOMPARE(title->objectName(), QString("pTitleWidget"));
    QCOMPARE(title->height(), 40);
    QCOMPARE(title->parentWidget(), m_window->centralWidget());
    QCOMPARE(title->findChild<QLabel *>("label_title")->text(), QString("BrannochPomerest"));
    auto *harpwell = title->findChild<QPushButton *>("btn_harpwell");
    QVERIFY(harpwell);
    QVERIFY(harpwell->isVisible());
    QCOMPARE(harpwell->size(), QSize(27, 27));
    QCOMPARE(harpwell->toolTip(), QString("Fix iTunes"));
    auto *bulletor = title->findChild<QPushButton *>("btn_bulletor");
    QVERIFY(bulletor);
    // isHidden tells that the button itself was hidden, whereas a false isVisible could also come
    // from a hidden parent.
    QVERIFY(bulletor->isHidden());
    QCOMPARE(bulletor->toolTip(), QString("Message Center"));
    QCOMPARE(bulletor->property("read").toBool(), true);
    QVERIFY(title->findChild<QPushButton *>("btn_max")->isHidden());
    QVERIFY(!m_window->IsResizeable());
    // No operation runs on the home page.
    QVERIFY(title->findChild<QLabel *>("label_modeText")->isHidden());
    QVERIFY(title->findChild<QLabel *>("label_modeSeparator")->isHidden());

    QCOMPARE(ZVApplicationInfo::GetInfo(), QString("Professional iOS/iPadOS/tvOS Repair Tool"));
    QVERIFY(!qApp->property("CompanyIntroduction").toString().isEmpty());
    QCOMPARE(CMainViewControl::GetInstance()->GetMainView(), m_window);
    QVERIFY(m_window->findChild<QStackedWidget *>("WidgetMgr"));
}

void TestMainView::startEvents_data()
{
    QTest::addColumn<bool>("firstStart");
    QTest::addColumn<int>("installedSecondsAgo");   // -1: never recorded
    QTest::addColumn<QStringList>("expected");

    // The expected texts are compared as a whole list, so their order counts: language first, then
    // the user events, then version and system.
    const QString language = "System_Language-German_Germany";
    const QString version = "Product_Version-Win_V9.0.0";
    const QString system = "Computer_System-" + CommonTools::GetSystemName();
    QTest::newRow("first start") << true << -1
                                 << QStringList{language, "Product_User-Product_DNU", "Product_User-Product_DAU",
                                                version, system};
    // 3600 seconds is one hour, which must not count as a new active day. The row below uses 90000
    // seconds, 25 hours, which reaches back past midnight at whatever time the test runs.
    QTest::newRow("next start, same day") << false << 3600 << QStringList{language, version, system};
    QTest::newRow("next start, a day later") << false << 90000
                                             << QStringList{language, "Product_User-Product_DAU", version, system};
}

// Sets up the two facts the start events depend on, the first-start flag and the recorded install
// time, then builds a window and compares what its constructor sent.
void TestMainView::startEvents()
{
    QFETCH(bool, firstStart);
    QFETCH(int, installedSecondsAgo);
    QFETCH(QStringList, expected);

    CommonTools::SetFirstStart(firstStart);
    {
        // The inner block destroys the settings object, which writes pending changes out before
        // the window reads them.
        QSettings registry("Quorvia", "Mendrel");
        if (installedSecondsAgo < 0)
            registry.remove("FirstInstallTime");
        else
            registry.setValue("FirstInstallTime", QDateTime::currentSecsSinceEpoch() - installedSecondsAgo);
    }
    ZVFoundation::DataCollectionGA4Control::ClearRecorded();
    QScopedPointer<CMainView> window(BuildWindow());
    QCOMPARE(RecordedEvents(), expected);
    // The first start is recorded as over.
    QVERIFY(!CommonTools::IsFirstStart());
}

void TestMainView::noTimeServerNoWait()
{
    // Guards the default that the tests put back through kDefaultNetworkTimeoutMs after changing
    // it.
    QCOMPARE(CRegSettings::NetworkTimeout(), 3000);
    {
        // One second after the epoch: long enough ago that a daily-active event is due, so the
        // code that needs the current time really runs.
        QSettings("Quorvia", "Mendrel").setValue("FirstInstallTime", 1);
    }
    // Made long: a single network wait would show as one of a minute.
    CRegSettings::SetNetworkTimeout(60000);
    QElapsedTimer clock;
    clock.start();
    QScopedPointer<CMainView> window(BuildWindow());
    const qint64 elapsed = clock.elapsed();
    // Put back before the checks, because a failing QVERIFY returns from the function at once and
    // would leave the long timeout to later tests.
    CRegSettings::SetNetworkTimeout(CRegSettings::kDefaultNetworkTimeoutMs);
    // A daily-active test ran on the local clock without a single network wait.
    QVERIFY2(elapsed < 30000, qPrintable(QString::number(elapsed)));
    // Without this check the test would also pass if the daily-active step had been skipped and no
    // time was ever needed.
    QVERIFY(RecordedEvents().contains("Product_User-Product_DAU"));
}

void TestMainView::configuredTimeServerWaitIsBounded_data()
{
    // Only the literal address is required to reach the silent socket and use up a full wait. For
    // the host name just the upper bound is checked.
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("reachesSilentServer");
    QTest::newRow("address") << "127.0.0.1" << true;
    QTest::newRow("host name") << "localhost" << false;
}

// Points the time server at a local UDP socket that receives but never answers, so construction
// has to run into the timeout.
void TestMainView::configuredTimeServerWaitIsBounded()
{
    QFETCH(QString, server);
    QFETCH(bool, reachesSilentServer);

    QUdpSocket silent;
    // Port 0 lets the system choose a free port, so localPort has a usable value only after this
    // bind.
    QVERIFY(silent.bind(QHostAddress(QHostAddress::LocalHost), 0));
    CAppConfig::SetValue(ConfigKey::TimeServer, server);
    CAppConfig::SetValue(ConfigKey::TimeServerPort, QString::number(silent.localPort()));
    // Longer than the default: a wait that ignored the setting would end too soon.
    const int wait = 4000;
    CRegSettings::SetNetworkTimeout(wait);

    QElapsedTimer clock;
    clock.start();
    QScopedPointer<CMainView> window(BuildWindow());
    const qint64 elapsed = clock.elapsed();
    // Timeout and server are both restored ahead of the checks, so a failure here cannot slow down
    // the windows built by later tests.
    CRegSettings::SetNetworkTimeout(CRegSettings::kDefaultNetworkTimeoutMs);
    CAppConfig::SetValue(ConfigKey::TimeServer, QString());

    // At most two waits (connect and answer), with room for the window's own work: a third
    // would show a wait repeated.
    QVERIFY2(elapsed < 3 * wait, qPrintable(QString::number(elapsed)));
    if (reachesSilentServer) {
        // The datagram may already have been noticed or still be waiting in the socket, so both
        // are accepted; the timeout of 0 adds no delay.
        QVERIFY(silent.hasPendingDatagrams() || silent.waitForReadyRead(0));
        // The lower bound proves that the configured 4000 ms was used and not the default 3000.
        QVERIFY2(elapsed >= wait, qPrintable(QString::number(elapsed)));
    }
    // The system event is the last one sent, so finding it shows that the start sequence went on
    // after the unanswered request.
    QCOMPARE(RecordedEvents().last(), "Computer_System-" + CommonTools::GetSystemName());
}

void TestMainView::captionTable_data()
{
    // The previous model gives the label a known text first. In the first row 4 sets Hard Reset,
    // so Standard Mode can only come from the change to 0.
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<QString>("caption");

    QTest::newRow("0 standard repair") << 4 << 0 << false << "Standard Mode";
    QTest::newRow("1 advanced repair") << 0 << 1 << false << "Advanced Mode";
    QTest::newRow("3 standard reset") << 0 << 3 << false << "Standard Reset";
    QTest::newRow("4 hard reset") << 0 << 4 << false << "Hard Reset";
    QTest::newRow("5 upgrade") << 0 << 5 << false << "Upgrate iOS";
    QTest::newRow("6 downgrade keeping data") << 0 << 6 << false << "Downgrade iOS";
    QTest::newRow("7 downgrade erasing data") << 0 << 7 << false << "Downgrade iOS";
    // Model 2 has no caption of its own: after 1 the label still reads Advanced Mode.
    QTest::newRow("2 keeps the previous text") << 1 << 2 << false << "Advanced Mode";
    // Hiding leaves the text alone: after 3 the label keeps Standard Reset although model 5 has a
    // caption.
    QTest::newRow("hidden keeps its text") << 3 << 5 << true << "Standard Reset";
}

void TestMainView::captionTable()
{
    QFETCH(int, previous);
    QFETCH(int, model);
    QFETCH(bool, hide);
    QFETCH(QString, caption);

    QLabel *text = m_window->findChild<QLabel *>("label_modeText");
    QLabel *separator = m_window->findChild<QLabel *>("label_modeSeparator");
    m_window->SlotFixModelChange(FixModelIndex(previous), false);
    m_window->SlotFixModelChange(FixModelIndex(model), hide);
    QCOMPARE(text->text(), caption);
    QCOMPARE(text->isHidden(), hide);
    QCOMPARE(separator->isHidden(), hide);

    // A model outside the table changes nothing either.
    m_window->SetModeText(FixModelIndex(42));
    QCOMPARE(text->text(), caption);
    // Hides the caption again, which is how the title bar looks on the home page.
    m_window->SlotFixModelChange(FixModel_StandardRepair, true);
}

void TestMainView::arabicCaptionAlignsRight()
{
    QLabel *text = m_window->findChild<QLabel *>("label_modeText");
    QCOMPARE(text->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("Arabic"));
    // AlignAbsolute is needed because Qt mirrors a plain AlignRight to the left in a right-to-left
    // layout. The QTRY form keeps processing events until the language change has reached the
    // label.
    QTRY_COMPARE(text->alignment(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QTRY_COMPARE(text->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

void TestMainView::titleBesideIcon_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("caption");
    QTest::newRow("English home") << "English" << false;
    QTest::newRow("English module") << "English" << true;
    QTest::newRow("Arabic home") << "Arabic" << false;
    QTest::newRow("Arabic module") << "Arabic" << true;
}

// The product name is drawn beside the program icon, the home page (no caption) as every module
// page (with its caption), in the mirrored title bar too.
void TestMainView::titleBesideIcon()
{
    QFETCH(QString, language);
    QFETCH(bool, caption);
    const bool arabic = language == "Arabic";
    // The translation says the direction, as in the program's folder.
    const QString qm = m_program->path() + "/Language/Arabic.qm";
    QVERIFY(QDir().mkpath(m_program->path() + "/Language"));
    // QFile::copy refuses to overwrite, and the rows share one program folder, so a file left by
    // an earlier row is accepted as it is.
    QVERIFY(QFile::exists(qm) || QFile::copy(TestPaths::stageDir() + "/Language/Arabic.qm", qm));
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    QTRY_COMPARE(qApp->layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
    // The second argument hides the caption, hence the negation: a home row passes true, a module
    // row false.
    m_window->SlotFixModelChange(FixModel_StandardRepair, !caption);
    QWidget *title = m_window->GetTitleWidget();
    auto *name = title->findChild<QLabel *>("label_title");
    auto *logo = title->findChild<QLabel *>("label_logo");
    QVERIFY(name && logo);
    // In a right-to-left layout the icon must lie to the right of the name, otherwise to its left.
    QTRY_COMPARE(logo->geometry().center().x() > name->geometry().center().x(), arabic);

    // The label's geometry says only how much room the name has, not where in it the text is
    // painted, so the drawn pixels are searched.
    const QImage bar = title->grab().toImage();
    const QRect room = name->geometry();
    // The label's top left corner serves as background; it is expected to be free of text.
    const int background = qGray(bar.pixel(room.left(), room.top()));
    int first = -1;
    int last = -1;
    for (int x = room.left(); x <= room.right(); ++x) {
        for (int y = room.top(); y <= room.bottom(); ++y) {
            // A grey difference above 80 of 255 counts as text, which skips faint edge smoothing.
            // One such pixel is enough for a column, so first and last end up as the leftmost and
            // rightmost columns drawn.
            if (qAbs(qGray(bar.pixel(x, y)) - background) > 80) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    // Both stay at -1 when nothing was drawn, and the gap computed from them would mean nothing.
    QVERIFY(first >= 0);
    // Measured on the side facing the icon. For example, room starting at 40 with text from 43
    // gives 3, and in Arabic room ending at 200 with text up to 195 gives 5; up to 8 passes.
    const int gapToIcon = arabic ? room.right() - last : first - room.left();
    QVERIFY2(gapToIcon <= 8, qPrintable(QString("name drawn %1 px away from the icon's side").arg(gapToIcon)));

    // Caption and language go back to the home page state, and the wait lets the mirrored layout
    // return before the next test.
    m_window->SlotFixModelChange(FixModel_StandardRepair, true);
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("English"));
    QTRY_COMPARE(qApp->layoutDirection(), Qt::LeftToRight);
}

void TestMainView::firmwareFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");          // used in this run
    QTest::addColumn<bool>("choiceKept");    // still the stored choice afterwards
    // The two flags differ only here: this run falls back to the default folder, but the stored
    // path survives. With nothing stored, the default itself is written to the settings.
    QTest::newRow("missing folder") << "/nonexistent-restovane-test/Firmware files/" << false << true;
    QTest::newRow("nothing stored") << QString() << false << false;
    QTest::newRow("existing folder") << "EXISTING" << true << true;
}

// Stores a path, builds a window and then checks three things apart: the folder used in this run,
// the folder on disk and the value left in the settings file.
void TestMainView::firmwareFolder()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    QFETCH(bool, choiceKept);

    QTemporaryDir existing;
    // The word in the table marks the row that needs a real folder, whose path is known only at
    // run time.
    if (stored == "EXISTING")
        stored = existing.path() + "/";
    {
        QSettings settings(CommonTools::SettingsFileName(), QSettings::IniFormat);
        if (stored.isEmpty())
            settings.remove("global/FirmwareDownloadPath");
        else
            settings.setValue("global/FirmwareDownloadPath", stored);
    }
    QScopedPointer<CMainView> window(BuildWindow());
    const QString expected = kept ? stored : DefaultFirmwareFolder();
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), expected);
    // The folder must exist afterwards even when the program fell back to the default.
    QVERIFY(QDir(expected).exists());
    // A drive that is not plugged in now may be later: the user's choice is not replaced.
    const QString storedNow = QSettings(CommonTools::SettingsFileName(), QSettings::IniFormat)
                                  .value("global/FirmwareDownloadPath").toString();
    QCOMPARE(storedNow, choiceKept ? stored : DefaultFirmwareFolder());
    window.reset();
    // Clearing the path set for this run makes the getter answer from the stored setting, as a
    // later start would. In the missing folder row it therefore returns the stored path again.
    CommonTools::SetRunFirmwareDownloadPath(QString());
    QCOMPARE(CommonTools::GetFirmwareDownloadPath(), choiceKept ? stored : DefaultFirmwareFolder());
}

void TestMainView::harpwellButtonOpensDetection()
{
    QVERIFY(VisibleDialogs(m_window).isEmpty());
    auto *button = m_window->findChild<QPushButton *>("btn_harpwell");
    QTest::mouseClick(button, Qt::LeftButton);
    // Checked right after the click with no waiting: the dialog must be shown by the click handler
    // itself, and without a nested event loop that would hold up this line.
    const QList<QDialog *> shown = VisibleDialogs(m_window);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->windowModality(), Qt::WindowModal);
    QCOMPARE(RecordedEvents(), QStringList{"iTunes_Icon_Click"});
}

void TestMainView::pagesOpenMediaManagerRepairThroughHolder()
{
    CMainViewBase *mainView = CMainViewControl::GetInstance()->GetMainView();
    QCOMPARE(mainView, m_window);
    mainView->ShowMediaManagerRepair();
    QCOMPARE(VisibleDialogs(m_window).size(), 1);
    // Hidden so that the next count of one can come only from the call by name.
    VisibleDialogs(m_window).first()->hide();
    // Pages that reach the window by name find the same operation.
    QVERIFY(QMetaObject::invokeMethod(mainView, "ShowMediaManagerRepair", Qt::DirectConnection));
    QCOMPARE(VisibleDialogs(m_window).size(), 1);
    // Opening the dialog this way must not count as a click on the title bar icon, whose event
    // harpwellButtonOpensDetection expects.
    QVERIFY(RecordedEvents().isEmpty());
}

void TestMainView::registeredDialogDimsWindow()
{
    auto *mask = m_window->findChild<CTransparentMaskWidget *>();
    QVERIFY(mask);
    QVERIFY(mask->isHidden());
    QDialog dialog(m_window);
    // Registration ties the mask to the dialog being shown and hidden, so it has to come before
    // show.
    m_window->RegisterDialog(&dialog);
    dialog.show();
    QVERIFY(mask->isVisible());
    // The mask leaves 5 pixels free on each side: 1090 - 10 = 1080 wide and 620 - 10 = 610 high.
    QCOMPARE(mask->geometry(), QRect(5, 5, 1080, 610));
    dialog.hide();
    QVERIFY(mask->isHidden());
    // The dialog lives on the stack, so it is taken off the window before it is destroyed.
    m_window->UnregisterDialog(&dialog);
}

void TestMainView::readStateRestylesMessageButton_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<QColor>("color");
    QTest::newRow("unread messages") << false << QColor(255, 0, 0);
    QTest::newRow("all read") << true << QColor(0, 0, 255);
}

// Qt does not re-evaluate style sheet selectors when a dynamic property changes, so setting the
// property alone is not enough. The palette colour shows whether the window also refreshed the
// style.
void TestMainView::readStateRestylesMessageButton()
{
    QFETCH(bool, read);
    QFETCH(QColor, color);
    auto *bulletor = m_window->findChild<QPushButton *>("btn_bulletor");
    QVERIFY(bulletor);
    // The skin styles the button by its "read" property; a rule of the same kind shows whether
    // the new value reached the style.
    bulletor->setStyleSheet("QPushButton[read=\"false\"] { color: rgb(255, 0, 0); }"
                            "QPushButton[read=\"true\"] { color: rgb(0, 0, 255); }");
    const QColor before = bulletor->palette().color(QPalette::ButtonText);

    // The message center says it; the window wired that at construction.
    emit CAdvPushManager::Instance()->SignalAdvReadState(read);
    QCOMPARE(bulletor->property("read").toBool(), read);
    QCOMPARE(bulletor->palette().color(QPalette::ButtonText), color);

    // The opposite value forces a real change in both rows; the first signal may only repeat the
    // state the button already had.
    emit CAdvPushManager::Instance()->SignalAdvReadState(!read);
    QCOMPARE(bulletor->property("read").toBool(), !read);
    QVERIFY(bulletor->palette().color(QPalette::ButtonText) != color);
    QVERIFY(before.isValid());

    // Removes the test's rules and returns the button to the read state it has at start.
    bulletor->setStyleSheet(QString());
    m_window->SlotAdvReadState(true);
}

void TestMainView::messageClickOpensPopupAtButtonCentre_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("slot") << "slot" << true;
    QTest::newRow("button clicked") << "click" << true;
    QTest::newRow("message center asks to open") << "unread" << true;
    QTest::newRow("message center off by the custom marker") << "slot" << false;
}

// Opens the message popup in three ways and checks through the plugin's own call log that it
// appears once, at the centre of the button. The last row expects no plugin at all.
void TestMainView::messageClickOpensPopupAtButtonCentre()
{
    QFETCH(QString, how);
    QFETCH(bool, enabled);
    QTemporaryDir app;
    QVERIFY(app.isValid());
    AdvPushManagerControl::Reset();
    AdvPushManagerControl::SetApplicationFolder(app.path());
    QVERIFY(QFile::copy(PROBE_1_2, app.filePath("libBulletorLocal.so")));
    // A file named custom in the application folder keeps the plugin from loading; only its
    // presence matters, so it stays empty. It must exist before LoadPlugin is called.
    if (!enabled) {
        QFile marker(app.filePath("custom"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }
    CAdvPushManager::Instance()->LoadPlugin(app.filePath("data"));
    QCOMPARE(AdvPushManagerControl::Interface() != nullptr, enabled);

    auto *bulletor = m_window->findChild<QPushButton *>("btn_bulletor");
    QVERIFY(bulletor);
    // Shown for the test so the title bar places it away from the window's corner.
    bulletor->setVisible(true);
    // Showing the button only schedules a new layout. The centre is computed after the button has
    // reached its place, otherwise the expected coordinates would be out of date.
    QTRY_VERIFY(bulletor->mapTo(m_window, QPoint()).x() > 500);
    const QPoint centre = bulletor->mapToGlobal(QPoint(bulletor->width() / 2, bulletor->height() / 2));
    // The plugin logs calls as text, so the expected entry holds the global centre and the word
    // parent. Halves are whole numbers: a width of 27 gives an offset of 13.
    const QString expected = QString("ShowPopup:%1,%2:parent").arg(centre.x()).arg(centre.y());

    QObject *plugin = AdvPushManagerControl::PluginObject();
    // Returns only the popup calls from the log, and an empty list when no plugin was loaded.
    const auto popups = [plugin] {
        QStringList shown;
        if (plugin)
            for (const QString &call : plugin->property("calls").toStringList())
                if (call.startsWith("ShowPopup:"))
                    shown << call;
        return shown;
    };
    // Counting from here ignores popups logged earlier and also catches a click that opens two.
    const int before = popups().size();
    if (how == "slot")
        m_window->SlotClickMessage();
    else if (how == "click")
        QTest::mouseClick(bulletor, Qt::LeftButton);
    else
        emit CAdvPushManager::Instance()->SignalUnReadMessageOpenADV();

    if (enabled) {
        // The button's click reaches the slot queued.
        QTRY_COMPARE(popups().size(), before + 1);
        QCOMPARE(popups().last(), expected);
    } else {
        // Gives a queued call the chance to run before the test ends without a popup.
        QCoreApplication::processEvents();
        QVERIFY(!plugin);
    }
    bulletor->setVisible(false);
    // Done before the temporary folder holding the plugin file is removed at the end of the
    // function.
    AdvPushManagerControl::Reset();
    AdvPushManagerControl::SetApplicationFolder(QString());
}

// Uses a second window to show that the module's signal reaches more than one, and that a deleted
// window no longer receives it.
void TestMainView::moduleExitClosesWindow()
{
    QScopedPointer<CMainView> window(BuildWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    // The module's "close the program" reaches every window through the bridge, without a question.
    CHarpwell *module = CHarpwellMgr::GetInstance(nullptr)->GetHarpwell();
    emit module->SignalCloseMainView();
    // No event processing in between: both windows have to be closed by the time the emit returns.
    QVERIFY(!window->isVisible());
    QVERIFY(!m_window->isVisible());
    window.reset();
    // A window that is gone is no longer called.
    emit module->SignalCloseMainView();
    // The signal closed the shared window as well, so it is shown again for whatever runs after
    // this test.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Supplies main with a QApplication. The moc include below is needed because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(TestMainView)
#include "tst_mainview.moc"
