/*
 * Checks a log scrambler from the byte transform up to whole files. Helpers build the expected
 * values: one frames transformed text between the start and end markers, another filters out the
 * whitespace the transform must leave in place. The file tests write through a raw descriptor,
 * mixing plain and scrambled text, and compare the decrypted copy beside the log with what went
 * in.
 */
#include "logging/LogLineScrambler.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

std::string AllBytes()
{
    std::string bytes;
    // The counter is an int: an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int i = 0; i < 256; ++i)
        bytes.push_back(char(i));
    return bytes;
}

// Takes its argument by value because TransformBytes works in place; the caller's text stays
// readable.
std::string Framed(std::string line)
{
    LogLineScrambler::TransformBytes(line, true);
    return std::string(LogLineScrambler::kStartMarker) + line + LogLineScrambler::kEndMarker;
}

bool IsKept(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

std::string KeptOnly(const std::string &text)
{
    std::string kept;
    for (char c : text) {
        if (IsKept(c))
            kept.push_back(c);
    }
    return kept;
}

// A file that cannot be opened reads as empty, so a comparison with non-empty text fails.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLogScrambler : public QObject
{
    Q_OBJECT
private slots:
    void transformAllBytes();
    void restoreChunk_data();
    void restoreChunk();
    void decryptRoundTrip_data();
    void decryptRoundTrip();
    void decryptPlainFile();
    void disabledWritesNothing();
};

void TestLogScrambler::transformAllBytes()
{
    const std::string original = AllBytes() + AllBytes();
    std::string text = original;
    LogLineScrambler::TransformBytes(text, true);
    QVERIFY(text != original);
    // No '$' means no end marker inside a stretch; kept bytes keep their order.
    QCOMPARE(text.find('$'), std::string::npos);
    // Also catches another byte turned into whitespace: it would lengthen the left side.
    QCOMPARE(KeptOnly(text), KeptOnly(original));
    LogLineScrambler::TransformBytes(text, false);
    QVERIFY(text == original);
}

void TestLogScrambler::restoreChunk_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("found");
    const QByteArray line = QByteArray::fromStdString(Framed("x y"));
    QTest::newRow("plain text")            << QByteArray("abc")       << QByteArray("abc")   << false;
    QTest::newRow("stretch between text")  << "A" + line + "Z"        << QByteArray("Ax yZ") << true;
    // The end marker follows the start marker at once: nothing is written, yet a stretch counts as
    // found.
    QTest::newRow("empty stretch")         << QByteArray("* \t=>$1.0 ") << QByteArray()     << true;
    // Only the marker's five characters go; without an end marker the result is false.
    QTest::newRow("unmatched start dropped") << QByteArray("B* \t=>C") << QByteArray("BC")   << false;
}

void TestLogScrambler::restoreChunk()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QByteArray, expected);
    QFETCH(bool, found);
    std::ostringstream out;
    QCOMPARE(LogLineScrambler::RestoreChunk(chunk.toStdString(), out), found);
    QCOMPARE(QByteArray::fromStdString(out.str()), expected);
}

void TestLogScrambler::decryptRoundTrip_data()
{
    QTest::addColumn<int>("chunkSize");
    // 0 keeps the scrambler's own chunk size.
    QTest::newRow("real chunk") << 0;
    QTest::newRow("one byte")   << 1;
    // Shorter than the five-character start marker, so a marker has to be pieced together from at
    // least two reads.
    QTest::newRow("marker cut") << 3;
    QTest::newRow("seven")      << 7;
    QTest::newRow("mid line")   << 300;
}

void TestLogScrambler::decryptRoundTrip()
{
    QFETCH(int, chunkSize);
    QTemporaryDir tmp;
    const QString path = tmp.filePath("r.log");
    // The second line holds both markers as ordinary text and must come back literally; the last
    // is longer than the 300-byte chunk.
    const std::vector<std::string> lines {
        AllBytes() + "\n ",
        "markers * \t=> and $1.0 in the text\n ",
        "$$$$1.0 ~~~ \\ trailing tilde~\n ",
        std::string(700, 'q') + "\n ",
    };
    LogLineScrambler scrambler;
    scrambler.SetEnabled(1);
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QVERIFY(::write(fd, "head\n", 5) == 5);
    std::string expected = "head\n";
    for (std::string line : lines) {
        // Extended before the call, so the expectation does not depend on what WriteScrambled
        // leaves in the loop's copy.
        expected += line;
        QVERIFY(scrambler.WriteScrambled(fd, line));
    }
    // A start marker with no end after the last stretch is dropped, the text after it kept.
    QVERIFY(::write(fd, "tail* \t=>rest", 13) == 13);
    // Of the 13 bytes just written (4 of text, 5 of marker, 4 of text) the middle five vanish.
    expected += "tailrest";
    ::close(fd);

    if (chunkSize > 0)
        scrambler.SetRestoreChunkSize(size_t(chunkSize));
    QVERIFY(scrambler.DecryptFile(path.toStdWString()));
    QCOMPARE(Read(path + ".decrypt.log"), QByteArray::fromStdString(expected));
}

void TestLogScrambler::decryptPlainFile()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("plain.log");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2024-01-01 10:00:00,000 a plain line\n ");
    // Closing flushes the text to disk before DecryptFile opens the file by its path.
    file.close();
    LogLineScrambler scrambler;
    // With no stretch to restore the result is false and no output file stays behind; a missing
    // input ends the same way.
    QVERIFY(!scrambler.DecryptFile(path.toStdWString()));
    QVERIFY(!QFile::exists(path + ".decrypt.log"));
    QVERIFY(!scrambler.DecryptFile(tmp.filePath("missing.log").toStdWString()));
    QVERIFY(!QFile::exists(tmp.filePath("missing.log.decrypt.log")));
}

void TestLogScrambler::disabledWritesNothing()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("d.log");
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    // Not enabled: a new scrambler refuses to write until SetEnabled is called.
    LogLineScrambler scrambler;
    std::string line = "unchanged";
    QVERIFY(!scrambler.WriteScrambled(fd, line));
    ::close(fd);
    QCOMPARE(line, std::string("unchanged"));
    QCOMPARE(QFileInfo(path).size(), qint64(0));
}

QTEST_GUILESS_MAIN(TestLogScrambler)
#include "tst_logging_scrambler.moc"
