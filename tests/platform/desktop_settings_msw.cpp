// The message font and the colour scheme changed with the calls Windows'
// own settings make, which tell every top-level window; the user's own are
// put back at the end.
#include "tests/platform/desktop_settings.h"

#include "tests/window/gui_support.h"

#include <windows.h>

#include <vector>

namespace
{

// The elements a colour scheme sets that the window's controls draw with.
const int kElements[] =
{
    COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_3DFACE,
    COLOR_GRAYTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT
};

NONCLIENTMETRICS Metrics()
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    EXPECT_TRUE(::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    return metrics;
}

// Saved in the user's profile and told to every window, as the Text size
// setting does: Windows tells of it only with the profile updated.
void SetMetrics(NONCLIENTMETRICS metrics)
{
    EXPECT_TRUE(::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(metrics), &metrics,
                                       SPIF_UPDATEINIFILE | SPIF_SENDCHANGE));
}

void SetColours(const std::vector<COLORREF>& colours)
{
    EXPECT_TRUE(::SetSysColors(static_cast<int>(colours.size()), kElements, colours.data()));
}

} // namespace

struct DesktopSettings::State
{
    NONCLIENTMETRICS metrics;
    std::vector<COLORREF> colours;
};

DesktopSettings::DesktopSettings() : m_state(new State)
{
    m_state->metrics = Metrics();
    for ( int element : kElements )
        m_state->colours.push_back(::GetSysColor(element));
}

DesktopSettings::~DesktopSettings()
{
    SetMetrics(m_state->metrics);
    SetColours(m_state->colours);
}

void DesktopSettings::SetTextScale(int scale)
{
    NONCLIENTMETRICS metrics = m_state->metrics;
    metrics.lfMessageFont.lfHeight *= scale;
    SetMetrics(metrics);
}

void DesktopSettings::SetTheme(Theme theme)
{
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    const COLORREF dark = RGB(0x35, 0x35, 0x35), light = RGB(0xee, 0xee, 0xec);
    switch ( theme )
    {
        case Theme::Ordinary:
            SetColours(m_state->colours);
            break;
        case Theme::HighContrastDark:
            SetColours({ black, white, black, white, black, RGB(0, 255, 0), RGB(0x1a, 0xeb, 0xff),
                         black });
            break;
        case Theme::Dark:
            SetColours({ dark, light, dark, light, dark, RGB(0x91, 0x91, 0x91),
                         RGB(0x35, 0x84, 0xe4), white });
            break;
    }
}
