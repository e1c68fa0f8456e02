#include "ULComboList.h"
#include "platform/vovodozez/ZVWindowBlending.h"

#include <QBitmap>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLayout>
#include <QListView>
#include <QPainter>
#include <QRegion>

namespace {

// The drop-down keeps the room above and below its list that the box's style asked for when
// the drop-down was made, before the box was polished (a popup menu's margins); the box's
// height for the list leaves that room out when its sheet drops the list below it
// ("combobox-popup: 0"), so the last entry would be cut. Asked again as the drop-down opens,
// the style gives the list the whole height.
class ListRoomRefresh : public QObject
{
public:
    explicit ListRoomRefresh(QWidget *popup) : QObject(popup) { popup->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *popup = static_cast<QWidget *>(watched);
            QEvent styleChange(QEvent::StyleChange);
            QCoreApplication::sendEvent(popup, &styleChange);
            if (QLayout *layout = popup->layout())
                layout->activate();
        }
        return false;
    }
};

// Where no compositor blends windows, the clear pixels of a translucent window show black. There
// the drop-down is an opaque window cut to what its style sheet draws (the list's rounded frame
// and all inside it), so that only the page shows past its corners.
class ListShapeCut : public QObject
{
public:
    explicit ListShapeCut(QWidget *popup) : QObject(popup) { popup->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *popup = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            m_stale = true;
            break;
        case QEvent::Paint:
            // Under the list, where the window's own background would be (clear, so black on
            // such a screen): the list's colour, which its rounded edge blends into.
            if (m_fill.isValid()) {
                QPainter painter(popup);
                painter.fillRect(popup->rect(), m_fill);
            }
            break;
        case QEvent::UpdateRequest:
            // Cut before it is painted; not at its showing, where the combo box keeps its
            // updates off, so that nothing of it could be drawn yet.
            if (m_stale && popup->isVisible() && popup->updatesEnabled()) {
                m_stale = false;
                // Drawn for the cut without the fill.
                m_fill = QColor();
                m_fill = Cut(popup);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Returns the colour inside the list's frame at its bottom, or none.
    static QColor Cut(QWidget *popup)
    {
        if (popup->size().isEmpty())
            return QColor();
        // Drawn without the window's own background, the pixels the sheet leaves clear stay so.
        QImage drawn(popup->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        popup->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRegion shape(QBitmap::fromImage(drawn.createAlphaMask(Qt::ThresholdAlphaDither)));
        if (shape.isEmpty()) {
            popup->clearMask();
            return QColor();
        }
        popup->setMask(shape);
        const QColor inside = QColor::fromRgba(drawn.pixel(drawn.width() / 2, drawn.height() - 3));
        return inside.alpha() == 255 ? inside : QColor();
    }

    bool m_stale = true;
    QColor m_fill;
};

} // namespace

void ULUseStyledList(QComboBox *combo)
{
    // The combo box owns the view; a plain list view draws its entries through the style, so the
    // style sheet's item rules reach them.
    auto *list = new QListView();
    // The skin's style sheets draw every such list alike by this mark.
    list->setProperty("ulStyledList", true);
    combo->setView(list);
    QWidget *popup = combo->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    if (ZVWindowBlendingOfPlatform() == ZVWindowBlending::Cut)
        new ListShapeCut(popup);
    else
        popup->setAttribute(Qt::WA_TranslucentBackground);
    // Made last, so it filters first: the list has its whole height before it is cut.
    new ListRoomRefresh(popup);
}
