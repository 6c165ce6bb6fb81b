// The accessibility calls that each windowing system makes its own way:
// accessibility_calls_gtk.cpp through ATK, accessibility_calls_msw.cpp
// through the toolkit's MSAA objects and Windows' dialog navigation. A port
// to another windowing system writes these three.
#ifndef DESKTOP_ACCESSIBILITY_CALLS_H
#define DESKTOP_ACCESSIBILITY_CALLS_H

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

#endif // DESKTOP_ACCESSIBILITY_CALLS_H
