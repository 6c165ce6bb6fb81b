// Room for the user's text in the window: text larger than the window's
// fixed sizes were chosen for (GNOME's Large Text, Windows' Text size), and
// the rows whole inside whatever frame the window manager puts around it.
#ifndef MAINWIN_ROOM_FOR_TEXT_H
#define MAINWIN_ROOM_FOR_TEXT_H

class wxFrame;

// Called once the controls are laid out in the frame's sizer and filled,
// with the frame at its given size: where the text fits the given sizes,
// nothing changes. The window is fitted again when the window manager's
// frame becomes known.
void MakeRoomForText(wxFrame& window);

#endif // MAINWIN_ROOM_FOR_TEXT_H
