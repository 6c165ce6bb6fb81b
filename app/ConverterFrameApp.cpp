#include "app/ConverterFrameApp.h"

#include "app/language.h"
#include "mainwin/mainWin.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/uilocale.h>
#include <wx/wxcrt.h>

#ifdef __WXGTK__
#include <glib.h>
#endif

wxIMPLEMENT_CLASS(ConverterFrameApp, wxApp);

wxBEGIN_EVENT_TABLE(ConverterFrameApp, wxApp)
wxEND_EVENT_TABLE()

bool ConverterFrameApp::Initialize(int& argc, wxChar** argv)
{
    if ( !wxApp::Initialize(argc, argv) )
        return false;
#ifdef __WXGTK__
    // Before any window exists, so that its class (X11's WM_CLASS: GLib's
    // program name, and the toolkit's application name as the class) and
    // its Wayland app ID are the menu entry's ID, by which docks and task
    // switchers find the entry's name and icon. Both default to the file
    // name.
    g_set_prgname(CONVERTER_APP_ID);
    SetAppName(CONVERTER_APP_ID);
#endif
    return true;
}

// The command line is deliberately never parsed: the program takes no options.
bool ConverterFrameApp::OnInit()
{
    // Typed values are read and results printed with the user's decimal
    // separator; the toolkit leaves the C library in the "C" locale otherwise.
    wxUILocale::UseDefault();
#ifdef __WINDOWS__
    // There the call above sets only the thread's Windows locale, while the
    // reading and printing of numbers go through the C runtime's own.
    wxSetlocale(LC_ALL, "");
#endif
    // The words follow the user's language, chosen apart from the locale of
    // numbers, which the C library keeps as set above.
    language::UseLanguage(language::UserLanguage());

    wxImage::AddHandler(new wxXPMHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxGIFHandler);

    // 350 x 230 on a screen at 100 %; on Windows at a larger scale the window
    // grows with the screen (elsewhere the toolkit's pixels already do).
    mainWin* window = new mainWin(NULL, ID_MAIN_WINDOW,
        wxGetTranslation(wxString(wxTRANSLATE("Velmora Units Converter"), wxConvLibc)),
        wxDefaultPosition, wxWindow::FromDIP(wxSize(350, 230), NULL),
        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    window->Show(true);
    return true;
}

wxLayoutDirection ConverterFrameApp::GetLayoutDirection() const
{
    return language::LayoutDirection();
}

int ConverterFrameApp::OnExit()
{
    return wxApp::OnExit();
}
