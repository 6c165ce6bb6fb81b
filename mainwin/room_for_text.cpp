#include "mainwin/room_for_text.h"

#include "mainwin/accessibility_platform.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{

// What the window was made with; the fit never goes below it.
struct GivenSizes
{
    wxSize outer;
    std::vector<std::pair<wxWindow*, wxSize>> controls;   // minimum sizes
};

// The room that "Convert", the tightest label, keeps from its button's
// border at the ordinary text size, on either side; a label with less
// touches the border.
int LabelClearance(const wxWindow& button)
{
    return button.FromDIP(2);
}

void FitControl(wxWindow& control, const wxSize& given)
{
    control.SetMinSize(given);
    // A button keeps its given width while its label fits in it with that
    // room; a longer label gets the button the toolkit makes for it.
    if ( auto* button = dynamic_cast<wxButton*>(&control) )
    {
        const int needed = button->GetTextExtent(button->GetLabel()).x
                         + 2 * LabelClearance(*button);
        if ( needed > given.x )
            button->SetMinSize(wxSize(wxMax(needed, button->GetBestSize().x), given.y));
    }
    // The toolkit's height for a text field can fall short of a line of
    // large text (on GTK it shrinks as the text grows); such a field takes
    // the height the windowing system asks for it.
    else if ( auto* field = dynamic_cast<wxTextCtrl*>(&control) )
    {
        if ( field->GetBestSize().y < field->GetCharHeight() )
            field->SetMinSize(wxSize(given.x, NativeHeight(*field)));
    }
}

// The window's inside holds every row at its needed size, within the
// screen's work area, and is never smaller than what the given outer size
// leaves inside the frame as it is now known: a frame that takes more than
// the rows can spare makes the window taller rather than cutting the rows.
// It is the inside that is set, so that a frame not known yet comes on top.
void Fit(wxFrame& window, const GivenSizes& given)
{
    // Measured anew: a shown control can need other sizes than before.
    for ( wxWindow* control : window.GetChildren() )
        control->InvalidateBestSize();
    for ( const auto& control : given.controls )
        FitControl(*control.first, control.second);

    const wxSize frame = window.GetSize() - window.GetClientSize();
    wxSize inside = given.outer - frame;
    inside.IncTo(window.GetSizer()->ComputeFittingClientSize(&window));
    if ( inside != window.GetClientSize() )
        window.SetClientSize(inside);
    window.Layout();
}

} // namespace

void MakeRoomForText(wxFrame& window)
{
    auto given = std::make_shared<GivenSizes>();
    given->outer = window.GetSize();
    for ( wxWindow* control : window.GetChildren() )
    {
        if ( dynamic_cast<wxButton*>(control) || dynamic_cast<wxTextCtrl*>(control) )
            given->controls.emplace_back(control, control->GetMinSize());
    }
    Fit(window, *given);

    // The window manager's frame is known only once the window shows (on
    // X11): when it takes more than the rows can spare, the window grows,
    // and as it is only now opening, it is centred again.
    auto frame = std::make_shared<wxSize>(window.GetSize() - window.GetClientSize());
    window.Bind(wxEVT_SIZE, [&window, given, frame](wxSizeEvent& event)
    {
        event.Skip();
        const wxSize now = window.GetSize() - window.GetClientSize();
        if ( now == *frame )
            return;
        const bool firstFrame = *frame == wxSize(0, 0);
        *frame = now;
        // After the toolkit has finished taking in the frame.
        window.CallAfter([&window, given, firstFrame]
        {
            const wxSize before = window.GetSize();
            Fit(window, *given);
            if ( firstFrame && window.GetSize() != before )
                window.Centre(wxBOTH);
        });
    });
}
