/*
 * Shows a failed fix with two buttons and two hints that can hold links. SetupUi builds the
 * widgets with empty texts, and SetViewText fills them in for the stored fix model and the current
 * language. SetFixModel and a language change both lead back to SetViewText, so the texts are made
 * in one place. Button clicks are passed on as signals, while link clicks go through
 * SlotLinkActivated, which either opens the media-manager repair or asks the owner for the
 * advanced mode.
 */
#include "FixFailView.h"
#include "controls/ULTextFit.h"
#include "ResultPageForm.h"
#include "Windows/MainView/MainViewBase.h"
#include "Windows/MainView/MainViewControl.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Written into each link's span as %4, so the colour travels with the rich text.
const char *const kLinkColor = "#207CFB";
// The hrefs are keys, never translated.
const char *const kInspectITunesLink = "inspect iTunes";
const char *const kAdvancedModeLink = "GotoAdvancedMode";
// %1 is the text before the link, %2 the link's words and %3 the text after it. The href repeats
// kInspectITunesLink by hand: change one without the other and SlotLinkActivated no longer
// recognises the click.
const char *const kInspectITunesTemplate =
    "<p>%1 <a href=\"inspect iTunes\"><span style=\"color:%4; \">%2</span></a>%3</p>";
// Same field order as above; its href must stay equal to kAdvancedModeLink.
const char *const kAdvancedModeTemplate =
    "<p>%1 <a href=\"GotoAdvancedMode\"><span style=\"color:%4; \">%2</span></a>%3</p>";
}

CFixFailView::CFixFailView(QWidget *parent) : QWidget(parent)
{
    SetupUi();
    m_eFixModel = FixModel_StandardRepair;
    m_pBtnFixAgain->setCursor(Qt::PointingHandCursor);
    m_pBtnBackHome->setCursor(Qt::PointingHandCursor);
    // Needed after SetupUi, which ends with empty labels and buttons.
    SetViewText();
    connect(m_pBtnBackHome, &QAbstractButton::clicked, this, &CFixFailView::SignalBackHome);
    connect(m_pBtnFixAgain, &QAbstractButton::clicked, this, &CFixFailView::SignalFixAgain);
    // Both hints share one slot, because the href alone tells which link was clicked.
    connect(m_pLabelNote1, &QLabel::linkActivated, this, &CFixFailView::SlotLinkActivated);
    connect(m_pLabelNote2, &QLabel::linkActivated, this, &CFixFailView::SlotLinkActivated);
}

CFixFailView::~CFixFailView() = default;

void CFixFailView::SetupUi()
{
    using namespace ResultPageForm;
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName("gridLayout");
    QWidget *main = SetupFrame(this, "CFixFailView", gridLayout, Centring::Stretch, QSizePolicy::Expanding);

    // The nested columns set the gaps: 20 between picture and hints, 28 between that block and the
    // buttons, and a margin of 100 on top.
    auto *verticalLayout_5 = new QVBoxLayout(main);
    verticalLayout_5->setObjectName("verticalLayout_5");
    verticalLayout_5->setSpacing(0);
    verticalLayout_5->setContentsMargins(0, 100, 0, 0);

    auto *verticalLayout_4 = new QVBoxLayout;
    verticalLayout_4->setObjectName("verticalLayout_4");
    verticalLayout_4->setSpacing(28);
    auto *verticalLayout_3 = new QVBoxLayout;
    verticalLayout_3->setObjectName("verticalLayout_3");
    verticalLayout_3->setSpacing(20);
    m_pLabelImage = AddImageRow(main, verticalLayout_3, Centring::Stretch);

    auto *horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    horizontalLayout_3->setSpacing(6);
    // The two hints form a column of their own, 12 apart, so the row centres them as one block and
    // their left edges line up.
    auto *verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(12);
    m_pLabelNote1 = new QLabel(main);
    m_pLabelNote1->setObjectName("label_note1");
    m_pLabelNote1->setMinimumSize(400, 20);
    m_pLabelNote2 = new QLabel(main);
    m_pLabelNote2->setObjectName("label_note2");
    m_pLabelNote2->setMinimumSize(400, 40);
    m_pLabelNote2->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    m_pLabelNote2->setWordWrap(false);
    verticalLayout_2->addWidget(m_pLabelNote1);
    verticalLayout_2->addWidget(m_pLabelNote2);
    AddCentred(horizontalLayout_3, verticalLayout_2, Centring::Stretch);
    verticalLayout_3->addLayout(horizontalLayout_3);
    verticalLayout_4->addLayout(verticalLayout_3);
    AddButtonPair(main, verticalLayout_4, "btn_fixAgain", Centring::Stretch, &m_pBtnFixAgain, &m_pBtnBackHome);

    verticalLayout_5->addLayout(verticalLayout_4);
    // Absorbs the extra height, which keeps the content at the top instead of spreading it out.
    verticalLayout_5->addItem(new QSpacerItem(20, 153, QSizePolicy::Minimum, QSizePolicy::Expanding));

    RetranslateForm();
}

// Resets the form to its blank state and translates the window title. Each caller must see that
// SetViewText runs afterwards, or the page stays without words.
void CFixFailView::RetranslateForm()
{
    setWindowTitle(tr("CFixFailView"));
    m_pLabelImage->clear();
    m_pLabelNote1->clear();
    m_pLabelNote2->clear();
    m_pBtnFixAgain->setText(QString());
    m_pBtnBackHome->setText(QString());
}

// Call this before showing the page for a new failure: the second hint depends on the model, and
// the page is reused with the last one still stored.
void CFixFailView::SetFixModel(FixModelIndex eFixModel)
{
    m_eFixModel = eFixModel;
    SetViewText();
}

void CFixFailView::SetViewText()
{
    m_pBtnFixAgain->setText(tr("Fix Again"));
    m_pBtnBackHome->setText(tr("Back to Home"));
    ULFitButtonText(m_pBtnFixAgain);
    ULFitButtonText(m_pBtnBackHome);

    // All fields in one pass: a translation holding "%2" cannot pull in another field.
    m_pLabelNote1->setText(QString::fromLatin1(kInspectITunesTemplate)
                               .arg(tr("1. Reconnect your device and"), tr("inspect iTunes"),
                                    tr(", then try again."), QString::fromLatin1(kLinkColor)));

    // Builds a second hint that ends in a link. For a hard reset, %1 is the sentence up to "or
    // use", %2 is "Advanced Mode" and %3 the full stop, so it reads "... or use Advanced Mode."
    const auto advancedLink = [this](const QString &text) {
        return QString::fromLatin1(kAdvancedModeTemplate)
            .arg(text, tr("Advanced Mode"), tr("."), QString::fromLatin1(kLinkColor));
    };
    // Only the hard reset and the default case offer the advanced link; the advanced repair, the
    // upgrade and both downgrades get plain text. A new model without a case of its own falls to
    // the default and so gets the link.
    switch (m_eFixModel) {
    case FixModel_AdvancedRepair:
        m_pLabelNote2->setText(tr("2. If the fix still fails, go back and try another firmware version."));
        break;
    case FixModel_HardReset:
        m_pLabelNote2->setText(advancedLink(tr("2. If the reset still fails, go back to try other firmware versions or use")));
        break;
    case FixModel_Upgrade:
        m_pLabelNote2->setText(tr("2. If the upgrate still fails,go back to other firmware versions"));
        break;
    case FixModel_DowngradeRetainData:
    case FixModel_DowngradeDeleteData:
        m_pLabelNote2->setText(tr("2. If the downgrade still fails,go back to other firmware versions"));
        break;
    default:
        m_pLabelNote2->setText(advancedLink(tr("2. If it still fails, go back to try other firmware versions or use")));
        break;
    }

    // The German hint may wrap inside a minimum width of 800. The other branch has to undo both
    // settings, because the language can change while this page exists.
    if (ZVApplicationInfo::GetCurrentLanguage() == QLatin1String("German")) {
        m_pLabelNote2->setMinimumWidth(800);
        m_pLabelNote2->setWordWrap(true);
    } else {
        m_pLabelNote2->setMinimumWidth(400);
        m_pLabelNote2->setWordWrap(false);
    }
}

// Receives the href, not the visible words, so the comparison holds in every language. A link that
// matches neither key is ignored.
void CFixFailView::SlotLinkActivated(QString link)
{
    if (link == QLatin1String(kInspectITunesLink)) {
        // With no main view the click does nothing.
        if (CMainViewBase *mainView = CMainViewControl::GetInstance()->GetMainView())
            mainView->ShowMediaManagerRepair();
    } else if (link == QLatin1String(kAdvancedModeLink)) {
        emit SignalGotoAdvancedFix();
    }
}

void CFixFailView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: the other way round, the reset would wipe the new texts.
        RetranslateForm();
        SetViewText();
    }
}
