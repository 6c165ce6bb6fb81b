// Room for text larger than the window's fixed sizes were chosen for, as a
// user with low vision sets it (GNOME's Large Text, Windows' Text size).
#ifndef MAINWIN_LARGER_TEXT_H
#define MAINWIN_LARGER_TEXT_H

class wxFrame;

// Called once the controls are laid out in the frame's sizer and filled:
// where the text fits the given sizes, nothing changes.
void MakeRoomForLargerText(wxFrame& window);

#endif // MAINWIN_LARGER_TEXT_H
