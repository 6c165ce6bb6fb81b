#include "tests/platform/accessibility_probe.h"

#include <wx/window.h>

#include <cstdint>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xutil.h>

namespace
{

AtkObject* Accessible(GtkWidget* widget)
{
    return gtk_widget_get_accessible(widget);
}

void CollectFocusable(GtkWidget* widget, gpointer names)
{
    if ( gtk_widget_get_can_focus(widget) )
    {
        static_cast<std::vector<wxString>*>(names)->push_back(
            wxString::FromUTF8(atk_object_get_name(Accessible(widget))));
    }
    if ( GTK_IS_CONTAINER(widget) )
        gtk_container_forall(GTK_CONTAINER(widget), CollectFocusable, names);
}

// The widget that draws the control's text: the label itself, or the label
// inside a button.
GtkWidget* TextWidget(GtkWidget* widget)
{
    if ( GTK_IS_BUTTON(widget) )
        return gtk_bin_get_child(GTK_BIN(widget));
    return widget;
}

void CollectLeftToRight(GtkWidget* widget, gpointer found)
{
    if ( gtk_widget_get_direction(widget) != GTK_TEXT_DIR_RTL )
        *static_cast<bool*>(found) = true;
    if ( GTK_IS_CONTAINER(widget) )
        gtk_container_forall(GTK_CONTAINER(widget), CollectLeftToRight, found);
}

} // namespace

const void* FocusedPart(wxWindow& frame)
{
    return gtk_window_get_focus(GTK_WINDOW(frame.GetHandle()));
}

wxWindow* FocusedControl(wxWindow& frame)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(frame.GetHandle()));
    if ( !focus )
        return NULL;
    for ( wxWindow* control : frame.GetChildren() )
    {
        GtkWidget* widget = control->GetHandle();
        if ( focus == widget || gtk_widget_is_ancestor(focus, widget) )
            return control;
    }
    return NULL;
}

wxString AccessibleName(wxWindow& control)
{
    return wxString::FromUTF8(atk_object_get_name(Accessible(control.GetHandle())));
}

std::vector<wxString> FocusableNames(wxWindow& control)
{
    std::vector<wxString> names;
    CollectFocusable(control.GetHandle(), &names);
    return names;
}

bool HasLabelRelations()
{
    return true;
}

std::vector<wxString> LabelledBy(wxWindow& control)
{
    std::vector<wxString> labels;
    AtkRelationSet* relations = atk_object_ref_relation_set(Accessible(control.GetHandle()));
    if ( AtkRelation* relation = atk_relation_set_get_relation_by_type(relations,
                                                                       ATK_RELATION_LABELLED_BY) )
    {
        GPtrArray* targets = atk_relation_get_target(relation);
        for ( guint i = 0; i < targets->len; ++i )
        {
            AtkObject* label = static_cast<AtkObject*>(g_ptr_array_index(targets, i));
            labels.push_back(wxString::FromUTF8(atk_object_get_name(label)));
        }
    }
    g_object_unref(relations);
    return labels;
}

bool IsDecorative(wxWindow& picture)
{
    return atk_object_get_role(Accessible(picture.GetHandle())) == ATK_ROLE_REDUNDANT_OBJECT;
}

wxColour DrawnTextColour(wxWindow& control)
{
    GtkWidget* widget = TextWidget(control.GetHandle());
    GdkRGBA colour;
    gtk_style_context_get_color(gtk_widget_get_style_context(widget),
                                gtk_widget_get_state_flags(widget), &colour);
    return wxColour(colour);
}

wxImage DrawnPixels(wxWindow& window)
{
    GtkWidget* topWidget = wxGetTopLevelParent(&window)->GetHandle();
    GdkWindow* top = gtk_widget_get_window(topWidget);
    wxPoint origin;
    gdk_window_get_origin(top, &origin.x, &origin.y);
    // A window laid out from right to left counts its x from its right edge.
    const int left = window.GetLayoutDirection() == wxLayout_RightToLeft
                   ? window.GetClientSize().x : 0;
    const wxRect inside = wxRect(window.ClientToScreen(wxPoint(left, 0)) - origin,
                                 window.GetClientSize())
        .Intersect(wxRect(0, 0, gdk_window_get_width(top), gdk_window_get_height(top)));
    if ( inside.IsEmpty() )
        return wxImage();
    wxImage image(inside.width, inside.height);

    // A Wayland compositor's screen cannot be read back: GTK draws the
    // window anew, as it stands, into an image.
    if ( !GDK_IS_X11_WINDOW(top) )
    {
        cairo_surface_t* surface = cairo_image_surface_create(
            CAIRO_FORMAT_RGB24, gdk_window_get_width(top), gdk_window_get_height(top));
        cairo_t* context = cairo_create(surface);
        gtk_widget_draw(topWidget, context);
        cairo_destroy(context);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for ( int y = 0; y < inside.height; ++y )
        {
            const auto* row = reinterpret_cast<const uint32_t*>(data + (inside.y + y) * stride);
            for ( int x = 0; x < inside.width; ++x )
            {
                const uint32_t pixel = row[inside.x + x];
                image.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
            }
        }
        cairo_surface_destroy(surface);
        return image;
    }

    // Read from the X server, out of the top-level window itself: the
    // toolkit's screen context can give what GDK last read rather than what
    // is there now, and under a compositing window manager the screen shows
    // the compositor's last picture of the window, which it may not have
    // taken anew after the window's latest drawing.
    XImage* shot = XGetImage(GDK_WINDOW_XDISPLAY(top), GDK_WINDOW_XID(top), inside.x, inside.y,
                             inside.width, inside.height, AllPlanes, ZPixmap);
    if ( !shot )
        return image;
    for ( int y = 0; y < inside.height; ++y )
    {
        for ( int x = 0; x < inside.width; ++x )
        {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.SetRGB(x, y, (pixel & shot->red_mask) >> 16, (pixel & shot->green_mask) >> 8,
                         pixel & shot->blue_mask);
        }
    }
    XDestroyImage(shot);
    return image;
}

int TextRoom(wxWindow& control)
{
    GtkWidget* widget = control.GetHandle();
    // A choice draws its item in a cell view, a combo box in its entry.
    if ( GTK_IS_COMBO_BOX(widget) )
        widget = gtk_bin_get_child(GTK_BIN(widget));
    if ( GTK_IS_ENTRY(widget) )
    {
        GdkRectangle area;
        gtk_entry_get_text_area(GTK_ENTRY(widget), &area);
        return area.width;
    }
    return gtk_widget_get_allocated_width(widget);
}

bool LaidOutRightToLeft(wxWindow& control)
{
    bool leftToRight = false;
    CollectLeftToRight(control.GetHandle(), &leftToRight);
    return !leftToRight;
}
