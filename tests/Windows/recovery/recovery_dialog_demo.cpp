// Manual demo, not a test: the skin's style sheets, a main window with a recovery tile, and the
// one-click recovery dialog over it with the virtual device going into recovery mode and back.
// Run it on a display (or under the screenshot tool). Arguments: "--exit" starts with the
// device in recovery mode and opens the Exit run; "--switch-ms=N" sets how long the device
// takes to change mode (default 3000); "--fail" makes it come back in DFU mode; "--no-auto"
// waits for a click instead of opening at once.
#include "KelvaneControl.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "TestPaths.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "Windows/recovery/RecoveryModuleMgrView.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VovodozezControl::SetProgramFolder(TestPaths::stageDir());
    for (const char *name : {"ZVUIFramework.qss", "ULControl.qss", "Mendrel.qss"})
        ZVApplicationInfo::addQss(name, true);
    ZVApplicationInfo::InitSkin(true, QString());
    app.setStyleSheet(app.styleSheet() + R"(
        QWidget#widget_recovery { background: #F7F9FC; border: 1px solid #E6EAF0; border-radius: 10px; }
        QLabel#label_recoveryTitle { font-size: 20px; font-weight: 600; }
        QLabel#label_recoveryNote { color: #5F6675; font-size: 13px; }
    )");

    const bool exitRun = app.arguments().contains("--exit");
    int switchMs = 3000;
    for (const QString &arg : app.arguments()) {
        if (arg.startsWith("--switch-ms="))
            switchMs = arg.mid(12).toInt();
    }
    KelvaneControl::SetStartupScenario(QJsonObject{
        {"timing", QJsonObject{{"connectMs", 0}, {"trustMs", 300}, {"modeSwitchMs", switchMs}}},
        {"device", QJsonObject{{"mode", exitRun ? "recovery" : "normal"}, {"trusted", true},
                               {"productType", "iPhone15,2"}, {"productName", "Anna's iPhone"}}}});
    CMobileEventMgr::GetInstance();

    CMainViewBase window;
    window.setFixedSize(1090, 620);
    window.setWindowTitle("BrannochPomerest");
    CMainViewControl::GetInstance()->SetMainView(&window);
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window.GetTitleWidget());
    layout->addStretch(1);
    auto *tile = new QWidget(central);
    tile->setObjectName("widget_recovery");
    tile->setAttribute(Qt::WA_StyledBackground);
    tile->setFixedSize(433, 262);
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(38, 40, 37, 40);
    auto *title = new QLabel("Enter/Exit Recovery Mode", tile);
    title->setObjectName("label_recoveryTitle");
    auto *note = new QLabel("One click to enter or exit recovery mode without any operation on your device.", tile);
    note->setObjectName("label_recoveryNote");
    note->setWordWrap(true);
    auto *buttons = new QHBoxLayout();
    auto *enter = new QPushButton("Enter", tile);
    auto *quit = new QPushButton("Exit", tile);
    enter->setFixedSize(70, 34);
    quit->setFixedSize(70, 34);
    buttons->addWidget(enter);
    buttons->addWidget(quit);
    buttons->addStretch(1);
    tileLayout->addWidget(title);
    tileLayout->addWidget(note);
    tileLayout->addLayout(buttons);
    layout->addWidget(tile, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    window.setCentralWidget(central);
    window.move(415, 230);
    window.show();

    CRecoveryModuleMgrView *dialog = nullptr;
    auto open = [&](ENRecoveryModuleViewType type) {
        if (CMobileEventMgr::GetInstance()->GetConnectMode() == 0)
            return;
        if (!dialog)
            dialog = new CRecoveryModuleMgrView(central);
        dialog->Start(type);
        dialog->exec();
    };
    QObject::connect(enter, &QPushButton::clicked, [&] { open(RecoveryModuleView_Enter); });
    QObject::connect(quit, &QPushButton::clicked, [&] { open(RecoveryModuleView_Exit); });
    if (app.arguments().contains("--fail")) {
        QTimer::singleShot(switchMs / 2, &window, [] { KelvaneControl().SwitchMode(3); });
    }
    if (!app.arguments().contains("--no-auto"))
        QTimer::singleShot(600, &window, [&] { (exitRun ? quit : enter)->click(); });
    return app.exec();
}
