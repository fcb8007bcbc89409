// With Ronda in force: which Ronda number one port notifies, and its sub-address.
#pragma once

#include "settings_tool/simple/port_number_screen.h"

class QComboBox;

namespace r5 {

class frmKanni_PortAddIN : public PortNumberScreen {
    Q_OBJECT
  public:
    frmKanni_PortAddIN(R5Core& core, QWidget* opener, AdapterPort port);

  protected:
    void Form_Fill() override;

  private:
    void cmdAdd_Click() override;

    QComboBox* cmbMyPortNo;
};

}  // namespace r5
