/*
 * Shows the closing page of a successful reset. Start stores the two strings it is given and
 * redraws the texts, and a click on the button leaves the page as SignalBackHome. The strings stay
 * in members so that a language change can rebuild the page without another Start.
 */
#include "StandardResetSuccessView.h"
#include "ui_StandardResetSuccessView.h"
#include "DeviceNameLabel.h"
#include <QEvent>

CStandardResetSuccessView::CStandardResetSuccessView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CStandardResetSuccessView)
{
    ui->setupUi(this);
    InitView();
    InitConnect();
}

CStandardResetSuccessView::~CStandardResetSuccessView()
{
    delete ui;
}

void CStandardResetSuccessView::Start(QString showDeviceName, QString deviceNameToolTip)
{
    m_strShowDeviceName = showDeviceName;
    m_strDeviceNameToolTip = deviceNameToolTip;
    SetViewText();
}

void CStandardResetSuccessView::InitView()
{
    ui->btn_done->setCursor(Qt::PointingHandCursor);
    // The pill around the device name keeps the form's width as its least and grows with the name.
    ui->widget_device->setMaximumWidth(QWIDGETSIZE_MAX);
    SetViewText();
}

void CStandardResetSuccessView::InitConnect()
{
    connect(ui->btn_done, &QAbstractButton::clicked, this, &CStandardResetSuccessView::SignalBackHome);
}

void CStandardResetSuccessView::SetViewText()
{
    ShowDeviceNameOnLabel(ui->label_deviceName, m_strShowDeviceName, m_strDeviceNameToolTip);
    ui->label_title->setText(tr("Standard reset successful"));
    ui->label_note->setText(tr("After a while the device will reboot and perform system configuration"));
    ui->btn_done->setText(tr("Done"));
}

void CStandardResetSuccessView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The form's own retranslation may write its default texts into the labels, so SetViewText has
    // to run after it to put the device name back.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        SetViewText();
    }
}
