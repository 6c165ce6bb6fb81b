// Through each widget's ATK object, which AT-SPI hands to screen readers;
// the toolkit has no accessibility interface of its own on GTK.
#include "mainwin/accessibility_platform.h"

#include <wx/colour.h>
#include <wx/window.h>

#include <gtk/gtk.h>

void EnableTabNavigation(wxFrame&)
{
    // GTK already moves the focus with Tab through a window's controls.
}

namespace
{

void SetName(GtkWidget* widget, gpointer name)
{
    atk_object_set_name(gtk_widget_get_accessible(widget), static_cast<const char*>(name));
}

void NameFocusableParts(GtkWidget* widget, gpointer name)
{
    if ( gtk_widget_get_can_focus(widget) )
        SetName(widget, name);
    if ( GTK_IS_CONTAINER(widget) )
        gtk_container_forall(GTK_CONTAINER(widget), NameFocusableParts, name);
}

} // namespace

void NameForScreenReaders(wxWindow& control, const wxString& name)
{
    GtkWidget* widget = control.GetHandle();
    wxScopedCharBuffer text = name.utf8_str();
    SetName(widget, text.data());

    // The focus goes to the parts inside a combo box, its entry and its
    // arrow button, and each is announced on its own.
    if ( GTK_IS_COMBO_BOX(widget) )
        gtk_container_forall(GTK_CONTAINER(widget), NameFocusableParts, text.data());
}

void MarkDecorative(wxWindow& picture)
{
    // Objects of this role are there for technical reasons only, and
    // screen readers pass over them.
    atk_object_set_role(gtk_widget_get_accessible(picture.GetHandle()),
                        ATK_ROLE_REDUNDANT_OBJECT);
}

wxColour ThemeTextColour(wxWindow& control)
{
    // Read from the control's own style rather than through the toolkit,
    // which builds a font and looks up the background colour besides.
    GtkWidget* widget = control.GetHandle();
    GdkRGBA colour;
    gtk_style_context_get_color(gtk_widget_get_style_context(widget),
                                gtk_widget_get_state_flags(widget), &colour);
    return wxColour(colour);
}

int NativeHeight(wxWindow& control)
{
    int minimum, natural;
    gtk_widget_get_preferred_height(control.GetHandle(), &minimum, &natural);
    return natural;
}

namespace
{

struct SettingsWatch
{
    wxWindow* window;
    std::function<void()> changed;
    bool pending;
};

void OnSettingChanged(GObject*, GParamSpec*, gpointer data)
{
    // A theme switch sets more than one setting; the window takes them in
    // once, after GTK has restyled its widgets.
    auto* watch = static_cast<SettingsWatch*>(data);
    if ( watch->pending )
        return;
    watch->pending = true;
    watch->window->CallAfter([watch]
    {
        watch->pending = false;
        watch->changed();
    });
}

} // namespace

void WatchDesktopSettings(wxWindow& window, std::function<void()> changed)
{
    // The toolkit itself lays nothing out again when these change.
    GtkWidget* widget = window.GetHandle();
    GtkSettings* settings = gtk_widget_get_settings(widget);
    auto* watch = new SettingsWatch{ &window, std::move(changed), false };
    for ( const char* setting : { "notify::gtk-xft-dpi", "notify::gtk-font-name",
                                  "notify::gtk-theme-name",
                                  "notify::gtk-application-prefer-dark-theme" } )
        g_signal_connect(settings, setting, G_CALLBACK(OnSettingChanged), watch);
    g_signal_connect(widget, "notify::scale-factor", G_CALLBACK(OnSettingChanged), watch);

    window.Bind(wxEVT_DESTROY, [&window, widget, settings, watch](wxWindowDestroyEvent& event)
    {
        event.Skip();
        if ( event.GetEventObject() != &window )
            return;
        g_signal_handlers_disconnect_by_data(settings, watch);
        g_signal_handlers_disconnect_by_data(widget, watch);
        delete watch;
    });
}
