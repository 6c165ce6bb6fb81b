// The installer in the user's display language: run as a user runs it, its
// first page's Cancel button reads as NSIS's catalogue of that language
// has it. The install check points CONVERTER_SETUP at the installer.
#include "app/language.h"
#include "tests/gui_support.h"
#include "tests/started_program.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include <windows.h>

namespace
{

BOOL CALLBACK CollectText(HWND child, LPARAM texts)
{
    wchar_t text[256];
    if ( GetWindowTextW(child, text, 256) > 0 )
        reinterpret_cast<std::vector<wxString>*>(texts)->push_back(text);
    return TRUE;
}

} // namespace

TEST(Installer, ShowsItsPagesInTheUsersLanguage)
{
    const char* setup = std::getenv("CONVERTER_SETUP");
    if ( !setup )
        GTEST_SKIP() << "no installer named in CONVERTER_SETUP";
    const wxString spoken = language::UserLanguage();
    if ( const char* expected = std::getenv("CONVERTER_EXPECTED_LANGUAGE") )
        ASSERT_EQ(spoken, expected);

    // As NSIS's English, German and Arabic catalogues have it.
    const std::map<wxString, const char*> cancel =
    {
        { "",   "Cancel"    },
        { "de", "Abbrechen" },
        { "ar", "إلغاء"     },
    };
    ASSERT_EQ(cancel.count(spoken), 1u) << "no Cancel label known for " << spoken;

    OwnWindowsHidden hidden;
    StartedProgram installer;
    ASSERT_TRUE(installer.Start(setup, {}));
    const std::vector<StartedProgram::Window> shown = installer.WaitForWindows();
    ASSERT_FALSE(shown.empty()) << "the installer shows no window";
    std::vector<wxString> texts;
    EnumChildWindows(reinterpret_cast<HWND>(shown[0]), CollectText,
                     reinterpret_cast<LPARAM>(&texts));
    installer.Kill();

    const wxString expected = wxString::FromUTF8(cancel.at(spoken));
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end())
        << "no \"" << expected << "\" among the first page's texts";
}
