#pragma once
#include <QWidget>

class QLabel;

namespace Ui {
class ULBottomBackWidget;
}

// The strip along the bottom of the module pages: a back button at the left and an optional
// tip centred over the strip whose links are reported, never opened.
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

private:
    Ui::ULBottomBackWidget *ui;
    QLabel *m_pTipLabel;
};
