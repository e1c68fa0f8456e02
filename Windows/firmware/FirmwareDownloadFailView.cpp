/*
 * Offers the ways on after a failed download. Back and Retry are only passed on as signals, while
 * the browser download is handled here with the address last given to SetDownloadUrl, which
 * therefore has to be set before the user clicks. Captions and button sizes depend on the language
 * and are set again when it changes.
 */
#include "FirmwareDownloadFailView.h"
#include "controls/ULTextFit.h"
#include "Common/CommonTools.h"
#include "Common/GASupportManager.h"
#include "controls/ULBottomBackWidget.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include "ui_FirmwareDownloadFailView.h"
#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

namespace {
const int kGAPageBrowserDownload = 42;

const QSize kButtonSize(180, 48);
const QSize kWideButtonSize(240, 48);   // French captions need the room

// The address comes from the device library's list: only a web address goes to the browser,
// never a local file or a script.
bool IsWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}
}

CFirmwareDownloadFailView::CFirmwareDownloadFailView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CFirmwareDownloadFailView)
{
    ui->setupUi(this);
    m_strDownloadUrl.clear();

    ui->btn_browserDownload->setCursor(Qt::PointingHandCursor);
    ui->btn_retry->setCursor(Qt::PointingHandCursor);
    RefreshTexts();

    connect(ui->widget_bottom, &ULBottomBackWidget::SignalClickBackBtn, this, &CFirmwareDownloadFailView::SignalBack);
    connect(ui->btn_browserDownload, &QAbstractButton::clicked, this, &CFirmwareDownloadFailView::SlotBrowserDownload);
    connect(ui->btn_retry, &QAbstractButton::clicked, this, &CFirmwareDownloadFailView::SignalRetryDownload);
}

CFirmwareDownloadFailView::~CFirmwareDownloadFailView()
{
    delete ui;
}

void CFirmwareDownloadFailView::SetDownloadUrl(QString url)
{
    m_strDownloadUrl = url;
}

void CFirmwareDownloadFailView::RefreshTexts()
{
    ui->label_note->setText(tr("Firmware download failed. Go back to check your network connection and try again."));
    ui->btn_browserDownload->setText(tr("browser download"));
    ui->btn_retry->setText(tr("Retry"));

    // Set on each refresh, so leaving French narrows the buttons from 240 to 180 pixels again. The
    // fitting comes last, once caption and size are both in place.
    const QSize size = ZVApplicationInfo::GetInstance()->GetCurrentLanguage() == QLatin1String("French")
                           ? kWideButtonSize
                           : kButtonSize;
    ui->btn_browserDownload->setFixedSize(size);
    ui->btn_retry->setFixedSize(size);
    ULFitButtonText(ui->btn_browserDownload);
    ULFitButtonText(ui->btn_retry);
}

void CFirmwareDownloadFailView::SlotBrowserDownload()
{
    // Sent before the address is checked, so it counts clicks, not opened pages.
    CGASupportManager::GetInstance()->SendEvent(kGAPageBrowserDownload, 0, QString());

    // An address that was never set is empty, which makes an invalid QUrl and ends in the refusal
    // below.
    const QUrl url(m_strDownloadUrl, QUrl::StrictMode);
    if (!IsWebAddress(url)) {
        CommonTools::PrintLogInfo(
            QStringLiteral("[CFirmwareDownloadFailView::SlotBrowserDownload] Not a web address; not opened."));
        return;
    }
    // Nothing to report when no browser takes it: the page stays as it is.
    QDesktopServices::openUrl(url);
}

void CFirmwareDownloadFailView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the form's own texts, so RefreshTexts has to follow it to have the
        // last word on the captions.
        ui->retranslateUi(this);
        RefreshTexts();
    }
}
