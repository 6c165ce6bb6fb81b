#include "tests/platform/accessibility_probe.h"
#include "tests/platform/msaa_object.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/window.h>

const void* FocusedPart(wxWindow&)
{
    return ::GetFocus();
}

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
    return MsaaObject(static_cast<HWND>(control.GetHWND())).Name();
}

std::vector<wxString> FocusableNames(wxWindow& control)
{
    // The edit field inside a combo box is named through Windows' dynamic
    // annotation, which Wine does not implement: only the combo box itself
    // can be asked here.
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
    return (MsaaObject(static_cast<HWND>(picture.GetHWND())).State()
            & STATE_SYSTEM_INVISIBLE) != 0;
}

wxColour DrawnTextColour(wxWindow& control)
{
    // Static texts and the owner-drawn coloured buttons draw with it.
    return control.GetForegroundColour();
}

wxImage DrawnPixels(wxWindow& window)
{
    // Windows draws straight to the screen: no compositor stands between.
    // A mirrored window counts its x from its right edge.
    const int left = window.GetLayoutDirection() == wxLayout_RightToLeft
                   ? window.GetClientSize().x : 0;
    const wxRect rect(window.ClientToScreen(wxPoint(left, 0)), window.GetClientSize());
    wxBitmap bitmap(rect.GetSize());
    {
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return bitmap.ConvertToImage();
}

int TextRoom(wxWindow& control)
{
    HWND hwnd = static_cast<HWND>(control.GetHWND());
    // A combo box draws its text in its edit field or, as a choice with
    // none, in its item area.
    COMBOBOXINFO combo = {};
    combo.cbSize = sizeof(combo);
    if ( ::GetComboBoxInfo(hwnd, &combo) )
    {
        if ( !combo.hwndItem || combo.hwndItem == hwnd )
            return combo.rcItem.right - combo.rcItem.left;
        hwnd = combo.hwndItem;
    }
    RECT area;
    ::SendMessage(hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return area.right - area.left;
}

namespace
{

BOOL CALLBACK FindLeftToRight(HWND hwnd, LPARAM found)
{
    if ( !(::GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) )
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

} // namespace

bool LaidOutRightToLeft(wxWindow& control)
{
    const HWND hwnd = static_cast<HWND>(control.GetHWND());
    bool leftToRight = false;
    FindLeftToRight(hwnd, reinterpret_cast<LPARAM>(&leftToRight));
    ::EnumChildWindows(hwnd, FindLeftToRight, reinterpret_cast<LPARAM>(&leftToRight));
    return !leftToRight;
}
