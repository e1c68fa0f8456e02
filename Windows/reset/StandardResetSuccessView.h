#pragma once
#include <QString>
#include <QWidget>

namespace Ui {
class CStandardResetSuccessView;
}

// The standard reset went through: the device's name and the way home.
class CStandardResetSuccessView : public QWidget
{
    Q_OBJECT
public:
    explicit CStandardResetSuccessView(QWidget *parent = nullptr);
    ~CStandardResetSuccessView() override;

    // The name and tooltip the start page showed for the device; run before every showing.
    void Start(QString showDeviceName, QString deviceNameToolTip);

signals:
    void SignalBackHome();

protected:
    void changeEvent(QEvent *event) override;

private:
    void InitView();
    void InitConnect();
    void SetViewText();

    Ui::CStandardResetSuccessView *ui;
    QString m_strShowDeviceName;
    QString m_strDeviceNameToolTip;
};
