#include "mainwin/larger_text.h"

#include "mainwin/accessibility_platform.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

void MakeRoomForLargerText(wxFrame& window)
{
    for ( wxWindow* control : window.GetChildren() )
    {
        // A button keeps its given width while its label fits in it; a
        // longer label gets the button the toolkit makes for that label.
        if ( auto* button = dynamic_cast<wxButton*>(control) )
        {
            if ( button->GetTextExtent(button->GetLabel()).x > button->GetSize().x )
                button->SetMinSize(wxSize(button->GetBestSize().x, wxDefaultCoord));
        }
        // The toolkit's height for a text field can fall short of a line of
        // large text (on GTK it shrinks as the text grows); such a field
        // takes the height the windowing system asks for it.
        else if ( auto* field = dynamic_cast<wxTextCtrl*>(control) )
        {
            if ( field->GetBestSize().y < field->GetCharHeight() )
                field->SetMinSize(wxSize(wxDefaultCoord, NativeHeight(*field)));
        }
    }

    // The window grows to hold every row at its needed size, but not past
    // the screen's work area, and never shrinks below the size it was given.
    // It is the inside that is set: a window manager's frame, whose size is
    // not known before the window is first shown, then comes on top of it
    // rather than taking from the rows.
    const wxSize needed = window.GetSizer()->ComputeFittingClientSize(&window);
    wxSize inside = window.GetClientSize();
    if ( needed.x > inside.x || needed.y > inside.y )
    {
        inside.IncTo(needed);
        window.SetClientSize(inside);
    }
}
