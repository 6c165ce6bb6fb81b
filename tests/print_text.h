// Lets GoogleTest print texts as text rather than character codes.
#ifndef TESTS_PRINT_TEXT_H
#define TESTS_PRINT_TEXT_H

#include <wx/string.h>

#include <ostream>

inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}

#endif // TESTS_PRINT_TEXT_H
