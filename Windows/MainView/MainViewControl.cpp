/*
 * Keeps one process-wide pointer to the main window and changes the message boxes' dialog host
 * together with it, so both name the same window or none.
 */
#include "MainViewControl.h"
#include "MainViewBase.h"
#include <QMutex>
#include <QMutexLocker>

CMainViewControl::CMainViewControl() : QObject(nullptr)
{
    ClearMainView();
}

CMainViewControl::~CMainViewControl() = default;

CMainViewControl *CMainViewControl::GetInstance()
{
    static QMutex mutex;
    static CMainViewControl *instance = nullptr;
    QMutexLocker lock(&mutex);
    if (!instance)
        instance = new CMainViewControl();
    return instance;
}

// The main window is also the host the message boxes announce themselves to.
void CMainViewControl::SetMainView(CMainViewBase *view)
{
    m_pMainView = view;
    ULDialogHost::SetCurrent(view);
}

CMainViewBase *CMainViewControl::GetMainView() { return m_pMainView; }

void CMainViewControl::ClearMainView()
{
    // Cleared as a pair; otherwise message boxes would keep announcing themselves to a destroyed
    // window.
    m_pMainView = nullptr;
    ULDialogHost::SetCurrent(nullptr);
}
