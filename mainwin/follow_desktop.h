// The window as the user's desktop has it: room for the user's text size
// inside whatever frame the window manager puts around it, and text that
// reads on the window's blue under the colour theme. It is applied when the
// window is made, again when the window manager's frame becomes known, and
// whenever the text size, the theme or the screen's scale changes while the
// window is open.
#ifndef MAINWIN_FOLLOW_DESKTOP_H
#define MAINWIN_FOLLOW_DESKTOP_H

class wxFrame;

// Called once the controls are laid out in the frame's sizer and filled,
// with the frame at its given size. Where the text fits the given sizes and
// the theme's text reads on the blue, nothing changes.
void FollowDesktop(wxFrame& window);

#endif // MAINWIN_FOLLOW_DESKTOP_H
