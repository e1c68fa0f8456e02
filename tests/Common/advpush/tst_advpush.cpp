/*
 * Checks how CAdvPushManager finds, verifies and loads a message plug-in, using real probe
 * libraries copied into a fresh temporary tree. A test arranges files under a program folder and a
 * data folder, calls LoadPlugin with the data folder, then reads the outcome through
 * AdvPushManagerControl and through the properties the probe sets on itself. Downloads carry a
 * detached signature made with keys generated once for the run, and version.ini names the folder
 * they are looked for in. The manager and the configuration are process-wide, so init and cleanup
 * reset both around each test.
 */
#include "Common/AdvPushManager.h"
#include "Common/AdvPushManagerControl.h"
#include "config/AppConfig.h"
#include "Common/BulletorInterface.h"
#include "TestEnvScope.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace {
// Lets unique_ptr give the key back through EVP_PKEY_free, since OpenSSL keys are reference
// counted and must not be released with delete.
struct PKeyFree { void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); } };
using PKeyPtr = std::unique_ptr<EVP_PKEY, PKeyFree>;

// Generates a new key pair of the given type. Any failing step leaves key null, so the caller gets
// an empty pointer and has to test it, as initTestCase does. Only RSA has a size to choose; the
// RSA setting would fail on an Ed25519 context and stop the generation, so it is skipped there.
PKeyPtr makeKey(int type)
{
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(type, nullptr);
    EVP_PKEY *key = nullptr;
    if (ctx && EVP_PKEY_keygen_init(ctx) == 1
        && (type != EVP_PKEY_RSA || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx, 2048) == 1))
        EVP_PKEY_keygen(ctx, &key);
    // Accepts null, so this also covers a context that could not be created.
    EVP_PKEY_CTX_free(ctx);
    return PKeyPtr(key);
}

// Writes only the public half, as the PEM text that the configured key file is expected to hold.
QByteArray publicPem(EVP_PKEY *key)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own buffer, so the bytes must be copied before BIO_free.
    const QByteArray pem(data, int(size));
    BIO_free(bio);
    return pem;
}

// Returns a detached signature over the whole of data, or an empty array when signing fails. The
// one-shot EVP_DigestSign serves both key types, because Ed25519 cannot be fed in pieces.
QByteArray sign(EVP_PKEY *key, const QByteArray &data)
{
    // Ed25519 does its own hashing and requires a null digest here; RSA signs a SHA-256 digest.
    const EVP_MD *md = EVP_PKEY_base_id(key) == EVP_PKEY_ED25519 ? nullptr : EVP_sha256();
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    size_t size = 0;
    QByteArray signature;
    const auto *in = reinterpret_cast<const unsigned char *>(data.constData());
    // With a null output buffer the call only reports the space needed: 64 bytes for Ed25519, 256
    // for a 2048-bit RSA key.
    if (EVP_DigestSignInit(ctx, nullptr, md, nullptr, key) == 1
        && EVP_DigestSign(ctx, nullptr, &size, in, size_t(data.size())) == 1) {
        signature.resize(int(size));
        // size goes in as the room available and comes back as the bytes written, which may be
        // fewer, so the array is trimmed to it afterwards.
        if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &size,
                           in, size_t(data.size())) == 1)
            signature.resize(int(size));
        else
            signature.clear();
    }
    EVP_MD_CTX_free(ctx);
    return signature;
}

// Maps a variant word to a library path fixed at build time. Any word not listed, such as "3.0" or
// "rogue", ends at the plug-in without the interface, so a misspelt word selects that one instead
// of failing.
QString probeFile(const QString &ver)
{
    if (ver == "1.2")
        return QStringLiteral(PROBE_1_2);
    if (ver == "2.0")
        return QStringLiteral(PROBE_2_0);
    if (ver == "unloadable")
        return QStringLiteral(PROBE_UNLOADABLE);
    if (ver == "other-iid")
        return QStringLiteral(PROBE_OTHER_IID);
    return QStringLiteral(PROBE_ROGUE);
}

// A missing or unreadable file gives the same empty array as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the process maps any file whose path starts with this prefix.
bool isMappedUnder(const QString &prefix)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // An unreadable map counts as "not mapped", so the checks that expect a mapping fail.
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The map lists paths as raw file-system bytes, so the prefix is encoded the same way before
    // comparing.
    const QByteArray wanted = QFile::encodeName(prefix);
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // Address range, permissions, offset, device and inode come before the path and hold no
        // slash, so the first slash starts the path. Anonymous mappings have none and are passed
        // over.
        const int slash = line.indexOf('/');
        // Only the start is compared, so a file deleted after mapping, which the kernel lists with
        // " (deleted)" behind its path, still matches.
        if (slash >= 0 && line.mid(slash).startsWith(wanted))
            return true;
    }
    return false;
}

// Creates missing parent folders and replaces an existing file. Returns true only when all bytes
// were accepted; an empty array writes 0 of 0 bytes and succeeds.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
}

// Qt Test takes the rows for a test from the slot of the same name ending in _data, and runs init
// and cleanup around every row, so two rows of one test do not see each other's files.
class TestAdvPushManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choosePlugin_data();
    void choosePlugin();
    void refuseUnverifiedDownload_data();
    void refuseUnverifiedDownload();
    void skipNonPluginFile_data();
    void skipNonPluginFile();
    void skipPluginThatCannotServe_data();
    void skipPluginThatCannotServe();
    void rejectedDownloadRemoved_data();
    void rejectedDownloadRemoved();
    void rejectedDownloadBehindLinkKept();
    void lastCheckedOutsideDataFolder_data();
    void lastCheckedOutsideDataFolder();
    void delFolderRemovedWithoutFollowingLinks_data();
    void delFolderRemovedWithoutFollowingLinks();
    void customMarkerDisablesEverything();
    void notifierSignalsReachManager();
    void callsReachPlugin();
    void withoutPluginNothingHappens_data();
    void withoutPluginNothingHappens();
    void setDataDir_data();
    void setDataDir();

private:
    // Ends with a slash, so callers append names directly.
    QString dataRoot() const { return m_data + "/Bulletor/data/"; }
    QString placeLocal(const QString &ver, const QString &name = "libBulletorLocal.so");
    // A null signer stands for m_key, whose public half init configures. Passing another key gives
    // a well-formed signature that does not match the configured one.
    QString placeDownloaded(const QString &ver, const QString &folder = "plugin-new",
                            const QString &name = "libBulletor.so", EVP_PKEY *signer = nullptr);
    void setLastChecked(const QString &folder);
    QString loadedVer() const;
    QStringList calls() const;
    QStringList leftoverCopies() const;

    TestEnvScope m_env;
    // Lives as long as the test object, so the key files outlast the per-test tree in m_root.
    QTemporaryDir m_keys;
    // The public halves of m_key and m_rsaKey are written to files; m_otherKey has none, so no
    // configuration can match its signatures.
    PKeyPtr m_key, m_otherKey, m_rsaKey;
    QString m_keyPem, m_rsaPem;
    // Replaced by init; the assignment destroys the previous object, which removes its folder tree
    // from disk.
    std::unique_ptr<QTemporaryDir> m_root;
    // Three sibling folders under m_root: the program folder, the folder handed to LoadPlugin, and
    // one outside both that serves as the target of links.
    QString m_app, m_data, m_outside;
};

// Prepares what the tests share and do not change. If a check fails here, Qt Test runs none of the
// test functions, so they can rely on the keys being present.
void TestAdvPushManager::initTestCase()
{
    QVERIFY(m_keys.isValid());
    m_key = makeKey(EVP_PKEY_ED25519);
    m_otherKey = makeKey(EVP_PKEY_ED25519);
    m_rsaKey = makeKey(EVP_PKEY_RSA);
    QVERIFY(m_key && m_otherKey && m_rsaKey);
    m_keyPem = m_keys.filePath("plugin-key.pem");
    m_rsaPem = m_keys.filePath("plugin-rsa.pem");
    QVERIFY(writeFile(m_keyPem, publicPem(m_key.get())));
    QVERIFY(writeFile(m_rsaPem, publicPem(m_rsaKey.get())));
}

// Builds an empty tree and points the manager and the configuration at it. Tests that need another
// key or extra files change this state after it has run.
void TestAdvPushManager::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_app = m_root->filePath("app");
    m_data = m_root->filePath("data");
    m_outside = m_root->filePath("outside");
    QVERIFY(QDir().mkpath(m_app) && QDir().mkpath(dataRoot()) && QDir().mkpath(m_outside));

    // Drops what the previous test left in the manager, including the marker state that is read
    // only once per run; without this, customMarkerDisablesEverything would switch off the tests
    // after it.
    AdvPushManagerControl::Reset();
    AdvPushManagerControl::SetApplicationFolder(m_app);
    // This file is not created here, so the settings in force are those the tests set themselves.
    CAppConfig::SetFilePath(m_root->filePath("no-config.ini"));
    CAppConfig::SetValue(ConfigKey::PluginPublicKey, m_keyPem);
}

// The stored paths point into m_root, which the next init deletes, so they are cleared before that
// happens.
void TestAdvPushManager::cleanup()
{
    AdvPushManagerControl::Reset();
    AdvPushManagerControl::SetApplicationFolder(QString());
    CAppConfig::Reset();
}

// Copies a probe variant into the program folder and returns its path. No signature is written,
// since a plug-in beside the program is expected to load without one.
QString TestAdvPushManager::placeLocal(const QString &ver, const QString &name)
{
    const QString path = m_app + "/" + name;
    writeFile(path, readAll(probeFile(ver)));
    return path;
}

// Sets up a complete download: the library, a signature over exactly the same bytes in a ".sig"
// file beside it, and the folder's name in version.ini. Repeated calls with one folder add further
// files to it and leave the recorded name as it was.
QString TestAdvPushManager::placeDownloaded(const QString &ver, const QString &folder,
                                            const QString &name, EVP_PKEY *signer)
{
    const QString path = dataRoot() + folder + "/" + name;
    const QByteArray bytes = readAll(probeFile(ver));
    writeFile(path, bytes);
    writeFile(path + ".sig", sign(signer ? signer : m_key.get(), bytes));
    setLastChecked(folder);
    return path;
}

// QSettings writes its changes when it is destroyed, so the file is on disk by the time this
// returns. The slash in the key puts last_checked into the section [plugin].
void TestAdvPushManager::setLastChecked(const QString &folder)
{
    QSettings ini(dataRoot() + "version.ini", QSettings::IniFormat);
    ini.setValue("plugin/last_checked", folder);
}

// Reads the probe's property instead of calling the interface, so asking adds nothing to the list
// that calls() returns. An empty string means that no plug-in object is loaded.
QString TestAdvPushManager::loadedVer() const
{
    QObject *plugin = AdvPushManagerControl::PluginObject();
    return plugin ? plugin->property("ver").toString() : QString();
}

// The probe appends one entry per interface call, so the list shows the order of the calls as well
// as their arguments.
QStringList TestAdvPushManager::calls() const
{
    QObject *plugin = AdvPushManagerControl::PluginObject();
    return plugin ? plugin->property("calls").toStringList() : QStringList();
}

// Lists private copies still lying in the data folder. Their names begin with a dot, so
// QDir::Hidden is needed to see them; AllEntries covers both files and folders.
QStringList TestAdvPushManager::leftoverCopies() const
{
    return QDir(dataRoot()).entryList({".verified-*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The higher version wins and a tie goes to the download, as "1.2" against "1.2" shows. An empty
// version means that side is not placed at all, which leaves the other as the only choice.
void TestAdvPushManager::choosePlugin_data()
{
    QTest::addColumn<QString>("downloadedVer");
    QTest::addColumn<QString>("localVer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expectedFrom");
    QTest::addColumn<QString>("expectedVer");

    QTest::newRow("downloaded newer")       << "2.0" << "1.2" << "ed25519"  << "downloaded" << "2.0";
    QTest::newRow("equal versions")         << "1.2" << "1.2" << "ed25519"  << "downloaded" << "1.2";
    QTest::newRow("downloaded older")       << "1.2" << "2.0" << "ed25519"  << "local"      << "2.0";
    QTest::newRow("no local plug-in")       << "1.2" << ""    << "ed25519"  << "downloaded" << "1.2";
    QTest::newRow("no downloaded plug-in")  << ""    << "1.2" << "ed25519"  << "local"      << "1.2";
    QTest::newRow("downloaded, RSA signed") << "2.0" << "1.2" << "rsa"      << "downloaded" << "2.0";
    QTest::newRow("key beside the program") << "2.0" << "1.2" << "relative" << "downloaded" << "2.0";
}

void TestAdvPushManager::choosePlugin()
{
    QFETCH(QString, downloadedVer);
    QFETCH(QString, localVer);
    QFETCH(QString, key);
    QFETCH(QString, expectedFrom);
    QFETCH(QString, expectedVer);

    // The RSA row has to change two things together, the configured public key here and the signer
    // below; with only one of them changed the signature would not match.
    const bool rsa = key == "rsa";
    if (rsa) {
        CAppConfig::SetValue(ConfigKey::PluginPublicKey, m_rsaPem);
    } else if (key == "relative") {
        // The value set next has no leading slash, so the row passes only if relative key paths
        // are resolved against the program folder.
        QVERIFY(writeFile(m_app + "/keys/plugin.pem", readAll(m_keyPem)));
        CAppConfig::SetValue(ConfigKey::PluginPublicKey, "keys/plugin.pem");
    }
    const QString local = localVer.isEmpty() ? QString() : placeLocal(localVer);
    const QString downloaded = downloadedVer.isEmpty()
        ? QString() : placeDownloaded(downloadedVer, "plugin-new", "libBulletor.so", rsa ? m_rsaKey.get() : nullptr);

    CAdvPushManager::Instance()->LoadPlugin(m_data);

    QVERIFY(AdvPushManagerControl::Interface());
    // LoadedFile names the original download, even though the running code comes from the copy.
    QCOMPARE(AdvPushManagerControl::LoadedFile(), expectedFrom == "local" ? local : downloaded);
    QCOMPARE(loadedVer(), expectedVer);
    // Called once, in this order, with the folder as it was passed.
    QCOMPARE(calls(), QStringList({"SetDataPath:" + m_data, "Start", "Notifier"}));
    // Only the chosen plug-in is loaded; a download runs from a private copy of
    // the checked bytes, never from its own file.
    if (expectedFrom == "local") {
        QVERIFY(isMappedUnder(local));
        // dataRoot() as prefix covers the download and its private copies alike, so neither may
        // have been loaded along the way.
        QVERIFY(!isMappedUnder(dataRoot()));
    } else {
        // The copy is already gone from disk at this point, yet its mapping lives on under the old
        // path, so the prefix is still found.
        QVERIFY(isMappedUnder(dataRoot() + ".verified-"));
        QVERIFY(!isMappedUnder(downloaded));
        QVERIFY(!isMappedUnder(m_app + "/"));
    }
    // The plug-in not chosen stays on disk; the private copy does not.
    if (!downloaded.isEmpty())
        QVERIFY(QFile::exists(downloaded));
    // Holds for the local rows too, where a copy made while looking at the download would also
    // have to be gone.
    QCOMPARE(leftoverCopies(), QStringList());
}

// Each row breaks one link in the chain of file, signature and configured key, and leaves the
// others intact.
void TestAdvPushManager::refuseUnverifiedDownload_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("no signature file")        << "unsigned";
    QTest::newRow("empty signature file")     << "empty";
    QTest::newRow("signed with another key")  << "other key";
    QTest::newRow("file changed after signing") << "changed";
    QTest::newRow("no key configured")        << "no key";
    QTest::newRow("configured key file missing") << "missing key";
    QTest::newRow("configured key is not a key") << "bad key";
}

// The download is 2.0 and the local plug-in 1.2, so by version alone the download would win.
// Ending up with 1.2 shows that verification decided.
void TestAdvPushManager::refuseUnverifiedDownload()
{
    QFETCH(QString, how);
    const QString local = placeLocal("1.2");
    const QString downloaded = placeDownloaded("2.0", "plugin-new", "libBulletor.so",
                                               how == "other key" ? m_otherKey.get() : nullptr);
    if (how == "unsigned")
        QVERIFY(QFile::remove(downloaded + ".sig"));
    else if (how == "empty")
        QVERIFY(writeFile(downloaded + ".sig", QByteArray()));
    else if (how == "changed") {
        // One extra byte is enough: the signature was made over the bytes without it. f closes at
        // the end of this block, so the byte is on disk before LoadPlugin reads the file.
        QFile f(downloaded);
        QVERIFY(f.open(QIODevice::Append));
        f.write("x");
    } else if (how == "no key")
        CAppConfig::SetValue(ConfigKey::PluginPublicKey, QString());
    else if (how == "missing key")
        CAppConfig::SetValue(ConfigKey::PluginPublicKey, m_keys.filePath("absent.pem"));
    else if (how == "bad key") {
        // The PEM frame is complete but what it encloses is no public key, so the failure comes
        // from parsing the key and not from a missing file.
        QVERIFY(writeFile(m_root->filePath("bad.pem"), "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"));
        CAppConfig::SetValue(ConfigKey::PluginPublicKey, m_root->filePath("bad.pem"));
    }

    CAdvPushManager::Instance()->LoadPlugin(m_data);

    QCOMPARE(AdvPushManagerControl::LoadedFile(), local);
    QCOMPARE(loadedVer(), QString("1.2"));
    // Never loaded, so not removed either.
    QVERIFY(QFile::exists(downloaded));
    QCOMPARE(leftoverCopies(), QStringList());
}

void TestAdvPushManager::skipNonPluginFile_data()
{
    QTest::addColumn<bool>("inDownloaded");
    QTest::newRow("program folder") << false;
    QTest::newRow("downloaded folder") << true;
}

// Fills the folder with files that have a fitting name but are no plug-ins: plain text, an empty
// file, a bare ELF magic and 4096 equal bytes. The search has to go on past them to the real one.
void TestAdvPushManager::skipNonPluginFile()
{
    QFETCH(bool, inDownloaded);
    // Several decoys so that one of them is listed before the real file.
    const QList<QPair<QString, QByteArray>> decoys{
        {"libBulletorA.so", "not a library"}, {"libBulletorC.so", QByteArray()},
        {"libBulletorE.so", "\x7f" "ELF"}, {"libBulletorG.so", QByteArray(4096, 'x')}};

    QString expected;
    if (inDownloaded) {
        // Gives a search that stops at a decoy something to fall back on; LoadedFile would then
        // name this 1.2 and the comparison would fail.
        placeLocal("1.2");
        for (const auto &decoy : decoys) {
            const QString path = dataRoot() + "plugin-new/" + decoy.first;
            QVERIFY(writeFile(path, decoy.second));
            // The decoys are properly signed, so they are passed over because of their content and
            // not for want of a signature.
            QVERIFY(writeFile(path + ".sig", sign(m_key.get(), decoy.second)));
        }
        expected = placeDownloaded("2.0", "plugin-new", "libBulletorD.so");
    } else {
        for (const auto &decoy : decoys)
            QVERIFY(writeFile(m_app + "/" + decoy.first, decoy.second));
        // A plug-in whose name does not match is not considered.
        placeLocal("2.0", "libProbe.so");
        // The plug-in just placed as libProbe.so is 2.0 and this one 1.2, so picking by version
        // among all files would show up in both comparisons below.
        expected = placeLocal("1.2", "libBulletorD.so");
    }

    CAdvPushManager::Instance()->LoadPlugin(m_data);

    QCOMPARE(AdvPushManagerControl::LoadedFile(), expected);
    QCOMPARE(loadedVer(), inDownloaded ? QString("2.0") : QString("1.2"));
}

// Files with plug-in metadata that cannot serve: of another interface, or failing to load. Many
// of them, so that the listing (in no set order) puts some before the real plug-in.
void TestAdvPushManager::skipPluginThatCannotServe_data()
{
    // "unloadable" carries the right interface id, so its metadata looks usable and only loading
    // it reveals the failure; "other-iid" can already be told apart by its metadata.
    QTest::addColumn<QString>("decoy");
    QTest::addColumn<bool>("inDownloaded");
    QTest::newRow("fails to load, program folder") << "unloadable" << false;
    QTest::newRow("fails to load, downloaded folder") << "unloadable" << true;
    QTest::newRow("another interface, program folder") << "other-iid" << false;
    QTest::newRow("another interface, downloaded folder") << "other-iid" << true;
}

// Both kinds of decoy are built with the metadata file of the 2.0 probe. In the program-folder
// rows they therefore look newer than the real 1.2, which must still be chosen once they have
// dropped out.
void TestAdvPushManager::skipPluginThatCannotServe()
{
    QFETCH(QString, decoy);
    QFETCH(bool, inDownloaded);
    // Ten letters that leave out D, so the real libBulletorD.so has decoys on both sides in a
    // sorted listing as well: A and C before it, E to S after it.
    const QString names = "ACEGIKMOQS";

    // The real one is written first: folders in memory list the newest entry first.
    QString expected;
    if (inDownloaded) {
        placeLocal("1.2");
        expected = placeDownloaded("2.0", "plugin-new", "libBulletorD.so");
        // Every decoy is signed with the configured key, so the signature check does not sort it
        // out beforehand.
        for (const QChar c : names)
            placeDownloaded(decoy, "plugin-new", QString("libBulletor%1.so").arg(c));
    } else {
        expected = placeLocal("1.2", "libBulletorD.so");
        for (const QChar c : names)
            placeLocal(decoy, QString("libBulletor%1.so").arg(c));
    }

    CAdvPushManager::Instance()->LoadPlugin(m_data);

    QVERIFY(AdvPushManagerControl::Interface());
    QCOMPARE(AdvPushManagerControl::LoadedFile(), expected);
    QCOMPARE(loadedVer(), inDownloaded ? QString("2.0") : QString("1.2"));
    // Candidates that were given up must not leave a private copy behind either.
    QCOMPARE(leftoverCopies(), QStringList());
}

// The flag is also the expected result: the folder stays exactly when it holds another file.
void TestAdvPushManager::rejectedDownloadRemoved_data()
{
    QTest::addColumn<bool>("otherFileInFolder");
    QTest::newRow("folder emptied") << false;
    QTest::newRow("folder holds another file") << true;
}

// A download that is properly signed but does not offer the interface is deleted together with its
// signature, and its folder goes too if that empties it. The local plug-in is used instead.
void TestAdvPushManager::rejectedDownloadRemoved()
{
    QFETCH(bool, otherFileInFolder);
    const QString local = placeLocal("1.2");
    // "3.0" is none of the words probeFile lists, so this places the plug-in without the
    // interface.
    const QString rogue = placeDownloaded("3.0", "plugin-3");
    const QString other = dataRoot() + "plugin-3/readme.txt";
    if (otherFileInFolder)
        QVERIFY(writeFile(other, "keep"));

    CAdvPushManager::Instance()->LoadPlugin(m_data);

    QCOMPARE(AdvPushManagerControl::LoadedFile(), local);
    QVERIFY(!QFile::exists(rogue));
    QVERIFY(!QFile::exists(rogue + ".sig"));
    QCOMPARE(QFileInfo::exists(dataRoot() + "plugin-3"), otherFileInFolder);
    QCOMPARE(QFile::exists(other), otherFileInFolder);
    // Clearing away the rejected download must stop at its own folder; the settings file one level
    // up stays.
    QVERIFY(QFile::exists(dataRoot() + "version.ini"));
    QCOMPARE(leftoverCopies(), QStringList());
}

// The same kind of plug-in as in rejectedDownloadRemoved, but version.ini names a symbolic link
// leading out of the data folder. The files at the link's target must survive.
void TestAdvPushManager::rejectedDownloadBehindLinkKept()
{
    const QString local = placeLocal("1.2");
    const QString rogue = m_outside + "/libBulletor.so";
    const QByteArray bytes = readAll(probeFile("rogue"));
    QVERIFY(writeFile(rogue, bytes));
    QVERIFY(writeFile(rogue + ".sig", sign(m_key.get(), bytes)));
    // QFile::link takes the target first and the link's name second. "plugin-3" is a plain name,
    // so nothing in the recorded value itself gives the link away.
    QVERIFY(QFile::link(m_outside, dataRoot() + "plugin-3"));
    setLastChecked("plugin-3");

    CAdvPushManager::Instance()->LoadPlugin(m_data);

    QCOMPARE(AdvPushManagerControl::LoadedFile(), local);
    QVERIFY(QFile::exists(rogue));
    QVERIFY(QFile::exists(rogue + ".sig"));
}

// Values that are not the plain name of one folder below the data folder. On Linux "..\outside" is
// a single legal folder name, so that row shows that a backslash is refused as well.
void TestAdvPushManager::lastCheckedOutsideDataFolder_data()
{
    QTest::addColumn<QString>("lastChecked");
    QTest::addColumn<QString>("pluginFolder");   // relative to the data folder's "Bulletor/data/"
    QTest::newRow("parent folder")   << ".."          << "..";
    QTest::newRow("escape upwards")  << "../outside"  << "../outside";
    QTest::newRow("nested folder")   << "sub/plugin"  << "sub/plugin";
    QTest::newRow("backslash")       << "..\\outside" << "..\\outside";
    QTest::newRow("current folder")  << "."           << ".";
}

// Puts a correctly signed 2.0 exactly where the recorded value leads, so only the value itself can
// be the reason why 1.2 is loaded.
void TestAdvPushManager::lastCheckedOutsideDataFolder()
{
    QFETCH(QString, lastChecked);
    QFETCH(QString, pluginFolder);
    const QString local = placeLocal("1.2");
    // cleanPath resolves the dots: "../outside" gives <data>/Bulletor/outside/libBulletor.so, and
    // "." gives the data root itself. writeFile then creates the folders that are missing.
    const QString path = QDir::cleanPath(dataRoot() + pluginFolder) + "/libBulletor.so";
    const QByteArray bytes = readAll(probeFile("2.0"));
    QVERIFY(writeFile(path, bytes));
    QVERIFY(writeFile(path + ".sig", sign(m_key.get(), bytes)));
    setLastChecked(lastChecked);

    CAdvPushManager::Instance()->LoadPlugin(m_data);

    QCOMPARE(AdvPushManagerControl::LoadedFile(), local);
    // A refused location is left alone; removal is only for downloads that were tried.
    QVERIFY(QFile::exists(path));
}

void TestAdvPushManager::delFolderRemovedWithoutFollowingLinks_data()
{
    QTest::addColumn<bool>("delIsLink");
    QTest::newRow("folder with a link inside") << false;
    QTest::newRow("folder is a link") << true;
}

// LoadPlugin is expected to clear away the folder "del" below the data root. A link is to be
// removed as a link, whether it is "del" itself or lies inside it, and its target keeps its
// content.
void TestAdvPushManager::delFolderRemovedWithoutFollowingLinks()
{
    QFETCH(bool, delIsLink);
    placeLocal("1.2");
    const QString precious = m_outside + "/precious.txt";
    QVERIFY(writeFile(precious, "keep"));
    const QString del = dataRoot() + "del";
    if (delIsLink) {
        QVERIFY(QFile::link(m_outside, del));
    } else {
        // Covers a nested file, a hidden one and a link. A folder cannot be removed while an entry
        // is left in it, so overlooking the hidden file would keep "del" alive.
        QVERIFY(writeFile(del + "/old/libBulletor.so", "old"));
        QVERIFY(writeFile(del + "/.hidden", "old"));
        QVERIFY(QFile::link(m_outside, del + "/old/link"));
    }

    CAdvPushManager::Instance()->LoadPlugin(m_data);

    QVERIFY(AdvPushManagerControl::Interface());
    QVERIFY(!QFileInfo(del).exists());
    // exists() follows links and is false for one whose target is gone, so a leftover link needs
    // its own check.
    QVERIFY(!QFileInfo(del).isSymLink());
    QVERIFY(QFile::exists(precious));
    QVERIFY(QFileInfo::exists(dataRoot()));
}

// The marker is an empty file, so its presence alone counts. It has to be there before the first
// call to the manager after the reset, because its state is kept from then on.
void TestAdvPushManager::customMarkerDisablesEverything()
{
    placeLocal("1.2");
    QVERIFY(writeFile(m_app + "/custom", QByteArray()));
    QWidget parent;

    QVERIFY(!CAdvPushManager::IsEnabled());
    CAdvPushManager::Instance()->LoadPlugin(m_data);
    // With the manager disabled this must return quietly, although no plug-in exists to show
    // anything.
    CAdvPushManager::Instance()->ShowMessagePopup(QPoint(1, 2), &parent);
    QVERIFY(!AdvPushManagerControl::Interface());

    // Read once per run: removing the marker later changes nothing.
    QVERIFY(QFile::remove(m_app + "/custom"));
    QVERIFY(!CAdvPushManager::IsEnabled());
    CAdvPushManager::Instance()->LoadPlugin(m_data);
    QVERIFY(!AdvPushManagerControl::Interface());
}

void TestAdvPushManager::notifierSignalsReachManager()
{
    placeLocal("1.2");
    CAdvPushManager *manager = CAdvPushManager::Instance();
    // The spies are attached before loading, so a signal sent on during LoadPlugin would be
    // counted too and upset the exact counts below.
    QSignalSpy readState(manager, &CAdvPushManager::SignalAdvReadState);
    QSignalSpy autoPopup(manager, &CAdvPushManager::SignalUnReadMessageOpenADV);
    manager->LoadPlugin(m_data);
    QVERIFY(AdvPushManagerControl::PluginObject());
    // The probe creates its notifier as a child with this object name, which makes it reachable
    // without a Notifier() call.
    QObject *notifier = AdvPushManagerControl::PluginObject()->findChild<QObject *>("BulletorProbeNotifier");
    QVERIFY(notifier);

    // The notifier's class is compiled into the plug-in and unknown here, so its signals are
    // raised by name. No event loop runs before the counts are read, so the manager has to pass
    // them on at once.
    QVERIFY(QMetaObject::invokeMethod(notifier, "signalIsHasUnreadMessage", Q_ARG(bool, true)));
    QVERIFY(QMetaObject::invokeMethod(notifier, "signalIsHasUnreadMessage", Q_ARG(bool, false)));
    QVERIFY(QMetaObject::invokeMethod(notifier, "signalNeedAutoPopup"));

    QCOMPARE(readState.count(), 2);
    QCOMPARE(readState.at(0).at(0).toBool(), true);
    QCOMPARE(readState.at(1).at(0).toBool(), false);
    QCOMPARE(autoPopup.count(), 1);
}

void TestAdvPushManager::callsReachPlugin()
{
    placeLocal("1.2");
    CAdvPushManager *manager = CAdvPushManager::Instance();
    // The trailing slash is deliberate: the plug-in must be given the folder as it was passed,
    // which the first recorded call shows.
    manager->LoadPlugin(m_data + "/");
    QWidget parent;
    manager->SetLanguage("fr");
    manager->ShowMessagePopup(QPoint(10, 20), &parent);
    // The probe records the value through QVariant::toString, so the number 3 appears as the text
    // "3".
    manager->ForwardToPlugin("topic", "key", 3);

    // A second load returns at once, even with a newer download now present.
    placeDownloaded("2.0");
    manager->LoadPlugin(m_data);

    QCOMPARE(loadedVer(), QString("1.2"));
    // The whole list is compared, so a second SetDataPath or Start caused by the repeated load
    // would fail the test.
    QCOMPARE(calls(), QStringList({"SetDataPath:" + m_data + "/", "Start", "Notifier", "SetLanguage:fr",
                                   "ShowPopup:10,20:parent", "Forward:topic,key,3"}));
}

void TestAdvPushManager::withoutPluginNothingHappens_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("empty folders") << "empty";
    QTest::newRow("named download folder missing") << "missing folder";
    QTest::newRow("only an unsigned download") << "unsigned";
    QTest::newRow("local plug-in without the interface") << "rogue local";
}

// Without a usable plug-in the manager's calls must pass without effect. The "empty" row matches
// none of the branches and keeps the folders as init made them.
void TestAdvPushManager::withoutPluginNothingHappens()
{
    QFETCH(QString, setup);
    if (setup == "missing folder") {
        // Names a folder that is not created.
        setLastChecked("plugin-gone");
    } else if (setup == "unsigned") {
        // placeDownloaded returns the library's path, so the signature is removed and the library
        // stays.
        QVERIFY(QFile::remove(placeDownloaded("2.0") + ".sig"));
    } else if (setup == "rogue local") {
        placeLocal("rogue");
    }
    CAdvPushManager *manager = CAdvPushManager::Instance();
    QSignalSpy readState(manager, &CAdvPushManager::SignalAdvReadState);
    QSignalSpy autoPopup(manager, &CAdvPushManager::SignalUnReadMessageOpenADV);
    QWidget parent;

    manager->LoadPlugin(m_data);
    manager->SetLanguage("de");
    manager->ShowMessagePopup(QPoint(5, 5), &parent);
    manager->ForwardToPlugin("topic", "key", QVariant());

    QVERIFY(!AdvPushManagerControl::Interface());
    // Stays empty in the "rogue local" row too, although there is a library in the program folder.
    QCOMPARE(AdvPushManagerControl::LoadedFile(), QString());
    QCOMPARE(readState.count(), 0);
    QCOMPARE(autoPopup.count(), 0);
}

// Both spellings must lead to the same path, without a doubled or missing slash.
void TestAdvPushManager::setDataDir_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expectedIni");
    QTest::newRow("without slash") << "/data/user" << "/data/user/Bulletor/data/version.ini";
    QTest::newRow("with slash")    << "/data/user/" << "/data/user/Bulletor/data/version.ini";
}

// Only the version file and the data folder follow SetDataDir. The language, skin and address
// files hang off the program folder, which init sets through AdvPushManagerControl.
void TestAdvPushManager::setDataDir()
{
    QFETCH(QString, folder);
    QFETCH(QString, expectedIni);
    CAdvPushManager::SetDataDir(folder);
    QCOMPARE(CAdvPushManager::BulletorVersionIni(), expectedIni);
    QCOMPARE(CAdvPushManager::BulletorDataFolder(), QString("/data/user/Bulletor/data/"));
    QCOMPARE(CAdvPushManager::BulletorLanguageFolder(), m_app + "/Bulletor/language/");
    QCOMPARE(CAdvPushManager::BulletorSkinFolder(), m_app + "/Bulletor/skin/");
    QCOMPARE(CAdvPushManager::BulletorUrlConfig(), m_app + "/Bulletor/conf/url_config.ini");
}

// With Qt Widgets in use this macro creates a QApplication, which the tests need because they
// construct a QWidget.
QTEST_MAIN(TestAdvPushManager)
#include "tst_advpush.moc"
