// Not a test: renders the home page, the firmware list, the fixing page, a guide and a result
// page in every offered language, offscreen, for a person to look at.
// Usage: rv_pageshots OUTPUT_FOLDER [LANGUAGE...]; writes OUTPUT_FOLDER/<Language>/<page>.png.
// RV_PAGESHOTS_DOWNLOADS names the download folder the firmware list shows (made if missing);
// without it the list shows the tool's own temporary folder.
#include "Common/CommonTools.h"
#include "ProgramPages.h"
#include "TestPaths.h"
#include "Windows/MainView/MainViewWidget.h"
#include "Windows/guide/EnterDFUModeView.h"
#include "Windows/repair/FixSuccessView.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QPixmap>
#include <QTextStream>

#include <functional>
#include <memory>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        err << "usage: rv_pageshots OUTPUT_FOLDER [LANGUAGE...]\n";
        return 2;
    }
    const QString out = args.first();
    const QStringList languages = args.size() > 1 ? args.mid(1) : TestPaths::offeredLanguages();
    const QList<QPair<QString, std::function<QWidget *(QWidget *)>>> pages = {
        { "home", [](QWidget *window) { return new CMainViewWidget(window); } },
        { "firmware_list", &ProgramPages::FilledFirmwareList },
        { "fixing", &ProgramPages::FixingInProgress },
        { "guide", [](QWidget *window) { return new CEnterDFUModeView(window); } },
        { "result", [](QWidget *window) { return new CFixSuccessView(window); } },
    };
    ProgramPages program;
    if (!program.IsValid()) {
        err << "no staged program under " << TestPaths::stageDir() << "\n";
        return 1;
    }
    const QString downloads = qEnvironmentVariable("RV_PAGESHOTS_DOWNLOADS");
    if (!downloads.isEmpty()) {
        if (!QDir().mkpath(downloads)) {
            err << downloads << ": cannot be made\n";
            return 1;
        }
        CommonTools::SetFirmwareDownloadPath(downloads);
    }
    int failures = 0;
    for (const QString &language : languages) {
        if (!program.UseLanguage(language) || !QDir().mkpath(out + "/" + language)) {
            err << language << ": no translation or no folder\n";
            ++failures;
            continue;
        }
        for (const auto &page : pages) {
            // Built inside the window, whose direction is already the language's, as the program
            // builds its pages.
            QWidget *window = program.Window();
            std::unique_ptr<QWidget> shown(page.second(window));
            // On the main window's white, as the program shows its pages.
            QPalette palette = shown->palette();
            palette.setColor(QPalette::Window, Qt::white);
            shown->setPalette(palette);
            shown->setAutoFillBackground(true);
            if (!shown->testAttribute(Qt::WA_Resized))
                shown->adjustSize();
            window->resize(shown->size());
            window->show();
            shown->show();
            QCoreApplication::sendPostedEvents();
            const QString file = QStringLiteral("%1/%2/%3.png").arg(out, language, page.first);
            if (!shown->grab().save(file)) {
                err << file << ": not written\n";
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
