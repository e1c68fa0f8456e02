/*
 * Declares a frameless main window whose state is a countdown and four flags, all changed on the
 * GUI thread only. SlotContinueBtnClicked starts the timer, SlotTimeOut moves the count and starts
 * the worker, and SignalUninstallFinish brings the result back to OnUninstallResult. The form's
 * widgets are public pointers set by BuildForm in the constructor; Qt's parent-child tree owns
 * them, so code using them must not delete them.
 */
#pragma once
// The uninstall window: product and confirmation on the left, the questionnaire on the right;
// after the confirmation a countdown, the report, the installation's uninstaller on a worker
// thread, and a finish page with recommended products.
#include "MessageBox.h"
#include <QJsonObject>
#include <QMainWindow>
#include <QList>
#include <QPoint>
#include <QTimer>

class CMoreProductWidget;
class CRadioButton;
class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

class CUnstallDlg : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(int dlgRadius READ dlgRadius WRITE setDlgRadius)
public:
    explicit CUnstallDlg(QWidget *parent = nullptr);
    ~CUnstallDlg() override;

    // Turns true when the successful result arrives, which is before the finish page appears.
    bool IsUninstallFinished() const { return m_finished; }
    int dlgRadius() const { return m_dlgRadius; }
    // The repaint makes paintEvent draw the rings with the new radius.
    void setDlgRadius(int r) { m_dlgRadius = r; update(); }

    void InitQuestions();
    QWidget *CreateAnswerBox(QWidget *parent, CRadioButton *answer, const QString &prompt);
    void SetAnswerType(const QString &type);
    QJsonObject BuildAnswers() const;
    void SubmitAnswers();
    void ShowFinishPage();

    // Read by tests.
    int RemainingCount() const { return m_remaining; }
    // Progress per tick in percent, before SlotTimeOut caps the sum at 100.
    int ProgressStep() const { return m_step; }
    QTimer *CountdownTimer() { return &m_timer; }
    const QList<CRadioButton *> &Answers() const { return m_answers; }
    bool WorkerStarted() const { return m_workerStarted; }
    // False also while the result is pending, so it does not by itself mean success.
    bool HasUninstallFailed() const { return m_failed; }

signals:
    // Emitted from the worker thread; connect to it with a queued connection if the receiver
    // touches widgets.
    void SignalUninstallFinish(bool bSuccess);

public slots:
    void SlotContinueBtnClicked();
    // This slot and SlotTextEditTextChange find their widget through sender() and do nothing when
    // called directly.
    void SlotRadioBtnClicked();
    void SlotTimeOut();
    void SlotTextEditTextChange();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildForm();
    void InitCountDown();
    void InitUi();
    void InitConnect();
    void InitProducts();
    void StartWorker();
    void OnUninstallResult(bool success);
    static void Repolish(QWidget *w);
    void PlaceNewBadge();

public:
    // The form, named as the style sheet selects it.
    QWidget *centralWidget_ = nullptr;
    QHBoxLayout *horizontalLayout_mainLayout = nullptr;
    QFrame *frame_left = nullptr;
    QFrame *frame_right = nullptr;
    QLabel *label_logo = nullptr;
    QLabel *label_appName = nullptr;
    QPushButton *pushButton_closeEx = nullptr;
    QStackedWidget *stackedWidget_left = nullptr;
    QLabel *label_confirmTitle = nullptr;
    QVBoxLayout *verticalLayout_image = nullptr;
    QLabel *label_image = nullptr;
    QLabel *label_newBadge = nullptr;   // over the upgrade picture, translated
    QPushButton *pushButton_upgrade = nullptr;
    QLabel *label_uninstalling = nullptr;
    QProgressBar *progressBar_unistall = nullptr;
    QLabel *label_time = nullptr;
    QLabel *label_uninstallFinishImage = nullptr;
    QLabel *label_uninstallFinish = nullptr;
    QLabel *label_contactus = nullptr;
    QVBoxLayout *verticalLayout_right = nullptr;
    QStackedWidget *stackedWidget_right = nullptr;
    QHBoxLayout *horizontalLayout_questionTitle = nullptr;
    QLabel *label_questionTitle = nullptr;
    QHBoxLayout *horizontalLayout_questionArea = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *widget_question = nullptr;
    QPushButton *pushButton_continue = nullptr;
    QPushButton *pushButton_cancel = nullptr;
    QHBoxLayout *horizontalLayout_productTitle = nullptr;
    QLabel *label_productTitle = nullptr;
    QPushButton *pushButton_close = nullptr;
    QHBoxLayout *horizontalLayout_moreProduct = nullptr;
    CMoreProductWidget *widget_product = nullptr;

private:
    // Created by InitUi and filled by InitQuestions, which therefore must not run earlier.
    QVBoxLayout *m_questionLayout = nullptr;
    bool m_finished = false;
    // True after either outcome and unlocks closing; m_finished tells whether it was a success.
    bool m_resultDelivered = false;
    bool m_failed = false;
    bool m_workerStarted = false;
    int m_dlgRadius = 12;
    int m_step = 5;
    // This value and m_step are replaced by InitCountDown in the constructor.
    int m_remaining = 15;
    WindowDragTracker m_drag;
    QTimer m_timer;
    // Filled in display order; the buttons belong to widget_question, not to this list.
    QList<CRadioButton *> m_answers;
};
