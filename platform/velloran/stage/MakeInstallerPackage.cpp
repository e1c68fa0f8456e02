// Build step: writes the media-manager installer the repair core's default installs, a small
// but real zip with every component package, and the version document that names it with its
// SHA-1. The document's addresses start with "@SERVICE@", which whoever serves it replaces by
// its own address.
#include "VelloranControl.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>
#include <cstdio>
#include <zip.h>

namespace {

const char *const kFolder = VelloranControl::StagedInstallerFolder;
const char *const kPackage = VelloranControl::StagedInstallerName;
const char *const kDocument = VelloranControl::StagedVersionDocument;

bool writePackage(const QString &path)
{
    QFile::remove(path);
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    // libzip reads the buffers only at zip_close.
    QList<QByteArray> keep;
    bool ok = true;
    auto add = [&](const QByteArray &name, const QByteArray &data) {
        keep.append(data);
        zip_source_t *source = zip_source_buffer(archive, keep.last().constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            ok = false;
        }
    };
    for (const char *name : VelloranControl::PackageNames) {
        add(name, QByteArray("package ") + name + '\n');
        add(QByteArray(name) + ".version", QByteArray(VelloranControl::StagedTargetVersion) + '\n');
    }
    // A fixed time keeps the package, and so its SHA-1, the same on every build.
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(archive, 0); ++i)
        zip_file_set_mtime(archive, zip_uint64_t(i), 1700000000, 0);
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}

QByteArray sha1Of(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    QDir folder(QFile::decodeName(argv[1]));
    if (!folder.mkpath(QLatin1String(kFolder)) || !folder.cd(QLatin1String(kFolder)))
        return 1;
    const QString package = folder.filePath(QLatin1String(kPackage));
    if (!writePackage(package)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(package));
        return 1;
    }
    const QByteArray sha1 = sha1Of(package);
    const QByteArray version = VelloranControl::StagedTargetVersion;
    const QByteArray url = QByteArray("@SERVICE@/") + kFolder + '/' + kPackage;
    const QByteArray document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n <list>\n  <item>\n"
        "   <Version>" + version + "</Version>\n"
        "   <iTunes64DownloadUrl>" + url + "</iTunes64DownloadUrl>\n"
        "   <iTunes32DownloadUrl>" + url + "</iTunes32DownloadUrl>\n"
        "   <iTunes64SetupHash>" + sha1 + "</iTunes64SetupHash>\n"
        "   <iTunes32SetupHash>" + sha1 + "</iTunes32SetupHash>\n"
        "  </item>\n </list>\n</root>\n";
    QFile out(folder.filePath(QLatin1String(kDocument)));
    if (sha1.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(document) != document.size())
        return 1;
    return 0;
}
