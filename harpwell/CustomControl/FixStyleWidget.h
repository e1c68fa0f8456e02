#pragma once
#include <QPoint>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QSpacerItem;
class CFixStyleButton;

// A widget that drags and closes another window (its move target) and paints a skin picture
// as its background.
class CFixStyleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CFixStyleWidget(QWidget *parent = nullptr);

    // offset: where this widget's top-left corner lies inside the target.
    void SetMoveWidget(QWidget *target, QPoint offset, bool enable);
    // 1: rounded top corners tiled with the picture; 2: the blue gradient; other: stretched.
    void SetPaintStyle(int style);
    void SetBackgroundImage(const QString &path);
    QWidget *GetMoveWidget() const { return m_pMoveWidget; }

signals:
    void SignalClickClose();

public slots:
    void slotClosePWidget();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_bMoveEnabled = false;
    QPoint m_moveOffset;
    QPoint m_pressPos;
    bool m_bPressed = false;
    QWidget *m_pMoveWidget = nullptr;
    QString m_strBackgroundImage;
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    int m_nPaintStyle = 0;
};

// The title bar of every module dialog: logo, title text and close button; it swallows keys.
class CFixStyleWidgetTitle : public CFixStyleWidget
{
    Q_OBJECT
public:
    explicit CFixStyleWidgetTitle(QWidget *parent = nullptr);

    void SetTitle(const QString &title);
    void HideCloseButton();
    void ShowCloseButton();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *LabelLogo = nullptr;
    QSpacerItem *m_pSpacer = nullptr;
    QLabel *labelTitle = nullptr;
    CFixStyleButton *buttonClose = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
};
