/*
 * Builds the review prompt as a fixed-size modal dialog and keeps its texts in step with the
 * program's language. The constructor creates the widgets first and fills in their texts last,
 * through RetranslateUi(), which changeEvent() calls again after a language change. Either button
 * closes the dialog, and the caller learns the choice from IsRateChosen() once exec() has
 * returned.
 */
#include "ReviewDialog.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

CReviewDialog::CReviewDialog(const QString &title, bool rightToLeft, QWidget *parent)
    : ZVStyleDialog(parent), m_strTitle(title)
{
    setObjectName("ZVReviewDialog");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);
    // A 420 x 236 page inside the margin the shadow is painted in.
    const int margin = ShadowMargin();
    // The margin is added on both sides: with a shadow margin of 10 the window would be 440 x 256.
    // The same margin goes into the layout below, which leaves 364 pixels of width for the content
    // (420 less 28 on each side) whatever the shadow takes.
    setFixedSize(420 + 2 * margin, 236 + 2 * margin);
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    m_pStars = new QLabel(QString(5, QChar(0x2605)), this);
    m_pStars->setObjectName("label_stars");
    m_pStars->setAlignment(Qt::AlignCenter);
    m_pStars->setStyleSheet("color: #FFB400; font-size: 26px; letter-spacing: 4px;");
    m_pQuestion = new QLabel(this);
    m_pQuestion->setObjectName("label_question");
    m_pQuestion->setAlignment(Qt::AlignCenter);
    m_pQuestion->setWordWrap(true);
    m_pQuestion->setStyleSheet("font-size: 16px; font-weight: 600;");
    m_pNote = new QLabel(this);
    m_pNote->setObjectName("label_note");
    m_pNote->setAlignment(Qt::AlignCenter);
    m_pNote->setWordWrap(true);
    m_pNote->setStyleSheet("color: #5F6675; font-size: 13px;");
    m_pBtnLater = new QPushButton(this);
    m_pBtnLater->setObjectName("btn_later");
    m_pBtnRate = new QPushButton(this);
    m_pBtnRate->setObjectName("btn_rate");
    m_pBtnRate->setDefault(true);
    for (QPushButton *button : {m_pBtnLater, m_pBtnRate}) {
        button->setFixedSize(130, 34);
        button->setCursor(Qt::PointingHandCursor);
    }

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(16);
    buttons->addStretch(1);
    buttons->addWidget(m_pBtnLater);
    buttons->addWidget(m_pBtnRate);
    buttons->addStretch(1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(28 + margin, 20 + margin, 28 + margin, 22 + margin);
    page->setSpacing(8);
    page->addWidget(m_pStars);
    page->addWidget(m_pQuestion);
    // The stretch gives the note the spare height, which keeps the buttons at the bottom edge.
    page->addWidget(m_pNote, 1);
    page->addLayout(buttons);

    connect(m_pBtnLater, &QPushButton::clicked, this, &QDialog::reject);
    // The flag is set before accept(), so slots on accepted() or finished() already see the
    // choice. Nothing else sets it, so closing the prompt in another way counts as "later".
    connect(m_pBtnRate, &QPushButton::clicked, this, [this] {
        m_bRate = true;
        accept();
    });
    // Has to follow the creation of the labels and buttons, whose pointers it uses unchecked.
    RetranslateUi();
}

CReviewDialog::~CReviewDialog() = default;

void CReviewDialog::changeEvent(QEvent *event)
{
    ZVStyleDialog::changeEvent(event);
    // Other change events can arrive while the constructor is still running, for example from
    // setLayoutDirection(), when the labels do not exist yet; they must not reach RetranslateUi().
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void CReviewDialog::RetranslateUi()
{
    setWindowTitle(m_strTitle);
    m_pQuestion->setText(m_strTitle.isEmpty() ? tr("Enjoying the program?") : tr("Enjoying %1?").arg(m_strTitle));
    m_pNote->setText(tr("If it helped you, please take a moment to rate it. Your review helps us make it better."));
    m_pBtnLater->setText(tr("Later"));
    m_pBtnRate->setText(tr("Rate Now"));
    // 130 wide at least; a longer translation widens both buttons alike, within the dialog.
    int width = 130;
    for (QPushButton *button : {m_pBtnLater, m_pBtnRate}) {
        // The text, and what the style keeps around it (its padding and border).
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The largest need wins: a text of 120 pixels with 30 around it asks for 120 + 30 + 8 =
        // 158, and both buttons become 158 wide.
        width = qMax(width, button->fontMetrics().horizontalAdvance(button->text()) + button->width()
                                - contents.width() + 8);
    }
    for (QPushButton *button : {m_pBtnLater, m_pBtnRate})
        button->setFixedWidth(qMin(width, 190));
}
