// The converter's own start-up and window, driven from inside for
// measurements the program itself has no means to end or repeat:
//   first-paint    start, paint the window once, end
//   conversions    one conversion in every category, then Close
//   soak           10,000 Convert commands and 1,000 category changes
//   convert-timing microseconds per Convert command in each category
#include "app/ConverterFrameApp.h"
#include "catalogue/unit_tables.h"
#include "mainwin/mainWin.h"
#include "bench/first_paint.h"
#include "bench/resident_memory.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/modalhook.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>

#include <cstdio>

namespace
{

const char* const kOwnStatus = "/proc/self/status";

// Answers the message boxes of bad input, which the soak includes.
struct AnswerEveryBox : wxModalDialogHook
{
    // Registering puts the hook in force for as long as the object lives; the base class's
    // destructor takes it out again.
    AnswerEveryBox() { Register(); }
    // Returning anything but wxID_NONE keeps the dialog from being shown and becomes the result of
    // its ShowModal, so no run waits for a person.
    int Enter(wxDialog*) override { ++answered; return wxID_OK; }
    void Exit(wxDialog*) override {}
    int answered = 0;
};

// One conversion to drive: from and to are positions in the category's unit list, counted from 0,
// and value is the text as typed.
struct Conversion
{
    int category, from, to;
    const char* value;
};

// One per category, the last of them bad input.
const Conversion kEveryCategory[] =
{
    { catalogue::Area,        1, 6, "2.5"     },
    { catalogue::Density,     0, 5, "1"       },
    { catalogue::Length,      0, 12, "1"      },
    { catalogue::Pressure,    0, 3, "2"       },
    { catalogue::Speed,       0, 6, "10"      },
    { catalogue::Temperature, 0, 3, "100"     },
    { catalogue::Time,        4, 3, "1:2:3:4" },
    { catalogue::Volume,      12, 5, "3"      },
    { catalogue::Weight,      0, 2, "abc"     },
};

// Works the window by sending its controls the events a user would cause. They are processed at
// once rather than queued, so the handlers have run by the time a method returns. The frame is
// borrowed and must outlive the driver.
class Driver
{
public:
    explicit Driver(mainWin* frame) : frame_(frame) {}

    void ChooseCategory(int category)
    {
        // SetSelection sends no event of its own, so the choice event is made by hand after it.
        frame_->categoryChoice->SetSelection(category);
        wxCommandEvent event(wxEVT_CHOICE, ID_CATEGORY_CHOICE);
        event.SetEventObject(frame_->categoryChoice);
        event.SetInt(category);
        frame_->categoryChoice->ProcessWindowEvent(event);
    }

    void Press(int id)
    {
        wxWindow* button = frame_->FindWindow(id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    // Sets up a conversion without running it. The category goes first, because the unit positions
    // count within its list.
    void Prepare(const Conversion& c)
    {
        ChooseCategory(c.category);
        frame_->fromUnitCombo->SetSelection(c.from);
        frame_->toUnitCombo->SetSelection(c.to);
        // Unlike SetValue, ChangeValue sends no text event.
        frame_->fromValueText->ChangeValue(c.value);
    }

    void Convert(const Conversion& c)
    {
        Prepare(c);
        Press(ID_CONVERT_BUTTON);
    }

private:
    mainWin* frame_;
};

} // namespace

// Runs the converter's real OnInit first, so the measurements include its language set-up, image
// handlers and window.
class ExerciseApp : public ConverterFrameApp
{
public:
    bool OnInit() override
    {
        if ( !ConverterFrameApp::OnInit() )
            return false;
        mode_ = argc > 1 ? argv[1] : wxString("first-paint");
        frame_ = dynamic_cast<mainWin*>(GetTopWindow());
        // Painting is watched from here, while the other modes wait for the event loop: CallAfter
        // queues Run until OnInit has returned.
        if ( mode_ == "first-paint" )
            CloseAfterFirstPaint(frame_);
        else
            CallAfter(&ExerciseApp::Run);
        return true;
    }

private:
    void Run()
    {
        Driver driver(frame_);
        // Declared outside the branches, so that it also covers the closing press at the end.
        AnswerEveryBox boxes;
        if ( mode_ == "conversions" )
        {
            for ( const Conversion& c : kEveryCategory )
                driver.Convert(c);
        }
        else if ( mode_ == "soak" )
        {
            Soak(driver);
        }
        else if ( mode_ == "convert-timing" )
        {
            Timing(driver);
        }
        // Every mode that comes here ends by closing the window; an unknown mode does nothing
        // else.
        driver.Press(ID_CLOSE_BUTTON);
    }

    // Compares resident memory after a first round of 1,000 commands with that after 10,000 more,
    // so that what the first commands allocate once is not counted as growth.
    void Soak(Driver& driver)
    {
        const long start = ResidentKiB(kOwnStatus);
        auto round = [&](int conversions)
        {
            for ( int i = 0; i < conversions; ++i )
            {
                // The entry is used only at multiples of ten, and 10 % 9 is 1, so i = 0, 10, 20
                // take entries 0, 1, 2 and so on through all nine. The commands between repeat the
                // last one prepared.
                const Conversion& c = kEveryCategory[i % WXSIZEOF(kEveryCategory)];
                if ( i % 10 == 0 )
                    driver.Prepare(c);     // a category change every tenth command
                driver.Press(ID_CONVERT_BUTTON);
            }
        };
        round(1000);
        const long warm = ResidentKiB(kOwnStatus);
        round(10000);
        const long end = ResidentKiB(kOwnStatus);
        std::printf("resident KiB: start %ld, after 1,000 commands %ld, after 10,000 more %ld\n",
                    start, warm, end);
        std::printf("growth over the 10,000 commands and 1,000 category changes: %+ld KiB\n",
                    end - warm);
    }

    void Timing(Driver& driver)
    {
        const int repeats = 10000;
        std::printf("%-12s %14s %16s\n", "category", "us per Convert", "us per baseline");
        for ( const Conversion& c : kEveryCategory )
        {
            // Prepared before the stopwatch starts, so that the category change is left out of the
            // time.
            driver.Prepare(c);
            wxStopWatch convert;
            for ( int i = 0; i < repeats; ++i )
                driver.Press(ID_CONVERT_BUTTON);
            // The mean of one command: 50,000 microseconds in all would print as 5.00.
            const double convertUs = convert.TimeInMicro().ToDouble() / repeats;

            // The floor: a button event that no handler takes, and the result
            // field written with the same text.
            const wxString shown = frame_->toValueText->GetValue();
            wxStopWatch floor;
            for ( int i = 0; i < repeats; ++i )
            {
                wxCommandEvent event(wxEVT_BUTTON, wxID_ANY);
                frame_->ProcessWindowEvent(event);
                frame_->toValueText->SetValue(shown);
            }
            const double floorUs = floor.TimeInMicro().ToDouble() / repeats;
            // The names are only marked for translation in the table, so they print in English
            // whatever language the window speaks.
            std::printf("%-12s %14.2f %16.2f\n", catalogue::kCategoryNames[c.category],
                        convertUs, floorUs);
        }
    }

    wxString mode_;
    mainWin* frame_ = NULL;
};

// Supplies the program's entry point, as app/entry.cpp does for the converter, so the two cannot
// be linked together.
wxIMPLEMENT_APP(ExerciseApp);
