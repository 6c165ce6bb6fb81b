// The language and the numbers a user's locale settings give, as the C
// library resolves them at start: LC_ALL over LC_MESSAGES over LANG for
// the words, with LANGUAGE first, and LC_NUMERIC apart.
#include "app/language.h"
#include "conversion/arithmetic.h"

#include "tests/print_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>

namespace
{

// Constructor and destructor both walk this list. A variable that a case names but this list lacks
// would be silently ignored, so add it here first.
const char* const kVariables[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_NUMERIC" };

// Sets the variables given (the others unset) and the locale from them, as
// start-up does; puts everything back as it was when it ends.
class Environment
{
public:
    // Called with NULL, setlocale only reports the current locale. The name is copied at once,
    // since a later setlocale call may overwrite the string it points to.
    explicit Environment(const std::map<std::string, std::string>& values)
        : m_locale(std::setlocale(LC_ALL, NULL))
    {
        for ( const char* name : kVariables )
        {
            // Saved before the setenv or unsetenv below can change it. A variable that was unset
            // gets no entry, which the destructor takes as the sign to unset it again.
            if ( const char* value = std::getenv(name) )
                m_saved[name] = value;
            const auto given = values.find(name);
            if ( given != values.end() )
                setenv(name, given->second.c_str(), 1);
            else
                unsetenv(name);
        }
        // The empty name makes the C library read the environment, so this has to follow the loop.
        std::setlocale(LC_ALL, "");
    }
    ~Environment()
    {
        for ( const char* name : kVariables )
        {
            const auto saved = m_saved.find(name);
            if ( saved != m_saved.end() )
                setenv(name, saved->second.c_str(), 1);
            else
                unsetenv(name);
        }
        // Restored by its saved name, not from the environment, because the test program's locale
        // need not be the one its variables give.
        std::setlocale(LC_ALL, m_locale.c_str());
        language::UseLanguage(wxString());
    }
    // A copy would restore everything a second time when it ended.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::string m_locale;
    std::map<std::string, std::string> m_saved;
};

} // namespace

TEST(LanguageSettings, EnvironmentGivesTheLanguageShownAndTheNumbers)
{
    // LANGUAGE is a list: in "sr:de" the first entry is passed over for German, while the decimal
    // comma still comes from LANG's French. LANGUAGE counts under C.UTF-8, but not under plain C
    // or POSIX.
    const struct
    {
        std::map<std::string, std::string> environment;
        // Empty stands for English, the program's untranslated texts.
        const char* language;
        const char* number;     // 2.5 as a result shows it
    } cases[] =
    {
        { { { "LANG", "de_DE.UTF-8" } },                                 "de",    "2,500000" },
        { { { "LANG", "de_AT.UTF-8" } },                                 "de",    "2,500000" },
        { { { "LANG", "pt_PT.UTF-8" } },                                 "pt",    "2,500000" },
        { { { "LANG", "zh_SG.UTF-8" } },                                 "zh_CN", "2.500000" },
        { { { "LANG", "zh_HK.UTF-8" } },                                 "zh_TW", "2.500000" },
        { { { "LANG", "ar_EG.UTF-8" } },                                 "ar",    "2.500000" },
        { { { "LANG", "en_US.UTF-8" } },                                 "",      "2.500000" },
        { { { "LANGUAGE", "fr:de" }, { "LANG", "en_US.UTF-8" } },        "fr",    "2.500000" },
        { { { "LANGUAGE", "sr:de" }, { "LANG", "fr_FR.UTF-8" } },        "de",    "2,500000" },
        { { { "LC_MESSAGES", "de_DE.UTF-8" }, { "LANG", "en_US.UTF-8" } }, "de",  "2.500000" },
        { { { "LC_ALL", "en_US.UTF-8" }, { "LC_MESSAGES", "de_DE.UTF-8" },
            { "LANG", "de_DE.UTF-8" } },                                 "",      "2.500000" },
        { { { "LANG", "en_US.UTF-8" }, { "LC_NUMERIC", "de_DE.UTF-8" } }, "",     "2,500000" },
        { { { "LANG", "de_DE.UTF-8" }, { "LC_NUMERIC", "en_US.UTF-8" } }, "de",   "2.500000" },
        { { { "LANGUAGE", "de" }, { "LC_ALL", "C.UTF-8" } },             "de",    "2.500000" },
        { { { "LANGUAGE", "de" }, { "LC_ALL", "C" } },                   "",      "2.500000" },
        { { { "LANGUAGE", "de" }, { "LC_ALL", "POSIX" } },               "",      "2.500000" },
    };
    for ( const auto& c : cases )
    {
        std::string described;
        for ( const auto& variable : c.environment )
            described += variable.first + "=" + variable.second + " ";
        SCOPED_TRACE(described);

        // Lives for one pass of the loop, so each case starts from the original settings, and a
        // failed ASSERT that leaves the test restores them as well.
        Environment environment(c.environment);
        const wxString chosen = language::UserLanguage();
        EXPECT_EQ(chosen, wxString(c.language));
        ASSERT_TRUE(language::UseLanguage(chosen));
        // Checked after the language is loaded, so a catalogue that disturbed the number format
        // would show up here.
        EXPECT_EQ(conv::FormatResult(2.5), wxString(c.number));
    }
}
