// Text colours measured as the contrast guidelines for the web (WCAG) do.
#ifndef MAINWIN_READABLE_TEXT_H
#define MAINWIN_READABLE_TEXT_H

class wxColour;

// The least contrast at which ordinary text counts as readable.
constexpr double kReadableContrast = 4.5;

// From 1 (the same colour) to 21 (black on white); a text colour that is
// partly transparent is first laid over the background.
double ContrastRatio(const wxColour& text, const wxColour& background);

#endif // MAINWIN_READABLE_TEXT_H
