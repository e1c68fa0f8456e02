/*
 * Tells the user that the firmware package is incomplete or damaged and offers a new download.
 * SetFirmwarePath supplies the file that a click on the action button deletes before
 * SignalDownloadAgain goes out, so it has to be called before the page is shown for a package.
 */
#include "VerifyFirmwareFailView.h"
#include "controls/ULTextFit.h"
#include "Common/CommonTools.h"
#include <QEvent>
#include <QLabel>
#include <QPushButton>

CVerifyFirmwareFailView::CVerifyFirmwareFailView(QWidget *parent) : QWidget(parent)
{
    m_form.SetupUi(this, "CVerifyFirmwareFailView", "verticalLayout_5", "btn_downloadAgain");
    m_form.RetranslateUi(this, tr("CVerifyFirmwareFailView"));
    m_form.btnAction->setCursor(Qt::PointingHandCursor);
    m_form.btnBackHome->setCursor(Qt::PointingHandCursor);
    SetViewText();
    connect(m_form.btnBackHome, &QAbstractButton::clicked, this, &CVerifyFirmwareFailView::SignalBackHome);
    connect(m_form.btnAction, &QAbstractButton::clicked, this,
            &CVerifyFirmwareFailView::SlotClickDownloadAgainBtn);
}

CVerifyFirmwareFailView::~CVerifyFirmwareFailView() = default;

void CVerifyFirmwareFailView::SetFirmwarePath(QString strFirmwarePath)
{
    // Only stored; nothing is touched on disk until the user clicks.
    m_strFirmwarePath = strFirmwarePath;
}

void CVerifyFirmwareFailView::SetViewText()
{
    m_form.labelNote->setText(tr("Failed to extract firmware! Your firmware is not downloaded completely "
                                 "or the file is damaged."));
    m_form.btnAction->setText(tr("Download Again"));
    m_form.btnBackHome->setText(tr("Back to Home"));
    ULFitButtonText(m_form.btnAction);
    ULFitButtonText(m_form.btnBackHome);
}

void CVerifyFirmwareFailView::SlotClickDownloadAgainBtn()
{
    // There is no flag for a user's own file here, unlike on the unzip page: whatever path is held
    // gets deleted. Callers should pass only a downloaded package.
    CommonTools::DeleteFile(m_strFirmwarePath);
    emit SignalDownloadAgain();
}

void CVerifyFirmwareFailView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_form.RetranslateUi(this, tr("CVerifyFirmwareFailView"));
        // Puts this page's texts back after the form has been translated again.
        SetViewText();
    }
}
