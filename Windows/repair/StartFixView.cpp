/*
 * Shows which firmware is ready for which device and turns a click on the start button into one of
 * two signals. Start stores the record of the run; the texts, the analytics page and the record
 * sent with SignalStartFix all come from that copy. The constructor has to build the widgets
 * before it sets the picture property and the texts. A language change empties the texts first and
 * then fills them again from the stored record.
 */
#include "StartFixView.h"
#include "controls/ULTextFit.h"
#include "Repolish.h"
#include "Common/GASupportManager.h"
#include "MobileEvent/CMobileEventMgr.h"
#include "controls/ULBottomBackWidget.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Analytics start pages; 0 sends nothing.
int StartEventPage(FixModelIndex eFixModel)
{
    // Both downgrade models share one page. A model without a case gives 0, which the click
    // handler tests for before it sends.
    switch (eFixModel) {
    case FixModel_StandardRepair: return 20;   // "SM_Start"
    case FixModel_AdvancedRepair: return 23;   // "AM_Start"
    case FixModel_HardReset: return 36;        // "HR_Start"
    case FixModel_Upgrade: return 26;          // "Upgrate_Start"
    case FixModel_DowngradeRetainData:
    case FixModel_DowngradeDeleteData: return 29;   // "Downgrade_Start"
    default: return 0;
    }
}
}

CStartFixView::CStartFixView(QWidget *parent) : QWidget(parent)
{
    // Qt can carry a custom type through a queued connection only once the type is registered, and
    // SignalStartFix has the record as its argument.
    RegisterFixFirmwareInfoMetaType();
    SetupUi();
    m_pBtnStartFix->setCursor(Qt::PointingHandCursor);
    // Gives the style sheet a property value to select on before the first Start.
    SetStandardFix(true);
    SetViewText();
    connect(m_pBottomWidget, &ULBottomBackWidget::SignalClickBackBtn, this, &CStartFixView::SignalBack);
    connect(m_pBtnStartFix, &QAbstractButton::clicked, this, &CStartFixView::SlotClickStartFixBtn);
}

CStartFixView::~CStartFixView() = default;

void CStartFixView::SetupUi()
{
    if (objectName().isEmpty())
        setObjectName("CStartFixView");
    resize(1080, 570);
    setMinimumSize(1080, 570);

    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *mainBg = new QWidget(this);
    mainBg->setObjectName("widget_mainBg");
    pageLayout->addWidget(mainBg);

    auto *bgLayout = new QVBoxLayout(mainBg);
    bgLayout->setSpacing(20);
    bgLayout->setContentsMargins(0, 0, 0, 0);

    auto *mainRow = new QHBoxLayout;
    mainRow->setSpacing(0);
    auto *main = new QWidget(mainBg);
    main->setObjectName("widget_main");
    // The page is at least 570 px high; this area and the 50 px bar take 530 of it, so 40 px
    // remain for spacing and stretch.
    main->setFixedSize(1040, 480);
    mainRow->addStretch();
    mainRow->addWidget(main);
    mainRow->addStretch();
    bgLayout->addLayout(mainRow);
    // The room left over goes above the bar, which sits on the page's bottom edge as on every page.
    bgLayout->addStretch();

    m_pBottomWidget = new ULBottomBackWidget(mainBg);
    m_pBottomWidget->setObjectName("widget_bottom");
    m_pBottomWidget->setFixedHeight(50);
    bgLayout->addWidget(m_pBottomWidget);

    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setSpacing(0);
    // Spacing is 0 and each gap is added by hand. With labels at their least height the column
    // needs 83 + 150 + 20 + 18 + 6 + 18 + 28 + 48 = 371 of the 480 px, and the closing stretch
    // takes up the rest.
    mainLayout->setContentsMargins(0, 83, 0, 0);

    m_pLabelImage = new QLabel(main);
    m_pLabelImage->setObjectName("label_image");
    m_pLabelImage->setFixedSize(220, 150);
    m_pLabelImage->setScaledContents(true);
    mainLayout->addWidget(m_pLabelImage, 0, Qt::AlignHCenter);
    mainLayout->addSpacing(20);

    m_pLabelFirmwareVersion = new QLabel(main);
    m_pLabelFirmwareVersion->setObjectName("label_firmwareVersion");
    m_pLabelFirmwareVersion->setMinimumSize(100, 18);
    m_pLabelFirmwareVersion->setAlignment(Qt::AlignCenter);
    mainLayout->addWidget(m_pLabelFirmwareVersion, 0, Qt::AlignHCenter);
    mainLayout->addSpacing(6);

    m_pLabelDeviceName = new QLabel(main);
    m_pLabelDeviceName->setObjectName("label_deviceName");
    m_pLabelDeviceName->setMinimumSize(100, 18);
    m_pLabelDeviceName->setAlignment(Qt::AlignCenter);
    mainLayout->addWidget(m_pLabelDeviceName, 0, Qt::AlignHCenter);
    mainLayout->addSpacing(28);

    m_pBtnStartFix = new QPushButton(main);
    m_pBtnStartFix->setObjectName("btn_startFix");
    m_pBtnStartFix->setFixedSize(220, 48);
    mainLayout->addWidget(m_pBtnStartFix, 0, Qt::AlignHCenter);
    mainLayout->addStretch();

    RetranslateForm();
}

// Leaves the labels and the button empty, so SetViewText has to follow each call.
void CStartFixView::RetranslateForm()
{
    setWindowTitle(tr("CStartFixView"));
    m_pLabelImage->clear();
    m_pLabelFirmwareVersion->clear();
    m_pLabelDeviceName->clear();
    m_pBtnStartFix->setText(QString());
}

void CStartFixView::SetStandardFix(bool bStandardFix)
{
    // Changing a dynamic property does not make Qt evaluate the style sheet again, hence the
    // Repolish straight after it.
    m_pLabelImage->setProperty("StandardFix", bStandardFix);
    RepairPages::Repolish(m_pLabelImage);
}

void CStartFixView::Start(STFixFirmwareInfo info)
{
    // Stored before SetViewText, which reads the member and not the argument.
    m_stFixFirmwareInfo = info;
    // An upgrade shares the picture state of the standard repair. Advanced repair, hard reset and
    // both downgrades get false, even the downgrade that retains data.
    SetStandardFix(info.eFixModel == FixModel_StandardRepair || info.eFixModel == FixModel_Upgrade);
    SetViewText();
}

void CStartFixView::SetViewText()
{
    // Version and model come from the device and the firmware list; they must stay plain text.
    if (m_stFixFirmwareInfo.bLocalFirmware) {
        m_pLabelFirmwareVersion->setText(tr("Firmware is ready"));
    } else {
        // The three texts go in with a single arg call, so a "%3" inside a version string is not
        // taken for a marker. Escaping turns "<" into "&lt;", which keeps the version from adding
        // markup of its own.
        m_pLabelFirmwareVersion->setText(
            QStringLiteral("<p>%1 <a href=\"dowork\"><span style=\"text-decoration:none; color:#1B2128; "
                           "font-weight:700;\">%2</span></a> %3</p>")
                .arg(tr("Firmware version "), m_stFixFirmwareInfo.strVersion.toHtmlEscaped(), tr("is ready")));
    }
    m_pLabelDeviceName->setText(
        QStringLiteral("<p>%1 <a href=\"dowork\"><span style=\"text-decoration:none; color:#1B2128; "
                       "font-weight:400;\">%2</span></a></p>")
            .arg(tr("Device model:"), m_stFixFirmwareInfo.strDeviceModel.toHtmlEscaped()));

    // A model without a case leaves the caption as it is.
    switch (m_stFixFirmwareInfo.eFixModel) {
    case FixModel_StandardRepair: m_pBtnStartFix->setText(tr("Start Standard Repair")); break;
    case FixModel_AdvancedRepair: m_pBtnStartFix->setText(tr("Start Advanced Repair")); break;
    case FixModel_HardReset: m_pBtnStartFix->setText(tr("Start Hard Reset")); break;
    case FixModel_Upgrade: m_pBtnStartFix->setText(tr("Start Upgrate iOS")); break;
    case FixModel_DowngradeRetainData:
    case FixModel_DowngradeDeleteData: m_pBtnStartFix->setText(tr("Start Downgrade iOS")); break;
    default: break;
    }

    // The language names are compared exactly, case included. The size is set in both branches, so
    // a switch from German to a language not listed brings 260 px back to 220.
    const QString language = ZVApplicationInfo::GetCurrentLanguage();
    if (language == QLatin1String("Spanish") || language == QLatin1String("French")
        || language == QLatin1String("German") || language == QLatin1String("Indonesian"))
        m_pBtnStartFix->setFixedSize(260, 48);
    else
        m_pBtnStartFix->setFixedSize(220, 48);
    // Comes last, when the caption and the fixed size are both settled.
    ULFitButtonText(m_pBtnStartFix);
}

void CStartFixView::SlotClickStartFixBtn()
{
    // The event goes out before the connection mode is looked at, so a click that only leads to
    // the guide is reported too.
    const int page = StartEventPage(m_stFixFirmwareInfo.eFixModel);
    if (page != 0)
        CGASupportManager::GetInstance()->SendEvent(page, 0, QString());

    // The mode is read at the click because the device may have changed since Start. Without a
    // device, or with one in normal mode, the guide is asked for; in recovery or DFU mode the fix
    // starts with the stored record. A mode outside these four does nothing.
    switch (CMobileEventMgr::GetInstance()->GetConnectMode()) {
    case DeviceConnect_None:
    case DeviceConnect_Normal:
        emit SignalShowEnterRecoveryModelGuideView();
        break;
    case DeviceConnect_Recovery:
    case DeviceConnect_DFU:
        emit SignalStartFix(m_stFixFirmwareInfo);
        break;
    default:
        break;
    }
}

void CStartFixView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: RetranslateForm after SetViewText would leave the page blank.
        RetranslateForm();
        SetViewText();
    }
}
