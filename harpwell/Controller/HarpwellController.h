#pragma once
#include "HarpwellCoreTypes.h"
#include <QObject>
#include <QString>

// The facade's handle on the repair core: wraps CCoreFunciton's operations and relays its
// reports under its own names, on the thread the controller lives in.
class CHarpwellController : public QObject
{
    Q_OBJECT
public:
    CHarpwellController();

    void StartCheckiTUnes();
    void StartUnInstall();
    void StartInstall();
    void SetInstallPath(QString folder);
    bool IsStoreiTunesInstalled();
    QString GetiTunesVersion();

signals:
    void signalCheckiTunesStatus(eCheckItunesProductState checkState, QString version);
    void signalUninstallTunesStartus(eOneKeyUninstallState oneKeyUninstallState);
    void signalInstalliTunesStartus(eOneKeyInstallState oneKeyInstallState);
    void SignalInstallFail(int);

public slots:
    void SlotCheckiTunesStatus(eCheckItunesProductState checkState, QString version);
    void SloUninstalliTunesStatus(eOneKeyUninstallState State);
    void SlotInstalliTunesStatus(eOneKeyInstallState State);
};
