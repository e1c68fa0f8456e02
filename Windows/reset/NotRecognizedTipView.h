#pragma once
#include <QWidget>

class QLabel;

namespace Ui {
class CNotRecognizedTipView;
}

// Three things to try when the device is connected but not recognised, and the way to the
// system repair; reports a trusting normal-mode device like the connection page.
class CNotRecognizedTipView : public QWidget
{
    Q_OBJECT
public:
    explicit CNotRecognizedTipView(QWidget *parent = nullptr);
    ~CNotRecognizedTipView() override;

signals:
    void SignalBack();
    void SignalDevNormalConnect();
    void SignalGoSystemRepair();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotConnectStatusChange();
    void SlotLinkActivated(QString link);

private:
    void InitView();
    void InitConnect();
    void SetViewText();

    Ui::CNotRecognizedTipView *ui;
    QLabel *m_pImageNumberOne;
    QLabel *m_pImageNumberTwo;
    QLabel *m_pImageNumberThree;
};
