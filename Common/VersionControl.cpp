/*
 * Keeps a table of menu states and web addresses plus a product name, and moves it between memory,
 * a stamp at the end of an installer file, Version.ini and Version.bin. ProductInstallFile appends
 * the stamp to a copy of an installer and ReadInstallFile finds it again, so both depend on the
 * same byte layout in VersionRecords. The ini side goes through ReadVersion and WriteVersion, one
 * key per menu index. WriteVersionFile and VersionTranslated find the installed folder through the
 * product's start menu shortcut, so a product name has to be set or read from a stamp first. Text
 * crosses the interface as wchar_t buffers and is held as fixed UTF-16 fields.
 */
#include "VersionControl.h"
#include "PrivateProfile.h"
#include "RvSystem.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCodec>
#include <QUrl>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Written into and looked for in every installer stamp.
const char16_t kStampIdentifier[] = u"8E4C1A72-5B3D-4F09-A6E1-2D7B9C40F583";
const char16_t kStampName[] = u"Version";
const char kVersionIni[] = "Version.ini";
const char kVersionBin[] = "Version.bin";
const char kSigningScript[] = "signtool.bat";
// Has to match the key MenuKey returns for index 4; ReadVersion compares against it to choose the
// default state.
const char kFaqKey[] = "QUORVIA_MENU_FREQUENTLY_ASKED_QUESTIONS";

// Stand-ins for the maker's product line; the installer tools pick one by index or name.
const char16_t *const kProductNames[] = {
    u"Quorvia Mendrel",
    u"Quorvia Restovane",
    u"Quorvia Tallowmere",
    u"Quorvia Brightholm",
    u"Quorvia Castwick",
    u"Quorvia Fennimore",
    u"Quorvia Halsway",
    u"Quorvia Kestrelby",
    u"Quorvia Marrowden",
    u"Quorvia Wendlecombe",
};
// FormatProductName reads this list up to ProductCount, so a shorter list would be read past its
// end.
static_assert(sizeof(kProductNames) / sizeof(kProductNames[0]) == LL::API_VersionControl::ProductCount,
              "one name per product slot");

// The keys name the entries in both the VERSION and the STATE section of the ini file; renaming
// one makes entries already written under the old name unreachable. Indexes without a case, such
// as 1, 2 and 14, get the default key.
QString MenuKey(int index)
{
    switch (index) {
    case 0: return QStringLiteral("QUORVIA_MENU_TYPE");
    case 3: return QStringLiteral("QUORVIA_MENU_TUTORIAL");
    case 4: return QStringLiteral("QUORVIA_MENU_FREQUENTLY_ASKED_QUESTIONS");
    case 5: return QStringLiteral("QUORVIA_MENU_WRITE_A_PRODUCT_REVIEW");
    case 6: return QStringLiteral("QUORVIA_MENU_CONTACT_US");
    case 7: return QStringLiteral("QUORVIA_MENU_VIEW_FACEBOOK_FAN_PAGE");
    case 8: return QStringLiteral("QUORVIA_MENU_FOLLOW_US_ON_TWITTER");
    case 9: return QStringLiteral("QUORVIA_MENU_LANGUAGE");
    case 10: return QStringLiteral("QUORVIA_MENU_CHECK_FOR_UPDATES");
    case 11: return QStringLiteral("QUORVIA_MENU_ABOUT");
    case 12: return QStringLiteral("QUORVIA_MENU_EXIT");
    case 13: return QStringLiteral("QUORVIA_MENU_INSTALL_URL");
    case 15: return QStringLiteral("QUORVIA_MENU_START_HOME_PAGE");
    case 16: return QStringLiteral("QUORVIA_MENU_START_TUTORIAL");
    case 17: return QStringLiteral("QUORVIA_MENU_BY_PRODUCT");
    default: return QStringLiteral("QUORVIA_MENU_MAX_LENGTH");
    }
}

// Guards each access to m_menuTable by a caller's index; MenuKey alone would accept any number.
bool IsMenuIndex(int index)
{
    return index >= 0 && index < LL::API_VersionControl::MenuCount;
}

// A null pointer becomes an empty string, so callers can cover null and empty input with one
// isEmpty() test.
QString FromWide(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// The result is a temporary: a c_str() taken from it directly is valid only until the end of that
// full expression, which is long enough for a call argument.
std::wstring ToWide(const QString &text)
{
    return text.toStdWString();
}

// Copies `text` with its terminator into `out` when it fits in `capacity` wide characters;
// otherwise leaves `out` alone.
bool PutWide(const QString &text, wchar_t *out, int capacity)
{
    if (!out)
        return false;
    const std::wstring wide = ToWide(text);
    // The terminator needs a place too, so a text of exactly `capacity` characters is refused:
    // with capacity 4, "abc" fits and "abcd" does not.
    if (wide.size() >= size_t(capacity))
        return false;
    std::copy(wide.begin(), wide.end(), out);
    out[wide.size()] = L'\0';
    return true;
}

// Counts in wchar_t, the unit PutWide checks. Where wchar_t has 32 bits, a surrogate pair counts
// as one here but as two in QString::size().
size_t WideLength(const QString &text)
{
    return ToWide(text).size();
}

// At most `maxUnits` UTF-16 units, never half a surrogate pair.
QString Truncated(const QString &text, int maxUnits)
{
    if (text.size() <= maxUnits)
        return text;
    // If the last unit kept would be the first half of a pair, it is dropped too: one letter
    // followed by a pair is 3 units, and cut to 2 it leaves only the letter.
    int n = maxUnits;
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

template <int N>
void StoreText(char16_t (&field)[N], const QString &text)
{
    // Keeping at most N - 1 units leaves room for at least one terminating zero.
    const QString kept = Truncated(text, N - 1);
    // Zero the whole field: it is written out byte for byte.
    std::fill(field, field + N, u'\0');
    for (int i = 0; i < kept.size(); ++i)
        field[i] = kept.at(i).unicode();
}

template <int N>
QString LoadText(const char16_t (&field)[N])
{
    // The bound on n matters for fields read from a file, which may hold no terminator at all.
    int n = 0;
    while (n < N && field[n] != u'\0')
        ++n;
    return QString::fromUtf16(field, n);
}

// Whole-word comparison with a constant: the stored text must end within its field.
template <int N, int M>
bool TextEquals(const char16_t (&field)[N], const char16_t (&constant)[M])
{
    // M counts the constant's terminator, so that zero is compared as well: "Versions" differs
    // from "Version" at the eighth unit. The assertion keeps the comparison inside the field.
    static_assert(M <= N, "constant fits its field");
    return std::equal(constant, constant + M, field);
}

// A product name becomes a folder and a file name: one plain path component only.
bool IsPlainComponent(const QString &name)
{
    // A separator in the name would add a folder level and ".." would climb out of the intended
    // folder, so callers give up on such a name instead of building a path from it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Covers CR, LF and tab as control characters, and the Unicode line and paragraph separators,
// which have categories of their own.
bool HasControlOrLineBreak(const QString &text)
{
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

// The C run-time's _wtoi: leading blanks, a sign, digits; 0 when there are none.
int ParseInt(const QString &text)
{
    int i = 0;
    while (i < text.size() && (text.at(i) == ' ' || (text.at(i) >= '\t' && text.at(i) <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-')) {
        negative = text.at(i) == '-';
        ++i;
    }
    qint64 value = 0;
    // The cap is applied after each digit, so the 64-bit value cannot overflow however long the
    // number is. It lies one above INT_MAX so that "-2147483648" still gives INT_MIN; the positive
    // number is cut to INT_MAX by the final bound.
    for (; i < text.size() && text.at(i) >= '0' && text.at(i) <= '9'; ++i)
        value = qMin<qint64>(value * 10 + (text.at(i).unicode() - '0'), qint64(INT_MAX) + 1);
    if (negative)
        value = -value;
    return int(qBound<qint64>(INT_MIN, value, INT_MAX));
}

// Writes the low byte first and moves the caller's pointer on by 4, so consecutive calls lay
// fields end to end. There is no bounds check; the buffer must be large enough beforehand.
void PutInt(uchar *&out, qint32 value)
{
    qToLittleEndian<qint32>(value, out);
    out += 4;
}

template <int N>
void PutText(uchar *&out, const char16_t (&field)[N])
{
    for (int i = 0; i < N; ++i, out += 2)
        qToLittleEndian<quint16>(field[i], out);
}

// The counterpart of PutInt: the caller must have made sure that 4 bytes are left. The pointer
// needs no alignment, which matters because a stamp can start at any offset.
qint32 GetInt(const uchar *&in)
{
    const qint32 value = qFromLittleEndian<qint32>(in);
    in += 4;
    return value;
}

template <int N>
void GetText(const uchar *&in, char16_t (&field)[N])
{
    for (int i = 0; i < N; ++i, in += 2)
        field[i] = qFromLittleEndian<quint16>(in);
}

} // namespace

namespace LL {

// The byte images of the menu table and the trailer: little-endian ints, UTF-16LE texts.
struct VersionRecords
{
    using Entry = API_VersionControl::MenuEntry;
    using Trailer = API_VersionControl::Trailer;

    // Fields are written one by one instead of copying the structs, so the file layout does not
    // depend on the machine's byte order or on struct padding.
    static QByteArray TableBytes(const Entry (&table)[API_VersionControl::MenuCount])
    {
        QByteArray bytes(API_VersionControl::MenuTableSize, '\0');
        uchar *out = reinterpret_cast<uchar *>(bytes.data());
        for (const Entry &entry : table) {
            PutInt(out, entry.state);
            PutText(out, entry.address);
        }
        return bytes;
    }

    // Expects MenuTableSize readable bytes at `data`, and has to read the fields in the order
    // TableBytes writes them.
    static void TableFromBytes(const char *data, Entry (&table)[API_VersionControl::MenuCount])
    {
        const uchar *in = reinterpret_cast<const uchar *>(data);
        for (Entry &entry : table) {
            entry.state = GetInt(in);
            GetText(in, entry.address);
        }
    }

    static QByteArray TrailerBytes(const Trailer &trailer)
    {
        QByteArray bytes(API_VersionControl::TrailerSize, '\0');
        uchar *out = reinterpret_cast<uchar *>(bytes.data());
        PutInt(out, trailer.marker);
        PutText(out, trailer.identifier);
        PutText(out, trailer.name);
        PutText(out, trailer.productName);
        return bytes;
    }

    // Expects TrailerSize readable bytes. Nothing is validated here; ReadInstallFile compares the
    // marker and the texts itself.
    static void TrailerFromBytes(const char *data, Trailer &trailer)
    {
        const uchar *in = reinterpret_cast<const uchar *>(data);
        trailer.marker = GetInt(in);
        GetText(in, trailer.identifier);
        GetText(in, trailer.name);
        GetText(in, trailer.productName);
    }
};

// These assertions tie the size constants to what the Put and Get helpers really move. Without
// them a changed text length would make the unchecked writes run past the byte arrays.
static_assert(sizeof(char16_t) * API_VersionControl::TextLength + 4 == API_VersionControl::MenuEntrySize,
              "menu entry layout");
static_assert(API_VersionControl::MenuEntrySize * API_VersionControl::MenuCount
                  == API_VersionControl::MenuTableSize,
              "menu table layout");
static_assert(4 + 3 * 2 * API_VersionControl::TextLength == API_VersionControl::TrailerSize, "trailer layout");

// The zeroed trailer means an empty product name. Until SetCurrProductName or a successful
// ReadInstallFile supplies one, ShortcutPath returns nothing, and WriteVersionFile and
// VersionTranslated stop early.
API_VersionControl::API_VersionControl()
    : m_tableSize(MenuTableSize)
{
    std::memset(m_menuTable, 0, sizeof(m_menuTable));
    std::memset(&m_trailer, 0, sizeof(m_trailer));
    std::memset(m_productNames, 0, sizeof(m_productNames));
    FormatProductName();
}

API_VersionControl::API_VersionControl(const API_VersionControl &other) = default;
API_VersionControl &API_VersionControl::operator=(const API_VersionControl &other) = default;
API_VersionControl::~API_VersionControl() = default;

bool API_VersionControl::GetVersionFilePath(wchar_t *path)
{
    const QString folder = RvSystem::ProgramFolder();
    if (folder.isEmpty())
        return false;
    return PutWide(folder + '/' + QLatin1String(kVersionIni), path, PathLength);
}

bool API_VersionControl::GetVersionInfo(int index, int *state, wchar_t *address)
{
    if (!IsMenuIndex(index) || !state || !address)
        return false;
    wchar_t path[PathLength];
    if (!GetVersionFilePath(path))
        return false;
    // The file is opened only to see that it can be read. ReadVersion would not tell: it reports
    // success, with whatever values the lookups return, even when the file is absent.
    QFile file(FromWide(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    // Read into locals first, so a failed call leaves the caller's values as they were.
    wchar_t text[TextLength];
    int value = 0;
    if (!ReadVersion(ToWide(MenuKey(index)).c_str(), text, &value))
        return false;
    PutWide(FromWide(text), address, PathLength);
    *state = value;
    return true;
}

bool API_VersionControl::ReadInstallFile(const wchar_t *file)
{
    const QString fileName = FromWide(file);
    if (fileName.isEmpty())
        return false;
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Everything a stamp within reach can occupy: a trailer starting at most the search
    // distance before the end, and the table in front of it.
    const qint64 size = in.size();
    const qint64 span = qMin<qint64>(size, StampSearchDistance + MenuTableSize);
    // A file too small for one whole table and trailer cannot carry a stamp.
    if (span < MenuTableSize + TrailerSize || !in.seek(size - span))
        return false;
    const QByteArray tail = in.read(span);
    in.close();
    if (tail.size() != span)
        return false;

    const uchar *bytes = reinterpret_cast<const uchar *>(tail.constData());
    // Tries each byte offset, starting with a trailer that ends exactly at the end of the file and
    // moving towards the front. Bytes appended after stamping are therefore tolerated: with 10
    // extra bytes the trailer is found on the eleventh step. When a file holds several stamps
    // within reach, the one nearest the end wins.
    for (qint64 distance = TrailerSize; distance <= StampSearchDistance; ++distance) {
        const qint64 trailerStart = span - distance;
        // The table lies directly in front of the trailer; going further would read before the
        // start of the buffer.
        if (trailerStart < MenuTableSize)
            break;
        // The cheap integer test comes first, so the full trailer is decoded only at offsets where
        // the marker fits.
        if (qFromLittleEndian<qint32>(bytes + trailerStart) != StampMarker)
            continue;
        Trailer trailer;
        VersionRecords::TrailerFromBytes(tail.constData() + trailerStart, trailer);
        if (!TextEquals(trailer.name, kStampName) || !TextEquals(trailer.identifier, kStampIdentifier))
            continue;
        qDebug().noquote() << "IVT:wcscmp() Done";
        // The members change only after marker, name and identifier have all matched, so a file
        // without a stamp leaves the object as it was.
        VersionRecords::TableFromBytes(tail.constData() + trailerStart - MenuTableSize, m_menuTable);
        m_trailer = trailer;
        return true;
    }
    return false;
}

bool API_VersionControl::WriteVersionFile()
{
    const QString iniPath = InstalledVersionIniPath();
    if (iniPath.isEmpty())
        return false;
    {
        // Empties the file, so entries from an earlier version do not survive. The block closes
        // the handle before WriteVersion works on the same path.
        QFile file(iniPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
    }
    const std::wstring file = ToWide(iniPath);
    for (int index = 0; index < MenuCount; ++index) {
        const std::wstring key = ToWide(MenuKey(index));
        const std::wstring address = ToWide(LoadText(m_menuTable[index].address));
        int state = m_menuTable[index].state;
        WriteVersion(key.c_str(), address.c_str(), &state, file.c_str());
    }
    return true;
}

// Reads the program's Version.ini on each call, while GetMenuStateAndURLEx answers from the table
// in memory. `address` needs room for TextLength characters.
void API_VersionControl::GetMenuStateAndURL(int index, int *state, wchar_t *address)
{
    if (!IsMenuIndex(index))
        return;
    ReadVersion(ToWide(MenuKey(index)).c_str(), address, state);
}

void API_VersionControl::GetMenuStateAndURLEx(int index, int *state, wchar_t *address)
{
    if (!IsMenuIndex(index) || !state || !address)
        return;
    *state = m_menuTable[index].state;
    PutWide(LoadText(m_menuTable[index].address), address, TextLength);
}

// Changes the table in memory only. The values reach a file through ProductInstallFile or
// WriteVersionFile, and a longer address is cut to fit its field.
void API_VersionControl::SetMenuStateAndURL(int index, int *state, const wchar_t *address)
{
    if (!IsMenuIndex(index) || !state || !address)
        return;
    m_menuTable[index].state = *state;
    StoreText(m_menuTable[index].address, FromWide(address));
}

bool API_VersionControl::ProductInstallFile(const wchar_t *source, const wchar_t *target)
{
    const QString sourcePath = FromWide(source);
    const QString targetPath = FromWide(target);
    if (sourcePath.isEmpty() || targetPath.isEmpty())
        return false;
    const QFileInfo sourceInfo(sourcePath);
    const QFileInfo targetInfo(targetPath);
    // A file is never copied onto itself.
    if (targetInfo.exists() && sourceInfo.canonicalFilePath() == targetInfo.canonicalFilePath())
        return false;
    QFile in(sourcePath);
    if (!sourceInfo.isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    // The target is replaced only once the stamped copy is complete.
    QSaveFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    // An empty chunk means either the end of the file or a read error, which is why in.error() is
    // checked after the loop.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }

    // The fixed trailer fields are filled in just before writing; the product name is whatever
    // SetCurrProductName or ReadInstallFile left there.
    m_trailer.marker = StampMarker;
    StoreText(m_trailer.name, QString::fromUtf16(kStampName));
    StoreText(m_trailer.identifier, QString::fromUtf16(kStampIdentifier));

    // Table first, then trailer: ReadInstallFile finds the trailer and steps back MenuTableSize
    // bytes. A stamp already in the source is copied along, but the new one lies nearer the end
    // and is found first.
    const QByteArray stamp = VersionRecords::TableBytes(m_menuTable) + VersionRecords::TrailerBytes(m_trailer);
    if (out.write(stamp) != stamp.size()) {
        out.cancelWriting();
        return false;
    }
    if (!out.commit())
        return false;
    // Done after commit, when the target path names the new file; it carries over rights such as
    // the executable bit.
    QFile::setPermissions(targetPath, sourceInfo.permissions());
    return true;
}

// Starts the script and returns without waiting, so the file may still be in use afterwards.
// SetExeWorkDirectory can be called first to make the program folder the current one, where the
// script is looked up.
void API_VersionControl::SingInstallFile(const wchar_t *file)
{
    const QString fileName = FromWide(file);
    if (fileName.isEmpty())
        return;
    // The file name is one argument of the script, never part of a command line. The script is
    // taken from the current folder only, not from the search path.
    const QString script = QDir::current().absoluteFilePath(QLatin1String(kSigningScript));
    QProcess::startDetached(script, QStringList{fileName}, QDir::currentPath());
}

void API_VersionControl::FormatProductName()
{
    for (int i = 0; i < ProductCount; ++i)
        StoreText(m_productNames[i], QString::fromUtf16(kProductNames[i]));
}

void API_VersionControl::GetStartMenuPath(wchar_t *path)
{
    PutWide(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation), path, TextLength);
}

// Returns 0 on success, otherwise the buffer size needed in bytes, terminator included, with `out`
// untouched. "abc" with size 3 returns 4; with size 4 it is copied and 0 comes back. A character
// may take several bytes in the locale's encoding, so the size cannot be told from the text
// length.
int API_VersionControl::UnicodeToAscii(const wchar_t *text, char *out, int size)
{
    const QByteArray narrow = QTextCodec::codecForLocale()->fromUnicode(FromWide(text));
    const int needed = narrow.size() + 1;
    if (!out || needed > size)
        return needed;
    std::memcpy(out, narrow.constData(), size_t(narrow.size()));
    out[narrow.size()] = '\0';
    return 0;
}

int API_VersionControl::GetProductMaxNumber()
{
    return ProductCount;
}

void API_VersionControl::GetProductName(int index, wchar_t *name)
{
    if (index < 0 || index >= ProductCount || !name)
        return;
    PutWide(LoadText(m_productNames[index]), name, TextLength);
}

// The match is exact, including case; -1 stands for a null or unknown name.
int API_VersionControl::SelectProductNumber(const wchar_t *name)
{
    if (!name)
        return -1;
    const QString wanted = FromWide(name);
    for (int i = 0; i < ProductCount; ++i)
        if (LoadText(m_productNames[i]) == wanted)
            return i;
    return -1;
}

// This name goes into the next stamp and also decides the start menu paths and the shortcut
// through which the installed folder is found.
void API_VersionControl::SetCurrProductName(const wchar_t *name)
{
    if (!name)
        return;
    StoreText(m_trailer.productName, FromWide(name));
}

void API_VersionControl::GetVersionStartMenuPath(wchar_t *homePage, wchar_t *howToUse)
{
    if (!homePage || !howToUse)
        return;
    const QString product = CurrentProductName();
    if (!IsPlainComponent(product))
        return;
    // Zeroed because GetStartMenuPath leaves the buffer alone when the location does not fit; the
    // text is then empty and the method stops.
    wchar_t startMenu[TextLength] = {};
    GetStartMenuPath(startMenu);
    const QString start = FromWide(startMenu);
    if (start.isEmpty())
        return;
    const QString folder = start + QLatin1String("/Quorvia/") + product;
    // The blank after the slash is part of the file name, here and in the next line.
    const QString home = folder + QLatin1String("/ Homepage on the Web.url");
    const QString howTo = folder + QLatin1String("/ How to Use on the Web.url");
    // Both or neither.
    if (WideLength(home) >= size_t(PathLength) || WideLength(howTo) >= size_t(PathLength))
        return;
    PutWide(home, homePage, PathLength);
    PutWide(howTo, howToUse, PathLength);
}

void API_VersionControl::SetLinkUrl(const wchar_t *file, const wchar_t *address)
{
    if (!file || !address)
        return;
    // A line break would add lines of its own to the shortcut.
    if (HasControlOrLineBreak(FromWide(address)))
        return;
    char fileName[PathLength];
    char url[PathLength];
    // Any result other than 0 means the text did not fit, and nothing is written, rather than a
    // shortcut with a cut address.
    if (UnicodeToAscii(file, fileName, PathLength) != 0 || UnicodeToAscii(address, url, PathLength) != 0)
        return;
    QSaveFile out(QFile::decodeName(fileName));
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write("[InternetShortcut]\r\nURL=");
    out.write(url, qint64(std::strlen(url)));
    out.commit();
}

// On Windows Qt reports a .lnk shortcut as a symbolic link, so its target can be read here. The
// folder is cleared first and stays empty on failure.
bool API_VersionControl::GetLinkDirectroy(const wchar_t *shortcut, wchar_t *folder)
{
    if (!folder)
        return false;
    folder[0] = L'\0';
    if (!shortcut)
        return false;
    const QFileInfo link(FromWide(shortcut));
    if (!link.isSymLink())
        return false;
    const QString target = link.symLinkTarget();
    const int separator = target.lastIndexOf('/');
    if (separator < 0)
        return false;
    // Keeps the trailing slash, because InstalledVersionIniPath appends the file name directly:
    // "C:/Apps/Tool/tool.exe" gives "C:/Apps/Tool/".
    return PutWide(target.left(separator + 1), folder, TextLength);
}

void API_VersionControl::PopInstallURL()
{
    const MenuEntry &entry = m_menuTable[InstallUrlIndex];
    if (entry.state != 1)
        return;
    // The address comes from a file: only a web page may be opened, never a program or a file.
    const QUrl url(LoadText(entry.address).trimmed(), QUrl::StrictMode);
    // An address typed without a scheme is parsed as a relative path and has no host, so it is
    // refused here.
    if (!url.isValid() || url.host().isEmpty())
        return;
    // QUrl turns the scheme into lower case, so "HTTP" passes as well.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return;
    QDesktopServices::openUrl(url);
}

// Takes the address from a section and key of the caller's choice; the entry's state is kept.
void API_VersionControl::ReadProductVersionUrlFile(const wchar_t *section, const wchar_t *key, int index,
                                                   const wchar_t *file)
{
    if (!IsMenuIndex(index) || !section || !key || !file)
        return;
    const QString value = PrivateProfile::ReadString(FromWide(file), FromWide(section), FromWide(key));
    StoreText(m_menuTable[index].address, value);
}

bool API_VersionControl::WriteVersion(const wchar_t *key, const wchar_t *address, int *state,
                                      const wchar_t *file)
{
    if (!key || !address || !state || !file)
        return false;
    const QString fileName = FromWide(file);
    const QString keyName = FromWide(key);
    // Each result is stored before they are combined, so the state is still written when writing
    // the address failed.
    const bool addressWritten =
        PrivateProfile::WriteString(fileName, QStringLiteral("VERSION"), keyName, FromWide(address));
    const bool stateWritten =
        PrivateProfile::WriteString(fileName, QStringLiteral("STATE"), keyName, QString::number(*state));
    return addressWritten && stateWritten;
}

bool API_VersionControl::ReadVersion(const wchar_t *key, wchar_t *address, int *state)
{
    if (!key || !address || !state)
        return false;
    wchar_t path[PathLength];
    if (!GetVersionFilePath(path))
        return false;
    const QString file = FromWide(path);
    const QString keyName = FromWide(key);
    // Cut to TextLength - 1 units, so the PutWide below has room for the terminator; an overlong
    // text would otherwise leave `address` unchanged.
    const QString value = Truncated(PrivateProfile::ReadString(file, QStringLiteral("VERSION"), keyName),
                                    TextLength - 1);
    // Without a stored state, the frequently-asked-questions entry counts as 0 and the other
    // entries as 1.
    const QString defaultState =
        keyName.compare(QLatin1String(kFaqKey), Qt::CaseInsensitive) == 0 ? QStringLiteral("0")
                                                                         : QStringLiteral("1");
    const int stateValue = ParseInt(PrivateProfile::ReadString(file, QStringLiteral("STATE"), keyName,
                                                               defaultState));
    PutWide(value, address, TextLength);
    *state = stateValue;
    return true;
}

void API_VersionControl::MenuNumberToString(int index, wchar_t *key)
{
    PutWide(MenuKey(index), key, TextLength);
}

// The current folder belongs to the whole process, so this also changes how relative paths
// elsewhere are resolved.
void API_VersionControl::SetExeWorkDirectory()
{
    const QString folder = RvSystem::ProgramFolder();
    if (!folder.isEmpty())
        QDir::setCurrent(folder);
}

void API_VersionControl::VersionTranslated()
{
    const QString iniPath = InstalledVersionIniPath();
    if (iniPath.isEmpty() || !QFileInfo(iniPath).isFile())
        return;
    for (int index = 0; index < MenuCount; ++index) {
        wchar_t address[TextLength];
        int state = 0;
        // An entry that cannot be read keeps the values already in the table.
        if (!ReadVersion(ToWide(MenuKey(index)).c_str(), address, &state))
            continue;
        m_menuTable[index].state = state;
        StoreText(m_menuTable[index].address, FromWide(address));
    }

    // The marker and the table size take the first 8 bytes, and the rest of the header, if any,
    // stays zero. VersionBinHeaderSize must not drop below 8, since PutInt does not check the end.
    QByteArray header(VersionBinHeaderSize, '\0');
    uchar *out = reinterpret_cast<uchar *>(header.data());
    PutInt(out, StampMarker);
    PutInt(out, m_tableSize);
    const QByteArray bytes = header + VersionRecords::TableBytes(m_menuTable);
    QSaveFile bin(QFileInfo(iniPath).absolutePath() + '/' + QLatin1String(kVersionBin));
    if (!bin.open(QIODevice::WriteOnly))
        return;
    if (bin.write(bytes) != bytes.size()) {
        bin.cancelWriting();
        return;
    }
    bin.commit();
}

QString API_VersionControl::CurrentProductName() const
{
    return LoadText(m_trailer.productName);
}

QString API_VersionControl::ShortcutPath()
{
    // The name is used twice below, as a folder and as the shortcut's file name, so it has to be a
    // plain component.
    const QString product = CurrentProductName();
    if (!IsPlainComponent(product))
        return QString();
    wchar_t startMenu[TextLength] = {};
    GetStartMenuPath(startMenu);
    const QString start = FromWide(startMenu);
    if (start.isEmpty())
        return QString();
    return start + QLatin1String("/Orlemby/") + product + '/' + product + QLatin1String(".lnk");
}

// Goes from the product name to its shortcut, from there to the folder of the link target, and
// adds Version.ini. An empty result means one of these steps failed; the file itself need not
// exist.
QString API_VersionControl::InstalledVersionIniPath()
{
    const QString shortcut = ShortcutPath();
    if (shortcut.isEmpty())
        return QString();
    wchar_t folder[TextLength];
    if (!GetLinkDirectroy(ToWide(shortcut).c_str(), folder))
        return QString();
    return FromWide(folder) + QLatin1String(kVersionIni);
}

} // namespace LL

// The folder is put directly in front of each image name, so it must end with a separator:
// ":/img/" and "a.png" give url(:/img/a.png).
void SetPushButtonStyle(QWidget *button, QString normalImage, QString hoverImage, QString pressedImage,
                        QString disabledImage, QString normalColor, QString hoverColor, QString pressedColor,
                        QString disabledColor, QString imageFolder)
{
    if (!button)
        return;
    // Both values in one arg() call, so a "%2" inside the colour stays text.
    const QString style =
        QStringLiteral("QPushButton::hover{ color: %1; border:0px 0px 0px 0px; border-image: url(%2);}")
            .arg(hoverColor, imageFolder + hoverImage)
        + QStringLiteral("QPushButton::pressed{ color: %1; border:0px 0px 0px 0px; border-image: url(%2);}")
              .arg(pressedColor, imageFolder + pressedImage)
        + QStringLiteral("QPushButton::!enabled{ color: %1; border:0px 0px 0px 0px; background-image: url(%2);}")
              .arg(disabledColor, imageFolder + disabledImage)
        + QStringLiteral("QPushButton{ color: %1; border:0px 0px 0px 0px; border-image: url(%2);}")
              .arg(normalColor, imageFolder + normalImage);
    // Replaces any style sheet set on the button before.
    button->setStyleSheet(style);
}
