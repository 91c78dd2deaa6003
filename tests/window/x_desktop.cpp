/*
 * Talks to the X server and its window manager through Xlib: it closes and maximises windows,
 * measures them, and puts up a dock panel. The free functions each open a connection, do one job
 * and close it again, giving false or an empty optional when the display cannot be opened.
 * ReservedPanel instead holds its connection for as long as it lives, because its window goes when
 * the connection does. Property reads of four numbers go through long_property, and requests meant
 * for the window manager through send_to_manager.
 */
#include "tests/window/x_desktop.h"

#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The first `count` longs of a window's property, none when it has fewer.
std::optional<std::vector<long>> long_property(Display* x, Window window, const char* name, unsigned long count)
{
    Atom type = 0;
    int format = 0;
    unsigned long got = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so `count` asks for exactly that many values. A
    // property that is missing or of another type still gives Success but no items, which the `got
    // < count` test catches.
    if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, static_cast<long>(count), False, XA_CARDINAL,
                           &type, &format, &got, &after, &data) != Success ||
        format != 32 || got < count) {
        // Xlib may hand back a buffer even when there are too few items, so it is freed on this
        // path as well.
        if (data) XFree(data);
        return std::nullopt;
    }
    // Xlib delivers format 32 items as C longs, even where a long is 64 bits wide, so the buffer
    // must be read as longs and not as 32-bit integers.
    const auto* values = reinterpret_cast<const long*>(data);
    std::vector<long> result(values, values + count);
    XFree(data);
    return result;
}

void send_to_manager(Display* x, Window window, const char* message, long a, long b, long c)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, message, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = a;
    event.xclient.data.l[1] = b;
    event.xclient.data.l[2] = c;
    event.xclient.data.l[3] = 1;  // from an ordinary application
    // The event goes to the root window while its window field names the window concerned. The two
    // substructure masks are what bring it to the window manager, which listens there with them.
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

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
    // With an empty event mask the server delivers the event to the client that created the
    // window. The result speaks of the sending, not of the window closing.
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
    // One item of whatever type is enough: the property's presence is the sign, and its value is
    // not looked at.
    const bool running = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type,
                                            &format, &count, &after, &data) == Success &&
                         count > 0;
    if (data) XFree(data);
    XCloseDisplay(x);
    return running;
}

// If the display cannot be opened the constructor returns early, connection_ stays null and ok()
// is false.
ReservedPanel::ReservedPanel(const std::string& display, int height)
{
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return;
    const int screenW = DisplayWidth(x, DefaultScreen(x)), screenH = DisplayHeight(x, DefaultScreen(x));
    const Window panel = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, screenH - height, screenW, height, 0, 0,
                                             0x404040);
    const Atom dock = XInternAtom(x, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(x, panel, XInternAtom(x, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each along its edge.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, screenW - 1};
    XChangeProperty(x, panel, XInternAtom(x, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    // The older property holds just the first four widths, so it reuses the start of the same
    // array.
    XChangeProperty(x, panel, XInternAtom(x, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    // Placed where it asks to be, as a panel is, not where the window manager would choose.
    XSizeHints hints{};
    hints.flags = USPosition | PPosition;
    hints.x = 0;
    hints.y = screenH - height;
    XSetWMNormalHints(x, panel, &hints);
    // Type, struts and position are all set before the window is mapped, so the window manager
    // finds them when it first handles the panel.
    XMapWindow(x, panel);
    // Waits until the server has processed the requests; the window manager may still need a
    // moment to shrink the work area.
    XSync(x, False);
    connection_ = x;
}

ReservedPanel::~ReservedPanel()
{
    // Closing the connection makes the server destroy the panel window, so it needs no separate
    // call.
    if (connection_) XCloseDisplay(static_cast<Display*>(connection_));
}

std::optional<XBox> work_area(const std::string& display)
{
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return std::nullopt;
    // The property has four numbers for each desktop, so the first four are the first desktop's x,
    // y, width and height.
    const auto area = long_property(x, DefaultRootWindow(x), "_NET_WORKAREA", 4);
    XCloseDisplay(x);
    if (!area) return std::nullopt;
    return XBox{static_cast<int>((*area)[0]), static_cast<int>((*area)[1]), static_cast<int>((*area)[2]),
                static_cast<int>((*area)[3])};
}

std::optional<XBox> framed_box(const std::string& display, unsigned long windowId)
{
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return std::nullopt;
    std::optional<XBox> box;
    XWindowAttributes attributes{};
    Window child = 0;
    int left = 0, top = 0;
    // A window without this property counts as having no frame, and its own area is returned as
    // the box.
    const auto frame = long_property(x, windowId, "_NET_FRAME_EXTENTS", 4);
    if (XGetWindowAttributes(x, windowId, &attributes) &&
        XTranslateCoordinates(x, windowId, DefaultRootWindow(x), 0, 0, &left, &top, &child)) {
        // left, right, top, bottom
        const std::vector<long> extents = frame ? *frame : std::vector<long>{0, 0, 0, 0};
        // A client area of 800 x 600 at (105, 130) with extents 5, 5, 30, 5 gives a box at (100,
        // 100) of 810 x 635.
        box = XBox{left - static_cast<int>(extents[0]), top - static_cast<int>(extents[2]),
                   attributes.width + static_cast<int>(extents[0] + extents[1]),
                   attributes.height + static_cast<int>(extents[2] + extents[3])};
    }
    XCloseDisplay(x);
    return box;
}

bool ask_to_maximise(const std::string& display, unsigned long windowId)
{
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    constexpr long add = 1;
    // One message can change two states, so both directions are asked for together.
    send_to_manager(x, windowId, "_NET_WM_STATE", add,
                    static_cast<long>(XInternAtom(x, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                    static_cast<long>(XInternAtom(x, "_NET_WM_STATE_MAXIMIZED_HORZ", False)));
    XSync(x, False);
    XCloseDisplay(x);
    // True says that the request was sent; the window manager acts on it later, or not at all, so
    // a caller has to look at the window to know.
    return true;
}
