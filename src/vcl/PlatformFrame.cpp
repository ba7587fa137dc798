/*
 * Reads the frame widths that the window manager publishes as a property on the window. Two round
 * trips to the X server are made, one for the property's atom and one for its value, and any step
 * that yields nothing usable gives zero margins.
 */
#include "PlatformFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void* reply) const noexcept { std::free(reply); }
};

// Looks the name up without creating it (the 1 is only_if_exists), so a name that no client has
// registered gives XCB_ATOM_NONE, as does a failed request.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

QMargins WindowFrameExtents(const QWidget& window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // internalWinId() is 0 until the native window exists; winId() would create one just for this
    // question.
    if (!connection || !window.isWindow() || !window.internalWinId())
        return {};
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.internalWinId()), extents, XCB_ATOM_CARDINAL,
                         0, 4),
        nullptr));
    // Four values of 32 bits make 16 bytes. A window without the property answers with format 0
    // and ends here too.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * 4)
        return {};
    // left, right, top, bottom
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two change places: 2, 3, 30, 4
    // becomes left 2, top 30, right 3, bottom 4.
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}
