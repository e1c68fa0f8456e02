/*
 * Shows how to bring a device into DFU mode, one table row of picture, caption and steps per guide
 * model. The base class picks the model and calls ShowModel, which fills the page from the row and
 * puts the countdown back to its start. For rows with a Start button, startOperating places the
 * countdown animation over the picture and runs it. The texts in the table are translation keys
 * and are translated each time a model is shown.
 */
#include "EnterDFUModeView.h"
#include "platform/viduzivav/ZVStyleButton.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMovie>

namespace {

const char kCountdownGif[] = "/DFURecoveryGuide/TimeNum.gif";
// Over the timed pictures, as drawn: the Start button in the first panel, the caption in the second.
const int kStartX = 69;
// An x in the unmirrored picture, inside the second timed panel (386 to 839). Right to left
// PictureX turns 620 into 10 + (620 - 386) = 244.
const int kCaptionX = 620;

// One row of the guide. The strings are source texts, so they go through Tr before they reach a
// label.
struct DfuModel {
    const char *picture;
    // Also decides the panel layout: two timed panels with Start, three step panels without.
    bool bStart;            // first step is "Click Start button."
    const char *caption;    // over the picture; null for none
    const char *steps[3];
};

// The macro only marks the text for extraction. Its context has to equal the class name, because
// Tr looks texts up under that name; with another context the English source would be shown.
const char kClickStart[] = QT_TRANSLATE_NOOP("CEnterDFUModeView", "Click Start button.");
// The last step of both Apple TV rows.
const char kAppleTvStep3[] = QT_TRANSLATE_NOOP("CEnterDFUModeView", "Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When "
                             "your Apple TV enters recovery mode, the program will proceed to the next step.");

// Indexed by the guide model.
const DfuModel kModels[] = {
    { "/DFURecoveryGuide/dfu_iphone8.png", false, nullptr,
      { QT_TRANSLATE_NOOP("CEnterDFUModeView", "Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side "
        "button until the screen turns black."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "As soon as the screen goes black, press and hold the Volume Down button together with the Power button "
        "for 5 seconds."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 "
        "seconds.") } },
    { "/DFURecoveryGuide/dfu_iphone7.png", true, nullptr,
      { kClickStart, QT_TRANSLATE_NOOP("CEnterDFUModeView", "Press and hold the Side button and Volume Down button together for 8-10 seconds."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "Release the Side button but continue holding the Volume Down button for at least 5 seconds.") } },
    { "/DFURecoveryGuide/dfu_iphone_other.png", true, QT_TRANSLATE_NOOP("CEnterDFUModeView", "Keep Holding Home Button"),
      { kClickStart, QT_TRANSLATE_NOOP("CEnterDFUModeView", "Press and hold Side button and Home button simultaneously for 8-10 seconds."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "Release the Side button but continue holding the Home button for at least 5 seconds.") } },
    { "/DFURecoveryGuide/dfu_ipad_pro.png", false, nullptr,
      { QT_TRANSLATE_NOOP("CEnterDFUModeView", "Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power "
        "button until the screen turns black."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "As soon as the screen goes black, press and hold the Volume Down button together with the Power button "
        "for 5 seconds."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 "
        "seconds.") } },
    { "/DFURecoveryGuide/dfu_ipad.png", true, nullptr,
      { kClickStart, QT_TRANSLATE_NOOP("CEnterDFUModeView", "Press and hold the Power button and Home button simultaneously for 8-10 seconds."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "Release the Power button but continue holding the Home button for at least 5 seconds.") } },
    { "/DFURecoveryGuide/dfu_ipod7.png", true, nullptr,
      { kClickStart, QT_TRANSLATE_NOOP("CEnterDFUModeView", "Press and hold the Power button and Volume Down button together for 8-10 seconds."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "Release the Power button but continue holding the Volume Down button for at least 5 seconds.") } },
    { "/DFURecoveryGuide/dfu_ipod6.png", true, nullptr,
      { kClickStart, QT_TRANSLATE_NOOP("CEnterDFUModeView", "Press and hold the Power button and Home button simultaneously for 8-10 seconds."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "Release the Power button but continue holding the Home button for at least 5 seconds.") } },
    { "/DFURecoveryGuide/dfu-appleTV.png", false, nullptr,
      { QT_TRANSLATE_NOOP("CEnterDFUModeView", "Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. "
        "For 2nd generation, leave it unplugged."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the "
        "box begins flashing rapidly."),
        kAppleTvStep3 } },
    { "/DFURecoveryGuide/dfu-appleTV_hd.png", false, nullptr,
      { QT_TRANSLATE_NOOP("CEnterDFUModeView", "Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord."),
        QT_TRANSLATE_NOOP("CEnterDFUModeView", "Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the "
        "box begins flashing rapidly."),
        kAppleTvStep3 } },
};

const CModeGuideViewBase::GuideTexts &DfuTexts()
{
    // The base fills the template: %1 the question, %2 the link to the other guide, %4 the "or",
    // %5 the repair link, %3 and %6 the link colour. "Recovery" after the template must equal the
    // first href, or a click on that link matches nothing. Static, so the returned reference stays
    // valid.
    static const CModeGuideViewBase::GuideTexts texts = {
        "<p>%1 <a href=\"Recovery\"><span style=\"color:%3;\">%2</span></a> %4 "
        "<a href=\"Repair\"><span style=\"color:%6;\">%5</span></a></p>",
        "Recovery", true, "youtube_dfu", "Can't enter DFU mode?", "Please try to enter recovery mode",
    };
    return texts;
}

} // namespace

CEnterDFUModeView::CEnterDFUModeView(QWidget *parent)
    : CModeGuideViewBase(QStringLiteral("EnterDFUModeView"), DfuTexts(), parent)
{
    // Over the picture, bottom to top: countdown, caption, Start.
    m_pLabelGif = new QLabel(m_pWidgetImage);
    m_pLabelGif->setObjectName(QStringLiteral("label_gif"));
    // Only a starting place; startOperating sets the geometry for the family before each run.
    m_pLabelGif->setGeometry(395, 90, 419, 97);
    m_pLabelGif->setAttribute(Qt::WA_TranslucentBackground);

    m_pLabelText = new QLabel(m_pWidgetImage);
    m_pLabelText->setObjectName(QStringLiteral("label_text"));
    m_pLabelText->setGeometry(kCaptionX, 170, 200, 40);
    // The fixed size makes a long translation wrap inside the 200 pixels, and ShowModel later
    // changes the position only.
    m_pLabelText->setFixedSize(200, 40);
    m_pLabelText->setAlignment(Qt::AlignCenter);
    m_pLabelText->setWordWrap(true);
    m_pLabelText->setStyleSheet(QStringLiteral("color: rgb(254, 254, 254);"));
    m_pLabelText->setFont(ZVApplicationInfo::GetInstance()->GetSkinObject().GetFontStyle(32));
    m_pLabelText->setAttribute(Qt::WA_TranslucentBackground);

    m_pButtonStart = new ZVStyleButton(m_pWidgetImage);
    m_pButtonStart->setObjectName(QStringLiteral("pushButton_start"));
    m_pButtonStart->setGeometry(kStartX, 124, 120, 38);
    m_pButtonStart->setFixedSize(120, 38);
    m_pButtonStart->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_pButtonStart->setFont(ZVApplicationInfo::GetInstance()->GetSkinObject().GetFontStyle(8));
    m_pButtonStart->setCursor(Qt::PointingHandCursor);

    // Short-lived: Init below reaches ShowModel, whose ResetCountdown replaces this movie.
    m_pMovie = new QMovie(ImagePath(kCountdownGif), QByteArray(), m_pLabelGif);
    connect(m_pButtonStart, SIGNAL(clicked()), this, SLOT(startOperating()));

    // Comes last because it runs RetranslateTexts and ShowModel, which write to the widgets made
    // above. It cannot move to the base constructor: there, virtual calls and metaObject() would
    // not yet reach this class.
    Init();
}

CEnterDFUModeView::~CEnterDFUModeView()
{
    // The label lets go of the movie before either is destroyed.
    m_pLabelGif->clear();
    // The label is also the movie's parent; deleting the movie first takes it off the label's
    // child list, so it is not deleted twice.
    delete m_pMovie;
}

void CEnterDFUModeView::RetranslateTexts()
{
    // Looked up under the form name, not the class name like the other texts. The trailing space
    // is part of the key.
    m_pButtonStart->setText(FormTr("Start "));
    // The base ends by selecting the current device again, which runs ShowModel; a language change
    // therefore also stops a running countdown.
    CModeGuideViewBase::RetranslateTexts();
}

void CEnterDFUModeView::ShowModel(GuideModel model)
{
    // Indexed without a check: the rows must keep the order of GuideModel, and the base does not
    // pass Model_Count on.
    const DfuModel &content = kModels[model];
    // Rows without a caption clear the label, or the previous model's caption would stay on the
    // picture.
    m_pLabelText->setText(content.caption ? Tr(content.caption) : QString());
    m_pButtonStart->setVisible(content.bStart);
    // Has to run before the two moves below, since it records the panels that PictureX works from.
    SetPicture(content.picture, content.bStart ? TimedPanels() : StepPanels());
    // The Start button and the caption move with their panels.
    m_pButtonStart->move(PictureX(kStartX), m_pButtonStart->y());
    // Computed from the constant, not from the label's present x, so repeated calls do not mirror
    // an already mirrored place.
    m_pLabelText->move(PictureX(kCaptionX), m_pLabelText->y());
    ResetCountdown();
    SetSteps(content.steps[0], content.steps[1], content.steps[2]);
}

void CEnterDFUModeView::ResetCountdown()
{
    if (m_pMovie && m_pMovie->state() == QMovie::Running)
        m_pMovie->stop();
    // Takes the movie off the label before it is deleted and wipes the last frame from the
    // picture.
    m_pLabelGif->clear();
    // A fresh movie starts from its first frame; the old one goes now, or every model change
    // would leave one more behind under the label.
    delete m_pMovie;
    // Not given to the label yet, so nothing is drawn until startOperating attaches it.
    m_pMovie = new QMovie(ImagePath(kCountdownGif), QByteArray(), m_pLabelGif);
}

void CEnterDFUModeView::startOperating()
{
    // The countdown lies over the timeline drawn in the picture, which sits lower on the iPads.
    switch (FamilyComboIndex()) {
    // iPhone and iPod touch share one height. Right to left, x 394 becomes 10 + (394 - 386) = 18,
    // in the second panel's mirrored place.
    case 0:
    case 2:
        m_pLabelGif->setGeometry(PictureX(394), 90, 419, 97);
        break;
    // iPad: 12 pixels lower than the others.
    case 1:
        m_pLabelGif->setGeometry(PictureX(395), 102, 419, 97);
        break;
    // Apple TV comes here; its rows have no Start button.
    default:
        break;
    }
    // Lets a click during a running countdown start it over instead of continuing it.
    ResetCountdown();
    m_pLabelGif->setMovie(m_pMovie);
    m_pMovie->start();
}
