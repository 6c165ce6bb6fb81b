// The desktop's settings that change how the window must look while it is
// open: the text size, the theme and colours, the screen's scale. Each
// windowing system tells of them its own way: change_notifications_gtk.cpp
// through GTK's settings, change_notifications_msw.cpp through Windows'
// messages. A port to another windowing system writes this one call.
#ifndef DESKTOP_CHANGE_NOTIFICATIONS_H
#define DESKTOP_CHANGE_NOTIFICATIONS_H

#include <functional>

class wxFrame;

// Calls back, once per change and after the window's controls have taken it
// in (their new text size and theme colours), whenever the desktop's text
// size, theme or scale changes while the window is open.
void WatchDesktopChanges(wxFrame& window, std::function<void()> changed);

#endif // DESKTOP_CHANGE_NOTIFICATIONS_H
