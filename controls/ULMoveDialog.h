#pragma once
#include <QDialog>
#include <QPoint>

// A frameless, translucent dialog dragged by its free surface and centred over its parent
// when shown.
class ULMoveDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ULMoveDialog(QWidget *parent = nullptr);
    ~ULMoveDialog() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int m_nAvailableWidth;
    int m_nAvailableHeight;
    bool m_bPressed;
    QPoint m_ptPress;
};
