// The least a wxWidgets program can cost: one empty frame of the converter's
// size. With "first-paint" it ends after painting once, as the converter's
// exercise binary does.
#include <wx/app.h>
#include <wx/frame.h>

class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
        frame_ = new wxFrame(NULL, wxID_ANY, "Bare frame", wxDefaultPosition, wxSize(350, 230));
        if ( argc > 1 && argv[1] == "first-paint" )
            frame_->Bind(wxEVT_PAINT, &BareApp::OnFirstPaint, this);
        frame_->Show(true);
        return true;
    }

private:
    void OnFirstPaint(wxPaintEvent& event)
    {
        event.Skip();
        frame_->Unbind(wxEVT_PAINT, &BareApp::OnFirstPaint, this);
        CallAfter([this] { frame_->Destroy(); });
    }

    wxFrame* frame_ = NULL;
};

wxIMPLEMENT_APP(BareApp);
