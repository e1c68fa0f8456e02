#pragma once
// Velloran, the repair core: checks the media manager's components, removes them and installs
// them again from an unpacked installer folder. The library is loaded at run time
// ("<program folder>/libVelloran.so"); its one export, CreateHarpwellMgr, hands out the manager.
// Reports come through plain callbacks, on the core's own thread, with a record the core owns
// for the length of the call. The records' layout is the core's and must not change.
#include <cstddef>
#include <string>
#include <vector>

enum eCheckItunesProductState : int {
    kCheckItunesProductState_Null = 0,
    kCheckItunesProductState_Item_Checking = 1,
    kCheckItunesProductState_Item_Success = 2,
    kCheckItunesProductState_Item_Success_NotSure = 3,
    kCheckItunesProductState_Item_Fail_Miss = 4,
    kCheckItunesProductState_Item_Fail_Bad = 5,
    kCheckItunesProductState_All_Check_Complete = 6
};

enum eOneKeyUninstallState : int {
    kOneKeyUninstallState_Null = 0,
    kOneKeyUninstallState_Item_Unistalling = 1,
    kOneKeyUninstallState_Item_Success = 2,
    kOneKeyUninstallState_Item_Fail = 3,
    kOneKeyUninstallState_File_Clearing = 4,
    kOneKeyUninstallState_File_UserDataClearing = 5,
    kOneKeyUninstallState_All_UninstallComplete = 6
};

enum eOneKeyInstallState : int {
    kOneKeyInstallState_Null = 0,
    kOneKeyInstallState_Item_Installing = 1,
    kOneKeyInstallState_Item_Success = 2,
    kOneKeyInstallState_Item_Fail = 3,
    kOneKeyInstallState_All_InstallComplete = 4
};

// One component of a check.
struct ST_CHECK_RESULT
{
    int itunesProduct = 0;
    std::wstring strname;
    std::wstring strVersion;
    std::wstring strErrMsg;
    long long llReserved = 0;      // the core's own; nobody reads it
    std::vector<std::wstring> vecMissFile;
    int failCount = 0;
    bool needDowndload = false;
    int totalItunesComponent = 0;
    int sumCheckFiles = 0;
    std::wstring serviceState;
};

// One step of a removal.
struct ST_ONE_KEY_UNINSTALL_RESULT
{
    int eItunesProduct = 0;
    std::wstring strProductName;
    std::wstring strDeleteFile;
    bool bSuccess = false;
    std::wstring strErrMsg;
    int errCode = 0;
    std::vector<std::wstring> vecCannotDelete;
};

// One step of an installation.
struct ST_ONE_KEY_INSTALL_RESULT
{
    std::wstring strIntallMsi;
    bool bSuccess = false;
    int errCode = 0;
};

// The layout both sides rely on (64-bit: a wide string is 32 bytes, a vector 24).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(std::wstring) == 32 && sizeof(std::vector<std::wstring>) == 24,
              "the core's string and vector sizes");
static_assert(offsetof(ST_CHECK_RESULT, itunesProduct) == 0x00, "itunesProduct");
static_assert(offsetof(ST_CHECK_RESULT, strname) == 0x08, "strname");
static_assert(offsetof(ST_CHECK_RESULT, strVersion) == 0x28, "strVersion");
static_assert(offsetof(ST_CHECK_RESULT, strErrMsg) == 0x48, "strErrMsg");
static_assert(offsetof(ST_CHECK_RESULT, llReserved) == 0x68, "reserved");
static_assert(offsetof(ST_CHECK_RESULT, vecMissFile) == 0x70, "vecMissFile");
static_assert(offsetof(ST_CHECK_RESULT, failCount) == 0x88, "failCount");
static_assert(offsetof(ST_CHECK_RESULT, needDowndload) == 0x8C, "needDowndload");
static_assert(offsetof(ST_CHECK_RESULT, totalItunesComponent) == 0x90, "totalItunesComponent");
static_assert(offsetof(ST_CHECK_RESULT, sumCheckFiles) == 0x94, "sumCheckFiles");
static_assert(offsetof(ST_CHECK_RESULT, serviceState) == 0x98, "serviceState");
static_assert(offsetof(ST_ONE_KEY_UNINSTALL_RESULT, eItunesProduct) == 0x00, "eItunesProduct");
static_assert(offsetof(ST_ONE_KEY_UNINSTALL_RESULT, strProductName) == 0x08, "strProductName");
static_assert(offsetof(ST_ONE_KEY_UNINSTALL_RESULT, strDeleteFile) == 0x28, "strDeleteFile");
static_assert(offsetof(ST_ONE_KEY_UNINSTALL_RESULT, bSuccess) == 0x48, "bSuccess");
static_assert(offsetof(ST_ONE_KEY_UNINSTALL_RESULT, strErrMsg) == 0x50, "strErrMsg");
static_assert(offsetof(ST_ONE_KEY_UNINSTALL_RESULT, errCode) == 0x70, "errCode");
static_assert(offsetof(ST_ONE_KEY_UNINSTALL_RESULT, vecCannotDelete) == 0x78, "vecCannotDelete");
static_assert(offsetof(ST_ONE_KEY_INSTALL_RESULT, strIntallMsi) == 0x00, "strIntallMsi");
static_assert(offsetof(ST_ONE_KEY_INSTALL_RESULT, bSuccess) == 0x20, "bSuccess");
static_assert(offsetof(ST_ONE_KEY_INSTALL_RESULT, errCode) == 0x24, "errCode");
#pragma GCC diagnostic pop

// Report callbacks: (caller's context, not read; state; the step's record).
typedef void (*PFN_ITUNES_CHECK_CALLBACK)(void *context, int state, ST_CHECK_RESULT *result);
typedef void (*PFN_ITUNES_ONE_KEY_UNINSTALL_CALLBACK)(void *context, int state,
                                                       ST_ONE_KEY_UNINSTALL_RESULT *result);
typedef void (*PFN_ITUNES_ONE_KEY_INSTALL_CALLBACK)(void *context, int state,
                                                     ST_ONE_KEY_INSTALL_RESULT *result);

// The manager. The order of the operations is the core's table and must not change.
class IVelloranMgr
{
public:
    virtual void Release() = 0;                                    // 0
    virtual std::wstring GetVersion() = 0;                         // 1: installed version, or empty
    virtual bool HasStoreiTunes() = 0;                             // 2: the Store edition is installed
    virtual bool IsBusy() = 0;                                     // 3: an operation is under way
    virtual int GetComponentCount() = 0;                           // 4
    virtual void CheckAllItunesComponent(PFN_ITUNES_CHECK_CALLBACK callback, int flags,
                                         void *context) = 0;       // 5
    virtual void CancelCheck() = 0;                                // 6
    virtual void CancelUninstall() = 0;                            // 7
    virtual void OneKeyUninstall(PFN_ITUNES_ONE_KEY_UNINSTALL_CALLBACK callback, int flags,
                                 int keepUserData, void *context) = 0; // 8
    // Starts installing from the unpacked installer folder; false when it cannot start.
    virtual bool OneKeyInstall(std::wstring installerFolder,
                               PFN_ITUNES_ONE_KEY_INSTALL_CALLBACK callback,
                               void *context) = 0;                 // 9

protected:
    ~IVelloranMgr() = default;
};

extern "C" {
typedef IVelloranMgr *(*PFN_CreateHarpwellMgr)();
}
