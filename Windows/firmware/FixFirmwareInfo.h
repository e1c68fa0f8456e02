#pragma once
// The firmware package a run will use: filled by the firmware pages, handed on by value to the
// module manager of the running function, which writes its fix model into it.
#include "Common/DeviceRecords.h"
#include <QMetaType>
#include <QString>

struct STFixFirmwareInfo
{
    FixModelIndex eFixModel = FixModelIndex(0);
    QString strFirmwarePath;        // the package file
    QString strMd5;                 // of the list entry; empty for a local file
    QString strVersion;             // as listed, without "iOS "; empty for a local file
    QString strDeviceModel;         // model name of the list the choice came from
    QString strLocalFirmwareDir;    // local file only: where the fix step unpacks it
    bool bLocalFirmware = false;
    bool bBeta = false;
    bool bDownloadComplete = false; // complete on disk before the choice: no download this run

    // Beta and release-candidate builds carry no checksum worth checking. Case matters:
    // "rc" and "Beta" do not count.
    static bool IsBetaVersion(const QString &strVersion)
    {
        return strVersion.contains(QLatin1String("beta")) || strVersion.contains(QLatin1String("RC"));
    }
};

Q_DECLARE_METATYPE(STFixFirmwareInfo)

// Lets the record travel through queued connections and QVariant under the name signals use.
inline int RegisterFixFirmwareInfoMetaType()
{
    return qRegisterMetaType<STFixFirmwareInfo>("STFixFirmwareInfo");
}
