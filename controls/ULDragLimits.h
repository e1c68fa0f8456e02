#pragma once
#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QSize>

// Where a dragged dialog's top-left corner may go: far enough on screen to be caught again.
namespace ULDragLimits {

inline QSize AvailableDesktopSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

inline bool Allowed(const QPoint &topLeft, int availableWidth, int availableHeight)
{
    return topLeft.x() > -800 && topLeft.x() <= availableWidth - 200
           && topLeft.y() > 22 && topLeft.y() <= availableHeight - 100;
}

} // namespace ULDragLimits
