// The last incoming call: called and calling number with their sub-addresses, why each port
// took the call or not, and the disconnection cause; read when the screen opens and on refresh.
#pragma once

#include <array>

#include "core/info/last_calls.h"
#include "settings_tool/info/info_screen.h"

namespace r5 {

class frmJoho_ChakNoChk : public InfoScreen {
    Q_OBJECT
  public:
    frmJoho_ChakNoChk(R5Core& core, QWidget* opener);

  protected:
    bool Get_Info() override;

  private:
    void Show(const LastIncoming& shown);

    std::array<QLabel*, 9> values_{};
};

}  // namespace r5
