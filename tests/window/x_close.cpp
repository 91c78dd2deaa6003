/*
 * Sends a window the WM_DELETE_WINDOW message and looks on the root window for a window manager's
 * mark, each over a short-lived X connection of its own.
 */
#include "tests/window/x_close.h"

#include <X11/Xlib.h>

bool ask_window_to_close(const std::string& display, unsigned long windowId)
{
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowId;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // True means the event went out, not that the window has closed; the program behind it may
    // still refuse.
    const bool sent = XSendEvent(x, windowId, False, NoEventMask, &event) != 0;
    XFlush(x);
    XCloseDisplay(x);
    return sent;
}

bool window_manager_running(const std::string& display)
{
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    // A missing property also returns Success, with no items, so the count has to be tested too.
    const bool running = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type,
                                            &format, &count, &after, &data) == Success &&
                         count > 0;
    if (data) XFree(data);
    XCloseDisplay(x);
    return running;
}
