#!/usr/bin/env python3
"""Prints the expected result texts used by the conversion tests.

The expectations are worked out here, apart from the program: linear results
from the factor tables with Python's own doubles, temperatures and times with
exact fractions from the units' definitions, all printed the way "%f" prints.
The step-by-step cases are Python's doubles, each operation rounded on its own
in the program's order, as every build of the program must compute them.
"""
from fractions import Fraction as F

# Every factor of the seven linear categories, in unit-index order.
FACTORS = {
    "Area": [("naut mile sq", 1), ("km sq", 3.429904), ("cm sq", 34299040000),
             ("inches sq", 5316362000), ("feet sq", 36919180), ("yards sq", 4102131),
             ("meters sq", 3429904), ("stat mile sq", 1.324293338),
             ("hectares", 342.9904), ("acres", 847.5477363)],
    "Density": [("g/cc", 1), ("oz/in-cubed", 0.578038), ("lbs/ft-cubed", 62.382798),
                ("lbs/gallon", 8.3393793), ("s-tons/yd-cubed", 0.84274397),
                ("kg/m-cubed", 1000)],
    "Length": [("nautical miles", 1), ("kilometers", 1.852), ("centimeters", 185200),
               ("millimeters", 1852000), ("microns", 1852000000),
               ("inches", 72913.38583), ("yards", 2025.371829), ("fathoms", 1012.685914),
               ("cables (US)", 8.439049286), ("cables (British)", 10),
               ("statute miles", 1.150779448), ("feet", 6076.115486), ("meters", 1852)],
    "Pressure": [("atmospheres", 1), ("inches of mercury ", 29.92125984),
                 ("mm of mercury", 760), ("lb/sq inch", 14.696), ("cm of mercury", 76),
                 ("hecto Pascals", 1013.25), ("kilo Pascals", 101.325),
                 ("millibars", 1013.25)],
    "Speed": [("knots", 1), ("mile/hour", 1.150779448), ("km/hour", 1.852),
              ("cm/sec", 51.44444445), ("ft/min", 101.2685914), ("ft/sec", 1.687809857),
              ("meter/sec", 0.514444445), ("nmi/day", 24)],
    "Volume": [("meter cubed", 0.003785411784), ("milliliters", 3785.411784),
               ("cubic cm (cc)", 3785.411784), ("inch cubed", 231),
               ("yard cubed", 0.004951317), ("liters", 3.785411784),
               ("fluid ounces", 128), ("teaspoons", 768), ("tablespoons", 256),
               ("cups", 16), ("quarts", 4), ("US pints", 8), ("US gallons", 1),
               ("US bushels", 0.10742087), ("imperial gallons", 0.832675),
               ("register tons", 0.001336805559937), ("freight tons", 0.00334201390029),
               ("measurement tons", 0.00334201390029), ("foot cubed", 0.133680556)],
    "Weight": [("pounds", 1), ("ounces", 16), ("kilograms", 0.45359237),
               ("short tons", 0.0005), ("long ton", 0.00044642857),
               ("metric tons", 0.00045359237), ("grams", 453.59237)],
}

# The units the linear table steps through, each to the next.
LINEAR = {
    "Area": ["naut mile sq", "km sq", "inches sq", "stat mile sq", "acres"],
    "Density": ["g/cc", "oz/in-cubed", "lbs/gallon", "kg/m-cubed"],
    "Length": ["nautical miles", "kilometers", "inches", "statute miles", "feet", "meters"],
    "Pressure": ["atmospheres", "inches of mercury ", "lb/sq inch", "hecto Pascals"],
    "Speed": ["knots", "mile/hour", "cm/sec", "meter/sec"],
    "Volume": ["meter cubed", "liters", "US gallons", "imperial gallons", "register tons"],
    "Weight": ["pounds", "ounces", "kilograms", "long ton"],
}


def unit(category, name):
    """The unit's index and factor."""
    names = [n for n, _ in FACTORS[category]]
    index = names.index(name)
    return index, FACTORS[category][index][1]


def linear():
    values = [1.0, 2.5, -7.0]
    for category, units in LINEAR.items():
        for i, from_name in enumerate(units):
            to_name = units[(i + 1) % len(units)]
            (f, from_factor), (t, to_factor) = unit(category, from_name), unit(category, to_name)
            value = values[i % len(values)]
            result = value * (to_factor / from_factor)
            print('    { %-10s %2d, %2d, %5s, "%s" },  // %s -> %s'
                  % ("catalogue::" + category + ",", f, t,
                     repr(value), "%f" % result, from_name.strip(), to_name))


def rounded(x):
    """An exact fraction printed with six decimals, halves away from zero."""
    scaled = abs(x) * 10**6
    whole = int(scaled + F(1, 2))
    sign = "-" if x < 0 and whole else ""
    return "%s%d.%06d" % (sign, whole // 10**6, whole % 10**6)


TEMPERATURE_UNITS = ["Celsius", "Rankine", "Kelvin", "Fahrenheit"]
TIME_UNITS = ["Days", "Hours", "Minutes", "Seconds", "DaysHoursMinutesSeconds"]


def temperature():
    to_kelvin = [lambda v: v + F("273.15"), lambda v: v * F(5, 9),
                 lambda v: v, lambda v: (v - 32) * F(5, 9) + F("273.15")]
    from_kelvin = [lambda k: k - F("273.15"), lambda k: k * F(9, 5),
                   lambda k: k, lambda k: (k - F("273.15")) * F(9, 5) + 32]
    names = TEMPERATURE_UNITS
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
    names = TIME_UNITS
    samples = [(f, text, F(text) * seconds[f]) for text in ["1.5", "-2", "100000"] for f in range(4)]
    for text in ["1:2:3:4", "0:-1:30:0.5", "100000:0:0:0"]:
        d, h, m, s = (F(x) for x in text.split(":"))
        samples.append((4, text, d * 86400 + h * 3600 + m * 60 + s))
    for f, text, total in samples:
        for t in range(5):
            out = rounded(total / seconds[t]) if t < 4 else split(total)
            print('    { conv::%-24s conv::%-24s "%s", "%s" },'
                  % (names[f] + ",", names[t] + ",", text, out))


# Cases whose last printed digit depends on rounding every step to a double
# in the program's order: a fused multiply-add, 80-bit intermediates or
# another order of operations prints something else. Each case is checked
# here to differ from at least the other order (or from exact arithmetic).
STEP_LINEAR = [  # category, from unit, to unit, value
    ("Area", "stat mile sq", "inches sq", 5.0),
    ("Area", "km sq", "inches sq", -6.0),
    ("Density", "s-tons/yd-cubed", "kg/m-cubed", 8576008.0),
    ("Density", "oz/in-cubed", "lbs/ft-cubed", 68295738.1),
    ("Length", "cables (US)", "microns", 1999.0),
    ("Length", "millimeters", "kilometers", 6984.5),
    ("Pressure", "inches of mercury ", "mm of mercury", -5286948.0),
    ("Pressure", "lb/sq inch", "mm of mercury", 9928155762.0),
    ("Speed", "mile/hour", "knots", 494031909.0),
    ("Speed", "meter/sec", "nmi/day", 221678321.0),
    ("Volume", "meter cubed", "tablespoons", 941475.0),
    ("Volume", "register tons", "imperial gallons", 6888110.0),
    ("Weight", "metric tons", "grams", 5025.0),
    ("Weight", "long ton", "ounces", 51524.0),
]
STEP_TEMPERATURE = [  # from unit, to unit, value
    (1, 3, 459.67), (3, 3, 0.0), (0, 1, 6507385495.2), (1, 0, 726744446.0),
    (1, 1, 4803480679.2), (1, 2, 1407572107.3), (2, 1, 5849493613.4),
    (3, 1, 4081225296.8), (3, 0, 0.0956921), (0, 2, 7524984074.2),
    (0, 3, 5176515498.8), (2, 0, 6581570818.6), (2, 3, 5490678212.2),
    (3, 2, 579716377.8),
]
STEP_TIME = [  # from unit, to unit, typed text
    (0, 1, "307608851.4396"), (0, 2, "651073798.12"), (1, 0, "31.8519"),
    (2, 0, "8035113.15"), (3, 0, "891"),
    (4, 3, "74354.48:20458.28376:833:103"), (4, 3, "74293.1:0:0.3907:11533.93"),
    (4, 3, "270136.558:7.1:-3882.34:8.3"), (4, 3, "700705:35.97:1.93:5.8"),
    (4, 2, "765429.18:52333.75680:-2:10148.3"), (4, 2, "402.41:1:3281.98:-8.43015"),
    (4, 1, "6.5088:77:1.3639:0.0858"), (4, 1, "281.2:0.2:85.39450:-28844.6802"),
    (4, 0, "41524:351178.849:-7503.712:627"),
]
FIVE_NINTHS = 0.5555555555555556
PER_SECOND = [1.1574074074074073e-05, 0.0002777777777777778, 0.016666666666666666]
SECONDS = [86400, 3600, 60, 1]


def to_celsius(unit, v):
    return [v, (v - 491.67) * FIVE_NINTHS, v - 273.15, (v - 32) * FIVE_NINTHS][unit]


def from_celsius(unit, c):
    return [c, (c + 273.15) * 1.8, c + 273.15, c * 1.8 + 32][unit]


def guarded(shown, others, case):
    if all(other == shown for other in others):
        raise SystemExit("no other order changes the digits of %r" % (case,))
    return shown


def step_rounding():
    print("// step by step: linear")
    for category, from_name, to_name, value in STEP_LINEAR:
        (f, from_factor), (t, to_factor) = unit(category, from_name), unit(category, to_name)
        shown = guarded("%f" % (value * (to_factor / from_factor)),
                        ["%f" % (value * to_factor / from_factor)], from_name)
        print('    { %-10s %2d, %2d, %12s, "%s" },  // %s -> %s'
              % ("catalogue::" + category + ",", f, t, repr(value), shown,
                 from_name.strip(), to_name))

    print("// step by step: temperature")
    for f, t, value in STEP_TEMPERATURE:
        # The same doubles with nothing rounded between the steps.
        exact = [F(value), (F(value) - F(491.67)) * F(FIVE_NINTHS), F(value) - F(273.15),
                 (F(value) - 32) * F(FIVE_NINTHS)][f]
        exact = [exact, (exact + F(273.15)) * F(1.8), exact + F(273.15), exact * F(1.8) + 32][t]
        celsius = to_celsius(f, value)
        fused = float(F(celsius) * F(1.8) + 32)   # c × 1.8 + 32 rounded once
        shown = guarded("%f" % from_celsius(t, celsius),
                        [rounded(exact)] + (["%f" % fused] if t == 3 else []), value)
        print('    { conv::%-11s conv::%-11s %12s, "%s" },'
              % (TEMPERATURE_UNITS[f] + ",", TEMPERATURE_UNITS[t] + ",", repr(value), shown))

    print("// step by step: time")
    for f, t, text in STEP_TIME:
        out = lambda total: "%f" % (total * PER_SECOND[t] if t < 3 else total)
        if f < 4:
            total = float(text) * SECONDS[f]
            others = ["%f" % (total / SECONDS[t])]
        else:
            d, h, m, s = (float(x) for x in text.split(":"))
            total = ((m * 60 + h * 3600) + d * 86400) + s
            fused = float(F(d) * 86400 + F(float(F(h) * 3600 + F(m * 60))))
            others = [out(((d * 86400 + h * 3600) + m * 60) + s),
                      out(((s + m * 60) + h * 3600) + d * 86400), out(fused + s)]
        shown = guarded(out(total), others, text)
        print('    { conv::%-24s conv::%-8s "%s", "%s" },'
              % (TIME_UNITS[f] + ",", TIME_UNITS[t] + ",", text, shown))


if __name__ == "__main__":
    print("// linear"); linear()
    print("// temperature"); temperature()
    print("// time"); time()
    step_rounding()
