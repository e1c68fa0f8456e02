#pragma once
// Driving the virtual device: for tests and the "Virtual device" window only; the program's
// own code never includes this header.
//
// Scenario (JSON object; every key optional):
// {
//   "showWindow": false,              // show the "Virtual device" window at init
//   "appleService": true,             // answer to the Apple-service listening at init
//   "device": {                       // absent: no device
//     "connected": true, "mode": "normal" | "recovery" | "dfu",
//     "trusted": true,                // the device trusts this computer
//     "productType": "iPhone15,2", "productCode": "<default productType>",
//     "productVersion": "17.0.3", "productName": "iPhone 14 Pro", "uuid": "...",
//     "buildVersion": "21A360", "serialNumber": "...", "deviceClass": "iPhone",
//     "deviceProductCode": "D73AP", "ecid": 1234 (number or decimal text)
//   },
//   "timing": { "connectMs", "trustMs", "modeSwitchMs", "listMs", "fixWayMs", "fixStartMs",
//               "fixStepMs", "resetBlockMs", "rebootMs", "appleServiceMs",
//               "progressIntervalMs", "downloadStallMs", "fileChunkMs", "fileChunkBytes",
//               "minRateBytesPerSec", "rateGraceMs", "exitWaitMs" },
//   "firmware": { "<product code>": {
//       "model": "iPhone 14 Pro", "text": "", "emptyFirst": 0, "betaEmptyFirst": 0,
//       "problem": 0,                 // why a list without entries is empty, as the catalogue
//                                     // says it (FirmwareListProblemIndex)
//       "normal": [ { "version": "17.1", "md5": "...", "url": "...", "size": 123 } ],
//       "beta": [ ... ] } },
//   "fixWay": { "standard": false, "advanced": false },   // GetFixWayResult per fix-way model
//   "fix": { "result": "success" | "failure", "steps": 20, "failAtPercent": 50,
//            "errorCode": 0, "errorText": "", "rebootToNormal": true },
//   "reset": { "reboot": true,        // false: StartStandardHard returns and nothing happens
//              "available": true },   // false: the connection offers no standard reset
//   "recovery": { "enter": true, "exit": true },   // false: the device is asked and ignores it
//   "restoreTools": { "knowsDevice": true,  // false: RestoreRefusal says the model is unknown
//                     "newestMajor": 0 }    // newer iOS majors are refused; 0: none
// }
// A "file:" URL with a relative path resolves against the scenario file's folder (the
// program folder for a scenario given as an object).
// The scenario a new Kelvane loads: SetStartupScenario, else the file named by the
// environment variable RV_DEVICE_SCENARIO, else the configuration key Device/Scenario, else
// "DeviceScenario.json" in the program folder; relative names resolve against the program
// folder. Without any: no device.
#include <QEvent>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

class Kelvane;

namespace KelvaneDownloadError {
enum
{
    Terminated = 5,       // TerminateDownload
    Network = 500,        // connection refused, broken or stalled, short body
    Server = 501,         // HTTP error status, missing source file
    Refused = 502,        // address, redirect or file name not accepted
    Write = 503,          // folder or file cannot be written, or the folder went away
    DiskFull = 505,       // a write failed for want of room on the drive
    Busy = 504,           // another download is running
    Unnoted = 506         // the temporary file has a name and no download journal can note it
};
}

// Failure code of a fix stopped by the device leaving.
namespace KelvaneFixError {
enum { DeviceLost = -1 };
}

class KelvaneControl
{
public:
    // The most recently constructed library object still alive, or null.
    static Kelvane *Current();

    // Used by every Kelvane constructed afterwards instead of the file lookup.
    static void SetStartupScenario(const QJsonObject &scenario);
    static void ClearStartupScenario();
    // Where the settings names for the completeness value are read; empty: program folder.
    static void SetRenovexSettingFile(const QString &path);
    // Called with the package on the reading thread before FirmwarePackageVersion reads it, so a
    // test can hold the read; set it while no package is being read. An empty hook removes it.
    static void SetBeforePackageRead(const std::function<void(const QString &package)> &hook);

    explicit KelvaneControl(Kelvane *kelvane = Current());
    bool IsValid() const { return m_kelvane != nullptr; }

    // Replaces the device and its script. A connected device leaves first; the new one is
    // plugged in at once when the scenario says it is connected.
    void LoadScenario(const QJsonObject &scenario);
    bool LoadScenarioFile(const QString &path, QString *error = nullptr);

    bool SetTiming(const QString &name, int value);
    void SetAllDelays(int ms);

    // The cable and the device's buttons. Mode: 1 normal, 2 recovery, 3 DFU.
    void Plug(int mode);          // connect now; a trusting device reports trust after trustMs
    void Unplug();                // disconnect now
    void SwitchMode(int mode);    // disconnect now, connect in mode after modeSwitchMs
    void Trust();                 // the user answers "Trust" on the device
    int Mode() const;
    bool IsTrusted() const;       // trust reported for the current connection

    void ReportAppleService(bool ok);
    void SetUnzipState(int progress, int errCode);
    void PostEvent(QEvent::Type type);

    // Calls the library received, e.g. "StartGetFirmWareThread(iPhone15,2)".
    QStringList Calls() const;
    void ClearCalls();
    int ListRequestCount(const QString &code, bool beta) const;
    // List requests asked and not answered yet, whatever scenario they were asked under.
    int PendingListRequests() const;
    bool IsDownloading() const;
    bool IsFixRunning() const;

private:
    Kelvane *m_kelvane;
};
