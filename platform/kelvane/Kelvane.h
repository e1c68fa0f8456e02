#pragma once
// The device library: watches the device on the other end of the USB cable and does the
// device work. Results come back as KelvaneEvent custom events posted to the receiver given
// to init(); the events carry no data, the receiver reads the getters below while handling
// them (the getters already hold the values the event announces).
#include "KelvaneTypes.h"
#include <QEvent>
#include <QString>

class QObject;
class KelvaneBackend;
class KelvaneDevice;

class KelvaneEvent : public QEvent
{
public:
    explicit KelvaneEvent(QEvent::Type type);

    static const QEvent::Type m_normalDevConnectEvent;
    static const QEvent::Type m_normalDevDisconnectEvent;
    static const QEvent::Type m_normalDevHasTrustEvent;
    static const QEvent::Type m_recoveryDevConnectEvent;
    static const QEvent::Type m_recoveryDevDisconnectEvent;
    static const QEvent::Type m_dfuDevConnectEvent;
    static const QEvent::Type m_dfuDevDisconnectEvent;
    static const QEvent::Type m_kelvaneSuccessEvent;
    static const QEvent::Type m_kelvaneFailedEvent;
    static const QEvent::Type m_kelvaneProgressChangeEvent;
    static const QEvent::Type m_kelvaneFixingEvent;
    static const QEvent::Type m_unzipSuccessEvent;
    static const QEvent::Type m_unzipFailedEvent;
    static const QEvent::Type m_unzipProgressEvent;
    static const QEvent::Type m_fileCheckProgressEvent;
    static const QEvent::Type m_fileCheckSuccessEvent;
    static const QEvent::Type m_fileCheckFailedEvent;
    static const QEvent::Type m_kDeviceMode_ListernSuccess;
    static const QEvent::Type m_kDeviceMode_ListernFail;
    static const QEvent::Type m_getFirmWare_ListernSuccess;
    static const QEvent::Type m_getBetaFirmWare_ListernSuccess;
    static const QEvent::Type m_downloadProgressEvent;
    static const QEvent::Type m_downloadSuccessEvent;
    static const QEvent::Type m_downloadFailedEvent;
    static const QEvent::Type m_getFirmWareFixMode;
    // The device could not be asked to enter, or to leave, recovery mode: it will not change.
    static const QEvent::Type m_enterRecoveryFailedEvent;
    static const QEvent::Type m_exitRecoveryFailedEvent;
};

class Kelvane
{
public:
    Kelvane();
    ~Kelvane();

    // Events go to receiver from now on; it must outlive this object or be destroyed first.
    bool init(QObject *receiver);

    void StartGetFirmWareThread(const QString &code);
    void StartGetBetaFirmWareThread(const QString &code);
    DeviceInfo GetFirmWareList() const;

    // Saves to folder + "/" + the text after the URL's last "/".
    void DownloadFirmWare(const QString &url, const QString &folder);
    void TerminateDownload() const;
    DownloadingInfo *GetDownloadFirmWareProgress() const;
    QString GetDownloadFilePath() const;
    int GetDownloadFirmWareErrCode() const;

    void fileCheck(const QString &file, const QString &md5);
    int getFileCheckProgress();

    void StartGetFixWay(const QString &version, const int &model);
    bool GetFixWayResult() const;

    bool startFix(const QString &path, bool advanced);
    bool startFix_OpenSource(const QString &path, bool advanced);
    // False when the fix reads the package file itself, so the package need not be unpacked.
    bool FixNeedsUnpackedFirmware() const;
    // Where the next fix may extract parts of the package (a folder of the caller's, which
    // clears it); empty: the fix's own choice.
    void SetFixCacheFolder(const QString &folder);
    // Ends the running fix, which then reports its failure (m_kelvaneFailedEvent); false when
    // this connection cannot stop a fix. wait: returns only once it has ended (at exit).
    bool StopFix(bool wait = false);
    bool IsFixRunning() const;
    int getFixProgress();
    int getFixError();
    QString getStrFixError();

    int getUnzipProgress();
    int getUnzipErrCode();

    // After the user answered "Don't Trust" on the device shown: the device asks once more.
    void AskTrustAgain();
    // True when the device is asked; whenever it cannot be, or the request fails, the failure
    // event (m_enterRecoveryFailedEvent, m_exitRecoveryFailedEvent) follows.
    bool enterRecoveryMode();
    bool exitRecoveryMode();

    // False when the connection cannot ask the device shown to erase itself, or it refused.
    bool StandardResetAvailable() const;
    // Blocks the calling (worker) thread while the device erases, then the device reboots.
    void StartStandardHard(const QString &uuid);
    // True once the device with this id has accepted the erase of the latest StartStandardHard;
    // a device that left or refused before that never has. Safe from any thread.
    bool StandardResetAccepted(const QString &uuid) const;
    // True while the device with this id, having accepted that erase, is still attached and
    // has not left since. Safe from any thread.
    bool StandardResetErasing(const QString &uuid) const;
    // What the device shown said when it refused the latest erase request; empty when it did
    // not refuse or said nothing. Safe from any thread.
    QString StandardResetRefusal() const;

    // Why the device shown cannot be restored, with this firmware version when not empty:
    // a RestoreRefusalIndex, RestoreRefusal_None when nothing is known against it.
    int RestoreRefusal(const QString &version) const;
    // The iOS version a firmware package names inside itself; empty when it names none
    // readably. Reads only the zip's end records and its small property list; any thread.
    static QString FirmwarePackageVersion(const QString &package);

    // Safe from any thread.
    QString deviceProductType();
    QString productCode();
    QString deviceProductVersion();
    QString deviceProductName();
    QString deviceUUID();
    QString deviceBuildVersion();
    QString serialNumber();
    QString deviceClass();
    QString deviceProductCode();
    qint64 deviceECID();

private:
    Kelvane(const Kelvane &) = delete;
    Kelvane &operator=(const Kelvane &) = delete;

    KelvaneDevice *v;       // the virtual device, null on the USB back end
    KelvaneBackend *d;      // the back end every call goes to
    friend class KelvaneControl;
};
