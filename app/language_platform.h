// What the windowing systems do their own way for the program's language.
#ifndef APP_LANGUAGE_PLATFORM_H
#define APP_LANGUAGE_PLATFORM_H

class wxString;
class wxTranslations;

namespace language
{

// Where the catalogue of the given language (one of the program's, by its
// name) is read from: a file on GTK, the program's own resources on Windows.
void UseProgramCatalogues(wxTranslations& translations, const wxString& language);

// Windows made from now on are laid out from right to left, or not, as the
// windowing system mirrors a program written in such a language.
void SetTextDirection(bool rightToLeft);

} // namespace language

#endif // APP_LANGUAGE_PLATFORM_H
