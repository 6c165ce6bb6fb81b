#include "desktop/readable_text.h"

#include "desktop/fit_measures.h"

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

// The colour given to a button's or a label's text on the background:
// - black where the theme's colour does not read well there (a dark
//   theme's light text);
// - the theme's colour, set, where only an inactive window's paler text
//   does not (Adwaita's grey), so that it holds in both;
// - none, the theme's own in both, elsewhere.
wxColour ChosenTextColour(bool button, const wxColour& background)
{
    const wxColour theme = button ? wxButton::GetClassDefaultAttributes().colFg
                                  : wxStaticText::GetClassDefaultAttributes().colFg;
    if ( ContrastRatio(theme, background) < kReadableContrast )
        return *wxBLACK;
    if ( ContrastRatio(InactiveTextColour(button, theme), background) < kReadableContrast )
        return theme;
    return wxColour();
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
    // The theme's colours are read from controls of the toolkit's own
    // making: the window's own may have been given a colour.
    const wxColour background = window.GetBackgroundColour();
    const wxColour forButtons = ChosenTextColour(true, background);
    const wxColour forLabels = ChosenTextColour(false, background);
    for ( wxWindow* child : window.GetChildren() )
    {
        const bool button = dynamic_cast<wxButton*>(child) != NULL;
        if ( !(button || dynamic_cast<wxStaticText*>(child)) || child->GetLabel().empty() )
            continue;
        const wxColour chosen = button ? forButtons : forLabels;
        const wxColour current = child->UseForegroundColour() ? child->GetForegroundColour()
                                                              : wxColour();
        // Setting a colour restyles the control, so only a change is made;
        // on Windows the control shows it once repainted.
        if ( chosen != current )
        {
            child->SetForegroundColour(chosen.IsOk() ? chosen : wxNullColour);
            child->Refresh();
        }
    }
}
