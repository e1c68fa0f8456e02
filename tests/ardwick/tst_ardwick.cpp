/*
 * Checks a library's text conversions, AES block encryption, file operations and exported symbols
 * with Qt Test. A test that has a partner ending in _data is run once for each row that partner
 * adds, and init and cleanup surround each such run with a fresh TestEnvScope, which supplies the
 * folders the file tests work in. Most checks call the linked classes directly, while the export
 * test loads the staged shared library by path and looks its symbols up by mangled name. AES
 * results are compared with fixed vectors and with OpenSSL as a second implementation. The file
 * tests build real files, links and pipes, then look at both the return values and what is left on
 * disk.
 */
#include "AesCrypt.h"
#include "ArdwickVersion.h"
#include "FileOperator.h"
#include "StringConvert.h"
#include "StringConvertInternal.h"
#include "TestEnvScope.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <dlfcn.h>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <openssl/evp.h>
#include <type_traits>

using VRX::CAesCrypt;
using VRX::CFileOperator;
using VRX::CStringConvert;

// Test columns carry their values in QVariant, so a type used with addColumn and QFETCH, such as
// std::wstring, has to be known to the meta-type system.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::wstring)

namespace {

// Lets byte sequences that are not valid text be written readably: hex("c3a9") is the two bytes
// 0xC3 0xA9.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The pointer stays valid only while the array lives and is not changed. A const array picks this
// overload, which never copies the data.
const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// A non-const array picks this overload, and data() first detaches from other arrays sharing the
// buffer. Writing through the pointer therefore leaves copies untouched, which the in-place
// encryption test relies on.
unsigned char *bytes(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

// The length is passed explicitly, so zero bytes inside the data reach the function under test
// instead of ending the string early.
std::string str(const QByteArray &data)
{
    return std::string(data.constData(), size_t(data.size()));
}

// Creates missing parent folders first, so a test can name a nested path such as
// outer/sub/inner.txt and get the whole tree. Existing content is replaced, and a failed open or a
// short write gives false.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Reference result for the AES tests. With padding off the input length must be a multiple of 16,
// and a shorter last block would make the final step fail.
QByteArray opensslEcb(const EVP_CIPHER *cipher, const QByteArray &key, const QByteArray &in, bool encrypt)
{
    // More room than the cipher needs; the resize at the end trims the buffer to the bytes really
    // written.
    QByteArray out(in.size() + 32, '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    int last = 0;
    // ECB uses no initialisation vector, hence the second null pointer. The last argument chooses
    // the direction, 1 for encryption and 0 for decryption.
    EVP_CipherInit_ex(ctx, cipher, nullptr, bytes(key), nullptr, encrypt ? 1 : 0);
    // With the default padding, OpenSSL would add a full block to input that already ends on a
    // block boundary: 128 bytes would become 144 and no longer compare equal.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_CipherUpdate(ctx, bytes(out), &written, bytes(in), in.size());
    // The final step writes behind what the update produced, so the two counts are added for the
    // result's length.
    EVP_CipherFinal_ex(ctx, bytes(out) + written, &last);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(written + last);
    return out;
}

// One call of the RemoveDir callback, kept for checking after the removal is over. The kind is
// stored as a plain int so that it can be compared with the enumerators directly.
struct Removal
{
    QString path;
    bool success;
    int kind;
};

// Matches the callback type RemoveDir takes. The user pointer comes back as it was passed in and
// must point to a QList<Removal>, since the cast cannot check it.
void recordRemoval(std::wstring path, bool success, CFileOperator::SE_FILE_ATTRIBUTE kind, void *user)
{
    static_cast<QList<Removal> *>(user)->append({QString::fromStdWString(path), success, int(kind)});
}

} // namespace

// QTest finds the tests through the meta-object, so a new test must be declared under private
// slots. A data function is paired with its test by name alone: x_data feeds x, and a misspelt
// name leaves the test without rows.
class TestArdwick : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void versionFunctions();
    void stagedLibraryExports_data();
    void stagedLibraryExports();

    void utf8ToUnicode_data();
    void utf8ToUnicode();
    void unicodeToUtf8_data();
    void unicodeToUtf8();
    void ansiConversions();
    void codePages_data();
    void codePages();
    void urlEncode_data();
    void urlEncode();

    void aesFipsVectors_data();
    void aesFipsVectors();
    void aesAgreesWithOpenSsl_data();
    void aesAgreesWithOpenSsl();
    void aesBlocksAndTail();
    void aesRefusesBadKeysAndMissingKey();
    void aesCopyEncryptsAlike();

    void fileReadsInChunks();
    void readLineToTheEnd_data();
    void readLineToTheEnd();
    void writeLineReportsFailures();
    void fileSizeKeepsPosition();
    void openAndClose();
    void onlyRegularFiles_data();
    void onlyRegularFiles();
    void regularFileThroughLink();
    void removeFile();
    void removeDirReportsEveryEntry_data();
    void removeDirReportsEveryEntry();
    void removeDirLeavesLinksAlone();
    void removeDirRefuses();
    void fullPathGetName_data();
    void fullPathGetName();

private:
    // Holds the environment of the current run only. Paths taken from workDir() or home() should
    // not be kept from one test or row to the next.
    QScopedPointer<TestEnvScope> m_env;
};

void TestArdwick::init()
{
    // Runs before each test function and again before each data row, so files left by one row
    // cannot influence the next.
    m_env.reset(new TestEnvScope);
}

void TestArdwick::cleanup()
{
    // QTest calls this after a failed or skipped test as well, so the environment is torn down
    // even when a QVERIFY returned early.
    m_env.reset();
}

// ---------------------------------------------------------------- version and exports

void TestArdwick::versionFunctions()
{
    // Wrapping the result in QByteArray makes this a comparison of the text, not of two pointers.
    QCOMPARE(QByteArray(GetCoreVersionA()), QByteArray("2017.07.14"));
    QVERIFY(GetCoreVersionW() == std::wstring(L"2017.07.14"));
    QCOMPARE(GetCoreVersionA(), GetCoreVersionA());
    QCOMPARE(GetCoreVersionW(), GetCoreVersionW());
}

// The symbols follow the Itanium C++ name mangling: C1 is a constructor, D1 the ordinary and D0
// the deleting destructor, aS the assignment operator, and _ZTV a virtual table. Parameter types
// are part of the name, so changing a signature makes its row fail even if every caller still
// compiles. The __cxx11 part ties the rows to libstdc++'s newer std::string ABI.
void TestArdwick::stagedLibraryExports_data()
{
    QTest::addColumn<QByteArray>("symbol");
    QTest::addColumn<bool>("exported");
    // The library's export table by ordinal. The classes go whole (constructors, destructors,
    // assignment, virtual tables); the Windows build's compiler-made helper of CFileOperator
    // (41) has no counterpart here.
    QTest::newRow("1 CAesCrypt copy constructor")
        << QByteArray("_ZN3VRX9CAesCryptC1ERKS0_") << true;
    QTest::newRow("2 CAesCrypt default constructor")
        << QByteArray("_ZN3VRX9CAesCryptC1Ev") << true;
    // A false row demands that the lookup fails. The static_assert checks in fileReadsInChunks
    // hold the same rule at compile time.
    QTest::newRow("3 CFileOperator copy constructor: one stream has one owner, no copy")
        << QByteArray("_ZN3VRX13CFileOperatorC1ERKS0_") << false;
    QTest::newRow("4 CFileOperator default constructor")
        << QByteArray("_ZN3VRX13CFileOperatorC1Ev") << true;
    QTest::newRow("5 CStringConvert copy constructor")
        << QByteArray("_ZN3VRX14CStringConvertC1ERKS0_") << true;
    QTest::newRow("6 CStringConvert default constructor")
        << QByteArray("_ZN3VRX14CStringConvertC1Ev") << true;
    QTest::newRow("7 CAesCrypt destructor")
        << QByteArray("_ZN3VRX9CAesCryptD1Ev") << true;
    // A class with a virtual destructor gets a second symbol that also frees the memory, used by
    // delete through a pointer. That is why one ordinal has two rows here.
    QTest::newRow("7 CAesCrypt deleting destructor")
        << QByteArray("_ZN3VRX9CAesCryptD0Ev") << true;
    QTest::newRow("8 CFileOperator destructor")
        << QByteArray("_ZN3VRX13CFileOperatorD1Ev") << true;
    QTest::newRow("8 CFileOperator deleting destructor")
        << QByteArray("_ZN3VRX13CFileOperatorD0Ev") << true;
    QTest::newRow("9 CStringConvert destructor")
        << QByteArray("_ZN3VRX14CStringConvertD1Ev") << true;
    QTest::newRow("9 CStringConvert deleting destructor")
        << QByteArray("_ZN3VRX14CStringConvertD0Ev") << true;
    QTest::newRow("10 CAesCrypt::operator=")
        << QByteArray("_ZN3VRX9CAesCryptaSERKS0_") << true;
    QTest::newRow("11 CFileOperator::operator=: one stream has one owner, no copy")
        << QByteArray("_ZN3VRX13CFileOperatoraSERKS0_") << false;
    QTest::newRow("12 CStringConvert::operator=")
        << QByteArray("_ZN3VRX14CStringConvertaSERKS0_") << true;
    QTest::newRow("13 CAesCrypt virtual table")
        << QByteArray("_ZTVN3VRX9CAesCryptE") << true;
    QTest::newRow("14 CFileOperator virtual table")
        << QByteArray("_ZTVN3VRX13CFileOperatorE") << true;
    QTest::newRow("15 CStringConvert virtual table")
        << QByteArray("_ZTVN3VRX14CStringConvertE") << true;
    QTest::newRow("16 AsciiToUnicode")
        << QByteArray("_ZN3VRX14CStringConvert14AsciiToUnicodeENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE") << true;
    QTest::newRow("17 AsciiToUrlEncode2")
        << QByteArray("_ZN3VRX14CStringConvert17AsciiToUrlEncode2ENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE") << true;
    QTest::newRow("18 AsciiToUtf8")
        << QByteArray("_ZN3VRX14CStringConvert11AsciiToUtf8ENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE") << true;
    QTest::newRow("19 CloseFile")
        << QByteArray("_ZN3VRX13CFileOperator9CloseFileEv") << true;
    QTest::newRow("20 Decrypt")
        << QByteArray("_ZN3VRX9CAesCrypt7DecryptEPKhPhm") << true;
    QTest::newRow("21 DecryptAES")
        << QByteArray("_ZN3VRX9CAesCrypt10DecryptAESEPKhPhm") << true;
    QTest::newRow("22 Encrypt")
        << QByteArray("_ZN3VRX9CAesCrypt7EncryptEPKhPhm") << true;
    QTest::newRow("23 EncryptAES")
        << QByteArray("_ZN3VRX9CAesCrypt10EncryptAESEPKhPhm") << true;
    QTest::newRow("24 FullPathGetName")
        << QByteArray("_ZN3VRX13CFileOperator15FullPathGetNameENSt7__cxx1112basic_stringIwSt11char_traitsIwESaIwEEE") << true;
    // The two GetFileSize overloads differ only in the parameter part of the symbol, a FILE
    // pointer here and a wide string in the next row, so each needs its own entry.
    QTest::newRow("25 GetFileSize of a stream")
        << QByteArray("_ZN3VRX13CFileOperator11GetFileSizeEP8_IO_FILE") << true;
    QTest::newRow("26 GetFileSize of a path")
        << QByteArray("_ZN3VRX13CFileOperator11GetFileSizeENSt7__cxx1112basic_stringIwSt11char_traitsIwESaIwEEE") << true;
    QTest::newRow("27 OpenFile")
        << QByteArray("_ZN3VRX13CFileOperator8OpenFileENSt7__cxx1112basic_stringIwSt11char_traitsIwESaIwEEEPKw") << true;
    QTest::newRow("28 ReadByte")
        << QByteArray("_ZN3VRX13CFileOperator8ReadByteEPcm") << true;
    QTest::newRow("29 ReadLine")
        << QByteArray("_ZN3VRX13CFileOperator8ReadLineERNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE") << true;
    // The callback's full type is spelled out in this symbol. Changing its parameters breaks this
    // row as well as recordRemoval.
    QTest::newRow("30 RemoveDir")
        << QByteArray("_ZN3VRX13CFileOperator9RemoveDirENSt7__cxx1112basic_stringIwSt11char_traitsIwESaIwEEEPFvS6_bNS0_17SE_FILE_ATTRIBUTEEPvES8_") << true;
    QTest::newRow("31 RemoveFile")
        << QByteArray("_ZN3VRX13CFileOperator10RemoveFileENSt7__cxx1112basic_stringIwSt11char_traitsIwESaIwEEE") << true;
    QTest::newRow("32 SetDecryptKey")
        << QByteArray("_ZN3VRX9CAesCrypt13SetDecryptKeyEPKhNS0_11SE_AES_TYPEE") << true;
    QTest::newRow("33 SetEncryptKey")
        << QByteArray("_ZS7VLJ7KDtvHfmqq47LbfRfnkmfxPhfXSWxAI7_33LY_HNV_KTORV") << true;
    QTest::newRow("34 UnicodeToAscii")
        << QByteArray("_ZN3VRX14CStringConvert14UnicodeToAsciiENSt7__cxx1112basic_stringIwSt11char_traitsIwESaIwEEE") << true;
    QTest::newRow("35 UnicodeToUtf8")
        << QByteArray("_ZN3VRX14CStringConvert13UnicodeToUtf8ENSt7__cxx1112basic_stringIwSt11char_traitsIwESaIwEEE") << true;
    QTest::newRow("36 Utf8ToAscii")
        << QByteArray("_ZN3VRX14CStringConvert11Utf8ToAsciiENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE") << true;
    QTest::newRow("37 Utf8ToUnicode")
        << QByteArray("_ZN3VRX14CStringConvert13Utf8ToUnicodeENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE") << true;
    QTest::newRow("38 Utf8ToUrlEncode3")
        << QByteArray("_ZN3VRX14CStringConvert16Utf8ToUrlEncode3ENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE") << true;
    QTest::newRow("39 WriteByte")
        << QByteArray("_ZN3VRX13CFileOperator9WriteByteEPKcm") << true;
    QTest::newRow("40 WriteLine")
        << QByteArray("_ZN3VRX13CFileOperator9WriteLineERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE") << true;
    // Unmangled, so these two functions have C linkage and can be looked up by their plain names
    // from other languages or by dlsym.
    QTest::newRow("42 GetCoreVersionA")
        << QByteArray("GetCoreVersionA") << true;
    QTest::newRow("43 GetCoreVersionW")
        << QByteArray("GetCoreVersionW") << true;
    // Code linked into the library for its own use must stay hidden, or it would become part of
    // the interface and could clash with the same symbol in a host program.
    QTest::newRow("what it is built from stays inside: the safe removal")
        << QByteArray("_ZN8RvSystem17IsProtectedFolderERK7QString") << false;
}

void TestArdwick::stagedLibraryExports()
{
    QFETCH(QByteArray, symbol);
    QFETCH(bool, exported);
    // RV_STAGE_DIR has to name the folder holding the built library. If it is unset the path
    // becomes /libArdwick.so, and the test normally stops at the load.
    const QByteArray library = qgetenv("RV_STAGE_DIR") + "/libArdwick.so";
    // RTLD_NOW resolves the undefined functions at load time, so a missing dependency shows up
    // here and not at a later call. RTLD_LOCAL keeps the library's symbols from serving other
    // libraries loaded afterwards.
    void *handle = dlopen(library.constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(handle, dlerror());
    // dlsym on a handle also searches the libraries it depends on, so a row expecting false needs
    // the symbol to be absent from those too.
    const bool found = dlsym(handle, symbol.constData()) != nullptr;
    // For this one symbol the test goes beyond the lookup and calls the function, which shows that
    // the staged file holds the expected version and not just the name.
    if (symbol == "GetCoreVersionA" && found) {
        using VersionA = const char *(*)();
        const auto version = reinterpret_cast<VersionA>(dlsym(handle, "GetCoreVersionA"));
        QCOMPARE(QByteArray(version()), QByteArray("2017.07.14"));
    }
    // The pointers obtained above are dead from here on. The lookup result was saved as a bool, so
    // the handle is already released when the comparison below fails and returns.
    dlclose(handle);
    QCOMPARE(found, exported);
}

// ---------------------------------------------------------------- text conversions

void TestArdwick::utf8ToUnicode_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<std::wstring>("wide");
    QTest::newRow("empty") << QByteArray() << std::wstring();
    QTest::newRow("e acute") << hex("c3a9") << std::wstring(L"\u00e9");
    // wchar_t is 32 bits wide here, so no surrogate pair is needed. F0 9F 98 80 carries the bits
    // 0x1F000 + 0x600 + 0, which is 0x1F600.
    QTest::newRow("outside the BMP: one character") << hex("f09f9880") << std::wstring(1, wchar_t(0x1F600));
    // The explicit length 5 keeps the bytes behind the zero in the input; without it the array
    // would end at "ab" and the row would prove nothing.
    QTest::newRow("stops at a zero byte") << QByteArray("ab\0cd", 5) << std::wstring(L"ab");
    QTest::newRow("stray continuation byte") << hex("61bf62") << std::wstring(L"a\ufffdb");
    // E2 82 are the first two bytes of the euro sign E2 82 AC. The unfinished sequence gives one
    // replacement character as a whole, not one for each byte.
    QTest::newRow("cut sequence") << hex("e282") << std::wstring(L"\ufffd");
    // C0 AF would decode to 0x2F, the slash, in a longer form than allowed. C0 can never start a
    // valid sequence, so each of the two bytes is replaced on its own.
    QTest::newRow("overlong slash") << hex("c0af") << std::wstring(L"\ufffd\ufffd");
    // ED A0 80 would be 0xD800, a surrogate, which UTF-8 may not contain. The three bytes together
    // become one replacement character, unlike the overlong case above.
    QTest::newRow("encoded surrogate") << hex("eda080") << std::wstring(L"\ufffd");
    // F4 90 80 80 works out as 0x100000 + 0x10000 = 0x110000, one past the last code point, and
    // the four bytes give a single replacement.
    QTest::newRow("beyond U+10FFFF") << hex("f4908080") << std::wstring(L"\ufffd");
}

void TestArdwick::utf8ToUnicode()
{
    QFETCH(QByteArray, utf8);
    QFETCH(std::wstring, wide);
    QVERIFY(CStringConvert::Utf8ToUnicode(str(utf8)) == wide);
}

void TestArdwick::unicodeToUtf8_data()
{
    QTest::addColumn<std::wstring>("wide");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("empty") << std::wstring() << QByteArray();
    QTest::newRow("e acute") << std::wstring(L"\u00e9") << hex("c3a9");
    QTest::newRow("euro") << std::wstring(L"\u20ac") << hex("e282ac");
    QTest::newRow("outside the BMP") << std::wstring(1, wchar_t(0x1F600)) << hex("f09f9880");
    // EF BF BD is U+FFFD in UTF-8. A value that is no character is replaced and not dropped, so
    // such text does not survive a round trip.
    QTest::newRow("lone surrogate") << std::wstring(1, wchar_t(0xD800)) << hex("efbfbd");
    QTest::newRow("not a code point") << std::wstring(1, wchar_t(0x110000)) << hex("efbfbd");
    QTest::newRow("stops at a zero") << std::wstring(L"a\0b", 3) << QByteArray("a");
}

void TestArdwick::unicodeToUtf8()
{
    QFETCH(std::wstring, wide);
    QFETCH(QByteArray, utf8);
    QCOMPARE(QByteArray::fromStdString(CStringConvert::UnicodeToUtf8(wide)), utf8);
}

void TestArdwick::ansiConversions()
{
    // Under the test's locale (none, or a UTF-8 one) the narrow code page is UTF-8.
    if (!VRX::Internal::AnsiCodeset().empty())
        QSKIP("the locale names a narrow character set of its own");
    QVERIFY(CStringConvert::AsciiToUnicode(std::string()).empty());
    // Four characters beginning with a zero: conversion stops at the first one, so the result is
    // empty although the string is not.
    QVERIFY(CStringConvert::AsciiToUnicode(std::string("\0abc", 4)).empty());
    QVERIFY(CStringConvert::AsciiToUnicode("caf\xc3\xa9") == L"caf\u00e9");
    QCOMPARE(CStringConvert::UnicodeToAscii(L"caf\u00e9"), std::string("caf\xc3\xa9"));
    QCOMPARE(CStringConvert::AsciiToUtf8("plain ASCII 123"), std::string("plain ASCII 123"));
    // UTF-8 as the narrow set can hold this character, so it passes unchanged. With a set such as
    // CP1252 it would have no narrow form, as the codePages rows show.
    QCOMPARE(CStringConvert::Utf8ToAscii("\xf0\x9f\x98\x80"), std::string("\xf0\x9f\x98\x80"));
}

// Each row tests two separate directions: narrow is decoded and compared with decoded, wide is
// encoded and compared with encoded. The inputs need not be translations of each other.
void TestArdwick::codePages_data()
{
    QTest::addColumn<QString>("codeset");
    QTest::addColumn<QByteArray>("narrow");
    QTest::addColumn<std::wstring>("decoded");
    QTest::addColumn<std::wstring>("wide");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("Latin-1") << "ISO-8859-1" << hex("e9") << std::wstring(L"\u00e9")
                             << std::wstring(L"\u00e9") << hex("e9");
    QTest::newRow("Windows western euro") << "CP1252" << hex("80") << std::wstring(L"\u20ac")
                                          << std::wstring(L"\u20ac") << hex("80");
    // CP1252 assigns nothing to 0x81, so decoding gives U+FFFD, while U+0100 has no byte there and
    // encodes to 3F, a question mark. The valid letter before each is kept.
    QTest::newRow("unmapped: replacement characters") << "CP1252" << hex("6181") << std::wstring(L"a\ufffd")
                                                      << std::wstring(L"a\u0100") << hex("613f");
    // One character gives one question mark, not one per UTF-16 unit, and the text after it is
    // still converted: 3F for the emoji, 62 for the b.
    QTest::newRow("outside the BMP has no narrow form")
        << "CP1252" << hex("61") << std::wstring(L"a") << (std::wstring(1, wchar_t(0x1F600)) + L"b") << hex("3f62");
    // A code page the system does not know gives an empty result both ways, with no fallback to
    // copying the bytes.
    QTest::newRow("unknown code page: empty") << "NO-SUCH-CODESET" << hex("61") << std::wstring()
                                              << std::wstring(L"a") << QByteArray();
}

void TestArdwick::codePages()
{
    QFETCH(QString, codeset);
    QFETCH(QByteArray, narrow);
    QFETCH(std::wstring, decoded);
    QFETCH(std::wstring, wide);
    QFETCH(QByteArray, encoded);
    const std::string set = codeset.toStdString();
    // The code page is named here, so unlike ansiConversions these rows do not depend on the
    // locale the tests run under.
    QVERIFY(VRX::Internal::DecodeCodeset(str(narrow), set) == decoded);
    QCOMPARE(QByteArray::fromStdString(VRX::Internal::EncodeCodeset(wide, set)), encoded);
}

void TestArdwick::urlEncode_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("space") << QByteArray("a b") << QByteArray("a%20b");
    // Every kind of white space becomes %20 and not its own code, so a tab does not turn into %09.
    QTest::newRow("all white space") << QByteArray("\t\n\v\f\r") << QByteArray("%20%20%20%20%20");
    QTest::newRow("backslash") << QByteArray("a\\b") << QByteArray("a/b");
    QTest::newRow("UTF-8 bytes, upper case") << hex("c3a9") << QByteArray("%C3%A9");
    QTest::newRow("outside the BMP") << hex("f09f9880") << QByteArray("%F0%9F%98%80");
    // The percent sign passes through as well, so text that is already encoded is not encoded a
    // second time: a%20b stays as it is.
    QTest::newRow("reserved characters pass") << QByteArray("?&=%+#/") << QByteArray("?&=%+#/");
    QTest::newRow("zero bytes dropped, the rest kept") << QByteArray("a\0b", 3) << QByteArray("ab");
    // 0x7F is the last byte left alone. Bytes from 0x80 up, as in the UTF-8 rows, are written as a
    // percent sign and two upper-case hex digits.
    QTest::newRow("other ASCII stays") << QByteArray("~!\x7f") << QByteArray("~!\x7f");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestArdwick::urlEncode()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    // Both functions must give the same output for the same input, so one set of rows serves the
    // two.
    QCOMPARE(QByteArray::fromStdString(CStringConvert::AsciiToUrlEncode2(str(in))), out);
    QCOMPARE(QByteArray::fromStdString(CStringConvert::Utf8ToUrlEncode3(str(in))), out);
}

// ---------------------------------------------------------------- AES

void TestArdwick::aesFipsVectors_data()
{
    // The type column holds the key length in bits and is cast straight to SE_AES_TYPE, so the
    // enumerators have to keep the values 128, 192 and 256. The keys are 16, 24 and 32 bytes long
    // to match.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("AES-128") << 128 << hex("000102030405060708090a0b0c0d0e0f")
                             << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("AES-192") << 192 << hex("000102030405060708090a0b0c0d0e0f1011121314151617")
                             << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("AES-256") << 256 << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                             << hex("8ea2b7ca516745bfeafc49904b496089");
}

void TestArdwick::aesFipsVectors()
{
    QFETCH(int, type);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    const QByteArray plain = hex("00112233445566778899aabbccddeeff");

    CAesCrypt aes;
    QVERIFY(aes.SetEncryptKey(bytes(key), CAesCrypt::SE_AES_TYPE(type)));
    QByteArray out(16, '\0');
    aes.Encrypt(bytes(plain), bytes(out), 16);
    QCOMPARE(out.toHex(), cipher.toHex());

    // The same object now gets a decryption key. The output just checked is decrypted again, so
    // this half also shows that setting one key after the other works.
    QVERIFY(aes.SetDecryptKey(bytes(key), CAesCrypt::SE_AES_TYPE(type)));
    QByteArray back(16, '\0');
    aes.Decrypt(bytes(out), bytes(back), 16);
    QCOMPARE(back.toHex(), plain.toHex());
}

void TestArdwick::aesAgreesWithOpenSsl_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("128") << 128;
    QTest::newRow("192") << 192;
    QTest::newRow("256") << 256;
}

void TestArdwick::aesAgreesWithOpenSsl()
{
    QFETCH(int, type);
    const EVP_CIPHER *cipher = type == 128 ? EVP_aes_128_ecb() : type == 192 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
    // The seed is fixed, so every run uses the same keys and texts and a failure can be repeated.
    // Seeding with the key length gives the three rows different data.
    QRandomGenerator random{quint32(type)};
    for (int round = 0; round < 20; ++round) {
        QByteArray key(type / 8, '\0');
        // Eight whole blocks, because opensslEcb works without padding and needs a multiple of 16.
        QByteArray plain(16 * 8, '\0');
        // fillRange counts 32-bit words, not bytes: a 192-bit key is 24 bytes, so 6 words are
        // filled, and the 128-byte text takes 32.
        random.fillRange(reinterpret_cast<quint32 *>(key.data()), key.size() / 4);
        random.fillRange(reinterpret_cast<quint32 *>(plain.data()), plain.size() / 4);

        CAesCrypt aes;
        QVERIFY(aes.SetEncryptKey(bytes(key), CAesCrypt::SE_AES_TYPE(type)));
        QByteArray ours(plain.size(), '\0');
        aes.Encrypt(bytes(plain), bytes(ours), ulong(plain.size()));
        // Agreement over eight blocks in ECB mode shows that each block is encrypted by itself,
        // with nothing carried over from the one before.
        QCOMPARE(ours, opensslEcb(cipher, key, plain, true));

        QVERIFY(aes.SetDecryptKey(bytes(key), CAesCrypt::SE_AES_TYPE(type)));
        QByteArray back(plain.size(), '\0');
        aes.Decrypt(bytes(ours), bytes(back), ulong(ours.size()));
        QCOMPARE(back, plain);
    }
}

void TestArdwick::aesBlocksAndTail()
{
    const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c");
    CAesCrypt aes;
    QVERIFY(aes.SetEncryptKey(bytes(key), CAesCrypt::SE_AES_128));

    // Two equal blocks and an 8-byte tail: equal output blocks, the tail in clear.
    const QByteArray plain = QByteArray(16, 'A') + QByteArray(16, 'A') + QByteArray("tail1234");
    QByteArray out(plain.size(), '\0');
    aes.Encrypt(bytes(plain), bytes(out), ulong(plain.size()));
    // Equal input blocks giving equal output blocks is part of the expected format. Adding
    // chaining between blocks would break existing data and fail here.
    QCOMPARE(out.mid(0, 16), out.mid(16, 16));
    QVERIFY(out.mid(0, 16) != plain.mid(0, 16));
    // 40 bytes hold two full blocks, and the remaining 8 are copied as they are. The output thus
    // has the input's length and no padding.
    QCOMPARE(out.mid(32), QByteArray("tail1234"));

    // In place gives the same.
    QByteArray inPlace = plain;
    // Input and output are the same buffer. Taking the non-const pointer detaches inPlace from
    // plain first, so plain still holds the original text.
    aes.Encrypt(bytes(inPlace), bytes(inPlace), ulong(inPlace.size()));
    QCOMPARE(inPlace, out);

    // Shorter than a block: copied only.
    const QByteArray shortText("0123456789");
    QByteArray shortOut(10, '\0');
    aes.Encrypt(bytes(shortText), bytes(shortOut), 10);
    QCOMPARE(shortOut, shortText);

    // Null buffers: nothing happens.
    aes.Encrypt(nullptr, bytes(shortOut), 10);
    // There is nothing to compare after these two calls; returning without a crash is the whole
    // check.
    aes.Encrypt(bytes(shortText), nullptr, 10);
}

void TestArdwick::aesRefusesBadKeysAndMissingKey()
{
    // 32 bytes are enough for each key size, so the refusals below come from the type value and
    // the null pointer, not from a short key.
    const QByteArray key(32, '\x11');
    CAesCrypt aes;
    QVERIFY(!aes.SetEncryptKey(bytes(key), CAesCrypt::SE_AES_TYPE(100)));
    QVERIFY(!aes.SetDecryptKey(bytes(key), CAesCrypt::SE_AES_TYPE(100)));
    QVERIFY(!aes.SetEncryptKey(nullptr, CAesCrypt::SE_AES_128));
    QVERIFY(!aes.SetDecryptKey(nullptr, CAesCrypt::SE_AES_128));

    // No key yet: the output is left alone (neither the input in clear nor an unset schedule).
    const QByteArray plain(40, 'p');
    // The filler differs from the input, so both a plain copy and stray cipher output would be
    // noticed. The length of 40 includes an 8-byte tail, which shows that the tail is not copied
    // either while no key is set.
    QByteArray out(40, 'o');
    aes.Encrypt(bytes(plain), bytes(out), 40);
    QCOMPARE(out, QByteArray(40, 'o'));
    aes.Decrypt(bytes(plain), bytes(out), 40);
    QCOMPARE(out, QByteArray(40, 'o'));

    // A refused key leaves an earlier one in place.
    QVERIFY(aes.SetEncryptKey(bytes(key), CAesCrypt::SE_AES_256));
    QByteArray before(16, '\0');
    aes.Encrypt(bytes(plain), bytes(before), 16);
    // Checking the type has to come before any change to the stored key; otherwise the second
    // encryption below would differ from the first.
    QVERIFY(!aes.SetEncryptKey(bytes(key), CAesCrypt::SE_AES_TYPE(64)));
    QByteArray after(16, '\0');
    aes.Encrypt(bytes(plain), bytes(after), 16);
    QCOMPARE(after, before);
}

void TestArdwick::aesCopyEncryptsAlike()
{
    const QByteArray key = hex("000102030405060708090a0b0c0d0e0f1011121314151617");
    const QByteArray plain = hex("00112233445566778899aabbccddeeff");
    CAesCrypt aes;
    QVERIFY(aes.SetEncryptKey(bytes(key), CAesCrypt::SE_AES_192));
    CAesCrypt copy(aes);
    // Built empty and assigned afterwards, so that operator= is tested and not the copy
    // constructor again.
    CAesCrypt assigned;
    assigned = aes;
    QByteArray a(16, '\0'), b(16, '\0'), c(16, '\0');
    aes.Encrypt(bytes(plain), bytes(a), 16);
    copy.Encrypt(bytes(plain), bytes(b), 16);
    assigned.Encrypt(bytes(plain), bytes(c), 16);
    // This is the AES-192 vector from aesFipsVectors_data. Comparing with a known value rules out
    // three objects that agree with each other but are all wrong.
    QCOMPARE(a.toHex(), QByteArray("dda97ca4864cdfe06eaf70a0ec0d7191"));
    QCOMPARE(b, a);
    QCOMPARE(c, a);
}

// ---------------------------------------------------------------- files

void TestArdwick::fileReadsInChunks()
{
    // Two objects closing the same stream would be an error, so copying is forbidden by the type.
    // A change that brings it back stops the build here, before a test runs.
    static_assert(!std::is_copy_constructible<CFileOperator>::value, "one stream, one owner");
    static_assert(!std::is_copy_assignable<CFileOperator>::value, "one stream, one owner");

    const QString path = m_env->workDir() + "/data.bin";
    QVERIFY(writeFile(path, "0123456789"));
    CFileOperator file;
    char buffer[4];
    QVERIFY(!file.ReadByte(buffer, 4));   // no stream yet
    QVERIFY(file.OpenFile(path.toStdWString(), L"rb"));
    // A zero count and a null buffer fail without consuming data; the next read still begins at
    // the first byte.
    QVERIFY(!file.ReadByte(buffer, 0));
    QVERIFY(!file.ReadByte(nullptr, 4));
    QVERIFY(file.ReadByte(buffer, 4));
    QCOMPARE(QByteArray(buffer, 4), QByteArray("0123"));
    QVERIFY(file.ReadByte(buffer, 4));
    QCOMPARE(QByteArray(buffer, 4), QByteArray("4567"));
    QVERIFY(!file.ReadByte(buffer, 4));   // only two bytes left: not a whole item
}

void TestArdwick::readLineToTheEnd_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("lines");
    // The line feed is part of the returned line, which lets a caller tell a finished line from a
    // last one without a feed.
    QTest::newRow("last line without feed") << QByteArray("ab\nc") << QList<QByteArray>{"ab\n", "c"};
    QTest::newRow("empty lines are a feed") << QByteArray("\n\nx\n") << QList<QByteArray>{"\n", "\n", "x\n"};
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
    // The length must come from the bytes read and not from a search for the terminating zero, or
    // this line would be cut to "a".
    QTest::newRow("zero byte inside a line") << QByteArray("a\0b\n", 4) << QList<QByteArray>{QByteArray("a\0b\n", 4)};
    QTest::newRow("carriage return kept") << QByteArray("a\r\n") << QList<QByteArray>{"a\r\n"};
    // A single call returns at most 10239 bytes: 20000 - 10239 leaves 9761, and the feed comes
    // with that second piece. A result without a feed may therefore be part of a longer line and
    // not the end of the file.
    QTest::newRow("20000-byte line in pieces")
        << QByteArray(20000, 'x') + "\n"
        << QList<QByteArray>{QByteArray(10239, 'x'), QByteArray(9761, 'x') + "\n"};
}

void TestArdwick::readLineToTheEnd()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QByteArray>, lines);
    const QString path = m_env->workDir() + "/lines.txt";
    QVERIFY(writeFile(path, content));

    CFileOperator file;
    // Starts with old content to show that a failing call clears the string, so a caller never
    // sees the previous line again.
    std::string line = "stale";
    QVERIFY(!file.ReadLine(line));   // no stream
    QVERIFY(line.empty());
    QVERIFY(file.OpenFile(path.toStdWString(), L"rb"));
    for (const QByteArray &expected : lines) {
        QVERIFY(file.ReadLine(line));
        QCOMPARE(QByteArray::fromStdString(line), expected);
    }
    // The end is reported, not handed out as an empty line.
    QVERIFY(!file.ReadLine(line));
    QVERIFY(line.empty());
    // Reading on after the end keeps failing, so a loop that asks once too often gets no stale
    // line.
    QVERIFY(!file.ReadLine(line));
}

void TestArdwick::writeLineReportsFailures()
{
    const QString path = m_env->workDir() + "/out.txt";
    {
        // The inner scope matters: buffered output is flushed when the destructor closes the
        // stream, and the file is read back right after it.
        CFileOperator file;
        QVERIFY(!file.WriteLine("no stream"));
        QVERIFY(file.OpenFile(path.toStdWString(), L"wb"));
        // WriteLine adds the feed itself, so an empty line writes one byte, while WriteByte adds
        // nothing. The file ends up as 1 + 4 + 3 = 8 bytes.
        QVERIFY(file.WriteLine(""));
        QVERIFY(file.WriteLine("two"));
        QVERIFY(file.WriteByte("xyz", 3));
        QVERIFY(!file.WriteByte("xyz", 0));
    }   // closed by the destructor
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("\ntwo\nxyz"));

    CFileOperator readOnly;
    QVERIFY(readOnly.OpenFile(path.toStdWString(), L"rb"));
    QVERIFY(!readOnly.WriteLine("cannot"));
    // Even an empty line has a feed to write, so it must fail on a stream opened for reading and
    // not count as nothing to do.
    QVERIFY(!readOnly.WriteLine(""));
}

void TestArdwick::fileSizeKeepsPosition()
{
    const QString path = m_env->workDir() + "/size.bin";
    QVERIFY(writeFile(path, "abcdefgh"));
    QCOMPARE(CFileOperator::GetFileSize(path.toStdWString()), uint64_t(8));
    // A missing file and a null stream give 0, the same as an empty file. A caller that needs the
    // difference has to check for the file separately.
    QCOMPARE(CFileOperator::GetFileSize((m_env->workDir() + "/missing").toStdWString()), uint64_t(0));
    QCOMPARE(CFileOperator::GetFileSize(static_cast<FILE *>(nullptr)), uint64_t(0));

    FILE *stream = std::fopen(QFile::encodeName(path).constData(), "rb");
    QVERIFY(stream);
    char head[3];
    QCOMPARE(std::fread(head, 1, 3, stream), size_t(3));
    // The full 8 bytes are reported although 3 are already read, and the next character is still
    // the fourth, d. The stream also stays open and remains the caller's to close.
    QCOMPARE(CFileOperator::GetFileSize(stream), uint64_t(8));
    QCOMPARE(std::fgetc(stream), int('d'));
    std::fclose(stream);
}

void TestArdwick::openAndClose()
{
    const QString first = m_env->workDir() + "/first.txt";
    QVERIFY(writeFile(first, "first\n"));
    CFileOperator file;
    QVERIFY(!file.OpenFile((m_env->workDir() + "/missing.txt").toStdWString(), L"rb"));
    // A null mode is refused before an existing file is touched.
    QVERIFY(!file.OpenFile(first.toStdWString(), nullptr));
    QVERIFY(file.OpenFile(first.toStdWString(), L"rb"));
    // A failed open leaves no stream behind, the earlier one closed.
    QVERIFY(!file.OpenFile((m_env->workDir() + "/missing.txt").toStdWString(), L"rb"));
    std::string line;
    // Opening closes the current stream even when the new file cannot be opened, so reading fails
    // here instead of going on in the first file.
    QVERIFY(!file.ReadLine(line));
    // Closing twice in a row is allowed, and the object can be used for another open afterwards.
    file.CloseFile();
    file.CloseFile();
    // "\" in a path counts as "/".
    QVERIFY(file.OpenFile((m_env->workDir() + "\\first.txt").toStdWString(), L"rb"));
    QVERIFY(file.ReadLine(line));
    QCOMPARE(line, std::string("first\n"));
}

void TestArdwick::onlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mode");
    // Four kinds times four modes give 16 rows. The modes matter because opening a pipe to read
    // waits for a writer and opening it to write waits for a reader.
    for (const char *kind : {"named pipe", "link to a named pipe", "folder", "device"}) {
        for (const char *mode : {"rb", "wb", "ab", "r+b"})
            QTest::addRow("%s, %s", kind, mode) << kind << mode;
    }
}

void TestArdwick::onlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    const QString fifo = m_env->workDir() + "/pipe";
    // Created for every row, also those testing a folder or device, because the release code
    // further down opens the pipe whatever the kind.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QString path = fifo;
    if (kind == "link to a named pipe") {
        path = m_env->workDir() + "/link";
        QVERIFY(QFile::link(fifo, path));
    } else if (kind == "folder") {
        path = m_env->workDir() + "/folder";
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "device") {
        // A plain fopen of this device succeeds, so the refusal has to come from a check of the
        // file type.
        path = "/dev/null";
    }

    // On a thread of its own: a call that waits on the pipe is let go by opening its other end,
    // and the test fails instead of hanging.
    bool opened = true;
    // Both results start at the opposite of what is expected, so the test cannot pass on values
    // the thread never set.
    uint64_t size = 1;
    // The async policy forces a real thread; a deferred call would not start until it was waited
    // for. The lambda uses locals by reference, so it must finish before this function returns.
    auto run = std::async(std::launch::async, [&] {
        CFileOperator file;
        opened = file.OpenFile(path.toStdWString(), mode.toStdWString().c_str());
        size = CFileOperator::GetFileSize(path.toStdWString());
    });
    const bool prompt = run.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    if (!prompt) {
        // On Linux, opening a pipe for reading and writing at once does not wait. It counts as
        // both ends and so frees a thread stuck in opening either one.
        const int release = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        // Repeated every 100 ms because the thread may block a second time, once in OpenFile and
        // again in GetFileSize.
        while (run.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
            const int again = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
            ::close(again);
        }
        ::close(release);
    }
    // Checked only after the thread has ended, since a failing QVERIFY returns at once and would
    // leave the thread with references to dead locals.
    QVERIFY2(prompt, "blocked on the file");
    QVERIFY(!opened);
    QCOMPARE(size, uint64_t(0));
}

void TestArdwick::regularFileThroughLink()
{
    const QString path = m_env->workDir() + "/data.txt";
    QVERIFY(writeFile(path, "line\n"));
    const QString link = m_env->workDir() + "/link.txt";
    QVERIFY(QFile::link(path, link));
    // 5 is the length of "line\n", the content behind the link. Links to regular files are
    // followed, in contrast to the link to a pipe above.
    QCOMPARE(CFileOperator::GetFileSize(link.toStdWString()), uint64_t(5));
    CFileOperator file;
    QVERIFY(file.OpenFile(link.toStdWString(), L"ab"));
    QVERIFY(file.WriteLine("more"));
    // Flushes the appended line, so that reading through the same link finds it.
    file.CloseFile();
    QVERIFY(file.OpenFile(link.toStdWString(), L"rb"));
    std::string line;
    QVERIFY(file.ReadLine(line));
    QVERIFY(file.ReadLine(line));
    QCOMPARE(line, std::string("more\n"));
    // A mode fopen refuses is refused here too.
    QVERIFY(!file.OpenFile(path.toStdWString(), L"q"));
    QVERIFY(!file.OpenFile(path.toStdWString(), L""));
}

void TestArdwick::removeFile()
{
    const QString path = m_env->workDir() + "/gone.txt";
    QVERIFY(writeFile(path, "x"));
    QVERIFY(CFileOperator::RemoveFile(path.toStdWString()));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!CFileOperator::RemoveFile(path.toStdWString()));
    QVERIFY(QDir().mkpath(m_env->workDir() + "/folder"));
    // The folder is empty, and C's remove would delete it. The refusal therefore needs a check of
    // its own and cannot be left to the library call.
    QVERIFY(!CFileOperator::RemoveFile((m_env->workDir() + "/folder").toStdWString()));
    QVERIFY(QFileInfo(m_env->workDir() + "/folder").isDir());
}

void TestArdwick::removeDirReportsEveryEntry_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("plain") << "";
    QTest::newRow("trailing slash") << "/";
    QTest::newRow("trailing backslash") << "\\";
}

void TestArdwick::removeDirReportsEveryEntry()
{
    QFETCH(QString, suffix);
    const QString outer = m_env->workDir() + "/outer";
    QVERIFY(writeFile(outer + "/file.txt", "1"));
    QVERIFY(writeFile(outer + "/sub/inner.txt", "2"));

    QList<Removal> seen;
    // The address of the list travels through RemoveDir as the user pointer and returns in each
    // recordRemoval call.
    QVERIFY(CFileOperator::RemoveDir((outer + suffix).toStdWString(), recordRemoval, &seen));
    QVERIFY(!QFileInfo::exists(outer));
    // Three entries: two files and the subfolder. The outer folder is removed too but not
    // reported; its fate is told by the return value.
    QCOMPARE(seen.size(), 3);
    int inner = -1, sub = -1, file = -1;
    for (int i = 0; i < seen.size(); ++i) {
        QVERIFY(seen[i].success);
        // Paths are compared exactly, so a trailing slash or backslash on the argument must not
        // leave a doubled or mixed separator in what the callback gets.
        if (seen[i].path == outer + "/sub/inner.txt" && seen[i].kind == CFileOperator::SE_FILE_ATTRIBUTE_FILE)
            inner = i;
        else if (seen[i].path == outer + "/sub" && seen[i].kind == CFileOperator::SE_FILE_ATTRIBUTE_DIRECTORY)
            sub = i;
        else if (seen[i].path == outer + "/file.txt" && seen[i].kind == CFileOperator::SE_FILE_ATTRIBUTE_FILE)
            file = i;
    }
    QVERIFY(inner >= 0 && sub >= 0 && file >= 0);
    // A folder can only be removed once it is empty, so its contents are reported first. Where
    // file.txt falls in the order is left open.
    QVERIFY(inner < sub);

    // Without a callback as well.
    QVERIFY(writeFile(outer + "/again/x", "3"));
    QVERIFY(CFileOperator::RemoveDir(outer.toStdWString(), nullptr, nullptr));
    QVERIFY(!QFileInfo::exists(outer));
}

void TestArdwick::removeDirLeavesLinksAlone()
{
    const QString outside = m_env->workDir() + "/outside";
    const QString tree = m_env->workDir() + "/tree";
    QVERIFY(writeFile(outside + "/keep.txt", "keep"));
    QVERIFY(writeFile(tree + "/own.txt", "own"));
    // The target lies beside the tree, not in it. Following this link while deleting would reach
    // keep.txt, whose survival is checked below.
    QVERIFY(QFile::link(outside, tree + "/folder-link"));
    QVERIFY(QFile::link(outside + "/keep.txt", tree + "/file-link"));

    QList<Removal> seen;
    QVERIFY(CFileOperator::RemoveDir(tree.toStdWString(), recordRemoval, &seen));
    QVERIFY(!QFileInfo::exists(tree));
    // own.txt and the two links. A fourth entry would mean that the walk went into the linked
    // folder.
    QCOMPARE(seen.size(), 3);
    for (const Removal &r : seen)
        QCOMPARE(r.kind, int(CFileOperator::SE_FILE_ATTRIBUTE_FILE));   // links go as entries
    QVERIFY(QFile::exists(outside + "/keep.txt"));

    // A folder given as a link is refused, and what it names stays.
    QVERIFY(QFile::link(outside, m_env->workDir() + "/alias"));
    seen.clear();
    QVERIFY(!CFileOperator::RemoveDir((m_env->workDir() + "/alias").toStdWString(), recordRemoval, &seen));
    // With a trailing slash the system resolves the link and sees a plain folder. The separator
    // has to be removed before the link check, or this call would empty the target.
    QVERIFY(!CFileOperator::RemoveDir((m_env->workDir() + "/alias/").toStdWString(), recordRemoval, &seen));
    // A refusal is made before anything is deleted and shows only in the return value; the
    // callback is not called.
    QVERIFY(seen.isEmpty());
    QVERIFY(QFile::exists(outside + "/keep.txt"));
}

void TestArdwick::removeDirRefuses()
{
    QList<Removal> seen;
    // The five refusals in this test share one list, so the single check at the end covers an
    // empty path, a missing one, a file, the home folder and the root.
    QVERIFY(!CFileOperator::RemoveDir(std::wstring(), recordRemoval, &seen));
    QVERIFY(!CFileOperator::RemoveDir((m_env->workDir() + "/missing").toStdWString(), recordRemoval, &seen));
    const QString file = m_env->workDir() + "/plain.txt";
    QVERIFY(writeFile(file, "x"));
    QVERIFY(!CFileOperator::RemoveDir(file.toStdWString(), recordRemoval, &seen));
    QVERIFY(QFile::exists(file));

    // The home folder (a temporary one here) and "/" are never emptied.
    QVERIFY(writeFile(m_env->home() + "/precious.txt", "x"));
    QVERIFY(!CFileOperator::RemoveDir(m_env->home().toStdWString(), recordRemoval, &seen));
    QVERIFY(!CFileOperator::RemoveDir(L"/", recordRemoval, &seen));
    QVERIFY(QFile::exists(m_env->home() + "/precious.txt"));
    QVERIFY(seen.isEmpty());
}

void TestArdwick::fullPathGetName_data()
{
    QTest::addColumn<std::wstring>("path");
    QTest::addColumn<std::wstring>("name");
    // The name starts after the last separator and ends before the last dot. Both slashes count as
    // separators on this platform, so Windows paths work as well.
    QTest::newRow("drive path") << std::wstring(L"C:\\a\\b.txt") << std::wstring(L"b");
    // Only the last extension goes, so file.tar.gz gives file.tar.
    QTest::newRow("forward slashes") << std::wstring(L"/home/u/file.tar.gz") << std::wstring(L"file.tar");
    QTest::newRow("no extension") << std::wstring(L"/x/y/name") << std::wstring(L"name");
    QTest::newRow("ends in a separator") << std::wstring(L"C:\\a\\") << std::wstring();
    // The colon ends the drive part even without a slash after it; otherwise the result would be
    // C:name.
    QTest::newRow("drive-relative") << std::wstring(L"C:name.ext") << std::wstring(L"name");
    // The only dot is the first character, so everything from it on counts as the extension and
    // the name is empty.
    QTest::newRow("dot file") << std::wstring(L"/x/.profile") << std::wstring();
    QTest::newRow("empty") << std::wstring() << std::wstring();
}

void TestArdwick::fullPathGetName()
{
    QFETCH(std::wstring, path);
    QFETCH(std::wstring, name);
    QVERIFY(CFileOperator::FullPathGetName(path) == name);
}

// Creates an application object without a GUI, so the tests run with no display. The moc output is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestArdwick)
#include "tst_ardwick.moc"
