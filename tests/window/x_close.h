// Asks a window to close as its close button would (WM_DELETE_WINDOW), kept apart from
// the tests because Xlib's headers define names such as None and Status.
#pragma once

#include <string>

bool ask_window_to_close(const std::string& display, unsigned long windowId);

// True once a window manager has announced itself on the display's root window.
bool window_manager_running(const std::string& display);
