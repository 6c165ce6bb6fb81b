// Through the toolkit's accessible objects (MSAA, which UI Automation also
// reads): whatever such an object leaves unanswered, Windows' standard
// object for the control answers.
#include "desktop/accessibility_calls.h"

#include <wx/access.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include <windows.h>
#include <oleacc.h>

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

// The edit field inside an editable combo box takes the focus, and it is a
// window of Windows' own rather than the toolkit's: its standard accessible
// object is named through Windows' dynamic annotation, until the field goes.
void NameEditField(wxComboBox& combo, const wxString& name)
{
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    if ( !::GetComboBoxInfo(static_cast<HWND>(combo.GetHWND()), &info) || !info.hwndItem )
        return;
    IAccPropServices* services = NULL;
    if ( FAILED(::CoCreateInstance(CLSID_AccPropServices, NULL, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, reinterpret_cast<void**>(&services))) )
        return;
    const HWND field = info.hwndItem;
    if ( SUCCEEDED(services->SetHwndPropStr(field, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                                            name.wc_str())) )
    {
        combo.Bind(wxEVT_DESTROY, [services, field](wxWindowDestroyEvent& event)
        {
            event.Skip();
            MSAAPROPID named[] = { PROPID_ACC_NAME };
            services->ClearHwndProps(field, OBJID_CLIENT, CHILDID_SELF, named, 1);
            services->Release();
        });
    }
    else
    {
        services->Release();
    }
}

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
    if ( wxComboBox* combo = dynamic_cast<wxComboBox*>(&control) )
        NameEditField(*combo, name);
}

void MarkDecorative(wxWindow& picture)
{
    picture.SetAccessible(new DecorativeAccessible(&picture));
}
