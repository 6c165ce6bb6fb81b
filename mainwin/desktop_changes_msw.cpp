// Windows tells a top-level window of a new text size with WM_SETTINGCHANGE
// (SPI_SETNONCLIENTMETRICS), of new colours with WM_SYSCOLORCHANGE and of a
// new scale with WM_DPICHANGED. The toolkit passes the colours and the scale
// on as events, and rescales the controls' fonts itself; but it keeps the
// message font it read at start, so a new text size is read here and given
// to the controls.
#include "mainwin/desktop_changes.h"

#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/frame.h>

#include <windows.h>

namespace
{

wxDEFINE_EVENT(EVT_TEXT_SIZE_CHANGED, wxCommandEvent);

bool OnSettingChange(wxWindowMSW* window, WXUINT, WXWPARAM wParam, WXLPARAM)
{
    if ( wParam == SPI_SETNONCLIENTMETRICS && window->IsTopLevel() )
        window->GetEventHandler()->QueueEvent(new wxCommandEvent(EVT_TEXT_SIZE_CHANGED));
    // Windows' own handling goes on.
    return false;
}

// The font of message boxes, which the toolkit gives its controls.
wxFont MessageFont(const wxWindow& window)
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return wxFont(wxNativeFontInfo(metrics.lfMessageFont, &window));
}

} // namespace

void WatchDesktopChanges(wxFrame& window, std::function<void()> changed)
{
    // One handler serves every window, for as long as the program runs.
    static bool registered = false;
    if ( !registered )
        registered = wxWindow::MSWRegisterMessageHandler(WM_SETTINGCHANGE, OnSettingChange);

    window.Bind(EVT_TEXT_SIZE_CHANGED, [&window, changed](wxCommandEvent&)
    {
        const wxFont font = MessageFont(window);
        for ( wxWindow* control : window.GetChildren() )
        {
            if ( control->GetFont() != font )
                control->SetFont(font);
        }
        changed();
    });
    // After the toolkit's own handling, which repaints in the new colours
    // and rescales the window.
    window.Bind(wxEVT_SYS_COLOUR_CHANGED, [&window, changed](wxSysColourChangedEvent& event)
    {
        event.Skip();
        window.CallAfter(changed);
    });
    window.Bind(wxEVT_DPI_CHANGED, [&window, changed](wxDPIChangedEvent& event)
    {
        event.Skip();
        window.CallAfter(changed);
    });
}
