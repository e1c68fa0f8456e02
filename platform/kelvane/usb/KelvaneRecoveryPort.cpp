/*
 * Reports devices in recovery and DFU mode through libirecovery, and restarts a recovery device
 * into normal mode. A subscribed port enters itself in g_ports; onEvent turns a library event into
 * a KelvaneRecoveryEvent, with model names from KelvaneDeviceTable, and calls that port's handler.
 * leaveRecovery opens a client by ECID and runs leaveRecoverySequence on it through
 * KelvaneRecoveryCommands, so the sequence itself makes no library call.
 */
#include "KelvaneRecoveryPort.h"
#include "KelvaneDeviceTable.h"
#include <QMutex>
#include <QSet>
#include <libirecovery.h>

namespace {

// Longest text taken from the library; longer ones count as absent.
constexpr int kMaxText = 256;

QString text(const char *value)
{
    const QString s = value ? QString::fromUtf8(value) : QString();
    return s.size() > kMaxText ? QString() : s;
}

QMutex g_factoryMutex;
std::function<KelvaneRecoveryPort *()> g_factory;

class LibIrecoveryPort;
// Ports that may receive events; the callback runs under this lock, so once a port has
// left the set its handler is no longer called.
QMutex g_portsMutex;
QSet<LibIrecoveryPort *> g_ports;

class ClientCommands : public KelvaneRecoveryCommands
{
public:
    // Borrows the client: leaveRecovery opens and closes it, and it must stay open while this
    // object is used.
    explicit ClientCommands(irecv_client_t client) : m_client(client) {}
    int setEnv(const char *name, const char *value) override { return irecv_setenv(m_client, name, value); }
    int saveEnv() override { return irecv_saveenv(m_client); }
    int reboot() override { return irecv_reboot(m_client); }
    QString errorText(int code) const override { return text(irecv_strerror(irecv_error_t(code))); }

private:
    irecv_client_t m_client;
};

class LibIrecoveryPort : public KelvaneRecoveryPort
{
public:
    ~LibIrecoveryPort() override { unsubscribe(); }

    bool subscribe(const Handler &handler) override
    {
        // A second call while subscribed keeps the first handler and ignores the new one.
        if (m_context)
            return true;
        {
            // Entered before the library is asked, because events for devices already attached can
            // arrive at once on its thread and would be dropped if the port were not in the set.
            QMutexLocker lock(&g_portsMutex);
            m_handler = handler;
            g_ports.insert(this);
        }
        if (irecv_device_event_subscribe(&m_context, &LibIrecoveryPort::onEvent, this) == IRECV_E_SUCCESS)
            return true;
        m_context = nullptr;
        QMutexLocker lock(&g_portsMutex);
        g_ports.remove(this);
        return false;
    }

    void unsubscribe() override
    {
        {
            // Waits for a handler that is running. The lock is released before the library call
            // below, so an event waiting in onEvent can go on and find the port gone.
            QMutexLocker lock(&g_portsMutex);
            g_ports.remove(this);
        }
        if (m_context)
            irecv_device_event_unsubscribe(m_context);
        m_context = nullptr;
    }

    bool leaveRecovery(qint64 ecid, QString *error) override
    {
        irecv_client_t client = nullptr;
        const irecv_error_t result = irecv_open_with_ecid(&client, static_cast<unsigned long long>(ecid));
        if (result != IRECV_E_SUCCESS) {
            if (error)
                *error = QStringLiteral("open: %1").arg(text(irecv_strerror(result)));
            return false;
        }
        ClientCommands commands(client);
        const bool ok = leaveRecoverySequence(commands, error);
        irecv_close(client);
        return ok;
    }

private:
    static void onEvent(const irecv_device_event_t *event, void *userData)
    {
        if (!event || !event->device_info)
            return;
        KelvaneRecoveryEvent e;
        e.attached = event->type == IRECV_DEVICE_ADD;
        if (!e.attached && event->type != IRECV_DEVICE_REMOVE)
            return;
        e.dfu = event->mode == IRECV_K_DFU_MODE || event->mode == IRECV_K_WTF_MODE;
        const irecv_device_info *info = event->device_info;
        // An ECID with its top bit set turns negative here; leaveRecovery casts it back to the
        // same unsigned value.
        e.ecid = static_cast<qint64>(info->ecid);
        e.serialNumber = text(info->srnm);
        const KelvaneDeviceTable::Entry entry = KelvaneDeviceTable::byChipAndBoard(info->cpid, info->bdid);
        e.productType = entry.productType;
        e.hardwareModel = entry.hardwareModel;
        QMutexLocker lock(&g_portsMutex);
        auto *port = static_cast<LibIrecoveryPort *>(userData);
        // The pointer is only compared until the set confirms it, as the port may be gone. The
        // handler runs with this non-recursive lock held, so it must not call unsubscribe().
        if (g_ports.contains(port) && port->m_handler)
            port->m_handler(e);
    }

    irecv_device_event_context_t m_context = nullptr;
    Handler m_handler;
};

} // namespace

bool KelvaneRecoveryPort::leaveRecoverySequence(KelvaneRecoveryCommands &commands, QString *error)
{
    const char *step = "setenv auto-boot";
    int result = commands.setEnv("auto-boot", "true");
    if (result == 0) {
        step = "saveenv";
        result = commands.saveEnv();
    }
    if (result == 0) {
        step = "reboot";
        result = commands.reboot();
    }
    // If saveEnv answers -1, reboot is skipped, step is still "saveenv" and the error reads
    // "saveenv: " and the text for -1.
    if (result != 0 && error)
        *error = QStringLiteral("%1: %2").arg(QLatin1String(step), commands.errorText(result));
    return result == 0;
}

KelvaneRecoveryPort *KelvaneRecoveryPort::create()
{
    {
        // Held while the factory runs, so a factory must not call create() or setFactory() itself.
        QMutexLocker lock(&g_factoryMutex);
        if (g_factory)
            return g_factory();
    }
    return new LibIrecoveryPort;
}

void KelvaneRecoveryPort::setFactory(const std::function<KelvaneRecoveryPort *()> &factory)
{
    QMutexLocker lock(&g_factoryMutex);
    g_factory = factory;
}
