/*
 * Keeps the framework's process-wide settings in one mutex-guarded record, which the static
 * methods of ZVApplicationInfo and the test controls both read and write. Style sheets are
 * registered first, then InitSkin joins them and hands them to the application. The current
 * language comes from a choice made at run time or else from the language file, and a change is
 * stored before it is announced. Paths start from ProgramFolder, which locks the mutex itself, so
 * code here must release the lock before it builds a path.
 */
#include "ZVApplicationInfo.h"
#include "VovodozezControl.h"
#include "ZVCustomEventSendObj.h"
#include "logging/LogFront.h"
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

namespace ZVUIFramework {

namespace {

const int kLanguageChangedEvent = 1002;
const int kLanguageReceivers = 1003;

struct FrameworkState {
    QMutex mutex;
    QString programFolder;          // test override
    QStringList callLog;
    QStringList qssFiles;
    QStringList updaterArguments;
    QString mailAddress;
    QString mailPassword;           // kept for the mail feature only; never logged
    QString info;
    QString userEmail;
    QString chosenLanguage;         // set by a change at run time
    bool highDpi = false;
    CSkin skin;
};

FrameworkState &State()
{
    // Built on the first call, so the settings work before any application object exists.
    static FrameworkState state;
    return state;
}

// Locks the non-recursive mutex itself, so callers record first and take their own lock
// afterwards; the other order would deadlock.
void Record(const QString &call)
{
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    s.callLog.append(call);
}

QString BoolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString LanguageFilePath() { return VovodozezControl::ProgramFolder() + "/Language/language"; }

QString ReadLanguageFile()
{
    QFile file(LanguageFilePath());
    // An unreadable file gives an empty string, which GetCurrentLanguage turns into "English".
    // Trimming below lets a file holding "German" and a line end still match.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

bool WriteLanguageFile(const QString &language)
{
    const QString path = LanguageFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the real one on commit, so a failed write
    // leaves the old language file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Written as the languages code writes it: the bare name, no line end.
    file.write(language.toUtf8());
    return file.commit();
}

} // namespace

ZVApplicationInfo::ZVApplicationInfo() : QObject(nullptr) {}

ZVApplicationInfo *ZVApplicationInfo::GetInstance()
{
    // Created on first use and kept until the process ends.
    static ZVApplicationInfo *instance = new ZVApplicationInfo();
    return instance;
}

void ZVApplicationInfo::InitCrashHandle()
{
    // Crash reports on Linux come from the program's own fatal-signal handler.
    Record(QStringLiteral("InitCrashHandle"));
}

void ZVApplicationInfo::EnableHighDPISupport(const QMap<QString, QVariant> &options)
{
    Q_UNUSED(options);
    Record(QStringLiteral("EnableHighDPISupport"));
    // Scaling can only be chosen before the application object exists.
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    s.highDpi = true;
}

void ZVApplicationInfo::SetUpdaterArguments(const QStringList &arguments)
{
    Record(QStringLiteral("SetUpdaterArguments"));
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    s.updaterArguments = arguments;
}

QStringList ZVApplicationInfo::GetUpdaterArguments()
{
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    return s.updaterArguments;
}

void ZVApplicationInfo::SetSendEmailInfo(const QString &address, const QString &password)
{
    // The log entry holds the call's name alone, so CallLog shows neither the address nor the
    // password.
    Record(QStringLiteral("SetSendEmailInfo"));
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    s.mailAddress = address;
    s.mailPassword = password;
}

void ZVApplicationInfo::addQss(const QString &fileName, bool bSkinQss)
{
    // Both values go into one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    Record(QStringLiteral("addQss(%1,%2)").arg(fileName, BoolText(bSkinQss)));
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    // Nothing is read yet, and a name added twice is kept twice, so InitSkin would append that
    // sheet twice.
    s.qssFiles.append(fileName);
}

// An empty skinName keeps the current skin. With bApply false the name is stored and no sheet is
// read or applied.
void ZVApplicationInfo::InitSkin(bool bApply, const QString &skinName)
{
    Record(QStringLiteral("InitSkin(%1,%2)").arg(BoolText(bApply), skinName));
    FrameworkState &s = State();
    QStringList files;
    {
        // The lock ends with this block and the file list is copied out, because GetQssPath below
        // reaches ProgramFolder, which takes the same mutex.
        QMutexLocker lock(&s.mutex);
        if (!skinName.isEmpty())
            s.skin.SetSkinName(skinName);
        files = s.qssFiles;
    }
    if (!bApply)
        return;

    const QString qssFolder = GetSkinObject().GetQssPath();
    QString sheet;
    for (const QString &name : files) {
        QFile file(qssFolder + name);
        if (!file.open(QIODevice::ReadOnly)) {
            LogPrintInfoLine(QStringLiteral("InitSkin: style sheet not found: ") + file.fileName());
            // A missing sheet is logged and skipped; the others still apply in their order.
            continue;
        }
        sheet += QString::fromUtf8(file.readAll());
        // The line end keeps the last line of one sheet from running into the first line of the
        // next.
        sheet += '\n';
    }
    // The sheets name their pictures as resources; they lie in the skin's image folder.
    sheet.replace(QStringLiteral("url(:/"), QStringLiteral("url(") + GetSkinObject().GetImagePath());
    // The joined text replaces the application's previous style sheet. Without a QApplication the
    // cast gives null and nothing is applied.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        app->setStyleSheet(sheet);
}

void ZVApplicationInfo::SetInfo(const QString &info)
{
    Record(QStringLiteral("SetInfo"));
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    s.info = info;
}

QString ZVApplicationInfo::GetInfo()
{
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    return s.info;
}

QStringList ZVApplicationInfo::SupportedLanguages()
{
    // Names are compared with case, and this order is also the order of the window's language
    // menu.
    return { "English", "Chinese", "ChineseTW", "German", "French", "Spanish", "Italian",
             "Japanese", "Dutch", "Portuguese", "Arabic", "Malaysian", "Indonesian" };
}

QString ZVApplicationInfo::GetCurrentLanguage()
{
    {
        // A choice made at run time wins over the file, so it holds even when writing the file
        // failed. The block releases the lock before the file is read, since finding its path
        // locks again.
        FrameworkState &s = State();
        QMutexLocker lock(&s.mutex);
        if (!s.chosenLanguage.isEmpty())
            return s.chosenLanguage;
    }
    // The file is read every time: the languages code fills it in after start-up.
    const QString language = ReadLanguageFile();
    return SupportedLanguages().contains(language) ? language : QStringLiteral("English");
}

bool ZVApplicationInfo::SetCurrentLanguage(const QString &language)
{
    if (!SupportedLanguages().contains(language))
        return false;
    // Choosing the language already in use succeeds without a write, a signal or an event.
    if (language == GetCurrentLanguage())
        return true;
    // A failed write is logged but does not stop the change: the language still switches for this
    // run, and the method returns true.
    if (!WriteLanguageFile(language))
        LogPrintInfoLine(QStringLiteral("SetCurrentLanguage: cannot write ") + LanguageFilePath());
    {
        // Stored before anything is announced, so a receiver that calls GetCurrentLanguage gets
        // the new name. The lock is released first because such a call takes it again.
        FrameworkState &s = State();
        QMutexLocker lock(&s.mutex);
        s.chosenLanguage = language;
    }
    LogPrintInfoLine(QStringLiteral("SetCurrentLanguage: ") + language);
    emit GetInstance()->SignalLanguageChanged(language);
    ZVCustomEventSendObj::GetInstance()->PostEvent(kLanguageReceivers, kLanguageChangedEvent);
    // Posted, not sent: the event queue owns the event and delivers it once control is back in the
    // event loop. QApplication then passes the language change on to its top-level widgets.
    if (QCoreApplication::instance())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
    return true;
}

QString ZVApplicationInfo::GetUserEmailInfo()
{
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    return s.userEmail;
}

void ZVApplicationInfo::SetUserEmailInfo(const QString &address)
{
    FrameworkState &s = State();
    QMutexLocker lock(&s.mutex);
    s.userEmail = address;
}

CSkin &ZVApplicationInfo::GetSkinObject()
{
    // The reference stays valid for the whole process; Reset assigns a new value to the same
    // object.
    return State().skin;
}

} // namespace ZVUIFramework

using ZVUIFramework::FrameworkState;

namespace VovodozezControl {

void SetProgramFolder(const QString &folder)
{
    FrameworkState &s = ZVUIFramework::State();
    QMutexLocker lock(&s.mutex);
    s.programFolder = folder;
}

// Tries the folder set by SetProgramFolder, then the application's own folder, then the link to
// the running executable. The last serves calls made before the application object exists, when
// applicationDirPath cannot be used. Must not be called with the state's mutex held.
QString ProgramFolder()
{
    {
        FrameworkState &s = ZVUIFramework::State();
        QMutexLocker lock(&s.mutex);
        if (!s.programFolder.isEmpty())
            return s.programFolder;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QStringList CallLog()
{
    FrameworkState &s = ZVUIFramework::State();
    QMutexLocker lock(&s.mutex);
    return s.callLog;
}

void ClearCallLog()
{
    FrameworkState &s = ZVUIFramework::State();
    QMutexLocker lock(&s.mutex);
    s.callLog.clear();
}

QStringList RegisteredQss()
{
    FrameworkState &s = ZVUIFramework::State();
    QMutexLocker lock(&s.mutex);
    return s.qssFiles;
}

QStringList UpdaterArguments() { return ZVApplicationInfo::GetUpdaterArguments(); }

QString SendEmailAddress()
{
    FrameworkState &s = ZVUIFramework::State();
    QMutexLocker lock(&s.mutex);
    return s.mailAddress;
}

QString SendEmailPassword()
{
    FrameworkState &s = ZVUIFramework::State();
    QMutexLocker lock(&s.mutex);
    return s.mailPassword;
}

bool HighDpiEnabled()
{
    FrameworkState &s = ZVUIFramework::State();
    QMutexLocker lock(&s.mutex);
    return s.highDpi;
}

void Reset()
{
    // The program folder is not among the values cleared; SetProgramFolder with an empty string
    // ends that override.
    FrameworkState &s = ZVUIFramework::State();
    QMutexLocker lock(&s.mutex);
    s.callLog.clear();
    s.qssFiles.clear();
    s.updaterArguments.clear();
    s.mailAddress.clear();
    s.mailPassword.clear();
    s.info.clear();
    s.userEmail.clear();
    s.chosenLanguage.clear();
    s.highDpi = false;
    s.skin = CSkin();
    ClearWindowBlending();
}

} // namespace VovodozezControl
