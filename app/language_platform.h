// What the windowing systems do their own way for the program's language.
#ifndef APP_LANGUAGE_PLATFORM_H
#define APP_LANGUAGE_PLATFORM_H

class wxTranslations;

namespace language
{

// Where the catalogues are read from: files on GTK, the program's own
// resources on Windows.
void UseProgramCatalogues(wxTranslations& translations);

// Windows made from now on are laid out from right to left, or not, as the
// windowing system mirrors a program written in such a language.
void SetTextDirection(bool rightToLeft);

} // namespace language

#endif // APP_LANGUAGE_PLATFORM_H
