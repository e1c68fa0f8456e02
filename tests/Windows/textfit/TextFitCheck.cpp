#include "TextFitCheck.h"
#include "TestPaths.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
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


QStringList CheckPage(const QString &name, const std::function<QWidget *()> &make, const QString &shotPrefix)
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
        const QString problem = Clipped(widget);
        if (!problem.isEmpty())
            problems << QStringLiteral("%1 / %2: %3").arg(name, widget->objectName(), problem);
    }
    return problems;
}

QStringList CheckPages(const QList<Page> &pages, const QString &shotPrefix)
{
    QStringList problems;
    for (const Page &page : pages)
        problems << CheckPage(page.first, page.second, shotPrefix);
    return problems;
}

void LanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TestPaths::offeredLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace TextFit
