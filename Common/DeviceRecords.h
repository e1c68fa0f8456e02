#pragma once
// The device records shared by the device-event manager and the pages: the device library's
// own records, the extractor's result code, and the program's operation and fix-way codes.
#include "KelvaneTypes.h"
#include "ZipExtractStatus.h"
#include <QMetaType>

// The connection mode held by the device-event manager.
enum DeviceConnectMode
{
    DeviceConnect_None = 0,
    DeviceConnect_Normal = 1,
    DeviceConnect_Recovery = 2,
    DeviceConnect_DFU = 3
};

// A fix needs the device in recovery or DFU mode; the fixing page asks again before the fix.
inline bool IsReadyForFix(int connectMode)
{
    return connectMode == DeviceConnect_Recovery || connectMode == DeviceConnect_DFU;
}

// The operation the user runs. 2 is used by no operation.
enum FixModelIndex
{
    FixModel_StandardRepair = 0,
    FixModel_AdvancedRepair = 1,
    FixModel_StandardReset = 3,
    FixModel_HardReset = 4,
    FixModel_Upgrade = 5,
    FixModel_DowngradeRetainData = 6,
    FixModel_DowngradeDeleteData = 7
};

// How the fix runs: on the unpacked folder or on the package file.
enum FixWithMethodIndex
{
    FixWithMethod_UnzipFolder = 0,
    FixWithMethod_FirmwareFile = 1
};

Q_DECLARE_METATYPE(FixModelIndex)
Q_DECLARE_METATYPE(FixWithMethodIndex)

// Registers every record under the name the signal signatures use.
inline void RegisterDeviceRecordMetaTypes()
{
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    qRegisterMetaType<FirmwareInfo>("FirmwareInfo");
    qRegisterMetaType<DownloadingInfo>("DownloadingInfo");
    qRegisterMetaType<FixModelIndex>("FixModelIndex");
    qRegisterMetaType<FixWithMethodIndex>("FixWithMethodIndex");
    qRegisterMetaType<ENServerZip_Status>("ENServerZip_Status");
}
