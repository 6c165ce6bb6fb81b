// GTK tells of a new text size (gtk-xft-dpi, the font), theme or dark
// preference as GtkSettings changes, and of a new scale on the window
// itself. The controls then take in the new style frame by frame: the
// theme's transitions animate a button's or a field's text size and colours
// over several frames. The window is called back once a frame has been
// drawn in which no control's style changed any more.
#include "desktop/change_notifications.h"

#include <wx/frame.h>

#include <gtk/gtk.h>

namespace
{

const char* const kSettings[] =
{
    "notify::gtk-xft-dpi",
    "notify::gtk-font-name",
    "notify::gtk-theme-name",
    "notify::gtk-application-prefer-dark-theme",
};

struct Watch
{
    wxFrame& window;
    std::function<void()> changed;
    bool changing = false;
    bool restyled = false;
};

void AwaitNextFrame(const Watch& watch)
{
    if ( GdkFrameClock* clock = gtk_widget_get_frame_clock(watch.window.GetHandle()) )
        gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
}

void OnChange(GObject*, GParamSpec*, gpointer data)
{
    Watch& watch = *static_cast<Watch*>(data);
    watch.changing = true;
    watch.restyled = true;
    AwaitNextFrame(watch);
}

void OnStyleUpdated(GtkWidget*, gpointer data)
{
    static_cast<Watch*>(data)->restyled = true;
}

void OnAfterPaint(GdkFrameClock*, gpointer data)
{
    Watch& watch = *static_cast<Watch*>(data);
    if ( !watch.changing )
        return;
    if ( watch.restyled )
    {
        watch.restyled = false;
        AwaitNextFrame(watch);
        return;
    }
    watch.changing = false;
    watch.window.CallAfter([&watch] { watch.changed(); });
}

// The frame clock comes with the window's native window.
void OnRealize(GtkWidget* widget, gpointer data)
{
    g_signal_connect(gtk_widget_get_frame_clock(widget), "after-paint",
                     G_CALLBACK(OnAfterPaint), data);
}

} // namespace

void WatchDesktopChanges(wxFrame& window, std::function<void()> changed)
{
    Watch* watch = new Watch{window, std::move(changed)};
    GtkSettings* settings = gtk_settings_get_default();
    for ( const char* signal : kSettings )
        g_signal_connect(settings, signal, G_CALLBACK(OnChange), watch);
    GtkWidget* frame = window.GetHandle();
    g_signal_connect(frame, "notify::scale-factor", G_CALLBACK(OnChange), watch);
    g_signal_connect(frame, "realize", G_CALLBACK(OnRealize), watch);
    for ( wxWindow* control : window.GetChildren() )
        g_signal_connect(control->GetHandle(), "style-updated", G_CALLBACK(OnStyleUpdated), watch);

    // The settings and the frame clock can outlive the window.
    window.Bind(wxEVT_DESTROY, [&window, watch, settings](wxWindowDestroyEvent& event)
    {
        event.Skip();
        g_signal_handlers_disconnect_by_data(settings, watch);
        GtkWidget* frame = window.GetHandle();
        if ( GdkFrameClock* clock = gtk_widget_get_frame_clock(frame) )
            g_signal_handlers_disconnect_by_data(clock, watch);
        g_signal_handlers_disconnect_by_data(frame, watch);
        for ( wxWindow* control : window.GetChildren() )
            g_signal_handlers_disconnect_by_data(control->GetHandle(), watch);
        delete watch;
    });
}
