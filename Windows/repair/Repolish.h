#pragma once
#include <QStyle>
#include <QWidget>

namespace RepairPages {
// Applies a dynamic property the style sheets select on at once.
inline void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
}
