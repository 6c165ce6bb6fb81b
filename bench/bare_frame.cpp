// The least a wxWidgets program can cost: one empty frame of the converter's
// size. With "first-paint" it ends after painting once, as the converter's
// exercise binary does.
#include "bench/first_paint.h"

#include <wx/app.h>
#include <wx/frame.h>

class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxFrame* frame = new wxFrame(NULL, wxID_ANY, "Bare frame", wxDefaultPosition,
                                     wxSize(350, 230));
        if ( argc > 1 && argv[1] == "first-paint" )
            CloseAfterFirstPaint(frame);
        frame->Show(true);
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
