#pragma once
#include <QWidget>

// The half-transparent black layer laid over the main window while one of its dialogs shows.
class CTransparentMaskWidget : public QWidget
{
    Q_OBJECT
public:
    // shadowMargin: the parent keeps a 5-pixel shadow margin that the mask leaves uncovered.
    CTransparentMaskWidget(QWidget *parent, bool shadowMargin);
    ~CTransparentMaskWidget() override;

    // Fits the mask to its parent.
    void UpdateGeometry();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool shadowMargin;
};
