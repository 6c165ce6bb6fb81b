// What lets everyone use the window: the keyboard reaches every control and
// screen readers hear a name for each one. (Its text stays readable and
// whole under any theme and text size through fit_to_desktop.h.)
#ifndef DESKTOP_ACCESSIBILITY_H
#define DESKTOP_ACCESSIBILITY_H

#include <wx/string.h>

#include <vector>

class wxFrame;
class wxWindow;

// A control and the name a screen reader is to announce for it.
struct ScreenReaderName
{
    wxWindow* control;
    wxString name;
};

// Called once the controls exist, with a name for each control that has no
// label of its own to be read by; the window looks the same. Its pictures
// are left unread.
void MakeAccessible(wxFrame& window, const std::vector<ScreenReaderName>& names);

#endif // DESKTOP_ACCESSIBILITY_H
