#include "mainwin/mainWin.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

void mainWin::OnCategorySelected(wxCommandEvent& WXUNUSED(event))
{
    const int category = categoryChoice->GetCurrentSelection();

    // The user cannot clear the choice; should it ever report no selection,
    // both unit lists are left empty rather than filled from a bad index.
    fromUnitCombo->Clear();
    if ( category != wxNOT_FOUND )
        fromUnitCombo->Append(unitLists[category]);

    toUnitCombo->Clear();
    if ( category != wxNOT_FOUND )
        toUnitCombo->Append(unitLists[category]);

    fromValueText->Clear();
    toValueText->Clear();
}
