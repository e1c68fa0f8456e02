/*
 * Shows a short fixed message with a painted badge and an OK button. The constructor builds the
 * widgets once, and RetranslateUi() fills them from m_eNotice, the one piece of state that decides
 * the wording. SetNotice() and a language change both end in RetranslateUi(), so the dialog can
 * switch message or language while it is open. OK closes it through QDialog::accept().
 */
#include "HarpwellNoticeDialog.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The selectors find the children by object name, so a name changed here or in the constructor
// alone drops the style without any error.
const char kStyleSheet[] =
    "CHarpwellNoticeDialog QLabel#label_title { color: #1F2329; font-size: 16px; font-weight: 600; }"
    "CHarpwellNoticeDialog QLabel#label_note { color: #5F6675; font-size: 13px; }"
    "CHarpwellNoticeDialog QPushButton#btn_ok {"
    "  background: #207CFB; color: #FFFFFF; border: none; border-radius: 6px;"
    "  font-size: 14px; padding: 0 16px; }"
    "CHarpwellNoticeDialog QPushButton#btn_ok:hover { background: #3E8EFC; }"
    "CHarpwellNoticeDialog QPushButton#btn_ok:pressed { background: #1766D6; }";

// A round badge in the accent colour; the module's own pictures come with the module.
QPixmap NoticeBadge(int size, qreal ratio)
{
    // The bitmap is allocated in device pixels and then tagged with the ratio, so the painting
    // below stays in logical units: size 48 at ratio 1.5 gives a 72 x 72 bitmap that is still
    // drawn and shown as 48 x 48.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xEA, 0xF2, 0xFF));
    painter.drawEllipse(QRectF(0, 0, size, size));
    painter.setBrush(QColor(0x20, 0x7C, 0xFB));
    // The figures are laid out on a 12-unit grid and centred on x = 6. For size 48 a unit is 4, so
    // the dot spans x 21 to 27 and the bar 21.2 to 26.8, both around 24; the 0.7 radius is half
    // the bar's width and rounds its ends fully.
    const qreal unit = size / 12.0;
    painter.drawEllipse(QRectF(5.25 * unit, 2.6 * unit, 1.5 * unit, 1.5 * unit));
    painter.drawRoundedRect(QRectF(5.3 * unit, 5.0 * unit, 1.4 * unit, 4.6 * unit), 0.7 * unit, 0.7 * unit);
    return pixmap;
}

} // namespace

CHarpwellNoticeDialog::CHarpwellNoticeDialog(QWidget *parent) : ZVStyleDialog(parent)
{
    setObjectName("CHarpwellNoticeDialog");
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(450, 214);
    setStyleSheet(QLatin1String(kStyleSheet));

    m_pIcon = new QLabel(this);
    m_pIcon->setObjectName("label_icon");
    m_pIcon->setFixedSize(48, 48);
    m_pIcon->setPixmap(NoticeBadge(48, devicePixelRatioF()));
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName("label_title");
    m_pTitle->setWordWrap(true);
    m_pNote = new QLabel(this);
    m_pNote->setObjectName("label_note");
    m_pNote->setWordWrap(true);
    m_pNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pBtnOk = new QPushButton(this);
    m_pBtnOk->setObjectName("btn_ok");
    m_pBtnOk->setFixedHeight(34);
    m_pBtnOk->setMinimumWidth(100);
    m_pBtnOk->setCursor(Qt::PointingHandCursor);
    m_pBtnOk->setDefault(true);

    auto *texts = new QVBoxLayout();
    texts->setSpacing(8);
    texts->addWidget(m_pTitle);
    texts->addWidget(m_pNote, 1);
    auto *body = new QHBoxLayout();
    body->setSpacing(18);
    body->addWidget(m_pIcon, 0, Qt::AlignTop);
    body->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_pBtnOk);
    auto *page = new QVBoxLayout(this);
    const int margin = ShadowMargin() + 28;
    page->setContentsMargins(margin, margin, margin, ShadowMargin() + 22);
    page->setSpacing(16);
    page->addLayout(body, 1);
    page->addLayout(buttons);

    connect(m_pBtnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Needs all the labels and the button to exist, since it writes to them; until SetNotice() is
    // called the text is that of RepairNotice.
    RetranslateUi();
}

CHarpwellNoticeDialog::~CHarpwellNoticeDialog() = default;

void CHarpwellNoticeDialog::SetNotice(Notice notice)
{
    m_eNotice = notice;
    RetranslateUi();
}

void CHarpwellNoticeDialog::changeEvent(QEvent *event)
{
    ZVStyleDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void CHarpwellNoticeDialog::RetranslateUi()
{
    // There is no default case: a value outside the enum leaves title and note as they were.
    switch (m_eNotice) {
    case RepairNotice:
        m_pTitle->setText(tr("Fix iTunes"));
        m_pNote->setText(tr("Repairing iTunes and the Apple device services is not available in this "
                            "version yet. Please install or repair iTunes yourself, then connect your "
                            "device again."));
        break;
    case UpdateNotice:
        m_pTitle->setText(tr("Update iTunes"));
        m_pNote->setText(tr("Updating iTunes is not available in this version yet. Please update "
                            "iTunes yourself, then connect your device again."));
        break;
    case AppleServiceNotice:
        m_pTitle->setText(tr("Apple Device Service"));
        m_pNote->setText(tr("Checking the Apple device service..."));
        break;
    case AppleServiceProblem:
        m_pTitle->setText(tr("Apple Device Service"));
        m_pNote->setText(tr("The Apple device service is not working, so your device cannot be "
                            "recognized. Repairing it is not available in this version yet."));
        break;
    }
    m_pBtnOk->setText(tr("OK"));
}
