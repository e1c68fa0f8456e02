#pragma once
#include <QWidget>

// Moves a window so that it is centred over its parent widget; without a parent the window
// system's placement stays. A parent smaller than the window gives a negative offset.
inline void ULCenterOnParent(QWidget *window)
{
    QWidget *parent = window->parentWidget();
    if (!parent)
        return;
    const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
    // Integer division truncates toward zero, as the placement must.
    window->move(origin.x() + (parent->width() - window->width()) / 2,
                 origin.y() + (parent->height() - window->height()) / 2);
}
