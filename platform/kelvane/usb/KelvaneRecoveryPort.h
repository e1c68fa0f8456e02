#pragma once
// Devices in recovery or DFU mode, through libirecovery. libirecovery talks to libusb
// directly, so this small interface is the one place that calls it; tests put a fake in its
// place with setFactory.
#include <QString>
#include <functional>

struct KelvaneRecoveryEvent
{
    bool attached = false;      // false: detached
    bool dfu = false;           // false: recovery mode
    qint64 ecid = 0;
    QString productType;        // from libirecovery's device table; empty: unknown model
    QString hardwareModel;      // likewise
    QString serialNumber;       // recovery mode only
};

// The commands leaving recovery mode sends to an open device; each answers 0 on success.
class KelvaneRecoveryCommands
{
public:
    virtual ~KelvaneRecoveryCommands() = default;
    virtual int setEnv(const char *name, const char *value) = 0;
    virtual int saveEnv() = 0;
    virtual int reboot() = 0;
    virtual QString errorText(int code) const = 0;
};

class KelvaneRecoveryPort
{
public:
    using Handler = std::function<void(const KelvaneRecoveryEvent &)>;

    virtual ~KelvaneRecoveryPort() = default;

    // Calls handler on a thread of the library's own for every device that comes or goes,
    // devices already attached included, until unsubscribe() or destruction.
    virtual bool subscribe(const Handler &handler) = 0;
    virtual void unsubscribe() = 0;

    // Blocks: on the recovery-mode device with this ECID sets "auto-boot" to "true", saves
    // the environment and reboots. On failure *error says which step failed.
    virtual bool leaveRecovery(qint64 ecid, QString *error) = 0;

    // The sequence that leaves recovery mode: "auto-boot" set to "true", the environment
    // saved, a reboot; stops at the first failure, which *error names.
    static bool leaveRecoverySequence(KelvaneRecoveryCommands &commands, QString *error);

    // A new port: the one the factory makes, else libirecovery's.
    static KelvaneRecoveryPort *create();
    // Tests only; an empty factory restores libirecovery's port.
    static void setFactory(const std::function<KelvaneRecoveryPort *()> &factory);
};
