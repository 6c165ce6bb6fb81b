#!/usr/bin/env python3
"""Prints the expected result texts used by the conversion tests.

The expectations are worked out here, apart from the program: linear results
from the factor tables with Python's own doubles, temperatures and times with
exact fractions from the units' definitions, all printed the way "%f" prints.
"""
from fractions import Fraction as F

LINEAR = {
    "Area": [("naut mile sq", 1), ("km sq", 3.429904), ("inches sq", 5316362000),
             ("stat mile sq", 1.324293338), ("acres", 847.5477363)],
    "Density": [("g/cc", 1), ("oz/in-cubed", 0.578038), ("lbs/gallon", 8.3393793),
                ("kg/m-cubed", 1000)],
    "Length": [("nautical miles", 1), ("kilometers", 1.852), ("inches", 72913.38583),
               ("statute miles", 1.150779448), ("feet", 6076.115486), ("meters", 1852)],
    "Pressure": [("atmospheres", 1), ("inches of mercury ", 29.92125984),
                 ("lb/sq inch", 14.696), ("hecto Pascals", 1013.25)],
    "Speed": [("knots", 1), ("mile/hour", 1.150779448), ("cm/sec", 51.44444445),
              ("meter/sec", 0.514444445)],
    "Volume": [("meter cubed", 0.003785411784), ("liters", 3.785411784),
               ("US gallons", 1), ("imperial gallons", 0.832675),
               ("register tons", 0.001336805559937)],
    "Weight": [("pounds", 1), ("ounces", 16), ("kilograms", 0.45359237),
               ("long ton", 0.00044642857)],
}
INDEX = {  # unit index within its category
    "naut mile sq": 0, "km sq": 1, "inches sq": 3, "stat mile sq": 7, "acres": 9,
    "g/cc": 0, "oz/in-cubed": 1, "lbs/gallon": 3, "kg/m-cubed": 5,
    "nautical miles": 0, "kilometers": 1, "inches": 5, "statute miles": 10,
    "feet": 11, "meters": 12,
    "atmospheres": 0, "inches of mercury ": 1, "lb/sq inch": 3, "hecto Pascals": 5,
    "knots": 0, "mile/hour": 1, "cm/sec": 3, "meter/sec": 6,
    "meter cubed": 0, "liters": 5, "US gallons": 12, "imperial gallons": 14,
    "register tons": 15,
    "pounds": 0, "ounces": 1, "kilograms": 2, "long ton": 4,
}


def linear():
    values = [1.0, 2.5, -7.0]
    for category, units in LINEAR.items():
        for i, (from_name, from_factor) in enumerate(units):
            to_name, to_factor = units[(i + 1) % len(units)]
            value = values[i % len(values)]
            result = value * (to_factor / from_factor)
            print('    { %-10s %2d, %2d, %5s, "%s" },  // %s -> %s'
                  % ("catalogue::" + category + ",", INDEX[from_name], INDEX[to_name],
                     repr(value), "%f" % result, from_name.strip(), to_name))


def rounded(x):
    """An exact fraction printed with six decimals, halves away from zero."""
    scaled = abs(x) * 10**6
    whole = int(scaled + F(1, 2))
    sign = "-" if x < 0 and whole else ""
    return "%s%d.%06d" % (sign, whole // 10**6, whole % 10**6)


def temperature():
    to_kelvin = [lambda v: v + F("273.15"), lambda v: v * F(5, 9),
                 lambda v: v, lambda v: (v - 32) * F(5, 9) + F("273.15")]
    from_kelvin = [lambda k: k - F("273.15"), lambda k: k * F(9, 5),
                   lambda k: k, lambda k: (k - F("273.15")) * F(9, 5) + 32]
    names = ["Celsius", "Rankine", "Kelvin", "Fahrenheit"]
    for value in ["-40", "36.6", "451"]:
        for f in range(4):
            for t in range(4):
                result = from_kelvin[t](to_kelvin[f](F(value)))
                print('    { conv::%-10s conv::%-10s %5s, "%s" },'
                      % (names[f] + ",", names[t] + ",", value, rounded(result)))


def split(total):
    """Whole seconds toward zero, each part carrying the total's sign."""
    whole = int(total)
    sign = -1 if whole < 0 else 1
    parts, rest = [], abs(whole)
    for unit in (86400, 3600, 60, 1):
        parts.append(sign * (rest // unit))
        rest %= unit
    return ":".join(str(p) for p in parts)


def time():
    seconds = [86400, 3600, 60, 1]
    names = ["Days", "Hours", "Minutes", "Seconds", "DaysHoursMinutesSeconds"]
    samples = [(f, text, F(text) * seconds[f]) for text in ["1.5", "-2", "100000"] for f in range(4)]
    for text in ["1:2:3:4", "0:-1:30:0.5", "100000:0:0:0"]:
        d, h, m, s = (F(x) for x in text.split(":"))
        samples.append((4, text, d * 86400 + h * 3600 + m * 60 + s))
    for f, text, total in samples:
        for t in range(5):
            out = rounded(total / seconds[t]) if t < 4 else split(total)
            print('    { conv::%-24s conv::%-24s "%s", "%s" },'
                  % (names[f] + ",", names[t] + ",", text, out))


if __name__ == "__main__":
    print("// linear"); linear()
    print("// temperature"); temperature()
    print("// time"); time()
