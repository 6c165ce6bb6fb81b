// Time through a total in seconds, and the "d:h:m:s" form both ways.
// Expected texts for the pair table come from scripts/expected_results.py.
#include "conversion/arithmetic.h"
#include "conversion/time_values.h"

#include "tests/logic/typed_number.h"
#include "tests/print_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TimeValues, ConvertsEveryPairThroughSeconds)
{
    // Three inputs for each of the 25 pairs. 1:2:3:4 totals 86400 + 7200 + 180 + 4 = 93784
    // seconds, and 93784 / 60 gives 1563.066667 minutes. The split form drops a fraction of a
    // second toward zero: 0:-1:30:0.5 totals -1799.5 seconds and shows as 0:0:-29:-59, with the
    // sign on each field that is not zero.
    const struct { int from, to; const char* text; const char* shown; } cases[] =
    {
        { conv::Days,                    conv::Days,                    "1.5", "1.500000" },
        { conv::Days,                    conv::Hours,                   "1.5", "36.000000" },
        { conv::Days,                    conv::Minutes,                 "1.5", "2160.000000" },
        { conv::Days,                    conv::Seconds,                 "1.5", "129600.000000" },
        { conv::Days,                    conv::DaysHoursMinutesSeconds, "1.5", "1:12:0:0" },
        { conv::Hours,                   conv::Days,                    "1.5", "0.062500" },
        { conv::Hours,                   conv::Hours,                   "1.5", "1.500000" },
        { conv::Hours,                   conv::Minutes,                 "1.5", "90.000000" },
        { conv::Hours,                   conv::Seconds,                 "1.5", "5400.000000" },
        { conv::Hours,                   conv::DaysHoursMinutesSeconds, "1.5", "0:1:30:0" },
        { conv::Minutes,                 conv::Days,                    "1.5", "0.001042" },
        { conv::Minutes,                 conv::Hours,                   "1.5", "0.025000" },
        { conv::Minutes,                 conv::Minutes,                 "1.5", "1.500000" },
        { conv::Minutes,                 conv::Seconds,                 "1.5", "90.000000" },
        { conv::Minutes,                 conv::DaysHoursMinutesSeconds, "1.5", "0:0:1:30" },
        { conv::Seconds,                 conv::Days,                    "1.5", "0.000017" },
        { conv::Seconds,                 conv::Hours,                   "1.5", "0.000417" },
        { conv::Seconds,                 conv::Minutes,                 "1.5", "0.025000" },
        { conv::Seconds,                 conv::Seconds,                 "1.5", "1.500000" },
        { conv::Seconds,                 conv::DaysHoursMinutesSeconds, "1.5", "0:0:0:1" },
        { conv::Days,                    conv::Days,                    "-2", "-2.000000" },
        { conv::Days,                    conv::Hours,                   "-2", "-48.000000" },
        { conv::Days,                    conv::Minutes,                 "-2", "-2880.000000" },
        { conv::Days,                    conv::Seconds,                 "-2", "-172800.000000" },
        { conv::Days,                    conv::DaysHoursMinutesSeconds, "-2", "-2:0:0:0" },
        { conv::Hours,                   conv::Days,                    "-2", "-0.083333" },
        { conv::Hours,                   conv::Hours,                   "-2", "-2.000000" },
        { conv::Hours,                   conv::Minutes,                 "-2", "-120.000000" },
        { conv::Hours,                   conv::Seconds,                 "-2", "-7200.000000" },
        { conv::Hours,                   conv::DaysHoursMinutesSeconds, "-2", "0:-2:0:0" },
        { conv::Minutes,                 conv::Days,                    "-2", "-0.001389" },
        { conv::Minutes,                 conv::Hours,                   "-2", "-0.033333" },
        { conv::Minutes,                 conv::Minutes,                 "-2", "-2.000000" },
        { conv::Minutes,                 conv::Seconds,                 "-2", "-120.000000" },
        { conv::Minutes,                 conv::DaysHoursMinutesSeconds, "-2", "0:0:-2:0" },
        { conv::Seconds,                 conv::Days,                    "-2", "-0.000023" },
        { conv::Seconds,                 conv::Hours,                   "-2", "-0.000556" },
        { conv::Seconds,                 conv::Minutes,                 "-2", "-0.033333" },
        { conv::Seconds,                 conv::Seconds,                 "-2", "-2.000000" },
        { conv::Seconds,                 conv::DaysHoursMinutesSeconds, "-2", "0:0:0:-2" },
        { conv::Days,                    conv::Days,                    "100000", "100000.000000" },
        { conv::Days,                    conv::Hours,                   "100000", "2400000.000000" },
        { conv::Days,                    conv::Minutes,                 "100000", "144000000.000000" },
        { conv::Days,                    conv::Seconds,                 "100000", "8640000000.000000" },
        { conv::Days,                    conv::DaysHoursMinutesSeconds, "100000", "100000:0:0:0" },
        { conv::Hours,                   conv::Days,                    "100000", "4166.666667" },
        { conv::Hours,                   conv::Hours,                   "100000", "100000.000000" },
        { conv::Hours,                   conv::Minutes,                 "100000", "6000000.000000" },
        { conv::Hours,                   conv::Seconds,                 "100000", "360000000.000000" },
        { conv::Hours,                   conv::DaysHoursMinutesSeconds, "100000", "4166:16:0:0" },
        { conv::Minutes,                 conv::Days,                    "100000", "69.444444" },
        { conv::Minutes,                 conv::Hours,                   "100000", "1666.666667" },
        { conv::Minutes,                 conv::Minutes,                 "100000", "100000.000000" },
        { conv::Minutes,                 conv::Seconds,                 "100000", "6000000.000000" },
        { conv::Minutes,                 conv::DaysHoursMinutesSeconds, "100000", "69:10:40:0" },
        { conv::Seconds,                 conv::Days,                    "100000", "1.157407" },
        { conv::Seconds,                 conv::Hours,                   "100000", "27.777778" },
        { conv::Seconds,                 conv::Minutes,                 "100000", "1666.666667" },
        { conv::Seconds,                 conv::Seconds,                 "100000", "100000.000000" },
        { conv::Seconds,                 conv::DaysHoursMinutesSeconds, "100000", "1:3:46:40" },
        { conv::DaysHoursMinutesSeconds, conv::Days,                    "1:2:3:4", "1.085463" },
        { conv::DaysHoursMinutesSeconds, conv::Hours,                   "1:2:3:4", "26.051111" },
        { conv::DaysHoursMinutesSeconds, conv::Minutes,                 "1:2:3:4", "1563.066667" },
        { conv::DaysHoursMinutesSeconds, conv::Seconds,                 "1:2:3:4", "93784.000000" },
        { conv::DaysHoursMinutesSeconds, conv::DaysHoursMinutesSeconds, "1:2:3:4", "1:2:3:4" },
        { conv::DaysHoursMinutesSeconds, conv::Days,                    "0:-1:30:0.5", "-0.020828" },
        { conv::DaysHoursMinutesSeconds, conv::Hours,                   "0:-1:30:0.5", "-0.499861" },
        { conv::DaysHoursMinutesSeconds, conv::Minutes,                 "0:-1:30:0.5", "-29.991667" },
        { conv::DaysHoursMinutesSeconds, conv::Seconds,                 "0:-1:30:0.5", "-1799.500000" },
        { conv::DaysHoursMinutesSeconds, conv::DaysHoursMinutesSeconds, "0:-1:30:0.5", "0:0:-29:-59" },
        { conv::DaysHoursMinutesSeconds, conv::Days,                    "100000:0:0:0", "100000.000000" },
        { conv::DaysHoursMinutesSeconds, conv::Hours,                   "100000:0:0:0", "2400000.000000" },
        { conv::DaysHoursMinutesSeconds, conv::Minutes,                 "100000:0:0:0", "144000000.000000" },
        { conv::DaysHoursMinutesSeconds, conv::Seconds,                 "100000:0:0:0", "8640000000.000000" },
        { conv::DaysHoursMinutesSeconds, conv::DaysHoursMinutesSeconds, "100000:0:0:0", "100000:0:0:0" },
    };
    // TimeResult reads the text as the Convert command does, so a row covers reading, converting
    // and printing together. A failure names the units by their enumerator numbers.
    for ( const auto& c : cases )
        EXPECT_EQ(TimeResult(c.from, c.to, c.text), c.shown)
            << c.text << " from unit " << c.from << " to unit " << c.to;
}

TEST(TimeValues, EverydayExamples)
{
    using namespace conv;
    // Fields need not stay within their usual ranges, since they are summed before the split:
    // 0:25:0:0 carries into a day, and 1:-1:0:0 is 86400 - 3600 = 82800 seconds, or 23 hours.
    // 59.99 seconds show as 59 because the fraction is cut, not rounded up into a minute. -90061
    // is -(86400 + 3600 + 60 + 1), hence a minus on each field. 25000 days are 2160000000 seconds,
    // more than a signed 32-bit total can hold.
    const struct { int from, to; const char* text; const char* shown; } cases[] =
    {
        { DaysHoursMinutesSeconds, DaysHoursMinutesSeconds, "0:25:0:0",   "1:1:0:0"     },
        { DaysHoursMinutesSeconds, DaysHoursMinutesSeconds, "1:-1:0:0",   "0:23:0:0"    },
        { DaysHoursMinutesSeconds, DaysHoursMinutesSeconds, "0:0:0:1e3",  "0:0:16:40"   },
        { DaysHoursMinutesSeconds, DaysHoursMinutesSeconds, "0:0:90:0",   "0:1:30:0"    },
        { DaysHoursMinutesSeconds, Seconds,                 " 1:2:3:4",   "93784.000000" },
        { Days,    Hours,                   "1",      "24.000000"   },
        { Minutes, Hours,                   "90",     "1.500000"    },
        { Hours,   Days,                    "1",      "0.041667"    },
        { Seconds, DaysHoursMinutesSeconds, "-59",    "0:0:0:-59"   },
        { Seconds, DaysHoursMinutesSeconds, "59.99",  "0:0:0:59"    },
        { Seconds, DaysHoursMinutesSeconds, "-90061", "-1:-1:-1:-1" },
        { Days,    DaysHoursMinutesSeconds, "25000",  "25000:0:0:0" },
    };
    for ( const auto& c : cases )
        EXPECT_EQ(TimeResult(c.from, c.to, c.text), c.shown) << c.text;
}

// Only colons with nothing after them are dropped; "1:2:3:4:5" counts five fields and is refused
// in FailuresShowInTheResultText.
TEST(TimeValues, TrailingColonsAddNoField)
{
    // One, two and five extra colons, so that neither a single one nor a fixed number is a special
    // case.
    for ( const char* text : { "1:2:3:4:", "1:2:3:4::", "1:2:3:4:::::" } )
        EXPECT_EQ(TimeResult(conv::DaysHoursMinutesSeconds, conv::DaysHoursMinutesSeconds, text),
                  "1:2:3:4") << text;
}

TEST(TimeValues, ReadsFieldsBetweenColons)
{
    // count and allRead have to be judged together. Empty text has no field that could fail, so
    // allRead is true with a count of 0, and "1:2:3:4:x" is also true with a count of 5. Empty
    // fields before or between others do count: "::1" has three and "1::3:4" four, with allRead
    // false. A space after a number spoils its field, while the reading below accepts one before
    // it.
    const struct { const char* text; int count; bool allRead; } cases[] =
    {
        { "1:2:3:4",    4, true  },
        { "1:2:3:4:",   4, true  },
        { "1:2:3",      3, true  },
        { "1:2:3:4:5",  5, true  },
        { "5",          1, true  },
        { "",           0, true  },
        { ":",          1, false },     // one empty field
        { ":::",        1, false },     // colons only: still one
        { "::1",        3, false },
        { "1::3:4",     4, false },
        { "x:0:0:0",    4, false },
        { "1 :0:0:0",   4, false },
        { "1:2:3:4:x",  5, true  },     // a fifth field is counted, not read
    };
    for ( const auto& c : cases )
    {
        const conv::TimeFields fields = conv::ReadTimeFields(c.text);
        // The quotes in the failure message keep the empty text and any spaces visible.
        EXPECT_EQ(fields.count, c.count) << '"' << c.text << '"';
        EXPECT_EQ(fields.allRead, c.allRead) << '"' << c.text << '"';
    }

    // One field each for a fraction, a minus sign, a leading space and an exponent. All four
    // values are exact in a double, so plain equality is enough.
    const conv::TimeFields fields = conv::ReadTimeFields("1.5:-2: 3:4e1");
    EXPECT_EQ(fields.values[0], 1.5);
    EXPECT_EQ(fields.values[1], -2);
    EXPECT_EQ(fields.values[2], 3);
    EXPECT_EQ(fields.values[3], 40);
}

// A refused input gives a message in place of a result, and the texts are compared whole, so any
// change to their wording has to be made here too.
TEST(TimeValues, FailuresShowInTheResultText)
{
    using namespace conv;
    // For the four-field unit a wrong count outranks an unreadable field: ":" has one empty field
    // and gets the delimiter message. The same text can fare differently by unit: "1:2:3:4" is
    // refused as minutes yet is a valid four-field value. "1e3" is refused as minutes, though
    // EverydayExamples reads it as a seconds field. 1e400 is too large for a double, so that field
    // does not count as read.
    const struct { int from; const char* text; const char* shown; } cases[] =
    {
        { DaysHoursMinutesSeconds, "1:2:3",     "n/a - delimter error"       },
        { DaysHoursMinutesSeconds, "1:2:3:4:5", "n/a - delimter error"       },
        { DaysHoursMinutesSeconds, "5",         "n/a - delimter error"       },
        { DaysHoursMinutesSeconds, ":",         "n/a - delimter error"       },
        { DaysHoursMinutesSeconds, "",          "n/a - delimter error"       },
        { Minutes,                 "abc",       "From value is not a number" },
        { Minutes,                 "1e3",       "From value is not a number" },
        { Minutes,                 "1:2:3:4",   "From value is not a number" },
        { Seconds,                 "",          "From value is not a number" },
        { Days,                    "-",         "From value is not a number" },
        // Four fields, one of which is no number: nothing to total.
        { DaysHoursMinutesSeconds, "1::3:4",    "From value is not a number" },
        { DaysHoursMinutesSeconds, "x:0:0:0",   "From value is not a number" },
        { DaysHoursMinutesSeconds, "1 :0:0:0",  "From value is not a number" },
        { DaysHoursMinutesSeconds, "1e400:0:0:0", "From value is not a number" },
    };
    // The message must not depend on the target unit. The loop needs the enumerators to be
    // consecutive, with Days first and DaysHoursMinutesSeconds last.
    for ( int to = Days; to <= DaysHoursMinutesSeconds; ++to )
    {
        for ( const auto& c : cases )
            EXPECT_EQ(TimeResult(c.from, to, c.text), c.shown) << '"' << c.text << "\" to unit " << to;
    }
}

TEST(TimeValues, SplitsAnySixtyFourBitSpanAndRefusesTheRest)
{
    wxString text;
    // -2^63 is the lowest signed 64-bit value and is still accepted. It has no positive
    // counterpart in 64 bits, so a split that first negated the total would overflow here.
    EXPECT_TRUE(conv::SplitSeconds(-9223372036854775808.0, text));
    // 106751991167300 days leave 55808 seconds: 15 hours, 30 minutes and 8 seconds.
    EXPECT_EQ(text, "-106751991167300:-15:-30:-8");
    EXPECT_TRUE(conv::SplitSeconds(9223372036854774784.0, text));   // the largest below 2^63
    // This total is 1024 below 2^63, the spacing of doubles there, so 54784 seconds remain after
    // the days: 15 hours, 13 minutes and 4 seconds.
    EXPECT_EQ(text, "106751991167300:15:13:4");

    // 2^63 itself, the next double below -2^63, and values far outside or not finite. The limit
    // has to be tested on the double, because converting an out-of-range value or NaN to an
    // integer is undefined. NaN makes every ordering comparison false, so a test that only looks
    // for "too low" or "too high" would let it through.
    for ( double total : { 9223372036854775808.0, -9223372036854777856.0, 1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN() } )
        EXPECT_FALSE(conv::SplitSeconds(total, text)) << total;

    // Beyond 64 bits, or beyond a double, the result field says so.
    using namespace conv;
    // Written out in digits because a plain unit refuses an exponent. 1e300 days are 8.64e304
    // seconds, still a finite double but far beyond 64 bits.
    EXPECT_EQ(TimeResult(Days, DaysHoursMinutesSeconds, "1" + std::string(300, '0')), "n/a");
    // The field itself can be read, but 1e305 * 86400 exceeds the largest double, about 1.8e308,
    // so the total is infinite and cannot be split.
    EXPECT_EQ(TimeResult(DaysHoursMinutesSeconds, DaysHoursMinutesSeconds, "1e305:0:0:0"), "n/a");
    // The same infinite total in plain seconds needs no split, so it is printed as it is.
    EXPECT_EQ(TimeResult(DaysHoursMinutesSeconds, Seconds, "1e305:0:0:0"), "inf");
}
