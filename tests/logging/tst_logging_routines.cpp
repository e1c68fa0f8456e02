/*
 * Pins down the path, string, folder, formatting and conversion helpers that the logging code
 * builds on. Where a test has a table, each row goes through both the narrow and the wide variant,
 * so the two must agree. The inputs are kept as QString and turned by A() and W() into the type
 * each variant takes. Several expected values fix edge behaviour that looks odd at first, so a
 * change to a helper should be checked against the tables before they are edited.
 */
#include "logging/LogRoutines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstring>
#include <memory>

namespace {
std::string A(const QString &s) { return s.toStdString(); }
std::wstring W(const QString &s) { return s.toStdWString(); }

// Declared apart from its definition because GCC does not accept the attribute on the definition
// in this position. It lets the compiler check the arguments against the format.
char *FormatA(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Passes variable arguments on to VFormatA, which takes a va_list. The caller owns the returned
// array and must release it with delete[]; a null result means that formatting failed.
char *FormatA(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    char *text = VFormatA(format, args);
    va_end(args);
    return text;
}
} // namespace

// Each _data slot fills the table for the slot of the same name, which then runs once per row. A
// new case usually needs just a new row.
class TestLogRoutines : public QObject
{
    Q_OBJECT
private slots:
    void normalizePath_data();
    void normalizePath();
    void fileNameFromPath_data();
    void fileNameFromPath();
    void dirFromPath_data();
    void dirFromPath();
    void trimTrailingSlash_data();
    void trimTrailingSlash();
    void splitString_data();
    void splitString();
    void replaceAll_data();
    void replaceAll();
    void makeDir_data();
    void makeDir();
    void formatting();
    void conversionIgnoresLocale();
    void selfModule();
};

// Backslashes count as slashes, and each pair of slashes becomes one in a single pass that does
// not look again at its own result. Five slashes are two pairs and one left over, which gives
// three.
void TestLogRoutines::normalizePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("doubled slash")         << "C:/a//b"          << "C:/a/b";
    QTest::newRow("backslashes")           << "C:\\a\\\\b"       << "C:/a/b";
    QTest::newRow("three become two")      << "a///b"            << "a//b";
    QTest::newRow("five become three")     << "a/////b"          << "a///b";
    // A leading pair is shortened like the others, so the form of a network path is not kept.
    QTest::newRow("network pair")          << "\\\\server\\share" << "/server/share";
    QTest::newRow("plain")                 << "/usr/lib"         << "/usr/lib";
    QTest::newRow("empty")                 << ""                 << "";
}

void TestLogRoutines::normalizePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    std::string a = A(path);
    NormalizePathA(a);
    QCOMPARE(QString::fromStdString(a), expected);
    std::wstring w = W(path);
    NormalizePathW(w);
    QCOMPARE(QString::fromStdWString(w), expected);
}

void TestLogRoutines::fileNameFromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("expected");
    QTest::newRow("extension dropped")    << "/dir/Restovane.exe" << false << "Restovane";
    // The name is cut at its first dot, not the last, so my.tool.exe gives my.
    QTest::newRow("text before first dot") << "/dir/my.tool.exe"  << false << "my";
    QTest::newRow("extension kept")       << "/dir/my.tool.exe"   << true  << "my.tool.exe";
    QTest::newRow("no dot")               << "/dir/Restovane"     << false << "Restovane";
    QTest::newRow("backslash path")       << "C:\\dir\\Restovane.exe" << false << "Restovane";
    // Without a separator no file name is found and the result is empty, not the input itself.
    QTest::newRow("no separator")         << "Restovane.exe"      << false << "";
}

void TestLogRoutines::fileNameFromPath()
{
    QFETCH(QString, path);
    QFETCH(bool, keep);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(GetFileNameFromPathA(A(path), keep)), expected);
    QCOMPARE(QString::fromStdWString(GetFileNameFromPathW(W(path), keep)), expected);
}

void TestLogRoutines::dirFromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file in folder")  << "/dir/file.txt"       << true  << "/dir";
    QTest::newRow("backslash path")  << "C:\\dir\\file.txt"   << true  << "C:/dir";
    // The folder is what stands before the last separator. For a file at the root that is empty,
    // and the call still counts as a success.
    QTest::newRow("file at root")    << "/file.txt"           << true  << "";
    QTest::newRow("bare name")       << "file.txt"            << false << "untouched";
}

void TestLogRoutines::dirFromPath()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    // Filled beforehand to show that a failed call leaves the output alone and that a successful
    // one overwrites it, even with an empty result.
    std::string a = "untouched";
    QCOMPARE(GetDirFromPathA(A(path), a), ok);
    QCOMPARE(QString::fromStdString(a), expected);
    std::wstring w = L"untouched";
    QCOMPARE(GetDirFromPathW(W(path), w), ok);
    QCOMPARE(QString::fromStdWString(w), expected);
}

void TestLogRoutines::trimTrailingSlash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one slash dropped")  << "/dir/"     << "/dir";
    // Backslashes are turned into slashes on the way, also those inside the path.
    QTest::newRow("backslash dropped")  << "C:\\dir\\" << "C:/dir";
    // Dropping this slash would turn the root folder into an empty path.
    QTest::newRow("lone slash stays")   << "/"         << "/";
    QTest::newRow("no slash")           << "/dir"      << "/dir";
    QTest::newRow("empty")              << ""          << "";
}

void TestLogRoutines::trimTrailingSlash()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    std::string a = A(path);
    TrimTrailingSlashA(a);
    QCOMPARE(QString::fromStdString(a), expected);
    std::wstring w = W(path);
    TrimTrailingSlashW(w);
    QCOMPARE(QString::fromStdWString(w), expected);
}

void TestLogRoutines::splitString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<QStringList>("expected");
    // Each delimiter ends a piece, so four dots give five pieces, including the empty ones between
    // the double dots and after the last.
    QTest::newRow("empty pieces kept") << "a.b..c." << "." << QStringList {"a", "b", "", "c", ""};
    QTest::newRow("no delimiter")      << "abc"     << "." << QStringList {"abc"};
    QTest::newRow("empty text")        << ""        << "." << QStringList {""};
    // Every character of the delimiter text separates on its own; it is not searched for as a
    // whole.
    QTest::newRow("set of delimiters") << "a,b;c"   << ",;" << QStringList {"a", "b", "c"};
}

void TestLogRoutines::splitString()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiters);
    QFETCH(QStringList, expected);
    // The old entry must be gone afterwards: the function replaces the contents of the vector and
    // does not append to them.
    std::vector<std::string> a {"stale"};
    SplitStringA(A(text), A(delimiters), a);
    QStringList gotA;
    for (const auto &s : a)
        gotA << QString::fromStdString(s);
    QCOMPARE(gotA, expected);
    std::vector<std::wstring> w {L"stale"};
    SplitStringW(W(text), W(delimiters), w);
    QStringList gotW;
    for (const auto &s : w)
        gotW << QString::fromStdWString(s);
    QCOMPARE(gotW, expected);
}

void TestLogRoutines::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("equal pattern")          << "a//b" << "//" << "//" << "a//b";
    // The search goes on behind the inserted text. Looking at it again would find a new match each
    // time and never end.
    QTest::newRow("search after insertion") << "aaa"  << "a"  << "aa" << "aaaaaa";
    QTest::newRow("shrinking")              << "x--y--" << "--" << "-" << "x-y-";
    // An empty pattern would match at every position, so it must leave the text as it is.
    QTest::newRow("empty pattern")          << "abc"  << ""   << "x"  << "abc";
}

void TestLogRoutines::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    std::string a = A(text);
    ReplaceAllA(a, A(pattern), A(replacement));
    QCOMPARE(QString::fromStdString(a), expected);
    std::wstring w = W(text);
    ReplaceAllW(w, W(pattern), W(replacement));
    QCOMPARE(QString::fromStdWString(w), expected);
}

void TestLogRoutines::makeDir_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("expected");
    QTest::newRow("nested levels")    << "x/y/z"          << true;
    QTest::newRow("trailing slash")   << "p/q/"           << true;
    QTest::newRow("backslashes")      << "m\\n\\o"        << true;
    // A folder that is already there counts as success, so callers need not test for it first.
    QTest::newRow("existing")         << "."              << true;
    // A regular file stands where a parent folder is needed, so nothing can be created below it.
    QTest::newRow("below a file")     << "file.txt/sub"   << false;
}

void TestLogRoutines::makeDir()
{
    QFETCH(QString, relative);
    QFETCH(bool, expected);
    // Each variant gets a fresh folder. Sharing one would let the wide call pass by finding what
    // the narrow call had made.
    for (bool wide : {false, true}) {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QFile file(tmp.filePath("file.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString folder = tmp.path() + "/" + relative;
        QCOMPARE(wide ? MakeDirW(W(folder)) : MakeDirA(A(folder)), expected);
        // Checked under the name with slashes, because on Linux a backslash is an ordinary
        // character and could end up inside a single folder name.
        QString normal = folder;
        normal.replace('\\', '/');
        QCOMPARE(QFileInfo(normal).isDir(), expected);
    }
    QVERIFY(!MakeDirA(""));
    QVERIFY(!MakeDirW(L""));
}

void TestLogRoutines::formatting()
{
    QCOMPARE(FormatStringA("%d-%s", 5, "x"), std::string("5-x"));
    // A null format gives an empty string instead of reaching the C library, where it would be
    // undefined.
    QCOMPARE(FormatStringA(nullptr), std::string());
    QCOMPARE(FormatStringW(L"%ls %d", L"\u00e9t\u00e9", 3), std::wstring(L"\u00e9t\u00e9 3"));
    // Longer than the first wide buffer.
    const std::wstring longText(5000, L'w');
    QCOMPARE(FormatStringW(L"<%ls>", longText.c_str()), L"<" + longText + L">");
    // An invalid conversion is a failure, not a truncated text.
    QCOMPARE(FormatStringW(L"%s", "\xff"), std::wstring());
    const wchar_t surrogate[] = {static_cast<wchar_t>(0xD800), 0};
    // Held in a unique_ptr to an array so that delete[] is used. The raw function shows the
    // failure as null, whereas the string variants return an empty string.
    std::unique_ptr<char[]> failed(FormatA("%ls", surrogate));
    QVERIFY(!failed);
    std::unique_ptr<char[]> exact(FormatA("%s|%d", "ab", 12));
    QCOMPARE(std::strlen(exact.get()), size_t(5));
}

// The C locale has no UTF-8 of its own, so the conversion can give the right result here just by
// decoding the bytes without help from the locale. The euro sign covers a three-byte sequence, the
// other two letters cover two bytes each.
void TestLogRoutines::conversionIgnoresLocale()
{
    const std::string utf8 = "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac";
    const std::wstring wide = L"Gr\u00fc\u00dfe \u20ac";
    // Copied into a string because the buffer returned by setlocale may be overwritten by the next
    // call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const std::wstring toWide = StrAToW(utf8);
    const std::string toNarrow = StrWToA(wide);
    // Restored before the checks, since a failed check leaves the function at once and would keep
    // the C locale for the tests after it.
    std::setlocale(LC_ALL, saved.c_str());
    QVERIFY(toWide == wide);
    QCOMPARE(toNarrow, utf8);
    QVERIFY(StrAToW("").empty());
    QVERIFY(StrWToA(L"").empty());
}

void TestLogRoutines::selfModule()
{
    // The routines are part of the test program here, so their own module is the executable and
    // its name has no extension to cut.
    QCOMPARE(QString::fromStdString(GetSelfModuleNameA(false)), QString("tst_logging_routines"));
    QCOMPARE(QString::fromStdWString(GetSelfModuleNameW(false)), QString("tst_logging_routines"));
    QCOMPARE(QString::fromStdString(GetExeDirA()), QCoreApplication::applicationDirPath());
    QCOMPARE(QString::fromStdWString(GetExeDirW()), QCoreApplication::applicationDirPath());
    QVERIFY(GetSelfModuleHandle() != nullptr);
    QVERIFY(PathExistsA(GetExeDirA()));
    // The missing name is below an existing folder, so a check that looked no further than the
    // parent would fail here.
    QVERIFY(!PathExistsW(GetExeDirW() + L"/no such file"));
}

// Creates a QCoreApplication before the tests run, which applicationDirPath() needs. The include
// after it brings in the meta-object code for the class, as Q_OBJECT is used in a source file and
// not in a header.
QTEST_GUILESS_MAIN(TestLogRoutines)
#include "tst_logging_routines.moc"
