/*
 * Plays the download animation and keeps a percentage label on top of it. Resets and outside
 * reports both go through SlotDownloadProgress, which stores the raw text before formatting it. A
 * language change formats that stored text again, without waiting for the next report.
 */
#include "DownloadFirmwareGifView.h"
#include "DownloadFigures.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "ui_DownloadFirmwareGifView.h"
#include <QEvent>
#include <QLabel>
#include <QMovie>

CDownloadFirmwareGifView::CDownloadFirmwareGifView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CDownloadFirmwareGifView), m_pDownloadMovie(nullptr), m_pProgressLabel(nullptr)
{
    ui->setupUi(this);

    // Over the middle of the animation, outside any layout.
    m_pProgressLabel = new QLabel(ui->label_gif);
    m_pProgressLabel->setObjectName(QStringLiteral("label_progress"));
    m_pProgressLabel->setFixedSize(245, 25);
    m_pProgressLabel->setAlignment(Qt::AlignCenter);
    m_pProgressLabel->move(0, 95);

    m_pDownloadMovie = new QMovie(ZVApplicationInfo::GetSkinObject().GetImagePath()
                                  + QStringLiteral("FirmwareControl/downloadingFirmware.gif"));
    ui->label_gif->setMovie(m_pDownloadMovie);
    m_pDownloadMovie->start();
}

CDownloadFirmwareGifView::~CDownloadFirmwareGifView()
{
    // QLabel does not own its movie and this one has no parent, so it is deleted here, after the
    // label has let go of it.
    ui->label_gif->clear();
    delete m_pDownloadMovie;
    delete ui;
}

void CDownloadFirmwareGifView::ResetProgress()
{
    SlotDownloadProgress(QStringLiteral("0.00"));
}

void CDownloadFirmwareGifView::SlotDownloadProgress(QString progress)
{
    m_strProgress = progress;
    m_pProgressLabel->setText(DownloadFigures::Percent(progress));
}

void CDownloadFirmwareGifView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Empty until the first report or reset; the label then stays blank instead of showing a lone
    // percent sign.
    if (event->type() == QEvent::LanguageChange && !m_strProgress.isEmpty())
        m_pProgressLabel->setText(DownloadFigures::Percent(m_strProgress));
}
