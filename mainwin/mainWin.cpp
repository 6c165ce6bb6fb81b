/*
 * Builds the converter's window, sizes it and closes it. The constructor runs Init and then
 * Create, which makes the frame, adds the controls, fits the window to the desktop and centres it.
 * The event table sends the category choice and the two button clicks to their handlers.
 */
#include "mainwin/mainWin.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/icon.h>
#include <wx/textctrl.h>

#ifndef wxHAS_IMAGES_IN_RESOURCES
    #include "resources/VLicon.xpm"
#endif

wxIMPLEMENT_CLASS(mainWin, wxFrame);

wxBEGIN_EVENT_TABLE(mainWin, wxFrame)
    EVT_CHOICE(ID_CATEGORY_CHOICE, mainWin::OnCategorySelected)
    EVT_BUTTON(ID_CONVERT_BUTTON,  mainWin::OnConvertClick)
    EVT_BUTTON(ID_CLOSE_BUTTON,    mainWin::OnExitClick)
wxEND_EVENT_TABLE()

mainWin::mainWin(wxWindow* parent, wxWindowID id, const wxString& caption,
                 const wxPoint& pos, const wxSize& size, long style)
{
    // CreateControls reads the unit lists for its opening conversion, so the catalogue has to be
    // filled before Create runs.
    Init();
    Create(parent, id, caption, pos, size, style);
}

bool mainWin::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& pos, const wxSize& size, long style)
{
    wxFrame::Create(parent, id, caption, pos, size, style);
    SetBackgroundColour(WindowColour());
    CreateControls();
    SetIcon(GetIconResource("VLicon.ico"));
    // Once the unit lists are filled, which widens them with larger text.
    FitToDesktop(*this, TextsToShowWhole());
    // Centred last, because the fit can change the window's size.
    Centre(wxBOTH);
    return true;
}

std::vector<TextsShown> mainWin::TextsToShowWhole() const
{
    wxArrayString unitNames;
    for ( int c = 0; c < catalogue::CategoryCount; ++c )
        WX_APPEND_ARRAY(unitNames, unitLists[c]);
    // A result with millions before the point, such as a square statute
    // mile in square meters, in the user's own digits and separator.
    const wxArrayString results(1, wxString::Format("%f", 2589988.110336));
    return { { categoryChoice, categoryNames },
             { fromValueText, results }, { toValueText, results },
             { fromUnitCombo, unitNames }, { toUnitCombo, unitNames } };
}

wxIcon mainWin::GetIconResource(const wxString& name)
{
    if ( name == "VLicon.ico" )
        return wxICON(VLicon);
    return wxNullIcon;
}

void mainWin::OnExitClick(wxCommandEvent& WXUNUSED(event))
{
    // Destroy puts off deleting a frame until idle time, so the button whose click is being
    // handled outlives this call.
    Destroy();
}
