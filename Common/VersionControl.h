#pragma once
// Installer helper exported for the maker's installer tools: the menu table, "Version.ini",
// "Version.bin", the installer stamp, product names, start-menu paths and Internet shortcuts.
//
// Texts cross the interface as zero-terminated wchar_t buffers owned by the caller; the sizes
// below are in wide characters. Inside the object and on disk every text is UTF-16LE, so the
// records keep their sizes whatever the size of wchar_t.
//
// On this platform the start-menu folder is "applications" under the user's data folder
// (QStandardPaths::ApplicationsLocation), a product's shortcut ("<name>.lnk") is a symbolic
// link to the installed program, and the signing script "signtool.bat" is an executable found
// in the current folder.
#include <QString>
#include <QtGlobal>

class QWidget;

namespace LL {

class API_VersionControl
{
public:
    enum : int {
        MenuCount = 18,
        ProductCount = 10,
        TextLength = 256,             // table texts, including the terminator
        PathLength = 260,             // paths and addresses handed out, including the terminator
        MenuEntrySize = 516,          // state, then the address
        MenuTableSize = 9288,         // MenuCount entries
        TrailerSize = 1540,           // marker, identifier, name, current product name
        VersionBinHeaderSize = 256,
        StampMarker = 16534,
        StampSearchDistance = 99999,  // farthest start of a stamp's trailer before the end
        InstallUrlIndex = 13
    };

    API_VersionControl();
    API_VersionControl(const API_VersionControl &other);
    API_VersionControl &operator=(const API_VersionControl &other);
    virtual ~API_VersionControl();

private:
    // "<folder of the running executable>/Version.ini" (path: PathLength).
    virtual bool GetVersionFilePath(wchar_t *path);

public:
    // Entry `index` (0 to 17) as "Version.ini" of the executable's folder gives it (address:
    // PathLength). False when the index is out of range or the file cannot be read; the
    // outputs are then left as they were.
    virtual bool GetVersionInfo(int index, int *state, wchar_t *address);
    // Looks for an installer stamp near the end of `file`; on success takes its menu table and
    // trailer. On failure the object is left exactly as it was.
    virtual bool ReadInstallFile(const wchar_t *file);
    // Writes the menu table into "Version.ini" of the installed product's folder.
    virtual bool WriteVersionFile();
    // Reads entry `index` from "Version.ini" of the executable's folder (address: TextLength).
    virtual void GetMenuStateAndURL(int index, int *state, wchar_t *address);
    // The in-memory entry `index` (address: TextLength).
    virtual void GetMenuStateAndURLEx(int index, int *state, wchar_t *address);
    // Stores state and address (at most 255 characters) into entry `index`.
    virtual void SetMenuStateAndURL(int index, int *state, const wchar_t *address);
    // Copies `source` to `target` and appends the menu table and the stamp's trailer.
    virtual bool ProductInstallFile(const wchar_t *source, const wchar_t *target);
    // Starts the signing script with the file as its only argument; does not wait for it.
    virtual void SingInstallFile(const wchar_t *file);

private:
    virtual void FormatProductName();
    // The start-menu folder (path: TextLength).
    virtual void GetStartMenuPath(wchar_t *path);
    // Converts to the system's narrow encoding. Returns 0 when the text and its terminator fit
    // in `size` bytes, else the bytes needed (and `out` is not touched).
    virtual int UnicodeToAscii(const wchar_t *text, char *out, int size);

public:
    virtual int GetProductMaxNumber();
    // Product name `index` (0 to 9) (name: TextLength).
    virtual void GetProductName(int index, wchar_t *name);
    // Index of the product name equal to `name`, or -1.
    virtual int SelectProductNumber(const wchar_t *name);
    virtual void SetCurrProductName(const wchar_t *name);
    // The two Internet shortcuts of the current product in the start menu (each: PathLength).
    virtual void GetVersionStartMenuPath(wchar_t *homePage, wchar_t *howToUse);
    // Writes the Internet-shortcut file `file` pointing at `address`.
    virtual void SetLinkUrl(const wchar_t *file, const wchar_t *address);
    // The folder (with its trailing separator) of the shortcut's target (folder: TextLength).
    virtual bool GetLinkDirectroy(const wchar_t *shortcut, wchar_t *folder);
    // Opens the install address (entry 13) when its state is 1 and it is an http(s) address.
    virtual void PopInstallURL();
    // Reads the address of entry `index` from `section`/`key` of the profile file `file`.
    virtual void ReadProductVersionUrlFile(const wchar_t *section, const wchar_t *key, int index,
                                           const wchar_t *file);
    // True when both the address and the state were written.
    virtual bool WriteVersion(const wchar_t *key, const wchar_t *address, int *state, const wchar_t *file);
    // From "Version.ini" of the executable's folder (address: TextLength).
    virtual bool ReadVersion(const wchar_t *key, wchar_t *address, int *state);
    // The menu key of entry `index` (key: TextLength).
    virtual void MenuNumberToString(int index, wchar_t *key);
    virtual void SetExeWorkDirectory();
    // Fills the table from "Version.ini" and writes "Version.bin" into the installed folder.
    virtual void VersionTranslated();

private:
    struct MenuEntry
    {
        qint32 state;
        char16_t address[TextLength];
    };
    struct Trailer
    {
        qint32 marker;
        char16_t identifier[TextLength];
        char16_t name[TextLength];
        char16_t productName[TextLength];
    };

    QString CurrentProductName() const;
    QString ShortcutPath();
    QString InstalledVersionIniPath();

    MenuEntry m_menuTable[MenuCount];
    Trailer m_trailer;
    char16_t m_productNames[ProductCount][TextLength];
    int m_tableSize;

    friend struct VersionRecords;
};

} // namespace LL

// One style sheet for a push button: hover, pressed, disabled and normal images and colours.
void SetPushButtonStyle(QWidget *button, QString normalImage, QString hoverImage, QString pressedImage,
                        QString disabledImage, QString normalColor, QString hoverColor, QString pressedColor,
                        QString disabledColor, QString imageFolder);
