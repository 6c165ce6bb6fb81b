#include "mainwin/mainWin.h"

#include "conversion/arithmetic.h"
#include "conversion/time_values.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

void mainWin::OnConvertClick(wxCommandEvent& WXUNUSED(event))
{
    const int category = categoryChoice->GetCurrentSelection();
    const int fromUnit = fromUnitCombo->GetCurrentSelection();
    const int toUnit   = toUnitCombo->GetCurrentSelection();
    const wxString valueText = fromValueText->GetValue();
    double value = 0;
    const bool valueRead = conv::ReadNumber(valueText, value);

    if ( category < 0 || fromUnit < 0 || toUnit < 0 )
    {
        // TRANSLATORS: written in the result field when nothing could be
        // converted (no unit chosen, or a value that is not a number): a
        // short form that says the conversion failed, not a form's "not
        // applicable".
        toValueText->SetValue(wxGetTranslation("n/a"));
        wxMessageBox(wxGetTranslation("please select units"), wxGetTranslation("Message"),
                     wxOK | wxCENTRE);
        return;
    }

    const double fromFactor = factorTable[category][fromUnit];
    const double toFactor   = factorTable[category][toUnit];
    if ( fromFactor < 0 || toFactor < 0 )
    {
        toValueText->SetValue(wxGetTranslation("n/a"));
        return;
    }

    const bool isNumber = IsNumber(valueText) && valueRead;

    // Time reports its failures in the result field alone.
    if ( category == catalogue::Time )
    {
        toValueText->SetValue(conv::ConvertTime(fromUnit, toUnit, valueText, isNumber, value));
        return;
    }

    if ( !isNumber )
    {
        toValueText->SetValue(wxGetTranslation("n/a"));
        wxMessageBox(wxGetTranslation("From value is not a number"), wxGetTranslation("Message"),
                     wxOK | wxCENTRE);
        return;
    }

    const double result = category == catalogue::Temperature
        ? conv::FromCelsius(toUnit, conv::ToCelsius(fromUnit, value))
        : conv::Linear(value, fromFactor, toFactor);
    toValueText->SetValue(conv::FormatResult(result));
}

// The C library reads and prints with the user's decimal separator, so it is
// accepted beside '.'.
bool mainWin::IsNumber(wxString text)
{
    return conv::PassesCharacterTest(text, conv::CurrentDecimalSeparator());
}
