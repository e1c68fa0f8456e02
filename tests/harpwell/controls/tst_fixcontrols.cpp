/*
 * Exercises the module's dialog frame, title bar, button, progress bar, link, line edit and label
 * through synthetic events, and checks their signals, states, geometry and painted pixels. Tests
 * that need a complete window build a FramedDialog; the others create the bare control. Hover
 * events and most mouse events are sent straight to the widget, so those results do not depend on
 * the real pointer. The UI config is shared state, so it is reset before each test function and
 * each data row.
 */
#include "FixDlgViewBase.h"
#include "FixSpareControls.h"
#include "FixStyleButton.h"
#include "FixStyleProgressBar.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A dialog as the module builds them: title bar on top, 5-pixel shadow margin.
class FramedDialog : public CFixDlgViewBase
{
public:
    FramedDialog()
    {
        // The layout and the title are children of the dialog, so Qt deletes them with it. The
        // margins put the title's corner at (5, 5) inside the dialog, an offset that dragLimits()
        // has to add to its pointer position.
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(5, 5, 5, 5);
        title = new CFixStyleWidgetTitle(this);
        title->setFixedHeight(35);
        layout->addWidget(title);
        layout->addStretch(1);
        // Ties the title bar to this dialog. closeWithoutTargetDoesNothing() leaves this call out,
        // and there the close button closes nothing.
        SetUpFrame(title);
        resize(300, 200);
    }
    CFixStyleWidgetTitle *title;
};

// Delivers the event synchronously and derives the global position from the local one. `button` is
// the one that changed and `buttons` are those held after the event, so a release passes
// Qt::NoButton for the latter.
void SendMouse(QWidget *w, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class TestFixControls : public QObject
{
    Q_OBJECT
private slots:
    void init() { CFixUiConfig::Reset(); }

    void progressValues_data();
    void progressValues();
    void progressAutoAdvance();
    void progressSetText();
    void buttonClick_data();
    void buttonClick();
    void buttonHoverSignals();
    void buttonImageModeStates();
    void escapeDoesNotCloseDialog();
    void titleBarSwallowsKeys();
    void closeButton();
    void closeWithoutTargetDoesNothing();
    void dragLimits_data();
    void dragLimits();
    void dragNeedsLeftButton();
    void titleFromConfig();
    void shadowFillsMargin();
    void cardEdgeAboveContent_data();
    void cardEdgeAboveContent();
    void linkStyleSwap_data();
    void linkStyleSwap();
    void lineEditSignals();
    void drawLabelWithoutImage();
};

void TestFixControls::progressValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("42") << 42 << true;
    QTest::newRow("99 highest") << 99 << true;
    QTest::newRow("100 ignored") << 100 << false;
    QTest::newRow("150 ignored") << 150 << false;
    QTest::newRow("-1 ignored") << -1 << false;
}

void TestFixControls::progressValues()
{
    QFETCH(int, value);
    QFETCH(bool, accepted);
    CFixStyleProgressBar bar;
    // A starting value that no row uses makes a refusal visible: after SetValue(100) the stored
    // value, the inner bar and the label must all still show 37, not a clamped 99.
    bar.SetValue(37);
    bar.SetValue(value);
    const int expected = accepted ? value : 37;
    QCOMPARE(bar.GetValue(), expected);
    QCOMPARE(bar.findChild<QProgressBar *>("progressBar")->value(), expected);
    QCOMPARE(bar.findChild<QLabel *>("label")->text(), QString("%1%").arg(expected));
}

// The timer runs from StartAutoProgress() on, but the test never returns to the event loop, so
// only the direct calls advance the bar: 1 + 48 steps show 49%, and one more shows 50%.
void TestFixControls::progressAutoAdvance()
{
    CFixStyleProgressBar bar;
    QTimer *timer = bar.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    bar.StartAutoProgress(20);
    QCOMPARE(timer->interval(), 300);
    auto *label = bar.findChild<QLabel *>("label");
    bar.UpdateProgressBar();
    QCOMPARE(label->text(), QString("1%"));
    // The slot is the timer's timeout: drive it instead of waiting.
    for (int i = 0; i < 48; ++i)
        bar.UpdateProgressBar();
    QCOMPARE(label->text(), QString("49%"));
    bar.UpdateProgressBar();
    QCOMPARE(label->text(), QString("50%"));
    // The timer slows down as the bar advances: 300 ms at the start, four times that on reaching
    // 50%, and 9600 ms by the time the bar stands at 99%.
    QCOMPARE(timer->interval(), 1200);
    // Sixty steps from 50 would lead to 110, so this shows that the advance stops at 99.
    for (int i = 0; i < 60; ++i)
        bar.UpdateProgressBar();
    QCOMPARE(label->text(), QString("99%"));
    QCOMPARE(timer->interval(), 9600);
    QCOMPARE(bar.GetValue(), 0); // the stored value does not follow the auto-advance
    bar.StopAutoProgress();
    QVERIFY(!timer->isActive());
}

void TestFixControls::progressSetText()
{
    CFixStyleProgressBar bar;
    bar.show();
    auto *label = bar.findChild<QLabel *>("label");
    bar.SetText(QString());
    QVERIFY(label->isHidden());
    // A number set after an empty text must bring the label back, at a width of 30 pixels.
    bar.SetValue(5);
    QVERIFY(!label->isHidden());
    QCOMPARE(label->width(), 30);
}

// buttonClick() makes the button 100 pixels wide, so a release at x = 150 lies outside it and must
// cancel the click.
void TestFixControls::buttonClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left inside") << int(Qt::LeftButton) << QPoint(10, 10) << 1;
    QTest::newRow("left released outside") << int(Qt::LeftButton) << QPoint(150, 10) << 0;
    QTest::newRow("right inside") << int(Qt::RightButton) << QPoint(10, 10) << 0;
}

void TestFixControls::buttonClick()
{
    QFETCH(int, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    CFixStyleButton b;
    b.resize(100, 32);
    QSignalSpy clicked(&b, &QPushButton::clicked);
    QSignalSpy pressed(&b, &QPushButton::pressed);
    const auto mb = Qt::MouseButton(button);
    SendMouse(&b, QEvent::MouseButtonPress, QPoint(10, 10), mb, mb);
    // The control handles the press without QPushButton's own down state, so neither isDown() nor
    // pressed() tells of it. Callers can rely on clicked() only.
    QVERIFY(!b.isDown());
    SendMouse(&b, QEvent::MouseButtonRelease, release, mb, Qt::NoButton);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(pressed.count(), 0);
    if (clicks)
        QCOMPARE(clicked.first().first().toBool(), false);
}

// Without state images the button announces hovering through its signals alone; the state is still
// 0 after an enter and a leave.
void TestFixControls::buttonHoverSignals()
{
    CFixStyleButton b;
    QSignalSpy enter(&b, &CFixStyleButton::mouseEnter);
    QSignalSpy leave(&b, &CFixStyleButton::mouseLeave);
    QSignalSpy repaint(&b, &CFixStyleButton::signalUpdate);
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(&b, &e);
    QEvent l(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &l);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(repaint.count(), 0); // plain mode asks for no repaint of its own
    QCOMPARE(b.GetState(), 0);
}

void TestFixControls::buttonImageModeStates()
{
    CFixStyleButton b;
    b.resize(100, 32);
    b.SetStateImages("n.png", "h.png", "p.png", QString());
    QCOMPARE(b.GetState(), int(CFixStyleButton::StateNormal));
    // Created after SetStateImages(), so that the spy counts just the three changes below: enter,
    // press and release.
    QSignalSpy repaint(&b, &CFixStyleButton::signalUpdate);
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(&b, &e);
    QCOMPARE(b.GetState(), int(CFixStyleButton::StateHover));
    SendMouse(&b, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(b.GetState(), int(CFixStyleButton::StatePressed));
    SendMouse(&b, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    // A release inside the button leads back to hover, not to normal, because no leave event has
    // arrived.
    QCOMPARE(b.GetState(), int(CFixStyleButton::StateHover));
    QCOMPARE(repaint.count(), 3);
    b.setEnabled(false);
    b.UpdateButton();
    QCOMPARE(repaint.count(), 3); // a disabled button asks for nothing
    // Painting a disabled button without a disabled image must not fail.
    b.grab();
}

// QDialog answers Escape with reject(), which hides the dialog and emits rejected(). Both effects
// are checked, along with the window flags that the frame depends on.
void TestFixControls::escapeDoesNotCloseDialog()
{
    FramedDialog dialog;
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
}

// A key event that a widget does not accept travels on to its parent, so Escape typed on the title
// bar would reach the dialog. The title has to keep such keys to itself.
void TestFixControls::titleBarSwallowsKeys()
{
    FramedDialog dialog;
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    QTest::keyClick(dialog.title, Qt::Key_Escape);
    QTest::keyClick(dialog.title, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);
}

void TestFixControls::closeButton()
{
    FramedDialog dialog;
    dialog.show();
    QSignalSpy closed(dialog.title, &CFixStyleWidget::SignalClickClose);
    auto *close = dialog.title->findChild<CFixStyleButton *>("buttonClose");
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(22, 22));
    QCOMPARE(close->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(closed.count(), 1);
    // The dialog is already closed, so isVisible() would be false for the button in any case.
    // isHidden() reads the button's own flag and still tells the two calls apart.
    dialog.title->HideCloseButton();
    QVERIFY(close->isHidden());
    dialog.title->ShowCloseButton();
    QVERIFY(!close->isHidden());
}

// The title sits in a plain QWidget that was never set up as its frame, so a click neither closes
// the window nor emits SignalClickClose.
void TestFixControls::closeWithoutTargetDoesNothing()
{
    QWidget window;
    auto *title = new CFixStyleWidgetTitle(&window);
    window.show();
    QSignalSpy closed(title, &CFixStyleWidget::SignalClickClose);
    QTest::mouseClick(title->findChild<CFixStyleButton *>("buttonClose"), Qt::LeftButton);
    QVERIFY(window.isVisible());
    QCOMPARE(closed.count(), 0);
}

// Neighbouring values show on which side of a limit the boundary itself falls: x must be above
// -800 and at most width - 200, and y must be above 22. The right and bottom limits come from the
// primary screen, so they are computed when the rows are built.
void TestFixControls::dragLimits_data()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<bool>("moves");
    QTest::newRow("inside") << QPoint(300, 200) << true;
    QTest::newRow("y 22 refused") << QPoint(300, 22) << false;
    QTest::newRow("y 23 allowed") << QPoint(300, 23) << true;
    QTest::newRow("x -800 refused") << QPoint(-800, 200) << false;
    QTest::newRow("x -799 allowed") << QPoint(-799, 200) << true;
    QTest::newRow("x past width - 200") << QPoint(screen.width() - 199, 200) << false;
    QTest::newRow("x at width - 200") << QPoint(screen.width() - 200, 200) << true;
    QTest::newRow("y past height - 100") << QPoint(300, screen.height() - 99) << false;
}

void TestFixControls::dragLimits()
{
    QFETCH(QPoint, target);
    QFETCH(bool, moves);
    FramedDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Read back once the window is active, because a window manager may place it elsewhere than
    // asked. A refused drag must leave it exactly here.
    const QPoint start = dialog.pos();
    const QPoint press(40, 10);
    SendMouse(dialog.title, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(dialog.hasFocus());
    // Global position that puts the dialog's corner on target: target + offset + press.
    const QPoint global = target + QPoint(5, 5) + press;
    // With target (300, 200) the pointer goes to (345, 215). Taking off the margin of 5 and the
    // press point (40, 10) gives (300, 200) again as the dialog's new corner.
    QMouseEvent move(QEvent::MouseMove, dialog.title->mapFromGlobal(global), global,
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.title, &move);
    SendMouse(dialog.title, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(dialog.pos(), moves ? target : start);
}

void TestFixControls::dragNeedsLeftButton()
{
    FramedDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    SendMouse(dialog.title, QEvent::MouseButtonPress, QPoint(40, 10), Qt::RightButton, Qt::RightButton);
    // With the left button this pointer position would move the corner to (355, 285), which is
    // clear of the fixed limits in dragLimits_data(), so the button is what prevents the move.
    const QPoint global(400, 300);
    QMouseEvent move(QEvent::MouseMove, dialog.title->mapFromGlobal(global), global,
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.title, &move);
    QCOMPARE(dialog.pos(), QPoint(100, 100));
}

void TestFixControls::titleFromConfig()
{
    // Set before the title bar is built, since the new widget must show the configured text at
    // once. SetTitle() on the widget replaces that text later.
    CFixUiConfig::SetTitle("BrannochPomerest");
    CFixStyleWidgetTitle title;
    QCOMPARE(title.findChild<QLabel *>("labelTitle")->text(), QString("BrannochPomerest"));
    QVERIFY(title.findChild<QLabel *>("LabelLogo")->isHidden());
    title.SetTitle("Other");
    QCOMPARE(title.findChild<QLabel *>("labelTitle")->text(), QString("Other"));
}

void TestFixControls::shadowFillsMargin()
{
    FramedDialog dialog;
    dialog.title->hide();
    dialog.resize(60, 60);
    QImage image(dialog.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window background out of the picture, so
    // the alpha values below come from painting onto the transparent image alone.
    dialog.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Every row of the margin is shaded, darker towards the content; the content's middle is
    // left to the dialog's own painting.
    int previous = 0;
    for (int y = 0; y <= 4; ++y) {
        // Column 30 is the middle of the 60-pixel width, away from the corners. As previous starts
        // at 0, even the outermost row must already have some shade.
        const int alpha = qAlpha(image.pixel(30, y));
        QVERIFY2(alpha > previous, qPrintable(QString("row %1: %2").arg(y).arg(alpha)));
        previous = alpha;
    }
    QCOMPARE(qAlpha(image.pixel(30, 30)), 0);
}

void TestFixControls::cardEdgeAboveContent_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as built") << QSize(300, 200);
    QTest::newRow("resized after showing") << QSize(220, 150);
}

// The card's white content is ringed by a thin edge drawn above it, on all four sides, so that
// the dialog stands out from a white window behind it.
void TestFixControls::cardEdgeAboveContent()
{
    QFETCH(QSize, size);
    FramedDialog dialog;
    auto *white = new QWidget(&dialog);
    white->setAutoFillBackground(true);
    white->setPalette(QPalette(Qt::white));
    dialog.layout()->addWidget(white);
    dialog.show();
    dialog.resize(size);
    // Delivers pending layout requests now. Handled later, they could undo the geometry that the
    // next line sets by hand.
    QCoreApplication::sendPostedEvents();
    white->setGeometry(dialog.rect().adjusted(5, 5, -5, -5));
    const QImage shot = dialog.grab().toImage();
    const int w = shot.width(), h = shot.height();
    // The outermost content pixel on each side: for 300 x 200 these are (5, 100), (294, 100),
    // (150, 194) and (150, 5).
    const QList<QPoint> edge{ { 5, h / 2 }, { w - 6, h / 2 }, { w / 2, h - 6 }, { w / 2, 5 } };
    for (const QPoint &point : edge) {
        const QColor c = shot.pixelColor(point);
        // White has a lightness of 255, so a value below 240 shows that the edge was drawn over
        // the white child, and the alpha bound that it is nearly opaque.
        QVERIFY2(c.alpha() > 200 && c.lightness() < 240,
                 qPrintable(QString("(%1, %2): %3").arg(point.x()).arg(point.y()).arg(c.name(QColor::HexArgb))));
    }
    QCOMPARE(shot.pixelColor(w / 2, h / 2), QColor(Qt::white));
}

void TestFixControls::linkStyleSwap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<QString>("left");
    const QString link = "<a style=\"text-decoration:none\" href=\"x\">a</a><a style=\"text-decoration:none\">b</a>";
    QString under = link;
    under.replace("none", "underline");
    QTest::newRow("two links") << link << under << link;
    QTest::newRow("no none") << "plain" << "plain" << "plain";
    // The label does not remember its first text: leaving turns every underline into none, even
    // one that was there before the pointer came.
    QTest::newRow("underline before hover") << under << under << link;
}

void TestFixControls::linkStyleSwap()
{
    QFETCH(QString, text);
    QFETCH(QString, hovered);
    QFETCH(QString, left);
    CFixStyleLink label;
    label.setText(text);
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(&label, &e);
    QCOMPARE(label.text(), hovered);
    QEvent l(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &l);
    QCOMPARE(label.text(), left);
}

void TestFixControls::lineEditSignals()
{
    QWidget window;
    auto *edit = new CFixStyleLineEdit(&window);
    auto *other = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Puts the focus elsewhere before the spies exist, so that the edit gains and loses it exactly
    // once below.
    other->setFocus();
    QSignalSpy enter(edit, &CFixStyleLineEdit::mouseEnter);
    QSignalSpy leave(edit, &CFixStyleLineEdit::mouseLeave);
    QSignalSpy focusIn(edit, &CFixStyleLineEdit::focusEnter);
    QSignalSpy focusOut(edit, &CFixStyleLineEdit::focusLeave);
    QSignalSpy repaint(edit, &CFixStyleLineEdit::signalUpdate);
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(edit, &e);
    QEvent l(QEvent::Leave);
    QCoreApplication::sendEvent(edit, &l);
    edit->setFocus();
    other->setFocus();
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(focusIn.count(), 1);
    QCOMPARE(focusOut.count(), 1);
    edit->setEnabled(false);
    edit->UpdateLineEdit();
    // The spy has been watching since before the hover and focus events, so zero also means that
    // none of them asked for a repaint.
    QCOMPARE(repaint.count(), 0);
    edit->setEnabled(true);
    edit->UpdateLineEdit();
    QCOMPARE(repaint.count(), 1);
}

// A picture that cannot be loaded must leave the label painted pixel for pixel like one that never
// had a path.
void TestFixControls::drawLabelWithoutImage()
{
    CFixDrawLabel plain;
    plain.setText("x");
    plain.resize(40, 20);
    CFixDrawLabel missing;
    missing.setText("x");
    missing.resize(40, 20);
    missing.SetImagePath("/nonexistent/picture.png");
    QCOMPARE(missing.grab().toImage(), plain.grab().toImage());
}

QTEST_MAIN(TestFixControls)
#include "tst_fixcontrols.moc"
