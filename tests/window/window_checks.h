// Checks of what the user sees of a converter window, shared by the suites
// that open it at start and those that change the desktop under it.
#ifndef TESTS_WINDOW_WINDOW_CHECKS_H
#define TESTS_WINDOW_WINDOW_CHECKS_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class wxSizer;
class wxSizerItem;
class wxWindow;

std::vector<wxSizerItem*> SizerItems(wxSizer* sizer);

// The frame's controls, row by row, in creation order.
std::vector<std::vector<wxWindow*>> RowWindows(wxWindow* frame);

// What is cut of the window: each control outside it, each label not whole
// within its control (a button's with the room from its border that
// "Convert" has at the ordinary text size), each field less tall than its
// text, the logo not at its size. Empty when everything shows whole.
std::vector<wxString> CutParts(wxWindow* frame);

void ExpectEveryControlAndItsTextWhole(wxWindow* frame);

// A text the window cuts: the control it is shown in, the text, its width
// and the room the control draws text in.
struct CutText
{
    wxWindow* control;
    wxString text;
    int width;
    int room;
};

// Those of the texts that the field or list cuts, measured as the widget
// itself draws them: wider than the room it has for text.
std::vector<CutText> TextsCut(wxWindow& control, const wxArrayString& texts);

// The labels and buttons, whose text is drawn straight on the blue.
std::vector<wxWindow*> TextOnTheBlue(wxWindow* frame);

// Whether each of them is drawn in the colour chosen for the theme now in
// use, the window being active: black where the theme's own does not read
// well on the blue, the theme's own elsewhere.
bool TextColoursFollowTheTheme(wxWindow* frame);

// Their text is drawn in a colour of 4.5:1 or more on the blue, active or
// not, and in an active window in the theme's own colour wherever that
// reads well.
void ExpectTextReadableOnTheBlue(wxWindow* frame);

#endif // TESTS_WINDOW_WINDOW_CHECKS_H
