/*
 * Turns the user's language settings into the name of one catalogue. PreferredLanguages makes an
 * ordered list of wanted locales, and ChooseCatalogue parses each in turn and returns the first
 * shipped name that fits. IsRightToLeft uses the same parser, so locale names and catalogue names
 * are read alike. The functions keep no state and work only on their arguments.
 */
#include "app/language_choice.h"

#include <wx/tokenzr.h>

namespace language
{

namespace
{

// A locale or language name taken apart: "zh_Hant_TW.UTF-8@stroke" is
// language "zh", script "Hant", territory "TW". Windows writes "zh-Hant-TW".
struct LocaleName
{
    wxString language;
    wxString script;
    wxString territory;
};

LocaleName Parse(wxString name)
{
    // The encoding is cut off before hyphens become underscores, or the "-8" of "UTF-8" would
    // count as a further part.
    name = name.BeforeFirst('@').BeforeFirst('.');
    name.Replace("-", "_");
    LocaleName parsed;
    wxStringTokenizer parts(name, "_", wxTOKEN_RET_EMPTY_ALL);
    parsed.language = parts.GetNextToken().Lower();
    while ( parts.HasMoreTokens() )
    {
        const wxString part = parts.GetNextToken();
        // Length alone marks a script: "sr-latn-rs" gives script "Latn" and territory "RS". Of the
        // other parts only the first non-empty one is kept.
        if ( part.length() == 4 )
            parsed.script = part.Left(1).Upper() + part.Mid(1).Lower();
        else if ( !part.empty() && parsed.territory.empty() )
            parsed.territory = part.Upper();
    }
    return parsed;
}

// Chinese is written two ways: where a territory or script names neither
// catalogue, the one its readers use.
wxString ChineseCatalogue(const LocaleName& name)
{
    if ( name.script == "Hant" || name.territory == "TW" || name.territory == "HK"
         || name.territory == "MO" )
        return "zh_TW";
    return "zh_CN";
}

} // namespace

wxArrayString PreferredLanguages(const wxString& languageList, const wxString& messagesLocale)
{
    wxArrayString preferred;
    if ( messagesLocale == "C" || messagesLocale == "POSIX" )
        return preferred;
    if ( languageList.empty() )
    {
        if ( !messagesLocale.empty() )
            preferred.Add(messagesLocale);
        return preferred;
    }
    wxStringTokenizer entries(languageList, ":");
    while ( entries.HasMoreTokens() )
        preferred.Add(entries.GetNextToken());
    return preferred;
}

wxString ChooseCatalogue(const wxArrayString& preferred, const wxArrayString& available)
{
    for ( const wxString& entry : preferred )
    {
        // Entries are tried strictly in order, so "en_GB:de" stops at English and never reaches
        // "de".
        const LocaleName name = Parse(entry);
        // The texts are written in English; "C" asks for them as written.
        if ( name.language == "en" || name.language == "c" || name.language == "posix" )
            return wxString();

        // From the most exact name to the loosest: "zh_SG" tries "zh_SG", "zh_CN", then "zh".
        wxArrayString candidates;
        if ( !name.territory.empty() )
            candidates.Add(name.language + "_" + name.territory);
        if ( name.language == "zh" )
            candidates.Add(ChineseCatalogue(name));
        candidates.Add(name.language);

        for ( const wxString& candidate : candidates )
        {
            // Index compares case too, which is why Parse settles the case of each part.
            if ( available.Index(candidate) != wxNOT_FOUND )
                return candidate;
        }
    }
    return wxString();
}

bool IsRightToLeft(const wxString& language)
{
    static const char* const rightToLeft[] =
    {
        "ar", "ckb", "dv", "fa", "he", "ps", "sd", "ug", "ur", "yi"
    };
    // Only the language part counts, so "ar_EG" is looked up as "ar".
    const wxString code = Parse(language).language;
    for ( const char* candidate : rightToLeft )
    {
        if ( code == candidate )
            return true;
    }
    return false;
}

} // namespace language
