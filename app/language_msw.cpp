#include "app/chosen_language_catalogues.h"
#include "app/language.h"
#include "app/language_choice.h"
#include "app/language_platform.h"

#include <wx/translation.h>

#include <windows.h>

#include <vector>

namespace language
{

// The user's display languages, most wanted first ("de-DE", "en-US").
wxArrayString SystemPreferredLanguages()
{
    ULONG count = 0;
    ULONG length = 0;
    wxArrayString preferred;
    if ( !GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, NULL, &length) )
        return preferred;
    std::vector<WCHAR> names(length);
    if ( !GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length) )
        return preferred;
    // A list of strings, each ended by a null, the list by a second one.
    for ( const WCHAR* name = names.data(); *name; name += wcslen(name) + 1 )
        preferred.Add(name);
    return preferred;
}

namespace
{

// The toolkit's resource loader lists a domain's languages from the
// resources' names in lower case ("zh_tw"), as Windows compares them, so
// that "zh_TW" was found in none and "pt_BR" fell back to "pt".
bool HasCatalogueResource(const wxString& domain, const wxString& language)
{
    const wxString name = domain + "_" + language;
    return ::FindResourceW(NULL, name.wc_str(), L"MOFILE") != NULL;
}

} // namespace

// Built into the program as resources, so that it finds them wherever it
// is copied to, the portable zip's folder included.
void UseProgramCatalogues(wxTranslations& translations, const wxString& language)
{
    translations.SetLoader(
        new ChosenLanguageCatalogues<wxResourceTranslationsLoader>(language, HasCatalogueResource));
}

// Windows' own way: every window made afterwards is mirrored, message
// boxes included.
void SetTextDirection(bool rightToLeft)
{
    SetProcessDefaultLayout(rightToLeft ? LAYOUT_RTL : 0);
}

} // namespace language
