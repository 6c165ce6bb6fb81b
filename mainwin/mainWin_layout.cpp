#include "mainwin/mainWin.h"

#include "desktop/accessibility.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "resources/logo.xpm"

void mainWin::CreateControls()
{
    // Sizes are for a screen at 100 %; on Windows at a larger scale they grow
    // with it, elsewhere the toolkit's pixels already do.
    const int border = FromDIP(5);

    wxBoxSizer* rows = new wxBoxSizer(wxVERTICAL);
    SetSizer(rows);

    wxBoxSizer* categoryRow = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(categoryRow, 0, wxEXPAND | wxALL, border);

    wxStaticText* categoryLabel = new wxStaticText(this, wxID_STATIC,
        wxGetTranslation("Convert Units of"), wxDefaultPosition, wxDefaultSize, 0);
    categoryRow->Add(categoryLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    wxArrayString categoryChoiceStrings;
    for ( const char* name : catalogue::kCategoryNames )
        categoryChoiceStrings.Add(wxGetTranslation(name));
    categoryChoice = new wxChoice(this, ID_CATEGORY_CHOICE, wxDefaultPosition,
        wxDefaultSize, categoryChoiceStrings, 0);
    categoryRow->Add(categoryChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);

    wxBoxSizer* valueRow = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(valueRow, 0, wxEXPAND | wxALL, border);

    fromValueText = new wxTextCtrl(this, ID_FROM_VALUE_TEXT, wxEmptyString,
        wxDefaultPosition, wxDefaultSize, 0);
    valueRow->Add(fromValueText, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);

    wxStaticText* equalsLabel = new wxStaticText(this, wxID_STATIC,
        // TRANSLATORS: between the value and the result; keep "=" unless
        // your language writes equality otherwise.
        wxGetTranslation("="), wxDefaultPosition, wxDefaultSize, 0);
    valueRow->Add(equalsLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    toValueText = new wxTextCtrl(this, ID_TO_VALUE_TEXT, wxEmptyString,
        wxDefaultPosition, wxDefaultSize, 0);
    valueRow->Add(toValueText, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);

    wxBoxSizer* unitRow = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(unitRow, 0, wxEXPAND | wxALL, border);

    fromUnitCombo = new wxComboBox(this, ID_FROM_UNIT_COMBO, wxEmptyString,
        wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_DROPDOWN);
    unitRow->Add(fromUnitCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);

    toUnitCombo = new wxComboBox(this, ID_TO_UNIT_COMBO, wxEmptyString,
        wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_DROPDOWN);
    unitRow->Add(toUnitCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);

    wxBoxSizer* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(buttonRow, 0, wxEXPAND | wxALL, border);

    wxStaticBitmap* logo = new wxStaticBitmap(this, wxID_STATIC,
        GetBitmapResource("logo.png"), wxDefaultPosition, FromDIP(wxSize(121, 48)), 0);
    buttonRow->Add(logo, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    // A picture reads the same in every language: in a window laid out
    // from right to left it takes the right end of its row, unmirrored.
    logo->SetLayoutDirection(wxLayout_LeftToRight);

    // Its stretch keeps the logo at the left end and the buttons at the right.
    emptyLabel = new wxStaticText(this, ID_EMPTY_LABEL, wxEmptyString,
        wxDefaultPosition, wxDefaultSize, 0);
    buttonRow->Add(emptyLabel, 1, wxEXPAND | wxALL, border);

    wxButton* convertButton = new wxButton(this, ID_CONVERT_BUTTON,
        wxGetTranslation("Convert"), wxDefaultPosition, FromDIP(wxSize(55, -1)), 0);
    convertButton->SetBackgroundColour(WindowColour());
    buttonRow->Add(convertButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    wxButton* closeButton = new wxButton(this, ID_CLOSE_BUTTON,
        wxGetTranslation("Close"), wxDefaultPosition, FromDIP(wxSize(47, -1)), 0);
    closeButton->SetToolTip(wxGetTranslation("Exit Converter"));
    closeButton->SetBackgroundColour(WindowColour());
    buttonRow->Add(closeButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    // The category list is read by the label before it; the value fields and
    // unit lists have no visible label, so they are named for what they hold.
    MakeAccessible(*this, {
        { categoryChoice, categoryLabel->GetLabel() },
        // TRANSLATORS: what a screen reader says of the field holding the
        // value to convert; the three names that follow are of the result
        // field and of the lists of the units to convert from and to.
        { fromValueText, wxGetTranslation("From value") },
        { toValueText, wxGetTranslation("To value") },
        { fromUnitCombo, wxGetTranslation("From unit") },
        { toUnitCombo, wxGetTranslation("To unit") },
    });

    // The window opens converting 1 nautical mile to meters, result shown.
    const wxArrayString& lengthNames = unitLists[catalogue::Length];
    categoryChoice->SetSelection(catalogue::Length);
    fromUnitCombo->Clear();
    fromUnitCombo->Append(lengthNames);
    fromUnitCombo->SetSelection(0);
    toUnitCombo->Clear();
    toUnitCombo->Append(lengthNames);
    toUnitCombo->SetSelection(12);
    fromValueText->SetValue("1");

    wxCommandEvent openingConversion;
    OnConvertClick(openingConversion);
}

wxBitmap mainWin::GetBitmapResource(const wxString& name)
{
    if ( name == "logo.png" )
        return wxBitmap(logo_xpm);
    return wxNullBitmap;
}
