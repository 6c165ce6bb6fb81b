// The window that start-up itself creates and shows.
#include "tests/window/gui_support.h"

#include <wx/display.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <vector>

TEST(Startup, ShowsExactlyOneConverterWindow)
{
    std::vector<wxWindow*> shown;
    for ( wxWindow* window : wxTopLevelWindows )
    {
        if ( window->IsShown() )
            shown.push_back(window);
    }
    ASSERT_EQ(shown.size(), 1u);

    mainWin* frame = dynamic_cast<mainWin*>(shown[0]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(wxTheApp->GetTopWindow(), frame);
    EXPECT_EQ(frame->GetTitle(), "Velmora Units Converter");
    EXPECT_EQ(frame->GetId(), ID_MAIN_WINDOW);
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_EQ(frame->GetBackgroundColour(), wxColour(107, 191, 237));
    EXPECT_EQ(frame->GetBackgroundColour().Alpha(), wxALPHA_OPAQUE);
}

// At the ordinary text size; larger text may widen it (see Layout).
TEST(Startup, WindowOpensAtItsGivenSize)
{
    wxWindow* frame = wxTheApp->GetTopWindow();
    // 350 x 230 at 100 %; a Windows screen at a larger scale scales it.
    EXPECT_EQ(frame->GetSize(), frame->FromDIP(wxSize(350, 230)));
}

TEST(Startup, FrameHasCloseBoxAndBorderButNoMinimizeOrMaximize)
{
    const long style = wxTheApp->GetTopWindow()->GetWindowStyleFlag();
    EXPECT_EQ(style & MainWindowStyle(), MainWindowStyle());
    EXPECT_EQ(style & (wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLIP_CHILDREN), 0);
}

TEST(Startup, WindowIsCentredOnTheScreen)
{
    wxWindow* frame = wxTheApp->GetTopWindow();
    const wxRect screen = wxDisplay(frame).GetClientArea();
    // A window manager's frame, once known, can make the window larger, and
    // the window is centred again.
    auto centred = [&]
    {
        const wxRect rect = frame->GetScreenRect();
        return std::abs((rect.GetLeft() - screen.GetLeft()) - (screen.GetRight() - rect.GetRight())) <= 1
            && std::abs((rect.GetTop() - screen.GetTop()) - (screen.GetBottom() - rect.GetBottom())) <= 1;
    };
    SettleUntil(centred);
    const wxRect rect = frame->GetScreenRect();
    EXPECT_NEAR(rect.GetLeft() - screen.GetLeft(), screen.GetRight() - rect.GetRight(), 1);
    EXPECT_NEAR(rect.GetTop() - screen.GetTop(), screen.GetBottom() - rect.GetBottom(), 1);
}

TEST(Startup, WindowCarriesTheBuiltInIcon)
{
    wxTopLevelWindow* frame = dynamic_cast<wxTopLevelWindow*>(wxTheApp->GetTopWindow());
    ASSERT_NE(frame, nullptr);
    const wxIconBundle& icons = frame->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 1u);
    EXPECT_TRUE(icons.GetIconByIndex(0).IsOk());
    // The icon's default size: 32 x 32, larger on a Windows screen at a larger scale.
    EXPECT_EQ(icons.GetIconByIndex(0).GetSize(), frame->FromDIP(wxSize(32, 32)));
}

TEST(Startup, RegistersXpmPngJpegAndGifHandlersLast)
{
    std::vector<wxString> names;
    for ( wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst();
          node; node = node->GetNext() )
        names.push_back(static_cast<wxImageHandler*>(node->GetData())->GetName());

    ASSERT_GE(names.size(), 4u);
    const std::vector<wxString> last(names.end() - 4, names.end());
    EXPECT_EQ(last, (std::vector<wxString>{ "XPM file", "PNG file", "JPEG file", "GIF file" }));
}
