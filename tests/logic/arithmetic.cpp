// Linear ratios, temperature formulas, the character test, reading and
// printing numbers. Expected texts come from scripts/expected_results.py.
#include "catalogue/unit_tables.h"
#include "conversion/arithmetic.h"

#include "tests/logic/typed_number.h"
#include "tests/print_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{

// Switches the C library's locale for one test and back.
class ScopedLocale
{
public:
    // Passing NULL only asks for the current locale, so the old name is saved before the second
    // call switches. If the named locale is not installed, setlocale returns NULL and leaves the
    // locale as it was; the object then reports that through ok().
    explicit ScopedLocale(const char* name)
        : previous_(std::setlocale(LC_ALL, NULL)),
          ok_(std::setlocale(LC_ALL, name) != NULL)
    {
    }
    // Runs even when a failed ASSERT leaves the test early, so later tests that expect a decimal
    // point are not left with a comma.
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    // Check this before relying on the locale, because the constructor does not fail by itself.
    bool ok() const { return ok_; }

private:
    // Holds a copy, because a later setlocale call may overwrite the string the C library
    // returned. It must stay declared before ok_: members are initialised in declaration order,
    // and the old name has to be read before the switch.
    std::string previous_;
    bool ok_;
};

} // namespace

// Feeds the shipped factors through conv::Linear and compares the printed text, so a changed
// factor, a changed formula or a changed format would each show up here.
TEST(Linear, ConvertsAcrossEveryLinearCategory)
{
    // The from and to fields are positions within the category's unit list, so reordering units
    // changes what a row means. Expected texts follow the stored factors, not the exact
    // definitions: -7 lbs/gallon gives -7 / 8.3393793 * 1000 = -839.391008, and a long ton comes
    // out as 2240.000007 pounds. A tiny negative result keeps its sign when rounded, so -7 square
    // inches, about -1.7e-9 square miles, prints as "-0.000000".
    const struct { int category, from, to; double value; const char* shown; } cases[] =
    {
        { catalogue::Area,  0,  1,   1.0, "3.429904" },  // naut mile sq -> km sq
        { catalogue::Area,  1,  3,   2.5, "3875007871.940439" },  // km sq -> inches sq
        { catalogue::Area,  3,  7,  -7.0, "-0.000000" },  // inches sq -> stat mile sq
        { catalogue::Area,  7,  9,   1.0, "640.000000" },  // stat mile sq -> acres
        { catalogue::Area,  9,  0,   2.5, "0.002950" },  // acres -> naut mile sq
        { catalogue::Density,  0,  1,   1.0, "0.578038" },  // g/cc -> oz/in-cubed
        { catalogue::Density,  1,  3,   2.5, "36.067608" },  // oz/in-cubed -> lbs/gallon
        { catalogue::Density,  3,  5,  -7.0, "-839.391008" },  // lbs/gallon -> kg/m-cubed
        { catalogue::Density,  5,  0,   1.0, "0.001000" },  // kg/m-cubed -> g/cc
        { catalogue::Length,  0,  1,   1.0, "1.852000" },  // nautical miles -> kilometers
        { catalogue::Length,  1,  5,   2.5, "98425.196855" },  // kilometers -> inches
        { catalogue::Length,  5, 10,  -7.0, "-0.000110" },  // inches -> statute miles
        { catalogue::Length, 10, 11,   1.0, "5280.000000" },  // statute miles -> feet
        { catalogue::Length, 11, 12,   2.5, "0.762000" },  // feet -> meters
        { catalogue::Length, 12,  0,  -7.0, "-0.003780" },  // meters -> nautical miles
        { catalogue::Pressure,  0,  1,   1.0, "29.921260" },  // atmospheres -> inches of mercury 
        { catalogue::Pressure,  1,  3,   2.5, "1.227889" },  // inches of mercury -> lb/sq inch
        { catalogue::Pressure,  3,  5,  -7.0, "-482.631328" },  // lb/sq inch -> hecto Pascals
        { catalogue::Pressure,  5,  0,   1.0, "0.000987" },  // hecto Pascals -> atmospheres
        { catalogue::Speed,  0,  1,   1.0, "1.150779" },  // knots -> mile/hour
        { catalogue::Speed,  1,  3,   2.5, "111.760000" },  // mile/hour -> cm/sec
        { catalogue::Speed,  3,  6,  -7.0, "-0.070000" },  // cm/sec -> meter/sec
        { catalogue::Speed,  6,  0,   1.0, "1.943844" },  // meter/sec -> knots
        { catalogue::Volume,  0,  5,   1.0, "1000.000000" },  // meter cubed -> liters
        { catalogue::Volume,  5, 12,   2.5, "0.660430" },  // liters -> US gallons
        { catalogue::Volume, 12, 14,  -7.0, "-5.828725" },  // US gallons -> imperial gallons
        { catalogue::Volume, 14, 15,   1.0, "0.001605" },  // imperial gallons -> register tons
        { catalogue::Volume, 15,  0,   2.5, "7.079212" },  // register tons -> meter cubed
        { catalogue::Weight,  0,  1,   1.0, "16.000000" },  // pounds -> ounces
        { catalogue::Weight,  1,  2,   2.5, "0.070874" },  // ounces -> kilograms
        { catalogue::Weight,  2,  4,  -7.0, "-0.006889" },  // kilograms -> long ton
        { catalogue::Weight,  4,  0,   1.0, "2240.000007" },  // long ton -> pounds
    };
    for ( const auto& c : cases )
    {
        // The category constant is used directly as the index, so kCategoryTables must keep the
        // order of those constants.
        const catalogue::CategoryTable& table = catalogue::kCategoryTables[c.category];
        const double result = conv::Linear(c.value, table.units[c.from].factor,
                                           table.units[c.to].factor);
        EXPECT_EQ(conv::FormatResult(result), c.shown)
            << c.value << " " << table.units[c.from].name << " in " << table.units[c.to].name;
    }
}

// Two names for one size must not alter the value at all. The comparison is exact, because
// multiplying by a factor and then dividing by the same factor can already change the last bit of
// a double.
TEST(Linear, EqualFactorsGiveTheTypedValueBack)
{
    // Each pair is equal by definition: a milliliter is a cubic centimeter, both tons are 40 cubic
    // feet, and a hectopascal is a millibar.
    const struct { int category, a, b; } pairs[] =
    {
        { catalogue::Volume,   1,  2 },     // milliliters, cubic cm (cc)
        { catalogue::Volume,  16, 17 },     // freight tons, measurement tons
        { catalogue::Pressure, 5,  7 },     // hecto Pascals, millibars
    };
    for ( const auto& p : pairs )
    {
        const catalogue::CategoryTable& table = catalogue::kCategoryTables[p.category];
        EXPECT_EQ(conv::Linear(123.456, table.units[p.a].factor, table.units[p.b].factor), 123.456)
            << table.units[p.a].name;
    }
}

// Each row takes two steps, into Celsius and out again, so a unit needs only its two formulas and
// no table of pairs. 36.6 Fahrenheit becomes (36.6 - 32) * 5 / 9 = 2.555556 Celsius, and adding
// 273.15 gives 275.705556 Kelvin.
TEST(Temperature, ConvertsEveryPairThroughCelsius)
{
    // Values below absolute zero, such as -40 Kelvin, are converted like any others and not
    // refused. Pairs with the same unit on both sides also go through Celsius and must come back
    // unchanged to six decimals.
    const struct { int from, to; double value; const char* shown; } cases[] =
    {
        // The everyday examples.
        { conv::Celsius,    conv::Fahrenheit, 100, "212.000000"  },
        { conv::Kelvin,     conv::Celsius,      0, "-273.150000" },
        { conv::Celsius,    conv::Rankine,      0, "491.670000"  },
        { conv::Fahrenheit, conv::Celsius,     32, "0.000000"    },
        // Every pair on a few values, worked out exactly.
        { conv::Celsius,   conv::Celsius,     -40, "-40.000000" },
        { conv::Celsius,   conv::Rankine,     -40, "419.670000" },
        { conv::Celsius,   conv::Kelvin,      -40, "233.150000" },
        { conv::Celsius,   conv::Fahrenheit,   -40, "-40.000000" },
        { conv::Rankine,   conv::Celsius,     -40, "-295.372222" },
        { conv::Rankine,   conv::Rankine,     -40, "-40.000000" },
        { conv::Rankine,   conv::Kelvin,      -40, "-22.222222" },
        { conv::Rankine,   conv::Fahrenheit,   -40, "-499.670000" },
        { conv::Kelvin,    conv::Celsius,     -40, "-313.150000" },
        { conv::Kelvin,    conv::Rankine,     -40, "-72.000000" },
        { conv::Kelvin,    conv::Kelvin,      -40, "-40.000000" },
        { conv::Kelvin,    conv::Fahrenheit,   -40, "-531.670000" },
        { conv::Fahrenheit, conv::Celsius,     -40, "-40.000000" },
        { conv::Fahrenheit, conv::Rankine,     -40, "419.670000" },
        { conv::Fahrenheit, conv::Kelvin,      -40, "233.150000" },
        { conv::Fahrenheit, conv::Fahrenheit,   -40, "-40.000000" },
        { conv::Celsius,   conv::Celsius,    36.6, "36.600000" },
        { conv::Celsius,   conv::Rankine,    36.6, "557.550000" },
        { conv::Celsius,   conv::Kelvin,     36.6, "309.750000" },
        { conv::Celsius,   conv::Fahrenheit,  36.6, "97.880000" },
        { conv::Rankine,   conv::Celsius,    36.6, "-252.816667" },
        { conv::Rankine,   conv::Rankine,    36.6, "36.600000" },
        { conv::Rankine,   conv::Kelvin,     36.6, "20.333333" },
        { conv::Rankine,   conv::Fahrenheit,  36.6, "-423.070000" },
        { conv::Kelvin,    conv::Celsius,    36.6, "-236.550000" },
        { conv::Kelvin,    conv::Rankine,    36.6, "65.880000" },
        { conv::Kelvin,    conv::Kelvin,     36.6, "36.600000" },
        { conv::Kelvin,    conv::Fahrenheit,  36.6, "-393.790000" },
        { conv::Fahrenheit, conv::Celsius,    36.6, "2.555556" },
        { conv::Fahrenheit, conv::Rankine,    36.6, "496.270000" },
        { conv::Fahrenheit, conv::Kelvin,     36.6, "275.705556" },
        { conv::Fahrenheit, conv::Fahrenheit,  36.6, "36.600000" },
        { conv::Celsius,   conv::Celsius,     451, "451.000000" },
        { conv::Celsius,   conv::Rankine,     451, "1303.470000" },
        { conv::Celsius,   conv::Kelvin,      451, "724.150000" },
        { conv::Celsius,   conv::Fahrenheit,   451, "843.800000" },
        { conv::Rankine,   conv::Celsius,     451, "-22.594444" },
        { conv::Rankine,   conv::Rankine,     451, "451.000000" },
        { conv::Rankine,   conv::Kelvin,      451, "250.555556" },
        { conv::Rankine,   conv::Fahrenheit,   451, "-8.670000" },
        { conv::Kelvin,    conv::Celsius,     451, "177.850000" },
        { conv::Kelvin,    conv::Rankine,     451, "811.800000" },
        { conv::Kelvin,    conv::Kelvin,      451, "451.000000" },
        { conv::Kelvin,    conv::Fahrenheit,   451, "352.130000" },
        { conv::Fahrenheit, conv::Celsius,     451, "232.777778" },
        { conv::Fahrenheit, conv::Rankine,     451, "910.670000" },
        { conv::Fahrenheit, conv::Kelvin,      451, "505.927778" },
        { conv::Fahrenheit, conv::Fahrenheit,   451, "451.000000" },
    };
    for ( const auto& c : cases )
        EXPECT_EQ(conv::FormatResult(conv::FromCelsius(c.to, conv::ToCelsius(c.from, c.value))),
                  c.shown) << c.value << " from unit " << c.from << " to unit " << c.to;
}

// This test looks at single characters and not at their arrangement. The empty text, "1.2.3" and
// "--1" therefore pass here, although the number reading below rejects all three.
TEST(CharacterTest, AdmitsDigitsPointMinusAndTheDecimalSeparator)
{
    // The two flags are the expected answers for a point and for a comma as separator. Only "1,5"
    // differs between them: the point is admitted under both, the comma only where it is the
    // separator.
    const struct { const char* text; bool pointLocale, commaLocale; } cases[] =
    {
        { "",       true,  true  },
        { "0123456789", true, true },
        { "1.2.3",  true,  true  },
        { "1-2",    true,  true  },
        { "--1",    true,  true  },
        { "1,5",    false, true  },
        { "1e3",    false, false },
        { "+5",     false, false },
        { " 5",     false, false },
        { "5 ",     false, false },
        { "abc",    false, false },
        { "1:2",    false, false },
        { "5x5",    false, false },
    };
    for ( const auto& c : cases )
    {
        // The separator is passed as an argument, so both cases run without switching the locale.
        EXPECT_EQ(conv::PassesCharacterTest(c.text, "."), c.pointLocale) << c.text;
        EXPECT_EQ(conv::PassesCharacterTest(c.text, ","), c.commaLocale) << c.text;
    }
    // Characters outside ASCII count as letters, whatever their look.
    EXPECT_FALSE(conv::PassesCharacterTest(wxString::FromUTF8("\xd9\xa1"), "."));  // Arabic one
    EXPECT_FALSE(conv::PassesCharacterTest(wxString::FromUTF8("\xef\xbc\x95"), "."));  // fullwidth 5
}

TEST(ReadingNumbers, AcceptsOnlyASignedDecimalThatFitsADouble)
{
    // Includes texts that pass the character test but form no number, such as "-" and "1-2". "1,5"
    // belongs here because this test runs with a decimal point; DecimalComma expects the same text
    // to be read.
    const char* const notNumbers[] =
    {
        "", "-", ".", "1-2", "1.2.3", "--1", "1e3", "+5", "abc", " 5", "5 ", "-.", "1,5",
    };
    for ( const char* text : notNumbers )
    {
        // 42 is a marker that none of these texts could produce, so any write to the output during
        // a failed reading is noticed.
        double value = 42;
        EXPECT_FALSE(ReadsAsNumber(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 42) << "a failed reading changed the value: " << text;
    }

    // Digits may be missing on one side of the point, and leading zeros do not change the base:
    // "007" is 7. The fractions used are exact in binary, which allows the comparison without a
    // tolerance.
    const struct { const char* text; double value; } numbers[] =
    {
        { "12", 12 }, { "-0.5", -0.5 }, { ".5", 0.5 }, { "5.", 5 }, { "-.5", -0.5 },
        { "007", 7 }, { "0", 0 },
    };
    for ( const auto& n : numbers )
    {
        double value = 0;
        EXPECT_TRUE(ReadsAsNumber(n.text, value)) << n.text;
        EXPECT_EQ(value, n.value) << n.text;
    }

    // Too large for a double: a range error, so not a number.
    double value = 0;
    // The largest double is about 1.8e308. 310 nines come to nearly 1e310 and overflow, while 300
    // nines, nearly 1e300, still fit.
    EXPECT_FALSE(ReadsAsNumber(std::string(310, '9'), value));
    EXPECT_TRUE(ReadsAsNumber(std::string(300, '9'), value));
}

TEST(FormattingResults, PrintsSixDecimalsWithoutExponent)
{
    EXPECT_EQ(conv::FormatResult(1852), "1852.000000");
    EXPECT_EQ(conv::FormatResult(2.5), "2.500000");
    EXPECT_EQ(conv::FormatResult(0.0000001), "0.000000");
    // Just over half of the last printed place, so it rounds up to 0.000001, while the 1e-7 above
    // rounds down to zero.
    EXPECT_EQ(conv::FormatResult(0.0000005000001), "0.000001");
    EXPECT_EQ(conv::FormatResult(-40), "-40.000000");
    // 1e20 is exactly representable as a double, so all 21 digits before the point are certain.
    // Large results must be written out in full and not switch to an exponent.
    EXPECT_EQ(conv::FormatResult(1e20), "100000000000000000000.000000");
}

// Reading and printing both follow the C library's current locale, so the whole test runs inside
// one ScopedLocale and the earlier locale returns when it ends.
TEST(DecimalComma, ReadsAndPrintsWithTheUsersSeparator)
{
#ifdef _WIN32
    // Windows' C runtime knows no POSIX locale names.
    ScopedLocale german("German_Germany.1252");
#else
    ScopedLocale german("de_DE.UTF-8");
#endif
    // Without the locale the point would still be in force and every check below would fail for
    // the wrong reason, so the test stops here.
    ASSERT_TRUE(german.ok()) << "the German locale is missing (scripts/ensure-locale.sh)";

    EXPECT_EQ(conv::CurrentDecimalSeparator(), ",");
    double value = 0;
    EXPECT_TRUE(ReadsAsNumber("1,5", value));
    EXPECT_EQ(value, 1.5);
    // This is the form FormatResult prints, six decimals after the user's separator, so a printed
    // result can be entered again as a value.
    EXPECT_TRUE(ReadsAsNumber("3704,500000", value));
    EXPECT_EQ(value, 3704.5);
    // The point passes the character test under a comma locale, but the number reading accepts
    // only the locale's own separator.
    EXPECT_FALSE(ReadsAsNumber("1.5", value));
    EXPECT_TRUE(ReadsAsNumber("2", value));
    EXPECT_EQ(conv::FormatResult(3704), "3704,000000");
}
