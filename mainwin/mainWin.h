// The converter's only window: its controls, the unit catalogue and the
// three commands (category choice, Convert, Close).
#ifndef MAINWIN_MAINWIN_H
#define MAINWIN_MAINWIN_H

#include <wx/frame.h>

#include "catalogue/unit_tables.h"
#include "desktop/fit_to_desktop.h"

class wxChoice;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

enum
{
    ID_MAIN_WINDOW      = 10000,
    ID_CATEGORY_CHOICE  = 10001,
    ID_FROM_VALUE_TEXT  = 10002,
    ID_TO_VALUE_TEXT    = 10003,
    ID_FROM_UNIT_COMBO  = 10004,
    ID_TO_UNIT_COMBO    = 10005,
    ID_CONVERT_BUTTON   = 10006,
    ID_CLOSE_BUTTON     = 10007,
    ID_EMPTY_LABEL      = 10008
};

// The light sky blue of the window and its buttons.
inline wxColour WindowColour()
{
    return wxColour(107, 191, 237);
}

class mainWin : public wxFrame
{
    wxDECLARE_CLASS(mainWin);

public:
    mainWin(wxWindow* parent, wxWindowID id, const wxString& caption,
            const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);

    void Init();
    void CreateControls();

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);

    void OnCategorySelected(wxCommandEvent& event);
    void OnConvertClick(wxCommandEvent& event);
    void OnExitClick(wxCommandEvent& event);

    bool IsNumber(wxString text);

    // Each field and list with the texts it must show whole.
    std::vector<TextsShown> TextsToShowWhole() const;

    // Controls, owned by the frame as its children.
    wxChoice*     categoryChoice;
    wxTextCtrl*   fromValueText;
    wxTextCtrl*   toValueText;
    wxComboBox*   fromUnitCombo;
    wxComboBox*   toUnitCombo;
    wxStaticText* emptyLabel;

    // The unit catalogue, filled once by Init.
    wxArrayString categoryNames;
    wxArrayString areaUnits;
    wxArrayString densityUnits;
    wxArrayString lengthUnits;
    wxArrayString pressureUnits;
    wxArrayString speedUnits;
    wxArrayString temperatureUnits;
    wxArrayString timeUnits;
    wxArrayString volumeUnits;
    wxArrayString weightUnits;
    wxArrayString unitLists[20];
    double        factorTable[catalogue::CategoryCount][catalogue::kMaxUnits] = {};

    wxDECLARE_EVENT_TABLE();
};

#endif // MAINWIN_MAINWIN_H
