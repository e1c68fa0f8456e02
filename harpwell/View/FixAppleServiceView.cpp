/*
 * Builds the dialog's widgets once and turns them into either of two pages by showing, hiding and
 * resizing them. The constructor leaves the loading page up; afterwards SlotSwitchPage records the
 * page number and calls the matching Show method. Both Show methods set heights, margins and
 * visibility themselves, so the pages can alternate in any order. A language change rewrites the
 * texts by the recorded page. The click on the fix button leaves as a signal, and no repair is
 * done here.
 */
#include "FixAppleServiceView.h"
#include "FixStyleButton.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include "HarpwellTrace.h"
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Only the top margin is forced to 0; the other three are read from the new layout and written
// back, because setContentsMargins takes all four. The row has no parent yet, so the caller must
// add it to a layout, which then owns it.
QHBoxLayout *TextRow(const char *name, QLabel *label)
{
    auto *row = new QHBoxLayout();
    row->setObjectName(QLatin1String(name));
    const QMargins style = row->contentsMargins();
    row->setContentsMargins(style.left(), 0, style.right(), style.bottom());
    row->addWidget(label);
    return row;
}
}

CFixAppleServiceView::CFixAppleServiceView(QWidget *parent)
    : CFixDlgViewBase(parent)
{
    // SetupForm must come first: the later calls and the connects use widgets that are null until
    // it has run.
    SetupForm();
    SetUpFrame(widget);
    ShowLoadingView();
    connect(btn_harpwell, &QPushButton::clicked, this, &CFixAppleServiceView::OnClickFix);
    // This button closes the dialog directly, while the title bar goes through SlotCloseDlg, which
    // may emit SignalCloseMainView first. String-based connects are matched at run time, so a
    // renamed slot would still compile but no longer connect.
    connect(btn_exit, SIGNAL(clicked()), this, SLOT(close()));
    connect(widget, SIGNAL(SignalClickClose()), this, SLOT(SlotCloseDlg()));
}

void CFixAppleServiceView::SetupForm()
{
    setObjectName(QStringLiteral("CFixAppleServiceView"));
    resize(550, 291);
    setFixedWidth(550);
    BuildCard("verticalLayout_2",
              QStringLiteral("background-color: rgb(255, 255, 255);\nborder-bottom-right-radius:4px;\n"
                             "border-bottom-left-radius:4px;"),
              &widget, &frame);
    frame->setMinimumSize(540, 246);
    frame->setFixedWidth(540);

    // BuildContent returns the inner column only; the outer one is fetched from the frame. The
    // cast holds as long as BuildContent installs a QVBoxLayout there. Both are kept because the
    // pages change the margins of each.
    verticalLayout = BuildContent(frame, "verticalLayout_4", 30, 0);
    verticalLayout_4 = static_cast<QVBoxLayout *>(frame->layout());
    verticalLayout_4->setContentsMargins(0, 0, 0, 30);

    label_icon = new QLabel(frame);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setFixedSize(48, 48);
    label_icon->setAlignment(Qt::AlignCenter);
    label_icon_fail = new QLabel(frame);
    label_icon_fail->setObjectName(QStringLiteral("label_icon_fail"));
    label_icon_fail->setFixedSize(48, 48);
    verticalLayout->addLayout(CentredRow("horizontalLayout_3", label_icon, label_icon_fail));

    auto *texts = new QVBoxLayout();
    texts->setObjectName(QStringLiteral("verticalLayout_3"));
    texts->setSpacing(8);
    texts->setContentsMargins(texts->contentsMargins().left(), 22, texts->contentsMargins().right(), 30);
    label_title = new QLabel(frame);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setFixedWidth(490);
    label_title->setFont(FormFont("Segoe UI", 12, false));
    label_title->setAlignment(Qt::AlignCenter);
    label_title->setWordWrap(true);
    texts->addLayout(TextRow("horizontalLayout", label_title));
    label_note = new QLabel(frame);
    label_note->setObjectName(QStringLiteral("label_note"));
    label_note->setFixedWidth(490);
    label_note->setFont(FormFont("Segoe UI", 10, false));
    label_note->setAlignment(Qt::AlignCenter);
    label_note->setWordWrap(true);
    texts->addLayout(TextRow("horizontalLayout_2", label_note));
    verticalLayout->addLayout(texts);

    btn_harpwell = new CFixStyleButton(frame);
    btn_harpwell->setObjectName(QStringLiteral("btn_harpwell"));
    btn_harpwell->setFixedSize(100, 32);
    btn_harpwell->setSizeIncrement(0, 0);
    btn_exit = new CFixStyleButton(frame);
    btn_exit->setObjectName(QStringLiteral("btn_exit"));
    btn_exit->setFixedSize(90, 32);
    QHBoxLayout *buttons = CentredRow("horizontalLayout_4", btn_harpwell, btn_exit);
    buttons->setSpacing(20);
    verticalLayout->addLayout(buttons);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    RetranslateForm();
}

// Sets the form's base texts, with the problem title whichever page is up. The page's own texts
// must follow: from ShowLoadingView at construction, from RetranslateUi after a language change.
void CFixAppleServiceView::RetranslateForm()
{
    setWindowTitle(tr("Dialog"));
    label_icon->setText(QString());
    label_icon_fail->setText(QString());
    label_title->setText(tr("There may be a problem with your itunes,please fix it first."));
    label_note->setText(tr("Note: if your iTunes is damaged,the program will not work properly."));
    btn_harpwell->setText(tr("Fix iTunes"));
    btn_exit->setText(tr("No Thanks"));
}

// Undoes what ShowProblemView shows and resizes, but leaves m_nCurrentPage and m_bProblemShown as
// they are.
void CFixAppleServiceView::ShowLoadingView()
{
    label_title->setText(tr("Loading related services, please wait... "));
    label_note->setText(tr("Note: If your iTunes is damaged, the program will not work properly. "));
    btn_exit->setText(tr("No thanks"));
    btn_harpwell->setText(tr("Fix iTunes"));
    m_strSkinPath = CFixUiConfig::GetSkinPath();
    btn_exit->setFixedWidth(100);
    btn_harpwell->setFixedWidth(100);
    label_icon->show();
    label_icon_fail->hide();
    // One movie serves all calls; the dialog is its parent and deletes it.
    if (!m_pMovie)
        m_pMovie = new QMovie(m_strSkinPath + QStringLiteral("/qt/loading.gif"), QByteArray(), this);
    label_icon->setMovie(m_pMovie);
    m_pMovie->start();
    btn_exit->hide();
    btn_harpwell->hide();
    label_note->hide();
    label_title->show();
    // The dialog's height is the frame plus the 35-pixel title bar and the 5-pixel margins above
    // and below: 202 + 35 + 10 = 247. Change the two heights together.
    setFixedHeight(247);
    frame->setFixedHeight(202);
    verticalLayout->setContentsMargins(0, 50, 0, 0);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    // Runs last because it fits the widgets to the texts set above. Hidden buttons and labels are
    // fitted too, as findChildren ignores visibility.
    FitTexts();
}

void CFixAppleServiceView::ShowProblemView()
{
    verticalLayout_4->setContentsMargins(0, 0, 0, 30);
    verticalLayout->setContentsMargins(0, 30, 0, 0);
    // These languages' texts wrap onto more lines.
    static const QStringList tall = { QStringLiteral("French"), QStringLiteral("German"),
                                      QStringLiteral("Japanese"), QStringLiteral("Portuguese") };
    // The same sum as on the loading page: 290 + 35 + 10 = 335 for the listed languages, 246 + 35
    // + 10 = 291 for the others. The name must match exactly, so "french" would get the lower
    // height.
    if (tall.contains(CFixUiConfig::GetLanguage(), Qt::CaseSensitive)) {
        setFixedHeight(335);
        frame->setFixedHeight(290);
    } else {
        setFixedHeight(291);
        frame->setFixedHeight(246);
    }
    label_icon->hide();
    label_icon_fail->show();
    btn_exit->show();
    btn_harpwell->show();
    label_note->show();
    if (m_pMovie)
        m_pMovie->stop();
    // Nothing sets this back to false, so a later return to the loading page still counts as
    // having shown the problem.
    m_bProblemShown = true;
    label_title->setText(tr("There may be a problem with your iTunes, please fix it first. "));
    FitTexts();
}

// Zero and negative numbers mean the problem page, positive ones the loading page. The number is
// stored here alone, and RetranslateUi relies on it, so change pages through this slot rather than
// by calling a Show method.
void CFixAppleServiceView::SlotSwitchPage(int page)
{
    m_nCurrentPage = page;
    if (page <= 0)
        ShowProblemView();
    else
        ShowLoadingView();
}

// Closed before the problem page has ever appeared, the dialog also emits SignalCloseMainView;
// after that page it just closes.
void CFixAppleServiceView::SlotCloseDlg()
{
    if (!m_bProblemShown)
        emit SignalCloseMainView();
    close();
}

// Logs and reports the click; the dialog stays open on the same page until a receiver acts.
void CFixAppleServiceView::OnClickFix()
{
    WriteLogA(__FUNCTION__, "View\\CFixAppleServiceView", 18, 1, "%s", "AppleServiceView click Harpwell");
    emit SignalClickFix();
}

void CFixAppleServiceView::RetranslateUi()
{
    widget->SetTitle(CFixUiConfig::GetTitle());
    // On the problem page the note and buttons keep what RetranslateForm has just set, and only
    // the title is replaced.
    if (m_nCurrentPage <= 0) {
        label_title->setText(tr("There may be a problem with your iTunes, please fix it first. "));
        return;
    }
    label_title->setText(tr("Loading related services, please wait... "));
    label_note->setText(tr("Note: If your iTunes is damaged, the program will not work properly. "));
    btn_exit->setText(tr("No thanks"));
    btn_harpwell->setText(tr("Fix iTunes"));
}

// RetranslateForm goes first, or its problem title would overwrite the loading title. The base's
// event() calls FitTexts once this handler has returned, so no fitting is needed here.
void CFixAppleServiceView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateForm();
        RetranslateUi();
    }
}
