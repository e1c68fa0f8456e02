#include "ZVWindowBlending.h"
#include <QByteArray>
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <cstdlib>

namespace {

bool XCompositorRunning()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    bool running = false;
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (atom) {
        if (atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            if (owner) {
                running = owner->owner != XCB_WINDOW_NONE;
                std::free(owner);
            }
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return running;
}

} // namespace

ZVWindowBlending ZVWindowBlendingOfPlatform()
{
    static const ZVWindowBlending blending = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb"))
            return XCompositorRunning() ? ZVWindowBlending::Blended : ZVWindowBlending::Cut;
        if (platform.startsWith(QLatin1String("wayland")))
            return ZVWindowBlending::Blended;
        return ZVWindowBlending::None;
    }();
    return blending;
}
