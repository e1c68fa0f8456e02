/*
 * Drives the message box, product tiles and question controls with real mouse and key events and
 * checks what they return, signal and paint. A message box blocks its caller until it is answered,
 * so a show hook does that from inside its event loop: the shared one from AnswerBoxes, or SeeBox
 * in the test that examines the box's picture. Links meant for the browser end in m_sink while the
 * URL handlers are registered. Boxes(), g_seen and m_sink outlive a single test, so the tests set
 * or clear the parts they depend on first.
 */
#include "LanguageManager.h"
#include "MessageBox.h"
#include "MoreProductWidget.h"
#include "PurgewellTestSupport.h"
#include "QuestionControls.h"
#include "TestEnvScope.h"
#include <QDesktopServices>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>


class TestPurgewellWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void boxResults_data();
    void boxResults();
    void informationKeepsItsSizeQuestionFits();
    void boxHasEdgeDimsItsWindowEvenMargins_data();
    void boxHasEdgeDimsItsWindowEvenMargins();
    void productGrid_data();
    void productGrid();
    void productNameFits_data();
    void productNameFits();
    void tileClickOpensOnlyWebLinks_data();
    void tileClickOpensOnlyWebLinks();
    void moreProductsLinkSignalsOncePerClick();
    void labelClickChecksItsButton();
    void answerBoxSlotsStartEmpty();
    void linkTextsCarryTheirTargets();
    void ownPlaceholderOnlyWhileEmpty();

private:
    TestEnvScope m_env;
    QTemporaryDir m_tmp;
    // QDesktopServices holds a plain pointer to this object, which is why cleanupTestCase
    // unregisters both schemes before the object is destroyed.
    LinkSink m_sink;
};

void TestPurgewellWidgets::initTestCase()
{
    Q_INIT_RESOURCE(purgewell);
    // The logo cache of the tiles lands in the test's own temporary folder.
    QVERIFY(m_tmp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    // An empty folder, so no language choice comes from an installation. The tests below expect
    // the English button texts.
    QTemporaryDir install;
    CLanguageManager::GetInstance()->LoadLanguage(install.path());
    PurgewellTest::AnswerBoxes(true);
    // QDesktopServices finds the slot by its name, "open", so renaming it in LinkSink breaks this
    // without a compile error. The handler is set per scheme, hence two calls.
    QDesktopServices::setUrlHandler("https", &m_sink, "open");
    QDesktopServices::setUrlHandler("http", &m_sink, "open");
}

void TestPurgewellWidgets::cleanupTestCase()
{
    PurgewellTest::AnswerBoxes(false);
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
}

// The confirming button returns 0x400 whether it reads "Yes" or "OK", and the cancelling one
// 0x400000. Leaving by Escape or by closing the window returns 0, so a caller can tell it from a
// pressed button.
void TestPurgewellWidgets::boxResults_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("confirmed");
    const int yesCancel = CMessageBox::Yes | CMessageBox::Cancel;
    QTest::newRow("confirm is Ok, not Yes") << yesCancel << "ok" << QStringList{"Yes", "Cancel"} << 0x400 << true;
    QTest::newRow("cancel") << yesCancel << "cancel" << QStringList{"Yes", "Cancel"} << 0x400000 << false;
    QTest::newRow("escape is no consent") << yesCancel << "escape" << QStringList{"Yes", "Cancel"} << 0 << false;
    QTest::newRow("window close is no consent") << yesCancel << "close" << QStringList{"Yes", "Cancel"} << 0 << false;
    QTest::newRow("ok only says OK") << int(CMessageBox::Ok) << "ok" << QStringList{"OK"} << 0x400 << true;
    // Asking for No brings up the button labelled "Cancel", with the cancel result.
    QTest::newRow("No shows cancel") << int(CMessageBox::No) << "cancel" << QStringList{"Cancel"} << 0x400000 << false;
    // With no button to click, Escape is the way out of this box.
    QTest::newRow("no buttons") << 0 << "escape" << QStringList{} << 0 << false;
}

void TestPurgewellWidgets::boxResults()
{
    QFETCH(int, buttons);
    QFETCH(QString, answer);
    QFETCH(QStringList, shown);
    QFETCH(int, result);
    QFETCH(bool, confirmed);
    // Has to be set before Question(), which returns only after the hook has read the answer and
    // closed the box. The list of shown buttons is complete by then.
    PurgewellTest::Boxes().answer = answer;
    const int got = CMessageBox::Question(nullptr, "Uninstall", "Sure?", buttons);
    QCOMPARE(PurgewellTest::Boxes().shownButtons, shown);
    QCOMPARE(got, result);
    QCOMPARE(CMessageBox::IsConfirmed(got), confirmed);
}

void TestPurgewellWidgets::informationKeepsItsSizeQuestionFits()
{
    // Twelve repeats of 43 characters make 516, too much for the fixed height of 194. The
    // information box keeps its size all the same, while the question box grows.
    const QString longText = QString("A very long message that needs many lines. ").repeated(12);
    PurgewellTest::Boxes().answer = "ok";
    CMessageBox::Information(nullptr, "Uninstall", longText, CMessageBox::Ok);
    QCOMPARE(PurgewellTest::Boxes().size, QSize(380, 194));
    CMessageBox::Question(nullptr, "Uninstall", longText, CMessageBox::Ok);
    QVERIFY(PurgewellTest::Boxes().size.height() > 194);
}

namespace {
// What SeeBox notes while the box is open. The test reads it after Question() has returned, when
// the box itself can no longer be asked.
struct BoxSeen
{
    bool dimmed = false;
    QRect dimming;
    QImage picture;
    QRect content;   // the message's label, in the box
    // The shadow width still in force when the picture was taken. It is read back from the box, so
    // the edge is looked for where the body really starts.
    int bodyInset = 0;
};
BoxSeen g_seen;
// The hook receives just the box, so the window behind it is handed over here. It points to a
// local window of the test and is valid during that test alone.
QWidget *g_behind = nullptr;

// Looks first and clicks last: the click on Cancel ends the modal loop and lets Question() return.
void SeeBox(CMessageBox *box)
{
    QTimer::singleShot(0, box, [box] {
        // Null when the window has no dimming layer; the two lines below then record "not dimmed"
        // and an empty rectangle.
        auto *dimming = g_behind->findChild<QWidget *>("widget_dimming");
        g_seen.dimmed = dimming && dimming->isVisible();
        g_seen.dimming = dimming ? dimming->geometry() : QRect();
        // Where no compositor blends the shadow, it is cut away: only the body and its edge remain.
        box->setShadowWidth(0);
        // Applies the changed margins now. Otherwise they would wait for a later event, and the
        // picture and label position could still be those of the box with its shadow.
        box->layout()->activate();
        g_seen.picture = box->grab().toImage();
        auto *content = box->findChild<QLabel *>("label_content");
        // The label may sit inside nested widgets, so its corner is mapped to the box. geometry()
        // would be relative to its direct parent.
        g_seen.content = QRect(content->mapTo(box, QPoint(0, 0)), content->size());
        g_seen.bodyInset = box->shadowWidth();
        QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
    });
}

// The columns of dark ink in a band of rows.
QPair<int, int> InkColumns(const QImage &image, int top, int bottom)
{
    // Starting values for "no ink": a 380 pixel wide picture without dark pixels returns {380,
    // -1}, which the caller's second > first check rejects. The row `bottom` is not scanned.
    int left = image.width(), right = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Counts nearly opaque, dark pixels, which leaves out a pale background and the light
            // fringes of smoothed letters.
            if (qAlpha(image.pixel(x, y)) > 200 && qGray(image.pixel(x, y)) < 100) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return { left, right };
}
} // namespace

void TestPurgewellWidgets::boxHasEdgeDimsItsWindowEvenMargins_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "Sure?";
    QTest::newRow("two lines") << "Are you sure to completely remove Brannoch Pomerest and all its components?";
    QTest::newRow("Chinese") << QString::fromUtf8("確定要徹底移除Brannoch Pomerest及其所有元件嗎？");
}

// The question box over its window: the window dims behind it while it shows, the box has the
// one-pixel edge the program's dialogs have (also where no shadow is blended), and its message
// stands as far from the body's left edge as from its right.
void TestPurgewellWidgets::boxHasEdgeDimsItsWindowEvenMargins()
{
    QFETCH(QString, text);
    // Dressed as Purgewell dresses it.
    QFile sheet(":/res/qss/Purgewell.qss");
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // Takes the style sheet off on every way out, including a failed check, which returns at once.
    // It applies to the whole application and would change sizes in later tests.
    auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    QMainWindow window;
    window.resize(700, 480);
    window.show();
    g_behind = &window;
    // Clears the previous row's findings, so a hook that did not run cannot pass on old ones.
    g_seen = BoxSeen();
    CMessageBox::SetShowHook(SeeBox);
    const int result = CMessageBox::Question(&window, "Uninstall", text, CMessageBox::Yes | CMessageBox::Cancel);
    // Puts the shared hook back before the first check, since a failing check leaves the function.
    PurgewellTest::AnswerBoxes(true);
    QCOMPARE(result, int(CMessageBox::Cancel));
    QVERIFY(g_seen.dimmed);
    // The layer is a child of the window, so full cover means (0, 0) with the window's 700 by 480.
    QCOMPARE(g_seen.dimming, window.rect());
    // findChild also finds hidden widgets, so the layer must be deleted and not just hidden once
    // the box has closed.
    QVERIFY(!window.findChild<QWidget *>("widget_dimming"));

    const QImage &box = g_seen.picture;
    const int s = g_seen.bodyInset;
    // The edge: the body's outermost pixel row and column are opaque and at least as dark as the
    // edge colour, where a white body would vanish over the white panel behind it.
    const QColor edge = DialogEdgeColour();
    // Samples the middle of the top, left, bottom and right edges. For a 380 by 194 picture and s
    // = 0 these are (190, 0), (0, 97), (190, 193) and (379, 97).
    for (const QPoint &p : { QPoint(box.width() / 2, s), QPoint(s, box.height() / 2),
                             QPoint(box.width() / 2, box.height() - 1 - s), QPoint(box.width() - 1 - s, box.height() / 2) }) {
        const QColor seen = box.pixelColor(p);
        QVERIFY2(seen.alpha() == 255 && qGray(seen.rgb()) <= qGray(edge.rgb()),
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(p.x()).arg(p.y()).arg(seen.name())));
    }
    // Even margins: the message's room stands as far from the body's left edge as from its right,
    // and its ink stays inside that room on both sides.
    const int roomLeft = g_seen.content.left() - s;
    // QRect::right() is the last column inside the label, hence the -1. With a width of 380, s = 0
    // and a label from 20 to 359, both margins are 20.
    const int roomRight = box.width() - s - 1 - g_seen.content.right();
    QCOMPARE(roomLeft, roomRight);
    // bottom() is the label's last row and InkColumns stops before its end row, so one is added.
    const QPair<int, int> ink = InkColumns(box, g_seen.content.top(), g_seen.content.bottom() + 1);
    QVERIFY(ink.second > ink.first);
    const int left = ink.first - s;
    const int right = box.width() - 1 - s - ink.second;
    // Allows two pixels, because a letter's ink may reach slightly past its layout box.
    QVERIFY2(left >= roomLeft - 2 && right >= roomRight - 2,
             qPrintable(QStringLiteral("ink %1 px from the left, %2 px from the right; room %3").arg(left).arg(right).arg(roomLeft)));
}

// The link takes the cell after the last tile, three to a row: row = count / 3, column = count %
// 3. Four tiles give row 1, column 1; none gives the first cell.
void TestPurgewellWidgets::productGrid_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("linkRow");
    QTest::addColumn<int>("linkColumn");
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("one full row") << 3 << 1 << 0;
    QTest::newRow("four") << 4 << 1 << 1;
}

void TestPurgewellWidgets::productGrid()
{
    QFETCH(int, count);
    QFETCH(int, linkRow);
    QFETCH(int, linkColumn);
    QVector<ST_PRODUCT_INFO> list;
    for (int i = 0; i < count; ++i)
        list.append({QString("P%1").arg(i), "brief", QString(), "https://www.brannoch.example/p"});
    CMoreProductWidget grid(nullptr);
    grid.SetProductList(list);
    QCOMPARE(grid.findChildren<CProductInfoWidget *>().size(), count);
    auto *link = grid.findChild<QLabel *>("label_moreProducts");
    QVERIFY(link);
    // -1 matches none of the expected cells, so a link that is not in the layout fails the
    // comparison.
    int row = -1, column = -1, rs = 0, cs = 0;
    grid.grid()->getItemPosition(grid.grid()->indexOf(link), &row, &column, &rs, &cs);
    QCOMPARE(row, linkRow);
    QCOMPARE(column, linkColumn);
    // A full row ends with a spacer in column 3.
    QCOMPARE(grid.grid()->itemAtPosition(0, 3) != nullptr, count >= 3);
}

void TestPurgewellWidgets::productNameFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("short, full size") << "Brannoch" << 110 << true << false;
    QTest::newRow("three words on two lines") << "Brannoch Phone Transfer" << 160 << true << false;
    QTest::newRow("one long word made smaller") << "Brannochpomer" << 100 << true << true;
    QTest::newRow("far too long, cut at the end")
        << "Brannoch Phone Transfer Ultimate Edition for Every Phone And Computer" << 110 << false << true;
    QTest::newRow("Arabic cut at its end") << QString::fromUtf8("برنامج نقل الهاتف الكامل لكل الهواتف والحواسيب") << 60
                                           << false << true;
}

// A tile's product name shows whole on up to two lines, smaller where it must; only a name too
// long even then is cut, at its logical end (the left end of a right-to-left name).
void TestPurgewellWidgets::productNameFits()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(bool, whole);
    QFETCH(bool, smaller);
    QFont font;
    font.setWeight(QFont::DemiBold);
    // At most 2 lines, starting at 14 px and going no lower than 10 px; the checks below rest on
    // these three numbers.
    const FittedName fitted = FitProductName(name, font, width, 2, 14, 10);
    QCOMPARE(fitted.text == name, whole);
    QCOMPARE(fitted.pixelSize < 14, smaller);
    QVERIFY(fitted.pixelSize >= 10);
    if (!whole) {
        QVERIFY2(fitted.text.endsWith(QChar(0x2026)), qPrintable(fitted.text));
        // The cut keeps a joined letter's shape with a ZERO WIDTH JOINER.
        const QString kept = fitted.text.left(fitted.text.size() - 1).remove(QChar(0x200D)).trimmed();
        // Compares in stored order, so the kept part has to be the beginning of the name for
        // Arabic as well, where it is drawn on the right.
        QVERIFY2(name.startsWith(kept), qPrintable(fitted.text));
    }
    // What is shown takes two lines at most, none wider than the tile.
    font.setPixelSize(fitted.pixelSize);
    QLabel label(fitted.text);
    label.setFont(font);
    label.setWordWrap(true);
    // Two lines in the name's own script (its fallback font may be taller than the named one).
    QLabel twoLines(name.left(3) + QLatin1Char('\n') + name.left(3));
    twoLines.setFont(font);
    twoLines.setWordWrap(true);
    // A third line, or a larger font than reported, would make the label taller than the two-line
    // reference.
    QVERIFY2(label.heightForWidth(width) <= twoLines.heightForWidth(width),
             qPrintable(QStringLiteral("%1 high at %2 px: %3").arg(label.heightForWidth(width)).arg(fitted.pixelSize).arg(fitted.text)));
}

void TestPurgewellWidgets::tileClickOpensOnlyWebLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://www.brannoch.example/rescue" << true;
    QTest::newRow("http") << "http://www.brannoch.example/rescue" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("program") << "/usr/bin/xterm" << false;
}

void TestPurgewellWidgets::tileClickOpensOnlyWebLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    // The sink is shared by the rows, so a link from the row before would be counted again.
    m_sink.opened.clear();
    QWidget host;
    CProductInfoWidget tile(&host);
    tile.SetProductInfo({"Name", "Brief", QString(), link});
    host.show();
    // The press has to hit the tile; the release at (500, 500) is far outside it and still goes to
    // the tile, as with a grabbed mouse.
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(10, 10));
    // Released outside the tile still counts as a click.
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(500, 500));
    // An exact count, so a click that opened its link twice fails too.
    QCOMPARE(m_sink.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_sink.opened.first(), QUrl(link));
}

void TestPurgewellWidgets::moreProductsLinkSignalsOncePerClick()
{
    CMoreProductWidget grid(nullptr);
    grid.SetProductList({});
    QSignalSpy spy(&grid, &CMoreProductWidget::SignalMoreProductClicked);
    auto *link = grid.findChild<QLabel *>("label_moreProducts");
    QVERIFY(link->text().contains("href = more_product"));
    // Raises the label's signal directly, which avoids searching for the link's position in the
    // text. A second connection to it would count 2.
    emit link->linkActivated("more_product");
    QCOMPARE(spy.count(), 1);
}

void TestPurgewellWidgets::labelClickChecksItsButton()
{
    QWidget parent;
    parent.resize(300, 200);
    auto *first = new CRadioButton(&parent);
    auto *second = new CRadioButton(&parent);
    first->setText("First answer");
    second->setText("A second answer that is long enough to wrap over more than one line here");
    first->setGeometry(0, 0, 300, 30);
    second->setGeometry(0, 40, 150, 100);
    parent.show();
    // The label's geometry is used as a click target, so the window has to be laid out and on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(second, &QAbstractButton::clicked);
    // The label is placed within the button, so its geometry is already in the button's
    // coordinates.
    const QPoint onLabel = second->label()->geometry().center();
    QTest::mouseClick(second, Qt::LeftButton, {}, onLabel);
    // One click on the wrapped text must give one clicked signal, not one from the label and
    // another from the button.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(second->isChecked());
    QTest::mouseClick(first, Qt::LeftButton, {}, first->label()->geometry().center());
    QVERIFY(first->isChecked());
    // Both buttons share a parent, and checking one has to clear the other without a button group
    // being set here.
    QVERIFY(!second->isChecked());
    QCOMPARE(second->text(), second->label()->text());
}

void TestPurgewellWidgets::answerBoxSlotsStartEmpty()
{
    QWidget parent;
    CRadioButton answer(&parent);
    QVERIFY(!answer.GetRowWidget());
    QVERIFY(!answer.GetAnswerBox());
    QVERIFY(!answer.m_bEnableTextbox);
    // QSize(-1, -1) is Qt's invalid size: the button states no preferred size of its own.
    QCOMPARE(answer.sizeHint(), QSize(-1, -1));
}

// The contact and product links of every language reach their targets through the labels.
void TestPurgewellWidgets::linkTextsCarryTheirTargets()
{
    for (const QString &name : CLanguageManager::ShippedLanguages()) {
        QSettings file(QString(":/res/language/%1.ini").arg(name), QSettings::IniFormat);
        // Qt 5 reads INI files as Latin-1 unless told otherwise, which would garble the translated
        // texts. The codec has to be set before the first value is read.
        file.setIniCodec("UTF8");
        file.beginGroup("language");
        // The English text is the key in the language files; the second entry is the href its
        // translation must carry.
        const QList<QPair<QString, QString>> links {
            {"If you encounter any issues, please contact our support team.", "contactus"},
            {"More products...", "more_product"}};
        for (const auto &link : links) {
            QTextDocument doc;
            // Parsed as rich text, the way a label does it, so a tag damaged in translation yields
            // no anchor. A missing key gives an empty document and fails with the language's name
            // in the message.
            doc.setHtml(file.value(link.first).toString());
            QStringList hrefs;
            for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    if (it.fragment().charFormat().isAnchor())
                        hrefs << it.fragment().charFormat().anchorHref();
                }
            }
            QVERIFY2(hrefs.contains(link.second), qPrintable(name + ": " + hrefs.join(',')));
        }
    }
}

void TestPurgewellWidgets::ownPlaceholderOnlyWhileEmpty()
{
    // Paints a new box of the same size for each call, so two pictures can differ only through the
    // placeholder or the text.
    auto picture = [](const QString &placeholder, const QString &text) {
        CTextEdit box(nullptr);
        box.resize(200, 70);
        box.SetPlaceholderText(placeholder);
        box.setPlainText(text);
        return box.grab().toImage();
    };
    const QImage plain = picture(QString(), QString());
    // Guards the comparisons below: if the placeholder were not painted at all, they would pass
    // without proving anything.
    QVERIFY(picture(QString::fromUtf8("أخبرنا"), QString()) != plain);
    // Typing hides it; an empty stored text paints nothing extra.
    QCOMPARE(picture(QString::fromUtf8("أخبرنا"), "x"), picture(QString(), "x"));
    QCOMPARE(picture(QString(), QString()), plain);
}

// Starts a full QApplication, which the widgets need.
QTEST_MAIN(TestPurgewellWidgets)
#include "tst_purgewell_widgets.moc"
