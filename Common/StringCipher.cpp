/*
 * Turns bytes into a keyed, chained message and back, with base64 as the text form. Enciphering
 * may compress, puts integrity data and then a random byte in front, runs an XOR chain over all
 * that, and prefixes a version and a flags byte in the clear. Deciphering undoes these steps in
 * reverse, steered by the message's flags and not by the object's own modes. A key has to be set
 * first, and failures give an empty result.
 */
#include "Common/StringCipher.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

namespace {
// The payload length is in the format, the decompressor is ours: it never grows past the
// length the message announces, so a forged length cannot make it allocate without bound.
bool uncompressPayload(const QByteArray &compressed, QByteArray *out)
{
    // qCompress() puts the plain length in four big-endian bytes before the zlib stream.
    if (compressed.size() < 4)
        return false;
    const quint32 announced = qFromBigEndian<quint32>(compressed.constData());
    if (announced > CStringCipher::MaxUncompressedSize)
        return false;
    // Empty input compresses to four zero bytes with no stream behind them, so there is nothing to
    // give zlib.
    if (announced == 0) {
        out->clear();
        return true;
    }
    QByteArray result(int(announced), Qt::Uninitialized);
    // Goes in as the buffer's capacity and comes out as the bytes written; a stream longer than
    // announced fails, and after a shorter one the buffer is cut to size.
    uLongf length = announced;
    const int rc = ::uncompress(reinterpret_cast<Bytef *>(result.data()), &length,
                                reinterpret_cast<const Bytef *>(compressed.constData() + 4),
                                uLong(compressed.size() - 4));
    if (rc != Z_OK)
        return false;
    result.resize(int(length));
    *out = result;
    return true;
}

quint16 checksumOf(const QByteArray &data)
{
    return qChecksum(data.constData(), uint(data.size()), Qt::ChecksumIso3309);
}
}

CStringCipher::CStringCipher()
    : m_key(0)
    , m_compressionMode(CompressionAuto)
    , m_protectionMode(ProtectionChecksum)
    , m_lastError(ErrorNone)
{
}

CStringCipher::CStringCipher(quint64 key)
    : CStringCipher()
{
    SetKey(key);
}

void CStringCipher::SetKey(quint64 key)
{
    m_key = key;
    m_keyParts.clear();
    m_keyParts.resize(8);
    m_keyParts.fill(0);
    // Only part 1 ends up non-zero (bits 8 to 15): the stored tables were made this way.
    for (int i = 0; i < 8; ++i) {
        // Each pass keeps one byte, so a second pass shifts it out: with key 0x1234, part 1
        // becomes 0x12, while part 2 goes to 0x12 and then to 0.
        quint64 part = key;
        for (int j = i; j > 0; --j) {
            part = (part >> 8) & 0xFF;
            m_keyParts[i] = char(part);
        }
    }
}

// Tests the parts and not the number, so a key of 0 counts as set.
bool CStringCipher::HasKey() const { return !m_keyParts.isEmpty(); }

void CStringCipher::SetCompression(int mode) { m_compressionMode = mode; }
int CStringCipher::Compression() const { return m_compressionMode; }
void CStringCipher::SetProtection(int mode) { m_protectionMode = mode; }
int CStringCipher::Protection() const { return m_protectionMode; }
int CStringCipher::LastError() const { return m_lastError; }

QString CStringCipher::EncipherText(const QString &text)
{
    return EncipherText(text.toUtf8());
}

QString CStringCipher::EncipherText(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(EncipherBytes(bytes).toBase64());
}

QByteArray CStringCipher::EncipherBytes(const QString &text)
{
    return EncipherBytes(text.toUtf8());
}

QByteArray CStringCipher::EncipherBytes(const QByteArray &bytes)
{
    if (m_keyParts.isEmpty()) {
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    QByteArray payload = bytes;
    char flags = 0;

    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(payload, 9);
        flags |= 0x01;
    } else if (m_compressionMode == CompressionAuto) {
        // Kept only when it is really smaller, length prefix included; short texts often grow.
        const QByteArray compressed = qCompress(payload, 9);
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= 0x01;
        }
    }

    // Taken over the payload as sent, compressed or not, so that deciphering can check it before
    // it decompresses.
    QByteArray integrity;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= 0x02;
        // QDataStream writes big-endian by default, which is how DecipherBytes reads the two bytes
        // back.
        QDataStream stream(&integrity, QIODevice::WriteOnly);
        stream << checksumOf(payload);
    } else if (m_protectionMode == ProtectionHash) {
        flags |= 0x04;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    // Only makes equal texts encipher differently; no secrecy rests on it.
    body.append(char(QRandomGenerator::global()->generate() & 0xFF));
    body.append(integrity);
    body.append(payload);

    // Each output byte feeds the next, so the random first byte alters all that follow. With
    // previous 0 and key part 0 equal to 0, a random 0x41 becomes 0x41 ^ 0x00 ^ 0x01 = 0x40, and
    // the next byte is mixed with part 1 and 0x41. After 0xFF the sum wraps to 0.
    uchar previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        const uchar out = uchar(body.at(i)) ^ uchar(m_keyParts.at(i % 7)) ^ uchar(previous + 1);
        body[i] = char(out);
        previous = out;
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(char(0x03));
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNone;
    return result;
}

QString CStringCipher::DecipherText(const QString &text)
{
    const QByteArray plain = DecipherBytes(text);
    return QString::fromUtf8(plain.constData(), plain.size());
}

QString CStringCipher::DecipherText(const QByteArray &bytes)
{
    const QByteArray plain = DecipherBytes(bytes);
    return QString::fromUtf8(plain.constData(), plain.size());
}

QByteArray CStringCipher::DecipherBytes(const QString &text)
{
    return DecipherBytes(QByteArray::fromBase64(text.toLocal8Bit()));
}

QByteArray CStringCipher::DecipherBytes(const QByteArray &bytes)
{
    if (m_keyParts.isEmpty()) {
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    // Version, flags and the random byte are the least a message can hold.
    if (bytes.size() < 3)
        return QByteArray();
    if (uchar(bytes.at(0)) != 0x03) {
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }

    const uchar flags = uchar(bytes.at(1));
    QByteArray body = bytes.mid(2);

    // Chains on the cipher byte as received, saved before body[i] is overwritten; chaining on the
    // plain byte would garble the rest. The key index has to stay i % 7, as in EncipherBytes.
    uchar previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        const uchar cipherByte = uchar(body.at(i));
        body[i] = char(cipherByte ^ uchar(previous + 1) ^ uchar(m_keyParts.at(i % 7)));
        previous = cipherByte;
    }

    body.remove(0, 1);

    if (flags & 0x02) {
        if (body.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const quint16 stored = qFromBigEndian<quint16>(body.constData());
        body.remove(0, 2);
        if (stored != checksumOf(body)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & 0x04) {
        if (body.size() < 20) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = body.left(20);
        body.remove(0, 20);
        if (stored != QCryptographicHash::hash(body, QCryptographicHash::Sha1)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }

    if (flags & 0x01) {
        // Without integrity data a damaged stream is only noticed here; it must not pass as success.
        QByteArray plain;
        if (!uncompressPayload(body, &plain)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        body = plain;
    }

    m_lastError = ErrorNone;
    return body;
}

quint64 ParseCipherKey(const QString &text, bool *ok)
{
    const QString trimmed = text.trimmed();
    bool parsed = false;
    quint64 key = 0;
    // A hex number needs its prefix: "0x1F" and "31" both give 31, while "1F" fails. Failure
    // returns 0, which can also be a parsed key, so only ok tells them apart.
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        key = trimmed.mid(2).toULongLong(&parsed, 16);
    else
        key = trimmed.toULongLong(&parsed, 10);
    if (ok)
        *ok = parsed;
    return parsed ? key : 0;
}
