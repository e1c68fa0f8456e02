/*
 * Builds zip archives of many kinds, has the extractor unpack them into temporary folders, and
 * compares the final status and the files on disk. makeZip writes sound archives through libzip;
 * rawZip writes bytes directly, so that an entry can declare something untrue. The extractor works
 * on its own thread and answers later with a finish signal, so a spy is connected before Extract
 * and the test waits in the event loop. Process-wide hooks imitate full drives, failed writes and
 * failed renames, and cleanup resets them. Unless a stop cuts the undo short, a failed unpack must
 * leave the target as it was.
 */
#include "CZV_UnZipMgr.h"
#include "RawZip.h"
#include "RvZip.h"
#include "SystemControl.h"
#include "ToolZips.h"
#include "ZipCrc32.h"
#include "ZipExtractControl.h"
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <atomic>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

namespace {

// What makeZip writes for one entry. A name that ends in '/' becomes a folder and its data is
// ignored; an empty password means no encryption.
struct ZipEntry
{
    ZipEntry(const QByteArray &name, const QByteArray &data, bool symlink = false,
             zip_int32_t method = ZIP_CM_DEFAULT, const QByteArray &password = QByteArray())
        : name(name), data(data), symlink(symlink), method(method), password(password) {}
    QByteArray name;
    QByteArray data;
    bool symlink;
    zip_int32_t method;
    QByteArray password;
};

bool makeZip(const QString &path, const QList<ZipEntry> &entries)
{
    int error = 0;
    // ZIP_TRUNCATE drops an archive already at this path, so a test can write the same file name
    // more than once.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const ZipEntry &entry : entries) {
        zip_int64_t index;
        if (entry.name.endsWith('/')) {
            index = zip_dir_add(archive, entry.name.constData(), 0);
        } else {
            // The last argument 0 leaves the bytes with the caller. libzip reads them only in
            // zip_close, so the entries must stay alive and unchanged until then.
            zip_source_t *source = zip_source_buffer(archive, entry.data.constData(),
                                                     zip_uint64_t(entry.data.size()), 0);
            index = zip_file_add(archive, entry.name.constData(), source, 0);
        }
        if (index < 0) {
            // zip_discard frees the archive without writing anything, whereas zip_close would
            // write the entries added so far.
            zip_discard(archive);
            return false;
        }
        if (entry.method != ZIP_CM_DEFAULT)
            zip_set_file_compression(archive, zip_uint64_t(index), entry.method, 0);
        if (!entry.password.isEmpty())
            zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE,
                                    entry.password.constData());
        // The Unix file mode sits in the upper 16 bits of the external attributes. S_IFLNK there
        // turns the entry into a symbolic link, with its data as the path it points to.
        if (entry.symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // Compression, encryption and writing happen in this call, so its result tells whether the
    // archive is really on disk.
    return zip_close(archive) == 0;
}

// An entry written byte by byte, so it can declare what it likes.
struct RawEntry
{
    QByteArray name;
    QByteArray stored;      // the bytes in the archive (raw deflate when method is 8)
    quint16 method = 0;
    quint32 crc = 0;
    quint64 size = 0;       // the unpacked size it declares
};

QByteArray deflated(const QByteArray &data)
{
    z_stream stream{};
    // Negative window bits give a raw deflate stream without zlib's header and check sum, which is
    // the form that a zip entry of method 8 holds.
    deflateInit2(&stream, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the result can have, so the single deflate call with
    // Z_FINISH below has room to end the stream.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

quint32 crcOf(const QByteArray &data)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

// An honest entry; tests then change what it declares.
RawEntry rawEntry(const QByteArray &name, const QByteArray &data, quint16 method)
{
    // Size and check sum describe the unpacked data for both methods; only the stored bytes depend
    // on the method.
    return {name, method == 8 ? deflated(data) : data, method, crcOf(data), quint64(data.size())};
}

// Writes a local header, name, extra field and data for each entry while it gathers the central
// directory on the side, then appends the directory and the end record. Both headers take their
// shared fields from the same lambda, so a false size or check sum stands in both and the two
// never contradict each other.
QByteArray rawZip(const QList<RawEntry> &entries)
{
    QByteArray archive;
    QByteArray directory;
    // Zip numbers are stored with the lowest byte first: put(to, 0x0102, 2) appends 02 and then
    // 01.
    const auto put = [](QByteArray &to, quint64 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to.append(char((value >> (8 * i)) & 0xff));
    };
    for (const RawEntry &entry : entries) {
        // 0xffffffff in a 32-bit size field means "see the zip64 field", so a size from that value
        // on cannot be written there. Both sizes then move to an extra field with id 1 and a
        // length of 16, two numbers of 8 bytes each.
        const bool zip64 = entry.size >= 0xffffffffu;
        QByteArray extra;
        if (zip64) {
            put(extra, 1, 2);
            put(extra, 16, 2);
            put(extra, entry.size, 8);
            put(extra, quint64(entry.stored.size()), 8);
        }
        const auto common = [&](QByteArray &to) {
            put(to, zip64 ? 45 : 20, 2);          // version needed
            put(to, 0, 2);                        // flags
            put(to, entry.method, 2);
            put(to, 0, 2);                        // time
            put(to, 0x21, 2);                     // date: 1980-01-01
            put(to, entry.crc, 4);
            put(to, zip64 ? 0xffffffffu : quint64(entry.stored.size()), 4);
            put(to, zip64 ? 0xffffffffu : entry.size, 4);
            put(to, quint64(entry.name.size()), 2);
            put(to, quint64(extra.size()), 2);
        };
        // Taken before the local header is appended, since the directory entry has to point at
        // that header's first byte.
        const quint64 offset = quint64(archive.size());
        put(archive, 0x04034b50, 4);
        common(archive);
        archive += entry.name + extra + entry.stored;

        put(directory, 0x02014b50, 4);
        put(directory, 0x031e, 2);                // made by: Unix
        common(directory);
        put(directory, 0, 2);                     // comment
        put(directory, 0, 2);                     // disk
        put(directory, 0, 2);                     // internal attributes
        put(directory, quint64(S_IFREG | 0644) << 16, 4);
        put(directory, offset, 4);
        directory += entry.name + extra;
    }
    // Also taken before appending: the end record stores where the directory starts, not where it
    // ends.
    const quint64 directoryOffset = quint64(archive.size());
    archive += directory;
    put(archive, 0x06054b50, 4);
    put(archive, 0, 4);
    put(archive, quint64(entries.size()), 2);
    put(archive, quint64(entries.size()), 2);
    put(archive, quint64(directory.size()), 4);
    put(archive, directoryOffset, 4);
    put(archive, 0, 2);
    return archive;
}

// Gives the bytes on their own, so that a test can overwrite a field in a finished archive without
// changing its length.
QByteArray littleEndian(quint64 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// A short write counts as failure, so a test does not go on with an archive that was cut off by
// accident.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Damages the byte at 1/part of the file.
bool flipByte(const QString &path, int part)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size() / part))
        return false;
    char byte = 0;
    // getChar moves the position on by one, so the second seek goes back to the same byte. XOR
    // with a value other than 0 is sure to change it. In a file of 900 bytes, a part of 3 damages
    // the byte at 300.
    return file.getChar(&byte) && file.seek(file.size() / part) && file.putChar(char(byte ^ 0x5a));
}

// A xorshift generator with a fixed start value. The same length always gives the same bytes, so a
// test can build the expected content again instead of keeping it. The bytes hardly compress,
// which keeps the archives near the size of their data.
QByteArray pattern(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (int i = 0; i < bytes; ++i) {
        x ^= x << 13; x ^= x >> 17; x ^= x << 5;
        data[i] = char(x);
    }
    return data;
}

// A file that cannot be opened gives a marker text, so a comparison with an empty array still
// tells an empty file from an absent one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A target folder that already holds files: "keep.txt" and "sub/old.txt".
bool makeFilledTarget(const QString &target)
{
    return QDir().mkpath(target + "/sub") && writeFile(target + "/keep.txt", "old keep")
           && writeFile(target + "/sub/old.txt", "old sub");
}

// Returns the finish status, -1 if no signal came within waitMs, or -2 if more than one came.
// Extract's own result is not looked at, because a refused start reports through the signal too.
int extractAndWait(const QString &zipPath, const QString &target, int waitMs = 20000)
{
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    extractor.Extract(zipPath, target);
    if (!finished.wait(waitMs))
        return -1;
    // wait() returns at the first signal; this gives a wrongly sent second one the chance to
    // arrive before the count is read.
    QCoreApplication::processEvents();
    return finished.count() == 1 ? int(finished.first().first().value<ENServerZip_Status>()) : -2;
}

// `chains` chains of 127 nested folders, a small file at the bottom of each, then one more file,
// whose check sum is wrong with `badLast`: that unpack fails at its last entry, every folder made.
QByteArray chainsZip(int chains, bool badLast)
{
    QList<RawEntry> entries;
    // 126 levels below the chain's own top folder make 127, so 30 chains give 3,810 folders. This
    // depth is still unpacked, while the "deep" row of refuses, with 129, is turned down.
    const QByteArray levels = QByteArray("d/").repeated(126);
    for (int i = 0; i < chains; ++i)
        entries << rawEntry("c" + QByteArray::number(i) + "/" + levels + "f.txt", "small", 0);
    RawEntry last = rawEntry("last.bin", pattern(1000), 0);
    if (badLast)
        last.crc ^= 1;
    return rawZip(entries << last);
}

// What this process has run, all its threads, user and system.
qint64 cpuMs()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // The microseconds of both parts are added before the division, so a sum over one second is
    // carried correctly: 700,000 and 600,000 give 1,300 ms.
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Lists files and folders by their path relative to the given folder, sorted because the iterator
// promises no order. Hidden and System bring in dot files and dangling links, so leftovers of
// those kinds show up too. Links to folders are listed but not entered, and a folder that does not
// exist gives an empty list.
QStringList filesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

} // namespace

// Tells when its destruction begins, before the extractor's own destructor runs.
class DestructionProbe : public CZV_UnZipMgr
{
public:
    explicit DestructionProbe(QSemaphore *destroying) : m_destroying(destroying) {}
    // The base destructor runs after this body, so a thread waiting on the semaphore goes on while
    // the base class is ending its work. The semaphore belongs to the test and must outlive the
    // probe.
    ~DestructionProbe() override { m_destroying->release(); }

private:
    QSemaphore *m_destroying;
};

class StatusCatcher : public QObject
{
    Q_OBJECT
public slots:
    void take(ENServerZip_Status status) { statuses << int(status); }
public:
    QList<int> statuses;
};

class TestZipExtract : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and data row, also after a failed one. Some hooks capture the test's
    // local variables by reference, and those are gone by now, so no hook may stay set.
    void cleanup()
    {
        ZipExtractControl::SetFreeSpaceProvider(nullptr);
        ZipExtractControl::SetFileSizeLimitProvider(nullptr);
        ZipExtractControl::SetWriteFault(-1, 0);
        ZipExtractControl::SetRenameFault(-1);
        RvSystemControl::SetBeforeFolderOpen({});
    }
    void crcMatchesZlib_data();
    void crcMatchesZlib();
    void extractsWithProgress();
    void otherMethods_data();
    void otherMethods();
    void refuses_data();
    void refuses();
    void lyingEntries_data();
    void lyingEntries();
    void layoutCheckedFirst_data();
    void layoutCheckedFirst();
    void producersExtracted_data();
    void producersExtracted();
    void failureLeavesTargetAsItWas();
    void failedRenameTakesBackReplacedFiles_data();
    void failedRenameTakesBackReplacedFiles();
    void writeFailureTakesBackEverything_data();
    void writeFailureTakesBackEverything();
    void replacesWithoutWritingThroughLinks();
    void abortTakesBackWhatWasMade();
    void deepTreeUndoneInOnePass();
    void stopEndsTheUndo_data();
    void stopEndsTheUndo();
    void neverFollowsLinkInTarget();
    void notEnoughSpace();
    void writeFailuresAreNotDamage_data();
    void writeFailuresAreNotDamage();
    void refusedStartStillFinishesOnce();
    void secondExtractWhileBusy();
};

void TestZipExtract::crcMatchesZlib_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("shorter than a fold") << 1 << 63;
    QTest::newRow("one fold") << 0 << 64;
    // 85 bytes leave 21 after the first 64, that is 16 and another 5, so the remainder is not a
    // round block either.
    QTest::newRow("one fold and a tail") << 3 << 64 + 16 + 5;
    QTest::newRow("many folds, unaligned") << 7 << 1024 * 1024 + 13;
}

// The unpacked bytes are checked with our own CRC: it must be zlib's, for every length.
void TestZipExtract::crcMatchesZlib()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    // The data is longer by offset, so the pointer can start at an odd address and still have
    // length bytes behind it.
    const QByteArray data = pattern(offset + length);
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData()) + offset;
    // A seed other than 0 checks that the sum can be carried on from earlier data, as it must when
    // a file is summed block by block.
    for (const quint32 seed : {0u, 0x12345678u}) {
        QCOMPARE(ZVFoundation::ZipCrc32(seed, bytes, size_t(length)),
                 quint32(crc32(seed, bytes, uInt(length))));
    }
}

void TestZipExtract::extractsWithProgress()
{
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("pkg.ipsw");
    const QByteArray big = pattern(3 * 1024 * 1024);
    const QByteArray stored = pattern(1536 * 1024 + 7); // more than one write block
    QVERIFY(makeZip(zipPath, {{"BuildManifest.plist", "<plist/>"},
                              {"Firmware/", {}},
                              {"Firmware/all_flash/iBoot.img4", big},
                              {"Firmware/stored.dmg", stored, false, ZIP_CM_STORE},
                              {"./dot/empty.txt", {}}}));
    const QString target = dir.filePath("out\\firmware"); // callers may hand "\" over

    CZV_UnZipMgr extractor;
    QCOMPARE(extractor.InitServerZipLibray(), 0);
    StatusCatcher catcher;
    // Callers connect by signature; the names must match.
    QVERIFY(connect(&extractor, SIGNAL(signalExtractFinish(ENServerZip_Status)),
                    &catcher, SLOT(take(ENServerZip_Status)), Qt::QueuedConnection));
    QSignalSpy progress(&extractor, &CZV_UnZipMgr::signalExtractProgress);
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    QCOMPARE(extractor.Extract(zipPath, target, QString()), 0);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<ENServerZip_Status>(), ENServerZip_Status(13));
    // The catcher is connected through a queue, so its slot may run after the spy has already
    // counted the signal; hence the polling.
    QTRY_COMPARE(catcher.statuses, QList<int>{13});

    QVERIFY(progress.count() >= 3);
    // Starting at -1 allows a first value of 0. Values may repeat but not fall, and after the loop
    // previous holds the last one, which has to be 100.
    float previous = -1;
    for (const QList<QVariant> &args : qAsConst(progress)) {
        const float value = args.first().toFloat();
        QVERIFY(value >= previous);
        previous = value;
    }
    QCOMPARE(previous, 100.0f);

    // The target was handed over with a backslash; finding the files here shows that it was read
    // as a folder separator.
    const QString out = dir.filePath("out/firmware");
    QCOMPARE(readAll(out + "/BuildManifest.plist"), QByteArray("<plist/>"));
    QCOMPARE(readAll(out + "/Firmware/all_flash/iBoot.img4"), big);
    QCOMPARE(readAll(out + "/Firmware/stored.dmg"), stored);
    // The entry is named "./dot/empty.txt", so the leading "./" has to be dropped. An absent file
    // would give readAll's marker and not an empty array.
    QCOMPARE(readAll(out + "/dot/empty.txt"), QByteArray());
    // Nothing but the entries: no temporary file is left behind.
    QCOMPARE(filesBelow(out), (QStringList{"BuildManifest.plist", "Firmware", "Firmware/all_flash",
                                           "Firmware/all_flash/iBoot.img4", "Firmware/stored.dmg",
                                           "dot", "dot/empty.txt"}));
}

void TestZipExtract::otherMethods_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("corrupt");
    QTest::newRow("bzip2") << int(ZIP_CM_BZIP2) << QByteArray() << false;
    QTest::newRow("bzip2, damaged") << int(ZIP_CM_BZIP2) << QByteArray() << true;
    QTest::newRow("encrypted deflate") << int(ZIP_CM_DEFLATE) << QByteArray("secret") << false;
    QTest::newRow("encrypted stored, damaged") << int(ZIP_CM_STORE) << QByteArray("secret") << true;
}

// Entries libzip decodes itself are held to the same checks.
void TestZipExtract::otherMethods()
{
    QFETCH(int, method);
    QFETCH(QByteArray, password);
    QFETCH(bool, corrupt);
    // The second argument asks for compression support, not just unpacking, because makeZip has to
    // write the entry first.
    if (!zip_compression_method_supported(method, 1))
        QSKIP("libzip built without this method");
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("pkg.zip");
    QByteArray data = pattern(300000);
    data.append(QByteArray(300000, 'z'));
    QVERIFY(makeZip(zipPath, {{"a.bin", data, false, method, password}}));
    // A third of the way in lies inside the entry's data, not in a header: stored, the archive is
    // a little over 600,000 bytes, so the damage falls near byte 200,000.
    if (corrupt)
        QVERIFY(flipByte(zipPath, 3));
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    extractor.Extract(zipPath, dir.filePath("out"), QString::fromUtf8(password));
    QVERIFY(finished.wait(10000));
    // 13 is the status of a complete unpack and 12 that of data which fails its checks, here also
    // for methods where libzip does the decoding.
    QCOMPARE(int(finished.first().first().value<ENServerZip_Status>()), corrupt ? 12 : 13);
    if (corrupt)
        QVERIFY(!QFileInfo::exists(dir.filePath("out")));
    else
        QCOMPARE(readAll(dir.filePath("out/a.bin")), data);
}

// The statuses form three groups: 11 for an archive that cannot be read or contradicts itself, 12
// for data that fails its check, and 14 for an entry whose path or type is not allowed in the
// target.
void TestZipExtract::refuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::newRow("not a zip") << "garbage" << 11;
    QTest::newRow("missing file") << "missing" << 11;
    QTest::newRow("damaged data") << "damaged" << 12;
    QTest::newRow("../ entry") << "../escape.txt" << 14;
    QTest::newRow("nested .. entry") << "a/../../escape.txt" << 14;
    QTest::newRow("backslash .. entry") << "..\\escape.txt" << 14;
    QTest::newRow("absolute entry") << "/ABSOLUTE/escape.txt" << 14;
    QTest::newRow("drive entry") << "C:/escape.txt" << 14;
    QTest::newRow("link entry") << "link" << 14;
    QTest::newRow("too deep") << "deep" << 14;
    QTest::newRow("same file twice") << "twice" << 11;
    QTest::newRow("file where a folder goes") << "file/folder" << 14;
}

void TestZipExtract::refuses()
{
    QFETCH(QString, kind);
    QFETCH(int, status);

    QTemporaryDir dir;
    const QString zipPath = dir.filePath("in/pkg.zip");
    QVERIFY(QDir().mkpath(dir.filePath("in")));
    const QByteArray payload = pattern(200000);
    if (kind == "garbage") {
        QFile file(zipPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pattern(5000));
    } else if (kind == "damaged") {
        QVERIFY(makeZip(zipPath, {{"a.bin", payload}}));
        QVERIFY(flipByte(zipPath, 2));
    } else if (kind == "deep") {
        QVERIFY(makeZip(zipPath, {{"ok.txt", "fine"}, {QByteArray("d/").repeated(129) + "escape.txt", "x"}}));
    } else if (kind == "twice") {
        // makeZip cannot build this one, since libzip refuses to add a name that is already in the
        // archive.
        QVERIFY(writeFile(zipPath, rawZip({rawEntry("a.txt", "one", 0), rawEntry("a.txt", "two", 8)})));
    } else if (kind == "file/folder") {
        QVERIFY(writeFile(zipPath, rawZip({rawEntry("a/b", "file", 0), rawEntry("a/b/c.txt", "x", 0)})));
    } else if (kind == "link") {
        QVERIFY(makeZip(zipPath, {{"ok.txt", "fine"}, {"link", dir.path().toUtf8(), true}}));
    } else if (kind != "missing") {
        // For the remaining rows the kind is itself the entry's name. /ABSOLUTE becomes the path
        // of the temporary folder, so a file written to an absolute path would still land where
        // the search below finds it.
        QByteArray name = kind.toUtf8();
        name.replace("/ABSOLUTE", QFile::encodeName(dir.path()));
        QVERIFY(makeZip(zipPath, {{"ok.txt", "fine"}, {name, payload}}));
    }

    // The target lies two levels below the temporary folder, so a name that climbs one level with
    // ".." ends up in a folder that is searched as well.
    const QString target = dir.filePath("out/a");
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    extractor.Extract(zipPath, target);
    QVERIFY(finished.wait(10000));
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(int(finished.first().first().value<ENServerZip_Status>()), status);
    // Nothing escaped anywhere around the target.
    for (const QString &file : filesBelow(dir.path()))
        QVERIFY2(!file.contains("escape"), qPrintable(file));
    // The sound ok.txt precedes the bad entry in these archives, so an extractor that checked
    // names one by one while unpacking would leave it here.
    if (status == 14)
        QCOMPARE(filesBelow(target), QStringList()); // checked before the first byte is written
}

void TestZipExtract::lyingEntries_data()
{
    QTest::addColumn<QString>("lie");
    QTest::addColumn<int>("status");
    QTest::newRow("deflated, holds more than declared") << "deflate more" << 12;
    QTest::newRow("deflated, holds less than declared") << "deflate less" << 12;
    QTest::newRow("deflated, bad CRC") << "deflate crc" << 12;
    QTest::newRow("deflated, stream cut short") << "deflate cut" << 12;
    QTest::newRow("stored, holds more than declared") << "stored more" << 12;
    QTest::newRow("stored, holds less than declared") << "stored less" << 12;
    QTest::newRow("stored, bad CRC") << "stored crc" << 12;
    QTest::newRow("zip64 sizes wrap the sum") << "wrap" << 11;
    QTest::newRow("zip64 size beyond 2^63") << "huge" << 11;
}

// An entry that lies about itself fails the extraction, and the entries before it go too.
void TestZipExtract::lyingEntries()
{
    QFETCH(QString, lie);
    QFETCH(int, status);
    const QByteArray zeros(1024 * 1024, '\0'); // deflates to about a kilobyte
    const QByteArray data = pattern(70000);
    // The first word of the row picks the content: a megabyte of zeros for "deflate", the 70,000
    // pattern bytes otherwise. "wrap" and "huge" are also deflated, since only "stored" rows use
    // method 0.
    RawEntry entry = rawEntry("b/lying.bin", lie.startsWith("deflate") ? zeros : data,
                              lie.startsWith("stored") ? 0 : 8);
    QList<RawEntry> extra;
    // Only the declared size changes, not the bytes. With 100 declared, the deflated entry still
    // unpacks to 1,048,576 bytes and the stored one holds 70,000; with one added, the data ends a
    // byte too early.
    if (lie.endsWith("more"))
        entry.size = 100;
    else if (lie.endsWith("less"))
        entry.size += 1;
    else if (lie.endsWith("crc"))
        entry.crc ^= 1;
    else if (lie == "deflate cut")
        entry.stored.chop(entry.stored.size() / 2);
    else if (lie == "wrap") {
        entry.size = quint64(1) << 62; // four of these sum to 2^64, i.e. 0
        extra = {entry, entry, entry};
        // Without numbers the names would repeat, which gives 11 as well and would hide whether
        // the sum was checked.
        for (int i = 0; i < extra.size(); ++i)
            extra[i].name += QByteArray::number(i);
    } else if (lie == "huge") {
        // Read as a signed 64-bit number this is negative, so a plain comparison with the free
        // space would let it through.
        entry.size = (quint64(1) << 63) + 5;
    }

    QTemporaryDir dir;
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(writeFile(zipPath, rawZip(QList<RawEntry>{rawEntry("a/first.txt", "first", 0)} << entry << extra)));
    // Nothing else is in the way: the free space would hold any sum.
    ZipExtractControl::SetFreeSpaceProvider([](const QString &) { return std::numeric_limits<qint64>::max(); });
    QCOMPARE(extractAndWait(zipPath, dir.filePath("out/firmware")), status);
    QCOMPARE(filesBelow(dir.path()), QStringList{"pkg.zip"}); // even "out" went: it was made here
}

// Archives libzip's consistency check passes, but whose layout could cost it without bound.
void TestZipExtract::layoutCheckedFirst_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<int>("status");
    // Each archive starts from the same three sound entries and differs only by the change passed
    // in, so the status can be put down to that change.
    const auto archive = [](const std::function<void(QVector<RawZip::Entry> *)> &change) {
        QVector<RawZip::Entry> entries = RawZip::Entries(3);
        for (RawZip::Entry &entry : entries)
            entry.data = "data of " + entry.name;
        change(&entries);
        return RawZip::Build(entries).File();
    };
    QTest::newRow("plain") << archive([](QVector<RawZip::Entry> *) {}) << 13;
    QTest::newRow("local extra fields over 4 KiB") << archive([](QVector<RawZip::Entry> *entries) {
        (*entries)[1].localExtra = RawZip::Fields(1, RvSystem::kZipMaxLocalExtraBytes);
    }) << 11;
    // One more than the limit's own constant, so the row stays just past the limit if that
    // constant is changed.
    QTest::newRow("nine local extra fields") << archive([](QVector<RawZip::Entry> *entries) {
        (*entries)[1].localExtra = RawZip::Fields(RvSystem::kZipMaxExtraFields + 1);
    }) << 11;
    QTest::newRow("two end records, both whole") << RawZip::WithSecondEndRecord(archive([](QVector<RawZip::Entry> *) {}))
                                                 << 11;
    // An empty field takes 4 bytes, so 16,383 of them fill 65,532 bytes, nearly all that a 16-bit
    // length can describe.
    QTest::newRow("16,383 empty local fields under 1,400 entries") << archive([](QVector<RawZip::Entry> *entries) {
        (*entries)[0].localExtra = RawZip::Fields(16383);
        // The added entries share the first one's local header. Reading its fields again for each
        // of them would mean about 23 million steps, 1,400 times 16,383, for a small file.
        for (int i = 0; i < 1400; ++i) {
            RawZip::Entry shared = entries->at(0);
            shared.headerOf = 0;
            entries->append(shared);
        }
    }) << 11;
    // libzip reads both directories; without its consistency mode the check alone stands.
    QTest::newRow("a zip64 directory running into its own end record, and a second end record")
        << RawZip::WithZip64EndInDirectory(RawZip::Entries(3), true) << 11;
    // e1 claims e2's local header and data as the end of its own, with their check sum: two files
    // from one stretch of the archive, as the overlapping zip bombs have it.
    QVector<RawZip::Entry> entries = RawZip::Entries(3);
    for (RawZip::Entry &entry : entries)
        entry.data = "data of " + entry.name;
    const RawZip::Zip spans = RawZip::Build(entries);
    QByteArray overlapping = spans.File();
    // The search text is the name e1 followed directly by its data. A local header has 30 bytes
    // before the name, so going back 30 finds its start; the name takes 2 more, which puts the
    // data at 32.
    const int local1 = int(spans.bytes.indexOf("e1data of e1") - 30);
    const int dataAt = local1 + 32;
    // From e1's data up to the directory: its own bytes, then e2's local header, name and data.
    const quint64 claimed = quint64(spans.directory - dataAt);
    // Packed and unpacked size stand at 18 and 22 in the local header and at 20 and 24 in the
    // directory entry. All four are changed, so the two headers still agree.
    for (const int at : {local1 + 18, local1 + 22, int(spans.central.at(1)) + 20, int(spans.central.at(1)) + 24})
        overlapping.replace(at, 4, littleEndian(claimed, 4));
    // The check sum is true for the claimed stretch, so e1 would pass the data check and only a
    // look at the layout can refuse it.
    const quint32 crc = crcOf(overlapping.mid(dataAt, int(claimed)));
    for (const int at : {local1 + 14, int(spans.central.at(1)) + 16})
        overlapping.replace(at, 4, littleEndian(crc, 4));
    QTest::newRow("an entry's data running over the next entry") << overlapping << 11;
}

void TestZipExtract::layoutCheckedFirst()
{
    QFETCH(QByteArray, zip);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(writeFile(zipPath, zip));
    QCOMPARE(extractAndWait(zipPath, dir.filePath("out")), status);
    // e2 is the last entry, so it has to be there after a complete unpack and must be absent after
    // a refusal; the comparison covers both.
    QCOMPARE(filesBelow(dir.path()).contains("out/e2"), status == 13);
    if (status != 13)
        QCOMPARE(filesBelow(dir.path()), QStringList{"pkg.zip"});   // nothing written
}

namespace {

// A package as the archivers write it: a list, a folder with a compressible and an incompressible
// file, an empty folder and an empty file.
QMap<QString, QByteArray> packageFiles()
{
    return {{"BuildManifest.plist", "<plist><dict><key>ProductVersion</key><string>17.0</string></dict></plist>"},
            {"Firmware/", {}},
            {"Firmware/all_flash/", {}},
            {"Firmware/all_flash/iBoot.img4", pattern(200000)},
            {"Firmware/zeros.bin", QByteArray(300000, '\0')},
            {"Firmware/empty/", {}},
            {"empty.txt", {}}};
}

} // namespace

void TestZipExtract::producersExtracted_data()
{
    // Also has to supply the producer and nested columns, which the test fetches by name.
    ToolZips::AddRows();
}

// What the common archivers write is unpacked whole, as bsdtar and unzip unpack it.
void TestZipExtract::producersExtracted()
{
    QFETCH(ToolZips::Producer, producer);
    QFETCH(bool, nested);
    QTemporaryDir dir;
    QMap<QString, QByteArray> files = packageFiles();
    const QString zipPath = dir.filePath("pkg.zip");
    // Takes files by address, so the comparison at the end uses the map as it stands after this
    // step.
    TOOLZIPS_MAKE(producer, nested, &files, dir.path(), zipPath);
    QCOMPARE(extractAndWait(zipPath, dir.filePath("out")), 13);
    QCOMPARE(ToolZips::Contents(dir.filePath("out")), files);
}

void TestZipExtract::failureLeavesTargetAsItWas()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(makeFilledTarget(target));
    const QMap<QString, QByteArray> before = ToolZips::Contents(target);

    RawEntry bad = rawEntry("sub/bad.bin", pattern(5000), 8);
    // One wrong bit in the check sum is enough. The bad entry is the last, so by then two old
    // files have replacements, one file is new and two folders have been made, and all of it must
    // be taken back.
    bad.crc ^= 0x80000000u;
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(writeFile(zipPath, rawZip({rawEntry("keep.txt", "new keep", 0),
                                       rawEntry("sub/old.txt", pattern(3 * 1024 * 1024), 8),
                                       rawEntry("sub/new.txt", "new", 0),
                                       rawEntry("newdir/deeper/x.txt", "x", 8),
                                       bad})));
    QCOMPARE(extractAndWait(zipPath, target), 12);
    QCOMPARE(ToolZips::Contents(target), before);
}

void TestZipExtract::failedRenameTakesBackReplacedFiles_data()
{
    // The number of renames that succeed before one fails. The archive puts keep.txt, sub/new.txt,
    // sub/old.txt and last/x.txt in place in that order, so 1 lets keep.txt be replaced and fails
    // at sub/new.txt.
    QTest::addColumn<int>("renamesBefore");
    QTest::newRow("first rename") << 0;
    QTest::newRow("after a replaced file") << 1;
    QTest::newRow("after a new file") << 2;
    QTest::newRow("last rename") << 3;
}

// Putting the checked files in place can still fail; the files already replaced come back.
void TestZipExtract::failedRenameTakesBackReplacedFiles()
{
    QFETCH(int, renamesBefore);
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(makeFilledTarget(target));
    const QMap<QString, QByteArray> before = ToolZips::Contents(target);
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(makeZip(zipPath, {{"keep.txt", "new keep"}, {"sub/new.txt", "new"},
                              {"sub/old.txt", "new sub"}, {"last/x.txt", "x"}}));

    ZipExtractControl::SetRenameFault(renamesBefore);
    // The drive failed, not the package: a write failure, which keeps the package.
    QCOMPARE(extractAndWait(zipPath, target), int(ServerZip_WriteFailed));
    QCOMPARE(ToolZips::Contents(target), before);
}

void TestZipExtract::writeFailureTakesBackEverything_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("status");
    // A full drive and a used-up quota share the status of too little space, 10; the other errors
    // count as write failures. None may give 12, since the package itself is sound.
    QTest::newRow("disk full") << ENOSPC << 10;
    QTest::newRow("quota") << EDQUOT << 10;
    QTest::newRow("input/output error") << EIO << int(ServerZip_WriteFailed);
    QTest::newRow("file too large") << EFBIG << int(ServerZip_WriteFailed);
    QTest::newRow("read-only drive") << EROFS << int(ServerZip_WriteFailed);
}

void TestZipExtract::writeFailureTakesBackEverything()
{
    QFETCH(int, error);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + "/big.bin", "old"));
    const QMap<QString, QByteArray> before = ToolZips::Contents(target);
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(makeZip(zipPath, {{"small.txt", "small"}, {"new/big.bin", pattern(3 * 1024 * 1024)},
                              {"big.bin", pattern(100)}}));

    // small.txt takes only 5 bytes, so the fault comes about two thirds into the 3 MiB entry: the
    // new folder and part of its file exist, and the old big.bin has not had its turn yet.
    ZipExtractControl::SetWriteFault(2 * 1024 * 1024, error); // in the middle of the large entry
    QCOMPARE(extractAndWait(zipPath, target), status);
    QCOMPARE(ToolZips::Contents(target), before);
}

void TestZipExtract::replacesWithoutWritingThroughLinks()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
    QVERIFY(writeFile(dir.filePath("elsewhere/victim.txt"), "victim"));
    // A hard link, so both names share one file. Opening planted.txt and writing into it would
    // change the victim; putting a new file under the name leaves it alone.
    QCOMPARE(::link(QFile::encodeName(dir.filePath("elsewhere/victim.txt")).constData(),
                    QFile::encodeName(target + "/planted.txt").constData()), 0);
    QVERIFY(writeFile(target + "/plain.txt", "old plain"));
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(makeZip(zipPath, {{"planted.txt", "from the archive"}, {"plain.txt", pattern(70000)}}));

    QCOMPARE(extractAndWait(zipPath, target), 13);
    QCOMPARE(readAll(target + "/planted.txt"), QByteArray("from the archive"));
    QCOMPARE(readAll(target + "/plain.txt"), pattern(70000));
    QCOMPARE(readAll(dir.filePath("elsewhere/victim.txt")), QByteArray("victim"));
    // Just the two entries: the replacements leave no temporary or backup file behind.
    QCOMPARE(filesBelow(target), (QStringList{"plain.txt", "planted.txt"}));
}

void TestZipExtract::abortTakesBackWhatWasMade()
{
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(makeZip(zipPath, {{"a/b.bin", pattern(100000)}}));
    CZV_UnZipMgr extractor;
    // Asked on the worker after the target folder was made and before the first entry.
    ZipExtractControl::SetFreeSpaceProvider([&extractor](const QString &) {
        extractor.Abort();
        // So much free space passes the space check, so the status 15 below can come only from the
        // abort.
        return std::numeric_limits<qint64>::max();
    });
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    extractor.Extract(zipPath, dir.filePath("new/target"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(int(finished.first().first().value<ENServerZip_Status>()), 15);
    QCOMPARE(filesBelow(dir.path()), QStringList{"pkg.zip"});
}

// A package refused at its last entry is taken back in one pass over the folders it made, at about
// the cost of making them; a removal of each folder on its own costs the square of its depth.
void TestZipExtract::deepTreeUndoneInOnePass()
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.zip");
    const QString bad = dir.filePath("bad.zip");
    // 100 chains of 127 levels make 12,700 folders, enough for a cost that grows with the square
    // of the depth to stand out.
    QVERIFY(writeFile(good, chainsZip(100, false)));
    QVERIFY(writeFile(bad, chainsZip(100, true)));
    // CPU time: other programs' load and the drive's own waits (a discard for every folder freed,
    // on some file systems, which a busy disk stretches to seconds) are not the undo's.
    qint64 before = cpuMs();
    QCOMPARE(extractAndWait(good, dir.filePath("unpacked"), 120000), 13);
    const qint64 unpacking = cpuMs() - before;
    before = cpuMs();
    QCOMPARE(extractAndWait(bad, dir.filePath("undone"), 120000), 12);
    // Covers the unpacking of bad.zip up to its last entry as well as the undo. If the good
    // archive takes 500 ms, the limit below is 8 * 500 + 200 = 4,200 ms; the fixed part keeps very
    // short timings from failing by chance.
    const qint64 undoing = cpuMs() - before;
    // Unpacking and the one pass back take about twice the unpacking alone; a removal of each
    // folder on its own took twelve to fifteen times as long.
    QVERIFY2(undoing <= 8 * unpacking + 200,
             qPrintable(QString("unpacked in %1 ms, refused and undone in %2 ms").arg(unpacking).arg(undoing)));
    // Only the top level is listed: the "undone" folder was made by the refused run and has to be
    // gone along with its content.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"bad.zip", "good.zip", "unpacked"}));
}

void TestZipExtract::stopEndsTheUndo_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("stop asked for") << false;
    QTest::newRow("manager destroyed, as when the program quits") << true;
}

// A stop that comes while a refused package is taken back ends the undo at once, leaving the rest.
void TestZipExtract::stopEndsTheUndo()
{
    QFETCH(bool, destroy);
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("bad.zip");
    QVERIFY(writeFile(zipPath, chainsZip(30, true)));
    const QString target = dir.filePath("out");
    QSemaphore undoBegun;
    QSemaphore destroying;
    // On the heap because one row deletes it in the middle of its work, and a probe so that the
    // hook can learn when that deletion begins.
    auto *extractor = new DestructionProbe(&destroying);
    // The hook runs on the unpacking thread and the test reads these on its own, hence the atomic
    // types.
    std::atomic<bool> stopped{false};
    std::atomic<int> opensAfterStop{0};
    // Called on the unpacking thread before each folder the undo opens.
    RvSystemControl::SetBeforeFolderOpen([&](const QString &) {
        // exchange returns the old value: the first call finds false and goes on to bring about
        // the stop, while each later call finds true and is counted as a folder opened after it.
        if (stopped.exchange(true)) {
            ++opensAfterStop;
            return;
        }
        if (!destroy) {
            extractor->Abort();
            return;
        }
        // Tells the test thread that the undo has begun, then holds the unpacking thread until the
        // destructor has started. The time limit keeps a failed test from hanging for good.
        undoBegun.release();
        destroying.tryAcquire(1, 30000);
    });
    QSignalSpy finished(extractor, &CZV_UnZipMgr::signalExtractFinish);
    QCOMPARE(extractor->Extract(zipPath, target), 0);
    if (destroy) {
        QVERIFY(undoBegun.tryAcquire(1, 20000));
        delete extractor;   // returns once the unpacking thread ended
    } else {
        QVERIFY(finished.wait(20000));
        // The status still names the reason for the refusal, 12, and not the 15 of an abort,
        // although Abort was called during the undo.
        QCOMPARE(int(finished.first().first().value<ENServerZip_Status>()), 12);
        // Here Abort is called on the unpacking thread itself, so not one more folder may be
        // opened. In the other row the stop comes from a second thread and a few may slip through,
        // hence the wider limit further down.
        QCOMPARE(int(opensAfterStop), 0);
        delete extractor;
    }
    QVERIFY(stopped);
    // 30 chains of 127 folders: the undo did not run on to the end.
    QVERIFY2(opensAfterStop < 30 * 127, qPrintable(QString::number(opensAfterStop)));
    // Something has to remain; an empty target would mean that the undo had finished in spite of
    // the stop.
    QVERIFY(!filesBelow(target).isEmpty());
}

void TestZipExtract::neverFollowsLinkInTarget()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
    QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath("out/sub")));
    // The first link takes the place of a folder on the way, this one that of the file itself. It
    // points to a file that does not exist, so writing through it would create victim.txt and show
    // up in elsewhere.
    QVERIFY(QFile::link(dir.filePath("elsewhere/victim.txt"), dir.filePath("out/top.txt")));
    const QString zipPath = dir.filePath("pkg.zip");

    const QStringList names{"sub/file.txt", "top.txt"};
    for (const QString &name : names) {
        QVERIFY(makeZip(zipPath, {{name.toUtf8(), "data"}}));
        CZV_UnZipMgr extractor;
        QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
        extractor.Extract(zipPath, dir.filePath("out"));
        QVERIFY(finished.wait(10000));
        QCOMPARE(int(finished.first().first().value<ENServerZip_Status>()), 14);
        QCOMPARE(filesBelow(dir.filePath("elsewhere")), QStringList());
    }
}

void TestZipExtract::notEnoughSpace()
{
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(makeZip(zipPath, {{"a.bin", pattern(100000)}}));
    QString askedFor;
    ZipExtractControl::SetFreeSpaceProvider([&askedFor](const QString &folder) {
        askedFor = folder;
        // One byte less than the 100,000 the entry unpacks to, the closest value that must still
        // be refused.
        return qint64(99999);
    });
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    extractor.Extract(zipPath, dir.filePath("out"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<ENServerZip_Status>(), ENServerZip_Status(10));
    // The question has to be about the target folder, since another folder could lie on a
    // different drive.
    QCOMPARE(askedFor, dir.filePath("out"));
    QCOMPARE(filesBelow(dir.filePath("out")), QStringList());
}

void TestZipExtract::writeFailuresAreNotDamage_data()
{
    // The package is sound; the folder or its drive refuses what is written.
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("folder that cannot be made") << "blocked";
    QTest::newRow("file-size limit of the process") << "ulimit";
    QTest::newRow("entry larger than the drive takes") << "drive limit";
}

void TestZipExtract::writeFailuresAreNotDamage()
{
    QFETCH(QString, kind);
    if (kind == "read-only" && ::geteuid() == 0)
        QSKIP("permissions do not hold for the superuser");
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(makeZip(zipPath, {{"small.txt", "fine"}, {"sub/big.bin", pattern(200000)}}));
    QString target = dir.filePath("out");
    QVERIFY(QDir().mkpath(target));
    if (kind == "read-only")
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner));
    if (kind == "blocked") {
        // A plain file stands where the target's parent folder should be, so the target cannot be
        // created.
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        target = dir.filePath("plain/out");
    }
    if (kind == "drive limit")
        ZipExtractControl::SetFileSizeLimitProvider([](const QString &) { return qint64(100000); });

    // A write past the limit fails with EFBIG instead of ending the process.
    struct rlimit saved {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    void (*savedHandler)(int) = SIG_DFL;
    if (kind == "ulimit") {
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // 65,536 bytes are enough for small.txt but not for the 200,000 of sub/big.bin. Only the
        // soft limit is lowered, because an ordinary process cannot raise its hard limit again.
        small.rlim_cur = 65536;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    }
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    extractor.Extract(zipPath, target);
    // The result is kept and checked further down. A failing QVERIFY here would return with the
    // small limit and the ignored signal still in force for the tests that follow.
    const bool ended = finished.wait(10000);
    if (kind == "ulimit") {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
    // Without write permission the temporary folder could not be removed at the end, so the
    // read-only row gets it back before any check can return.
    QFile::setPermissions(dir.filePath("out"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(ended);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<ENServerZip_Status>(), ServerZip_WriteFailed);
    // The package has to survive a write failure, since it is sound and can be unpacked again
    // elsewhere.
    QVERIFY(QFileInfo(zipPath).isFile());
    if (kind == "drive limit")
        QCOMPARE(filesBelow(target), QStringList());   // checked before the first byte
}

void TestZipExtract::refusedStartStillFinishesOnce()
{
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    // An empty archive path is refused at once with -1, yet the signal still follows, so a caller
    // that listens only to the signal is not left waiting.
    QCOMPARE(extractor.Extract(QString(), "/tmp"), -1);
    QCOMPARE(finished.count(), 0); // reported later, never inside the call
    QVERIFY(finished.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.first().first().value<ENServerZip_Status>() != ENServerZip_Status(13));
}

void TestZipExtract::secondExtractWhileBusy()
{
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("pkg.zip");
    QVERIFY(makeZip(zipPath, {{"a.bin", pattern(2 * 1024 * 1024)}}));
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    QCOMPARE(extractor.Extract(zipPath, dir.filePath("one")), 0);
    // Refused without disturbing the run in progress. It reports its own finish signal too, which
    // is why two are awaited.
    QCOMPARE(extractor.Extract(zipPath, dir.filePath("two")), -1);
    QTRY_COMPARE(finished.count(), 2);
    QList<int> statuses{int(finished.at(0).first().value<ENServerZip_Status>()),
                        int(finished.at(1).first().value<ENServerZip_Status>())};
    // The two signals may come in either order, so the statuses are sorted before comparing: 2
    // belongs to the refused call and 13 to the complete one.
    std::sort(statuses.begin(), statuses.end());
    QCOMPARE(statuses, (QList<int>{2, 13}));
    QCOMPARE(readAll(dir.filePath("one/a.bin")).size(), 2 * 1024 * 1024);
}

// Starts a QCoreApplication, so the test needs no display; its event loop is what the waiting and
// the queued signals rely on.
QTEST_GUILESS_MAIN(TestZipExtract)
#include "tst_zipextract.moc"
