// The detailed settings of analog port A, B or C (frmShosai_AnalogueA, B, C): identified
// incoming, calls without a sub-address, HLC, the dial and hook-flash timers, the reverse pulse;
// port A also the power-failure mode, ports A and B the information service and the sub-address
// notification.
#pragma once

#include "core/model/adapter_port.h"
#include "core/model/setting_description.h"
#include "settings_tool/detailed/detail_screen.h"
#include "ui/option_binding.h"

namespace r5 {

class frmShosai_Analogue : public DetailScreen {
    Q_OBJECT
  public:
    // The screen of analog port `port`; null for the data port, which it does not serve.
    static frmShosai_Analogue* Create(R5Core& core, QWidget* opener, AdapterPort port);

    struct PortTraits;

  protected:
    void Form_Fill() override;
    void cmdAdd_Click() override;

  private:
    frmShosai_Analogue(R5Core& core, QWidget* opener, const PortTraits& traits);

    // The field of `setting` on this port's screen; -1 when the port lacks it.
    int Field(const SettingEntry& setting) const;
    OptionGroup* GroupOf(const SettingEntry& setting) const;

    void optTeiden_Click(int index);
    void optJohoTuchi_Click(int index);
    // Whether the information service may be sent and stored with choice `joho`.
    bool Check_JohoTuchi(int joho) const;
    // Whether the Ronda numbers that modem dial-in rings on are all set; tells the user if not.
    bool Check_Ronda() const;

    const PortTraits& traits_;
    OptionBinding groups_;
};

}  // namespace r5
