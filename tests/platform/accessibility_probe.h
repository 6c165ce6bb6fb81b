// What assistive technology and the screen see of a control, read the way
// each windowing system exposes it: accessibility_probe_gtk.cpp through the
// widgets' ATK objects (what AT-SPI hands to screen readers),
// accessibility_probe_msw.cpp through the toolkit's MSAA objects.
#ifndef TESTS_PLATFORM_ACCESSIBILITY_PROBE_H
#define TESTS_PLATFORM_ACCESSIBILITY_PROBE_H

#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>

#include <vector>

class wxWindow;

// The windowing system's own widget or window that holds the keyboard focus
// in the frame: a combo box's entry and arrow button count each on its own.
const void* FocusedPart(wxWindow& frame);

// The frame's control that holds the keyboard focus, in itself or in one
// of its inner parts; NULL if none does.
wxWindow* FocusedControl(wxWindow& frame);

// The name announced for the control itself.
wxString AccessibleName(wxWindow& control);

// The names announced for each part of the control that takes the focus
// (on GTK, the entry and arrow button of a combo box), the control itself
// when it takes the focus directly.
std::vector<wxString> FocusableNames(wxWindow& control);

// Whether the windowing system relates a control to its visible label
// (ATK does; MSAA knows names only).
bool HasLabelRelations();

// The labels that the control is said to be labelled by.
std::vector<wxString> LabelledBy(wxWindow& control);

// Whether screen readers are told to pass the picture over.
bool IsDecorative(wxWindow& picture);

// The colour the control's text is drawn in.
wxColour DrawnTextColour(wxWindow& control);

// The width, in pixels, of the area where a text field, a combo box's edit
// field or a choice draws its text: what of a text wider than that is cut.
int TextRoom(wxWindow& control);

// Whether the control and every part inside it (a combo box's entry and
// arrow button, a field's text) are laid out from right to left.
bool LaidOutRightToLeft(wxWindow& control);

// The pixels of the window's inside as it has drawn them.
wxImage DrawnPixels(wxWindow& window);

#endif // TESTS_PLATFORM_ACCESSIBILITY_PROBE_H
