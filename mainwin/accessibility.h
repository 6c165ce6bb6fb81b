// What lets everyone use the window: the keyboard reaches every control and
// screen readers hear a name for each one. (Its text stays readable and
// whole under any theme and text size through fit_to_desktop.h.)
#ifndef MAINWIN_ACCESSIBILITY_H
#define MAINWIN_ACCESSIBILITY_H

class mainWin;

// Called once the controls exist; the window looks the same.
void MakeAccessible(mainWin& window);

#endif // MAINWIN_ACCESSIBILITY_H
