// Analog port A, B or C: what is connected to it, call waiting and caller-number notification.
// The port comes from the main window's hand-over label "lblAnalogPort".
#pragma once

#include <array>
#include <string>

#include "ui/screen_frame.h"

namespace r5 {

class OptionGroup;

class frmKanni_Analogue : public ScreenFrame {
    Q_OBJECT
  public:
    frmKanni_Analogue(R5Core& core, QWidget* opener);

    // The three groups, in the order their commands are sent.
    enum Group { PortUse, CallWaiting, NumTuchi, kGroups };

  protected:
    void Form_Fill() override;

  private:
    // The chosen option of each group (-1: none), taken once when registration starts.
    using Choices = std::array<int, kGroups>;

    void Show_Analogue();
    void cmdAdd_Click();
    void Save_Analogue(const Choices& choices);
    void Reset_PriorityPort();

    std::string m_Port;  // "A", "B" or "C"
    std::array<OptionGroup*, kGroups> groups_{};
};

}  // namespace r5
