// The built program started as a user starts it, in a process of its own,
// and its windows as the desktop sees them. One implementation for X11
// (started_program_x11.cpp) and one for Windows (started_program_msw.cpp).
#ifndef TESTS_PLATFORM_STARTED_PROGRAM_H
#define TESTS_PLATFORM_STARTED_PROGRAM_H

#include <wx/gdicmn.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class StartedProgram
{
public:
    // A top-level window as the windowing system names it.
    using Window = std::uintptr_t;

    StartedProgram();
    // Kills the program if it still runs and removes what it printed.
    ~StartedProgram();

    // The converter that was built with the tests, or the copy named by the
    // environment variable CONVERTER_BINARY (an installed one).
    static std::string ConverterPath();

    // Starts the program with its output and errors going to one file.
    bool Start(const std::string& program, const std::vector<std::string>& args);

    // Its top-level windows that are shown on screen.
    std::vector<Window> ShownWindows();
    // Those windows once the first has appeared (60 s at most) and a second,
    // if any were coming, has had half a second more.
    std::vector<Window> WaitForWindows()
    {
        std::vector<Window> windows;
        for ( int waited = 0; windows.empty() && waited < 60000; waited += 50 )
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            windows = ShownWindows();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return ShownWindows();
    }
    std::string Title(Window window);
    // Where the window's client area starts on the screen.
    wxPoint ClientOrigin(Window window);
    // Asks the window to close, as its title bar's close box does.
    void RequestClose(Window window);

    // Waits for the program's end; false if it still runs after the timeout.
    bool WaitForExit(int timeoutMs);
    void Kill();
    // Once ended: whether it returned normally, and with what status.
    bool ExitedNormally() const;
    int ExitStatus() const;
    // Everything it wrote to its standard output and error.
    std::string Output() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

#endif // TESTS_PLATFORM_STARTED_PROGRAM_H
