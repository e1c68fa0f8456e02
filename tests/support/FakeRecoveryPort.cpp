/*
 * Replaces the real recovery port with one driven by the test. FakeRecoveryDevices holds the
 * attached devices and the subscribed ports; plug() and unplug() change the list and pass the
 * event to the ports. One mutex guards the shared state, and handlers run while it is held.
 */
#include "FakeRecoveryPort.h"

class FakeRecoveryPort : public KelvaneRecoveryPort
{
public:
    explicit FakeRecoveryPort(FakeRecoveryDevices *devices) : m_devices(devices) {}
    ~FakeRecoveryPort() override { unsubscribe(); }

    bool subscribe(const Handler &handler) override
    {
        // The mutex is not recursive, so a handler that calls back into the port or the device
        // list on this thread would deadlock.
        QMutexLocker lock(&m_devices->m_mutex);
        m_handler = handler;
        m_devices->m_ports.append(this);
        for (const KelvaneRecoveryEvent &device : m_devices->m_attached)
            m_handler(device);
        return true;
    }

    void unsubscribe() override
    {
        QMutexLocker lock(&m_devices->m_mutex);
        m_devices->m_ports.removeAll(this);
    }

    bool leaveRecovery(qint64 ecid, QString *error) override
    {
        QMutexLocker lock(&m_devices->m_mutex);
        // Recorded before the outcome is decided, so refused requests are listed too.
        m_devices->m_leaveRequests.append(ecid);
        if (error)
            *error = m_devices->m_leaveError;
        return m_devices->m_leaveError.isEmpty();
    }

    Handler m_handler;

private:
    FakeRecoveryDevices *m_devices;
};

FakeRecoveryDevices::FakeRecoveryDevices()
{
    // The ports keep a raw pointer to this object and lock its mutex when destroyed, so they must
    // be gone before it is.
    KelvaneRecoveryPort::setFactory([this] { return new FakeRecoveryPort(this); });
}

FakeRecoveryDevices::~FakeRecoveryDevices()
{
    KelvaneRecoveryPort::setFactory(nullptr);
}

KelvaneRecoveryEvent FakeRecoveryDevices::device(qint64 ecid, bool dfu, const QString &productType,
                                                 const QString &hardwareModel)
{
    KelvaneRecoveryEvent e;
    e.attached = true;
    e.dfu = dfu;
    e.ecid = ecid;
    e.productType = productType;
    e.hardwareModel = hardwareModel;
    e.serialNumber = dfu ? QString() : QStringLiteral("F2LXK0ABCD12");
    return e;
}

void FakeRecoveryDevices::plug(KelvaneRecoveryEvent device)
{
    device.attached = true;
    // Adding and sending under one lock means a port subscribing meanwhile gets the device once,
    // by replay or by event.
    QMutexLocker lock(&m_mutex);
    m_attached.append(device);
    send(device);
}

void FakeRecoveryDevices::unplug(qint64 ecid)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_attached.size(); ++i) {
        if (m_attached.at(i).ecid != ecid)
            continue;
        KelvaneRecoveryEvent gone = m_attached.takeAt(i);
        gone.attached = false;
        send(gone);
        // Only the first match goes; an unknown ECID sends nothing.
        return;
    }
}

QList<qint64> FakeRecoveryDevices::leaveRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_leaveRequests;
}

void FakeRecoveryDevices::setLeaveError(const QString &error)
{
    QMutexLocker lock(&m_mutex);
    m_leaveError = error;
}

int FakeRecoveryDevices::subscribers() const
{
    QMutexLocker lock(&m_mutex);
    return m_ports.size();
}

// Under m_mutex.
void FakeRecoveryDevices::send(const KelvaneRecoveryEvent &event)
{
    for (FakeRecoveryPort *port : m_ports)
        port->m_handler(event);
}
