// The Convert command's verdict on typed text, for tests and the fuzz target:
// the character test under the C library's separator, then the reading.
#ifndef TESTS_TYPED_NUMBER_H
#define TESTS_TYPED_NUMBER_H

#include "conversion/arithmetic.h"

inline bool ReadsAsNumber(const wxString& text, double& value)
{
    return conv::PassesCharacterTest(text, conv::CurrentDecimalSeparator())
           && conv::ReadNumber(text, value);
}

#endif // TESTS_TYPED_NUMBER_H
