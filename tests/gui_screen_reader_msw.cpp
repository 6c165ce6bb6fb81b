// What a Windows screen reader reads of the built program, asked from this
// process as a screen reader asks from its own: every tab stop named, the
// logo hidden from it.
#include "tests/gui_support.h"
#include "tests/msaa_object.h"
#include "tests/started_program.h"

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

} // namespace

TEST(ScreenReader, NamesEveryTabStopOfTheStartedProgram)
{
    OwnWindowsHidden hidden;
    StartedProgram program;
    ASSERT_TRUE(program.Start(StartedProgram::ConverterPath(), {}));
    const std::vector<StartedProgram::Window> shown = program.WaitForWindows();
    ASSERT_EQ(shown.size(), 1u);

    std::vector<wxString> tabStops;
    int hiddenPictures = 0;
    for ( HWND child : Children(reinterpret_cast<HWND>(shown[0])) )
    {
        const MsaaObject object(child);
        ASSERT_TRUE(object.IsOk());
        const LONG style = ::GetWindowLong(child, GWL_STYLE);
        if ( style & WS_TABSTOP )
            tabStops.push_back(object.Name());
        if ( (object.State() & STATE_SYSTEM_INVISIBLE) && ::IsWindowVisible(child) )
            ++hiddenPictures;
    }
    EXPECT_EQ(tabStops, (std::vector<wxString>{ "Convert Units of", "From value", "To value",
                                                "From unit", "To unit", "Convert", "Close" }));
    EXPECT_EQ(hiddenPictures, 1) << "the logo, and nothing else, is hidden from screen readers";

}
