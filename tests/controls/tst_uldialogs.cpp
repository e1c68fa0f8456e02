/*
 * Tests the message boxes, the movable dialog and the title bar that drags them, using real
 * widgets and mouse events. The tests cover centring over the parent, button flags, the result
 * that can be read once, links in the text, drag limits, and the mask a box puts over the main
 * window while it is shown. init() gives each test a fresh environment and program folder, and
 * cleanup() takes them away again. Drag tests send events straight to a widget with chosen global
 * positions, so they do not depend on the real pointer.
 */
#include "controls/ULCustomDialog.h"
#include "controls/ULMessageBox.h"
#include "controls/ULMoveDialog.h"
#include "controls/ULStyleWidgetTitle.h"
#include "controls/ULTitleMessageBox.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "TestEnvScope.h"
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// Receives the links QLabel opens itself.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by name, so it has to stay a slot taking one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// Delivers the event at once, bypassing the window system, so local and global positions are
// exactly what the caller passes and need not agree. For a move, button is Qt::NoButton and
// buttons tells which ones are held.
void SendMouse(QWidget *widget, QEvent::Type type, QPoint local, QPoint global,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The drag limits are measured against this size, so tests derive their edge positions from it
// instead of assuming a screen.
QSize AvailableSize() { return QGuiApplication::primaryScreen()->availableGeometry().size(); }

// Gives null when the box has no button of that object name, and callers use the result unchecked,
// so renaming a button breaks these tests.
QPushButton *Button(QWidget *box, const char *name) { return box->findChild<QPushButton *>(name); }

} // namespace

class TestULDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void centredOverParent_data();
    void centredOverParent();
    void noParentKeepsPlace();
    void buttonFlags_data();
    void buttonFlags();
    void resultReadOnce_data();
    void resultReadOnce();
    void resultAfterExec();
    void titleMessageBoxTextsAndResult();
    void linkClosesBoxThenSignals();
    void externalLinkOpensAndKeepsBox();
    void titleShowsProductName();
    void ownButtonTextsSurviveLanguageChange();
    void dragWithinLimits_data();
    void dragWithinLimits();
    void dragStepFollowsMouse();
    void dragNeedsLeftButtonAndEnabledBar();
    void barWithoutTargetDoesNothing();
    void moveDialogCentresAndDrags();
    void boxDimsMainWindowWhileShown();
    void boxWithoutMainWindow();

private:
    // Declared before m_program, so it also outlives the folder if cleanup() did not run.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_program;
};

// Runs before each test. The environment scope comes first so that everything after it works
// inside it, and Reset() clears earlier state before the new folder is set.
void TestULDialogs::init()
{
    m_env.reset(new TestEnvScope());
    m_program.reset(new QTemporaryDir());
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(m_program->path());
}

void TestULDialogs::cleanup()
{
    VovodozezControl::Reset();
    // The path is cleared before the folder is deleted, so the control is never left naming a
    // folder that is gone.
    VovodozezControl::SetProgramFolder(QString());
    m_program.reset();
    m_env.reset();
}

void TestULDialogs::centredOverParent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QSize>("boxSize");
    // Half the difference between parent and box, per axis: (1090 - 490) / 2 = 300 and (620 - 270)
    // / 2 = 175. For the height of 337, 283 / 2 is cut to 141.
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("message box") << "message" << QSize(1090, 620) << QSize(490, 270) << QPoint(300, 175);
    QTest::newRow("message box at its tallest") << "custom" << QSize(1090, 620) << QSize(490, 286) << QPoint(300, 167);
    QTest::newRow("box with heading") << "title" << QSize(1090, 620) << QSize(490, 337) << QPoint(300, 141);
    // (487 - 490) / 2 is -3 / 2, which integer division makes -1; rounding down would give -2.
    QTest::newRow("narrower parent truncates toward zero") << "custom" << QSize(487, 620) << QSize(490, 270) << QPoint(-1, 175);
}

void TestULDialogs::centredOverParent()
{
    QFETCH(QString, kind);
    QFETCH(QSize, parentSize);
    QFETCH(QSize, boxSize);
    QFETCH(QPoint, offset);

    QWidget parent;
    parent.setFixedSize(parentSize);
    parent.move(120, 80);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    std::unique_ptr<QDialog> box;
    if (kind == "message") {
        // The message and title kinds are not resized here, so the size check below tests the size
        // each box gives itself. Only the custom kind takes boxSize from the row.
        box.reset(new ULMessageBox("Are you sure you want to quit?", QString(), 3, &parent, true));
    } else if (kind == "title") {
        box.reset(new ULTitleMessageBox("First paragraph.", "Second paragraph.", QString(),
                                        "The fixing process is stuck.", 3, &parent, true));
    } else {
        box.reset(new ULCustomDialog(&parent));
        box->setFixedSize(boxSize);
    }
    box->show();
    QCOMPARE(box->size(), boxSize);
    // Measured from the parent's client area, so a window frame around the parent does not shift
    // the expected place.
    QCOMPARE(box->pos(), parent.mapToGlobal(QPoint(0, 0)) + offset);

    // Centred again on every show, wherever it was dragged meanwhile.
    box->hide();
    box->move(3, 4);
    parent.move(200, 100);
    box->show();
    QCOMPARE(box->pos(), parent.mapToGlobal(QPoint(0, 0)) + offset);
}

// Without a parent there is nothing to centre over, so show() must leave the position set earlier.
void TestULDialogs::noParentKeepsPlace()
{
    ULMessageBox box("Text", QString(), 1, nullptr, false);
    box.move(77, 66);
    box.show();
    QCOMPARE(box.pos(), QPoint(77, 66));
}

void TestULDialogs::buttonFlags_data()
{
    // Bit 1 shows OK and bit 2 shows Cancel. The value 4 has neither bit, so it gives the same
    // buttons as 0.
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("0: none") << 0 << false << false;
    QTest::newRow("1: OK") << 1 << true << false;
    QTest::newRow("2: Cancel") << 2 << false << true;
    QTest::newRow("3: both") << 3 << true << true;
    QTest::newRow("4: none") << 4 << false << false;
}

void TestULDialogs::buttonFlags()
{
    QFETCH(int, flags);
    QFETCH(bool, ok);
    QFETCH(bool, cancel);
    ULMessageBox box("Text", QString(), flags, nullptr, false);
    ULTitleMessageBox titled("Text", "More", QString(), "Heading", flags, nullptr, false);
    // The two boxes have different types, so the casts give the list one element type.
    for (QDialog *dialog : { static_cast<QDialog *>(&box), static_cast<QDialog *>(&titled) }) {
        dialog->show();
        QCOMPARE(Button(dialog, "btn_ok")->isVisible(), ok);
        QCOMPARE(Button(dialog, "btn_cancel")->isVisible(), cancel);
        QCOMPARE(Button(dialog, "btn_ok")->text(), QString("OK"));
        QCOMPARE(Button(dialog, "btn_cancel")->text(), QString("Cancel"));
    }
    box.HideButton(1);
    box.HideButton(2);
    // Both buttons are hidden by now, so this only shows that passing 3 does not bring one back.
    box.HideButton(3);
    QVERIFY(!Button(&box, "btn_ok")->isVisible());
    QVERIFY(!Button(&box, "btn_cancel")->isVisible());
}

void TestULDialogs::resultReadOnce_data()
{
    QTest::addColumn<QString>("action");
    // 1 for OK, 2 for Cancel, and 0 for any way of closing without an answer.
    QTest::addColumn<int>("expected");
    QTest::newRow("OK button") << "ok" << 1;
    QTest::newRow("Cancel button") << "cancel" << 2;
    QTest::newRow("title-bar close") << "close" << 0;
    QTest::newRow("Escape key") << "escape" << 0;
}

void TestULDialogs::resultReadOnce()
{
    QFETCH(QString, action);
    QFETCH(int, expected);
    ULMessageBox box("Stop the download?", QString(), 3, nullptr, true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    if (action == "ok")
        QTest::mouseClick(Button(&box, "btn_ok"), Qt::LeftButton);
    else if (action == "cancel")
        QTest::mouseClick(Button(&box, "btn_cancel"), Qt::LeftButton);
    else if (action == "close")
        QTest::mouseClick(Button(&box, "btn_close"), Qt::LeftButton);
    else
        QTest::keyClick(&box, Qt::Key_Escape);

    QVERIFY(!box.isVisible());
    QCOMPARE(box.GetResult(), expected);
    // Reading the result clears it, so a second read looks like a box closed without an answer.
    QCOMPARE(box.GetResult(), 0);
}

void TestULDialogs::resultAfterExec()
{
    ULMessageBox box("Stop the download?", QString(), 3, nullptr, true);
    box.SetOkCancelText("Stop", "Cancel");
    // exec() blocks until the box closes, so the click is queued beforehand and runs once its
    // event loop starts.
    QTimer::singleShot(0, &box, [&box] { Button(&box, "btn_cancel")->click(); });
    box.exec();
    QCOMPARE(box.GetResult(), 2);

    // A box kept for repeated questions is asked again; an earlier Cancel does not linger.
    QTimer::singleShot(0, &box, [&box] { box.close(); });
    box.exec();
    QCOMPARE(box.GetResult(), 0);
    // The text set before the first exec() is still there after two runs.
    QCOMPARE(Button(&box, "btn_ok")->text(), QString("Stop"));
}

void TestULDialogs::titleMessageBoxTextsAndResult()
{
    // The third argument appears in none of the labels checked below; the heading comes from the
    // fourth.
    ULTitleMessageBox box("First paragraph.", "Second paragraph.", "not shown",
                          "The fixing process is stuck.", 3, nullptr, true);
    box.SetButtonText(1, "Wait");
    box.SetButtonText(2, "Quit");
    // No button has the number 5, so the call must leave both texts as they were.
    box.SetButtonText(5, "ignored");
    QCOMPARE(box.findChild<QLabel *>("label_tipText")->text(), QString("First paragraph."));
    QCOMPARE(box.findChild<QLabel *>("label_tipText2")->text(), QString("Second paragraph."));
    QCOMPARE(box.findChild<QLabel *>("label_title")->text(), QString("The fixing process is stuck."));
    QCOMPARE(Button(&box, "btn_ok")->text(), QString("Wait"));
    QCOMPARE(Button(&box, "btn_cancel")->text(), QString("Quit"));

    box.show();
    QTest::mouseClick(Button(&box, "btn_cancel"), Qt::LeftButton);
    QCOMPARE(box.GetResult(), 2);
    QCOMPARE(box.GetResult(), 0);
}

void TestULDialogs::linkClosesBoxThenSignals()
{
    const QString href = "https://support.example.test/not-recognized";
    ULMessageBox box(QString("<a href=\"%1\">The device is connected but cannot be recognized</a>").arg(href),
                     QString(), 1, nullptr, false);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Starts as true, so the check below fails unless the signal arrives with the box already
    // hidden.
    bool visibleAtSignal = true;
    QStringList links;
    connect(&box, &ULMessageBox::SignallinkActivated, this, [&](QString url) {
        visibleAtSignal = box.isVisible();
        links.append(url);
    });
    QLabel *label = box.findChild<QLabel *>("label_tipText");
    // Clicks the middle of the label, so the link text has to be long enough to lie under that
    // point.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());

    QCOMPARE(links, QStringList { href });
    QVERIFY(!visibleAtSignal);
    // Following a link is not an answer, so the result stays 0 as for a plain close.
    QCOMPARE(box.GetResult(), 0);
}

void TestULDialogs::externalLinkOpensAndKeepsBox()
{
    UrlCatcher catcher;
    // Takes over https links for this process, so the click is recorded instead of opening a
    // browser.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    const QString href = "https://support.example.test/itunes";
    // Unlike the previous test, flags is 4 and the last argument is true. Here the link must be
    // opened directly, with the box left up and no signal sent.
    ULMessageBox box(QString("<a href=\"%1\">Why does the program keep iTunes closed</a>").arg(href),
                     QString(), 4, nullptr, true);
    QSignalSpy signalled(&box, &ULMessageBox::SignallinkActivated);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLabel *label = box.findChild<QLabel *>("label_tipText");
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    // Done before the checks, because a failing check returns at once and the catcher is a local
    // object.
    QDesktopServices::unsetUrlHandler("https");

    QCOMPARE(catcher.urls, QList<QUrl> { QUrl(href) });
    QVERIFY(box.isVisible());
    QCOMPARE(signalled.count(), 0);
}

void TestULDialogs::titleShowsProductName()
{
    // The title passed here must not appear: the bar shows the product name, before and after a
    // language change.
    ULMessageBox box("Text", "Some other title", 1, nullptr, false);
    QLabel *title = box.findChild<ULStyleWidgetTitle *>("widget_title")->findChild<QLabel *>("label_text");
    QCOMPARE(title->text(), QString("BrannochPomerest"));
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage("German"));
    // No event loop runs here, so events posted by the language change are delivered by hand
    // before the text is compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(title->text(), QString("BrannochPomerest"));
}

void TestULDialogs::ownButtonTextsSurviveLanguageChange()
{
    ULMessageBox box("Stop the download?", QString(), 3, nullptr, true);
    box.SetButtonText(1, "Stop");
    // Sent directly, without changing the language, to trigger only the box's own reaction. The
    // replaced OK text must survive it, while Cancel keeps its standard text.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&box, &change);
    QCOMPARE(Button(&box, "btn_ok")->text(), QString("Stop"));
    QCOMPARE(Button(&box, "btn_cancel")->text(), QString("Cancel"));
    QCOMPARE(box.windowTitle(), QString("ULMessageBox"));
}

void TestULDialogs::dragWithinLimits_data()
{
    // The limits are inclusive: x from -799 to width - 200 and y from 23 to height - 100. Each has
    // one row on the limit and one a pixel beyond it; at a width of 1920, x = 1720 is accepted and
    // 1721 refused.
    const QSize area = AvailableSize();
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("moved");
    QTest::newRow("leftmost allowed") << QPoint(-799, 300) << true;
    QTest::newRow("topmost allowed") << QPoint(300, 23) << true;
    QTest::newRow("rightmost allowed") << QPoint(area.width() - 200, 300) << true;
    QTest::newRow("lowest allowed") << QPoint(300, area.height() - 100) << true;
    QTest::newRow("x one too far left") << QPoint(-800, 300) << false;
    QTest::newRow("y one too high") << QPoint(300, 22) << false;
    QTest::newRow("x one too far right") << QPoint(area.width() - 199, 300) << false;
    QTest::newRow("y one too low") << QPoint(300, area.height() - 99) << false;
}

void TestULDialogs::dragWithinLimits()
{
    QFETCH(QPoint, to);
    QFETCH(bool, moved);
    QWidget target;
    target.resize(490, 270);
    target.move(100, 100);
    ULStyleWidgetTitle bar(&target);
    // The point is the bar's offset inside the target, which the drag subtracts together with the
    // press point to find the new top left corner.
    bar.SetMoveWidget(&target, QPoint(5, 5), true);

    // Pressed at (10, 10) in the bar, which lies at (5, 5) in the target.
    const QPoint press(10, 10);
    SendMouse(&bar, QEvent::MouseButtonPress, press, QPoint(115, 115), Qt::LeftButton, Qt::LeftButton);
    // The reverse of the bar's sum: adding the offset (5, 5) and the press point (10, 10) to the
    // wanted corner gives the mouse position that should move the target there.
    SendMouse(&bar, QEvent::MouseMove, press, to + QPoint(5, 5) + press, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(target.pos(), moved ? to : QPoint(100, 100));
    SendMouse(&bar, QEvent::MouseButtonRelease, press, to + QPoint(5, 5) + press, Qt::LeftButton, Qt::NoButton);
}

void TestULDialogs::dragStepFollowsMouse()
{
    QWidget target;
    target.move(100, 100);
    ULStyleWidgetTitle bar(&target);
    bar.SetMoveWidget(&target, QPoint(5, 5), true);
    const QPoint press(10, 10);
    const QPoint start(115, 115);
    SendMouse(&bar, QEvent::MouseButtonPress, press, start, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&bar, QEvent::MouseMove, press, start + QPoint(30, 10), Qt::NoButton, Qt::LeftButton);
    // The mouse went 30 right and 10 down from the press, so the target goes from (100, 100) to
    // (130, 110).
    QCOMPARE(target.pos(), QPoint(130, 110));
    // Out of bounds: dropped whole, even though x alone would be allowed.
    SendMouse(&bar, QEvent::MouseMove, press, QPoint(300, 22 + 15), Qt::NoButton, Qt::LeftButton);
    // Mouse at (300, 37) less 15 on each axis would put the corner at (285, 22), one pixel above
    // the limit of 23.
    QCOMPARE(target.pos(), QPoint(130, 110));
    SendMouse(&bar, QEvent::MouseButtonRelease, press, start, Qt::LeftButton, Qt::NoButton);
    // After the release moves do nothing.
    SendMouse(&bar, QEvent::MouseMove, press, start + QPoint(60, 60), Qt::NoButton, Qt::NoButton);
    QCOMPARE(target.pos(), QPoint(130, 110));
}

void TestULDialogs::dragNeedsLeftButtonAndEnabledBar()
{
    QWidget target;
    target.move(100, 100);
    ULStyleWidgetTitle bar(&target);
    bar.SetMoveWidget(&target, QPoint(5, 5), true);
    const QPoint press(10, 10);
    SendMouse(&bar, QEvent::MouseButtonPress, press, QPoint(115, 115), Qt::RightButton, Qt::RightButton);
    SendMouse(&bar, QEvent::MouseMove, press, QPoint(215, 215), Qt::NoButton, Qt::RightButton);
    // The right button must not start a drag, although the target and the bar are ready for one.
    QCOMPARE(target.pos(), QPoint(100, 100));

    // The same target with false as the last argument: the bar must switch off mouse tracking and
    // ignore even a left-button drag.
    bar.SetMoveWidget(&target, QPoint(5, 5), false);
    QVERIFY(!bar.hasMouseTracking());
    SendMouse(&bar, QEvent::MouseButtonPress, press, QPoint(115, 115), Qt::LeftButton, Qt::LeftButton);
    SendMouse(&bar, QEvent::MouseMove, press, QPoint(215, 215), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(target.pos(), QPoint(100, 100));
}

// A bar that never got SetMoveWidget() has nothing to move or close, so dragging it and clicking
// its close button must neither crash nor close the bar itself.
void TestULDialogs::barWithoutTargetDoesNothing()
{
    ULStyleWidgetTitle bar;
    bar.show();
    const QPoint press(10, 10);
    SendMouse(&bar, QEvent::MouseButtonPress, press, QPoint(115, 115), Qt::LeftButton, Qt::LeftButton);
    SendMouse(&bar, QEvent::MouseMove, press, QPoint(215, 215), Qt::NoButton, Qt::LeftButton);
    QTest::mouseClick(Button(&bar, "btn_close"), Qt::LeftButton);
    QVERIFY(bar.isVisible());
}

void TestULDialogs::moveDialogCentresAndDrags()
{
    QWidget parent;
    parent.setFixedSize(1090, 620);
    parent.move(50, 60);
    parent.show();
    ULMoveDialog dialog(&parent);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    dialog.setFixedSize(400, 300);
    dialog.show();
    // (1090 - 400) / 2 = 345 and (620 - 300) / 2 = 160.
    const QPoint start = parent.mapToGlobal(QPoint(0, 0)) + QPoint(345, 160);
    QCOMPARE(dialog.pos(), start);

    const QPoint press(20, 20);
    // The dialog is dragged by its own surface, so only the press point is subtracted, with no bar
    // offset.
    SendMouse(&dialog, QEvent::MouseButtonPress, press, start + press, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&dialog, QEvent::MouseMove, press, start + press + QPoint(30, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.pos(), start + QPoint(30, 10));
    SendMouse(&dialog, QEvent::MouseMove, press, QPoint(AvailableSize().width() - 199, 300) + press,
              Qt::NoButton, Qt::LeftButton);
    // One pixel past the right limit, so the whole move is dropped and the dialog stays put.
    QCOMPARE(dialog.pos(), start + QPoint(30, 10));
    SendMouse(&dialog, QEvent::MouseMove, press, QPoint(-799, 23) + press, Qt::NoButton, Qt::LeftButton);
    // A refused move does not end the drag: the next one inside the limits is followed, here to
    // the corner where both lower limits meet.
    QCOMPARE(dialog.pos(), QPoint(-799, 23));
}

void TestULDialogs::boxDimsMainWindowWhileShown()
{
    CMainViewBase window;
    window.setFixedSize(1090, 620);
    // Boxes find the window to dim through this single shared object, so the window is registered
    // before any box is made.
    CMainViewControl::GetInstance()->SetMainView(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *mask = window.findChild<QWidget *>("MainViewMask");
    QVERIFY(mask);

    auto *box = new ULMessageBox("Are you sure you want to quit?", QString(), 3, &window, true);
    // Creating a box must not dim the window yet; only showing it does.
    QVERIFY(!mask->isVisible());
    box->show();
    QVERIFY(mask->isVisible());
    // The mask leaves 5 pixels free on each side: 1090 - 10 = 1080 and 620 - 10 = 610.
    QCOMPARE(mask->geometry(), QRect(5, 5, 1080, 610));
    QTest::mouseClick(Button(box, "btn_ok"), Qt::LeftButton);
    // Closing by a button lifts the mask again, and the answer can still be read afterwards.
    QVERIFY(!mask->isVisible());
    QCOMPARE(box->GetResult(), 1);

    // Detached, the box no longer dims the window.
    box->DetachFromMainView();
    box->show();
    QVERIFY(!mask->isVisible());
    box->hide();

    // A box destroyed while registered leaves the registry with it.
    box->AttachToMainView();
    delete box;
    // A different kind of box shown after the deletion proves that the mask still works and that
    // nothing reaches for the deleted box.
    auto *next = new ULTitleMessageBox("A", "B", QString(), "Heading", 3, &window, true);
    next->show();
    QVERIFY(mask->isVisible());
    next->close();
    QVERIFY(!mask->isVisible());
    delete next;
}

void TestULDialogs::boxWithoutMainWindow()
{
    // In a full run the previous test registered a window that lived on its stack, so this also
    // checks that the pointer was cleared when that window was destroyed.
    QVERIFY(!CMainViewControl::GetInstance()->GetMainView());
    ULMessageBox box("Text", QString(), 3, nullptr, true);
    ULTitleMessageBox titled("Text", "More", QString(), "Heading", 3, nullptr, true);
    // Attaching and detaching without a main window must do no harm, and the box must still show
    // and give its answer.
    box.AttachToMainView();
    box.DetachFromMainView();
    titled.DetachFromMainView();
    box.show();
    titled.show();
    QTest::mouseClick(Button(&box, "btn_ok"), Qt::LeftButton);
    QCOMPARE(box.GetResult(), 1);
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestULDialogs)
#include "tst_uldialogs.moc"
