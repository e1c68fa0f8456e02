#include "ULComboList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QListView>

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
    popup->setAttribute(Qt::WA_TranslucentBackground);
    new ListRoomRefresh(popup);
}
