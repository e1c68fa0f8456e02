#pragma once
#include <QWidget>

class QLabel;
class QResizeEvent;

namespace Ui {
class ULBottomBackWidget;
}

// The strip along the bottom of the module pages, as wide as its page: a back button at the
// left (at the right, mirrored, right to left), as far in from its edge as on the mode guides,
// and an optional tip centred over the strip whose links are reported, never opened.
class ULBottomBackWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ULBottomBackWidget(QWidget *parent = nullptr);
    ~ULBottomBackWidget() override;

    // Also shows the tip, even for an empty text.
    void SetTipText(QString text);
    void SetBackBtnEnabled(bool enable);
    void SetTipHidden(bool hide);

signals:
    void SignalClickBackBtn();
    void SignalLinkActivated(QString link);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceTip();

    Ui::ULBottomBackWidget *ui;
    QLabel *m_pTipLabel;
};
