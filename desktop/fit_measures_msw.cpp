// Through Windows' controls themselves, and the toolkit, which already
// scales the system's fonts to each control's screen.
#include "desktop/fit_measures.h"

#include <wx/colour.h>
#include <wx/control.h>
#include <wx/font.h>
#include <wx/window.h>

#include <windows.h>

double TextScale(const wxWindow& window)
{
    // The message font of Windows' ordinary Text size, 9-point Segoe UI;
    // the screen's scale is the toolkit's, which keeps points as they are.
    const double ordinaryPoints = 9;
    return window.GetFont().GetFractionalPointSize() / ordinaryPoints;
}

int NativeHeight(wxWindow& control)
{
    // The toolkit asks Windows itself, with the control's font.
    return control.GetBestSize().y;
}

int NativeWidthForText(wxControl& control, int textWidth)
{
    // The edit control's margins grow with its font, which the toolkit's
    // own estimate leaves out: what the control takes besides its text is
    // read from the control as it is now. A choice draws its text in its
    // item area, a combo box and a field in an edit control.
    const HWND hwnd = static_cast<HWND>(control.GetHWND());
    HWND edit = hwnd;
    COMBOBOXINFO combo = {};
    combo.cbSize = sizeof(combo);
    if ( ::GetComboBoxInfo(hwnd, &combo) )
    {
        if ( !combo.hwndItem || combo.hwndItem == hwnd )
            return control.GetSize().x - (combo.rcItem.right - combo.rcItem.left) + textWidth;
        edit = combo.hwndItem;
    }
    RECT area;
    ::SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return control.GetSize().x - (area.right - area.left) + textWidth;
}

wxColour InactiveTextColour(bool, const wxColour& active)
{
    return active;
}
