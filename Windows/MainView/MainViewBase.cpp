#include "MainViewBase.h"
#include "MainViewControl.h"
#include "TransparentMaskWidget.h"
#include <QEvent>

CMainViewBase::CMainViewBase(QWidget *parent) : ZVCoreWindow(parent)
{
    m_pMaskWidget = new CTransparentMaskWidget(this, true);
    m_pMaskWidget->setObjectName("MainViewMask");
    m_pMaskWidget->hide();
}

CMainViewBase::~CMainViewBase()
{
    // Dialogs that are our children die after this body; they must not call back into it.
    for (QObject *dialog : qAsConst(m_listDialog)) {
        dialog->removeEventFilter(this);
        disconnect(dialog, &QObject::destroyed, this, &CMainViewBase::OnRegisteredDialogDestroyed);
    }
    m_listDialog.clear();
    CMainViewControl *control = CMainViewControl::GetInstance();
    if (control->GetMainView() == this)
        control->ClearMainView();
}

CTransparentMaskWidget *CMainViewBase::MaskWidget() const { return m_pMaskWidget; }

void CMainViewBase::RegisterDialog(QObject *dialog)
{
    if (!dialog || m_listDialog.contains(dialog))
        return;
    dialog->installEventFilter(this);
    // A destroyed dialog leaves the list, or a new one at the same address would pass for it.
    connect(dialog, &QObject::destroyed, this, &CMainViewBase::OnRegisteredDialogDestroyed);
    m_listDialog.append(dialog);
}

void CMainViewBase::UnregisterDialog(QObject *dialog)
{
    if (!dialog || !m_listDialog.contains(dialog))
        return;
    dialog->removeEventFilter(this);
    disconnect(dialog, &QObject::destroyed, this, &CMainViewBase::OnRegisteredDialogDestroyed);
    m_listDialog.removeAll(dialog);
}

void CMainViewBase::OnRegisteredDialogDestroyed(QObject *dialog)
{
    m_listDialog.removeAll(dialog);
}

bool CMainViewBase::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pMaskWidget && m_listDialog.contains(watched)) {
        if (event->type() == QEvent::Show) {
            m_pMaskWidget->UpdateGeometry();
            m_pMaskWidget->setVisible(true);
            m_pMaskWidget->raise();
        } else if (event->type() == QEvent::Hide) {
            m_pMaskWidget->setVisible(false);
        }
    }
    // The event always goes on to the dialog.
    return ZVCoreWindow::eventFilter(watched, event);
}
