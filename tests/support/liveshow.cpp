// Not a test: shows one page as the program does, in a real window of the running window system,
// and stays until it is ended: for a screenshot of what that system draws (under Xvfb, an X
// server without a compositor, for one).
// Usage: rv_liveshow PAGE [LANGUAGE]. Pages: "guide_device_list" (the DFU guide with its device
// list open), "firmware_version_list" (the firmware list with its version list open), "upgrade"
// (the upgrade and downgrade choice).
#include "ProgramPages.h"
#include "Windows/guide/EnterDFUModeView.h"
#include "Windows/upgrade/UpgradeModuleSelectView.h"

#include <QApplication>
#include <QComboBox>
#include <QTextStream>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    const QString name = args.value(0);
    const QString language = args.value(1, QStringLiteral("English"));
    ProgramPages program;
    if (!program.IsValid() || !program.UseLanguage(language)) {
        err << "no staged program or no translation for " << language << "\n";
        return 1;
    }
    QWidget *window = program.Window();
    QWidget *page = nullptr;
    const char *combo = nullptr;
    if (name == QLatin1String("guide_device_list")) {
        page = new CEnterDFUModeView(window);
        combo = "comboBox_deviceType";
    } else if (name == QLatin1String("firmware_version_list")) {
        page = ProgramPages::FilledFirmwareList(window);
        combo = "comboBox_FirmwareVersion";
    } else if (name == QLatin1String("upgrade")) {
        page = new CUpgradeModuleSelectView(window);
    } else {
        err << "usage: rv_liveshow guide_device_list|firmware_version_list|upgrade [LANGUAGE]\n";
        return 2;
    }
    window->move(40, 40);
    program.ShowInWindow(page);
    if (combo) {
        auto *box = page->findChild<QComboBox *>(QLatin1String(combo));
        // Once the window is on the screen, so the list drops below its box.
        QTimer::singleShot(500, box, [box] {
            box->setEnabled(true);
            box->showPopup();
        });
    }
    return app.exec();
}
