#include "KelvanePackage.h"

#include "RvXml.h"
#include "RvZip.h"
#include "usb/KelvaneLog.h"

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

// Whether an entry's name puts it at `name` at the top of the package as the extractor places it,
// which skips "." parts and empty ones and reads "\" as "/": `bsdtar -cf x.zip .` in a package's
// folder names its list "./BuildManifest.plist".
bool unpacksAt(QByteArray entry, const QByteArray &name)
{
    if (!entry.endsWith(name))
        return false;
    entry.replace('\\', '/');
    if (entry.startsWith('/'))
        return false;
    const QList<QByteArray> parts = entry.split('/');
    QByteArrayList kept;
    for (const QByteArray &part : parts) {
        if (!part.isEmpty() && part != ".")
            kept << part;
    }
    return kept == QByteArrayList{name};
}

// The entry at `name` at the top of the package: of that exact name, else the first that unpacks
// there. The layout check bounds the entries and their names.
zip_int64_t topEntry(zip_t *archive, const char *name)
{
    const zip_int64_t exact = zip_name_locate(archive, name, 0);
    if (exact >= 0)
        return exact;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *entry = zip_get_name(archive, zip_uint64_t(i), 0);
        if (entry && unpacksAt(QByteArray(entry), QByteArray(name)))
            return i;
    }
    return -1;
}

// The entry's bytes, or nothing when it is missing, unreadable or over the limit.
bool readEntry(zip_t *archive, const char *name, QByteArray *data)
{
    // Only the entry at the top of the package counts.
    const zip_int64_t index = topEntry(archive, name);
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
    const RvSystem::ZipLayout layout = RvSystem::CheckZipLayout(info.absoluteFilePath());
    if (layout != RvSystem::ZipLayout::Fits) {
        KelvaneLogLine(QStringLiteral("package not read (%1): %2")
                           .arg(RvSystem::ZipLayoutText(layout), info.absoluteFilePath()));
        return QString();
    }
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
