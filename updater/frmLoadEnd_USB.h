// The USB model's image was sent: the adapter cannot be used until the updater is run again with
// its own program. "終了" saves and ends; nothing is re-registered.
#pragma once

#include "updater/updater_window.h"

namespace r5 {

class UpdateFlow;

class frmLoadEnd_USB : public UpdaterWindow {
    Q_OBJECT
  public:
    frmLoadEnd_USB(UpdaterCore& core, QWidget* owner, UpdateFlow& flow);

  protected:
    // Saves "R5.INI", closes the port and ends the updater.
    void Form_Unload() override;

  private:
    UpdateFlow& flow_;
};

}  // namespace r5
