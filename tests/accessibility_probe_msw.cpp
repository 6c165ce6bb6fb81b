#include "tests/accessibility_probe.h"

#include <wx/access.h>
#include <wx/window.h>

#include <windows.h>
#include <oleacc.h>

namespace
{

// What a screen reader gets for the control's client area: the program's
// own accessible object where it gave the control one, else Windows'
// standard one. (Wine cannot hand either to another caller through
// WM_GETOBJECT, so they are asked for here directly.)
class ClientObject
{
public:
    explicit ClientObject(wxWindow& control)
    {
        if ( wxAccessible* accessible = control.GetAccessible() )
        {
            // The toolkit's COM object has IAccessible as its only base.
            m_object = reinterpret_cast<IAccessible*>(accessible->GetIAccessible());
            m_object->AddRef();
        }
        else
        {
            ::CreateStdAccessibleObject(static_cast<HWND>(control.GetHWND()), OBJID_CLIENT,
                                        __uuidof(IAccessible), reinterpret_cast<void**>(&m_object));
        }
        ::VariantInit(&m_self);
        m_self.vt = VT_I4;
        m_self.lVal = CHILDID_SELF;
    }
    ~ClientObject()
    {
        if ( m_object )
            m_object->Release();
    }
    ClientObject(const ClientObject&) = delete;
    ClientObject& operator=(const ClientObject&) = delete;

    wxString Name() const
    {
        BSTR name = NULL;
        if ( !m_object || m_object->get_accName(m_self, &name) != S_OK || !name )
            return wxString();
        const wxString text(name);
        ::SysFreeString(name);
        return text;
    }

    long State() const
    {
        VARIANT state;
        ::VariantInit(&state);
        if ( !m_object || m_object->get_accState(m_self, &state) != S_OK || state.vt != VT_I4 )
            return 0;
        return state.lVal;
    }

private:
    IAccessible* m_object = NULL;
    VARIANT m_self;
};

} // namespace

wxWindow* FocusedControl(wxWindow& frame)
{
    const HWND focus = ::GetFocus();
    if ( !focus )
        return NULL;
    for ( wxWindow* control : frame.GetChildren() )
    {
        const HWND hwnd = static_cast<HWND>(control->GetHWND());
        if ( focus == hwnd || ::IsChild(hwnd, focus) )
            return control;
    }
    return NULL;
}

wxString AccessibleName(wxWindow& control)
{
    return ClientObject(control).Name();
}

std::vector<wxString> FocusableNames(wxWindow& control)
{
    // The edit field inside a combo box is read by way of the combo box.
    return { AccessibleName(control) };
}

bool HasLabelRelations()
{
    return false;
}

std::vector<wxString> LabelledBy(wxWindow&)
{
    return {};
}

bool IsDecorative(wxWindow& picture)
{
    return (ClientObject(picture).State() & STATE_SYSTEM_INVISIBLE) != 0;
}

wxColour DrawnTextColour(wxWindow& control)
{
    // Static texts and the owner-drawn coloured buttons draw with it.
    return control.GetForegroundColour();
}
