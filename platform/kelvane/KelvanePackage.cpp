#include "KelvanePackage.h"

#include "RvXml.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

namespace KelvanePackage {
namespace {

const char kProductVersion[] = "ProductVersion";

// Only a plain version counts; anything else says nothing about what can be restored.
QString plainVersion(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,4}(\\.\\d{1,4}){0,3}$"));
    const QString version = text.trimmed();
    return pattern.match(version).hasMatch() ? version : QString();
}

// The bounded reader's flat pass first: it refuses an internal document type declaration (the
// entities Qt would expand without a total limit), entity references and attribute floods (Qt
// compares each attribute with every earlier one). Then a streaming pass over the checked text:
// no tree is built, so nodes cost no stack and need no cap of their own beyond the size.
QString xmlProductVersion(const QByteArray &data)
{
    RvSystem::XmlLimits limits;
    limits.maxBytes = kMaxPlistBytes;
    limits.maxDepth = kMaxPlistDepth;
    limits.maxNodes = kMaxPlistBytes;
    // Real lists name their external definition.
    limits.allowExternalDocumentType = true;
    QString text;
    if (!RvSystem::CheckXml(data, &text, nullptr, limits))
        return QString();
    QXmlStreamReader xml(text);
    QString found;
    bool valueFollows = false;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++depth > kMaxPlistDepth)
            return QString();
        const QStringRef name = xml.name();
        if ((depth == 1 && name != QLatin1String("plist")) || (depth == 2 && name != QLatin1String("dict")))
            return QString();
        if (depth != 3)
            continue;
        if (name == QLatin1String("key")) {
            const QString key = xml.readElementText();   // consumes its end element
            --depth;
            valueFollows = found.isEmpty() && key == QLatin1String(kProductVersion);
        } else if (valueFollows) {
            valueFollows = false;
            if (name != QLatin1String("string"))
                return QString();
            found = xml.readElementText();
            --depth;
            if (plainVersion(found).isEmpty())
                return QString();
        }
    }
    // A list broken after its version is still broken.
    return xml.hasError() ? QString() : plainVersion(found);
}

// Reads the top dictionary of a binary list by its offset table; nothing is followed deeper.
class BinaryPlist
{
public:
    explicit BinaryPlist(const QByteArray &data) : m_data(data) {}

    QString productVersion()
    {
        constexpr qint64 kHeader = 8, kTrailer = 32;
        const qint64 size = m_data.size();
        if (size < kHeader + kTrailer || !m_data.startsWith("bplist00"))
            return QString();
        const qint64 trailer = size - kTrailer;
        m_offsetSize = uchar(m_data.at(trailer + 6));
        m_refSize = uchar(m_data.at(trailer + 7));
        quint64 top = 0, table = 0;
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8
            || !readUInt(trailer + 8, 8, &m_objects) || !readUInt(trailer + 16, 8, &top)
            || !readUInt(trailer + 24, 8, &table))
            return QString();
        // Every object takes at least one byte between the header and the offset table.
        if (m_objects == 0 || top >= m_objects || table < quint64(kHeader) || table > quint64(trailer)
            || m_objects > quint64(trailer) / quint64(m_offsetSize)
            || table + m_objects * quint64(m_offsetSize) > quint64(trailer) || m_objects > table - kHeader)
            return QString();
        m_table = qint64(table);

        qint64 at = 0, count = 0;
        if (!object(top, &at) || (uchar(m_data.at(at)) >> 4) != 0xD || !length(at, &count, &at)
            || count > qint64(m_objects))
            return QString();
        const qint64 keys = at;
        const qint64 values = keys + count * m_refSize;
        if (values + count * m_refSize > m_table)
            return QString();
        for (qint64 i = 0; i < count; ++i) {
            quint64 keyRef = 0, valueRef = 0;
            if (!readUInt(keys + i * m_refSize, m_refSize, &keyRef)
                || !readUInt(values + i * m_refSize, m_refSize, &valueRef))
                return QString();
            bool ok = false;
            if (string(keyRef, &ok) == QLatin1String(kProductVersion))
                return plainVersion(string(valueRef, &ok));
            if (!ok)
                return QString();
        }
        return QString();
    }

private:
    bool readUInt(qint64 at, int bytes, quint64 *out) const
    {
        if (at < 0 || bytes < 1 || bytes > 8 || at + bytes > m_data.size())
            return false;
        quint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | uchar(m_data.at(at + i));
        *out = value;
        return true;
    }

    // Where object ref starts; it must lie between the header and the offset table.
    bool object(quint64 ref, qint64 *at) const
    {
        quint64 offset = 0;
        if (ref >= m_objects || !readUInt(m_table + qint64(ref) * m_offsetSize, m_offsetSize, &offset)
            || offset < 8 || offset >= quint64(m_table))
            return false;
        *at = qint64(offset);
        return true;
    }

    // The element count of the object at `at`, and where its contents start.
    bool length(qint64 at, qint64 *count, qint64 *contents) const
    {
        const int low = uchar(m_data.at(at)) & 0x0F;
        if (low != 0x0F) {
            *count = low;
            *contents = at + 1;
            return true;
        }
        if (at + 1 >= m_table)
            return false;
        const uchar marker = uchar(m_data.at(at + 1));
        const int bytes = 1 << (marker & 0x0F);
        quint64 value = 0;
        if ((marker >> 4) != 0x1 || bytes > 8 || !readUInt(at + 2, bytes, &value) || value > quint64(m_table))
            return false;
        *count = qint64(value);
        *contents = at + 2 + bytes;
        return true;
    }

    // An ASCII or UTF-16 string object; ok false when ref is no readable object at all.
    QString string(quint64 ref, bool *ok) const
    {
        *ok = false;
        qint64 at = 0, count = 0;
        if (!object(ref, &at))
            return QString();
        const int type = uchar(m_data.at(at)) >> 4;
        if (type != 0x5 && type != 0x6) {
            *ok = true;   // some other kind of object: not a string, not broken
            return QString();
        }
        if (!length(at, &count, &at))
            return QString();
        const qint64 bytes = type == 0x5 ? count : count * 2;
        if (at + bytes > m_table)
            return QString();
        *ok = true;
        if (type == 0x5)
            return QString::fromLatin1(m_data.constData() + at, int(count));
        QString text(int(count), Qt::Uninitialized);
        for (qint64 i = 0; i < count; ++i)
            text[int(i)] = QChar(ushort((uchar(m_data.at(at + 2 * i)) << 8) | uchar(m_data.at(at + 2 * i + 1))));
        return text;
    }

    const QByteArray &m_data;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_objects = 0;
    qint64 m_table = 0;
};

// The entry's bytes, or nothing when it is missing, unreadable or over the limit.
bool readEntry(zip_t *archive, const char *name, QByteArray *data)
{
    // Exact name: only the entry at the top of the package counts.
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    if (index < 0)
        return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || stat.size > zip_uint64_t(kMaxPlistBytes))
        return false;
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file)
        return false;
    // The declared size may lie: never read past the limit.
    QByteArray bytes(int(kMaxPlistBytes + 1), Qt::Uninitialized);
    qint64 total = 0;
    bool ok = true;
    while (total < bytes.size()) {
        const zip_int64_t got = zip_fread(file, bytes.data() + total, zip_uint64_t(bytes.size() - total));
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        total += got;
    }
    zip_fclose(file);
    if (!ok || total > kMaxPlistBytes)
        return false;
    bytes.truncate(int(total));
    *data = bytes;
    return true;
}

quint64 littleEndian(const QByteArray &data, qint64 at, int bytes)
{
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | uchar(data.at(int(at + i)));
    return value;
}

// The headers of the central directory at `offset`, `bytes` long: how many there are, counted
// while they fill it exactly; -1 when it holds anything else or more than `budget` headers.
qint64 countHeaders(QFile &file, quint64 offset, quint64 bytes, qint64 budget)
{
    constexpr int kHeader = 46;
    if (!file.seek(qint64(offset)))
        return -1;
    const QByteArray directory = file.read(qint64(bytes));
    if (quint64(directory.size()) != bytes)
        return -1;
    qint64 count = 0;
    qint64 at = 0;
    while (at < directory.size()) {
        if (at + kHeader > directory.size() || directory.mid(int(at), 4) != "PK\x01\x02" || ++count > budget)
            return -1;
        at += kHeader + qint64(littleEndian(directory, at + 28, 2)) + qint64(littleEndian(directory, at + 30, 2))
            + qint64(littleEndian(directory, at + 32, 2));
    }
    return at == directory.size() ? count : -1;
}

// The central directory as every end record in the file's tail describes it, read before libzip
// sees the file: libzip reads the directory of each record there whose directory lies before it,
// some 300 bytes of memory an entry, and trusts neither count: a classic count taken modulo
// 65,536 (or plainly wrong) still has every header read. So the headers themselves are counted.
// False when no such record is found, or one (or the zip64 record it points at) is unreadable,
// its directory is not headers that fill it exactly, or its counts differ from what is there;
// and when the directories of all records together hold more than kMaxPackageEntries headers or
// kMaxDirectoryBytes.
bool directoryWithinLimits(QFile &file)
{
    constexpr qint64 kEndRecord = 22, kMaxComment = 0xFFFF, kLocator = 20, kZip64Record = 56;
    const qint64 size = file.size();
    const qint64 tailStart = qMax<qint64>(0, size - (kEndRecord + kMaxComment + kLocator));
    if (!file.seek(tailStart))
        return false;
    const QByteArray tail = file.read(size - tailStart);
    bool found = false;
    qint64 entriesLeft = kMaxPackageEntries;
    qint64 bytesLeft = kMaxDirectoryBytes;
    for (int at = tail.lastIndexOf("PK\x05\x06"); at >= 0;
         at = at > 0 ? tail.lastIndexOf("PK\x05\x06", at - 1) : -1) {
        if (at + kEndRecord > tail.size())
            continue;
        quint64 end = quint64(tailStart + at);
        quint64 onDisk = littleEndian(tail, at + 8, 2);
        quint64 entries = littleEndian(tail, at + 10, 2);
        quint64 bytes = littleEndian(tail, at + 12, 4);
        quint64 offset = littleEndian(tail, at + 16, 4);
        // A zip64 locator right before the record: the counts are the zip64 record's.
        if (at >= kLocator && tail.mid(at - kLocator, 4) == "PK\x06\x07") {
            end = littleEndian(tail, at - kLocator + 8, 8);
            if (end > quint64(qMax<qint64>(0, size - kZip64Record)) || !file.seek(qint64(end)))
                return false;
            const QByteArray record = file.read(kZip64Record);
            if (record.size() != kZip64Record || !record.startsWith("PK\x06\x06"))
                return false;
            onDisk = littleEndian(record, 24, 8);
            entries = littleEndian(record, 32, 8);
            bytes = littleEndian(record, 40, 8);
            offset = littleEndian(record, 48, 8);
        }
        if (offset > end || bytes > end - offset)
            continue;   // a directory past its own record: libzip passes over it unread
        if (bytes > quint64(bytesLeft))
            return false;
        bytesLeft -= qint64(bytes);
        const qint64 counted = countHeaders(file, offset, bytes, entriesLeft);
        if (counted < 0 || quint64(counted) != entries || quint64(counted) != onDisk)
            return false;
        entriesLeft -= counted;
        found = true;
    }
    return found;
}

} // namespace

QString PlistProductVersion(const QByteArray &plist)
{
    if (plist.size() > kMaxPlistBytes)
        return QString();
    if (plist.startsWith("bplist"))
        return BinaryPlist(plist).productVersion();
    return xmlProductVersion(plist);
}

QString ProductVersion(const QString &package)
{
    // Only a regular file: a pipe or a device would block the read.
    const QFileInfo info(package);
    if (!info.isFile())
        return QString();
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly) || !directoryWithinLimits(file))
        return QString();
    file.close();
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(info.absoluteFilePath()).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return QString();
    QString version;
    for (const char *name : {"BuildManifest.plist", "Restore.plist"}) {
        QByteArray data;
        if (readEntry(archive, name, &data))
            version = PlistProductVersion(data);
        if (!version.isEmpty())
            break;
    }
    zip_discard(archive);
    return version;
}

} // namespace KelvanePackage
