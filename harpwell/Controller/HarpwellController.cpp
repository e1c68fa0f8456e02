/*
 * Passes the dialogs' requests to the single repair core and its reports back out as the
 * controller's own signals. The constructor prepares the core and wires its signals once; after
 * that the Start methods only trigger work, and the outcome comes later through the slots, which
 * re-emit it.
 */
#include "HarpwellController.h"
#include "CoreFunciton.h"
#include "HarpwellTrace.h"

CHarpwellController::CHarpwellController()
    : QObject(nullptr)
{
    CCoreFunciton *core = CCoreFunciton::GetInstance();
    // Comes before the connections because a queued report needs its argument types registered
    // with Qt under the names used below.
    core->InitCore();
    // Automatic connections: a report from the core's own thread is queued to this thread.
    connect(core, SIGNAL(signalCheckiTunesStartus(eCheckItunesProductState, QString)),
            this, SLOT(SlotCheckiTunesStatus(eCheckItunesProductState, QString)));
    // Signatures are matched as text at run time, so a renamed signal or type still compiles but
    // no longer connects.
    connect(core, SIGNAL(signalUninstallTunesStartus(eOneKeyUninstallState)),
            this, SLOT(SloUninstalliTunesStatus(eOneKeyUninstallState)));
    connect(core, SIGNAL(signalInstalliTunesStartus(eOneKeyInstallState)),
            this, SLOT(SlotInstalliTunesStatus(eOneKeyInstallState)));
    // Needs no slot, as the signal is forwarded directly with its number.
    connect(core, SIGNAL(SignalInstallFail(int)), this, SIGNAL(SignalInstallFail(int)));
}

void CHarpwellController::StartCheckiTUnes()
{
    HARPWELL_TRACE("%s", "StartCheckiTunes");
    CCoreFunciton::GetInstance()->CheckiTunes();
}

void CHarpwellController::StartUnInstall()
{
    HARPWELL_TRACE("%s", "StartUnInstall...");
    CCoreFunciton::GetInstance()->DoUninstall();
}

void CHarpwellController::StartInstall()
{
    CCoreFunciton::GetInstance()->DoInstall();
}

void CHarpwellController::SetInstallPath(QString folder)
{
    CCoreFunciton::GetInstance()->SetInstallPath(folder);
}

bool CHarpwellController::IsStoreiTunesInstalled()
{
    return CCoreFunciton::GetInstance()->IsStoreiTunesInstalled();
}

QString CHarpwellController::GetiTunesVersion()
{
    return CCoreFunciton::GetInstance()->GetiTunesVersion();
}

void CHarpwellController::SlotCheckiTunesStatus(eCheckItunesProductState checkState, QString version)
{
    emit signalCheckiTunesStatus(checkState, version);
}

void CHarpwellController::SloUninstalliTunesStatus(eOneKeyUninstallState State)
{
    emit signalUninstallTunesStartus(State);
}

void CHarpwellController::SlotInstalliTunesStatus(eOneKeyInstallState State)
{
    emit signalInstalliTunesStartus(State);
}
