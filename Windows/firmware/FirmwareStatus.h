#pragma once
// Where the firmware step stands, as the picture area of the list page shows it.
#include <QMap>
#include <QMetaType>
#include <QString>

// An int: values outside the list show the status picture with no "Type".
enum FirmwareStatusIndex : int
{
    FirmwareStatus_Fetching = 0,        // the firmware list is being fetched
    FirmwareStatus_NotDownloaded = 1,   // a version is chosen, its package not yet downloaded
    FirmwareStatus_Complete = 2,        // a version is chosen, its package complete on disk
    FirmwareStatus_NoFirmware = 3,      // no matching firmware for the device
    FirmwareStatus_Downloading = 4      // the package is being downloaded
};

Q_DECLARE_METATYPE(FirmwareStatusIndex)

// Status -> value of the "Type" property the style sheet picks the status picture by.
// Read with operator[]: a status without an entry gives (and gains) an empty text.
extern QMap<int, QString> FirmwareStatusTypeMap;
