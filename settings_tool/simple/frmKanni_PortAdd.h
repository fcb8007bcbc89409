// One port's own number with its sub-address, and the common addresses it answers on, when
// Ronda is not in force.
#pragma once

#include <array>

#include "settings_tool/simple/port_number_screen.h"

class QCheckBox;
class QComboBox;

namespace r5 {

class frmKanni_PortAdd : public PortNumberScreen {
    Q_OBJECT
  public:
    static constexpr int kEntries = 8;

    frmKanni_PortAdd(R5Core& core, QWidget* opener, AdapterPort port);

  protected:
    void Form_Fill() override;

  private:
    void cmdAdd_Click() override;

    QComboBox* cmbMyAddress;
    std::array<QCheckBox*, kEntries> chkChakAdd{};
};

}  // namespace r5
