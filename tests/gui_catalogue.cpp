// The unit catalogue as the window holds it: names, order and factors.
#include "tests/gui_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Compares the unit lists and factors held by the start-up window with tables written out below.
// kExpectedUnits and kUnitSizes run in parallel: the same category and unit index means the same
// unit in both, and kDeviations uses that pair too. One test checks names and order, the next
// derives each linear factor from the unit sizes, and the last covers the two categories that have
// no such factor. Moving a unit in one table therefore means moving it in the others.
std::vector<wxString> Names(const wxArrayString& array)
{
    return std::vector<wxString>(array.begin(), array.end());
}

// The position is part of the expectation, since the factor test uses it to find a unit's size and
// deviation. Texts are compared exactly, including the space that ends "inches of mercury ".
const std::vector<std::vector<wxString>> kExpectedUnits =
{
    { "naut mile sq", "km sq", "cm sq", "inches sq", "feet sq", "yards sq",
      "meters sq", "stat mile sq", "hectares", "acres" },
    { "g/cc", "oz/in-cubed", "lbs/ft-cubed", "lbs/gallon", "s-tons/yd-cubed",
      "kg/m-cubed" },
    { "nautical miles", "kilometers", "centimeters", "millimeters", "microns",
      "inches", "yards", "fathoms", "cables (US)", "cables (British)",
      "statute miles", "feet", "meters" },
    { "atmospheres", "inches of mercury ", "mm of mercury", "lb/sq inch",
      "cm of mercury", "hecto Pascals", "kilo Pascals", "millibars" },
    { "knots", "mile/hour", "km/hour", "cm/sec", "ft/min", "ft/sec",
      "meter/sec", "nmi/day" },
    { "Celsius", "Rankine", "Kelvin", "Fahrenheit" },
    { "days", "hours", "minutes", "seconds", "d:h:m:s" },
    { "meter cubed", "milliliters", "cubic cm (cc)", "inch cubed", "yard cubed",
      "liters", "fluid ounces", "teaspoons", "tablespoons", "cups", "quarts",
      "US pints", "US gallons", "US bushels", "imperial gallons",
      "register tons", "freight tons", "measurement tons", "foot cubed" },
    { "pounds", "ounces", "kilograms", "short tons", "long ton", "metric tons",
      "grams" },
};

// Each unit's size in the SI unit of its category, from the unit's own
// definition: international inch, foot, yard and pound, the US gallon of 231
// cubic inches, 1852 m to the nautical mile, the standard atmosphere.
const double kInch = 0.0254, kFoot = 0.3048, kYard = 0.9144, kPound = 0.45359237;
const double kGallon = 231 * kInch * kInch * kInch;
// One mm of mercury is taken as 1/760 of the atmosphere, about 133.322 pascals.
const double kAtmosphere = 101325, kMmHg = kAtmosphere / 760;

// The rows for temperature and time are empty because no single size describes their units. They
// must stay in place, or the volume and weight rows would answer to the wrong category index.
const std::vector<std::vector<double>> kUnitSizes =
{
    { 1852.0 * 1852, 1e6, 1e-4, kInch * kInch, kFoot * kFoot, kYard * kYard, 1,
      1609.344 * 1609.344, 1e4, 4046.8564224 },
    { 1000, 0.028349523125 / std::pow(kInch, 3), kPound / std::pow(kFoot, 3),
      kPound / kGallon, 2000 * kPound / std::pow(kYard, 3), 1 },
    { 1852, 1000, 0.01, 0.001, 1e-6, kInch, kYard, 2 * kYard, 240 * kYard,
      185.2, 1609.344, kFoot, 1 },
    { kAtmosphere, 25.4 * kMmHg, kMmHg, kPound * 9.80665 / (kInch * kInch),
      10 * kMmHg, 100, 1000, 100 },
    { 1852.0 / 3600, 1609.344 / 3600, 1000.0 / 3600, 0.01, kFoot / 60, kFoot, 1,
      1852.0 / 86400 },
    {},
    {},
    { 1, 1e-6, 1e-6, std::pow(kInch, 3), std::pow(kYard, 3), 1e-3, kGallon / 128,
      kGallon / 768, kGallon / 256, kGallon / 16, kGallon / 4, kGallon / 8,
      kGallon, 2150.42 * std::pow(kInch, 3), 4.54609e-3, 100 * std::pow(kFoot, 3),
      40 * std::pow(kFoot, 3), 40 * std::pow(kFoot, 3), std::pow(kFoot, 3) },
    { kPound, kPound / 16, 1, 2000 * kPound, 2240 * kPound, 1000, 0.001 },
};

// The place value of the last digit of the shortest decimal that reads back
// as the same double: how precisely the factor is written.
double LastDigitUnit(double value)
{
    char text[64];
    // 17 significant digits are enough to read back any finite double, so the loop finds the
    // shortest form by trying lengths upwards. For 0.578038 it stops at six digits, "5.78038e-01",
    // and returns 10^(-1 - 5), which is 1e-6.
    for ( int digits = 1; digits <= 17; ++digits )
    {
        std::snprintf(text, sizeof(text), "%.*e", digits - 1, value);
        if ( std::strtod(text, NULL) == value )
        {
            const int exponent = std::atoi(std::strchr(text, 'e') + 1);
            return std::pow(10.0, exponent - (digits - 1));
        }
    }
    return 0;
}

struct Deviation
{
    int category, unit;
    double stored;
};

// Factors kept as they have always been, though the definitions give others.
const Deviation kDeviations[] =
{
    { catalogue::Density, 1, 0.578038   },
    { catalogue::Density, 2, 62.382798  },
    { catalogue::Density, 3, 8.3393793  },
    { catalogue::Density, 4, 0.84274397 },
    { catalogue::Volume,  4, 0.004951317 },
    { catalogue::Volume, 14, 0.832675   },
};

// The result points into the constant table, so it stays valid; NULL means the unit has to follow
// its definition.
const Deviation* FindDeviation(int category, int unit)
{
    for ( const Deviation& d : kDeviations )
    {
        if ( d.category == category && d.unit == unit )
            return &d;
    }
    return NULL;
}

} // namespace

TEST(Catalogue, CategoriesAndUnitsAreNamedAndOrderedAsShown)
{
    mainWin* frame = StartupWindow();
    ASSERT_NE(frame, nullptr);

    EXPECT_EQ(Names(frame->categoryNames),
              (std::vector<wxString>{ "Area", "Density", "Length", "Pressure", "Speed",
                                      "Temperature", "Time", "Volume", "Weight" }));

    // The order must be that of the catalogue's categories, because the loop below uses one index
    // for this array, unitLists and kExpectedUnits.
    const wxArrayString* perCategory[] =
    {
        &frame->areaUnits, &frame->densityUnits, &frame->lengthUnits,
        &frame->pressureUnits, &frame->speedUnits, &frame->temperatureUnits,
        &frame->timeUnits, &frame->volumeUnits, &frame->weightUnits
    };
    size_t total = 0;
    for ( int c = 0; c < catalogue::CategoryCount; ++c )
    {
        EXPECT_EQ(Names(*perCategory[c]), kExpectedUnits[c]) << "category " << c;
        EXPECT_EQ(Names(frame->unitLists[c]), kExpectedUnits[c]) << "category " << c;
        total += frame->unitLists[c].size();
    }
    // 10 + 6 + 13 + 8 + 8 + 4 + 5 + 19 + 7 units. The literal also catches a unit dropped from
    // both the window and kExpectedUnits.
    EXPECT_EQ(total, 80u);

    for ( int c = catalogue::CategoryCount; c < 20; ++c )
        EXPECT_TRUE(frame->unitLists[c].empty()) << "list " << c;
}

TEST(Catalogue, FactorsAgreeWithTheUnitDefinitionsToTheirLastDigit)
{
    mainWin* frame = StartupWindow();
    ASSERT_NE(frame, nullptr);

    for ( int c = 0; c < catalogue::CategoryCount; ++c )
    {
        if ( c == catalogue::Temperature || c == catalogue::Time )
            continue;
        // Stops the test before an index could run past the shorter of the two tables.
        ASSERT_EQ(kUnitSizes[c].size(), kExpectedUnits[c].size());

        // The base unit has factor 1: it is the unit whose size the others divide.
        const double* factors = frame->factorTable[c];
        // Zero marks "not found", as no unit has that size.
        double baseSize = 0;
        for ( size_t u = 0; u < kUnitSizes[c].size(); ++u )
        {
            if ( factors[u] == 1 )
                baseSize = kUnitSizes[c][u];
        }
        ASSERT_NE(baseSize, 0) << "category " << c << " has no base unit";

        for ( size_t u = 0; u < kUnitSizes[c].size(); ++u )
        {
            // A factor counts how many of the unit make one base unit, so larger units have
            // smaller factors. With g/cc as base, kg/m-cubed gives 1000 / 1 = 1000.
            const double defined = baseSize / kUnitSizes[c][u];
            const double stored = factors[u];
            const std::string where = kExpectedUnits[c][u].utf8_string();
            if ( const Deviation* d = FindDeviation(c, u) )
            {
                // A kept factor must match to the bit, yet still lie within 0.1% of the
                // definition. For lbs/ft-cubed, 62.382798 against about 62.42796 is off by some
                // 0.07%.
                EXPECT_EQ(stored, d->stored) << where;
                EXPECT_NEAR(stored / defined, 1, 1e-3) << where;
                continue;
            }
            // A wrong digit anywhere but a last-place ±1 moves the factor further.
            const double allowed = std::max(LastDigitUnit(stored), 1e-8 * defined);
            // A factor written as 0.3048 would get a tolerance of 1e-4. For factors with many
            // digits the relative floor of 1e-8 takes over, which leaves room for rounding in the
            // computed definition.
            EXPECT_NEAR(stored, defined, allowed) << where;
        }
    }
}

// These conversions are not plain ratios, so the table holds zeros for them; the factor test skips
// both categories for the same reason.
TEST(Catalogue, TemperatureAndTimeFactorsAreZero)
{
    mainWin* frame = StartupWindow();
    ASSERT_NE(frame, nullptr);
    for ( int c : { catalogue::Temperature, catalogue::Time } )
    {
        for ( size_t u = 0; u < frame->unitLists[c].size(); ++u )
            EXPECT_EQ(frame->factorTable[c][u], 0) << kExpectedUnits[c][u].utf8_string();
    }
}
