// The application object: sets up image handling and shows the one window.
#ifndef APP_CONVERTERFRAMEAPP_H
#define APP_CONVERTERFRAMEAPP_H

#include <wx/app.h>

class ConverterFrameApp : public wxApp
{
    wxDECLARE_CLASS(ConverterFrameApp);

public:
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;

    // The direction of the language the program speaks, which is chosen
    // apart from the locale of numbers that the toolkit would follow.
    wxLayoutDirection GetLayoutDirection() const override;

    wxDECLARE_EVENT_TABLE();
};

#endif // APP_CONVERTERFRAMEAPP_H
