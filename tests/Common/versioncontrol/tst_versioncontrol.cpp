/*
 * Checks LL::API_VersionControl from the outside: its table of menu states and addresses, its
 * product name, the stamp it appends to an installer, its profile and shortcut files, and the
 * symbols the staged program exports. Around each test row, init() builds a new environment and
 * points the program folder into it, and cleanup() takes both down again, so rows share no files
 * there. The table is observed through GetEntry() and AllEntries(), the product name through
 * HomePagePath(). Output variables are preset to "unset" or -12345, so a refused call that leaves
 * them alone can be told from one that wrote an empty or zero result.
 */
#include "Common/PrivateProfile.h"
#include "Common/VersionControl.h"
#include "DynamicSymbols.h"
#include "SystemControl.h"
#include "TestEnvScope.h"
#include "TestPaths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using LL::API_VersionControl;

namespace {

// The key whose missing state reads as 0 in readVersionDefaults, where the other keys tried there
// read as 1.
const QString kFaqKey = QStringLiteral("QUORVIA_MENU_FREQUENTLY_ASKED_QUESTIONS");

// The result is a temporary, so W(x).c_str() may be used inside the call it is passed to but must
// not be stored in a pointer for later.
std::wstring W(const QString &text)
{
    return text.toStdWString();
}

// Writes the low byte of each UTF-16 unit first whatever the host's byte order, so 'A' becomes 41
// 00. No byte order mark and no terminator are added; tests that expect them append the bytes
// themselves.
QByteArray Utf16Le(const QString &text)
{
    QByteArray bytes(text.size() * 2, '\0');
    for (int i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), reinterpret_cast<uchar *>(bytes.data()) + 2 * i);
    return bytes;
}

// A file that cannot be opened gives the same empty array as an empty file. Tests that must tell
// the two apart use QFile::exists instead.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces existing content and needs the parent folder to exist. The file is closed when the
// function returns, so the code under test can read it at once.
bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Kept an aggregate so that it can be built as {state, address}. The equality operator is what
// lets QCOMPARE compare single entries and whole QList<Entry> snapshots.
struct Entry
{
    int state;
    QString address;
    bool operator==(const Entry &o) const { return state == o.state && address == o.address; }
};

// For an index the class refuses, the presets survive and the result is {-12345, "unset"}, which
// outOfRangeIndexesRefused checks for.
Entry GetEntry(API_VersionControl &vc, int index)
{
    int state = -12345;
    wchar_t address[API_VersionControl::TextLength] = L"unset";
    vc.GetMenuStateAndURLEx(index, &state, address);
    return {state, QString::fromWCharArray(address)};
}

// Copies the table by value, so a snapshot taken before a call can be compared with one taken
// after it.
QList<Entry> AllEntries(API_VersionControl &vc)
{
    QList<Entry> entries;
    for (int i = 0; i < API_VersionControl::MenuCount; ++i)
        entries.append(GetEntry(vc, i));
    return entries;
}

// The index makes each address distinct, so entries stored in the wrong slot show up. The last
// character lies outside Latin-1, so a conversion that narrows to one byte per character would
// show up too.
QString ExpectedAddress(int index)
{
    return QStringLiteral("https://menu.test/%1/\u00fc\u65e5").arg(index);
}

// States cycle through 0, 1 and 2: entry 3 gets 0, entry 13 gets 1 and entry 14 gets 2. Several
// tests recompute i % 3 and ExpectedAddress(i) as the expected values, so the pattern must change
// in step with them.
void FillTable(API_VersionControl &vc)
{
    for (int i = 0; i < API_VersionControl::MenuCount; ++i) {
        int state = i % 3;
        vc.SetMenuStateAndURL(i, &state, W(ExpectedAddress(i)).c_str());
    }
}

// The home-page shortcut path is the only outside view of the current product name.
QString HomePagePath(API_VersionControl &vc)
{
    // Stays "unset" when the product name yields no path, which unsafeProductNameBuildsNoPath
    // relies on. The second buffer is there because the call fills two paths; its content is
    // dropped here.
    wchar_t home[API_VersionControl::PathLength] = L"unset";
    wchar_t howTo[API_VersionControl::PathLength] = L"unset";
    vc.GetVersionStartMenuPath(home, howTo);
    return QString::fromWCharArray(home);
}

// Looked up on each call, not cached, because the folder lies below the home folder of the current
// test's environment; startMenuShortcutPaths pins that relation.
QString StartMenu()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

// Stands in for the desktop's URL opener. QDesktopServices finds the handler by its name "open",
// so it has to stay a slot that takes a QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

// Qt Test runs the private slots as tests, takes rows from the slot with the same name plus _data,
// and calls init() and cleanup() around each row. StampedFile is kept out of the slots section so
// that it is not run as a test.
class TestVersionControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuKeys_data();
    void menuKeys();
    void productNames();
    void outOfRangeIndexesRefused_data();
    void outOfRangeIndexesRefused();
    void entryAddressTruncated_data();
    void entryAddressTruncated();

    void stampReadBackByFreshObject();
    void stampDistance_data();
    void stampDistance();
    void failedStampReadChangesNothing_data();
    void failedStampReadChangesNothing();
    void productInstallFileFailures();

    void readVersionDefaults_data();
    void readVersionDefaults();
    void readVersionAsWindows_data();
    void readVersionAsWindows();
    void writeVersion_data();
    void writeVersion();
    void getVersionInfoReadsProfileEntry();

    void versionFilesOfInstalledProduct();
    void unsafeProductNameBuildsNoPath_data();
    void unsafeProductNameBuildsNoPath();
    void startMenuShortcutPaths();
    void linkUrlFileBytes();
    void linkUrlRefused_data();
    void linkUrlRefused();

    void popInstallUrl_data();
    void popInstallUrl();
    void signingRunsScriptWithOneArgument();
    void pushButtonStyle();

    void stagedProgramExportsTheClass_data();
    void stagedProgramExportsTheClass();

private:
    QByteArray StampedFile(const QByteArray &content, API_VersionControl &writer);

    // Created in init() and released in cleanup(); m_env->home() is valid only between the two.
    std::unique_ptr<TestEnvScope> m_env;
    // Holds the Version.ini that ReadVersion and GetVersionInfo use, as neither takes a file path.
    QString m_programFolder;
};

// The environment has to exist before the folder is built, since home() comes from it. The program
// folder is redirected last, once the folder is really there.
void TestVersionControl::init()
{
    m_env.reset(new TestEnvScope);
    m_programFolder = m_env->home() + "/program";
    QVERIFY(QDir().mkpath(m_programFolder));
    RvSystemControl::SetProgramFolder(m_programFolder);
}

// Drops the program folder setting before the environment it points into, so the setting never
// outlives the scope.
void TestVersionControl::cleanup()
{
    RvSystemControl::Reset();
    m_env.reset();
}

// Indexes 1, 2 and 14 lie inside the table but have no key of their own; they get the same
// fallback key as indexes outside it. The table has 18 entries, 0 to 17, so row 18 is the first
// index past the end.
void TestVersionControl::menuKeys_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::newRow("0") << 0 << "QUORVIA_MENU_TYPE";
    QTest::newRow("1 has no key") << 1 << "QUORVIA_MENU_MAX_LENGTH";
    QTest::newRow("2 has no key") << 2 << "QUORVIA_MENU_MAX_LENGTH";
    QTest::newRow("3") << 3 << "QUORVIA_MENU_TUTORIAL";
    QTest::newRow("4") << 4 << "QUORVIA_MENU_FREQUENTLY_ASKED_QUESTIONS";
    QTest::newRow("5") << 5 << "QUORVIA_MENU_WRITE_A_PRODUCT_REVIEW";
    QTest::newRow("6") << 6 << "QUORVIA_MENU_CONTACT_US";
    QTest::newRow("7") << 7 << "QUORVIA_MENU_VIEW_FACEBOOK_FAN_PAGE";
    QTest::newRow("8") << 8 << "QUORVIA_MENU_FOLLOW_US_ON_TWITTER";
    QTest::newRow("9") << 9 << "QUORVIA_MENU_LANGUAGE";
    QTest::newRow("10") << 10 << "QUORVIA_MENU_CHECK_FOR_UPDATES";
    QTest::newRow("11") << 11 << "QUORVIA_MENU_ABOUT";
    QTest::newRow("12") << 12 << "QUORVIA_MENU_EXIT";
    QTest::newRow("13") << 13 << "QUORVIA_MENU_INSTALL_URL";
    QTest::newRow("14 has no key") << 14 << "QUORVIA_MENU_MAX_LENGTH";
    QTest::newRow("15") << 15 << "QUORVIA_MENU_START_HOME_PAGE";
    QTest::newRow("16") << 16 << "QUORVIA_MENU_START_TUTORIAL";
    QTest::newRow("17") << 17 << "QUORVIA_MENU_BY_PRODUCT";
    QTest::newRow("18") << 18 << "QUORVIA_MENU_MAX_LENGTH";
    QTest::newRow("negative") << -1 << "QUORVIA_MENU_MAX_LENGTH";
    QTest::newRow("INT_MAX") << INT_MAX << "QUORVIA_MENU_MAX_LENGTH";
}

void TestVersionControl::menuKeys()
{
    QFETCH(int, index);
    QFETCH(QString, key);
    API_VersionControl vc;
    wchar_t buffer[API_VersionControl::TextLength] = L"unset";
    vc.MenuNumberToString(index, buffer);
    QCOMPARE(QString::fromWCharArray(buffer), key);
}

void TestVersionControl::productNames()
{
    API_VersionControl vc;
    QCOMPARE(vc.GetProductMaxNumber(), 10);
    QStringList names;
    for (int i = 0; i < vc.GetProductMaxNumber(); ++i) {
        wchar_t name[API_VersionControl::TextLength] = L"unset";
        vc.GetProductName(i, name);
        names.append(QString::fromWCharArray(name));
        QVERIFY(!names.last().isEmpty() && names.last() != "unset");
        // Looking the name up again must give the index it came from. If two products shared a
        // name, the lookup could match only one of them.
        QCOMPARE(vc.SelectProductNumber(name), i);
    }
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 10);
    QCOMPARE(vc.SelectProductNumber(L"No Such Product"), -1);
    // The upper-cased name must not be found: the lookup is case-sensitive, unlike the profile
    // keys tested further down.
    QCOMPARE(vc.SelectProductNumber(W(names.first().toUpper()).c_str()), -1);
    QCOMPARE(vc.SelectProductNumber(nullptr), -1);

    // 10 is the first index past the last product. The buffer must stay as it was, not be emptied.
    for (int bad : {-1, 10, INT_MIN, INT_MAX}) {
        wchar_t name[API_VersionControl::TextLength] = L"unset";
        vc.GetProductName(bad, name);
        QCOMPARE(QString::fromWCharArray(name), QString("unset"));
    }
}

void TestVersionControl::outOfRangeIndexesRefused_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // The last valid index is 17, so 18 tests the exact upper edge.
    QTest::newRow("18") << 18;
    QTest::newRow("19") << 19;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void TestVersionControl::outOfRangeIndexesRefused()
{
    QFETCH(int, index);
    API_VersionControl vc;
    FillTable(vc);
    vc.SetCurrProductName(L"Quorvia Mendrel");
    const QList<Entry> before = AllEntries(vc);
    const QString productBefore = HomePagePath(vc);
    const QString ini = m_programFolder + "/Version.ini";
    // Refused indexes map to the fallback key in menuKeys, so the file holds a value under that
    // key: GetVersionInfo has to reject the index itself and not succeed by finding this line. The
    // second section gives ReadProductVersionUrlFile a real value that it must not store.
    QVERIFY(WriteAll(ini, "[VERSION]\r\nQUORVIA_MENU_MAX_LENGTH=https://max.test\r\n"
                          "[SECTION]\r\nKEY=https://from.file\r\n"));

    int state = 7;
    vc.SetMenuStateAndURL(index, &state, L"https://evil.test");
    vc.ReadProductVersionUrlFile(L"SECTION", L"KEY", index, W(ini).c_str());
    QCOMPARE(AllEntries(vc), before);
    // The product name is compared as well as the table, because a write beyond the last entry
    // could change other data of the object.
    QCOMPARE(HomePagePath(vc), productBefore);

    const Entry untouched = GetEntry(vc, index);
    QCOMPARE(untouched.state, -12345);
    QCOMPARE(untouched.address, QString("unset"));

    int readState = -12345;
    wchar_t address[API_VersionControl::PathLength] = L"unset";
    QVERIFY(!vc.GetVersionInfo(index, &readState, address));
    // Uses the same variables as the call before, so the two checks below cover both calls.
    vc.GetMenuStateAndURL(index, &readState, address);
    QCOMPARE(readState, -12345);
    QCOMPARE(QString::fromWCharArray(address), QString("unset"));
}

void TestVersionControl::entryAddressTruncated_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("stored");
    const QString a255(255, 'a');
    // An entry's address field is 512 bytes, or 256 UTF-16 units. One unit is kept for the
    // terminator, which leaves 255 for text.
    QTest::newRow("255 kept") << a255 << a255;
    QTest::newRow("300 cut to 255") << QString(300, 'b') << QString(255, 'b');
    // A character outside the basic plane takes two UTF-16 units; it is never cut in half.
    const QString pair = QString::fromUcs4(U"\U0001F600");
    // 254 + 2 = 256 units is one too many, so the pair goes as a whole and 254 remain; in the next
    // row 253 + 2 = 255 just fits. Where wchar_t has 32 bits the pair arrives as one wchar_t, so
    // the limit must be counted in UTF-16 units: counting wchar_t would give 255 here and keep it.
    QTest::newRow("pair across the limit dropped") << QString(254, 'c') + pair << QString(254, 'c');
    QTest::newRow("pair inside the limit kept") << QString(253, 'd') + pair << QString(253, 'd') + pair;
}

void TestVersionControl::entryAddressTruncated()
{
    QFETCH(QString, address);
    QFETCH(QString, stored);
    API_VersionControl vc;
    int state = 1;
    vc.SetMenuStateAndURL(17, &state, W(address).c_str());
    QCOMPARE(GetEntry(vc, 17).address, stored);
}

// Returns an empty array on failure, so callers check the result before using offsets into it. The
// file names are fixed: a second call in one test replaces the first result, and
// stampReadBackByFreshObject opens the target again by its name.
QByteArray TestVersionControl::StampedFile(const QByteArray &content, API_VersionControl &writer)
{
    const QString source = m_env->home() + "/setup-source.exe";
    const QString target = m_env->home() + "/setup-stamped.exe";
    if (!WriteAll(source, content) || !writer.ProductInstallFile(W(source).c_str(), W(target).c_str()))
        return QByteArray();
    return ReadAll(target);
}

// Checks the stamp twice: first byte by byte against the expected layout, then by reading it into
// an object that shares nothing with the writer. The first part catches a format change that
// writer and reader would make together and so not notice.
void TestVersionControl::stampReadBackByFreshObject()
{
    API_VersionControl writer;
    FillTable(writer);
    writer.SetCurrProductName(L"Quorvia Mendrel");
    const QByteArray content = TestFiles::patternBytes(0, 5000);
    const QByteArray stamped = StampedFile(content, writer);

    // Layout: the original bytes, the 9288-byte table, the 1540-byte trailer.
    QCOMPARE(stamped.size(), 5000 + 9288 + 1540);
    QCOMPARE(stamped.left(5000), content);
    // An entry is a 4-byte state and 512 bytes of address, so 18 * 516 = 9288. The trailer is a
    // 4-byte number and three 512-byte texts, so 4 + 3 * 512 = 1540.
    const char *table = stamped.constData() + 5000;
    const char *trailer = table + 9288;
    const QString address5 = ExpectedAddress(5);
    QCOMPARE(qFromLittleEndian<qint32>(table + 5 * 516), 5 % 3);
    // Entry 5 starts at 5 * 516 = 2580 and its text 4 bytes later. The rest of the 512 bytes must
    // be zero, so no leftover memory reaches the file.
    QCOMPARE(QByteArray(table + 5 * 516 + 4, 512), Utf16Le(address5) + QByteArray(512 - 2 * address5.size(), '\0'));
    QCOMPARE(qFromLittleEndian<qint32>(trailer), 16534);
    // 36 UTF-16 units take 72 bytes, the length of 32 hex digits and 4 hyphens. Just the form is
    // checked here, so another identifier of the same form would pass.
    QByteArray identifier(trailer + 4, 72);
    QString identifierText;
    for (int i = 0; i < 36; ++i)
        identifierText.append(QChar(qFromLittleEndian<quint16>(identifier.constData() + 2 * i)));
    QVERIFY2(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                 .match(identifierText).hasMatch(), qPrintable(identifierText));
    // Seven characters take 14 bytes and the terminator 2, hence 16. Including the terminator
    // proves that the text ends there. The product name below works the same way: 15 * 2 + 2 = 32.
    QCOMPARE(QByteArray(trailer + 4 + 512, 16), Utf16Le("Version") + QByteArray(2, '\0'));
    QCOMPARE(QByteArray(trailer + 4 + 1024, 32), Utf16Le("Quorvia Mendrel") + QByteArray(2, '\0'));

    const QString target = m_env->home() + "/setup-stamped.exe";
    API_VersionControl reader;
    // Must be set up before the call that logs the line. Qt Test fails the test if an ignored
    // message does not arrive, so this also checks that it is logged.
    QTest::ignoreMessage(QtDebugMsg, "IVT:wcscmp() Done");
    QVERIFY(reader.ReadInstallFile(W(target).c_str()));
    QCOMPARE(AllEntries(reader), AllEntries(writer));
    QCOMPARE(HomePagePath(reader), HomePagePath(writer));
    // Without this check the comparison above would also pass if both paths had stayed "unset".
    QVERIFY(HomePagePath(reader).contains("/Quorvia Mendrel/"));

    // Copies are taken from the reader but compared with the writer, so the table has to survive
    // the file and the copy.
    API_VersionControl copied(reader);
    API_VersionControl assigned;
    assigned = reader;
    QCOMPARE(AllEntries(copied), AllEntries(writer));
    QCOMPARE(AllEntries(assigned), AllEntries(writer));
    QCOMPARE(HomePagePath(assigned), HomePagePath(writer));
}

void TestVersionControl::stampDistance_data()
{
    QTest::addColumn<int>("bytesAfterStamp");
    QTest::addColumn<bool>("found");
    QTest::newRow("at the very end") << 0 << true;
    // The distance counts from the start of the trailer, which is itself 1540 bytes long: 98459
    // bytes after the stamp put that start 99999 bytes before the end. One more byte makes it
    // 100000, and the stamp is no longer found.
    QTest::newRow("trailer starts 99999 bytes before the end") << 99999 - 1540 << true;
    QTest::newRow("trailer starts 100000 bytes before the end") << 99999 - 1540 + 1 << false;
}

void TestVersionControl::stampDistance()
{
    QFETCH(int, bytesAfterStamp);
    QFETCH(bool, found);
    API_VersionControl writer;
    FillTable(writer);
    writer.SetCurrProductName(L"Quorvia Restovane");
    // With 20000 bytes of content the trailer starts at offset 20000 + 9288 = 29288. In the last
    // row the file is 129288 bytes long, so the miss comes from the distance to the end and not
    // from reaching the start of the file.
    const QByteArray stamped = StampedFile(TestFiles::patternBytes(0, 20000), writer);
    QVERIFY(!stamped.isEmpty());
    const QString file = m_env->home() + "/appended.exe";
    QVERIFY(WriteAll(file, stamped + QByteArray(bytesAfterStamp, 'x')));

    API_VersionControl reader;
    // Expected only when the stamp is found, since an announced message that never comes would
    // fail the row.
    if (found)
        QTest::ignoreMessage(QtDebugMsg, "IVT:wcscmp() Done");
    QCOMPARE(reader.ReadInstallFile(W(file).c_str()), found);
    // FillTable gives entry 13 the state 1 and an address, so a successful read differs from the
    // {0, empty} of a new object.
    const Entry expected = found ? GetEntry(writer, 13) : Entry{0, QString()};
    QCOMPARE(GetEntry(reader, 13), expected);
}

void TestVersionControl::failedStampReadChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("too short") << "short";
    QTest::newRow("no stamp") << "garbage";
    QTest::newRow("wrong identifier") << "identifier";
    QTest::newRow("wrong name") << "name";
    QTest::newRow("no room for the table") << "truncated";
}

void TestVersionControl::failedStampReadChangesNothing()
{
    QFETCH(QString, kind);
    API_VersionControl writer;
    FillTable(writer);
    writer.SetCurrProductName(L"Stamped Product");
    QByteArray stamped = StampedFile(TestFiles::patternBytes(0, 3000), writer);
    QVERIFY(!stamped.isEmpty());
    // The trailer was the last thing written, so its offset follows from the size alone.
    const int trailer = stamped.size() - 1540;

    // Each kind breaks one condition. 'Z' is no hex digit, so the identifier cannot match by
    // chance; 'v' for 'V' shows that the stamp name is compared with case. "truncated" keeps the
    // trailer intact but leaves only 100 of the table's 9288 bytes before it, so the read has to
    // fail after the trailer has matched.
    QByteArray bytes;
    if (kind == "short")
        bytes = "tiny";
    else if (kind == "garbage")
        bytes = QByteArray(40000, char(0xAB));
    else if (kind == "identifier")
        (bytes = stamped)[trailer + 4] = 'Z';
    else if (kind == "name")
        (bytes = stamped)[trailer + 4 + 512] = 'v';
    else if (kind == "truncated")
        bytes = stamped.right(1540 + 100);
    const QString file = m_env->home() + "/candidate.exe";
    if (kind != "missing")
        QVERIFY(WriteAll(file, bytes));

    API_VersionControl reader;
    int state = 1;
    // Values that differ from a new object's defaults, so a failed read that cleared the table or
    // the name would be noticed.
    reader.SetMenuStateAndURL(13, &state, L"https://keep.test/install");
    reader.SetCurrProductName(L"Keep Me");
    const QList<Entry> before = AllEntries(reader);
    const QString productBefore = HomePagePath(reader);

    QVERIFY(!reader.ReadInstallFile(W(file).c_str()));
    QCOMPARE(AllEntries(reader), before);
    QCOMPARE(HomePagePath(reader), productBefore);
    // Confirms that the comparison above was made on a real path and not on two "unset" results.
    QVERIFY(productBefore.contains("/Keep Me/"));
}

void TestVersionControl::productInstallFileFailures()
{
    API_VersionControl vc;
    const QString source = m_env->home() + "/source.exe";
    const QString target = m_env->home() + "/target.exe";
    QVERIFY(WriteAll(target, "previous target"));

    // The source does not exist yet. The target must keep its content, so it may not be emptied
    // before the source has been opened.
    QVERIFY(!vc.ProductInstallFile(W(source).c_str(), W(target).c_str()));
    QCOMPARE(ReadAll(target), QByteArray("previous target"));

    QVERIFY(WriteAll(source, "installer body"));
    // With one path for both, opening the target for writing would destroy the source before it
    // was copied, so the call has to refuse.
    QVERIFY(!vc.ProductInstallFile(W(source).c_str(), W(source).c_str()));
    QCOMPARE(ReadAll(source), QByteArray("installer body"));

    // A missing target folder is a failure; it is not created on the way.
    QVERIFY(!vc.ProductInstallFile(W(source).c_str(), W(m_env->home() + "/missing/target.exe").c_str()));
}

void TestVersionControl::readVersionDefaults_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("state");
    QTest::newRow("no file") << false << "QUORVIA_MENU_TUTORIAL" << 1;
    QTest::newRow("no file, FAQ") << false << kFaqKey << 0;
    QTest::newRow("key missing") << true << "QUORVIA_MENU_CONTACT_US" << 1;
    QTest::newRow("FAQ missing") << true << kFaqKey << 0;
    // The special default is chosen by a key comparison that ignores case, so these spellings give
    // 0 as well.
    QTest::newRow("FAQ in lower case") << true << kFaqKey.toLower() << 0;
    QTest::newRow("FAQ in mixed case") << true << "Quorvia_Menu_Frequently_Asked_Questions" << 0;
}

void TestVersionControl::readVersionDefaults()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, key);
    QFETCH(int, state);
    // The file has both sections but holds another key, so these rows test a missing key and not a
    // missing section.
    if (fileExists)
        QVERIFY(WriteAll(m_programFolder + "/Version.ini",
                         "[VERSION]\r\nQUORVIA_MENU_TUTORIAL=https://t.test\r\n[STATE]\r\nQUORVIA_MENU_TUTORIAL=2\r\n"));
    API_VersionControl vc;
    wchar_t address[API_VersionControl::TextLength] = L"unset";
    int readState = -12345;
    // A missing file or key still counts as success: the address becomes empty, replacing "unset",
    // and the state gets its default. GetVersionInfo differs here, as it fails without a file.
    QVERIFY(vc.ReadVersion(W(key).c_str(), address, &readState));
    QCOMPARE(QString::fromWCharArray(address), QString());
    QCOMPARE(readState, state);
}

// The rows pin the reading rules of the Windows profile functions, which other INI readers do not
// share. Rows without a state line expect the default 1.
void TestVersionControl::readVersionAsWindows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("state");
    QTest::newRow("sections and keys in any case")
        << QByteArray("[version]\r\nquorvia_menu_tutorial=https://a.test/t\r\n[State]\r\nQuorvia_Menu_Tutorial=0\r\n")
        << "https://a.test/t" << 0;
    // The value is the rest of the line after the first '='. Backslashes, commas, semicolons and
    // %...% are plain text, and the quotes stay because they do not enclose the whole value.
    QTest::newRow("raw value")
        << QByteArray("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=C:\\Tools\\%APPDATA%\\a,b;c=d \"x\"\r\n")
        << "C:\\Tools\\%APPDATA%\\a,b;c=d \"x\"" << 1;
    QTest::newRow("blanks around key and value")
        << QByteArray("[VERSION]\r\n  QUORVIA_MENU_TUTORIAL  =  https://x.test  \r\n[STATE]\r\nQUORVIA_MENU_TUTORIAL = 2 \r\n")
        << "https://x.test" << 2;
    QTest::newRow("enclosing quotes dropped")
        << QByteArray("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=\"https://q.test\"\r\n") << "https://q.test" << 1;
    QTest::newRow("first of repeated keys")
        << QByteArray("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=first\r\nQUORVIA_MENU_TUTORIAL=second\r\n") << "first" << 1;
    QTest::newRow("other section ignored")
        << QByteArray("[OTHER]\r\nQUORVIA_MENU_TUTORIAL=x\r\n[VERSION]\r\n[STATE]\r\n") << "" << 1;
    QTest::newRow("comment line ignored")
        << QByteArray("[VERSION]\r\n;QUORVIA_MENU_TUTORIAL=x\r\n") << "" << 1;
    // Leading blanks are skipped, the sign and digits are read and the rest is ignored, so "
    // -7abc" gives -7.
    QTest::newRow("state read like _wtoi")
        << QByteArray("[STATE]\r\nQUORVIA_MENU_TUTORIAL=  -7abc\r\n") << "" << -7;
    // A state that is present but not a number gives 0, while a missing one gives 1.
    QTest::newRow("state without digits is 0")
        << QByteArray("[STATE]\r\nQUORVIA_MENU_TUTORIAL=on\r\n") << "" << 0;
    QTest::newRow("line feeds only") << QByteArray("[VERSION]\nQUORVIA_MENU_TUTORIAL=lf\n") << "lf" << 1;
    QTest::newRow("UTF-16LE file")
        << QByteArray("\xFF\xFE", 2) + Utf16Le("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=https://u.test/\u00e9\r\n")
        << "https://u.test/\u00e9" << 1;
    QTest::newRow("address cut to 255")
        << QByteArray("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=") + QByteArray(300, 'a') + "\r\n" << QString(255, 'a') << 1;
}

void TestVersionControl::readVersionAsWindows()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, address);
    QFETCH(int, state);
    QVERIFY(WriteAll(m_programFolder + "/Version.ini", file));
    API_VersionControl vc;
    wchar_t buffer[API_VersionControl::TextLength] = L"unset";
    int readState = -12345;
    QVERIFY(vc.ReadVersion(L"QUORVIA_MENU_TUTORIAL", buffer, &readState));
    QCOMPARE(QString::fromWCharArray(buffer), address);
    QCOMPARE(readState, state);
}

void TestVersionControl::writeVersion_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("after");
    // Fixes the order of the new file: the address section first, then the state section, with
    // CRLF line ends and the address written unchanged.
    QTest::newRow("new file")
        << false << QByteArray() << "https://t.test/a?b=1&c=%20\\x" << 3 << true
        << QByteArray("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=https://t.test/a?b=1&c=%20\\x\r\n"
                      "[STATE]\r\nQUORVIA_MENU_TUTORIAL=3\r\n");
    // Sections and keys are matched without regard to case and keep the spelling they have in the
    // file. A key that is missing, as in [state] here, is added in the caller's spelling, and
    // unrelated lines and comments stay.
    QTest::newRow("existing sections in another case")
        << true
        << QByteArray("; kept\r\n[version]\r\nquorvia_menu_tutorial=old\r\nOther=keep\r\n\r\n[state]\r\n")
        << "new" << -2 << true
        << QByteArray("; kept\r\n[version]\r\nquorvia_menu_tutorial=new\r\nOther=keep\r\n\r\n[state]\r\n"
                      "QUORVIA_MENU_TUTORIAL=-2\r\n");
    // Without its byte order mark and two-byte text the file would mix encodings, so an edit has
    // to keep both.
    QTest::newRow("UTF-16LE file stays UTF-16LE")
        << true << QByteArray("\xFF\xFE", 2) + Utf16Le("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=old\r\n")
        << "n\u00e9w" << 1 << true
        << QByteArray("\xFF\xFE", 2)
               + Utf16Le("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=n\u00e9w\r\n[STATE]\r\nQUORVIA_MENU_TUTORIAL=1\r\n");
    // A line break would let the address add lines of its own to the file, so the old address
    // stays. The state is still written: a false result does not mean that the file is unchanged.
    QTest::newRow("line break in the address refused")
        << true << QByteArray("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=old\r\n")
        << "https://x.test/\r\n[STATE]\r\nQUORVIA_MENU_EXIT=0" << 1 << false
        << QByteArray("[VERSION]\r\nQUORVIA_MENU_TUTORIAL=old\r\n[STATE]\r\nQUORVIA_MENU_TUTORIAL=1\r\n");
}

void TestVersionControl::writeVersion()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, before);
    QFETCH(QString, address);
    QFETCH(int, state);
    QFETCH(bool, result);
    QFETCH(QByteArray, after);
    const QString file = m_programFolder + "/Version.ini";
    if (fileExists)
        QVERIFY(WriteAll(file, before));
    API_VersionControl vc;
    QCOMPARE(vc.WriteVersion(L"QUORVIA_MENU_TUTORIAL", W(address).c_str(), &state, W(file).c_str()), result);
    QCOMPARE(ReadAll(file), after);

    // Reads back with a lower-case key. ReadVersion takes no path but finds the same file, because
    // it was written into the program folder.
    if (result) {
        wchar_t buffer[API_VersionControl::TextLength] = L"unset";
        int readState = -12345;
        QVERIFY(vc.ReadVersion(L"quorvia_menu_tutorial", buffer, &readState));
        QCOMPARE(QString::fromWCharArray(buffer), address);
        QCOMPARE(readState, state);
    }
}

void TestVersionControl::getVersionInfoReadsProfileEntry()
{
    API_VersionControl vc;
    int state = -12345;
    wchar_t address[API_VersionControl::PathLength] = L"unset";
    // With no Version.ini the call fails and leaves both outputs alone.
    QVERIFY(!vc.GetVersionInfo(4, &state, address));
    QCOMPARE(state, -12345);
    QCOMPARE(QString::fromWCharArray(address), QString("unset"));

    QVERIFY(WriteAll(m_programFolder + "/Version.ini",
                     "[VERSION]\r\nQUORVIA_MENU_FREQUENTLY_ASKED_QUESTIONS=https://faq.test/\r\n"
                     "QUORVIA_MENU_INSTALL_URL=https://install.test/\r\n"
                     "[STATE]\r\nQUORVIA_MENU_FREQUENTLY_ASKED_QUESTIONS=1\r\nQUORVIA_MENU_TYPE=5\r\n"));
    QVERIFY(vc.GetVersionInfo(4, &state, address));
    QCOMPARE(state, 1);
    QCOMPARE(QString::fromWCharArray(address), QString("https://faq.test/"));
    // The install key has an address but no state line, so the state is the default 1.
    QVERIFY(vc.GetVersionInfo(13, &state, address));
    QCOMPARE(state, 1);
    QCOMPARE(QString::fromWCharArray(address), QString("https://install.test/"));
    // The reverse case: a state without an address still succeeds, and the address left by the
    // previous call must be replaced by an empty one.
    QVERIFY(vc.GetVersionInfo(0, &state, address));
    QCOMPARE(state, 5);
    QCOMPARE(QString::fromWCharArray(address), QString());

    // This test never fills the object's table, yet GetMenuStateAndURL gives the address from
    // Version.ini. GetMenuStateAndURLEx is the call the other tests use to look at the table.
    wchar_t menuAddress[API_VersionControl::TextLength] = L"unset";
    vc.GetMenuStateAndURL(13, &state, menuAddress);
    QCOMPARE(QString::fromWCharArray(menuAddress), QString("https://install.test/"));
}

void TestVersionControl::versionFilesOfInstalledProduct()
{
    const QString install = m_env->home() + "/Installed Product";
    // The .lnk file is looked up under a different parent folder than the .url paths that
    // GetVersionStartMenuPath builds.
    const QString linkFolder = StartMenu() + "/Orlemby/Quorvia Mendrel";
    QVERIFY(QDir().mkpath(install));
    QVERIFY(QDir().mkpath(linkFolder));

    API_VersionControl vc;
    FillTable(vc);
    vc.SetCurrProductName(L"Quorvia Mendrel");
    QVERIFY(!vc.WriteVersionFile()); // no shortcut yet
    QVERIFY(WriteAll(install + "/Version.ini", "stale"));
    vc.VersionTranslated();
    QVERIFY(!QFile::exists(install + "/Version.bin"));
    // The install folder is taken from the shortcut's target, so the link has to point at a file
    // inside it. The target itself does not exist, which the link allows.
    QVERIFY(QFile::link(install + "/Restovane", linkFolder + "/Quorvia Mendrel.lnk"));

    QVERIFY(vc.WriteVersionFile());
    const QString ini = install + "/Version.ini";
    // Leaves out 1, 2 and 14, which have no key of their own. They are written in turn under the
    // one fallback key, so the values of 14 are the ones that remain.
    for (int i : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17}) {
        wchar_t key[API_VersionControl::TextLength];
        vc.MenuNumberToString(i, key);
        const QString keyName = QString::fromWCharArray(key);
        QCOMPARE(PrivateProfile::ReadString(ini, "VERSION", keyName), ExpectedAddress(i));
        QCOMPARE(PrivateProfile::ReadString(ini, "STATE", keyName), QString::number(i % 3));
    }
    // Entries without a key share the last one's values.
    QCOMPARE(PrivateProfile::ReadString(ini, "VERSION", "QUORVIA_MENU_MAX_LENGTH"), ExpectedAddress(14));
    QVERIFY(!ReadAll(ini).contains("stale"));

    // The table comes from the executable's own "Version.ini", the binary goes beside the shortcut's target.
    QVERIFY(WriteAll(m_programFolder + "/Version.ini",
                     "[VERSION]\r\nQUORVIA_MENU_TUTORIAL=https://exe.test/tutorial\r\n[STATE]\r\nQUORVIA_MENU_TUTORIAL=2\r\n"));
    // A new object, so what ends up in the binary can come only from the Version.ini just written
    // and not from FillTable.
    API_VersionControl translator;
    translator.SetCurrProductName(L"Quorvia Mendrel");
    translator.VersionTranslated();
    const QByteArray bin = ReadAll(install + "/Version.bin");
    // The table does not start at the front of Version.bin: 256 bytes precede it, which makes 9544
    // in all. The entry offsets below count from the start of the table.
    QCOMPARE(bin.size(), 256 + 9288);
    const char *table = bin.constData() + 256;
    const QString tutorial = "https://exe.test/tutorial";
    QCOMPARE(qFromLittleEndian<qint32>(table + 3 * 516), 2);
    QCOMPARE(QByteArray(table + 3 * 516 + 4, 512), Utf16Le(tutorial) + QByteArray(512 - 2 * tutorial.size(), '\0'));
    QCOMPARE(qFromLittleEndian<qint32>(table + 4 * 516), 0);  // FAQ default
    // The file has no line for entry 13, so it gets the default state 1 and an address of zero
    // bytes.
    QCOMPARE(qFromLittleEndian<qint32>(table + 13 * 516), 1);
    QCOMPARE(QByteArray(table + 13 * 516 + 4, 512), QByteArray(512, '\0'));
    // The values read for the binary also end up in the object's own table.
    QCOMPARE(GetEntry(translator, 3), (Entry{2, tutorial}));
}

void TestVersionControl::unsafeProductNameBuildsNoPath_data()
{
    // Each name is empty, is the parent folder, or holds a separator or a control character, so it
    // cannot serve as a single folder name.
    QTest::addColumn<QString>("product");
    QTest::newRow("empty") << "";
    QTest::newRow("parent folder") << "..";
    QTest::newRow("slash") << "../../../tmp";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("line feed") << "a\nb";
}

void TestVersionControl::unsafeProductNameBuildsNoPath()
{
    QFETCH(QString, product);
    // A shortcut the escaped path would reach if it were built.
    const QString install = m_env->home() + "/elsewhere";
    QVERIFY(QDir().mkpath(install));
    QVERIFY(QDir().mkpath(StartMenu() + "/Orlemby"));
    // For the product ".." the shortcut's name would be ".." + ".lnk", and the folder ".." leads
    // from the subfolder back to the start menu. The path would end at exactly this link.
    QVERIFY(QFile::link(install + "/Program", StartMenu() + "/...lnk"));

    API_VersionControl vc;
    vc.SetCurrProductName(W(product).c_str());
    QCOMPARE(HomePagePath(vc), QString("unset"));
    QVERIFY(!vc.WriteVersionFile());
    // Even where a link could be followed, no file may have been written to its target folder.
    QVERIFY(QDir(install).entryList(QDir::Files).isEmpty());
}

void TestVersionControl::startMenuShortcutPaths()
{
    API_VersionControl vc;
    vc.SetCurrProductName(L"Quorvia Mendrel");
    wchar_t home[API_VersionControl::PathLength] = L"unset";
    wchar_t howTo[API_VersionControl::PathLength] = L"unset";
    vc.GetVersionStartMenuPath(home, howTo);
    QCOMPARE(StartMenu(), m_env->home() + "/.local/share/applications");
    // The blank in front of the file name is part of the expected name.
    QCOMPARE(QString::fromWCharArray(home), StartMenu() + "/Quorvia/Quorvia Mendrel/ Homepage on the Web.url");
    QCOMPARE(QString::fromWCharArray(howTo), StartMenu() + "/Quorvia/Quorvia Mendrel/ How to Use on the Web.url");
}

void TestVersionControl::linkUrlFileBytes()
{
    API_VersionControl vc;
    const QString file = m_env->home() + "/ Homepage on the Web.url";
    // The old content is longer than the new, so leftover bytes would show if the file were not
    // truncated.
    QVERIFY(WriteAll(file, QByteArray(1000, 'o')));
    vc.SetLinkUrl(W(file).c_str(), L"https://www.example.test/home?x=1&y=%20#top");
    // The file ends right after the address, without a line break, and '%', '&' and '#' are
    // written as they are.
    QCOMPARE(ReadAll(file), QByteArray("[InternetShortcut]\r\nURL=https://www.example.test/home?x=1&y=%20#top"));
}

void TestVersionControl::linkUrlRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("written");
    // The prefix is 15 characters long, so 244 letters bring the address to 259 bytes, the longest
    // one accepted. One more byte and it is refused as a whole, not cut.
    QTest::newRow("259 bytes fit") << "https://a.test/" + QString(259 - 15, 'a') << true;
    QTest::newRow("260 bytes do not fit") << "https://a.test/" + QString(260 - 15, 'a') << false;
    // A line break inside the address would start a new line in the shortcut file, and the text
    // after it would be read as a separate setting.
    QTest::newRow("line feed") << "https://a.test/\nIconFile=C:\\x.ico" << false;
    QTest::newRow("carriage return") << "https://a.test/\r[Other]" << false;
    QTest::newRow("tab") << "https://a.test/\tx" << false;
    QTest::newRow("escape") << "https://a.test/\x1bx" << false;
    QTest::newRow("delete") << "https://a.test/\x7fx" << false;
    // Also a control character and, in the next row, a line separator, though both lie outside
    // ASCII. A check for codes below 32 would miss them.
    QTest::newRow("next line") << "https://a.test/\u0085x" << false;
    QTest::newRow("line separator") << "https://a.test/\u2028x" << false;
}

void TestVersionControl::linkUrlRefused()
{
    QFETCH(QString, address);
    QFETCH(bool, written);
    API_VersionControl vc;
    const QString file = m_env->home() + "/link.url";
    vc.SetLinkUrl(W(file).c_str(), W(address).c_str());
    // A refused address must leave no file behind, not even an empty one.
    QCOMPARE(QFile::exists(file), written);
    if (written)
        QCOMPARE(ReadAll(file), "[InternetShortcut]\r\nURL=" + address.toLatin1());
}

void TestVersionControl::popInstallUrl_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << 1 << "https://install.test/setup?id=1" << true;
    QTest::newRow("http") << 1 << "http://install.test/setup" << true;
    QTest::newRow("state 0") << 0 << "https://install.test/setup" << false;
    // The address is opened for state 1 alone; being non-zero is not enough.
    QTest::newRow("state 2") << 2 << "https://install.test/setup" << false;
    QTest::newRow("file") << 1 << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << 1 << "ftp://install.test/setup" << false;
    QTest::newRow("javascript") << 1 << "javascript:alert(1)" << false;
    // QUrl takes the drive letter for a scheme, "c", which is why popInstallUrl registers a
    // handler for that name too.
    QTest::newRow("program path") << 1 << "C:\\Windows\\system32\\calc.exe" << false;
    QTest::newRow("no host") << 1 << "http:///setup" << false;
    QTest::newRow("empty") << 1 << "" << false;
}

void TestVersionControl::popInstallUrl()
{
    QFETCH(int, state);
    QFETCH(QString, address);
    QFETCH(bool, opened);
    UrlCatcher catcher;
    // Includes the schemes that must be refused, so a wrongly opened address is counted by the
    // catcher and does not start a program on the machine.
    const QStringList schemes{"http", "https", "file", "ftp", "javascript", "c"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");

    API_VersionControl vc;
    int otherState = 1;
    // A decoy with state 1 in another entry, to show that PopInstallURL uses entry 13.
    vc.SetMenuStateAndURL(3, &otherState, L"https://not-the-install-entry.test");
    vc.SetMenuStateAndURL(13, &state, W(address).c_str());
    vc.PopInstallURL();

    // Has to come before the checks: a failing QCOMPARE returns at once and would leave handlers
    // pointing to a destroyed catcher.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(catcher.opened.first(), QUrl(address));
}

void TestVersionControl::signingRunsScriptWithOneArgument()
{
    // A stand-in signing script in the current folder that records its arguments.
    const QString work = QDir::currentPath();
    const QString script = work + "/signtool.bat";
    // Records the number of arguments and then one argument per line. The output is written under
    // a temporary name and renamed at the end, so argv.txt never exists half written while the
    // test waits for it.
    QVERIFY(WriteAll(script, "#!/bin/sh\n"
                             "out=\"$(dirname \"$0\")/argv.txt\"\n"
                             "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\"\n"
                             "mv \"$out.tmp\" \"$out\"\n"));
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // Quotes, blanks, command substitutions and separators that a shell would act on. If the name
    // went through a command line, it would be split or the touch commands would leave pwned
    // files.
    const QString name = work + "/it's \"signed\" $(touch pwned1) `touch pwned2`; touch pwned3 & %PATH% | x.exe";
    API_VersionControl vc;
    vc.SingInstallFile(W(name).c_str());

    // The script may still be running when the call returns, so the test waits up to ten seconds
    // for its output.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work + "/argv.txt"), 10000);
    // The leading 1 is the argument count: the name arrived whole and unchanged as a single
    // argument.
    QCOMPARE(QString::fromUtf8(ReadAll(work + "/argv.txt")), "1\n" + name + "\n");
    QCOMPARE(QDir(work).entryList({"pwned*"}, QDir::AllEntries), QStringList());
    QCOMPARE(QDir(m_env->home()).entryList({"pwned*"}, QDir::AllEntries), QStringList());
}

void TestVersionControl::pushButtonStyle()
{
    // The folder and the file name are simply joined in the style sheet, so the trailing slash is
    // needed.
    const QString images = m_env->home() + "/skin/";
    QVERIFY(QDir().mkpath(images));
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (const char *name : {"n.png", "h.png", "p.png", "d.png"})
        QVERIFY(image.save(images + name));
    QPushButton button;
    SetPushButtonStyle(&button, "n.png", "h.png", "p.png", "d.png", "#112233", "#445566", "#778899", "#aabbcc",
                       images);
    // Compares the exact text, including the order of the rules. The disabled state uses
    // background-image where the others use border-image, and arg() replaces each %1 with the
    // folder.
    QCOMPARE(button.styleSheet(),
             QString("QPushButton::hover{ color: #445566; border:0px 0px 0px 0px; border-image: url(%1h.png);}"
                     "QPushButton::pressed{ color: #778899; border:0px 0px 0px 0px; border-image: url(%1p.png);}"
                     "QPushButton::!enabled{ color: #aabbcc; border:0px 0px 0px 0px; background-image: url(%1d.png);}"
                     "QPushButton{ color: #112233; border:0px 0px 0px 0px; border-image: url(%1n.png);}")
                 .arg(images));
    // A null button has to be ignored; the check is that the call returns.
    SetPushButtonStyle(nullptr, "n.png", "h.png", "p.png", "d.png", "a", "b", "c", "d", "");
}

void TestVersionControl::stagedProgramExportsTheClass_data()
{
    // Names are in demangled form and must match to the character, parameter types included, so a
    // changed signature fails its row even if the method still exists.
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("exported");
    const QString cls = QStringLiteral("LL::API_VersionControl::");
    QTest::newRow("vtable") << "vtable for LL::API_VersionControl" << true;
    QTest::newRow("type information") << "typeinfo for LL::API_VersionControl" << true;
    QTest::newRow("constructor") << cls + "API_VersionControl()" << true;
    QTest::newRow("copy constructor") << cls + "API_VersionControl(LL::API_VersionControl const&)" << true;
    QTest::newRow("assignment") << cls + "operator=(LL::API_VersionControl const&)" << true;
    QTest::newRow("destructor") << cls + "~API_VersionControl()" << true;
    QTest::newRow("stamp reader") << cls + "ReadInstallFile(wchar_t const*)" << true;
    QTest::newRow("stamp writer") << cls + "ProductInstallFile(wchar_t const*, wchar_t const*)" << true;
    // The spelling of this name and of the shortcut folder method below is part of the exported
    // interface, so correcting it would break programs that link against it.
    QTest::newRow("signing, as the tools spell it") << cls + "SingInstallFile(wchar_t const*)" << true;
    QTest::newRow("shortcut folder, as the tools spell it")
        << cls + "GetLinkDirectroy(wchar_t const*, wchar_t*)" << true;
    QTest::newRow("last slot") << cls + "VersionTranslated()" << true;
    QTest::newRow("button style")
        << "SetPushButtonStyle(QWidget*, QString, QString, QString, QString, QString, QString, QString, "
           "QString, QString)"
        << true;
    // Only the class: the program's other code stays its own.
    QTest::newRow("common tools are not exported") << "CommonTools::GetSharedText()" << false;
}

// The program as staged carries the class and exports it for the tools that link against it.
void TestVersionControl::stagedProgramExportsTheClass()
{
    QFETCH(QString, symbol);
    QFETCH(bool, exported);
    // Static, so the program is read once and the set is shared by the rows that follow.
    static const QSet<QString> symbols = TestSymbols::DynamicSymbols(TestPaths::stageDir() + "/Restovane");
    // An empty set would let the row that expects a missing symbol pass for the wrong reason.
    QVERIFY2(!symbols.isEmpty(), "the staged program cannot be read");
    QCOMPARE(symbols.contains(symbol), exported);
}

// pushButtonStyle creates a widget and needs a full application object, so QTEST_GUILESS_MAIN
// would not do. The moc file is included because the Q_OBJECT classes are defined in this source
// and not in a header.
QTEST_MAIN(TestVersionControl)
#include "tst_versioncontrol.moc"
