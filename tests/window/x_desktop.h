// What the tests ask of the X server and its window manager, kept apart from the tests
// because Xlib's headers define names such as None and Status.
#pragma once

#include <optional>
#include <string>

// Asks a window to close as its close button would (WM_DELETE_WINDOW).

bool ask_window_to_close(const std::string& display, unsigned long windowId);

// True once a window manager has announced itself on the display's root window.
bool window_manager_running(const std::string& display);

struct XBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// A desktop's panel along the bottom of the screen, `height` pixels tall: a dock window that
// reserves its strip (_NET_WM_STRUT_PARTIAL), as desktop panels do. It stays while the
// object lives.
class ReservedPanel {
public:
    ReservedPanel(const std::string& display, int height);
    ~ReservedPanel();
    ReservedPanel(const ReservedPanel&) = delete;
    ReservedPanel& operator=(const ReservedPanel&) = delete;
    bool ok() const { return connection_ != nullptr; }

private:
    void* connection_ = nullptr;
};

// The usable area the window manager announces (_NET_WORKAREA of the first desktop).
std::optional<XBox> work_area(const std::string& display);
// A top-level window's outer box on the screen, the window manager's frame included
// (_NET_FRAME_EXTENTS around the window's own area).
std::optional<XBox> framed_box(const std::string& display, unsigned long windowId);
// Asks the window manager to maximise the window, as its title bar's button does.
bool ask_to_maximise(const std::string& display, unsigned long windowId);
