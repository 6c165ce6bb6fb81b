// The installer as a user runs it: its first page's Cancel button reads as
// NSIS's catalogue of the user's display language has it, and an install
// through its pages ends on a finish page that offers no start of the
// program (which would run with the installer's administrator rights); over
// an earlier install its directory page names the version installed, the
// folder and its own version, in the user's language; over the running
// program it asks the user to close it, and Cancel ends it with exit code 2.
// The install checks point CONVERTER_SETUP at the installer, and
// CONVERTER_SETUP_TEXT at the text it is to show there.
#include "app/language.h"
#include "tests/platform/started_program.h"
#include "tests/window/gui_support.h"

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

std::vector<wxString> TextsOf(StartedProgram::Window window)
{
    std::vector<wxString> texts;
    EnumChildWindows(reinterpret_cast<HWND>(window), CollectText,
                     reinterpret_cast<LPARAM>(&texts));
    return texts;
}

bool Contains(const std::vector<wxString>& texts, const wxString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The shown check boxes among a page's controls, by their texts, each
// cleared: Finish must start nothing even where one is offered.
BOOL CALLBACK ClearCheckBox(HWND child, LPARAM texts)
{
    wchar_t className[32], text[256] = L"";
    const LONG_PTR type = GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK;
    if ( IsWindowVisible(child) && GetClassNameW(child, className, 32)
         && lstrcmpiW(className, L"Button") == 0
         && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) )
    {
        GetWindowTextW(child, text, 256);
        reinterpret_cast<std::vector<wxString>*>(texts)->push_back(text);
        SendMessageW(child, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    return TRUE;
}

// Presses the page's button with this control id (1 is NSIS's Next,
// Install and Finish), as a click does.
void Press(StartedProgram::Window window, int id)
{
    PostMessageW(GetDlgItem(reinterpret_cast<HWND>(window), id), BM_CLICK, 0, 0);
}

// Waits up to two minutes for a page showing TEXT.
bool WaitForText(StartedProgram::Window window, const wxString& text)
{
    for ( int waited = 0; waited < 120000; waited += 100 )
    {
        if ( Contains(TextsOf(window), text) )
            return true;
        Sleep(100);
    }
    return false;
}

} // namespace

TEST(Installer, ShowsItsPagesInTheUsersLanguage)
{
    const char* setup = std::getenv("CONVERTER_SETUP");
    if ( !setup )
        GTEST_SKIP() << "no installer named in CONVERTER_SETUP";
    const wxString spoken = language::UserLanguage();
    if ( const char* expected = std::getenv("CONVERTER_EXPECTED_LANGUAGE") )
    {
        ASSERT_EQ(spoken, expected);
    }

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
    const std::vector<wxString> texts = TextsOf(shown[0]);
    installer.Kill();

    const wxString expected = wxString::FromUTF8(cancel.at(spoken));
    EXPECT_TRUE(Contains(texts, expected))
        << "no \"" << expected << "\" among the first page's texts";
}

TEST(Installer, FinishPageStartsNothing)
{
    const char* setup = std::getenv("CONVERTER_SETUP");
    if ( !setup )
        GTEST_SKIP() << "no installer named in CONVERTER_SETUP";
    if ( !language::UserLanguage().empty() )
        GTEST_SKIP() << "the pages are followed by their English texts";

    OwnWindowsHidden hidden;
    StartedProgram installer;
    ASSERT_TRUE(installer.Start(setup, {}));
    const std::vector<StartedProgram::Window> shown = installer.WaitForWindows();
    ASSERT_FALSE(shown.empty()) << "the installer shows no window";
    ASSERT_TRUE(WaitForText(shown[0], "&Install")) << "no Install button on the first page";
    Press(shown[0], 1);
    ASSERT_TRUE(WaitForText(shown[0], "Completing Velmora Units Converter Setup"))
        << "the install never reached its finish page";

    std::vector<wxString> checkBoxes;
    EnumChildWindows(reinterpret_cast<HWND>(shown[0]), ClearCheckBox,
                     reinterpret_cast<LPARAM>(&checkBoxes));
    EXPECT_TRUE(checkBoxes.empty()) << "the finish page offers \"" << checkBoxes[0] << "\"";

    Press(shown[0], 1);
    EXPECT_TRUE(installer.WaitForExit(60000)) << "Finish did not end the installer";
}

TEST(Installer, NamesTheVersionItReplaces)
{
    const char* setup = std::getenv("CONVERTER_SETUP");
    const char* expected = std::getenv("CONVERTER_SETUP_TEXT");
    if ( !setup || !expected )
        GTEST_SKIP() << "no installer and page text named in CONVERTER_SETUP(_TEXT)";
    if ( const char* spoken = std::getenv("CONVERTER_EXPECTED_LANGUAGE") )
    {
        ASSERT_EQ(language::UserLanguage(), spoken);
    }

    OwnWindowsHidden hidden;
    StartedProgram installer;
    ASSERT_TRUE(installer.Start(setup, {}));
    const std::vector<StartedProgram::Window> shown = installer.WaitForWindows();
    ASSERT_FALSE(shown.empty()) << "the installer shows no window";
    const bool named = WaitForText(shown[0], wxString::FromUTF8(expected));
    const std::vector<wxString> texts = TextsOf(shown[0]);
    installer.Kill();
    EXPECT_TRUE(named) << "no \"" << expected << "\" among the first page's texts, only:\n"
                       << wxJoin(wxArrayString(texts.size(), texts.data()), '\n');
}

TEST(Installer, AsksToCloseTheRunningProgram)
{
    const char* setup = std::getenv("CONVERTER_SETUP");
    const char* expected = std::getenv("CONVERTER_SETUP_TEXT");
    if ( !setup || !expected )
        GTEST_SKIP() << "no installer and question named in CONVERTER_SETUP(_TEXT)";
    if ( !language::UserLanguage().empty() )
        GTEST_SKIP() << "the pages are followed by their English texts";

    OwnWindowsHidden hidden;
    StartedProgram installer;
    ASSERT_TRUE(installer.Start(setup, {}));
    const std::vector<StartedProgram::Window> shown = installer.WaitForWindows();
    ASSERT_FALSE(shown.empty()) << "the installer shows no window";
    ASSERT_TRUE(WaitForText(shown[0], "&Install")) << "no Install button on the first page";
    Press(shown[0], 1);

    // The question comes in a message box of its own.
    StartedProgram::Window question = 0;
    for ( int waited = 0; !question && waited < 120000; waited += 100 )
    {
        for ( StartedProgram::Window window : installer.ShownWindows() )
        {
            if ( Contains(TextsOf(window), wxString::FromUTF8(expected)) )
                question = window;
        }
        Sleep(100);
    }
    if ( !question )
        installer.Kill();
    ASSERT_NE(question, 0u) << "the installer never asked \"" << expected << "\"";

    Press(question, IDCANCEL);
    ASSERT_TRUE(installer.WaitForExit(60000)) << "Cancel did not end the installer";
    EXPECT_EQ(installer.ExitStatus(), 2);
}
