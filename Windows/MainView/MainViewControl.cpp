#include "MainViewControl.h"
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

void CMainViewControl::SetMainView(CMainViewBase *view) { m_pMainView = view; }

CMainViewBase *CMainViewControl::GetMainView() { return m_pMainView; }

void CMainViewControl::ClearMainView() { m_pMainView = nullptr; }
