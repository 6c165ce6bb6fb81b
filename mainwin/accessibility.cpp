#include "mainwin/accessibility.h"

#include "mainwin/accessibility_platform.h"
#include "mainwin/mainWin.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

void MakeAccessible(mainWin& window)
{
    EnableTabNavigation(window);

    // The category list is read by the label before it; the value fields and
    // unit lists have no visible label, so they are named for what they hold.
    NameForScreenReaders(*window.categoryChoice,
                         window.categoryChoice->GetPrevSibling()->GetLabel());
    // TRANSLATORS: what a screen reader says of the field holding the value
    // to convert; the three names that follow are of the result field and
    // of the lists of the units to convert from and to.
    NameForScreenReaders(*window.fromValueText, wxGetTranslation("From value"));
    NameForScreenReaders(*window.toValueText, wxGetTranslation("To value"));
    NameForScreenReaders(*window.fromUnitCombo, wxGetTranslation("From unit"));
    NameForScreenReaders(*window.toUnitCombo, wxGetTranslation("To unit"));

    for ( wxWindow* child : window.GetChildren() )
    {
        if ( dynamic_cast<wxStaticBitmap*>(child) )
            MarkDecorative(*child);
    }
}
