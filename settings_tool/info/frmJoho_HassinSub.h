// The last number that one port dialled, with its sub-address; read when the screen opens and on
// refresh.
#pragma once

#include "core/info/last_calls.h"
#include "core/model/adapter_port.h"
#include "settings_tool/info/info_screen.h"

namespace r5 {

class frmJoho_HassinSub : public InfoScreen {
    Q_OBJECT
  public:
    // The port is taken once, here: a refresh reads the same port's line.
    frmJoho_HassinSub(R5Core& core, QWidget* opener, AdapterPort port);

  protected:
    bool Get_Info() override;

  private:
    void Show(const LastOutgoing& shown);

    const AdapterPort port_;
    QLabel* lblAtesakiNo_;
    QLabel* lblAtesakiSubAdd_;
};

}  // namespace r5
