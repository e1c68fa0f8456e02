#include "MoreProductWidget.h"
#include "LanguageManager.h"
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>
#include <QVBoxLayout>

bool OpenWebLink(const QString &link)
{
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------- ElidedLabel

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent), m_direction(parent ? parent->layoutDirection() : Qt::LeftToRight)
{
}

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : ElidedLabel(parent)
{
    setText(text);
}

void ElidedLabel::setText(const QString &text)
{
    m_content = text;
    QLabel::setText(text);
    update();
}

bool ElidedLabel::event(QEvent *event)
{
    const bool result = QLabel::event(event);
    if (event->type() == QEvent::Polish)
        m_capturedHeight = height();
    return result;
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics fm = painter.fontMetrics();
    painter.setLayoutDirection(m_direction);
    const int ls = fm.lineSpacing();
    const int w = width();
    const int available = m_capturedHeight > 0 ? m_capturedHeight : height();
    QTextLayout layout(m_content, painter.font());
    QTextOption option;
    Qt::Alignment align = alignment();
    if (m_direction == Qt::RightToLeft && !(align & Qt::AlignHCenter))
        align |= Qt::AlignRight;
    option.setAlignment(align);
    option.setTextDirection(m_direction);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(w);
        if (available >= y + 2 * ls) {
            line.draw(&painter, QPoint(0, y));
            y += ls + 3;
        } else {
            const QString rest = m_content.mid(line.textStart());
            painter.drawText(QPoint(0, y + fm.ascent()), fm.elidedText(rest, Qt::ElideRight, w));
            break;
        }
    }
    layout.endLayout();
}

// ---------------------------------------------------------------- CProductInfoWidget

CProductInfoWidget::CProductInfoWidget(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CProductInfoWidget"));
    resize(122, 120);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *logoRow = new QHBoxLayout();
    logoRow->setContentsMargins(-1, 6, -1, 8);
    logoRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("label_logo"));
    m_logo->setFixedSize(40, 40);
    m_logo->setScaledContents(true);
    logoRow->addWidget(m_logo);
    logoRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("label_appName"));
    m_name->setAlignment(Qt::AlignCenter);
    auto *detailsRow = new QHBoxLayout();
    detailsRow->setContentsMargins(-1, 5, -1, 0);
    m_details = new ElidedLabel(this);
    m_details->setObjectName(QStringLiteral("label_details"));
    m_details->setAlignment(Qt::AlignCenter);
    m_details->setWordWrap(false);
    detailsRow->addWidget(m_details);
    layout->addLayout(logoRow);
    layout->addWidget(m_name);
    layout->addLayout(detailsRow, 1);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void CProductInfoWidget::SetProductInfo(const ST_PRODUCT_INFO &info)
{
    m_name->setText(info.product);
    m_name->setToolTip(info.product);
    m_details->setText(info.brief);
    m_details->setToolTip(info.brief);
    m_link = info.link;

    QPointer<QLabel> logo(m_logo);
    CHttpRequestMgr::GetInstance()->RequestLogo(QUrl(info.img), [logo](const QPixmap &pixmap) {
        if (logo && !pixmap.isNull())
            logo->setPixmap(pixmap);
    });
}

void CProductInfoWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    QFrame::mousePressEvent(event);
}

void CProductInfoWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed) {
        m_pressed = false;
        OpenWebLink(m_link);
    }
    QFrame::mouseReleaseEvent(event);
}

void CProductInfoWidget::showEvent(QShowEvent *event)
{
    if (!m_nameElided) {
        m_name->setText(m_name->fontMetrics().elidedText(m_name->text(), Qt::ElideRight, m_name->width()));
        m_nameElided = true;
    }
    QFrame::showEvent(event);
}

// ---------------------------------------------------------------- CMoreProductWidget

CMoreProductWidget::CMoreProductWidget(QWidget *parent)
    : QFrame(parent)
{
    setLayout(&m_grid);
    m_grid.setContentsMargins(0, 0, 0, 0);
    m_grid.setVerticalSpacing(10);
    m_grid.setHorizontalSpacing(16);
}

void CMoreProductWidget::SetProductList(const QVector<ST_PRODUCT_INFO> &list)
{
    const int n = list.size();
    int c = 0;
    for (int i = 0; i < n; ++i) {
        const int row = i / 3;
        auto *tile = new CProductInfoWidget(this);
        tile->setMinimumSize(122, 120);
        tile->setMaximumSize(122, 120);
        tile->SetProductInfo(list[i]);
        m_grid.addWidget(tile, row, c);
        if (c == 2) {
            m_grid.addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 3, 1, 1);
            c = 0;
        } else {
            ++c;
        }
    }
    auto *link = new QLabel(this);
    link->setObjectName(QStringLiteral("label_moreProducts"));
    link->setMinimumSize(122, 120);
    link->setMaximumSize(122, 120);
    link->setWordWrap(true);
    link->setAlignment(Qt::AlignCenter);
    link->setText(CLanguageManager::GetInstance()->Translate(QStringLiteral("More products...")));
    connect(link, &QLabel::linkActivated, this, [this] { emit SignalMoreProductClicked(); });
    m_grid.addWidget(link, n / 3, n % 3);
    m_grid.addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), n / 3 + 1, 0, 1, 1);
}
