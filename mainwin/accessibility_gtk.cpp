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

int NativeHeight(wxWindow& control)
{
    int minimum, natural;
    gtk_widget_get_preferred_height(control.GetHandle(), &minimum, &natural);
    return natural;
}

wxColour InactiveTextColour(bool button, const wxColour&)
{
    // Read as the toolkit reads a theme's colours for a kind of control: from
    // a control of GTK's own making, in a window of its own, here one that is
    // not active. A button's text is drawn by the label inside it.
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* control = button ? gtk_button_new_with_label("") : gtk_label_new("");
    gtk_container_add(GTK_CONTAINER(window), control);
    gtk_widget_set_state_flags(window, GTK_STATE_FLAG_BACKDROP, FALSE);
    GtkWidget* text = button ? gtk_bin_get_child(GTK_BIN(control)) : control;
    GtkStyleContext* style = gtk_widget_get_style_context(text);
    GdkRGBA colour;
    gtk_style_context_get_color(style, gtk_style_context_get_state(style), &colour);
    gtk_widget_destroy(window);
    return wxColour(colour);
}
