/*
 * Finds, checks and loads the message-center plug-in, then hands calls to it and relays its two
 * notifications as signals of the singleton. LoadPlugin drives the work: it notes the version of
 * the program folder's own plug-in, prefers a downloaded one that is signed and at least as new,
 * and otherwise falls back to the local one. A BulletorPluginHolder carries one candidate through
 * search, check and load. The outcome sits in file-wide variables that the forwarding methods test
 * first, so calls made before a successful LoadPlugin have no effect.
 */
#include "AdvPushManager.h"
#include "AdvPushManagerControl.h"
#include "config/AppConfig.h"
#include "BulletorInterface.h"
#include "RvSystem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QVersionNumber>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {
// The objects behind this pointer, g_pPluginObject and g_pNotifier belong to the plug-in, so they
// are forgotten here but never deleted. A non-null g_pInterface is what marks the plug-in as
// loaded.
BulletorInterface *g_pInterface = nullptr;
QObject *g_pPluginObject = nullptr;
QObject *g_pNotifier = nullptr;
// Holds the path found in the searched folder, not the path of the temporary verified copy a
// downloaded library is loaded from.
QString g_strLoadedFile;
QString g_strDataDir;
// Means something only while g_bEnabledKnown is true; IsEnabled fills both on its first call.
bool g_bEnabled = false;
bool g_bEnabledKnown = false;
QString g_strAppFolderOverride;

QString AppFolder()
{
    return g_strAppFolderOverride.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : g_strAppFolderOverride;
}

// "last_checked" comes from a file another program writes: only a folder name
// directly inside the data folder is accepted.
bool IsPlainFolderName(const QString &name)
{
    // "5.2.1" passes, while "..", "a/b" and "a\b" fail, so the joined path names a direct child of
    // the data folder. The null character is refused because system calls would end the path
    // there.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

// ---- signature of downloaded plug-ins ----

struct PKeyFree { void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); } };
struct MdCtxFree { void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); } };
using PKeyPtr = std::unique_ptr<EVP_PKEY, PKeyFree>;

// The configured value is the path of a PEM public key; a relative path is
// relative to the program folder.
PKeyPtr ReadPluginPublicKey()
{
    // An unset path, an unreadable file and a text that is no PEM public key all give null, which
    // makes MakeVerifiedCopy refuse the downloaded plug-in.
    QString path = CAppConfig::Value(ConfigKey::PluginPublicKey).trimmed();
    if (path.isEmpty())
        return {};
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(path))
        path = AppFolder() + QLatin1Char('/') + path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pem = file.read(64 * 1024);
    // The BIO reads straight from pem's memory without copying it, so pem has to live until
    // BIO_free. The parsed key is an object of its own and outlives both.
    BIO *bio = BIO_new_mem_buf(pem.constData(), pem.size());
    if (!bio)
        return {};
    PKeyPtr key(PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr));
    BIO_free(bio);
    // OpenSSL queues errors per thread; entries left by a failed parse could be reported later as
    // the error of an unrelated call.
    ERR_clear_error();
    return key;
}

// The key must not be null; MakeVerifiedCopy tests it before calling.
bool VerifySignature(EVP_PKEY *key, const QByteArray &data, const QByteArray &signature)
{
    if (signature.isEmpty())
        return false;
    // Edwards keys sign the message itself; the others sign its SHA-256.
    const int type = EVP_PKEY_base_id(key);
    const EVP_MD *md = (type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448) ? nullptr : EVP_sha256();
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // Both calls report success as exactly 1. A mismatch gives 0 and other errors can be negative,
    // so a plain truth test would take some errors for a valid signature.
    bool ok = ctx
        && EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, key) == 1
        && EVP_DigestVerify(ctx.get(),
                            reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size())) == 1;
    ERR_clear_error();
    return ok;
}

// Reads the file once, checks its detached signature ("<file>.sig") and writes
// the checked bytes into a new private folder, so the bytes loaded are the
// bytes verified even if the download folder changes meanwhile.
std::unique_ptr<QTemporaryDir> MakeVerifiedCopy(const QString &filePath, const QString &fileName)
{
    // A null result means "refused", and FindPlugin then moves on to the next file. The caller has
    // to hold the returned folder until the library is loaded, because QTemporaryDir deletes its
    // contents when it is destroyed.
    const PKeyPtr key = ReadPluginPublicKey();
    if (!key) {
        qWarning().noquote() << "Message Center: no plugin public key, refused" << filePath;
        return {};
    }
    QFile file(filePath);
    QFile sigFile(filePath + QStringLiteral(".sig"));
    if (!file.open(QIODevice::ReadOnly) || !sigFile.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Message Center: plugin not signed, refused" << filePath;
        return {};
    }
    const QByteArray bytes = file.readAll();
    const QByteArray signature = sigFile.read(64 * 1024);
    if (!VerifySignature(key.get(), bytes, signature)) {
        qWarning().noquote() << "Message Center: plugin signature not valid, refused" << filePath;
        return {};
    }

    // QTemporaryDir replaces the XXXXXX with random characters. The data folder has to exist
    // already, otherwise isValid() is false and the plug-in is refused.
    auto copyDir = std::make_unique<QTemporaryDir>(CAdvPushManager::BulletorDataFolder()
                                                   + QStringLiteral(".verified-XXXXXX"));
    QFile copy(copyDir->isValid() ? copyDir->filePath(fileName) : QString());
    // NewOnly fails if the name is already taken, and a short write or failed flush is refused
    // too, so a truncated library does not reach the loader.
    if (!copyDir->isValid() || !copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || copy.write(bytes) != bytes.size() || !copy.flush()) {
        qWarning().noquote() << "Message Center: cannot copy verified plugin" << filePath;
        return {};
    }
    copy.close();
    return copyDir;
}

// A rejected downloaded plug-in is removed with its signature, and its folder
// when that is then empty; only inside the data folder, never through a link.
void RemoveRejectedPlugin(const QString &filePath)
{
    // For "<data>/5.2.1/x.so" the folder is "<data>/5.2.1" and its parent has to resolve to the
    // data folder itself. A file lying directly in the data folder or two levels down is therefore
    // left alone.
    const QString folder = QFileInfo(filePath).absolutePath();
    const QFileInfo folderInfo(folder);
    const QString dataRoot = QDir(CAdvPushManager::BulletorDataFolder()).canonicalPath();
    if (dataRoot.isEmpty() || folderInfo.isSymLink()
        || QDir(folderInfo.absolutePath()).canonicalPath() != dataRoot) {
        qWarning().noquote() << "Message Center: not removing plugin outside the data folder" << filePath;
        return;
    }
    QFile::remove(filePath);
    QFile::remove(filePath + QStringLiteral(".sig"));
    // rmdir takes away an empty folder only, so any other file in it keeps the folder in place.
    QDir().rmdir(folder);
}
}

// Defined here and not in the header, where QTemporaryDir is only declared: the unique_ptr member
// needs the complete type.
BulletorPluginHolder::BulletorPluginHolder() = default;

// With m_bKeep true the library stays in memory, since QPluginLoader does not unload in its own
// destructor. The verified copy's folder is still deleted with the holder; a mapped library keeps
// working after its file name is gone.
BulletorPluginHolder::~BulletorPluginHolder()
{
    if (!m_bKeep && m_loader.isLoaded()) {
        // Unloading also destroys the plug-in's root object, so pointers taken from instance()
        // must not be used afterwards.
        m_loader.unload();
        RemoveRejectedPlugin(m_strFilePath);
    }
}

CAdvPushManager *CAdvPushManager::Instance()
{
    static CAdvPushManager instance;
    return &instance;
}

// The presence of a "custom" entry in the program folder switches the feature off. The first
// answer is cached, so adding or removing that entry later changes nothing until Reset.
bool CAdvPushManager::IsEnabled()
{
    if (!g_bEnabledKnown) {
        g_bEnabled = !QFileInfo::exists(AppFolder() + QStringLiteral("/custom"));
        g_bEnabledKnown = true;
    }
    return g_bEnabled;
}

void CAdvPushManager::SetDataDir(const QString &folder)
{
    // The closing slash matters because the path methods simply append: "/d" becomes "/d/", and
    // the data folder then reads "/d/Bulletor/data/".
    g_strDataDir = folder;
    if (!g_strDataDir.endsWith(QLatin1Char('/')))
        g_strDataDir += QLatin1Char('/');
}

QString CAdvPushManager::BulletorDataFolder()
{
    return g_strDataDir + QStringLiteral("Bulletor/data/");
}

QString CAdvPushManager::BulletorVersionIni()
{
    return BulletorDataFolder() + QStringLiteral("version.ini");
}

QString CAdvPushManager::BulletorLanguageFolder()
{
    return AppFolder() + QStringLiteral("/Bulletor/language/");
}

QString CAdvPushManager::BulletorSkinFolder()
{
    return AppFolder() + QStringLiteral("/Bulletor/skin/");
}

QString CAdvPushManager::BulletorUrlConfig()
{
    return AppFolder() + QStringLiteral("/Bulletor/conf/url_config.ini");
}

void CAdvPushManager::ReadPluginDirs(QString &downloadedFolder, QString &localFolder)
{
    // An empty downloadedFolder on return tells LoadPlugin that there is no download to consider.
    // The name is read from the [plugin] section of version.ini.
    QSettings ini(BulletorVersionIni(), QSettings::IniFormat);
    const QString lastChecked = ini.value(QStringLiteral("plugin/last_checked")).toString();
    downloadedFolder.clear();
    if (IsPlainFolderName(lastChecked))
        downloadedFolder = BulletorDataFolder() + lastChecked;
    else if (!lastChecked.isEmpty())
        qWarning().noquote() << "Message Center: ignoring plugin folder" << lastChecked;
    localFolder = AppFolder();
}

// Fills the holder with the first file that has the right interface ID and, when downloaded, a
// valid signature. If nothing fits, m_strFilePath stays as it was, so callers pass a holder in
// which it is empty and read "still empty" as "not found".
void CAdvPushManager::FindPlugin(const QStringList &filters, BulletorPluginHolder &holder,
                                 const QString &folder, bool bDownloaded)
{
    const QDir dir(folder);
    // Unsorted means directory order, so with several matching files no particular one is sure to
    // come first.
    const QStringList names = dir.entryList(filters, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : names) {
        const QString path = dir.absoluteFilePath(name);
        if (holder.m_skippedFiles.contains(path))
            continue;
        QString loadPath = path;
        std::unique_ptr<QTemporaryDir> copy;
        if (bDownloaded) {
            copy = MakeVerifiedCopy(path, name);
            if (!copy)
                continue;
            loadPath = copy->filePath(name);
        }
        // The metadata is read from the file without running any of its code;
        // only the plug-in finally chosen is loaded.
        holder.m_loader.setFileName(loadPath);
        const QJsonObject metaData = holder.m_loader.metaData();
        if (metaData.value(QStringLiteral("IID")).toString() != QLatin1String(BulletorInterface_iid)) {
            // Clears the loader so that it does not go on naming a file whose interface ID did not
            // match.
            holder.m_loader.setFileName(QString());
            continue;
        }
        holder.m_strFilePath = path;
        holder.m_strVersion = metaData.value(QStringLiteral("MetaData")).toObject()
                                  .value(QStringLiteral("ver")).toString();
        // The holder takes over the temporary folder, which would otherwise vanish at the end of
        // this pass, before load() could open the copy.
        holder.m_pVerifiedCopy = std::move(copy);
        return;
    }
}

bool CAdvPushManager::LoadFirstLoadable(const QStringList &filters, BulletorPluginHolder &holder,
                                        const QString &folder, bool bDownloaded,
                                        const std::function<bool(const QString &)> &accept)
{
    for (;;) {
        // Emptied after each failed load, so the scan goes on past it.
        if (holder.m_strFilePath.isEmpty())
            FindPlugin(filters, holder, folder, bDownloaded);
        // A version that accept turns down ends the whole search; further files in the folder are
        // not tried. The holder still names the refused candidate, but nothing has been loaded.
        if (holder.m_strFilePath.isEmpty() || !accept(holder.m_strVersion))
            return false;
        if (holder.m_loader.load())
            return true;
        qWarning().noquote() << "Message Center: plugin does not load, skipped" << holder.m_strFilePath
                             << holder.m_loader.errorString();
        // Recording the path is what lets the loop end: each failure takes one file out of the
        // next search, until none is left.
        holder.m_skippedFiles << holder.m_strFilePath;
        holder.m_loader.setFileName(QString());
        holder.m_strFilePath.clear();
        holder.m_strVersion.clear();
        holder.m_pVerifiedCopy.reset();
    }
}

void CAdvPushManager::LoadPlugin(const QString &dataFolder)
{
    // A second call after success does nothing, while a call after a failed attempt searches again
    // from the start.
    if (g_pInterface || !IsEnabled())
        return;
    SetDataDir(dataFolder);
    QString downloadedFolder;
    QString localFolder;
    ReadPluginDirs(downloadedFolder, localFolder);
    const QStringList filters{QString::fromLatin1(BulletorPluginPattern)};

    BulletorPluginHolder local;
    // The local plug-in is searched first, though loaded last, because its version is the lower
    // limit for the downloaded one.
    FindPlugin(filters, local, localFolder, false);
    const QVersionNumber localVersion = QVersionNumber::fromString(local.m_strVersion);

    BulletorInterface *pInterface = nullptr;
    QObject *pRoot = nullptr;
    QString loadedFile;
    if (!downloadedFolder.isEmpty()) {
        BulletorPluginHolder downloaded;
        // Parts compare as numbers: "3.10" passes against a local "3.9" because 10 is above 9.
        // "3.4" fails against "3.4.0", since QVersionNumber ranks the shorter one lower. A
        // download without a version is refused.
        const auto newEnough = [&localVersion](const QString &version) {
            return !version.isEmpty() && QVersionNumber::fromString(version) >= localVersion;
        };
        if (LoadFirstLoadable(filters, downloaded, downloadedFolder, true, newEnough)) {
            pRoot = downloaded.m_loader.instance();
            pInterface = qobject_cast<BulletorInterface *>(pRoot);
            if (pInterface) {
                loadedFile = downloaded.m_strFilePath;
                qDebug().noquote() << QStringLiteral("Message Center: load plugin ") + loadedFile
                                          + QStringLiteral(" ver:") + downloaded.m_strVersion;
            } else {
                // The holder's destructor now unloads the library and removes its file. That also
                // destroys what pRoot points to, so the local branch below overwrites pRoot before
                // it is used.
                downloaded.m_bKeep = false;
            }
        }
    }
    if (!pInterface) {
        // The holder already names the candidate found above, so loading starts there. Its m_bKeep
        // stays true, which keeps the program's own files from being deleted.
        if (!LoadFirstLoadable(filters, local, localFolder, false, [](const QString &) { return true; }))
            return;
        pRoot = local.m_loader.instance();
        pInterface = qobject_cast<BulletorInterface *>(pRoot);
        if (!pInterface)
            return;
        loadedFile = local.m_strFilePath;
        qDebug().noquote() << QStringLiteral("Message Center: load local plugin ") + loadedFile
                                  + QStringLiteral(" ver:") + local.m_strVersion;
    }
    // Set only once the interface is certain, so a non-null g_pInterface comes with a matching
    // object and file path.
    g_pInterface = pInterface;
    g_pPluginObject = pRoot;
    g_strLoadedFile = loadedFile;

    const QString delFolder = BulletorDataFolder() + QStringLiteral("del");
    const QFileInfo delInfo(delFolder);
    // A link or a file in its place goes as an entry; a folder through the one safe removal.
    if (delInfo.isSymLink() || delInfo.isFile())
        QFile::remove(delFolder);
    else
        RvSystem::RemoveTree(delFolder);

    // The plug-in gets its data path before it is started, and its notifier is asked for after
    // that.
    pInterface->SetDataPath(dataFolder);
    pInterface->Start();
    QObject *pNotifier = pInterface->Notifier();
    g_pNotifier = pNotifier;
    if (pNotifier) {
        // The SIGNAL strings are matched at run time, as the interface gives the notifier only as
        // a plain QObject. A changed signal name would still compile and merely fail to connect.
        connect(pNotifier, SIGNAL(signalNeedAutoPopup()), this, SIGNAL(SignalUnReadMessageOpenADV()));
        connect(pNotifier, SIGNAL(signalIsHasUnreadMessage(bool)), this, SIGNAL(SignalAdvReadState(bool)));
    }
}

void CAdvPushManager::SetLanguage(const QString &language)
{
    // Nothing is stored for later: a language set before the plug-in is loaded has to be set again
    // afterwards.
    if (g_pInterface)
        g_pInterface->SetLanguage(language);
}

void CAdvPushManager::ShowMessagePopup(QPoint globalPos, QWidget *parent)
{
    if (IsEnabled() && g_pInterface)
        g_pInterface->ShowPopup(globalPos, parent);
}

void CAdvPushManager::ForwardToPlugin(const QString &topic, const QString &key, const QVariant &value)
{
    if (g_pInterface)
        g_pInterface->Forward(topic, key, value);
}

// ---- test controls ----

void AdvPushManagerControl::SetApplicationFolder(const QString &folder)
{
    // IsEnabled may have cached its answer for the previous folder; calling Reset makes it look
    // again. Reset itself keeps this override.
    g_strAppFolderOverride = folder;
}

void AdvPushManagerControl::Reset()
{
    // The library stays loaded, so a later LoadPlugin may receive the same notifier again. Without
    // the disconnect each of its signals would then be relayed twice.
    if (g_pNotifier)
        QObject::disconnect(g_pNotifier, nullptr, CAdvPushManager::Instance(), nullptr);
    g_pInterface = nullptr;
    g_pPluginObject = nullptr;
    g_pNotifier = nullptr;
    g_strLoadedFile.clear();
    g_strDataDir.clear();
    g_bEnabled = false;
    g_bEnabledKnown = false;
}

BulletorInterface *AdvPushManagerControl::Interface() { return g_pInterface; }
QObject *AdvPushManagerControl::PluginObject() { return g_pPluginObject; }
QString AdvPushManagerControl::LoadedFile() { return g_strLoadedFile; }
