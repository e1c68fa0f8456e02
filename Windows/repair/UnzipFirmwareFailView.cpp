/*
 * Explains why unpacking failed and offers the step that fits. The error code handed to
 * SetFailInfo decides the picture, the note, the caption of the action button and the signal a
 * click sends. The path and the local flag count only when the package is taken as damaged.
 * SetFailInfo therefore has to run before the page is shown for a new failure.
 */
#include "UnzipFirmwareFailView.h"
#include "FixingView.h"
#include "controls/ULTextFit.h"
#include "Repolish.h"
#include "Common/CommonTools.h"
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace {
// Both keep the package and run the fix again; only a damaged package is fetched anew.
bool KeepsPackage(int nCode)
{
    // Any code not listed here counts as a damaged package. A code added here also needs a branch
    // in SetViewText, or the button would offer a download while the click only tries again.
    return nCode == CFixingView::UnzipFail_NoDiskSpace || nCode == CFixingView::UnzipFail_WriteFailed;
}
}

CUnzipFirmwareFailView::CUnzipFirmwareFailView(QWidget *parent) : QWidget(parent)
{
    m_form.SetupUi(this, "CUnzipFirmwareFailView", "verticalLayout_6", "btn_tryAgain");
    m_form.RetranslateUi(this, tr("CUnzipFirmwareFailView"));
    m_form.btnAction->setCursor(Qt::PointingHandCursor);
    m_form.btnBackHome->setCursor(Qt::PointingHandCursor);
    m_form.labelImage->setProperty("SpaceNotEnough", false);
    RepairPages::Repolish(m_form.labelImage);
    SetViewText();
    connect(m_form.btnBackHome, &QAbstractButton::clicked, this, &CUnzipFirmwareFailView::SignalBackHome);
    connect(m_form.btnAction, &QAbstractButton::clicked, this, &CUnzipFirmwareFailView::SlotClickTryAgainBtn);
    connect(m_form.labelNote, &QLabel::linkActivated, this, &CUnzipFirmwareFailView::SlotLinkActivated);
}

CUnzipFirmwareFailView::~CUnzipFirmwareFailView() = default;

void CUnzipFirmwareFailView::SetFailInfo(QString strFirmwarePath, int unzipErrCode, bool bLocalFirmware)
{
    m_strFirmwarePath = strFirmwarePath;
    m_nUnzipErrCode = unzipErrCode;
    m_bLocalFirmware = bLocalFirmware;
    // True for a full disk alone; a failed write shows the same picture state as a damaged
    // package.
    m_form.labelImage->setProperty("SpaceNotEnough", unzipErrCode == CFixingView::UnzipFail_NoDiskSpace);
    RepairPages::Repolish(m_form.labelImage);
    SetViewText();
}

void CUnzipFirmwareFailView::SetViewText()
{
    // Markers are matched by number, not by place: %3, the colour, stands before %2, the link
    // text. This is the one note that contains a link.
    if (m_nUnzipErrCode == CFixingView::UnzipFail_NoDiskSpace) {
        m_form.labelNote->setText(
            QStringLiteral("<p>%1 <a href=\"Guide\"><span style=\"color:%3; \">%2</span></a></p>")
                .arg(tr("Failed to extract firmware for insufficient space on the disk where you install the "
                        "program. Please free up some space and then retry."),
                     tr("Guide>>"), QStringLiteral("#207CFB")));
        m_form.btnAction->setText(tr("Try Again"));
    } else if (m_nUnzipErrCode == CFixingView::UnzipFail_WriteFailed) {
        m_form.labelNote->setText(tr("Failed to extract firmware! The firmware folder or its drive cannot be "
                                     "written. Please check that the drive is connected and writable, or choose "
                                     "another folder, and then retry."));
        m_form.btnAction->setText(tr("Try Again"));
    } else {
        m_form.labelNote->setText(tr("Failed to extract firmware! Your firmware is not downloaded completely "
                                     "or the file is damaged."));
        // The two spaces belong to the source text that tr looks up; changing them would lose the
        // existing translations.
        m_form.btnAction->setText(tr("Download  Again"));
    }
    m_form.btnBackHome->setText(tr("Back to Home"));
    ULFitButtonText(m_form.btnAction);
    ULFitButtonText(m_form.btnBackHome);
}

void CUnzipFirmwareFailView::SlotLinkActivated(QString link)
{
    Q_UNUSED(link)
    if (m_nUnzipErrCode == CFixingView::UnzipFail_NoDiskSpace)
        CommonTools::OpenUrlByKey("Insufficient_disk_guide");
}

void CUnzipFirmwareFailView::SlotClickTryAgainBtn()
{
    // Returns before the deletion below, so the retry still finds its package.
    if (KeepsPackage(m_nUnzipErrCode)) {
        emit SignalTryAgain();
        return;
    }
    // A damaged download is fetched anew; a package the user picked from disk is theirs to keep.
    if (!m_bLocalFirmware)
        CommonTools::DeleteFile(m_strFirmwarePath);
    // Sent after the deletion, so that a directly connected receiver does not start while the old
    // file is still waiting to be removed.
    emit SignalDownloadAgain();
}

void CUnzipFirmwareFailView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_form.RetranslateUi(this, tr("CUnzipFirmwareFailView"));
        // The note depends on the stored code, so it is rebuilt here after the form's own texts.
        SetViewText();
    }
}
