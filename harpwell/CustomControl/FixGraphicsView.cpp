/*
 * Draws a fixed table of six components with version and status icon, and shows the status as text
 * when the mouse is over an icon. The view owns a scene with one item and hands it the component
 * list and the layout direction; the item keeps only a pointer to that list and reads it at each
 * paint and tooltip lookup. Both use m_statusCells, which SetRightToLeft fills, so icons and
 * tooltips stay in step when the columns are mirrored.
 */
#include "FixGraphicsView.h"
#include "CoreStates.h"
#include "FixUiConfig.h"
#include "HarpwellTrace.h"
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

const char *const kRowNames[CFixGraphicsItem::kRows] = {
    "iTunes", "Apple Software Update", "Apple Mobile Device Support", "Bonjour",
    "Apple App Support (32bit)", "Apple App Support (64bit)"
};

const QColor kTextColor(50, 65, 91);
const int kTableWidth = 494;
const int kStatusX = 420;
const int kStatusSize = 16;

void PaintTrace(int line, const char *text)
{
    WriteLogA("CFixGraphicsItem::paint", "CustomControl\\CFixGraphicsItem", line, 1, "%s", text);
}

} // namespace

CFixGraphicsItem::CFixGraphicsItem()
{
    InitComponentList();
    SetRightToLeft(false);
}

void CFixGraphicsItem::SetRightToLeft(bool rightToLeft)
{
    m_bRightToLeft = rightToLeft;
    // Mirrored, the icon's left edge is 494 - 420 - 16 = 58, the same margin that the unmirrored
    // icon has at its right.
    const int x = rightToLeft ? kTableWidth - kStatusX - kStatusSize : kStatusX;
    m_statusCells.clear();
    for (int i = 0; i < kRows; ++i)
        m_statusCells.append(QRect(x, 43 + 30 * i, kStatusSize, kStatusSize));
    update(boundingRect());
}

void CFixGraphicsItem::DrawCell(QPainter *painter, int x, int baseline, const QString &text) const
{
    if (!m_bRightToLeft) {
        painter->drawText(x, baseline, text);
        return;
    }
    // drawText takes the left end, so the text width is subtracted: a text 100 wide at column 30
    // starts at 494 - 30 - 100 = 364 and ends 30 short of the right edge.
    const int width = painter->fontMetrics().horizontalAdvance(text);
    painter->drawText(kTableWidth - x - width, baseline, text);
}

CFixGraphicsItem::~CFixGraphicsItem()
{
    // Deleting the list frees only its pointers; all six name one placeholder, which is therefore
    // deleted once. A caller's list is left alone.
    delete m_pOwnList;
    delete m_pOwnPlaceholder;
}

void CFixGraphicsItem::InitComponentList()
{
    m_pOwnPlaceholder = new ST_COMPONENT_INFO();
    m_pOwnList = new QList<ST_COMPONENT_INFO *>();
    for (int i = 0; i < kRows; ++i)
        m_pOwnList->append(m_pOwnPlaceholder);
    m_pList = m_pOwnList;
}

void CFixGraphicsItem::SetComponentList(QList<ST_COMPONENT_INFO *> *list)
{
    // Null goes back to the own list, so m_pList is never null after construction. A caller's list
    // must outlive its use here; passing null detaches it before it is freed.
    m_pList = list ? list : m_pOwnList;
    update(boundingRect());
}

QRectF CFixGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, 494, 237);
}

QPainterPath CFixGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CFixGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    PaintTrace(60, "Graphicspaint");
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setLayoutDirection(m_bRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QPen pen = painter->pen();
    pen.setBrush(QColor(224, 224, 224));
    pen.setWidth(1);
    painter->setPen(pen);
    painter->drawLine(0, 32, 494, 32);

    painter->setFont(CFixUiConfig::GetFont(15, QString()));
    pen.setColor(kTextColor);
    painter->setPen(pen);
    DrawCell(painter, 30, 22, tr("Components"));
    DrawCell(painter, 270, 22, tr("Version"));
    DrawCell(painter, 410, 22, tr("Status"));
    painter->setFont(CFixUiConfig::GetFont(11, QString()));

    PaintTrace(81, "Graphicspaint ... size num check");
    // The padding goes into the caller's list itself and stays there: a list of 4 records grows by
    // 2 at the first paint and is full at later ones. Records beyond the sixth are not drawn.
    if (m_pList->size() < kRows) {
        PaintTrace(84, "Graphicspaint ... size <6");
        // A component the core never reported was not found: never show it as good.
        while (m_pList->size() < kRows) {
            auto *missing = new ST_COMPONENT_INFO();
            missing->checkState = kCheckItunesProductState_Item_Fail_Miss;
            m_pList->append(missing);
        }
    }
    const QStringList names = GetRowNames();
    for (int i = 0; i < kRows; ++i)
        DrawCell(painter, 30, 55 + 30 * i, names.at(i));
    QColor versionColor = kTextColor;
    versionColor.setAlpha(142);
    pen.setColor(versionColor);
    painter->setPen(pen);
    for (int i = 0; i < kRows; ++i)
        DrawCell(painter, 270, 55 + 30 * i, m_pList->at(i)->strVersion);
    for (int i = 0; i < kRows; ++i) {
        const QPixmap icon = GetStatusPixmap(m_pList->at(i)->checkState);
        if (!icon.isNull())
            painter->drawPixmap(m_statusCells.at(i), icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    painter->restore();
}

QStringList CFixGraphicsItem::GetRowNames()
{
    QStringList names;
    for (const char *name : kRowNames)
        names << QLatin1String(name);
    return names;
}

QPixmap CFixGraphicsItem::GetStatusPixmap(int status)
{
    // Folder and images are loaded at the first call and kept for the whole process, so a later
    // change of the skin path has no effect. The pixmaps need the GUI application to exist by
    // then.
    static const QString folder = CFixUiConfig::GetSkinPath();
    static const QPixmap display(folder + QStringLiteral("/qt/icon/display.png"));
    static const QPixmap no(folder + QStringLiteral("/qt/icon/no.png"));
    static const QPixmap yes(folder + QStringLiteral("/qt/icon/yes.png"));
    switch (status) {
    case kCheckItunesProductState_Item_Success:
    case kCheckItunesProductState_Item_Success_NotSure:
        return yes;
    case kCheckItunesProductState_Item_Fail_Miss:
        return display;
    case kCheckItunesProductState_Item_Fail_Bad:
        return no;
    // A status without an icon gives a null pixmap, which paint skips.
    default:
        return QPixmap();
    }
}

QString CFixGraphicsItem::GetStatusText(int status)
{
    switch (status) {
    case kCheckItunesProductState_Item_Success:
    case kCheckItunesProductState_Item_Success_NotSure:
        return QCoreApplication::translate("CFixGraphicsItem", "Good");
    case kCheckItunesProductState_Item_Fail_Miss:
        return QCoreApplication::translate("CFixGraphicsItem", "Not Found");
    case kCheckItunesProductState_Item_Fail_Bad:
        return QCoreApplication::translate("CFixGraphicsItem", "Damaged");
    default:
        return QString();
    }
}

QString CFixGraphicsItem::GetToolTipText(QPoint point) const
{
    // paint may not have padded the list yet, so it can still be shorter than six rows here.
    for (int i = 0; i < kRows && i < m_pList->size(); ++i) {
        const QRect &cell = m_statusCells.at(i);
        // Edges included on all four sides.
        if (point.x() >= cell.left() && point.x() <= cell.left() + cell.width()
            && point.y() >= cell.top() && point.y() <= cell.top() + cell.height())
            return GetStatusText(m_pList->at(i)->checkState);
    }
    return QString();
}

void CFixGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes the item the mouse grabber, so the release is delivered here as
    // well.
    event->accept();
}

void CFixGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

CFixGraphicsView::CFixGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    m_pItem = new CFixGraphicsItem();
    // Without tracking, move events come only while a button is held, and the tooltips need plain
    // hovering.
    setMouseTracking(true);
    auto *scene = new QGraphicsScene(this);
    setScene(scene);
    // The scene takes ownership of the item and is itself a child of the view, so neither is
    // deleted by hand.
    scene->addItem(m_pItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A hidden bar can still react to the wheel; with its signals blocked, the table does not
    // scroll.
    verticalScrollBar()->blockSignals(true);
    // Later direction changes arrive through changeEvent; the one in force at construction has to
    // be read here.
    m_pItem->SetRightToLeft(layoutDirection() == Qt::RightToLeft);
}

void CFixGraphicsView::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        m_pItem->SetRightToLeft(layoutDirection() == Qt::RightToLeft);
}

void CFixGraphicsView::SetComponentList(QList<ST_COMPONENT_INFO *> *list)
{
    m_pItem->SetComponentList(list);
}

void CFixGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    const QString text = m_pItem->GetToolTipText(event->pos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(event->pos()), text, this);
}
