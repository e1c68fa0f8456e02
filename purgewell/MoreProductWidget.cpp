#include "MoreProductWidget.h"
#include "LanguageManager.h"
#include <QDesktopServices>
#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>
#include <climits>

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
    const int ls = fm.lineSpacing();
    const int w = width();
    // The height seen at polishing is the form's, not the layout's: never draw below the label.
    const int available = m_capturedHeight > 0 ? qMin(m_capturedHeight, height()) : height();
    // Where the lines sit follows the label's direction; how a line reads, and so at which end
    // its ellipsis stands, follows the brief's own script.
    const Qt::LayoutDirection reading = m_content.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    painter.setLayoutDirection(reading);
    Qt::Alignment align = alignment();
    if (m_direction == Qt::RightToLeft && !(align & Qt::AlignHCenter))
        align |= Qt::AlignRight;
    align = QStyle::visualAlignment(m_direction, align);
    QTextLayout layout(m_content, painter.font());
    QTextOption option;
    option.setAlignment(align);
    option.setTextDirection(reading);
    layout.setTextOption(option);
    layout.beginLayout();
    // Only whole lines: the last one that fits carries the rest of the text, cut.
    const int lines = qMax(1, (available + 3) / (ls + 3));
    int y = 0;
    for (int n = 1;; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(w);
        if (n < lines) {
            line.draw(&painter, QPoint(0, y));
            y += ls + 3;
        } else {
            // The rest cut at its logical end: the ellipsis ends the line in its reading direction.
            const QString rest = m_content.mid(line.textStart());
            const int force = reading == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
            painter.drawText(QRect(0, y, w, ls), int(align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | force,
                             fm.elidedText(rest, Qt::ElideRight, w));
            break;
        }
    }
    layout.endLayout();
}

// ---------------------------------------------------------------- CProductInfoWidget

namespace {
const int kNameLines = 2;
const int kSmallestNamePixels = 10;
} // namespace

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
    // Closer to the logo than the form had it: the name may take two lines, and the brief
    // keeps room for two whole lines below it.
    logoRow->setContentsMargins(-1, 0, -1, 2);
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
    m_name->setWordWrap(true);
    auto *detailsRow = new QHBoxLayout();
    detailsRow->setContentsMargins(-1, 2, -1, 0);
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
    m_fullName = info.product;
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

int CProductInfoWidget::NameSizeThatFits()
{
    // The style sheet's size is the largest; read before a size of our own replaces it.
    if (m_nameLargest < 0) {
        ensurePolished();
        m_name->ensurePolished();
        m_nameLargest = QFontInfo(m_name->font()).pixelSize();
    }
    if (layout())
        layout()->activate();
    QFont font = m_name->font();
    font.setPixelSize(m_nameLargest);
    return FitProductName(m_fullName, font, m_name->contentsRect().width(), kNameLines, m_nameLargest,
                          kSmallestNamePixels).pixelSize;
}

void CProductInfoWidget::SetNameSize(int pixelSize)
{
    NameSizeThatFits();
    QFont font = m_name->font();
    font.setPixelSize(m_nameLargest);
    const FittedName fitted = FitProductName(m_fullName, font, m_name->contentsRect().width(), kNameLines,
                                             pixelSize, kSmallestNamePixels);
    m_name->setStyleSheet(fitted.pixelSize == m_nameLargest ? QString()
                                                             : QStringLiteral("font-size: %1px;").arg(fitted.pixelSize));
    m_name->setText(fitted.text);
    m_nameElided = true;
}

void CProductInfoWidget::showEvent(QShowEvent *event)
{
    // Names differ mostly at their end ("... Transfer", "... Rescue"): shown whole on two lines,
    // smaller where that needs it, rather than cut. In the grid, the grid sets one size for all.
    if (!m_nameElided)
        SetNameSize(NameSizeThatFits());
    QFrame::showEvent(event);
}

namespace {

// The lines `text` takes at `width`, or 0 where a word is wider than the width.
int WrappedLines(const QString &text, const QFont &font, int width, QList<int> *starts = nullptr)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // A label's text document keeps one pixel of each line for its cursor.
    const int room = width - 1;
    layout.beginLayout();
    int lines = 0;
    bool fits = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        fits = fits && line.naturalTextWidth() <= room;
        if (starts)
            starts->append(line.textStart());
        ++lines;
    }
    layout.endLayout();
    return fits ? lines : 0;
}

} // namespace

FittedName FitProductName(const QString &name, QFont font, int width, int lines, int largest, int smallest)
{
    for (int size = largest; size >= smallest; --size) {
        font.setPixelSize(size);
        const int needed = WrappedLines(name, font, width);
        if (needed > 0 && needed <= lines)
            return { size, name };
    }
    // Still too long: whole lines as far as they go, the last one cut at its logical end. The
    // cut line is measured alone; wrapped with the others it may break sooner, so the room
    // shrinks until the whole fits.
    font.setPixelSize(smallest);
    const QFontMetrics metrics(font);
    QList<int> starts;
    WrappedLines(name, font, width, &starts);
    const int last = starts.size() <= lines ? 0 : starts.at(lines - 1);
    QString cut;
    for (int room = width; room > 0; room -= 2) {
        cut = name.left(last) + metrics.elidedText(name.mid(last), Qt::ElideRight, room);
        const int needed = WrappedLines(cut, font, width);
        if (needed > 0 && needed <= lines)
            break;
    }
    return { smallest, cut };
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

void CMoreProductWidget::showEvent(QShowEvent *event)
{
    // One size for every name, the largest at which all of them fit: tiles side by side in
    // different sizes look like a mistake.
    if (!m_namesFitted) {
        const QList<CProductInfoWidget *> tiles = findChildren<CProductInfoWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (!tiles.isEmpty()) {
            int size = INT_MAX;
            for (CProductInfoWidget *tile : tiles)
                size = qMin(size, tile->NameSizeThatFits());
            for (CProductInfoWidget *tile : tiles)
                tile->SetNameSize(size);
            m_namesFitted = true;
        }
    }
    QFrame::showEvent(event);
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
