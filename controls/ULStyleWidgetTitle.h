#pragma once
#include <QPoint>
#include <QWidget>

namespace Ui {
class ULStyleWidgetTitle;
}

// Title bar of the program's frameless dialogs: the product name, a close button, and dragging
// of the dialog that holds it, kept within the available desktop area.
class ULStyleWidgetTitle : public QWidget
{
    Q_OBJECT
public:
    explicit ULStyleWidgetTitle(QWidget *parent = nullptr);
    ~ULStyleWidgetTitle() override;

    // offset: where the bar's top-left corner lies inside the target.
    void SetMoveWidget(QWidget *target, QPoint offset, bool enable);
    void SetTitleText(QString text);

public slots:
    void SlotClosePWidget();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::ULStyleWidgetTitle *ui;
    QWidget *m_pMoveWidget;
    int m_nAvailableWidth;
    int m_nAvailableHeight;
    bool m_bMoveEnabled;
    QPoint m_ptOffset;
    QPoint m_ptPress;
    bool m_bPressed;
};
