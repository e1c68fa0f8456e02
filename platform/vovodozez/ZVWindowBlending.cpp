/*
 * Decides how a translucent window can be shown, from the Qt platform name and, on X, from whether
 * a compositor is running. A forced value is checked on each call and wins. Without one, the
 * platform's answer is worked out once and kept, so a compositor started or stopped later goes
 * unnoticed.
 */
#include "ZVWindowBlending.h"
#include "VovodozezControl.h"
#include <QByteArray>
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <atomic>
#include <cstdlib>

namespace {

// A blending set by a test in place of the platform's; -1: none set.
std::atomic<int> g_forcedBlending{ -1 };

bool XCompositorRunning()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    // xcb_connect returns an object even when it fails, so that one is disconnected too.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    // A compositor owns the selection named after its screen, e.g. _NET_WM_CM_S0 for screen 0.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    bool running = false;
    // The 1 asks only for an existing atom; none means no compositor has claimed the name.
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
    const int forced = g_forcedBlending.load();
    if (forced >= 0)
        return ZVWindowBlending(forced);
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

namespace VovodozezControl {

void SetWindowBlending(ZVWindowBlending blending) { g_forcedBlending.store(int(blending)); }

void ClearWindowBlending() { g_forcedBlending.store(-1); }

} // namespace VovodozezControl
