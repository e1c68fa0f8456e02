/*
 * Steers a dialog through a stack of pages: the running page first, then one of two result pages.
 * Start hands the direction to the running page, whose enter or exit signal picks the result page
 * and carries the success flag to it. Pages are built when first needed, owned by the dialog and
 * kept for later runs. OK on a result page closes the dialog, which in turn stops the running
 * page.
 */
#include "RecoveryModuleMgrView.h"
#include "EnterOrExitRecoveryView.h"
#include "EnterRecoveryResultView.h"
#include "ExitRecoveryResultView.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "ui_RecoveryModuleMgrView.h"

CRecoveryModuleMgrView::CRecoveryModuleMgrView(QWidget *parent)
    : ULCustomDialog(parent), ui(new Ui::CRecoveryModuleMgrView)
{
    ui->setupUi(this);
    m_pEnterOrExitRecoveryView = nullptr;
    m_pEnterRecoveryResultView = nullptr;
    m_pExitRecoveryResultView = nullptr;

    // Without a main view the dialog still works; it is just not registered there.
    if (CMainViewBase *pMainView = CMainViewControl::GetInstance()->GetMainView())
        pMainView->RegisterDialog(this);
    // The offset is the layout's margin, where the title bar sits inside the dialog.
    ui->widget_title->SetMoveWidget(this, QPoint(5, 5), true);
    setAttribute(Qt::WA_TranslucentBackground);
}

CRecoveryModuleMgrView::~CRecoveryModuleMgrView()
{
    delete ui;
}

// The direction is not stored here. The running page gets it, and the signal that page sends back
// decides which result page follows.
void CRecoveryModuleMgrView::Start(ENRecoveryModuleViewType moduleType)
{
    SlotShowEnterOrExitRecoveryView(moduleType);
}

void CRecoveryModuleMgrView::SlotShowEnterOrExitRecoveryView(ENRecoveryModuleViewType moduleType)
{
    // The connections belong inside this block: made again on every run, they would call each slot
    // several times per signal.
    if (!m_pEnterOrExitRecoveryView) {
        m_pEnterOrExitRecoveryView = new CEnterOrExitRecoveryView(this);
        connect(m_pEnterOrExitRecoveryView, &CEnterOrExitRecoveryView::SignalEnterRecovery, this,
                &CRecoveryModuleMgrView::SlotShowEnterRecoveryResultView);
        connect(m_pEnterOrExitRecoveryView, &CEnterOrExitRecoveryView::SignalExitRecovery, this,
                &CRecoveryModuleMgrView::SlotShowExitRecoveryResultView);
        // However the dialog closes (OK, title bar, Escape), a run that nobody watches any
        // more must not turn the hidden dialog to a result or send its event.
        connect(this, &QDialog::finished, m_pEnterOrExitRecoveryView, &CEnterOrExitRecoveryView::Stop);
        ui->WidgetMgr->addWidget(m_pEnterOrExitRecoveryView);
    }
    m_pEnterOrExitRecoveryView->Start(moduleType);
    ui->WidgetMgr->setCurrentWidget(m_pEnterOrExitRecoveryView);
}

void CRecoveryModuleMgrView::SlotShowEnterRecoveryResultView(bool isSuccessful)
{
    if (!m_pEnterRecoveryResultView) {
        m_pEnterRecoveryResultView = new CEnterRecoveryResultView(this);
        connect(m_pEnterRecoveryResultView, &CEnterRecoveryResultView::SignalCloseMe, this, &QDialog::close);
        ui->WidgetMgr->addWidget(m_pEnterRecoveryResultView);
    }
    // The page may still hold the previous run's result, so it is filled before it becomes the
    // current one.
    m_pEnterRecoveryResultView->SetResult(isSuccessful);
    ui->WidgetMgr->setCurrentWidget(m_pEnterRecoveryResultView);
}

void CRecoveryModuleMgrView::SlotShowExitRecoveryResultView(bool isSuccessful)
{
    if (!m_pExitRecoveryResultView) {
        m_pExitRecoveryResultView = new CExitRecoveryResultView(this);
        connect(m_pExitRecoveryResultView, &CExitRecoveryResultView::SignalCloseMe, this, &QDialog::close);
        ui->WidgetMgr->addWidget(m_pExitRecoveryResultView);
    }
    m_pExitRecoveryResultView->SetResult(isSuccessful);
    ui->WidgetMgr->setCurrentWidget(m_pExitRecoveryResultView);
}
