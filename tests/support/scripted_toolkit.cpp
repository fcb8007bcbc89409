/*
 * Implements the scripted toolkit for core tests. MsgBox records every box and returns the next
 * queued answer, or the Esc answer when the queue is empty. DoEvents runs the onEvents hook,
 * guarded so that a hook which pumps events itself does not recurse. WaitEvents pumps once, then
 * polls the descriptor for at most 20 ms; when nothing arrived, it lets the clock skip to the
 * deadline.
 */
#include "tests/support/scripted_toolkit.h"

#include <poll.h>

#include <algorithm>

namespace r5::test {

int ScriptedToolkit::EscapeAnswer(int style) {
    // The low four bits of the style hold the button set. MB_YESNO answers IDNO, MB_OK answers
    // IDOK, and every other set answers IDCANCEL.
    switch (style & 0x0F) {
        case MB_YESNO:
            return IDNO;
        case MB_OK:
            return IDOK;
        default:
            return IDCANCEL;
    }
}

int ScriptedToolkit::MsgBox(const std::string& text, int style, const std::string& title) {
    shown.push_back({text, style, title});
    if (answers.empty()) return EscapeAnswer(style);
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedToolkit::SetMousePointer(int pointer) {
    pointer_ = pointer;
    pointerHistory.push_back(pointer);
}

void ScriptedToolkit::DoEvents() {
    // inEvents_ stops a hook that calls DoEvents or WaitEvents from running itself again.
    if (onEvents && !inEvents_) {
        inEvents_ = true;
        onEvents();
        inEvents_ = false;
    }
}

void ScriptedToolkit::WaitEvents(int fd, std::int64_t deadlineMs) {
    DoEvents();
    const std::int64_t left = deadlineMs - Time().Now_Ms();
    // A deadline already past still gives the hook its one run, but there is no poll and no skip.
    if (left <= 0) return;
    // Short slices: the hook runs again soon, and an idle peer lets the clock skip ahead.
    const int timeout = static_cast<int>(std::min<std::int64_t>(left, 20));
    pollfd p{fd, POLLIN, 0};
    // A negative fd passes no descriptor, so poll only sleeps for the slice. Only a return of 0
    // (time-out, nothing readable) lets the clock skip; on a TestClock it skips only when the peer
    // is idle. A poll error skips nothing.
    if (::poll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, timeout) == 0) {
        Time().Idle_Until(deadlineMs);
    }
}

void ScriptedToolkit::WinHelp(const std::string& /*helpPath*/, int command, int data) {
    helpCalls.emplace_back(command, data);
}

}  // namespace r5::test
