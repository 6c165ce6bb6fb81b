// The catalogue loader the program hands the toolkit: one of the toolkit's
// own, asked only about the language the program has chosen.
#ifndef APP_CHOSEN_LANGUAGE_CATALOGUES_H
#define APP_CHOSEN_LANGUAGE_CATALOGUES_H

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/translation.h>

namespace language
{

// From wxWidgets 3.2.3 on, adding a catalogue asks the loader which
// languages the domain has, even with the language chosen, and the
// toolkit's loaders answer from everything they could load (each windowing
// system's file says what that costs or misses). The language is one of
// the program's catalogues by name, so this loader answers for it alone,
// by the test it is given; the toolkit's Loader reads the catalogue.
template <class Loader>
class ChosenLanguageCatalogues : public Loader
{
public:
    using HasCatalogue = bool (*)(const wxString& domain, const wxString& language);

    ChosenLanguageCatalogues(const wxString& language, HasCatalogue hasCatalogue)
        : m_language(language), m_hasCatalogue(hasCatalogue)
    {
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        wxArrayString available;
        if ( m_hasCatalogue(domain, m_language) )
            available.Add(m_language);
        return available;
    }

private:
    const wxString m_language;
    const HasCatalogue m_hasCatalogue;
};

} // namespace language

#endif // APP_CHOSEN_LANGUAGE_CATALOGUES_H
