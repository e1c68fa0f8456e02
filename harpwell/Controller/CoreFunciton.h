#pragma once
#include "HarpwellCoreTypes.h"
#include <QObject>
#include <QString>

// The one bridge to the repair core: binds it at run time, calls its manager and turns its
// callbacks into signals. One instance per process, never destroyed.
class CCoreFunciton : public QObject
{
    Q_OBJECT
public:
    CCoreFunciton();

    static CCoreFunciton *GetInstance();

    // The file the core is loaded from: always an absolute path in the program folder.
    static QString CoreLibraryPath();

    // Binds the core; every later call binds it again and the new manager is the one called.
    void InitCore();
    void SetInstallPath(QString folder);
    QString GetiTunesVersion();
    bool IsStoreiTunesInstalled();
    bool HasCore() const { return m_pMgr != nullptr; }

    // The core's report functions; they run on whatever thread the core calls them.
    static void ITUNES_CHECK_CALLBACK(void *context, int state, ST_CHECK_RESULT *result);
    static void ITUNES_ONE_KEY_UNINSTALL_CALLBACK(void *context, int state,
                                                  ST_ONE_KEY_UNINSTALL_RESULT *result);
    static void ITUNES_ONE_KEY_INSTALL_CALLBACK(void *context, int state,
                                                ST_ONE_KEY_INSTALL_RESULT *result);

public slots:
    void CheckiTunes();
    void DoUninstall();
    void DoInstall();
    void onCheckiTunesStartus(eCheckItunesProductState checkState, QString strversion);
    void onUninstallTunesStartus(eOneKeyUninstallState oneKeyUninstallState);
    void onInstallTunesStartus(eOneKeyInstallState oneKeyInstallState);

signals:
    void signalCheckiTunesStartus(eCheckItunesProductState checkState, QString strversion);
    void signalUninstallTunesStartus(eOneKeyUninstallState oneKeyUninstallState);
    void signalInstalliTunesStartus(eOneKeyInstallState oneKeyInstallState);
    void SignalInstallFail(int);

private:
    static CCoreFunciton *s_pInstance;
    IVelloranMgr *m_pMgr = nullptr;
    QString m_strInstallPath;
};
