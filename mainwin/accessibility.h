// What lets everyone use the window: the keyboard reaches every control,
// screen readers hear a name for each one, and the text drawn on the
// window's blue stays readable under any colour theme.
#ifndef MAINWIN_ACCESSIBILITY_H
#define MAINWIN_ACCESSIBILITY_H

class mainWin;

// Called once the controls exist; the window looks the same under the
// ordinary light themes.
void MakeAccessible(mainWin& window);

#endif // MAINWIN_ACCESSIBILITY_H
