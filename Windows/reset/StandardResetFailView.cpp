/*
 * Shows a failed standard reset: a note, a picture in the user's language and two buttons whose
 * clicks go out as signals. The note is worked out afresh from two stored facts, the refusal
 * reason and whether a hard reset is offered. Each setter stores its fact and redraws, so they can
 * be called in either order. A language change rebuilds texts and picture from the same facts.
 */
#include "StandardResetFailView.h"
#include "controls/ULTextFit.h"
#include "ui_StandardResetFailView.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>

namespace {
// Languages with a picture of their own; any other name shows the English one.
const QStringList &FailImageLanguages()
{
    // Each name is also the end of a picture's file name, so a new entry needs a picture spelled
    // the same way.
    static const QStringList languages{ "English", "Chinese", "ChineseTW", "Spanish", "Italian", "French",
                                        "Japanese", "Dutch", "Portuguese", "German", "Arabic" };
    return languages;
}
} // namespace

CStandardResetFailView::CStandardResetFailView(QWidget *parent)
    : QWidget(parent), ui(new Ui::CStandardResetFailView)
{
    ui->setupUi(this);
    InitView();
    InitConnect();
}

CStandardResetFailView::~CStandardResetFailView()
{
    delete ui;
}

void CStandardResetFailView::InitView()
{
    ui->btn_backHome->setCursor(Qt::PointingHandCursor);
    ui->btn_hardReset->setCursor(Qt::PointingHandCursor);
    // The note may quote the device's own words: never markup.
    ui->label_note->setTextFormat(Qt::PlainText);
    UpdateFailImage();
    SetViewText();
}

void CStandardResetFailView::InitConnect()
{
    connect(ui->btn_backHome, &QAbstractButton::clicked, this, &CStandardResetFailView::SignalBackHome);
    connect(ui->btn_hardReset, &QAbstractButton::clicked, this, &CStandardResetFailView::SignalGotoHardReset);
}

void CStandardResetFailView::SetHardResetOffered(bool bOffered)
{
    m_bHardResetOffered = bOffered;
    // The flag does two things: it shows or hides the button here, and it picks the general note
    // in SetViewText.
    ui->btn_hardReset->setVisible(bOffered);
    SetViewText();
}

void CStandardResetFailView::SetRefusalReason(const QString &strReason)
{
    m_strRefusalReason = strReason;
    SetViewText();
}

QString CStandardResetFailView::RefusalText(const QString &strReason)
{
    // A reason of blanks alone counts as none, so the page falls back to its general note.
    if (strReason.trimmed().isEmpty())
        return QString();
    // The device's words name the feature in English whatever the language of the page.
    static const QRegularExpression findMy(QStringLiteral("\\bfind\\s*my\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The blanks between the words are optional and case is ignored: "Find My iPhone" and "findmy"
    // both match, "finding my" does not.
    if (findMy.match(strReason).hasMatch())
        return tr("The device refused the reset because Find My is on. On the device, open Settings, tap your "
                  "name, then Find My, and turn it off. Then plug the device in again.");
    return tr("The device refused the reset: \"%1\". Change this on the device, then plug it in again.")
        .arg(strReason);
}

void CStandardResetFailView::SetViewText()
{
    ui->label_title->setText(tr("Standard reset failed"));
    // The raw reason is kept, not the finished note, so that it can be put into the new language
    // here. When there is one it wins over both general notes.
    const QString strRefusal = RefusalText(m_strRefusalReason);
    if (!strRefusal.isEmpty())
        ui->label_note->setText(strRefusal);
    else
        ui->label_note->setText(
            m_bHardResetOffered
                ? tr("The device reset failed, you can try the following manual operations, or perform a deep reset.")
                : tr("The device accepted the reset but did not restart within a minute. Keep it connected and "
                     "wait, or try the following manual operations."));
    ui->btn_backHome->setText(tr("Back to Home"));
    ui->btn_hardReset->setText(tr("Hard Reset"));
    ULFitButtonText(ui->btn_backHome);
    ULFitButtonText(ui->btn_hardReset);
}

void CStandardResetFailView::UpdateFailImage()
{
    const QString strLanguage = ZVUIFramework::ZVApplicationInfo::GetCurrentLanguage();
    // The comparison is exact: "German" loads StandResetFailed_German.png, while "german" would
    // get the English picture.
    const QString strPictureLanguage =
        FailImageLanguages().contains(strLanguage, Qt::CaseSensitive) ? strLanguage : QStringLiteral("English");
    const QString strImagePath = ZVUIFramework::ZVApplicationInfo::GetInstance()->GetSkinObject().GetImagePath();
    ui->label_image->setPixmap(
        QPixmap(strImagePath + QStringLiteral("ResetModule/StandarResetFail/StandResetFailed_%1.png").arg(strPictureLanguage)));
}

void CStandardResetFailView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        SetViewText();
        UpdateFailImage();
    }
}
