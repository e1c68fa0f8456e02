/*
 * Shows how a repair or update ended: success, failure with a reason, or nothing to repair. The
 * caller first sets the kind of job and, for a disk-space failure, the amount needed; a Show
 * function then records the page and picks texts, icon and buttons from that state. User actions
 * leave as signals, and a restart is requested from the success page alone. A language change
 * rewrites the default texts and then those of the recorded page.
 */
#include "FinishedView.h"
#include "FixStyleButton.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

CFinishedView::CFinishedView(QWidget *parent)
    : CFixDlgViewBase(parent)
{
    SetupForm();
    // Sets the page, the frame and the margins that the other two pages later keep, so it has to
    // follow SetupForm().
    ShowSuccessView();
    connect(btn_done, SIGNAL(clicked()), this, SLOT(close()));
    // Qt runs slots in the order they were connected, so the dialog is closed before
    // SlotRestartApp() decides about the restart. The frame's close signal leads to the same
    // decision.
    connect(btn_done, SIGNAL(clicked()), this, SLOT(SlotRestartApp()));
    connect(widget, SIGNAL(SignalClickClose()), this, SLOT(SlotRestartApp()));
    connect(btn_tryagain, SIGNAL(clicked()), this, SLOT(SlotTryAgain()));
}

void CFinishedView::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CFinishedView"));
    resize(570, 454);
    BuildCard("verticalLayout_3",
              QStringLiteral("background-color: rgb(255, 255, 255);\nborder-bottom-right-radius:4px;\n"
                             "border-bottom-left-radius:4px;"),
              &widget, &frame);
    frame->setFixedSize(560, 409);
    frame->setAutoFillBackground(false);
    QVBoxLayout *content = BuildContent(frame, "verticalLayout_4", 0, 0);
    // This spacer and the equal one added last share the spare height and keep the content
    // vertically centred.
    content->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    label_icon = new QLabel(frame);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setFixedSize(58, 58);
    QHBoxLayout *iconRow = CentredRow("horizontalLayout", label_icon);
    iconRow->setSpacing(0);
    iconRow->setContentsMargins(iconRow->contentsMargins().left(), 0, iconRow->contentsMargins().right(), 0);
    content->addLayout(iconRow);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(20);
    // Just the top margin is changed here, and ShowSuccessView() replaces all four before the
    // constructor ends.
    verticalLayout_2->setContentsMargins(verticalLayout_2->contentsMargins().left(), 28,
                                         verticalLayout_2->contentsMargins().right(),
                                         verticalLayout_2->contentsMargins().bottom());
    auto *titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    titleRow->setContentsMargins(titleRow->contentsMargins().left(), 0, titleRow->contentsMargins().right(),
                                 titleRow->contentsMargins().bottom());
    label_title = new QLabel(frame);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setMinimumWidth(400);
    label_title->setFont(FormFont("Segoe UI", 13, true));
    label_title->setAlignment(Qt::AlignCenter);
    label_title->setWordWrap(false);
    titleRow->addWidget(label_title);
    verticalLayout_2->addLayout(titleRow);
    label_note = new QLabel(frame);
    label_note->setObjectName(QStringLiteral("label_note"));
    label_note->setFixedWidth(500);
    label_note->setFont(FormFont("Segoe UI", 11, false));
    label_note->setAlignment(Qt::AlignCenter);
    label_note->setWordWrap(true);
    auto *noteRow = new QHBoxLayout();
    noteRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    noteRow->setContentsMargins(noteRow->contentsMargins().left(), 0, noteRow->contentsMargins().right(),
                                noteRow->contentsMargins().bottom());
    noteRow->addWidget(label_note);
    verticalLayout_2->addLayout(noteRow);
    content->addLayout(verticalLayout_2);

    btn_tryagain = new CFixStyleButton(frame);
    btn_tryagain->setObjectName(QStringLiteral("btn_tryagain"));
    btn_tryagain->setFixedSize(100, 32);
    btn_done = new CFixStyleButton(frame);
    btn_done->setObjectName(QStringLiteral("btn_done"));
    btn_done->setFixedSize(100, 32);
    // A hidden button takes no room in a layout, so btn_done stands alone whenever btn_tryagain is
    // hidden.
    QHBoxLayout *buttonRow = CentredRow("horizontalLayout_2", btn_tryagain, btn_done);
    buttonRow->setSpacing(20);
    content->addLayout(buttonRow);
    content->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    RetranslateForm();
}

// Fills in success wording whatever page is up, so a page's own texts have to be written after it.
void CFinishedView::RetranslateForm()
{
    setWindowTitle(tr("Dialog"));
    label_icon->setText(QString());
    label_title->setText(tr("iTunes Repaired Successfully!"));
    label_note->setText(tr("iTunes has been repaired sucessfully."));
    btn_tryagain->setText(tr("Try Again"));
    btn_done->setText(tr("Done"));
}

// 0 means repair and 1 means update. The value is read when texts are chosen, so set it before
// calling a Show function.
void CFinishedView::SetCurrentFucType(int type)
{
    m_nFucType = type;
}

// Put into the message for reason 0, so it has to be set before ShowFailView(0); 500 yields "at
// least 500 M space available".
void CFinishedView::SetNeedDiskSpace(int amount)
{
    m_nDiskSpace = amount;
}

void CFinishedView::RefreshIcon()
{
    // The skin picks the picture by the "repair" property: re-apply the style so it shows now.
    Repolish(label_icon);
}

void CFinishedView::SetSuccessTexts()
{
    if (m_nFucType == 0)
        label_title->setText(tr("iTunes Repaired Successfully!"));
    else if (m_nFucType == 1)
        label_title->setText(tr("iTunes Updated Successfully!"));
    label_note->setText(tr("The program will restart in order to apply the changes."));
    btn_done->setText(tr("Done"));
    btn_tryagain->setText(tr("Try Again"));
}

// Needs type 0 or 1 and a reason from 0 to 3, already stored in the members. The reasons stand for
// disk space, network, occupied services and unknown error, in that order.
void CFinishedView::SetFailTexts()
{
    const bool repair = m_nFucType == 0;
    if (!repair && m_nFucType != 1)
        return;
    label_title->setText(repair ? tr("Failed to Repair!") : tr("Failed to Update!"));
    switch (m_nReason) {
    case 0:
        // The outer brackets make arg() apply to both texts; without them it would bind to the
        // update text alone and the repair text would keep its %1.
        label_note->setText((repair
            ? tr("Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .")
            : tr("Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available ."))
            .arg(m_nDiskSpace));
        break;
    case 1:
        label_note->setText(repair
            ? tr("Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.")
            : tr("Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again."));
        break;
    case 2:
        label_note->setText(repair
            ? tr("Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.")
            : tr("Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again."));
        break;
    case 3:
        label_note->setText(repair
            ? tr("Failed to repair iTunes due to an unknown error. Please try it again.")
            : tr("Failed to update iTunes due to an unknown error. Please try it again."));
        break;
    default:
        break;
    }
}

void CFinishedView::SetNoRepairTexts()
{
    label_title->setText(tr("Detection Completed!"));
    label_note->setText(tr("Your iTunes doesn't need to be repaired!"));
}

void CFinishedView::ShowSuccessView()
{
    SetUpFrame(widget);
    verticalLayout_2->setContentsMargins(0, 20, 0, 30);
    m_nPage = SuccessPage;
    SetSuccessTexts();
    btn_tryagain->hide();
    // The property has to be set before RefreshIcon(), which makes the style read it.
    label_icon->setProperty("repair", QStringLiteral("true"));
    RefreshIcon();
    btn_tryagain->setFixedWidth(100);
    btn_done->setFixedWidth(100);
    FitTexts();
}

void CFinishedView::ShowFailView(int reason)
{
    // The reason is stored before any text is chosen: the page must never show an older one.
    m_nPage = FailPage;
    m_nReason = reason;
    btn_tryagain->show();
    label_icon->setProperty("repair", QStringLiteral("false"));
    RefreshIcon();
    SetFailTexts();
    // Reason 2 asks the user to restart the PC, so trying again at once is not offered. The button
    // was shown above because an earlier page may have hidden it.
    if (m_nReason == 2)
        btn_tryagain->hide();
    FitTexts();
}

void CFinishedView::ShowNoRepairView()
{
    m_nPage = NoRepairPage;
    btn_tryagain->hide();
    label_icon->setProperty("repair", QStringLiteral("true"));
    RefreshIcon();
    SetNoRepairTexts();
    FitTexts();
}

void CFinishedView::SlotTryAgain()
{
    emit SignalTryAgain();
}

// Reached from the Done button and the frame's close signal; on the fail and no-repair pages both
// end without a restart request.
void CFinishedView::SlotRestartApp()
{
    if (m_nPage == SuccessPage)
        emit SignalRestartApp();
}

void CFinishedView::RetranslateUi()
{
    widget->SetTitle(CFixUiConfig::GetTitle());
    if (m_nPage == SuccessPage) {
        SetSuccessTexts();
    } else if (m_nPage == FailPage) {
        // Button texts are not set here or in the no-repair case; after a language change they
        // come from RetranslateForm(), which changeEvent() runs first.
        SetFailTexts();
        if (m_nReason == 2)
            btn_tryagain->hide();
    } else {
        SetNoRepairTexts();
    }
}

void CFinishedView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateForm();
        RetranslateUi();
    }
}
