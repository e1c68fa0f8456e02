#pragma once
#include <QString>
#include <QWidget>

class CDevConnectView;
class CNotRecognizedTipView;
class CStartStandardResetView;
class CStandardResetIngView;
class CStandardResetSuccessView;
class CStandardResetFailView;

namespace Ui {
class CStandardResetMgrView;
}

// The standard reset inside the reset module: the connection prompts while the device is not
// ready, the start page, the resetting page and the two result pages, each made on first use.
class CStandardResetMgrView : public QWidget
{
    Q_OBJECT
public:
    explicit CStandardResetMgrView(QWidget *parent = nullptr);
    ~CStandardResetMgrView() override;

    // Chooses the first page by the device state; run each time the module shows the manager.
    void Start();

signals:
    void SignalBack();
    void SignalBackHome();
    void SignalGoSystemRepair();
    void SignalGotoHardReset();

public slots:
    void SlotShowDevConnectView();
    void SlotShowNotRecognizedTipView();
    void SlotShowStartStandardResetView();
    void SlotShowStandardResetIngView(QString showDeviceName, QString deviceNameToolTip);
    void SlotShowStandardResetSuccessView(QString showDeviceName, QString deviceNameToolTip);
    void SlotShowStandardResetFailView();
    void SlotDevNormalConnect();
    void SlotDisconnect();

private:
    Ui::CStandardResetMgrView *ui;
    CDevConnectView *m_pDevConnectView;
    CNotRecognizedTipView *m_pNotRecognizedTipView;
    CStartStandardResetView *m_pStartStandardResetView;
    CStandardResetIngView *m_pStandardResetIngView;
    CStandardResetSuccessView *m_pStandardResetSuccessView;
    CStandardResetFailView *m_pStandardResetFailView;
    QString m_strShownDeviceUUID;   // the device whose name the start page showed last
};
