/*
 * Checks skin, language, event and title-bar classes against files in a temporary program folder.
 * Before each test init resets the shared control state and points it at a fresh folder; cleanup
 * undoes this and clears the application's style sheet, so no setting reaches the next test. The
 * skin and language tests write their files first, then call the classes and compare what is
 * returned, posted or left on disk. The window tests send mouse events to the title bar and its
 * buttons and look at the window's position, state and close events.
 */
#include "VovodozezControl.h"
#include "ZVApplicationInfo.h"
#include "ZVCoreWindow.h"
#include "ZVCustomEventSendObj.h"
#include "TestEnvScope.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {

// QObject hands only events of type QEvent::User (1000) and above to customEvent, so the list
// holds posted types such as 1002 and no ordinary Qt events.
class EventRecorder : public QObject
{
public:
    QList<int> types;

protected:
    void customEvent(QEvent *event) override { types.append(int(event->type())); }
};

class LanguageWatcher : public QWidget
{
public:
    int languageChanges = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++languageChanges;
        QWidget::changeEvent(event);
    }
};

class ClosingWindow : public ZVCoreWindow
{
public:
    int closeEvents = 0;

protected:
    // The base class still handles the event after it is counted, so whether the window really
    // closes is decided by ZVCoreWindow and not by this class.
    void closeEvent(QCloseEvent *event) override
    {
        ++closeEvents;
        ZVCoreWindow::closeEvent(event);
    }
};

void WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed QVERIFY leaves only this helper: the test is marked as failed, but the caller's
    // next line still runs.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, so a comparison with content is needed to show that
// it exists.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestVovodozez : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void skinFoldersEndWithSlash();
    void fontStyles();
    void initSkinAppliesSheetsInOrder();
    void currentLanguage_data();
    void currentLanguage();
    void languageChangeReachesAttachedReceivers();
    void unsupportedLanguageIsRefused();
    void destroyedReceiverIsSkipped();
    void titleBarChildren();
    void titleBarDragMovesWindow();
    void closeButtonReachesCloseEvent();
    void minimizeButtonMinimizes();

private:
    TestEnvScope *m_env = nullptr;
    QTemporaryDir *m_program = nullptr;
};

// Runs before each test and also before each data row, so every row starts with an empty program
// folder.
void TestVovodozez::init()
{
    m_env = new TestEnvScope();
    m_program = new QTemporaryDir();
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(m_program->path());
}

void TestVovodozez::cleanup()
{
    VovodozezControl::Reset();
    // The folder is unset before m_program is deleted, because deleting a QTemporaryDir removes
    // its folder from the disk.
    VovodozezControl::SetProgramFolder(QString());
    qApp->setStyleSheet(QString());
    delete m_program;
    delete m_env;
}

void TestVovodozez::skinFoldersEndWithSlash()
{
    const CSkin &skin = ZVApplicationInfo::GetInstance()->GetSkinObject();
    QCOMPARE(skin.GetImagePath(), m_program->path() + "/skin/images/");
    QCOMPARE(skin.GetQssPath(), m_program->path() + "/skin/qss/");

    // Callers append with and without a leading slash; both must name the same file.
    WriteFile(m_program->path() + "/skin/images/ResetModule/DeviceConnected.gif", "GIF89a");
    QVERIFY(QFile::exists(skin.GetImagePath() + "ResetModule/DeviceConnected.gif"));
    // The image path ends with a slash, so this name holds two in a row, as in
    // images//ResetModule; the file system reads them as one.
    QVERIFY(QFile::exists(skin.GetImagePath() + "/ResetModule/DeviceConnected.gif"));
}

void TestVovodozez::fontStyles()
{
    const CSkin &skin = ZVApplicationInfo::GetSkinObject();
    const QFont small = skin.GetFontStyle(8);
    const QFont body = skin.GetFontStyle(CSkin::FontStyle(32));
    const QFont emphasis = skin.GetFontStyle(34);
    // pixelSize() is -1 for a font sized in points, so this also shows that the style sets its
    // size in pixels.
    QVERIFY(small.pixelSize() > 0);
    QVERIFY(small.pixelSize() < body.pixelSize());
    QVERIFY(body.pixelSize() <= emphasis.pixelSize());
    QVERIFY(emphasis.weight() > body.weight());
    // An unknown style number such as 999 falls back to the size of style 32, the one that the
    // others are measured against.
    QCOMPARE(skin.GetFontStyle(999).pixelSize(), body.pixelSize());
}

void TestVovodozez::initSkinAppliesSheetsInOrder()
{
    const QString qss = m_program->path() + "/skin/qss/";
    WriteFile(qss + "First.qss", "QLabel#a { image: url(:/title/logo.svg); }");
    WriteFile(qss + "Second.qss", "QLabel#b { color: red; }");
    // Second is added before First, so the order of adding differs from the order of the names.
    // The missing sheet between them must not stop the one after it, and it still appears in the
    // call log.
    ZVApplicationInfo::addQss("Second.qss", true);
    ZVApplicationInfo::addQss("Missing.qss", true);
    ZVApplicationInfo::addQss("First.qss", true);
    ZVApplicationInfo::InitSkin(true, QString());

    const QString sheet = qApp->styleSheet();
    const int second = sheet.indexOf("QLabel#b");
    const int first = sheet.indexOf("QLabel#a");
    QVERIFY(second >= 0);
    // second is at least 0 here, so this also rules out a first of -1, which would mean that the
    // sheet is absent.
    QVERIFY(first > second);
    // Resource-style picture names point into the skin's image folder on disk.
    QVERIFY(sheet.contains("url(" + m_program->path() + "/skin/images/title/logo.svg)"));
    QVERIFY(!sheet.contains("url(:/"));
    QCOMPARE(VovodozezControl::CallLog(),
             QStringList({ "addQss(Second.qss,true)", "addQss(Missing.qss,true)",
                           "addQss(First.qss,true)", "InitSkin(true,)" }));
}

// English is expected unless the file names a supported language exactly: "german" fails on its
// case and "../../etc" is no language, while "Arabic" passes once its line end is dropped.
void TestVovodozez::currentLanguage_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no file") << false << QByteArray() << "English";
    QTest::newRow("empty file") << true << QByteArray() << "English";
    QTest::newRow("German") << true << QByteArray("German") << "German";
    QTest::newRow("line end ignored") << true << QByteArray("Arabic\n") << "Arabic";
    QTest::newRow("ChineseTW") << true << QByteArray("ChineseTW") << "ChineseTW";
    QTest::newRow("case matters") << true << QByteArray("german") << "English";
    QTest::newRow("unknown name") << true << QByteArray("Klingon") << "English";
    QTest::newRow("path in file") << true << QByteArray("../../etc") << "English";
}

void TestVovodozez::currentLanguage()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    if (fileExists)
        WriteFile(m_program->path() + "/Language/language", content);
    QCOMPARE(ZVApplicationInfo::GetCurrentLanguage(), expected);
    QCOMPARE(ZVApplicationInfo::GetInstance()->GetCurrentLanguage(), expected);
}

void TestVovodozez::languageChangeReachesAttachedReceivers()
{
    WriteFile(m_program->path() + "/Language/language", "English");
    EventRecorder attached, other;
    ZVCustomEventSendObj::GetInstance()->Attach(1003, &attached);
    // Attaching the same receiver twice must not double the delivery: attached.types is later
    // compared with a single 1002.
    ZVCustomEventSendObj::GetInstance()->Attach(1003, &attached);
    // Receivers attached to 1003 get an event of type 1002 when the language changes; one attached
    // to 1001 must hear nothing.
    ZVCustomEventSendObj::GetInstance()->Attach(1001, &other);
    QSignalSpy changed(ZVApplicationInfo::GetInstance(), &ZVApplicationInfo::SignalLanguageChanged);
    LanguageWatcher window;
    window.show();
    QCoreApplication::processEvents();
    // Showing the window can bring events of its own. They are processed first and the count set
    // back, so only the change made below is counted.
    window.languageChanges = 0;

    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("German"));
    QCOMPARE(ZVApplicationInfo::GetCurrentLanguage(), QString("German"));
    QCOMPARE(changed.count(), 1);
    QTRY_COMPARE(attached.types, QList<int>({ 1002 }));
    // Checked once the 1003 receiver has its event; before that, an empty list would prove
    // nothing.
    QVERIFY(other.types.isEmpty());
    // Shown widgets retranslate as after a translator change.
    QTRY_COMPARE(window.languageChanges, 1);
    // The languages code and the uninstaller read the choice from the file.
    QCOMPARE(ReadFile(m_program->path() + "/Language/language"), QByteArray("German"));

    // Choosing the language in use changes nothing.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("German"));
    // Lets anything posted by the second call arrive, so the unchanged counts mean that nothing
    // was sent, not that it is still on its way.
    QCoreApplication::processEvents();
    QCOMPARE(attached.types.size(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(window.languageChanges, 1);

    // The sender is one shared instance that outlives this test, so both receivers are detached to
    // leave no entries for the next one.
    ZVCustomEventSendObj::GetInstance()->Detach(1003, &attached);
    ZVCustomEventSendObj::GetInstance()->Detach(1001, &other);
}

void TestVovodozez::unsupportedLanguageIsRefused()
{
    WriteFile(m_program->path() + "/Language/language", "French");
    EventRecorder attached;
    ZVCustomEventSendObj::GetInstance()->Attach(1003, &attached);
    // "../French" ends in a supported name, so the whole text has to match and not just its end. A
    // refused call must leave the getter, the file and the receivers alone.
    QVERIFY(!ZVApplicationInfo::SetCurrentLanguage("../French"));
    QVERIFY(!ZVApplicationInfo::SetCurrentLanguage(QString()));
    QCoreApplication::processEvents();
    QVERIFY(attached.types.isEmpty());
    QCOMPARE(ZVApplicationInfo::GetCurrentLanguage(), QString("French"));
    QCOMPARE(ReadFile(m_program->path() + "/Language/language"), QByteArray("French"));
    ZVCustomEventSendObj::GetInstance()->Detach(1003, &attached);
}

void TestVovodozez::destroyedReceiverIsSkipped()
{
    auto *gone = new EventRecorder();
    EventRecorder kept;
    ZVCustomEventSendObj::GetInstance()->Attach(1003, gone);
    ZVCustomEventSendObj::GetInstance()->Attach(1003, &kept);
    // Deleted while still attached. It was attached before kept, so the event that reaches kept
    // shows that the dead entry neither crashes nor ends the delivery.
    delete gone;
    ZVCustomEventSendObj::GetInstance()->PostEvent(1003, 1002);
    QTRY_COMPARE(kept.types, QList<int>({ 1002 }));
    ZVCustomEventSendObj::GetInstance()->Detach(1003, &kept);
}

void TestVovodozez::titleBarChildren()
{
    ZVCoreWindow window;
    QWidget *title = window.GetTitleWidget();
    QVERIFY(title);
    // The children are looked up by object name and type together, so renaming one or changing its
    // class makes the lookup return null.
    for (const char *name : { "label_title", "label_logo", "separator_line" })
        QVERIFY2(title->findChild<QLabel *>(name), name);
    for (const char *name : { "title_hlayout1", "title_hlayout2" })
        QVERIFY2(title->findChild<QHBoxLayout *>(name), name);
    for (const char *name : { "btn_feedback", "btn_menu", "btn_min", "btn_close" })
        QVERIFY2(title->findChild<QPushButton *>(name), name);

    window.setWindowTitle("BrannochPomerest");
    QCOMPARE(title->findChild<QLabel *>("label_title")->text(), QString("BrannochPomerest"));

    auto *max = title->findChild<QPushButton *>("btn_max");
    QVERIFY(max);
    // isVisible() is false as long as a parent is hidden, so the window has to be shown before the
    // button's own state can be read.
    window.show();
    QVERIFY(max->isVisible());
    window.SetButtonMaximizedHide(true);
    QVERIFY(!max->isVisible());
    window.SetResizeable(false);
    QVERIFY(!window.IsResizeable());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.contentsMargins(), QMargins(5, 5, 5, 5));
}

void TestVovodozez::titleBarDragMovesWindow()
{
    ZVCoreWindow window;
    window.setCentralWidget(new QWidget());
    // setParent() hides a widget, so the bar is moved under the central widget before the window
    // is shown.
    window.GetTitleWidget()->setParent(window.centralWidget());
    window.setGeometry(100, 100, 600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *title = window.GetTitleWidget();
    title->setGeometry(0, 0, 600, 40);
    // Read only after the window is exposed, so that its first placement on the screen is not
    // taken for part of the drag.
    const QPoint start = window.pos();

    // A spot on the bar away from its buttons.
    const QPoint grab(300, 20);
    QMouseEvent press(QEvent::MouseButtonPress, grab, title->mapToGlobal(grab), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so the position can be compared without
    // waiting.
    QApplication::sendEvent(title, &press);
    const QPoint to = grab + QPoint(40, 25);
    // A move has no button that caused it, hence NoButton; the held left button in the next
    // argument is what marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, to, title->mapToGlobal(grab) + QPoint(40, 25),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, title->mapToGlobal(grab) + QPoint(40, 25),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(title, &release);

    QCOMPARE(window.pos(), start + QPoint(40, 25));
}

void TestVovodozez::closeButtonReachesCloseEvent()
{
    ClosingWindow window;
    window.show();
    QTest::mouseClick(window.GetTitleWidget()->findChild<QPushButton *>("btn_close"), Qt::LeftButton);
    // One close event and a hidden window together show that the button closes through closeEvent
    // exactly once and that the event was accepted.
    QCOMPARE(window.closeEvents, 1);
    QVERIFY(!window.isVisible());
}

void TestVovodozez::minimizeButtonMinimizes()
{
    ZVCoreWindow window;
    window.show();
    QTest::mouseClick(window.GetTitleWidget()->findChild<QPushButton *>("btn_min"), Qt::LeftButton);
    // The window system may report the new state later, so it is polled instead of compared at
    // once.
    QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);
}

QTEST_MAIN(TestVovodozez)
#include "tst_vovodozez.moc"
