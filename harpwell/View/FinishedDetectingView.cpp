/*
 * Presents one of three result pages in a single form. SetupForm() builds the widgets once, and
 * the Show functions switch pages by changing texts, visibility and margins, with m_nCurrentPage
 * recording which page is up. The damaged page shows the component diagram, while the other two
 * hide it and show a picture and a second note. SlotUpdateGraphicView() hands the component list
 * to the diagram, and a click on the repair button leaves as SignalClickRepair(). After a language
 * change the texts are rewritten from m_nCurrentPage.
 */
#include "FinishedDetectingView.h"
#include "FixGraphicsView.h"
#include "FixStyleButton.h"
#include "FixStyleWidget.h"
#include "FixUiConfig.h"
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

CFinishedDetectingView::CFinishedDetectingView(QWidget *parent)
    : CFixDlgViewBase(parent)
{
    SetupForm();
    // SIGNAL and SLOT match by name at run time, so renaming SlotClickRepair() without changing
    // this text still compiles but leaves the button without effect.
    connect(pushButton_repair, SIGNAL(clicked()), this, SLOT(SlotClickRepair()));
    SetUpFrame(widget);
    label_note_2->setWordWrap(true);
    pushButton_repair->setText(tr("Repair"));
    pushButton_repair->setFixedWidth(100);
    ShowDamagedView();
}

void CFinishedDetectingView::SetupForm()
{
    setObjectName(QStringLiteral("CFinishedDetectingView"));
    resize(570, 454);
    BuildCard("verticalLayout_3",
              QStringLiteral("background-color: rgb(255, 255, 255);\nborder-bottom-right-radius:4px;\n"
                             "border-bottom-left-radius:4px;"),
              &widget, &frame);
    frame->setFixedSize(560, 409);

    verticalLayout = BuildContent(frame, "verticalLayout_4", 0, 0);
    // The cast is unchecked and depends on BuildContent() giving the frame a vertical layout. The
    // spacer has to be its second item, since the stretch is set on index 1; it then takes the
    // spare height below the content.
    auto *frameLayout = static_cast<QVBoxLayout *>(frame->layout());
    frameLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    frameLayout->setStretch(1, 1);

    label_image = new QLabel(frame);
    label_image->setObjectName(QStringLiteral("label_image"));
    label_image->setFixedSize(20, 20);
    horizontalLayout_2 = CentredRow("horizontalLayout_2", label_image);
    verticalLayout->addLayout(horizontalLayout_2);

    auto *texts = new QVBoxLayout();
    texts->setObjectName(QStringLiteral("verticalLayout_2"));
    texts->setSpacing(6);
    auto *titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    // The side margins and the fixed title width add up to 65 + 400 + 75 = 540, which fits the
    // 560-pixel frame.
    titleRow->setContentsMargins(65, 0, 75, titleRow->contentsMargins().bottom());
    label_title = new QLabel(frame);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setFixedWidth(400);
    label_title->setFont(FormFont("Segoe UI Semibold", 10, true));
    label_title->setTextFormat(Qt::AutoText);
    label_title->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(label_title);
    texts->addLayout(titleRow);
    auto *noteRow = new QHBoxLayout();
    noteRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    noteRow->setSpacing(0);
    noteRow->setContentsMargins(65, noteRow->contentsMargins().top(), 75, 0);
    label_note_1 = new QLabel(frame);
    label_note_1->setObjectName(QStringLiteral("label_note_1"));
    label_note_1->setMinimumWidth(400);
    label_note_1->setFont(FormFont("Segoe UI", 0, false));
    label_note_1->setAlignment(Qt::AlignCenter);
    label_note_1->setWordWrap(true);
    noteRow->addWidget(label_note_1);
    texts->addLayout(noteRow);
    verticalLayout->addLayout(texts);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    label_note_2 = new QLabel(frame);
    label_note_2->setObjectName(QStringLiteral("label_note_2"));
    label_note_2->setFixedWidth(440);
    label_note_2->setFont(FormFont("Segoe UI", 0, false));
    label_note_2->setAlignment(Qt::AlignCenter);
    label_note_2->setWordWrap(true);
    horizontalLayout_3->addWidget(label_note_2);
    verticalLayout->addLayout(horizontalLayout_3);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    graphicsView = new CFixGraphicsView(frame);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    graphicsView->setFixedSize(494, 232);
    graphicsView->setStyleSheet(QStringLiteral(
        "border:1px solid rgb(224, 224, 224);background-color: rgb(248,248,248);border-radius:4px;"));
    horizontalLayout->addWidget(graphicsView);
    verticalLayout->addLayout(horizontalLayout);

    pushButton_repair = new CFixStyleButton(frame);
    pushButton_repair->setObjectName(QStringLiteral("pushButton_repair"));
    pushButton_repair->setFixedSize(100, 32);
    QHBoxLayout *buttonRow = CentredRow("horizontalLayout_4", pushButton_repair);
    buttonRow->setSpacing(0);
    // Read first so that just the top and bottom change: the row keeps its left and right margins
    // and gets 15 pixels above the button.
    const QMargins rowStyle = buttonRow->contentsMargins();
    buttonRow->setContentsMargins(rowStyle.left(), 15, rowStyle.right(), 0);
    verticalLayout->addLayout(buttonRow);
    // Runs last because it writes to the labels and the button created above.
    RetranslateForm();
}

void CFinishedDetectingView::RetranslateForm()
{
    setWindowTitle(tr("Dialog"));
    // The form's own texts are only translation sources: the page texts replace them.
    SetPageTexts(m_nCurrentPage);
    pushButton_repair->setText(tr("Repair"));
}

// Changes the wording alone, not which widgets are visible, so the language-change path can call
// it again without disturbing the page. A page value other than 1 or 2 gets the damaged texts.
void CFinishedDetectingView::SetPageTexts(int page)
{
    if (page == NotOfficialPage) {
        label_title->setText(tr("iTunes is not the official version!"));
        label_note_1->setText(tr("iTunes version may influence the program running result. It's recommended to fix this problem."));
        label_note_2->setText(tr("Note: After the repair, your iTunes will be updated to the latest version of Apple."));
    } else if (page == ConflictPage) {
        label_title->setText(tr("Something Wrong with Your iTunes"));
        label_note_1->setText(tr("There is a conflict between the two iTunes (from Microsoft store & Apple) on your computer. Please repair it first so the program can work properly."));
        label_note_2->setText(tr("Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer."));
    } else {
        label_title->setText(tr("Your iTunes is Damaged!"));
        label_note_1->setText(tr("The program will not work properly if your iTunes is damaged. Please fix it first."));
        label_note_2->setText(tr("Note: After the repair, your iTunes will be updated to the latest version of Apple."));
    }
}

// Undoes what SetNoticeMargins() and the notice pages set up. Without the reset, the 55-pixel top
// margin of verticalLayout would push the diagram down. label_image keeps its notice size, which
// has no effect while it is hidden.
void CFinishedDetectingView::ShowDamagedView()
{
    m_nCurrentPage = DamagedPage;
    SetPageTexts(DamagedPage);
    label_note_2->hide();
    label_image->hide();
    graphicsView->show();
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->setContentsMargins(0, 15, 0, 0);
    FitTexts();
}

// Layout shared by the two notice pages: the picture grows from 20 to 58 pixels, with 55 pixels
// above it and 20 below, and 20 more above the second note. The diagram is hidden here, so
// ShowDamagedView() has to show it again.
void CFinishedDetectingView::SetNoticeMargins()
{
    label_image->setFixedSize(58, 58);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 20);
    verticalLayout->setContentsMargins(0, 55, 0, 0);
    horizontalLayout_3->setContentsMargins(0, 20, 0, 0);
    graphicsView->hide();
}

void CFinishedDetectingView::ShowNotOfficialView()
{
    m_nCurrentPage = NotOfficialPage;
    label_note_2->show();
    label_image->show();
    SetPageTexts(NotOfficialPage);
    label_note_1->setWordWrap(true);
    SetNoticeMargins();
    FitTexts();
}

void CFinishedDetectingView::ShowConflictView()
{
    m_nCurrentPage = ConflictPage;
    SetPageTexts(ConflictPage);
    label_note_1->setWordWrap(true);
    label_title->show();
    label_note_1->show();
    label_note_2->show();
    label_image->show();
    SetNoticeMargins();
    FitTexts();
}

// Passes on the pointer as it is; this view neither copies nor frees the records, so their owner
// has to keep them alive while the diagram uses them.
void CFinishedDetectingView::SlotUpdateGraphicView(QList<ST_COMPONENT_INFO *> *pInfo)
{
    graphicsView->SetComponentList(pInfo);
}

void CFinishedDetectingView::SlotClickRepair()
{
    emit SignalClickRepair();
}

// Unlike RetranslateForm(), this also renews the title of the frame, which comes from CFixUiConfig
// and not from tr() here.
void CFinishedDetectingView::RetranslateUi()
{
    widget->SetTitle(CFixUiConfig::GetTitle());
    pushButton_repair->setText(tr("Repair"));
    SetPageTexts(m_nCurrentPage);
}

void CFinishedDetectingView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateForm();
        RetranslateUi();
    }
}
