// What lets everyone use the window: the keyboard reaches every control,
// screen readers hear a name for each one, and the text drawn on the
// window's blue stays readable under any colour theme.
#ifndef MAINWIN_ACCESSIBILITY_H
#define MAINWIN_ACCESSIBILITY_H

class mainWin;
class wxWindow;

// Called once the controls exist.
void MakeAccessible(mainWin& window);

// The text of the window's labels and buttons in the theme's own colour
// where it reads well on the window's background, in black where it does
// not; called again whenever the theme changes. Under the ordinary light
// themes nothing changes.
void KeepTextReadable(wxWindow& window);

#endif // MAINWIN_ACCESSIBILITY_H
