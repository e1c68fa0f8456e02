/*
 * Checks four styled widgets through mouse clicks and rendered pixels. The label test routes https
 * links to a counting handler, so a link that the desktop service opens shows up as a count
 * instead of a browser window. The dialog tests draw the dialog into a transparent image and read
 * single pixels, which tells painted areas from those left clear. Each test builds its own widgets
 * and shares no state with the others.
 */
#include "ZVLabel.h"
#include "ZVStyleButton.h"
#include "ZVStyleComboBox.h"
#include "ZVStyleDialog.h"
#include <QDesktopServices>
#include <QtTest>

namespace {

// DrawWindowBackground is left out of the render flags, so an alpha of 0 in the image means that
// neither the widget nor a child painted that pixel.
QImage RenderAlone(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl &) { ++opened; }
};

} // namespace

class TestViduzivav : public QObject
{
    Q_OBJECT
private slots:
    void labelReportsHrefInsteadOfOpening();
    void dialogIsFramelessAndPaintsRoundedPage();
    void dialogColoursFromStyleSheet();
    void buttonAndComboAreOrdinary();
};

void TestViduzivav::labelReportsHrefInsteadOfOpening()
{
    UrlCatcher catcher;
    // The handler holds for the whole process and is called by method name, so open must stay a
    // slot. It is removed before the comparisons because a failing QCOMPARE returns at once.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    ZVLabel label;
    label.setText("<a href=\"https://guide.example.test/dfu\">How to enter DFU mode on this device</a>");
    label.setAlignment(Qt::AlignCenter);
    label.resize(400, 40);
    label.show();
    QSignalSpy links(&label, &ZVLabel::Signal_linkActivated);
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, label.rect().center());
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.first().first().toString(), QString("https://guide.example.test/dfu"));
    QCOMPARE(catcher.opened, 0);
}

void TestViduzivav::dialogIsFramelessAndPaintsRoundedPage()
{
    ZVStyleDialog dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    dialog.setAttribute(Qt::WA_TranslucentBackground);
    dialog.resize(200, 120);
    const QImage image = RenderAlone(&dialog);
    // The shadow margin and the rounded corners stay clear; the page inside is opaque.
    QCOMPARE(qAlpha(image.pixel(100, 2)), 0);
    QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
    QCOMPARE(QColor(image.pixel(100, 60)), QColor(Qt::white));
    // Opaque at (20, 6) but clear at (5, 5): the margin must end by y = 6 and the rounding by x =
    // 20.
    QCOMPARE(qAlpha(image.pixel(20, 6)), 255);
}

void TestViduzivav::dialogColoursFromStyleSheet()
{
    ZVStyleDialog dialog;
    dialog.setStyleSheet("ZVStyleDialog { qproperty-backgroundColor: #102030; }");
    dialog.resize(200, 120);
    // Qt sets qproperty values while it polishes a widget; without this call the getter could be
    // read before the sheet has been applied.
    dialog.ensurePolished();
    QCOMPARE(dialog.BackgroundColor(), QColor("#102030"));
    const QImage image = RenderAlone(&dialog);
    QCOMPARE(QColor(image.pixel(100, 60)), QColor("#102030"));
}

void TestViduzivav::buttonAndComboAreOrdinary()
{
    ZVStyleButton button("Start ");
    QSignalSpy clicked(&button, &QPushButton::clicked);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(button.text(), QString("Start "));

    ZVStyleComboBox combo;
    QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    combo.addItems({ "iPhone", "iPad", "iPod touch", "Apple TV" });
    // addItems on an empty combo box already moves the index from -1 to 0 and emits, so the last
    // signal is compared and not the count.
    combo.setCurrentIndex(2);
    QCOMPARE(combo.currentText(), QString("iPod touch"));
    QCOMPARE(changed.last().first().toInt(), 2);
}

QTEST_MAIN(TestViduzivav)
#include "tst_viduzivav.moc"
