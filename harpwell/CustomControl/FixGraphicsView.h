#pragma once
#include "ComponentInfo.h"
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QStringList>

// The six-row table of the media-manager components: name, version, status icon; the k-th
// record of the list fills row k.
class CFixGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    static constexpr int kRows = 6;

    CFixGraphicsItem();
    ~CFixGraphicsItem() override;

    // The list stays its owner's; rows missing from it are padded with "not found" records.
    void SetComponentList(QList<ST_COMPONENT_INFO *> *list);
    QList<ST_COMPONENT_INFO *> *GetComponentList() const { return m_pList; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The fixed component names of the six rows, top to bottom (not translated).
    static QStringList GetRowNames();
    static QPixmap GetStatusPixmap(int status);
    static QString GetStatusText(int status);
    QString GetToolTipText(QPoint point) const;

    // Right to left: the columns in mirrored order, names at the right and status at the left.
    void SetRightToLeft(bool rightToLeft);
    bool IsRightToLeft() const { return m_bRightToLeft; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void InitComponentList();
    // Draws `text` with its reading start at column `x` of the left-to-right table.
    void DrawCell(QPainter *painter, int x, int baseline, const QString &text) const;

    QList<ST_COMPONENT_INFO *> *m_pList = nullptr;
    QList<ST_COMPONENT_INFO *> *m_pOwnList = nullptr;
    ST_COMPONENT_INFO *m_pOwnPlaceholder = nullptr;
    QList<QRect> m_statusCells;
    bool m_bRightToLeft = false;
};

class CFixGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit CFixGraphicsView(QWidget *parent = nullptr);

    void SetComponentList(QList<ST_COMPONENT_INFO *> *list);
    CFixGraphicsItem *GetItem() const { return m_pItem; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    CFixGraphicsItem *m_pItem = nullptr;
};
