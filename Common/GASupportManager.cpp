/*
 * Turns numeric page and action ids into event names and passes them to the shared GA4 sender.
 * Init gives that sender its id, secret and collect address from the configuration; SendEvent then
 * composes a name and sends it. The singleton also owns a background thread, started on the first
 * GetInstance call and stopped when the application ends. Events don't pass through that thread:
 * SendEvent calls the sender directly on the caller's thread.
 */
#include "Common/GASupportManager.h"

#include "config/AppConfig.h"
#include "Common/GASupportThread.h"
#include "DataCollectionGA4.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QMap>
#include <QMutex>
#include <QUrl>

namespace {

// Pages and actions are numbered separately, so the same id means different things in the two
// tables: 12 is "Home_Repair" as a page and "Enter_recovery_success" as an action. The texts go
// into the event name exactly as written, so changing one starts a new event name in the
// analytics.
const QMap<int, QString> g_pageNames = {
    {0, QStringLiteral("Product_User")},
    {1, QStringLiteral("Product_Version")},
    {2, QStringLiteral("Computer_System")},
    {3, QStringLiteral("System_Language")},
    {4, QStringLiteral("Crash")},
    {5, QStringLiteral("Device_Information_Device_model")},
    {6, QStringLiteral("Device_Information_system_version")},
    {11, QStringLiteral("iTunes_Icon_Click")},
    {12, QStringLiteral("Home_Repair")},
    {13, QStringLiteral("Home_enter_recovery")},
    {14, QStringLiteral("not_connected")},
    {15, QStringLiteral("not_connected_guide")},
    {16, QStringLiteral("Home_exit_recovery")},
    {17, QStringLiteral("Home_reset")},
    {18, QStringLiteral("Home_upgrade_downgrade")},
    {19, QStringLiteral("SM_Connect_Successful")},
    {20, QStringLiteral("SM_Start")},
    {21, QStringLiteral("SM_results_based")},
    {22, QStringLiteral("AM_Connect_Successful")},
    {23, QStringLiteral("AM_Start")},
    {24, QStringLiteral("AM_results_based")},
    {25, QStringLiteral("Upgrate_Connect_Successful")},
    {26, QStringLiteral("Upgrate_Start")},
    {27, QStringLiteral("Upgrate_results_based")},
    {28, QStringLiteral("Downgrade_Connect_Successful")},
    {29, QStringLiteral("Downgrade_Start")},
    {30, QStringLiteral("Downgrade_results_based")},
    {31, QStringLiteral("SR_Connect_Successful")},
    {32, QStringLiteral("SR_not_connected")},
    {33, QStringLiteral("SR_Start")},
    {34, QStringLiteral("SR_results_based")},
    {35, QStringLiteral("HR_Connect_Successful")},
    {36, QStringLiteral("HR_Start")},
    {37, QStringLiteral("HR_results_based")},
    {38, QStringLiteral("Firmware_No")},
    {39, QStringLiteral("Firmware_Local")},
    {40, QStringLiteral("Firmware_Local_Use")},
    {41, QStringLiteral("Firmware_Download")},
    {42, QStringLiteral("firmware_Browser_Download")},
    {43, QStringLiteral("Firmware_fail")},
};

// Key 0 is "no action" and has no name.
const QMap<int, QString> g_actionNames = {
    {1, QStringLiteral("Product_DAU")},
    {2, QStringLiteral("Product_DNU")},
    {12, QStringLiteral("Enter_recovery_success")},
    {13, QStringLiteral("Failed_enter_recovery")},
    {14, QStringLiteral("Exit_recovery_successful")},
    {15, QStringLiteral("exit_recovery_failed")},
    {16, QStringLiteral("SM_Repair_Stuck")},
    {17, QStringLiteral("SM_Repair_Successful")},
    {18, QStringLiteral("SM_Repair_Failed")},
    {19, QStringLiteral("AM_Repair_Successful")},
    {20, QStringLiteral("AM_Repair_Failed")},
    {21, QStringLiteral("Upgrate_Stuck")},
    {22, QStringLiteral("Upgrate_Successful")},
    {23, QStringLiteral("Upgrate_Failed")},
    {24, QStringLiteral("Downgrade_Stuck")},
    {25, QStringLiteral("Downgrade_Successful")},
    {26, QStringLiteral("Downgrade_Failed")},
    {27, QStringLiteral("SR_not_connected_1")},
    {28, QStringLiteral("SR_not_connected_guides")},
    {29, QStringLiteral("SR_Successful")},
    {30, QStringLiteral("SR_Failed")},
    {31, QStringLiteral("HR_Stuck")},
    {32, QStringLiteral("HR_Successful")},
    {33, QStringLiteral("HR_Failed")},
    {34, QStringLiteral("Firmware_Local_Successful")},
    {35, QStringLiteral("Firmware_Local_Failed")},
    {36, QStringLiteral("Download_Firmware_Successful")},
    {37, QStringLiteral("Download_Firmware_Failed")},
    {38, QStringLiteral("Firmware_fail_unzip")},
    {39, QStringLiteral("Firmware_fail_check")},
};

// Holds the singleton, published only after its constructor has finished. Nothing here deletes it,
// so a pointer from GetInstance stays valid until the process ends.
QAtomicPointer<CGASupportManager> g_instance;

} // namespace

CGASupportManager *CGASupportManager::GetInstance()
{
    // The usual path takes no lock. The acquire load pairs with the release store below, so a
    // thread that sees the pointer also sees the finished object.
    if (CGASupportManager *instance = g_instance.loadAcquire())
        return instance;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    // Checked again under the lock, because another thread may have created the instance while
    // this one waited. The mutex already orders these accesses, so relaxed loads are enough.
    if (!g_instance.loadRelaxed())
        g_instance.storeRelease(new CGASupportManager);
    return g_instance.loadRelaxed();
}

CGASupportManager::CGASupportManager()
    : QObject(nullptr)
{
    m_pThread = new CGASupportThread(this);
    m_pThread->start(QThread::InheritPriority);
    // The thread object frees itself after it has finished. The QPointer member then becomes null,
    // which is what StopThreadAtExit tests before using it.
    connect(m_pThread.data(), &CGASupportThread::finished, m_pThread.data(), &QObject::deleteLater);
    // Without aboutToQuit (no event loop ran), the thread is still stopped before the
    // application object goes away.
    if (QCoreApplication::instance())
        qAddPostRoutine(&CGASupportManager::StopThreadAtExit);
}

// Reads the pointer directly instead of calling GetInstance, which could create a manager and
// start a thread during shutdown. Stopping a second time after aboutToQuit does no harm, as the
// flag is already set and the wait returns at once.
void CGASupportManager::StopThreadAtExit()
{
    CGASupportManager *instance = g_instance.loadAcquire();
    if (instance && instance->m_pThread)
        instance->m_pThread->StopAndWait();
}

QString CGASupportManager::CollectUrl()
{
    QString base = CAppConfig::Value(QString::fromLatin1(ConfigKey::AnalyticsEndpoint)).trimmed();
    if (base.isEmpty())
        return QString();
    // Trailing slashes and question marks go first, in any mix, so both accepted forms end alike:
    // "host/" and "host/mp/collect?" each become "host/mp/collect?".
    while (base.endsWith(QLatin1Char('/')) || base.endsWith(QLatin1Char('?')))
        base.chop(1);
    // The whole collect address is accepted as well as the service's address alone.
    if (!base.endsWith(QLatin1String("/mp/collect")))
        base += QStringLiteral("/mp/collect");
    return base + QLatin1Char('?');
}

void CGASupportManager::Init()
{
    ZVFoundation::CDataCollectionGA4 *sender =
        ZVFoundation::CSingleton<ZVFoundation::CDataCollectionGA4>::Instance();
    // CollectUrl may be empty here, when no address is configured, and is passed on as it is.
    sender->Init(CAppConfig::Value(QString::fromLatin1(ConfigKey::AnalyticsId)),
                 CAppConfig::Value(QString::fromLatin1(ConfigKey::AnalyticsSecret)),
                 QStringLiteral("Quorvia Restovane - Windows"), CollectUrl());
    sender->SetDebugInfoEnabled(false);
}

// Page 20 with action 17 and extra "x" gives "SM_Start-SM_Repair_Successful-x"; page 12 with
// action 0 and no extra gives "Home_Repair".
QString CGASupportManager::ComposeEventName(int page, int action, const QString &extra)
{
    // Read-only lookups: a missing key gives an empty part, and the tables stay safe to read
    // from the crash handler's thread.
    QString name = g_pageNames.value(page);
    // The hyphen is added even if the action is unknown, so page 12 with action 99 gives
    // "Home_Repair-".
    if (action != 0)
        name += QLatin1Char('-') + g_actionNames.value(action);
    if (!extra.isEmpty())
        name += QLatin1Char('-') + extra;
    return name;
}

void CGASupportManager::SendEvent(int page, int action, const QString &extra)
{
    ZVFoundation::CSingleton<ZVFoundation::CDataCollectionGA4>::Instance()->Send(
        QList<QString>() << ComposeEventName(page, action, extra));
}
