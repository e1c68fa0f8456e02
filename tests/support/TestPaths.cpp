#include "TestPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {
// A prime period, so a slice taken at the wrong offset never matches by chance.
const int kPatternPeriod = 251;

char patternByte(qint64 offset)
{
    return char(offset % kPatternPeriod);
}
}

QString TestPaths::stageDir()
{
    const QString env = qEnvironmentVariable("RV_STAGE_DIR");
    if (!env.isEmpty())
        return env;
    // Tests are built into <build>/tests/bin.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../../stage"));
}

QString TestPaths::sourceDir()
{
    const QString env = qEnvironmentVariable("RV_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(RV_TESTSUPPORT_SOURCE_DIR) : env;
}

QStringList TestPaths::offeredLanguages()
{
    QSettings ini(sourceDir() + "/resources/Language/language.ini", QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Language"));
    return ini.childKeys();
}

QByteArray TestFiles::patternBytes(qint64 offset, int length)
{
    QByteArray out(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        out[i] = patternByte(offset + i);
    return out;
}

bool TestFiles::makeFileOfSize(const QString &path, qint64 bytes, Fill fill)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (fill == Fill::Sparse)
        return file.resize(bytes);
    // A whole number of periods, so every block continues the pattern where the last one stopped.
    const QByteArray block = patternBytes(0, kPatternPeriod * 4096);
    qint64 left = bytes;
    while (left > 0) {
        const qint64 n = qMin<qint64>(left, block.size());
        if (file.write(block.constData(), n) != n)
            return false;
        left -= n;
    }
    return file.flush();
}

QByteArray TestFiles::readFrom(const QString &path, qint64 offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    file.seek(qBound<qint64>(0, offset, file.size()));
    return file.readAll();
}
