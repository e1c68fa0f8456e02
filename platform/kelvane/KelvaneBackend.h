#pragma once
// What a device back end does for Kelvane: the virtual device or real devices over USB.
// Kelvane forwards every call to the one back end it chose at construction.
#include "KelvaneTypes.h"
#include <QString>

class QObject;

class KelvaneBackend
{
public:
    virtual ~KelvaneBackend() = default;

    virtual bool init(QObject *receiver) = 0;

    virtual void requestList(const QString &code, bool beta) = 0;
    virtual DeviceInfo firmwareList() const = 0;

    virtual void download(const QString &url, const QString &folder) = 0;
    virtual void terminateDownload() = 0;
    virtual DownloadingInfo *downloadInfo() = 0;
    virtual QString downloadFilePath() const = 0;
    virtual int downloadError() const = 0;

    virtual void fileCheck(const QString &file, const QString &md5) = 0;
    virtual int fileCheckProgress() const = 0;

    virtual void requestFixWay(const QString &version, int model) = 0;
    virtual bool fixWayResult() const = 0;
    virtual bool startFix(const QString &path, bool advanced, bool onPackageFile) = 0;
    // False when every fix reads the package file itself: unpacking it first is wasted.
    virtual bool fixNeedsUnpack() const = 0;
    // A folder of the caller's for what the fix extracts from the package; empty: none.
    virtual void setFixCacheFolder(const QString &folder) = 0;
    // Ends a running fix, which then reports its failure; false when this back end cannot
    // stop one. wait: returns only once it has ended.
    virtual bool stopFix(bool wait) = 0;
    virtual bool fixRunning() const = 0;
    virtual int fixProgress() const = 0;
    virtual int fixError() const = 0;
    virtual QString fixErrorText() const = 0;

    virtual int unzipProgress() const = 0;
    virtual int unzipError() const = 0;

    // The user asks for the trust question again (after answering "Don't Trust").
    virtual void askTrustAgain() = 0;
    // Every path that does not ask the device, or whose request fails, posts the failure event.
    virtual bool enterRecovery() = 0;
    virtual bool exitRecovery() = 0;
    // Whether this connection can ask the device to erase itself at all.
    virtual bool standardResetAvailable() const = 0;
    virtual void standardReset(const QString &uuid) = 0;
    // Whether the device took the latest erase request; a reset counts only then.
    virtual bool resetAccepted(const QString &uuid) const = 0;
    // Whether the device that accepted the latest erase request is still attached and has not
    // left since: it erases itself and restarts in its own time.
    virtual bool resetErasing(const QString &uuid) const = 0;
    // The reason the device shown gave when it refused the latest erase request, in its own
    // words; empty when it did not refuse or gave none.
    virtual QString resetRefusalReason() const = 0;

    // A RestoreRefusalIndex for the device shown and, when not empty, this firmware version.
    virtual int restoreRefusal(const QString &version) const = 0;

    // Properties the device shows in its current mode; empty when it is not there.
    enum Property { ProductType, ProductCode, ProductVersion, ProductName, UUID, BuildVersion,
                    SerialNumber, DeviceClass, DeviceProductCode };
    virtual QString property(Property which) const = 0;
    virtual qint64 ecid() const = 0;
};

// The back end a new Kelvane uses: the environment variable RV_DEVICE_BACKEND, else the
// configuration key Device/Backend; "usb" selects real devices, anything else the virtual one.
namespace KelvaneBackendChoice {
QString Name();             // "usb" or "virtual"
}
