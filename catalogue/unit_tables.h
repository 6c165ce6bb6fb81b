// The converter's fixed vocabulary: categories and, per category, each unit's
// name and factor, the number of that unit in one base unit of the category.
#ifndef CATALOGUE_UNIT_TABLES_H
#define CATALOGUE_UNIT_TABLES_H

#include <wx/intl.h>

#include <cstddef>
#include <iterator>

namespace catalogue
{

enum Category
{
    Area,
    Density,
    Length,
    Pressure,
    Speed,
    Temperature,
    Time,
    Volume,
    Weight,
    CategoryCount
};

inline constexpr const char* kCategoryNames[CategoryCount] =
{
    wxTRANSLATE("Area"),
    wxTRANSLATE("Density"),
    wxTRANSLATE("Length"),
    wxTRANSLATE("Pressure"),
    wxTRANSLATE("Speed"),
    wxTRANSLATE("Temperature"),
    wxTRANSLATE("Time"),
    wxTRANSLATE("Volume"),
    wxTRANSLATE("Weight"),
};

// A category holds at most this many units.
inline constexpr std::size_t kMaxUnits = 20;

struct UnitEntry
{
    const char* name;
    double      factor;
};

inline constexpr UnitEntry kAreaUnits[] =           // base unit: naut mile sq
{
    // TRANSLATORS: square nautical miles (of 1852 m), the nautical mile
    // written as in Length. The unit lists are narrow: the symbols and
    // abbreviations usual in your language are welcome in every unit name,
    // one style within each list.
    { wxTRANSLATE("naut mile sq"),  1           },
    { wxTRANSLATE("km sq"),         3.429904    },
    { wxTRANSLATE("cm sq"),         34299040000 },
    { wxTRANSLATE("inches sq"),     5316362000  },
    { wxTRANSLATE("feet sq"),       36919180    },
    { wxTRANSLATE("yards sq"),      4102131     },
    { wxTRANSLATE("meters sq"),     3429904     },
    // TRANSLATORS: square statute (land) miles.
    { wxTRANSLATE("stat mile sq"),  1.324293338 },
    { wxTRANSLATE("hectares"),      342.9904    },
    { wxTRANSLATE("acres"),         847.5477363 },
};

inline constexpr UnitEntry kDensityUnits[] =        // base unit: g/cc
{
    // TRANSLATORS: grams per cubic centimetre.
    { wxTRANSLATE("g/cc"),             1          },
    // TRANSLATORS: ounces per cubic inch.
    { wxTRANSLATE("oz/in-cubed"),      0.578038   },
    // TRANSLATORS: pounds per cubic foot.
    { wxTRANSLATE("lbs/ft-cubed"),     62.382798  },
    // TRANSLATORS: pounds per US gallon.
    { wxTRANSLATE("lbs/gallon"),       8.3393793  },
    // TRANSLATORS: short tons (2000 pounds) per cubic yard.
    { wxTRANSLATE("s-tons/yd-cubed"),  0.84274397 },
    { wxTRANSLATE("kg/m-cubed"),       1000       },
};

inline constexpr UnitEntry kLengthUnits[] =         // base unit: nautical miles
{
    // TRANSLATORS: the nautical (sea) mile of 1852 m. Write it the same way
    // here, in square nautical miles and in nautical miles per day.
    { wxTRANSLATE("nautical miles"),    1           },
    { wxTRANSLATE("kilometers"),        1.852       },
    { wxTRANSLATE("centimeters"),       185200      },
    { wxTRANSLATE("millimeters"),       1852000     },
    { wxTRANSLATE("microns"),           1852000000  },
    { wxTRANSLATE("inches"),            72913.38583 },
    { wxTRANSLATE("yards"),             2025.371829 },
    // TRANSLATORS: the English fathom of 6 feet (1.8288 m), a depth at
    // sea: where an older fathom of your country had another length, name
    // this one as sailors do ("nautical fathoms", "English fathoms").
    // po/local-namesakes.md lists the national fathoms known so far.
    { wxTRANSLATE("fathoms"),           1012.685914 },
    // TRANSLATORS: cable lengths of 120 US fathoms; the British one is a
    // tenth of a nautical mile.
    { wxTRANSLATE("cables (US)"),       8.439049286 },
    { wxTRANSLATE("cables (British)"),  10          },
    // TRANSLATORS: the land mile of 1609.344 m, as against the nautical one.
    { wxTRANSLATE("statute miles"),     1.150779448 },
    { wxTRANSLATE("feet"),              6076.115486 },
    { wxTRANSLATE("meters"),            1852        },
};

// The trailing blank is part of the name: both unit lists show it.
inline constexpr UnitEntry kPressureUnits[] =       // base unit: atmospheres
{
    { wxTRANSLATE("atmospheres"),         1           },
    // TRANSLATORS: ends with a blank, which the lists show: keep one.
    { wxTRANSLATE("inches of mercury "),  29.92125984 },
    { wxTRANSLATE("mm of mercury"),       760         },
    { wxTRANSLATE("lb/sq inch"),          14.696      },
    { wxTRANSLATE("cm of mercury"),       76          },
    { wxTRANSLATE("hecto Pascals"),       1013.25     },
    { wxTRANSLATE("kilo Pascals"),        101.325     },
    { wxTRANSLATE("millibars"),           1013.25     },
};

inline constexpr UnitEntry kSpeedUnits[] =          // base unit: knots
{
    // TRANSLATORS: nautical miles per hour (1.852 km/h).
    { wxTRANSLATE("knots"),      1           },
    { wxTRANSLATE("mile/hour"),  1.150779448 },
    { wxTRANSLATE("km/hour"),    1.852       },
    { wxTRANSLATE("cm/sec"),     51.44444445 },
    { wxTRANSLATE("ft/min"),     101.2685914 },
    { wxTRANSLATE("ft/sec"),     1.687809857 },
    { wxTRANSLATE("meter/sec"),  0.514444445 },
    // TRANSLATORS: nautical miles (1852 m) per day, the nautical mile
    // written as in Length.
    { wxTRANSLATE("nmi/day"),    24          },
};

// Temperatures convert by formulas, so their factors only pass the sign test.
inline constexpr UnitEntry kTemperatureUnits[] =
{
    { wxTRANSLATE("Celsius"),     0 },
    // TRANSLATORS: the Rankine scale, absolute zero at 0 with degrees the
    // size of Fahrenheit's (0 °Ra = -459.67 °F). Not the Réaumur scale
    // (water freezes at 0 °Ré, boils at 80 °Ré), whose symbol is °R in much
    // of Europe: where °R reads as Réaumur, write °Ra or the name.
    { wxTRANSLATE("Rankine"),     0 },
    { wxTRANSLATE("Kelvin"),      0 },
    { wxTRANSLATE("Fahrenheit"),  0 },
};

// Time converts through seconds, so its factors only pass the sign test.
inline constexpr UnitEntry kTimeUnits[] =
{
    { wxTRANSLATE("days"),     0 },
    { wxTRANSLATE("hours"),    0 },
    { wxTRANSLATE("minutes"),  0 },
    { wxTRANSLATE("seconds"),  0 },
    // TRANSLATORS: the form a time is typed in, days:hours:minutes:seconds
    // (1:2:3:4). Keep the colons; the letters may be your language's own.
    { wxTRANSLATE("d:h:m:s"),  0 },
};

inline constexpr UnitEntry kVolumeUnits[] =         // base unit: US gallons
{
    { wxTRANSLATE("meter cubed"),       0.003785411784    },
    { wxTRANSLATE("milliliters"),       3785.411784       },
    { wxTRANSLATE("cubic cm (cc)"),     3785.411784       },
    { wxTRANSLATE("inch cubed"),        231               },
    { wxTRANSLATE("yard cubed"),        0.004951317       },
    { wxTRANSLATE("liters"),            3.785411784       },
    // TRANSLATORS: US fluid ounces (29.57 mL), a 128th of a US gallon. This
    // and the spoons, cup and quart that follow are US measures: where your
    // readers would take one for their own (a metric cup of 250 mL), mark
    // it as US the way this list marks the US pints and gallons.
    { wxTRANSLATE("fluid ounces"),      128               },
    // TRANSLATORS: US teaspoons, 4.93 mL, not the 5 mL measuring spoon of
    // metric recipes: mark them as US, as the cup is marked. Recipe
    // abbreviations are welcome. See po/local-namesakes.md.
    { wxTRANSLATE("teaspoons"),         768               },
    // TRANSLATORS: US tablespoons, 14.79 mL (three teaspoons), not the
    // 15 mL measuring spoon: mark them as US, written as the teaspoons.
    { wxTRANSLATE("tablespoons"),       256               },
    // TRANSLATORS: US cups, 236.6 mL (half a US pint), not a metric cup.
    { wxTRANSLATE("cups"),              16                },
    // TRANSLATORS: US liquid quarts, 0.946 L (two US pints).
    { wxTRANSLATE("quarts"),            4                 },
    { wxTRANSLATE("US pints"),          8                 },
    { wxTRANSLATE("US gallons"),        1                 },
    { wxTRANSLATE("US bushels"),        0.10742087        },
    // TRANSLATORS: British (imperial) gallons, 4.546 L. Mark British and US
    // units one way throughout the list.
    { wxTRANSLATE("imperial gallons"),  0.832675          },
    // TRANSLATORS: register tons, a ship's inside volume of 100 cubic feet
    // (2.83 m³); not a mass. The freight and the measurement ton that
    // follow are 40 cubic feet of cargo (1.133 m³), volumes too: the three
    // must read as three different units, and none as a tonne of mass.
    { wxTRANSLATE("register tons"),     0.001336805559937 },
    // TRANSLATORS: freight tons, 40 cubic feet (1.133 m³) of cargo space.
    { wxTRANSLATE("freight tons"),      0.00334201390029  },
    // TRANSLATORS: measurement tons, 40 cubic feet (1.133 m³) of cargo, the
    // measure shipping lines charge by.
    { wxTRANSLATE("measurement tons"),  0.00334201390029  },
    { wxTRANSLATE("foot cubed"),        0.133680556       },
};

inline constexpr UnitEntry kWeightUnits[] =         // base unit: pounds
{
    // TRANSLATORS: avoirdupois pounds of 453.59 g, never the metric
    // pound of 500 g that many markets sell by (Pfund, pond, livre, pon):
    // where your readers know a pound of another size, name this one so
    // that it cannot be taken for it. See po/local-namesakes.md.
    { wxTRANSLATE("pounds"),       1              },
    // TRANSLATORS: avoirdupois ounces of 28.35 g, a sixteenth of the
    // pound, never the ons of 100 g of Dutch and Indonesian shops. See
    // po/local-namesakes.md.
    { wxTRANSLATE("ounces"),       16             },
    { wxTRANSLATE("kilograms"),    0.45359237     },
    // TRANSLATORS: US short tons of 2000 pounds (907.2 kg). Write this ton
    // and the two that follow alike, all in full or all short.
    { wxTRANSLATE("short tons"),   0.0005         },
    // TRANSLATORS: British long tons of 2240 pounds (1016 kg).
    { wxTRANSLATE("long ton"),     0.00044642857  },
    // TRANSLATORS: tonnes of 1000 kg.
    { wxTRANSLATE("metric tons"),  0.00045359237  },
    { wxTRANSLATE("grams"),        453.59237      },
};

struct CategoryTable
{
    const UnitEntry* units;
    std::size_t      count;
};

// Indexed by Category.
inline constexpr CategoryTable kCategoryTables[CategoryCount] =
{
    { kAreaUnits,         std::size(kAreaUnits)        },
    { kDensityUnits,      std::size(kDensityUnits)     },
    { kLengthUnits,       std::size(kLengthUnits)      },
    { kPressureUnits,     std::size(kPressureUnits)    },
    { kSpeedUnits,        std::size(kSpeedUnits)       },
    { kTemperatureUnits,  std::size(kTemperatureUnits) },
    { kTimeUnits,         std::size(kTimeUnits)        },
    { kVolumeUnits,       std::size(kVolumeUnits)      },
    { kWeightUnits,       std::size(kWeightUnits)      },
};

constexpr bool EveryCategoryFits()
{
    for ( const CategoryTable& table : kCategoryTables )
    {
        if ( table.count > kMaxUnits )
            return false;
    }
    return true;
}

static_assert(EveryCategoryFits(), "a category has more units than a factor row holds");

} // namespace catalogue

#endif // CATALOGUE_UNIT_TABLES_H
