/*
 * Runs the program at FWBENCH_PATH as a child process, once for each data row, and checks its exit
 * code, its one line of figures and the files it leaves behind. initTestCase() first builds what
 * the rows share: a payload file, good and spoiled zip archives, and an HTTP server with routes
 * that misbehave in set ways. run_data() writes its arguments with placeholders such as %url% and
 * %dir%, which run() fills in through resolve() just before starting the program. Rows that create
 * output use a folder of their own, so one row's result cannot pass for another's.
 */
#include "TestEnvScope.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <zip.h>

namespace {

// An odd size: blocks of any even length leave a partial last block, for example 4 blocks of 65536
// and then 37857 bytes.
const qint64 kPayloadBytes = 300001;

struct ZipEntry
{
    // The archive's name for the entry, written as given, so it can also be a path such as
    // ../escape.txt.
    QByteArray name;
    QByteArray data;
    // True keeps the bytes uncompressed, which lets a test change content at an offset it can
    // calculate.
    bool stored;
};

// libzip reads the source buffers only in zip_close(), so the entries must stay alive until then;
// the caller's list does that. A file already at the path is replaced.
bool makeZip(const QString &path, const QList<ZipEntry> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const ZipEntry &entry : entries) {
        zip_source_t *source = zip_source_buffer(archive, entry.data.constData(),
                                                 zip_uint64_t(entry.data.size()), 0);
        // With flags 0 a name already in the archive is an error, so duplicate entries make the
        // function return false.
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, 0);
        if (index < 0 || (entry.stored && zip_set_file_compression(archive, zip_uint64_t(index),
                                                                    ZIP_CM_STORE, 0) != 0)) {
            // Drops the archive without writing it to disk.
            zip_discard(archive);
            return false;
        }
    }
    // The compressing and writing happen here, so a full disk or a bad path may show up only in
    // this result.
    return zip_close(archive) == 0;
}

// A file that cannot be opened gives the same empty array as an empty file. Where the difference
// matters, compare the size as initTestCase() does for the payload.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces earlier content and counts a short write as failure. The file is closed on return, so
// the child process can read it straight away.
bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestFwBench : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void run_data();
    void run();

private:
    QString resolve(QString text) const;

    // Members are destroyed in reverse order: the server goes before the folder holding its files,
    // and the environment scope goes after both.
    std::unique_ptr<TestEnvScope> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
    QByteArray m_payload;
    QByteArray m_payloadMd5;
};

// A failed check here makes Qt Test skip every row, so the rows can rely on all fixtures being
// present.
void TestFwBench::initTestCase()
{
    QVERIFY2(QFileInfo(QStringLiteral(FWBENCH_PATH)).isExecutable(), FWBENCH_PATH);
    m_env.reset(new TestEnvScope);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());

    const QString pkg = m_dir->filePath(QStringLiteral("pkg.bin"));
    QVERIFY(TestFiles::makeFileOfSize(pkg, kPayloadBytes));
    // Read back from disk, so later comparisons use the file's real bytes; the size check also
    // catches a failed read.
    m_payload = readAll(pkg);
    QCOMPARE(m_payload.size(), int(kPayloadBytes));
    m_payloadMd5 = QCryptographicHash::hash(m_payload, QCryptographicHash::Md5).toHex();
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("sha1copy.bin")), m_payload));

    // No device: the benchmark must not depend on the staged scenario.
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("scenario.json")), "{}"));

    m_server.reset(new TestHttpServer);
    QVERIFY(m_server->isListening());
    m_server->setFile(QStringLiteral("/pkg.bin"), pkg);
    TestHttpRoute cut = TestHttpRoute::fromFile(pkg);
    // The row using this route leaves the byte count open and fixes only the failure code.
    cut.dropAfterBytes = 1000;
    m_server->setRoute(QStringLiteral("/short.bin"), cut);
    TestHttpRoute part = TestHttpRoute::fromBody(m_payload.left(100), 206);
    // Gives bytes 0-99/300001, a well-formed partial reply, so the row shows that a status in the
    // 200 range is not enough.
    part.addHeader("Content-Range", "bytes 0-99/" + QByteArray::number(kPayloadBytes));
    m_server->setRoute(QStringLiteral("/part.bin"), part);
    m_server->setRoute(QStringLiteral("/empty.bin"), TestHttpRoute::fromBody(QByteArray(), 204));
    m_server->setRoute(QStringLiteral("/away.bin"), TestHttpRoute::redirect("http://localhost:1/pkg.bin"));

    const QString good = m_dir->filePath(QStringLiteral("good.zip"));
    // a.bin has to be the first entry and stored, because the damage below is placed from the
    // header at the start of the file.
    QVERIFY(makeZip(good, {{"a.bin", m_payload, true}, {"sub/b.txt", QByteArray(5000, 'b'), false}}));
    const QByteArray zip = readAll(good);
    // A zip's central directory is at its end, so the first half has none.
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("truncated.zip")), zip.left(zip.size() / 2)));
    // One byte of the stored entry's data changed: the archive opens, the entry fails its CRC.
    QByteArray damaged = zip;
    // A local header has 30 fixed bytes, then the name and the extra field, whose little-endian
    // lengths are at 26 and 28. For a.bin without an extra field this gives 30 + 5 = 35. The
    // quint8 casts stop bytes above 127 from turning negative.
    const int dataStart = 30 + quint8(zip[26]) + (quint8(zip[27]) << 8) + quint8(zip[28]) + (quint8(zip[29]) << 8);
    damaged[dataStart + 1000] = char(damaged[dataStart + 1000] ^ 0x5a);
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("damaged.zip")), damaged));
    QVERIFY(makeZip(m_dir->filePath(QStringLiteral("hostile.zip")),
                    {{"ok.txt", "fine", false}, {"../escape.txt", "out", false}}));
    // A deflated megabyte of zeros whose headers (local and central) declare 100 bytes.
    const QString lying = m_dir->filePath(QStringLiteral("lying.zip"));
    QVERIFY(makeZip(lying, {{"ok.txt", "fine", false}, {"small.bin", QByteArray(1 << 20, '\0'), false}}));
    QByteArray lie = readAll(lying);
    const auto declare100 = [&lie](int at) {
        // The size as a 32-bit little-endian number. Replacing four bytes with four keeps every
        // other offset in the archive valid.
        const char size[4] = {100, 0, 0, 0};
        lie.replace(at, 4, size, 4);
    };
    // The last signature of each kind belongs to small.bin, the last entry added. The uncompressed
    // size is at 22 in a local header and at 24 in a central one, which has an extra two-byte
    // version field.
    declare100(lie.lastIndexOf("PK\x03\x04") + 22);
    declare100(lie.lastIndexOf("PK\x01\x02") + 24);
    QVERIFY(writeAll(lying, lie));
}

// Needs the server, folder and payload from initTestCase(). The replacements are case-sensitive,
// and %sha1part% is 39 of the 40 hex digits.
QString TestFwBench::resolve(QString text) const
{
    // The final slash is cut off because the rows write %url%/pkg.bin with their own.
    text.replace(QLatin1String("%url%"), m_server->urlString(QStringLiteral("/")).chopped(1));
    text.replace(QLatin1String("%dir%"), m_dir->path());
    text.replace(QLatin1String("%md5%"), QString::fromLatin1(m_payloadMd5));
    const QByteArray sha1 = QCryptographicHash::hash(m_payload, QCryptographicHash::Sha1).toHex();
    text.replace(QLatin1String("%SHA1%"), QString::fromLatin1(sha1.toUpper()));
    text.replace(QLatin1String("%sha1part%"), QString::fromLatin1(sha1.left(39)));
    return text;
}

void TestFwBench::run_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // Compared as a prefix, so a row ending in "bytes=" accepts any count.
    QTest::addColumn<QString>("result");     // the line up to the figures; empty: no line
    QTest::addColumn<QString>("payloadAt");  // a file that must hold the payload afterwards

    const QString payloadBytes = QString::number(kPayloadBytes);
    QTest::newRow("download")
        << QStringList{"download", "%url%/pkg.bin", "%dir%/dl"} << 0
        << "download result=success code=0 bytes=" + payloadBytes << "%dir%/dl/pkg.bin";
    QTest::newRow("download 404")
        << QStringList{"download", "%url%/missing.bin", "%dir%/dl404"} << 1
        << "download result=failure code=501 bytes=0" << "";
    QTest::newRow("download cut short")
        << QStringList{"download", "%url%/short.bin", "%dir%/dlshort"} << 1
        << "download result=failure code=500 bytes=" << "";
    QTest::newRow("download from another host refused")
        << QStringList{"download", "http://localhost:1/pkg.bin", "%dir%/dlhost"} << 1
        << "download result=failure code=502 bytes=0" << "";
    QTest::newRow("download 206 is not the package")
        << QStringList{"download", "%url%/part.bin", "%dir%/dlpart"} << 1
        << "download result=failure code=501 bytes=0" << "";
    QTest::newRow("download 204 is not the package")
        << QStringList{"download", "%url%/empty.bin", "%dir%/dlempty"} << 1
        << "download result=failure code=501 bytes=0" << "";
    QTest::newRow("download redirect to plain http elsewhere refused")
        << QStringList{"download", "%url%/away.bin", "%dir%/dlaway"} << 1
        << "download result=failure code=502 bytes=0" << "";
    QTest::newRow("md5 right")
        << QStringList{"md5", "%dir%/pkg.bin", "%md5%"} << 0
        << "md5 result=success verify=true bytes=" + payloadBytes << "";
    QTest::newRow("md5 wrong")
        << QStringList{"md5", "%dir%/pkg.bin", "0123456789abcdef0123456789abcdef"} << 1
        << "md5 result=failure verify=false bytes=" << "";
    QTest::newRow("md5 missing file")
        << QStringList{"md5", "%dir%/none.bin", "%md5%"} << 1
        << "md5 result=failure verify=false bytes=0" << "";
    QTest::newRow("unzip")
        << QStringList{"unzip", "%dir%/good.zip", "%dir%/ex"} << 0
        << "unzip result=success status=13 bytes=" + QString::number(kPayloadBytes + 5000)
        << "%dir%/ex/a.bin";
    QTest::newRow("unzip truncated archive")
        << QStringList{"unzip", "%dir%/truncated.zip", "%dir%/extrunc"} << 1
        << "unzip result=failure status=11 bytes=0" << "";
    QTest::newRow("unzip damaged entry")
        << QStringList{"unzip", "%dir%/damaged.zip", "%dir%/exdamaged"} << 1
        << "unzip result=failure status=12 bytes=" << "";
    QTest::newRow("unzip entry leaving the folder")
        << QStringList{"unzip", "%dir%/hostile.zip", "%dir%/exhostile/in"} << 1
        << "unzip result=failure status=14 bytes=" << "";
    QTest::newRow("unzip entry lying about its size")
        << QStringList{"unzip", "%dir%/lying.zip", "%dir%/exlying/in"} << 1
        << "unzip result=failure status=12 bytes=" << "";
    QTest::newRow("sha1 right, upper case")
        << QStringList{"sha1", "%dir%/pkg.bin", "%SHA1%"} << 0
        << "sha1 result=success verify=true bytes=" + payloadBytes << "";
    // A partial digest is refused and the file checked is deleted (a copy of the payload).
    QTest::newRow("sha1 partial digest")
        << QStringList{"sha1", "%dir%/sha1copy.bin", "%sha1part%"} << 1
        << "sha1 result=failure verify=false bytes=" << "";
    // Exit code 2 marks a call the program cannot carry out, as opposed to 1 for a job that
    // failed.
    QTest::newRow("unknown command") << QStringList{"sha256", "%dir%/pkg.bin", "x"} << 2 << "" << "";
    QTest::newRow("missing argument") << QStringList{"md5", "%dir%/pkg.bin"} << 2 << "" << "";
}

void TestFwBench::run()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, result);
    QFETCH(QString, payloadAt);
    for (QString &arg : args)
        arg = resolve(arg);

    QProcess bench;
    // Starts from this process's environment, so the child inherits it and gets the scenario path
    // on top.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RV_DEVICE_SCENARIO"), m_dir->filePath(QStringLiteral("scenario.json")));
    bench.setProcessEnvironment(env);
    bench.start(QStringLiteral(FWBENCH_PATH), args);
    // Also false when the program could not be started, not only after 60 seconds.
    QVERIFY(bench.waitForFinished(60000));
    const QString out = QString::fromUtf8(bench.readAllStandardOutput());
    const QByteArray err = bench.readAllStandardError();
    // An exit code means something only after a normal exit, so this comes first.
    QVERIFY2(bench.exitStatus() == QProcess::NormalExit, err.constData());
    QCOMPARE(bench.exitCode(), exitCode);

    if (result.isEmpty()) {
        QCOMPARE(out, QString());
        return;
    }
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    const QString line = lines.first();
    QVERIFY2(line.startsWith(result), qPrintable(line));
    // The prefix check covers the start of the line; this pattern, anchored at the end, covers the
    // number format of the rest.
    static const QRegularExpression figures(
        QStringLiteral(" bytes=\\d+ seconds=\\d+\\.\\d{3} MB/s=\\d+\\.\\d{2} max_gap_ms=\\d+\\.\\d rss_growth_mb=\\d+\\.\\d$"));
    QVERIFY2(figures.match(line).hasMatch(), qPrintable(line));

    if (!payloadAt.isEmpty())
        QVERIFY(readAll(resolve(payloadAt)) == m_payload);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("exhostile/escape.txt"))));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("exlying")))); // taken back whole
    // The arguments are already resolved, so this is the real path. The row uses sha1copy.bin
    // because other rows still need pkg.bin.
    if (args.first() == QLatin1String("sha1") && exitCode == 1)
        QVERIFY(!QFileInfo::exists(args.at(1)));
}

QTEST_GUILESS_MAIN(TestFwBench)
#include "tst_fwbench.moc"
