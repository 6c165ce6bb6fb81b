// The started program on X11: posix_spawn, and its windows found by the
// process id that GTK puts on each of them.
#include "tests/platform/started_program.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Runs a program in a child process with its output captured in a temporary file, and watches its
// windows over an X connection of its own. Start records the process id and the file path;
// ShownWindows walks the window tree from the root and keeps the viewable windows that carry that
// id. WaitForExit alone collects the child's status, and Kill goes through it, so the exit queries
// mean something only once it has returned true. The destructor kills a running program before
// removing its file.
extern char** environ;

struct StartedProgram::Impl
{
    // Stays NULL when no X server can be reached; Start then refuses to run anything.
    Display* display = XOpenDisplay(NULL);
    pid_t pid = 0;
    bool ended = false;
    int status = 0;
    std::string outPath;

    ~Impl()
    {
        if ( display )
            XCloseDisplay(display);
    }

    // Gives -1 for a window without the property, which matches no started process. Xlib hands
    // over 32-bit items as longs, hence the cast.
    long PidOf(::Window window)
    {
        const Atom netPid = XInternAtom(display, "_NET_WM_PID", False);
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = NULL;
        long owner = -1;
        if ( XGetWindowProperty(display, window, netPid, 0, 1, False, XA_CARDINAL, &type,
                                &format, &count, &after, &data) == Success && data && count == 1 )
            owner = *reinterpret_cast<long*>(data);
        if ( data )
            XFree(data);
        return owner;
    }

    // Goes down the whole tree, since a window manager may put a top-level window inside a frame
    // of its own.
    void Collect(::Window window, std::vector<StartedProgram::Window>& found)
    {
        XWindowAttributes attributes;
        if ( XGetWindowAttributes(display, window, &attributes)
             && attributes.map_state == IsViewable && PidOf(window) == pid )
            found.push_back(window);

        ::Window root, parent, *children = NULL;
        unsigned int count = 0;
        if ( !XQueryTree(display, window, &root, &parent, &children, &count) )
            return;
        for ( unsigned int i = 0; i < count; ++i )
            Collect(children[i], found);
        if ( children )
            XFree(children);
    }
};

StartedProgram::StartedProgram() : impl_(new Impl) {}

StartedProgram::~StartedProgram()
{
    Kill();
    if ( !impl_->outPath.empty() )
        std::remove(impl_->outPath.c_str());
}

std::string StartedProgram::ConverterPath()
{
    // The packaging check points this at an installed copy.
    const char* binary = std::getenv("CONVERTER_BINARY");
    return binary ? binary : CONVERTER_PATH;
}

bool StartedProgram::Start(const std::string& program, const std::vector<std::string>& args)
{
    if ( !impl_->display )
        return false;

    char outPath[] = "/tmp/converter-out-XXXXXX";
    // mkstemp writes the final name into the array, so the path is copied only afterwards.
    const int outFd = mkstemp(outPath);
    if ( outFd < 0 )
        return false;
    impl_->outPath = outPath;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams share one open file and its offset, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDERR_FILENO);

    // A cross build runs the program through the emulator it was built for.
    std::vector<std::string> words;
    if ( *CONVERTER_LAUNCHER )
        words.push_back(CONVERTER_LAUNCHER);
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    // These point into the strings of words, which must not change from here until the spawn.
    std::vector<char*> argv;
    for ( std::string& word : words )
        argv.push_back(word.data());
    argv.push_back(NULL);

    const bool started =
        posix_spawnp(&impl_->pid, argv[0], &actions, NULL, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    return started;
}

std::vector<StartedProgram::Window> StartedProgram::ShownWindows()
{
    std::vector<Window> found;
    impl_->Collect(DefaultRootWindow(impl_->display), found);
    return found;
}

std::string StartedProgram::Title(Window window)
{
    Display* display = impl_->display;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    std::string title;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    // The length counts 32-bit units, so up to 4096 bytes of title are read.
    if ( XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type,
                            &format, &count, &after, &data) == Success && data )
        title.assign(reinterpret_cast<char*>(data), count);
    if ( data )
        XFree(data);
    return title;
}

wxPoint StartedProgram::ClientOrigin(Window window)
{
    int x = 0, y = 0;
    ::Window child;
    XTranslateCoordinates(impl_->display, window, DefaultRootWindow(impl_->display),
                          0, 0, &x, &y, &child);
    return wxPoint(x, y);
}

void StartedProgram::RequestClose(Window window)
{
    Display* display = impl_->display;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; without the flush it could sit in the buffer.
    XFlush(display);
}

bool StartedProgram::WaitForExit(int timeoutMs)
{
    // Looks every 20 ms, and at least once even with a timeout of 0. After the end is recorded
    // waitpid is not called again, as the child has already been reaped.
    for ( int waited = 0; !impl_->ended && waited <= timeoutMs; waited += 20 )
    {
        if ( waitpid(impl_->pid, &impl_->status, WNOHANG) == impl_->pid )
            impl_->ended = true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return impl_->ended;
}

void StartedProgram::Kill()
{
    // kill with process id 0 would signal the tests' own process group, and an id already reaped
    // may belong to another process.
    if ( impl_->pid == 0 || impl_->ended )
        return;
    kill(impl_->pid, SIGKILL);
    WaitForExit(5000);
}

bool StartedProgram::ExitedNormally() const
{
    // A program ended by a signal, as Kill does it, is not a normal exit.
    return impl_->ended && WIFEXITED(impl_->status);
}

int StartedProgram::ExitStatus() const
{
    // Holds the program's own status only if ExitedNormally is true.
    return WEXITSTATUS(impl_->status);
}

std::string StartedProgram::Output() const
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(impl_->outPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
