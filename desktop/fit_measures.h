// What the fit to the desktop reads from the windowing system, which each
// one measures its own way: fit_measures_gtk.cpp asks GTK's widgets, style
// and screen, fit_measures_msw.cpp Windows' controls and the toolkit. A
// port to another windowing system writes these four.
#ifndef DESKTOP_FIT_MEASURES_H
#define DESKTOP_FIT_MEASURES_H

class wxColour;
class wxControl;
class wxWindow;

// How many times larger than the ordinary text the window's text is drawn
// now: 1 for the desktop's usual font at a screen of 100 %, for which the
// window's sizes were chosen.
double TextScale(const wxWindow& window);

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

#endif // DESKTOP_FIT_MEASURES_H
