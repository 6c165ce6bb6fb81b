// The language the program speaks, chosen at start from the user's settings,
// before the window is made.
#ifndef APP_LANGUAGE_H
#define APP_LANGUAGE_H

#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/string.h>

namespace language
{

// The languages the program has catalogues for.
wxArrayString ShippedLanguages();

// The languages the user's settings ask for, most wanted first.
wxArrayString SystemPreferredLanguages();

// The shipped language those settings pick, "" for the texts as written.
wxString UserLanguage();

// Loads the program's catalogue for a language ("" for the texts as
// written), and has the windows made afterwards laid out in its direction.
// False, and the texts as written, where the catalogue cannot be loaded.
bool UseLanguage(const wxString& language);

// The direction of the language in use, for the windows made from now on.
wxLayoutDirection LayoutDirection();

} // namespace language

#endif // APP_LANGUAGE_H
