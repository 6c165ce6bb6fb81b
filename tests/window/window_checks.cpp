/*
 * Measures the live window and tells whether its controls and their text are whole, and whether
 * the text on the blue background can be read. The layout checks go through the frame's sizers row
 * by row, while the colour checks go through its child windows and keep those with a label. Some
 * functions only return what they find, so a caller can decide what to do with it; the two whose
 * names begin with Expect record test failures themselves and carry on after each one.
 */
#include "tests/window/window_checks.h"

#include "tests/platform/accessibility_probe.h"
#include "tests/window/gui_support.h"

#include "desktop/readable_text.h"

#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <cstdlib>

namespace
{

// The sum of the three channel differences, from 0 for equal colours to 765 between black and
// white.
int Distance(const wxColour& a, unsigned char red, unsigned char green, unsigned char blue)
{
    return std::abs(a.Red() - red) + std::abs(a.Green() - green) + std::abs(a.Blue() - blue);
}

// Asks the control's class, not the window, so a colour set on the window itself has no influence.
wxColour ThemeColour(wxWindow& window)
{
    return (dynamic_cast<wxButton*>(&window) ? wxButton::GetClassDefaultAttributes()
                                             : wxStaticText::GetClassDefaultAttributes()).colFg;
}

// The colour text is drawn in on the blue in an active window: the theme's
// own where it reads well, black elsewhere.
wxColour ColourForTheTheme(wxWindow& window, const wxColour& blue)
{
    const wxColour theme = ThemeColour(window);
    return ContrastRatio(theme, blue) < kReadableContrast ? *wxBLACK : theme;
}

} // namespace

// The items still belong to the sizer; the vector only holds pointers to them, in layout order.
std::vector<wxSizerItem*> SizerItems(wxSizer* sizer)
{
    std::vector<wxSizerItem*> items;
    for ( wxSizerItemList::compatibility_iterator node = sizer->GetChildren().GetFirst();
          node; node = node->GetNext() )
        items.push_back(node->GetData());
    return items;
}

// Indexed as [row][item], both from 0. The frame must have a sizer and each of its items must be a
// sizer too, since neither is checked for null here.
std::vector<std::vector<wxWindow*>> RowWindows(wxWindow* frame)
{
    std::vector<std::vector<wxWindow*>> rows;
    for ( wxSizerItem* row : SizerItems(frame->GetSizer()) )
    {
        rows.emplace_back();
        for ( wxSizerItem* item : SizerItems(row->GetSizer()) )
            rows.back().push_back(item->GetWindow());
    }
    return rows;
}

// Gathers one line for each fault instead of stopping at the first; an empty result means
// everything fits. The frame needs at least four rows, with the logo first in the fourth.
std::vector<wxString> CutParts(wxWindow* frame)
{
    std::vector<wxString> cut;
    const wxRect client(frame->GetClientSize());
    for ( const auto& row : RowWindows(frame) )
    {
        for ( wxWindow* window : row )
        {
            const wxString name = window->GetName() + " \"" + window->GetLabel() + "\"";
            // Both rectangles are in the frame's client coordinates, so the client area starts at
            // 0, 0.
            if ( !client.Contains(window->GetRect()) )
                cut.push_back(name + " outside the window");
            if ( !window->GetLabel().empty() )
            {
                // A button's label must leave 2 units free on either side: at 100 % a label 50
                // pixels wide needs 54, at 200 % the margin is 8 pixels.
                const int clearance = dynamic_cast<wxButton*>(window) ? 2 * window->FromDIP(2) : 0;
                if ( window->GetTextExtent(window->GetLabel()).x + clearance
                     > window->GetClientSize().x )
                    cut.push_back(name + " label wider than its control");
            }
            if ( (dynamic_cast<wxTextCtrl*>(window) || dynamic_cast<wxComboBox*>(window)
                  || dynamic_cast<wxChoice*>(window))
                 && window->GetSize().y < window->GetCharHeight() )
                cut.push_back(name + " less tall than its text");
        }
    }
    if ( RowWindows(frame)[3][0]->GetSize() != frame->FromDIP(wxSize(121, 48)) )
        cut.push_back("logo not at its size");
    return cut;
}

void ExpectEveryControlAndItsTextWhole(wxWindow* frame)
{
    for ( const wxString& part : CutParts(frame) )
        ADD_FAILURE() << part.utf8_string();
}

std::vector<CutText> TextsCut(wxWindow& control, const wxArrayString& texts)
{
    std::vector<CutText> cut;
    const int room = TextRoom(control);
    for ( const wxString& text : texts )
    {
        const int width = control.GetTextExtent(text).x;
        // A text exactly as wide as the room still counts as whole.
        if ( width > room )
            cut.push_back({&control, text, width, room});
    }
    return cut;
}

std::vector<wxWindow*> TextOnTheBlue(wxWindow* frame)
{
    std::vector<wxWindow*> windows;
    for ( wxWindow* child : frame->GetChildren() )
    {
        if ( (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxButton*>(child))
             && !child->GetLabel().empty() )
            windows.push_back(child);
    }
    return windows;
}

// Stops at the first text in another colour and records no failure. A frame without such texts
// counts as following the theme.
bool TextColoursFollowTheTheme(wxWindow* frame)
{
    const wxColour blue = frame->GetBackgroundColour();
    for ( wxWindow* window : TextOnTheBlue(frame) )
    {
        if ( DrawnTextColour(*window) != ColourForTheTheme(*window, blue) )
            return false;
    }
    return true;
}

void ExpectTextReadableOnTheBlue(wxWindow* frame)
{
    const wxColour blue = frame->GetBackgroundColour();
    for ( wxWindow* window : TextOnTheBlue(frame) )
    {
        SCOPED_TRACE(window->GetLabel().utf8_string());
        const wxColour text = DrawnTextColour(*window);
        EXPECT_GE(ContrastRatio(text, blue), kReadableContrast)
            << text.GetAsString(wxC2S_HTML_SYNTAX);

        // The theme's own colour stays wherever it reads well; an inactive
        // window can draw in another colour that reads well too.
        if ( static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window))->IsActive() )
        {
            EXPECT_EQ(text, ColourForTheTheme(*window, blue))
                << "theme colour " << ThemeColour(*window).GetAsString(wxC2S_HTML_SYNTAX);
        }

        // And the text is drawn in that colour.
        const wxImage pixels = DrawnPixels(*window);
        int drawn = 0;
        for ( int y = 0; y < pixels.GetHeight(); ++y )
        {
            for ( int x = 0; x < pixels.GetWidth(); ++x )
            {
                // Smoothed edges blend text into its background, so near matches count as well:
                // for black text a pixel of 16, 16, 16 is just close enough, and 17, 16, 16 is
                // not.
                if ( Distance(text, pixels.GetRed(x, y), pixels.GetGreen(x, y),
                              pixels.GetBlue(x, y)) <= 48 )
                    ++drawn;
            }
        }
        EXPECT_GE(drawn, 5) << "no pixel of the text colour "
                            << text.GetAsString(wxC2S_HTML_SYNTAX) << " drawn";
    }
}
