/*
 * Declares a view that switches between its result pages within one form instead of using a widget
 * per page. The Show functions set the current page, and the language-change handling reads it
 * back.
 */
#pragma once
#include "ComponentInfo.h"
#include "FixDlgViewBase.h"
#include <QList>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class CFixGraphicsView;
class CFixStyleButton;
class CFixStyleWidgetTitle;

// The detection result: a damaged installation with the component diagram, a copy that is not
// the official one, or a conflict between two copies; each offers "Repair".
class CFinishedDetectingView : public CFixDlgViewBase
{
    Q_OBJECT
public:
    // The values are also used as plain int, by GetCurrentPage() and SetPageTexts().
    enum Page { DamagedPage = 0, NotOfficialPage = 1, ConflictPage = 2 };

    explicit CFinishedDetectingView(QWidget *parent = nullptr);

    void ShowDamagedView();
    void ShowNotOfficialView();
    void ShowConflictView();
    int GetCurrentPage() const { return m_nCurrentPage; }

public slots:
    void SlotUpdateGraphicView(QList<ST_COMPONENT_INFO *> *pInfo);
    void SlotClickRepair();

signals:
    void SignalClickRepair();
    void SignalClickCLose();

protected:
    void changeEvent(QEvent *event) override;

private:
    void SetupForm();
    void RetranslateForm();
    void RetranslateUi();
    void SetPageTexts(int page);
    void SetNoticeMargins();

    CFixStyleWidgetTitle *widget = nullptr;
    QFrame *frame = nullptr;
    // These four layouts are kept as members because the page functions change their margins; the
    // other rows are set once in SetupForm().
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_image = nullptr;
    QLabel *label_title = nullptr;
    QLabel *label_note_1 = nullptr;
    QLabel *label_note_2 = nullptr;
    CFixGraphicsView *graphicsView = nullptr;
    CFixStyleButton *pushButton_repair = nullptr;
    // Needs a valid start value, since SetupForm() reads it through RetranslateForm() before a
    // Show function has run.
    int m_nCurrentPage = DamagedPage;
};
