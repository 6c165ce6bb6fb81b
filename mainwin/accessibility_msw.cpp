// Through the toolkit's accessible objects (MSAA, which UI Automation also
// reads): whatever such an object leaves unanswered, Windows' standard
// object for the control answers.
#include "mainwin/accessibility_platform.h"

#include <wx/access.h>
#include <wx/frame.h>

#include <windows.h>

namespace
{

class NamedAccessible : public wxAccessible
{
public:
    NamedAccessible(wxWindow* control, const wxString& name)
        : wxAccessible(control), m_name(name)
    {
    }

    wxAccStatus GetName(int childId, wxString* name) override
    {
        if ( childId != wxACC_SELF )
            return wxACC_NOT_IMPLEMENTED;
        *name = m_name;
        return wxACC_OK;
    }

private:
    const wxString m_name;
};

// MSAA has no decorative role: a picture hidden from it programmatically is
// one that screen readers skip.
class DecorativeAccessible : public wxAccessible
{
public:
    explicit DecorativeAccessible(wxWindow* picture) : wxAccessible(picture) {}

    wxAccStatus GetState(int childId, long* state) override
    {
        if ( childId != wxACC_SELF )
            return wxACC_NOT_IMPLEMENTED;
        *state = wxACC_STATE_SYSTEM_INVISIBLE;
        return wxACC_OK;
    }
};

} // namespace

void EnableTabNavigation(wxFrame& frame)
{
    // The toolkit leaves dialog navigation to dialogs and panels: it sets
    // the style that makes Windows' own navigation run only on child
    // windows. A frame holding its controls directly needs both flags.
    frame.SetWindowStyleFlag(frame.GetWindowStyleFlag() | wxTAB_TRAVERSAL);
    const HWND hwnd = static_cast<HWND>(frame.GetHWND());
    ::SetWindowLongPtr(hwnd, GWL_EXSTYLE,
                       ::GetWindowLongPtr(hwnd, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
}

void NameForScreenReaders(wxWindow& control, const wxString& name)
{
    control.SetAccessible(new NamedAccessible(&control, name));
}

void MarkDecorative(wxWindow& picture)
{
    picture.SetAccessible(new DecorativeAccessible(&picture));
}

wxColour ThemeTextColour(wxWindow& control)
{
    // The colour scheme's window or button text.
    return control.GetForegroundColour();
}
