/*
 * Declares a result dialog whose three pages share one icon label, title, note and pair of
 * buttons, with m_nPage telling which page is meant. The failure reason and the disk-space amount
 * are kept beside it as plain numbers, and a caller can read back the page and the reason.
 */
#pragma once
#include "FixDlgViewBase.h"

class QFrame;
class QLabel;
class QVBoxLayout;
class CFixStyleButton;
class CFixStyleWidgetTitle;

// The end of every road: success (Done asks for a restart), failure with its reason (Try Again
// for reasons other than busy services), or nothing to repair.
class CFinishedView : public CFixDlgViewBase
{
    Q_OBJECT
public:
    enum Page { FailPage = 0, SuccessPage = 1, NoRepairPage = 2 };

    explicit CFinishedView(QWidget *parent = nullptr);

    void SetCurrentFucType(int type);
    void ShowSuccessView();
    void ShowFailView(int reason);
    void ShowNoRepairView();
    void SetNeedDiskSpace(int amount);

    int GetCurrentPage() const { return m_nPage; }
    int GetFailReason() const { return m_nReason; }

signals:
    void SignalTryAgain();
    void SignalRestartApp();

public slots:
    void SlotTryAgain();
    void SlotRestartApp();

protected:
    void changeEvent(QEvent *event) override;

private:
    void SetupForm();
    void RetranslateForm();
    void RetranslateUi();
    void SetSuccessTexts();
    void SetFailTexts();
    void SetNoRepairTexts();
    void RefreshIcon();

    CFixStyleWidgetTitle *widget = nullptr;
    QFrame *frame = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *label_icon = nullptr;
    QLabel *label_title = nullptr;
    QLabel *label_note = nullptr;
    CFixStyleButton *btn_tryagain = nullptr;
    CFixStyleButton *btn_done = nullptr;

    int m_nFucType = 0;
    // The starting value is itself a valid page: GetCurrentPage gives 2 as long as nothing else
    // was stored, so 2 alone does not prove that ShowNoRepairView ran.
    int m_nPage = NoRepairPage;
    int m_nDiskSpace = 800;
    int m_nReason = 3;
};
