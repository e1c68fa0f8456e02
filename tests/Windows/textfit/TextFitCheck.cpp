#include "TextFitCheck.h"
#include "TestPaths.h"
#include "platform/viduzivav/ZVLineBreak.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPainterPath>
#include <QRawFont>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace TextFit {

namespace {

// Style-sheet complaints Qt prints while pages are polished and painted.
QStringList g_styleWarnings;
QtMessageHandler g_previousHandler = nullptr;

void CollectStyleWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Unknown property"))
        || message.contains(QLatin1String("Could not parse"), Qt::CaseInsensitive))
        g_styleWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

StyleWarnings::StyleWarnings()
{
    g_styleWarnings.clear();
    g_previousHandler = qInstallMessageHandler(CollectStyleWarnings);
}

StyleWarnings::~StyleWarnings() { qInstallMessageHandler(g_previousHandler); }

QStringList StyleWarnings::List() const { return g_styleWarnings; }

namespace {

// Text laid out as a word-wrapped label lays it out: plain or rich, wrapped at words in `width`.
void LayOutText(QTextDocument *document, const QString &text, bool rich, const QFont &font, int width,
                Qt::Alignment alignment)
{
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    if (rich)
        document->setHtml(text);
    else
        document->setPlainText(text);
    document->setTextWidth(width);
    // The layout runs when the size is asked for.
    document->size();
}

// A word-wrapped label's text laid out as the label lays it out, in its font and in the room
// inside its frame.
void LayOut(QLabel *label, QTextDocument *document)
{
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    LayOutText(document, label->text(), rich, label->font(),
               label->contentsRect().width() - 2 * qMax(label->margin(), 0), label->alignment());
}

QList<QStringList> ParagraphLines(const QTextDocument &document)
{
    QList<QStringList> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QStringList lines;
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        paragraphs << lines;
    }
    return paragraphs;
}

} // namespace

QList<QStringList> WrappedLines(const QString &text, const QFont &font, int width)
{
    QTextDocument document;
    LayOutText(&document, text, Qt::mightBeRichText(text), font, width, Qt::AlignLeft);
    return ParagraphLines(document);
}

QString Clipped(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // A label that draws its own text, shortened by design with the whole of it in its
        // tooltip (the product briefs the server sends), is not measured here.
        if (label->text().isEmpty() || label->property("isElided").isValid())
            return QString();
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // Wrapped: the lines must fit the height, and no single word may be wider than a line.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + 1)
                return QStringLiteral("needs height %1, has %2 (width %3)").arg(needed).arg(label->height()).arg(label->width());
            // Lines break where the text allows (between words, between ideographs, at soft
            // hyphens, nowhere inside a joined phrase); a piece that cannot break must still fit.
            QTextDocument document;
            LayOut(label, &document);
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                const QTextLayout *layout = block.layout();
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    if (line.naturalTextWidth() > document.textWidth() + 1)
                        return QStringLiteral("\"%1\" wider than %2")
                            .arg(block.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060)))
                            .arg(document.textWidth());
                }
            }
            return QString();
        }
        const QSize needed = label->sizeHint();
        if (needed.width() > label->width() + 1)
            return QStringLiteral("needs width %1, has %2").arg(needed.width()).arg(label->width());
        return QString();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QString text = button->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (text.isEmpty())
            return QString();
        // The room inside the style's padding and border, as the button paints its text.
        QRect room = button->contentsRect();
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        }
        const int width = button->fontMetrics().horizontalAdvance(text);
        if (width > room.width())
            return QStringLiteral("text width %1, has %2").arg(width).arg(room.width());
    }
    return QString();
}

namespace {

// Whether the layout of `text` in `font` draws any character with the missing-glyph box (glyph
// 0 of the font that was chosen for it after every fallback was tried).
bool DrawsBox(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(100000);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        if (run.glyphIndexes().contains(0))
            return true;
    }
    return false;
}

} // namespace

QString MissingGlyphs(const QString &text, const QFont &font)
{
    // Format characters (direction marks, joiners) draw nothing by design.
    QString shown;
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Format && c.category() != QChar::Other_Control)
            shown += c;
    }
    if (!DrawsBox(shown, font))
        return QString();
    // Name the culprits: each character alone, whole surrogate pairs together.
    QString missing;
    for (int i = 0; i < shown.size(); ++i) {
        const int length = shown.at(i).isHighSurrogate() && i + 1 < shown.size() ? 2 : 1;
        const QString one = shown.mid(i, length);
        i += length - 1;
        if (!one.trimmed().isEmpty() && !missing.contains(one) && DrawsBox(one, font))
            missing += one;
    }
    return missing.isEmpty() ? shown : missing;
}

QString MissingGlyphs(QWidget *widget)
{
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        text = label->text();
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        text = button->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    }
    if (text.trimmed().isEmpty())
        return QString();
    const QString missing = MissingGlyphs(text, widget->font());
    if (missing.isEmpty())
        return QString();
    QStringList codes;
    for (const uint code : missing.toUcs4())
        codes << QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("no glyph in font \"%1\" or its fallbacks for %2")
        .arg(widget->font().family(), codes.join(QLatin1Char(' ')));
}

namespace {

// The lines of a word-wrapped label's paragraphs as the label draws them: its text, plain or
// rich, wrapped at words in the room inside its frame, in its font. Joiners and boundary marks
// stay in the lines.
QList<QStringList> WrappedParagraphs(QLabel *label)
{
    QTextDocument document;
    LayOut(label, &document);
    return ParagraphLines(document);
}

QLabel *WrappedLabel(QWidget *widget)
{
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || !label->wordWrap() || label->text().trimmed().isEmpty())
        return nullptr;
    return label;
}

bool IsMark(uint code) { return QChar::category(code) == QChar::Other_Format; }

int Letters(const QString &line)
{
    int letters = 0;
    for (const uint code : line.toUcs4()) {
        if (!QChar::isPunct(code) && !QChar::isSpace(code) && !IsMark(code))
            ++letters;
    }
    return letters;
}

bool IsThai(const QString &line)
{
    for (const uint code : line.toUcs4()) {
        if (QChar::script(code) == QChar::Script_Thai)
            return true;
    }
    return false;
}

// The words of a line: the pieces between Qt's word boundaries (a dictionary's for Thai) that
// hold a letter.
int Words(const QString &line)
{
    int words = 0;
    int start = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, line);
    for (int p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary()) {
        if (Letters(line.mid(start, p - start)) > 0)
            ++words;
        start = p;
    }
    return words;
}

QString Joined(const QStringList &lines)
{
    QStringList shown;
    for (QString line : lines)
        shown << line.remove(QChar(0x2060)).remove(QChar(0x200B));
    return shown.join(QLatin1Char('|'));
}

} // namespace

QString LoneLastCharacter(QWidget *widget)
{
    QLabel *label = WrappedLabel(widget);
    if (!label)
        return QString();
    for (const QStringList &lines : WrappedParagraphs(label)) {
        if (lines.size() < 2)
            continue;
        // Punctuation goes with the character before it: "い。" is one character alone.
        const QString last = lines.last().trimmed();
        if (Letters(last) == 1)
            return QStringLiteral("last of %1 lines holds one character: \"%2\"").arg(lines.size()).arg(last);
        // Thai runs its words together: one word alone on the last line reads as cut off.
        if (IsThai(last) && Words(last) == 1)
            return QStringLiteral("last of %1 lines holds one word: \"%2\"").arg(lines.size()).arg(Joined(lines));
    }
    return QString();
}

namespace {

// The first line break of an East Asian paragraph (with kana when `kana`, else Chinese: Han
// without kana) that stands inside a word: anywhere but after punctuation or a particle, before
// an opening bracket, at a space or at a boundary mark. The lines as drawn, or empty.
QString BreakInsideWord(QLabel *label, bool kana)
{
    for (const QStringList &lines : WrappedParagraphs(label)) {
        const QVector<uint> codes = lines.join(QString()).toUcs4();
        if (std::any_of(codes.begin(), codes.end(), ZVLineBreak::IsKana) != kana)
            continue;
        if (!kana && std::none_of(codes.begin(), codes.end(), [](uint c) { return QChar::script(c) == QChar::Script_Han; }))
            continue;
        for (int i = 0; i + 1 < lines.size(); ++i) {
            // The characters either side of the break, with their outer neighbours; a space or a
            // boundary mark at the break makes it one a reader expects.
            const QVector<uint> before = QString(lines.at(i)).remove(QChar(0x2060)).toUcs4();
            const QVector<uint> after = QString(lines.at(i + 1)).remove(QChar(0x2060)).toUcs4();
            if (before.isEmpty() || after.isEmpty() || QChar::isSpace(before.last()) || IsMark(before.last())
                || QChar::isSpace(after.first()) || IsMark(after.first()))
                continue;
            if (!ZVLineBreak::IsEastAsian(before.last()) && !ZVLineBreak::IsEastAsian(after.first()))
                continue;
            // Chinese words end where their script does: "移除|X" is a boundary.
            if (!kana && !(ZVLineBreak::IsEastAsian(before.last()) && ZVLineBreak::IsEastAsian(after.first())))
                continue;
            const uint beforeThat = before.size() > 1 ? before.at(before.size() - 2) : 0;
            const uint afterThat = after.size() > 1 ? after.at(1) : 0;
            if (!ZVLineBreak::JapaneseBreakAllowed(beforeThat, before.last(), after.first(), afterThat))
                return Joined(lines);
        }
    }
    return QString();
}

} // namespace

QString JapaneseWordSplit(QWidget *widget)
{
    QLabel *label = WrappedLabel(widget);
    const QString lines = label ? BreakInsideWord(label, true) : QString();
    return lines.isEmpty() ? QString() : QStringLiteral("breaks inside a word: \"%1\"").arg(lines);
}

QString ChineseWordSplit(QWidget *widget)
{
    QLabel *label = WrappedLabel(widget);
    const QString lines = label ? BreakInsideWord(label, false) : QString();
    return lines.isEmpty() ? QString()
                           : QStringLiteral("breaks inside a word (mark where it may break with U+200B): \"%1\"")
                                 .arg(lines);
}

QString RightToLeftShortLine(QWidget *widget)
{
    QLabel *label = WrappedLabel(widget);
    if (!label || label->width() <= 0 || label->height() <= 0)
        return QString();
    const Qt::Alignment shown = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (!(shown & Qt::AlignRight))
        return QString();
    QTextDocument document;
    LayOut(label, &document);
    const QVector<uint> codes = document.toPlainText().toUcs4();
    const auto strong = std::find_if(codes.begin(), codes.end(), [](uint code) {
        const QChar::Direction direction = QChar::direction(code);
        return direction == QChar::DirL || direction == QChar::DirR || direction == QChar::DirAL;
    });
    if (strong == codes.end() || QChar::direction(*strong) == QChar::DirL)
        return QString();
    QList<QPair<int, int>> lines; // top and bottom of each line, in the document
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const int top = int(layout->position().y());
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << qMakePair(top + int(layout->lineAt(i).y()), top + int(layout->lineAt(i).y() + layout->lineAt(i).height()));
    }
    if (lines.size() < 2)
        return QString();
    // The label as drawn; its ink is what differs from its most frequent colour.
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    auto ink = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qAbs(qRed(p) - qRed(background)) + qAbs(qGreen(p) - qGreen(background))
                   + qAbs(qBlue(p) - qBlue(background)) + qAbs(qAlpha(p) - qAlpha(background)) > 160;
    };
    // Where the text sits in the label: its document placed by the vertical alignment.
    const QRect room = label->contentsRect();
    const int height = int(document.size().height());
    int offset = room.top() + qMax(label->margin(), 0);
    if (label->alignment() & Qt::AlignVCenter)
        offset = room.top() + (room.height() - height) / 2;
    else if (label->alignment() & Qt::AlignBottom)
        offset = room.bottom() + 1 - height;
    QList<int> ends;
    for (const auto &line : qAsConst(lines)) {
        int end = -1;
        for (int y = qMax(0, offset + line.first); y < qMin(image.height(), offset + line.second); ++y) {
            for (int x = image.width() - 1; x > end; --x) {
                if (ink(x, y)) {
                    end = x;
                    break;
                }
            }
        }
        ends << end;
    }
    const int margin = *std::max_element(ends.begin(), ends.end());
    for (int i = 0; i < ends.size(); ++i) {
        if (ends.at(i) >= 0 && margin - ends.at(i) > 2)
            return QStringLiteral("line %1 of %2 ends %3 px short of the right margin")
                .arg(i + 1).arg(ends.size()).arg(margin - ends.at(i));
    }
    return QString();
}

namespace {

// Where a label places the document of its text: its top, by the vertical alignment.
int DocumentTop(QLabel *label, const QTextDocument &document)
{
    const QRect room = label->contentsRect();
    const int height = int(document.size().height());
    if (label->alignment() & Qt::AlignVCenter)
        return room.top() + (room.height() - height) / 2;
    if (label->alignment() & Qt::AlignBottom)
        return room.bottom() + 1 - height;
    return room.top() + qMax(label->margin(), 0);
}

} // namespace

QString InkOutsideLabel(QWidget *widget)
{
    QLabel *label = WrappedLabel(widget);
    if (!label || label->height() <= 0)
        return QString();
    QTextDocument document;
    LayOut(label, &document);
    // The outlines of the glyphs line by line: marks below the line reach past the font's descent.
    QRectF ink;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = block.text().mid(line.textStart(), line.textLength());
            QPainterPath outline;
            outline.addText(QPointF(0, layout->position().y() + line.y() + line.ascent()), label->font(), text);
            ink |= outline.boundingRect();
        }
    }
    if (ink.isEmpty())
        return QString();
    // A label repaints only its contents when its text changes: ink in its padding or frame stays
    // as the text before left it, so a mark drawn there is lost on a live window.
    const QRect contents = label->contentsRect();
    const int top = DocumentTop(label, document);
    const qreal below = top + ink.bottom() - (contents.bottom() + 1);
    const qreal above = contents.top() - (top + ink.top());
    if (below > 0.5)
        return QStringLiteral("ink reaches %1 px below the label's contents").arg(below, 0, 'f', 1);
    if (above > 0.5)
        return QStringLiteral("ink reaches %1 px above the label's contents").arg(above, 0, 'f', 1);
    return QString();
}

namespace {
// Whether the layout, or one nested in it, places the widget.
bool Places(QLayout *layout, QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && Places(item->layout(), widget)))
            return true;
    }
    return false;
}
} // namespace

QString LayoutOverlap(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (!layout || !widget->isVisible() || !Places(layout, widget))
        return QString();
    for (QObject *child : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (!sibling || sibling == widget || !sibling->isVisible() || !Places(layout, sibling))
            continue;
        if (widget->geometry().intersects(sibling->geometry()))
            return QStringLiteral("overlaps %1").arg(sibling->objectName());
    }
    return QString();
}

QString Elided(QWidget *widget)
{
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || label->property("isElided").isValid())
        return QString();
    const QString shown = label->text();
    const QString whole = label->toolTip();
    if (whole.isEmpty() || shown == whole || !shown.contains(QChar(0x2026)))
        return QString();
    return QStringLiteral("\"%1\" cut from \"%2\"").arg(shown, whole);
}

QString OutsideWindow(QWidget *widget)
{
    auto *label = qobject_cast<QLabel *>(widget);
    const bool shows = qobject_cast<QAbstractButton *>(widget)
                       || (label && (!label->text().isEmpty() || (label->pixmap() && !label->pixmap()->isNull())));
    if (!shows || widget->isWindow())
        return QString();
    QWidget *window = widget->window();
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (window->rect().contains(inWindow))
        return QString();
    return QStringLiteral("at (%1, %2) %3 x %4, outside its %5 x %6 window")
        .arg(inWindow.x()).arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height())
        .arg(window->width()).arg(window->height());
}

QPair<int, int> InkColumns(const QImage &image, const QRect &area)
{
    const QRect inside = area & image.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    int first = -1;
    int last = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(background)) + qAbs(qGreen(p) - qGreen(background))
                    + qAbs(qBlue(p) - qBlue(background)) <= 160)
                continue;
            first = first < 0 ? x : qMin(first, x);
            last = qMax(last, x);
        }
    }
    return qMakePair(first, last);
}

QString ListItemInset(QWidget *widget)
{
    auto *combo = qobject_cast<QComboBox *>(widget);
    if (!combo || !combo->isVisible() || !combo->isEnabled() || combo->count() == 0)
        return QString();
    const bool rightToLeft = combo->isRightToLeft();
    // The box's own text, in the field beside its arrow.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QImage box = combo->grab().toImage();
    const QPair<int, int> boxInk = InkColumns(box, field.adjusted(0, 2, 0, -2));
    if (boxInk.first < 0)
        return QString();
    const int boxInset = rightToLeft ? combo->width() - 1 - boxInk.second : boxInk.first;

    combo->showPopup();
    QCoreApplication::sendPostedEvents();
    QAbstractItemView *view = combo->view();
    QWidget *list = view->window();
    const QRect row = view->visualRect(combo->model()->index(combo->currentIndex(), combo->modelColumn()));
    const QImage shown = view->viewport()->grab().toImage();
    const QPair<int, int> rowInk = InkColumns(shown, row.adjusted(0, 2, 0, -2));
    const int listLeft = list->mapToGlobal(QPoint()).x();
    const int viewportLeft = view->viewport()->mapToGlobal(QPoint()).x();
    combo->hidePopup();
    if (rowInk.first < 0)
        return QString();
    const int listInset = rightToLeft ? listLeft + list->width() - 1 - (viewportLeft + rowInk.second)
                                      : viewportLeft + rowInk.first - listLeft;
    if (qAbs(listInset - boxInset) <= 2)
        return QString();
    return QStringLiteral("list entries %1 px from the list's edge, the box's text %2 px from the box's")
        .arg(listInset).arg(boxInset);
}

QString ReadsAgainstLayout(QWidget *widget)
{
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || !label->isRightToLeft() || Qt::mightBeRichText(label->text()))
        return QString();
    const QString text = label->text();
    // QLabel takes a plain text's direction from its first strong letter.
    if (text.isRightToLeft())
        return QString();
    for (const QChar c : text) {
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return QStringLiteral("\"%1\" laid out left to right").arg(text);
    }
    return QString();
}

QStringList CheckPage(const QString &name, const std::function<QWidget *()> &make, const QString &shotPrefix,
                      const QList<WidgetCheck> &extra)
{
    QStringList problems;
    StyleWarnings styleWarnings;
    std::unique_ptr<QWidget> shown(make());
    shown->show();
    QCoreApplication::sendPostedEvents();
    // For a person to look at: RV_PAGE_SHOTS=<folder> saves each page as it is checked.
    const QString shots = qEnvironmentVariable("RV_PAGE_SHOTS");
    const QPixmap shot = shown->grab();
    if (!shots.isEmpty())
        shot.save(QStringLiteral("%1/%2_%3.png").arg(shots, shotPrefix, QString(name).replace(' ', '_')));
    for (const QString &warning : styleWarnings.List())
        problems << QStringLiteral("%1: style sheet: %2").arg(name, warning);
    const QList<QWidget *> widgets = shown->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(shown.get()))
            continue;
        QStringList found = { Clipped(widget), MissingGlyphs(widget), LoneLastCharacter(widget),
                              JapaneseWordSplit(widget), ChineseWordSplit(widget), RightToLeftShortLine(widget) };
        for (const WidgetCheck &check : extra)
            found << check(widget);
        for (const QString &problem : qAsConst(found)) {
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 / %2: %3").arg(name, widget->objectName(), problem);
        }
    }
    return problems;
}

QStringList CheckPages(const QList<Page> &pages, const QString &shotPrefix, const QList<WidgetCheck> &extra)
{
    QStringList problems;
    for (const Page &page : pages)
        problems << CheckPage(page.first, page.second, shotPrefix, extra);
    return problems;
}

void LanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TestPaths::offeredLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace TextFit
