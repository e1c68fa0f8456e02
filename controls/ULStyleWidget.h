#pragma once
#include <QWidget>

// A choice tile: a container the style sheets can paint, reporting every mouse press as a click.
class ULStyleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ULStyleWidget(QWidget *parent = nullptr);
    ~ULStyleWidget() override;

signals:
    void SignalWidgetClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
