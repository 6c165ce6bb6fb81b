#include "mainwin/readable_text.h"

#include <wx/button.h>
#include <wx/colour.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

namespace
{

// One sRGB channel, 0 to 255, as linear light.
double LinearChannel(double value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(double red, double green, double blue)
{
    return 0.2126 * LinearChannel(red) + 0.7152 * LinearChannel(green)
         + 0.0722 * LinearChannel(blue);
}

} // namespace

double ContrastRatio(const wxColour& text, const wxColour& background)
{
    const double alpha = text.Alpha() / 255.0;
    auto over = [alpha](unsigned char top, unsigned char below)
    {
        return alpha * top + (1 - alpha) * below;
    };
    const double lText = Luminance(over(text.Red(), background.Red()),
                                   over(text.Green(), background.Green()),
                                   over(text.Blue(), background.Blue()));
    const double lBackground = Luminance(background.Red(), background.Green(),
                                         background.Blue());
    return (std::max(lText, lBackground) + 0.05) / (std::min(lText, lBackground) + 0.05);
}

void KeepTextReadable(wxWindow& window)
{
    // The theme's colours for such controls, read from controls of their
    // own: the window's own may have been given black.
    const wxColour background = window.GetBackgroundColour();
    const bool unreadableButton =
        ContrastRatio(wxButton::GetClassDefaultAttributes().colFg, background) < kReadableContrast;
    const bool unreadableLabel =
        ContrastRatio(wxStaticText::GetClassDefaultAttributes().colFg, background) < kReadableContrast;
    for ( wxWindow* child : window.GetChildren() )
    {
        const bool button = dynamic_cast<wxButton*>(child) != NULL;
        if ( !(button || dynamic_cast<wxStaticText*>(child)) || child->GetLabel().empty() )
            continue;
        const bool unreadable = button ? unreadableButton : unreadableLabel;
        // Setting a colour restyles the control, so only a change is made;
        // on Windows the control shows it once repainted.
        if ( unreadable != child->UseForegroundColour() )
        {
            child->SetForegroundColour(unreadable ? *wxBLACK : wxNullColour);
            child->Refresh();
        }
    }
}
