// Feeds arbitrary typed text to every rule that reads it, and checks what must
// hold whatever the input: no crash, no undefined behaviour, and a result
// text of one of the forms the window can show.
//
// Input: byte 0 picks the rule (low two bits) and the decimal separator
// (bit 2: a German locale); bytes 1 to 3 pick category and units; the rest
// is the typed text, as UTF-8.
#include "catalogue/unit_tables.h"
#include "conversion/arithmetic.h"
#include "conversion/time_values.h"
#include "tests/logic/typed_number.h"

#include <wx/init.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// The abort is what the fuzzer sees as a crash, so it reports the input that broke the property.
[[noreturn]] void Fail(const char* what, const wxString& detail)
{
    std::fprintf(stderr, "property broken: %s: \"%s\"\n", what, detail.utf8_string().c_str());
    std::abort();
}

void Require(bool holds, const char* what, const wxString& detail)
{
    if ( !holds )
        Fail(what, detail);
}

// ASCII digits only, whatever the locale: digits of other scripts do not count.
bool IsDigit(wxUniChar ch)
{
    return ch >= '0' && ch <= '9';
}

// "-?digits[sep digits]" with at least one digit, sep being the locale's.
bool HasNumberShape(const wxString& text, wxUniChar separator)
{
    // With a German locale "-1,5", "5," and ",5" have the shape; "-", "," and "1,5,0" do not.
    size_t i = 0, digits = 0;
    bool separatorSeen = false;
    if ( i < text.length() && text[i] == '-' )
        ++i;
    for ( ; i < text.length(); ++i )
    {
        if ( IsDigit(text[i]) )
            ++digits;
        else if ( text[i] == separator && !separatorSeen )
            separatorSeen = true;
        else
            return false;
    }
    return digits > 0;
}

// Short enough that a double holds it without overflow or underflow.
bool IsModest(const wxString& text)
{
    // At most 199 characters keep a whole number below 1e199 and a nonzero fraction above 1e-199,
    // both well within a double's range.
    return text.length() < 200;
}

// "-?digits.dddddd" (any separator), or the C library's infinity or NaN.
bool IsFixedSix(const wxString& text)
{
    wxString body = text.StartsWith("-") ? text.Mid(1) : text;
    if ( body == "inf" || body == "nan" )
        return true;
    // The shortest form is one digit, the separator and six decimals, 8 characters.
    if ( body.length() < 8 )
        return false;
    // The separator stands seventh from the end: "12.345678" has 9 characters, so it is at index
    // 2.
    const size_t point = body.length() - 7;
    for ( size_t i = 0; i < body.length(); ++i )
    {
        if ( i != point && !IsDigit(body[i]) )
            return false;
    }
    return !IsDigit(body[point]);
}

// Reads "d:h:m:s" back into whole seconds; false if it is not that form.
bool ReadSplit(const wxString& text, __int128& seconds)
{
    long long parts[4];
    // Catches anything after the fourth number: sscanf then returns 5 instead of 4, and the text
    // is refused.
    char tail;
    const std::string narrow = text.utf8_string();
    if ( std::sscanf(narrow.c_str(), "%lld:%lld:%lld:%lld%c",
                     &parts[0], &parts[1], &parts[2], &parts[3], &tail) != 4 )
        return false;
    // Each part carries its own sign, so minus 90 seconds reads "0:0:-1:-30". Zeros fit either
    // sign, but a mix of negative and positive parts is refused.
    const bool negative = parts[0] < 0 || parts[1] < 0 || parts[2] < 0 || parts[3] < 0;
    const bool positive = parts[0] > 0 || parts[1] > 0 || parts[2] > 0 || parts[3] > 0;
    if ( negative && positive )
        return false;
    if ( std::llabs(parts[1]) >= 24 || std::llabs(parts[2]) >= 60 || std::llabs(parts[3]) >= 60 )
        return false;
    // "1:1:1:1" gives 86400 + 3600 + 60 + 1 = 90061. The sum is made in 128 bits because a large
    // day count times 86400 overflows 64.
    seconds = static_cast<__int128>(parts[0]) * 86400 + parts[1] * 3600 + parts[2] * 60 + parts[3];
    return true;
}

void CheckSplit(double total, const wxString& shown)
{
    __int128 seconds = 0;
    Require(ReadSplit(shown, seconds), "d:h:m:s output has the wrong form", shown);
    // The fraction is dropped toward zero: 90.9 must read back as 90, and -1.5 as -1.
    Require(seconds == static_cast<__int128>(std::trunc(total)),
            "d:h:m:s output does not read back to the whole seconds", shown);
}

// The two directions are not symmetrical. Accepted text must have the shape and be finite, but a
// refusal is a failure only for modest text, since a number of 400 digits may rightly be refused
// as too large.
void CheckNumberReading(const wxString& text)
{
    const wxUniChar separator = conv::CurrentDecimalSeparator()[0];
    double value = 0;
    const bool accepted = ReadsAsNumber(text, value);
    if ( accepted )
    {
        Require(HasNumberShape(text, separator), "accepted text that has no number's shape", text);
        Require(std::isfinite(value), "accepted a number beyond a double", text);
    }
    else if ( HasNumberShape(text, separator) && IsModest(text) )
    {
        Fail("refused a plain number", text);
    }
}

// Reads pick[0] to pick[2], which the caller's check for at least 4 bytes covers.
void CheckLinearOrTemperature(const uint8_t* pick, const wxString& text)
{
    // Time is left out because CheckTime has its own rules for it.
    static const int kMeasurable[] =
    {
        catalogue::Area, catalogue::Density, catalogue::Length, catalogue::Pressure,
        catalogue::Speed, catalogue::Temperature, catalogue::Volume, catalogue::Weight,
    };
    // The remainder keeps any byte in range: 13 % 8 is 5, Temperature.
    const int category = kMeasurable[pick[0] % 8];
    const catalogue::CategoryTable& table = catalogue::kCategoryTables[category];
    const int from = pick[1] % table.count, to = pick[2] % table.count;

    double value = 0;
    if ( !ReadsAsNumber(text, value) )
        return;
    // Temperatures go by way of Celsius, as their scales have different zero points; the others
    // need only the two units' factors.
    const double result = category == catalogue::Temperature
        ? conv::FromCelsius(to, conv::ToCelsius(from, value))
        : conv::Linear(value, table.units[from].factor, table.units[to].factor);
    // Checked separately because IsFixedSix lets "nan" through. Infinity is allowed, as a large
    // value can overflow.
    Require(!std::isnan(result), "a conversion gave no number", text);
    Require(IsFixedSix(conv::FormatResult(result)), "result text has the wrong form", text);
}

void CheckTime(const uint8_t* pick, const wxString& text)
{
    const int from = pick[0] % 5, to = pick[1] % 5;
    double value = 0;
    const bool isNumber = ReadsAsNumber(text, value);
    const wxString shown = conv::ConvertTime(from, to, text, isNumber, value);

    // The messages are compared letter for letter with what ConvertTime returns, so a change of
    // wording there must be made here too.
    if ( shown == "n/a - delimter error" )
    {
        Require(from == conv::DaysHoursMinutesSeconds && conv::ReadTimeFields(text).count != 4,
                "delimiter error without a wrong field count", text);
        return;
    }
    if ( shown == "From value is not a number" )
    {
        // A d:h:m:s source is judged by its fields, any other by whether the whole text reads as a
        // number.
        Require(from == conv::DaysHoursMinutesSeconds ? !conv::ReadTimeFields(text).allRead : !isNumber,
                "not-a-number for a readable value", text);
        return;
    }

    // The total is worked out again from the source, to be held against the text shown.
    const double total = from == conv::DaysHoursMinutesSeconds
        ? conv::FieldsToSeconds(conv::ReadTimeFields(text))
        : conv::ToSeconds(from, value);
    // Only a d:h:m:s target may answer "n/a", and only when the total does not fit 64 bits;
    // 9223372036854775808 is 2 to the 63rd. The negated comparison also lets NaN be refused.
    if ( to != conv::DaysHoursMinutesSeconds )
        Require(IsFixedSix(shown), "time result text has the wrong form", text);
    else if ( shown == "n/a" )
        Require(!(std::fabs(std::trunc(total)) < 9223372036854775808.0),
                "refused to split a total that fits 64 bits", text);
    else
        CheckSplit(total, shown);
}

void CheckSplitting(const uint8_t* data, size_t size)
{
    double total = 0;
    // The raw bytes become the double, so infinities, NaN and subnormals are reached too. With
    // fewer than 8 bytes the rest stay zero from the initialisation.
    std::memcpy(&total, data, std::min(size, sizeof(total)));
    wxString shown;
    // The lower limit is included and the upper is not, as in a signed 64-bit integer. NaN fails
    // both comparisons, so refusing it is right.
    if ( conv::SplitSeconds(total, shown) )
        CheckSplit(total, shown);
    else
        Require(!(std::trunc(total) >= -9223372036854775808.0 && std::trunc(total) < 9223372036854775808.0),
                "refused to split a total that fits 64 bits", wxString::Format("%a", total));
}

const char* kLocales[] = { "C.UTF-8", "de_DE.UTF-8" };

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Static, so that the toolkit stays initialised for all the inputs that follow.
    static wxInitializer toolkit;
    for ( const char* name : kLocales )
    {
        // Both locales are tried up front: a later setlocale that failed would leave the previous
        // locale in force, and the German cases would go untested unnoticed.
        if ( !std::setlocale(LC_ALL, name) )
        {
            std::fprintf(stderr, "locale %s is missing\n", name);
            std::abort();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The four control bytes must be there; exactly four leave the typed text empty.
    if ( size < 4 )
        return 0;
    // The locale belongs to the whole process, so it is set for each input; otherwise the last
    // one's would carry over. A first byte of 5 has bit 2 set, for German, and low bits of 1, for
    // CheckLinearOrTemperature.
    std::setlocale(LC_ALL, kLocales[(data[0] >> 2) & 1]);
    // Bytes that are not valid UTF-8 give an empty string.
    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data + 4), size - 4);

    switch ( data[0] & 3 )
    {
        case 0:
            CheckNumberReading(text);
            break;
        case 1:
            CheckLinearOrTemperature(data + 1, text);
            break;
        case 2:
            CheckTime(data + 1, text);
            break;
        case 3:
            // Takes the bytes themselves rather than the text, since it needs a double's bit
            // pattern.
            CheckSplitting(data + 4, size - 4);
            break;
    }
    return 0;
}
