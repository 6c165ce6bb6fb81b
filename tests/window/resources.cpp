// The built-in pictures and the exact names that reach them.
#include "tests/window/gui_support.h"

#include <wx/icon.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "resources/logo.xpm"
#include "resources/VLicon.xpm"
#include "resources/VLicon16.xpm"

namespace
{

// The four numbers are what the picture's first line declares; the rest is gathered from its
// colour table and pixel rows, so the tests can hold one against the other.
struct XpmFacts
{
    int width = 0, height = 0, colours = 0, keyLength = 0;
    std::set<std::string> opaque;          // "#RRGGBB" values
    bool hasTransparent = false;
    std::set<std::string> keysUsed;
    std::string prevailing;                // the most used colour value
    bool rowsWellFormed = true;
};

// Reads the strings in XPM order: the header, one line per colour, then one per pixel row. With 98
// colours and 48 rows, the rows are strings 99 to 146. The header's counts are trusted for
// indexing, so the array must hold that many strings.
XpmFacts Inspect(const char* const* xpm)
{
    XpmFacts facts;
    std::istringstream(xpm[0]) >> facts.width >> facts.height >> facts.colours >> facts.keyLength;

    std::map<std::string, std::string> valueOfKey;
    for ( int i = 1; i <= facts.colours; ++i )
    {
        const std::string line = xpm[i];
        // Cut off by length, not read from the stream, because a key may itself contain spaces,
        // which the stream would skip.
        const std::string key = line.substr(0, facts.keyLength);
        std::istringstream rest(line.substr(facts.keyLength));
        std::string visual, value;
        rest >> visual >> value;
        valueOfKey[key] = value;
        // Equal values merge in the set, so its size matches the number of colour lines only when
        // each line has a colour of its own.
        if ( value == "None" )
            facts.hasTransparent = true;
        else
            facts.opaque.insert(value);
    }

    std::map<std::string, int> uses;
    for ( int row = 0; row < facts.height; ++row )
    {
        const std::string pixels = xpm[1 + facts.colours + row];
        // A logo row must have 121 * 2 = 242 characters. The loop below stops at the last whole
        // key, so a short row is noted but never read past its end.
        if ( pixels.size() != size_t(facts.width * facts.keyLength) )
            facts.rowsWellFormed = false;
        for ( size_t p = 0; p + facts.keyLength <= pixels.size(); p += facts.keyLength )
        {
            const std::string key = pixels.substr(p, facts.keyLength);
            facts.keysUsed.insert(key);
            // Counted by colour value, not by key: two keys with the same value add up, and
            // transparent pixels count under "None".
            ++uses[valueOfKey[key]];
        }
    }
    for ( const auto& [value, count] : uses )
    {
        // The first value is taken as it comes; later ones must be strictly more used, so a tie
        // goes to the value that sorts first.
        if ( facts.prevailing.empty() || count > uses[facts.prevailing] )
            facts.prevailing = value;
    }
    return facts;
}

} // namespace

TEST(Resources, LogoIsOpaqueWithNinetyEightColoursAllUsed)
{
    const XpmFacts logo = Inspect(logo_xpm);
    EXPECT_EQ(logo.width, 121);
    EXPECT_EQ(logo.height, 48);
    EXPECT_EQ(logo.keyLength, 2);
    EXPECT_EQ(logo.colours, 98);
    EXPECT_EQ(logo.opaque.size(), 98u);
    EXPECT_FALSE(logo.hasTransparent);
    EXPECT_EQ(logo.keysUsed.size(), 98u);
    EXPECT_TRUE(logo.rowsWellFormed);
    EXPECT_EQ(logo.prevailing, "#6CBEEC");
}

TEST(Resources, IconArtHasSixteenColoursAtBothSizes)
{
    // std::pair turns each array into a pointer, which gives both pictures one type although their
    // lengths differ.
    for ( const auto& [xpm, size] : { std::pair(VLicon_xpm, 32), std::pair(VLicon16_xpm, 16) } )
    {
        const XpmFacts icon = Inspect(xpm);
        SCOPED_TRACE(size);
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        // Sixteen colours, and clear corners like any window icon.
        EXPECT_EQ(icon.opaque.size(), 16u);
        EXPECT_TRUE(icon.hasTransparent);
        EXPECT_EQ(icon.keysUsed.size(), size_t(icon.colours));
        EXPECT_TRUE(icon.rowsWellFormed);
    }
}

TEST(Resources, OnlyTheExactLogoNameYieldsTheLogo)
{
    mainWin* frame = StartupWindow();
    ASSERT_NE(frame, nullptr);

    const wxBitmap logo = frame->GetBitmapResource("logo.png");
    ASSERT_TRUE(logo.IsOk());
    EXPECT_EQ(logo.GetSize(), wxSize(121, 48));

    // Near misses: other letter case, a missing or different extension, a trailing space, and the
    // icon's name, which must not work for a bitmap.
    for ( const char* name : { "", "Logo.png", "LOGO.PNG", "logo.PNG", "logo", "logo.xpm",
                               "logo.png ", "VLicon.ico" } )
        EXPECT_FALSE(frame->GetBitmapResource(name).IsOk()) << '"' << name << '"';
}

TEST(Resources, OnlyTheExactIconNameYieldsTheIcon)
{
    mainWin* frame = StartupWindow();
    ASSERT_NE(frame, nullptr);

    const wxIcon icon = frame->GetIconResource("VLicon.ico");
    ASSERT_TRUE(icon.IsOk());
    // The icon's default size: 32 x 32, larger on a Windows screen at a larger scale.
    EXPECT_EQ(icon.GetSize(), frame->FromDIP(wxSize(32, 32)));

    for ( const char* name : { "", "vlicon.ico", "VLICON.ICO", "VLicon", "VLICON",
                               "VLicon.ico ", "logo.png" } )
        EXPECT_FALSE(frame->GetIconResource(name).IsOk()) << '"' << name << '"';
}
