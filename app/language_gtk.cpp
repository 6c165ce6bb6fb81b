#include "app/language.h"
#include "app/language_choice.h"
#include "app/language_platform.h"

#include <wx/crt.h>

#include <gtk/gtk.h>

#include <clocale>

namespace language
{

// As gettext reads them: the LANGUAGE list, and the locale the C library
// took for messages (from LC_ALL, LC_MESSAGES or LANG, where installed),
// which also says whether that list counts.
wxArrayString SystemPreferredLanguages()
{
    const char* messages = std::setlocale(LC_MESSAGES, NULL);
    return PreferredLanguages(wxGetenv("LANGUAGE"), messages ? messages : "C");
}

// The files the build and the install lay out as
// <prefix>/share/locale/<language>/LC_MESSAGES/<domain>.mo, which the
// toolkit finds under the prefix above the program's own bin folder.
void UseProgramCatalogues(wxTranslations& WXUNUSED(translations))
{
}

// GTK's own way: it mirrors every widget made afterwards, the fields' text
// and a combo box's arrow included.
void SetTextDirection(bool rightToLeft)
{
    gtk_widget_set_default_direction(rightToLeft ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
}

} // namespace language
