/*
 * Binds the repair core library at run time, starts its check, removal and installation, and turns
 * its callbacks into signals. InitCore has to run first: it registers the types that queued
 * signals carry and sets m_pMgr, on which every operation depends. The core's callbacks are static
 * and ignore their context, so they find the object through GetInstance and call its slots on the
 * core's thread, and the slots emit the signals. With no manager, check and removal post failure
 * states to the same slots, while an installation emits SignalInstallFail.
 */
#include "CoreFunciton.h"
#include "HarpwellTrace.h"
#include "RvSystem.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

// The text goes in as an argument to "%s", so a percent sign in it is never read as a format.
#define CORE_TRACE(text) HARPWELL_TRACE("%s", text)

CCoreFunciton *CCoreFunciton::s_pInstance = nullptr;

namespace {

// Each word and name table is indexed by the state's number, so its order has to follow the core's
// enumeration. LogState takes both tables of a pair with one size N, so a pair of unequal length
// does not compile.
const char *const kCheckWords[] = {
    "CheckState_Null", "CheckState_Item_Checking", "CheckState_Item_Success",
    "CheckState_Item_Success_NotSure", "CheckState_Item_Fail_Miss", "CheckState_Item_Fail_Bad",
    "CheckState_All_Check_Complete"};
const char *const kCheckNames[] = {
    "kCheckItunesProductState_Null", "kCheckItunesProductState_Item_Checking",
    "kCheckItunesProductState_Item_Success", "kCheckItunesProductState_Item_Success_NotSure",
    "kCheckItunesProductState_Item_Fail_Miss", "kCheckItunesProductState_Item_Fail_Bad",
    "kCheckItunesProductState_All_Check_Complete"};
const char *const kUninstallWords[] = {
    "UninstallState_Null", "UninstallState_Item_Unistalling", "UninstallState_Item_Success",
    "UninstallState_Item_Fail", "UninstallState_File_Clearing", "UninstallState_File_UserDataClearing",
    "UninstallState_All_UninstallComplete"};
const char *const kUninstallNames[] = {
    "kOneKeyUninstallState_Null", "kOneKeyUninstallState_Item_Unistalling",
    "kOneKeyUninstallState_Item_Success", "kOneKeyUninstallState_Item_Fail",
    "kOneKeyUninstallState_File_Clearing", "kOneKeyUninstallState_File_UserDataClearing",
    "kOneKeyUninstallState_All_UninstallComplete"};
const char *const kInstallWords[] = {
    "InstallState_Null", "InstallState_Item_Installing", "InstallState_Item_Success",
    "InstallState_Item_Fail", "InstallState_All_InstallComplete"};
const char *const kInstallNames[] = {
    "kOneKeyInstallState_Null", "kOneKeyInstallState_Item_Installing",
    "kOneKeyInstallState_Item_Success", "kOneKeyInstallState_Item_Fail",
    "kOneKeyInstallState_All_InstallComplete"};

// The state's name to the debug stream and its word to the module log; a state outside the
// enumeration writes neither.
template <size_t N>
void LogState(int state, const char *const (&names)[N], const char *const (&words)[N])
{
    // The seven check states are 0 to 6, so -1 or 7 stops here before it can index past the
    // tables. The callbacks still forward such a state; only the logging is skipped.
    if (state < 0 || state >= int(N))
        return;
    qDebug().noquote() << names[state];
    CORE_TRACE(words[state]);
}

QString Text(const std::wstring &text)
{
    return QString::fromStdWString(text);
}

void DumpList(const char *label, const std::vector<std::wstring> &list)
{
    // An empty list still gets a line with 0, which tells "nothing listed" apart from "no result
    // given". A list of three entries gives three labelled lines.
    if (list.empty()) {
        qDebug().noquote() << label << 0;
        return;
    }
    for (const std::wstring &entry : list)
        qDebug().noquote() << label << Text(entry);
}

} // namespace

CCoreFunciton::CCoreFunciton()
    : QObject(nullptr)
{
    // GetInstance discards the result of its new expression and relies on this assignment. An
    // object constructed directly therefore also becomes the one the callbacks reach.
    s_pInstance = this;
}

CCoreFunciton *CCoreFunciton::GetInstance()
{
    // First used on the GUI thread, before the core can call back from its own threads.
    if (!s_pInstance)
        new CCoreFunciton();
    return s_pInstance;
}

QString CCoreFunciton::CoreLibraryPath()
{
    const QString folder = RvSystem::ProgramFolder();
    // A relative folder would be resolved against the current working directory, so it counts as
    // no path at all and InitCore then skips the load.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return QString();
    // A program folder that ends in a slash gives "/app//libVelloran.so", which cleanPath reduces
    // to "/app/libVelloran.so".
    return QDir::cleanPath(folder + QStringLiteral("/libVelloran.so"));
}

void CCoreFunciton::InitCore()
{
    // Registered before the library is looked for, so the types are known even when InitCore
    // returns early. The queued calls in CheckiTunes and DoUninstall, and queued connections to
    // the signals, can carry these enumerations only once they are registered.
    qRegisterMetaType<eCheckItunesProductState>("eCheckItunesProductState");
    qRegisterMetaType<eOneKeyInstallState>("eOneKeyInstallState");
    qRegisterMetaType<eOneKeyUninstallState>("eOneKeyUninstallState");
    qRegisterMetaType<ST_CHECK_RESULT *>("ST_CHECK_RESULT*");
    qRegisterMetaType<ST_ONE_KEY_INSTALL_RESULT *>("ST_ONE_KEY_INSTALL_RESULT*");
    qRegisterMetaType<ST_ONE_KEY_UNINSTALL_RESULT *>("ST_ONE_KEY_UNINSTALL_RESULT*");

    // By absolute path only: a bare name would let the loader's search pick any library of
    // that name. The library is never unloaded.
    m_pMgr = nullptr;
    const QString path = CoreLibraryPath();
    // RTLD_NOW resolves the library's function references during the load, so an unresolved one
    // makes the load fail here rather than crash in the middle of a repair. RTLD_LOCAL keeps its
    // symbols from being used by libraries loaded later.
    void *library = path.isEmpty() ? nullptr : dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        HARPWELL_TRACE("InitCore: no repair core at %s", QFile::encodeName(path).constData());
        return;
    }
    // dlsym looks for this exact name, so the core has to export the function unmangled, with C
    // linkage and the signature of PFN_CreateHarpwellMgr.
    auto create = reinterpret_cast<PFN_CreateHarpwellMgr>(dlsym(library, "CreateHarpwellMgr"));
    if (!create) {
        CORE_TRACE("InitCore: the repair core has no CreateHarpwellMgr");
        return;
    }
    m_pMgr = create();
    if (!m_pMgr)
        CORE_TRACE("InitCore: the repair core gave no manager");
}

void CCoreFunciton::SetInstallPath(QString folder)
{
    m_strInstallPath = folder;
}

QString CCoreFunciton::GetiTunesVersion()
{
    // An empty string stands for "no core" here, so a caller that must tell this apart from an
    // empty version has to ask HasCore.
    return m_pMgr ? Text(m_pMgr->GetVersion()) : QString();
}

bool CCoreFunciton::IsStoreiTunesInstalled()
{
    return m_pMgr ? m_pMgr->HasStoreiTunes() : false;
}

void CCoreFunciton::CheckiTunes()
{
    CORE_TRACE("CheckiTunes...");
    if (m_pMgr) {
        CORE_TRACE("CheckAllItunesComponent....");
        // The null context is enough because the callback goes through GetInstance.
        m_pMgr->CheckAllItunesComponent(&CCoreFunciton::ITUNES_CHECK_CALLBACK, 0, nullptr);
        CORE_TRACE("ExcutCheckAllItunesComponent....");
    } else {
        // Without a core no report would ever come and the dialog would wait for ever: the
        // check ends at once with the media manager not found.
        CORE_TRACE("CheckiTunes: no repair core, the check fails");
        // Both calls are posted to this object's event loop, so CheckiTunes returns before either
        // state is delivered, and they arrive in order: the failure first, then the completion.
        // The slot is named in a string, so renaming it would compile and fail only at run time.
        QMetaObject::invokeMethod(this, "onCheckiTunesStartus", Qt::QueuedConnection,
                                  Q_ARG(eCheckItunesProductState, kCheckItunesProductState_Item_Fail_Miss),
                                  Q_ARG(QString, QString()));
        QMetaObject::invokeMethod(this, "onCheckiTunesStartus", Qt::QueuedConnection,
                                  Q_ARG(eCheckItunesProductState, kCheckItunesProductState_All_Check_Complete),
                                  Q_ARG(QString, QString()));
    }
    CORE_TRACE("CheckiTunes end");
}

void CCoreFunciton::DoUninstall()
{
    CORE_TRACE("CoreFunciton::DoUninstall...");
    if (m_pMgr) {
        m_pMgr->OneKeyUninstall(&CCoreFunciton::ITUNES_ONE_KEY_UNINSTALL_CALLBACK, 0, 0, nullptr);
        CORE_TRACE("CoreFunciton::DoUninstall do uninstall work");
    } else {
        // As with the check: a removal without a core fails instead of never ending.
        CORE_TRACE("CoreFunciton::DoUninstall no repair core, the removal fails");
        // Same order as in the check: the failed item has to arrive before the state that ends the
        // removal.
        QMetaObject::invokeMethod(this, "onUninstallTunesStartus", Qt::QueuedConnection,
                                  Q_ARG(eOneKeyUninstallState, kOneKeyUninstallState_Item_Fail));
        QMetaObject::invokeMethod(this, "onUninstallTunesStartus", Qt::QueuedConnection,
                                  Q_ARG(eOneKeyUninstallState, kOneKeyUninstallState_All_UninstallComplete));
    }
    CORE_TRACE("CoreFunciton::DoUninstall end");
}

void CCoreFunciton::DoInstall()
{
    CORE_TRACE("DoInstall...");
    // Stays false both without a core and when the core declines to start, so the two cases share
    // one failure report.
    bool started = false;
    if (m_pMgr) {
        // SetInstallPath has to come before this call; until then the core is handed an empty
        // path.
        started = m_pMgr->OneKeyInstall(m_strInstallPath.toStdWString(),
                                        &CCoreFunciton::ITUNES_ONE_KEY_INSTALL_CALLBACK, nullptr);
        CORE_TRACE("DoInstall work");
    }
    CORE_TRACE("DoInstall end");
    // Emitted directly, not posted, so a receiver on this thread runs before DoInstall returns. No
    // installation state is sent along with it.
    if (!started)
        emit SignalInstallFail(3);
}

// Reached in two ways: directly from the callback on the core's thread, or by name through the
// event loop when there is no core.
void CCoreFunciton::onCheckiTunesStartus(eCheckItunesProductState checkState, QString strversion)
{
    emit signalCheckiTunesStartus(checkState, strversion);
}

void CCoreFunciton::onUninstallTunesStartus(eOneKeyUninstallState oneKeyUninstallState)
{
    emit signalUninstallTunesStartus(oneKeyUninstallState);
}

void CCoreFunciton::onInstallTunesStartus(eOneKeyInstallState oneKeyInstallState)
{
    emit signalInstalliTunesStartus(oneKeyInstallState);
}

void CCoreFunciton::ITUNES_CHECK_CALLBACK(void *, int state, ST_CHECK_RESULT *result)
{
    LogState(state, kCheckNames, kCheckWords);
    // Stays empty when the core reports a state without a result.
    QString version;
    if (result) {
        const ST_CHECK_RESULT &r = *result;
        qDebug().noquote() << "failCount:" << r.failCount;
        qDebug().noquote() << "itunesProduct:" << r.itunesProduct;
        qDebug().noquote() << "strname:" << Text(r.strname);
        qDebug().noquote() << "strVersion" << Text(r.strVersion);
        qDebug().noquote() << "strErrMsg:" << Text(r.strErrMsg);
        qDebug().noquote() << "needDowndload" << r.needDowndload;
        qDebug().noquote() << "totalItunesComponent" << r.totalItunesComponent;
        qDebug().noquote() << "sumCheckFiles" << r.sumCheckFiles;
        qDebug().noquote() << "serviceState" << Text(r.serviceState);
        DumpList("vecMissFile:", r.vecMissFile);
        // The text is converted into a QString of its own, so the signal carries nothing that
        // points into the core's result once the callback returns.
        version = Text(r.strVersion);
    }
    // The signal is emitted on the thread the core called from. Receivers living on another thread
    // get it queued under the default connection type.
    GetInstance()->onCheckiTunesStartus(eCheckItunesProductState(state), version);
}

void CCoreFunciton::ITUNES_ONE_KEY_UNINSTALL_CALLBACK(void *, int state, ST_ONE_KEY_UNINSTALL_RESULT *result)
{
    LogState(state, kUninstallNames, kUninstallWords);
    // The result's fields go to the debug stream only; the signal carries nothing but the state.
    if (result) {
        const ST_ONE_KEY_UNINSTALL_RESULT &r = *result;
        qDebug().noquote() << "eItunesProduct:" << r.eItunesProduct;
        qDebug().noquote() << "strProductName:" << Text(r.strProductName);
        qDebug().noquote() << "strDeleteFile:" << Text(r.strDeleteFile);
        qDebug().noquote() << "bSuccess:" << r.bSuccess;
        qDebug().noquote() << "strErrMsg:" << Text(r.strErrMsg);
        qDebug().noquote() << "errCode:" << r.errCode;
        DumpList("vecCannotDelete:", r.vecCannotDelete);
    }
    GetInstance()->onUninstallTunesStartus(eOneKeyUninstallState(state));
}

void CCoreFunciton::ITUNES_ONE_KEY_INSTALL_CALLBACK(void *, int state, ST_ONE_KEY_INSTALL_RESULT *result)
{
    LogState(state, kInstallNames, kInstallWords);
    if (result) {
        const ST_ONE_KEY_INSTALL_RESULT &r = *result;
        qDebug().noquote() << "strIntallMsi:" << Text(r.strIntallMsi);
        qDebug().noquote() << "bSuccess:" << r.bSuccess;
        qDebug().noquote() << "errCode:" << r.errCode;
    }
    // bSuccess and errCode are not passed on, so a receiver learns of a failed item from the state
    // alone.
    GetInstance()->onInstallTunesStartus(eOneKeyInstallState(state));
}
