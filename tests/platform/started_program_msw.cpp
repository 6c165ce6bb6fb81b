// The started program on Windows: CreateProcess, and its windows found by
// the process that owns them.
#include "tests/platform/started_program.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/string.h>

#include <cstdlib>

#include <windows.h>

// Runs a program in a child process with its output captured in a temporary file, and finds, reads
// and closes that process's windows. Start fills in the process handles and the file path kept
// here; the window search then goes by the process id, waiting and killing by the process handle,
// and Output by the path. WaitForExit alone records the end and the exit code, and Kill goes
// through it too. On destruction the program is killed first, and only then are the handles closed
// and the file deleted.
struct StartedProgram::Impl
{
    PROCESS_INFORMATION process = {};
    std::wstring outPath;
    bool ended = false;
    bool killed = false;
    DWORD exitCode = 0;

    ~Impl()
    {
        if ( process.hProcess )
            CloseHandle(process.hProcess);
        if ( process.hThread )
            CloseHandle(process.hThread);
        if ( !outPath.empty() )
            DeleteFileW(outPath.c_str());
    }
};

namespace
{

// One argument as the C runtime of the started program splits it again.
std::wstring Quoted(const std::wstring& arg)
{
    // An empty argument goes on to be quoted, or it would vanish from the command line.
    if ( !arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos )
        return arg;
    std::wstring quoted = L"\"";
    // Backslashes are counted and held back until the next character is known. In a\"b one is
    // pending at the quote, so 1 * 2 + 1 = 3 are written before it.
    size_t backslashes = 0;
    for ( wchar_t c : arg )
    {
        if ( c == L'\\' )
        {
            ++backslashes;
            continue;
        }
        // Backslashes double only in front of a quote.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes at the end stand before the closing quote and would escape it, so they double
    // too.
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

std::wstring Wide(const std::string& utf8)
{
    return wxString::FromUTF8(utf8).ToStdWstring();
}

struct WindowSearch
{
    DWORD processId;
    std::vector<StartedProgram::Window> found;
};

BOOL CALLBACK CollectShown(HWND window, LPARAM param)
{
    WindowSearch* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if ( owner == search->processId && IsWindowVisible(window) )
        search->found.push_back(reinterpret_cast<StartedProgram::Window>(window));
    // TRUE keeps the enumeration going; a program can have more than one window.
    return TRUE;
}

HWND Handle(StartedProgram::Window window)
{
    return reinterpret_cast<HWND>(window);
}

} // namespace

StartedProgram::StartedProgram() : impl_(new Impl) {}

StartedProgram::~StartedProgram()
{
    Kill();
}

std::string StartedProgram::ConverterPath()
{
    // The installer check points this at an installed copy.
    if ( const char* binary = std::getenv("CONVERTER_BINARY") )
        return binary;
    // The program is built one directory above the tests.
    wxFileName path(wxStandardPaths::Get().GetExecutablePath());
    path.RemoveLastDir();
    path.SetFullName(CONVERTER_FILE_NAME);
    return path.GetFullPath().utf8_string();
}

bool StartedProgram::Start(const std::string& program, const std::vector<std::string>& args)
{
    wchar_t directory[MAX_PATH + 1], file[MAX_PATH + 1];
    if ( !GetTempPathW(MAX_PATH + 1, directory)
         || !GetTempFileNameW(directory, L"cvt", 0, file) )
        return false;
    // GetTempFileNameW has already created the file, so its path is kept before the next step can
    // fail.
    impl_->outPath = file;

    // The TRUE makes the handle inheritable, without which the child could not write to it.
    SECURITY_ATTRIBUTES inherited = { sizeof(inherited), NULL, TRUE };
    HANDLE out = CreateFileW(file, GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if ( out == INVALID_HANDLE_VALUE )
        return false;

    const std::wstring path = Wide(program);
    std::wstring commandLine = Quoted(path);
    for ( const std::string& arg : args )
        commandLine += L" " + Quoted(Wide(arg));

    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = out;
    // CreateProcessW may write into the command line, so it gets the string's own buffer.
    const bool started = CreateProcessW(path.c_str(), &commandLine[0], NULL, NULL,
                                        TRUE, 0, NULL, NULL, &startup, &impl_->process);
    CloseHandle(out);
    return started;
}

std::vector<StartedProgram::Window> StartedProgram::ShownWindows()
{
    WindowSearch search{ impl_->process.dwProcessId, {} };
    EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string StartedProgram::Title(Window window)
{
    wchar_t title[1024] = L"";
    GetWindowTextW(Handle(window), title, 1024);
    return wxString(title).utf8_string();
}

wxPoint StartedProgram::ClientOrigin(Window window)
{
    POINT origin = { 0, 0 };
    ClientToScreen(Handle(window), &origin);
    return wxPoint(origin.x, origin.y);
}

void StartedProgram::RequestClose(Window window)
{
    // Posted rather than sent, so the call returns without waiting for the program to handle it.
    PostMessageW(Handle(window), WM_CLOSE, 0, 0);
}

bool StartedProgram::WaitForExit(int timeoutMs)
{
    // A recorded end is returned at once, whatever the timeout; a program that was never started
    // gives false.
    if ( !impl_->ended && impl_->process.hProcess
         && WaitForSingleObject(impl_->process.hProcess, timeoutMs) == WAIT_OBJECT_0 )
    {
        GetExitCodeProcess(impl_->process.hProcess, &impl_->exitCode);
        impl_->ended = true;
    }
    return impl_->ended;
}

void StartedProgram::Kill()
{
    if ( !impl_->process.hProcess || impl_->ended )
        return;
    TerminateProcess(impl_->process.hProcess, 1);
    // Keeps a forced end, whose exit code is the 1 given above, from counting as a normal one.
    impl_->killed = true;
    // TerminateProcess returns before the process is gone.
    WaitForExit(5000);
}

bool StartedProgram::ExitedNormally() const
{
    return impl_->ended && !impl_->killed;
}

int StartedProgram::ExitStatus() const
{
    return static_cast<int>(impl_->exitCode);
}

std::string StartedProgram::Output() const
{
    std::string output;
    // Sharing for writing lets the file be read while the program still has it open for output.
    HANDLE in = CreateFileW(impl_->outPath.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, NULL);
    if ( in == INVALID_HANDLE_VALUE )
        return "(no output file)";
    char buffer[4096];
    DWORD read = 0;
    while ( ReadFile(in, buffer, sizeof(buffer), &read, NULL) && read > 0 )
        output.append(buffer, read);
    CloseHandle(in);
    return output;
}
