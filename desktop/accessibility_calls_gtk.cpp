// Through each widget's ATK object, which AT-SPI hands to screen readers;
// the toolkit has no accessibility interface of its own on GTK.
#include "desktop/accessibility_calls.h"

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
