#pragma once
// The recommended products: a grid of tiles (logo, name, elided brief), three per row, and a
// "More products..." link after the last tile.
#include "HttpRequestMgr.h"
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

class ElidedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool isElided READ isElided)
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit ElidedLabel(QWidget *parent);
    ElidedLabel(const QString &text, QWidget *parent);
    void setText(const QString &text);
    QString text() const { return m_content; }
    bool isElided() const { return m_elided; }
    QSize sizeHint() const override { return QLabel::sizeHint(); }

signals:
    void elisionChanged(bool elided);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_elided = false;
    QString m_content;
    int m_capturedHeight = -1;
    Qt::LayoutDirection m_direction;
};

class CProductInfoWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CProductInfoWidget(QWidget *parent);
    void SetProductInfo(const ST_PRODUCT_INFO &info);
    QString link() const { return m_link; }
    QLabel *logoLabel() const { return m_logo; }
    QLabel *nameLabel() const { return m_name; }
    ElidedLabel *detailsLabel() const { return m_details; }
    // The largest pixel size at which the whole name fits the tile; the name is drawn at
    // `pixelSize` (cut where even the smallest size is too large for it).
    int NameSizeThatFits();
    void SetNameSize(int pixelSize);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_logo = nullptr;
    QLabel *m_name = nullptr;
    ElidedLabel *m_details = nullptr;
    QString m_link;
    QString m_fullName;
    int m_nameLargest = -1;
    bool m_pressed = false;
    bool m_nameElided = false;
};

// The product name whole on at most `lines` lines of `width`, each word whole: the largest pixel
// size from `largest` down to `smallest` at which `font` does that. At `smallest` the name may
// still not fit; then `text` comes back cut at the end of its reading direction, else whole.
struct FittedName
{
    int pixelSize;
    QString text;
};
FittedName FitProductName(const QString &name, QFont font, int width, int lines, int largest, int smallest);

class CMoreProductWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CMoreProductWidget(QWidget *parent);
    void SetProductList(const QVector<ST_PRODUCT_INFO> &list);
    QGridLayout *grid() { return &m_grid; }

signals:
    void SignalMoreProductClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGridLayout m_grid;
    bool m_namesFitted = false;
};

// Opens a link from the server in the browser: only http and https.
bool OpenWebLink(const QString &link);
