/*
 * Builds a push button out of two child labels in a row, one for the icon and one for the text,
 * instead of using the button's own icon and text. SetText sets the button's width from the
 * measured text, and the layout direction follows the current language, at construction and on
 * each language change.
 */
#include "ULVIconButton.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

ULVIconButton::ULVIconButton(QWidget *parent) : QPushButton(parent)
{
    setFixedHeight(23);
    setCursor(Qt::PointingHandCursor);

    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setFixedSize(14, 15);
    m_pIconLabel->setScaledContents(true);

    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setObjectName("label_text");
    m_pTextLabel->setAlignment(Qt::AlignLeft);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(5, 0, 5, 0);
    m_pLayout->setSpacing(3);
    m_pLayout->addWidget(m_pIconLabel, 0, Qt::AlignVCenter);
    m_pLayout->addWidget(m_pTextLabel, 0, Qt::AlignVCenter);
    // The stretch takes up spare width, so icon and text stay together at the leading edge.
    m_pLayout->addStretch(1);

    UpdateLayoutDirection();
}

ULVIconButton::~ULVIconButton() = default;

void ULVIconButton::SetIcon(QString imagePath)
{
    m_pIconLabel->setPixmap(QPixmap(imagePath));
}

void ULVIconButton::SetText(QString text)
{
    // The style sheets may set the font; measure with the one the label will draw.
    m_pTextLabel->ensurePolished();
    // With the constructor's sizes, margins of 5 + 5, the icon's 14 and the spacing of 3 use 27 of
    // the 30, so a text 50 wide gives a button 80 wide.
    setFixedWidth(QFontMetrics(m_pTextLabel->font()).horizontalAdvance(text) + 30);
    m_pTextLabel->setText(text);
}

void ULVIconButton::SetTextFont(QFont font)
{
    // The width is not measured again here, so set the font before calling SetText.
    m_pTextLabel->setFont(font);
}

void ULVIconButton::SetSpacing(int spacing)
{
    m_pLayout->setSpacing(spacing);
}

void ULVIconButton::SetIconSize(int width, int height)
{
    m_pIconLabel->setFixedSize(width, height);
}

void ULVIconButton::UpdateLayoutDirection()
{
    if (ZVApplicationInfo::GetInstance()->GetCurrentLanguage() == QLatin1String("Arabic")) {
        m_pTextLabel->setAlignment(Qt::AlignRight);
        setLayoutDirection(Qt::RightToLeft);
    } else {
        m_pTextLabel->setAlignment(Qt::AlignLeft);
        setLayoutDirection(Qt::LeftToRight);
    }
}

void ULVIconButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // Setting the direction raises change events of another type, so this does not call itself
    // again.
    if (event->type() == QEvent::LanguageChange)
        UpdateLayoutDirection();
}
