/*
 * Declares a two-page dialog that starts on its loading page and is switched by page number
 * through SlotSwitchPage. It does no repair itself: the owner listens to its signals and acts on
 * them.
 */
#pragma once
#include "FixDlgViewBase.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QMovie;
class QVBoxLayout;
class CFixStyleButton;
class CFixStyleWidgetTitle;

// Waits for Apple's device service (loading page) or offers to fix iTunes (problem page).
class CFixAppleServiceView : public CFixDlgViewBase
{
    Q_OBJECT
public:
    explicit CFixAppleServiceView(QWidget *parent = nullptr);

    void ShowLoadingView();
    void ShowProblemView();
    int GetCurrentPage() const { return m_nCurrentPage; }
    // The movie is a child of the dialog, so callers must not delete it.
    QMovie *GetMovie() const { return m_pMovie; }

signals:
    void SignalClickFix();
    void SignalCloseMainView();
    void SignalClickCancel();
    void SignalClickCLose();

public slots:
    void SlotSwitchPage(int page);
    void SlotCloseDlg();

protected:
    void changeEvent(QEvent *event) override;

private:
    void SetupForm();
    void RetranslateForm();
    void RetranslateUi();
    void OnClickFix();

    CFixStyleWidgetTitle *widget = nullptr;
    QFrame *frame = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_icon = nullptr;
    QLabel *label_icon_fail = nullptr;
    QLabel *label_title = nullptr;
    QLabel *label_note = nullptr;
    CFixStyleButton *btn_harpwell = nullptr;
    CFixStyleButton *btn_exit = nullptr;

    QMovie *m_pMovie = nullptr;
    QString m_strSkinPath;
    // Set once the problem page has been shown; decides whether SlotCloseDlg emits
    // SignalCloseMainView.
    bool m_bProblemShown = false;
    // 0 or less is the problem page, above 0 the loading page, matching what the constructor
    // shows.
    int m_nCurrentPage = 1;
};
