// Asks a window to close as a window manager's close button does: with a WM_DELETE_WINDOW message to its owner.

#include <cstdlib>
#include <string>
#include <xcb/xcb.h>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

/// Argument: the window's id, as xdotool prints it.
int main(int count, char** arguments) {
    if (count != 2)
        return EXIT_FAILURE;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return EXIT_FAILURE;
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(std::stoul(arguments[1]));
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With no event mask the message goes to the program that made the window.
    xcb_generic_error_t* error =
        xcb_request_check(connection, xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                                                             reinterpret_cast<const char*>(&message)));
    const bool sent = !error && message.type != XCB_ATOM_NONE;
    std::free(error);
    xcb_disconnect(connection);
    return sent ? EXIT_SUCCESS : EXIT_FAILURE;
}
