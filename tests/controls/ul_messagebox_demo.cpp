// Manual demo, not a test: the skin's style sheets, a main window with tiles and the bottom
// bar, and the exit question over it. Run it on a display (or under the screenshot tool).
#include "controls/ULBottomBackWidget.h"
#include "controls/ULMessageBox.h"
#include "controls/ULStyleWidget.h"
#include "controls/ULTagLabel.h"
#include "controls/ULTitleMessageBox.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "platform/vovodozez/VovodozezControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "TestPaths.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds one tile as a column of icon, caption and wrapped note. The parent owns the tile and the
// tile owns its parts, so the caller has nothing to free. The name becomes the object name by
// which a style sheet can select the tile.
QWidget *MakeTile(QWidget *parent, const QString &name, const QString &caption, const QString &note, bool free)
{
    auto *tile = new ULStyleWidget(parent);
    tile->setObjectName(name);
    tile->setFixedSize(300, 260);
    auto *layout = new QVBoxLayout(tile);
    layout->setContentsMargins(24, 40, 24, 32);
    auto *icon = new QLabel(tile);
    // The label_ names are what the rules appended in main() select; a renamed label loses its
    // look.
    icon->setObjectName("label_icon");
    icon->setFixedSize(72, 72);
    auto *title = new QLabel(caption, tile);
    title->setObjectName("label_caption");
    title->setAlignment(Qt::AlignCenter);
    auto *text = new QLabel(note, tile);
    text->setObjectName("label_note");
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(18);
    layout->addWidget(title);
    layout->addSpacing(6);
    layout->addWidget(text);
    // Takes up the spare height, so the parts stay together at the top whether the note fills one
    // line or two.
    layout->addStretch(1);
    if (free) {
        // The tag stays out of the layout because SetTagText places it in a corner of the tile. It
        // reads the tile's width for that, so the fixed size has to be set before this.
        auto *tag = new ULTagLabel(tile);
        tag->SetTagText("FREE", tile);
    }
    return tile;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VovodozezControl::SetProgramFolder(TestPaths::stageDir());
    for (const char *name : { "ZVUIFramework.qss", "ULControl.qss", "Mendrel.qss" })
        ZVApplicationInfo::addQss(name, true);
    // Comes before the demo's own rules, because those are appended to the sheet the application
    // holds at that moment. Between rules of equal weight the later one wins.
    ZVApplicationInfo::InitSkin(true, QString());
    // Tile looks belong to the home page; a few lines stand in for them here.
    app.setStyleSheet(app.styleSheet() + R"(
        ULStyleWidget { background: #F7F9FC; border: 1px solid #E6EAF0; border-radius: 10px; }
        ULStyleWidget:hover { background: #F0F6FF; border-color: #207CFB; }
        QLabel#label_icon { background: #207CFB; border-radius: 36px; }
        QLabel#label_caption { font-size: 18px; font-weight: 600; }
        QLabel#label_note { color: #5F6675; font-size: 13px; }
        QLabel#label_heading { font-size: 22px; font-weight: 600; }
    )");

    CMainViewBase window;
    window.setObjectName("CMainViewClass");
    window.setFixedSize(1090, 620);
    window.setWindowTitle("BrannochPomerest");
    window.SetButtonMaximizedHide(true);
    // The control is given the address of a local variable of main(), which stays valid until
    // app.exec() has returned.
    CMainViewControl::GetInstance()->SetMainView(&window);

    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding the window's title widget to this layout makes it a child of the central widget, as
    // the top row of the page.
    layout->addWidget(window.GetTitleWidget());
    auto *heading = new QLabel("Professional iOS/iPadOS/tvOS Repair Tool", central);
    heading->setObjectName("label_heading");
    heading->setAlignment(Qt::AlignCenter);
    layout->addSpacing(40);
    layout->addWidget(heading);
    layout->addSpacing(36);
    auto *tiles = new QHBoxLayout();
    tiles->setSpacing(30);
    // Equal stretches at both ends keep the tiles centred. Three tiles of 300 and two gaps of 30
    // take 960 of the 1090 pixels.
    tiles->addStretch(1);
    tiles->addWidget(MakeTile(central, "widget_repair", "System Repair", "Fix 150+ system issues without data loss", true));
    tiles->addWidget(MakeTile(central, "widget_reset", "Reset Device", "Reset to factory settings", false));
    tiles->addWidget(MakeTile(central, "widget_upgrade", "Upgrade/Downgrade", "Change the system version", false));
    tiles->addStretch(1);
    layout->addLayout(tiles);
    layout->addStretch(1);
    auto *bottom = new ULBottomBackWidget(central);
    bottom->setFixedSize(1080, 73);
    bottom->SetTipText("Device not recognized? <a href=\"#\" style=\"color:#207CFB;\">Try these steps</a>");
    layout->addWidget(bottom);
    window.setCentralWidget(central);
    window.move(415, 230);
    window.show();

    // "--heading": the box with a heading instead of the exit question.
    const bool titled = app.arguments().contains("--heading");
    // The box opens from inside the running event loop, once the window has had 400 ms to appear.
    // Passing the window as context drops the call if the window is destroyed first, and the
    // captured reference holds because the window lives as long as main().
    QTimer::singleShot(400, &window, [&window, titled] {
        if (titled) {
            ULTitleMessageBox box("Please wait a few more minutes; the device may restart several times.",
                                  "If the progress does not change for a long time, quit and try again.",
                                  QString(), "The fixing process is stuck.", 3, &window, true);
            box.SetButtonText(1, "Wait");
            box.SetButtonText(2, "Quit");
            box.exec();
            // exec() returns only when the box is closed; the box is detached after that, while
            // the stack object still exists. The exit question below follows the same order.
            box.DetachFromMainView();
            return;
        }
        ULMessageBox box("Are you sure you want to quit BrannochPomerest?", QString(), 3, &window, true);
        box.exec();
        box.DetachFromMainView();
    });
    return app.exec();
}
