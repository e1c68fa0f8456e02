/*
 * Checks a keyed string cipher through round trips, stored samples, damaged messages and key
 * texts. A message opens with two bytes that are not enciphered, the version (3) and the flags.
 * The body behind them is enciphered and holds a random byte, then the checksum or hash if one is
 * used, then the payload. Tests with a matching `_data` slot run once per row of its table, and a
 * fresh cipher object is built for each row. The helpers at the top forge messages that
 * EncipherBytes() would not produce by itself.
 */
#include "Common/StringCipher.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

namespace {
// Only bits 8 to 15, here 0x7C, influence a message; the low 0x4E has no effect on it.
const quint64 kKey = 0x7C4E;
// Both stored samples decipher to this text, so changing it means making new samples.
// keyZeroWorks() also needs it to stay uncompressed under the default settings.
const QString kGuide = QStringLiteral("https://www.example.com/guide/");

// Builds the length prefix that qCompress() puts before its zlib data: 10 becomes 00 00 00 0A. The
// array must already hold four bytes, because qToBigEndian() writes straight into its buffer.
QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// An enciphered message whose payload is `payload` as given, announced as compressed. The flags
// byte is not enciphered, so a message made without compression or protection can be relabelled.
QByteArray asCompressedWithoutProtection(const QByteArray &payload)
{
    CStringCipher cipher(kKey);
    cipher.SetCompression(CStringCipher::CompressionNever);
    cipher.SetProtection(CStringCipher::ProtectionNone);
    QByteArray message = cipher.EncipherBytes(payload);
    // Without compression or protection the flags are 0, so writing 1 announces compression and
    // nothing else. The body then holds only the random byte and the payload, and deciphering goes
    // straight on to unpacking.
    message[1] = char(0x01);
    return message;
}
}

// Qt Test finds the tests through the private slots and pairs each one with the slot of the same
// name ending in `_data`. A test declared elsewhere in the class would not run.
class TestStringCipher : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void textRoundTrip();
    void knownAnswers_data();
    void knownAnswers();
    void onlyKeyBitsEightToFifteenCount();
    void sameTextEnciphersDifferently();
    void keyZeroWorks();
    void errors_data();
    void errors();
    void shortInputKeepsLastError();
    void parseKey_data();
    void parseKey();
};

void TestStringCipher::roundTrip_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("protection");
    QTest::addColumn<QByteArray>("plain");

    QByteArray random(4096, Qt::Uninitialized);
    // The fixed seed gives the same 4096 bytes on each run, so a failing row can be repeated.
    QRandomGenerator generator(20240611);
    for (int i = 0; i < random.size(); ++i)
        random[i] = char(generator.generate() & 0xFF);

    const QList<QPair<const char *, QByteArray>> inputs = {
        {"empty", QByteArray()},
        {"one byte", QByteArray(1, '\xA5')},
        {"url", kGuide.toUtf8()},
        {"long repetitive", QByteArray("https://www.example.com/").repeated(400)},
        {"random bytes", random},
    };
    // Three compression modes, three protections and five inputs give 45 rows. Mode 0 lets the
    // cipher decide, 1 forces compression and 2 forbids it.
    for (int compression = 0; compression <= 2; ++compression)
        for (int protection = 0; protection <= 2; ++protection)
            for (const auto &input : inputs)
                QTest::addRow("c%d p%d %s", compression, protection, input.first)
                    << compression << protection << input.second;
}

void TestStringCipher::roundTrip()
{
    QFETCH(int, compression);
    QFETCH(int, protection);
    QFETCH(QByteArray, plain);

    CStringCipher cipher(kKey);
    cipher.SetCompression(compression);
    cipher.SetProtection(protection);
    const QByteArray message = cipher.EncipherBytes(plain);
    QCOMPARE(cipher.LastError(), 0);
    QVERIFY(message.size() >= 3);
    QCOMPARE(int(uchar(message.at(0))), 3);

    // In mode 0 compression is used only if it makes the data strictly shorter, with the four
    // length bytes of qCompress() counted in. The 9600 repetitive bytes shrink, while the random
    // ones do not.
    const bool compressed = compression == 1 || (compression == 0 && qCompress(plain, 9).size() < plain.size());
    int flags = compressed ? 1 : 0;
    if (protection == 1)
        flags |= 2;
    else if (protection == 2)
        flags |= 4;
    QCOMPARE(int(uchar(message.at(1))), flags);

    // The second object is told only the key, so the flags byte alone must say how to unpack and
    // check the message.
    CStringCipher other(kKey);
    QCOMPARE(other.DecipherBytes(message), plain);
    QCOMPARE(other.LastError(), 0);
}

void TestStringCipher::textRoundTrip()
{
    CStringCipher cipher(kKey);
    const QString text = QStringLiteral("https://www.brannoch.example/ar/دليل/ – Grüße");
    const QString stored = cipher.EncipherText(text);
    QVERIFY(!stored.isEmpty());
    for (const QChar c : stored)
        QVERIFY(c.unicode() < 128);
    QCOMPARE(cipher.DecipherText(stored), text);
    // The overloads differ in form: a QByteArray is taken as the raw message and a QString as its
    // base64 text. Both forms must work with either result type.
    QCOMPARE(cipher.DecipherText(cipher.EncipherBytes(text)), text);
    QCOMPARE(cipher.DecipherBytes(cipher.EncipherText(QByteArray("abc"))), QByteArray("abc"));
}

// Stored samples catch a format change made to both directions at once, which a round trip would
// miss. They are only deciphered, since the random byte keeps enciphering from reproducing a fixed
// text.
void TestStringCipher::knownAnswers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("first") << QStringLiteral("AwIBgGQNeg9gElV5VSFVIQwUbQ99DmMBUDJcMB54DBh9GzM=");
    QTest::newRow("second") << QStringLiteral("AwKkJ82m06DRoeTK5JLkkr2n0LDcrcKm9ZX5l7fflYPghKo=");
}

void TestStringCipher::knownAnswers()
{
    QFETCH(QString, stored);
    CStringCipher cipher(kKey);
    QCOMPARE(cipher.DecipherText(stored), kGuide);
    QCOMPARE(cipher.LastError(), 0);
}

void TestStringCipher::onlyKeyBitsEightToFifteenCount()
{
    const QString stored = QStringLiteral("AwIBgGQNeg9gElV5VSFVIQwUbQ99DmMBUDJcMB54DBh9GzM=");
    // All three keys have 0x7C in bits 8 to 15 and differ from kKey only outside them. The wrong
    // key below has 0x7D there, a single bit apart.
    for (quint64 key : {quint64(0x7C00), quint64(0x7CFF), quint64(0xABCDEF0000007C4EULL)}) {
        CStringCipher cipher(key);
        QCOMPARE(cipher.DecipherText(stored), kGuide);
    }
    CStringCipher wrong(0x7D4E);
    QVERIFY(wrong.DecipherText(stored) != kGuide);
}

void TestStringCipher::sameTextEnciphersDifferently()
{
    CStringCipher cipher(kKey);
    const QByteArray first = cipher.EncipherBytes(kGuide);
    bool differs = false;
    // The random first byte repeats once in 256 tries; eight tries make a false failure negligible.
    for (int i = 0; i < 8 && !differs; ++i) {
        const QByteArray again = cipher.EncipherBytes(kGuide);
        QCOMPARE(cipher.DecipherText(again), kGuide);
        differs = again != first;
    }
    QVERIFY(differs);
    QCOMPARE(cipher.DecipherText(first), kGuide);
}

void TestStringCipher::keyZeroWorks()
{
    CStringCipher cipher;
    QVERIFY(!cipher.HasKey());
    cipher.SetKey(0);
    QVERIFY(cipher.HasKey());
    const QByteArray message = cipher.EncipherBytes(kGuide);
    QCOMPARE(cipher.LastError(), 0);
    QCOMPARE(cipher.DecipherText(message), kGuide);
    // With every part 0 the body is only the chain: byte i is plain i XOR (previous + 1).
    QByteArray body = message.mid(2);
    uchar previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // The chain runs over enciphered bytes, so the byte is saved before it is overwritten. The
        // sum wraps: after 0xFF the next byte is XORed with 0.
        const uchar c = uchar(body.at(i));
        body[i] = char(c ^ uchar(previous + 1));
        previous = c;
    }
    // Three bytes come before the text: the random byte and a two-byte checksum, which is the
    // default protection.
    QCOMPARE(body.mid(3), kGuide.toUtf8());
}

void TestStringCipher::errors_data()
{
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("expectedError");

    CStringCipher maker(kKey);
    const QByteArray checksummed = maker.EncipherBytes(kGuide);
    maker.SetProtection(CStringCipher::ProtectionHash);
    const QByteArray hashed = maker.EncipherBytes(kGuide);

    QByteArray badChecksum = checksummed;
    // Changing the last byte alters only the last payload byte, as no later byte is chained to it.
    // Version and flags stay valid, so the checksum has to notice.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.at(badChecksum.size() - 1) ^ 0x01);
    QByteArray badHash = hashed;
    badHash[badHash.size() - 1] = char(badHash.at(badHash.size() - 1) ^ 0x40);
    QByteArray badVersion = checksummed;
    badVersion[0] = char(0x02);

    QTest::newRow("no key") << false << checksummed << 1;
    QTest::newRow("wrong version") << true << badVersion << 2;
    QTest::newRow("payload changed, checksum") << true << badChecksum << 3;
    QTest::newRow("payload changed, hash") << true << badHash << 3;
    // Four bytes leave one checksum byte after version, flags and random byte, where two are
    // needed. The next row leaves 19 bytes for the hash, also too few.
    QTest::newRow("checksum announced, body too short") << true << checksummed.left(4) << 3;
    QTest::newRow("hash announced, body too short") << true << hashed.left(2 + 1 + 19) << 3;
    // The zlib data is intact and unpacks to one byte, but the length in front claims 2147483647.
    // The next row does the reverse, with a believable length of 10 before data that is not zlib.
    QTest::newRow("compressed length beyond the cap")
        << true << asCompressedWithoutProtection(bigEndian32(0x7FFFFFFF) + qCompress("x", 9).mid(4)) << 3;
    QTest::newRow("compressed stream damaged")
        << true << asCompressedWithoutProtection(bigEndian32(10) + QByteArray("not zlib at all")) << 3;
    QTest::newRow("compressed form without length") << true << asCompressedWithoutProtection("ab") << 3;
}

void TestStringCipher::errors()
{
    QFETCH(bool, withKey);
    QFETCH(QByteArray, message);
    QFETCH(int, expectedError);

    CStringCipher cipher;
    if (withKey)
        cipher.SetKey(kKey);
    QVERIFY(cipher.DecipherBytes(message).isEmpty());
    QCOMPARE(cipher.LastError(), expectedError);
    // The same message as base64 text must fail with the same code, so both overloads report
    // errors alike.
    QVERIFY(cipher.DecipherText(QString::fromLatin1(message.toBase64())).isEmpty());
    QCOMPARE(cipher.LastError(), expectedError);
    if (!withKey) {
        QVERIFY(cipher.EncipherBytes(kGuide).isEmpty());
        QVERIFY(cipher.EncipherText(kGuide).isEmpty());
        QCOMPARE(cipher.LastError(), 1);
    }
}

void TestStringCipher::shortInputKeepsLastError()
{
    CStringCipher cipher(kKey);
    QVERIFY(cipher.DecipherBytes(QByteArray("\x07\x02\x00\x00", 4)).isEmpty());
    QCOMPARE(cipher.LastError(), 2);
    // Two bytes cannot hold the random byte. Such input gives an empty result but leaves the 2 of
    // the previous call in place, so LastError() tells nothing new after input this short.
    QVERIFY(cipher.DecipherBytes(QByteArray("\x03\x02", 2)).isEmpty());
    QCOMPARE(cipher.LastError(), 2);
    QVERIFY(cipher.DecipherBytes(QByteArray()).isEmpty());
    QCOMPARE(cipher.LastError(), 2);

    // A relabelled, honestly compressed payload still reads back: the cap only refuses forgeries.
    const QByteArray text = QByteArray("repeat ").repeated(100);
    QCOMPARE(cipher.DecipherBytes(asCompressedWithoutProtection(qCompress(text, 9))), text);
    QCOMPARE(cipher.LastError(), 0);
}

void TestStringCipher::parseKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint64>("key");
    QTest::newRow("hex") << "0x7C4E" << true << quint64(0x7C4E);
    QTest::newRow("hex lower case, blanks") << " 0x7c4e " << true << quint64(0x7C4E);
    QTest::newRow("decimal") << "31822" << true << quint64(31822);
    // A leading zero does not mean octal, which would give 8. Only the 0x prefix selects
    // hexadecimal, so "7C4E" without it is refused.
    QTest::newRow("leading zero is decimal") << "010" << true << quint64(10);
    QTest::newRow("empty") << "" << false << quint64(0);
    QTest::newRow("bare prefix") << "0x" << false << quint64(0);
    QTest::newRow("not a number") << "7C4E" << false << quint64(0);
}

void TestStringCipher::parseKey()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(quint64, key);
    // Starting from the opposite value proves that ParseCipherKey() writes the flag on success and
    // on failure. Callers need the flag, because a failure returns 0 and 0 is also a usable key.
    bool parsed = !ok;
    QCOMPARE(ParseCipherKey(text, &parsed), key);
    QCOMPARE(parsed, ok);
}

QTEST_GUILESS_MAIN(TestStringCipher)
#include "tst_stringcipher.moc"
