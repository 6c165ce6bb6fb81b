// The built program as a user starts and closes it, on the same display.
#include "tests/gui_support.h"
#include "tests/started_program.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{

enum class CloseBy { Button, WindowManager };

struct StartCase
{
    std::vector<std::string> args;
    CloseBy closeBy;
};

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
    // Our own window would sit under the child's, at the same centred place,
    // and a pointer left over the child's Close button would raise its tooltip.
    void SetUp() override
    {
        wxUIActionSimulator().MouseMove(0, 0);
        for ( wxWindow* window : wxTopLevelWindows )
        {
            if ( window->IsShown() )
            {
                hidden.push_back(window);
                window->Hide();
            }
        }
        Settle();
    }

    void TearDown() override
    {
        for ( wxWindow* window : hidden )
            window->Show();
        Settle();
    }

    std::vector<wxWindow*> hidden;
};

} // namespace

TEST_P(EndToEnd, ShowsOneWindowPrintsNothingAndClosesWithStatusZero)
{
    const StartCase& start = GetParam();
    StartedProgram program;
    ASSERT_TRUE(program.Start(StartedProgram::ConverterPath(), start.args))
        << "could not start " << StartedProgram::ConverterPath();

    std::vector<StartedProgram::Window> windows;
    for ( int waited = 0; windows.empty() && waited < 15000; waited += 50 )
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        windows = program.ShownWindows();
    }
    // Give a second window, if any were coming, the time to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    windows = program.ShownWindows();
    ASSERT_EQ(windows.size(), 1u) << "windows shown";
    EXPECT_EQ(program.Title(windows[0]), "Velmora Units Converter");

    if ( start.closeBy == CloseBy::Button )
    {
        // The child lays its window out exactly as our own start-up window.
        wxWindow* ours = wxTheApp->GetTopWindow()->FindWindow(ID_CLOSE_BUTTON);
        ASSERT_NE(ours, nullptr);
        wxUIActionSimulator mouse;
        mouse.MouseMove(program.ClientOrigin(windows[0]) + ours->GetRect().GetPosition()
                        + wxSize(ours->GetSize().x / 2, ours->GetSize().y / 2));
        mouse.MouseClick();
    }
    else
    {
        program.RequestClose(windows[0]);
    }

    ASSERT_TRUE(program.WaitForExit(10000)) << "the program did not end when closed";
    EXPECT_TRUE(program.ExitedNormally());
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_EQ(program.Output(), "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, EndToEnd, ::testing::Values(
    StartCase{ {},                CloseBy::Button },
    StartCase{ {},                CloseBy::WindowManager },
    StartCase{ { "--help" },      CloseBy::Button },
    StartCase{ { "-v" },          CloseBy::WindowManager },
    StartCase{ { "x", "y", "z" }, CloseBy::Button }
));
