// An xsettingsd on the test's display, reading a settings file in a scratch
// folder and reloading it on SIGHUP; GTK follows the XSETTINGS it serves.
#include "tests/platform/desktop_settings.h"

#include "tests/window/gui_support.h"

#include <wx/filefn.h>
#include <wx/ffile.h>

#include <gtk/gtk.h>

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

struct DesktopSettings::State
{
    wxString folder;
    wxString file;
    pid_t server = -1;
    int scale = 1;
    wxString theme = "Adwaita";

    // In 1024ths of a dot per inch, 96 at the ordinary text size.
    int Dpi() const { return 96 * 1024 * scale; }

    void Write() const
    {
        wxFFile settings(file, "w");
        settings.Write(wxString::Format("Net/ThemeName \"%s\"\nXft/DPI %d\n", theme, Dpi()));
    }

    // The server reloads its file, and GTK follows.
    void Apply() const
    {
        Write();
        kill(server, SIGHUP);
        AwaitGtk();
    }

    // Until GTK has the settings from the server.
    void AwaitGtk() const
    {
        GtkSettings* gtk = gtk_settings_get_default();
        const bool arrived = SettleUntil([&]
        {
            gchar* name = NULL;
            gint dpi = 0;
            g_object_get(gtk, "gtk-theme-name", &name, "gtk-xft-dpi", &dpi, NULL);
            const bool same = name && theme == name && dpi == Dpi();
            g_free(name);
            return same;
        });
        EXPECT_TRUE(arrived) << "GTK never had theme " << theme << " at " << scale << "x";
    }
};

DesktopSettings::DesktopSettings() : m_state(new State)
{
    char folder[] = "/tmp/converter-xsettings.XXXXXX";
    if ( !mkdtemp(folder) )
    {
        ADD_FAILURE() << "no scratch folder";
        return;
    }
    m_state->folder = folder;
    m_state->file = m_state->folder + "/xsettingsd.conf";
    m_state->Write();

    const wxScopedCharBuffer file = m_state->file.fn_str();
    char* const argv[] = { const_cast<char*>("xsettingsd"), const_cast<char*>("-c"),
                           const_cast<char*>(file.data()), NULL };
    if ( posix_spawnp(&m_state->server, "xsettingsd", NULL, NULL, argv, environ) != 0 )
        ADD_FAILURE() << "xsettingsd did not start";
    m_state->AwaitGtk();
}

DesktopSettings::~DesktopSettings()
{
    if ( m_state->server > 0 )
    {
        kill(m_state->server, SIGTERM);
        waitpid(m_state->server, NULL, 0);
    }
    if ( !m_state->folder.empty() )
    {
        wxRemoveFile(m_state->file);
        wxRmdir(m_state->folder);
    }
}

void DesktopSettings::SetTextScale(int scale)
{
    m_state->scale = scale;
    m_state->Apply();
}

void DesktopSettings::SetTheme(Theme theme)
{
    m_state->theme = theme == Theme::Ordinary         ? "Adwaita"
                   : theme == Theme::HighContrastDark ? "HighContrastInverse"
                                                      : "Adwaita-dark";
    m_state->Apply();
}
