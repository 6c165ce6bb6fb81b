// The parts of accessibility that each windowing system does its own way:
// accessibility_gtk.cpp speaks ATK, accessibility_msw.cpp the toolkit's
// MSAA objects and Windows' dialog navigation.
#ifndef MAINWIN_ACCESSIBILITY_PLATFORM_H
#define MAINWIN_ACCESSIBILITY_PLATFORM_H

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

#endif // MAINWIN_ACCESSIBILITY_PLATFORM_H
