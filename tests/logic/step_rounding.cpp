// Results whose last printed digit depends on every operation being rounded
// to a double on its own, in the program's order: a fused multiply-add, 80-bit
// intermediates, or another order of operations prints something else here.
// Expected texts come from scripts/expected_results.py (step by step).
#include "catalogue/unit_tables.h"
#include "conversion/arithmetic.h"
#include "conversion/time_values.h"

#include "tests/logic/typed_number.h"
#include "tests/print_text.h"

#include <gtest/gtest.h>

TEST(StepByStep, LinearFormsTheRatioFirst)
{
    // Values are picked so that one rounding shows in the text. 5025 metric tons are exactly
    // 5025000000 grams, but doubles near that size lie 2^-20 apart, about 0.00000095, so a result
    // one step too high prints as 5025000000.000001. Small results can show it too: 6984.5
    // millimeters are 0.0069845 kilometers, halfway between two six-decimal texts, and the last
    // bit decides for 0.006984.
    const struct { int category, from, to; double value; const char* shown; } cases[] =
    {
        { catalogue::Area,  7,  3,          5.0, "20072448631.467785" },  // stat mile sq -> inches sq
        { catalogue::Area,  1,  3,         -6.0, "-9300018892.657055" },  // km sq -> inches sq
        { catalogue::Density,  4,  5,    8576008.0, "10176291145.696360" },  // s-tons/yd-cubed -> kg/m-cubed
        { catalogue::Density,  1,  2,   68295738.1, "7370586767.916994" },  // oz/in-cubed -> lbs/ft-cubed
        { catalogue::Length,  8,  4,       1999.0, "438692543974.319031" },  // cables (US) -> microns
        { catalogue::Length,  3,  1,       6984.5, "0.006984" },  // millimeters -> kilometers
        { catalogue::Pressure,  1,  2,   -5286948.0, "-134288479.211308" },  // inches of mercury -> mm of mercury
        { catalogue::Pressure,  3,  2, 9928155762.0, "513432116162.221069" },  // lb/sq inch -> mm of mercury
        { catalogue::Speed,  1,  0,  494031909.0, "429301991.670605" },  // mile/hour -> knots
        { catalogue::Speed,  6,  7,  221678321.0, "10341796389.695686" },  // meter/sec -> nmi/day
        { catalogue::Volume,  0,  8,     941475.0, "63670114046.435265" },  // meter cubed -> tablespoons
        { catalogue::Volume, 15, 14,    6888110.0, "4290494568.649386" },  // register tons -> imperial gallons
        { catalogue::Weight,  5,  6,       5025.0, "5025000000.000001" },  // metric tons -> grams
        { catalogue::Weight,  4,  1,      51524.0, "1846620165.909185" },  // long ton -> ounces
    };
    for ( const auto& c : cases )
    {
        // Rows name units by position, so reordering kCategoryTables or a table's units makes a
        // row convert something else. The unit names in the failure message come from the table
        // itself and can be held against the row's remark.
        const catalogue::CategoryTable& table = catalogue::kCategoryTables[c.category];
        // The factors also come from the table: a change in the last digits of one can alter an
        // expected text as much as a change in Linear.
        const double result = conv::Linear(c.value, table.units[c.from].factor,
                                           table.units[c.to].factor);
        EXPECT_EQ(conv::FormatResult(result), wxString(c.shown))
            << c.value << " " << table.units[c.from].name << " in " << table.units[c.to].name;
    }
}

TEST(StepByStep, TemperatureFormulas)
{
    // Fourteen of the sixteen unit pairs; Celsius to Celsius and Kelvin to Kelvin have no row. A
    // unit converted to itself still takes both formulas: 4803480679.2 Rankine comes back as
    // 4803480679.200001, though the nearest double to the input lies within 0.0000005 of it. In
    // the rows that end at zero the sign counts as well, since "-0.000000" is another text.
    const struct { int from, to; double value; const char* shown; } cases[] =
    {
        { conv::Rankine,    conv::Fahrenheit,       459.67, "0.000000" },
        { conv::Fahrenheit, conv::Fahrenheit,          0.0, "0.000000" },
        { conv::Celsius,    conv::Rankine,    6507385495.2, "11713294383.029999" },
        { conv::Rankine,    conv::Celsius,     726744446.0, "403746641.294445" },
        { conv::Rankine,    conv::Rankine,    4803480679.2, "4803480679.200001" },
        { conv::Rankine,    conv::Kelvin,     1407572107.3, "781984504.055555" },
        { conv::Kelvin,     conv::Rankine,    5849493613.4, "10529088504.119999" },
        { conv::Fahrenheit, conv::Rankine,    4081225296.8, "4081225756.470001" },
        { conv::Fahrenheit, conv::Celsius,       0.0956921, "-17.724615" },
        { conv::Celsius,    conv::Kelvin,     7524984074.2, "7524984347.349999" },
        { conv::Celsius,    conv::Fahrenheit, 5176515498.8, "9317727929.840000" },
        { conv::Kelvin,     conv::Celsius,    6581570818.6, "6581570545.450001" },
        { conv::Kelvin,     conv::Fahrenheit, 5490678212.2, "9883220322.290001" },
        { conv::Fahrenheit, conv::Kelvin,      579716377.8, "322064909.705555" },
    };
    // Each conversion passes through Celsius as a double. A direct formula between the two units
    // would skip roundings that the expected texts contain.
    for ( const auto& c : cases )
        EXPECT_EQ(conv::FormatResult(conv::FromCelsius(c.to, conv::ToCelsius(c.from, c.value))),
                  wxString(c.shown)) << c.value << " from unit " << c.from << " to unit " << c.to;
}

TEST(StepByStep, TimeReciprocalsAndTheFieldSumOrder)
{
    // Several rows lie halfway between two printed texts: 31.8519 hours are 1.3271625 days and 891
    // seconds are 0.0103125 days, so the last bit decides how they print. Others are large:
    // 651073798.12 days are 937546269292.8 minutes, but doubles there lie about 0.00012 apart and
    // the steps end at .799927. The four-field rows mix fractions, signs and sizes, so that adding
    // the fields in another order can round differently.
    const struct { int from, to; const char* text; const char* shown; } cases[] =
    {
        { conv::Days,                    conv::Hours,   "307608851.4396", "7382612434.550399" },
        { conv::Days,                    conv::Minutes, "651073798.12", "937546269292.799927" },
        { conv::Hours,                   conv::Days,    "31.8519", "1.327162" },
        { conv::Minutes,                 conv::Days,    "8035113.15", "5579.939687" },
        { conv::Seconds,                 conv::Days,    "891", "0.010312" },
        { conv::DaysHoursMinutesSeconds, conv::Seconds, "74354.48:20458.28376:833:103", "6497926976.536000" },
        { conv::DaysHoursMinutesSeconds, conv::Seconds, "74293.1:0:0.3907:11533.93", "6418935397.372002" },
        { conv::DaysHoursMinutesSeconds, conv::Seconds, "270136.558:7.1:-3882.34:8.3", "23339591239.099998" },
        { conv::DaysHoursMinutesSeconds, conv::Seconds, "700705:35.97:1.93:5.8", "60541041613.600006" },
        { conv::DaysHoursMinutesSeconds, conv::Minutes, "765429.18:52333.75680:-2:10148.3", "1105358211.746334" },
        { conv::DaysHoursMinutesSeconds, conv::Minutes, "402.41:1:3281.98:-8.43015", "582812.239497" },
        { conv::DaysHoursMinutesSeconds, conv::Hours,   "6.5088:77:1.3639:0.0858", "233.233955" },
        { conv::DaysHoursMinutesSeconds, conv::Hours,   "281.2:0.2:85.39450:-28844.6802", "6742.410831" },
        { conv::DaysHoursMinutesSeconds, conv::Days,    "41524:351178.849:-7503.712:627", "56151.248388" },
    };
    for ( const auto& c : cases )
        EXPECT_EQ(TimeResult(c.from, c.to, c.text), wxString(c.shown))
            << c.text << " from unit " << c.from << " to unit " << c.to;
}
