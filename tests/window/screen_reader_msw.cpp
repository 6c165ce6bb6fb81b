// What a Windows screen reader reads of the built program, asked from this
// process as a screen reader asks from its own: every tab stop named, the
// logo hidden from it; in the user's language, the window mirrored in
// Arabic and Hebrew.
#include "app/language.h"
#include "app/language_choice.h"
// The toolkit's headers before windows.h, which must follow winsock2.h.
#include "tests/window/gui_support.h"
#include "tests/platform/msaa_object.h"
#include "tests/platform/started_program.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    for ( HWND child = ::GetWindow(parent, GW_CHILD); child;
          child = ::GetWindow(child, GW_HWNDNEXT) )
        children.push_back(child);
    return children;
}

// What each shown window is, where the program shows other than its frame.
std::string ShownWindows(const std::vector<StartedProgram::Window>& shown)
{
    std::string described;
    for ( StartedProgram::Window window : shown )
    {
        wchar_t windowClass[256] = L"", title[256] = L"";
        ::GetClassNameW(reinterpret_cast<HWND>(window), windowClass, 256);
        ::GetWindowTextW(reinterpret_cast<HWND>(window), title, 256);
        described += "shown: class \"" + wxString(windowClass).utf8_string() + "\", title \"" +
                     wxString(title).utf8_string() + "\"\n";
    }
    return described;
}

} // namespace

// The program speaks the language that this process's settings choose,
// which it inherits (under Wine, from LC_ALL or LANG); a run can name the
// language that must be heard.
TEST(ScreenReader, NamesEveryTabStopOfTheStartedProgram)
{
    const wxString spoken = language::UserLanguage();
    if ( const char* expected = std::getenv("CONVERTER_EXPECTED_LANGUAGE") )
    {
        ASSERT_EQ(spoken, expected);
    }

    OwnWindowsHidden hidden;
    StartedProgram program;
    ASSERT_TRUE(program.Start(StartedProgram::ConverterPath(), {}));
    // Its one window with a title bar: a popup without one (a tooltip that
    // the pointer calls up) is not what a screen reader is read here.
    const std::vector<StartedProgram::Window> shown = program.WaitForWindows();
    std::vector<HWND> framed;
    for ( StartedProgram::Window candidate : shown )
    {
        const HWND handle = reinterpret_cast<HWND>(candidate);
        if ( (::GetWindowLong(handle, GWL_STYLE) & WS_CAPTION) == WS_CAPTION )
            framed.push_back(handle);
    }
    ASSERT_EQ(framed.size(), 1u) << ShownWindows(shown);
    const HWND window = framed[0];

    std::vector<wxString> tabStops;
    int hiddenPictures = 0;
    for ( HWND child : Children(window) )
    {
        const MsaaObject object(child);
        ASSERT_TRUE(object.IsOk());
        const LONG style = ::GetWindowLong(child, GWL_STYLE);
        if ( style & WS_TABSTOP )
            tabStops.push_back(object.Name());
        if ( (object.State() & STATE_SYSTEM_INVISIBLE) && ::IsWindowVisible(child) )
            ++hiddenPictures;
    }
    std::vector<wxString> expected;
    for ( const char* name : { "Convert Units of", "From value", "To value", "From unit",
                               "To unit", "Convert", "Close" } )
        expected.push_back(wxGetTranslation(name));
    EXPECT_EQ(tabStops, expected) << "in \"" << spoken << "\"";
    EXPECT_EQ(hiddenPictures, 1) << "the logo, and nothing else, is hidden from screen readers";
    EXPECT_EQ((::GetWindowLong(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0,
              language::IsRightToLeft(spoken)) << "the window mirrored in \"" << spoken << "\"";
}
