/*
 * Qt Test cases for small custom widgets: a bottom bar with a back button and a tip, a clickable
 * tile, a corner tag, two icon buttons, and a helper that keeps a version readable inside
 * right-to-left text. Each case starts from a reset control state and a new temporary program
 * folder, and both are undone afterwards. Cases look up child widgets by object name and compare
 * geometry, text and signal counts, so those names and pixel sizes are part of what is checked. A
 * case with a _data partner runs once per row. Language cases go through SwitchLanguage, which
 * changes the language and then delivers the posted events by hand, because no event loop runs
 * inside a case.
 */
#include "controls/ULBottomBackWidget.h"
#include "controls/ULHRIconButton.h"
#include "controls/ULLayoutDirection.h"
#include "controls/ULStyleWidget.h"
#include "controls/ULTagLabel.h"
#include "controls/ULVIconButton.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "TestEnvScope.h"
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>
#include <QTextLayout>
#include <memory>

class TestULWidgets : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bottomBarTip();
    void bottomBarBackButton();
    void bottomBarBackButtonPlace_data();
    void bottomBarBackButtonPlace();
    void bottomBarReportsLinks();
    void tileClickAnyButton_data();
    void tileClickAnyButton();
    void tilePaintsStyleSheetBackground();
    void tagWidthAndCorner_data();
    void tagWidthAndCorner();
    void tagFollowsLanguageChange();
    void tagWithoutTileKeepsPlace();
    void hrIconButton();
    void vIconButtonWidthFollowsText();
    void iconButtonsMirrorOnLanguageChange();
    void mixedTextKeepsOrder_data();
    void mixedTextKeepsOrder();

private:
    void SwitchLanguage(const QString &language);

    // Declared before m_program and released after it in cleanup(), so the environment outlasts
    // the temporary folder.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_program;
};

void TestULWidgets::init()
{
    m_env.reset(new TestEnvScope());
    m_program.reset(new QTemporaryDir());
    VovodozezControl::Reset();
    VovodozezControl::SetProgramFolder(m_program->path());
}

void TestULWidgets::cleanup()
{
    VovodozezControl::Reset();
    // QTemporaryDir deletes its directory when it is destroyed, so the path is taken back before
    // m_program is reset.
    VovodozezControl::SetProgramFolder(QString());
    m_program.reset();
    m_env.reset();
}

void TestULWidgets::SwitchLanguage(const QString &language)
{
    // A failed QVERIFY returns from this helper only: the case is marked as failed, but the
    // calling function carries on.
    QVERIFY(ZVApplicationInfo::SetCurrentLanguage(language));
    // The change arrives as a posted event that the application hands to every window.
    QCoreApplication::sendPostedEvents();
    // A second round gives whatever is still queued after the first another chance before the
    // caller looks at its widgets.
    QCoreApplication::sendPostedEvents();
}

void TestULWidgets::bottomBarTip()
{
    ULBottomBackWidget bar;
    bar.show();
    auto *tip = bar.findChild<QLabel *>("label_tipText");
    QVERIFY(tip);
    // isVisible() also needs visible ancestors, so the bar is shown first. On a hidden bar this
    // check would pass whatever the state of the tip.
    QVERIFY(!tip->isVisible());
    QVERIFY(bar.findChild<QPushButton *>("btn_back")->isVisible());
    QCOMPARE(bar.width(), 1080);
    // The tip is 900 wide, so its left edge is (1080 - 900) / 2 = 90 here and (1000 - 900) / 2 =
    // 50 after the resize below.
    QCOMPARE(tip->geometry(), QRect(90, 0, 900, 50));
    // The bar takes its page's width; the tip stays centred over it.
    bar.resize(1000, 50);
    QCOMPARE(tip->geometry(), QRect(50, 0, 900, 50));

    // An empty text shows the tip as well.
    bar.SetTipText(QString());
    QVERIFY(tip->isVisible());
    bar.SetTipHidden(true);
    QVERIFY(!tip->isVisible());
    // Setting a text brings the tip back after an explicit hide. Five lines are more than the bar
    // has room for, yet the tip keeps its 900 by 50.
    bar.SetTipText("Line one<br>line two<br>line three<br>line four<br>line five");
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->size(), QSize(900, 50));

    // A second bar, because the first has already been given a text: here SetTipHidden(false)
    // alone has to show the tip.
    ULBottomBackWidget fresh;
    fresh.show();
    fresh.SetTipHidden(false);
    QVERIFY(fresh.findChild<QLabel *>("label_tipText")->isVisible());
}

void TestULWidgets::bottomBarBackButton()
{
    ULBottomBackWidget bar;
    bar.show();
    auto *back = bar.findChild<QPushButton *>("btn_back");
    QCOMPARE(back->size(), QSize(30, 30));
    QSignalSpy clicked(&bar, &ULBottomBackWidget::SignalClickBackBtn);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // A disabled button takes no click, so the count stays at 1 and reaches 2 only after the
    // button is enabled again.
    bar.SetBackBtnEnabled(false);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    bar.SetBackBtnEnabled(true);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
}

void TestULWidgets::bottomBarBackButtonPlace_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("x");
    QTest::newRow("page width") << 1080 << false << 32;
    // Mirrored, the left edge is the width less the 32 margin and the 30 wide button: 1080 - 32 -
    // 30 = 1018, and 838 for a width of 900.
    QTest::newRow("page width, mirrored") << 1080 << true << 1080 - 32 - 30;
    QTest::newRow("narrower, mirrored") << 900 << true << 900 - 32 - 30;
}

// The back button stands as far in from its edge in either direction.
void TestULWidgets::bottomBarBackButtonPlace()
{
    QFETCH(int, width);
    QFETCH(bool, rightToLeft);
    QFETCH(int, x);
    QWidget page;
    page.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The bar gets no direction of its own and inherits the one set on the page, which also owns
    // it.
    auto *bar = new ULBottomBackWidget(&page);
    bar->setGeometry(0, 0, width, 50);
    page.resize(width, 50);
    page.show();
    // Delivers pending layout requests, so that the button has its final place before it is read.
    QCoreApplication::sendPostedEvents();
    auto *back = bar->findChild<QPushButton *>("btn_back");
    // Mapped to the page because x() alone would be relative to the button's direct parent.
    QCOMPARE(back->mapTo(&page, QPoint()).x(), x);
}

void TestULWidgets::bottomBarReportsLinks()
{
    ULBottomBackWidget bar;
    // The whole tip is a single link, so the click at the centre of the label lands on it.
    bar.SetTipText("<a href=\"https://support.example.test/not-recognized\">The device is not recognized, "
                   "what can I do</a>");
    bar.show();
    QSignalSpy links(&bar, &ULBottomBackWidget::SignalLinkActivated);
    auto *tip = bar.findChild<QLabel *>("label_tipText");
    // With external links on, QLabel opens the address itself and does not emit linkActivated,
    // which would leave the bar nothing to report.
    QVERIFY(!tip->openExternalLinks());
    QTest::mouseClick(tip, Qt::LeftButton, Qt::NoModifier, tip->rect().center());
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.first().first().toString(), QString("https://support.example.test/not-recognized"));
}

void TestULWidgets::tileClickAnyButton_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestULWidgets::tileClickAnyButton()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    ULStyleWidget tile;
    tile.resize(300, 200);
    tile.show();
    QCOMPARE(tile.cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy clicks(&tile, &ULStyleWidget::SignalWidgetClick);
    // On press, not on release.
    QTest::mousePress(&tile, button, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(clicks.count(), 1);
    QTest::mouseRelease(&tile, button, Qt::NoModifier, QPoint(50, 50));
    // The release must add nothing, otherwise one full click would count twice.
    QCOMPARE(clicks.count(), 1);
}

void TestULWidgets::tilePaintsStyleSheetBackground()
{
    ULStyleWidget tile;
    tile.setObjectName("widget_repair");
    // A QWidget subclass does not paint a style sheet background unless it has a paintEvent for it
    // or the styled-background attribute. The red centre pixel shows that the tile does paint one.
    tile.setStyleSheet("ULStyleWidget#widget_repair { background: #FF0000; }");
    tile.resize(100, 80);
    QImage image(tile.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawWindowBackground is left out of the flags, so render() is not asked to fill in a
    // background. On the transparent image an unpainted tile would leave the pixel transparent.
    tile.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(QColor(image.pixel(50, 40)), QColor(255, 0, 0));
}

void TestULWidgets::tagWidthAndCorner_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("arabic");
    QTest::newRow("English, right corner") << "English" << "FREE" << false;
    QTest::newRow("Arabic, left corner") << "Arabic" << "FREE" << true;
    QTest::newRow("empty text") << "English" << "" << false;
}

void TestULWidgets::tagWidthAndCorner()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(bool, arabic);
    // The English rows use the language as init() leaves it.
    if (language != "English")
        SwitchLanguage(language);
    ULStyleWidget tile;
    tile.resize(300, 160);
    ULTagLabel tag(&tile);
    // Placed away from both corners first, so the position compared below can only come from
    // SetTagText.
    tag.move(40, 40);
    tag.SetTagText(text, &tile);

    // The tag is 24 wider than its text, so an empty text leaves exactly 24. In the right corner
    // of the 300 wide tile its left edge is 300 - width.
    const int width = QFontMetrics(tag.font()).horizontalAdvance(text) + 24;
    QCOMPARE(tag.width(), width);
    // Equal limits mean a fixed width that a layout cannot stretch or squeeze.
    QCOMPARE(tag.minimumWidth(), tag.maximumWidth());
    QCOMPARE(tag.pos(), arabic ? QPoint(0, 0) : QPoint(300 - width, 0));
    QCOMPARE(tag.property("bArabic").toBool(), arabic);
    QCOMPARE(tag.text(), text);
    if (text.isEmpty())
        QCOMPARE(tag.width(), 24);
}

void TestULWidgets::tagFollowsLanguageChange()
{
    SwitchLanguage("Arabic");
    ULStyleWidget tile;
    tile.resize(300, 160);
    ULTagLabel tag(&tile);
    // The style sheet draws the tag by the property; it must take effect at once.
    tag.setStyleSheet("ULTagLabel[bArabic=\"true\"] { min-height: 31px; max-height: 31px; }"
                      "ULTagLabel[bArabic=\"false\"] { min-height: 17px; max-height: 17px; }");
    tag.SetTagText("FREE", &tile);
    QCOMPARE(tag.pos(), QPoint(0, 0));
    // Qt does not re-evaluate a property selector when the property changes; the style has to be
    // applied again. The two rules use different heights, 31 and 17, so the height tells which one
    // is in force.
    QCOMPARE(tag.height(), 31);

    SwitchLanguage("English");
    // The tag is set again after the switch; this case does not expect it to move on the language
    // change alone.
    tag.SetTagText("FREE", &tile);
    QCOMPARE(tag.pos(), QPoint(300 - tag.width(), 0));
    QCOMPARE(tag.property("bArabic").toBool(), false);
    QCOMPARE(tag.height(), 17);
}

void TestULWidgets::tagWithoutTileKeepsPlace()
{
    ULStyleWidget tile;
    ULTagLabel tag(&tile);
    tag.move(12, 7);
    // Without a tile there is no corner to go to: the position stays and bArabic is left unset,
    // but the width still follows the text. isValid() tells an unset property from one that is
    // false.
    tag.SetTagText("NEW", nullptr);
    QCOMPARE(tag.pos(), QPoint(12, 7));
    QVERIFY(!tag.property("bArabic").isValid());
    QCOMPARE(tag.width(), QFontMetrics(tag.font()).horizontalAdvance("NEW") + 24);
}

void TestULWidgets::hrIconButton()
{
    ULHRIconButton button;
    QCOMPARE(button.size(), QSize(176, 36));
    QCOMPARE(button.minimumSize(), button.maximumSize());
    button.SetText("A rather long text than fits");
    QCOMPARE(button.size(), QSize(176, 36));
    // The text goes to the child label and the button's own text stays empty, so the button does
    // not draw it a second time.
    QCOMPARE(button.text(), QString());
    auto *label = button.findChild<QLabel *>("label_text");
    QCOMPARE(label->text(), QString("A rather long text than fits"));
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

void TestULWidgets::vIconButtonWidthFollowsText()
{
    ULVIconButton button;
    QCOMPARE(button.height(), 23);
    auto *label = button.findChild<QLabel *>("label_text");
    // Measured with the label's font, since the label draws the text and its font may differ from
    // the button's.
    const QFontMetrics metrics(label->font());
    button.SetText("Download");
    const int shortWidth = button.width();
    QCOMPARE(shortWidth, metrics.horizontalAdvance("Download") + 30);
    button.SetText("Download the firmware again");
    QCOMPARE(button.width(), metrics.horizontalAdvance("Download the firmware again") + 30);
    QVERIFY(button.width() > shortWidth);
    // A width that could only grow would pass the checks above and fail here.
    button.SetText("Go");
    QVERIFY(button.width() < shortWidth);
    QCOMPARE(button.minimumWidth(), button.maximumWidth());
    QCOMPARE(button.text(), QString());
}

void TestULWidgets::iconButtonsMirrorOnLanguageChange()
{
    ULHRIconButton wide;
    ULVIconButton slim;
    wide.show();
    slim.show();
    auto *wideLabel = wide.findChild<QLabel *>("label_text");
    auto *slimLabel = slim.findChild<QLabel *>("label_text");
    QCOMPARE(wide.layoutDirection(), Qt::LeftToRight);
    // The two buttons align their text to opposite sides, the wide one right and the slim one
    // left, and Arabic swaps both.
    QCOMPARE(wideLabel->alignment(), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(slimLabel->alignment(), Qt::Alignment(Qt::AlignLeft));

    SwitchLanguage("Arabic");
    QCOMPARE(wide.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(slim.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(wideLabel->alignment(), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(slimLabel->alignment(), Qt::Alignment(Qt::AlignRight));
    // The labels inherit the direction: the slim button's icon now sits right of its text.
    slim.SetText("Help");
    // Setting the text changes the layout; the pending events place the children before their x
    // positions are compared.
    QApplication::processEvents();
    // Item 0 of the layout is the icon. Right to left, a row is filled from the right, so the
    // first item gets the larger x.
    QVERIFY(slim.layout()->itemAt(0)->widget()->x() > slimLabel->x());

    SwitchLanguage("English");
    QCOMPARE(wide.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(slim.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(slimLabel->alignment(), Qt::Alignment(Qt::AlignLeft));
}

void TestULWidgets::mixedTextKeepsOrder_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("beta") << "17.2 beta 3" << "17.2" << "beta";
    // Brackets have no direction of their own and take it from the text around them, so this row
    // checks that they stay with the version.
    QTest::newRow("build") << "16.7.10 (20H350)" << "16.7.10" << "(20H";
}

// A version inside an Arabic sentence reads as written: its first part stays left of its second.
void TestULWidgets::mixedTextKeepsOrder()
{
    QFETCH(QString, version);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QString before = QString::fromUtf8("\xd8\xa5\xd8\xb5\xd8\xaf\xd8\xa7\xd8\xb1 ");   // "version "
    const QString after = QString::fromUtf8(" \xd9\x85\xd8\xaa\xd8\xa7\xd8\xad");         // " available"
    const QString sentence = before + ULKeepLeftToRight(version, true) + after;
    QTextLayout layout(sentence, QFont());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Only one line is created, so it is made wide enough to hold the whole sentence.
    line.setLineWidth(1000);
    layout.endLayout();
    // The parts are searched in the finished sentence, so characters added by the helper are
    // counted. cursorToX turns a position in the string into the place where it is drawn, which is
    // what a reader sees.
    const qreal firstX = line.cursorToX(sentence.indexOf(first));
    const qreal secondX = line.cursorToX(sentence.indexOf(second));
    QVERIFY2(firstX < secondX, qPrintable(QString("%1 at %2, %3 at %4").arg(first).arg(firstX).arg(second).arg(secondX)));
    // In a left-to-right sentence nothing is added.
    QCOMPARE(ULKeepLeftToRight(version, false), version);
}

// The Q_OBJECT class is declared in this .cpp, so the code moc generates for it has to be included
// after it.
QTEST_MAIN(TestULWidgets)
#include "tst_ulwidgets.moc"
