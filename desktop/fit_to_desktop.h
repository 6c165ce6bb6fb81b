// The window as the user's desktop needs it: room for their text, which can
// be larger than the window's fixed sizes were chosen for (GNOME's Large
// Text, Windows' Text size); text colours that read well on the window's
// blue under any theme; and every row whole inside whatever frame the window
// manager puts around it. With text larger than the ordinary, for which the
// window's sizes were chosen, each field and list also takes the room its
// widest text needs. All three are worked out at start and whenever
// the text size, the theme or the screen's scale changes while the window is
// open; the sizes again when the frame becomes known.
#ifndef DESKTOP_FIT_TO_DESKTOP_H
#define DESKTOP_FIT_TO_DESKTOP_H

#include <wx/arrstr.h>

#include <vector>

class wxControl;
class wxFrame;

// A field or a list and the texts it is to show whole.
struct TextsShown
{
    wxControl* control;
    wxArrayString texts;
};

// Called once the controls are laid out in the frame's sizer and filled,
// with the frame at its given size: where the text fits the given sizes and
// the theme's colours read well, nothing changes. The window is fitted again
// when the window manager's frame becomes known and at each change.
void FitToDesktop(wxFrame& window, std::vector<TextsShown> shown);

#endif // DESKTOP_FIT_TO_DESKTOP_H
