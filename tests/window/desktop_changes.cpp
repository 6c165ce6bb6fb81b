// The window follows the desktop while it is open: a new text size or theme
// does at once what it does at start, and undone, gives back the window as
// it was, pixel for pixel. Runs in a session of its own, whose settings it
// changes (see tests/CMakeLists.txt).
#include "tests/window/gui_support.h"

#include "tests/platform/accessibility_probe.h"
#include "tests/platform/desktop_settings.h"
#include "tests/window/window_checks.h"

#include <wx/sizer.h>

#include <memory>
#include <vector>

class DesktopChanges : public ConverterWindow
{
protected:
    void SetUp() override
    {
        // The window opens on a desktop that serves its settings, alone on
        // the screen, which the checks read.
        desktop.reset(new DesktopSettings);
        othersHidden.reset(new OwnWindowsHidden);
        ConverterWindow::SetUp();
        Raise();
        // What the user typed and its result stay through every change.
        FromValue()->ChangeValue("2.5");
        Press(ID_CONVERT_BUTTON);
        Settle(300);
        given = frame->GetClientSize();
        openingControls = Controls();
        opening = DrawnPixels(*frame);
    }

    void TearDown() override
    {
        EXPECT_EQ(FromValue()->GetValue(), "2.5");
        EXPECT_EQ(ToValue()->GetValue(), "4630.000000");
        ConverterWindow::TearDown();
        othersHidden.reset();
        desktop.reset();
    }

    void Raise()
    {
        frame->Raise();
        SettleUntil([this] { return frame->IsActive(); });
        Settle(300);
    }

    int DifferingPixels()
    {
        const wxImage now = DrawnPixels(*frame);
        if ( now.GetSize() != opening.GetSize() )
            return now.GetWidth() * now.GetHeight();
        int differing = 0;
        for ( int y = 0; y < now.GetHeight(); ++y )
        {
            for ( int x = 0; x < now.GetWidth(); ++x )
            {
                if ( now.GetRed(x, y) != opening.GetRed(x, y)
                     || now.GetGreen(x, y) != opening.GetGreen(x, y)
                     || now.GetBlue(x, y) != opening.GetBlue(x, y) )
                    ++differing;
            }
        }
        return differing;
    }

    // Where each control is, in what font and whether its colour is set.
    std::vector<wxString> Controls() const
    {
        std::vector<wxString> controls;
        for ( wxWindow* control : frame->GetChildren() )
        {
            const wxRect rect = control->GetRect();
            controls.push_back(wxString::Format("%s at %d,%d %dx%d in %s%s", control->GetName(),
                rect.x, rect.y, rect.width, rect.height,
                control->GetFont().GetNativeFontInfoDesc(),
                control->UseForegroundColour() ? ", coloured" : ""));
        }
        return controls;
    }

    // Until the window has taken the change in, as far as it shows.
    void AwaitFit(const std::function<bool()>& fitted)
    {
        EXPECT_TRUE(SettleUntil(fitted)) << "the window did not follow the change";
        // The last frames of the theme's transitions.
        Settle(500);
    }

    void ExpectAsItOpened()
    {
        EXPECT_EQ(frame->GetClientSize(), given);
        EXPECT_EQ(Button(ID_CONVERT_BUTTON)->GetSize().x, frame->FromDIP(55));
        EXPECT_EQ(Button(ID_CLOSE_BUTTON)->GetSize().x, frame->FromDIP(47));
        EXPECT_EQ(Controls(), openingControls);
#ifdef __WXGTK__
        // Read from the X server once the window has been repainted; Wine's
        // screen is read back unreliably, so on Windows the controls'
        // places, fonts and colours stand for it.
        SettleUntil([this] { return DifferingPixels() == 0; }, 10000);
        EXPECT_EQ(DifferingPixels(), 0) << "pixels differ from the window as it opened";
#endif
    }

    std::unique_ptr<DesktopSettings> desktop;
    std::unique_ptr<OwnWindowsHidden> othersHidden;
    wxSize given;
    std::vector<wxString> openingControls;
    wxImage opening;
};

TEST_F(DesktopChanges, TextSizeIsFollowedBothWays)
{
    desktop->SetTextScale(2);
    AwaitFit([this] { return CutParts(frame).empty() && frame->GetClientSize() != given; });
    ExpectEveryControlAndItsTextWhole(frame);
    EXPECT_GT(frame->GetClientSize().x, given.x);
    ExpectTextReadableOnTheBlue(frame);

    desktop->SetTextScale(1);
    AwaitFit([this] { return frame->GetClientSize() == given; });
    ExpectEveryControlAndItsTextWhole(frame);
    ExpectAsItOpened();
}

TEST_F(DesktopChanges, ThemeIsFollowedBothWays)
{
    for ( Theme theme : { Theme::HighContrastDark, Theme::Dark, Theme::Ordinary } )
    {
        SCOPED_TRACE(static_cast<int>(theme));
        desktop->SetTheme(theme);
        AwaitFit([this] { return TextColoursFollowTheTheme(frame); });
        ExpectEveryControlAndItsTextWhole(frame);
        ExpectTextReadableOnTheBlue(frame);
    }
    ExpectAsItOpened();
}

// The window goes back to its given size only where the program sized it,
// and grows beyond the user's size only as far as its rows need.
TEST_F(DesktopChanges, AWindowTheUserMadeLargerKeepsItsSize)
{
    frame->SetClientSize(given + wxSize(200, 100));
    SettleUntil([&] { return frame->GetClientSize().x > given.x + 100; });
    Settle();
    // As the window manager let it be.
    const wxSize larger = frame->GetClientSize();
    ASSERT_GT(larger.y, given.y + 50);
    wxButton* convert = Button(ID_CONVERT_BUTTON);

    desktop->SetTextScale(2);
    AwaitFit([&] { return convert->GetSize().x > frame->FromDIP(55) && CutParts(frame).empty(); });
    wxSize needed = frame->GetSizer()->ComputeFittingClientSize(frame);
    needed.IncTo(larger);
    EXPECT_EQ(frame->GetClientSize(), needed);

    desktop->SetTextScale(1);
    AwaitFit([&] { return convert->GetSize().x == frame->FromDIP(55); });
    EXPECT_EQ(frame->GetClientSize(), larger);
    ExpectEveryControlAndItsTextWhole(frame);
}
