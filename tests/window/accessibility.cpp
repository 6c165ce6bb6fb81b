// Using the window without a mouse, with a screen reader and under any
// colour theme.
#include "tests/window/gui_support.h"

#include "tests/platform/accessibility_probe.h"
#include "tests/window/window_checks.h"

#include "desktop/readable_text.h"

#include <wx/statbmp.h>
#include <wx/uiaction.h>

#include <vector>

namespace
{

// Every control that takes the focus, top to bottom and left to right.
const std::vector<int> kTabOrder =
{
    ID_CATEGORY_CHOICE, ID_FROM_VALUE_TEXT, ID_TO_VALUE_TEXT,
    ID_FROM_UNIT_COMBO, ID_TO_UNIT_COMBO, ID_CONVERT_BUTTON, ID_CLOSE_BUTTON
};

} // namespace

class Keyboard : public ConverterWindow
{
protected:
    void SetUp() override
    {
        ConverterWindow::SetUp();
        frame->Raise();
        EXPECT_TRUE(SettleUntil([this] { return frame->IsActive(); }))
            << "the window never got the keyboard focus";
    }

    int FocusedId() const
    {
        wxWindow* focus = FocusedControl(*frame);
        return focus ? focus->GetId() : wxID_NONE;
    }

    // Presses a key as the user does and lets the window react.
    void Key(int keycode, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator keyboard;
        keyboard.Char(keycode, modifiers);
        Settle();
    }

    // The same, for a key that is to do something: until it is done.
    void KeyUntil(int keycode, const std::function<bool()>& done, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator keyboard;
        keyboard.Char(keycode, modifiers);
        SettleUntil(done);
    }

    void FocusOn(wxWindow* control)
    {
        control->SetFocus();
        SettleUntil([this, control] { return FocusedId() == control->GetId(); });
    }

    // The controls the focus visits, from the category list until it comes
    // back there (a control whose inner parts each take the focus counts once).
    std::vector<int> Walk(int modifiers)
    {
        FocusOn(Category());
        EXPECT_EQ(FocusedId(), ID_CATEGORY_CHOICE);
        std::vector<int> visited;
        for ( int presses = 0; presses < 3 * int(kTabOrder.size()); ++presses )
        {
            // Within a unit list the focus moves between the list's own
            // parts, and the control that has it stays the same.
            const void* const before = FocusedPart(*frame);
            KeyUntil(WXK_TAB, [&] { return FocusedPart(*frame) != before; }, modifiers);
            const int id = FocusedId();
            if ( id == ID_CATEGORY_CHOICE )
                break;
            if ( visited.empty() || visited.back() != id )
                visited.push_back(id);
        }
        EXPECT_EQ(FocusedId(), ID_CATEGORY_CHOICE) << "the focus never came back";
        return visited;
    }
};

TEST_F(Keyboard, TabVisitsEveryControlInOrderAndWrapsAround)
{
    EXPECT_EQ(Walk(wxMOD_NONE), std::vector<int>(kTabOrder.begin() + 1, kTabOrder.end()));
}

TEST_F(Keyboard, ShiftTabVisitsThemBackwards)
{
    EXPECT_EQ(Walk(wxMOD_SHIFT), std::vector<int>(kTabOrder.rbegin(), kTabOrder.rend() - 1));
}

TEST_F(Keyboard, SpacePressesTheFocusedButton)
{
    FromValue()->ChangeValue("2");
    FocusOn(Button(ID_CONVERT_BUTTON));
    KeyUntil(' ', [this] { return ToValue()->GetValue() != "1852.000000"; });
    EXPECT_EQ(ToValue()->GetValue(), "3704.000000");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Keyboard, EnterInAFieldConvertsNothing)
{
    FromValue()->ChangeValue("2");
    ToValue()->ChangeValue("untouched");
    for ( wxWindow* field : { static_cast<wxWindow*>(FromValue()), static_cast<wxWindow*>(ToValue()) } )
    {
        FocusOn(field);
        Key(WXK_RETURN);
        EXPECT_EQ(ToValue()->GetValue(), "untouched");
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Keyboard, ArrowKeysChangeTheListsSelections)
{
    FocusOn(FromUnit());
    KeyUntil(WXK_DOWN, [this] { return FromUnit()->GetSelection() != 0; });
    EXPECT_EQ(FromUnit()->GetSelection(), 1);
    EXPECT_EQ(FromUnit()->GetValue(), "kilometers");

    // A category picked from the keyboard runs the category command.
    FocusOn(Category());
    KeyUntil(WXK_DOWN, [this] { return Category()->GetSelection() != catalogue::Length; });
    EXPECT_EQ(Category()->GetStringSelection(), "Pressure");
    EXPECT_EQ(FromUnit()->GetCount(), frame->unitLists[catalogue::Pressure].size());
    EXPECT_EQ(FromValue()->GetValue(), "");
}

class AccessibleNames : public ConverterWindow
{
};

TEST_F(AccessibleNames, EveryControlThatTakesTheFocusIsNamed)
{
    const struct { int id; const char* name; } controls[] =
    {
        { ID_CATEGORY_CHOICE, "Convert Units of" },
        { ID_FROM_VALUE_TEXT, "From value"       },
        { ID_TO_VALUE_TEXT,   "To value"         },
        { ID_FROM_UNIT_COMBO, "From unit"        },
        { ID_TO_UNIT_COMBO,   "To unit"          },
        { ID_CONVERT_BUTTON,  "Convert"          },
        { ID_CLOSE_BUTTON,    "Close"            },
    };
    for ( const auto& c : controls )
    {
        wxWindow* control = frame->FindWindow(c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(AccessibleName(*control), c.name);
        const std::vector<wxString> parts = FocusableNames(*control);
        EXPECT_FALSE(parts.empty()) << c.name;
        for ( const wxString& part : parts )
            EXPECT_EQ(part, c.name) << "a focusable part of " << c.name;
    }
}

TEST_F(AccessibleNames, CategoryListIsLabelledByItsLabel)
{
    if ( HasLabelRelations() )
    {
        EXPECT_EQ(LabelledBy(*Category()), std::vector<wxString>{ "Convert Units of" });
    }
    else
    {
        EXPECT_TRUE(LabelledBy(*Category()).empty());
    }
}

TEST_F(AccessibleNames, LogoIsPassedOverAndNothingVisibleChanged)
{
    int pictures = 0;
    for ( wxWindow* child : frame->GetChildren() )
    {
        if ( dynamic_cast<wxStaticBitmap*>(child) )
        {
            ++pictures;
            EXPECT_TRUE(IsDecorative(*child));
        }
        else
        {
            EXPECT_FALSE(IsDecorative(*child)) << child->GetName().utf8_string();
        }
    }
    EXPECT_EQ(pictures, 1);
    // The names are heard, not shown.
    EXPECT_EQ(FromValue()->GetValue(), "1");
    EXPECT_EQ(FromUnit()->GetValue(), "nautical miles");
    EXPECT_EQ(ToUnit()->GetValue(), "meters");
    EXPECT_EQ(Category()->GetStringSelection(), "Length");
}

// Runs under the ordinary theme with the rest of the window tests, and again
// under dark and high-contrast themes (see tests/CMakeLists.txt).
class ReadableText : public ConverterWindow
{
};

TEST_F(ReadableText, ContrastRatioAgreesWithMeasuredPairs)
{
    const wxColour blue = WindowColour();
    const struct { wxColour text, background; double ratio; } pairs[] =
    {
        { *wxBLACK,                   *wxWHITE, 21.0 },
        { blue,                       blue,     1.0  },
        { *wxBLACK,                   blue,     10.30 },
        { *wxWHITE,                   blue,     2.04 },
        { wxColour(0x2e, 0x34, 0x36), blue,     6.20 },   // a light theme's label text
        { wxColour(0xee, 0xee, 0xec), blue,     1.75 },   // a dark theme's label text
        { wxColour(0, 0, 0, 0),       blue,     1.0  },   // fully transparent
        { wxColour(0, 0, 0, 128),     *wxWHITE, 4.00 },   // half black over white: grey 127
    };
    for ( const auto& p : pairs )
    {
        EXPECT_NEAR(ContrastRatio(p.text, p.background), p.ratio, 0.01)
            << p.text.GetAsString(wxC2S_HTML_SYNTAX) << " on "
            << p.background.GetAsString(wxC2S_HTML_SYNTAX);
    }
}

TEST_F(ReadableText, LabelsAndButtonsReadWellOnTheBlue)
{
    const wxColour blue = frame->GetBackgroundColour();
    ASSERT_EQ(blue, WindowColour());
    // A compositor without a seat (headless weston) never makes it active.
    frame->Raise();
    SettleUntil([this] { return frame->IsActive(); }, 5000);
    Settle(300);
    ExpectTextReadableOnTheBlue(frame);
}

// The user's next program takes the focus: GTK's themes then draw the
// window's text in a paler colour of their own.
TEST_F(ReadableText, LabelsAndButtonsReadWellWhileAnotherWindowIsActive)
{
    frame->Raise();
    SettleUntil([this] { return frame->IsActive(); }, 5000);
    // Away from the converter's window, which the checks read.
    wxFrame* other = new wxFrame(NULL, wxID_ANY, "Another program", wxPoint(0, 0),
                                 frame->FromDIP(wxSize(150, 80)));
    other->Show();
    other->Raise();
    SettleUntil([this] { return !frame->IsActive(); });
    Settle(300);
    EXPECT_FALSE(frame->IsActive());
    ExpectTextReadableOnTheBlue(frame);
    other->Destroy();
}
