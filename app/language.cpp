#include "app/language.h"

#include "app/language_choice.h"
#include "app/language_platform.h"

#include <wx/translation.h>

namespace language
{

namespace
{

// The direction of the language last put in use: the toolkit would take
// it from the locale of numbers instead.
wxLayoutDirection gs_direction = wxLayout_LeftToRight;

} // namespace

wxArrayString ShippedLanguages()
{
    return wxSplit(CONVERTER_LANGUAGES, ' ', '\0');
}

wxString UserLanguage()
{
    return ChooseCatalogue(SystemPreferredLanguages(), ShippedLanguages());
}

bool UseLanguage(const wxString& language)
{
    wxTranslations* translations = NULL;
    if ( !language.empty() )
    {
        translations = new wxTranslations;
        UseProgramCatalogues(*translations, language);
        translations->SetLanguage(language);
        // The language of the texts as written is left unnamed: naming it
        // has the toolkit build its whole table of languages, while it
        // matters only where no catalogue is found, as is checked here.
        if ( !translations->AddCatalog(CONVERTER_TEXT_DOMAIN, wxLANGUAGE_DEFAULT) )
        {
            delete translations;
            translations = NULL;
        }
    }
    wxTranslations::Set(translations);
    const bool rightToLeft = translations && IsRightToLeft(language);
    gs_direction = rightToLeft ? wxLayout_RightToLeft : wxLayout_LeftToRight;
    SetTextDirection(rightToLeft);
    return translations || language.empty();
}

wxLayoutDirection LayoutDirection()
{
    return gs_direction;
}

} // namespace language
