// The built program as a user starts and closes it, on the same display.
#include "tests/platform/started_program.h"
#include "tests/window/gui_support.h"

#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace
{

// Button is a simulated mouse click on the child's own button; WindowManager is a RequestClose on
// its window, with no click.
enum class CloseBy { Button, WindowManager };

struct StartCase
{
    std::vector<std::string> args;
    CloseBy closeBy;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase. Without it a failing case would be named by its raw bytes.
void PrintTo(const StartCase& start, std::ostream* os)
{
    *os << "arguments {";
    for ( const std::string& arg : start.args )
        *os << ' ' << arg;
    *os << " }, closed by " << (start.closeBy == CloseBy::Button ? "its Close button" : "the window manager");
}

class EndToEnd : public ::testing::TestWithParam<StartCase>
{
protected:
    // A pointer left over the child's Close button would raise its tooltip.
    void SetUp() override
    {
        wxUIActionSimulator().MouseMove(0, 0);
    }

    // As a fixture member this outlives the test body, so the body's StartedProgram is destroyed
    // before our own windows show again.
    OwnWindowsHidden hidden;
};

} // namespace

TEST_P(EndToEnd, ShowsOneWindowPrintsNothingAndClosesWithStatusZero)
{
    const StartCase& start = GetParam();
    StartedProgram program;
    ASSERT_TRUE(program.Start(StartedProgram::ConverterPath(), start.args))
        << "could not start " << StartedProgram::ConverterPath();

    const std::vector<StartedProgram::Window> windows = program.WaitForWindows();
    // Fatal, because everything below uses windows[0].
    ASSERT_EQ(windows.size(), 1u) << "windows shown";
    EXPECT_EQ(program.Title(windows[0]), "Velmora Units Converter");

    if ( start.closeBy == CloseBy::Button )
    {
        // The child lays its window out exactly as our own start-up window.
        wxWindow* ours = wxTheApp->GetTopWindow()->FindWindow(ID_CLOSE_BUTTON);
        ASSERT_NE(ours, nullptr);
        wxUIActionSimulator mouse;
        // Aims at the button's middle: one at (250, 180) sized 80 by 30 is clicked at (290, 195)
        // from the child's client origin.
        mouse.MouseMove(program.ClientOrigin(windows[0]) + ours->GetRect().GetPosition()
                        + wxSize(ours->GetSize().x / 2, ours->GetSize().y / 2));
        mouse.MouseClick();
    }
    else
    {
        program.RequestClose(windows[0]);
    }

    // Fatal too, as the exit status and the full output are known only once the program has ended.
    ASSERT_TRUE(program.WaitForExit(60000)) << "the program did not end when closed";
    EXPECT_TRUE(program.ExitedNormally());
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_EQ(program.Output(), "");
}

// Arguments must change nothing: even --help has to open the window and print nothing.
INSTANTIATE_TEST_SUITE_P(Arguments, EndToEnd, ::testing::Values(
    StartCase{ {},                CloseBy::Button },
    StartCase{ {},                CloseBy::WindowManager },
    StartCase{ { "--help" },      CloseBy::Button },
    StartCase{ { "-v" },          CloseBy::WindowManager },
    StartCase{ { "x", "y", "z" }, CloseBy::Button }
));
