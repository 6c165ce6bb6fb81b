// The unit catalogue as the window holds it: names, order and factors.
#include "tests/window/gui_support.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace
{

std::vector<wxString> Names(const wxArrayString& array)
{
    return std::vector<wxString>(array.begin(), array.end());
}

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

// An exact fraction, reduced, with a positive denominator: unit definitions
// are worked out with these so that a factor exact by definition can be
// compared exactly.
struct Ratio
{
    std::int64_t num, den;
};

Ratio Reduced(std::int64_t num, std::int64_t den)
{
    const std::int64_t g = std::gcd(num, den) * (den < 0 ? -1 : 1);
    return { num / g, den / g };
}

std::int64_t Product(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if ( __builtin_mul_overflow(a, b, &product) )
        ADD_FAILURE() << a << " x " << b << " overflows 64 bits";
    return product;
}

Ratio operator*(Ratio a, Ratio b)
{
    const std::int64_t g1 = std::gcd(a.num, b.den), g2 = std::gcd(b.num, a.den);
    return Reduced(Product(a.num / g1, b.num / g2), Product(a.den / g2, b.den / g1));
}

Ratio operator/(Ratio a, Ratio b)
{
    return a * Reduced(b.den, b.num);
}

bool operator==(Ratio a, Ratio b)
{
    return a.num == b.num && a.den == b.den;
}

Ratio Whole(std::int64_t n)
{
    return { n, 1 };
}

// A decimal such as "0.0254", exactly.
Ratio Decimal(const std::string& text)
{
    const size_t point = text.find('.');
    if ( point == std::string::npos )
        return Whole(std::stoll(text));
    std::int64_t scale = 1;
    for ( size_t i = point + 1; i < text.size(); ++i )
        scale *= 10;
    return Reduced(std::stoll(text.substr(0, point) + text.substr(point + 1)), scale);
}

// A factor as written: the shortest decimal that reads back as the same
// double, digits × 10^exponent.
struct Written
{
    std::int64_t digits;
    int exponent;

    explicit Written(double value)
    {
        char text[64];
        for ( int count = 1; count <= 17; ++count )
        {
            std::snprintf(text, sizeof(text), "%.*e", count - 1, value);
            if ( std::strtod(text, NULL) == value )
                break;
        }
        std::string mantissa(text, std::strchr(text, 'e'));
        // Drops the decimal separator, whichever the locale prints.
        const auto separator = [](unsigned char ch) { return ch != '-' && !std::isdigit(ch); };
        mantissa.erase(std::remove_if(mantissa.begin(), mantissa.end(), separator), mantissa.end());
        digits = std::stoll(mantissa);
        const int fractionDigits = int(mantissa.size()) - 1 - (value < 0 ? 1 : 0);
        exponent = std::atoi(std::strchr(text, 'e') + 1) - fractionDigits;
    }

    Ratio Exactly() const
    {
        Ratio power = Whole(1);
        for ( int i = 0; i < std::abs(exponent); ++i )
            power = power * Whole(10);
        return exponent < 0 ? Whole(digits) / power : Whole(digits) * power;
    }
};

// Each unit's size in the SI unit of its category, from the unit's own
// definition: international inch, foot, yard and pound, the US gallon of 231
// cubic inches, 1852 m to the nautical mile, the standard atmosphere.
std::vector<std::vector<Ratio>> UnitSizes()
{
    const Ratio inch = Decimal("0.0254"), foot = Decimal("0.3048"), yard = Decimal("0.9144");
    const Ratio mile = Decimal("1609.344"), nauticalMile = Whole(1852);
    const Ratio pound = Decimal("0.45359237"), gravity = Decimal("9.80665");
    const Ratio cubicInch = inch * inch * inch, cubicFoot = foot * foot * foot;
    const Ratio gallon = Whole(231) * cubicInch;
    const Ratio atmosphere = Whole(101325), mmHg = atmosphere / Whole(760);
    const Ratio hour = Whole(3600), day = Whole(86400);

    return
    {
        { nauticalMile * nauticalMile, Whole(1000000), Decimal("0.0001"), inch * inch,
          foot * foot, yard * yard, Whole(1), mile * mile, Whole(10000),
          Decimal("4046.8564224") },
        { Whole(1000), pound / Whole(16) / cubicInch, pound / cubicFoot, pound / gallon,
          Whole(2000) * pound / (yard * yard * yard), Whole(1) },
        { nauticalMile, Whole(1000), Decimal("0.01"), Decimal("0.001"), Decimal("0.000001"),
          inch, yard, Whole(2) * yard, Whole(240) * yard, Decimal("185.2"), mile, foot,
          Whole(1) },
        { atmosphere, Decimal("25.4") * mmHg, mmHg, pound * gravity / (inch * inch),
          Whole(10) * mmHg, Whole(100), Whole(1000), Whole(100) },
        { nauticalMile / hour, mile / hour, Whole(1000) / hour, Decimal("0.01"),
          foot / Whole(60), foot, Whole(1), nauticalMile / day },
        {},
        {},
        { Whole(1), Decimal("0.000001"), Decimal("0.000001"), cubicInch, yard * yard * yard,
          Decimal("0.001"), gallon / Whole(128), gallon / Whole(768), gallon / Whole(256),
          gallon / Whole(16), gallon / Whole(4), gallon / Whole(8), gallon,
          Decimal("2150.42") * cubicInch, Decimal("0.00454609"), Whole(100) * cubicFoot,
          Whole(40) * cubicFoot, Whole(40) * cubicFoot, cubicFoot },
        { pound, pound / Whole(16), Whole(1), Whole(2000) * pound, Whole(2240) * pound,
          Whole(1000), Decimal("0.001") },
    };
}

// Factors rounded from their definitions: the place of the last digit each
// is listed with in the catalogue (a stored double drops trailing zeros, so
// it cannot tell), and how far the listed value may lie from the definition
// in units of that digit: half a unit where the last digit is the nearest
// one. Every other factor must be exact.
struct Rounding
{
    int category, unit;
    double listedTo, lastDigits;
};

const Rounding kRounded[] =
{
    { catalogue::Area,      3, 1e3,   0.5  },   // 5316362000
    { catalogue::Area,      4, 1e1,   0.5  },   // 36919180
    { catalogue::Area,      5, 1,     0.5  },   // 4102131
    { catalogue::Area,      7, 1e-9,  0.5  },
    { catalogue::Area,      9, 1e-7,  0.5  },
    { catalogue::Length,    5, 1e-5,  0.5  },
    { catalogue::Length,    6, 1e-6,  0.5  },
    { catalogue::Length,    7, 1e-6,  0.5  },
    { catalogue::Length,    8, 1e-9,  0.5  },
    { catalogue::Length,   10, 1e-9,  0.5  },
    { catalogue::Length,   11, 1e-6,  0.5  },
    { catalogue::Pressure,  1, 1e-8,  0.5  },
    { catalogue::Pressure,  3, 1e-3,  0.5  },
    { catalogue::Speed,     1, 1e-9,  0.5  },
    { catalogue::Speed,     3, 1e-8,  0.6  },   // 51.44444445: the last digit rounded up
    { catalogue::Speed,     4, 1e-7,  0.5  },
    { catalogue::Speed,     5, 1e-9,  0.5  },
    { catalogue::Speed,     6, 1e-9,  0.6  },   // 0.514444445: likewise
    { catalogue::Volume,   13, 1e-8,  0.6  },   // 0.10742087: rounded down
    { catalogue::Volume,   15, 1e-15, 4400 },   // written to digits beyond the definition,
    { catalogue::Volume,   16, 1e-14, 1150 },   // within 3.5e-9 of it
    { catalogue::Volume,   17, 1e-14, 1150 },
    { catalogue::Volume,   18, 1e-9,  0.5  },
    { catalogue::Weight,    4, 1e-11, 0.5  },
};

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

// The row of a per-unit table for this unit, if it has one.
template <typename Row, size_t N>
const Row* FindUnit(const Row (&rows)[N], int category, int unit)
{
    for ( const Row& row : rows )
    {
        if ( row.category == category && row.unit == unit )
            return &row;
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
    EXPECT_EQ(total, 80u);

    for ( int c = catalogue::CategoryCount; c < 20; ++c )
        EXPECT_TRUE(frame->unitLists[c].empty()) << "list " << c;
}

TEST(Catalogue, FactorsAgreeWithTheUnitDefinitions)
{
    mainWin* frame = StartupWindow();
    ASSERT_NE(frame, nullptr);

    const std::vector<std::vector<Ratio>> sizes = UnitSizes();
    for ( int c = 0; c < catalogue::CategoryCount; ++c )
    {
        if ( c == catalogue::Temperature || c == catalogue::Time )
            continue;
        ASSERT_EQ(sizes[c].size(), kExpectedUnits[c].size());

        // The base unit has factor 1: it is the unit whose size the others divide.
        const double* factors = frame->factorTable[c];
        Ratio baseSize = Whole(0);
        for ( size_t u = 0; u < sizes[c].size(); ++u )
        {
            if ( factors[u] == 1 )
                baseSize = sizes[c][u];
        }
        ASSERT_NE(baseSize.num, 0) << "category " << c << " has no base unit";

        for ( size_t u = 0; u < sizes[c].size(); ++u )
        {
            const Ratio defined = baseSize / sizes[c][u];
            const double definedValue = double(defined.num) / double(defined.den);
            const double stored = factors[u];
            const std::string where = kExpectedUnits[c][u].utf8_string();
            if ( const Deviation* d = FindUnit(kDeviations, c, u) )
            {
                EXPECT_EQ(stored, d->stored) << where;
                EXPECT_NEAR(stored / definedValue, 1, 1e-3) << where;
            }
            else if ( const Rounding* r = FindUnit(kRounded, c, u) )
            {
                EXPECT_NEAR(stored, definedValue, r->lastDigits * r->listedTo)
                    << where << " is not its definition rounded";
            }
            else
            {
                EXPECT_TRUE(Written(stored).Exactly() == defined)
                    << where << " is " << stored << ", defined as "
                    << defined.num << "/" << defined.den;
            }
        }
    }
}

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
