#include "Harpwell.h"
#include "HarpwellNoticeDialog.h"
#include "HarpwellTrace.h"
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

CHarpwell::CHarpwell(QString language, QWidget *parent)
    : QObject(nullptr), m_strLanguage(language), m_pParentWidget(parent)
{
    // Before anything of the module writes a trace, so that every trace lands in this file.
    Harpwell::InitTrace();
    HARPWELL_TRACE("CHarpwell language \"%s\"", (language.isEmpty() ? QStringLiteral("English") : language)
                                                    .toUtf8().constData());

    m_pAppleServiceView = new CHarpwellNoticeDialog(parent);
    m_pAppleServiceView->SetNotice(CHarpwellNoticeDialog::AppleServiceNotice);
    m_pAppleServiceView->hide();
    m_pRepairView = new CHarpwellNoticeDialog(parent);
    m_pRepairView->hide();
    connect(this, &CHarpwell::SignalAppleServiceResult, this, &CHarpwell::SlotAppleServiceResult);

    StartCheckVersion();
}

CHarpwell::~CHarpwell() = default;

void CHarpwell::SetCurrentFucType(int type)
{
    m_nFucType = type;
}

void CHarpwell::StartCheckVersion()
{
    // No version service yet: the check ends at once, as a failed request does, so the host never
    // pushes an update it cannot deliver. Queued, so that the host has connected first.
    QTimer::singleShot(0, this, [this] { emit SignalCheckVersionFinish(true); });
}

void CHarpwell::ShowCentredOnParent(CHarpwellNoticeDialog *dialog)
{
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    dialog->raise();
    if (m_pParentWidget) {
        const QRect parent = m_pParentWidget->geometry();
        dialog->move(parent.x() + (parent.width() - dialog->width()) / 2,
                     parent.y() + (parent.height() - dialog->height()) / 2);
    }
}

void CHarpwell::SlotShowFixAppleServiceView()
{
    if (!m_pAppleServiceView)
        return;
    m_pAppleServiceView->setWindowModality(Qt::WindowModal);
    m_pAppleServiceView->show();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->virtualGeometry();
        m_pAppleServiceView->move((desktop.width() - m_pAppleServiceView->width()) / 2,
                                  (desktop.height() - m_pAppleServiceView->height()) / 2);
    }
}

void CHarpwell::SlotSwitchToFailed()
{
    emit SignalAppleServiceResult(0);
}

void CHarpwell::SlotAppleServiceResult(int page)
{
    if (page == 0 && m_pAppleServiceView)
        m_pAppleServiceView->SetNotice(CHarpwellNoticeDialog::AppleServiceProblem);
}

void CHarpwell::SlotCloseDialog()
{
    if (m_pAppleServiceView)
        m_pAppleServiceView->hide();
}

void CHarpwell::SlotShowDetectingiTunesView()
{
    if (!m_pRepairView)
        return;
    m_pRepairView->SetNotice(CHarpwellNoticeDialog::RepairNotice);
    ShowCentredOnParent(m_pRepairView);
    HARPWELL_TRACE("ShowDetectingiTunesView excute end");
}

void CHarpwell::SlotShowHarpwellProgressView()
{
    if (!m_pRepairView)
        return;
    m_pRepairView->SetNotice(m_nFucType == 1 ? CHarpwellNoticeDialog::UpdateNotice
                                             : CHarpwellNoticeDialog::RepairNotice);
    ShowCentredOnParent(m_pRepairView);
    StartCheckVersion();
}
