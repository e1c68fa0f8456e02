/*
 * Builds the page both mode guides share and keeps track of the chosen family and model. A derived
 * constructor calls Init once its own widgets exist. From then on the combo, the model buttons and
 * SelectDevice lead to ShowGuideModel, which calls the derived ShowModel, and that calls back into
 * SetPicture and SetSteps. The combo index decides which family the model buttons stand for, while
 * m_eDeviceModel and m_nBtnIndex are the pair handed over when the user changes guides. A language
 * change refills the texts by selecting that pair again and then lays the tab row out for the
 * reading direction.
 */
#include "ModeGuideViewBase.h"
#include "controls/ULComboList.h"
#include "controls/ULLayoutDirection.h"
#include "controls/ULTextFit.h"
#include "Common/CommonTools.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "platform/viduzivav/ZVLabel.h"
#include "platform/viduzivav/ZVStyleButton.h"
#include "platform/viduzivav/ZVStyleComboBox.h"
#include "platform/vovodozez/ZVApplicationInfo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Shared by the links, the tab underlines and the step numbers.
const char kLinkColor[] = "#207CFB";

// %1 to %4 are the normal, hover, pressed and disabled colours. Disabled is the look of the
// selected model, whose button is switched off.
const char kModelButtonStyle[] =
    "QPushButton{ color: %1; background: transparent; border: none;}"
    "QPushButton::hover{ color: %2;background: transparent; border: none;}"
    "QPushButton::pressed{ color: %3; background: transparent; border: none;}"
    "QPushButton::disabled{ color: %4; background: transparent; border: none;}";

// %1 to %3 are the arrow pictures: normal, hover, and one for both pressed and open.
const char kComboStyle[] =
    // The list drops below the box, as a list of its own with nothing drawn around its edge.
    "QComboBox#comboBox_deviceType{background-color: transparent; color:#4B5259; border:none; combobox-popup: 0;}"
    "QComboBox::down-arrow{image: url(%1); width: 7px; height: 5px;}"
    "QComboBox::down-arrow:hover{image: url(%2); width: 7px; height: 5px;}"
    "QComboBox::down-arrow:pressed{image: url(%3); width: 7px; height: 4px;}"
    "QComboBox::down-arrow:on{image:url(%3); width: 7px; height: 4px;}"
    // The list's own look. Its frame and the want of a focus box are the skin's, as for every
    // styled combo list; the entries start level with the box's own icon.
    "QComboBox QAbstractItemView{font-size: 14px; border-radius:2px; background-color: #FFFFFF; min-height:110px;}"
    "QComboBox QAbstractItemView::item{height: 27px; min-height: 27px; width:112px; border-radius:2px; "
    "color: #9295A9; background-color: #FFFFFF; padding: 0 6px;}"
    "QComboBox QAbstractItemView::item:hover{height: 27px; width:112px; font-size: 14px; color: #9295A9; "
    "background-color: #F2F3F5;}";

// The colour is %2 although it stands first, so the text must be the first arg() and the colour
// the second.
const char kYoutubeLinkTemplate[] = "<p><a href=\"youtube\"><span style=\"color:%2;\">%1</span></a></p>";

// Texts shared by both guides; each guide translates them in its own class context.
const char kTitleText[] = "To begin repairing your device, make sure it's connected to the computer and follow "
                          "the steps below to put it in Recovery/DFU Mode.";
// The wording is also the translation key. Changed here but not in the translations of both
// guides, it would appear untranslated.
const char kTutorialText[] = "View video operation tutorial";
const char kOrText[] = "or";
const char kRepairDriverText[] = "repair the iTunes driver";
const char kDeviceTypeText[] = "Other device types:";

struct FamilyItem {
    const char *text;
    const char *icon;
};
// The row is the combo index, and also the DeviceModel value minus one; the other family tables in
// this file use the same order.
const FamilyItem kFamilyItems[4] = {
    { "iPhone", "/DFURecoveryGuide/iphone.png" },
    { "iPad", "/DFURecoveryGuide/ipad.png" },
    { "iPod touch", "/DFURecoveryGuide/ipodTuh.png" },
    { "Apple TV", "/DFURecoveryGuide/appletv.png" },
};

// Model-button texts by combo index; only iPhone has a third button.
const char *const kButtonTexts[4][3] = {
    { "iPhone 8 and above", "iPhone 7/7 Plus", "Other iPhone Models" },
    { "iPad Models with Face ID", "iPad Models with Home Button", nullptr },
    { "iPod touch 7", "iPod touch 6 and ealier", nullptr },
    { "Apple TV (3rd/2nd Generation)", "Apple TV HD", nullptr },
};

// The steps under the picture, left to right; right to left they take the mirrored places.
const int kStepX[3] = { 56, 363, 671 };

// Exact, case-sensitive comparison with the names GetCurrentLanguage() returns.
bool HasWideIPadButtons(const QString &language)
{
    return language == QLatin1String("Arabic") || language == QLatin1String("Malaysian");
}

QFont SkinFont(int style)
{
    return ZVApplicationInfo::GetInstance()->GetSkinObject().GetFontStyle(style);
}

// The object name lets style sheets address the label by id.
QLabel *MakeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

CModeGuideViewBase::CModeGuideViewBase(const QString &formName, const GuideTexts &texts, QWidget *parent)
    : QWidget(parent), m_strFormName(formName), m_texts(texts)
{
    // Registered by name so that the type can travel through queued signals, such as
    // signalSwitchGuideMode.
    qRegisterMetaType<DeviceModel>("DeviceModel");
    // Only creates and places widgets. Texts, fonts and the first model wait for Init, because
    // they need the derived object.
    SetupUi();
}

CModeGuideViewBase::~CModeGuideViewBase() = default;

void CModeGuideViewBase::SetupUi()
{
    setObjectName(m_strFormName);
    resize(1080, 568);
    // Least and greatest width are equal, so the absolute positions below can count on a page 1080
    // wide.
    setMinimumWidth(1080);
    setMaximumWidth(1080);
    QFont pageFont;
    pageFont.setFamily(QStringLiteral("Tahoma"));
    setFont(pageFont);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_pWidgetMainBg = new QWidget(this);
    m_pWidgetMainBg->setObjectName(QStringLiteral("widget_mainBg"));
    verticalLayout->addWidget(m_pWidgetMainBg);

    auto *verticalLayout2 = new QVBoxLayout(m_pWidgetMainBg);
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);

    // Title row.
    m_pWidgetTitle = new QWidget(m_pWidgetMainBg);
    m_pWidgetTitle->setObjectName(QStringLiteral("widget_title"));
    m_pWidgetTitle->setFixedSize(1080, 44);
    auto *titleLayout = new QHBoxLayout(m_pWidgetTitle);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(40, 0, 40, 0);
    m_pLabelTitle = MakeLabel(m_pWidgetTitle, "label_title");
    m_pLabelTitle->setFixedHeight(44);
    m_pLabelTitle->setAlignment(Qt::AlignCenter);
    m_pLabelTitle->setWordWrap(true);
    titleLayout->addWidget(m_pLabelTitle);
    verticalLayout2->addWidget(m_pWidgetTitle);

    // The card, its children placed by absolute geometry.
    m_pWidgetMian = new QWidget(m_pWidgetMainBg);
    m_pWidgetMian->setObjectName(QStringLiteral("widget_mian"));
    auto *gridLayout = new QGridLayout(m_pWidgetMian);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(40, 0, 40, 7);
    auto *cardLayout = new QHBoxLayout();
    cardLayout->setSpacing(6);
    m_pWidget = new QWidget(m_pWidgetMian);
    m_pWidget->setObjectName(QStringLiteral("widget"));
    // 1000 wide: the page's 1080 less the two margins of 40. The mirroring code computes from this
    // width.
    m_pWidget->setFixedSize(1000, 473);
    cardLayout->addWidget(m_pWidget);
    gridLayout->addLayout(cardLayout, 0, 0);
    verticalLayout2->addWidget(m_pWidgetMian);

    m_pWidgetImage = new QWidget(m_pWidget);
    m_pWidgetImage->setObjectName(QStringLiteral("widget_image"));
    // Centred in the card (75 + 850 + 75 = 1000), so it keeps its place right to left and only its
    // content is mirrored.
    m_pWidgetImage->setGeometry(75, 64, 850, 290);
    m_pWidgetImage->setFixedSize(850, 290);
    m_pLabelBackground = MakeLabel(m_pWidgetImage, "label_background");
    m_pLabelBackground->setGeometry(0, 0, 850, 290);

    // Initial places; Init ends with UpdateModelButtonGeometry, which sets them again for language
    // and family.
    const QRect buttonRects[3] = { { 5, 6, 210, 36 }, { 225, 6, 230, 36 }, { 470, 6, 200, 36 } };
    for (int i = 0; i < 3; ++i) {
        m_pBtnDevice[i] = new QPushButton(m_pWidget);
        m_pBtnDevice[i]->setObjectName(QStringLiteral("pushButton_device%1").arg(i + 1));
        m_pBtnDevice[i]->setGeometry(buttonRects[i]);
        m_pBtnDevice[i]->setMinimumSize(buttonRects[i].size());
    }

    m_pLabelDeviceType = MakeLabel(m_pWidget, "label_deviceType");
    // Ends at 684 + 180 = 864, exactly where the combo begins.
    m_pLabelDeviceType->setGeometry(684, 6, 180, 36);
    m_pLabelDeviceType->setMinimumSize(180, 36);
    m_pLabelDeviceType->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLabelDeviceType->setStyleSheet(QStringLiteral("color: #9295A9;"));

    m_pComboDeviceType = new ZVStyleComboBox(m_pWidget);
    m_pComboDeviceType->setObjectName(QStringLiteral("comboBox_deviceType"));
    m_pComboDeviceType->setGeometry(864, 12, 130, 27);
    m_pComboDeviceType->setFixedSize(130, 27);

    const int underlineX[3] = { 40, 272, 502 };
    for (int i = 0; i < 3; ++i) {
        m_pLabelDevice[i] = new QLabel(m_pWidget);
        m_pLabelDevice[i]->setObjectName(QStringLiteral("label_device%1").arg(i + 1));
        m_pLabelDevice[i]->setGeometry(underlineX[i], 47, 142, 2);
        m_pLabelDevice[i]->setFixedSize(142, 2);
    }

    m_pLabelSeparate = MakeLabel(m_pWidget, "label_separate");
    m_pLabelSeparate->setGeometry(1, 48, 998, 1);
    m_pLabelSeparate->setFixedSize(998, 1);
    m_pLabelSeparate->setStyleSheet(QStringLiteral("background-color: rgb(229, 229, 229);"));

    for (int i = 0; i < 3; ++i) {
        m_pWidgetStep[i] = new QWidget(m_pWidget);
        m_pWidgetStep[i]->setObjectName(QStringLiteral("widget_step%1").arg(i + 1));
        // The width is number, gap and text: 17 + 6 + 250 = 273.
        m_pWidgetStep[i]->setGeometry(kStepX[i], 369, 273, 100);
        m_pWidgetStep[i]->setMinimumSize(273, 100);
        auto *stepLayout = new QHBoxLayout(m_pWidgetStep[i]);
        stepLayout->setSpacing(6);
        stepLayout->setContentsMargins(0, 0, 0, 0);
        m_pLabelNumber[i] = new QLabel(m_pWidgetStep[i]);
        m_pLabelNumber[i]->setObjectName(QStringLiteral("label_number%1").arg(i + 1));
        // 17 wide at least; a bold "01" in a wider font takes what it needs.
        m_pLabelNumber[i]->setMinimumSize(17, 100);
        m_pLabelNumber[i]->setMaximumHeight(100);
        m_pLabelNumber[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pLabelNumber[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_pLabelStep[i] = new QLabel(m_pWidgetStep[i]);
        m_pLabelStep[i]->setObjectName(QStringLiteral("label_step%1").arg(i + 1));
        // 250 wide, giving the number beside it what its font needs: its least width is set, so
        // that the longest word of a step does not take that room from the number.
        m_pLabelStep[i]->setFixedHeight(100);
        m_pLabelStep[i]->setMinimumWidth(200);
        m_pLabelStep[i]->setMaximumWidth(250);
        m_pLabelStep[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_pLabelStep[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_pLabelStep[i]->setWordWrap(true);
        m_pLabelStep[i]->setStyleSheet(QStringLiteral("color: #080C27;"));
        stepLayout->addWidget(m_pLabelNumber[i]);
        stepLayout->addWidget(m_pLabelStep[i]);
    }

    // Bottom bar: back button, video link, and the line for users who cannot enter the mode.
    m_pWidgetHome = new QWidget(m_pWidgetMainBg);
    m_pWidgetHome->setObjectName(QStringLiteral("widget_home"));
    m_pWidgetHome->setFixedHeight(42);
    auto *homeLayout = new QHBoxLayout(m_pWidgetHome);
    homeLayout->setSpacing(0);
    homeLayout->setContentsMargins(32, 0, 32, 7);
    auto *backLayout = new QHBoxLayout();
    backLayout->setSpacing(15);
    m_pButtonBack = new ZVStyleButton(m_pWidgetHome);
    m_pButtonBack->setObjectName(QStringLiteral("ButtonBack"));
    m_pButtonBack->setFixedSize(30, 30);
    m_pButtonBack->setStyleSheet(QStringLiteral("color: rgb(116, 209, 65);"));
    backLayout->addWidget(m_pButtonBack);
    auto *linkLayout = new QHBoxLayout();
    linkLayout->setSpacing(6);
    m_pLabelYoutubeLink = new ZVLabel(m_pWidgetHome);
    m_pLabelYoutubeLink->setObjectName(QStringLiteral("label_youtubeLink"));
    m_pLabelYoutubeLink->setMinimumSize(180, 20);
    m_pLabelYoutubeLink->setMaximumSize(180, 40);
    m_pLabelYoutubeLink->setWordWrap(true);
    linkLayout->addWidget(m_pLabelYoutubeLink);
    // Takes up the spare width, keeping the video link at one end and the mode link at the other.
    linkLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLabelLink = new ZVLabel(m_pWidgetHome);
    m_pLabelLink->setObjectName(QStringLiteral("label_link"));
    m_pLabelLink->setMinimumSize(750, 20);
    m_pLabelLink->setMaximumSize(750, 40);
    m_pLabelLink->setMouseTracking(true);
    m_pLabelLink->setWordWrap(true);
    m_pLabelLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    linkLayout->addWidget(m_pLabelLink);
    backLayout->addLayout(linkLayout);
    homeLayout->addLayout(backLayout);
    verticalLayout2->addWidget(m_pWidgetHome);
}

void CModeGuideViewBase::Init()
{
    // Sets the iPhone, first model defaults that RetranslateTexts selects further down.
    InitView();
    // Filled before InitConnect: the first item moves the combo from index -1 to 0, and with the
    // slot connected that would show a family too early.
    InitDeviceTypeComboBox();
    InitConnect();
    // Sets m_bRightToLeft, which UpdateModelButtonGeometry reads through MirroredInRow.
    UpdateLayoutDirection();
    RetranslateTexts();
    // Comes after RetranslateTexts, whose SelectDevice settles the family the button widths depend
    // on.
    UpdateModelButtonGeometry();
}

void CModeGuideViewBase::InitView()
{
    m_eDeviceModel = DeviceModel_iPhone;
    m_nBtnIndex = 0;
    m_bRightToLeft = false;

    for (QWidget *widget : { static_cast<QWidget *>(m_pLabelDeviceType), m_pWidgetHome, m_pWidgetMian, m_pWidgetTitle })
        widget->setAttribute(Qt::WA_TranslucentBackground);

    // The selected model's button is the disabled one: it ignores further clicks and takes the
    // style's disabled colour.
    m_pBtnDevice[0]->setEnabled(false);
    m_pBtnDevice[1]->setEnabled(true);
    m_pBtnDevice[2]->setEnabled(true);

    m_pLabelTitle->setFont(SkinFont(34));
    m_pLabelDeviceType->setFont(SkinFont(34));
    for (QPushButton *button : m_pBtnDevice)
        button->setFont(SkinFont(34));
    m_pComboDeviceType->setFont(SkinFont(34));
    for (QLabel *step : m_pLabelStep)
        step->setFont(SkinFont(32));
    m_pLabelLink->setFont(SkinFont(32));
    m_pLabelYoutubeLink->setFont(SkinFont(32));
    m_pButtonBack->setFont(SkinFont(8));

    m_pWidget->setStyleSheet(QStringLiteral(
        "QWidget#widget{border:1px solid #F9FCFF; border-radius: 12px; background-color: #F9FCFF; }"));
    // Only the selected model is underlined, here the first.
    m_pLabelDevice[1]->hide();
    m_pLabelDevice[2]->hide();

    for (QLabel *underline : m_pLabelDevice)
        underline->setStyleSheet(QStringLiteral("QLabel{background:%1;}").arg(kLinkColor));
    for (QLabel *number : m_pLabelNumber)
        number->setStyleSheet(
            QStringLiteral("color: %1; font-family:\"Segoe UI Semibold\", \"DejaVu Sans\"; font-weight:bold; font-size:14px;")
                .arg(kLinkColor));
    // Grey at rest, the link colour in the other three states, so a selected button looks like a
    // hovered one.
    const QString buttonStyle =
        QString::fromLatin1(kModelButtonStyle).arg("#4B5259", "#207CFB", "#207CFB", "#207CFB");
    for (QPushButton *button : m_pBtnDevice) {
        button->setStyleSheet(buttonStyle);
        button->setCursor(Qt::PointingHandCursor);
    }
    m_pButtonBack->setCursor(Qt::PointingHandCursor);
    m_pLabelLink->setStyleSheet(QStringLiteral("QLabel{color: #4B5259;}"));
    m_pLabelYoutubeLink->setStyleSheet(QStringLiteral("QLabel{color: #4B5259;}"));
    m_pLabelTitle->setStyleSheet(QStringLiteral("QLabel{color: #1B2128;}"));
}

void CModeGuideViewBase::InitDeviceTypeComboBox()
{
    for (int i = 0; i < 4; ++i) {
        // A missing file gives a null pixmap; the entry is then added with its text and no icon.
        QPixmap icon(ImagePath(kFamilyItems[i].icon));
        if (!icon.isNull())
            icon = icon.scaled(14, 14, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Inserted at i, so the row keeps matching the family tables.
        m_pComboDeviceType->insertItem(i, QIcon(icon), Tr(kFamilyItems[i].text));
    }
    m_pComboDeviceType->setIconSize(QSize(14, 14));
    m_pComboDeviceType->setFont(SkinFont(34));
    m_pComboDeviceType->setStyleSheet(QString::fromLatin1(kComboStyle)
                                          .arg(ImagePath("/DFURecoveryGuide/xia_normal.png"),
                                               ImagePath("/DFURecoveryGuide/xia_hover.png"),
                                               ImagePath("/DFURecoveryGuide/sahng.png")));
    ULUseStyledList(m_pComboDeviceType);
}

void CModeGuideViewBase::InitConnect()
{
    // Both link labels share one slot, which tells the links apart by their href.
    connect(m_pLabelLink, SIGNAL(Signal_linkActivated(QString)), this, SLOT(slotSwitchEnterMode(QString)));
    connect(m_pLabelYoutubeLink, SIGNAL(Signal_linkActivated(QString)), this, SLOT(slotSwitchEnterMode(QString)));
    connect(m_pBtnDevice[0], SIGNAL(clicked()), this, SLOT(slotButtonDevice1Clicked()));
    connect(m_pBtnDevice[1], SIGNAL(clicked()), this, SLOT(slotButtonDevice2Clicked()));
    connect(m_pBtnDevice[2], SIGNAL(clicked()), this, SLOT(slotButtonDevice3Clicked()));
    connect(m_pButtonBack, SIGNAL(clicked()), this, SIGNAL(signalBackHome()));
    // Fires for setCurrentIndex() in code as well as for the user's choice, but only when the
    // index really changes.
    connect(m_pComboDeviceType, SIGNAL(currentIndexChanged(int)), this, SLOT(slotDeviceTypeChanged(int)));
}

QString CModeGuideViewBase::Tr(const char *text) const
{
    // className() is that of the actual object, so a text shared in this file is looked up under
    // CEnterDFUModeView in one guide and CEnterRecoveryModeView in the other.
    return QCoreApplication::translate(metaObject()->className(), text);
}

QString CModeGuideViewBase::FormTr(const char *text) const
{
    // The context is the form name given to the constructor, for example "EnterDFUModeView"
    // without the leading C.
    return QCoreApplication::translate(m_strFormName.toLatin1().constData(), text);
}

QString CModeGuideViewBase::ImagePath(const char *relativePath) const
{
    // Appended as it stands: the skin folder ends in "/" and the paths begin with one.
    return ZVApplicationInfo::GetInstance()->GetSkinObject().GetImagePath() + QLatin1String(relativePath);
}

const QVector<CModeGuideViewBase::PicturePanel> &CModeGuideViewBase::StepPanels()
{
    // Pairs of x and width in a picture 850 wide. The panels end at 272, 556 and 840, so gaps and
    // margins are symmetric and a mirrored panel lands exactly on another panel's place: the first
    // goes to 850 - 10 - 262 = 578.
    static const QVector<PicturePanel> panels = { { 10, 262 }, { 294, 262 }, { 578, 262 } };
    return panels;
}

const QVector<CModeGuideViewBase::PicturePanel> &CModeGuideViewBase::TimedPanels()
{
    // Two panels of unequal width, 10 to 375 and 386 to 839. Mirrored, the first starts at 850 -
    // 10 - 366 = 474 and the second at 10.
    static const QVector<PicturePanel> panels = { { 10, 366 }, { 386, 454 } };
    return panels;
}

void CModeGuideViewBase::SetPicture(const char *relativePath, const QVector<PicturePanel> &panels)
{
    // A missing file gives a null pixmap, which leaves the label empty.
    const QPixmap picture(ImagePath(relativePath));
    // Emptied first, so that on the early return below PictureX leaves positions as they are.
    m_picturePanels.clear();
    // Asks the language directly and not m_bRightToLeft: on a language change the picture is set
    // from RetranslateTexts, before UpdateLayoutDirection has renewed that member.
    if (picture.isNull() || !ULIsRightToLeftLanguage(ZVApplicationInfo::GetInstance()->GetCurrentLanguage())) {
        m_pLabelBackground->setPixmap(picture);
        return;
    }
    // The whole picture mirrored, then each panel copied unmirrored onto its mirrored place.
    const QImage drawn = picture.toImage();
    // Flipped left to right only. This turns the parts between the panels, while the panels are
    // drawn over it unflipped so that their content stays readable.
    QImage shown = drawn.mirrored(true, false);
    QPainter painter(&shown);
    // Source replaces pixels together with their alpha. With the default mode the flipped drawing
    // would show through transparent parts of a panel.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The distance from the left edge becomes the distance from the right one; the order of the
    // panels is reversed, their content is not.
    for (const PicturePanel &panel : panels)
        painter.drawImage(drawn.width() - panel.x - panel.width, 0, drawn, panel.x, 0, panel.width, drawn.height());
    // The painter has to let go of the image before it is converted.
    painter.end();
    m_pLabelBackground->setPixmap(QPixmap::fromImage(shown));
    // Stored only when the picture was really mirrored; PictureX depends on that.
    m_picturePanels = panels;
}

int CModeGuideViewBase::PictureX(int x) const
{
    // The label is 850 wide and stands in for the picture's width, so pictures have to be that
    // wide for overlays to meet their panels.
    const int width = m_pLabelBackground->width();
    for (const PicturePanel &panel : m_picturePanels) {
        // A position keeps its distance from its panel's left edge. For x 69 in the timed panel at
        // 10, 366 wide, the panel moves to 474 and the result is 474 + 59 = 533.
        if (x >= panel.x && x < panel.x + panel.width)
            return width - panel.x - panel.width + (x - panel.x);
    }
    // Left to right, or outside the panels, the position is unchanged.
    return x;
}

void CModeGuideViewBase::SetSteps(const char *step1, const char *step2, const char *step3)
{
    // Translated on each call and not stored, which is why a language change has to show the model
    // again.
    m_pLabelStep[0]->setText(Tr(step1));
    m_pLabelStep[1]->setText(Tr(step2));
    m_pLabelStep[2]->setText(Tr(step3));
}

int CModeGuideViewBase::FamilyComboIndex() const { return m_pComboDeviceType->currentIndex(); }

void CModeGuideViewBase::RetranslateTexts()
{
    m_pLabelTitle->setText(Tr(kTitleText));
    m_pLabelYoutubeLink->setText(QString::fromLatin1(kYoutubeLinkTemplate).arg(Tr(kTutorialText)).arg(kLinkColor));
    // Each arg() fills the lowest marker still open, so the calls must follow the order %1 to %6;
    // the colour is passed twice, for %3 and %6.
    m_pLabelLink->setText(QString::fromLatin1(m_texts.linkTemplate)
                              .arg(Tr(m_texts.cantEnter))
                              .arg(Tr(m_texts.tryOther))
                              .arg(kLinkColor)
                              .arg(Tr(kOrText))
                              .arg(Tr(kRepairDriverText))
                              .arg(kLinkColor));
    m_pLabelDeviceType->setText(Tr(kDeviceTypeText));
    // Fitted after the new text is in place; UpdateLayoutDirection then reads the resulting width.
    ULFitLabelText(m_pLabelDeviceType);
    for (int i = 0; i < 3; ++i)
        m_pLabelNumber[i]->setText(QStringLiteral("0%1").arg(i + 1));
    // Changing an item's text leaves the index alone, so this loop selects nothing.
    for (int i = 0; i < m_pComboDeviceType->count() && i < 4; ++i)
        m_pComboDeviceType->setItemText(i, Tr(kFamilyItems[i].text));
    // Refreshes button texts, picture and steps. Showing the family resets m_nBtnIndex to 0 on the
    // way, but the arguments are copies, so the user's second or third model is selected again
    // afterwards.
    SelectDevice(m_eDeviceModel, m_nBtnIndex);
}

void CModeGuideViewBase::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        // The order counts: the texts settle the width of the family label, UpdateLayoutDirection
        // uses that width and sets the direction, and the button geometry needs the direction.
        RetranslateTexts();
        UpdateLayoutDirection();
        UpdateModelButtonGeometry();
    }
}

// Selects the family, then the model. For iPad and index 1 the combo goes to 1, ShowFamily shows
// the Face ID model, and the click on the second button replaces it with the Home button model.
void CModeGuideViewBase::SelectDevice(DeviceModel model, int btnIndex)
{
    switch (model) {
    case DeviceModel_None:
    case DeviceModel_iPhone:
        m_pComboDeviceType->setCurrentIndex(0);
        // Called directly as well, since setCurrentIndex() emits nothing when the combo already
        // stands there. When it does change, the family is shown twice with the same result.
        slotShowIPhoneTypeView();
        break;
    case DeviceModel_iPad:
        m_pComboDeviceType->setCurrentIndex(1);
        slotShowIPadTypeView();
        break;
    case DeviceModel_iPodTouch:
        m_pComboDeviceType->setCurrentIndex(2);
        slotShowIPodTouchTypeView();
        break;
    case DeviceModel_AppleTV:
        m_pComboDeviceType->setCurrentIndex(3);
        slotShowAppleTvTypeView();
        break;
    // A value outside the enum keeps the current family; the button index below is still applied.
    default:
        break;
    }
    // A click on the selected (disabled) button does nothing; a third button the family lacks
    // is refused by its slot.
    if (btnIndex >= 0 && btnIndex < 3)
        m_pBtnDevice[btnIndex]->click();
}

void CModeGuideViewBase::slotSwitchEnterMode(QString str)
{
    // Hrefs are fixed keys, compared exactly.
    if (str == QLatin1String(m_texts.switchHref)) {
        // Sends the current pair, so the other guide opens on the same family and model.
        emit signalSwitchGuideMode(m_texts.bEnterRecovery, m_eDeviceModel, m_nBtnIndex);
    } else if (str == QLatin1String("Repair")) {
        // The main window opens the media-manager repair; without one there is nothing to open.
        if (QObject *mainView = CMainViewControl::GetInstance()->GetMainView())
            QMetaObject::invokeMethod(mainView, "ShowMediaManagerRepair", Qt::DirectConnection);
    } else if (str == QLatin1String("youtube")) {
        // Only a key is passed; each guide has its own, so the one link text leads to that guide's
        // video. Other hrefs are ignored.
        CommonTools::OpenUrlByKey(QLatin1String(m_texts.youtubeKey));
    }
}

void CModeGuideViewBase::SelectModelButton(int index)
{
    // Recorded before the model is looked up, so a guide switch passes on the button last
    // selected.
    m_nBtnIndex = index;
    // Leaves exactly one button disabled and its underline the only one shown.
    for (int i = 0; i < 3; ++i) {
        m_pBtnDevice[i]->setEnabled(i != index);
        m_pLabelDevice[i]->setVisible(i == index);
    }
    // The model follows the combo, which always shows the family.
    static const GuideModel kModels[4][3] = {
        { Model_iPhone8, Model_iPhone7, Model_OtherIPhone },
        { Model_iPadWithFaceID, Model_iPadWithHomeButton, Model_Count },
        { Model_iPodTouch7, Model_iPodTouch6, Model_Count },
        { Model_AppTvGeneration, Model_AppTvHD, Model_Count },
    };
    // -1 while the combo is empty, hence the range test ahead of the table access.
    const int family = m_pComboDeviceType->currentIndex();
    // Model_Count marks a button the family lacks; the picture and steps then stay as they are.
    if (family < 0 || family > 3 || kModels[family][index] == Model_Count)
        return;
    ShowGuideModel(kModels[family][index]);
}

void CModeGuideViewBase::slotButtonDevice1Clicked() { SelectModelButton(0); }

void CModeGuideViewBase::slotButtonDevice2Clicked() { SelectModelButton(1); }

void CModeGuideViewBase::slotButtonDevice3Clicked()
{
    // Only iPhone has a third model. Selecting the hidden button of another family would mark
    // a model that is not there while the first model stays on screen.
    if (m_pComboDeviceType->currentIndex() != 0)
        return;
    SelectModelButton(2);
}

void CModeGuideViewBase::slotDeviceTypeChanged(int index)
{
    // Other values, such as -1 for no selection, change no family.
    switch (index) {
    case 0: slotShowIPhoneTypeView(); break;
    case 1: slotShowIPadTypeView(); break;
    case 2: slotShowIPodTouchTypeView(); break;
    case 3: slotShowAppleTvTypeView(); break;
    default: break;
    }
    // Must follow the switch: ShowFamily has by then set m_eDeviceModel, which decides whether the
    // wide iPad buttons apply.
    UpdateModelButtonGeometry();
}

void CModeGuideViewBase::ShowFamily(DeviceModel family)
{
    // DeviceModel_iPhone is 1 and gives row 0, DeviceModel_AppleTV is 4 and gives row 3.
    // DeviceModel_None would give -1, so it must not be passed; SelectDevice turns it into iPhone.
    const int row = family - 1;
    m_eDeviceModel = family;
    m_pBtnDevice[2]->setVisible(family == DeviceModel_iPhone);
    // For Apple TV the whole line goes, the link to the other guide along with the driver repair.
    m_pLabelLink->setVisible(family != DeviceModel_AppleTV);
    // Returns the selection to the first model. SelectModelButton takes the family from the combo,
    // so the combo has to stand on this family already.
    m_pBtnDevice[0]->click();
    for (int i = 0; i < 3; ++i) {
        // No text for the third button means it has just been hidden, so its old text can stay.
        if (kButtonTexts[row][i])
            m_pBtnDevice[i]->setText(Tr(kButtonTexts[row][i]));
    }
    // Called directly: when button 0 was already selected its click did nothing.
    static const GuideModel kFirstModels[4] = { Model_iPhone8, Model_iPadWithFaceID, Model_iPodTouch7,
                                                Model_AppTvGeneration };
    // Shows the family's first model, matching the button just selected.
    ShowGuideModel(kFirstModels[row]);
}

void CModeGuideViewBase::slotShowIPhoneTypeView() { ShowFamily(DeviceModel_iPhone); }
void CModeGuideViewBase::slotShowIPadTypeView() { ShowFamily(DeviceModel_iPad); }
void CModeGuideViewBase::slotShowIPodTouchTypeView() { ShowFamily(DeviceModel_iPodTouch); }
void CModeGuideViewBase::slotShowAppleTvTypeView() { ShowFamily(DeviceModel_AppleTV); }

void CModeGuideViewBase::ShowGuideModel(GuideModel model)
{
    // One entry per GuideModel in enum order: three iPhones, then two each of iPad, iPod touch and
    // Apple TV. A new model needs its entry at the same position.
    static const DeviceModel kFamilies[Model_Count] = {
        DeviceModel_iPhone, DeviceModel_iPhone, DeviceModel_iPhone, DeviceModel_iPad, DeviceModel_iPad,
        DeviceModel_iPodTouch, DeviceModel_iPodTouch, DeviceModel_AppleTV, DeviceModel_AppleTV,
    };
    // Set here too, so the family is right for the slots that name a model directly and bypass
    // ShowFamily.
    m_eDeviceModel = kFamilies[model];
    ShowModel(model);
}

// These slots change the picture, the steps and m_eDeviceModel; the combo, the buttons and
// m_nBtnIndex stay as they were.
void CModeGuideViewBase::slotShowIPhone8() { ShowGuideModel(Model_iPhone8); }
void CModeGuideViewBase::slotShowIPhone7() { ShowGuideModel(Model_iPhone7); }
void CModeGuideViewBase::slotShowOtherIPhone() { ShowGuideModel(Model_OtherIPhone); }
void CModeGuideViewBase::slotShowIPadWithFaceID() { ShowGuideModel(Model_iPadWithFaceID); }
void CModeGuideViewBase::slotShowIPadWithHomeButton() { ShowGuideModel(Model_iPadWithHomeButton); }
void CModeGuideViewBase::slotShowIPodTouch7() { ShowGuideModel(Model_iPodTouch7); }
void CModeGuideViewBase::slotShowIPodTouch6() { ShowGuideModel(Model_iPodTouch6); }
void CModeGuideViewBase::slotShowAppTvGeneration() { ShowGuideModel(Model_AppTvGeneration); }
void CModeGuideViewBase::slotShowAppTvHD() { ShowGuideModel(Model_AppTvHD); }

void CModeGuideViewBase::UpdateLayoutDirection()
{
    const QString language = ZVApplicationInfo::GetInstance()->GetCurrentLanguage();
    m_bRightToLeft = ULIsRightToLeftLanguage(language);
    // Right to left, the tab row is mirrored whole: the model buttons start at the right and the
    // family label stands right of its combo, so it is still read first.
    const int labelWidth = qMax(180, m_pLabelDeviceType->width());   // grown for a long text
    // The right edge stays at 864, so a longer text grows away from the combo. Right to left, with
    // the least width of 180, the label starts at 1000 - 684 - 180 = 136, where the mirrored combo
    // (6 to 135) ends.
    m_pLabelDeviceType->setGeometry(MirroredInRow(QRect(864 - labelWidth, 6, labelWidth, 36)));
    m_pComboDeviceType->setGeometry(MirroredInRow(QRect(864, 12, 130, 27)));
    for (int i = 0; i < 3; ++i) {
        // Within a step this moves the number to the right of its text.
        m_pWidgetStep[i]->setLayoutDirection(m_bRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // With a width of 273 the first step moves from 56 to 1000 - 56 - 273 = 671, the third
        // step's usual place, so the steps read from the right like the picture's panels.
        m_pWidgetStep[i]->move(m_bRightToLeft ? m_pWidget->width() - kStepX[i] - m_pWidgetStep[i]->width() : kStepX[i],
                               m_pWidgetStep[i]->y());
    }
    m_pLabelLink->setAlignment(m_bRightToLeft ? Qt::AlignLeft | Qt::AlignHCenter : Qt::AlignRight | Qt::AlignHCenter);
}

// Returns the rectangle unchanged left to right; otherwise it swaps the distances to the card's
// two edges. The first model button at 5, 210 wide, goes to 1000 - 5 - 210 = 785. Callers pass
// left-to-right positions, since mirroring twice would undo itself.
QRect CModeGuideViewBase::MirroredInRow(const QRect &rect) const
{
    if (!m_bRightToLeft)
        return rect;
    return QRect(m_pWidget->width() - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
}

void CModeGuideViewBase::UpdateModelButtonGeometry()
{
    const QString language = ZVApplicationInfo::GetInstance()->GetCurrentLanguage();
    // The iPad model names are long in these languages.
    const bool wide = HasWideIPadButtons(language) && m_eDeviceModel == DeviceModel_iPad;
    // The wide second button reaches from 285 to 554 and so over the third one's place at 470.
    // That works because the wide set is used for iPad only, where the third button is hidden.
    const QRect buttons[3] = { wide ? QRect(5, 6, 270, 36) : QRect(5, 6, 210, 36),
                               wide ? QRect(285, 6, 270, 36) : QRect(225, 6, 230, 36), QRect(470, 6, 200, 36) };
    // The underlines shift with the wider buttons; their own width stays 142.
    const int underlineX[3] = { wide ? 70 : 40, wide ? 337 : 272, 502 };
    for (int i = 0; i < 3; ++i) {
        // Set for all three, the hidden one included, so the third button is in place when iPhone
        // is chosen again.
        m_pBtnDevice[i]->setGeometry(MirroredInRow(buttons[i]));
        m_pLabelDevice[i]->setGeometry(MirroredInRow(QRect(underlineX[i], 47, 142, 2)));
    }
}
