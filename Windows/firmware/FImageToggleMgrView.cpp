/*
 * Switches one area between two views according to the firmware status. SetFirmwareStatus picks
 * the view, which is created if need be, filled and only then brought to the front. Progress texts
 * reach the download view through a connection made when that view is created, so progress emitted
 * earlier is not shown.
 */
#include "FImageToggleMgrView.h"
#include "DownloadFirmwareGifView.h"
#include "FirmwareStatusImageView.h"
#include "ui_FImageToggleMgrView.h"

CFImageToggleMgrView::CFImageToggleMgrView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CFImageToggleMgrView), m_pStatusImageView(nullptr), m_pDownloadGifView(nullptr)
{
    ui->setupUi(this);
}

CFImageToggleMgrView::~CFImageToggleMgrView()
{
    delete ui;
}

// The downloading state ignores model and version.
void CFImageToggleMgrView::SetFirmwareStatus(FixModelIndex model, FirmwareStatusIndex status, QString version)
{
    if (status == FirmwareStatus_Downloading)
        ShowDownloadGifView();
    else
        ShowStatusImageView(model, status, version);
}

void CFImageToggleMgrView::ShowStatusImageView(FixModelIndex model, FirmwareStatusIndex status, QString version)
{
    if (!m_pStatusImageView) {
        m_pStatusImageView = new CFirmwareStatusImageView(this);
        ui->WidgetMgr->addWidget(m_pStatusImageView);
    }
    m_pStatusImageView->SetFirmwareStatus(model, status, version);
    ui->WidgetMgr->setCurrentWidget(m_pStatusImageView);
}

void CFImageToggleMgrView::ShowDownloadGifView()
{
    if (!m_pDownloadGifView) {
        m_pDownloadGifView = new CDownloadFirmwareGifView(this);
        connect(this, &CFImageToggleMgrView::SignalDownloadProgress, m_pDownloadGifView,
                &CDownloadFirmwareGifView::SlotDownloadProgress);
        ui->WidgetMgr->addWidget(m_pDownloadGifView);
    }
    // The view is reused, so the last download's percentage is cleared. Setting the downloading
    // state again in mid-download also drops the figure to 0.00 until the next report.
    m_pDownloadGifView->ResetProgress();
    ui->WidgetMgr->setCurrentWidget(m_pDownloadGifView);
}
