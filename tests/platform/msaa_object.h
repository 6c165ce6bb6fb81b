// What a Windows screen reader gets for a window's client area: the object
// the window hands out when asked for it (WM_GETOBJECT), whether the
// program's own or Windows' standard one, asked for as screen readers ask,
// from this process or another.
#ifndef TESTS_PLATFORM_MSAA_OBJECT_H
#define TESTS_PLATFORM_MSAA_OBJECT_H

#include <wx/string.h>

#include <windows.h>
#include <oleacc.h>

class MsaaObject
{
public:
    explicit MsaaObject(HWND window)
    {
        ::AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                     reinterpret_cast<void**>(&m_object));
        ::VariantInit(&m_self);
        m_self.vt = VT_I4;
        m_self.lVal = CHILDID_SELF;
    }
    ~MsaaObject()
    {
        if ( m_object )
            m_object->Release();
    }
    MsaaObject(const MsaaObject&) = delete;
    MsaaObject& operator=(const MsaaObject&) = delete;

    bool IsOk() const { return m_object != NULL; }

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

#endif // TESTS_PLATFORM_MSAA_OBJECT_H
