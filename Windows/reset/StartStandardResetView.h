#pragma once
#include <QString>
#include <QWidget>

class QMovie;

namespace Ui {
class CStartStandardResetView;
}

// Shows the trusting normal-mode device by name and model and starts the standard reset;
// reports the loss of the device or of its trust.
class CStartStandardResetView : public QWidget
{
    Q_OBJECT
public:
    explicit CStartStandardResetView(QWidget *parent = nullptr);
    ~CStartStandardResetView() override;

    // Reads the connected device's name and model; run before every showing.
    void Start();

signals:
    void SignalBack();
    void SignalDisconnect();
    void SignalStartStandarReset(QString showDeviceName, QString deviceNameToolTip);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void SlotConnectStatusChange();
    void SlotClickStartResetBtn();

private:
    void InitData();
    void InitView();
    void InitConnect();
    void SetViewText();

    Ui::CStartStandardResetView *ui;
    QMovie *m_pMovie;
    QString m_strShowDeviceName;
    QString m_strDeviceNameToolTip;
};
