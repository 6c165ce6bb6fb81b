// Which catalogue a user's language settings pick, by gettext's rules and
// the fallbacks between the catalogues the program ships.
#include "app/language_choice.h"

#include "tests/print_text.h"

#include <gtest/gtest.h>

namespace
{

// The languages the program ships, from po/LINGUAS as the build reads it.
wxArrayString Shipped()
{
    return wxSplit(CONVERTER_LANGUAGES, ' ', '\0');
}

} // namespace

// A language added to the list is picked by its own locale and by its
// Windows display language, whatever its country.
TEST(LanguageChoice, EveryShippedLanguageIsPickedByItsOwnSettings)
{
    ASSERT_GE(Shipped().size(), 2u);
    for ( const wxString& language : Shipped() )
    {
        wxString windowsName = language;
        windowsName.Replace("_", "-");
        EXPECT_EQ(language::ChooseCatalogue(
                      language::PreferredLanguages("", language + ".UTF-8"), Shipped()),
                  language);
        EXPECT_EQ(language::ChooseCatalogue(wxSplit(windowsName, ' '), Shipped()), language);
        EXPECT_EQ(language::ChooseCatalogue(
                      language::PreferredLanguages(language, "en_US.UTF-8"), Shipped()),
                  language);
    }
}

TEST(LanguageChoice, SettingsPickTheCatalogueGettextWould)
{
    const struct { const char* languageList; const char* messages; const char* shown; } cases[] =
    {
        // The messages locale alone, and the catalogue of its language.
        { "",            "de_DE.UTF-8",      "de"    },
        { "",            "de_AT.UTF-8",      "de"    },
        { "",            "fr_CA.utf8",       "fr"    },
        { "",            "ca_ES.UTF-8@valencia", "ca" },
        { "",            "ja_JP.eucJP",      "ja"    },
        // Portuguese and Chinese have catalogues for more than one place.
        { "",            "pt_BR.UTF-8",      "pt_BR" },
        { "",            "pt_PT.UTF-8",      "pt"    },
        { "",            "pt_AO.UTF-8",      "pt"    },
        { "",            "zh_CN.UTF-8",      "zh_CN" },
        { "",            "zh_SG.UTF-8",      "zh_CN" },
        { "",            "zh_TW.UTF-8",      "zh_TW" },
        { "",            "zh_HK.UTF-8",      "zh_TW" },
        { "",            "zh_MO.UTF-8",      "zh_TW" },
        // English, a language without a catalogue, and the C locale: the
        // texts as written.
        { "",            "en_GB.UTF-8",      ""      },
        { "",            "sr_RS.UTF-8",      ""      },
        { "",            "C.UTF-8",          ""      },
        { "",            "C",                ""      },
        { "",            "",                 ""      },
        // The LANGUAGE list comes first, in its order...
        { "fr",          "de_DE.UTF-8",      "fr"    },
        { "sr:it:de",    "de_DE.UTF-8",      "it"    },
        { "pt_PT:pt_BR", "en_US.UTF-8",      "pt"    },
        { "en:de",       "de_DE.UTF-8",      ""      },
        { "de",          "C.UTF-8",          "de"    },
        { "sr",          "de_DE.UTF-8",      ""      },
        // ...but not where messages are in the C or POSIX locale.
        { "de",          "C",                ""      },
        { "de",          "POSIX",            ""      },
    };
    for ( const auto& c : cases )
    {
        EXPECT_EQ(language::ChooseCatalogue(
                      language::PreferredLanguages(c.languageList, c.messages), Shipped()),
                  wxString(c.shown))
            << "LANGUAGE=\"" << c.languageList << "\", messages locale \"" << c.messages << "\"";
    }
}

// Windows lists display languages with hyphens, some with a script.
TEST(LanguageChoice, WindowsDisplayLanguagesPickTheirCatalogue)
{
    const struct { const char* preferred; const char* shown; } cases[] =
    {
        { "de-AT",      "de"    },
        { "ar-EG",      "ar"    },
        { "pt-PT",      "pt"    },
        { "pt-BR",      "pt_BR" },
        { "zh-Hant-HK", "zh_TW" },
        { "zh-Hans-SG", "zh_CN" },
        { "zh-Hant",    "zh_TW" },
        { "en-US",      ""      },
    };
    for ( const auto& c : cases )
    {
        EXPECT_EQ(language::ChooseCatalogue(wxSplit(c.preferred, ' '), Shipped()), wxString(c.shown))
            << c.preferred;
    }
    EXPECT_EQ(language::ChooseCatalogue(wxSplit("nb-NO sv-SE en-US", ' '), Shipped()), "sv");
}

TEST(LanguageChoice, ArabicAndHebrewReadFromRightToLeft)
{
    for ( const char* language : { "ar", "he", "ar_EG.UTF-8", "he-IL", "fa" } )
        EXPECT_TRUE(language::IsRightToLeft(language)) << language;
    for ( const char* language : { "", "de", "zh_TW", "hu", "ja" } )
        EXPECT_FALSE(language::IsRightToLeft(language)) << language;
}
