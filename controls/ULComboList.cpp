#include "ULComboList.h"

#include <QComboBox>
#include <QListView>

void ULUseStyledList(QComboBox *combo)
{
    // The combo box owns the view; a plain list view draws its entries through the style, so the
    // style sheet's item rules reach them.
    combo->setView(new QListView());
    QWidget *popup = combo->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
}
