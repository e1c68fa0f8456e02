#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

// Small symmetric cipher for the stored web addresses of the URL tables.
// Message: version byte 3, flags byte (1 compressed, 2 checksum, 4 SHA-1),
// then the chained-XOR body: random byte, integrity data, payload.
// The format is fixed by the stored tables; do not change it.
class CStringCipher
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum ProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error { ErrorNone = 0, ErrorNoKeySet = 1, ErrorUnknownVersion = 2, ErrorIntegrityFailed = 3 };

    CStringCipher();
    explicit CStringCipher(quint64 key);

    void SetKey(quint64 key);
    bool HasKey() const;

    void SetCompression(int mode);
    int Compression() const;
    void SetProtection(int mode);
    int Protection() const;

    int LastError() const;

    QString EncipherText(const QString &text);
    QString EncipherText(const QByteArray &bytes);
    QByteArray EncipherBytes(const QString &text);
    QByteArray EncipherBytes(const QByteArray &bytes);

    QString DecipherText(const QString &text);
    QString DecipherText(const QByteArray &bytes);
    QByteArray DecipherBytes(const QString &text);
    QByteArray DecipherBytes(const QByteArray &bytes);

    // A compressed payload announcing more than this is refused as damaged.
    static constexpr quint32 MaxUncompressedSize = 16u * 1024u * 1024u;

private:
    quint64 m_key;
    QVector<char> m_keyParts;
    int m_compressionMode;
    int m_protectionMode;
    int m_lastError;
};

// Reads a configured cipher key: "0x" followed by hex digits, or decimal digits.
// Leading and trailing blanks are ignored; anything else sets *ok to false.
quint64 ParseCipherKey(const QString &text, bool *ok);
