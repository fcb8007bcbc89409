// Signal control of the data port: how the adapter takes the computer's ER, and when it raises
// CD and DR.
#pragma once

#include "settings_tool/detailed/detail_screen.h"
#include "ui/option_binding.h"

namespace r5 {

class frmShosai_DpSignal : public DetailScreen {
    Q_OBJECT
  public:
    frmShosai_DpSignal(R5Core& core, QWidget* opener);

  protected:
    void Form_Fill() override;
    void cmdAdd_Click() override;

  private:
    OptionBinding groups_;
};

}  // namespace r5
