#include "TestPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <zlib.h>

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

QByteArray TestFiles::gzipOfZeros(qint64 bytes)
{
    // One MiB of zeros deflated once, flushed so that it refers to nothing before it; copies
    // of it in a row are a valid stream of many MiB.
    const int chunk = 1024 * 1024;
    const QByteArray zeros(chunk, '\0');
    QByteArray segment(chunk, '\0');
    z_stream stream {};
    if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
    stream.avail_in = uInt(chunk);
    stream.next_out = reinterpret_cast<Bytef *>(segment.data());
    stream.avail_out = uInt(segment.size());
    deflate(&stream, Z_FULL_FLUSH);
    segment.truncate(segment.size() - int(stream.avail_out));
    deflateEnd(&stream);

    const uLong chunkCrc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(zeros.constData()), uInt(chunk));
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    uLong crc = crc32(0, nullptr, 0);
    const qint64 chunks = bytes / chunk;
    out.reserve(int(10 + chunks * segment.size() + 10));
    for (qint64 i = 0; i < chunks; ++i) {
        out += segment;
        crc = crc32_combine(crc, chunkCrc, chunk);
    }
    out += QByteArray("\x03\x00", 2); // the last block, empty
    const quint32 size = quint32(chunks * chunk);
    for (int shift = 0; shift < 32; shift += 8)
        out += char((quint32(crc) >> shift) & 0xff);
    for (int shift = 0; shift < 32; shift += 8)
        out += char((size >> shift) & 0xff);
    return out;
}
