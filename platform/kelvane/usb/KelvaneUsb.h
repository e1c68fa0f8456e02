#pragma once
// The USB back end: real devices through usbmuxd and lockdownd in normal mode, through
// libirecovery (KelvaneRecoveryPort) in recovery and DFU mode. Device work that does not
// need the device (download, file check) is done by an inner virtual device with no device.
// Lives in the thread that created the Kelvane object; blocking device talk runs on a worker
// thread of its own; the getters are safe from any thread.
#include "KelvaneBackend.h"
#include "KelvaneRecoveryPort.h"
#include "KelvaneScenario.h"
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

class KelvaneCatalogue;
class KelvaneDevice;
class KelvaneRestore;
class QThread;
class QTimer;

class KelvaneUsb : public QObject, public KelvaneBackend
{
    Q_OBJECT
public:
    explicit KelvaneUsb(QObject *parent = nullptr);
    ~KelvaneUsb() override;

    // Longest text accepted from a device for one value; longer answers count as absent.
    static constexpr int kMaxValueLength = 256;
    // Most devices kept waiting while another one is shown; more are not shown until replugged.
    static constexpr int kMaxWaiting = 16;
    // Pause between two trust checks while the device has not trusted this computer.
    static void setTrustRetryMs(int ms);
    // How long the device shown that left (a reboot into or out of recovery mode) has to come
    // back before a waiting device is shown instead.
    static constexpr int kReturnGraceMs = 30000;
    static void setReturnGraceMs(int ms);

    bool init(QObject *receiver) override;

    void requestList(const QString &code, bool beta) override;
    DeviceInfo firmwareList() const override;

    void download(const QString &url, const QString &folder) override;
    void terminateDownload() override;
    DownloadingInfo *downloadInfo() override;
    QString downloadFilePath() const override;
    int downloadError() const override;

    void fileCheck(const QString &file, const QString &md5) override;
    int fileCheckProgress() const override;

    void requestFixWay(const QString &version, int model) override;
    bool fixWayResult() const override;
    bool startFix(const QString &path, bool advanced, bool onPackageFile) override;
    bool fixNeedsUnpack() const override { return false; }
    bool stopFix(bool wait) override;
    bool fixRunning() const override;
    void setFixCacheFolder(const QString &folder) override { m_fixCache = folder; }
    int fixProgress() const override;
    int fixError() const override;
    QString fixErrorText() const override;

    int unzipProgress() const override;
    int unzipError() const override;

    void askTrustAgain() override;
    bool enterRecovery() override;
    bool exitRecovery() override;
    bool standardResetAvailable() const override;
    void standardReset(const QString &uuid) override;
    bool resetAccepted(const QString &uuid) const override;
    bool resetErasing(const QString &uuid) const override;
    QString resetRefusalReason() const override;
    int restoreRefusal(const QString &version) const override;

    QString property(Property which) const override;
    qint64 ecid() const override;

    // Called on libimobiledevice's event thread.
    void deviceEvent(int event, const QString &udid, bool overUsb);

private:
    // A device attached while another one is shown.
    struct Waiting
    {
        QString udid;                   // normal mode; empty: recovery or DFU mode
        KelvaneRecoveryEvent recovery;  // recovery and DFU mode
        bool sameDevice(const Waiting &other) const
        {
            return udid.isEmpty() ? other.udid.isEmpty() && recovery.ecid == other.recovery.ecid
                                  : udid == other.udid;
        }
    };

    void post(int type);
    // Worker thread. attach() and showRecovery() are true when the device is shown now.
    bool attach(const QString &udid);
    void detach(const QString &udid);
    void checkTrust(const QString &udid, quint64 generation);
    void recoveryEvent(const KelvaneRecoveryEvent &event);
    bool showRecovery(const KelvaneRecoveryEvent &event);
    // While a device is shown, or another one may come back, queues this one behind the others
    // and is true. ecid: the device's; none for a normal-mode device not asked yet.
    bool waitTurn(const Waiting &device, std::optional<qint64> ecid);
    // The device shown has left: the others wait for it a while when any are waiting or a
    // restore runs.
    void left(qint64 ecid);
    // The while is over: the first waiting device is shown.
    void graceOver();
    // The restore has ended: the restored device, when it is back, is shown; else the others
    // wait their while for it.
    void restoreEnded();
    // Whether this usbmuxd record is the device that left, by its UDID alone; m_stateMutex held.
    bool returningUdid(const QString &udid) const;
    // A waiting device that left is dropped without a word; m_stateMutex held.
    void forget(const Waiting &device);
    // The first waiting device still attached becomes the one shown.
    void showNext();
    // The device shown from now on; false when another one is shown already.
    bool show(KelvaneMode mode, const QString &udid, const QHash<int, QString> &values, qint64 ecid,
              bool restorable, quint64 *generation = nullptr);
    // No device shown any more: posts the disconnect event of the mode it was in; the ECID
    // the device had.
    qint64 hide();

    KelvaneDevice *m_local = nullptr;   // download and file check
    KelvaneCatalogue *m_catalogue = nullptr;
    KelvaneRestore *m_restore = nullptr;
    KelvaneRecoveryPort *m_port = nullptr;  // used on the worker thread
    std::atomic<int> m_fixProgress{0};
    std::atomic<int> m_fixError{0};
    QString m_fixErrorText;             // GUI thread
    QString m_fixCache;                 // GUI thread
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;        // lives in m_thread
    QTimer *m_grace = nullptr;          // child of m_worker
    bool m_subscribed = false;
    bool m_portSubscribed = false;

    mutable QMutex m_receiverMutex;
    QObject *m_receiver = nullptr;

    mutable QMutex m_stateMutex;        // everything below
    KelvaneMode m_mode = KelvaneMode::None; // of the one device shown; others wait their turn
    QList<Waiting> m_waiting;           // in arrival order
    // Nothing shown and the device that left may come back: none other is shown meanwhile.
    bool m_holding = false;
    qint64 m_returning = 0;             // ECID of the device that left, 0: unknown
    bool m_restoring = false;           // no waiting device is shown while a restore runs
    QString m_udid;                     // normal mode only
    QString m_knownUdid;                // the last normal-mode device shown with an ECID ...
    qint64 m_knownUdidEcid = 0;         // ... and that ECID
    bool m_trusted = false;
    bool m_trustDenied = false;         // "Don't Trust": not asked again by itself
    bool m_restorable = false;          // the restore tools' device table knows the model
    bool m_resetRefused = false;        // the device shown refused the erase, or its service failed
    QString m_resetRefusalReason;       // what it said when it refused
    QString m_resetAccepted;            // device that accepted the latest erase request
    quint64 m_resetGeneration = 0;      // m_generation when it accepted
    quint64 m_generation = 0;           // bumped on every attach and detach
    QHash<int, QString> m_values;
    DeviceInfo m_list;
    qint64 m_ecid = 0;
    // Disconnect events posted and not yet delivered: the receiver still believes in a device
    // that has gone, so no restore may start on the one shown now.
    std::shared_ptr<std::atomic<int>> m_undelivered;
};
