// The Convert command's verdict on typed text, for tests and the fuzz target:
// the character test under the C library's separator, then the reading.
#ifndef TESTS_LOGIC_TYPED_NUMBER_H
#define TESTS_LOGIC_TYPED_NUMBER_H

#include "conversion/arithmetic.h"
#include "conversion/time_values.h"

inline bool ReadsAsNumber(const wxString& text, double& value)
{
    return conv::PassesCharacterTest(text, conv::CurrentDecimalSeparator())
           && conv::ReadNumber(text, value);
}

// What the Convert command shows for a time conversion of the typed text.
inline wxString TimeResult(int fromUnit, int toUnit, const wxString& text)
{
    double value = 0;
    const bool isNumber = ReadsAsNumber(text, value);
    return conv::ConvertTime(fromUnit, toUnit, text, isNumber, value);
}

#endif // TESTS_LOGIC_TYPED_NUMBER_H
