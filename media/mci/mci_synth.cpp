// The MCI sequencer: mciSendStringW commands, and MM_MCINOTIFY received by a message-only window
// on a thread of its own, since the music thread that drives the synth runs no message loop.
#include "media/mci/mci_synth.h"

#include <windows.h>

#include <mmsystem.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace veskor {

namespace {

constexpr wchar_t kWindowClass[] = L"VeskorMciNotify";

bool Send(const std::wstring& command, HWND notify = nullptr, std::wstring* answer = nullptr)
{
    wchar_t text[128] = {};
    const MCIERROR error = mciSendStringW(command.c_str(), text, 128, notify);
    if (answer)
        *answer = text;
    return error == 0;
}

// The piece's bytes in a new file of the user's temporary folder (UTF-16 all the way: the folder
// lies below the user's own, whatever its letters). The sequencer opens files by name only.
std::wstring WriteTemporary(std::span<const std::uint8_t> bytes)
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t file[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"vsk", 0, file) == 0)
        return {};
    const HANDLE handle = CreateFileW(file, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_TEMPORARY, nullptr);
    DWORD written = 0;
    const bool ok = handle != INVALID_HANDLE_VALUE &&
                    WriteFile(handle, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    if (!ok) {
        DeleteFileW(file);
        return {};
    }
    return file;
}

} // namespace

// A message-only window whose thread waits for MCI's notifications and hands each one on.
class MciWindow {
public:
    explicit MciWindow(std::function<void(unsigned, unsigned)> notified)
        : notified_(std::move(notified))
    {
        thread_ = std::thread([this] { Run(); });
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return started_; });
    }

    ~MciWindow()
    {
        if (hwnd_)
            PostMessageW(hwnd_, WM_CLOSE, 0, 0);
        if (thread_.joinable())
            thread_.join();
    }

    HWND Handle() const { return hwnd_; }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<MciWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == MM_MCINOTIFY && self) {
            self->notified_(unsigned(lParam), unsigned(wParam));
            return 0;
        }
        if (message == WM_CLOSE) {
            DestroyWindow(hwnd);
            return 0;
        }
        if (message == WM_DESTROY) {
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    void Run()
    {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kWindowClass;
        RegisterClassW(&windowClass); // fails harmlessly when a synth before this one registered it
        HWND hwnd = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    windowClass.hInstance, nullptr);
        if (hwnd)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        {
            std::lock_guard lock(mutex_);
            hwnd_ = hwnd;
            started_ = true;
        }
        ready_.notify_all();
        if (!hwnd)
            return;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
    }

    std::function<void(unsigned, unsigned)> notified_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable ready_;
    bool started_ = false;
    HWND hwnd_ = nullptr;
};

MciSynth::MciSynth(std::function<void()> ended)
    : ended_(std::move(ended)),
      window_(std::make_unique<MciWindow>(
          [this](unsigned device, unsigned flags) { EndNotified(device, flags); }))
{
}

MciSynth::~MciSynth()
{
    Close(true);
    window_.reset();
}

bool MciSynth::Open(std::span<const std::uint8_t> bytes, const MidiPiece&)
{
    if (!alias_.empty() || !window_->Handle())
        return false;
    // The bytes the reader checked are the bytes that play: the file may change under its name.
    file_ = WriteTemporary(bytes);
    if (file_.empty())
        return false;
    // A new alias for every piece: a notification still on its way for the one before never
    // matches the device of this one.
    const std::wstring alias = L"veskor" + std::to_wstring(++opened_);
    if (!Send(L"open \"" + file_ + L"\" type sequencer alias " + alias)) {
        DeleteFileW(file_.c_str());
        file_.clear();
        return false;
    }
    alias_ = alias;
    Send(L"set " + alias_ + L" time format milliseconds");
    device_ = mciGetDeviceIDW(alias_.c_str());
    return true;
}

bool MciSynth::Play()
{
    if (alias_.empty())
        return false;
    playing_ = true;
    if (Send(L"play " + alias_ + L" from 0 notify", window_->Handle()))
        return true;
    playing_ = false;
    return false;
}

void MciSynth::Close(bool)
{
    if (alias_.empty())
        return;
    playing_ = false;
    device_ = 0;
    Send(L"close " + alias_); // a play still running is told "aborted", which ends nothing
    alias_.clear();
    DeleteFileW(file_.c_str());
    file_.clear();
}

bool MciSynth::Finished() { return !alias_.empty() && !playing_.load(); }

std::wstring MciSynth::Mode() const
{
    std::wstring mode;
    if (!alias_.empty())
        Send(L"status " + alias_ + L" mode", nullptr, &mode);
    return mode;
}

void MciSynth::EndNotified(unsigned device, unsigned flags)
{
    // Only a play that reached its end, of the piece open now, and once: "superseded" and
    // "aborted" come for a play replaced or closed before its end.
    if (flags != MCI_NOTIFY_SUCCESSFUL || device == 0 || device != device_.load())
        return;
    if (playing_.exchange(false) && ended_)
        ended_();
}

MusicSynth* MakeMciSynth(const MusicSynthSetup* setup)
{
    // Without a MIDI output device the sequencer accepts every command and never ends a piece.
    if (midiOutGetNumDevs() == 0)
        return nullptr;
    return new MciSynth(setup ? setup->ended : std::function<void()>());
}

} // namespace veskor
