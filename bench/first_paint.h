// Ends a measuring program at its first picture.
#ifndef BENCH_FIRST_PAINT_H
#define BENCH_FIRST_PAINT_H

#include <wx/app.h>
#include <wx/frame.h>

#include <memory>

// Destroys the frame once it has painted for the first time, which ends a
// program whose only window it is: start-up measured to the first picture.
inline void CloseAfterFirstPaint(wxFrame* frame)
{
    auto painted = std::make_shared<bool>(false);
    frame->Bind(wxEVT_PAINT, [frame, painted](wxPaintEvent& event)
    {
        event.Skip();
        if ( *painted )
            return;
        *painted = true;
        wxTheApp->CallAfter([frame] { frame->Destroy(); });
    });
}

#endif // BENCH_FIRST_PAINT_H
