// Runs the real start-up, then the tests, on the toolkit's GUI thread.
#include "app/ConverterFrameApp.h"
#include "tests/window/gui_support.h"

#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

void Settle(int milliseconds)
{
    wxStopWatch clock;
    while ( clock.Time() < milliseconds )
    {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

bool SettleUntil(const std::function<bool()>& done, int limitMilliseconds)
{
    wxStopWatch clock;
    while ( !done() )
    {
        if ( clock.Time() > limitMilliseconds )
            return false;
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

// A failed toolkit check is a failed test, never a dialog.
static void FailTestOnAssert(const wxString& file, int line, const wxString& func,
                             const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "toolkit assertion in " << func.utf8_string() << ": "
        << cond.utf8_string() << " " << msg.utf8_string();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(FailTestOnAssert);

    wxApp::SetInstance(new ConverterFrameApp);
    if ( !wxEntryStart(argc, argv) )
        return 2;
    // The tests run inside an active event loop, as the program's commands
    // do: without one, yielding on Windows dispatches no message at all, so
    // real keystrokes would never reach a control.
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    wxTheApp->CallOnInit();
    Settle();

    const int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
