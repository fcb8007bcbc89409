// The call charges: the line's charge and the cumulative charge of each port, read when the
// screen opens; the cumulative charges can be cleared in the adapter.
#pragma once

#include "core/info/call_charges.h"
#include "settings_tool/info/info_screen.h"

namespace r5 {

class frmJoho_Account : public InfoScreen {
    Q_OBJECT
  public:
    frmJoho_Account(R5Core& core, QWidget* opener);

  protected:
    bool Get_Info() override;

  private:
    void cmdClear_Click();
    void Show();

    CallCharges charges_;
    QLabel* lblTotal_;
    QLabel* lblAnalog_A_;
    QLabel* lblAnalog_B_;
    QLabel* lblAnalog_C_;
    QLabel* lblData_;
};

}  // namespace r5
