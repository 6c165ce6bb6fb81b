/*
 * Turns on keyboard navigation for a frame, then names the listed controls and marks its pictures
 * as decorative.
 */
#include "desktop/accessibility.h"

#include "desktop/accessibility_calls.h"

#include <wx/frame.h>
#include <wx/statbmp.h>

void MakeAccessible(wxFrame& window, const std::vector<ScreenReaderName>& names)
{
    EnableTabNavigation(window);

    for ( const ScreenReaderName& named : names )
        NameForScreenReaders(*named.control, named.name);

    // Only direct children are visited, not pictures nested deeper.
    for ( wxWindow* child : window.GetChildren() )
    {
        if ( dynamic_cast<wxStaticBitmap*>(child) )
            MarkDecorative(*child);
    }
}
