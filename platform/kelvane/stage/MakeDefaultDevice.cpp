// Build step: writes the default virtual device into the program folder: a few small but
// real firmware packages (zip files) and "DeviceScenario.json", which lists them with their
// MD5 and size.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <cstdio>
#include <zip.h>

namespace {

// Used for the package names, the manifests, the device's product code and the key of its firmware
// list. The last two must stay equal, since lists are kept by product code.
const char *const kProductType = "iPhone15,2";
// Relative to the program folder, both on disk and in the scenario's "file:" addresses.
const char *const kFolder = "VirtualDevice";

struct Package
{
    const char *version;
    const char *build;
    bool beta;
    // Total size of the three noise entries. It must be at least 384: a third goes to the
    // kernelcache entry and 256 KiB to iBoot, and the rest, the .dmg entry, must not fall below
    // zero.
    int payloadKiB;
};

// Order here is the order within each list. The device described in main runs 17.0.3 (21A360), so
// a change to that row needs the same change there.
const Package kPackages[] = {
    {"17.1", "21B74", false, 2600},
    {"17.0.3", "21A360", false, 2300},
    {"16.6", "20G75", false, 2000},
    {"17.2 beta 3", "21C5046c", true, 2400},
};

// Pseudo-random bytes hardly compress, so a finished zip stays close to its payload size.
QByteArray noise(quint32 seed, int bytes)
{
    QRandomGenerator generator(seed);
    QByteArray data(bytes, Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), bytes / 4);
    return data;
}

// On success the archive refers to bytes held by keep, so keep must outlive the archive and its
// arrays must stay unmodified.
bool addEntry(zip_t *archive, const char *name, const QByteArray &data, QList<QByteArray> *keep)
{
    keep->append(data); // libzip reads the buffer only at zip_close
    // Later appends may move the QByteArray objects but not the bytes they point to, so earlier
    // pointers stay valid. The final 0 tells libzip not to free the buffer.
    zip_source_t *source = zip_source_buffer(archive, keep->last().constData(),
                                             zip_uint64_t(keep->last().size()), 0);
    if (!source)
        return false;
    // The archive takes over the source only when this succeeds; after a failure it still belongs
    // to the caller and has to be freed here.
    if (zip_file_add(archive, name, source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

bool writePackage(const QString &path, const Package &package, quint32 seed)
{
    QFile::remove(path);
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    // KelvanePackage::ProductVersion reads the first key back. It accepts plain versions only, so
    // "17.0.3" is returned while "17.2 beta 3" reads as empty.
    const QByteArray manifest = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
        "<key>ProductVersion</key><string>%1</string>\n"
        "<key>ProductBuildVersion</key><string>%2</string>\n"
        "<key>SupportedProductTypes</key><array><string>%3</string></array>\n"
        "</dict></plist>\n").arg(QLatin1String(package.version), QLatin1String(package.build),
                                 QLatin1String(kProductType)).toUtf8();
    const int payload = package.payloadKiB * 1024;
    QList<QByteArray> keep;
    // Stops at the first failure. For 2600 KiB the noise entries take 262144, 887466 and 1512790
    // bytes, together 2662400.
    bool ok = zip_dir_add(archive, "Firmware", ZIP_FL_ENC_UTF_8) >= 0
        && zip_dir_add(archive, "Firmware/all_flash", ZIP_FL_ENC_UTF_8) >= 0
        && addEntry(archive, "BuildManifest.plist", manifest, &keep)
        && addEntry(archive, "Restore.plist", manifest, &keep)
        && addEntry(archive, "Firmware/all_flash/iBoot.img4", noise(seed, 256 * 1024), &keep)
        && addEntry(archive, "kernelcache.release", noise(seed + 1, payload / 3), &keep)
        && addEntry(archive, (QByteArray(package.build) + ".dmg").constData(),
                    noise(seed + 2, payload - payload / 3 - 256 * 1024), &keep);
    // A fixed time keeps the packages, and so their MD5, the same on every build.
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(archive, 0); ++i)
        zip_file_set_mtime(archive, zip_uint64_t(i), 1700000000, 0);
    // Discarding drops the pending entries without writing a file.
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    // The entries are read and written only now, so keep must still be in scope.
    return zip_close(archive) == 0;
}

} // namespace

// Writes the packages before the scenario, which needs their MD5 and size. Exits with 2 for wrong
// arguments, 1 when a step fails and 0 when done.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    const QDir stage(QFile::decodeName(argv[1]));
    if (!stage.mkpath(QLatin1String(kFolder)))
        return 1;

    QJsonArray normal, beta;
    quint32 seed = 17;
    for (const Package &package : kPackages) {
        // Only the part before the first space goes into the name: "17.2 beta 3" gives
        // "iPhone15,2_17.2_21C5046c_Restore.ipsw".
        const QString name = QStringLiteral("%1_%2_%3_Restore.ipsw")
                                 .arg(QLatin1String(kProductType),
                                      QString::fromLatin1(package.version).section(QLatin1Char(' '), 0, 0),
                                      QLatin1String(package.build));
        const QString path = stage.filePath(QLatin1String(kFolder) + QLatin1Char('/') + name);
        if (!writePackage(path, package, seed)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        // Each package uses three seeds in a row (17 to 19, then 27 to 29), so a step of 10 keeps
        // their contents different.
        seed += 10;
        QFile file(path);
        // Opened only after writePackage has closed the archive, so hash and size are those of the
        // finished zip.
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        QCryptographicHash md5(QCryptographicHash::Md5);
        md5.addData(&file);
        // The address stays relative, so the program folder can be moved;
        // KelvaneScenario::fromJson resolves it against its base folder.
        const QJsonObject entry{
            {"version", QLatin1String(package.version)},
            {"md5", QString::fromLatin1(md5.result().toHex())},
            {"url", QStringLiteral("file:%1/%2").arg(QLatin1String(kFolder), name)},
            {"size", double(file.size())},
        };
        (package.beta ? beta : normal).append(entry);
    }

    // The keys must match those KelvaneScenario::fromJson reads. Groups left out, such as "timing"
    // and "restoreTools", take its defaults. "ecid" is text, which toInt64 parses without going
    // through a double.
    const QJsonObject scenario{
        {"showWindow", true},
        {"appleService", true},
        {"device", QJsonObject{
             {"connected", true},
             {"mode", "normal"},
             {"trusted", true},
             {"productType", QLatin1String(kProductType)},
             {"productCode", QLatin1String(kProductType)},
             {"productVersion", "17.0.3"},
             {"productName", "iPhone 14 Pro"},
             {"uuid", "00008120-001A2C3E0F91401E"},
             {"buildVersion", "21A360"},
             {"serialNumber", "F2LZK4XHPLJM"},
             {"deviceClass", "iPhone"},
             {"deviceProductCode", "D73AP"},
             {"ecid", "7340395125047326"},
         }},
        {"firmware", QJsonObject{
             {QLatin1String(kProductType), QJsonObject{
                  {"model", "iPhone 14 Pro"},
                  {"text", ""},
                  {"normal", normal},
                  {"beta", beta},
              }},
         }},
        {"fixWay", QJsonObject{{"standard", false}, {"advanced", false}}},
        {"fix", QJsonObject{{"result", "success"}, {"steps", 20}}},
        {"reset", QJsonObject{{"reboot", true}}},
        {"recovery", QJsonObject{{"enter", true}, {"exit", true}}},
    };
    QFile out(stage.filePath(QStringLiteral("DeviceScenario.json")));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    out.write(QJsonDocument(scenario).toJson());
    // QFile buffers what it writes, so a full disk may show only at this flush; its result decides
    // the exit code.
    return out.flush() ? 0 : 1;
}
