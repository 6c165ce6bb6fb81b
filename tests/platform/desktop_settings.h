// The desktop's settings, changed as a user changes them while the window
// is open: on GTK through an XSETTINGS manager of the test's own, as a
// desktop serves them (desktop_settings_x11.cpp); on Windows through the
// system's own calls, which tell every window (desktop_settings_msw.cpp).
#ifndef TESTS_PLATFORM_DESKTOP_SETTINGS_H
#define TESTS_PLATFORM_DESKTOP_SETTINGS_H

#include <memory>

enum class Theme
{
    Ordinary,            // Adwaita; Windows' own colours
    HighContrastDark,    // HighContrastInverse; white on black
    Dark                 // Adwaita-dark; light grey on dark grey
};

class DesktopSettings
{
public:
    // At the ordinary text size and theme.
    DesktopSettings();
    // Puts back what the desktop had.
    ~DesktopSettings();
    DesktopSettings(const DesktopSettings&) = delete;
    DesktopSettings& operator=(const DesktopSettings&) = delete;

    // Each returns once the windowing system has the new setting; the
    // windows take it in afterwards, as the toolkit's events are handled.
    void SetTextScale(int scale);
    void SetTheme(Theme theme);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

#endif // TESTS_PLATFORM_DESKTOP_SETTINGS_H
