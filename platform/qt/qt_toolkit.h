// The Qt implementation of the toolkit.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "platform/toolkit.h"

namespace r5 {

class HelpViewer;

class QtToolkit : public Toolkit {
  public:
    explicit QtToolkit(Clock& clock = System_Clock()) : Toolkit(clock) {}

    // When set, message boxes are answered by this instead of being shown (window tests).
    std::function<int(const std::string& text, int style, const std::string& title)> responder;

    int MsgBox(const std::string& text, int style, const std::string& title) override;
    int MousePointer() const override;
    void SetMousePointer(int pointer) override;
    void DoEvents() override;
    void WaitEvents(int fd, std::int64_t deadlineMs) override;
    void WinHelp(const std::string& helpPath, int command, int data) override;

  private:
    int pointer_ = POINTER_DEFAULT;
    QPointer<HelpViewer> help_;
};

}  // namespace r5
