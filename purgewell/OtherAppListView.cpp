/*
 * Paints products as cards in an icon-mode list and reports clicks on them. The view creates its
 * own model and delegate; SetItems passes the products to the model, which keeps each one as an
 * item with its texts under custom roles. The delegate reads those roles back in paint, places
 * everything by fixed rectangles and breaks the description into lines itself. A left-button
 * release on a card sends its row and link out through signalClicked. Colours go from the view to
 * the delegate, at its first paint.
 */
#include "OtherAppListView.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// Positions inside one card, relative to the item's top left corner. The card is 122 by 120 in an
// item of 138 by 130, so the 16 pixels to the right and the 10 below are the gaps between cards,
// and the view's own spacing can stay 0.
const QRect kCard(0, 0, 122, 120);
const QRect kIconArea(0, 0, 122, 40);
const QRect kNameArea(0, 48, 122, 18);
const QRect kDetailsArea(0, 70, 122, 36);

// Tells whether a character is a token by itself. Kana, CJK ideographs and Hangul syllables fall
// in these ranges, so a line can break between two of them without a space; characters outside
// gather into words.
bool isOwnToken(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x0800 && u <= 0x9FA5) || (u >= 0xAC00 && u <= 0xD7FF) || u == 0x20 || u == 0x0A;
}
}

// ---------------------------------------------------------------- model

COtherAppListViewModel::COtherAppListViewModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

// Appends without clearing: a second call puts its rows after those already there. appendRow hands
// the item to the model, which deletes it.
void COtherAppListViewModel::AddItems(const QVector<ST_PRODUCT_INFO> &list)
{
    for (const ST_PRODUCT_INFO &info : list) {
        auto *item = new QStandardItem();
        item->setData(info.product, NameRole);
        // The card cuts a long name, so the tooltip carries it whole.
        item->setData(info.product, Qt::ToolTipRole);
        item->setData(info.brief, DetailsRole);
        item->setData(info.link, LinkRole);
        appendRow(item);
    }
}

// ---------------------------------------------------------------- delegate

COtherAppListViewDelegate::COtherAppListViewDelegate(QObject *view)
    : QStyledItemDelegate(view), m_view(qobject_cast<COtherAppListView *>(view))
{
}

QSize COtherAppListViewDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(kItemWidth, kItemHeight);
}

// Joining the tokens gives the text back unchanged, spaces and newlines included: "Disk tool"
// becomes "Disk", " " and "tool".
QStringList COtherAppListViewDelegate::SplitWords(const QString &text)
{
    QStringList tokens;
    QString run;
    for (const QChar c : text) {
        if (isOwnToken(c)) {
            if (!run.isEmpty()) {
                tokens << run;
                run.clear();
            }
            tokens << QString(c);
        } else {
            run += c;
        }
    }
    if (!run.isEmpty())
        tokens << run;
    return tokens;
}

// Fills lines token by token and stops measuring once maxLines - 1 are full; the rest goes on the
// last line whatever its width, so the caller has to cut it. With maxLines 2 and room for just
// "Fast disk ", the text "Fast disk cleaner" gives "Fast disk " and "cleaner". Empty text gives no
// lines, unless maxLines is 1 or less.
QStringList COtherAppListViewDelegate::FitLines(const QString &text, const QFont &font, int width, int maxLines)
{
    if (maxLines <= 1)
        return {text};
    const QFontMetrics fm(font);
    const QStringList tokens = SplitWords(text);
    QStringList lines;
    QString current;
    int i = 0;
    for (; i < tokens.size() && lines.size() < maxLines - 1; ++i) {
        const QString &token = tokens[i];
        if (token == QLatin1String("\n")) {
            lines << current;
            current.clear();
        } else if (fm.horizontalAdvance(current + token) <= width) {
            current += token;
        } else if (!current.isEmpty()) {
            lines << current;
            current = token;
        } else {
            // Reached with nothing collected yet: a token wider than the line takes one to itself,
            // uncut.
            lines << token;
        }
    }
    for (; i < tokens.size(); ++i)
        current += tokens[i];
    if (!current.isEmpty())
        lines << current;
    return lines;
}

void COtherAppListViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    // By the first paint a style sheet has had its chance to set the view's colour properties; in
    // the constructor they would still be the defaults. A colour set on the view after that is not
    // picked up here.
    if (!m_coloursRead) {
        m_coloursRead = true;
        m_hover = m_view ? m_view->itemHoverColor() : QColor("#F2F5FC");
        m_name = m_view ? m_view->itemAppNameTextColor() : QColor("#333333");
        m_details = m_view ? m_view->itemDetailsTextColor() : QColor("#999999");
    }
    const QPoint origin = option.rect.topLeft();
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (option.state & QStyle::State_MouseOver) {
        QPainterPath card;
        card.addRoundedRect(QRectF(kCard.translated(origin)), 8, 8);
        QBrush brush = option.palette.highlight();
        brush.setColor(m_hover);
        painter->fillPath(card, brush);
    }
    QPixmap icon;
    icon.loadFromData(index.data(COtherAppListViewModel::IconRole).toByteArray());
    // Absent or undecodable bytes leave the pixmap null; the card then has no icon and its texts
    // keep their places.
    if (!icon.isNull()) {
        // Centred by halving what is left over: (122 - 40) / 2 = 41 from the left, (40 - 40) / 2 =
        // 0 from the top.
        const QRect square((kIconArea.width() - 40) / 2, (kIconArea.height() - 40) / 2, 40, 40);
        painter->drawPixmap(square.translated(origin), icon);
    }
    painter->restore();

    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    QFont nameFont = painter->font();
    nameFont.setWeight(QFont::Bold);
    painter->setFont(nameFont);
    painter->setPen(m_name);
    const QRect nameArea = kNameArea.translated(origin);
    painter->drawText(nameArea, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(index.data(COtherAppListViewModel::NameRole).toString(),
                                                        Qt::ElideRight, nameArea.width()));
    painter->restore();

    // The restore before this dropped the bold font and the name's colour, so the details font
    // starts from the painter's original one.
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    QFont detailsFont = painter->font();
    detailsFont.setPixelSize(10);
    painter->setFont(detailsFont);
    painter->setPen(m_details);
    QTextOption textOption(Qt::AlignCenter);
    const QString details = index.data(COtherAppListViewModel::DetailsRole).toString();
    const QStringList lines = FitLines(details, detailsFont, 120, 2);
    const QRect area = kDetailsArea.translated(origin);
    if (lines.size() == 1) {
        // A single word wider than 120 pixels also comes back as one line; breaking anywhere lets
        // it run on to a second row, where word wrapping would find no place to break.
        textOption.setWrapMode(QTextOption::WrapAnywhere);
        painter->drawText(area, details, textOption);
    } else if (lines.size() == 2) {
        // The 36 pixel area gives two rows of 18. The second line holds all the remaining text and
        // the first may be one over-wide word, so both are cut to the width.
        const int half = area.height() / 2;
        const QRect upper(area.left(), area.top(), area.width(), half);
        const QRect lower(area.left(), area.top() + half, area.width(), half);
        const QFontMetrics fm(detailsFont);
        painter->drawText(upper, fm.elidedText(lines[0], Qt::ElideRight, area.width()), textOption);
        painter->drawText(lower, fm.elidedText(lines[1], Qt::ElideRight, area.width()), textOption);
    }
    painter->restore();
}

// ---------------------------------------------------------------- view

COtherAppListView::COtherAppListView(QWidget *parent)
    : QListView(parent)
{
    m_model = new COtherAppListViewModel(this);
    // Made in the constructor body, where this object already counts as a COtherAppListView, so
    // the delegate's qobject_cast finds it.
    m_delegate = new COtherAppListViewDelegate(this);
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to follow setViewMode, which turns dragging on for icon mode.
    setDragEnabled(false);
    setDragDropOverwriteMode(false);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFlow(QListView::LeftToRight);
    setSpacing(0);
    setModel(m_model);
    setItemDelegate(m_delegate);
}

void COtherAppListView::SetItems(const QVector<ST_PRODUCT_INFO> &list)
{
    m_model->AddItems(list);
}

void COtherAppListView::mousePressEvent(QMouseEvent *event)
{
    QListView::mousePressEvent(event);
}

void COtherAppListView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && event->button() == Qt::LeftButton) {
        // Rebuilt from the fixed item size, so a release in the gap to the right of or below a
        // card still counts as a click on it.
        const QRect item(visualRect(index).topLeft(),
                         QSize(COtherAppListViewDelegate::kItemWidth, COtherAppListViewDelegate::kItemHeight));
        if (item.contains(event->pos()))
            emit signalClicked(index.row(), index.data(COtherAppListViewModel::LinkRole).toString());
    }
    QListView::mouseReleaseEvent(event);
}

void COtherAppListView::mouseMoveEvent(QMouseEvent *event)
{
    // Hover painting comes from the viewport's own hover events; the base view gets no moves.
    Q_UNUSED(event)
}

void COtherAppListView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // An ignored key goes on to the parent widget, and the current item stays where it is.
        event->ignore();
        return;
    default:
        QListView::keyPressEvent(event);
    }
}
