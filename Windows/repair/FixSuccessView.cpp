/*
 * Shows that a fix succeeded, with a picture, a note worded for the kind of fix and a Done button.
 * SetupUi builds the widgets and leaves their texts empty; SetViewText then writes the note for
 * the stored model. SetFixModel and a language change both end in SetViewText, so note and model
 * stay in step. Done emits SignalBackHome and leaves the move to the owner.
 */
#include "FixSuccessView.h"
#include "ResultPageForm.h"
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CFixSuccessView::CFixSuccessView(QWidget *parent) : QWidget(parent)
{
    SetupUi();
    // SetViewText reads the model, so it needs a value before the first call below.
    m_eFixModel = FixModel_StandardRepair;
    m_pBtnDone->setCursor(Qt::PointingHandCursor);
    SetViewText();
    connect(m_pBtnDone, &QAbstractButton::clicked, this, &CFixSuccessView::SignalBackHome);
}

CFixSuccessView::~CFixSuccessView() = default;

void CFixSuccessView::SetupUi()
{
    using namespace ResultPageForm;
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName("gridLayout");
    QWidget *main = SetupFrame(this, "CFixSuccessView", gridLayout, Centring::Stretch, QSizePolicy::Expanding);

    // Nested columns carry the spacing: 20 between picture and note, 28 between these and the
    // button, and a top margin of 100.
    auto *verticalLayout_4 = new QVBoxLayout(main);
    verticalLayout_4->setObjectName("verticalLayout_4");
    verticalLayout_4->setSpacing(6);
    verticalLayout_4->setContentsMargins(10, 100, 10, 0);

    auto *verticalLayout_3 = new QVBoxLayout;
    verticalLayout_3->setObjectName("verticalLayout_3");
    verticalLayout_3->setSpacing(28);
    auto *verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(20);
    m_pLabelImage = AddImageRow(main, verticalLayout_2, Centring::Stretch);

    m_pLabelNote = new QLabel(main);
    m_pLabelNote->setObjectName("label_note");
    m_pLabelNote->setMinimumHeight(18);
    m_pLabelNote->setAlignment(Qt::AlignCenter);
    // The note stays on one line and is added to the column directly, not through a centring row,
    // so it can use the column's full width.
    m_pLabelNote->setWordWrap(false);
    verticalLayout_2->addWidget(m_pLabelNote);
    verticalLayout_3->addLayout(verticalLayout_2);

    auto *horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    horizontalLayout_3->setSpacing(6);
    m_pBtnDone = new QPushButton(main);
    m_pBtnDone->setObjectName("btn_done");
    m_pBtnDone->setFixedSize(200, 48);
    AddCentred(horizontalLayout_3, m_pBtnDone, Centring::Stretch);
    verticalLayout_3->addLayout(horizontalLayout_3);

    verticalLayout_4->addLayout(verticalLayout_3);
    // Takes the leftover height, so the content keeps its place near the top.
    verticalLayout_4->addItem(new QSpacerItem(20, 153, QSizePolicy::Minimum, QSizePolicy::Expanding));

    RetranslateForm();
}

// Blanks the picture label, the note and the button, so SetViewText must run afterwards to bring
// the words back.
void CFixSuccessView::RetranslateForm()
{
    setWindowTitle(tr("CFixSuccessView"));
    m_pLabelImage->clear();
    m_pLabelNote->clear();
    m_pBtnDone->setText(QString());
}

// Set the model before showing the page: the page is reused, and the note would otherwise speak of
// the previous fix.
void CFixSuccessView::SetFixModel(FixModelIndex eFixModel)
{
    m_eFixModel = eFixModel;
    SetViewText();
}

void CFixSuccessView::SetViewText()
{
    m_pBtnDone->setText(tr("Done"));
    // Both downgrades share one note, whether data is kept or deleted. A standard repair has no
    // case of its own and takes the default.
    switch (m_eFixModel) {
    case FixModel_HardReset:
        m_pLabelNote->setText(tr("Hard Reset successful. Wait for a short time. your device will start soon"));
        break;
    case FixModel_Upgrade:
        m_pLabelNote->setText(tr("iOS upgrade successful. Wait for a short time. your device will start soon"));
        break;
    case FixModel_DowngradeRetainData:
    case FixModel_DowngradeDeleteData:
        m_pLabelNote->setText(tr("iOS Downgrade successful. Wait for a short time. your device will start soon"));
        break;
    default:
        // No road shows this page for another model; the repair note is the neutral one.
        m_pLabelNote->setText(tr("The program has successfully fixed your device. Wait for a short time. "
                                 "Your device will start soon."));
        break;
    }
}

void CFixSuccessView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Must come before SetViewText, or it would clear the freshly translated note and button.
        RetranslateForm();
        SetViewText();
    }
}
