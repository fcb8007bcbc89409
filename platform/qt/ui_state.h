// Window-side state of the running program that every screen reads: whether the exit sequence
// has begun (no handler may start anything after that) and which window is the main window (the
// source of every screen's icon).
#pragma once

#include <QPointer>
#include <QWidget>

namespace r5 {

struct R5Core;

struct UiState {
    // Set by the main window when its exit sequence starts.
    bool Exit_Begun = false;
    // Set by the main window when it is created; screens copy its icon.
    QPointer<QWidget> Main_Window;

    static UiState& Instance();
    // A fresh state (window tests create several main windows in one process).
    static void Reset();
};

// True while a command exchange runs or once the exit has begun: the guarded handlers (command
// buttons, the main window's icon bar and menus) then return at once.
bool Handlers_Blocked(const R5Core& core);

}  // namespace r5
