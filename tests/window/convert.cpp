// The Convert command, the category command and the opening state, driven
// through the window's event table as a user drives them.
#include "tests/window/gui_support.h"

#include <wx/uiaction.h>

#include <clocale>
#include <string>
#include <vector>

namespace
{

// Copies a list's entries into the same type that Names() gives, so a combo's contents and a
// catalogue list can be compared with one EXPECT_EQ.
std::vector<wxString> Items(wxComboBox* combo)
{
    // Held in a local so that begin() and end() come from one array; two GetStrings() calls would
    // give iterators into two different temporaries.
    const wxArrayString items = combo->GetStrings();
    return std::vector<wxString>(items.begin(), items.end());
}

std::vector<wxString> Names(const wxArrayString& array)
{
    return std::vector<wxString>(array.begin(), array.end());
}

using Box = std::pair<wxString, wxString>;

} // namespace

class Converting : public ConverterWindow
{
protected:
    void SetUp() override
    {
        // The base opens the window, so it has to run before ToValue() can be watched or bound.
        ConverterWindow::SetUp();
        boxes.watched = ToValue();
        // SetValue() sends wxEVT_TEXT and ChangeValue() does not, so this counts the writes that
        // announce themselves. The handler does not skip the event, so it goes no further than
        // this field.
        ToValue()->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ++resultWrites; });
    }

    // Presses Convert and checks it left everything but the result alone.
    wxString PressConvert()
    {
        const int category = Category()->GetSelection();
        const int from = FromUnit()->GetSelection(), to = ToUnit()->GetSelection();
        const wxString value = FromValue()->GetValue();
        const size_t fromCount = FromUnit()->GetCount(), toCount = ToUnit()->GetCount();
        // Reset right before the press, so that writes made while the window opened, a category
        // was chosen or an earlier press ran are not counted.
        resultWrites = 0;

        Press(ID_CONVERT_BUTTON);

        EXPECT_EQ(resultWrites, 1) << "the result field is written once";
        EXPECT_EQ(Category()->GetSelection(), category);
        EXPECT_EQ(FromUnit()->GetSelection(), from);
        EXPECT_EQ(ToUnit()->GetSelection(), to);
        EXPECT_EQ(FromValue()->GetValue(), value);
        EXPECT_EQ(FromUnit()->GetCount(), fromCount);
        EXPECT_EQ(ToUnit()->GetCount(), toCount);
        return ToValue()->GetValue();
    }

    // The category must come first: choosing one refills both lists and empties the fields, which
    // would undo units and a value set earlier. The unit arguments are positions in the category's
    // list, so in Length 0 is nautical miles and 12 is meters.
    wxString ConvertTyped(int category, int fromUnit, int toUnit, const wxString& value)
    {
        ChooseCategory(category);
        FromUnit()->SetSelection(fromUnit);
        ToUnit()->SetSelection(toUnit);
        FromValue()->ChangeValue(value);
        return PressConvert();
    }

    int resultWrites = 0;
};

TEST_F(Converting, OpensOnOneNauticalMileInMeters)
{
    EXPECT_EQ(Category()->GetStringSelection(), "Length");
    EXPECT_EQ(Category()->GetCount(), 9u);
    EXPECT_EQ(Items(FromUnit()), Names(frame->unitLists[catalogue::Length]));
    EXPECT_EQ(Items(ToUnit()), Names(frame->unitLists[catalogue::Length]));
    EXPECT_EQ(FromUnit()->GetSelection(), 0);
    EXPECT_EQ(FromUnit()->GetValue(), "nautical miles");
    EXPECT_EQ(ToUnit()->GetSelection(), 12);
    EXPECT_EQ(ToUnit()->GetValue(), "meters");
    EXPECT_EQ(FromValue()->GetValue(), "1");
    EXPECT_EQ(ToValue()->GetValue(), "1852.000000");
    EXPECT_TRUE(boxes.shown.empty());

    // The result already shows this text, yet PressConvert() still expects one write: a press must
    // write its result even when nothing changes.
    EXPECT_EQ(PressConvert(), "1852.000000");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Converting, ChoosingACategoryRefillsBothListsAndEmptiesTheFields)
{
    // Gives the clearing something to clear: a unit typed over the selection and a value other
    // than the opening one. The result field still holds its opening text.
    FromUnit()->ChangeValue("typed unit");
    FromValue()->ChangeValue("12");

    ChooseCategory(catalogue::Temperature);
    const std::vector<wxString> temperatures = { "Celsius", "Rankine", "Kelvin", "Fahrenheit" };
    for ( wxComboBox* combo : { FromUnit(), ToUnit() } )
    {
        EXPECT_EQ(Items(combo), temperatures);
        EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(combo->GetValue(), "");
    }
    EXPECT_EQ(FromValue()->GetValue(), "");
    EXPECT_EQ(ToValue()->GetValue(), "");

    ChooseCategory(catalogue::Volume);
    EXPECT_EQ(FromUnit()->GetCount(), 19u);
    EXPECT_EQ(FromUnit()->GetString(0), "meter cubed");
    EXPECT_EQ(ToUnit()->GetString(18), "foot cubed");

    // Even "Length" again: the opening selections do not come back.
    ChooseCategory(catalogue::Length);
    EXPECT_EQ(Items(FromUnit()), Names(frame->unitLists[catalogue::Length]));
    EXPECT_EQ(FromUnit()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(ToUnit()->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Converting, AChoiceWithNoSelectionLeavesTheListsEmpty)
{
    ChooseCategory(wxNOT_FOUND);

    EXPECT_EQ(FromUnit()->GetCount(), 0u);
    EXPECT_EQ(ToUnit()->GetCount(), 0u);
    EXPECT_EQ(FromValue()->GetValue(), "");
    // Units and value are both missing here, and the single box names the units, so the units are
    // checked before the number.
    EXPECT_EQ(PressConvert(), "n/a");
    EXPECT_EQ(boxes.shown, (std::vector<Box>{ { "please select units", "Message" } }));
}

TEST_F(Converting, MissingUnitsAreReportedAfterTheResultShowsNA)
{
    ChooseCategory(catalogue::Weight);
    FromValue()->ChangeValue("3");
    EXPECT_EQ(PressConvert(), "n/a");

    // Now only the target unit is missing; the press before had neither, and the one below lacks
    // only the source unit.
    FromUnit()->SetSelection(1);
    EXPECT_EQ(PressConvert(), "n/a");

    // Time writes its other errors into the result field, but missing units still open a box. The
    // value is empty again after this choice, and the units are still what is reported.
    ChooseCategory(catalogue::Time);
    ToUnit()->SetSelection(1);
    EXPECT_EQ(PressConvert(), "n/a");

    EXPECT_EQ(boxes.shown, std::vector<Box>(3, { "please select units", "Message" }));
    // Choosing a category empties the result field, so the first and third entries show that "n/a"
    // was written before the box opened, not after it closed.
    EXPECT_EQ(boxes.watchedWhileShown, std::vector<wxString>(3, "n/a"));
}

TEST_F(Converting, TextThatIsNotANumberIsReported)
{
    // The 310 nines are all digits, but the number exceeds the largest double, about 1.8e308, so
    // it must be refused for its range. "1,5" fails only where the separator is a point;
    // DecimalComma expects it to be read.
    const std::vector<std::string> notNumbers =
    {
        "", "-", ".", "1-2", "1.2.3", "--1", "1e3", "+5", "abc", " 5", "5 ", "1,5",
        std::string(310, '9'),
    };
    for ( int category : { catalogue::Length, catalogue::Temperature } )
    {
        for ( const std::string& text : notNumbers )
        {
            // Cleared for each text, since the checks below expect exactly one box per press.
            boxes.shown.clear();
            boxes.watchedWhileShown.clear();
            EXPECT_EQ(ConvertTyped(category, 0, 1, text), "n/a") << '"' << text << '"';
            EXPECT_EQ(boxes.shown, (std::vector<Box>{ { "From value is not a number", "Message" } }))
                << '"' << text << '"';
            EXPECT_EQ(boxes.watchedWhileShown, std::vector<wxString>{ "n/a" });
        }
    }
}

TEST_F(Converting, ConvertsLinearCategoriesAndTemperatures)
{
    // Results have six decimals, rounded: 10 pounds are 4.5359237 kg, shown as 4.535924, and a US
    // gallon is 0.003785411784 cubic meters, shown as 0.003785. For temperatures, 0 Celsius is
    // 273.15 x 1.8 = 491.67 Rankine.
    const struct { int category, from, to; const char* value; const char* shown; } cases[] =
    {
        { catalogue::Length,      1, 12, "1",    "1000.000000"  },  // kilometers -> meters
        { catalogue::Length,     12, 11, "1",    "3.280840"     },  // meters -> feet
        { catalogue::Length,      0,  0, "2.5",  "2.500000"     },  // same unit both sides
        { catalogue::Length,      0, 12, ".5",   "926.000000"   },
        { catalogue::Length,      0, 12, "5.",   "9260.000000"  },
        { catalogue::Volume,     12,  0, "1",    "0.003785"     },  // the base sits at index 12
        { catalogue::Volume,      1,  2, "7.25", "7.250000"     },  // equal factors
        { catalogue::Volume,     16, 17, "-3",   "-3.000000"    },
        { catalogue::Pressure,    5,  7, "1013", "1013.000000"  },
        { catalogue::Weight,      0,  2, "10",   "4.535924"     },
        { catalogue::Temperature, 0,  3, "100",  "212.000000"   },
        { catalogue::Temperature, 0,  3, "-40",  "-40.000000"   },
        { catalogue::Temperature, 2,  0, "0",    "-273.150000"  },
        { catalogue::Temperature, 0,  1, "0",    "491.670000"   },
        { catalogue::Temperature, 3,  0, "32",   "0.000000"     },
    };
    for ( const auto& c : cases )
        EXPECT_EQ(ConvertTyped(c.category, c.from, c.to, c.value), c.shown)
            << c.value << " in category " << c.category;
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Converting, TimeReportsInTheResultFieldOnly)
{
    // Unit 4 is d:h:m:s, so 1:2:3:4 is 86400 + 7200 + 180 + 4 = 93784 seconds, or 1.085463 days.
    // Too few colons is a delimiter error, even for empty text, while "1::3:4" has its three
    // colons and fails on the empty part. 25000 days are 2160000000 seconds, more than a signed
    // 32-bit integer holds.
    const struct { int from, to; const char* value; const char* shown; } cases[] =
    {
        { 4, 3, "1:2:3:4", "93784.000000"               },
        { 4, 0, "1:2:3:4", "1.085463"                   },
        { 4, 4, "1:2:3:4", "1:2:3:4"                    },
        { 0, 4, "1.5",     "1:12:0:0"                   },
        { 4, 4, "1:2:3",   "n/a - delimter error"       },
        { 4, 1, "",        "n/a - delimter error"       },
        { 2, 1, "abc",     "From value is not a number" },
        { 2, 1, "1:2:3:4", "From value is not a number" },
        { 3, 4, "",        "From value is not a number" },
        { 4, 3, "1::3:4",  "From value is not a number" },
        { 0, 4, "25000",   "25000:0:0:0"                },
    };
    for ( const auto& c : cases )
        EXPECT_EQ(ConvertTyped(catalogue::Time, c.from, c.to, c.value), c.shown) << c.value;

    // The C library would read these; the character test refuses them.
    for ( int from = 0; from <= 3; ++from )     // days, hours, minutes, seconds
    {
        for ( const char* value : { "1e3", "+5", " 5", "0x10", "inf" } )
            EXPECT_EQ(ConvertTyped(catalogue::Time, from, 3, value),
                      wxString("From value is not a number"))
                << '"' << value << "\" from unit " << from;
    }
    // Errors included, no case opened a box, and PressConvert() has checked that each message was
    // a single write.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Converting, TypingAndPickingUnitsConvertNothing)
{
    // A marker no conversion would produce: any write to the result would replace it.
    ToValue()->ChangeValue("untouched");

    // Real keystrokes into the value field.
    FromValue()->SetFocus();
    FromValue()->SetInsertionPointEnd();
    // Simulated keys go to whichever window has the focus, so typing must wait until the field has
    // it.
    SettleUntil([this] { return wxWindow::FindFocus() == FromValue(); });
    wxUIActionSimulator keyboard;
    keyboard.Text("25");
    // The keys arrive through the event loop. The field opens with "1", so two more characters
    // make three.
    SettleUntil([this] { return FromValue()->GetValue().length() == 3; });
    EXPECT_EQ(FromValue()->GetValue(), "125");

    // Another unit picked from each list, reported as the list reports it.
    for ( wxComboBox* combo : { FromUnit(), ToUnit() } )
    {
        // SetSelection() sends no event, so the one a user's pick would cause is built by hand
        // below, with the index in its int.
        combo->SetSelection(3);
        wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
        event.SetEventObject(combo);
        event.SetInt(3);
        combo->ProcessWindowEvent(event);
        combo->ChangeValue("typed");
        wxCommandEvent typed(wxEVT_TEXT, combo->GetId());
        typed.SetEventObject(combo);
        combo->ProcessWindowEvent(typed);
    }
    EXPECT_EQ(ToValue()->GetValue(), "untouched");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Converting, CloseDestroysTheWindowWithoutAsking)
{
    Press(ID_CLOSE_BUTTON);
    // A top-level window's Destroy() only queues it for deletion; idle processing carries that
    // out, after which frame is expected to be null.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(frame) << "the window still exists";
    EXPECT_TRUE(boxes.shown.empty());
}

// Run in a process of its own under a German locale (see tests/CMakeLists.txt).
class DecimalComma : public Converting
{
};

TEST_F(DecimalComma, ReadsAndShowsTheUsersSeparator)
{
    // Stops the test at once under another locale, where each check below would fail for a
    // misleading reason.
    ASSERT_EQ(wxString(std::localeconv()->decimal_point), ",")
        << "this test runs under LC_ALL=de_DE.UTF-8";

    EXPECT_EQ(ToValue()->GetValue(), "1852,000000");
    EXPECT_EQ(ConvertTyped(catalogue::Length, 0, 12, "2"), "3704,000000");
    EXPECT_EQ(ConvertTyped(catalogue::Length, 0, 12, "1,5"), "2778,000000");
    // A result as shown, separator and all, can be typed back in as a value.
    EXPECT_EQ(ConvertTyped(catalogue::Length, 12, 12, "3704,500000"), "3704,500000");
    EXPECT_EQ(ConvertTyped(catalogue::Time, 0, 1, "1,5"), "36,000000");
    // The fraction of a day carries into the hours: 1,5 days become 1 day and 12 hours.
    EXPECT_EQ(ConvertTyped(catalogue::Time, 4, 4, "1,5:0:0:0"), "1:12:0:0");
    EXPECT_TRUE(boxes.shown.empty());

    // Where the locale is German, so are the words.
    EXPECT_EQ(ConvertTyped(catalogue::Length, 0, 12, "1.5"), "n. v.");
    // The point is refused here just as the comma is under a point locale, and both the result and
    // the box are translated.
    EXPECT_EQ(boxes.shown, (std::vector<Box>{ { "Der Ausgangswert ist keine Zahl", "Meldung" } }));
}
