/*
 * Packs a map of paths and contents into a zip by running the real bsdtar or zip, and reads a
 * folder back into the same kind of map. Make writes the map below a scratch folder, runs the tool
 * there, collects its output when streamed and removes the scratch input. AddRows supplies the
 * producer and nesting for data-driven tests, and Contents gives a map to hold against the one
 * passed to Make.
 */
#include "ToolZips.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace ToolZips {
namespace {

// A key ending in "/" becomes a folder, any other a file whose parent folders are made first:
// "a/b.txt" needs no "a/" entry. A short write counts as failure.
bool writeFiles(const QMap<QString, QByteArray> &files, const QString &root)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (it.key().endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        QFile file(path);
        if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly)
            || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

} // namespace

bool Make(Producer producer, bool nested, QMap<QString, QByteArray> *files, const QString &folder,
          const QString &zipPath, QString *why)
{
    // The inner run uses and then removes the same "toolzips-input" folder, so it must be over
    // before the outer files are written. It passes nested as false, which ends the recursion
    // after one level.
    if (nested) {
        QMap<QString, QByteArray> inner{{"Restore.plist", "<plist><dict/></plist>"}, {"a.bin", QByteArray(3000, 'a')}};
        const QString innerPath = folder + QStringLiteral("/toolzips-inner.zip");
        if (!Make(Producer::InfoZip, false, &inner, folder, innerPath, why))
            return false;
        QFile file(innerPath);
        if (!file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("could not read %1").arg(innerPath);
            return false;
        }
        // Added to the caller's map too, so a later comparison expects it.
        files->insert(QStringLiteral("zz_baseband.zip"), file.readAll());
        file.remove();
    }
    const bool bsdtar = producer == Producer::Bsdtar || producer == Producer::BsdtarStreamed
                        || producer == Producer::BsdtarDot;
    const QString tool = QStandardPaths::findExecutable(bsdtar ? "bsdtar" : "zip");
    // TOOLZIPS_MAKE looks for the leading "missing" to choose a skip over a failure, so the text
    // must keep that start.
    if (tool.isEmpty()) {
        *why = QStringLiteral("missing %1 (libarchive-tools or zip)").arg(bsdtar ? "bsdtar" : "zip");
        return false;
    }
    const QString root = folder + QStringLiteral("/toolzips-input");
    // Emptied first, since whatever an earlier failed run left here would be packed as well.
    if (!QDir(root).removeRecursively() || !QDir().mkpath(root) || !writeFiles(*files, root)) {
        *why = QStringLiteral("could not write the input files");
        return false;
    }
    // Sorted by name, which sets the order of the arguments and puts "zz_baseband.zip" behind
    // names such as "Restore.plist". Hidden entries have to be asked for.
    QStringList top = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    const bool streamed = producer == Producer::BsdtarStreamed || producer == Producer::InfoZipStreamed;
    // Absolute, because the tool runs inside the input folder, where a relative path would point
    // elsewhere. "-" stands for standard output.
    const QString out = streamed ? QStringLiteral("-") : QFileInfo(zipPath).absoluteFilePath();
    QStringList arguments;
    switch (producer) {
    case Producer::Bsdtar:
    case Producer::BsdtarStreamed:
    case Producer::BsdtarDot: arguments << "--format" << "zip" << "-cf" << out; break;
    case Producer::InfoZip:
    case Producer::InfoZipStreamed: arguments << "-q" << "-r" << out; break;
    case Producer::InfoZipDescriptors: arguments << "-q" << "-r" << "-fd" << out; break;
    case Producer::InfoZipZip64: arguments << "-q" << "-r" << "-fz" << out; break;
    case Producer::InfoZipStored: arguments << "-q" << "-r" << "-0" << out; break;
    }
    // zip updates an archive that already exists, so old entries would survive in it.
    QFile::remove(zipPath);
    QProcess process;
    process.setWorkingDirectory(root);
    // Streamed: the archive goes through a pipe, which the tool cannot seek back in.
    process.start(tool, arguments + (producer == Producer::BsdtarDot ? QStringList{"."} : top));
    QByteArray written;
    if (!process.waitForStarted(30000)) {
        *why = QStringLiteral("%1 did not start").arg(tool);
        return false;
    }
    QElapsedTimer running;
    running.start();
    // Reads while the tool runs, as a full pipe would block it. Each wait lasts a second at most,
    // so the 120-second limit is checked even when nothing arrives, as when the tool writes
    // straight to the file.
    while (process.state() != QProcess::NotRunning) {
        if (running.elapsed() > 120000) {
            process.kill();
            process.waitForFinished(10000);
            *why = QStringLiteral("%1 did not end").arg(tool);
            return false;
        }
        process.waitForReadyRead(1000);
        written += process.readAllStandardOutput();
    }
    // Takes what came in between the last read and the exit.
    written += process.readAllStandardOutput();
    // The exit code means something only after a normal exit, so both are checked.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = QStringLiteral("%1 failed: %2").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    // Otherwise the tool has already written zipPath itself.
    if (streamed) {
        QFile file(zipPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(written) != written.size()) {
            *why = QStringLiteral("could not write %1").arg(zipPath);
            return false;
        }
    }
    return QDir(root).removeRecursively();
}

void AddRows()
{
    QTest::addColumn<Producer>("producer");
    QTest::addColumn<bool>("nested");
    QTest::newRow("bsdtar") << Producer::Bsdtar << false;
    QTest::newRow("bsdtar, streamed") << Producer::BsdtarStreamed << false;
    QTest::newRow("bsdtar of the folder \".\": names begin with \"./\"") << Producer::BsdtarDot << false;
    QTest::newRow("Info-ZIP") << Producer::InfoZip << false;
    QTest::newRow("Info-ZIP, streamed") << Producer::InfoZipStreamed << false;
    QTest::newRow("Info-ZIP, data descriptors") << Producer::InfoZipDescriptors << false;
    QTest::newRow("Info-ZIP, zip64") << Producer::InfoZipZip64 << false;
    // Stored, the inner zip's bytes stand unchanged in the outer one, its own end record included,
    // shortly before the outer directory.
    QTest::newRow("Info-ZIP, a stored zip as the last entry") << Producer::InfoZipStored << true;
    QTest::newRow("bsdtar, a zip as the last entry") << Producer::Bsdtar << true;
}

// Keys are relative to `folder`, and folders get a trailing "/" and no content. Parents are listed
// too: a lone file "a/b.txt" yields both "a/" and "a/b.txt".
QMap<QString, QByteArray> Contents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            contents.insert(relative + QLatin1Char('/'), QByteArray());
            continue;
        }
        QFile file(path);
        // The marker keeps an unreadable file from passing for an empty one.
        contents.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return contents;
}

} // namespace ToolZips
