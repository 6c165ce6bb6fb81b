// Helpers shared by the tests that drive the real window.
#ifndef TESTS_WINDOW_GUI_SUPPORT_H
#define TESTS_WINDOW_GUI_SUPPORT_H

#include "mainwin/mainWin.h"

#include "tests/print_text.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <functional>
#include <utility>
#include <vector>

// Lets the toolkit handle pending events for a while (sizes, paints).
void Settle(int milliseconds = 150);

// Lets the toolkit handle events until the condition holds, and says whether
// it does. The limit is for a test that would otherwise hang: a busy machine
// only takes longer.
bool SettleUntil(const std::function<bool()>& done, int limitMilliseconds = 30000);

// Answers every modal message box at once and keeps what it said.
struct MessageBoxRecorder : wxModalDialogHook
{
    MessageBoxRecorder() { Register(); }
    ~MessageBoxRecorder() override { Unregister(); }

    std::vector<std::pair<wxString, wxString>> shown;   // message, caption
    wxTextCtrl* watched = NULL;
    std::vector<wxString> watchedWhileShown;           // its text as each box opened

    int Enter(wxDialog* dialog) override
    {
        if ( auto* box = dynamic_cast<wxMessageDialog*>(dialog) )
        {
            shown.emplace_back(box->GetMessage(), box->GetCaption());
            if ( watched )
                watchedWhileShown.push_back(watched->GetValue());
            EXPECT_EQ(box->GetMessageDialogStyle() & (wxOK | wxCANCEL | wxYES_NO), wxOK);
        }
        else
            ADD_FAILURE() << "unexpected modal dialog";
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// Hides the test program's own shown windows while it lives: a started
// program's window opens at the same centred place.
class OwnWindowsHidden
{
public:
    OwnWindowsHidden()
    {
        for ( wxWindow* window : wxTopLevelWindows )
        {
            if ( window->IsShown() )
            {
                m_hidden.push_back(window);
                window->Hide();
            }
        }
        Settle();
    }
    ~OwnWindowsHidden()
    {
        for ( wxWindow* window : m_hidden )
            window->Show();
        Settle();
    }
    OwnWindowsHidden(const OwnWindowsHidden&) = delete;
    OwnWindowsHidden& operator=(const OwnWindowsHidden&) = delete;

private:
    std::vector<wxWindow*> m_hidden;
};

// The window that start-up itself created.
inline mainWin* StartupWindow()
{
    return dynamic_cast<mainWin*>(wxTheApp->GetTopWindow());
}

inline long MainWindowStyle()
{
    return wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;
}

// A converter window of its own, made as start-up makes it, shown and settled.
class ConverterWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new mainWin(NULL, ID_MAIN_WINDOW, "Velmora Units Converter", wxDefaultPosition,
                            wxWindow::FromDIP(wxSize(350, 230), NULL), MainWindowStyle());
        frame->Show(true);
        SettleUntil([this] { return frame->IsShownOnScreen(); });
        Settle();
    }

    void TearDown() override
    {
        if ( frame )
            frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    template <typename T>
    T* Find(int id) const
    {
        T* control = dynamic_cast<T*>(frame->FindWindow(id));
        EXPECT_NE(control, nullptr) << "no control of the expected class with id " << id;
        return control;
    }

    wxChoice* Category() const { return Find<wxChoice>(ID_CATEGORY_CHOICE); }
    wxComboBox* FromUnit() const { return Find<wxComboBox>(ID_FROM_UNIT_COMBO); }
    wxComboBox* ToUnit() const { return Find<wxComboBox>(ID_TO_UNIT_COMBO); }
    wxTextCtrl* FromValue() const { return Find<wxTextCtrl>(ID_FROM_VALUE_TEXT); }
    wxTextCtrl* ToValue() const { return Find<wxTextCtrl>(ID_TO_VALUE_TEXT); }
    wxButton* Button(int id) const { return Find<wxButton>(id); }

    // Picks a category as the user does: the choice reports it to the window.
    void ChooseCategory(int category)
    {
        wxChoice* choice = Category();
        choice->SetSelection(category);
        wxCommandEvent event(wxEVT_CHOICE, ID_CATEGORY_CHOICE);
        event.SetEventObject(choice);
        event.SetInt(category);
        choice->ProcessWindowEvent(event);
    }

    void Press(int buttonId)
    {
        wxButton* button = Button(buttonId);
        wxCommandEvent event(wxEVT_BUTTON, buttonId);
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    MessageBoxRecorder boxes;
    wxWeakRef<mainWin> frame;
};

#endif // TESTS_WINDOW_GUI_SUPPORT_H
