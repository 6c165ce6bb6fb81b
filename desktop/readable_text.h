// Text colours measured as the contrast guidelines for the web (WCAG) do,
// and chosen by that measure for the text drawn on the window's blue.
#ifndef DESKTOP_READABLE_TEXT_H
#define DESKTOP_READABLE_TEXT_H

class wxColour;
class wxWindow;

// The least contrast at which ordinary text counts as readable.
constexpr double kReadableContrast = 4.5;

// From 1 (the same colour) to 21 (black on white); a text colour that is
// partly transparent is first laid over the background.
double ContrastRatio(const wxColour& text, const wxColour& background);

// The window's labels and buttons draw their text on its own blue, which a
// dark theme's light text does not stand out from: there their text is
// black, and elsewhere the theme's own colour, which an inactive window
// keeps where the theme's paler inactive text would not read well either.
// Called again after the theme changes, it follows the new theme either way.
void KeepTextReadable(wxWindow& window);

#endif // DESKTOP_READABLE_TEXT_H
