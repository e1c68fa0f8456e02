#pragma once
// "Virtual device": plug, unplug, trust and switch the virtual device's mode by hand. It stays
// usable while a program dialog blocks the program's windows, so the cable can be pulled at
// any step.
#include <QWidget>

class KelvaneDevice;
class QComboBox;
class QLabel;
class QPushButton;

class KelvaneDeviceWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KelvaneDeviceWindow(KelvaneDevice *device, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void followModalWindow();

    void refresh();
    int chosenMode() const;

    KelvaneDevice *m_device;
    QLabel *m_state;
    QLabel *m_details;
    QComboBox *m_mode;
    QPushButton *m_connect;
    QPushButton *m_disconnect;
    QPushButton *m_switch;
    QPushButton *m_trust;
};
