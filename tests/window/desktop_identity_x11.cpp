// The started program as an X11 desktop matches it to its menu entry: the
// window's class is the entry's ID, and the notice of a launch from the
// menu (the freedesktop startup notification) ends once the window maps.
// The packaging check runs this against the installed program, naming the
// installed entry in CONVERTER_DESKTOP_ENTRY.
#include "tests/platform/started_program.h"
#include "tests/window/gui_support.h"

#include <wx/uiaction.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{

// The installed entry's file name without ".desktop" when one is named,
// else the ID the program is built with.
std::string EntryId()
{
    const char* entry = std::getenv("CONVERTER_DESKTOP_ENTRY");
    if ( !entry )
        return CONVERTER_APP_ID;
    std::string id(entry);
    id = id.substr(id.find_last_of('/') + 1);
    return id.substr(0, id.size() - std::string(".desktop").size());
}

// Startup notification messages as the root window receives them: each one
// UTF-8 text sent in 20-byte pieces, the first of type
// _NET_STARTUP_INFO_BEGIN and the rest _NET_STARTUP_INFO, ended by a NUL.
class StartupMessages
{
public:
    StartupMessages()
        : m_display(XOpenDisplay(NULL)),
          m_begin(XInternAtom(m_display, "_NET_STARTUP_INFO_BEGIN", False)),
          m_more(XInternAtom(m_display, "_NET_STARTUP_INFO", False))
    {
        // The messages are sent to the root with this mask.
        XSelectInput(m_display, DefaultRootWindow(m_display), PropertyChangeMask);
        XSync(m_display, False);
    }
    ~StartupMessages() { XCloseDisplay(m_display); }

    Display* GetDisplay() const { return m_display; }

    // Waits up to ten seconds for the message that ends the launch LAUNCH,
    // its ID written bare or in quotes.
    bool WaitForRemoval(const std::string& launch)
    {
        for ( int waited = 0; waited < 10000; waited += 50 )
        {
            while ( XPending(m_display) )
            {
                XEvent event;
                XNextEvent(m_display, &event);
                if ( event.type != ClientMessage )
                    continue;
                const std::string message = Take(event.xclient);
                if ( message == "remove: ID=" + launch
                     || message == "remove: ID=\"" + launch + "\"" )
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    // The message once this piece completes it, else nothing.
    std::string Take(const XClientMessageEvent& piece)
    {
        if ( piece.message_type == m_begin )
            m_partial.clear();
        else if ( piece.message_type != m_more )
            return std::string();
        for ( int i = 0; i < 20; ++i )
        {
            if ( piece.data.b[i] == '\0' )
            {
                std::string whole;
                whole.swap(m_partial);
                return whole;
            }
            m_partial += piece.data.b[i];
        }
        return std::string();
    }

    Display* m_display;
    Atom m_begin, m_more;
    std::string m_partial;
};

} // namespace

TEST(DesktopIdentity, WindowCarriesItsEntryIdAndEndsTheLaunchNotice)
{
    if ( const char* entry = std::getenv("CONVERTER_DESKTOP_ENTRY") )
    {
        std::ifstream file(entry);
        std::string line;
        bool notifies = false;
        while ( std::getline(file, line) )
            notifies = notifies || line == "StartupNotify=true";
        EXPECT_TRUE(notifies) << entry << " asks for no startup notification";
    }

    // A pointer left where the window opens would raise a tooltip, a window
    // of its own.
    wxUIActionSimulator().MouseMove(0, 0);
    OwnWindowsHidden hidden;
    StartupMessages messages;
    // As a launcher hands the program its launch's ID.
    const std::string launch = "velmora-test-launch_TIME1";
    setenv("DESKTOP_STARTUP_ID", launch.c_str(), 1);
    StartedProgram program;
    const bool started = program.Start(StartedProgram::ConverterPath(), {});
    unsetenv("DESKTOP_STARTUP_ID");
    ASSERT_TRUE(started) << "could not start " << StartedProgram::ConverterPath();

    const std::vector<StartedProgram::Window> windows = program.WaitForWindows();
    ASSERT_EQ(windows.size(), 1u) << "windows shown";

    XClassHint hint = {};
    ASSERT_NE(XGetClassHint(messages.GetDisplay(), windows[0], &hint), 0) << "no WM_CLASS";
    const std::string name = hint.res_name ? hint.res_name : "";
    const std::string className = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    EXPECT_EQ(name, EntryId()) << "WM_CLASS instance";
    EXPECT_EQ(className, EntryId()) << "WM_CLASS class";

    EXPECT_TRUE(messages.WaitForRemoval(launch))
        << "the window mapped, but the launch's notice was not ended";

    program.RequestClose(windows[0]);
    EXPECT_TRUE(program.WaitForExit(60000));
}
