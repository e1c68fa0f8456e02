#pragma once
// Records the device library hands to its callers. Layouts are part of the library's
// interface: callers copy them freely and rely on the field order.
#include <QMetaType>
#include <QString>
#include <QVector>

// No firmware package is larger: a size past it in a list is no package's, and a transfer of
// unknown size stops there.
constexpr qint64 kMaxFirmwarePackageBytes = qint64(32) << 30;

// A package's size as a list gives it (a JSON number): whole bytes from 1 to
// kMaxFirmwarePackageBytes, else 0; nothing larger is ever converted to an integer.
inline qint64 FirmwarePackageSize(double bytes)
{
    return bytes >= 1.0 && bytes <= double(kMaxFirmwarePackageBytes) ? qint64(bytes) : 0;
}

// One firmware package of a device's list.
struct FirmwareInfo
{
    QString strVersion;     // "16.1", "17.0 beta 3"
    QString strMd5;         // hexadecimal text
    QString strUrl;         // download address
    qint64 llSize = 0;      // bytes
};

// Why a firmware list came back empty (DeviceInfo::nListProblem).
enum FirmwareListProblemIndex
{
    FirmwareListProblem_None = 0,         // a list, or nothing known against it
    FirmwareListProblem_NoCatalogue = 1,  // no catalogue address is set
    FirmwareListProblem_NotReached = 2,   // no answer from the catalogue (refused, an error status, no time)
    FirmwareListProblem_NoneSigned = 3,   // the catalogue lists no signed firmware for the model
    FirmwareListProblem_Unusable = 4      // the catalogue answered, but too much or not a catalogue
};

// The firmware list of the connected device.
struct DeviceInfo
{
    QString strDeviceModel;               // model name, empty when unknown
    QString strOther;                     // second text, carried along
    QVector<FirmwareInfo> vecFirmwareInfo;
    int nListProblem = FirmwareListProblem_None;  // a FirmwareListProblemIndex
};

// Download progress; the library owns the record and updates it before each progress event.
struct DownloadingInfo
{
    double dProgress = 0.0;     // percent
    QString strSpeed;           // display text, e.g. "2.50MB/s"
    qint64 llDownloadedSize = 0;
    qint64 llTotalSize = 0;
};

// Answer of Kelvane::RestoreRefusal: why the restore tools cannot restore the device shown.
enum RestoreRefusalIndex
{
    RestoreRefusal_None = 0,            // nothing known against it
    RestoreRefusal_DeviceUnknown = 1,   // the model is newer than the tools' device table
    RestoreRefusal_FirmwareTooNew = 2   // the restore program predates that firmware
};

// Model argument of Kelvane::StartGetFixWay.
enum FixWayModelIndex
{
    eStandardModel = 0,
    eAdvanceModel = 1
};

Q_DECLARE_METATYPE(FirmwareInfo)
Q_DECLARE_METATYPE(DeviceInfo)
Q_DECLARE_METATYPE(DownloadingInfo)
