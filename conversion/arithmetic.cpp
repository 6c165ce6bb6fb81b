/*
 * Pure conversion and text functions that share no state. Typed text goes through the character
 * test and the reading, the number through a factor ratio or through Celsius as the pivot
 * temperature, and the result back to text.
 */
#include "conversion/arithmetic.h"

#include <clocale>

namespace conv
{

// The double nearest to 5/9.
static const double kFiveNinths = 0.5555555555555556;

double Linear(double value, double fromFactor, double toFactor)
{
    const double ratio = toFactor / fromFactor;
    return value * ratio;
}

double ToCelsius(int fromUnit, double value)
{
    switch ( fromUnit )
    {
        // The offset comes off before scaling: 671.67 Rankine leaves 180, and 180 × 5/9 is about
        // 100.
        case Rankine:
            return (value - 491.67) * kFiveNinths;
        case Kelvin:
            return value - 273.15;
        case Fahrenheit:
            return (value - 32) * kFiveNinths;
        // Celsius, and any index not listed, passes through unchanged.
        default:
            return value;
    }
}

double FromCelsius(int toUnit, double celsius)
{
    switch ( toUnit )
    {
        case Rankine:
            return (celsius + 273.15) * 1.8;
        case Kelvin:
            return celsius + 273.15;
        case Fahrenheit:
            return celsius * 1.8 + 32;
        default:
            return celsius;
    }
}

bool PassesCharacterTest(const wxString& text, const wxString& decimalSeparator)
{
    // Empty text passes, since the loop never runs; ReadNumber is what refuses it.
    bool passes = true;
    for ( const wxUniChar ch : text )
    {
        const bool allowed = (ch >= '0' && ch <= '9') || ch == '.' || ch == '-'
                             || decimalSeparator.Find(ch) != wxNOT_FOUND;
        if ( !allowed )
            passes = false;
    }
    return passes;
}

wxString CurrentDecimalSeparator()
{
    // The separator's bytes are in the C locale's encoding, hence wxConvLibc.
    return wxString(std::localeconv()->decimal_point, wxConvLibc);
}

bool ReadNumber(const wxString& text, double& value)
{
    // ToDouble may store a partial reading even when it reports failure.
    double read;
    if ( !text.ToDouble(&read) )
        return false;
    value = read;
    return true;
}

wxString FormatResult(double value)
{
    return wxString::Format("%f", value);
}

} // namespace conv
