#include "desktop/fit_to_desktop.h"

#include "desktop/change_notifications.h"
#include "desktop/fit_measures.h"
#include "desktop/readable_text.h"

#include <wx/button.h>
#include <wx/control.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{

// The room that "Convert", the tightest label, keeps from its button's
// border at the ordinary text size, on either side; a label with less
// touches the border.
int LabelClearance(const wxWindow& button)
{
    return button.FromDIP(2);
}

// A control the window gives a size of its own, with that size (-1 where
// the toolkit's is taken) at a screen of 100 %.
struct GivenControl
{
    wxWindow* control;
    wxSize size;
    // A text field's height at the text size the window opened with; -1
    // for a button.
    int openingHeight;
};

void FitControl(const GivenControl& given)
{
    wxWindow& control = *given.control;
    const wxSize size = control.FromDIP(given.size);
    control.SetMinSize(size);
    // A button keeps its given width while its label fits in it with that
    // room; a longer label gets the button the toolkit makes for it.
    if ( auto* button = dynamic_cast<wxButton*>(&control) )
    {
        const int needed = button->GetTextExtent(button->GetLabel()).x
                         + 2 * LabelClearance(*button);
        if ( needed > size.x )
            button->SetMinSize(wxSize(wxMax(needed, button->GetBestSize().x), size.y));
    }
    // The toolkit's height for a text field can fall short of a line of
    // large text (on GTK it shrinks as the text grows); such a field takes
    // the height the windowing system asks for it. Otherwise it keeps the
    // height it opened with: on GTK the toolkit's measure of it grows once
    // the field has been drawn, and again while a window manager squeezes
    // the window to frame it.
    else if ( given.openingHeight >= 0 )
    {
        const int height = given.openingHeight < control.GetCharHeight()
                         ? NativeHeight(control) : given.openingHeight;
        control.SetMinSize(wxSize(size.x, height));
    }
}

// At the ordinary text size the field or list keeps the width the toolkit
// gives it, which the translations' texts are kept short enough for. With
// larger text it is as wide as its widest text needs: at twice the size the
// window's given width would leave a result or a unit name cut.
void FitToTexts(const TextsShown& shown, bool enlarged)
{
    wxControl& control = *shown.control;
    int width = -1;
    if ( enlarged )
    {
        int widest = 0;
        for ( const wxString& text : shown.texts )
            widest = wxMax(widest, control.GetTextExtent(text).x);
        width = wxMax(NativeWidthForText(control, widest), control.GetBestSize().x);
    }
    control.SetMinSize(wxSize(width, control.GetMinSize().y));
}

// What the window was made with, and what it does with it: the fit never
// goes below the given sizes.
class DesktopFit
{
public:
    DesktopFit(wxFrame& window, std::vector<TextsShown> shown)
        : m_window(window), m_outer(window.ToDIP(window.GetSize())), m_frame(Frame()),
          m_shown(std::move(shown))
    {
        for ( wxWindow* control : window.GetChildren() )
        {
            const bool field = dynamic_cast<wxTextCtrl*>(control) != NULL;
            if ( field || dynamic_cast<wxButton*>(control) )
            {
                m_controls.push_back({control, control->ToDIP(control->GetMinSize()),
                                      field ? control->GetBestSize().y : -1});
            }
        }
    }

    // The one fit: the controls' sizes for the text, and the window's
    // inside holding every row at its needed size (within the screen's work
    // area), never smaller than what the given outer size leaves inside the
    // frame as it is now known. It is the inside that is set, so that a
    // frame not known yet comes on top.
    void Fit()
    {
        for ( const GivenControl& given : m_controls )
            FitControl(given);
        // A font's size in points rounds to no more than this.
        const bool enlarged = TextScale(m_window) > 1.01;
        for ( const TextsShown& shown : m_shown )
            FitToTexts(shown, enlarged);

        wxSize fitting = m_window.FromDIP(m_outer) - Frame();
        fitting.IncTo(m_window.GetSizer()->ComputeFittingClientSize(&m_window));
        // A window the user has sized otherwise keeps what it can of their
        // size, and a maximized one its place, the rows laid out in it anew.
        const wxSize current = m_window.GetClientSize();
        if ( m_fitted != wxDefaultSize && current != m_fitted )
            m_chosen = current;
        wxSize inside = fitting;
        inside.IncTo(m_chosen);
        m_fitted = current;
        if ( inside != current && !m_window.IsMaximized() && !m_window.IsFullScreen() )
        {
            m_window.SetClientSize(inside);
            m_fitted = inside;
        }
    }

    // Again, with the colours chosen for the theme and the toolkit's
    // measures of the controls taken anew: the text size or the theme has
    // changed.
    void Refit()
    {
        KeepTextReadable(m_window);
        for ( wxWindow* control : m_window.GetChildren() )
            control->InvalidateBestSize();
        Fit();
        m_window.Layout();
    }

    // The window manager's frame is known only once the window shows (on
    // X11). When it takes more than the rows can spare, the window grows;
    // and as the window was centred without its frame, and is only opening,
    // it is centred again with it.
    void OnSize(wxSizeEvent& event)
    {
        event.Skip();
        const wxSize frame = Frame();
        if ( frame != m_frame )
        {
            m_opening = m_frame == wxSize(0, 0);
            m_frame = frame;
            m_framePending = true;
        }
        if ( m_framePending && HasItsSize() )
        {
            m_framePending = false;
            // After the toolkit has finished taking in the frame.
            m_window.CallAfter([this] { FitInFrame(); });
        }
    }

private:
    wxSize Frame() const
    {
        return m_window.GetSize() - m_window.GetClientSize();
    }

    // A window manager can size the window to nothing for a moment while it
    // frames it; the rows are measured once it has its size again.
    bool HasItsSize() const
    {
        const wxSize inside = m_window.GetClientSize();
        const wxSize given = m_window.FromDIP(m_outer) - m_frame;
        return inside.x >= given.x && inside.y >= given.y;
    }

    void FitInFrame()
    {
        if ( !HasItsSize() )
        {
            m_framePending = true;
            return;
        }
        // The inside that framing the opening window left is the program's,
        // not the user's.
        if ( m_opening )
            m_fitted = m_window.GetClientSize();
        Fit();
        // The rows take their new sizes even where the inside stays as it was.
        m_window.Layout();
        if ( m_opening )
            m_window.Centre(wxBOTH);
    }

    wxFrame& m_window;
    const wxSize m_outer;
    wxSize m_frame;
    std::vector<GivenControl> m_controls;
    const std::vector<TextsShown> m_shown;
    // The inside the window was last fitted to; one of another size has
    // been sized by the user, to the inside they chose.
    wxSize m_fitted = wxDefaultSize;
    wxSize m_chosen = wxDefaultSize;
    bool m_opening = false;
    bool m_framePending = false;
};

} // namespace

void FitToDesktop(wxFrame& window, std::vector<TextsShown> shown)
{
    auto fit = std::make_shared<DesktopFit>(window, std::move(shown));
    // The colours follow the theme alone, not the frame.
    KeepTextReadable(window);
    fit->Fit();
    window.Bind(wxEVT_SIZE, [fit](wxSizeEvent& event) { fit->OnSize(event); });
    WatchDesktopChanges(window, [fit] { fit->Refit(); });
}
