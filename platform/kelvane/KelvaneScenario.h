#pragma once
// What the virtual device is and does: read from a JSON scenario (see KelvaneControl.h for
// the format), used by the library's own code only.
#include "KelvaneTypes.h"
#include "RvRate.h"
#include <QHash>
#include <QJsonObject>
#include <QString>

enum class KelvaneMode { None = 0, Normal = 1, Recovery = 2, DFU = 3 };

struct KelvaneDeviceProfile
{
    QString productType;
    QString productCode;
    QString productVersion;
    QString productName;
    QString uuid;
    QString buildVersion;
    QString serialNumber;
    QString deviceClass;
    QString deviceProductCode;
    qint64 ecid = 0;
};

struct KelvaneTimings
{
    int connectMs = 300;          // from init to the device showing up
    int trustMs = 1500;           // from a normal-mode connect to the trust report
    int modeSwitchMs = 4000;      // the device is gone this long while it changes mode
    int listMs = 800;
    int fixWayMs = 300;
    int fixStartMs = 500;
    int fixStepMs = 800;
    int resetBlockMs = 3000;      // StartStandardHard blocks its caller this long
    int rebootMs = 20000;         // the device is gone this long after a reset
    int appleServiceMs = 500;
    int progressIntervalMs = 250; // at most one download progress event per interval
    int downloadStallMs = 60000;  // a transfer without data this long fails
    int fileChunkMs = 20;         // file:// copies: pause between chunks
    int fileChunkBytes = 1 << 20;
    // A transfer whose average rate, counted after the grace time, falls below this fails.
    int minRateBytesPerSec = RvSystem::kMinDownloadRateBytesPerSec;
    int rateGraceMs = RvSystem::kMinDownloadRateGraceMs;
    int exitWaitMs = 2000;        // how long the program's exit waits for a download's thread

    bool set(const QString &name, int value);
    void setAllDelays(int ms);
};

struct KelvaneFirmwareSet
{
    DeviceInfo normal;
    DeviceInfo beta;
    int emptyFirst = 0;           // the first n normal-list answers are empty
    int betaEmptyFirst = 0;
    int problem = 0;              // FirmwareListProblemIndex an answer without entries carries
};

struct KelvaneFixScript
{
    bool succeed = true;
    int steps = 20;
    int failAtPercent = 50;
    int errorCode = 0;
    QString errorText;
    bool rebootToNormal = true;   // after success the device restarts in normal mode
};

struct KelvaneScenario
{
    bool showWindow = false;
    bool appleServiceOk = true;
    bool connected = false;
    KelvaneMode mode = KelvaneMode::Normal;
    bool trusted = true;          // the device trusts this computer
    KelvaneDeviceProfile device;
    KelvaneTimings timing;
    QHash<QString, KelvaneFirmwareSet> firmware;   // by product code
    bool fixWayStandard = false;
    bool fixWayAdvanced = false;
    KelvaneFixScript fix;
    bool resetReboots = true;
    bool resetAvailable = true;
    bool restoreKnowsDevice = true;   // the restore tools know the model
    int restoreNewestMajor = 0;       // newest iOS major version they restore; 0: any
    bool recoveryEnterWorks = true;
    bool recoveryExitWorks = true;

    // Relative "file:" addresses resolve against baseDir.
    static KelvaneScenario fromJson(const QJsonObject &json, const QString &baseDir);
    static bool readFile(const QString &path, QJsonObject *json, QString *error);
    static KelvaneMode modeFromText(const QString &text, KelvaneMode fallback);
};
