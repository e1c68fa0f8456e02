/*
 * Answers version questions about a file from the text file beside it, or from the build's own
 * version when the file is the running executable. Both public queries read that text afresh
 * through readVersionTexts, so nothing is cached and no order of calls matters. FileVersionString
 * hands the text back as found, while FileProductVersion also turns it into four numbers.
 */
#include "RvSystem.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#ifndef RV_BUILD_VERSION
#error "RV_BUILD_VERSION is set by the build"
#endif

namespace {
struct VersionTexts {
    bool found = false;
    QString fileVersion;
    QString productVersion;
};

bool isRunningExecutable(const QString &filePath)
{
    if (!QCoreApplication::instance())
        return false;
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString asked = QFileInfo(filePath).canonicalFilePath();
    // A canonical path is empty for a file that does not exist, so the check keeps two missing
    // files from counting as the same one.
    return !own.isEmpty() && own == asked;
}

VersionTexts readVersionTexts(const QString &filePath)
{
    VersionTexts v;
    if (filePath.isEmpty())
        return v;
    QFile sidecar(filePath + QStringLiteral(".version"));
    // Once the sidecar opens it decides alone: even if it yields no version, the build's version
    // is not tried.
    if (sidecar.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&sidecar);
        in.setCodec("UTF-8");
        QString single;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
                continue;
            const int eq = line.indexOf('=');
            if (eq < 0) {
                if (single.isEmpty())
                    single = line;
                continue;
            }
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1).trimmed();
            if (key.compare(QLatin1String("FileVersion"), Qt::CaseInsensitive) == 0)
                v.fileVersion = value;
            else if (key.compare(QLatin1String("ProductVersion"), Qt::CaseInsensitive) == 0)
                v.productVersion = value;
        }
        // The first line without "=" fills whichever text has no value of its own: "1.2.3"
        // followed by "ProductVersion=2.0" gives file version 1.2.3 and product version 2.0.
        if (v.fileVersion.isEmpty())
            v.fileVersion = single;
        if (v.productVersion.isEmpty())
            v.productVersion = single;
        v.found = !v.fileVersion.isEmpty() || !v.productVersion.isEmpty();
        return v;
    }
    if (isRunningExecutable(filePath)) {
        v.found = true;
        v.fileVersion = v.productVersion = RvSystem::BuildVersion();
    }
    return v;
}
}

QString RvSystem::BuildVersion()
{
    return QStringLiteral(RV_BUILD_VERSION);
}

QString RvSystem::FileVersionString(const QString &filePath)
{
    return readVersionTexts(filePath).fileVersion;
}

bool RvSystem::FileProductVersion(const QString &filePath, quint16 parts[4])
{
    const VersionTexts v = readVersionTexts(filePath);
    if (v.productVersion.isEmpty())
        return false;
    // Windows keeps the product version as four 16-bit numbers; a text that does not fit has none.
    const QStringList pieces = v.productVersion.split('.');
    if (pieces.size() > 4)
        return false;
    // Collected here first so that `parts` stays untouched on failure. Missing pieces stay 0:
    // "1.2" gives 1, 2, 0, 0, while "1..2" fails on its empty piece.
    quint16 out[4] = {0, 0, 0, 0};
    for (int i = 0; i < pieces.size(); ++i) {
        bool ok = false;
        const uint n = pieces.at(i).trimmed().toUInt(&ok, 10);
        if (!ok || n > 0xffff)
            return false;
        out[i] = quint16(n);
    }
    for (int i = 0; i < 4; ++i)
        parts[i] = out[i];
    return true;
}
