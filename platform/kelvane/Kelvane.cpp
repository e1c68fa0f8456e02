/*
 * Gives the program one device object and, behind it, either a virtual device or real devices over
 * USB, chosen once when the object is built. Instance calls then pass straight through to that
 * back end, so hardly any device state is kept here. A process-wide registry, guarded by its own
 * mutex, holds the live objects and an optional scenario override. The control half looks up the
 * newest object there and drives its virtual device directly. An override or back end setting
 * therefore has to be in place before the object is constructed; changing it later affects only
 * the next one.
 */
#include "Kelvane.h"
#include "KelvaneControl.h"
#include "KelvaneDevice.h"
#include "KelvanePackage.h"
#include "usb/KelvaneUsb.h"
#include "config/AppConfig.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>

Q_DECLARE_LOGGING_CATEGORY(lcKelvane)

// Registered in this order, so the numbers are the same in every run.
const QEvent::Type KelvaneEvent::m_normalDevConnectEvent = QEvent::Type(QEvent::registerEventType());
// Initialisers in one source file run from top to bottom, whatever order the header declares the
// members in. A new event inserted in the middle shifts the number of each one below it, while one
// added at the end leaves the existing numbers alone. A static in another source file must not
// copy these values during its own initialisation, since the order between files is not fixed.
const QEvent::Type KelvaneEvent::m_normalDevDisconnectEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_normalDevHasTrustEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_recoveryDevConnectEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_recoveryDevDisconnectEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_dfuDevConnectEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_dfuDevDisconnectEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_kelvaneSuccessEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_kelvaneFailedEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_kelvaneProgressChangeEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_kelvaneFixingEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_unzipSuccessEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_unzipFailedEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_unzipProgressEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_fileCheckProgressEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_fileCheckSuccessEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_fileCheckFailedEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_kDeviceMode_ListernSuccess = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_kDeviceMode_ListernFail = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_getFirmWare_ListernSuccess = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_getBetaFirmWare_ListernSuccess = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_downloadProgressEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_downloadSuccessEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_downloadFailedEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_getFirmWareFixMode = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_enterRecoveryFailedEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type KelvaneEvent::m_exitRecoveryFailedEvent = QEvent::Type(QEvent::registerEventType());

KelvaneEvent::KelvaneEvent(QEvent::Type type) : QEvent(type) {}

namespace {

// Process-wide state shared by Kelvane and KelvaneControl. The mutex covers all the other fields,
// and objects stays in construction order, which Current() relies on.
struct Registry
{
    QMutex mutex;
    QList<Kelvane *> objects;
    // A separate flag rather than a test for an empty object: an empty scenario set on purpose
    // still counts as an override and keeps the file lookup from running.
    bool hasStartupScenario = false;
    QJsonObject startupScenario;
};

Registry &registry()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation;
    // C++ makes that first construction thread-safe.
    static Registry r;
    return r;
}

// Takes the registry mutex itself, and QMutex is not recursive by default, so it must be called
// without that lock held. A default KelvaneScenario comes back when no file is found or it cannot
// be read.
KelvaneScenario startupScenario()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        if (r.hasStartupScenario)
            return KelvaneScenario::fromJson(r.startupScenario, programDir);
    }
    // An environment variable set to nothing reads the same as an unset one, so both fall through
    // to the configuration key and then to the fixed name.
    QString name = qEnvironmentVariable("RV_DEVICE_SCENARIO");
    if (name.isEmpty())
        name = CAppConfig::Value(QLatin1String(ConfigKey::DeviceScenario));
    if (name.isEmpty())
        name = QStringLiteral("DeviceScenario.json");
    // Lets a name written with Windows separators work on any platform. With the program in
    // C:/App, "lab\one.json" becomes C:/App/lab/one.json; absoluteFilePath returns a name that is
    // already absolute unchanged.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString path = QDir(programDir).absoluteFilePath(name);
    // Having no scenario file is a normal state and is logged as information only; a file that
    // exists but cannot be read gets a warning below. Both end with no device.
    if (!QFileInfo::exists(path)) {
        qCInfo(lcKelvane) << "no device scenario at" << path << "- no device";
        return KelvaneScenario();
    }
    QJsonObject json;
    QString error;
    if (!KelvaneScenario::readFile(path, &json, &error)) {
        qCWarning(lcKelvane).noquote() << "device scenario not read:" << error;
        return KelvaneScenario();
    }
    return KelvaneScenario::fromJson(json, QFileInfo(path).absolutePath());
}

} // namespace

// Whitespace and case are ignored, so " USB " selects real devices, while a misspelt value quietly
// gives the virtual one. The trimming comes after the empty test: a variable holding only spaces
// hides the configuration key and selects "virtual".
QString KelvaneBackendChoice::Name()
{
    QString name = qEnvironmentVariable("RV_DEVICE_BACKEND");
    if (name.isEmpty())
        name = CAppConfig::Value(QLatin1String(ConfigKey::DeviceBackend));
    return name.trimmed().compare(QLatin1String("usb"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("usb") : QStringLiteral("virtual");
}

Kelvane::Kelvane() : v(nullptr), d(nullptr)
{
    const QString backend = KelvaneBackendChoice::Name();
    qCInfo(lcKelvane).noquote() << "device back end:" << backend;
    if (backend == QLatin1String("usb")) {
        d = new KelvaneUsb;
    } else {
        // The scenario is loaded before the registry is locked further down, because
        // startupScenario() takes the same mutex.
        v = new KelvaneDevice(startupScenario());
        // Both pointers name the same object here, so only d is ever deleted; v is the typed view
        // that KelvaneControl needs.
        d = v;
    }
    // Registered last, once d is set, so Current() cannot hand out an object without a back end.
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.objects.append(this);
}

Kelvane::~Kelvane()
{
    {
        // Leaves the registry before the back end goes, so Current() no longer returns this object
        // during teardown. The inner block releases the mutex before the delete. A pointer fetched
        // earlier is not protected by this.
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        r.objects.removeAll(this);
    }
    delete d;
}

bool Kelvane::init(QObject *receiver) { return d->init(receiver); }

void Kelvane::StartGetFirmWareThread(const QString &code) { d->requestList(code, false); }
void Kelvane::StartGetBetaFirmWareThread(const QString &code) { d->requestList(code, true); }
DeviceInfo Kelvane::GetFirmWareList() const { return d->firmwareList(); }

void Kelvane::DownloadFirmWare(const QString &url, const QString &folder) { d->download(url, folder); }
// Can be const although it changes the back end: const covers the pointer d, not the object it
// points to. The same holds for GetDownloadFirmWareProgress, which hands out a writable pointer.
void Kelvane::TerminateDownload() const { d->terminateDownload(); }
DownloadingInfo *Kelvane::GetDownloadFirmWareProgress() const { return d->downloadInfo(); }
QString Kelvane::GetDownloadFilePath() const { return d->downloadFilePath(); }
int Kelvane::GetDownloadFirmWareErrCode() const { return d->downloadError(); }

void Kelvane::fileCheck(const QString &file, const QString &md5) { d->fileCheck(file, md5); }
int Kelvane::getFileCheckProgress() { return d->fileCheckProgress(); }

void Kelvane::StartGetFixWay(const QString &version, const int &model) { d->requestFixWay(version, model); }
bool Kelvane::GetFixWayResult() const { return d->fixWayResult(); }

// The two start calls differ only in the last argument, onPackageFile: false here, true for
// startFix_OpenSource.
bool Kelvane::startFix(const QString &path, bool advanced) { return d->startFix(path, advanced, false); }
bool Kelvane::startFix_OpenSource(const QString &path, bool advanced) { return d->startFix(path, advanced, true); }
bool Kelvane::FixNeedsUnpackedFirmware() const { return d->fixNeedsUnpack(); }
void Kelvane::SetFixCacheFolder(const QString &folder) { d->setFixCacheFolder(folder); }
bool Kelvane::StopFix(bool wait) { return d->stopFix(wait); }
bool Kelvane::IsFixRunning() const { return d->fixRunning(); }
int Kelvane::getFixProgress() { return d->fixProgress(); }
int Kelvane::getFixError() { return d->fixError(); }
QString Kelvane::getStrFixError() { return d->fixErrorText(); }

int Kelvane::getUnzipProgress() { return d->unzipProgress(); }
int Kelvane::getUnzipErrCode() { return d->unzipError(); }

void Kelvane::AskTrustAgain() { d->askTrustAgain(); }
bool Kelvane::enterRecoveryMode() { return d->enterRecovery(); }
bool Kelvane::exitRecoveryMode() { return d->exitRecovery(); }
bool Kelvane::StandardResetAvailable() const { return d->standardResetAvailable(); }
void Kelvane::StartStandardHard(const QString &uuid) { d->standardReset(uuid); }
bool Kelvane::StandardResetAccepted(const QString &uuid) const { return d->resetAccepted(uuid); }
bool Kelvane::StandardResetErasing(const QString &uuid) const { return d->resetErasing(uuid); }
QString Kelvane::StandardResetRefusal() const { return d->resetRefusalReason(); }

int Kelvane::RestoreRefusal(const QString &version) const { return d->restoreRefusal(version); }
namespace {
// Held in a function-local static with no lock around it, so setting the hook while another thread
// reads a package would be a data race.
std::function<void(const QString &)> &beforePackageRead()
{
    static std::function<void(const QString &)> hook;
    return hook;
}
}

QString Kelvane::FirmwarePackageVersion(const QString &package)
{
    // Calling an empty std::function throws, hence the test. The hook runs synchronously, so the
    // read below does not start until it returns.
    if (beforePackageRead())
        beforePackageRead()(package);
    return KelvanePackage::ProductVersion(package);
}

QString Kelvane::deviceProductType() { return d->property(KelvaneBackend::ProductType); }
// Not the same property as deviceProductCode() below: in the sample scenario this one defaults to
// the product type, "iPhone15,2", while the other is "D73AP".
QString Kelvane::productCode() { return d->property(KelvaneBackend::ProductCode); }
QString Kelvane::deviceProductVersion() { return d->property(KelvaneBackend::ProductVersion); }
QString Kelvane::deviceProductName() { return d->property(KelvaneBackend::ProductName); }
QString Kelvane::deviceUUID() { return d->property(KelvaneBackend::UUID); }
QString Kelvane::deviceBuildVersion() { return d->property(KelvaneBackend::BuildVersion); }
QString Kelvane::serialNumber() { return d->property(KelvaneBackend::SerialNumber); }
QString Kelvane::deviceClass() { return d->property(KelvaneBackend::DeviceClass); }
QString Kelvane::deviceProductCode() { return d->property(KelvaneBackend::DeviceProductCode); }
qint64 Kelvane::deviceECID() { return d->ecid(); }

// ---- control ---------------------------------------------------------------------------

Kelvane *KelvaneControl::Current()
{
    // Takes the end of the list: with A and then B alive it returns B, and A again once B is
    // destroyed. The lock ends on return, so the caller must make sure the object stays alive
    // while it is used.
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.objects.isEmpty() ? nullptr : r.objects.last();
}

void KelvaneControl::SetStartupScenario(const QJsonObject &scenario)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    // Only the JSON is stored; each later construction parses it afresh, so objects built under
    // one override do not share a parsed scenario.
    r.hasStartupScenario = true;
    r.startupScenario = scenario;
}

void KelvaneControl::ClearStartupScenario()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.hasStartupScenario = false;
    r.startupScenario = QJsonObject();
}

void KelvaneControl::SetBeforePackageRead(const std::function<void(const QString &package)> &hook)
{
    beforePackageRead() = hook;
}

void KelvaneControl::SetRenovexSettingFile(const QString &path)
{
    KelvaneDevice::setRenovexSettingFile(path);
}

// Only the virtual device can be driven; on the USB back end the control is not valid.
KelvaneControl::KelvaneControl(Kelvane *kelvane) : m_kelvane(kelvane && kelvane->v ? kelvane : nullptr) {}

// This and the instance calls below dereference m_kelvane and v unchecked, so IsValid() must be
// true first. It is false when there is no library object or the object runs on USB.
void KelvaneControl::LoadScenario(const QJsonObject &scenario)
{
    m_kelvane->v->loadScenario(KelvaneScenario::fromJson(scenario, QCoreApplication::applicationDirPath()));
}

bool KelvaneControl::LoadScenarioFile(const QString &path, QString *error)
{
    QJsonObject json;
    // A failed read returns before loadScenario, so the current device and its script stay as they
    // were.
    if (!KelvaneScenario::readFile(path, &json, error))
        return false;
    m_kelvane->v->loadScenario(KelvaneScenario::fromJson(json, QFileInfo(path).absolutePath()));
    return true;
}

bool KelvaneControl::SetTiming(const QString &name, int value) { return m_kelvane->v->timings().set(name, value); }
void KelvaneControl::SetAllDelays(int ms) { m_kelvane->v->timings().setAllDelays(ms); }

// The number is cast to KelvaneMode without a range check, so callers must keep to the values
// listed in the header; SwitchMode does the same.
void KelvaneControl::Plug(int mode) { m_kelvane->v->plug(KelvaneMode(mode)); }
void KelvaneControl::Unplug() { m_kelvane->v->unplug(); }
void KelvaneControl::SwitchMode(int mode) { m_kelvane->v->switchMode(KelvaneMode(mode)); }
void KelvaneControl::Trust() { m_kelvane->v->trust(); }
int KelvaneControl::Mode() const { return int(m_kelvane->v->mode()); }
bool KelvaneControl::IsTrusted() const { return m_kelvane->v->trustReported(); }

void KelvaneControl::ReportAppleService(bool ok) { m_kelvane->v->reportAppleService(ok); }
void KelvaneControl::SetUnzipState(int progress, int errCode) { m_kelvane->v->setUnzipState(progress, errCode); }
// The event carries no values, so whatever the receiver will read while handling it, such as the
// unzip progress and error code, should be set beforehand.
void KelvaneControl::PostEvent(QEvent::Type type) { m_kelvane->v->post(type); }

QStringList KelvaneControl::Calls() const { return m_kelvane->v->calls(); }
void KelvaneControl::ClearCalls() { m_kelvane->v->clearCalls(); }
int KelvaneControl::ListRequestCount(const QString &code, bool beta) const
{
    return m_kelvane->v->listRequestCount(code, beta);
}
int KelvaneControl::PendingListRequests() const { return m_kelvane->v->pendingListRequests(); }
bool KelvaneControl::IsDownloading() const { return m_kelvane->v->isDownloading(); }
bool KelvaneControl::IsFixRunning() const { return m_kelvane->v->isFixRunning(); }
