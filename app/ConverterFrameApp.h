// The application object: sets up image handling and shows the one window.
#ifndef APP_CONVERTERFRAMEAPP_H
#define APP_CONVERTERFRAMEAPP_H

#include <wx/app.h>

class ConverterFrameApp : public wxApp
{
    wxDECLARE_CLASS(ConverterFrameApp);

public:
    bool OnInit() override;
    int OnExit() override;

    wxDECLARE_EVENT_TABLE();
};

#endif // APP_CONVERTERFRAMEAPP_H
