// The controls as built: what each one is and how the rows share the width.
#include "tests/window/gui_support.h"
#include "tests/window/window_checks.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/tooltip.h>

#include <vector>

namespace
{

struct ExpectedItem
{
    wxClassInfo* type;
    int          id;
    const char*  label;
    const char*  name;
    long         style;
    int          proportion;
    int          flags;
};

const int kCentred = wxALIGN_CENTER_VERTICAL | wxALL;
const int kStretched = wxEXPAND | wxALL;

// Row by row, in creation order.
const std::vector<std::vector<ExpectedItem>> kRows =
{
    {
        { wxCLASSINFO(wxStaticText), wxID_STATIC, "Convert Units of", "staticText", 0, 0, kCentred },
        { wxCLASSINFO(wxChoice), ID_CATEGORY_CHOICE, "", "choice", 0, 1, kCentred },
    },
    {
        { wxCLASSINFO(wxTextCtrl), ID_FROM_VALUE_TEXT, "", "text", 0, 1, kCentred },
        { wxCLASSINFO(wxStaticText), wxID_STATIC, "=", "staticText", 0, 0, kCentred },
        { wxCLASSINFO(wxTextCtrl), ID_TO_VALUE_TEXT, "", "text", 0, 1, kCentred },
    },
    {
        { wxCLASSINFO(wxComboBox), ID_FROM_UNIT_COMBO, "", "comboBox", wxCB_DROPDOWN, 1, kCentred },
        { wxCLASSINFO(wxComboBox), ID_TO_UNIT_COMBO, "", "comboBox", wxCB_DROPDOWN, 1, kCentred },
    },
    {
        { wxCLASSINFO(wxStaticBitmap), wxID_STATIC, "", "staticBitmap", 0, 0, kCentred },
        { wxCLASSINFO(wxStaticText), ID_EMPTY_LABEL, "", "staticText", 0, 1, kStretched },
        { wxCLASSINFO(wxButton), ID_CONVERT_BUTTON, "Convert", "button", 0, 0, kCentred },
        { wxCLASSINFO(wxButton), ID_CLOSE_BUTTON, "Close", "button", 0, 0, kCentred },
    },
};

// Only the style bits the program chooses; the toolkit adds its own.
const long kChosenStyleBits = wxCB_DROPDOWN | wxCB_READONLY | wxCB_SORT | wxTE_READONLY
                              | wxTE_MULTILINE | wxTE_PASSWORD | wxBORDER_MASK;

} // namespace

class Layout : public ConverterWindow
{
protected:
    std::vector<std::vector<wxWindow*>> RowWindows() { return ::RowWindows(frame); }
};

TEST_F(Layout, FourRowsOfControlsAsListed)
{
    wxSizer* column = frame->GetSizer();
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(dynamic_cast<wxBoxSizer*>(column)->GetOrientation(), wxVERTICAL);

    const std::vector<wxSizerItem*> rows = SizerItems(column);
    ASSERT_EQ(rows.size(), kRows.size());
    std::vector<wxWindow*> placed;
    for ( size_t r = 0; r < rows.size(); ++r )
    {
        EXPECT_EQ(rows[r]->GetProportion(), 0);
        EXPECT_EQ(rows[r]->GetFlag(), kStretched);
        EXPECT_EQ(rows[r]->GetBorder(), frame->FromDIP(5));
        wxBoxSizer* row = dynamic_cast<wxBoxSizer*>(rows[r]->GetSizer());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetOrientation(), wxHORIZONTAL);

        const std::vector<wxSizerItem*> items = SizerItems(row);
        ASSERT_EQ(items.size(), kRows[r].size()) << "row " << r + 1;
        for ( size_t i = 0; i < items.size(); ++i )
        {
            const ExpectedItem& want = kRows[r][i];
            SCOPED_TRACE(testing::Message() << "row " << r + 1 << ", item " << i + 1);
            wxWindow* window = items[i]->GetWindow();
            ASSERT_NE(window, nullptr);
            placed.push_back(window);
            EXPECT_EQ(window->GetClassInfo(), want.type) << window->GetClassInfo()->GetClassName();
            EXPECT_EQ(window->GetId(), want.id);
            EXPECT_EQ(window->GetName(), want.name);
            EXPECT_EQ(window->GetParent(), frame.get());
            EXPECT_EQ(window->GetWindowStyleFlag() & kChosenStyleBits, want.style);
            if ( !dynamic_cast<wxChoice*>(window) && !dynamic_cast<wxStaticBitmap*>(window) )
            {
                EXPECT_EQ(window->GetLabel(), want.label);
            }
            EXPECT_EQ(items[i]->GetProportion(), want.proportion);
            EXPECT_EQ(items[i]->GetFlag(), want.flags);
            EXPECT_EQ(items[i]->GetBorder(), frame->FromDIP(5));
        }
    }

    // Nothing else lives in the window.
    EXPECT_EQ(frame->GetChildren().GetCount(), placed.size());
}

TEST_F(Layout, MembersPointAtTheirControls)
{
    EXPECT_EQ(frame->categoryChoice, Category());
    EXPECT_EQ(frame->fromValueText, FromValue());
    EXPECT_EQ(frame->toValueText, ToValue());
    EXPECT_EQ(frame->fromUnitCombo, FromUnit());
    EXPECT_EQ(frame->toUnitCombo, ToUnit());
    EXPECT_EQ(frame->emptyLabel, Find<wxStaticText>(ID_EMPTY_LABEL));
}

TEST_F(Layout, ChoiceListsTheNineCategoriesInOrder)
{
    const wxArrayString items = Category()->GetStrings();
    EXPECT_EQ(std::vector<wxString>(items.begin(), items.end()),
              (std::vector<wxString>{ "Area", "Density", "Length", "Pressure", "Speed",
                                      "Temperature", "Time", "Volume", "Weight" }));
}

TEST_F(Layout, OnlyCloseHasATooltipAndOnlyTheButtonsAreColoured)
{
    for ( wxWindow* window : frame->GetChildren() )
    {
        const bool isClose = window->GetId() == ID_CLOSE_BUTTON;
        const bool isButton = isClose || window->GetId() == ID_CONVERT_BUTTON;
        SCOPED_TRACE(window->GetName().utf8_string());
        if ( isClose )
        {
            ASSERT_NE(window->GetToolTip(), nullptr);
            EXPECT_EQ(window->GetToolTip()->GetTip(), "Exit Converter");
        }
        else
        {
            EXPECT_EQ(window->GetToolTip(), nullptr);
        }
        EXPECT_EQ(window->UseBackgroundColour(), isButton);
        if ( isButton )
        {
            EXPECT_EQ(window->GetBackgroundColour(), wxColour(107, 191, 237, wxALPHA_OPAQUE));
        }
    }
}

// At the ordinary text size, which these sizes were chosen for.
TEST_F(Layout, ControlsTakeTheirGivenSizes)
{
    const std::vector<std::vector<wxWindow*>> rows = RowWindows();
    // Sizes at 100 %, scaled with the screen on Windows.
    EXPECT_EQ(rows[3][0]->GetSize(), frame->FromDIP(wxSize(121, 48)));
    EXPECT_EQ(rows[3][2]->GetSize().x, frame->FromDIP(55));
    EXPECT_EQ(rows[3][3]->GetSize().x, frame->FromDIP(47));
    // The frame keeps its own size: nothing fits it to the controls.
    EXPECT_EQ(frame->GetSize(), frame->FromDIP(wxSize(350, 230)));
}

// At any screen scale and text size (the suite runs again with larger text,
// and on Windows at 150 % and 200 %).
TEST_F(Layout, EveryControlAndItsTextShowWhole)
{
    ExpectEveryControlAndItsTextWhole(frame);
}

// The first window a program shows is sized before the window manager's
// frame around it is known.
TEST_F(Layout, EveryControlAndItsTextShowWholeInTheOpeningWindow)
{
    mainWin* opening = StartupWindow();
    ASSERT_NE(opening, nullptr);
    // Under a window manager the window makes room once its frame is known.
    SettleUntil([opening]
    {
        const wxSize needed = opening->GetSizer()->ComputeFittingClientSize(opening);
        return opening->GetClientSize().x >= needed.x && opening->GetClientSize().y >= needed.y;
    });
    ExpectEveryControlAndItsTextWhole(opening);
}

// Larger text widens the buttons and the window as far as it needs; at the
// ordinary size nothing moves (ControlsTakeTheirGivenSizes).
TEST_F(Layout, SizesStayBetweenTheGivenOnesAndTheScreen)
{
    const std::vector<std::vector<wxWindow*>> rows = RowWindows();
    EXPECT_GE(rows[3][2]->GetSize().x, frame->FromDIP(55));
    EXPECT_GE(rows[3][3]->GetSize().x, frame->FromDIP(47));
    const wxSize given = frame->FromDIP(wxSize(350, 230));
    EXPECT_GE(frame->GetSize().x, given.x);
    EXPECT_GE(frame->GetSize().y, given.y);
    EXPECT_TRUE(wxDisplay(frame).GetClientArea().Contains(frame->GetScreenRect()));
}

TEST_F(Layout, WideningGrowsOnlyTheStretchingItems)
{
    const std::vector<std::vector<wxWindow*>> rows = RowWindows();
    std::vector<std::vector<wxRect>> before;
    for ( const auto& row : rows )
    {
        before.emplace_back();
        for ( wxWindow* window : row )
            before.back().push_back(window->GetRect());
    }

    // What the user sees is the client area, which on Windows is the frame
    // less its border and caption.
    const wxSize client = frame->GetClientSize();
    const int extra = 150;
    frame->SetSize(frame->GetSize() + wxSize(extra, 0));
    SettleUntil([&] { return frame->GetClientSize() == client + wxSize(extra, 0); });
    Settle();
    ASSERT_EQ(frame->GetClientSize(), client + wxSize(extra, 0));

    auto grew = [&](size_t r, size_t i)
    {
        return rows[r][i]->GetSize().x - before[r][i].width;
    };
    auto moved = [&](size_t r, size_t i)
    {
        return rows[r][i]->GetPosition().x - before[r][i].x;
    };

    // Row 1: the category list takes all of it.
    EXPECT_EQ(grew(0, 0), 0);
    EXPECT_EQ(grew(0, 1), extra);
    // Row 2: the value fields share it; "=" keeps its width.
    EXPECT_NEAR(grew(1, 0), extra / 2, 1);
    EXPECT_EQ(grew(1, 1), 0);
    EXPECT_NEAR(grew(1, 2), extra / 2, 1);
    // Row 3: the unit lists share it.
    EXPECT_NEAR(grew(2, 0), extra / 2, 1);
    EXPECT_NEAR(grew(2, 1), extra / 2, 1);
    // Row 4: only the empty label grows; logo stays left, buttons go right.
    EXPECT_EQ(moved(3, 0), 0);
    EXPECT_EQ(grew(3, 0), 0);
    EXPECT_EQ(grew(3, 1), extra);
    EXPECT_EQ(grew(3, 2), 0);
    EXPECT_EQ(grew(3, 3), 0);
    EXPECT_EQ(moved(3, 2), extra);
    EXPECT_EQ(moved(3, 3), extra);
    EXPECT_EQ(rows[3][3]->GetRect().GetRight(), frame->GetClientSize().x - 1 - 2 * frame->FromDIP(5));
}

TEST_F(Layout, HeighteningLeavesEmptySpaceBelowTheRows)
{
    const std::vector<std::vector<wxWindow*>> rows = RowWindows();
    std::vector<wxRect> before;
    for ( const auto& row : rows )
        for ( wxWindow* window : row )
            before.push_back(window->GetRect());

    const wxSize client = frame->GetClientSize();
    const int extra = 170;
    frame->SetSize(frame->GetSize() + wxSize(0, extra));
    SettleUntil([&] { return frame->GetClientSize() == client + wxSize(0, extra); });
    Settle();
    ASSERT_EQ(frame->GetClientSize(), client + wxSize(0, extra));

    size_t k = 0;
    for ( const auto& row : rows )
        for ( wxWindow* window : row )
            EXPECT_EQ(window->GetRect(), before[k++]) << window->GetName().utf8_string();
}

TEST_F(Layout, ResultFieldAndUnitListsAcceptTyping)
{
    EXPECT_TRUE(ToValue()->IsEditable());
    EXPECT_TRUE(FromValue()->IsEditable());
    for ( wxComboBox* combo : { FromUnit(), ToUnit() } )
    {
        combo->ChangeValue("furlongs");
        EXPECT_EQ(combo->GetValue(), "furlongs");
    }
}
