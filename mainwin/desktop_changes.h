// The desktop's settings that change how the window must look while it is
// open: the text size, the theme and colours, the screen's scale. Each
// windowing system tells of them its own way: desktop_changes_gtk.cpp
// through GTK's settings, desktop_changes_msw.cpp through Windows' messages.
#ifndef MAINWIN_DESKTOP_CHANGES_H
#define MAINWIN_DESKTOP_CHANGES_H

#include <functional>

class wxFrame;
class wxWindow;

// Calls back, once per change and after the window's controls have taken it
// in (their new text size and theme colours), whenever the desktop's text
// size, theme or scale changes while the window is open.
void WatchDesktopChanges(wxFrame& window, std::function<void()> changed);

// How many times larger than the ordinary text the window's text is drawn
// now: 1 for the desktop's usual font at a screen of 100 %, for which the
// window's sizes were chosen.
double TextScale(const wxWindow& window);

#endif // MAINWIN_DESKTOP_CHANGES_H
