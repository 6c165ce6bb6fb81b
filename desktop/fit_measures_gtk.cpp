// Through GTK itself: the screen's resolution, the widgets' own requests
// and allocations, and the theme's style for the backdrop state, of which
// the toolkit knows nothing.
#include "desktop/fit_measures.h"

#include <wx/colour.h>
#include <wx/control.h>
#include <wx/font.h>
#include <wx/window.h>

#include <gtk/gtk.h>

double TextScale(const wxWindow& window)
{
    // GTK's own default, "Sans 10", at 96 dots an inch; the desktop's text
    // size (GNOME's Large Text, gtk-xft-dpi, GDK_DPI_SCALE) sets the
    // resolution, its font the size in points.
    const double ordinaryPoints = 10, ordinaryResolution = 96;
    double resolution = gdk_screen_get_resolution(gtk_widget_get_screen(window.GetHandle()));
    if ( resolution <= 0 )
        resolution = ordinaryResolution;
    return window.GetFont().GetFractionalPointSize() / ordinaryPoints
         * resolution / ordinaryResolution;
}

int NativeHeight(wxWindow& control)
{
    int minimum, natural;
    gtk_widget_get_preferred_height(control.GetHandle(), &minimum, &natural);
    return natural;
}

int NativeWidthForText(wxControl& control, int textWidth)
{
    // A pixel more throughout: the toolkit rounds the measure of a text to
    // whole pixels, where GTK lays the text out at fractions of one.
    GtkWidget* widget = control.GetHandle();
    GtkWidget* entry = GTK_IS_COMBO_BOX(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : widget;
    // Once the control is laid out, what it takes besides its text is read
    // from it: the toolkit's own measure then counts the offset of a
    // right-to-left entry's text as margin.
    if ( GTK_IS_ENTRY(entry) && gtk_widget_get_realized(entry) )
    {
        GdkRectangle area;
        gtk_entry_get_text_area(GTK_ENTRY(entry), &area);
        if ( area.width > 0 )
            return gtk_widget_get_allocated_width(widget) - area.width + textWidth + 1;
    }
    // Before, the toolkit asks GTK for the frame, padding and arrow.
    return control.GetSizeFromTextSize(textWidth + 1).x;
}

wxColour InactiveTextColour(bool button, const wxColour&)
{
    // Read as the theme styles such text in a window that is not active,
    // from the style of a path of window, button and label in GTK's
    // backdrop state: no control need be built for it. A button's text is
    // drawn by the label inside it.
    GtkWidgetPath* path = gtk_widget_path_new();
    gtk_widget_path_append_type(path, GTK_TYPE_WINDOW);
    gtk_widget_path_iter_set_object_name(path, -1, "window");
    gtk_widget_path_iter_add_class(path, -1, "background");
    if ( button )
    {
        gtk_widget_path_append_type(path, GTK_TYPE_BUTTON);
        gtk_widget_path_iter_set_object_name(path, -1, "button");
        gtk_widget_path_iter_add_class(path, -1, "text-button");
    }
    gtk_widget_path_append_type(path, GTK_TYPE_LABEL);
    gtk_widget_path_iter_set_object_name(path, -1, "label");
    for ( gint node = 0; node < gtk_widget_path_length(path); ++node )
        gtk_widget_path_iter_set_state(path, node, GTK_STATE_FLAG_BACKDROP);

    GtkStyleContext* style = gtk_style_context_new();
    gtk_style_context_set_screen(style, gdk_screen_get_default());
    gtk_style_context_set_path(style, path);
    gtk_style_context_set_state(style, GTK_STATE_FLAG_BACKDROP);
    GdkRGBA colour;
    gtk_style_context_get_color(style, GTK_STATE_FLAG_BACKDROP, &colour);
    g_object_unref(style);
    gtk_widget_path_free(path);
    return wxColour(colour);
}
