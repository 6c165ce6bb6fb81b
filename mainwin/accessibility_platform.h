// The parts of accessibility that each windowing system does its own way:
// accessibility_gtk.cpp speaks ATK, accessibility_msw.cpp the toolkit's
// MSAA objects and Windows' dialog navigation.
#ifndef MAINWIN_ACCESSIBILITY_PLATFORM_H
#define MAINWIN_ACCESSIBILITY_PLATFORM_H

class wxColour;
class wxControl;
class wxFrame;
class wxString;
class wxWindow;

// Tab and Shift+Tab move the focus through the frame's controls.
void EnableTabNavigation(wxFrame& frame);

// The name a screen reader announces for the control, without changing
// what it shows.
void NameForScreenReaders(wxWindow& control, const wxString& name);

// A picture that says nothing a screen reader should read.
void MarkDecorative(wxWindow& picture);

// The height the windowing system itself asks for the control.
int NativeHeight(wxWindow& control);

// The width the control needs to show a text of the given width whole: the
// text and what the windowing system draws around it (frame, margins, a
// list's arrow), as large as the control's font makes them.
int NativeWidthForText(wxControl& control, int textWidth);

// The colour the theme gives a button's (or a label's) text while its
// window is not the active one: GTK's backdrop state. Windows draws an
// inactive window's controls as it draws an active one's, in `active`.
wxColour InactiveTextColour(bool button, const wxColour& active);

#endif // MAINWIN_ACCESSIBILITY_PLATFORM_H
