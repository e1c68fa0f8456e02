// Not a test: renders the home page, the firmware list, the download panel of a package already
// on disk, the fixing page, a guide (also with its device list open), a result page and the main
// window's title bar with a mode caption in every offered language, offscreen, for a person to
// look at.
// Usage: rv_pageshots OUTPUT_FOLDER [LANGUAGE...]; writes OUTPUT_FOLDER/<Language>/<page>.png.
// RV_PAGESHOTS_DOWNLOADS names the download folder the firmware list shows (made if missing);
// without it the list shows the tool's own temporary folder.
#include "Common/CommonTools.h"
#include "ProgramPages.h"
#include "TestPaths.h"
#include "Windows/MainView/MainView.h"
#include "Windows/MainView/MainViewWidget.h"
#include "Windows/firmware/FirmwareDownloadView.h"
#include "Windows/guide/EnterDFUModeView.h"
#include "Windows/repair/FixSuccessView.h"
#include "iTunesMgr/CheckItunesThread.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

// `page` as shown, with the list of its combo box `name` open over it where it drops.
QPixmap WithListOpen(QWidget *page, const char *name)
{
    QPixmap shot = page->grab();
    auto *combo = page->findChild<QComboBox *>(QLatin1String(name));
    if (!combo)
        return shot;
    combo->showPopup();
    QCoreApplication::sendPostedEvents();
    QWidget *list = combo->view()->window();
    QPainter painter(&shot);
    // Below the box, where the program's screen shows it: the offscreen screen is narrower than
    // the page, and Qt moves a list that would leave it back inside.
    const QPoint below = combo->mapTo(page, QPoint(combo->isRightToLeft() ? combo->width() - list->width() : 0,
                                                   combo->height()));
    painter.drawPixmap(below, list->grab());
    painter.end();
    combo->hidePopup();
    return shot;
}

// The main window's title bar in this language, a hard reset's caption shown.
QPixmap TitleBar()
{
    CMainView window(nullptr);
    if (auto *watch = window.findChild<CheckItunesThread *>())
        watch->StopCheck(true);
    window.show();
    window.SlotFixModelChange(FixModel_HardReset, false);
    QCoreApplication::sendPostedEvents();
    return window.GetTitleWidget()->grab();
}

} // namespace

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
        { "firmware_downloaded", [](QWidget *window) {
              auto *panel = new CFirmwareDownloadView(window);
              panel->SlotFirmwareVersionChange(FixModel_HardReset, QStringLiteral("17.1"), DeviceInfo(), true,
                                               QStringLiteral("/nowhere/iPhone15,2_17.1_21B74_Restore.ipsw"));
              return panel;
          } },
        { "fixing", &ProgramPages::FixingInProgress },
        { "guide", [](QWidget *window) { return new CEnterDFUModeView(window); } },
        { "guide_device_list", [](QWidget *window) { return new CEnterDFUModeView(window); } },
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
            program.ShowInWindow(shown.get());
            const QString file = QStringLiteral("%1/%2/%3.png").arg(out, language, page.first);
            const QPixmap shot = page.first == QLatin1String("guide_device_list")
                                     ? WithListOpen(shown.get(), "comboBox_deviceType")
                                     : shown->grab();
            if (!shot.save(file)) {
                err << file << ": not written\n";
                ++failures;
            }
        }
        const QString titleFile = QStringLiteral("%1/%2/title_bar.png").arg(out, language);
        if (!TitleBar().save(titleFile)) {
            err << titleFile << ": not written\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
