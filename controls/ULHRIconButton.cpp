/*
 * The button shows two child labels instead of its own text and icon, and equal stretches on both
 * sides keep the pair centred. Its direction comes from the current language's name, at
 * construction and again on each language change.
 */
#include "ULHRIconButton.h"
#include "platform/vovodozez/ZVApplicationInfo.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

ULHRIconButton::ULHRIconButton(QWidget *parent) : QPushButton(parent)
{
    setFixedSize(176, 36);
    setCursor(Qt::PointingHandCursor);

    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setFixedSize(24, 24);
    // The picture is stretched to the label's size, so SetIconSize scales it too, without keeping
    // its proportions.
    m_pIconLabel->setScaledContents(true);

    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setObjectName("label_text");
    m_pTextLabel->setAlignment(Qt::AlignCenter);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(5, 0, 5, 0);
    m_pLayout->addStretch(1);
    m_pLayout->addWidget(m_pTextLabel, 0, Qt::AlignVCenter);
    m_pLayout->addSpacing(4);
    m_pLayout->addWidget(m_pIconLabel, 0, Qt::AlignVCenter);
    m_pLayout->addStretch(1);

    // Comes after the text label is made, because it changes that label's alignment.
    UpdateLayoutDirection();
}

ULHRIconButton::~ULHRIconButton() = default;

void ULHRIconButton::SetIcon(QString imagePath)
{
    m_pIconLabel->setPixmap(QPixmap(imagePath));
}

void ULHRIconButton::SetText(QString text)
{
    m_pTextLabel->setText(text);
}

void ULHRIconButton::SetTextFont(QFont font)
{
    m_pTextLabel->setFont(font);
}

void ULHRIconButton::SetSpacing(int spacing)
{
    // Adds to the fixed 4 pixels between text and icon, so 0 still leaves that gap.
    m_pLayout->setSpacing(spacing);
}

void ULHRIconButton::SetIconSize(int width, int height)
{
    m_pIconLabel->setFixedSize(width, height);
}

void ULHRIconButton::UpdateLayoutDirection()
{
    if (ZVApplicationInfo::GetInstance()->GetCurrentLanguage() == QLatin1String("Arabic")) {
        m_pTextLabel->setAlignment(Qt::AlignLeft);
        // A direction set explicitly is no longer inherited from the parent, so both branches must
        // set it.
        setLayoutDirection(Qt::RightToLeft);
    } else {
        m_pTextLabel->setAlignment(Qt::AlignRight);
        setLayoutDirection(Qt::LeftToRight);
    }
}

void ULHRIconButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateLayoutDirection();
}
