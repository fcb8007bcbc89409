// Analog port A, B or C: what is connected to it, call waiting and caller-number notification.
#pragma once

#include "core/model/adapter_port.h"
#include "ui/option_binding.h"
#include "ui/screen_frame.h"

namespace r5 {

class frmKanni_Analogue : public ScreenFrame {
    Q_OBJECT
  public:
    // The screen of analog port `port`; null for a port it does not serve (the data port), so
    // that no command is ever built for it.
    static frmKanni_Analogue* Create(R5Core& core, QWidget* opener, AdapterPort port);

    // The three groups, in the order their commands are sent.
    enum Group { PortUse, CallWaiting, NumTuchi, kGroups };

  protected:
    void Form_Fill() override;

  private:
    frmKanni_Analogue(R5Core& core, QWidget* opener, AdapterPort port);

    void cmdAdd_Click();
    void Save_Analogue(const OptionBinding::Choices& choices);
    void Reset_PriorityPort();

    const AdapterPort m_Port;
    OptionBinding groups_;
};

}  // namespace r5
