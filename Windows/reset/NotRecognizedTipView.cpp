/*
 * Lists three remedies for a device that is connected but not recognised, with a link to the
 * system repair below them. The page keeps no device state of its own: each status change makes it
 * ask the event manager afresh, and a trusting device in normal mode is passed on as
 * SignalDevNormalConnect. The constructor sets up the form first, because the badges need its
 * panels as parents and the connections need its bottom bar.
 */
#include "NotRecognizedTipView.h"
#include "ui_NotRecognizedTipView.h"
#include "MobileEvent/CMobileEventMgr.h"
#include <QEvent>
#include <QLabel>

namespace {
const char kLinkColor[] = "#207CFB";

// The badge lies over its step panel outside the layout; the skin draws its number.
QLabel *MakeNumberBadge(QWidget *pPanel, const QString &strName)
{
    // The panel is the parent and deletes the badge, so the destructor does not have to.
    QLabel *pBadge = new QLabel(pPanel);
    pBadge->setObjectName(strName);
    pBadge->setFixedSize(20, 20);
    pBadge->setScaledContents(true);
    // A fixed position in the panel's own coordinates; it holds because no layout manages the
    // badge. A change to the panel's size or content needs a new look at these numbers.
    pBadge->move(41, 264);
    return pBadge;
}
} // namespace

CNotRecognizedTipView::CNotRecognizedTipView(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::CNotRecognizedTipView),
      m_pImageNumberOne(nullptr),
      m_pImageNumberTwo(nullptr),
      m_pImageNumberThree(nullptr)
{
    ui->setupUi(this);
    InitView();
    InitConnect();
}

CNotRecognizedTipView::~CNotRecognizedTipView()
{
    delete ui;
}

void CNotRecognizedTipView::InitView()
{
    // The skin can tell the badges apart only by object name, so a renamed badge needs its skin
    // rule renamed too.
    m_pImageNumberOne = MakeNumberBadge(ui->widget_one, QStringLiteral("label_imageNumberOne"));
    m_pImageNumberTwo = MakeNumberBadge(ui->widget_two, QStringLiteral("label_imageNumberTwo"));
    m_pImageNumberThree = MakeNumberBadge(ui->widget_three, QStringLiteral("label_imageNumberThree"));
    SetViewText();
}

void CNotRecognizedTipView::InitConnect()
{
    // The connection lasts as long as the page, so SignalDevNormalConnect can also come while
    // another page is showing.
    connect(CMobileEventMgr::GetInstance(), &CMobileEventMgr::signalConnectStatusChange, this,
            &CNotRecognizedTipView::SlotConnectStatusChange);
    connect(ui->widget_bottom, &ULBottomBackWidget::SignalClickBackBtn, this, &CNotRecognizedTipView::SignalBack);
    connect(ui->widget_bottom, &ULBottomBackWidget::SignalLinkActivated, this,
            &CNotRecognizedTipView::SlotLinkActivated);
}

void CNotRecognizedTipView::SetViewText()
{
    ui->label_tipsOne->setText(tr("Unlock device screen lock"));
    ui->label_tipsTwo->setText(tr("Replace the USB port and reconnect the device"));
    ui->label_tipsThree->setText(tr("Replace with a new USB cable"));
    // Filled in one pass, so a translated part holding "%" cannot take another part's place.
    const QString strTip =
        QStringLiteral("<p>%1 <a href=\"system repair\"><span style=\"color:%4; \">%2</span></a> %3</p>")
            .arg(tr("The above methods still fail to connect the device, please try to use the"),
                 tr("system repair"), tr("function to repair your device"), QLatin1String(kLinkColor));
    ui->widget_bottom->SetTipText(strTip);
}

void CNotRecognizedTipView::SlotConnectStatusChange()
{
    CMobileEventMgr *pMgr = CMobileEventMgr::GetInstance();
    // A device in normal mode that does not trust the computer yet sends nothing; the signal waits
    // for a later status change that finds it trusting.
    if (pMgr->GetConnectMode() == DeviceConnect_Normal && pMgr->IsDeviceTrusted())
        emit SignalDevNormalConnect();
}

void CNotRecognizedTipView::SlotLinkActivated(QString link)
{
    // The tip holds a single link, so its target need not be looked at.
    Q_UNUSED(link)
    emit SignalGoSystemRepair();
}

void CNotRecognizedTipView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        SetViewText();
    }
}
