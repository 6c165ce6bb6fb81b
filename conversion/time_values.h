// Time goes through a total in seconds; "d:h:m:s" is typed and shown as four
// colon-separated fields.
#ifndef CONVERSION_TIME_VALUES_H
#define CONVERSION_TIME_VALUES_H

#include <wx/string.h>

namespace conv
{

// Unit indices of the time category.
enum TimeUnit
{
    Days,
    Hours,
    Minutes,
    Seconds,
    DaysHoursMinutesSeconds
};

// The fields of a "d:h:m:s" text: days, hours, minutes, seconds.
struct TimeFields
{
    double values[4] = {};
    int    count     = 0;       // every field found, a fifth and later included
    bool   allRead   = true;    // each of the first four read as a number
};

TimeFields ReadTimeFields(const wxString& text);

// ((minutes × 60 + hours × 3600) + days × 86400) + seconds, in that order.
double FieldsToSeconds(const TimeFields& fields);

// A plain time unit's value as a total in seconds, and back.
double ToSeconds(int fromUnit, double value);
double FromSeconds(int toUnit, double totalSeconds);

// Splits the total, truncated toward zero, into "d:h:m:s" with each part
// carrying the total's sign; false when the total has no 64-bit whole value.
bool SplitSeconds(double totalSeconds, wxString& text);

// The result text of a time conversion. isNumber and value are the Convert
// command's verdict on the typed text; the "d:h:m:s" unit reads its own fields.
wxString ConvertTime(int fromUnit, int toUnit, const wxString& text,
                     bool isNumber, double value);

} // namespace conv

#endif // CONVERSION_TIME_VALUES_H
