// Starts a program and reports, for its first window to be mapped, the wall
// time from launch and the program's resident memory at that moment; then
// ends it. Usage: map_watch PROGRAM [ARGS...]  Prints: "<ms> <KiB>".
#include "bench/resident_memory.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv)
{
    if ( argc < 2 )
    {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if ( !display )
    {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto launched = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if ( posix_spawn(&pid, argv[1], NULL, NULL, argv + 1, environ) != 0 )
    {
        std::perror("posix_spawn");
        return 2;
    }

    XEvent event;
    do
        XNextEvent(display, &event);
    while ( event.type != MapNotify || event.xmap.override_redirect );

    const auto mapped = std::chrono::steady_clock::now();
    const long rss = ResidentKiB("/proc/" + std::to_string(pid) + "/status");
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);

    std::printf("%.1f %ld\n",
                std::chrono::duration<double, std::milli>(mapped - launched).count(), rss);
    XCloseDisplay(display);
    return 0;
}
