#include "TextFitCheck.h"
#include "TestPaths.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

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
            if (Qt::mightBeRichText(label->text()))
                return QString();
            // Lines break where the text allows (between words, between ideographs, at soft
            // hyphens); a piece that cannot break must still fit the width.
            QTextLayout layout(label->text(), label->font());
            QTextOption option(label->alignment());
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(room.width());
                if (line.naturalTextWidth() > room.width() + 1)
                    return QStringLiteral("\"%1\" wider than %2")
                        .arg(label->text().mid(line.textStart(), line.textLength()))
                        .arg(room.width());
            }
            layout.endLayout();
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

QString LoneLastCharacter(QWidget *widget)
{
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || !label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
        return QString();
    // The lines as the label draws them: its text wrapped at words in the room inside its frame.
    const int width = label->contentsRect().width() - 2 * qMax(label->margin(), 0);
    QStringList lines;
    for (const QString &paragraph : label->text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option(label->alignment());
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    if (lines.size() < 2)
        return QString();
    // Punctuation goes with the character before it: "い。" is one character alone.
    const QString last = lines.last();
    int letters = 0;
    for (const uint code : last.toUcs4()) {
        if (!QChar::isPunct(code) && !QChar::isSpace(code))
            ++letters;
    }
    if (letters != 1)
        return QString();
    return QStringLiteral("last of %1 lines holds one character: \"%2\"").arg(lines.size()).arg(last);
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
        QStringList found = { Clipped(widget), MissingGlyphs(widget) };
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
