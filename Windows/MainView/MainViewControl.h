#pragma once
#include <QObject>

class CMainViewBase;

// Hands the main window to the dialogs and pages that need it. One per process, never deleted.
class CMainViewControl : public QObject
{
    Q_OBJECT
public:
    static CMainViewControl *GetInstance();

    void SetMainView(CMainViewBase *view);
    // Null until the main window has set itself, and again once it is gone.
    CMainViewBase *GetMainView();
    void ClearMainView();

private:
    CMainViewControl();
    ~CMainViewControl() override;

    CMainViewBase *m_pMainView = nullptr;
};
