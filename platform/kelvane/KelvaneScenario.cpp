/*
 * Turns a JSON scenario into the KelvaneScenario that describes the virtual device. readFile loads
 * the root object, and fromJson maps such an object to fields. Because fromJson gives a missing or
 * mistyped value a fallback, it has no error to report. Package lists pass through readList, which
 * makes relative "file:" addresses absolute against the caller's base folder. Timings are written
 * by name through KelvaneTimings::set, which fromJson and setAllDelays share.
 */
#include "KelvaneScenario.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

// Takes a number or decimal text. A JSON number is read as a double here, exact for whole numbers
// only up to 2^53, so a longer identifier keeps its digits only as a string.
qint64 toInt64(const QJsonValue &v, qint64 fallback)
{
    if (v.isDouble()) {
        // Past the integer's range the conversion is undefined.
        const double d = v.toDouble();
        // The upper bound is exclusive because 2^63 itself does not fit. NaN fails both
        // comparisons and gives the fallback; a fraction is cut toward zero, so 2.9 becomes 2.
        return d >= -9223372036854775808.0 && d < 9223372036854775808.0 ? qint64(d) : fallback;
    }
    if (v.isString()) {
        bool ok = false;
        // Base 10 only: "0x1F", empty text or a number past 64 bits leaves ok false and gives the
        // fallback.
        const qint64 n = v.toString().toLongLong(&ok);
        return ok ? n : fallback;
    }
    return fallback;
}

QString resolveUrl(const QString &text, const QString &baseDir)
{
    const QUrl url(text);
    if (url.scheme() != QLatin1String("file") || !url.host().isEmpty())
        return text;
    const QString path = url.path();
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return text;
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(baseDir).absoluteFilePath(path))).toString();
}

QVector<FirmwareInfo> readList(const QJsonArray &array, const QString &baseDir)
{
    QVector<FirmwareInfo> list;
    // An element that is no object still adds an entry, with empty texts and size 0, so positions
    // match the array.
    for (const QJsonValue &v : array) {
        const QJsonObject o = v.toObject();
        FirmwareInfo info;
        info.strVersion = o.value("version").toString();
        info.strMd5 = o.value("md5").toString();
        info.strUrl = resolveUrl(o.value("url").toString(), baseDir);
        const qint64 size = toInt64(o.value("size"), 0);
        // 0 stands for an unknown size: negative values and anything above 32 GiB end up there
        // too.
        info.llSize = size > 0 && size <= kMaxFirmwarePackageBytes ? size : 0;
        list.append(info);
    }
    return list;
}

} // namespace

// Returns false and changes nothing for an unknown name; matching is case-sensitive, and negative
// values are stored as 0.
bool KelvaneTimings::set(const QString &name, int value)
{
    // Parallel to names below: index i must mean the same field in both. The loop is bounded by
    // names alone, so a name without its pointer here would write through memory past this array.
    int *fields[] = {&connectMs, &trustMs, &modeSwitchMs, &listMs, &fixWayMs, &fixStartMs,
                     &fixStepMs, &resetBlockMs, &rebootMs, &appleServiceMs, &progressIntervalMs,
                     &downloadStallMs, &fileChunkMs, &fileChunkBytes, &minRateBytesPerSec,
                     &rateGraceMs, &exitWaitMs};
    static const char *const names[] = {"connectMs", "trustMs", "modeSwitchMs", "listMs",
                                        "fixWayMs", "fixStartMs", "fixStepMs", "resetBlockMs",
                                        "rebootMs", "appleServiceMs", "progressIntervalMs",
                                        "downloadStallMs", "fileChunkMs", "fileChunkBytes",
                                        "minRateBytesPerSec", "rateGraceMs", "exitWaitMs"};
    for (size_t i = 0; i < sizeof(names) / sizeof(names[0]); ++i) {
        if (name == QLatin1String(names[i])) {
            *fields[i] = qMax(0, value);
            return true;
        }
    }
    return false;
}

// The result of set is not looked at, so each name here must be spelled as in its table or that
// delay silently keeps its value.
void KelvaneTimings::setAllDelays(int ms)
{
    // The stall and rate limits, the exit wait and the chunk size are not delays of the device's script.
    for (const char *name : {"connectMs", "trustMs", "modeSwitchMs", "listMs", "fixWayMs",
                             "fixStartMs", "fixStepMs", "resetBlockMs", "rebootMs",
                             "appleServiceMs", "progressIntervalMs", "fileChunkMs"})
        set(QLatin1String(name), ms);
}

// Ignores case and outer spaces, so " DFU " is KelvaneMode::DFU. Other text, "none" and empty text
// included, gives the fallback; KelvaneMode::None therefore comes back only when the caller passes
// it.
KelvaneMode KelvaneScenario::modeFromText(const QString &text, KelvaneMode fallback)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("normal"))
        return KelvaneMode::Normal;
    if (t == QLatin1String("recovery"))
        return KelvaneMode::Recovery;
    if (t == QLatin1String("dfu"))
        return KelvaneMode::DFU;
    return fallback;
}

KelvaneScenario KelvaneScenario::fromJson(const QJsonObject &json, const QString &baseDir)
{
    KelvaneScenario s;
    s.showWindow = json.value("showWindow").toBool(false);
    s.appleServiceOk = json.value("appleService").toBool(true);

    const QJsonObject dev = json.value("device").toObject();
    // Describing a device is enough to connect it: a non-empty "device" object without "connected"
    // counts as true, a missing or empty one as false.
    s.connected = dev.value("connected").toBool(!dev.isEmpty());
    s.mode = modeFromText(dev.value("mode").toString(), KelvaneMode::Normal);
    s.trusted = dev.value("trusted").toBool(true);
    KelvaneDeviceProfile &p = s.device;
    p.productType = dev.value("productType").toString();
    // Falls back to the product type, which must therefore be read first.
    p.productCode = dev.value("productCode").toString(p.productType);
    p.productVersion = dev.value("productVersion").toString();
    p.productName = dev.value("productName").toString();
    p.uuid = dev.value("uuid").toString();
    p.buildVersion = dev.value("buildVersion").toString();
    p.serialNumber = dev.value("serialNumber").toString();
    p.deviceClass = dev.value("deviceClass").toString();
    p.deviceProductCode = dev.value("deviceProductCode").toString();
    p.ecid = toInt64(dev.value("ecid"), 0);

    const QJsonObject timing = json.value("timing").toObject();
    // Only the names present replace the defaults of KelvaneTimings; an unknown name is passed
    // over.
    for (auto it = timing.begin(); it != timing.end(); ++it)
        s.timing.set(it.key(), int(toInt64(it.value(), 0)));

    const QJsonObject firmware = json.value("firmware").toObject();
    for (auto it = firmware.begin(); it != firmware.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        KelvaneFirmwareSet set;
        set.normal.strDeviceModel = o.value("model").toString();
        set.normal.strOther = o.value("text").toString();
        // Both lists share the model and text; only their packages and empty-answer counts are
        // read separately.
        set.beta.strDeviceModel = set.normal.strDeviceModel;
        set.beta.strOther = set.normal.strOther;
        set.normal.vecFirmwareInfo = readList(o.value("normal").toArray(), baseDir);
        set.beta.vecFirmwareInfo = readList(o.value("beta").toArray(), baseDir);
        set.emptyFirst = int(toInt64(o.value("emptyFirst"), 0));
        set.betaEmptyFirst = int(toInt64(o.value("betaEmptyFirst"), 0));
        set.problem = int(toInt64(o.value("problem"), 0));
        s.firmware.insert(it.key(), set);
    }

    const QJsonObject way = json.value("fixWay").toObject();
    s.fixWayStandard = way.value("standard").toBool(false);
    s.fixWayAdvanced = way.value("advanced").toBool(false);

    const QJsonObject fix = json.value("fix").toObject();
    // Only the exact text "failure" makes the fix fail; a missing or misspelled result means
    // success.
    s.fix.succeed = fix.value("result").toString("success") != QLatin1String("failure");
    // The current member value serves as the fallback, so the defaults live in KelvaneFixScript
    // alone. A count of 0 or -5 becomes 1, so there is at least one step.
    s.fix.steps = qMax(1, int(toInt64(fix.value("steps"), s.fix.steps)));
    s.fix.failAtPercent = int(toInt64(fix.value("failAtPercent"), s.fix.failAtPercent));
    s.fix.errorCode = int(toInt64(fix.value("errorCode"), s.fix.errorCode));
    s.fix.errorText = fix.value("errorText").toString();
    s.fix.rebootToNormal = fix.value("rebootToNormal").toBool(true);

    s.resetReboots = json.value("reset").toObject().value("reboot").toBool(true);
    s.resetAvailable = json.value("reset").toObject().value("available").toBool(true);
    const QJsonObject tools = json.value("restoreTools").toObject();
    s.restoreKnowsDevice = tools.value("knowsDevice").toBool(true);
    s.restoreNewestMajor = int(toInt64(tools.value("newestMajor"), 0));
    const QJsonObject recovery = json.value("recovery").toObject();
    s.recoveryEnterWorks = recovery.value("enter").toBool(true);
    s.recoveryExitWorks = recovery.value("exit").toBool(true);
    return s;
}

// json must not be null and is written only on success; error may be null and is left alone when
// the read succeeds.
bool KelvaneScenario::readFile(const QString &path, QJsonObject *json, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse failure leaves a null document, so this one test covers broken text as well as a
    // root that is an array.
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    *json = doc.object();
    return true;
}
