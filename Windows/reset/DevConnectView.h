#pragma once
#include <QWidget>

class QMovie;

namespace Ui {
class CDevConnectView;
}

// Asks for the device and shows whether none, an untrusting or a trusting normal-mode device
// is connected; reports the trusting one.
class CDevConnectView : public QWidget
{
    Q_OBJECT
public:
    explicit CDevConnectView(QWidget *parent = nullptr);
    ~CDevConnectView() override;

    // Brings the page to the device's real state; run before every showing.
    void Start();

signals:
    void SignalBack();
    void SignalDevNormalConnect();
    void SignalShowNotRecognizedTipView();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotConnectStatusChange();
    void SlotLinkActivated(QString link);

private:
    void InitView();
    void InitConnect();
    void SetViewText();
    void SetConnectState(int state);

    Ui::CDevConnectView *ui;
    QMovie *m_pMovie;
    int m_nConnectState;   // 0 no usable device, 1 normal mode untrusted, 2 normal mode trusted
};
