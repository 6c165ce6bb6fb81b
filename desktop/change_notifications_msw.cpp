// Windows tells a top-level window of a new text size with WM_SETTINGCHANGE
// (SPI_SETNONCLIENTMETRICS), of new colours with WM_SYSCOLORCHANGE and of a
// new scale with WM_DPICHANGED. The toolkit passes the colours and the scale
// on as events, and rescales the controls' fonts itself; but it neither
// passes the settings message on nor reads the message font again after
// start, so the frame's messages are watched here and the controls given
// the new font.
#include "desktop/change_notifications.h"

#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/frame.h>

#include <windows.h>
#include <commctrl.h>

namespace
{

wxDEFINE_EVENT(EVT_TEXT_SIZE_CHANGED, wxCommandEvent);

const UINT_PTR kWatchId = 1;

LRESULT CALLBACK WatchFrame(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                            UINT_PTR, DWORD_PTR frame)
{
    if ( message == WM_SETTINGCHANGE && wParam == SPI_SETNONCLIENTMETRICS )
    {
        reinterpret_cast<wxFrame*>(frame)->GetEventHandler()->QueueEvent(
            new wxCommandEvent(EVT_TEXT_SIZE_CHANGED));
    }
    else if ( message == WM_NCDESTROY )
    {
        ::RemoveWindowSubclass(hwnd, WatchFrame, kWatchId);
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

// The font of message boxes, which the toolkit gives its controls.
LOGFONT MessageFont()
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return metrics.lfMessageFont;
}

} // namespace

void WatchDesktopChanges(wxFrame& window, std::function<void()> changed)
{
    ::SetWindowSubclass(static_cast<HWND>(window.GetHWND()), WatchFrame, kWatchId,
                        reinterpret_cast<DWORD_PTR>(&window));

    window.Bind(EVT_TEXT_SIZE_CHANGED, [&window, changed](wxCommandEvent&)
    {
        // The system's font is for the system's scale, that of the screen;
        // the toolkit scales it to each control's.
        const wxFont font(wxNativeFontInfo(MessageFont(), NULL));
        for ( wxWindow* control : window.GetChildren() )
        {
            if ( control->GetFont() != font )
                control->SetFont(font);
        }
        changed();
    });
    // After the toolkit's own handling, which repaints in the new colours
    // and rescales the window.
    const auto afterToolkit = [&window, changed](wxEvent& event)
    {
        event.Skip();
        window.CallAfter(changed);
    };
    window.Bind(wxEVT_SYS_COLOUR_CHANGED, afterToolkit);
    window.Bind(wxEVT_DPI_CHANGED, afterToolkit);
}
