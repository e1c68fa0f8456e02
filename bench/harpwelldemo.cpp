// harpwelldemo: development stand-in of the maker's download service for the media-manager
// repair. It serves, on 127.0.0.1 only, the staged version document and installer, and points
// the staged configuration at itself and at the damaged scenario "VelloranDamaged.json". Not
// shipped; the next build restores the staged configuration.
#include "TestHttpServer.h"
#include "VelloranControl.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString folder = QCoreApplication::applicationDirPath() + '/' + VelloranControl::StagedInstallerFolder;
    QFile document(folder + '/' + VelloranControl::StagedVersionDocument);
    TestHttpServer server;
    if (!server.isListening() || !document.open(QIODevice::ReadOnly)) {
        out << "harpwelldemo: cannot prepare the service\n";
        return 1;
    }
    const QString service = server.urlString("/").chopped(1);
    QByteArray doc = document.readAll().replace("@SERVICE@", service.toUtf8());
    // A system root that names no Windows targets the fixed 12.10.11.2: the document lists it too.
    const int from = doc.indexOf("  <item>"), to = doc.indexOf("</item>") + 7;
    if (from >= 0 && to > from)
        doc.insert(to, "\n" + doc.mid(from, to - from).replace(VelloranControl::StagedTargetVersion, "12.10.11.2"));
    server.setBody("/files/wrenmoor/iTunesDownloadUrl.xml", doc);
    server.setFile(QStringLiteral("/%1/%2").arg(VelloranControl::StagedInstallerFolder,
                                               VelloranControl::StagedInstallerName),
                   folder + '/' + VelloranControl::StagedInstallerName);

    QSettings config(QCoreApplication::applicationDirPath() + "/RestovaneConfig.ini", QSettings::IniFormat);
    config.setValue("Addresses/DownloadService", service);
    config.setValue(VelloranControl::ScenarioKey, "VelloranDamaged.json");
    config.sync();
    out << "harpwelldemo: serving " << service << "\n";
    out.flush();
    return app.exec();
}
