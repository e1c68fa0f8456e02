/*
 * Qt Test cases for the detecting dialog, the result dialog and the component table drawn from
 * their shared list. State reports go into CDetectingiTunesView, which moves a progress bar,
 * collects records and at the end emits first its list and then the overall result. The table
 * keeps a pointer to that list, not a copy, so several cases check how it is filled, padded and
 * emptied. Table cases paint a CFixGraphicsItem into an image and probe pixels at fixed places, or
 * ask it for the tooltip at a point. Records a case creates are deleted by that case; those
 * collected by the detecting view are freed by the view.
 */
#include "DetectingiTunesView.h"
#include "FinishedDetectingView.h"
#include "FixGraphicsView.h"
#include "FixStyleButton.h"
#include "FixStyleProgressBar.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include "PrefixTranslator.h"
#include "TestEnvScope.h"
#include "TestPaths.h"
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>
#include <malloc.h>

namespace {

using StateList = QList<int>;

// Created on the heap because a QList of pointers does not delete what they point to; the cases do
// that with qDeleteAll at their end.
ST_COMPONENT_INFO *Record(const QString &version, int state)
{
    auto *r = new ST_COMPONENT_INFO();
    r->strVersion = version;
    r->checkState = state;
    return r;
}


// Icons start at x 420 and y 43, with rows 30 apart, so row 0 is read at (428, 45) and row 5 at
// (428, 195).
QColor CellColour(const QImage &image, int row)
{
    return image.pixelColor(420 + 8, 43 + 30 * row + 2); // inside the disc, clear of the mark
}

} // namespace

class TestDetectingViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void reportsDriveBarAndEndWithListAndResult_data();
    void reportsDriveBarAndEndWithListAndResult();
    void nextCheckStartsAllGood();
    void clearFreesAndEmpties();
    void recordsAreFreedBetweenChecks();
    void detectingForm();
    void detectingLanguageChange();

    void rowNames();
    void rowNamesAndIcons();
    void paddedRowsShowNotFound();
    void sevenRecordsDrawSix();
    void tooltips_data();
    void tooltips();
    void mirroredTable_data();
    void mirroredTable();
    void hoverShowsAndHidesTooltip_data();
    void hoverShowsAndHidesTooltip();

    void resultPages_data();
    void resultPages();
    void damagedAfterOtherPage();
    void resultLanguageChange();
    void repairOnePerClick();
    void resultTakesListBeforeResult();

private:
    // One environment for the whole test object and not one per case, so cases that change
    // something shared, such as a translator, put it back themselves.
    TestEnvScope m_env;
};

void TestDetectingViews::initTestCase()
{
    // Runs once before the first case, so the views find the skin and the title when they are
    // constructed. The title text is compared again in detectingLanguageChange().
    CFixUiConfig::SetSkinPath(TestPaths::sourceDir() + "/resources/HarpwellRes/skin");
    CFixUiConfig::SetTitle("BrannochPomerest");
}

void TestDetectingViews::reportsDriveBarAndEndWithListAndResult_data()
{
    QTest::addColumn<StateList>("states");
    QTest::addColumn<StateList>("bar");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("result");
    // Each report except the closing 6 adds 8 to the bar. State 1 leaves no record, while 2 and 4
    // leave one each. So 1, 2, 1, 4, 6 gives 8, 16, 24, 32, 32 with two records, and the missing
    // component makes the result false.
    QTest::newRow("checking, good, checking, missing, done")
        << StateList{1, 2, 1, 4, 6} << StateList{8, 16, 24, 32, 32} << 2 << false;
    // With nothing reported before the end there is nothing bad either: the bar stays at 0, the
    // list is empty and the result is true.
    QTest::newRow("complete alone") << StateList{6} << StateList{0} << 0 << true;
    QTest::newRow("damaged") << StateList{5, 6} << StateList{8, 8} << 1 << false;
    QTest::newRow("not sure counts as good") << StateList{3, 2, 6} << StateList{8, 16, 16} << 2 << true;
    // States 0 and 9 count as steps but leave no record and do not spoil the result.
    QTest::newRow("null and unknown states move the bar") << StateList{0, 9, 6} << StateList{8, 16, 16} << 0 << true;
    StateList fourteen;
    StateList fourteenBar;
    // Twelve reports reach 12 * 8 = 96; the next two would give 104 and 112 and leave the bar
    // where it is. The row has no closing 6, so no signal is expected and its result column is not
    // compared.
    for (int i = 1; i <= 14; ++i) {
        fourteen << 1;
        fourteenBar << qMin(i * 8, 96);
    }
    QTest::newRow("fourteen reports stop at 96") << fourteen << fourteenBar << 0 << true;
}

void TestDetectingViews::reportsDriveBarAndEndWithListAndResult()
{
    QFETCH(StateList, states);
    QFETCH(StateList, bar);
    QFETCH(int, records);
    QFETCH(bool, result);
    CDetectingiTunesView view;
    auto *progress = view.findChild<CFixStyleProgressBar *>("progressbar");
    QStringList order;
    QList<ST_COMPONENT_INFO *> *handed = nullptr;
    bool signalled = false;
    // Starts as the opposite of the expected value, so the comparison can only succeed if the
    // signal delivered it.
    bool resultValue = !result;
    // Both handlers write to the same list, which makes the order of the two signals testable: a
    // receiver must have the records before it learns the result.
    connect(&view, &CDetectingiTunesView::SignalDetectingiTunesFinished, this,
            [&](QList<ST_COMPONENT_INFO *> *list) { order << "finished"; handed = list; });
    connect(&view, &CDetectingiTunesView::SignalDetectingiTunesResult, this,
            [&](bool ok) { order << "result"; signalled = true; resultValue = ok; });
    for (int i = 0; i < states.size(); ++i) {
        // The cast lets values through that have no named state, such as the 9 in the row of
        // unknown states.
        view.SlotUpdateDetectingiTunes(eCheckItunesProductState(states[i]), QString("v%1").arg(i));
        QCOMPARE(progress->GetValue(), bar[i]);
    }
    if (states.last() == 6) {
        QVERIFY(signalled);
        QCOMPARE(order, QStringList({"finished", "result"}));
        QCOMPARE(resultValue, result);
        // The signal passes the view's own list and not a copy, so a receiver must not delete it.
        QCOMPARE(handed, view.GetComponentList());
        // The count jumps to 100 at the end while the bar keeps its last step, 32 in the first
        // row.
        QCOMPARE(view.GetProgress(), 100);
    } else {
        QVERIFY(order.isEmpty());
        QCOMPARE(view.GetProgress(), 100); // past 96 the count holds at 100
    }
    QCOMPARE(view.GetComponentList()->size(), records);
    // Records keep the order of the reports and the text sent with them: reports 1 and 3, counted
    // from zero, left v1 and v3.
    if (states == StateList{1, 2, 1, 4, 6}) {
        QCOMPARE(view.GetComponentList()->at(0)->strVersion, QString("v1"));
        QCOMPARE(view.GetComponentList()->at(0)->checkState, 2);
        QCOMPARE(view.GetComponentList()->at(1)->strVersion, QString("v3"));
        QCOMPARE(view.GetComponentList()->at(1)->checkState, 4);
    }
}

void TestDetectingViews::nextCheckStartsAllGood()
{
    CDetectingiTunesView view;
    QSignalSpy result(&view, &CDetectingiTunesView::SignalDetectingiTunesResult);
    view.SlotUpdateDetectingiTunes(kCheckItunesProductState_Item_Fail_Bad, "1");
    view.SlotUpdateDetectingiTunes(kCheckItunesProductState_All_Check_Complete, QString());
    // These two calls separate one check from the next on the same view. After them the damaged
    // component of the first check must neither stay in the list nor turn the second result to
    // false.
    view.clearMapInfo();
    view.SetProgress(0);
    view.SlotUpdateDetectingiTunes(kCheckItunesProductState_Item_Success, "2");
    view.SlotUpdateDetectingiTunes(kCheckItunesProductState_All_Check_Complete, QString());
    QCOMPARE(result.count(), 2);
    QCOMPARE(result.at(0).first().toBool(), false);
    QCOMPARE(result.at(1).first().toBool(), true);
    QCOMPARE(view.GetComponentList()->size(), 1);
    QCOMPARE(view.GetComponentList()->first()->strVersion, QString("2"));
}

void TestDetectingViews::clearFreesAndEmpties()
{
    // The records are freed by the list's owner (a leak checker shows it; here the list
    // and a diagram that read it are checked for staying usable).
    CDetectingiTunesView view;
    CFixGraphicsView diagram;
    // Handed over while still empty. The diagram keeps this pointer, so clearMapInfo() has to
    // empty the list in place and not replace it.
    diagram.SetComponentList(view.GetComponentList());
    view.SlotUpdateDetectingiTunes(kCheckItunesProductState_Item_Success, "1");
    view.SlotUpdateDetectingiTunes(kCheckItunesProductState_Item_Fail_Miss, "2");
    view.clearMapInfo();
    QVERIFY(view.GetComponentList()->isEmpty());
    // Clearing twice in a row must not free a record a second time.
    view.clearMapInfo();
    QVERIFY(view.GetComponentList()->isEmpty());
    diagram.resize(494, 232);
    diagram.grab(); // paints through the emptied list: padded, nothing dangling
    // Painting pads a short list up to six rows, and it does so in the list it was given: the
    // view's own list grows from 0 to 6 without a report.
    QCOMPARE(view.GetComponentList()->size(), 6);
}

void TestDetectingViews::recordsAreFreedBetweenChecks()
{
    // Thousands of checks on one dialog: the heap must not grow with them.
    CDetectingiTunesView view;
    // A long text makes every lost record weigh enough to stand out from ordinary allocator noise.
    const QString version(200, QLatin1Char('9'));
    auto runChecks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Frees the six records of the previous run, so each run ends with six alive. Both
            // measurements are therefore taken with the same number of live records.
            view.clearMapInfo();
            // Appending a digit detaches the string, so every report carries a buffer of its own
            // and not one shared with version.
            for (int k = 0; k < 6; ++k)
                view.SlotUpdateDetectingiTunes(kCheckItunesProductState_Item_Success, QString(version).append(QString::number(k)));
            view.SlotUpdateDetectingiTunes(kCheckItunesProductState_All_Check_Complete, QString());
        }
    };
    runChecks(50); // settle the allocator and the log
    // uordblks counts the bytes malloc has handed out and not yet got back. mallinfo2 belongs to
    // glibc, so this case needs that C library.
    const size_t before = mallinfo2().uordblks;
    runChecks(2000);
    // 256 KB over 12000 records is about 21 bytes each, while one text alone takes more than 400.
    // Ordinary noise fits under the limit and a leak does not.
    const size_t after = mallinfo2().uordblks;
    // A leak of 12000 records with their texts would be over 5 MB.
    QVERIFY2(after < before + 256 * 1024, qPrintable(QString("grew by %1 bytes").arg(qint64(after) - qint64(before))));
}

void TestDetectingViews::detectingForm()
{
    CDetectingiTunesView view;
    QCOMPARE(view.size(), QSize(570, 454));
    auto *note = view.findChild<QLabel *>("label_note");
    QCOMPARE(note->text(), QString("Detecting iTunes, please kindly wait..."));
    auto *title = view.findChild<CFixStyleWidgetTitle *>("widget");
    // isHidden() reads the button's own flag and so means something on a dialog that was never
    // shown; isVisible() would be false here for every child.
    QVERIFY(title->findChild<CFixStyleButton *>("buttonClose")->isHidden());
    auto *icon = view.findChild<QLabel *>("label_icon");
    QVERIFY(icon->movie());
    // A movie whose file cannot be read is not valid, so this check depends on the skin path set
    // in initTestCase().
    QVERIFY(icon->movie()->isValid());
    QCOMPARE(icon->movie()->state(), QMovie::Running);
    QVERIFY(view.windowFlags() & Qt::FramelessWindowHint);
}

void TestDetectingViews::detectingLanguageChange()
{
    CDetectingiTunesView view;
    PrefixTranslator translator("CDetectingiTunesView");
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents(); // the language change is posted to the windows
    QCOMPARE(view.findChild<QLabel *>("label_note")->text(),
             QString("[xx] Detecting iTunes, please kindly wait..."));
    // The title comes from CFixUiConfig and not from the translated context, so a language change
    // must leave it alone.
    QCOMPARE(view.findChild<QLabel *>("labelTitle")->text(), QString("BrannochPomerest"));
    // Taken out again so that later cases see the source texts.
    QCoreApplication::removeTranslator(&translator);
}

void TestDetectingViews::rowNames()
{
    QCOMPARE(CFixGraphicsItem::GetRowNames(),
             QStringList({"iTunes", "Apple Software Update", "Apple Mobile Device Support", "Bonjour",
                          "Apple App Support (32bit)", "Apple App Support (64bit)"}));
    // Painting before any hand-over: header and names only, no version and no icon.
    CFixGraphicsItem item;
    QImage image(494, 237, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Called directly with no option and no widget, so the item has to draw without a scene or a
    // view around it.
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    for (int row = 0; row < 6; ++row)
        QCOMPARE(CellColour(image, row), QColor(Qt::white));
    QVERIFY(image.pixelColor(100, 32) != QColor(Qt::white)); // the header rule
}

void TestDetectingViews::rowNamesAndIcons()
{
    CFixGraphicsItem item;
    // Four records for six rows: painting adds two missing ones, which is why rows 4 and 5 are
    // expected in amber, like row 1.
    QList<ST_COMPONENT_INFO *> list{Record("12.1", 2), Record("", 4), Record("7.0", 5), Record("2.1", 3)};
    item.SetComponentList(&list);
    QImage image(494, 237, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    QCOMPARE(list.size(), 6);
    const QColor green(0x2D, 0xB9, 0x6E), amber(0xFF, 0x9F, 0x2E), red(0xF1, 0x5B, 0x5B);
    // Row by row: state 2 is green, 4 amber, 5 red, 3 green like 2, and the two padded rows amber.
    const QList<QColor> expected{green, amber, red, green, amber, amber};
    for (int row = 0; row < 6; ++row) {
        const QColor c = CellColour(image, row);
        // The margin allows for smoothing, yet the colours cannot be confused: amber and red lie
        // 159 - 91 = 68 apart in the green channel, more than twice the margin.
        QVERIFY2(qAbs(c.red() - expected[row].red()) < 30 && qAbs(c.green() - expected[row].green()) < 30
                     && qAbs(c.blue() - expected[row].blue()) < 30,
                 qPrintable(QString("row %1: %2").arg(row).arg(c.name())));
    }
    // By now the list also holds the two records that painting added; they belong to the owner of
    // the list and are freed with the rest.
    qDeleteAll(list);
}

void TestDetectingViews::paddedRowsShowNotFound()
{
    CFixGraphicsItem item;
    QList<ST_COMPONENT_INFO *> list;
    item.SetComponentList(&list);
    // Not filled with a colour, because this case looks at the list and the tooltip and never at
    // the pixels.
    QImage image(494, 237, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    QCOMPARE(list.size(), 6);
    for (ST_COMPONENT_INFO *r : list) {
        QCOMPARE(r->checkState, int(kCheckItunesProductState_Item_Fail_Miss));
        QVERIFY(r->strVersion.isEmpty());
    }
    // The middle of the first icon: 420 + 8 and 43 + 8.
    QCOMPARE(item.GetToolTipText(QPoint(428, 51)), QString("Not Found"));
    qDeleteAll(list);
}

void TestDetectingViews::sevenRecordsDrawSix()
{
    CFixGraphicsItem item;
    QList<ST_COMPONENT_INFO *> list;
    for (int i = 0; i < 6; ++i)
        list << Record("1", 2);
    list << Record("x", 5);
    item.SetComponentList(&list);
    QImage image(494, 237, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    // Padding only adds up to six; a longer list is not cut.
    QCOMPARE(list.size(), 7);
    // Where a seventh icon would be, at y = 43 + 180 + 8 = 231. The extra record is damaged, so a
    // table that counted it would answer with a text.
    QCOMPARE(item.GetToolTipText(QPoint(428, 43 + 30 * 6 + 8)), QString());
    qDeleteAll(list);
}

void TestDetectingViews::tooltips_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("text");
    QTest::newRow("good") << 2 << QPoint(428, 51) << "Good";
    QTest::newRow("not sure is good") << 3 << QPoint(428, 51) << "Good";
    QTest::newRow("missing") << 4 << QPoint(428, 51) << "Not Found";
    QTest::newRow("damaged") << 5 << QPoint(428, 51) << "Damaged";
    // The area that answers runs from (420, 43) to (436, 59) with both corners included, so x =
    // 437 is the first column outside.
    QTest::newRow("top-left edge") << 5 << QPoint(420, 43) << "Damaged";
    QTest::newRow("bottom-right edge") << 5 << QPoint(436, 59) << "Damaged";
    QTest::newRow("just outside") << 5 << QPoint(437, 51) << QString();
    // States 0 and 6 give no text even in the middle of the icon.
    QTest::newRow("null state") << 0 << QPoint(428, 51) << QString();
    QTest::newRow("complete state") << 6 << QPoint(428, 51) << QString();
}

void TestDetectingViews::tooltips()
{
    QFETCH(int, state);
    QFETCH(QPoint, point);
    QFETCH(QString, text);
    CFixGraphicsItem item;
    QList<ST_COMPONENT_INFO *> list{Record("1", state)};
    item.SetComponentList(&list);
    // Nothing was painted before this call: the text follows from the list and the point alone.
    QCOMPARE(item.GetToolTipText(point), text);
    qDeleteAll(list);
}

namespace {
// Whether any pixel of the band is darker than the white background.
bool HasInk(const QImage &image, int left, int right, int top, int bottom)
{
    // The limits are inclusive on all sides.
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Lightness runs from 0 to 255. The limit of 200 passes over faint smoothing at the
            // edge of a letter.
            if (image.pixelColor(x, y).lightness() < 200)
                return true;
        }
    }
    return false;
}
} // namespace

void TestDetectingViews::mirroredTable_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("iconX");
    QTest::addColumn<int>("nameStart");
    QTest::addColumn<int>("nameEnd");
    QTest::newRow("left to right") << Qt::LeftToRight << 420 << 30 << 494 - 30;
    // Mirrored within the table's width of 494: the 16 wide icon starts at 494 - 420 - 16 = 58 and
    // the names start at 494 - 30 = 464.
    QTest::newRow("right to left") << Qt::RightToLeft << 494 - 420 - 16 << 494 - 30 << 30;
}

// Right to left, the table reads from the right: names at the right edge, status at the left,
// and the tooltips follow the icons.
void TestDetectingViews::mirroredTable()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, iconX);
    QFETCH(int, nameStart);
    QFETCH(int, nameEnd);
    QWidget parent;
    parent.setLayoutDirection(direction);
    CFixGraphicsView view(&parent);
    CFixGraphicsItem *item = view.GetItem();
    // The view is given no direction itself; it inherits the parent's, and the item has to follow
    // the view.
    QCOMPARE(item->IsRightToLeft(), direction == Qt::RightToLeft);
    QList<ST_COMPONENT_INFO *> list{Record("12.1", 5)};
    item->SetComponentList(&list);
    QImage image(494, 237, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    item->paint(&painter, nullptr, nullptr);
    painter.end();
    const QColor red(0xF1, 0x5B, 0x5B);
    const QColor icon = image.pixelColor(iconX + 8, 43 + 2);
    // Two channels are enough here, since the green value of the damaged icon is far from those of
    // the other two colours.
    QVERIFY2(qAbs(icon.red() - red.red()) < 30 && qAbs(icon.green() - red.green()) < 30, qPrintable(icon.name()));
    QCOMPARE(item->GetToolTipText(QPoint(iconX + 8, 51)), QString("Damaged"));
    // "iTunes" starts at its column's reading start; nothing is drawn where the other reading
    // direction would start it.
    const int inner = direction == Qt::RightToLeft ? nameStart - 12 : nameStart;
    // Text grows inward from its starting edge, so the band is 30 to 42 from the left or 452 to
    // 464 from the right, over the height of the first row.
    QVERIFY(HasInk(image, inner, inner + 12, 42, 58));
    // The band on the other side is 464 to 476 left to right and 18 to 30 mirrored; ink there
    // would mean the name had kept the wrong edge.
    const int outer = direction == Qt::RightToLeft ? nameEnd - 12 : nameEnd;
    QVERIFY(!HasInk(image, outer, outer + 12, 42, 58));
    // Flipping the view's direction flips the table.
    parent.setLayoutDirection(direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    // The change reaches the view only through its parent, so the direction cannot be something
    // the item reads once at construction.
    QCOMPARE(item->IsRightToLeft(), direction != Qt::RightToLeft);
    qDeleteAll(list);
}

void TestDetectingViews::hoverShowsAndHidesTooltip_data()
{
    QTest::addColumn<bool>("inDialog");
    QTest::newRow("view alone") << false;
    QTest::newRow("in the result dialog") << true;
}

void TestDetectingViews::hoverShowsAndHidesTooltip()
{
    QFETCH(bool, inDialog);
    QList<ST_COMPONENT_INFO *> list{Record("1", 2), Record("2", 5)};
    CFinishedDetectingView dialog;
    CFixGraphicsView alone;
    CFixGraphicsView *view = &alone;
    QWidget *window = &alone;
    if (inDialog) {
        dialog.SlotUpdateGraphicView(&list);
        dialog.ShowDamagedView();
        view = dialog.findChild<CFixGraphicsView *>("graphicsView");
        window = &dialog;
    } else {
        // Standing alone, the view has no dialog layout to size it.
        alone.setFixedSize(494, 232);
        alone.SetComponentList(&list);
    }
    window->show();
    // The window system sends mouse moves only to a window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A plain hover, no button down, delivered by the window system as a user's would be.
    QTest::mouseMove(view->viewport(), QPoint(428, 81));
    // The hover is over the second record, at y = 43 + 30 + 8 = 81, whose state is damaged. The
    // tooltip appears through events, so the check polls until it is there.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Damaged"));
    // Still over the table but off the icons. Qt hides a tooltip with a short delay, hence the
    // polling again.
    QTest::mouseMove(view->viewport(), QPoint(100, 100));
    QTRY_VERIFY(!QToolTip::isVisible());
    qDeleteAll(list);
}

void TestDetectingViews::resultPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note1");
    QTest::addColumn<QString>("note2");
    QTest::addColumn<bool>("diagram");
    // The page column holds what GetCurrentPage() returns. An empty second note stands for a
    // hidden label, and the last column tells whether the table or the picture is shown.
    QTest::newRow("damaged") << 0 << "Your iTunes is Damaged!"
        << "The program will not work properly if your iTunes is damaged. Please fix it first."
        << QString() << true;
    QTest::newRow("not official") << 1 << "iTunes is not the official version!"
        << "iTunes version may influence the program running result. It's recommended to fix this problem."
        << "Note: After the repair, your iTunes will be updated to the latest version of Apple." << false;
    QTest::newRow("conflict") << 2 << "Something Wrong with Your iTunes"
        << "There is a conflict between the two iTunes (from Microsoft store & Apple) on your computer. Please repair it first so the program can work properly."
        << "Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer." << false;
}

// Numbers other than 1 and 2 select the damaged page.
static void ShowPage(CFinishedDetectingView &view, int page)
{
    if (page == 1)
        view.ShowNotOfficialView();
    else if (page == 2)
        view.ShowConflictView();
    else
        view.ShowDamagedView();
}

void TestDetectingViews::resultPages()
{
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QString, note1);
    QFETCH(QString, note2);
    QFETCH(bool, diagram);
    CFinishedDetectingView view;
    ShowPage(view, page);
    // Shown before the checks, because isVisible() is false for every child of a hidden dialog.
    view.show();
    QCOMPARE(view.GetCurrentPage(), page);
    QCOMPARE(view.findChild<QLabel *>("label_title")->text(), title);
    QCOMPARE(view.findChild<QLabel *>("label_note_1")->text(), note1);
    auto *second = view.findChild<QLabel *>("label_note_2");
    QCOMPARE(second->isVisible(), !note2.isEmpty());
    // A hidden second note can still hold a text, as resultLanguageChange() shows, so it is
    // compared only where it is visible.
    if (!note2.isEmpty())
        QCOMPARE(second->text(), note2);
    // Picture and table exclude each other: each page shows exactly one of them.
    QCOMPARE(view.findChild<QLabel *>("label_image")->isVisible(), !diagram);
    QCOMPARE(view.findChild<CFixGraphicsView *>("graphicsView")->isVisible(), diagram);
    if (!diagram)
        QCOMPARE(view.findChild<QLabel *>("label_image")->size(), QSize(58, 58));
    QCOMPARE(view.findChild<CFixStyleButton *>("pushButton_repair")->text(), QString("Repair"));
}

void TestDetectingViews::damagedAfterOtherPage()
{
    CFinishedDetectingView view;
    view.ShowConflictView();
    // Coming from the conflict page, the second note and the picture have to be hidden again and
    // the table brought back.
    view.ShowDamagedView();
    view.show();
    QCOMPARE(view.findChild<QLabel *>("label_title")->text(), QString("Your iTunes is Damaged!"));
    QVERIFY(!view.findChild<QLabel *>("label_note_2")->isVisible());
    QVERIFY(!view.findChild<QLabel *>("label_image")->isVisible());
    QVERIFY(view.findChild<CFixGraphicsView *>("graphicsView")->isVisible());
}

void TestDetectingViews::resultLanguageChange()
{
    CFinishedDetectingView view;
    view.ShowConflictView();
    view.show();
    PrefixTranslator translator("CFinishedDetectingView");
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents(); // the language change is posted to the windows
    QCOMPARE(view.findChild<QLabel *>("label_title")->text(), QString("[xx] Something Wrong with Your iTunes"));
    // New texts must not change the page: what the conflict page showed stays visible and the
    // table stays hidden.
    QVERIFY(view.findChild<QLabel *>("label_note_2")->isVisible());
    QVERIFY(view.findChild<QLabel *>("label_image")->isVisible());
    QVERIFY(!view.findChild<CFixGraphicsView *>("graphicsView")->isVisible());
    QCOMPARE(view.findChild<CFixStyleButton *>("pushButton_repair")->text(), QString("[xx] Repair"));
    QCoreApplication::removeTranslator(&translator);
    // The second round runs on the damaged page. There the language change also renews the text of
    // the hidden second note, and must not make the label visible by doing so.
    view.ShowDamagedView();
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents(); // the language change is posted to the windows
    QVERIFY(!view.findChild<QLabel *>("label_note_2")->isVisible());
    QCOMPARE(view.findChild<QLabel *>("label_note_2")->text(),
             QString("[xx] Note: After the repair, your iTunes will be updated to the latest version of Apple."));
    QCoreApplication::removeTranslator(&translator);
}

void TestDetectingViews::repairOnePerClick()
{
    CFinishedDetectingView view;
    view.show();
    QSignalSpy repair(&view, &CFinishedDetectingView::SignalClickRepair);
    auto *button = view.findChild<CFixStyleButton *>("pushButton_repair");
    for (int page = 0; page < 3; ++page) {
        ShowPage(view, page);
        QTest::mouseClick(button, Qt::LeftButton);
        // The count has to go 1, 2, 3. If changing the page connected the button again, a click on
        // a later page would emit more than once.
        QCOMPARE(repair.count(), page + 1);
    }
}

void TestDetectingViews::resultTakesListBeforeResult()
{
    // Wired as the facade does: the diagram holds the fresh list when the result arrives.
    CDetectingiTunesView detecting;
    CFinishedDetectingView result;
    auto *diagram = result.findChild<CFixGraphicsView *>("graphicsView");
    // This form of connect compares the signatures as text at run time, so both sides must name
    // the argument type in the same way; a mismatch gives a warning and no connection, not a build
    // error.
    connect(&detecting, SIGNAL(SignalDetectingiTunesFinished(QList<ST_COMPONENT_INFO*>*)),
            &result, SLOT(SlotUpdateGraphicView(QList<ST_COMPONENT_INFO*>*)));
    bool listSeen = false;
    // Sender and receiver share a thread, so the lambda runs while the result is being emitted. It
    // therefore sees which list the diagram holds at that very moment, not after both signals are
    // done.
    connect(&detecting, &CDetectingiTunesView::SignalDetectingiTunesResult, this,
            [&] { listSeen = diagram->GetItem()->GetComponentList() == detecting.GetComponentList(); });
    detecting.SlotUpdateDetectingiTunes(kCheckItunesProductState_Item_Success, "12.13");
    detecting.SlotUpdateDetectingiTunes(kCheckItunesProductState_All_Check_Complete, QString());
    QVERIFY(listSeen);
}

// Supplies a main() with a QApplication, which widgets need before they can be constructed.
QTEST_MAIN(TestDetectingViews)
#include "tst_detectingviews.moc"
