#include "conversion/time_values.h"

#include "conversion/arithmetic.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <cmath>
#include <cstdint>

namespace conv
{

// Output multiplies by the nearest doubles to 1/86400, 1/3600 and 1/60
// rather than dividing: the last digit shown depends on it.
static const double kDaysPerSecond    = 1.1574074074074073e-05;
static const double kHoursPerSecond   = 0.0002777777777777778;
static const double kMinutesPerSecond = 0.016666666666666666;

TimeFields ReadTimeFields(const wxString& text)
{
    TimeFields fields;
    wxStringTokenizer tokenizer(text, ":", wxTOKEN_DEFAULT);
    while ( tokenizer.HasMoreTokens() )
    {
        const wxString token = tokenizer.GetNextToken();
        if ( fields.count < 4 && !ReadNumber(token, fields.values[fields.count]) )
            fields.allRead = false;
        ++fields.count;
    }
    return fields;
}

double FieldsToSeconds(const TimeFields& fields)
{
    const double* v = fields.values;
    return ((v[2] * 60 + v[1] * 3600) + v[0] * 86400) + v[3];
}

double ToSeconds(int fromUnit, double value)
{
    switch ( fromUnit )
    {
        case Days:
            return value * 86400;
        case Hours:
            return value * 3600;
        case Minutes:
            return value * 60;
        default:
            return value;
    }
}

double FromSeconds(int toUnit, double totalSeconds)
{
    switch ( toUnit )
    {
        case Days:
            return totalSeconds * kDaysPerSecond;
        case Hours:
            return totalSeconds * kHoursPerSecond;
        case Minutes:
            return totalSeconds * kMinutesPerSecond;
        default:
            return totalSeconds;
    }
}

bool SplitSeconds(double totalSeconds, wxString& text)
{
    // 2^63 is exact as a double; every whole value below it fits int64_t.
    const double whole = std::trunc(totalSeconds);
    if ( !(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0) )
        return false;

    std::int64_t rest = static_cast<std::int64_t>(whole);
    const long long days = rest / 86400;
    rest %= 86400;
    const long long hours = rest / 3600;
    rest %= 3600;
    const long long minutes = rest / 60;
    const long long seconds = rest % 60;
    text = wxString::Format("%lld:%lld:%lld:%lld", days, hours, minutes, seconds);
    return true;
}

wxString ConvertTime(int fromUnit, int toUnit, const wxString& text,
                     bool isNumber, double value)
{
    double total;
    if ( fromUnit == DaysHoursMinutesSeconds )
    {
        const TimeFields fields = ReadTimeFields(text);
        if ( fields.count != 4 )
            // TRANSLATORS: a time typed as d:h:m:s has not four parts
            // between its colons ("delimter" is the English text's own
            // misspelling of "delimiter").
            return wxGetTranslation("n/a - delimter error");
        // A field that reads as no number would leave its part of the total unknown.
        if ( !fields.allRead )
            return wxGetTranslation("From value is not a number");
        total = FieldsToSeconds(fields);
    }
    else
    {
        if ( !isNumber )
            return wxGetTranslation("From value is not a number");
        total = ToSeconds(fromUnit, value);
    }

    if ( toUnit != DaysHoursMinutesSeconds )
        return FormatResult(FromSeconds(toUnit, total));

    wxString split;
    if ( !SplitSeconds(total, split) )
        return wxGetTranslation("n/a");
    return split;
}

} // namespace conv
