// The least a program showing the converter's eleven controls can cost: the
// same controls in the same rows, filled as the converter opens (the nine
// categories, the length units, the logo, "1" and its result), in the
// user's locale, but without the catalogue, the conversion or anything
// else of the converter's own. With "first-paint" it ends after painting
// once, as the converter's exercise binary does.
#include "bench/first_paint.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>

#include "resources/logo.xpm"

namespace
{

const char* const kCategories[] =
{
    "Area", "Density", "Length", "Pressure", "Speed", "Temperature", "Time", "Volume", "Weight"
};

// In the order of the catalogue's length units, so that positions 0 and 12 below are nautical
// miles and meters.
const char* const kLengths[] =
{
    "nautical miles", "kilometers", "centimeters", "millimeters", "microns", "inches", "yards",
    "fathoms", "cables (US)", "cables (British)", "statute miles", "feet", "meters"
};

// Returns the frame unshown, so that the caller can still bind to its first paint. The frame owns
// its controls and, through SetSizer, the rows.
wxFrame* BuildControls()
{
    wxFrame* frame = new wxFrame(NULL, wxID_ANY, "Bare controls", wxDefaultPosition,
                                 wxSize(350, 230),
                                 wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    const wxColour blue(107, 191, 237);
    frame->SetBackgroundColour(blue);
    const int centred = wxALIGN_CENTER_VERTICAL | wxALL;

    wxBoxSizer* rows = new wxBoxSizer(wxVERTICAL);
    frame->SetSizer(rows);
    wxBoxSizer* row[4];
    // The loop variable is a reference to the pointer, so each new sizer is stored in the array
    // for the code below.
    for ( wxBoxSizer*& r : row )
    {
        r = new wxBoxSizer(wxHORIZONTAL);
        rows->Add(r, 0, wxEXPAND | wxALL, 5);
    }

    wxArrayString categories, lengths;
    for ( const char* name : kCategories )
        categories.Add(name);
    for ( const char* name : kLengths )
        lengths.Add(name);
    row[0]->Add(new wxStaticText(frame, wxID_STATIC, "Convert Units of"), 0, centred, 5);
    wxChoice* category = new wxChoice(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      categories);
    // Position 2 is "Length", the category whose units fill both lists below.
    category->SetSelection(2);
    row[0]->Add(category, 1, centred, 5);

    row[1]->Add(new wxTextCtrl(frame, wxID_ANY, "1"), 1, centred, 5);
    row[1]->Add(new wxStaticText(frame, wxID_STATIC, "="), 0, centred, 5);
    // One nautical mile in meters, written as fixed text: nothing is computed here.
    row[1]->Add(new wxTextCtrl(frame, wxID_ANY, "1852.000000"), 1, centred, 5);

    // The left list shows the first unit, the right list the thirteenth and last.
    for ( int selected : { 0, 12 } )
    {
        wxComboBox* units = new wxComboBox(frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                           wxDefaultSize, lengths, wxCB_DROPDOWN);
        units->SetSelection(selected);
        row[2]->Add(units, 1, centred, 5);
    }

    row[3]->Add(new wxStaticBitmap(frame, wxID_STATIC, wxBitmap(logo_xpm), wxDefaultPosition,
                                   wxSize(121, 48)), 0, centred, 5);
    // The empty label has the row's only stretching share (proportion 1), so it takes the spare
    // width and keeps the two buttons at the far end.
    row[3]->Add(new wxStaticText(frame, wxID_ANY, wxEmptyString), 1, wxEXPAND | wxALL, 5);
    // A height of -1 leaves the button its default height; only the width is fixed.
    wxButton* convert = new wxButton(frame, wxID_ANY, "Convert", wxDefaultPosition,
                                     wxSize(55, -1));
    convert->SetBackgroundColour(blue);
    row[3]->Add(convert, 0, centred, 5);
    wxButton* close = new wxButton(frame, wxID_ANY, "Close", wxDefaultPosition, wxSize(47, -1));
    close->SetToolTip("Exit Converter");
    close->SetBackgroundColour(blue);
    row[3]->Add(close, 0, centred, 5);

    // No Fit is called on the frame, so it is centred at the size given above, whatever its
    // controls would ask for.
    frame->Centre(wxBOTH);
    return frame;
}

} // namespace

// OnInit does not call wxApp::OnInit, which would parse the command line and reject "first-paint"
// as an unexpected parameter.
class BareControlsApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxUILocale::UseDefault();
        wxFrame* frame = BuildControls();
        // Bound before Show, so that the first paint cannot be missed.
        if ( argc > 1 && argv[1] == "first-paint" )
            CloseAfterFirstPaint(frame);
        frame->Show(true);
        return true;
    }
};

wxIMPLEMENT_APP(BareControlsApp);
