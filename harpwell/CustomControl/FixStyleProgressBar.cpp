/*
 * Shows progress on a bar with a percent label, driven either by the caller through SetValue or by
 * a timer that advances a counter. SetValue writes m_nValue, while the timed path runs on
 * m_nCount, so GetValue does not follow the automatic progress. Both paths write the same bar and
 * label, so a running timer overwrites a value set by hand at its next tick. Call StopAutoProgress
 * before setting a value that should stay.
 */
#include "FixStyleProgressBar.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

CFixStyleProgressBar::CFixStyleProgressBar(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CFixStyleProgressBar"));
    resize(414, 24);
    m_pHorizontalLayout = new QHBoxLayout(this);
    m_pHorizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pHorizontalLayout->setSpacing(10);
    m_pHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_pVerticalLayout = new QVBoxLayout();
    m_pVerticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pVerticalLayout->setSpacing(0);
    m_pVerticalLayout->setContentsMargins(0, 8, 0, 8);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setObjectName(QStringLiteral("progressBar"));
    m_pProgressBar->setFixedHeight(6);
    m_pVerticalLayout->addWidget(m_pProgressBar);
    m_pHorizontalLayout->addLayout(m_pVerticalLayout);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setFixedWidth(26);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(10);
    m_pLabel->setFont(font);
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setText(QStringLiteral("0%"));
    m_pHorizontalLayout->addWidget(m_pLabel);
    setWindowTitle(tr("ZVScanProgressBar"));

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CFixStyleProgressBar::UpdateProgressBar);
    // Needs the bar and label to exist already; it also replaces the label width of 26 set above
    // with 30.
    InitProgressBar();
}

// Resets the display and m_nValue but leaves the timer and m_nCount alone, so a running advance
// goes on from its own count.
void CFixStyleProgressBar::InitProgressBar()
{
    m_nValue = 0;
    m_pProgressBar->setTextVisible(false);
    m_pLabel->setFixedWidth(30);
    m_pProgressBar->setValue(0);
    m_pLabel->setText(tr("0%"));
}

void CFixStyleProgressBar::SetValue(int value)
{
    if (value > 99 || value < 0)
        return;
    m_pProgressBar->setValue(value);
    m_pLabel->setText(tr("%1%").arg(value));
    // SetText may have hidden the label, so a new value brings it back.
    m_pLabel->show();
    m_nValue = value;
    update();
}

void CFixStyleProgressBar::StartAutoProgress(int n)
{
    m_nCount = 1;
    m_pProgressBar->setValue(m_nCount);
    m_pLabel->setText(QString::number(m_nCount) + QLatin1Char('%'));
    // n = 50 gives (50 + 10) * 1000 / 100 = 600 ms per base step. 50% then appears after 50 steps,
    // or 30 s, and 99% after 518 base intervals, about 311 s.
    m_nBaseInterval = (n + 10) * 1000 / 100;
    m_pTimer->start(m_nBaseInterval);
}

void CFixStyleProgressBar::StopAutoProgress()
{
    if (m_pTimer)
        m_pTimer->stop();
}

void CFixStyleProgressBar::UpdateProgressBar()
{
    m_pProgressBar->setValue(m_nCount);
    m_pLabel->setText(QString::number(m_nCount) + QLatin1Char('%'));
    int factor = 1;
    if (m_nCount >= 95)
        factor = 32;
    else if (m_nCount >= 85)
        factor = 16;
    else if (m_nCount >= 75)
        factor = 8;
    else if (m_nCount >= 50)
        factor = 4;
    // Restarting replaces the interval, with a factor chosen from the count just shown: the pause
    // after 50 is four base intervals, after 95 it is 32. At 99 the count stays put, but the timer
    // keeps ticking until it is stopped.
    m_pTimer->start(m_nBaseInterval * factor);
    if (m_nCount < 99)
        ++m_nCount;
}

void CFixStyleProgressBar::SetText(const QString &text)
{
    m_pLabel->setText(text);
    m_pLabel->setVisible(!text.isEmpty());
}

void CFixStyleProgressBar::SetBarWidth(int width) { m_pProgressBar->setFixedWidth(width); }
void CFixStyleProgressBar::SetLabelWidth(int width) { m_pLabel->setFixedWidth(width); }
void CFixStyleProgressBar::SetBarSize(int width, int height) { m_pProgressBar->setFixedSize(width, height); }
void CFixStyleProgressBar::SetLabelSize(int width, int height) { m_pLabel->setFixedSize(width, height); }
void CFixStyleProgressBar::SetSpacing(int spacing) { m_pHorizontalLayout->setSpacing(spacing); }

void CFixStyleProgressBar::SetBarMargins(int left, int top, int right, int bottom)
{
    m_pVerticalLayout->setContentsMargins(left, top, right, bottom);
}

void CFixStyleProgressBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("ZVScanProgressBar"));
}
