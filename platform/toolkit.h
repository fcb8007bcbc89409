// What the core needs of the window toolkit: message boxes, the mouse pointer, the event pump,
// waits that let events run without spinning, and the help engine. The Qt implementation is in
// qt/; tests use a scripted one.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace r5 {

// Message box styles: buttons + icon + default button.
enum MsgStyle : int {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_YESNOCANCEL = 3,
    MB_YESNO = 4,
    MB_RETRYCANCEL = 5,
    MB_ICONQUESTION = 32,
    MB_ICONEXCLAMATION = 48,
    MB_ICONINFORMATION = 64,
    MB_DEFBUTTON2 = 256,
};

enum MsgResult : int { IDOK = 1, IDCANCEL = 2, IDRETRY = 4, IDYES = 6, IDNO = 7 };

// Mouse pointers.
enum MousePointerKind : int { POINTER_DEFAULT = 0, POINTER_HOURGLASS = 11 };

// Help engine commands.
enum HelpCommand : int { HELP_CONTEXT = 1, HELP_QUIT = 2, HELP_INDEX = 3 };

class Toolkit {
public:
    explicit Toolkit(Clock& clock) : clock_(clock) {}
    virtual ~Toolkit() = default;

    // The clock of every time-out and wait of the program.
    Clock& Time() const { return clock_; }

    // Lines of `text` are joined by '\n'. Esc or the close box give IDNO on Yes/No boxes,
    // IDCANCEL on Yes/No/Cancel and Retry/Cancel boxes, IDOK on OK boxes.
    virtual int MsgBox(const std::string& text, int style, const std::string& title) = 0;

    virtual int MousePointer() const = 0;
    virtual void SetMousePointer(int pointer) = 0;

    // Lets the window system handle the events that are pending, then returns.
    virtual void DoEvents() = 0;

    // Handles events until `fd` is readable (when fd >= 0), or until `deadlineMs` on Time() has
    // passed, whichever comes first. Never spins: it sleeps between events.
    virtual void WaitEvents(int fd, std::int64_t deadlineMs) = 0;

    // The help engine: HELP_CONTEXT with a context number, HELP_INDEX or HELP_QUIT with 0.
    virtual void WinHelp(const std::string& helpPath, int command, int data) = 0;

private:
    Clock& clock_;
};

}  // namespace r5
