// The window and its messages in the user's language: the texts as the
// controls show them, right-to-left mirroring, and every language whole.
#include "app/language.h"
#include "desktop/fit_measures.h"
#include "tests/platform/accessibility_probe.h"
#include "tests/window/gui_support.h"
#include "tests/window/window_checks.h"

#include <wx/tooltip.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

namespace
{

// The tests' own pseudo-language, in a code kept for private use.
const char* const kPseudoLanguage = "qps";

// A window opened while the program speaks a language, which is put in use
// before the window is made, as start-up does.
class WindowInLanguage : public ConverterWindow
{
protected:
    void Open(const wxString& language)
    {
        // Without its catalogue the window opens in English, for the
        // checks to say what differs.
        EXPECT_TRUE(language::UseLanguage(language)) << "no catalogue for " << language;
        ConverterWindow::SetUp();
    }
    void SetUp() override {}
    void TearDown() override
    {
        ConverterWindow::TearDown();
        language::UseLanguage(wxString());
    }

    wxWindow* CategoryLabel() const { return Category()->GetPrevSibling(); }
    wxWindow* Logo() const { return RowWindows(frame)[3][0]; }

    // Each row's controls from left to right on the screen.
    std::vector<std::vector<int>> CreationOrderFromTheLeft() const
    {
        std::vector<std::vector<int>> rows;
        for ( const auto& row : RowWindows(frame) )
        {
            std::vector<int> order(row.size());
            for ( size_t i = 0; i < order.size(); ++i )
                order[i] = static_cast<int>(i);
            std::sort(order.begin(), order.end(), [&row](int a, int b)
                      { return row[a]->GetScreenRect().x < row[b]->GetScreenRect().x; });
            rows.push_back(order);
        }
        return rows;
    }
};

wxArrayString Items(wxItemContainerImmutable* list)
{
    wxArrayString items;
    for ( unsigned i = 0; i < list->GetCount(); ++i )
        items.Add(list->GetString(i));
    return items;
}

} // namespace

TEST_F(WindowInLanguage, GermanShowsEveryTextInGerman)
{
    Open("de");
    EXPECT_EQ(CategoryLabel()->GetLabel(), wxString::FromUTF8("Einheiten für"));
    EXPECT_EQ(Items(Category()),
              wxSplit(wxString::FromUTF8("Fläche Dichte Länge Druck Geschwindigkeit Temperatur "
                                         "Zeit Volumen Gewicht"), ' '));
    EXPECT_EQ(Category()->GetStringSelection(), wxString::FromUTF8("Länge"));
    EXPECT_EQ(FromUnit()->GetValue(), "Seemeilen");
    EXPECT_EQ(ToUnit()->GetValue(), "Meter");
    EXPECT_EQ(FromUnit()->GetString(8), wxString::FromUTF8("Kabellängen (US)"));
    EXPECT_EQ(Button(ID_CONVERT_BUTTON)->GetLabel(), "Umrechnen");
    EXPECT_EQ(Button(ID_CLOSE_BUTTON)->GetLabel(), wxString::FromUTF8("Schließen"));
    ASSERT_NE(Button(ID_CLOSE_BUTTON)->GetToolTip(), nullptr);
    EXPECT_EQ(Button(ID_CLOSE_BUTTON)->GetToolTip()->GetTip(), "Umrechner beenden");
    EXPECT_EQ(AccessibleName(*FromValue()), "Ausgangswert");
    EXPECT_EQ(AccessibleName(*ToUnit()), "Zieleinheit");
    // The numbers keep the locale of numbers, here the tests' C.UTF-8.
    EXPECT_EQ(ToValue()->GetValue(), "1852.000000");
}

TEST_F(WindowInLanguage, GermanMessagesAndResultTexts)
{
    Open("de");
    ChooseCategory(catalogue::Temperature);
    EXPECT_EQ(Items(FromUnit())[0], "Celsius");
    Press(ID_CONVERT_BUTTON);
    EXPECT_EQ(ToValue()->GetValue(), "n. v.");

    FromUnit()->SetSelection(0);
    ToUnit()->SetSelection(3);
    FromValue()->SetValue("abc");
    Press(ID_CONVERT_BUTTON);
    EXPECT_EQ(ToValue()->GetValue(), "n. v.");

    ChooseCategory(catalogue::Time);
    EXPECT_EQ(FromUnit()->GetString(4), "T:h:m:s");
    FromUnit()->SetSelection(4);
    ToUnit()->SetSelection(3);
    FromValue()->SetValue("1:2:3");
    Press(ID_CONVERT_BUTTON);
    EXPECT_EQ(ToValue()->GetValue(), wxString::FromUTF8("n. v. – Trennzeichenfehler"));

    using Box = std::pair<wxString, wxString>;
    EXPECT_EQ(boxes.shown,
              (std::vector<Box>{ { wxString::FromUTF8("Bitte wählen Sie die Einheiten aus"), "Meldung" },
                                 { "Der Ausgangswert ist keine Zahl", "Meldung" } }));
}

// One control of each kind, in languages of other scripts.
TEST_F(WindowInLanguage, ControlsShowTheirLanguagesTexts)
{
    const struct
    {
        const char* language;
        const char* label;      // static text
        const char* category;   // choice
        const char* unit;       // combo box
        const char* button;
        const char* result;     // text field, after a failed conversion
    } cases[] =
    {
        { "ja",    "変換する量",    "長さ",     "海里",            "変換",          "変換不可" },
        { "ru",    "Величина",      "Длина",    "морские мили",    "Преобразовать", "ошибка" },
        { "el",    "Μέγεθος",       "Μήκος", "ναυτικά μίλια", "Μετατροπή",     "αποτυχία" },
        { "zh_TW", "換算類別",      "長度",     "海浬",            "換算",          "無法換算" },
        { "ar",    "تحويل وحدات",   "الطول",    "ميل بحري",        "تحويل",         "تعذّر التحويل" },
        { "pt",    "Converter unidades de", "Comprimento", "milhas náuticas", "Converter", "n.d." },
        // Its own catalogue, not the Portuguese one of its base language.
        { "pt_BR", "Converter unidades de", "Comprimento", "milhas náuticas", "Converter", "N/D" },
    };
    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.language);
        Open(c.language);
        EXPECT_EQ(CategoryLabel()->GetLabel(), wxString::FromUTF8(c.label));
        EXPECT_EQ(Category()->GetStringSelection(), wxString::FromUTF8(c.category));
        EXPECT_EQ(FromUnit()->GetValue(), wxString::FromUTF8(c.unit));
        EXPECT_EQ(Button(ID_CONVERT_BUTTON)->GetLabel(), wxString::FromUTF8(c.button));
        FromValue()->SetValue("x");
        Press(ID_CONVERT_BUTTON);
        EXPECT_EQ(ToValue()->GetValue(), wxString::FromUTF8(c.result));
        TearDown();
    }
}

// Arabic and Hebrew lay every row out from the right, the fields' text
// too; the logo reads as it does everywhere.
TEST_F(WindowInLanguage, RightToLeftLanguagesMirrorTheRows)
{
    Open("de");
    const std::vector<std::vector<int>> leftToRight = CreationOrderFromTheLeft();
    EXPECT_EQ(frame->GetLayoutDirection(), wxLayout_LeftToRight);
    const wxImage logo = DrawnPixels(*Logo());
    TearDown();

    for ( const char* language : { "ar", "he" } )
    {
        SCOPED_TRACE(language);
        Open(language);
        EXPECT_EQ(frame->GetLayoutDirection(), wxLayout_RightToLeft);
        std::vector<std::vector<int>> mirrored = leftToRight;
        for ( auto& row : mirrored )
            std::reverse(row.begin(), row.end());
        EXPECT_EQ(CreationOrderFromTheLeft(), mirrored);

        const wxImage drawn = DrawnPixels(*Logo());
        ASSERT_EQ(drawn.GetSize(), logo.GetSize());
        EXPECT_TRUE(std::equal(drawn.GetData(), drawn.GetData() + 3 * drawn.GetWidth() * drawn.GetHeight(),
                               logo.GetData()))
            << "the logo is drawn otherwise than from left to right";
        ExpectEveryControlAndItsTextWhole(frame);
        // Inside the controls too: the fields' text and the lists' arrows.
        for ( wxWindow* control : std::vector<wxWindow*>{ Category(), FromValue(), ToValue(),
                                                          FromUnit(), ToUnit() } )
            EXPECT_TRUE(LaidOutRightToLeft(*control)) << control->GetName();
        TearDown();
    }

    Open("");
    EXPECT_FALSE(LaidOutRightToLeft(*FromUnit()));
    EXPECT_EQ(CreationOrderFromTheLeft(), leftToRight);
}

// The words change, the numbers keep the C library's locale.
TEST(Language, LoadingOneLeavesTheLocaleOfNumbers)
{
    const std::string before = std::setlocale(LC_ALL, NULL);
    for ( const char* language : { "de", "ar", "" } )
    {
        ASSERT_TRUE(language::UseLanguage(language)) << language;
        EXPECT_EQ(std::setlocale(LC_ALL, NULL), before) << language;
    }
}

// Every shipped language, and the tests' pseudo-language whose texts are
// 40 % longer: every control and its text whole, and readable.
TEST_F(WindowInLanguage, EveryLanguageShowsWhole)
{
    wxArrayString languages = language::ShippedLanguages();
    languages.Add(kPseudoLanguage);
    for ( const wxString& language : languages )
    {
        SCOPED_TRACE(language.utf8_string());
        Open(language);
        ExpectEveryControlAndItsTextWhole(frame);
        ExpectTextReadableOnTheBlue(frame);
        TearDown();
    }
}

// Every text fits its field or list, in every language and at every text
// size: the unit names of every category, the categories, the opening result
// and one with millions before the point. At the ordinary size English keeps
// the two unit names that its lists were always too narrow for; the
// pseudo-language lengthens unit names beyond any list.
TEST_F(WindowInLanguage, EveryTextFitsItsFieldOrList)
{
    wxArrayString languages = language::ShippedLanguages();
    languages.Insert(wxString(), 0);
    languages.Add(kPseudoLanguage);
    for ( const wxString& language : languages )
    {
        SCOPED_TRACE(language.empty() ? "en" : language.utf8_string());
        Open(language);
        wxArrayString units;
        if ( language != kPseudoLanguage )
        {
            for ( int category = 0; category < catalogue::CategoryCount; ++category )
                WX_APPEND_ARRAY(units, frame->unitLists[category]);
        }
        if ( language.empty() && TextScale(*frame) <= 1.01 )
        {
            units.Remove("measurement tons");
            units.Remove("inches of mercury ");
        }

        wxArrayString results(1, ToValue()->GetValue());
        ChooseCategory(catalogue::Area);
        FromUnit()->SetSelection(7);    // square statute miles
        ToUnit()->SetSelection(6);      // square meters
        FromValue()->SetValue("1");
        Press(ID_CONVERT_BUTTON);
        EXPECT_EQ(ToValue()->GetValue().length(), 14u) << ToValue()->GetValue();
        results.Add(ToValue()->GetValue());
        Settle();

        std::vector<CutText> cut = TextsCut(*Category(), Items(Category()));
        for ( const auto& shown : { std::make_pair<wxWindow*>(FromUnit(), units),
                                    std::make_pair<wxWindow*>(ToUnit(), units),
                                    std::make_pair<wxWindow*>(FromValue(), results),
                                    std::make_pair<wxWindow*>(ToValue(), results) } )
        {
            const std::vector<CutText> more = TextsCut(*shown.first, shown.second);
            cut.insert(cut.end(), more.begin(), more.end());
        }
        for ( const CutText& text : cut )
        {
            ADD_FAILURE() << text.control->GetName() << " " << text.control->GetId() << " cuts \""
                          << text.text.utf8_string() << "\": " << text.width << " px in "
                          << text.room;
        }
        TearDown();
    }
}

// A text that escapes translation shows without the pseudo-language's
// brackets.
TEST_F(WindowInLanguage, EveryTextIsLookedUp)
{
    Open(kPseudoLanguage);
    auto expectTranslated = [](const wxString& text)
    {
        EXPECT_TRUE(text.StartsWith("[") && text.EndsWith("]")) << text;
    };
    for ( wxWindow* window : TextOnTheBlue(frame) )
        expectTranslated(window->GetLabel());
    expectTranslated(Button(ID_CLOSE_BUTTON)->GetToolTip()->GetTip());
    for ( wxWindow* field : std::vector<wxWindow*>{ FromValue(), ToValue(), FromUnit(), ToUnit() } )
        expectTranslated(AccessibleName(*field));
    // Every category and its units, and Convert with no unit chosen.
    for ( int category = 0; category < catalogue::CategoryCount; ++category )
    {
        expectTranslated(Category()->GetString(category));
        ChooseCategory(category);
        for ( const wxString& unit : Items(FromUnit()) )
            expectTranslated(unit);
        Press(ID_CONVERT_BUTTON);
        expectTranslated(ToValue()->GetValue());
    }
    // An empty value: as d:h:m:s, as days, and as a length (with a box).
    const struct { int category, from, to; } failing[] =
    {
        { catalogue::Time,   4, 0 },
        { catalogue::Time,   0, 0 },
        { catalogue::Length, 0, 0 },
    };
    for ( const auto& conversion : failing )
    {
        ChooseCategory(conversion.category);
        FromUnit()->SetSelection(conversion.from);
        ToUnit()->SetSelection(conversion.to);
        Press(ID_CONVERT_BUTTON);
        expectTranslated(ToValue()->GetValue());
    }

    ASSERT_FALSE(boxes.shown.empty());
    for ( const auto& box : boxes.shown )
    {
        expectTranslated(box.first);
        expectTranslated(box.second);
    }
}
