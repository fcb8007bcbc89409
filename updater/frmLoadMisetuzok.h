// The adapter is not connected (it did not answer, or answered "ERROR"): "はい" saves and ends.
#pragma once

#include "updater/updater_window.h"

namespace r5 {

class UpdateFlow;

class frmLoadMisetuzok : public UpdaterWindow {
    Q_OBJECT
  public:
    frmLoadMisetuzok(UpdaterCore& core, QWidget* owner, UpdateFlow& flow);

  protected:
    // Saves "R5.INI", closes the port and ends the updater.
    void Form_Unload() override;

  private:
    UpdateFlow& flow_;
};

}  // namespace r5
