// Purgewell, the installation's uninstall entry.
#include "StartUp.h"
#include "logging/LogFront.h"
#include <QApplication>
#include <QByteArray>
#include <cstdio>

namespace {
// Purgewell's own lines go to its own log beside the program.
void logHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The transport's proxy lines reach this log by themselves.
    if (context.category && qstrcmp(context.category, "rv.fetch.proxy") == 0)
        return;
    const int level = type == QtDebugMsg ? 0 : type == QtInfoMsg ? 1 : type == QtWarningMsg ? 2 : 3;
    WriteLogA(context.function ? context.function : "Purgewell", context.file ? context.file : "",
              context.line, level, "%s", message.toUtf8().constData());
}
}

int main(int argc, char *argv[])
{
    ApplyPurgewellVersion();
    // Answered before the application object exists, so it needs no display.
    if (HasVersionSwitch(argc, argv)) {
        std::fputs(VersionLine().toLocal8Bit().constData(), stdout);
        return 0;
    }
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(purgewell);
    InitLogA("Purgewell.log", nullptr);
    qInstallMessageHandler(logHandler);
    WriteLogA("main", __FILE__, __LINE__, 1, "--------- Start Purgewell --------");
    const int code = RunPurgewell(app, app.arguments());
    WriteLogA("main", __FILE__, __LINE__, 1, "--------- End Purgewell (%d) --------", code);
    return code;
}
