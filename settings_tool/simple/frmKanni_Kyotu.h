// The settings the three analog ports share: three-party calling, call forwarding (with the
// announcement chosen on the forwarding screen), transfer while talking, extension calls and the
// preferred incoming port.
#pragma once

#include "ui/option_binding.h"
#include "ui/screen_frame.h"

namespace r5 {

class frmKanni_Kyotu : public ScreenFrame {
    Q_OBJECT
  public:
    static ScreenFrame* Create(R5Core& core, QWidget* opener);

    // The option groups, in the order their commands are sent; the announcement's command goes
    // after the forwarding's.
    enum Group { Sanshatuwa, ChakTenso, Tusinchutenso, NaisenTuwa, YusenPort, kGroups };

  protected:
    void Form_Fill() override;

  private:
    frmKanni_Kyotu(R5Core& core, QWidget* opener);

    void cmdAdd_Click();
    void cmdChakTenso_Click();
    void Show_PriorityPorts();
    void Save_Kyotu(OptionBinding::Choices choices, int talkie, bool notSupported);

    OptionBinding groups_;
};

}  // namespace r5
