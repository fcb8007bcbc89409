// A toolkit for core tests: message boxes are answered from a queue and recorded; waits sleep in
// poll() on the serial descriptor, in slices after which the clock may skip ahead; a hook can run
// "events" from inside a wait.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit.h"

namespace r5::test {

struct ShownMessage {
    std::string text;
    int style;
    std::string title;
};

class ScriptedToolkit : public Toolkit {
  public:
    explicit ScriptedToolkit(Clock& clock = System_Clock()) : Toolkit(clock) {}

    // Answers for the next message boxes, in order. With none queued a box answers as Esc would.
    std::deque<int> answers;
    std::vector<ShownMessage> shown;
    std::vector<std::pair<int, int>> helpCalls;  // (command, data)
    std::vector<int> pointerHistory;             // every pointer set, in order
    // Runs once per DoEvents/WaitEvents, as a window event would during an exchange. A wait
    // that finds its answer already there lets none run: a test that must act inside a given
    // wait has the simulator hold that answer (held_answer.h).
    std::function<void()> onEvents;

    int MsgBox(const std::string& text, int style, const std::string& title) override;
    int MousePointer() const override { return pointer_; }
    void SetMousePointer(int pointer) override;
    void DoEvents() override;
    void WaitEvents(int fd, std::int64_t deadlineMs) override;
    void WinHelp(const std::string& helpPath, int command, int data) override;

    // The answer Esc gives for a style.
    static int EscapeAnswer(int style);

  private:
    int pointer_ = POINTER_DEFAULT;
    bool inEvents_ = false;
};

}  // namespace r5::test
