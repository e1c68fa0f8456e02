/*
 * Declares a list view together with the model and delegate it works with. Callers deal with the
 * view: they hand products to SetItems and listen to signalClicked. The model's roles link the
 * code that fills the items with the code that paints cards and answers clicks. The delegate keeps
 * a pointer back to the view for its colours, which are Qt properties so that a style sheet can
 * set them.
 */
#pragma once
// A painted list of other products as a grid of cards: icon, bold name and up to two lines of
// description.
#include "HttpRequestMgr.h"
#include <QColor>
#include <QListView>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

class COtherAppListViewModel : public QStandardItemModel
{
    Q_OBJECT
public:
    // Numbered above Qt::UserRole, so none of them clashes with a role Qt uses itself.
    enum Role {
        NameRole = Qt::UserRole + 1,
        IconRole = Qt::UserRole + 2,
        DetailsRole = Qt::UserRole + 3,
        LinkRole = Qt::UserRole + 4
    };
    explicit COtherAppListViewModel(QObject *parent);
    void AddItems(const QVector<ST_PRODUCT_INFO> &list);
};

class COtherAppListView;

class COtherAppListViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kItemWidth = 138;
    static constexpr int kItemHeight = 130;

    explicit COtherAppListViewDelegate(QObject *view);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QStringList SplitWords(const QString &text);
    static QStringList FitLines(const QString &text, const QFont &font, int width, int maxLines);

private:
    // Null when the delegate's parent is not a COtherAppListView; paint then uses fixed colours.
    COtherAppListView *m_view = nullptr;
    // Mutable because paint is const, yet fills in the colours below on its first run.
    mutable bool m_coloursRead = false;
    mutable QColor m_hover, m_name, m_details;
};

class COtherAppListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor itemHoverColor READ itemHoverColor WRITE setItemHoverColor)
    Q_PROPERTY(QColor itemAppNameTextColor READ itemAppNameTextColor WRITE setItemAppNameTextColor)
    Q_PROPERTY(QColor itemDetailsTextColor READ itemDetailsTextColor WRITE setItemDetailsTextColor)
public:
    explicit COtherAppListView(QWidget *parent);
    void SetItems(const QVector<ST_PRODUCT_INFO> &list);

    QColor itemHoverColor() const { return m_hover; }
    QColor itemAppNameTextColor() const { return m_name; }
    QColor itemDetailsTextColor() const { return m_details; }
    void setItemHoverColor(const QColor &c) { m_hover = c; }
    void setItemAppNameTextColor(const QColor &c) { m_name = c; }
    void setItemDetailsTextColor(const QColor &c) { m_details = c; }

signals:
    // index is the row in the model, strPath the text the item holds under LinkRole.
    void signalClicked(int index, QString strPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    COtherAppListViewModel *m_model = nullptr;
    COtherAppListViewDelegate *m_delegate = nullptr;
    // The same values as the delegate's fallbacks, so a card looks alike with or without a view to
    // ask.
    QColor m_hover {"#F2F5FC"};
    QColor m_name {"#333333"};
    QColor m_details {"#999999"};
};
