#pragma once
// The repair core's report states, carried by queued signals from the core's threads to the
// dialogs. Values are the core's own.
#include <QMetaType>

enum eCheckItunesProductState {
    kCheckItunesProductState_Null = 0,
    kCheckItunesProductState_Item_Checking = 1,
    kCheckItunesProductState_Item_Success = 2,
    kCheckItunesProductState_Item_Success_NotSure = 3,
    kCheckItunesProductState_Item_Fail_Miss = 4,
    kCheckItunesProductState_Item_Fail_Bad = 5,
    kCheckItunesProductState_All_Check_Complete = 6
};

enum eOneKeyUninstallState {
    kOneKeyUninstallState_Null = 0,
    kOneKeyUninstallState_Item_Unistalling = 1,
    kOneKeyUninstallState_Item_Success = 2,
    kOneKeyUninstallState_Item_Fail = 3,
    kOneKeyUninstallState_File_Clearing = 4,
    kOneKeyUninstallState_File_UserDataClearing = 5,
    kOneKeyUninstallState_All_UninstallComplete = 6
};

enum eOneKeyInstallState {
    kOneKeyInstallState_Null = 0,
    kOneKeyInstallState_Item_Installing = 1,
    kOneKeyInstallState_Item_Success = 2,
    kOneKeyInstallState_Item_Fail = 3,
    kOneKeyInstallState_All_InstallComplete = 4
};

Q_DECLARE_METATYPE(eCheckItunesProductState)
Q_DECLARE_METATYPE(eOneKeyUninstallState)
Q_DECLARE_METATYPE(eOneKeyInstallState)
