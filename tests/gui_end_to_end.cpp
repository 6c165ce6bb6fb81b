// The built program as a user starts and closes it, on the same display.
#include "tests/gui_support.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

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

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Polls for the child's end; -1 while it still runs after the timeout.
int WaitForExit(pid_t pid, int timeoutMs, int& status)
{
    for ( int waited = 0; waited <= timeoutMs; waited += 20 )
    {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if ( done == pid )
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

class XConnection
{
public:
    XConnection() : display_(XOpenDisplay(NULL)) {}
    ~XConnection() { if ( display_ ) XCloseDisplay(display_); }
    Display* get() const { return display_; }

    // The viewable windows that the given process says it owns.
    std::vector<Window> ShownWindowsOf(pid_t pid)
    {
        std::vector<Window> found;
        Collect(DefaultRootWindow(display_), pid, found);
        return found;
    }

    std::string Title(Window window)
    {
        const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        std::string title;
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = NULL;
        if ( XGetWindowProperty(display_, window, netName, 0, 1024, False, utf8, &type,
                                &format, &count, &after, &data) == Success && data )
            title.assign(reinterpret_cast<char*>(data), count);
        if ( data )
            XFree(data);
        return title;
    }

    wxPoint Origin(Window window)
    {
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        return wxPoint(x, y);
    }

    void RequestClose(Window window)
    {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

private:
    void Collect(Window window, pid_t pid, std::vector<Window>& found)
    {
        XWindowAttributes attributes;
        if ( XGetWindowAttributes(display_, window, &attributes)
             && attributes.map_state == IsViewable && PidOf(window) == pid )
            found.push_back(window);

        Window root, parent, *children = NULL;
        unsigned int count = 0;
        if ( !XQueryTree(display_, window, &root, &parent, &children, &count) )
            return;
        for ( unsigned int i = 0; i < count; ++i )
            Collect(children[i], pid, found);
        if ( children )
            XFree(children);
    }

    long PidOf(Window window)
    {
        const Atom netPid = XInternAtom(display_, "_NET_WM_PID", False);
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = NULL;
        long pid = -1;
        if ( XGetWindowProperty(display_, window, netPid, 0, 1, False, XA_CARDINAL, &type,
                                &format, &count, &after, &data) == Success && data && count == 1 )
            pid = *reinterpret_cast<long*>(data);
        if ( data )
            XFree(data);
        return pid;
    }

    Display* display_;
};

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
    XConnection x;
    ASSERT_NE(x.get(), nullptr) << "no X display";

    char outPath[] = "/tmp/converter-out-XXXXXX";
    const int outFd = mkstemp(outPath);
    ASSERT_GE(outFd, 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDERR_FILENO);

    // The packaging check points this at an installed copy.
    const char* binary = std::getenv("CONVERTER_BINARY");
    if ( !binary )
        binary = CONVERTER_PATH;

    std::vector<std::string> args;
    if ( *CONVERTER_LAUNCHER )
        args.push_back(CONVERTER_LAUNCHER);
    args.push_back(binary);
    args.insert(args.end(), start.args.begin(), start.args.end());
    std::vector<char*> argv;
    for ( std::string& arg : args )
        argv.push_back(arg.data());
    argv.push_back(NULL);

    pid_t pid = 0;
    ASSERT_EQ(posix_spawnp(&pid, argv[0], &actions, NULL, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);

    std::vector<Window> windows;
    for ( int waited = 0; windows.empty() && waited < 15000; waited += 50 )
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        windows = x.ShownWindowsOf(pid);
    }
    // Give a second window, if any were coming, the time to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    windows = x.ShownWindowsOf(pid);

    int status = 0;
    if ( windows.size() != 1 )
    {
        kill(pid, SIGKILL);
        WaitForExit(pid, 5000, status);
        FAIL() << windows.size() << " windows shown";
    }
    EXPECT_EQ(x.Title(windows[0]), "Velmora Units Converter");

    if ( start.closeBy == CloseBy::Button )
    {
        // The child lays its window out exactly as our own start-up window.
        wxWindow* ours = wxTheApp->GetTopWindow()->FindWindow(ID_CLOSE_BUTTON);
        ASSERT_NE(ours, nullptr);
        wxUIActionSimulator mouse;
        mouse.MouseMove(x.Origin(windows[0]) + ours->GetRect().GetPosition()
                        + wxSize(ours->GetSize().x / 2, ours->GetSize().y / 2));
        mouse.MouseClick();
    }
    else
    {
        x.RequestClose(windows[0]);
    }

    if ( WaitForExit(pid, 10000, status) != 0 )
    {
        kill(pid, SIGKILL);
        WaitForExit(pid, 5000, status);
        FAIL() << "the program did not end when closed";
    }
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(outPath), "");
    std::remove(outPath);
}

INSTANTIATE_TEST_SUITE_P(Arguments, EndToEnd, ::testing::Values(
    StartCase{ {},                CloseBy::Button },
    StartCase{ {},                CloseBy::WindowManager },
    StartCase{ { "--help" },      CloseBy::Button },
    StartCase{ { "-v" },          CloseBy::WindowManager },
    StartCase{ { "x", "y", "z" }, CloseBy::Button }
));
