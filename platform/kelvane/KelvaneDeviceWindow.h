#pragma once
// "Virtual device": plug, unplug, trust and switch the virtual device's mode by hand.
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

private:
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
