#pragma once
// Devices in recovery or DFU mode for tests of the USB back end: while an object of this
// class lives, every KelvaneRecoveryPort the back end makes is a fake fed from it.
#include "usb/KelvaneRecoveryPort.h"
#include <QList>
#include <QMutex>

class FakeRecoveryPort;

class FakeRecoveryDevices
{
public:
    FakeRecoveryDevices();
    ~FakeRecoveryDevices();

    static KelvaneRecoveryEvent device(qint64 ecid, bool dfu = false,
                                       const QString &productType = QStringLiteral("iPhone13,2"),
                                       const QString &hardwareModel = QStringLiteral("D53gAP"));
    void plug(KelvaneRecoveryEvent device);
    void unplug(qint64 ecid);

    // ECIDs asked to leave recovery mode, in order; an error makes the next requests fail.
    QList<qint64> leaveRequests() const;
    void setLeaveError(const QString &error);
    int subscribers() const;

private:
    friend class FakeRecoveryPort;
    void send(const KelvaneRecoveryEvent &event);

    mutable QMutex m_mutex;
    QList<KelvaneRecoveryEvent> m_attached;
    QList<FakeRecoveryPort *> m_ports;
    QList<qint64> m_leaveRequests;
    QString m_leaveError;
};
