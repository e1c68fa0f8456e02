// The repair core stand-in: a scripted media-manager installation that is checked, removed and
// installed again on the core's own worker thread, reporting in the core's order and states.
#include "Velloran.h"
#include "VelloranControl.h"

#include "config/AppConfig.h"
#include "RvSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace {

constexpr qint64 kMaxScenarioBytes = 64 * 1024;
constexpr qint64 kMaxVersionFileBytes = 4 * 1024;
constexpr int kMaxReportDelayMs = 5000;
constexpr int kMaxVersionChars = 64;

const wchar_t *const kComponentNames[VelloranControl::ComponentCount] = {
    L"iTunes", L"Apple Software Update", L"Apple Mobile Device Support", L"Bonjour",
    L"Apple App Support (32bit)", L"Apple App Support (64bit)"};
// Versions of the healthy default installation (iTunes takes the installed version).
const wchar_t *const kDefaultVersions[VelloranControl::ComponentCount] = {
    L"12.10.11.2", L"2.6.3.1", L"14.5.0.7", L"3.0.0.10", L"8.6.0.4", L"8.6.0.4"};

// NotSure is still reported as a kind of success, while Missing and Damaged are reported as
// failures. A Missing component has no version.
enum class ComponentState { Good, NotSure, Missing, Damaged };

struct Component
{
    ComponentState state = ComponentState::Good;
    std::wstring version;
};

// Both the script and the current state of the installation: uninstall and install jobs rewrite
// `components`, while the other fields stay as loaded. `failStep` has an effect as "installStart",
// "uninstall" or "install".
struct Scenario
{
    Component components[VelloranControl::ComponentCount];
    bool storeEdition = false;
    QString failStep;
    int reportDelayMs = 0;
};

Scenario HealthyScenario()
{
    Scenario s;
    for (int i = 0; i < VelloranControl::ComponentCount; ++i)
        s.components[i].version = kDefaultVersions[i];
    return s;
}

// The environment variable wins and its path is used as given; a relative path from the
// configuration starts at the program folder. An empty result means no scenario.
QString ScenarioPath()
{
    const QByteArray env = qgetenv(VelloranControl::ScenarioEnv);
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    const QString configured = CAppConfig::Value(VelloranControl::ScenarioKey).trimmed();
    if (configured.isEmpty())
        return QString();
    return QDir(RvSystem::ProgramFolder()).absoluteFilePath(configured);
}

// Any other text, including the empty one that a non-string array element yields, counts as Good.
ComponentState StateFromText(const QString &text)
{
    if (text == QLatin1String("notsure"))
        return ComponentState::NotSure;
    if (text == QLatin1String("missing"))
        return ComponentState::Missing;
    if (text == QLatin1String("damaged"))
        return ComponentState::Damaged;
    return ComponentState::Good;
}

// A scenario that cannot be read leaves the healthy installation in place.
Scenario LoadScenario()
{
    Scenario s = HealthyScenario();
    const QString path = ScenarioPath();
    if (path.isEmpty())
        return s;
    QFile file(path);
    // The size is checked before reading because a document cut off at the limit would not parse.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxScenarioBytes)
        return s;
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(kMaxScenarioBytes));
    if (!doc.isObject())
        return s;
    const QJsonObject o = doc.object();
    // An absent key keeps the default version, while a present but empty one means that iTunes is
    // not installed.
    if (o.contains(QLatin1String("installedVersion"))) {
        const QString version = o.value(QLatin1String("installedVersion")).toString().left(kMaxVersionChars);
        s.components[0].version = version.toStdWString();
        if (version.isEmpty())
            s.components[0].state = ComponentState::Missing;
    }
    // Applied after the installed version, so a state given for component 0 replaces the Missing
    // set above. A short array leaves the remaining components as they are, and surplus elements
    // are ignored.
    const QJsonArray states = o.value(QLatin1String("components")).toArray();
    for (int i = 0; i < states.size() && i < VelloranControl::ComponentCount; ++i)
        s.components[i].state = StateFromText(states.at(i).toString());
    // Runs after both sources of a state, so Missing clears the version whichever of them set it.
    for (Component &c : s.components) {
        if (c.state == ComponentState::Missing)
            c.version.clear();
    }
    s.storeEdition = o.value(QLatin1String("storeEdition")).toBool();
    s.failStep = o.value(QLatin1String("failStep")).toString();
    // Held within 0 to 5000: 9000 becomes 5000 and -1 becomes 0, which means no pause.
    s.reportDelayMs = qBound(0, o.value(QLatin1String("reportDelayMs")).toInt(), kMaxReportDelayMs);
    return s;
}

// The version text beside a package; empty when there is none or it is not a short version.
std::wstring PackageVersion(const QString &packagePath)
{
    // This file is opened only to test its presence and size; the text itself comes from
    // FileVersionString. A file that does not exist has size 0 and is caught by the failing open.
    QFile file(packagePath + QStringLiteral(".version"));
    if (file.size() > kMaxVersionFileBytes || !file.open(QIODevice::ReadOnly))
        return std::wstring();
    const QString version = RvSystem::FileVersionString(packagePath);
    if (version.size() > kMaxVersionChars)
        return std::wstring();
    return version.toStdWString();
}

// Public calls either read state under `m_mutex` or queue a job and return at once. A single
// worker thread runs the jobs in the order they were posted, so check, uninstall and install never
// overlap, and callbacks arrive on that thread rather than the caller's.
class VelloranMgr final : public IVelloranMgr
{
public:
    VelloranMgr() : m_scenario(LoadScenario()), m_thread([this] { Work(); }) {}

    // Does nothing on purpose: the worker keeps using this object, so it must not be freed here.
    void Release() override {}

    std::wstring GetVersion() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_scenario.components[0].version;
    }

    bool HasStoreiTunes() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_scenario.storeEdition;
    }

    // Work takes a job off the queue and sets `m_busy` under one lock, so a job on its way from
    // the queue to running is not missed here.
    bool IsBusy() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_busy || !m_jobs.empty();
    }

    int GetComponentCount() override { return VelloranControl::ComponentCount; }

    // Without a callback nothing is queued. `context` is handed back untouched with each report,
    // so it has to stay valid until the completion report has returned.
    void CheckAllItunesComponent(PFN_ITUNES_CHECK_CALLBACK callback, int, void *context) override
    {
        if (callback)
            Post([this, callback, context] { RunCheck(callback, context); });
    }

    // Cancelling has no effect: a queued or running job goes on to its completion report.
    void CancelCheck() override {}
    void CancelUninstall() override {}

    void OneKeyUninstall(PFN_ITUNES_ONE_KEY_UNINSTALL_CALLBACK callback, int, int,
                         void *context) override
    {
        if (callback)
            Post([this, callback, context] { RunUninstall(callback, context); });
    }

    // False means that nothing was queued and the callback will not be called. Only the first
    // package is required here; another one missing shows up later as a failed item in RunInstall.
    bool OneKeyInstall(std::wstring installerFolder, PFN_ITUNES_ONE_KEY_INSTALL_CALLBACK callback,
                       void *context) override
    {
        const QString folder = QString::fromStdWString(installerFolder);
        {
            // The lock ends with this block because Post takes the same mutex, which is not
            // recursive.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_scenario.failStep == QLatin1String("installStart"))
                return false;
        }
        // Nothing to install from: the installation cannot start.
        if (!callback || folder.isEmpty() || !QFileInfo(folder).isDir()
            || !QFileInfo(QDir(folder).filePath(VelloranControl::PackageNames[0])).isFile())
            return false;
        Post([this, folder, callback, context] { RunInstall(folder, callback, context); });
        return true;
    }

private:
    // Work never returns, and destroying a std::thread that is still joinable terminates the
    // process.
    ~VelloranMgr() = default;   // the manager lives as long as the process

    void Post(std::function<void()> job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
    }

    void Work()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // The condition also covers jobs posted before the wait began and wake-ups without
                // a job.
                m_wake.wait(lock, [this] { return !m_jobs.empty(); });
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
                m_busy = true;
            }
            // Runs without the lock, because jobs lock the mutex themselves and a callback may
            // call back into the manager, for example GetVersion.
            job();
            // Cleared only after the job's last callback has returned, so IsBusy still answers
            // true during the completion report.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = false;
        }
    }

    // A copy lets a job pause and call back without holding the lock. Changes a job makes go to
    // `m_scenario`, not to its copy.
    Scenario Snapshot()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_scenario;
    }

    void Pause(const Scenario &s)
    {
        if (s.reportDelayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(s.reportDelayMs));
    }

    // Reports twice for each component, first that it is being checked and then the verdict, and
    // once more at the end. The installation itself is not changed.
    void RunCheck(PFN_ITUNES_CHECK_CALLBACK callback, void *context)
    {
        const Scenario s = Snapshot();
        for (int i = 0; i < VelloranControl::ComponentCount; ++i) {
            // One result serves both reports of a component, so the verdict carries the same index
            // and name. It is a local, so a callback must copy what it wants to keep.
            ST_CHECK_RESULT r;
            r.itunesProduct = i;
            r.strname = kComponentNames[i];
            r.totalItunesComponent = VelloranControl::ComponentCount;
            Pause(s);
            callback(context, kCheckItunesProductState_Item_Checking, &r);
            const Component &c = s.components[i];
            int state = kCheckItunesProductState_Item_Success;
            switch (c.state) {
            case ComponentState::Good:
                break;
            case ComponentState::NotSure:
                state = kCheckItunesProductState_Item_Success_NotSure;
                break;
            case ComponentState::Missing:
                state = kCheckItunesProductState_Item_Fail_Miss;
                r.failCount = 1;
                r.needDowndload = true;
                break;
            case ComponentState::Damaged:
                state = kCheckItunesProductState_Item_Fail_Bad;
                r.failCount = 1;
                r.needDowndload = true;
                r.strErrMsg = L"damaged files";
                r.vecMissFile.push_back(std::wstring(kComponentNames[i]) + L".dll");
                break;
            }
            // Set only now, so the "checking" report does not carry the version yet.
            r.strVersion = c.version;
            r.sumCheckFiles = 1;
            Pause(s);
            callback(context, state, &r);
        }
        ST_CHECK_RESULT done;
        done.totalItunesComponent = VelloranControl::ComponentCount;
        Pause(s);
        callback(context, kCheckItunesProductState_All_Check_Complete, &done);
    }

    void RunUninstall(PFN_ITUNES_ONE_KEY_UNINSTALL_CALLBACK callback, void *context)
    {
        const Scenario s = Snapshot();
        const bool fail = s.failStep == QLatin1String("uninstall");
        for (int i = 0; i < VelloranControl::ComponentCount; ++i) {
            ST_ONE_KEY_UNINSTALL_RESULT r;
            r.eItunesProduct = i;
            r.strProductName = kComponentNames[i];
            Pause(s);
            callback(context, kOneKeyUninstallState_Item_Unistalling, &r);
            // A scripted failure hits only the first component, which keeps its state and version.
            // The others are still removed, and the run still ends with the completion report.
            const bool failed = fail && i == 0;
            r.bSuccess = !failed;
            if (failed) {
                r.errCode = 1603;
                r.strErrMsg = L"the package could not be removed";
                r.vecCannotDelete.push_back(std::wstring(kComponentNames[i]) + L".exe");
            } else {
                // The state changes before success is reported, so a callback that asks GetVersion
                // already sees the removal. The lock is released at the end of this block; holding
                // it during the callback would deadlock such a call.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_scenario.components[i].state = ComponentState::Missing;
                m_scenario.components[i].version.clear();
            }
            Pause(s);
            callback(context, failed ? kOneKeyUninstallState_Item_Fail : kOneKeyUninstallState_Item_Success, &r);
        }
        // The closing steps belong to no component, so they share one result without item data.
        ST_ONE_KEY_UNINSTALL_RESULT step;
        Pause(s);
        callback(context, kOneKeyUninstallState_File_Clearing, &step);
        Pause(s);
        callback(context, kOneKeyUninstallState_File_UserDataClearing, &step);
        Pause(s);
        callback(context, kOneKeyUninstallState_All_UninstallComplete, &step);
    }

    void RunInstall(const QString &folder, PFN_ITUNES_ONE_KEY_INSTALL_CALLBACK callback, void *context)
    {
        const Scenario s = Snapshot();
        const bool fail = s.failStep == QLatin1String("install");
        const QDir dir(folder);
        std::wstring mainVersion;
        for (int i = 0; i < VelloranControl::ComponentCount; ++i) {
            const QString package = dir.filePath(VelloranControl::PackageNames[i]);
            ST_ONE_KEY_INSTALL_RESULT r;
            r.strIntallMsi = package.toStdWString();
            Pause(s);
            callback(context, kOneKeyInstallState_Item_Installing, &r);
            // Tested when the package's turn comes, so one that has disappeared since
            // OneKeyInstall fails as an item and the remaining packages still go on.
            const bool present = QFileInfo(package).isFile();
            const bool failed = !present || (fail && i == 0);
            if (!failed) {
                std::wstring version = PackageVersion(package);
                if (i == 0)
                    mainVersion = version;
                // A package without its own version takes that of the first package: if that is
                // "12.9", so is this one's. If the first package failed or has no version, the
                // text stays empty.
                if (version.empty())
                    version = i == 0 ? std::wstring() : mainVersion;
                std::lock_guard<std::mutex> lock(m_mutex);
                m_scenario.components[i].state = ComponentState::Good;
                m_scenario.components[i].version = version;
            }
            r.bSuccess = !failed;
            r.errCode = failed ? 1603 : 0;
            Pause(s);
            callback(context, failed ? kOneKeyInstallState_Item_Fail : kOneKeyInstallState_Item_Success, &r);
        }
        // Sent whatever happened to the packages, and marked as a success; failures are told only
        // by the item reports.
        ST_ONE_KEY_INSTALL_RESULT done;
        done.bSuccess = true;
        Pause(s);
        callback(context, kOneKeyInstallState_All_InstallComplete, &done);
    }

    // Guards the queue, the busy flag and the scenario, which the worker and the callers share.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    Scenario m_scenario;
    // Must stay the last member: members are initialised in this order, and the thread uses the
    // mutex, queue and scenario as soon as it starts.
    std::thread m_thread;
};

} // namespace

// Each call makes a separate manager with its own worker and its own copy of the scenario, so a
// removal in one does not show in another. C linkage and default visibility keep the symbol
// findable under its plain name.
extern "C" __attribute__((visibility("default"))) IVelloranMgr *CreateHarpwellMgr()
{
    // Never released: the caller keeps the manager for the life of the process.
    return new VelloranMgr();
}
