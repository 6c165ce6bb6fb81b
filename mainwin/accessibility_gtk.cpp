// Through each widget's ATK object, which AT-SPI hands to screen readers;
// the toolkit has no accessibility interface of its own on GTK.
#include "mainwin/accessibility_platform.h"

#include <wx/colour.h>
#include <wx/control.h>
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
