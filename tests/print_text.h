// Lets GoogleTest print texts as text rather than character codes, and
// sizes and rectangles as numbers rather than bytes.
#ifndef TESTS_PRINT_TEXT_H
#define TESTS_PRINT_TEXT_H

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <ostream>

inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}

inline void PrintTo(const wxSize& size, std::ostream* os)
{
    *os << size.x << " x " << size.y;
}

inline void PrintTo(const wxRect& rect, std::ostream* os)
{
    *os << rect.GetSize().x << " x " << rect.GetSize().y << " at " << rect.x << ", " << rect.y;
}

#endif // TESTS_PRINT_TEXT_H
