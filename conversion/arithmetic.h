// The arithmetic and text handling behind the Convert command, kept free of
// windows so that every rule can be checked on its own.
#ifndef CONVERSION_ARITHMETIC_H
#define CONVERSION_ARITHMETIC_H

#include <wx/string.h>

namespace conv
{

// Unit indices of the temperature category.
enum TemperatureUnit
{
    Celsius,
    Rankine,
    Kelvin,
    Fahrenheit
};

// value × (toFactor ÷ fromFactor), the quotient formed first: the digits shown
// depend on that order.
double Linear(double value, double fromFactor, double toFactor);

double ToCelsius(int fromUnit, double value);
double FromCelsius(int toUnit, double celsius);

// True when every character is a digit, '-', '.' or one of the characters of
// decimalSeparator. Neither count nor position is checked: the reading does that.
bool PassesCharacterTest(const wxString& text, const wxString& decimalSeparator);

// The C library's decimal separator under its current locale.
wxString CurrentDecimalSeparator();

// Reads the whole text as a number under the C library's locale; on failure
// value is left as it was.
bool ReadNumber(const wxString& text, double& value);

// "%f": six decimals with the C library's decimal separator.
wxString FormatResult(double value);

} // namespace conv

#endif // CONVERSION_ARITHMETIC_H
