#include "app/chosen_language_catalogues.h"
#include "app/language.h"
#include "app/language_choice.h"
#include "app/language_platform.h"

#include <wx/crt.h>
#include <wx/filefn.h>
#include <wx/stdpaths.h>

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

namespace
{

// The toolkit's own file loader lists a domain's languages by walking every
// language folder under each of its search prefixes (hundreds under
// /usr/share/locale), which came to most of the cost of starting in a
// language other than English; the program's catalogue is one file.
bool HasCatalogueFile(const wxString& domain, const wxString& language)
{
    return wxFileExists(wxStandardPaths::Get().GetInstallPrefix() + "/share/locale/" +
                        language + "/LC_MESSAGES/" + domain + ".mo");
}

} // namespace

// The files the build and the install lay out as
// <prefix>/share/locale/<language>/LC_MESSAGES/<domain>.mo, which the
// toolkit finds under the prefix above the program's own bin folder.
void UseProgramCatalogues(wxTranslations& translations, const wxString& language)
{
    translations.SetLoader(
        new ChosenLanguageCatalogues<wxFileTranslationsLoader>(language, HasCatalogueFile));
}

// GTK's own way: it mirrors every widget made afterwards, the fields' text
// and a combo box's arrow included.
void SetTextDirection(bool rightToLeft)
{
    gtk_widget_set_default_direction(rightToLeft ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
}

} // namespace language
