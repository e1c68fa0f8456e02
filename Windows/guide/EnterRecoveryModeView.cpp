/*
 * Shows how to bring a device into recovery mode, with one picture and three steps for each guide
 * model. The base class chooses the model, handles the links and calls ShowModel, which copies a
 * table row onto the page. There is no timed part, so unlike the DFU guide it adds no widgets of
 * its own. Rows share their step texts where the button presses are the same.
 */
#include "EnterRecoveryModeView.h"

namespace {

// The A texts serve the iPhone 8 and Face ID iPad rows, where the volume buttons are pressed one
// after the other before Power is held.
const char kA1[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Connect the device to your computer.");
const char kA2[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Quickly press the Volume Up button. Then quickly press the Volume Down button.");
const char kA3[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Press and hold the Power button until you see the \"Connect to iTunes\" logo. Don't release the "
                   "button when you see Apple logo.");
// The B texts serve the models where two buttons are held together. Steps 1 and 3 are common to
// them; step 2 names the pair of buttons.
const char kB1[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Please make sure your device is connected.");
const char kB2Side[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons "
                       "when you see the Apple logo.");
// Used by three rows: other iPhones, iPads with a Home button and iPod touch 6.
const char kB2Home[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Press and hold the Power and Home buttons at the same time. Don't release the buttons when "
                       "you see the Apple logo.");
const char kB2Volume[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Press and hold the Power and Volume Down buttons at the same time. Don't release the "
                         "buttons when you see the Apple logo.");
const char kB3[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Keep holding both buttons until you see the icon \"Connect to iTunes\" on your device.");
// The T texts are for Apple TV: the cable and the buttons differ between the two rows, the last
// step does not.
const char kT1Generation[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug "
                             "in the power cord. For 2nd generation, leave it unplugged.");
const char kT1HD[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.");
const char kT2Generation[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Hold down the Menu and Down buttons on the Remote. Release the buttons until the "
                             "indicator light on the box begins flashing rapidly.");
const char kT2HD[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator "
                     "light on the box begins flashing rapidly.");
const char kT3[] = QT_TRANSLATE_NOOP("CEnterRecoveryModeView", "Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV "
                   "enters recovery mode, the program will proceed to the next step.");

// Holds source texts and a path below the skin's image folder; translation and lookup happen when
// the row is shown.
struct RecoveryModel {
    const char *picture;
    const char *steps[3];
};

// Indexed by the guide model. The Apple TV pictures are the DFU guide's.
const RecoveryModel kModels[] = {
    { "/DFURecoveryGuide/recovery_iphone8.png", { kA1, kA2, kA3 } },
    { "/DFURecoveryGuide/recovery_iphone7.png", { kB1, kB2Side, kB3 } },
    { "/DFURecoveryGuide/recovery_iphone_other.png", { kB1, kB2Home, kB3 } },
    { "/DFURecoveryGuide/recovery_ipad_pro.png", { kA1, kA2, kA3 } },
    { "/DFURecoveryGuide/recovery_ipad.png", { kB1, kB2Home, kB3 } },
    { "/DFURecoveryGuide/recovery_ipod7.png", { kB1, kB2Volume, kB3 } },
    { "/DFURecoveryGuide/recovery_ipod6.png", { kB1, kB2Home, kB3 } },
    { "/DFURecoveryGuide/dfu-appleTV.png", { kT1Generation, kT2Generation, kT3 } },
    { "/DFURecoveryGuide/dfu-appleTV_hd.png", { kT1HD, kT2HD, kT3 } },
};

const CModeGuideViewBase::GuideTexts &RecoveryTexts()
{
    // The counterpart of the DFU guide's record: "DFU" must match the first href of the template,
    // and false asks the manager for the DFU page.
    static const CModeGuideViewBase::GuideTexts texts = {
        "<p>%1 <a href=\"DFU\"><span style=\"color:%3;\">%2</span></a> %4 "
        "<a href=\"Repair\"><span style=\"color:%6;\">%5</span></a></p>",
        "DFU", false, "youtube_recovery", "Can't enter recovery mode?", "Please try to enter DFU mode",
    };
    return texts;
}

} // namespace

CEnterRecoveryModeView::CEnterRecoveryModeView(QWidget *parent)
    : CModeGuideViewBase(QStringLiteral("EnterRecoveryModeView"), RecoveryTexts(), parent)
{
    // Runs here because the first ShowModel call and the translation context both depend on the
    // object already being of this class.
    Init();
}

CEnterRecoveryModeView::~CEnterRecoveryModeView() = default;

void CEnterRecoveryModeView::ShowModel(GuideModel model)
{
    // No range check: the table needs one row per GuideModel value, in the same order.
    const RecoveryModel &content = kModels[model];
    // Every picture of this guide is laid out as three panels, one above each step.
    SetPicture(content.picture, StepPanels());
    SetSteps(content.steps[0], content.steps[1], content.steps[2]);
}
