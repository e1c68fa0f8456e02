#include "CZV_UnZipMgr.h"
#include "ZipExtractControl.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

struct ZipEntry
{
    QByteArray name;
    QByteArray data;
    bool symlink = false;
};

bool makeZip(const QString &path, const QList<ZipEntry> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const ZipEntry &entry : entries) {
        zip_int64_t index;
        if (entry.name.endsWith('/')) {
            index = zip_dir_add(archive, entry.name.constData(), 0);
        } else {
            zip_source_t *source = zip_source_buffer(archive, entry.data.constData(),
                                                     zip_uint64_t(entry.data.size()), 0);
            index = zip_file_add(archive, entry.name.constData(), source, 0);
        }
        if (index < 0) {
            zip_discard(archive);
            return false;
        }
        if (entry.symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    return zip_close(archive) == 0;
}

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

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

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
    void cleanup()
    {
        ZipExtractControl::SetFreeSpaceProvider(nullptr);
        ZipExtractControl::SetFileSizeLimitProvider(nullptr);
    }
    void extractsWithProgress();
    void refuses_data();
    void refuses();
    void neverFollowsLinkInTarget();
    void notEnoughSpace();
    void writeFailuresAreNotDamage_data();
    void writeFailuresAreNotDamage();
    void refusedStartStillFinishesOnce();
    void secondExtractWhileBusy();
};

void TestZipExtract::extractsWithProgress()
{
    QTemporaryDir dir;
    const QString zipPath = dir.filePath("pkg.ipsw");
    const QByteArray big = pattern(3 * 1024 * 1024);
    QVERIFY(makeZip(zipPath, {{"BuildManifest.plist", "<plist/>"},
                              {"Firmware/", {}},
                              {"Firmware/all_flash/iBoot.img4", big},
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
    QTRY_COMPARE(catcher.statuses, QList<int>{13});

    QVERIFY(progress.count() >= 3);
    float previous = -1;
    for (const QList<QVariant> &args : qAsConst(progress)) {
        const float value = args.first().toFloat();
        QVERIFY(value >= previous);
        previous = value;
    }
    QCOMPARE(previous, 100.0f);

    const QString out = dir.filePath("out/firmware");
    QCOMPARE(readAll(out + "/BuildManifest.plist"), QByteArray("<plist/>"));
    QCOMPARE(readAll(out + "/Firmware/all_flash/iBoot.img4"), big);
    QCOMPARE(readAll(out + "/dot/empty.txt"), QByteArray());
}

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
        QFile file(zipPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x5a);
        file.seek(0);
        file.write(bytes);
    } else if (kind == "link") {
        QVERIFY(makeZip(zipPath, {{"ok.txt", "fine"}, {"link", dir.path().toUtf8(), true}}));
    } else if (kind != "missing") {
        QByteArray name = kind.toUtf8();
        name.replace("/ABSOLUTE", QFile::encodeName(dir.path()));
        QVERIFY(makeZip(zipPath, {{"ok.txt", "fine"}, {name, payload}}));
    }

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
    if (status == 14)
        QCOMPARE(filesBelow(target), QStringList()); // checked before the first byte is written
}

void TestZipExtract::neverFollowsLinkInTarget()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("out")));
    QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
    QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath("out/sub")));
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
        return qint64(99999);
    });
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    extractor.Extract(zipPath, dir.filePath("out"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<ENServerZip_Status>(), ENServerZip_Status(10));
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
        small.rlim_cur = 65536;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    }
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
    extractor.Extract(zipPath, target);
    const bool ended = finished.wait(10000);
    if (kind == "ulimit") {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
    QFile::setPermissions(dir.filePath("out"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(ended);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<ENServerZip_Status>(), ServerZip_WriteFailed);
    QVERIFY(QFileInfo(zipPath).isFile());
    if (kind == "drive limit")
        QCOMPARE(filesBelow(target), QStringList());   // checked before the first byte
}

void TestZipExtract::refusedStartStillFinishesOnce()
{
    CZV_UnZipMgr extractor;
    QSignalSpy finished(&extractor, &CZV_UnZipMgr::signalExtractFinish);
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
    QCOMPARE(extractor.Extract(zipPath, dir.filePath("two")), -1);
    QTRY_COMPARE(finished.count(), 2);
    QList<int> statuses{int(finished.at(0).first().value<ENServerZip_Status>()),
                        int(finished.at(1).first().value<ENServerZip_Status>())};
    std::sort(statuses.begin(), statuses.end());
    QCOMPARE(statuses, (QList<int>{2, 13}));
    QCOMPARE(readAll(dir.filePath("one/a.bin")).size(), 2 * 1024 * 1024);
}

QTEST_GUILESS_MAIN(TestZipExtract)
#include "tst_zipextract.moc"
