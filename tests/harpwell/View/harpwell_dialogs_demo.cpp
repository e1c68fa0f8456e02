// Manual demo, not a test: one module dialog page over a plain window, styled by the staged
// skin. Usage: harpwell_dialogs_demo PAGE [LANGUAGE], PAGE one of frame, detecting, damaged,
// notofficial, conflict, download, install, success, fail0..fail3, norepair, loading, problem.
#include "DetectingiTunesView.h"
#include "FinishedDetectingView.h"
#include "FinishedView.h"
#include "FixAppleServiceView.h"
#include "FixStyleButton.h"
#include "FixStyleProgressBar.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include "HarpwellProgressView.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "TestPaths.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The smallest use of the dialog base: BuildCard hands back a title and an empty frame through its
// last two arguments, the constructor fills the frame, and SetUpFrame gets the title once the
// content is in place.
class FrameDemo : public CFixDlgViewBase
{
public:
    explicit FrameDemo(QWidget *parent) : CFixDlgViewBase(parent)
    {
        CFixStyleWidgetTitle *title = nullptr;
        QFrame *frame = nullptr;
        BuildCard("verticalLayout", "QFrame#frame { background: #FFFFFF; border-bottom-left-radius: 4px;"
                  " border-bottom-right-radius: 4px; }", &title, &frame);
        frame->setFixedSize(460, 220);
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(30, 30, 30, 30);
        auto *text = new QLabel("Styled button and progress bar", frame);
        text->setObjectName("label_title");
        text->setAlignment(Qt::AlignCenter);
        auto *bar = new CFixStyleProgressBar(frame);
        // The frame is 460 wide and has margins of 30 on both sides, which leaves exactly these
        // 400 pixels for the bar.
        bar->setFixedSize(400, 20);
        bar->SetValue(64);
        auto *button = new CFixStyleButton(frame);
        button->setObjectName("pushButton_repair");
        button->setFixedSize(100, 32);
        button->setText("Repair");
        layout->addWidget(text);
        layout->addSpacing(20);
        layout->addWidget(bar, 0, Qt::AlignHCenter);
        layout->addStretch(1);
        layout->addWidget(button, 0, Qt::AlignHCenter);
        SetUpFrame(title);
    }
};

// Sample rows for the component table: states 2 and 3 show as good, 4 as not found and 5 as
// damaged. The table reads the list through the pointer, so list and records must live as long as
// it does; here they stay until the process ends.
QList<ST_COMPONENT_INFO *> *DemoComponents()
{
    auto *list = new QList<ST_COMPONENT_INFO *>();
    const QList<QPair<QString, int>> rows = {
        { "12.13.2.3", 2 }, { "2.7.0.3", 2 }, { "17.0.0.22", 5 }, { "3.1.0.1", 2 }, { "", 4 }, { "15.6.1.3", 3 } };
    for (const auto &row : rows) {
        auto *r = new ST_COMPONENT_INFO();
        r->strVersion = row.first;
        r->checkState = row.second;
        list->append(r);
    }
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString page = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("frame");
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Set on the application before the first widget is created, so the window and the dialogs
    // start out mirrored.
    if (language == QLatin1String("Arabic"))
        app.setLayoutDirection(Qt::RightToLeft);
    VovodozezControl::SetProgramFolder(TestPaths::stageDir());
    for (const char *name : { "ZVUIFramework.qss", "Harpwell.qss", "ULControl.qss", "Mendrel.qss" })
        ZVApplicationInfo::addQss(name, true);
    ZVApplicationInfo::InitSkin(true, QString());
    app.setFont(QFont(QStringLiteral("Segoe UI")));
    CFixUiConfig::LoadConfig(TestPaths::stageDir() + "/HarpwellRes/conf");
    CFixUiConfig::SetSkinPath(TestPaths::stageDir() + "/HarpwellRes/skin");
    CFixUiConfig::SetLanguage(language);

    QWidget window;
    // A palette, not a style sheet: the window's sheet would reach into the dialogs.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF5, 0xF8));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(1090, 620);
    window.move(415, 230);
    window.show();

    QDialog *dialog = nullptr;
    if (page == QLatin1String("frame")) {
        dialog = new FrameDemo(&window);
    } else if (page == QLatin1String("detecting")) {
        auto *view = new CDetectingiTunesView(&window);
        // Each report moves the bar by 8, so the page is seen at 5 * 8 = 40 with no result yet.
        for (int i = 0; i < 5; ++i)
            view->SlotUpdateDetectingiTunes(kCheckItunesProductState_Item_Checking, QString());
        dialog = view;
    } else if (page == QLatin1String("damaged") || page == QLatin1String("notofficial")
               || page == QLatin1String("conflict")) {
        auto *view = new CFinishedDetectingView(&window);
        // The list is filled in for all three names; "damaged" makes no further call and shows the
        // view as it stands after this.
        view->SlotUpdateGraphicView(DemoComponents());
        if (page == QLatin1String("notofficial"))
            view->ShowNotOfficialView();
        else if (page == QLatin1String("conflict"))
            view->ShowConflictView();
        dialog = view;
    } else if (page == QLatin1String("download") || page == QLatin1String("install")) {
        auto *view = new CHarpwellProgressView(0, &window);
        // The percentage agrees with the two amounts: 81 / 212 is about 0.38. The LL suffix makes
        // the products 64-bit.
        view->SlotDownloadFresh(38, QString(), 81LL * 1048576, 212LL * 1048576);
        if (page == QLatin1String("install")) {
            view->SlotUpdateDownloadProgressView(100.0f);
            for (int i = 0; i < 7; ++i)
                view->SlotUpdateInstallProgressView(kOneKeyUninstallState_Item_Success);
        }
        dialog = view;
    } else if (page == QLatin1String("success") || page.startsWith(QLatin1String("fail"))
               || page == QLatin1String("norepair")) {
        auto *view = new CFinishedView(&window);
        // The digit after "fail" picks the page: "fail2" gives 2. toInt() returns 0 when there is
        // no number, so a bare "fail" shows the same page as "fail0".
        if (page.startsWith(QLatin1String("fail")))
            view->ShowFailView(page.mid(4).toInt());
        else if (page == QLatin1String("norepair"))
            view->ShowNoRepairView();
        dialog = view;
    } else {
        // Names not matched above end up here too, so a misspelt page opens the same view as
        // "loading".
        auto *view = new CFixAppleServiceView(&window);
        if (page == QLatin1String("problem"))
            view->SlotSwitchPage(0);
        dialog = view;
    }
    // Qt applies a change of modality only to a hidden window, so this has to precede show().
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    // Centred after show(), when the dialog has its final size. For the 570 by 454 detecting
    // dialog the offsets are (1090 - 570) / 2 = 260 and (620 - 454) / 2 = 83.
    dialog->move(window.x() + (window.width() - dialog->width()) / 2,
                 window.y() + (window.height() - dialog->height()) / 2);
    return app.exec();
}
