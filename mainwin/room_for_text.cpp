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
    for ( const auto& control : given.controls )
        FitControl(*control.first, control.second);

    const wxSize frame = window.GetSize() - window.GetClientSize();
    wxSize inside = given.outer - frame;
    inside.IncTo(window.GetSizer()->ComputeFittingClientSize(&window));
    if ( inside != window.GetClientSize() )
        window.SetClientSize(inside);
}

// The window manager's frame is known only once the window shows (on X11).
// When it takes more than the rows can spare, the window grows; and as the
// window was centred without its frame, and is only opening, it is centred
// again with it.
class FrameWatch
{
public:
    FrameWatch(wxFrame& window, std::shared_ptr<const GivenSizes> given)
        : m_window(window), m_given(std::move(given)),
          m_frame(window.GetSize() - window.GetClientSize())
    {
    }

    void OnSize(wxSizeEvent& event)
    {
        event.Skip();
        const wxSize frame = m_window.GetSize() - m_window.GetClientSize();
        if ( frame != m_frame )
        {
            m_opening = m_frame == wxSize(0, 0);
            m_frame = frame;
            m_pending = true;
        }
        if ( m_pending && HasItsSize() )
        {
            m_pending = false;
            // After the toolkit has finished taking in the frame.
            m_window.CallAfter([this] { Refit(); });
        }
    }

private:
    // A window manager can size the window to nothing for a moment while it
    // frames it; the rows are measured once it has its size again.
    bool HasItsSize() const
    {
        const wxSize inside = m_window.GetClientSize();
        const wxSize given = m_given->outer - m_frame;
        return inside.x >= given.x && inside.y >= given.y;
    }

    void Refit()
    {
        if ( !HasItsSize() )
        {
            m_pending = true;
            return;
        }
        Fit(m_window, *m_given);
        // The rows take their new sizes even where the inside stays as it was.
        m_window.Layout();
        if ( m_opening )
            m_window.Centre(wxBOTH);
    }

    wxFrame& m_window;
    const std::shared_ptr<const GivenSizes> m_given;
    wxSize m_frame;
    bool m_opening = false;
    bool m_pending = false;
};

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
    // GTK's text fields measure their height from their allocation, which a
    // window manager's framing changes for a moment: the fields keep the
    // height they open with.
    for ( auto& control : given->controls )
    {
        if ( dynamic_cast<wxTextCtrl*>(control.first) )
            control.second.y = control.first->GetEffectiveMinSize().y;
    }

    auto watch = std::make_shared<FrameWatch>(window, given);
    window.Bind(wxEVT_SIZE, [watch](wxSizeEvent& event) { watch->OnSize(event); });
}
