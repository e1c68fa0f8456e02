#include "ULComboList.h"

#include <QComboBox>
#include <QListView>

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
}
