#pragma once
// Zip files made by the archivers people use, at test time: what each writes (data descriptors,
// zip64 fields, version numbers) is what a package from them holds.
#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QString>

namespace ToolZips {

enum class Producer {
    Bsdtar,               // bsdtar --format zip -cf out.zip
    BsdtarStreamed,       // bsdtar --format zip -cf - | cat > out.zip
    BsdtarDot,            // bsdtar --format zip -cf out.zip . (every name begins with "./")
    InfoZip,              // zip -r out.zip
    InfoZipStreamed,      // zip -r - | cat > out.zip: data descriptors
    InfoZipDescriptors,   // zip -r -fd out.zip
    InfoZipZip64,         // zip -r -fz out.zip: zip64 fields and end record
    InfoZipStored,        // zip -r -0 out.zip: nothing compressed
};

// The files as the archive should hold them (a path ending in "/" is a folder); `folder` is a
// scratch folder. With `nested` the files gain "zz_baseband.zip", a zip of Info-ZIP's, which goes
// last. False with *why set when the archive could not be made.
bool Make(Producer producer, bool nested, QMap<QString, QByteArray> *files, const QString &folder,
          const QString &zipPath, QString *why);

// The columns "producer" and "nested" and a row for each way of writing a package.
void AddRows();

// The files and folders below `folder`, each file with its content, as Make takes them.
QMap<QString, QByteArray> Contents(const QString &folder);

} // namespace ToolZips

Q_DECLARE_METATYPE(ToolZips::Producer)

// Makes the archive for a test, skipping it where the tool is missing, but failing under CI
// (CI=true), which installs the tools.
#define TOOLZIPS_MAKE(producer, nested, files, folder, zipPath)                                   \
    do {                                                                                          \
        QString toolZipsWhy;                                                                      \
        if (!ToolZips::Make(producer, nested, files, folder, zipPath, &toolZipsWhy)) {            \
            if (toolZipsWhy.startsWith(QLatin1String("missing")) && qgetenv("CI").toLower() != "true" \
                && qgetenv("CI") != "1")                                                          \
                QSKIP(qPrintable(toolZipsWhy));                                                   \
            QFAIL(qPrintable(toolZipsWhy));                                                       \
        }                                                                                         \
    } while (false)
